// The job box and the four skill buttons of the main window. The job lives only in the box's text;
// the stat engine reads the base captions, skill flags and skill bonuses written here.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "accessories/unequip_accessory.h"
#include "sheet/form1.h"
#include "ui/numtext.h"
#include "weapon/unequip_weapon.h"

namespace tavrinel::sheet {

namespace {

enum class Skill {
  None,
  DrawStance,      // 발도 자세
  LightningSlash,  // 번개베기 2심화
  Counter,         // 반격 1심화
  Imunjeongju,     // 이문정주
  Landslide,       // 산사태 1심화
  Gale,            // 광풍 2심화
  Stealth,         // 은신 자세
  Infiltration,    // 잠입 2심화
  SpineStab,       // 척추찌르기 2심화
  Decoy,           // 나무토막 2심화
};
using enum Skill;

struct SkillLook {
  Skill skill;
  state::Flag state::CombatState::*flag;
  const char* picture;
  const char* toolTip;
};

// clang-format off
constexpr std::array<SkillLook, 10> kSkillLooks{{
    {DrawStance, &state::CombatState::DrawStanceOn, "\\image\\발도.jpg", "[발도 자세] 치명률 5% 증가, 회피율 20% 증가, 치명타피해량 50% 증가, 막기 0 고정"},
    {LightningSlash, &state::CombatState::LightningSlashOn, "\\image\\번개베기.jpg", "[번개베기 2심화] 치명률 10% 증가"},
    {Counter, &state::CombatState::CounterOn, "\\image\\반격.jpg", "[반격 1심화] 8초간 방어력 100% 증가(보석,세트효과,장신구 미적용)"},
    {Imunjeongju, &state::CombatState::ImunjeongjuOn, "\\image\\이문정주.jpg", "[이문정주] 쌍박수, 백보신권 시전 후 1.5초 동안 치명률 15% 증가"},
    {Landslide, &state::CombatState::LandslideOn, "\\image\\산사태.jpg", "[산사태 1심화] 회복지대에서 방어력 2배 증가"},
    {Gale, &state::CombatState::GaleOn, "\\image\\광풍.jpg", "[광풍 2심화] 광풍 중 방어력 400% 상승"},
    {Stealth, &state::CombatState::StealthStanceOn, "\\image\\은신.jpg", "[은신 자세] 치명타피해량 50% 증가, 회피율 50% 증가"},
    {Infiltration, &state::CombatState::InfiltrationOn, "\\image\\잠입.jpg", "[잠입 2심화] 시전 실패시 6초간 회피율 25% 증가"},
    {SpineStab, &state::CombatState::SpineStabOn, "\\image\\척추찌르기.jpg", "[척추찌르기 2심화] 8초간 회피율 30% 증가"},
    {Decoy, &state::CombatState::DecoyOn, "\\image\\나무토막.jpg", "[나무토막 2심화] 성공시 2초간 회피율 99% 증가"},
}};
// clang-format on

// Base captions in the order 명중, 치명, 생명력, 방어, 막기, 회피; the skill of each SkillButton 1..4
// (None: the button and the label under it are hidden).
struct JobPresentation {
  std::string_view job;
  std::array<int, 6> bases;
  std::array<Skill, 4> skills;
};

// clang-format off
constexpr std::array<JobPresentation, 6> kJobPresentation{{
    {"검사", {16, 173, 13336, 334, 289, 0}, {DrawStance, LightningSlash, None, None}},
    {"권사", {16, 173, 12520, 334, 0, 433}, {Counter, Imunjeongju, Landslide, None}},
    {"역사", {16, 0, 14153, 699, 0, 0}, {Gale, None, None, None}},
    {"암살자", {16, 519, 10978, 334, 0, 173}, {Stealth, Infiltration, SpineStab, Decoy}},
    {"기공사", {16, 519, 9072, 334, 0, 346}, {None, None, None, None}},
    {"소환사", {16, 434, 8165, 334, 0, 144}, {None, None, None, None}},
}};
// clang-format on

const JobPresentation* findJob(std::string_view text) {
  const auto row = std::find_if(kJobPresentation.begin(), kJobPresentation.end(),
                                [text](const JobPresentation& r) { return r.job == text; });
  return row == kJobPresentation.end() ? nullptr : &*row;
}

const SkillLook* findSkill(Skill skill) {
  const auto row =
      std::find_if(kSkillLooks.begin(), kSkillLooks.end(), [skill](const SkillLook& r) { return r.skill == skill; });
  return row == kSkillLooks.end() ? nullptr : &*row;
}

std::array<ui::Control*, 4> skillButtons(Form1& w) {
  return {&w.Command33, &w.Command34, &w.Command35, &w.Command36};
}
std::array<ui::Control*, 4> skillLabels(Form1& w) {
  return {&w.Label55, &w.Label56, &w.Label57, &w.Label58};
}
std::array<ui::Control*, 6> baseLabels(Form1& w) {
  return {&w.Label26, &w.Label27, &w.Label36, &w.Label40, &w.Label41, &w.Label42};
}

// The bonuses a skill writes when it goes on or off. SkillCritBonus is a sum for the 검사's two
// skills; SkillEvasionBonus holds the larger of 잠입 and 척추찌르기 for the 암살자.
void applySkillEffect(state::Module1& s, Skill skill, bool on) {
  switch (skill) {
    case DrawStance:
      s.SkillCritBonus += on ? 5 : -5;
      s.SkillEvasionBonus = on ? 20 : 0;
      s.SkillCritDamageBonus = on ? 50 : 0;
      // Releasing the stat engine's latch lets its next 발도 write the 막기 row anew.
      if (!on) s.BlockZeroShown = false;
      break;
    case LightningSlash:
      s.SkillCritBonus += on ? 10 : -10;
      break;
    case Imunjeongju:
      s.SkillCritBonus = on ? 15 : 0;
      break;
    case Stealth:
      s.SkillCritDamageBonus = on ? 50 : 0;
      s.StealthEvasionBonus = on ? 50 : 0;
      break;
    case Infiltration:
      if (on && s.SkillEvasionBonus < 25) s.SkillEvasionBonus = 25;
      if (!on && s.SkillEvasionBonus <= 25) s.SkillEvasionBonus = 0;
      break;
    case SpineStab:
      if (on && s.SkillEvasionBonus < 30) s.SkillEvasionBonus = 30;
      if (!on) s.SkillEvasionBonus = s.InfiltrationOn ? 25 : 0;
      break;
    case Decoy:
      s.DecoyEvasionBonus = on ? 99 : 0;
      break;
    case Counter:  // the defence skills keep only their flags: the stat engine reads them
    case Landslide:
    case Gale:
    case None:
      break;
  }
}

void switchSkillsOff(Form1& w) {
  state::Module1& s = w.state();
  for (const SkillLook& look : kSkillLooks) s.*look.flag = false;
  s.SkillCritBonus = 0;
  s.SkillCritDamageBonus = 0;
  s.SkillEvasionBonus = 0;
  s.StealthEvasionBonus = 0;
  s.DecoyEvasionBonus = 0;
  s.BlockZeroShown = false;
  for (ui::Control* label : skillLabels(w)) label->setCaption("off");
}

// A hidden button keeps the picture and tool-tip it had: it gets its job's again when shown.
void applyPresentation(Form1& w, const JobPresentation& job) {
  const auto buttons = skillButtons(w);
  const auto labels = skillLabels(w);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const SkillLook* look = findSkill(job.skills[i]);
    buttons[i]->setVisible(look != nullptr);
    if (look) {
      buttons[i]->loadPicture(look->picture);
      buttons[i]->setToolTip(look->toolTip);
    }
    labels[i]->setVisible(look != nullptr);
  }
  const auto bases = baseLabels(w);
  for (std::size_t i = 0; i < bases.size(); ++i) bases[i]->setCaption(ui::formatInteger(job.bases[i]));
}

}  // namespace

void Form1::wireJobSkills() {
  // Picking an item runs ChooseJob; typing into the box only changes its text.
  Combo1.onClick = [this] { ChooseJob(); };
  Command33.onClick = [this] { ToggleSkill(1); };
  Command34.onClick = [this] { ToggleSkill(2); };
  Command35.onClick = [this] { ToggleSkill(3); };
  Command36.onClick = [this] { ToggleSkill(4); };
}

void Form1::ChooseJob() {
  switchSkillsOff(*this);
  for (int slot = 0; slot < state::kAccessorySlots; ++slot) accessories::UnequipAccessory(program(), slot);
  ApplyJobPresentation();
  weapon::UnequipWeapon(program());
}

void Form1::ApplyJobPresentation() {
  if (const JobPresentation* job = findJob(Combo1.text())) applyPresentation(*this, *job);
}

void Form1::SwitchSkillsOff() {
  switchSkillsOff(*this);
}

void Form1::ClearJobPresentation() {
  for (ui::Control* button : skillButtons(*this)) button->setVisible(false);
  for (ui::Control* label : skillLabels(*this)) label->setVisible(false);
  for (ui::Control* base : baseLabels(*this)) base->setCaption("0");
}

void Form1::ToggleSkill(int button) {
  const JobPresentation* job = findJob(Combo1.text());
  if (!job || button < 1 || button > static_cast<int>(job->skills.size())) return;
  const auto index = static_cast<std::size_t>(button - 1);
  const SkillLook* look = findSkill(job->skills[index]);
  if (!look) return;

  state::Module1& s = state();
  state::Flag& flag = s.*look->flag;
  flag = !flag;
  applySkillEffect(s, look->skill, flag);
  if (look->skill == DrawStance) Label60.setVisible(!flag);
  skillLabels(*this)[index]->setCaption(flag ? "on" : "off");
}

}  // namespace tavrinel::sheet

/*
 * GemFrame builds and lays out the gem controls that the weapon dialogs share, and ApplyGemChoice
 * reads them back on confirm. design selects 없음 and 선택 안함 by default, so a dialog confirmed
 * untouched stores no gem. Otherwise the chosen stat kind, grade and list text are resolved
 * through GemBonusTable into the weapon state and the main window's gem picture.
 */
#include "weapon/gem_frame.h"

#include "sheet/form1.h"

namespace tavrinel::weapon {

using ui::Kind;

GemFrame::GemFrame(ui::Form& form, const GemFrameNames& names)
    : Frame3(form, "Frame3", Kind::Frame),
      Option5(form, "Option5", Kind::OptionButton, &Frame3),
      Label2(form, "Label2", Kind::Label, &Frame3),
      Option6(form, "Option6", Kind::OptionButton, &Frame3),
      Label3(form, "Label3", Kind::Label, &Frame3),
      Option7(form, "Option7", Kind::OptionButton, &Frame3),
      Label4(form, "Label4", Kind::Label, &Frame3),
      Option8(form, "Option8", Kind::OptionButton, &Frame3),
      Label5(form, "Label5", Kind::Label, &Frame3),
      Option9(form, "Option9", Kind::OptionButton, &Frame3),
      Label6(form, "Label6", Kind::Label, &Frame3),
      NoneOption(form, names.noneOption, Kind::OptionButton, &Frame3),
      NoneLabel(form, names.noneLabel, Kind::Label, &Frame3),
      Frame4(form, "Frame4", Kind::Frame, &Frame3),
      List1(form, "List1", Kind::ListBox, &Frame4),
      Frame5(form, "Frame5", Kind::Frame, names.gradeFrameOnForm ? nullptr : &Frame3),
      Option11(form, "Option11", Kind::OptionButton, &Frame5),
      BrightLabel(form, names.brightLabel, Kind::Label, &Frame5),
      Option12(form, "Option12", Kind::OptionButton, &Frame5),
      BlazingLabel(form, names.blazingLabel, Kind::Label, &Frame5),
      Option13(form, "Option13", Kind::OptionButton, &Frame5),
      PlainLabel(form, names.plainLabel, Kind::Label, &Frame5) {}

namespace {
void option(ui::Control& button, int left, int top, int height = 255) {
  button.setRect({left, top, 255, height});
}
void label(ui::Control& l, ui::Rect r, const char* caption, bool centred) {
  l.setRect(r);
  l.setCaption(caption);
  if (centred) l.setAlignment(ui::Align::Center);
}
}  // namespace

void GemFrame::design(const ui::Rect& frame, std::span<const GemShape> shapes) {
  Frame3.setRect(frame);
  Frame3.setCaption("금강석");
  option(Option5, 240, 360);
  label(Label2, {600, 360, 615, 255}, "공격력", true);
  option(Option6, 240, 720);
  label(Label3, {600, 720, 615, 255}, "방어력", true);
  option(Option7, 240, 1080);
  label(Label4, {600, 1080, 615, 255}, "회피율", true);
  option(Option8, 1440, 360);
  label(Label5, {1680, 360, 855, 255}, "추가 피해", true);
  option(Option9, 1440, 720);
  label(Label6, {1680, 720, 855, 255}, "막기 확률", true);
  option(NoneOption, 240, 1440);
  label(NoneLabel, {600, 1440, 615, 255}, "없음", true);
  // 없음 starts chosen, so chosenKind returns GemKindNone until the user picks a stat.
  NoneOption.setValue(true);

  Frame4.setRect({2640, 240, 1575, 1455});
  Frame4.setCaption("N각");
  List1.setRect({120, 360, 1335, 840});
  fillShapeList(shapes);

  // On the dialog itself the grade frame stands where it would stand inside the gem frame.
  const bool onForm = Frame5.container() == nullptr;
  // A frame with no container sits on the dialog, so the gem frame's origin is added to its
  // position. For example, with the gem frame at left 120, top 2640, it lands at 1440, 3600. That
  // is exactly where 1320, 960 inside the gem frame would put it.
  Frame5.setRect({onForm ? frame.left + 1320 : 1320, onForm ? frame.top + 960 : 960, 1335, 855});
  option(Option11, 120, 120);
  label(BrightLabel, {240, 120, 855, 255}, "빛나는", true);
  option(Option12, 120, 360);
  label(BlazingLabel, {360, 360, 945, 255}, "이글거리는", false);
  option(Option13, 120, 600, 230);
  label(PlainLabel, {360, 600, 855, 230}, "선택 안함", false);
  // Plain is the default grade; chosenGrade also falls back to Plain when neither other grade is
  // set.
  Option13.setValue(true);
}

void GemFrame::fillShapeList(std::span<const GemShape> shapes) {
  List1.clearItems();
  for (GemShape shape : shapes) List1.addItem(GemShapes[shape].item);
}

namespace {
int chosenKind(const GemFrame& f) {
  const std::array<const ui::Control*, kGemBonusKinds> kinds{&f.Option5, &f.Option6, &f.Option7, &f.Option8,
                                                             &f.Option9};
  for (std::size_t i = 0; i < kinds.size(); ++i)
    if (kinds[i]->value()) return static_cast<int>(i) + 1;
  return GemKindNone;
}

GemGrade chosenGrade(const GemFrame& f) {
  if (f.Option11.value()) return GemGrade::Bright;
  if (f.Option12.value()) return GemGrade::Blazing;
  return GemGrade::Plain;
}
}  // namespace

void ApplyGemChoice(ui::Program& program, const GemFrame& frame, std::span<const GemShape> offered) {
  const int kind = chosenKind(frame);
  // With 없음 nothing is written, not even the kind.
  if (kind == GemKindNone) return;
  state::WeaponState& w = program.state();
  // The kind is stored before the shape is checked, so a list text that matches no offered shape
  // still leaves the kind written, with no bonus or flag.
  w.GemBonusKind = static_cast<std::int16_t>(kind);

  const std::string picked = frame.List1.selectedText();
  const GemTypeRow* gem = nullptr;
  for (GemShape shape : offered)
    if (GemShapes[shape].item == picked) gem = findGem(chosenGrade(frame), shape);
  if (!gem) return;

  // kind is 1 to 5 here, so gemBonusSlot never returns -1. For example, 막기 확률 (5) with 이글거리는 육각
  // (type 9) stores bonus[4] = 13 in the GemBlockRate slot and sets GemFlag[9].
  w.GemBonus[static_cast<std::size_t>(gemBonusSlot(kind))] = gem->bonus[static_cast<std::size_t>(kind - 1)];
  w.GemFlag[static_cast<std::size_t>(gem->type)] = true;
  // The picture changes only while the main window is loaded.
  if (auto* window = static_cast<sheet::Form1*>(program.loadedForm(sheet::Form1::kName)))
    window->Image18.loadPicture(GemShapes[gem->shape].picture);
}

}  // namespace tavrinel::weapon

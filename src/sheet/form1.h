#pragma once
// Form1, the main window: the character sheet, the equipment, the piece board and the one hover
// panel. The controls are declared once here; each subsystem's folder defines and wires its own
// handlers.
#include "ui/control.h"
#include "ui/form.h"
#include "ui/program.h"

namespace tavrinel::sheet {

using ui::Control;
using ui::ControlArray;
using ui::Kind;

// The most characters the job box holds: data.dat keeps that many whole on its first line.
inline constexpr int kJobBoxMaxLength = 32768;

class Form1 : public ui::Form {
 public:
  static constexpr const char* kName = "Form1";
  explicit Form1(ui::Program& program);

  [[nodiscard]] state::Module1& state() { return program().state(); }

  // Frame, hot spots and title.
  Control Label52{*this, "Label52", Kind::Label};  // TitleStrip: drag strip
  Control Label9{*this, "Label9", Kind::Label};    // CloseSpot
  Control Label32{*this, "Label32", Kind::Label};  // SynthesisSpot
  Control Label33{*this, "Label33", Kind::Label};  // HelpSpot
  Control Label59{*this, "Label59", Kind::Label};  // program name

  // Equipment.
  Control Image1{*this, "Image1", Kind::Image};  // PieceLayer of slots 1 to 8, stacked
  Control Image2{*this, "Image2", Kind::Image};
  Control Image3{*this, "Image3", Kind::Image};
  Control Image4{*this, "Image4", Kind::Image};
  Control Image5{*this, "Image5", Kind::Image};
  Control Image6{*this, "Image6", Kind::Image};
  Control Image7{*this, "Image7", Kind::Image};
  Control Image8{*this, "Image8", Kind::Image};
  Control Image9{*this, "Image9", Kind::Image};    // WeaponSlotImage
  Control Image18{*this, "Image18", Kind::Image};  // GemImage
  Control Image13{*this, "Image13", Kind::Image};  // AccessorySlotImage 귀걸이1
  Control Image14{*this, "Image14", Kind::Image};  // 귀걸이2
  Control Image15{*this, "Image15", Kind::Image};  // 반지1
  Control Image16{*this, "Image16", Kind::Image};  // 반지2
  Control Image17{*this, "Image17", Kind::Image};  // 목걸이
  Control Image10{*this, "Image10", Kind::Image};  // SetEffectIcon, three pieces
  Control Image11{*this, "Image11", Kind::Image};  // five pieces
  Control Image12{*this, "Image12", Kind::Image};  // eight pieces

  // Job, skills, target and food.
  Control Combo1{*this, "Combo1", Kind::ComboBox};             // JobBox
  Control Command33{*this, "Command33", Kind::CommandButton};  // SkillButton 1 .. 4
  Control Command34{*this, "Command34", Kind::CommandButton};
  Control Command35{*this, "Command35", Kind::CommandButton};
  Control Command36{*this, "Command36", Kind::CommandButton};
  Control Label55{*this, "Label55", Kind::Label};  // SkillStateLabel 1 .. 4
  Control Label56{*this, "Label56", Kind::Label};
  Control Label57{*this, "Label57", Kind::Label};
  Control Label58{*this, "Label58", Kind::Label};
  Control Command40{*this, "Command40", Kind::CommandButton};  // "발라라 기준"
  Control Command41{*this, "Command41", Kind::CommandButton};  // "맹독아귀 기준"
  Control Command42{*this, "Command42", Kind::CommandButton};  // "직접 입력"
  Control Command43{*this, "Command43", Kind::CommandButton};  // "음식먹기"
  Control Command44{*this, "Command44", Kind::CommandButton};  // "효과삭제"

  // Stat sheet: total, "(", base, "+", bonus, ")" of every row.
  Control Label44{*this, "Label44", Kind::Label};  // 공격력
  Control Label23{*this, "Label23", Kind::Label};
  Control Label25{*this, "Label25", Kind::Label};
  Control Label45{*this, "Label45", Kind::Label};  // 관통
  Control Label24{*this, "Label24", Kind::Label};
  Control Label37{*this, "Label37", Kind::Label};
  Control Label46{*this, "Label46", Kind::Label};  // 명중
  Control Label26{*this, "Label26", Kind::Label};
  Control Label38{*this, "Label38", Kind::Label};
  Control Label14{*this, "Label14", Kind::Label};  // 치명
  Control Label27{*this, "Label27", Kind::Label};
  Control Label39{*this, "Label39", Kind::Label};
  Control Label51{*this, "Label51", Kind::Label};  // 생명력
  Control Label36{*this, "Label36", Kind::Label};
  Control Label50{*this, "Label50", Kind::Label};
  Control Label47{*this, "Label47", Kind::Label};  // 방어
  Control Label40{*this, "Label40", Kind::Label};
  Control Label3{*this, "Label3", Kind::Label};
  Control Label48{*this, "Label48", Kind::Label};  // 막기
  Control Label41{*this, "Label41", Kind::Label};
  Control Label13{*this, "Label13", Kind::Label};
  Control Label60{*this, "Label60", Kind::Label};  // the 막기 row's ")"
  Control Label49{*this, "Label49", Kind::Label};  // 회피
  Control Label42{*this, "Label42", Kind::Label};
  Control Label43{*this, "Label43", Kind::Label};
  Control Label62{*this, "Label62", Kind::Label};  // 치명타방어
  Control Label64{*this, "Label64", Kind::Label};
  Control Label63{*this, "Label63", Kind::Label};
  Control Label54{*this, "Label54", Kind::Label};  // the 관통 row's "("
  ControlArray Label53{*this, "Label53", Kind::Label, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
  Control Label28{*this, "Label28", Kind::Label};  // "+" of 공격력
  Control Label29{*this, "Label29", Kind::Label};  // "+" of 관통
  Control Label30{*this, "Label30", Kind::Label};  // "+" of 명중
  ControlArray Label31{*this, "Label31", Kind::Label, {0, 1, 2, 3, 4, 5}};

  // Rates: name label, value label and "%" label.
  Control Label10{*this, "Label10", Kind::Label};  // "기대공격력"
  Control Label1{*this, "Label1", Kind::Label};
  Control Label34{*this, "Label34", Kind::Label};  // "추가피해"
  Control Label35{*this, "Label35", Kind::Label};
  Control Label12{*this, "Label12", Kind::Label};  // "피해감소율"
  Control Label2{*this, "Label2", Kind::Label};
  Control Label22{*this, "Label22", Kind::Label};  // "명중률"
  Control Label4{*this, "Label4", Kind::Label};
  Control Label17{*this, "Label17", Kind::Label};  // "치명률"
  Control Label5{*this, "Label5", Kind::Label};
  Control Label15{*this, "Label15", Kind::Label};  // "치명타피해량"
  Control Label16{*this, "Label16", Kind::Label};
  Control Label18{*this, "Label18", Kind::Label};  // "방어율"
  Control Label6{*this, "Label6", Kind::Label};
  Control Label19{*this, "Label19", Kind::Label};  // "막기율"
  Control Label7{*this, "Label7", Kind::Label};
  Control Label20{*this, "Label20", Kind::Label};  // "회피율"
  Control Label8{*this, "Label8", Kind::Label};
  Control Label65{*this, "Label65", Kind::Label};  // "치명타방어율"
  Control Label66{*this, "Label66", Kind::Label};
  ControlArray Label21{*this, "Label21", Kind::Label, {0, 2, 3, 4, 5, 6, 7, 8}};  // "%"

  // Piece board: bands 1 to 4, pieces 1 to 8 each.
  Control Command24{*this, "Command24", Kind::CommandButton};
  Control Command23{*this, "Command23", Kind::CommandButton};
  Control Command22{*this, "Command22", Kind::CommandButton};
  Control Command21{*this, "Command21", Kind::CommandButton};
  Control Command20{*this, "Command20", Kind::CommandButton};
  Control Command19{*this, "Command19", Kind::CommandButton};
  Control Command18{*this, "Command18", Kind::CommandButton};
  Control Command17{*this, "Command17", Kind::CommandButton};
  Control Command32{*this, "Command32", Kind::CommandButton};
  Control Command31{*this, "Command31", Kind::CommandButton};
  Control Command30{*this, "Command30", Kind::CommandButton};
  Control Command29{*this, "Command29", Kind::CommandButton};
  Control Command28{*this, "Command28", Kind::CommandButton};
  Control Command27{*this, "Command27", Kind::CommandButton};
  Control Command26{*this, "Command26", Kind::CommandButton};
  Control Command25{*this, "Command25", Kind::CommandButton};
  Control Command16{*this, "Command16", Kind::CommandButton};
  Control Command15{*this, "Command15", Kind::CommandButton};
  Control Command14{*this, "Command14", Kind::CommandButton};
  Control Command13{*this, "Command13", Kind::CommandButton};
  Control Command12{*this, "Command12", Kind::CommandButton};
  Control Command11{*this, "Command11", Kind::CommandButton};
  Control Command10{*this, "Command10", Kind::CommandButton};
  Control Command8{*this, "Command8", Kind::CommandButton};
  Control Command9{*this, "Command9", Kind::CommandButton};
  Control Command1{*this, "Command1", Kind::CommandButton};
  Control Command2{*this, "Command2", Kind::CommandButton};
  Control Command3{*this, "Command3", Kind::CommandButton};
  Control Command4{*this, "Command4", Kind::CommandButton};
  Control Command5{*this, "Command5", Kind::CommandButton};
  Control Command6{*this, "Command6", Kind::CommandButton};
  Control Command7{*this, "Command7", Kind::CommandButton};
  Control Command39{*this, "Command39", Kind::CommandButton};  // "보패 전부 탈착"
  Control Label61{*this, "Label61", Kind::Label};              // BoardPageLabel
  Control Command38{*this, "Command38", Kind::CommandButton};  // "<"
  Control Command37{*this, "Command37", Kind::CommandButton};  // ">"

  // Tooltip panel: created last so that it lies above everything at design too.
  Control Picture1{*this, "Picture1", Kind::PictureBox};
  Control Label67{*this, "Label67", Kind::Label, &Picture1};

  // Timers.
  Control Timer2{*this, "Timer2", Kind::Timer};  // 50 ms: UpdateStatSheet
  Control Timer3{*this, "Timer3", Kind::Timer};  // 10 ms: UpdateSetPresent
  Control Timer4{*this, "Timer4", Kind::Timer};  // 10 ms: UpdateSetBonus
  Control Timer5{*this, "Timer5", Kind::Timer};  // 50 ms: UpdateSetEffectIcons

  // Main window (main_window.cpp).
  void MainWindowLoad();
  void HideBoardTooltipOverBackground();  // the window's bare surface
  void HideBoardTooltipOverPanel();       // the panel itself
  void BeginWindowDrag(const ui::MouseArgs& args);
  void DragWindow(const ui::MouseArgs& args);

  // Stat engine (stat_engine.cpp).
  void UpdateStatSheet();

  // Set bonuses, icons and their hover (set_bonus.cpp, set_icons.cpp, set_tooltip.cpp).
  void UpdateSetPresent();
  void UpdateSetBonus();
  void UpdateSetEffectIcons();
  void ShowSetBonusTooltip();

  // Job and skills (job_skills.cpp).
  void ChooseJob();
  void ToggleSkill(int button);  // SkillButton 1 .. 4
  // The job box's text shown as that job: skill buttons, base captions, on/off labels. A text that
  // is no job name changes nothing.
  void ApplyJobPresentation();
  // Every skill off with its bonuses and "off" under each button, as a job change leaves them.
  void SwitchSkillsOff();
  // The skill buttons and on/off labels hidden and the base captions "0", as at start-up.
  void ClearJobPresentation();

  // Target and food (target_food.cpp).
  void ApplyTargetPreset(double reduction);
  void OpenTargetInput();
  void OpenFoodDialog();
  void ClearFoodBonus();

  // Piece board (board/piece_board.cpp): bands 1..4 from the top, pieces 1..8 in each band.
  Control& PieceButton(int band, int piece);
  void NextBoardPage();
  void PrevBoardPage();
  void ShowBoardPage();
  void ShowPieceTooltip(int band, int piece);
  void PieceButtonClick(int band, int piece);
  void UnequipAllPieces();

  // Accessory slots (accessories/accessory_slots.cpp).
  void AccessorySlotClick(int slot);  // 0 귀걸이1 .. 4 목걸이
  // State file (statefile/close_spot.cpp).
  void OfferStateReload();  // the load step's question when data.dat is there
  void ShowExitQuestion();

  // Weapon slot and gem tooltip (weapon/weapon_slot.cpp).
  void WeaponSlotClick();
  void ShowGemTooltip(const ui::MouseArgs& args);

  // Synthesis spot (synthesis_spot.cpp).
  void OpenSynthesis();

  // Help spot (help/open_help.cpp).
  void OpenHelp();

 private:
  void designFrame();
  void designEquipment();
  void designJobSkillsTargetFood();
  void designStatSheet();
  void designBoard();
  void designTooltipPanel();

  void wireMainWindow();
  void wireStatEngine();
  void wireSetBonus();
  void wireJobSkills();
  void wireTargetFood();
  void wireBoard();
  void wireAccessories();
  void wireWeapon();
  void wireStateFile();
  void wireSynthesis();
  void wireHelp();
};

}  // namespace tavrinel::sheet

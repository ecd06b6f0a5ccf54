// The main window's design: every control at its place with its design values.
#include "sheet/form1.h"

namespace tavrinel::sheet {

namespace {
// Shared by the tooltip panel and its label, so the label's background matches the panel around
// it.
constexpr ui::Color kDarkGrey{64, 64, 64};
constexpr ui::Color kYellow{255, 255, 0};
// Used only for the piece board's three navigation buttons: unequip-all, "<" and ">".
constexpr ui::Color kBoardBlue{192, 192, 255};

// Takes left, top, width and height in the same units as the window's design size of 10875 by
// 10440.
void place(Control& c, int left, int top, int width, int height) {
  c.setRect({left, top, width, height});
}

// A transparent label, optionally with white text: the stat sheet's and the hot spots' style.
void sheetLabel(Control& c, int left, int top, int width, int height, std::string_view caption = {},
                ui::Align align = ui::Align::Left) {
  // The fore colour is set to white even when the caption is empty, so a value written later into
  // the label shows white.
  place(c, left, top, width, height);
  c.setTransparent(true);
  c.setForeColor(ui::kWhite);
  c.setCaption(caption);
  c.setAlignment(align);
}

// Sets no caption and no colour: hot spots are transparent areas over the window's surface that
// only receive clicks.
void hotSpot(Control& c, int left, int top, int width, int height) {
  place(c, left, top, width, height);
  c.setTransparent(true);
}

void whiteButton(Control& c, int left, int top, int width, int height, std::string_view caption) {
  place(c, left, top, width, height);
  c.setGraphical(true);
  c.setBackColor(ui::kWhite);
  c.setCaption(caption);
}

// One stat row: total, "(", base, "+", bonus, ")".
struct StatRowDesign {
  // The row's vertical position; every part of the row shares it.
  int top;
  Control* total;
  Control* open;
  Control* base;
  Control* plus;
  Control* bonus;
  Control* close;
  // Shown by both the total and the base label until the stat engine first writes them. For
  // example, the 공격력 row shows "60 (60 + 0)".
  const char* baseCaption;
};

struct RateDesign {
  Control* name;
  int nameLeft, nameTop, nameWidth, nameHeight;
  const char* nameCaption;
  Control* value;
  int valueLeft, valueTop, valueWidth, valueHeight;
  // Only the 기대공격력 entry has no "%" label. The eight others use all eight elements of Label21: 0
  // and 2 to 8.
  Control* percent;  // nullptr when the value has no "%"
  int percentLeft, percentTop, percentWidth, percentHeight;
};
}  // namespace

// All design steps run before any wire step, so every handler is attached to a control that
// already holds its design values.
Form1::Form1(ui::Program& program) : ui::Form(program, kName) {
  design(10875, 10440, ui::Border::None, "Tavrinel 1.0.5");
  setBackColor(ui::kWhite);
  setStartPosition(ui::StartPosition::CenterScreen);
  designFrame();
  designEquipment();
  designJobSkillsTargetFood();
  designStatSheet();
  designBoard();
  designTooltipPanel();
  // Timer2 and Timer5 tick every 50 ms, and Timer3 and Timer4 every 10 ms. The timers are enabled
  // only after all four intervals are set.
  for (Control* t : {&Timer2, &Timer5}) t->setInterval(50);
  for (Control* t : {&Timer3, &Timer4}) t->setInterval(10);
  for (Control* t : {&Timer2, &Timer3, &Timer4, &Timer5}) t->setTimerEnabled(true);

  wireMainWindow();
  wireStatEngine();
  wireSetBonus();
  wireJobSkills();
  wireTargetFood();
  wireBoard();
  wireAccessories();
  wireWeapon();
  wireStateFile();
  wireSynthesis();
  wireHelp();
}

void Form1::designFrame() {
  // The title strip ends at 10365 and the close spot begins at 10440, so the two areas do not
  // overlap.
  hotSpot(Label52, 0, 0, 10365, 495);
  hotSpot(Label9, 10440, 120, 255, 375);
  hotSpot(Label32, 7800, 9480, 735, 735);
  hotSpot(Label33, 9390, 9480, 750, 705);
  // The caption repeats the window title given to design(). Auto-size then fits the label to that
  // caption, which overrides the width of 4125 given here.
  sheetLabel(Label59, 1320, 720, 4125, 195, "Tavrinel 1.0.5");
  Label59.setForeColor(ui::kHighlightText);
  Label59.setAutoSize(true);
}

void Form1::designEquipment() {
  // All eight layers share one rectangle, so they stack on the same spot and are stretched to its
  // size.
  for (Control* layer : {&Image1, &Image2, &Image3, &Image4, &Image5, &Image6, &Image7, &Image8}) {
    place(*layer, 3600, 1920, 3135, 3015);
    layer->setStretch(true);
  }
  place(Image9, 330, 1880, 975, 975);
  Image9.setStretch(true);
  place(Image18, 2160, 2040, 720, 720);
  place(Image13, 275, 5100, 735, 735);
  place(Image14, 1085, 5100, 735, 735);
  place(Image15, 1885, 5100, 735, 735);
  place(Image16, 2710, 5100, 735, 735);
  place(Image17, 1900, 4250, 735, 735);
  for (Control* slot : {&Image13, &Image14, &Image15, &Image16, &Image17}) slot->setStretch(true);
  // The set icons start unlit.
  place(Image10, 3600, 4995, 345, 345);
  place(Image11, 4080, 4995, 345, 345);
  place(Image12, 4560, 4995, 345, 345);
  for (Control* icon : {&Image10, &Image11, &Image12}) icon->setStretch(true);
  Image10.loadPicture("\\image\\set3.gif");
  Image11.loadPicture("\\image\\set5.gif");
  Image12.loadPicture("\\image\\set8.gif");
}

void Form1::designJobSkillsTargetFood() {
  place(Combo1, 5040, 1350, 1095, 315);
  for (const char* job : state::kJobs) Combo1.addItem(job);
  // The limit comes from how much of the job box's text data.dat keeps on its first line.
  Combo1.setMaxLength(kJobBoxMaxLength);
  Combo1.setText("직업");

  // The skill buttons' design pictures are not carried: they stay empty until a job loads its own.
  struct SkillDesign {
    Control* button;
    Control* label;
    int left;
    int labelLeft;
    int labelTop;
    const char* toolTip;
  };
  // Each label sits under its own button: the buttons are at top 8450 with height 770, and the
  // labels at about 9200. Both buttons and labels stay hidden until a job shows them.
  const SkillDesign skills[] = {
      {&Command33, &Label55, 7320, 7320, 9200, "은신상태"},
      {&Command34, &Label56, 8160, 8145, 9200, "잠입 2심화"},
      {&Command35, &Label57, 9000, 9000, 9200, "척추찌르기 2심화"},
      {&Command36, &Label58, 9825, 9825, 9195, "나무토막"},
  };
  for (const SkillDesign& s : skills) {
    place(*s.button, s.left, 8450, 770, 770);
    s.button->setGraphical(true);
    s.button->setToolTip(s.toolTip);
    s.button->setVisible(false);
    place(*s.label, s.labelLeft, s.labelTop, 765, 255);
    s.label->setCaption("off");
    s.label->setForeColor(kYellow);
    s.label->setBorder(true);
    s.label->setAlignment(ui::Align::Center);
    s.label->setTransparent(true);
    s.label->setVisible(false);
  }

  whiteButton(Command40, 5520, 5160, 1335, 255, "발라라 기준");
  whiteButton(Command41, 5520, 5400, 1335, 255, "맹독아귀 기준");
  whiteButton(Command42, 5520, 5640, 1335, 255, "직접 입력");
  whiteButton(Command43, 240, 7560, 855, 235, "음식먹기");
  whiteButton(Command44, 240, 7770, 855, 235, "효과삭제");
}

void Form1::designStatSheet() {
  // The "(" labels use all sixteen elements of Label53, 0 to 15, except in two places. The 관통 row
  // uses Label54 for its "(", and the 막기 row uses Label60 for its ")". The "+" labels use all six
  // elements of Label31.
  const StatRowDesign rows[] = {
      {6045, &Label44, &Label53[0], &Label23, &Label28, &Label25, &Label53[7], "60"},
      {6435, &Label45, &Label54, &Label24, &Label29, &Label37, &Label53[8], "0"},
      {7200, &Label46, &Label53[1], &Label26, &Label30, &Label38, &Label53[9], "0"},
      {7605, &Label14, &Label53[2], &Label27, &Label31[0], &Label39, &Label53[10], "0"},
      {8085, &Label51, &Label53[3], &Label36, &Label31[4], &Label50, &Label53[11], "0"},
      {8805, &Label47, &Label53[4], &Label40, &Label31[1], &Label3, &Label53[12], "0"},
      {9180, &Label48, &Label53[5], &Label41, &Label31[2], &Label13, &Label60, "0"},
      {9555, &Label49, &Label53[6], &Label42, &Label31[3], &Label43, &Label53[14], "0"},
      {9900, &Label62, &Label53[15], &Label64, &Label31[5], &Label63, &Label53[13], "0"},
  };
  for (const StatRowDesign& r : rows) {
    sheetLabel(*r.total, 2280, r.top, 495, 255, r.baseCaption);
    sheetLabel(*r.open, 2760, r.top, 135, 255, "(");
    // Right-aligned and placed at 2640, so the base's right edge (2640 + 615 = 3255) falls just
    // before the "+" at 3315.
    sheetLabel(*r.base, 2640, r.top, 615, 255, r.baseCaption, ui::Align::Right);
    sheetLabel(*r.plus, 3315, r.top, 165, 195, "+");
    sheetLabel(*r.bonus, 3480, r.top, 495, 285, "0");
    sheetLabel(*r.close, 3840, r.top, 135, 255, ")");
  }
  // This must follow the loop, since the loop sets every bonus label to a width of 495.
  Label13.setWidth(1935);

  const RateDesign rates[] = {
      {&Label10, 5040, 6045, 975, 375, "기대공격력", &Label1, 6120, 6045, 615, 255, nullptr, 0, 0, 0, 0},
      {&Label12, 5040, 6435, 975, 255, "피해감소율", &Label2, 6120, 6435, 615, 255, &Label21[2], 6720, 6435, 135, 255},
      {&Label22, 5400, 7200, 615, 255, "명중률", &Label4, 6120, 7200, 615, 255, &Label21[3], 6720, 7200, 135, 255},
      {&Label17, 5400, 7605, 615, 195, "치명률", &Label5, 6120, 7605, 615, 195, &Label21[4], 6720, 7605, 135, 195},
      {&Label15, 3960, 7560, 615, 375, "치명타피해량", &Label16, 4680, 7605, 615, 195, &Label21[8], 5280, 7605, 135,
       195},
      {&Label18, 5520, 8805, 615, 255, "방어율", &Label6, 6120, 8805, 615, 255, &Label21[5], 6840, 8805, 135, 255},
      {&Label19, 5520, 9180, 615, 255, "막기율", &Label7, 6120, 9180, 615, 255, &Label21[6], 6840, 9180, 135, 255},
      {&Label20, 5520, 9555, 615, 255, "회피율", &Label8, 6120, 9555, 615, 255, &Label21[7], 6840, 9555, 135, 255},
      {&Label65, 5015, 9900, 1095, 255, "치명타방어율", &Label66, 6120, 9900, 615, 255, &Label21[0], 6840, 9900, 135,
       255},
  };
  for (const RateDesign& r : rates) {
    sheetLabel(*r.name, r.nameLeft, r.nameTop, r.nameWidth, r.nameHeight, r.nameCaption, ui::Align::Center);
    sheetLabel(*r.value, r.valueLeft, r.valueTop, r.valueWidth, r.valueHeight);
    if (r.percent) sheetLabel(*r.percent, r.percentLeft, r.percentTop, r.percentWidth, r.percentHeight, "%");
  }
  // Placed outside the rates table because the table needs a name, a value and a row top shared
  // with the stat sheet, while this pair has its own positions.
  sheetLabel(Label34, 4080, 6000, 375, 375, "추가피해", ui::Align::Center);
  sheetLabel(Label35, 4560, 6045, 495, 255, "0");
}

void Form1::designBoard() {
  // Bands 1 to 4 from the top; in each band the upper row holds pieces 1 to 4, the lower 5 to 8.
  struct BoardButton {
    Control* button;
    int left;
    int top;
    bool white;
  };
  // The entries run band by band. Each band has two rows, so the eight tops run 1800, 2640, 3480,
  // 4310, 5130, 5970, 6800 and 7620. The lefts run 7320, 8160, 9000 and 9840 in every row. Only
  // the first two pieces of each band's upper row are marked white.
  const BoardButton buttons[] = {
      {&Command24, 7320, 1800, true},  {&Command23, 8160, 1800, true},  {&Command22, 9000, 1800, false},
      {&Command21, 9840, 1800, false}, {&Command20, 7320, 2640, false}, {&Command19, 8160, 2640, false},
      {&Command18, 9000, 2640, false}, {&Command17, 9840, 2640, false}, {&Command32, 7320, 3480, true},
      {&Command31, 8160, 3480, true},  {&Command30, 9000, 3480, false}, {&Command29, 9840, 3480, false},
      {&Command28, 7320, 4310, false}, {&Command27, 8160, 4310, false}, {&Command26, 9000, 4310, false},
      {&Command25, 9840, 4310, false}, {&Command16, 7320, 5130, true},  {&Command15, 8160, 5130, true},
      {&Command14, 9000, 5130, false}, {&Command13, 9840, 5130, false}, {&Command12, 7320, 5970, false},
      {&Command11, 8160, 5970, false}, {&Command10, 9000, 5970, false}, {&Command8, 9840, 5970, false},
      {&Command9, 7320, 6800, true},   {&Command1, 8160, 6800, true},   {&Command2, 9000, 6800, false},
      {&Command3, 9840, 6800, false},  {&Command4, 7320, 7620, false},  {&Command5, 8160, 7620, false},
      {&Command6, 9000, 7620, false},  {&Command7, 9840, 7620, false},
  };
  for (const BoardButton& b : buttons) {
    // Every piece button is 770 square, the same size as the skill buttons.
    place(*b.button, b.left, b.top, 770, 770);
    b.button->setGraphical(true);
    if (b.white) b.button->setBackColor(ui::kWhite);
  }
  for (Control* c : {&Command39, &Command38, &Command37}) {
    c->setGraphical(true);
    c->setBackColor(kBoardBlue);
  }
  place(Command39, 8280, 1320, 1335, 375);
  Command39.setCaption("보패 전부 탈착");
  place(Command38, 10200, 1320, 255, 375);
  Command38.setCaption("<");
  place(Command37, 10440, 1320, 255, 375);
  Command37.setCaption(">");
  // The page number sits just left of "<" (10200) and ">" (10440), and starts at page 1.
  place(Label61, 9960, 1395, 255, 375);
  Label61.setTransparent(true);
  Label61.setCaption("1");
}

void Form1::designTooltipPanel() {
  // The panel starts hidden and has a small design size. Its hover handlers move and show it as
  // needed.
  place(Picture1, 6000, 480, 615, 495);
  Picture1.setBackColor(kDarkGrey);
  Picture1.setVisible(false);
  // These coordinates are inside Picture1, the label's parent, so the label keeps a small margin
  // of 30 by 60 from the panel's corner.
  place(Label67, 30, 60, 615, 495);
  Label67.setBackColor(kDarkGrey);
  Label67.setForeColor(ui::kWhite);
}

}  // namespace tavrinel::sheet

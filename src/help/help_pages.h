#pragma once
// The four paged help windows (Form9, Form11, Form15, Form17): a title with the page count, a page
// number and a picture per page, "<" and ">" turning the pages with wrap-around, "닫기" closing.
// The four are built alike from one layout row each; the pages come from HelpPageTable.
#include <array>
#include <cstdint>
#include <string_view>

#include "state/module1.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/program.h"

namespace tavrinel::help {

struct HelpPage {
  std::string_view window;
  int page;  // counted from 1
  std::string_view title;
  std::string_view picture;  // program path
};

inline constexpr std::array<HelpPage, 13> HelpPageTable{{
    {"Form9", 1, "내 정보창(1/6)", "\\image\\도움말1.jpg"},
    {"Form9", 2, "무기 선택창(2/6)", "\\image\\도움말2.jpg"},
    {"Form9", 3, "4대 던전 무기 착용창(3/6)", "\\image\\도움말3.jpg"},
    {"Form9", 4, "바다뱀 던전 무기 착용창(4/6)", "\\image\\도움말4.jpg"},
    {"Form9", 5, "기타 무기 착용창(5/6)", "\\image\\도움말5.jpg"},
    {"Form9", 6, "장신구 착용창(6/6)", "\\image\\도움말6.jpg"},
    {"Form11", 1, "아이템창(1/3)", "\\image\\도움말7.jpg"},
    {"Form11", 2, "보패 옵션 선택창(2/3)", "\\image\\도움말8.jpg"},
    {"Form11", 3, "보패 셋트 효과 확인법(3/3)", "\\image\\도움말9.jpg"},
    {"Form15", 1, "보패 합성창(1/2)", "\\image\\도움말10.jpg"},
    {"Form15", 2, "무기 선택창(2/2)", "\\image\\도움말11.jpg"},
    {"Form17", 1, "스킬 적용창(1/2)", "\\image\\도움말12.jpg"},
    {"Form17", 2, "스킬 적용 전후(2/2)", "\\image\\도움말13.jpg"},
}};

struct Spot {
  int left, top;
};

// One help window's design and its page variable.
struct HelpWindowLayout {
  std::string_view window;
  std::string_view caption;
  std::int16_t state::ViewState::*page;
  int pages;
  ui::Rect place;  // the client area on the screen
  std::string_view designTitle;
  int titleWidth;
  int imageWidth, imageHeight;
  Spot prev, next, close, number;
};

inline constexpr std::array<HelpWindowLayout, 4> HelpWindowTable{{
    {"Form9",
     "아이템 착용법",
     &state::ViewState::ItemHelpPage,
     6,
     {9720, 6045, 4035, 4320},
     "내 정보창(1/6)",
     3735,
     3810,
     3075,
     {1320, 3600},
     {2280, 3600},
     {3000, 3600},
     {1800, 3770}},
    {"Form11",
     "보패 착용법",
     &state::ViewState::PieceHelpPage,
     3,
     {9645, 5895, 6330, 4440},
     "아이템창(1/3)",
     6120,
     6120,
     3075,
     {2520, 3720},
     {3480, 3720},
     {5400, 3720},
     {3000, 3885}},
    {"Form15",
     "보패 합성법",
     &state::ViewState::SynthHelpPage,
     2,
     {9795, 4305, 5430, 8025},
     "보패 합성창(1/2)",
     5175,
     5235,
     6735,
     {1800, 7320},
     {2920, 7320},
     {4440, 7320},
     {2350, 7485}},
    {"Form17",
     "스킬 적용법",
     &state::ViewState::SkillHelpPage,
     2,
     {9855, 5820, 3630, 4815},
     "스킬 적용창",
     3375,
     3375,
     3375,
     {960, 4080},
     {1920, 4080},
     {2760, 4080},
     {1440, 4245}},
}};

// The layout row of a help window; nullptr for any other name.
constexpr const HelpWindowLayout* findHelpWindow(std::string_view window) {
  for (const HelpWindowLayout& layout : HelpWindowTable)
    if (layout.window == window) return &layout;
  return nullptr;
}

class PagedHelpWindow : public ui::Form {
 public:
  PagedHelpWindow(ui::Program& program, const HelpWindowLayout& layout);

  ui::Control Label2{*this, "Label2", ui::Kind::Label};              // title
  ui::Control Image1{*this, "Image1", ui::Kind::Image};              // page picture
  ui::Control Command1{*this, "Command1", ui::Kind::CommandButton};  // "<"
  ui::Control Label1{*this, "Label1", ui::Kind::Label};              // page number
  ui::Control Command2{*this, "Command2", ui::Kind::CommandButton};  // ">"
  ui::Control Command3{*this, "Command3", ui::Kind::CommandButton};  // "닫기"

  void PrevHelpPage();
  void NextHelpPage();
  void CloseHelpPage();

  // Shows the page that the window's page variable holds, unless the window shows it already.
  void followPageVariable();

 private:
  std::int16_t& page();
  // The variable's page, 1 for a value outside the window's pages.
  [[nodiscard]] int currentPage();
  void showPage(int page);

  const HelpWindowLayout& layout_;
};

class Form9 : public PagedHelpWindow {
 public:
  static constexpr const char* kName = "Form9";
  explicit Form9(ui::Program& program);
};

class Form11 : public PagedHelpWindow {
 public:
  static constexpr const char* kName = "Form11";
  explicit Form11(ui::Program& program);
};

class Form15 : public PagedHelpWindow {
 public:
  static constexpr const char* kName = "Form15";
  explicit Form15(ui::Program& program);

  // The load step: the window shows its plain back colour behind its controls, whatever picture
  // its design holds.
  void ClearFormPicture();
};

class Form17 : public PagedHelpWindow {
 public:
  static constexpr const char* kName = "Form17";
  explicit Form17(ui::Program& program);
};

// Sets a help window's page variable to 1; a window that is open turns to its first page with it,
// so that the page it shows and the variable never disagree.
void ResetHelpPage(ui::Program& program, std::string_view window);

}  // namespace tavrinel::help

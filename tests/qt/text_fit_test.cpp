// Every caption of every registered window, and the widest value each stat sheet label is meant to
// hold, fits its control as the view draws it: no cut digit, no line below the bottom edge.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "forms.h"
#include "qt/text.h"
#include "qt/view.h"
#include "qt/widgets.h"
#include "sheet/form1.h"
#include "sheet/set_bonus_table.h"
#include "support/view_fixture.h"
#include "ui/program.h"

namespace tavrinel {
namespace {

using qt::detail::breakCaption;
using qt::detail::captionInk;

Qt::Alignment alignOf(const ui::Control& c) {
  if (c.kind() != ui::Kind::Label) return Qt::AlignHCenter;
  switch (c.alignment()) {
    case ui::Align::Right:
      return Qt::AlignRight;
    case ui::Align::Center:
      return Qt::AlignHCenter;
    case ui::Align::Left:
      break;
  }
  return Qt::AlignLeft;
}

// What of the caption area shows: a control inside a container is clipped by it.
QRect visibleArea(const ui::Control& c, const QWidget* w) {
  QRect area = qt::detail::captionArea(c, w);
  if (const QWidget* parent = w->parentWidget(); parent && !parent->isWindow())
    area &= parent->rect().translated(-w->pos());
  return area;
}

// Empty when the text as drawn fits, else what sticks out.
std::string fitFault(const ui::Control& c, const QWidget* w, const std::string& caption) {
  const QString text = QString::fromStdString(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (text.isEmpty()) return {};
  const QFontMetrics metrics(w->font());
  const QRect laid = qt::detail::captionArea(c, w);
  const QRect shown = visibleArea(c, w);
  const auto lines = breakCaption(text, metrics, laid.width());
  std::ostringstream fault;
  if (c.kind() != ui::Kind::Label && lines.lines.size() > 1)
    fault << "breaks into " << lines.lines.size() << " lines; ";
  const QRect ink = captionInk(lines, metrics, laid, alignOf(c));
  if (ink.left() < shown.left() || ink.right() > shown.right())
    fault << "ink " << ink.left() << ".." << ink.right() << " outside " << shown.left() << ".." << shown.right()
          << "; ";
  const int height = c.kind() == ui::Kind::Label ? lines.height() : metrics.height();
  if (height > shown.height())
    fault << lines.lines.size() << " lines of " << lines.lineHeight << " px in " << shown.height() << " px; ";
  return fault.str();
}

std::string itemsFault(const ui::Control& c, const QWidget* w) {
  const QFontMetrics metrics(w->font());
  int room = 0;
  if (const auto* list = qobject_cast<const QListWidget*>(w)) room = list->viewport()->width() - 4;
  if (const auto* combo = qobject_cast<const QComboBox*>(w)) room = qt::detail::captionArea(c, w).width() - 24;
  for (const std::string& item : c.items())
    if (metrics.horizontalAdvance(QString::fromStdString(item)) > room)
      return "item " + item + " is wider than " + std::to_string(room);
  return {};
}

class TextFitTest : public test::ViewFixture {
 protected:
  void expectFits(const ui::Form& form, const ui::Control& c, const std::string& caption) {
    QWidget* w = view->controlWidget(form.name(), c.name());
    ASSERT_NE(w, nullptr) << form.name() << "." << c.name();
    const std::string fault = fitFault(c, w, caption);
    EXPECT_TRUE(fault.empty()) << form.name() << "." << c.name() << " \"" << caption << "\": " << fault;
  }

  sheet::Form1& main() { return program.form<sheet::Form1>(); }
};

// Windows registered later are covered as they are registered.
TEST_F(TextFitTest, EveryDesignCaptionOfEveryWindowFits) {
  const std::vector<std::string> names = program.formNames();
  ASSERT_FALSE(names.empty());
  int checked = 0;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    ui::Form& form = program.form(name);
    program.show(form);
    view->sync();
    for (const ui::Control* c : form.controls()) {
      const QWidget* w = view->controlWidget(name, c->name());
      if (!w) continue;
      switch (c->kind()) {
        case ui::Kind::Label:
        case ui::Kind::CommandButton:
          expectFits(form, *c, c->caption());
          ++checked;
          break;
        case ui::Kind::OptionButton:
          // A button laid out as a bare circle shows no caption.
          expectFits(form, *c, static_cast<const QAbstractButton*>(w)->text().toStdString());
          ++checked;
          break;
        case ui::Kind::ListBox:
        case ui::Kind::ComboBox: {
          const std::string fault = itemsFault(*c, w);
          EXPECT_TRUE(fault.empty()) << name << "." << c->name() << ": " << fault;
          break;
        }
        default:
          break;
      }
    }
  }
  EXPECT_GT(checked, 100);
}

TEST_F(TextFitTest, TheWidestValuesOfTheStatSheetFit) {
  sheet::Form1& w = main();
  struct Case {
    std::vector<ui::Control*> labels;
    std::vector<const char*> values;
  };
  const Case cases[] = {
      // Totals.
      {{&w.Label44, &w.Label45, &w.Label46, &w.Label14, &w.Label51, &w.Label47, &w.Label48, &w.Label49, &w.Label62},
       {"13336", "15181", "88888", "-8888"}},
      // Bases.
      {{&w.Label23, &w.Label24, &w.Label26, &w.Label27, &w.Label36, &w.Label40, &w.Label41, &w.Label42, &w.Label64},
       {"3336", "8888", "-888"}},
      // Bonuses, with a sign.
      {{&w.Label25, &w.Label37, &w.Label38, &w.Label39, &w.Label50, &w.Label3, &w.Label13, &w.Label43, &w.Label63},
       {"1853", "1002", "-1002", "88888", "-8888", "2.5"}},
      // The 막기 bonus with its own bracket under 발도.
      {{&w.Label13}, {"-8888 - 88888)"}},
      // Rates and extra damage.
      {{&w.Label2, &w.Label4, &w.Label5, &w.Label16, &w.Label6, &w.Label7, &w.Label8, &w.Label66},
       {"125.01", "99.99", "-12.34", "100"}},
      {{&w.Label1}, {"1234.56", "-487.1", "888.88"}},
      {{&w.Label35}, {"888", "-888"}},
      // Skill states.
      {{&w.Label55, &w.Label56, &w.Label57, &w.Label58}, {"on", "off"}},
  };
  for (const Case& c : cases)
    for (ui::Control* label : c.labels)
      for (const char* value : c.values) {
        SCOPED_TRACE(label->name() + " = " + value);
        label->setCaption(value);
        view->sync();
        expectFits(w, *label, value);
      }
}

// Every pair of sets whose bonus texts share the hover panel, and every set alone.
TEST_F(TextFitTest, EverySetBonusPanelTextFits) {
  sheet::Form1& w = main();
  const int counters[] = {0, 1, 3, 4, 5, 6, 7};
  int shown = 0;
  for (const int first : counters)
    for (const int second : counters) {
      if (second < first) continue;
      SCOPED_TRACE(testing::Message() << "sets " << first << " and " << second);
      auto& s = program.state();
      s.SetBonusActive = {};
      s.SetBonusActive[first][sheet::TierThree] = -1;
      s.SetBonusActive[second][sheet::TierThree] = -1;
      s.SetHoverFlag = false;
      w.Label67.setCaption("");
      w.ShowSetBonusTooltip();
      view->sync();
      ASSERT_FALSE(w.Label67.caption().empty());
      expectFits(w, w.Label67, w.Label67.caption());
      ++shown;
    }
  EXPECT_EQ(shown, 28);
}

// Each case is broken at the width of its widest expected line, so the greedy breaker must find
// exactly those lines; a number wider than the width stays whole.
TEST(CaptionBreakTest, LinesBreakBetweenSyllablesAndAtBlanksButNeverInsideANumber) {
  const QFontMetrics metrics(qt::programFont());
  struct Case {
    const char* text;
    std::vector<std::string> lines;
    int narrower = 0;  // pixels taken off the widest line's width
  };
  const Case cases[] = {
      {"치명타피해량", {"치명타", "피해량"}},
      {"추가피해", {"추가", "피해"}},
      {"8세트 효과 : 관통 297 증가", {"8세트 효과 :", "관통 297 증가"}},
      {"13336", {"13336"}, 20},
      {"(3336 + 1853)", {"(3336", "+", "1853)"}, 1},
      {"125.01%치명률", {"125.01%", "치명률"}},
      {"125.01%", {"125.01%"}, 30},
      {"-1002 - 15181)", {"-1002", "-", "15181)"}, 1},
      {"증가, 막기", {"증가,", "막기"}},
      {"      5세트 효과 : 회피 101 증가", {"      5세트 효과 : 회피 101 증가"}},
      {"첫 줄\n둘째 줄", {"첫 줄", "둘째 줄"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " narrower by " << c.narrower);
    int width = 0;
    for (const std::string& line : c.lines)
      width = std::max(width, metrics.horizontalAdvance(QString::fromStdString(line)));
    const auto caption = breakCaption(QString::fromUtf8(c.text), metrics, width - c.narrower);
    std::vector<std::string> lines;
    for (const QString& line : caption.lines) lines.push_back(line.toStdString());
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(caption.height(), static_cast<int>(c.lines.size()) * metrics.height());
  }
}

}  // namespace
}  // namespace tavrinel

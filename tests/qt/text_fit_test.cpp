// Every caption of every registered window, and the widest value each stat sheet label is meant to
// hold, fits its control as the view draws it: no cut digit, no line below the bottom edge.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "accessories/shark_dialog.h"
#include "forms.h"
#include "help/help_pages.h"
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

// What a control's text keeps clear of: a bordered label's border and the pixel beside it, a
// graphical button's edge and bevel.
QRect clearOfEdges(const ui::Control& c, const QWidget* w) {
  const bool edged =
      (c.kind() == ui::Kind::Label && c.border()) || (c.kind() == ui::Kind::CommandButton && c.graphical());
  return edged ? w->rect().adjusted(2, 2, -2, -2) : w->rect();
}

// Where the text may show: inside the control's edges and text area, and inside the line of the
// frame that holds it.
QRect visibleArea(const ui::Control& c, const QWidget* w) {
  QRect area = clearOfEdges(c, w) & qt::detail::textArea(c, w);
  const QWidget* holder = w->parentWidget();
  if (!holder || !c.container()) return area;
  const bool frame = c.container()->kind() == ui::Kind::Frame;
  return area & (frame ? qt::detail::frameInside(holder->fontMetrics(), holder->rect()) : holder->rect())
                    .translated(-w->pos());
}

QString withoutBlanks(QString s) {
  s.remove(QRegularExpression(QStringLiteral("\\s")));
  return s;
}

// A line break inside a word that a line holds whole ("합성최|대치보다"), or empty: words break
// only where they alone are wider than the line.
std::string needlessWordBreak(const QStringList& lines, const QString& text, const QFontMetrics& metrics, int width) {
  qsizetype at = 0;
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    for (qsizetype left = withoutBlanks(lines[i]).size(); left > 0; ++at)
      if (!text[at].isSpace()) --left;
    if (at >= text.size() || text[at].isSpace()) continue;
    qsizetype start = at;
    while (start > 0 && !text[start - 1].isSpace()) --start;
    qsizetype end = at;
    while (end < text.size() && !text[end].isSpace()) ++end;
    const QString word = text.mid(start, end - start);
    if (metrics.horizontalAdvance(word) <= width)
      return (text.mid(start, at - start) + QLatin1Char('|') + text.mid(at, end - at)).toStdString();
  }
  return {};
}

// Empty when the text as drawn shows whole inside its control, else what is wrong.
std::string fitFault(const ui::Control& c, const QWidget* w, const std::string& caption) {
  const QString text = QString::fromStdString(caption);
  if (text.isEmpty()) return {};
  const qt::detail::ShownCaption shown = qt::detail::shownCaption(c, w);
  std::ostringstream fault;
  if (withoutBlanks(shown.lines.lines.join(QString())) != withoutBlanks(text))
    fault << "shown as \"" << shown.lines.lines.join(QStringLiteral("|")).toStdString() << "\"; ";
  const QFontMetrics metrics(w->font());
  if (withoutBlanks(shown.lines.lines.join(QString())) == withoutBlanks(text)) {
    const std::string broken = needlessWordBreak(shown.lines.lines, text, metrics, qt::detail::textArea(c, w).width());
    if (!broken.empty()) fault << "breaks " << broken << ", a word a line holds whole; ";
  }
  if (c.kind() != ui::Kind::Label && shown.lines.lines.size() > 1)
    fault << "breaks into " << shown.lines.lines.size() << " lines; ";
  // A text written in several lines keeps each of them whole.
  const qsizetype written = QString(text).remove(QLatin1Char('\r')).count(QLatin1Char('\n')) + 1;
  if (written > 1 && shown.lines.lines.size() != written)
    fault << "its " << written << " lines show as " << shown.lines.lines.size() << "; ";
  const QRect ink = captionInk(shown.lines, metrics, shown.box, shown.align);
  const QRect visible = visibleArea(c, w);
  if (!visible.contains(ink))
    fault << "ink " << ink.left() << "," << ink.top() << ".." << ink.right() << "," << ink.bottom() << " outside "
          << visible.left() << "," << visible.top() << ".." << visible.right() << "," << visible.bottom() << "; ";
  return fault.str();
}

std::string itemsFault(const ui::Control& c, const QWidget* w) {
  const QFontMetrics metrics(w->font());
  int room = 0;
  if (const auto* list = qobject_cast<const QListWidget*>(w)) room = list->viewport()->width() - 4;
  if (qobject_cast<const QComboBox*>(w)) room = w->width() - 24;
  for (const std::string& item : c.items())
    if (metrics.horizontalAdvance(QString::fromStdString(item)) > room)
      return "item " + item + " is wider than " + std::to_string(room);
  return {};
}

// A pixel that differs from the ground by more than `faint` in any channel. By default only the
// strokes count, not the fringe that smoothing leaves beside them.
bool isInk(QColor pixel, QColor ground, int faint = 96) {
  return std::max({std::abs(pixel.red() - ground.red()), std::abs(pixel.green() - ground.green()),
                   std::abs(pixel.blue() - ground.blue())}) > faint;
}

// How many pixel rows of `area` hold ink.
int inkRows(const QImage& image, const QRect& area, QColor ground) {
  int rows = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (isInk(image.pixelColor(x, y), ground)) {
        ++rows;
        break;
      }
  return rows;
}

// How many pixel rows the text's ink takes when it is drawn with room all round.
int freeInkRows(const QString& text, const QFont& font) {
  QImage image(600, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPoint(10, 40), text);
  }
  return inkRows(image, image.rect(), Qt::white);
}

// The colour most of the area has.
QColor groundOf(const QImage& image, const QRect& area) {
  std::map<QRgb, int> count;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++count[image.pixel(x, y)];
  return QColor(
      std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
}

// Empty when every row the list shows holds its text's whole ink, the first clear of the list's
// border, each clear of the one above.
std::string rowsFault(const QAbstractItemView* list) {
  const QImage image = list->viewport()->grab().toImage();
  std::string fault;
  for (int i = 0; i < list->model()->rowCount(); ++i) {
    const QModelIndex index = list->model()->index(i, 0);
    const QRect row = list->visualRect(index) & list->viewport()->rect();
    if (row.isEmpty()) continue;
    const QString text = index.data().toString();
    const QColor ground = groundOf(image, row);
    std::string wrong;
    // Not even the fringe touches the border or the row above.
    for (int x = row.left(); x <= row.right(); ++x)
      if (isInk(image.pixelColor(x, row.top()), ground, 8)) wrong = "ink touches the row's top; ";
    const int shown = inkRows(image, row, ground);
    const int whole = freeInkRows(text, list->font());
    if (shown != whole)
      wrong += "shows " + std::to_string(shown) + " of its " + std::to_string(whole) + " rows of ink; ";
    if (!wrong.empty()) fault += "row " + std::to_string(i) + " \"" + text.toStdString() + "\": " + wrong;
  }
  return fault;
}

// Empty when the highlight of each row the list shows, picked, covers the row's whole ink with a row
// of it to spare above and below; else which rows it does not.
std::string pickedRowsFault(QAbstractItemView* list) {
  const QColor base = list->palette().color(QPalette::Active, QPalette::Base);
  const QColor highlight = list->palette().color(QPalette::Active, QPalette::Highlight);
  std::string fault;
  for (int i = 0; i < list->model()->rowCount(); ++i) {
    const QModelIndex index = list->model()->index(i, 0);
    const QRect row = list->visualRect(index);
    if (!list->viewport()->rect().contains(row)) continue;
    {
      // The runtime hears nothing of it.
      const QSignalBlocker quiet(list);
      list->setCurrentIndex(index);
    }
    const QImage image = list->viewport()->grab().toImage();
    // The row's left end holds no text: there it shows the highlight or the list's ground.
    const auto lit = [&](int y) {
      return row.contains(row.left() + 1, y) && isInk(image.pixelColor(row.left() + 1, y), base);
    };
    int top = row.bottom() + 1;
    int bottom = row.top() - 1;
    for (int y = row.top(); y <= row.bottom(); ++y)
      for (int x = row.left() + 3; x <= row.right(); ++x)
        if (isInk(image.pixelColor(x, y), highlight)) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    const std::string text = index.data().toString().toStdString();
    if (top > bottom)
      fault += "row " + std::to_string(i) + " \"" + text + "\" shows no ink; ";
    else if (!lit(top - 1) || !lit(bottom + 1))
      fault += "row " + std::to_string(i) + " \"" + text + "\": ink at " + std::to_string(top - row.top()) + ".." +
               std::to_string(bottom - row.top()) + " of a row of " + std::to_string(row.height()) +
               " not covered with a row to spare; ";
  }
  return fault;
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

  // A list's rows, or the rows of a combo box's drop-down list, opened.
  static const QAbstractItemView* shownRows(const QWidget* w) {
    if (const auto* list = qobject_cast<const QAbstractItemView*>(w)) return list;
    auto* combo = const_cast<QComboBox*>(qobject_cast<const QComboBox*>(w));
    combo->showPopup();
    QCoreApplication::processEvents();
    // The ground of a row the user is on is shaded.
    combo->view()->setCurrentIndex({});
    return combo->view();
  }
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
        case ui::Kind::Frame:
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
          EXPECT_EQ(itemsFault(*c, w), "") << name << "." << c->name();
          EXPECT_EQ(rowsFault(shownRows(w)), "") << name << "." << c->name();
          if (auto* combo = qobject_cast<QComboBox*>(const_cast<QWidget*>(w))) combo->hidePopup();
          break;
        }
        default:
          break;
      }
    }
  }
  EXPECT_GT(checked, 100);
}

// A picked row of every list, and of the job box's drop-down list, shows its text on the highlight,
// a row of it above and below the ink: 검 and 개구리 혓바닥 만두 whole on it, not on its edge.
TEST_F(TextFitTest, APickedRowsHighlightCoversItsWholeInk) {
  int lists = 0;
  for (const std::string& name : program.formNames()) {
    SCOPED_TRACE(name);
    ui::Form& form = program.form(name);
    program.show(form);
    view->sync();
    for (const ui::Control* c : form.controls()) {
      QWidget* w = view->controlWidget(name, c->name());
      if (!w || !w->isEnabled() || (c->kind() != ui::Kind::ListBox && c->kind() != ui::Kind::ComboBox)) continue;
      auto* rows = const_cast<QAbstractItemView*>(shownRows(w));
      EXPECT_EQ(pickedRowsFault(rows), "") << name << "." << c->name();
      if (auto* combo = qobject_cast<QComboBox*>(w)) combo->hidePopup();
      ++lists;
    }
  }
  EXPECT_GE(lists, 6);
}

// Option buttons stacked one above the other, as the gem frames stack their grades, show circles
// with ground between them.
TEST_F(TextFitTest, StackedOptionButtonsShowCirclesThatDoNotTouch) {
  int pairs = 0;
  for (const std::string& name : program.formNames()) {
    ui::Form& form = program.form(name);
    program.show(form);
    view->sync();
    QWidget* window = view->formWidget(name);
    const QImage image = window->grab().toImage();
    std::vector<const QWidget*> options;
    for (const ui::Control* c : form.controls())
      if (c->kind() == ui::Kind::OptionButton && c->visible()) options.push_back(view->controlWidget(name, c->name()));
    for (const QWidget* upper : options)
      for (const QWidget* lower : options) {
        const QRect a(upper->mapTo(window, QPoint(0, 0)), upper->size());
        const QRect b(lower->mapTo(window, QPoint(0, 0)), lower->size());
        if (a.left() != b.left() || b.top() <= a.top() || b.top() > a.bottom() + 4) continue;
        SCOPED_TRACE(name + " " + upper->objectName().toStdString());
        ++pairs;
        // Between the two centres, two rows at least of the circles' column hold no ink: a gap
        // of one pixel reads as touching.
        const QRect between(a.left(), a.center().y(), std::min(a.height(), a.width()), b.center().y() - a.center().y());
        const QColor ground = groundOf(image, between);
        int clear = 0;
        for (int y = between.top(); y <= between.bottom(); ++y) {
          bool ink = false;
          for (int x = between.left(); x <= between.right(); ++x) ink = ink || isInk(image.pixelColor(x, y), ground, 8);
          clear += ink ? 0 : 1;
        }
        EXPECT_GE(clear, 2) << "the circles at " << a.top() << " and " << b.top() << " nearly touch";
      }
  }
  EXPECT_GE(pairs, 8);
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

// The texts that windows write into their bordered labels after they open: the shark harbour
// dialog's panels, the help windows' titles, the stone window's lines.
TEST_F(TextFitTest, TextsWrittenIntoBorderedLabelsStandInsideTheBorder) {
  struct Case {
    const char* form;
    const char* label;
    std::vector<std::string> texts;
  };
  std::vector<Case> cases{
      {"Form21", "Label1", {}},
      {"Form21", "Label2", {}},
      {"Form14",
       "Label2",
       {"합성패 수치가 8번 보패의 합성최대치보다 높습니다.", "합성패 수치가 8번 보패의 합성최대치보다 낮습니다.",
        "합성패 수치가 8번 보패의 합성최대치와 같습니다."}},
      {"Form14", "Label3", {"대응 -32768이(가) 합성됩니다.", "치명 100이(가) 합성됩니다."}},
      {"Form14", "Label4", {"최대합성치: -32768", "최대합성치: 77"}},
  };
  for (const auto& item : accessories::SharkChoiceTable)
    for (const auto& choice : item.choices)
      for (Case& c : cases)
        if (std::string_view(c.form) == "Form21") c.texts.emplace_back(choice.text);
  for (const auto& page : help::HelpPageTable)
    cases.push_back({page.window.data(), "Label2", {std::string(page.title)}});

  for (const Case& c : cases) {
    ui::Form& form = program.form(c.form);
    program.show(form);
    for (const std::string& text : c.texts) {
      SCOPED_TRACE(std::string(c.form) + "." + c.label + " = " + text);
      ui::Control& label = *form.find(c.label);
      ASSERT_TRUE(label.border());
      label.setCaption(text);
      view->sync();
      expectFits(form, label, text);
    }
  }
}

// Captions read as Korean text is set: broken at blanks; a word too wide for its label shows whole
// in a smaller font, and only one too wide even in the smallest size breaks, into even parts.
TEST_F(TextFitTest, CaptionsBreakAtBlanksAndKeepTheirWordsWholeWhereAFontSizeAllows) {
  struct Case {
    const char* form;
    const char* label;
    const char* text;  // nullptr: the design's caption
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"Form14",
       "Label2",
       "합성패 수치가 1번 보패의 합성최대치보다 낮습니다.",
       {"합성패 수치가 1번 보패의", "합성최대치보다 낮습니다."}},
      // Three lines at blanks in the window's font: two in a smaller one.
      {"Form14",
       "Label2",
       "합성패 수치가 1번 보패의 합성최대치보다 한참 더 낮습니다.",
       {"합성패 수치가 1번 보패의", "합성최대치보다 한참 더 낮습니다."}},
      {"Form5", "Label34", "최대생명력", {"최대생명력"}},
      {"Form5", "Label36", "치명타방어", {"치명타방어"}},
      {"Form19", "Label34", "최대생명력", {"최대생명력"}},
      {"Form1", "Label15", nullptr, {"치명타", "피해량"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + "." + c.label + " = " + (c.text ? c.text : "its design caption"));
    ui::Form& form = program.form(c.form);
    program.show(form);
    ui::Control& label = *form.find(c.label);
    if (c.text) label.setCaption(c.text);
    view->sync();
    const QWidget* w = view->controlWidget(c.form, c.label);
    const qt::detail::ShownCaption shown = qt::detail::shownCaption(label, w);
    std::vector<std::string> lines;
    for (const QString& line : shown.lines.lines) lines.push_back(line.toStdString());
    EXPECT_EQ(lines, c.lines);
    expectFits(form, label, label.caption());
    // One line in a smaller font stands on the line of the window's font, as its neighbours do.
    if (lines.size() == 1) {
      EXPECT_EQ(shown.box.top() + shown.lines.ascent,
                qt::detail::textArea(label, w).top() + qt::detail::inkAscent(QFontMetrics(w->parentWidget()->font())));
    }
  }
}

// A number that is too long for its label even in the smallest size never reads as a smaller
// one: it ends in "…" inside the label, which stays one line.
TEST_F(TextFitTest, ANumberTooLongForItsLabelEndsInAnEllipsis) {
  // 400 nines as the attack of a weapon typed in: the total is a number of 309 digits.
  program.pick(*main().find("Combo1"), 0);
  program.click(*main().find("Image9"));
  program.click(*program.form("Form2").find("Command3"));
  program.type(*program.form("Form6").find("Text1"), std::string(400, '9'));
  program.advance(20);
  program.click(*program.form("Form6").find("Command1"));
  program.advance(100);
  view->sync();
  sheet::Form1& w = main();
  ASSERT_GT(w.Label44.caption().size(), 300U);

  struct Case {
    ui::Control* label;
    std::string value;
  };
  const Case cases[] = {
      {&w.Label44, w.Label44.caption()},
      {&w.Label25, w.Label25.caption()},
      {&w.Label51, "-" + std::string(40, '8')},
      {&w.Label2, std::string(20, '1') + ".25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label->name() + " = " + c.value);
    c.label->setCaption(c.value);
    view->sync();
    const QWidget* widget = view->controlWidget("Form1", c.label->name());
    const qt::detail::ShownCaption shown = qt::detail::shownCaption(*c.label, widget);
    ASSERT_EQ(shown.lines.lines.size(), 1);
    const QString line = shown.lines.lines.front();
    EXPECT_TRUE(line.endsWith(QStringLiteral("…"))) << line.toStdString();
    EXPECT_TRUE(QString::fromStdString(c.value).startsWith(line.chopped(1))) << line.toStdString();
    EXPECT_GE(line.size(), 4);
    const QRect ink = captionInk(shown.lines, QFontMetrics(widget->font()), shown.box, shown.align);
    EXPECT_TRUE(visibleArea(*c.label, widget).contains(ink));
    // In its smaller font it stands on the row's line, with the numbers beside it.
    const QFontMetrics window(view->formWidget("Form1")->font());
    EXPECT_EQ(shown.box.top() + shown.lines.ascent,
              qt::detail::textArea(*c.label, widget).top() + qt::detail::inkAscent(window));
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
    // The lines' height holds their ink.
    const QRect box(0, 0, width, caption.height());
    EXPECT_TRUE(box.contains(captionInk(caption, metrics, box, Qt::AlignLeft)));
  }
}

// Where the lines at blanks are more than the area holds, the words break anywhere, each line as
// full as it goes; else the lines stay at blanks.
TEST(CaptionBreakTest, WordsBreakAnywhereOnlyWhereTheLinesAtBlanksAreTooManyForTheArea) {
  const QFontMetrics metrics(qt::programFont());
  const QString text = QStringLiteral("가나 다라마바사");
  const int width = metrics.horizontalAdvance(QStringLiteral("가나 다라"));
  struct Case {
    int lines;  // the area's height holds this many
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {2, {"가나 다라", "마바사"}},
      {3, {"가나", "다라", "마바사"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lines << " lines high");
    auto high = breakCaption(QString(), metrics, width);
    high.lines = QStringList(c.lines, QString());
    const auto caption = qt::detail::wrapCaption(text, metrics, QRect(0, 0, width, high.height()));
    std::vector<std::string> lines;
    for (const QString& line : caption.lines) lines.push_back(line.toStdString());
    EXPECT_EQ(lines, c.shown);
  }
}

// A word breaks only where it alone is wider than the line, into as few parts as fit and as even
// as those allow; the words after it go on after its last part.
TEST(CaptionBreakTest, AWordBreaksOnlyWhereItIsWiderThanTheLineAndThenIntoEvenParts) {
  const QFontMetrics metrics(qt::programFont());
  struct Case {
    const char* text;
    const char* room;  // the line is as wide as this text
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"합성패 수치가 1번 보패의 합성최대치보다 낮습니다.",
       "합성패 수치가 1번 보패의 합성최",
       {"합성패 수치가 1번 보패의", "합성최대치보다 낮습니다."}},
      {"치명타피해량", "치명타피", {"치명타", "피해량"}},
      {"최대생명력", "최대생명", {"최대", "생명력"}},
      {"치명타피해량증가율", "치명타피", {"치명타", "피해량", "증가율"}},
      {"추가피해 5", "추가피", {"추가", "피해 5"}},
      {"막기 125.01%치명률", "125.01%치", {"막기", "125.01%", "치명률"}},
      {"관통 13336", "관통", {"관통", "13336"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " in the room of " << c.room);
    const int width = metrics.horizontalAdvance(QString::fromUtf8(c.room));
    const auto caption = breakCaption(QString::fromUtf8(c.text), metrics, width);
    std::vector<std::string> lines;
    for (const QString& line : caption.lines) lines.push_back(line.toStdString());
    EXPECT_EQ(lines, c.lines);
  }
}

}  // namespace
}  // namespace tavrinel

// The Qt view over a real Program, offscreen: windows and controls stand where the design puts
// them, show what the runtime says, and send the user's input back to it.
#include "qt/view.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "forms.h"
#include "qt/qt_host.h"
#include "sheet/form1.h"
#include "support/temp_folder.h"
#include "support/view_fixture.h"
#include "ui/program.h"

namespace tavrinel {
namespace {

using test::clickWidget;
using test::typeInto;

// The offscreen platform cannot raise or activate windows and says so every time.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  qt_message_output(type, context, message);
}

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // Offscreen, on a desktop-sized screen: the windows' design places lie on it, as they do on
    // the screens the program is used on.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
      screens_.open();
      screens_.write(R"({"screens": [{"name": "Desktop", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                     R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
      screens_.flush();
      qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens_.fileName()));
    }
    qInstallMessageHandler(quietOffscreen);
    app_ = std::make_unique<QApplication>(argc_, argv_);
    QApplication::setQuitOnLastWindowClosed(false);
  }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[16] = "view_tests";
  char* argv_[2] = {name_, nullptr};
  QTemporaryFile screens_;
  std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] const ::testing::Environment* const kQt = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// A small dialog of the tests' own, to show close boxes, owners and option groups.
class TestDialog : public ui::Form {
 public:
  TestDialog(ui::Program& program, std::string name, bool closeBox) : ui::Form(program, std::move(name)) {
    design(3000, 2400, ui::Border::FixedToolWindow, "시험");
    setControlBox(closeBox);
    setShowInTaskbar(false);
    setStartPosition(ui::StartPosition::Manual);
    move(1500, 1500);
    Frame1.setRect({120, 120, 1800, 1200});
    Frame1.setCaption("틀");
    Option1.setRect({120, 240, 1200, 255});
    Option1.setCaption("하나");
    Option2.setRect({120, 600, 1200, 255});
    Option2.setCaption("둘");
    Option3.setRect({120, 1500, 1200, 255});
    Option3.setCaption("셋");
    Option3.setValue(true);
    Label1.setRect({2040, 120, 735, 255});
    Label1.setCaption("누름");
    Label1.setTransparent(true);
    Label1.onClick = [this] { ++clicks; };
    Label1.onMouseDown = [this](const ui::MouseArgs& a) { downs.push_back(a); };
    Command1.setRect({2040, 600, 735, 375});
    Command1.setCaption("알림");
    Command1.onClick = [this] {
      Label1.setCaption("알림 전");
      this->program().messageBox("확인하세요.");
      Label1.setCaption("알림 후");
    };
  }

  ui::Control Frame1{*this, "Frame1", ui::Kind::Frame};
  ui::Control Option1{*this, "Option1", ui::Kind::OptionButton, &Frame1};
  ui::Control Option2{*this, "Option2", ui::Kind::OptionButton, &Frame1};
  ui::Control Option3{*this, "Option3", ui::Kind::OptionButton};
  ui::Control Label1{*this, "Label1", ui::Kind::Label};
  ui::Control Command1{*this, "Command1", ui::Kind::CommandButton};
  int clicks = 0;
  std::vector<ui::MouseArgs> downs;
};

int px(int twips) {
  return static_cast<int>(std::lround(twips / 15.0));
}

void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void moveOver(QWidget* w, QPoint at, Qt::MouseButtons buttons = Qt::NoButton) {
  sendMouse(w, QEvent::MouseMove, at, Qt::NoButton, buttons);
}

void deleteLaterNow() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ViewTest : public test::ViewFixture {
 protected:
  void SetUp() override {
    program.registerForm("BoxDialog",
                         [](ui::Program& p) { return std::make_unique<TestDialog>(p, "BoxDialog", true); });
    program.registerForm("PlainDialog",
                         [](ui::Program& p) { return std::make_unique<TestDialog>(p, "PlainDialog", false); });
    ViewFixture::SetUp();
  }

  QWidget* form(std::string_view name) const { return view->formWidget(name); }
  QWidget* main(std::string_view c) const { return control("Form1", c); }
  sheet::Form1& window() { return program.form<sheet::Form1>(); }
  QString labelText(std::string_view c) const { return static_cast<QLabel*>(main(c))->text(); }
};

TEST_F(ViewTest, MainWindowIsFramelessAtItsDesignSizeAndPlace) {
  QWidget* w = form("Form1");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->isWindow());
  EXPECT_EQ(w->size(), QSize(725, 696));
  EXPECT_TRUE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Tavrinel 1.0.5"));
  EXPECT_EQ(w->geometry().topLeft(), QPoint(px(window().left()), px(window().top())));
}

TEST_F(ViewTest, ControlsStandWhereTheDesignPutsThem) {
  struct Case {
    const char* control;
    QRect place;
  };
  const Case cases[] = {
      {"Label44", {152, 403, 33, 17}},   {"Combo1", {336, 90, 73, 21}},   {"Image9", {22, 125, 65, 65}},
      {"Command40", {368, 344, 89, 17}}, {"Label52", {0, 0, 691, 33}},    {"Command1", {544, 453, 51, 51}},
      {"Label53(7)", {256, 403, 9, 17}}, {"Label67", {2, 4, 41, 33}},     {"Image1", {240, 128, 209, 201}},
      {"Label9", {696, 8, 17, 25}},      {"Label33", {626, 632, 50, 47}}, {"Command37", {696, 88, 17, 25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    QWidget* w = main(c.control);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), c.place);
  }
  // The panel's text lives inside the panel box, which clips it; the box is hidden at start.
  EXPECT_EQ(main("Label67")->parentWidget(), main("Picture1"));
  EXPECT_TRUE(main("Picture1")->isHidden());
  EXPECT_TRUE(main("Command33")->isHidden());
  EXPECT_EQ(main("Label44")->parentWidget(), form("Form1"));
}

TEST_F(ViewTest, WidgetsShowTheRuntimesValuesAfterASync) {
  EXPECT_EQ(labelText("Label44"), "60");
  window().Label44.setCaption("1234");
  window().Label67.setCaption("첫 줄\r\n둘째 줄");
  window().Combo1.setText("검사");
  window().Command40.setEnabled(false);
  EXPECT_EQ(labelText("Label44"), "60");
  view->sync();
  EXPECT_EQ(labelText("Label44"), "1234");
  EXPECT_EQ(labelText("Label67"), QString::fromUtf8("첫 줄\n둘째 줄"));
  EXPECT_EQ(static_cast<QComboBox*>(main("Combo1"))->currentText(), QString::fromUtf8("검사"));
  EXPECT_FALSE(main("Command40")->isEnabled());
  EXPECT_EQ(static_cast<QComboBox*>(main("Combo1"))->count(), 6);
}

TEST_F(ViewTest, AnIdleProgramUpdatesNoWidgetAlthoughItsTimersTick) {
  program.advance(1000);
  view->sync();
  const std::uint64_t settled = view->widgetUpdates();
  program.advance(1000);
  view->sync();
  EXPECT_EQ(view->widgetUpdates(), settled);
  window().Label44.setCaption("61");
  view->sync();
  EXPECT_EQ(view->widgetUpdates(), settled + 1);
}

// A label or button keeps its caption laid out until the text, the font or the width changes:
// after each change it shows what the same control in a view that never showed the old state
// shows. The label's font changes with its height: one line high, it shrinks its text.
TEST_F(ViewTest, ACaptionShowsAsItNowIsAfterItsTextFontOrWidthChanged) {
  sheet::Form1& f = window();
  constexpr int kPixel = ui::kTwipsPerPixel;
  f.Label44.setCaption("가나다라마바사");
  f.Label44.setHeight(40 * kPixel);
  struct Case {
    const char* what;
    const char* control;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"text", "Label44", [&] { f.Label44.setCaption("아자차카타파하"); }},
      {"width", "Label44", [&] { f.Label44.setWidth(66 * kPixel); }},
      {"font", "Label44", [&] { f.Label44.setHeight(17 * kPixel); }},
      {"button text", "Command40", [&] { f.Command40.setCaption("맹독아귀 기준"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view->sync();
    const QImage before = main(c.control)->grab().toImage();
    c.change();
    view->sync();
    const QImage after = main(c.control)->grab().toImage();
    EXPECT_NE(after, before);
    view.reset();
    deleteLaterNow();
    view = std::make_unique<qt::View>(program);
    view->sync();
    EXPECT_EQ(after, main(c.control)->grab().toImage());
  }
}

// A transparent label's change repaints only the main window's background under it: painted in
// small parts, the background is the picture painted whole (but for a shade in the smoothing of
// a line cut by a part's edge).
TEST_F(ViewTest, TheMainWindowsBackgroundPaintedInPartsIsTheWholePicture) {
  QWidget* w = form("Form1");
  QImage whole(w->size(), QImage::Format_RGB32);
  w->render(&whole, {}, QRegion(w->rect()), QWidget::DrawWindowBackground);
  ASSERT_NE(whole, w->grab().toImage().convertToFormat(QImage::Format_RGB32));  // without the controls
  QImage parts(whole.size(), whole.format());
  parts.fill(Qt::magenta);
  // Odd sizes, so that the parts' edges cut through the drawn elements and the texts.
  constexpr int kWidth = 23;
  constexpr int kHeight = 13;
  for (int y = 0; y < w->height(); y += kHeight)
    for (int x = 0; x < w->width(); x += kWidth) {
      const QRect part(x, y, kWidth, kHeight);
      w->render(&parts, part.topLeft(), QRegion(part), QWidget::DrawWindowBackground);
    }
  constexpr int kShade = 4;
  int unlike = 0;
  for (int y = 0; y < whole.height(); ++y)
    for (int x = 0; x < whole.width(); ++x) {
      const QColor a = whole.pixelColor(x, y);
      const QColor b = parts.pixelColor(x, y);
      if (std::abs(a.red() - b.red()) > kShade || std::abs(a.green() - b.green()) > kShade ||
          std::abs(a.blue() - b.blue()) > kShade)
        ++unlike;
    }
  EXPECT_EQ(unlike, 0);
}

// The stand-in background keeps the texts the main window shows on it inside its panels: the ink of
// every transparent label's caption, with a pixel round it, stands on one ground, clear of a
// panel's edge and of the strip between two panels.
TEST_F(ViewTest, EveryCaptionOnTheMainWindowsBackgroundStandsInsideOnePanel) {
  QWidget* w = form("Form1");
  QImage ground(w->size(), QImage::Format_RGB32);
  w->render(&ground, {}, QRegion(w->rect()), QWidget::DrawWindowBackground);
  const QImage shown = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const auto differs = [](QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) > 96;
  };
  int measured = 0;
  for (const ui::Control* c : window().controls()) {
    QWidget* label = view->controlWidget("Form1", c->name());
    if (c->kind() != ui::Kind::Label || !c->transparent() || c->caption().empty() || !label->isVisible()) continue;
    SCOPED_TRACE(c->name() + " \"" + c->caption() + "\"");
    const QRect place = QRect(label->mapTo(w, QPoint(0, 0)), label->size()) & w->rect();
    QRect ink;
    for (int y = place.top(); y <= place.bottom(); ++y)
      for (int x = place.left(); x <= place.right(); ++x)
        if (differs(shown.pixel(x, y), ground.pixel(x, y))) ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    const QRect round = ink.adjusted(-1, -1, 1, 1) & w->rect();
    std::map<QRgb, int> grounds;
    for (int y = round.top(); y <= round.bottom(); ++y)
      for (int x = round.left(); x <= round.right(); ++x) ++grounds[ground.pixel(x, y)];
    EXPECT_EQ(grounds.size(), 1U) << "the ink at " << ink.left() << "," << ink.top() << ".." << ink.right() << ","
                                  << ink.bottom() << " stands on " << grounds.size() << " shades";
    ++measured;
  }
  EXPECT_GT(measured, 50);
}

// The white buttons stacked one pixel over each other keep an edge between them, and the button
// with the keyboard focus shows it.
TEST_F(ViewTest, WhiteButtonsHaveAnEdgeAndShowTheFocus) {
  const QColor white(255, 255, 255);
  for (const char* name : {"Command40", "Command41", "Command43", "Command44"}) {
    SCOPED_TRACE(name);
    QWidget* button = main(name);
    const QImage plain = button->grab().toImage();
    const int mid = plain.width() / 2;
    EXPECT_NE(plain.pixelColor(mid, 0), white);
    EXPECT_NE(plain.pixelColor(mid, plain.height() - 1), white);
    EXPECT_NE(plain.pixelColor(0, plain.height() / 2), white);
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->hasFocus() || !QApplication::focusWidget());
    if (!button->hasFocus()) continue;  // the platform gives no focus
    EXPECT_NE(button->grab().toImage(), plain);
    button->clearFocus();
    EXPECT_EQ(button->grab().toImage(), plain);
  }
  // Where two stacked buttons meet, the window shows a dark line, not white on white.
  const QImage window = form("Form1")->grab().toImage();
  const QRect upper = main("Command40")->geometry();
  const QRect lower = main("Command41")->geometry();
  ASSERT_LE(lower.top(), upper.bottom());
  EXPECT_LT(window.pixelColor(upper.center().x(), lower.top()).lightness(), 200);
}

// The small white buttons of the main window show their caption's ink as many pixels clear of the
// line above it as of the line below it (one more on one side where the room is odd), as the
// window shows them, stacked over each other.
TEST_F(ViewTest, TheWhiteButtonsCentreTheirCaptionBetweenTheirEdges) {
  const QImage window = form("Form1")->grab().toImage();
  const QColor white(255, 255, 255);
  const auto off = [&](int x, int y, int faint) {
    const QColor c = window.pixelColor(x, y);
    return std::max({white.red() - c.red(), white.green() - c.green(), white.blue() - c.blue()}) > faint;
  };
  for (const char* name : {"Command40", "Command41", "Command42", "Command43", "Command44"}) {
    SCOPED_TRACE(name);
    const QRect button = main(name)->geometry();
    // Clear of the edge and the bevel at the sides.
    const int left = button.left() + 3;
    const int right = button.right() - 3;
    // A line runs across the button; ink is a stroke of the caption.
    const auto isLine = [&](int y) {
      int marked = 0;
      for (int x = left; x <= right; ++x) marked += off(x, y, 8) ? 1 : 0;
      return marked * 10 >= (right - left + 1) * 9;
    };
    const auto hasInk = [&](int y) {
      for (int x = left; x <= right; ++x)
        if (off(x, y, 96)) return true;
      return false;
    };
    const int middle = button.center().y();
    ASSERT_FALSE(isLine(middle));
    int top = middle;
    while (top > button.top() && !isLine(top - 1)) --top;
    int bottom = middle;
    while (bottom < button.bottom() && !isLine(bottom + 1)) ++bottom;
    int inkTop = top;
    while (inkTop <= bottom && !hasInk(inkTop)) ++inkTop;
    int inkBottom = bottom;
    while (inkBottom >= inkTop && !hasInk(inkBottom)) --inkBottom;
    ASSERT_LE(inkTop, inkBottom);
    const int above = inkTop - top;
    const int below = bottom - inkBottom;
    EXPECT_GE(std::min(above, below), 1) << above << " rows clear above the ink, " << below << " below";
    EXPECT_LE(std::abs(above - below), 1) << above << " rows clear above the ink, " << below << " below";
  }
}

TEST_F(ViewTest, AClickOnAButtonReachesTheRuntime) {
  clickWidget(main("Command40"));
  EXPECT_DOUBLE_EQ(program.state().TargetDamageReduction, 10.7);
  // A disabled button gets nothing.
  window().Command41.setEnabled(false);
  view->sync();
  clickWidget(main("Command41"));
  EXPECT_DOUBLE_EQ(program.state().TargetDamageReduction, 10.7);
}

TEST_F(ViewTest, ChoosingAJobShowsTheSkillButtonsAndTheirClicksToggleSkills) {
  auto* combo = static_cast<QComboBox*>(main("Combo1"));
  // The user picks "암살자" from the open list.
  combo->showPopup();
  combo->view()->setCurrentIndex(combo->model()->index(3, 0));
  QTest::keyClick(combo->view(), Qt::Key_Return);
  EXPECT_EQ(window().Combo1.text(), "암살자");
  EXPECT_EQ(combo->currentText(), QString::fromUtf8("암살자"));
  QWidget* skill = main("Command33");
  ASSERT_FALSE(skill->isHidden());
  EXPECT_EQ(skill->toolTip(), QString::fromStdString(window().Command33.toolTip()));
  EXPECT_EQ(labelText("Label55"), "off");
  clickWidget(skill);
  EXPECT_EQ(window().Label55.caption(), "on");
  EXPECT_EQ(labelText("Label55"), "on");
}

TEST_F(ViewTest, TypingIntoTheJobBoxChangesItsTextOnly) {
  auto* combo = static_cast<QComboBox*>(main("Combo1"));
  combo->lineEdit()->end(false);
  typeInto(combo->lineEdit(), "ab");
  EXPECT_EQ(window().Combo1.text(), "직업ab");
  EXPECT_EQ(window().Combo1.listIndex(), -1);
  EXPECT_EQ(combo->currentText(), QString::fromUtf8("직업ab"));
}

TEST_F(ViewTest, MouseMovesReachTheControlUnderThePointerAndNeverItsForm) {
  program.state().SetHoverFlag = true;
  window().Picture1.setVisible(true);
  view->sync();
  // Over a control without a handler the form's own handler must not run.
  moveOver(main("Label44"), {3, 3});
  EXPECT_TRUE(program.state().SetHoverFlag);
  EXPECT_TRUE(window().Picture1.visible());
  // Over the panel's text: the panel's hide, which keeps the set flag.
  moveOver(main("Label67"), {3, 3});
  EXPECT_FALSE(window().Picture1.visible());
  EXPECT_TRUE(program.state().SetHoverFlag);
  EXPECT_TRUE(main("Picture1")->isHidden());
  // Over the bare surface: the window's hide, which clears it.
  window().Picture1.setVisible(true);
  view->sync();
  moveOver(form("Form1"), {5, 640});
  EXPECT_FALSE(window().Picture1.visible());
  EXPECT_FALSE(program.state().SetHoverFlag);
}

// Through the window system's own dispatch, which finds the widget under the pointer and keeps
// sending a pressed button's moves to the widget where it went down.
TEST_F(ViewTest, PointerEventsFromTheWindowSystemReachTheRightHandler) {
  QWindow* win = form("Form1")->windowHandle();
  ASSERT_NE(win, nullptr);
  program.state().SetHoverFlag = true;
  window().Picture1.setVisible(true);
  view->sync();
  QTest::mouseMove(win, main("Label44")->geometry().center());
  EXPECT_TRUE(program.state().SetHoverFlag);
  EXPECT_TRUE(window().Picture1.visible());
  // The panel's hide runs once and the move goes no further, though the panel is gone by then.
  QTest::mouseMove(win, main("Picture1")->mapTo(form("Form1"), main("Label67")->geometry().center()));
  EXPECT_FALSE(window().Picture1.visible());
  EXPECT_TRUE(program.state().SetHoverFlag);
  QTest::mouseMove(win, {5, 640});
  EXPECT_FALSE(program.state().SetHoverFlag);

  QTest::mouseClick(win, Qt::LeftButton, {}, main("Command41")->geometry().center());
  EXPECT_DOUBLE_EQ(program.state().TargetDamageReduction, 11.27);

  // The drag keeps following a pointer that has left the strip.
  const int left = window().left();
  const int top = window().top();
  QTest::mousePress(win, Qt::LeftButton, {}, {50, 10});
  QTest::mouseMove(win, {50, 300});
  EXPECT_EQ(window().left(), left);
  EXPECT_EQ(window().top(), top + (300 - 10) * 15);
  QTest::mouseRelease(win, Qt::LeftButton, {}, {50, 300});
}

TEST_F(ViewTest, ALabelClickIsAPressAndReleaseOverItAndADoubleClickIsOneClick) {
  program.show(program.form("PlainDialog"));
  view->sync();
  auto& dialog = static_cast<TestDialog&>(*program.loadedForm("PlainDialog"));
  QWindow* win = form("PlainDialog")->windowHandle();
  const QPoint spot = control("PlainDialog", "Label1")->geometry().topLeft() + QPoint(4, 3);
  QTest::mouseClick(win, Qt::LeftButton, {}, spot);
  EXPECT_EQ(dialog.clicks, 1);
  ASSERT_EQ(dialog.downs.size(), 1U);
  EXPECT_EQ(dialog.downs[0].button, 1);
  EXPECT_DOUBLE_EQ(dialog.downs[0].x, 60);
  EXPECT_DOUBLE_EQ(dialog.downs[0].y, 45);
  QTest::mouseClick(win, Qt::RightButton, {}, spot);
  EXPECT_EQ(dialog.clicks, 1);
  ASSERT_EQ(dialog.downs.size(), 2U);
  EXPECT_EQ(dialog.downs[1].button, 2);
  QTest::mouseDClick(win, Qt::LeftButton, {}, spot);
  EXPECT_EQ(dialog.clicks, 2);
  // Pressed over the label but released elsewhere: no click.
  QTest::mousePress(win, Qt::LeftButton, {}, spot);
  QTest::mouseRelease(win, Qt::LeftButton, {}, {2, 150});
  EXPECT_EQ(dialog.clicks, 2);
}

TEST_F(ViewTest, DraggingTheTopStripMovesTheWindow) {
  const int left = window().left();
  const int top = window().top();
  QWidget* strip = main("Label52");
  // The right button does not drag.
  sendMouse(strip, QEvent::MouseButtonPress, {50, 10}, Qt::RightButton, Qt::RightButton);
  moveOver(strip, {51, 10}, Qt::RightButton);
  EXPECT_EQ(window().left(), left);
  sendMouse(strip, QEvent::MouseButtonRelease, {51, 10}, Qt::RightButton, Qt::NoButton);
  // Pressed at (750, 150) twips, moved one pixel right: the window follows exactly, 15 right.
  sendMouse(strip, QEvent::MouseButtonPress, {50, 10}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_FLOAT_EQ(program.state().DragStartX, 750.0F);
  moveOver(strip, {51, 10}, Qt::LeftButton);
  EXPECT_EQ(window().left(), left + 15);
  EXPECT_EQ(window().top(), top);
  EXPECT_EQ(form("Form1")->geometry().topLeft(), QPoint(px(left + 15), px(top)));
}

TEST_F(ViewTest, PicturesThatAreMissingOrCorruptShowEmpty) {
  const QList<QByteArray> formats = QImageReader::supportedImageFormats();
  EXPECT_TRUE(formats.contains("gif"));
  EXPECT_TRUE(formats.contains("jpeg"));

  // A 1 x 1 GIF and a 30 x 20 JPEG with a Korean name.
  folder.write("image/set50.gif", std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00!\xf9\x04"
                                              "\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02"
                                              "D\x01\x00;",
                                              43));
  QImage photo(30, 20, QImage::Format_RGB32);
  photo.fill(Qt::red);
  ASSERT_TRUE(photo.save(QString::fromStdString((folder.path() / "image" / "발도.jpg").string()), "JPEG"));
  folder.write("image/set5.gif", "GIF89a this is not a picture");

  window().Image10.loadPicture("\\image\\set50.gif");
  window().Image11.loadPicture("\\image\\set5.gif");
  window().Image18.loadPicture("\\image\\발도.jpg");
  view->sync();
  auto pixmap = [&](const char* c) { return static_cast<QLabel*>(main(c))->pixmap(); };
  EXPECT_FALSE(pixmap("Image10").isNull());
  EXPECT_EQ(main("Image10")->size(), QSize(23, 23));  // stretched to its place
  EXPECT_TRUE(pixmap("Image11").isNull());
  EXPECT_TRUE(pixmap("Image12").isNull());  // its design picture is not beside the program
  EXPECT_EQ(pixmap("Image18").size(), QSize(30, 20));
  EXPECT_EQ(main("Image18")->size(), QSize(30, 20));  // not stretched: the picture's size
  EXPECT_TRUE(host.messages.empty());

  // Clearing shows empty again.
  window().Image18.clearPicture();
  view->sync();
  EXPECT_TRUE(pixmap("Image18").isNull());
}

TEST_F(ViewTest, TheQtHostReadsPictureSizes) {
  QImage photo(40, 12, QImage::Format_RGB32);
  photo.fill(Qt::blue);
  const auto file = folder.path() / "검.jpg";
  ASSERT_TRUE(photo.save(QString::fromStdString(file.string()), "JPEG"));
  folder.write("broken.gif", "not a picture");
  qt::QtHost qtHost;
  const auto size = qtHost.pictureSize(file);
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->width, 40);
  EXPECT_EQ(size->height, 12);
  EXPECT_FALSE(qtHost.pictureSize(folder.path() / "broken.gif").has_value());
  EXPECT_FALSE(qtHost.pictureSize(folder.path() / "missing.gif").has_value());
}

// A window costs nothing before it is first shown: a form that is loaded but hidden has no
// window and no control widgets.
TEST_F(ViewTest, AFormLoadedButNeverShownHasNoWindowUntilItsFirstShow) {
  ui::Form& dialog = program.form("Form22");
  view->sync();
  ASSERT_TRUE(program.isLoaded("Form22"));
  EXPECT_EQ(form("Form22"), nullptr);
  EXPECT_EQ(view->controlWidget("Form22", "Text1"), nullptr);
  program.show(dialog);
  view->sync();
  EXPECT_NE(form("Form22"), nullptr);
  EXPECT_NE(view->controlWidget("Form22", "Text1"), nullptr);
}

TEST_F(ViewTest, ADialogIsShownHiddenAndDestroyedWithItsForm) {
  clickWidget(main("Command42"));  // "직접 입력" opens the target input
  QPointer<QWidget> dialog = form("Form22");
  ASSERT_FALSE(dialog.isNull());
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->geometry(), QRect(487, 542, 149, 72));
  EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::Tool));
  EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));

  // Typing reaches the text box; its button stores the number and unloads the dialog.
  QWidget* box = control("Form22", "Text1");
  typeInto(box, "12.5");
  EXPECT_EQ(program.loadedForm("Form22")->find("Text1")->text(), "12.5");

  program.hide(*program.loadedForm("Form22"));
  view->sync();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(form("Form22"), dialog.data());

  program.show(*program.loadedForm("Form22"));
  view->sync();
  EXPECT_TRUE(dialog->isVisible());
  clickWidget(control("Form22", "Command1"));
  EXPECT_DOUBLE_EQ(program.state().TargetDamageReduction, 12.5);
  EXPECT_FALSE(program.isLoaded("Form22"));
  EXPECT_EQ(form("Form22"), nullptr);
  deleteLaterNow();
  EXPECT_TRUE(dialog.isNull());
}

TEST_F(ViewTest, PickingAListItemReachesTheRuntime) {
  clickWidget(main("Command43"));  // "음식먹기"
  auto* list = static_cast<QListWidget*>(control("Form25", "List1"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 33);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  EXPECT_EQ(program.loadedForm("Form25")->find("List1")->listIndex(), 0);
  EXPECT_EQ(static_cast<QLineEdit*>(control("Form25", "Text2"))->text(), "185");
  EXPECT_EQ(static_cast<QLineEdit*>(control("Form25", "Text3"))->text(), "1853");
}

TEST_F(ViewTest, OnlyAWindowWithACloseBoxClosesAndItsFormIsUnloaded) {
  program.show(program.form("BoxDialog"));
  program.show(program.form("PlainDialog"));
  view->sync();
  struct Case {
    const char* form;
    bool closes;
  };
  const Case cases[] = {{"Form1", false}, {"PlainDialog", false}, {"BoxDialog", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    QPointer<QWidget> w = form(c.form);
    ASSERT_FALSE(w.isNull());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &escape);
    EXPECT_TRUE(w->isVisible());
    w->close();
    deleteLaterNow();
    EXPECT_EQ(program.isLoaded(c.form), !c.closes);
    EXPECT_EQ(w.isNull(), c.closes);
    EXPECT_EQ(form(c.form) != nullptr, !c.closes);
  }
  EXPECT_TRUE(program.running());
  EXPECT_TRUE(form("Form1")->isVisible());
}

TEST_F(ViewTest, AnOwnedWindowStaysAboveItsOwnerAndOutlivesIt) {
  ui::Form& owner = program.form("BoxDialog");
  program.show(owner);
  program.show(program.form("PlainDialog"), &owner);
  view->sync();
  QPointer<QWidget> owned = form("PlainDialog");
  ASSERT_FALSE(owned.isNull());
  EXPECT_EQ(owned->parentWidget(), form("BoxDialog"));
  EXPECT_TRUE(owned->isWindow());

  program.unload("BoxDialog");
  view->sync();
  deleteLaterNow();
  ASSERT_FALSE(owned.isNull());
  EXPECT_EQ(owned->parentWidget(), nullptr);
  EXPECT_TRUE(owned->isVisible());
  EXPECT_EQ(owned->geometry().topLeft(), QPoint(100, 100));
}

// At start-up the main window's load step shows a window it owns before the main window itself
// is shown: that window must still stay above the main window.
TEST(ViewStartUp, AWindowShownByTheMainWindowsLoadStaysAboveIt) {
  test::TempFolder folder;
  folder.write("data.dat", "");
  ui::RecordingHost host;
  ui::Program program{folder.path(), host};
  registerAllForms(program);
  program.start(kStartForm);
  qt::View view(program);
  view.sync();
  QWidget* question = view.formWidget("Form23");
  QWidget* main = view.formWidget("Form1");
  ASSERT_NE(question, nullptr);
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(question->isVisible());
  EXPECT_EQ(question->parentWidget(), main);
  ASSERT_NE(question->windowHandle(), nullptr);
  EXPECT_EQ(question->windowHandle()->transientParent(), main->windowHandle());
  // Only a dialog or tool window is kept above its owner by the window system.
  EXPECT_EQ(question->windowType(), Qt::Dialog);
}

TEST_F(ViewTest, OptionButtonsAreGroupedByTheirContainer) {
  program.show(program.form("PlainDialog"));
  view->sync();
  auto option = [&](const char* name) { return static_cast<QRadioButton*>(control("PlainDialog", name)); };
  EXPECT_EQ(option("Option1")->parentWidget(), control("PlainDialog", "Frame1"));
  EXPECT_TRUE(option("Option3")->isChecked());
  clickWidget(option("Option2"));
  EXPECT_TRUE(option("Option2")->isChecked());
  clickWidget(option("Option1"));
  clickWidget(option("Option1"));  // a second click leaves it chosen
  EXPECT_TRUE(option("Option1")->isChecked());
  EXPECT_FALSE(option("Option2")->isChecked());
  EXPECT_TRUE(option("Option3")->isChecked());
  const ui::Form* dialog = program.loadedForm("PlainDialog");
  EXPECT_TRUE(dialog->find("Option1")->value());
  EXPECT_FALSE(dialog->find("Option2")->value());
  EXPECT_TRUE(dialog->find("Option3")->value());
}

TEST_F(ViewTest, SiblingsStackByTheirZOrder) {
  // The panel over the target buttons covers them until a button is brought to the front.
  window().Picture1.setVisible(true);
  window().Picture1.move(5520, 5160);
  view->sync();
  QWidget* w = form("Form1");
  const QPoint spot(372, 346);
  QWidget* top = w->childAt(spot);
  EXPECT_TRUE(top == main("Picture1") || top == main("Label67"));
  window().Command40.bringToFront();
  view->sync();
  EXPECT_EQ(w->childAt(spot), main("Command40"));
}

TEST_F(ViewTest, AWindowMovedByTheUserTellsTheRuntimeItsNewPlace) {
  clickWidget(main("Command42"));
  QWidget* dialog = form("Form22");
  ASSERT_NE(dialog, nullptr);
  // The frame goes there; the runtime's place is the client area's corner inside the frame.
  dialog->move(300, 200);
  QCoreApplication::processEvents();
  const QPoint client = dialog->geometry().topLeft();
  EXPECT_NEAR(client.x(), 300, 10);
  EXPECT_NEAR(client.y(), 200, 40);
  const ui::Form* f = program.loadedForm("Form22");
  EXPECT_EQ(f->left(), client.x() * 15);
  EXPECT_EQ(f->top(), client.y() * 15);
  // The runtime's new place does not move the window again.
  view->sync();
  QCoreApplication::processEvents();
  EXPECT_EQ(dialog->geometry().topLeft(), client);
}

TEST_F(ViewTest, TheEventLoopRunsTheClockAndEndsWhenNoFormIsLoaded) {
  program.advance(0);
  const long long before = program.now();
  QTimer::singleShot(120, [&] {
    // Another form's input, as the exit question's buttons would give it.
    program.unloadAll();
    view->sync();
  });
  EXPECT_EQ(view->exec(), 0);
  EXPECT_GE(program.now() - before, 60);
  EXPECT_FALSE(program.running());
}

TEST_F(ViewTest, UnloadingEveryFormEndsTheProgramAndItsWindows) {
  QPointer<QWidget> w = form("Form1");
  program.unloadAll();
  view->sync();
  deleteLaterNow();
  EXPECT_FALSE(program.running());
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(form("Form1"), nullptr);
}

TEST(QtHostTest, AMessageBoxHasOneOkButtonAndTheWindowsShowWhatCameBeforeIt) {
  test::TempFolder folder;
  qt::QtHost host;
  ui::Program program(folder.path(), host);
  program.registerForm("PlainDialog",
                       [](ui::Program& p) { return std::make_unique<TestDialog>(p, "PlainDialog", false); });
  program.start("PlainDialog");
  qt::View view(program);
  host.setBeforeMessage([&view] { view.sync(); });
  view.sync();

  QString title, text, label, okText;
  qsizetype buttons = -1;
  bool busy = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    buttons = box->buttons().size();
    okText = box->button(QMessageBox::Ok)->text();
    label = static_cast<QLabel*>(view.controlWidget("PlainDialog", "Label1"))->text();
    busy = program.busy();
    box->button(QMessageBox::Ok)->click();
  });
  QTest::mouseClick(view.controlWidget("PlainDialog", "Command1"), Qt::LeftButton);
  EXPECT_EQ(title, "Tavrinel");
  EXPECT_EQ(text, QString::fromUtf8("확인하세요."));
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(okText, QString::fromUtf8("확인"));
  EXPECT_EQ(label, QString::fromUtf8("알림 전"));
  EXPECT_TRUE(busy);
  EXPECT_FALSE(program.busy());
  EXPECT_EQ(static_cast<QLabel*>(view.controlWidget("PlainDialog", "Label1"))->text(), QString::fromUtf8("알림 후"));
}

}  // namespace
}  // namespace tavrinel

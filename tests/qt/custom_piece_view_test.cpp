// The custom piece editor in the Qt view, offscreen: its place, that every word and number it shows
// fits, and that it is hidden rather than destroyed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <string>

#include "board/open_piece_dialog.h"
#include "pieces/custom_piece_dialog.h"
#include "support/view_fixture.h"

namespace tavrinel {
namespace {

class CustomPieceView : public test::ViewFixture {
 protected:
  void open(int n) {
    board::OpenCustomPieceDialog(program, n);
    view->sync();
  }
};

TEST_F(CustomPieceView, StandsAtItsPlaceAsAToolWindowWithoutCloseBox) {
  open(5);
  QWidget* w = view->formWidget("Form12");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  // At its design place, or moved just inside a screen too small for it (the offscreen one).
  const QRect design(292, 378, 663, 336);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(w->size(), design.size());
  if (area.contains(design.marginsAdded({4, 28, 4, 4})))
    EXPECT_EQ(w->geometry(), design);
  else
    EXPECT_TRUE(area.contains(w->geometry()));
  EXPECT_TRUE(w->windowFlags().testFlag(Qt::Tool));
  EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("기타 보패 5번"));
  EXPECT_EQ(static_cast<QGroupBox*>(control("Form12", "Frame1"))->title(), QString::fromUtf8("5번 보패 옵션"));
  EXPECT_EQ(control("Form12", "Text38")->parentWidget(), control("Form12", "Frame1"));
  EXPECT_EQ(control("Form12", "Text40")->parentWidget(), control("Form12", "Frame6"));
  EXPECT_EQ(control("Form12", "Frame6")->parentWidget(), control("Form12", "Frame2"));
}

// The words of the labels and buttons, and the widest numbers a box is meant to hold.
TEST_F(CustomPieceView, EveryWordAndNumberFits) {
  open(1);
  const pieces::Form12& f = program.form<pieces::Form12>();
  for (const ui::Control* c : f.controls()) {
    if (c->kind() != ui::Kind::Label && c->kind() != ui::Kind::CommandButton) continue;
    SCOPED_TRACE(c->name());
    QWidget* w = control("Form12", c->name());
    const QString text = QString::fromStdString(c->caption());
    EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(text), w->width()) << c->caption();
  }
  // A box shows a text whole when, scrolled to its start, its right edge lies past the text's end.
  struct Case {
    const char* box;
    const char* text;
  };
  const Case cases[] = {{"Text7", "99999"},  {"Text1", "-9999"}, {"Text37", "-9999"},
                        {"Text40", "12.75"}, {"Text29", "999"},  {"Text36", "-99"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    auto* box = static_cast<QLineEdit*>(control("Form12", c.box));
    box->setText(QString::fromUtf8(c.text));
    box->setCursorPosition(0);
    const int middle = box->height() / 2;
    EXPECT_EQ(box->cursorPositionAt(QPoint(2, middle)), 0) << c.text;
    EXPECT_EQ(box->cursorPositionAt(QPoint(box->width() - 3, middle)), box->text().size()) << c.text;
  }
}

TEST_F(CustomPieceView, CancelHidesTheWindowAndTypedTextsStay) {
  open(2);
  QPointer<QWidget> w = view->formWidget("Form12");
  test::typeInto(control("Form12", "Text15"), QStringLiteral("300"));
  view->sync();
  EXPECT_EQ(program.form<pieces::Form12>().Text15.text(), "300");
  click("Form12", "Command2");  // "취소"
  EXPECT_TRUE(program.isLoaded("Form12"));
  EXPECT_FALSE(w.isNull());
  EXPECT_FALSE(w->isVisible());

  open(3);
  EXPECT_EQ(view->formWidget("Form12"), w.data());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(static_cast<QLineEdit*>(control("Form12", "Text15"))->text(), QStringLiteral("300"));
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("기타 보패 3번"));
}

// A window manager may move a withdrawn window (metacity leaves it where its frame stood, a title
// strip higher); the editor opens again where it was, and the user's own move is kept.
TEST_F(CustomPieceView, OpensAgainWhereItWasWhateverTheWindowSystemDidWhileHidden) {
  open(1);
  QPointer<QWidget> w = view->formWidget("Form12");
  ASSERT_FALSE(w.isNull());
  const pieces::Form12& f = program.form<pieces::Form12>();
  const QPoint placed = w->geometry().topLeft();
  for (int opening = 1; opening <= 3; ++opening) {
    SCOPED_TRACE(opening);
    click("Form12", "Command2");  // "취소"
    ASSERT_FALSE(w->isVisible());
    w->move(w->pos() - QPoint(0, 35));
    QCoreApplication::processEvents();
    open(1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->geometry().topLeft(), placed);
    EXPECT_EQ(f.left(), placed.x() * 15);
    EXPECT_EQ(f.top(), placed.y() * 15);
  }

  // Moved by the user, it comes back there.
  w->move(w->pos() + QPoint(-40, -30));
  QCoreApplication::processEvents();
  const QPoint moved = w->geometry().topLeft();
  ASSERT_NE(moved, placed);
  EXPECT_EQ(f.left(), moved.x() * 15);
  click("Form12", "Command2");
  open(4);
  EXPECT_EQ(w->geometry().topLeft(), moved);
}

}  // namespace
}  // namespace tavrinel

#pragma once
// The view tests' common ground: the program as it starts, shown by the Qt view (offscreen), the
// user's steps on its windows, and the check that a window's texts fit their widgets.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QString>
#include <QWidget>
#include <memory>
#include <string_view>

#include "qt/view.h"
#include "support/qt_click.h"
#include "support/temp_folder.h"
#include "ui/driver.h"

namespace tavrinel::test {

class ViewFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(QApplication::instance(), nullptr);
    view = std::make_unique<qt::View>(program);
    view->sync();
  }
  void TearDown() override {
    view.reset();
    // The windows of unloaded forms are deleted by posted events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The widget of a shown form's control; a failure where there is none.
  QWidget* control(std::string_view form, std::string_view name) const {
    QWidget* w = view->controlWidget(form, name);
    EXPECT_NE(w, nullptr) << form << "." << name;
    return w;
  }
  // The user clicks the control; the windows then show what the click did (a window it opened).
  void click(std::string_view form, std::string_view name) {
    if (QWidget* w = control(form, name)) clickWidget(w);
    view->sync();
  }
  // Time passes: the timers tick and the windows show what they wrote.
  void step(long long ms) {
    program.advance(ms);
    view->sync();
  }

  TempFolder folder;
  Driver d{folder.path()};
  ui::Program& program = d.program();
  ui::RecordingHost& host = d.host();
  std::unique_ptr<qt::View> view;
};

// Every text the window shows on one line is no wider than the widget that shows it: labels,
// command buttons and frame titles (an option button's text stands beside its circle and is
// measured by the text fit test). Returns how many texts were measured.
inline int expectShownTextsFit(QWidget* window) {
  int measured = 0;
  const auto expectFits = [&measured](const QWidget* w, const QString& text) {
    SCOPED_TRACE(text.toStdString());
    EXPECT_LE(w->fontMetrics().horizontalAdvance(text), w->width());
    ++measured;
  };
  for (QLabel* label : window->findChildren<QLabel*>())
    if (label->isVisible() && !label->text().isEmpty()) expectFits(label, label->text());
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    if (button->isVisible() && !button->text().isEmpty() && !qobject_cast<QRadioButton*>(button))
      expectFits(button, button->text());
  for (QGroupBox* frame : window->findChildren<QGroupBox*>())
    if (frame->isVisible()) expectFits(frame, frame->title());
  return measured;
}

}  // namespace tavrinel::test

#pragma once
// The top-level window of one shown form.
#include <QWidget>
#include <memory>

#include "qt/session.h"

namespace tavrinel::qt::detail {

class FormWindow : public QWidget {
 public:
  FormWindow(Session& session, std::shared_ptr<FormState> state, const ui::Form& form);

  void setBackground(QColor color);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  Session& session_;
  std::shared_ptr<FormState> state_;
  QColor background_;
  bool artwork_;
};

// The window system's frame for the form's border style.
Qt::WindowFlags flagsFor(const ui::Form& form);

}  // namespace tavrinel::qt::detail

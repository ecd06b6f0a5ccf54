#pragma once
// The widget of each kind of control: created once per control, brought up to date whenever the
// control's revision changes.
#include <QRect>
#include <QString>
#include <memory>

#include "qt/session.h"

class QWidget;

namespace tavrinel::qt::detail {

// The widget for the control, a child of `parent`; nullptr for a timer.
QWidget* createControlWidget(Session& session, const std::shared_ptr<FormState>& form, ControlView& view,
                             QWidget* parent);

// Where the control's widget lays out its caption, in the widget's coordinates.
QRect captionArea(const ui::Control& c, const QWidget* w);

// The name on the tile that a control shows in place of a missing picture; empty when it shows none.
QString standInShown(const QWidget* w);

// Shows the control's current properties.
void applyControl(Session& session, ControlView& view);

}  // namespace tavrinel::qt::detail

#pragma once
// The widget of each kind of control: created once per control, brought up to date whenever the
// control's revision changes.
#include <QString>
#include <QStringList>
#include <memory>

#include "qt/caption_layout.h"
#include "qt/session.h"

class QWidget;

namespace tavrinel::qt::detail {

// The widget for the control, a child of `parent`; nullptr for a timer.
QWidget* createControlWidget(Session& session, const std::shared_ptr<FormState>& form, ControlView& view,
                             QWidget* parent);

// The caption as the control's widget shows it (see layoutCaption).
ShownCaption shownCaption(const ui::Control& c, const QWidget* w);

// The name on the tile that a control shows in place of a missing picture; empty when it shows none.
QString standInShown(const QWidget* w);
// The lines of the name as that tile shows them.
QStringList standInLines(const QWidget* w);

// Shows the control's current properties.
void applyControl(Session& session, ControlView& view);

}  // namespace tavrinel::qt::detail

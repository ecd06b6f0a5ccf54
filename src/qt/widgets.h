#pragma once
// The widget of each kind of control: created once per control, brought up to date whenever the
// control's revision changes.
#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>

#include "qt/session.h"
#include "qt/text.h"

class QWidget;

namespace tavrinel::qt::detail {

// The widget for the control, a child of `parent`; nullptr for a timer.
QWidget* createControlWidget(Session& session, const std::shared_ptr<FormState>& form, ControlView& view,
                             QWidget* parent);

// What a control keeps clear round its text: a border or edge and a pixel beside it, or the
// style's margins round a button's contents.
QMargins textMargins(const ui::Control& c, const QWidget* w);
// The area inside the control's border or edge that its text may take, in the widget's coordinates.
QRect textArea(const ui::Control& c, const QWidget* w);

// The caption as the control's widget shows it: its lines, drawn from the top of `box` with the
// horizontal alignment. A label starts at the top of its text area, a button's caption is centred
// on its ink or stands under the button's picture; a line that cannot be shown whole ends in "…".
struct ShownCaption {
  CaptionLines lines;
  QRect box;
  Qt::Alignment align;
};
ShownCaption shownCaption(const ui::Control& c, const QWidget* w);
// The same, laid out anew; `underPicture`: the control is a button that shows a picture.
ShownCaption layoutCaption(const ui::Control& c, const QWidget* w, bool underPicture);

// An option button's circle, the size of the classic one: stacked buttons of the windows stand
// 16 pixels apart and their circles must not touch. Its caption starts `kOptionGap` to the right.
inline constexpr int kOptionCircle = 12;
inline constexpr int kOptionGap = 3;
QRect optionCircle(const QRect& button);

// A frame's etched line: its top runs through the middle of the caption's line. Inside it, what the
// frame holds shows clear of the line.
inline constexpr int kFrameCaptionIndent = 6;
QRect frameLine(const QFontMetrics& metrics, const QRect& frame);
QRect frameInside(const QFontMetrics& metrics, const QRect& frame);

// Where a list row's text stands inside the row.
QRect rowTextArea(const QRect& row, const QFontMetrics& metrics);

// The name on the tile that a control shows in place of a missing picture; empty when it shows none.
QString standInShown(const QWidget* w);
// The lines of the name as that tile shows them.
QStringList standInLines(const QWidget* w);

// Shows the control's current properties.
void applyControl(Session& session, ControlView& view);

}  // namespace tavrinel::qt::detail

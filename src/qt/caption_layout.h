#pragma once
// Where a control's caption stands: the area inside its border or edge, the lines it is broken
// into there, and the smaller font a label takes to keep its lines whole.
#include <QFont>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

#include "qt/text.h"
#include "ui/program.h"

class QAbstractButton;
class QFontMetrics;
class QLabel;
class QPainter;
class QWidget;

namespace tavrinel::qt::detail {

Qt::Alignment horizontal(ui::Align a);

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
// The caption laid out anew; `underPicture`: the control is a button that shows a picture.
ShownCaption layoutCaption(const ui::Control& c, const QWidget* w, bool underPicture);

// A caption laid out once for what it depends on: a widget paints far more often than its
// caption, font, size or look change.
class CaptionCache {
 public:
  const ShownCaption& get(const ui::Control& c, const QWidget* w, bool underPicture);

 private:
  struct Key {
    QString text;
    QFont font;
    QSize size;
    ui::Align align;
    bool border;
    bool graphical;
    bool underPicture;
    bool operator==(const Key&) const = default;
  };
  std::optional<Key> key_;
  ShownCaption shown_;
};

// The caption where the control shows it, in the painter's pen and the widget's font.
void drawShown(QPainter& p, const ShownCaption& shown, const QWidget* w);

// A label keeps the lines its text was written in and its words whole, in a smaller font where
// the window's is too large for that.
void fitLines(QLabel* w, const ui::Control& c, const QString& caption);
// A button's caption stands a row clear of its edges above and below its strokes: in a smaller
// font where the window's leaves no such row (the main window's white buttons 16 pixels high).
void fitButtonCaption(QAbstractButton* w, const ui::Control& c, const QString& caption);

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

// The least height of a list row: its text's ink whole and a pixel more, that keeps rows apart.
int rowHeight(const QFontMetrics& metrics);
// Where a list row's text stands inside the row: its ink in the middle, the spare pixel under it,
// so that the highlight of a picked row shows a row of it above and below the strokes.
QRect rowTextArea(const QRect& row, const QFontMetrics& metrics);
// Where a row's text may show: all of the row but its top line, which stays clear so that rows read
// apart. In a row of the least height that line takes the faint smoothed fringe over the tallest
// syllables, which the eye does not read as part of the text.
QRect rowInkClip(const QRect& row);

}  // namespace tavrinel::qt::detail

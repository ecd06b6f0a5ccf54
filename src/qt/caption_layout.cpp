#include "qt/caption_layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace tavrinel::qt::detail {

namespace {

// How far the caption moves down from the top of `area` so that its strokes stand in the middle of
// it, with the whole of its ink inside it where that fits.
int centringOffset(const CaptionLines& lines, const QFont& font, const QRect& area, Qt::Alignment align) {
  const QRect ink = captionInk(lines, QFontMetrics(font), area, align);
  if (ink.isEmpty()) return 0;
  const QRect strokes = strokeInk(lines, font, area, align);
  const int middle = area.top() + (area.height() - strokes.height()) / 2 - strokes.top();
  if (ink.height() > area.height()) return middle;
  return std::clamp(middle, area.top() - ink.top(), area.bottom() - ink.bottom());
}

QString captionOf(const QWidget* w) {
  if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
  if (const auto* frame = qobject_cast<const QGroupBox*>(w)) return frame->title();
  return {};
}

}  // namespace

Qt::Alignment horizontal(ui::Align a) {
  switch (a) {
    case ui::Align::Right:
      return Qt::AlignRight;
    case ui::Align::Center:
      return Qt::AlignHCenter;
    case ui::Align::Left:
      break;
  }
  return Qt::AlignLeft;
}

QMargins textMargins(const ui::Control& c, const QWidget* w) {
  switch (c.kind()) {
    case ui::Kind::Label:
      // Inside the border line, a pixel clear of it.
      return c.border() ? QMargins(2, 2, 2, 2) : QMargins();
    case ui::Kind::CommandButton: {
      // Inside the edge and the bevel, or the style's contents of a plain button.
      if (c.graphical()) return {2, 2, 2, 2};
      QStyleOptionButton option;
      option.initFrom(w);
      const QRect r = w->style()->subElementRect(QStyle::SE_PushButtonContents, &option, w);
      const QRect all = w->rect();
      return {r.left() - all.left(), r.top() - all.top(), all.right() - r.right(), all.bottom() - r.bottom()};
    }
    case ui::Kind::OptionButton:
      // Right of the circle.
      return {optionCircle(w->rect()).right() + 1 + kOptionGap, 0, 0, 0};
    case ui::Kind::Frame: {
      // The caption's line at the top, from a little way in from the left.
      const int below = std::max(0, w->height() - w->fontMetrics().height() - 2);
      return {kFrameCaptionIndent, 0, kFrameCaptionIndent, below};
    }
    default:
      return {};
  }
}

QRect optionCircle(const QRect& button) {
  return {button.left() + 1, button.top() + (button.height() - kOptionCircle) / 2, kOptionCircle, kOptionCircle};
}

QRect frameLine(const QFontMetrics& metrics, const QRect& frame) {
  return frame.adjusted(0, (inkAscent(metrics) + metrics.descent()) / 2, 0, 0);
}

QRect frameInside(const QFontMetrics& metrics, const QRect& frame) {
  return frameLine(metrics, frame).adjusted(2, 2, -2, -2);
}

QRect textArea(const ui::Control& c, const QWidget* w) {
  return w->rect().marginsRemoved(textMargins(c, w));
}

ShownCaption layoutCaption(const ui::Control& c, const QWidget* w, bool underPicture) {
  const QRect area = textArea(c, w);
  const QFontMetrics metrics(w->font());
  const QString caption = captionOf(w);
  ShownCaption shown{wrapCaption(caption, metrics, area), area, Qt::AlignHCenter};
  if (qobject_cast<const QGroupBox*>(w)) {
    shown.lines = oneLine(caption, metrics, area.width());
    shown.align = Qt::AlignLeft;
    return shown;
  }
  if (c.kind() == ui::Kind::Label) {
    // From the top; a label one line high keeps its text on that line, and a line it shows in a
    // smaller font stands on the line of the window's own.
    shown.align = horizontal(c.alignment());
    const QFontMetrics window(w->parentWidget() ? w->parentWidget()->font() : w->font());
    if (isOneLineHigh(area, window) && !caption.contains(QLatin1Char('\n')) && shown.lines.lines.size() > 1)
      shown.lines = oneLine(caption, metrics, area.width());
    if (shown.lines.lines.size() == 1) shown.box.translate(0, std::max(0, inkAscent(window) - shown.lines.ascent));
    elideWide(shown.lines, metrics, area.width());
    return shown;
  }
  elideWide(shown.lines, metrics, area.width());
  if (c.kind() == ui::Kind::OptionButton) shown.align = Qt::AlignLeft;
  // At the bottom under a button's picture, else centred on its ink.
  if (underPicture) {
    shown.box.setTop(area.bottom() + 1 - shown.lines.height());
    return shown;
  }
  shown.box.translate(0, centringOffset(shown.lines, w->font(), area, shown.align));
  return shown;
}

int rowHeight(const QFontMetrics& metrics) {
  return 1 + inkAscent(metrics) + inkDescent(metrics);
}

QRect rowTextArea(const QRect& row, const QFontMetrics& metrics) {
  const int ink = inkAscent(metrics) + inkDescent(metrics);
  return row.adjusted(3, std::max(0, (row.height() - ink) / 2), -3, 0);
}

QRect rowInkClip(const QRect& row) {
  return row.adjusted(0, 1, 0, 0);
}

const ShownCaption& CaptionCache::get(const ui::Control& c, const QWidget* w, bool underPicture) {
  Key key{captionOf(w), w->font(), w->size(), c.alignment(), c.border(), c.graphical(), underPicture};
  if (key_ != key) {
    shown_ = layoutCaption(c, w, underPicture);
    key_ = std::move(key);
  }
  return shown_;
}

void drawShown(QPainter& p, const ShownCaption& shown, const QWidget* w) {
  p.setFont(w->font());
  drawCaption(p, shown.lines, shown.box, shown.align);
}

namespace {

constexpr int kSmallestPixelSize = 8;

// Whether the label shows its caption whole in `font`: its lines as written, or one line in a label
// one line high; elsewhere broken at blanks only, in as many lines as the label holds.
bool showsWhole(const QString& caption, const QFont& font, const QRect& inside, bool oneLine) {
  const QFontMetrics fm(font);
  const CaptionLines lines = breakCaption(caption, fm, inside.width());
  const bool narrow = std::all_of(lines.lines.begin(), lines.lines.end(),
                                  [&](const QString& line) { return fm.horizontalAdvance(line) <= inside.width(); });
  if (!narrow) return false;
  if (oneLine) return lines.lines.size() == 1;
  const qsizetype written = caption.count(QLatin1Char('\n')) + 1;
  if (written > 1 && lines.lines.size() != written) return false;
  return widestWord(caption, fm) <= inside.width() && lines.height() <= inside.height();
}

// The font a label shows its caption in: the window's own, else the largest smaller size that
// shows it whole. Where none does, a label one line high takes the smallest size (its line is cut
// short with "…" where it is shown) and any other the window's font, its words broken.
QFont labelFont(const QString& caption, const QFont& base, const QRect& inside) {
  const bool oneLine = !caption.contains(QLatin1Char('\n')) && isOneLineHigh(inside, QFontMetrics(base));
  if (showsWhole(caption, base, inside, oneLine)) return base;
  QFont smaller = base;
  for (int size = QFontInfo(base).pixelSize() - 1; size >= kSmallestPixelSize; --size) {
    smaller.setPixelSize(size);
    if (showsWhole(caption, smaller, inside, oneLine)) return smaller;
  }
  return oneLine ? smaller : base;
}

QFont windowFont(const QWidget* w) {
  return w->parentWidget() ? w->parentWidget()->font() : QApplication::font();
}

void useFont(QWidget* w, const QFont& want) {
  if (want != windowFont(w)) {
    if (w->font() != want) w->setFont(want);
    return;
  }
  // Back to the window's own font.
  if (!w->testAttribute(Qt::WA_SetFont)) return;
  w->setFont(QFont());
  w->setAttribute(Qt::WA_SetFont, false);
}

// Whether the caption's strokes, centred, leave a row of the area clear above and below them.
bool strokesClear(const QString& caption, const QFont& font, const QRect& area) {
  const CaptionLines lines = wrapCaption(caption, QFontMetrics(font), area);
  const QRect strokes =
      strokeInk(lines, font, area, Qt::AlignHCenter).translated(0, centringOffset(lines, font, area, Qt::AlignHCenter));
  return strokes.top() > area.top() && strokes.bottom() < area.bottom();
}

}  // namespace

// A label keeps the lines its text was written in, one line high or with a line of its own for
// each line of the text ("치명타 피해량 13.5%" in a shark panel), and its words whole: where a line
// or a word is too wide for the label, or the lines at blanks too many, the label shows its text
// in a smaller font, so that a number stays readable whole instead of wrapping.
void fitLines(QLabel* w, const ui::Control& c, const QString& caption) {
  useFont(w, labelFont(caption, windowFont(w), textArea(c, w)));
}

void fitButtonCaption(QAbstractButton* w, const ui::Control& c, const QString& caption) {
  const QFont base = windowFont(w);
  const QRect area = textArea(c, w);
  QFont want = base;
  if (!caption.isEmpty() && !strokesClear(caption, base, area)) {
    QFont smaller = base;
    for (int size = QFontInfo(base).pixelSize() - 1; size >= kSmallestPixelSize; --size) {
      smaller.setPixelSize(size);
      if (!strokesClear(caption, smaller, area)) continue;
      want = smaller;
      break;
    }
  }
  useFont(w, want);
}

}  // namespace tavrinel::qt::detail

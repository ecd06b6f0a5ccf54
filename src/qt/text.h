#pragma once
// The program's interface font and the way captions are broken into lines and drawn.
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;

namespace tavrinel::qt {

// The one font of every window. The windows' widths were laid out for a font with narrow digits
// and 13-pixel lines: this one holds a five-digit number in 33 pixels and nine lines in 121.
QFont programFont();

namespace detail {

// A caption broken to a width: at blanks and between Hangul syllables, never inside a run of
// digits, Latin letters and signs ("13336", "125.01%", "(334"). A run wider than the width
// stands alone on its line and overflows it.
struct CaptionLines {
  QStringList lines;
  int lineHeight = 0;
  [[nodiscard]] int height() const { return static_cast<int>(lines.size()) * lineHeight; }
};
CaptionLines breakCaption(const QString& text, const QFontMetrics& metrics, int width);

// A caption broken for the text, font and width it was last asked for, and broken again only when
// one of them changes: a widget paints its caption far more often than the caption changes.
class CaptionLayout {
 public:
  const CaptionLines& lines(const QString& text, const QFont& font, int width);

 private:
  QString text_;
  QFont font_;
  int width_ = 0;
  bool laid_ = false;
  CaptionLines lines_;
};

// The ink of the caption's lines drawn into `area` with the horizontal alignment, from the top.
QRect captionInk(const CaptionLines& caption, const QFontMetrics& metrics, const QRect& area, Qt::Alignment align);
void drawCaption(QPainter& p, const CaptionLines& caption, const QRect& area, Qt::Alignment align);

}  // namespace detail
}  // namespace tavrinel::qt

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

// `ascent`: from a line's top to its baseline, deep enough for the tallest glyphs' ink.
struct CaptionLines {
  QStringList lines;
  int lineHeight = 0;
  int ascent = 0;
  int descent = 0;
  // From the first line's top to the last line's bottom.
  [[nodiscard]] int height() const {
    return lines.isEmpty() ? 0 : ascent + descent + static_cast<int>(lines.size() - 1) * lineHeight;
  }
};

// Where a caption may break, never inside a run of digits, Latin letters and signs ("13336",
// "125.01%", "(334"); a run wider than the width stands alone on its line and overflows it.
enum class Breaks {
  // At blanks, as Korean text is set; a word wider than the line alone breaks between its
  // syllables, into parts as even as the fewest lines allow ("치명타" / "피해량").
  AtBlanks,
  // Between any two syllables too, each line as full as it goes: the most text in the fewest lines.
  Anywhere,
};
CaptionLines breakCaption(const QString& text, const QFontMetrics& metrics, int width,
                          Breaks breaks = Breaks::AtBlanks);
// The caption broken at blanks for `area`, or anywhere where that takes fewer lines and the lines
// at blanks would not fit the area's height.
CaptionLines wrapCaption(const QString& text, const QFontMetrics& metrics, const QRect& area);
// The advance of the caption's widest word.
int widestWord(const QString& text, const QFontMetrics& metrics);

// The text on one line; a line wider than `width` ends in "…" where it is cut, so that a number cut
// short is never read as a smaller one.
CaptionLines oneLine(const QString& text, const QFontMetrics& metrics, int width);
// Each line wider than `width` (a run that has no place to break) ends in "…" where it is cut.
void elideWide(CaptionLines& caption, const QFontMetrics& metrics, int width);

// Hangul syllables stand a pixel above the ascent the font gives: a line's baseline lies this far
// below its top so that their ink stays on the line.
int inkAscent(const QFontMetrics& metrics);
// How far below the baseline the strokes of Hangul, digits and signs reach (Latin descenders reach
// further, to the font's descent; the smoothed fringe of a few finals such as 육 a pixel more).
int inkDescent(const QFontMetrics& metrics);

// An area too low for two lines of text.
bool isOneLineHigh(const QRect& area, const QFontMetrics& metrics);

// The ink of the caption's lines drawn into `area` with the horizontal alignment, from the top.
QRect captionInk(const CaptionLines& caption, const QFontMetrics& metrics, const QRect& area, Qt::Alignment align);
void drawCaption(QPainter& p, const CaptionLines& caption, const QRect& area, Qt::Alignment align);
// The ink of the caption's strokes as drawn into `area` in `font`: captionInk but for the faint
// smoothed fringe that the glyphs' edges leave beyond their strokes (a row over most Hangul
// syllables), which the eye does not read as part of the text.
QRect strokeInk(const CaptionLines& caption, const QFont& font, const QRect& area, Qt::Alignment align);

}  // namespace detail
}  // namespace tavrinel::qt

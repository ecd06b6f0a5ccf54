#include "qt/text.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace tavrinel::qt {

QFont programFont() {
  QFont font(QStringLiteral("NanumBarunGothic"));
  font.setPixelSize(11);
  // Whole-pixel glyph advances, the same on every screen and offscreen.
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

namespace detail {

namespace {

bool isHangul(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0x1100 && u <= 0x11FF) || (u >= 0x3130 && u <= 0x318F);
}

// Pieces that never break inside: a Hangul syllable or a run of anything else but blanks, with
// the signs and digits that follow it ("가,", "125.01%"). `blank`: the piece follows a blank.
struct Piece {
  QString text;
  bool blank = false;
};

std::vector<Piece> piecesOf(const QString& paragraph) {
  std::vector<Piece> pieces;
  bool afterBlank = false;
  for (const QChar c : paragraph) {
    if (c.isSpace()) {
      afterBlank = true;
      continue;
    }
    if (isHangul(c) || pieces.empty() || afterBlank)
      pieces.push_back({QString(c), afterBlank});
    else
      pieces.back().text += c;
    afterBlank = false;
  }
  return pieces;
}

// Blanks at a paragraph's start are its indent and are kept.
QString indentOf(const QString& paragraph) {
  qsizetype n = 0;
  while (n < paragraph.size() && paragraph[n].isSpace()) ++n;
  return paragraph.left(n);
}

}  // namespace

namespace {
// Syllables with the tallest initials and finals, and the tallest signs of the windows' texts.
QRect tallestInk(const QFontMetrics& metrics) {
  static const QString kTallest = QStringLiteral("가음효발내삼치추(|%");
  return metrics.tightBoundingRect(kTallest);
}
}  // namespace

int inkAscent(const QFontMetrics& metrics) {
  return std::max(metrics.ascent(), -tallestInk(metrics).top());
}

int inkDescent(const QFontMetrics& metrics) {
  return tallestInk(metrics).bottom() + 1;
}

CaptionLines breakCaption(const QString& text, const QFontMetrics& metrics, int width) {
  CaptionLines out;
  out.lineHeight = metrics.height();
  out.ascent = inkAscent(metrics);
  out.descent = metrics.descent();
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QString line = indentOf(paragraph);
    bool empty = true;
    for (const Piece& piece : piecesOf(paragraph)) {
      const QString joined = line + (piece.blank && !empty ? QStringLiteral(" ") : QString()) + piece.text;
      if (empty || metrics.horizontalAdvance(joined) <= width) {
        line = joined;
        empty = false;
        continue;
      }
      out.lines << line;
      line = piece.text;
    }
    out.lines << line;
  }
  return out;
}

bool isOneLineHigh(const QRect& area, const QFontMetrics& metrics) {
  return area.height() < inkAscent(metrics) + metrics.descent() + metrics.height();
}

CaptionLines oneLine(const QString& text, const QFontMetrics& metrics, int width) {
  CaptionLines out = breakCaption(QString(), metrics, width);
  out.lines = QStringList{QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))};
  elideWide(out, metrics, width);
  return out;
}

void elideWide(CaptionLines& caption, const QFontMetrics& metrics, int width) {
  for (QString& line : caption.lines)
    if (metrics.horizontalAdvance(line) > width) line = metrics.elidedText(line, Qt::ElideRight, width);
}

namespace {
// A glyph whose ink reaches past its advance at the line's aligned end is moved in by that much.
int lineLeft(const QFontMetrics& metrics, const QString& line, const QRect& area, Qt::Alignment align) {
  const int advance = metrics.horizontalAdvance(line);
  if (align & Qt::AlignHCenter) return area.left() + (area.width() - advance) / 2;
  if (line.isEmpty()) return area.left();
  if (align & Qt::AlignRight) return area.right() + 1 - advance + std::min(0, metrics.rightBearing(line.back()));
  return area.left() - std::min(0, metrics.leftBearing(line.front()));
}
}  // namespace

QRect captionInk(const CaptionLines& caption, const QFontMetrics& metrics, const QRect& area, Qt::Alignment align) {
  QRect ink;
  int y = area.top();
  for (const QString& line : caption.lines) {
    const QRect r = metrics.tightBoundingRect(line);  // relative to the baseline's start
    if (!r.isEmpty()) ink |= r.translated(lineLeft(metrics, line, area, align), y + caption.ascent);
    y += caption.lineHeight;
  }
  return ink;
}

void drawCaption(QPainter& p, const CaptionLines& caption, const QRect& area, Qt::Alignment align) {
  const QFontMetrics metrics = p.fontMetrics();
  int y = area.top();
  for (const QString& line : caption.lines) {
    p.drawText(QPoint(lineLeft(metrics, line, area, align), y + caption.ascent), line);
    y += caption.lineHeight;
  }
}

}  // namespace detail
}  // namespace tavrinel::qt

#include "qt/text.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <limits>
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

namespace {

// A paragraph's words, each as the pieces it may break between.
std::vector<QStringList> wordsOf(const QString& paragraph) {
  std::vector<QStringList> words;
  for (const Piece& piece : piecesOf(paragraph)) {
    if (piece.blank || words.empty()) words.emplace_back();
    words.back() << piece.text;
  }
  return words;
}

// A word too wide for the line in the fewest parts that fit it (a piece wider than the line stands
// alone), and of those splits the one whose widest part is the narrowest. On a tie the later part
// is the longer: the windows' stat names end in a word of three syllables (최대 / 생명력).
QStringList evenParts(const QStringList& pieces, const QFontMetrics& metrics, int width) {
  const qsizetype n = pieces.size();
  constexpr int kNone = std::numeric_limits<int>::max();
  // partWidth[i][j]: pieces i .. j-1 on one line; kNone where they do not fit.
  std::vector<std::vector<int>> partWidth(n + 1, std::vector<int>(n + 1, kNone));
  for (qsizetype i = 0; i < n; ++i) {
    QString part;
    for (qsizetype j = i + 1; j <= n; ++j) {
      part += pieces[j - 1];
      const int advance = metrics.horizontalAdvance(part);
      if (advance <= width || j == i + 1) partWidth[i][j] = advance;
    }
  }
  // widest[k][j]: the narrowest widest part of the first j pieces in k parts; from[k][j]: where
  // the last of those parts starts.
  std::vector<std::vector<int>> widest(n + 1, std::vector<int>(n + 1, kNone));
  std::vector<std::vector<qsizetype>> from(n + 1, std::vector<qsizetype>(n + 1, 0));
  widest[0][0] = 0;
  qsizetype parts = 0;
  for (qsizetype k = 1; k <= n && parts == 0; ++k) {
    for (qsizetype j = k; j <= n; ++j)
      for (qsizetype i = k - 1; i < j; ++i) {
        if (widest[k - 1][i] == kNone || partWidth[i][j] == kNone) continue;
        const int w = std::max(widest[k - 1][i], partWidth[i][j]);
        if (w < widest[k][j]) {
          widest[k][j] = w;
          from[k][j] = i;
        }
      }
    if (widest[k][n] != kNone) parts = k;
  }
  QStringList out;
  for (qsizetype k = parts, j = n; k > 0; j = from[k][j], --k)
    out.prepend(pieces.mid(from[k][j], j - from[k][j]).join(QString()));
  return out;
}

void breakAtBlanks(const QString& paragraph, const QFontMetrics& metrics, int width, QStringList& out) {
  QString line = indentOf(paragraph);
  bool empty = true;
  for (const QStringList& word : wordsOf(paragraph)) {
    const QString text = word.join(QString());
    const QString joined = empty ? line + text : line + QLatin1Char(' ') + text;
    if (metrics.horizontalAdvance(joined) <= width || (empty && word.size() == 1)) {
      line = joined;
      empty = false;
      continue;
    }
    if (!empty) {
      out << line;
      line.clear();
    }
    // What is left of the line after its indent.
    const int room = width - metrics.horizontalAdvance(line);
    const QStringList parts =
        metrics.horizontalAdvance(text) <= room ? QStringList{text} : evenParts(word, metrics, room);
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
      out << line + parts[i];
      line.clear();
    }
    line += parts.back();
    empty = false;
  }
  out << line;
}

void breakAnywhere(const QString& paragraph, const QFontMetrics& metrics, int width, QStringList& out) {
  QString line = indentOf(paragraph);
  bool empty = true;
  for (const Piece& piece : piecesOf(paragraph)) {
    const QString joined = line + (piece.blank && !empty ? QStringLiteral(" ") : QString()) + piece.text;
    if (empty || metrics.horizontalAdvance(joined) <= width) {
      line = joined;
      empty = false;
      continue;
    }
    out << line;
    line = piece.text;
  }
  out << line;
}

}  // namespace

CaptionLines breakCaption(const QString& text, const QFontMetrics& metrics, int width, Breaks breaks) {
  CaptionLines out;
  out.lineHeight = metrics.height();
  out.ascent = inkAscent(metrics);
  out.descent = metrics.descent();
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    if (breaks == Breaks::AtBlanks)
      breakAtBlanks(paragraph, metrics, width, out.lines);
    else
      breakAnywhere(paragraph, metrics, width, out.lines);
  }
  return out;
}

CaptionLines wrapCaption(const QString& text, const QFontMetrics& metrics, const QRect& area) {
  CaptionLines lines = breakCaption(text, metrics, area.width());
  if (lines.height() <= area.height()) return lines;
  CaptionLines packed = breakCaption(text, metrics, area.width(), Breaks::Anywhere);
  return packed.lines.size() < lines.lines.size() ? packed : lines;
}

int widestWord(const QString& text, const QFontMetrics& metrics) {
  int widest = 0;
  for (const QString& paragraph : text.split(QLatin1Char('\n')))
    for (const QStringList& word : wordsOf(paragraph))
      widest = std::max(widest, metrics.horizontalAdvance(word.join(QString())));
  return widest;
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

QRect strokeInk(const CaptionLines& caption, const QFont& font, const QRect& area, Qt::Alignment align) {
  const QRect ink = captionInk(caption, QFontMetrics(font), area, align);
  if (ink.isEmpty()) return ink;
  QImage image(ink.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.translate(-ink.topLeft());
    drawCaption(p, caption, area, align);
  }
  // A stroke covers more than three eighths of a pixel.
  constexpr int kStroke = 159;
  QRect strokes;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qRed(row[x]) < kStroke) strokes |= QRect(x, y, 1, 1);
  }
  return strokes.isEmpty() ? ink : strokes.translated(ink.topLeft());
}

}  // namespace detail
}  // namespace tavrinel::qt

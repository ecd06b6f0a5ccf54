#include "qt/stand_in.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "board/piece_layer.h"
#include "qt/background.h"
#include "sheet/form1.h"
#include "state/module1.h"

namespace tavrinel::qt {

namespace {

constexpr int kSmallestStandInPixels = 8;

bool isSyllable(QChar c) {
  return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3;
}

// Where a name may go onto a second line: after a hyphen, underscore or blank (the better places),
// between two syllables, or where letters give way to digits ("set" and "30").
struct Break {
  qsizetype at;
  bool good;
};
std::vector<Break> breaksOf(const QString& name) {
  std::vector<Break> out;
  for (qsizetype i = 1; i < name.size(); ++i) {
    const QChar before = name[i - 1];
    if (before == QLatin1Char('-') || before == QLatin1Char('_') || before.isSpace())
      out.push_back({i, true});
    else if ((isSyllable(before) && isSyllable(name[i])) || (before.isLetter() && name[i].isDigit()))
      out.push_back({i, false});
  }
  return out;
}

QColor toward(QColor ground, QColor to, int percent) {
  const auto mix = [&](int a, int b) { return a + (b - a) * percent / 100; };
  return {mix(ground.red(), to.red()), mix(ground.green(), to.green()), mix(ground.blue(), to.blue())};
}

QFont sizedTo(const QFont& font, int pixels) {
  QFont f = font;
  f.setPixelSize(pixels);
  return f;
}

// A name with no room to show whole shows its end, where names that share a start differ
// ("set3" and "set30"): the longest end that fits after "…", at least two of the name's
// characters, in the largest size that holds them; at worst its last character alone.
StandInText fitEnd(const QString& name, const QFont& font, const QSizeF& room) {
  static const QString kCut = QStringLiteral("…");
  const int largest = QFontInfo(font).pixelSize();
  for (int pixels = largest; pixels >= kSmallestStandInPixels; --pixels) {
    const QFont f = sizedTo(font, pixels);
    const QFontMetricsF fm(f);
    if (fm.height() > room.height()) continue;
    for (qsizetype from = 1; from + 2 <= name.size(); ++from)
      if (fm.horizontalAdvance(kCut + name.mid(from)) <= room.width()) return {f, {kCut + name.mid(from)}};
  }
  const QFont smallest = sizedTo(font, kSmallestStandInPixels);
  const QFontMetricsF fm(smallest);
  if (!name.isEmpty() && fm.height() <= room.height() && fm.horizontalAdvance(name.right(1)) <= room.width())
    return {smallest, {name.right(1)}};
  return {font, {}};
}

// Tiles are painted far more often than their names or rooms change: a name is fitted once per
// font and room. The bound keeps a long session from gathering fits of tiles it no longer shows.
StandInText fitOnce(const QString& name, const QFont& font, const QSizeF& room) {
  struct Fit {
    int pixels;
    QStringList lines;
  };
  static QHash<QString, Fit> fits;
  constexpr qsizetype kMostFits = 1024;
  // The font's key leaves out its hinting, which changes the glyphs' advances.
  const QString key = name + QChar(0x1f) + font.key() + QChar(0x1f) + QString::number(font.hintingPreference()) +
                      QChar(0x1f) + QString::number(room.width(), 'g', 17) + QChar(0x1f) +
                      QString::number(room.height(), 'g', 17);
  auto it = fits.constFind(key);
  if (it == fits.cend()) {
    if (fits.size() >= kMostFits) fits.clear();
    StandInText text = fitStandIn(name, font, room);
    fits.insert(key, {text.font.pixelSize(), text.lines});
    return text;
  }
  QFont sized = font;
  if (!it->lines.isEmpty()) sized.setPixelSize(it->pixels);
  return {sized, it->lines};
}

}  // namespace

QString standInName(std::string_view programPath) {
  QString name = QString::fromUtf8(programPath.data(), static_cast<qsizetype>(programPath.size()));
  name = name.mid(std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/'))) + 1);
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return dot > 0 ? name.left(dot) : name;
}

StandInText fitStandIn(const QString& name, const QFont& font, const QSizeF& room) {
  const int largest = QFontInfo(font).pixelSize();
  const auto sized = [&](int pixels) { return sizedTo(font, pixels); };
  for (int pixels = largest; pixels >= kSmallestStandInPixels; --pixels) {
    const QFont f = sized(pixels);
    const QFontMetricsF fm(f);
    if (fm.horizontalAdvance(name) <= room.width() && fm.height() <= room.height()) return {f, {name}};
  }
  const std::vector<Break> breaks = breaksOf(name);
  for (int pixels = largest; pixels >= kSmallestStandInPixels; --pixels) {
    const QFont f = sized(pixels);
    const QFontMetricsF fm(f);
    if (fm.height() + fm.lineSpacing() > room.height()) continue;
    // The most even break that fits, a hyphen or blank before a break between syllables.
    std::optional<std::pair<bool, qreal>> best;
    QStringList chosen;
    for (const Break& b : breaks) {
      const QString first = name.left(b.at).trimmed();
      const QString second = name.mid(b.at).trimmed();
      const qreal wider = std::max(fm.horizontalAdvance(first), fm.horizontalAdvance(second));
      if (wider > room.width()) continue;
      const std::pair<bool, qreal> rank{!b.good, wider};
      if (!best || rank < *best) {
        best = rank;
        chosen = {first, second};
      }
    }
    if (best) return {f, chosen};
  }
  return fitEnd(name, font, room);
}

void paintStandIn(QPainter& p, const QPolygonF& shape, const QRectF& room, const QString& name, const QFont& font,
                  QColor ground) {
  const QColor far = ground.lightness() < 128 ? QColor(255, 255, 255) : QColor(0, 0, 0);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(toward(ground, far, 22));
  p.setBrush(toward(ground, far, 7));
  p.drawPolygon(shape);
  const StandInText text = fitOnce(name, font, room.size());
  if (!text.lines.isEmpty()) {
    p.setFont(text.font);
    p.setPen(toward(ground, far, 55));
    const QFontMetricsF fm(text.font);
    const qreal height = fm.height() + fm.lineSpacing() * static_cast<qreal>(text.lines.size() - 1);
    qreal top = room.top() + (room.height() - height) / 2;
    for (const QString& line : text.lines) {
      p.drawText(QRectF(room.left(), top, room.width(), fm.height()), Qt::AlignCenter, line);
      top += fm.lineSpacing();
    }
  }
  p.restore();
}

namespace detail {

namespace {
// A tile over the whole of `area`, its name kept clear of the edge.
QRectF tileBox(const QRect& area) {
  return QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5);
}

// A piece layer of the main window lies over the whole octagon under the seven others: its tile
// takes only the segment of its slot, the name towards the rim.
void standInSegment(Session& session, const ui::Control& c, StandIn& s) {
  for (int slot = 1; slot <= state::kSlots; ++slot) {
    if (board::PieceLayer(session.program(), slot) != &c) continue;
    s.shape = octagonSegment(slot).translated(-placeOf(c).topLeft());
    const QPointF centre = s.shape[0];
    const QPointF rim = (s.shape[1] + s.shape[2]) / 2;
    const QPointF at = centre + (rim - centre) * 0.62;
    const double edge = QLineF(s.shape[1], s.shape[2]).length();
    const double depth = QLineF(centre, rim).length();
    s.room = QRectF(at.x() - edge * 0.32, at.y() - depth * 0.16, edge * 0.64, depth * 0.32);
    return;
  }
}
}  // namespace

QRectF tileRoom(const QRect& area) {
  return tileBox(area).adjusted(1.5, 1.5, -1.5, -1.5);
}

QRectF standInRoom(const StandIn& s, const QRect& area) {
  return s.shape.isEmpty() ? tileRoom(area) : s.room;
}

void paintTile(QPainter& p, const QRect& area, const StandIn& s, const QFont& font) {
  if (s.shape.isEmpty())
    paintStandIn(p, QPolygonF(tileBox(area)), tileRoom(area), s.name, font, s.ground);
  else
    paintStandIn(p, s.shape, s.room, s.name, font, s.ground);
}

QString missingPicture(const QPixmap& shown, const ui::Control& c) {
  return shown.isNull() && !c.picture().empty() ? standInName(c.picture()) : QString();
}

StandIn standInOf(Session& session, const QPixmap& shown, const ui::Control& c) {
  StandIn s{missingPicture(shown, c), {}, {}, {}};
  if (s.name.isEmpty()) return s;
  if (c.kind() != ui::Kind::Image)
    s.ground = qcolor(c.backColor());
  else if (c.form().name() == sheet::Form1::kName)
    s.ground = artworkGround();
  else
    s.ground = qcolor(c.form().backColor());
  standInSegment(session, c, s);
  return s;
}

}  // namespace detail
}  // namespace tavrinel::qt

#include "qt/background.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <numbers>

#include "ui/program.h"

namespace tavrinel::qt::detail {

namespace {

struct Rgb {
  int r, g, b;
};
QColor q(Rgb c) {
  return {c.r, c.g, c.b};
}

constexpr Rgb kGround{22, 24, 30};
constexpr Rgb kStrip{12, 13, 17};
constexpr Rgb kPanel{32, 35, 43};
constexpr Rgb kHeader{42, 46, 56};
constexpr Rgb kBox{44, 48, 58};
constexpr Rgb kDark{16, 17, 22};
constexpr Rgb kEdge{88, 94, 110};
constexpr Rgb kGold{206, 178, 112};
constexpr Rgb kName{200, 204, 214};
constexpr Rgb kLight{188, 192, 204};

enum class Look {
  Strip,   // the top strip
  Panel,   // a panel's ground
  Header,  // a header or title bar
  Dark,    // a plain dark area
  Box,     // an equipment or item box
  Framed,  // a box with a gold edge
  Tab,     // a tab with its text
  Search,  // the search bar
  Badge,   // a round badge
  Light,   // a light badge under dark text
  Button,  // a drawn button with its text
};

// Drawn elements in twips of the client area, painted in this order. The stat rows reach past the
// "%" labels at their right end (6975) and under the two lines of 치명타피해량 (7935), and the panel
// a few pixels further, so that every text on them stands clear of their edges.
struct Element {
  const char* name;
  int left, top, right, bottom;
  Look look;
  const char* text;
};

constexpr std::array<Element, 20> kElements{{
    {"top strip", 0, 0, 10875, 600, Look::Strip, nullptr},
    {"left panel", 0, 650, 7080, 10300, Look::Panel, nullptr},
    {"left panel tab", 120, 660, 1200, 1020, Look::Tab, "장비"},
    {"left panel header row", 120, 1260, 6960, 1740, Look::Header, nullptr},
    {"level badge", 300, 1110, 1020, 1800, Look::Badge, "Lv"},
    {"weapon box", 300, 1850, 1320, 2870, Look::Framed, nullptr},
    {"decorated area", 1350, 1850, 3450, 4200, Look::Header, nullptr},
    {"equipment area", 270, 4240, 3450, 5880, Look::Dark, nullptr},
    {"area below the octagon", 3450, 4950, 7020, 5950, Look::Dark, nullptr},
    {"stat list", 0, 5950, 7080, 10300, Look::Panel, nullptr},
    {"attack rows", 1140, 6000, 7020, 7950, Look::Dark, nullptr},
    {"defence rows", 1140, 8040, 7020, 10260, Look::Dark, nullptr},
    {"right panel", 7200, 600, 10875, 9250, Look::Panel, nullptr},
    {"right panel title bar", 7200, 600, 10875, 900, Look::Header, "보패"},
    {"search bar", 7320, 960, 10755, 1230, Look::Search, nullptr},
    {"right panel tab", 7320, 1320, 8220, 1695, Look::Tab, "전체"},
    {"page number", 9930, 1365, 10185, 1695, Look::Light, nullptr},
    {"bottom of the right panel", 7200, 9250, 10875, 10440, Look::Dark, nullptr},
    {"synthesis button", 7740, 9450, 8595, 10250, Look::Button, "합성"},
    {"help button", 9330, 9450, 10200, 10250, Look::Button, "도움말"},
}};

struct Text {
  const char* text;
  int left, top;
  Rgb color;
};

// The two panel titles and the two headings of the stat list.
constexpr std::array<Text, 4> kTitles{{
    {"캐릭터 정보", 240, 150, kGold},
    {"인벤토리", 7320, 150, kGold},
    {"공격", 240, 6045, kGold},
    {"방어", 240, 8085, kGold},
}};

// The stat list's row names at their rows' tops; 집중 and 재생 stand between their neighbours.
constexpr std::array<Text, 11> kRowNames{{
    {"공격력", 1230, 6045, kName},
    {"관통", 1230, 6435, kName},
    {"집중", 1230, 6820, kName},
    {"명중", 1230, 7200, kName},
    {"치명", 1230, 7605, kName},
    {"생명력", 1230, 8085, kName},
    {"재생", 1230, 8445, kName},
    {"방어", 1230, 8805, kName},
    {"막기", 1230, 9180, kName},
    {"회피", 1230, 9555, kName},
    {"치명타방어", 1230, 9900, kName},
}};

struct BoxRow {
  int top;
  int size;
  std::array<int, 4> lefts;
};

// The equipment boxes (the necklace is the third of the first row) and the item grid's nine rows.
constexpr std::array<BoxRow, 11> kBoxRows{{
    {4250, 735, {275, 1085, 1900, 2710}},
    {5100, 735, {275, 1085, 1885, 2710}},
    {1800, 770, {7320, 8160, 9000, 9840}},
    {2640, 770, {7320, 8160, 9000, 9840}},
    {3480, 770, {7320, 8160, 9000, 9840}},
    {4310, 770, {7320, 8160, 9000, 9840}},
    {5130, 770, {7320, 8160, 9000, 9840}},
    {5970, 770, {7320, 8160, 9000, 9840}},
    {6800, 770, {7320, 8160, 9000, 9840}},
    {7620, 770, {7320, 8160, 9000, 9840}},
    {8450, 770, {7320, 8160, 9000, 9840}},
}};

// The octagon of the eight piece slots.
constexpr int kOctagonLeft = 3600, kOctagonTop = 1875, kOctagonRight = 6750, kOctagonBottom = 4950;
// The close mark under the close spot.
constexpr int kCloseLeft = 10440, kCloseTop = 120, kCloseRight = 10695, kCloseBottom = 495;
// Text height in twips (12 pixels).
constexpr int kTextHeight = 12 * ui::kTwipsPerPixel;

QRectF box(int left, int top, int right, int bottom) {
  return {QPointF(left, top), QPointF(right, bottom)};
}

QPen edge(Rgb c) {
  QPen pen(q(c));
  pen.setCosmetic(true);
  return pen;
}

void drawText(QPainter& p, const QRectF& r, int flags, const char* text, Rgb color) {
  p.setPen(edge(color));
  p.drawText(r, flags, QString::fromUtf8(text));
}

void drawElement(QPainter& p, const Element& e) {
  const QRectF r = box(e.left, e.top, e.right, e.bottom);
  switch (e.look) {
    case Look::Strip:
      p.fillRect(r, q(kStrip));
      p.setPen(edge(kGold));
      p.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.right(), r.bottom()));
      break;
    case Look::Panel:
      p.fillRect(r, q(kPanel));
      p.setPen(edge(kEdge));
      p.drawRect(r);
      break;
    case Look::Header:
      p.fillRect(r, q(kHeader));
      break;
    case Look::Dark:
      p.fillRect(r, q(kDark));
      break;
    case Look::Box:
    case Look::Framed:
      p.fillRect(r, q(kBox));
      p.setPen(edge(e.look == Look::Framed ? kGold : kEdge));
      p.drawRect(r);
      break;
    case Look::Tab: {
      QPainterPath tab;
      tab.addRoundedRect(r, 60, 60);
      p.fillPath(tab, q(kHeader));
      p.setPen(edge(kGold));
      p.drawPath(tab);
      break;
    }
    case Look::Search: {
      QPainterPath bar;
      bar.addRoundedRect(r, 120, 120);
      p.fillPath(bar, q(kDark));
      p.setPen(edge(kEdge));
      p.drawPath(bar);
      // A magnifier at the bar's right end.
      const QPointF lens(r.right() - 210, r.center().y() - 15);
      p.setPen(edge(kLight));
      p.drawEllipse(lens, 70, 70);
      p.drawLine(lens + QPointF(50, 50), lens + QPointF(110, 110));
      break;
    }
    case Look::Badge:
      p.setBrush(q(kHeader));
      p.setPen(edge(kGold));
      p.drawEllipse(r);
      p.setBrush(Qt::NoBrush);
      break;
    case Look::Light:
      p.fillRect(r, q(kLight));
      break;
    case Look::Button: {
      QPainterPath button;
      button.addRoundedRect(r, 90, 90);
      p.fillPath(button, q(kHeader));
      p.setPen(edge(kGold));
      p.drawPath(button);
      break;
    }
  }
  if (e.text) drawText(p, r, Qt::AlignCenter, e.text, e.look == Look::Header ? kGold : kLight);
}

QPointF octagonCentre() {
  return {(kOctagonLeft + kOctagonRight) / 2.0, (kOctagonTop + kOctagonBottom) / 2.0};
}

// The octagon's corners in twips, the first at the left end of the top edge, clockwise.
std::array<QPointF, 8> octagonCorners() {
  const QPointF centre = octagonCentre();
  const double rx = (kOctagonRight - kOctagonLeft) / 2.0;
  const double ry = (kOctagonBottom - kOctagonTop) / 2.0;
  std::array<QPointF, 8> corners;
  for (int i = 0; i < 8; ++i) {
    const double a = (i * 45.0 - 112.5) * std::numbers::pi / 180.0;
    corners[static_cast<std::size_t>(i)] = centre + QPointF(rx * std::cos(a), ry * std::sin(a));
  }
  return corners;
}

// Whether a drawn element with this box (twips) reaches into the exposed area (twips), with room
// for its antialiased edge.
bool reaches(const QRectF& exposed, const QRectF& element) {
  constexpr double kEdge = 2.0 * ui::kTwipsPerPixel;
  return exposed.intersects(element.adjusted(-kEdge, -kEdge, kEdge, kEdge));
}

void drawOctagon(QPainter& p) {
  const QPointF centre = octagonCentre();
  const double rx = (kOctagonRight - kOctagonLeft) / 2.0;
  const double ry = (kOctagonBottom - kOctagonTop) / 2.0;
  const std::array<QPointF, 8> corners = octagonCorners();
  // One segment per piece slot, alternating shades.
  for (std::size_t i = 0; i < corners.size(); ++i) {
    QPolygonF segment;
    segment << centre << corners[i] << corners[(i + 1) % corners.size()];
    p.setBrush(i % 2 == 0 ? q(kBox) : q(kHeader));
    p.setPen(edge(kEdge));
    p.drawPolygon(segment);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(edge(kGold));
  p.drawPolygon(QPolygonF(QList<QPointF>(corners.begin(), corners.end())));
  p.drawEllipse(centre, rx * 0.22, ry * 0.22);
}

// A diamond around the gem's place in the decorated area.
constexpr QPointF kOrnamentCentre(2520, 2400);
constexpr double kOrnamentReach = 540;
const QRectF kOrnament(kOrnamentCentre.x() - kOrnamentReach, kOrnamentCentre.y() - kOrnamentReach, 2 * kOrnamentReach,
                       2 * kOrnamentReach);

void drawOrnament(QPainter& p) {
  const QPointF c = kOrnamentCentre;
  QPolygonF diamond;
  diamond << c + QPointF(0, -kOrnamentReach) << c + QPointF(kOrnamentReach, 0) << c + QPointF(0, kOrnamentReach)
          << c + QPointF(-kOrnamentReach, 0);
  p.setPen(edge(kGold));
  p.drawPolygon(diamond);
  p.drawEllipse(c, 390, 390);
}

void drawCloseMark(QPainter& p) {
  const QRectF r = box(kCloseLeft, kCloseTop, kCloseRight, kCloseBottom);
  const double side = std::min(r.width(), r.height()) * 0.6;
  const QRectF mark(r.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
  QPen pen = edge(kLight);
  pen.setWidthF(2);
  p.setPen(pen);
  p.drawLine(mark.topLeft(), mark.bottomRight());
  p.drawLine(mark.topRight(), mark.bottomLeft());
}

}  // namespace

void paintMainWindowArtwork(QPainter& p, const QRect& exposed) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(1.0 / ui::kTwipsPerPixel, 1.0 / ui::kTwipsPerPixel);
  QFont font = p.font();
  font.setPixelSize(kTextHeight);
  p.setFont(font);

  // Only what reaches into the exposed part is drawn: a label's repaint exposes little.
  const QRectF area(exposed.x() * ui::kTwipsPerPixel, exposed.y() * ui::kTwipsPerPixel,
                    exposed.width() * ui::kTwipsPerPixel, exposed.height() * ui::kTwipsPerPixel);
  p.fillRect(box(0, 0, 10875, 10440).intersected(area), q(kGround));
  for (const Element& e : kElements)
    if (reaches(area, box(e.left, e.top, e.right, e.bottom))) drawElement(p, e);
  for (const BoxRow& row : kBoxRows)
    for (int left : row.lefts)
      if (reaches(area, box(left, row.top, left + row.size, row.top + row.size)))
        drawElement(p, {"box", left, row.top, left + row.size, row.top + row.size, Look::Box, nullptr});
  if (reaches(area, kOrnament)) drawOrnament(p);
  if (reaches(area, box(kOctagonLeft, kOctagonTop, kOctagonRight, kOctagonBottom))) drawOctagon(p);
  if (reaches(area, box(kCloseLeft, kCloseTop, kCloseRight, kCloseBottom))) drawCloseMark(p);
  const auto drawTexts = [&](const auto& texts, int width) {
    for (const Text& t : texts) {
      const QRectF r = box(t.left, t.top, t.left + width, t.top + 300);
      if (reaches(area, r)) drawText(p, r, Qt::AlignLeft | Qt::AlignTop, t.text, t.color);
    }
  };
  drawTexts(kTitles, 3000);
  drawTexts(kRowNames, 1000);
  p.restore();
}

QPolygonF octagonSegment(int slot) {
  const std::array<QPointF, 8> corners = octagonCorners();
  const auto i = static_cast<std::size_t>(slot - 1) % corners.size();
  QPolygonF segment;
  segment << octagonCentre() << corners[i] << corners[(i + 1) % corners.size()];
  for (QPointF& point : segment) point /= ui::kTwipsPerPixel;
  return segment;
}

QColor artworkGround() {
  return q(kBox);
}

}  // namespace tavrinel::qt::detail

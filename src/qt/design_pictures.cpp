/*
 * Draws in code the picture that a window's design carries for a control in place of a file.
 * aboutPicture paints a 200 x 218 emblem: a dark gradient ground with a gold border, an octagon of
 * eight segments in alternating shades, ringed and centred in gold, and the program's name
 * underneath. designPicture hands it out for Image1 of the about box and a null pixmap for any
 * other control.
 */
#include "qt/design_pictures.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "help/about_box.h"
#include "ui/form.h"

namespace tavrinel::qt::detail {

namespace {

constexpr int kAboutWidth = 200;
constexpr int kAboutHeight = 218;

const QColor kGround(22, 24, 30);
const QColor kPanel(32, 35, 43);
const QColor kSegment(44, 48, 58);
const QColor kSegmentLit(60, 65, 80);
const QColor kGold(206, 178, 112);
const QColor kGoldLight(240, 222, 170);

// A point at `radius` from `centre`, `step` eighths of a turn from the top (flat-topped octagon).
QPointF corner(QPointF centre, double radius, int step) {
  // The half step puts corners 0 and 7 at 22.5 degrees either side of straight up, so the top edge
  // lies flat; y grows downwards, so a larger step turns clockwise.
  const double angle = (step + 0.5) * std::numbers::pi / 4 - std::numbers::pi / 2;
  return centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
}

QPolygonF octagon(QPointF centre, double radius) {
  QPolygonF shape;
  for (int step = 0; step < 8; ++step) shape << corner(centre, radius, step);
  return shape;
}

// The about box's emblem: the eight-piece octagon of the main window in gold over a dark ground,
// with the program's name below it.
QImage aboutPicture() {
  QImage image(kAboutWidth, kAboutHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient ground(0, 0, 0, kAboutHeight);
  ground.setColorAt(0, kPanel);
  ground.setColorAt(1, kGround);
  p.fillRect(image.rect(), ground);
  p.setPen(QPen(kGold, 1));
  p.drawRect(QRectF(4.5, 4.5, kAboutWidth - 9, kAboutHeight - 9));

  const QPointF centre(kAboutWidth / 2.0, 92);
  constexpr double kOuter = 70;
  constexpr double kInner = 24;
  for (int step = 0; step < 8; ++step) {
    QPolygonF segment;
    // Each segment spans one eighth of a turn, between the inner radius 24 and the outer 70.
    segment << corner(centre, kInner, step) << corner(centre, kOuter, step) << corner(centre, kOuter, step + 1)
            << corner(centre, kInner, step + 1);
    p.setBrush(step % 2 == 0 ? kSegment : kSegmentLit);
    p.setPen(QPen(kGold, 1.5));
    p.drawPolygon(segment);
  }
  p.setPen(QPen(kGold, 2.5));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(octagon(centre, kOuter + 5));
  p.setPen(Qt::NoPen);
  p.setBrush(kGold);
  p.drawPolygon(octagon(centre, kInner - 6));
  p.setBrush(kGoldLight);
  p.drawPolygon(octagon(centre + QPointF(-3, -3), 6));

  QFont font = p.font();
  font.setPixelSize(20);
  font.setBold(true);
  p.setFont(font);
  p.setPen(kGold);
  p.drawText(QRectF(0, 172, kAboutWidth, 34), Qt::AlignCenter, QStringLiteral("Tavrinel"));
  return image;
}

}  // namespace

QPixmap designPicture(const ui::Control& c) {
  // A control that names a picture file keeps that file's picture.
  if (!c.picture().empty()) return {};
  if (c.form().name() == help::Form8::kName && c.name() == "Image1") return QPixmap::fromImage(aboutPicture());
  return {};
}

}  // namespace tavrinel::qt::detail

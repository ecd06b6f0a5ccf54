// Pictures that are not beside the program, offscreen: a tile that names the file stands in for
// each, a real file always wins, an empty picture shows nothing and the sizes stay the runtime's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "accessories/accessory_pictures.h"
#include "qt/background.h"
#include "qt/pictures.h"
#include "qt/stand_in.h"
#include "qt/text.h"
#include "qt/view.h"
#include "qt/widgets.h"
#include "sheet/form1.h"
#include "support/view_fixture.h"
#include "ui/host.h"
#include "ui/program.h"
#include "weapon/gem_table.h"
#include "weapon/weapon_picture.h"

namespace tavrinel {
namespace {

QString u8(const char* s) {
  return QString::fromUtf8(s);
}

// How many pixels of `a` differ from the same pixel of `b` (same sizes).
int differing(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  return n;
}

int pixelsNotOf(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) != colour ? 1 : 0;
  return n;
}

TEST(StandInName, IsTheFileNameWithoutItsExtension) {
  const struct {
    const char* path;
    const char* name;
  } cases[] = {
      {"\\image\\lost-1.jpg", "lost-1"},
      {"\\image\\shark-3.gif", "shark-3"},
      {"\\image\\대수월-7.gif", "대수월-7"},
      {"\\image\\도움말10.jpg", "도움말10"},
      {"/image/set30.gif", "set30"},
      {"\\image\\a.b.gif", "a.b"},
      {"\\image\\.gif", ".gif"},
      {"ring", "ring"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(qt::standInName(c.path), u8(c.name));
  }
}

TEST(StandInFit, KeepsTheNameWholeAndInsideItsRoom) {
  const QFont font = qt::programFont();
  const struct {
    const char* name;
    QSizeF room;
    int lines;  // 0: nothing legible fits
  } cases[] = {
      {"shark-1", {43, 43}, 1},      {"lost-8", {30, 13}, 1},    {"pohwaran-11", {43, 43}, 2},
      {"바다뱀목걸이", {41, 41}, 2}, {"도움말2", {250, 200}, 1}, {"set30", {6, 6}, 0},
      {"pohwaran-11", {43, 8}, 0},   {"대수월-3", {48, 30}, 1},  {"set30", {19, 19}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString name = u8(c.name);
    const qt::StandInText text = qt::fitStandIn(name, font, c.room);
    ASSERT_EQ(text.lines.size(), c.lines);
    if (c.lines == 0) continue;
    // Every letter once, in order: the name is laid out, never cut short.
    EXPECT_EQ(text.lines.join(QString()).remove(QLatin1Char(' ')), QString(name).remove(QLatin1Char(' ')));
    const QFontMetricsF fm(text.font);
    for (const QString& line : text.lines) EXPECT_LE(fm.horizontalAdvance(line), c.room.width()) << line.toStdString();
    EXPECT_LE(fm.height() + fm.lineSpacing() * static_cast<qreal>(text.lines.size() - 1), c.room.height());
    EXPECT_LE(text.font.pixelSize(), font.pixelSize());
  }
  // Shrinking comes before breaking: a name that fits on one line in a smaller size is not broken.
  const qt::StandInText shrunk =
      qt::fitStandIn(u8("shark-1"), font, {QFontMetricsF(font).horizontalAdvance(u8("shark-1")) - 4, 40});
  EXPECT_EQ(shrunk.lines, QStringList{u8("shark-1")});
  EXPECT_LT(shrunk.font.pixelSize(), font.pixelSize());
  // A break goes at the hyphen, and two syllable runs break evenly.
  EXPECT_EQ(qt::fitStandIn(u8("pohwaran-11"), font, {43, 43}).lines, (QStringList{u8("pohwaran-"), u8("11")}));
  EXPECT_EQ(qt::fitStandIn(u8("바다뱀목걸이"), font, {41, 41}).lines, (QStringList{u8("바다뱀"), u8("목걸이")}));
  // Letters give way to digits: a place to break.
  EXPECT_EQ(qt::fitStandIn(u8("set30"), font, {19, 19}).lines, (QStringList{u8("set"), u8("30")}));
  // A name with room for neither shows its end, where names that share a start differ.
  const qt::StandInText end = qt::fitStandIn(u8("pohwaran-11"), font, {20, 12});
  ASSERT_EQ(end.lines.size(), 1);
  EXPECT_TRUE(end.lines.front().startsWith(u8("…"))) << end.lines.front().toStdString();
  EXPECT_TRUE(end.lines.front().endsWith(u8("11"))) << end.lines.front().toStdString();
  EXPECT_LE(QFontMetricsF(end.font).horizontalAdvance(end.lines.front()), 20);
}

// How many pixel rows of a tile's room carry the name's ink, the tile painted on white.
int inkRows(const QString& name, const QFont& font, QSize tile) {
  QImage image(tile, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  const QRectF box = QRectF(QPointF(0, 0), QSizeF(tile)).adjusted(0.5, 0.5, -0.5, -0.5);
  const QRectF room = box.adjusted(2.5, 2.5, -2.5, -2.5);
  qt::paintStandIn(p, QPolygonF(box), room, name, font, Qt::white);
  p.end();
  const QRect inside = room.toAlignedRect();
  const QRgb ground = image.pixel(inside.topLeft());
  int rows = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    bool ink = false;
    for (int x = inside.left(); x <= inside.right() && !ink; ++x) ink = image.pixel(x, y) != ground;
    rows += ink ? 1 : 0;
  }
  return rows;
}

// A picture may be shown by controls of different sizes: each tile lays the name out for its own
// room and font, whichever tile showed it before.
TEST(StandInTile, FitsTheNameToItsOwnRoomAndFontWhateverShowedItBefore) {
  const QFont font = qt::programFont();
  const int line = QFontMetrics(font).height();
  const QString name = u8("바다뱀목걸이");
  EXPECT_LE(inkRows(name, font, {160, 45}), line);
  EXPECT_GT(inkRows(name, font, {45, 45}), line);  // two lines
  EXPECT_GT(inkRows(name, font, {46, 46}), line);
  EXPECT_LE(inkRows(name, font, {161, 45}), line);
  QFont small = font;
  small.setPixelSize(8);
  const int large = inkRows(u8("shark-9"), font, {160, 45});
  EXPECT_LT(inkRows(u8("shark-9"), small, {160, 45}), large);
}

class PictureStandIn : public test::ViewFixture {
 protected:
  sheet::Form1& window() { return static_cast<sheet::Form1&>(*program.loadedForm(sheet::Form1::kName)); }
  QWidget* main(std::string_view name) { return control("Form1", name); }
  QImage octagonArea() { return view->formWidget("Form1")->grab(kOctagon).toImage(); }
  void writePicture(const char* relative, QSize size, QColor colour, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const auto file = folder.path() / std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(relative)));
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(image.save(qt::fileName(file), format));
  }

  static constexpr QRect kOctagon{240, 125, 211, 206};
};

TEST_F(PictureStandIn, ABoardButtonWithoutItsPictureShowsItsNameAndARealPictureWins) {
  QWidget* first = main("Command24");
  QWidget* second = main("Command23");
  // The runtime still holds the path the board gave.
  EXPECT_EQ(window().Command24.picture(), "\\image\\shark-1.jpg");
  EXPECT_EQ(qt::detail::standInShown(first), u8("shark-1"));
  EXPECT_EQ(qt::detail::standInShown(second), u8("shark-2"));
  const QImage one = first->grab().toImage();
  const QImage two = second->grab().toImage();
  // Not a bare white button: a tile and its name, and each name its own.
  EXPECT_GT(pixelsNotOf(one, QColor(Qt::white).rgb()), 200);
  EXPECT_GT(differing(one, two), 20);

  writePicture("image/shark-1.jpg", {51, 51}, Qt::darkCyan, "JPEG");
  window().Command24.loadPicture("\\image\\shark-1.jpg");
  view->sync();
  EXPECT_TRUE(qt::detail::standInShown(first).isEmpty());
  const QImage real = first->grab().toImage();
  const QColor centre = real.pixelColor(25, 25);
  EXPECT_LT(std::abs(centre.red() - QColor(Qt::darkCyan).red()), 12);
  EXPECT_LT(std::abs(centre.blue() - QColor(Qt::darkCyan).blue()), 12);
  EXPECT_EQ(qt::detail::standInShown(second), u8("shark-2"));

  // A file that is there but cannot be read is as good as missing.
  folder.write("image/shark-2.jpg", "not a picture");
  window().Command23.loadPicture("\\image\\shark-2.jpg");
  view->sync();
  EXPECT_EQ(qt::detail::standInShown(second), u8("shark-2"));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(PictureStandIn, AWornPieceNamesItselfInItsOwnSegmentAndATakeOffLeavesNothing) {
  const QImage bare = octagonArea();
  window().Image3.loadPicture("\\image\\lost-3.gif");
  window().Image6.loadPicture("\\image\\대수월-6.gif");
  view->sync();
  EXPECT_EQ(qt::detail::standInShown(main("Image3")), u8("lost-3"));
  EXPECT_EQ(qt::detail::standInShown(main("Image6")), u8("대수월-6"));
  const QImage worn = octagonArea();
  EXPECT_GT(differing(bare, worn), 100);
  // Every changed pixel lies in the segments of slots 3 and 6: the eight stacked layers never
  // cover one another.
  std::vector<QPolygonF> own;
  for (int slot : {3, 6}) own.push_back(qt::detail::octagonSegment(slot).translated(-kOctagon.topLeft()));
  // Within a pixel and a half of either segment (its edge line and smoothing).
  const auto ofOwn = [&](QPointF at) {
    for (const QPolygonF& segment : own)
      for (double dx : {-1.5, 0.0, 1.5})
        for (double dy : {-1.5, 0.0, 1.5})
          if (segment.containsPoint(at + QPointF(dx, dy), Qt::OddEvenFill)) return true;
    return false;
  };
  int outside = 0;
  int inside = 0;
  for (int y = 0; y < worn.height(); ++y)
    for (int x = 0; x < worn.width(); ++x) {
      if (worn.pixel(x, y) == bare.pixel(x, y)) continue;
      (ofOwn(QPointF(x + 0.5, y + 0.5)) ? inside : outside) += 1;
    }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(inside, 100);

  // An empty picture draws nothing at all.
  window().Image3.clearPicture();
  window().Image6.clearPicture();
  view->sync();
  EXPECT_TRUE(qt::detail::standInShown(main("Image3")).isEmpty());
  EXPECT_EQ(differing(bare, octagonArea()), 0);
}

TEST_F(PictureStandIn, AnImageThatTakesItsPicturesSizeKeepsTheRuntimesSizeWithoutIt) {
  auto& gem = window().Image18;
  const QSize design(gem.width() / 15, gem.height() / 15);
  gem.loadPicture("\\image\\삼금.gif");
  view->sync();
  EXPECT_EQ(gem.picture(), "\\image\\삼금.gif");
  EXPECT_EQ(QSize(gem.width() / 15, gem.height() / 15), design);
  EXPECT_EQ(main("Image18")->size(), design);
  EXPECT_EQ(qt::detail::standInShown(main("Image18")), u8("삼금"));
  EXPECT_TRUE(static_cast<QLabel*>(main("Image18"))->pixmap().isNull());

  // Pictures are read by their content: a PNG under the name the window asks for will do.
  writePicture("image/삼금.gif", {30, 20}, Qt::red, "PNG");
  gem.loadPicture("\\image\\삼금.gif");
  view->sync();
  EXPECT_EQ(main("Image18")->size(), QSize(30, 20));
  EXPECT_TRUE(qt::detail::standInShown(main("Image18")).isEmpty());
}

// Every small picture of the main window that a player can bring up has a tile that shows
// something, and two pictures of one control never show the same tile: a reached set tier
// ("set30") reads apart from the one not reached ("set3").
TEST_F(PictureStandIn, EverySmallPictureShowsATileThatTellsItApart) {
  std::map<std::string, std::vector<std::string>> pictures{
      {"Image10", {"\\image\\set3.gif", "\\image\\set30.gif"}},
      {"Image11", {"\\image\\set5.gif", "\\image\\set50.gif"}},
      {"Image12", {"\\image\\set8.gif", "\\image\\set80.gif"}},
  };
  for (const auto& gem : weapon::GemShapes) pictures["Image18"].emplace_back(gem.picture);
  for (const auto& row : accessories::AccessoryPictureTable)
    for (const char* slot : {"Image13", "Image14", "Image15", "Image16", "Image17"})
      pictures[slot].emplace_back(row.picture);
  for (const auto& kind : weapon::WeaponPictureKind)
    for (const auto& suffix : weapon::WeaponPictureSuffix)
      pictures["Image9"].push_back(weapon::weaponPicturePath(kind.job, suffix.source));

  for (auto& [control, paths] : pictures) {
    std::map<QString, std::string> shown;  // tile text -> picture
    for (const std::string& path : paths) {
      SCOPED_TRACE(control + " " + path);
      window().find(control)->loadPicture(path);
      view->sync();
      const QString text = qt::detail::standInLines(main(control)).join(QLatin1Char('|'));
      EXPECT_FALSE(text.isEmpty());
      const auto [at, added] = shown.emplace(text, path);
      EXPECT_TRUE(added || at->second == path) << "the same tile as " << at->second;
    }
  }

  // The skill buttons of every job.
  std::map<QString, std::string> skills;
  for (int job = 0; job < 6; ++job) {
    program.pick(*window().find("Combo1"), job);
    view->sync();
    for (const char* button : {"Command33", "Command34", "Command35", "Command36"}) {
      const ui::Control& c = *window().find(button);
      if (!c.visible()) continue;
      SCOPED_TRACE(c.picture());
      const QString text = qt::detail::standInLines(main(button)).join(QLatin1Char('|'));
      EXPECT_FALSE(text.isEmpty());
      const auto [at, added] = skills.emplace(text, c.picture());
      EXPECT_TRUE(added || at->second == c.picture()) << "the same tile as " << at->second;
    }
  }
  EXPECT_GE(skills.size(), 8U);
}

TEST_F(PictureStandIn, TheSetIconsShowATileOverTheDarkPanel) {
  for (const char* icon : {"Image10", "Image11", "Image12"}) {
    SCOPED_TRACE(icon);
    QWidget* w = main(icon);
    EXPECT_FALSE(qt::detail::standInShown(w).isEmpty());
    const QImage shown = w->grab().toImage();
    EXPECT_EQ(shown.size(), QSize(23, 23));
    // The tile stands out from the panel under it, but only a little: a quiet shade.
    const QColor tile = shown.pixelColor(3, 20);
    const QColor ground = qt::detail::artworkGround();
    EXPECT_NE(tile.rgb(), ground.rgb());
    EXPECT_LT(std::abs(tile.lightness() - ground.lightness()), 40);
  }
}

}  // namespace
}  // namespace tavrinel

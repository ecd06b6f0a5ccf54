// The help windows in the Qt view, offscreen: the about box's own picture and the page pictures
// inside their borders.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QSet>
#include <cstdlib>
#include <filesystem>

#include "support/view_fixture.h"

namespace tavrinel {
namespace {

class HelpView : public test::ViewFixture {
 protected:
  void openFromMenu(const char* button) {
    click("Form1", "Label33");
    click("Form7", button);
  }
};

TEST_F(HelpView, TheAboutBoxShowsAPictureOfItsOwnInsideItsBorder) {
  openFromMenu("Command2");
  QWidget* window = view->formWidget("Form8");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->size(), QSize(433, 239));
  auto* image = static_cast<QLabel*>(control("Form8", "Image1"));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->geometry(), QRect(8, 8, 204, 222));
  const QPixmap picture = image->pixmap();
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), QSize(200, 218));
  // A picture, not a plain fill.
  const QImage pixels = picture.toImage();
  QSet<QRgb> colours;
  for (int y = 0; y < pixels.height(); y += 7)
    for (int x = 0; x < pixels.width(); x += 7) colours.insert(pixels.pixel(x, y));
  EXPECT_GT(colours.size(), 4);
  EXPECT_TRUE(program.form("Form8").find("Image1")->picture().empty());
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(HelpView, APagePictureShowsUnscaledInsideItsBorder) {
  QImage page(250, 201, QImage::Format_RGB32);
  page.fill(Qt::darkCyan);
  const auto file = folder.path() / "image" / "도움말2.jpg";
  std::filesystem::create_directories(file.parent_path());
  ASSERT_TRUE(page.save(QString::fromStdString(file.string()), "JPEG"));

  openFromMenu("Command1");
  auto* image = static_cast<QLabel*>(control("Form9", "Image1"));
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(image->pixmap().isNull());  // no first page beside the program
  EXPECT_EQ(image->geometry(), QRect(8, 32, 254, 205));
  click("Form9", "Command2");
  EXPECT_EQ(static_cast<QLabel*>(control("Form9", "Label2"))->text(), QString::fromUtf8("무기 선택창(2/6)"));
  EXPECT_EQ(image->pixmap().size(), QSize(250, 201));
  EXPECT_EQ(image->geometry(), QRect(8, 32, 254, 205));
  // One pixel of frame line and one of space on every side: the frame covers none of the picture.
  const QImage shown = image->grab().toImage();
  const QRgb cyan = QColor(Qt::darkCyan).rgb();
  auto near = [](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) < 12 && std::abs(qGreen(a) - qGreen(b)) < 12 &&
           std::abs(qBlue(a) - qBlue(b)) < 12;
  };
  for (const QPoint at : {QPoint(2, 2), QPoint(251, 202), QPoint(126, 100)})
    EXPECT_TRUE(near(shown.pixel(at), cyan)) << at.x() << "," << at.y();
  for (const QPoint at : {QPoint(0, 0), QPoint(1, 1), QPoint(252, 203), QPoint(253, 204)})
    EXPECT_FALSE(near(shown.pixel(at), cyan)) << at.x() << "," << at.y();
}

}  // namespace
}  // namespace tavrinel

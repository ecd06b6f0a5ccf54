// The synthesis windows on screen: opened from the main window's spot, slot buttons that follow the
// worn pieces, and preview lines that stay readable whole.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <cstdint>
#include <string>

#include "support/view_fixture.h"

namespace tavrinel {
namespace {

class SynthesisView : public test::ViewFixture {
 protected:
  void wear(int slot, int max) {
    program.state().SetPieceEquipped[0][slot] = true;
    program.state().SetPieceCount[0] += 1;
    program.state().PieceSynthMax[slot] = static_cast<std::int16_t>(max);
  }
};

TEST_F(SynthesisView, TheSpotOpensThePickerAndOnlyWornSlotsTakeAClick) {
  wear(2, 50);
  test::clickWidget(control("Form1", "Label32"));
  step(10);
  QWidget* picker = view->formWidget("Form13");
  ASSERT_NE(picker, nullptr);
  EXPECT_TRUE(picker->isVisible());
  EXPECT_EQ(picker->size(), QSize(341, 183));

  auto* empty = static_cast<QRadioButton*>(control("Form13", "Option1"));
  auto* worn = static_cast<QRadioButton*>(control("Form13", "Option2"));
  EXPECT_FALSE(empty->isEnabled());
  EXPECT_TRUE(worn->isEnabled());
  test::clickWidget(empty);
  test::clickWidget(worn);
  view->sync();
  EXPECT_FALSE(empty->isChecked());
  EXPECT_TRUE(worn->isChecked());
  EXPECT_TRUE(program.loadedForm("Form13")->find("Option2")->value());
}

// The widest texts the preview lines hold must show whole in their bordered labels.
TEST_F(SynthesisView, PreviewLinesAreReadableWhole) {
  wear(8, -32768);
  test::clickWidget(control("Form1", "Label32"));
  step(10);
  test::clickWidget(control("Form13", "Option8"));
  test::clickWidget(control("Form13", "Command9"));
  step(10);
  auto* box = static_cast<QLineEdit*>(control("Form14", "Text1"));
  box->setFocus();
  box->setText("-32768");
  Q_EMIT box->textEdited(box->text());
  step(10);

  struct Line {
    const char* control;
    const char* text;
  };
  const Line lines[] = {
      {"Label2", "합성패 수치가 8번 보패의 합성최대치와 같습니다."},
      {"Label4", "최대합성치: -32768"},
      {"Label3", "대응 -32768이(가) 합성됩니다."},
  };
  for (const Line& l : lines) {
    SCOPED_TRACE(l.control);
    auto* label = static_cast<QLabel*>(control("Form14", l.control));
    ASSERT_EQ(label->text(), QString::fromUtf8(l.text));
    const QRect inside = label->contentsRect();
    const QRect need = label->fontMetrics().boundingRect(inside, Qt::TextWordWrap | Qt::AlignLeft, label->text());
    EXPECT_LE(need.width(), inside.width());
    EXPECT_LE(need.height(), inside.height());
  }
  // A short line shows in the window's own font.
  auto* maximum = static_cast<QLabel*>(control("Form14", "Label4"));
  program.state().PieceSynthMax[8] = 77;
  step(10);
  EXPECT_EQ(maximum->text(), QString::fromUtf8("최대합성치: 77"));
  EXPECT_EQ(maximum->font(), view->formWidget("Form14")->font());

  // The longer comparison line takes the label's two lines, with no word broken.
  auto* comparison = static_cast<QLabel*>(control("Form14", "Label2"));
  for (const char* text :
       {"합성패 수치가 8번 보패의 합성최대치보다 높습니다.", "합성패 수치가 8번 보패의 합성최대치보다 낮습니다."}) {
    const QRect inside = comparison->contentsRect();
    const QRect need = comparison->fontMetrics().boundingRect(inside, Qt::TextWordWrap, QString::fromUtf8(text));
    EXPECT_LE(need.height(), inside.height()) << text;
  }
}

}  // namespace
}  // namespace tavrinel

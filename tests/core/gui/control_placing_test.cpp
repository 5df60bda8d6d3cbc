/*
 * Exercises the helpers that place controls, work out the next coordinate after a control, embed a
 * form in a panel and draw a colour sample. The placing cases need only plain widgets. The sample
 * cases run in a fixture that resets the core globals before and after, since ColorSampleBitmap
 * draws into the shared work bitmap and returns a reference to it. Such a reference shows only the
 * latest drawing, so the cases read their pixels before asking for the next sample.
 */
#include "core/gui/control_placing.h"

#include <gtest/gtest.h>

#include <QLayout>
#include <QWidget>

#include "core/base/core_globals.h"
#include "core/drawing/colours.h"
#include "core/drawing/drawing_globals.h"
#include "core/drawing/image_list.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

TEST(ControlPlacing, BoundsAndPositions) {
  QWidget parent;
  auto* control = new QWidget(&parent);
  SetControlBounds(control, 1, 2, 30, 40);
  EXPECT_EQ(control->geometry(), QRect(1, 2, 30, 40));
  // The height of 40 must survive, as only left, top and width are passed; the next call keeps the
  // width of 70 as well.
  SetControlLeftTopWidth(control, 5, 6, 70);
  EXPECT_EQ(control->geometry(), QRect(5, 6, 70, 40));
  SetControlPos(control, 8, 9);
  EXPECT_EQ(control->geometry(), QRect(8, 9, 70, 40));
}

TEST(ControlPlacing, NextLeftAndNextTop) {
  QWidget parent;  // never shown: the controls' own flags decide
  auto* control = new QWidget(&parent);
  control->resize(30, 12);
  EXPECT_EQ(NextLeft(control, 10, 5), 15);
  // With kNoValueInt the control's own size is the step: 10 + 30 = 40 across and 10 + 12 = 22
  // down. A given step replaces the size: 10 + 5 = 15.
  EXPECT_EQ(NextLeft(control, 10, kNoValueInt), 40);
  EXPECT_EQ(NextTop(control, 10, 5), 15);
  EXPECT_EQ(NextTop(control, 10, kNoValueInt), 22);
  control->hide();
  // A hidden control gives 0, not the start coordinate that was passed in.
  EXPECT_EQ(NextLeft(control, 10, 5), 0);
  EXPECT_EQ(NextLeft(control, 123, kNoValueInt), 0);
  EXPECT_EQ(NextTop(control, 10, 5), 0);
}

TEST(ControlPlacing, EmbeddedFormFillsThePanel) {
  QWidget panel;
  panel.resize(300, 200);
  // Made as a maximised dialog so that embedding has both a window flag and a window state to
  // remove.
  auto* form = new QWidget(nullptr, Qt::Dialog);
  form->setWindowState(Qt::WindowMaximized);
  EmbedFormInPanel(form, &panel);
  EXPECT_EQ(form->parentWidget(), &panel);
  EXPECT_FALSE(form->isWindow());
  EXPECT_EQ(form->windowState(), Qt::WindowNoState);
  ASSERT_NE(panel.layout(), nullptr);
  EXPECT_GE(panel.layout()->indexOf(form), 0);
  panel.show();
  panel.resize(320, 240);
  // Applies the pending layout at once, without waiting for the event loop.
  panel.layout()->activate();
  EXPECT_EQ(form->geometry(), panel.contentsRect());
  EXPECT_TRUE(form->isVisible());
}

class ColorSampleTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetCoreGlobals(); }
  void TearDown() override { ResetCoreGlobals(); }
};

TEST_F(ColorSampleTest, FramedSampleOnTheTransparentBackground) {
  const TBitmap& red = ColorSampleBitmap(clRed, clBlue, 6, 5);
  EXPECT_EQ(&red, &WorkBitmap());
  EXPECT_EQ(red.Width(), 6);
  EXPECT_EQ(red.Height(), 5);
  // The frame and fill cover 5 x 4 of the 6 x 5 bitmap; the last column and row stay background.
  const char* rows[] = {"BBBBB.", "BrrrB.", "BrrrB.", "BBBBB.", "......"};
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x) {
      const TColor expected = rows[y][x] == 'B' ? clBlack : rows[y][x] == 'r' ? clRed : clFuchsia;
      EXPECT_EQ(red.Pixel(x, y), expected) << x << "," << y;
    }
}

TEST_F(ColorSampleTest, FuchsiaIsDrawnOnWhiteAndNoValueTakesTheDefault) {
  const TBitmap& fuchsia = ColorSampleBitmap(clFuchsia, clBlue, 6, 5);
  // A fuchsia sample on the usual fuchsia background could not be told from it, so the background
  // turns white.
  EXPECT_EQ(fuchsia.Pixel(5, 4), clWhite);
  EXPECT_EQ(fuchsia.Pixel(2, 2), clFuchsia);
  const TBitmap& fallback = ColorSampleBitmap(kNoValueInt, clBlue, 6, 5);
  EXPECT_EQ(fallback.Pixel(2, 2), clBlue);
  EXPECT_EQ(fallback.Pixel(5, 4), clFuchsia);
  // System colours are resolved (the standard button face).
  EXPECT_EQ(ColorSampleBitmap(clBtnFace, clBlue, 6, 5).Pixel(2, 2), RGB(240, 240, 240));
  EXPECT_TRUE(ColorSampleBitmap(clRed, clBlue, 0, 5).Empty());
}

TEST_F(ColorSampleTest, TheSharedBitmapNoLongerHoldsAListImage) {
  TImageList list(4, 4);
  list.Add(TBitmap(4, 4, clRed));
  ImageListBitmap(list, 0);
  // The key marks the shared bitmap as holding a list image. Drawing a sample overwrites the
  // pixels, so a key left standing would claim a picture that is gone.
  EXPECT_NE(DrawingGlobals().WorkBitmapImageKey, 0u);
  ColorSampleBitmap(clRed, clBlue, 6, 5);
  EXPECT_EQ(DrawingGlobals().WorkBitmapImageKey, 0u);
}

}  // namespace
}  // namespace hqz

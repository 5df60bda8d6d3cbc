// A result window over the results module: after the results are cleared
// it hides its content and paints the no-results text, after a load it
// shows its content again.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include "records/fields/field_string.h"
#include "results/modules/results_file_fixture.h"
#include "shell/gui/base_form.h"

namespace hqz::test {
namespace {

// The project name of the loaded results in a label.
class TNameWindow : public TCustomResForm {
 public:
  // The label has the window as its parent, so Qt deletes it along with the window.
  TNameWindow() : label_(new QLabel(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    // Blue keeps the content apart from the red no-results text, so counting pixels by colour
    // tells which of them was painted.
    label_->setStyleSheet("color: blue; font-size: 20px");
  }
  // The text is fetched anew each time the content is shown, so the label follows the results
  // loaded at that moment.
  void SetContentVisible(bool visible) override {
    if (visible) label_->setText(QString::fromStdString(Text()));
    label_->setVisible(visible);
  }
  std::function<std::string()> Text;

 private:
  QLabel* label_;
};

int CountPixels(const QImage& image, const std::function<bool(QColor)>& wanted) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += wanted(image.pixelColor(x, y)) ? 1 : 0;
  return count;
}

// The limits leave out the blended edges of letters: pure blue (0, 0, 255) counts, but blue half
// mixed with white, about (128, 128, 255), does not.
bool Red(QColor c) { return c.red() > 180 && c.green() < 80 && c.blue() < 80; }
bool Blue(QColor c) { return c.blue() > 180 && c.red() < 80 && c.green() < 80; }

using ResultWindowTest = TResultsFileTest;

TEST_F(ResultWindowTest, PaintsTheNoResultsTextAfterAClearAndItsContentAfterALoad) {
  TNameWindow window;
  // Set before the window is shown, because showing the content calls Text and an empty
  // std::function throws.
  window.Text = [this] { return common_->PF_ProjectName1->GetAsString(); };
  DM_Res()->WindowHooks.HideResultContents = [&] { window.HideContent(); };
  window.resize(360, 160);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // QImage::save does not create directories, so the target must exist before the first picture is
  // saved.
  QDir().mkpath(HQZ_SHOT_DIR);

  ASSERT_TRUE(DM_Res()->EnsureResultsLoaded(false, WriteFile(0, {})));
  QImage loaded = window.grab().toImage();
  EXPECT_TRUE(loaded.save(QString(HQZ_SHOT_DIR) + "/result_window_loaded.png"));
  EXPECT_FALSE(window.ContentHidden());
  // A lower bound and not an exact number, since the pixels a text covers depend on the font.
  EXPECT_GT(CountPixels(loaded, Blue), 20);
  EXPECT_EQ(CountPixels(loaded, Red), 0);

  DM_Res()->ClearResults();
  EXPECT_TRUE(window.ContentHidden());
  QImage cleared = window.grab().toImage();
  EXPECT_TRUE(cleared.save(QString(HQZ_SHOT_DIR) + "/result_window_cleared.png"));
  EXPECT_GT(CountPixels(cleared, Red), 20);
  EXPECT_EQ(CountPixels(cleared, Blue), 0);

  ASSERT_TRUE(DM_Res()->EnsureResultsLoaded(false, WriteFile(0, {})));
  // repaint paints at once without waiting for the event loop, so the next line already sees the
  // content back.
  window.repaint();
  EXPECT_FALSE(window.ContentHidden());
  EXPECT_GT(CountPixels(window.grab().toImage(), Blue), 20);
  // The hook refers to the local window, so it is taken out before that window is destroyed.
  DM_Res()->WindowHooks.HideResultContents = nullptr;
}

}  // namespace
}  // namespace hqz::test

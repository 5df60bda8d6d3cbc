// The data container: finding and clearing the window it holds, a refusing
// window keeping it as it was, closing and the program-wide reference.
#include "shell/gui/data_container.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "core/settings/config_store.h"
#include "core/text/string_table.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

// A data window that may refuse to close and counts the questions.
class TAskedWindow : public TdxBar_Form {
 public:
  // The parent is the container's panel in these tests; being a child of it is what makes the
  // window the held one.
  explicit TAskedWindow(QWidget* parent, bool agree = true) : TdxBar_Form(parent), Agree(agree) {}
  bool CloseQuery() override {
    // Counted before answering, so refusals count as questions too.
    ++Asked;
    return Agree;
  }
  bool Agree;
  int Asked = 0;
};

class DataContainerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadDefaultStringTable();
    OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system"));
  }
  void TearDown() override { CloseConfigStores(); }
  test::TTempDir dir_{"data_container"};
};

TEST_F(DataContainerTest, AContainerWhoseWindowRefusesStaysAsItWas) {
  TF_MDIDataContainer container;
  auto* held = new TAskedWindow(container.Panel(), false);
  auto* other = new QLabel(container.Panel());
  // A refusal must come before anything is freed: the label beside the window survives and keeps
  // its parent.
  EXPECT_FALSE(container.ClearContent());
  EXPECT_EQ(container.GetContainedWindow(), held);
  EXPECT_EQ(other->parentWidget(), container.Panel());
  // Checked before CloseQuery() below, which may put the question to the window again and raise
  // the count.
  EXPECT_EQ(held->Asked, 1);
  EXPECT_FALSE(container.CloseQuery());
}

TEST_F(DataContainerTest, ClearingAsksOnceAndFreesEverythingButThePanel) {
  TF_MDIDataContainer container;
  QPointer<TAskedWindow> held = new TAskedWindow(container.Panel());
  QPointer<QLabel> inPanel = new QLabel(container.Panel());
  // A child of the container itself and not of the panel: clearing removes it too, while the panel
  // remains for the next content.
  QPointer<QLabel> beside = new QLabel(&container);
  ASSERT_TRUE(container.ClearContent());
  EXPECT_TRUE(held.isNull());
  EXPECT_TRUE(inPanel.isNull());
  EXPECT_TRUE(beside.isNull());
  EXPECT_EQ(container.GetContainedWindow(), nullptr);
  EXPECT_TRUE(container.CloseQuery()) << "without a window the container may close";
}

TEST_F(DataContainerTest, AModalWindowInThePanelEndsWithCancel) {
  TF_MDIDataContainer container;
  container.show();
  auto* held = new TdxBar_Form(container.Panel());
  int result = -1;
  // ShowModal() blocks until the window ends, so the clearing is queued beforehand and runs inside
  // the modal loop. The start value -1 makes sure the cancel result really came from the call.
  QTimer::singleShot(0, [&container] { EXPECT_TRUE(container.ClearContent()); });
  result = held->ShowModal();
  EXPECT_EQ(result, kModalCancel);
  // Deferred deletions normally wait for an event loop, and none is running here once the modal
  // one has ended, so they are delivered by hand.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(container.GetContainedWindow(), nullptr);
}

TEST_F(DataContainerTest, FindDataContainerWindowAnswersTrueWhenThereIsNothingToReuse) {
  QWidget elsewhere;
  // Starts as a non-null address so that the check below can see the function overwrite it with
  // null.
  TdxBar_Form* window = reinterpret_cast<TdxBar_Form*>(&elsewhere);
  EXPECT_EQ(DataContainer(), nullptr);
  EXPECT_TRUE(FindDataContainerWindow(&elsewhere, window)) << "no container";
  EXPECT_EQ(window, nullptr);
  {
    TF_MDIDataContainer container;
    EXPECT_EQ(DataContainer(), &container);
    struct Case {
      const char* name;
      const QWidget* panel;
      bool held;
      bool answer;
    };
    const Case cases[] = {
        {"another panel", &elsewhere, false, true},
        {"null panel", nullptr, false, true},
        {"the empty container", container.Panel(), false, true},
        {"another panel, window held", &elsewhere, true, true},
        {"the container holding a window", container.Panel(), true, false},
    };
    TAskedWindow* held = nullptr;
    // Order matters: the window is created at the first row that needs one and stays, so the rows
    // wanting an empty container come first. The answer is false just for the container's own
    // panel with a window in it, and then the window is handed out; in the other rows it is null.
    for (const Case& c : cases) {
      if (c.held && !held) held = new TAskedWindow(container.Panel());
      EXPECT_EQ(FindDataContainerWindow(c.panel, window), c.answer) << c.name;
      EXPECT_EQ(window, c.answer ? nullptr : held) << c.name;
    }
  }
  EXPECT_EQ(DataContainer(), nullptr) << "the reference goes with the container";
}

TEST_F(DataContainerTest, ClosingFreesTheHeldWindowAndReleasesTheButton) {
  QAction button;
  button.setCheckable(true);
  button.setChecked(true);
  // On the heap because closing deletes the container. That deletion is deferred, so the pointer
  // turns null only after the posted events are sent, whereas the held window is already gone when
  // close() returns.
  QPointer<TF_MDIDataContainer> container = new TF_MDIDataContainer;
  container->Button = &button;
  QPointer<TAskedWindow> held = new TAskedWindow(container->Panel());
  container->show();
  ASSERT_TRUE(container->close());
  EXPECT_TRUE(held.isNull());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(container.isNull());
  EXPECT_FALSE(button.isChecked());
}

TEST_F(DataContainerTest, EscDoesNotCloseTheContainer) {
  TF_MDIDataContainer container;
  EXPECT_FALSE(container.CloseOnEsc);
  container.resize(320, 200);
  // Needs no delete: the panel owns the label and frees it with the container.
  new QLabel(QStringLiteral("okno danych"), container.Panel());
  container.show();
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(container.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/data_container.png"));
}

}  // namespace
}  // namespace hqz

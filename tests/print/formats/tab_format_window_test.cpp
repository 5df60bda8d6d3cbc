// The table-format window is held by the visibility-format module while the
// module exists: a second window frees the first through it, the module's
// release closes the window, and the table dialogs' own release paths reach
// the window the module holds. Without the module the records hold it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <memory>
#include <string>

#include "core/settings/config_store.h"
#include "core/text/string_table.h"
#include "print/formats/visibility_format_module.h"
#include "records/binding/record_globals.h"
#include "records/gui/tables/tab_dialogs_qt.h"
#include "records/gui/tables/tab_format_dialog.h"
#include "records/lookups/lookup_globals.h"
#include "records/tables/tab_data.h"
#include "records/tables/tab_format_form.h"
#include "shell/resource_modules.h"
#include "shell/shell_globals.h"
#include "shell/system_module.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

class TabFormatWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadDefaultStringTable();
    ResetRecordsGlobals();
    ResetLookUpGlobals();
    ResetShellGlobals();
    OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system"));
    CreateSystemModule();
    module_ = &CreateVisibilityFormatModule(nullptr);
    InstallQtTabDataDialogs();
  }
  void TearDown() override {
    UninstallQtTabDataDialogs();
    FreeVisibilityFormatModule();
    DeleteLater();
    FreeSystemModule();
    CloseConfigStores();
    ResetShellGlobals();
    ResetLookUpGlobals();
    ResetRecordsGlobals();
  }
  static std::unique_ptr<TTabData> MakeTable(const std::string& caption) {
    auto table = std::make_unique<TTabData>();
    TStringList header;
    header.Add("Symbol\xA6Opis\xA6Moc");
    table->SetHeaderLines(header);
    table->SetCaption(caption);
    return table;
  }
  // The window the dialogs open for Table, as the program opens it.
  static QPointer<TF_TabFormat> Open(TCustomTabData& table) {
    TTabDataDialogsQt().ShowFormatDialog(table);
    return TF_TabFormat::Current();
  }
  static void DeleteLater() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  test::TTempDir dir_{"print_tab_format_window"};
  TDM_VisibilityFormat* module_ = nullptr;
  std::unique_ptr<TTabData> first_ = MakeTable("Grzejniki");
  std::unique_ptr<TTabData> second_ = MakeTable("Pomieszczenia");
};

TEST_F(TabFormatWindowTest, ASecondWindowFreesTheFirstThroughTheModule) {
  QPointer<TF_TabFormat> first = Open(*first_);
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(&TabFormatForms(), &module_->TabFormatForms()) << "the module is the records' holder";
  EXPECT_EQ(module_->TabFormatForm(), static_cast<ITabFormatForm*>(first.data()));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(first));
  const QImage shot = first->grab().toImage();
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(shot.save(QString(HQZ_SHOT_DIR) + "/tab_format_window_module.png", "PNG"));

  QPointer<TF_TabFormat> second = Open(*second_);
  ASSERT_FALSE(second.isNull());
  EXPECT_NE(second.data(), first.data());
  EXPECT_EQ(module_->TabFormatForm(), static_cast<ITabFormatForm*>(second.data()));
  EXPECT_FALSE(first->isVisible()) << "freed at once, deleted back in the event loop";
  DeleteLater();
  EXPECT_TRUE(first.isNull());
  EXPECT_FALSE(second.isNull());
}

// The ways the program closes the window it holds: the module's release (the
// results and the main window), the table going, the dialogs going, and the
// module's end. Each leaves no window held and the window freed.
TEST_F(TabFormatWindowTest, EveryReleasePathFreesTheHeldWindow) {
  struct TCase {
    const char* Path;
    void (*Release)(TDM_VisibilityFormat& module, std::unique_ptr<TTabData>& table);
  };
  const TCase cases[] = {
      {"module release", [](TDM_VisibilityFormat& m, std::unique_ptr<TTabData>&) { m.ReleaseTabFormatForm(); }},
      {"records holder release", [](TDM_VisibilityFormat&, std::unique_ptr<TTabData>&) { TabFormatForms().Release(); }},
      {"table gone", [](TDM_VisibilityFormat&, std::unique_ptr<TTabData>& table) { table.reset(); }},
      {"dialogs gone", [](TDM_VisibilityFormat&, std::unique_ptr<TTabData>&) { UninstallQtTabDataDialogs(); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Path);
    InstallQtTabDataDialogs();
    auto table = MakeTable("Grzejniki");
    QPointer<TF_TabFormat> window = Open(*table);
    ASSERT_FALSE(window.isNull());
    ASSERT_EQ(module_->TabFormatForm(), static_cast<ITabFormatForm*>(window.data()));
    c.Release(*module_, table);
    EXPECT_EQ(module_->TabFormatForm(), nullptr);
    EXPECT_EQ(TF_TabFormat::Current(), nullptr);
    DeleteLater();
    EXPECT_TRUE(window.isNull());
  }
  // Closing the window itself leaves the module empty too.
  InstallQtTabDataDialogs();
  QPointer<TF_TabFormat> closed = Open(*first_);
  ASSERT_FALSE(closed.isNull());
  closed->close();
  EXPECT_EQ(module_->TabFormatForm(), nullptr);
  DeleteLater();
  EXPECT_TRUE(closed.isNull());

  QPointer<TF_TabFormat> last = Open(*first_);
  FreeVisibilityFormatModule();
  DeleteLater();
  EXPECT_TRUE(last.isNull()) << "the module frees the window it holds when it goes";
}

TEST_F(TabFormatWindowTest, WithoutTheModuleTheRecordsKeepOneWindowAtATime) {
  const TTabFormatForms* moduleForms = &module_->TabFormatForms();
  FreeVisibilityFormatModule();
  EXPECT_NE(&TabFormatForms(), moduleForms);
  QPointer<TF_TabFormat> first = Open(*first_);
  QPointer<TF_TabFormat> second = Open(*second_);
  ASSERT_FALSE(second.isNull());
  EXPECT_EQ(TabFormatForms().Current(), static_cast<ITabFormatForm*>(second.data()));
  DeleteLater();
  EXPECT_TRUE(first.isNull());
  EXPECT_FALSE(second.isNull());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(second));
  EXPECT_TRUE(second->grab().toImage().save(QString(HQZ_SHOT_DIR) + "/tab_format_window_records.png", "PNG"));
  TabFormatForms().Release();
  DeleteLater();
  EXPECT_TRUE(second.isNull());
}

}  // namespace
}  // namespace hqz

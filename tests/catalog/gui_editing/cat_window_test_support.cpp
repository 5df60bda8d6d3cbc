/*
 * Gives each window test a fresh, unsorted catalogue module over settings stores in the test's own
 * folder, and takes the module down before it closes the stores the module was created over.
 */
#include "catalog/gui_editing/cat_window_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include "core/base/core_globals.h"
#include "core/settings/config_store.h"

namespace hqz::test {

void TCatWindowTest::SetUp() {
  TCatModuleTest::SetUp();
  CoreGlobals().InsertNewItemBefore = false;
  OpenConfigStores("HQZTest", "HQZTest", dir_.Path() + "/config", dir_.Path() + "/sysconfig");
  module_ = CreateCatModule<TDM_TestCat>();
  // With sorting off, Symbols() reports the order of insertion, so a test can tell where a new
  // item landed.
  Cat().SetSorted(false);
  Cat().NewCatItemClassTypeId = static_cast<int32_t>(kTestModuleItemId);
}

void TCatWindowTest::TearDown() {
  module_.reset();
  CoreGlobals().InsertNewItemBefore = false;
  CloseConfigStores();
  TCatModuleTest::TearDown();
}

void TCatWindowTest::AddItems(const std::vector<std::string>& symbols) {
  for (const std::string& symbol : symbols) Cat().InsertItem(MakeModuleItem(symbol, "Opis " + symbol));
}

std::vector<std::string> TCatWindowTest::Symbols() const {
  std::vector<std::string> symbols;
  for (int32_t i = 0; i < Cat().GetCount(); ++i) symbols.push_back(Cat().GetItemAt(i)->GetSymbol());
  return symbols;
}

void TCatWindowTest::Shoot(QWidget& window, const std::string& name) {
  if (!window.isVisible()) window.show();
  QApplication::processEvents();
  QDir().mkpath(QString(HQZ_SHOT_DIR));
  const QString path = QString(HQZ_SHOT_DIR) + "/" + QString::fromStdString(name) + ".png";
  // A picture that can't be written marks the test as failed but lets it run on to its remaining
  // checks.
  EXPECT_TRUE(window.grab().save(path)) << name;
}

}  // namespace hqz::test

#pragma once
// The fixture of the item form tests: the catalogue module fixture with the
// settings stores in the test's folder, the item forms' factory and hooks
// emptied around each test, a documents window that counts what it is
// given, and the screenshots of the windows.
#include <QApplication>
#include <QDir>
#include <QWidget>

#include "catalog/gui/forms/cat_item_form.h"
#include "catalog/gui/forms/cat_item_form_factory.h"
#include "catalog/modules/cat_module_fixture.h"
#include "core/settings/config_store.h"

namespace hqz::test {

class TCountingDocItems : public QWidget, public ICatDocItemsWindow {
 public:
  using QWidget::QWidget;
  QWidget* Widget() override { return this; }
  void SetDocItems(TObjectCollection* docs) override {
    ++Given;
    Last = docs;
  }
  int Given = 0;
  TObjectCollection* Last = nullptr;
};

class TItemFormTest : public TCatModuleTest {
 protected:
  void SetUp() override {
    TCatModuleTest::SetUp();
    OpenConfigStores("Family", "Program", dir_.Path() + "/config/user", dir_.Path() + "/config/system");
    CatItemFormHooks() = {};
    CatItemFormFactory() = TCatItemFormFactory();
  }
  void TearDown() override {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    UninstallCatItemFormFactory();
    CatItemFormFactory() = TCatItemFormFactory();
    CatItemFormHooks() = {};
    CloseConfigStores();
    TCatModuleTest::TearDown();
  }
  // Documents windows made from now on count what they are given; the last one made.
  TCountingDocItems*& CountDocItems() {
    CatItemFormHooks().MakeDocItemsWindow = [this](QWidget* parent) -> ICatDocItemsWindow* {
      docs_ = new TCountingDocItems(parent);
      return docs_;
    };
    return docs_;
  }

  TCountingDocItems* docs_ = nullptr;
};

// Renders the window into HQZ_SHOT_DIR/<name>.png; true when written.
inline bool SaveShot(QWidget& window, const QString& name) {
  QDir().mkpath(QString(HQZ_SHOT_DIR));
  return window.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/" + name + ".png");
}

}  // namespace hqz::test

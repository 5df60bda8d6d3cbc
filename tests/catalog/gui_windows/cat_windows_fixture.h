#pragma once
// The fixture of the catalogue window tests: a module-like owner with a
// working catalogue, a catalogue linked behind it and a tree dialog on the
// first, the settings stores in a temporary folder, and a file for each
// window's picture.
#include <QDir>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "catalog/catalog_test.h"
#include "catalog/dialogs/cat_dlg_tree_list.h"
#include "catalog/items/mat_cat_item.h"
#include "core/objects/component.h"
#include "core/settings/config_store.h"
#include "support/test_dir.h"

namespace hqz::test {

class TCatWindowsTest : public TCatalogTest {
 protected:
  void SetUp() override {
    TCatalogTest::SetUp();
    OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system"));
    owner_ = std::make_unique<TComponent>();
    owner_->SetName("DM_Test");
    cat = owner_->CreateComponent<TCat>("Cat");
    cat->Caption = "Katalog";
    cat->SetSortedQuiet(false);
    linked = owner_->CreateComponent<TCat>("Linked");
    linked->Caption = "Powiązany";
    linked->SetSortedQuiet(false);
    dialog = owner_->CreateComponent<TCatDlgTreeList>("CatDlg");
    dialog->SetCat(cat);
    cat->SetDialogs(dialog, nullptr);
  }
  void TearDown() override {
    owner_.reset();
    CloseConfigStores();
    TCatalogTest::TearDown();
  }

  // Items of the symbols at Level, described "Opis " + symbol, appended to Into.
  static void Fill(TCustomCat& into, const std::vector<std::string>& symbols, int32_t level = 0,
                   const std::string& producer = {}) {
    for (const std::string& symbol : symbols) {
      auto item = std::make_unique<TCatDocItem>();
      item->SetSymbol(symbol);
      item->SetDescription("Opis " + symbol);
      item->SetProducer(producer);
      item->SetTreeLevel(level);
      into.InsertItemAt(into.GetCount(), std::move(item));
    }
  }
  // EL1..ELn.
  static std::vector<std::string> Symbols(int count) {
    std::vector<std::string> symbols;
    for (int i = 1; i <= count; ++i) symbols.push_back("EL" + std::to_string(i));
    return symbols;
  }
  void Link() { cat->SetLinkedCat(linked); }
  void SetMode(TCatDisplayMode mode) { cat->SetDisplayMode(mode); }
  std::string DialogKey() const { return "DM_Test_CatDlg"; }

  static void Shot(QWidget& window, const QString& name) {
    QDir().mkpath(QString(HQZ_SHOT_DIR));
    window.grab().save(QString(HQZ_SHOT_DIR) + "/" + name + ".png");
  }

  TTempDir dir_{"catwindows"};
  std::unique_ptr<TComponent> owner_;
  TCat* cat = nullptr;
  TCat* linked = nullptr;
  TCatDlgTreeList* dialog = nullptr;
};

}  // namespace hqz::test

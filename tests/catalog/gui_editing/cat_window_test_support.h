#pragma once
// What the catalogue window tests share: a small module with three items in
// a catalogue the windows open, and the picture a window renders.
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "catalog/modules/cat_module_fixture.h"

namespace hqz::test {

class TCatWindowTest : public TCatModuleTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  TCat& Cat() const { return module_->Cat(); }
  TCatDlgTreeList& Dialog() const { return module_->CatDlg(); }
  // Items of the test class, appended in order.
  void AddItems(const std::vector<std::string>& symbols);
  // The symbols of the catalogue in its order.
  std::vector<std::string> Symbols() const;
  // Shows the window, lets it paint and saves its picture as Name.png in
  // the shots folder.
  static void Shoot(QWidget& window, const std::string& name);

  std::unique_ptr<TDM_TestCat> module_;
};

}  // namespace hqz::test

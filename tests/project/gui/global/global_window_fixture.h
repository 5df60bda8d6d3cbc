#pragma once
// The fixture of the global data window tests: the program's project
// modules over a small building (the common and global data, the
// ventilation and energy-need modules, the document), the item
// diagnostics, the settings stores in a folder of their own and the
// shots' folder.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>
#include <string>

#include "core/settings/config_store.h"
#include "project/gui/global/global_windows.h"
#include "rooms/calc/calc_project.h"
#include "shell/errors_module.h"

namespace hqz::test {

class TGlobalWindowTest : public TCalcProjectTest {
 protected:
  void SetUp() override {
    WithCommonData = WithBuildingTree = WithEnergy = true;
    TCalcProjectTest::SetUp();
    OpenConfigStores("Family", "Program", dir.File("user"), dir.File("system"));
    CreateErrorsModule();
    GlobalDataLocators() = TGlobalDataLocators();
  }
  void TearDown() override {
    GlobalDataLocators() = TGlobalDataLocators();
    FreeErrorsModule();
    CloseConfigStores();
    TCalcProjectTest::TearDown();
  }

  // Window's picture saved as Name in the shots' folder.
  static void Shoot(QWidget& window, const char* name) {
    // The scroll areas lay out their bars from the events the show posted.
    QCoreApplication::processEvents();
    ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
    EXPECT_TRUE(window.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/" + name + ".png"));
  }
  template <class T>
  static T* Child(const QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
};

}  // namespace hqz::test

#pragma once
// The fixture of the rooms' windows: the program's project modules with the
// common and global data and the building tree (TCalcProjectTest), the
// configuration stores in the test's folder, the catalogue windows and item
// forms of the program and the rooms' windows started.
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "catalog/gui/dialogs/cat_windows_qt.h"
#include "catalog/gui/forms/cat_item_form_factory.h"
#include "catalogs/physics/modules/bc_module.h"
#include "core/base/core_globals.h"
#include "core/settings/config_store.h"
#include "project/document/data_windows.h"
#include "records/fields/field_boolean.h"
#include "rooms/calc/calc_project.h"
#include "rooms/gui/room_window_places.h"
#include "rooms/gui/room_windows_startup.h"

namespace hqz::test {

class TRoomWindowsTest : public TCalcProjectTest {
 protected:
  void SetUp() override {
    WithCommonData = true;
    WithBuildingTree = true;
    TCalcProjectTest::SetUp();
    OpenConfigStores("HQZTest", "HQZTest", dir.File("config"), dir.File("sysconfig"));
    InstallCatWindowsQt();
    InstallCatItemFormFactory();
    StartRoomWindows();
  }
  void TearDown() override {
    StopRoomWindows();
    RoomWindowPlaces() = {};
    UninstallCatItemFormFactory();
    UninstallCatWindowsQt();
    CloseConfigStores();
    TCalcProjectTest::TearDown();
  }

  // The options the room editor reads: emitter selection (common data), the
  // certificate (global data) and the heat-load norm (1: EN 12831).
  void SetEmitterSelection(bool on) { common->PF_RadSelect->SetAsBoolean(on); }
  void SetCertificate(bool on) {
    global->CertificateQuery = [on] { return on; };
  }
  void SetNorm(int32_t norm) {
    DM_CatBC()->PF_QNorm->SetAsInteger(norm);
    ++CoreGlobals().DataVersion;
  }

  // While the next modal dialog of class D runs: Act on it.
  template <class D>
  static void WhileOpen(std::function<void(D&)> act) {
    QTimer::singleShot(0, [act] {
      auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
      if (!dialog) {
        ADD_FAILURE() << "no dialog";
        return;
      }
      act(*dialog);
    });
  }

  static void Shoot(QWidget& window, const std::string& name) {
    if (!window.isVisible()) window.show();
    QApplication::processEvents();
    QDir().mkpath(QString(HQZ_SHOT_DIR));
    const QString path = QString(HQZ_SHOT_DIR) + "/" + QString::fromStdString(name) + ".png";
    EXPECT_TRUE(window.grab().save(path)) << name;
  }
};

}  // namespace hqz::test

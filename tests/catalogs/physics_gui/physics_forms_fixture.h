#pragma once
// The fixture of the physics catalogues' window tests: the program-wide
// values reset, the classes of the catalogues registered, the shipped and
// user's catalogue folders and the settings stores inside a temporary
// folder, the item forms' factory installed with the windows of the
// material, bridge, producer and radiator catalogues started, and a
// recording launcher and recording catalogue windows in place of the real
// ones.
#include <QString>
#include <memory>
#include <string>

#include "catalog/dialogs/cat_windows.h"
#include "catalog/gui/forms/cat_item_form.h"
#include "catalog/testing/recording_cat_windows.h"
#include "core/testing/recording_launcher.h"
#include "support/message_test.h"
#include "support/test_dir.h"

namespace hqz::test {

class TPhysicsFormsTest : public TMessageTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string Shipped() const { return dir_.Path() + "/shipped/"; }
  // The stored tab of a form's name ("TabIndex", store 1).
  static int32_t StoredTab(const std::string& form);
  static void StoreTab(const std::string& form, int32_t tab);
  // The window rendered into HQZ_SHOT_DIR/<name>.png; true when written.
  static bool SaveShot(QWidget& window, const QString& name);

  TTempDir dir_{"physicsforms"};
  // Made once the program-wide values are reset.
  std::unique_ptr<TRecordingLauncher> launcher;
  TRecordingCatWindows windows;
  QWidget window_;
  TItemFormOwner owner_{&window_};
};

}  // namespace hqz::test

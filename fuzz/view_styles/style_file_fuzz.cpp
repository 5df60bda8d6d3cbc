// Feeds arbitrary bytes to the style files of the view formats: the bytes
// are the body of a view's ".for" file behind its header, in a folder of
// the run. The style module then chooses each format in turn and applies it
// to a small view-format tree, and stores the catalogue again. Every failure
// must end as a message or an hqz::Exception; anything else (a crash, a
// sanitizer report, a leak, a hang) is a finding.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "../core/fuzz_support.h"
#include "catalog/base/catalogue_paths.h"
#include "catalog/catalog_startup.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/dialogs/cat_windows.h"
#include "catalog/testing/recording_cat_windows.h"
#include "core/base/exception.h"
#include "core/collections/core_classes.h"
#include "core/messages/message_box.h"
#include "core/stream/object_stream.h"
#include "core/text/string_table.h"
#include "records/records_classes.h"
#include "records/views/view_format.h"
#include "view_styles/cat_styles.h"
#include "view_styles/view_styles_startup.h"

namespace {

using namespace hqz;

// The catalogue window: chooses the item Index of the catalogue.
class TChooser : public TRecordingCatWindows {
 public:
  int32_t Index = 0;
  TChooser() {
    OnRun = [this](const TCatWindowRequest& request) {
      Runs.clear();
      const TCustomCat& cat = *request.Cat;
      Answer = Index < cat.GetCount() ? TCatWindowResult{kCatWindowOk, cat.GetItemAt(Index)->GetSymbol()}
                                      : TCatWindowResult{kCatWindowCancel, kCatDialogCancelled};
    };
  }
};

// The folder of the run, as the user's data home.
const std::string& RunFolder() {
  static const std::string folder = [] {
    ::setenv("XDG_DATA_HOME", hqz::fuzz::RunDir().c_str(), 1);
    return hqz::fuzz::RunDir();
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TChooser chooser;
  static std::unique_ptr<TDM_CatStyles> module = [] {
    (void)RunFolder();
    SetMessageBoxesEnabled(false);
    LoadDefaultStringTable();
    RegisterCoreClasses();
    RegisterRecordsClasses();
    StartCatalog();
    RegisterViewStylesClasses();
    return std::make_unique<TDM_CatStyles>();
  }();
  TComponent owner;
  owner.SetName("F_Fuzz");
  TCustomObjectViewVisibilityFormat root(owner.CreateComponent<TComponent>("Tab_List"));
  TCustomObjectViewVisibilityFormat a(owner.CreateComponent<TComponent>("PF_A"));
  TCustomObjectViewVisibilityFormat b(owner.CreateComponent<TComponent>("PF_B"));
  root.AddChild(&a);
  root.AddChild(&b);
  const std::string path = CatalogueFilePath(TCatalogueFolder::Formats, StyleFileName(root));
  if (path.empty()) std::abort();
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  try {
    bool compressed = false;
    auto file = TObjectStream::CreateVersioned(0, path, module->StyleSignatures(), fmCreate, compressed);
    file->Write(data, size);
    file->Close();
    for (chooser.Index = 0; chooser.Index < 4; ++chooser.Index) module->ChooseAndApplyStyle(root, "");
  } catch (const Exception&) {
  }
  return 0;
}

#pragma once
// CatManagerDlgForImport: the rooms module's catalogue manager over
// CatForImport, which is the import's choice of build parts, and its
// reading of part 115 of the project file the user picks.
#include <functional>
#include <string>
#include <vector>

#include "catalog/dialogs/cat_manager_dlg.h"
#include "rooms/modules/room_tree_editing.h"

namespace hqz {

class TRoomImportDlg final : public TCatManagerDlg, public IRoomImportChooser {
  HQZ_CLASS(TRoomImportDlg)
 public:
  static constexpr char kName[] = "CatManagerDlgForImport";
  static constexpr int32_t kRoomsPart = 115;

  // The file to read; empty asks the user (and then holds the name picked).
  std::string FileName;

  // Through the project document, which shows 1590 naming the file and the
  // part when the part cannot be read.
  bool ReadFile(const std::function<void(TObjectStream& s)>& read) override;
  // The manager window over ForImport; Chosen gets the items the user took,
  // in ForImport's order.
  bool Choose(TCat& forImport, std::vector<TCatItem*>& chosen) override;
};

// The module's CatManagerDlgForImport, made with it on the first call.
TRoomImportDlg& RoomImportDlg(TDM_DatRoom& module);

}  // namespace hqz

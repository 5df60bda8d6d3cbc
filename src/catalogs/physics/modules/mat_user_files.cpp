// The user's own materials: every material of the two catalogues that is
// not predefined, kept in the user files "User_Lambda.mla" and "User_R.mr"
// on the rule of every catalogue file the program writes.
#include <filesystem>

#include "catalog/base/catalog_globals.h"
#include "catalog/base/catalogue_paths.h"
#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/modules/mat_lam_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "catalogs/physics/modules/mat_r_module.h"

namespace hqz {
namespace {

bool IsFile(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

bool TDM_CatMat::LoadUserFile(TCustomCat& target, const std::string& fileName, TFileVerInfo& info,
                              std::string& damaged) {
  damaged.clear();
  const std::string path = CatalogueFileToLoad(TCatalogueFolder::Program, fileName);
  if (!IsFile(path)) return true;
  TSecondProtectionByte protection;
  TCat user;
  user.SetSorted(false);
  user.LoadFromFile(path, info, false, false);
  // What did read still joins the catalogue; the file itself is kept until
  // a save sets it aside under a name of its own.
  if (!user.GetItems().ReadWhole) damaged = path;
  for (std::unique_ptr<TCatItem>& item : user.ReleaseItems())
    if (!FindMaterial(item->GetDisplaySymbol())) target.InsertItem(std::move(item));
  return damaged.empty();
}

void TDM_CatMat::LoadUserMaterials() {
  LoadUserFile(lam_.Cat(), kUserMatLamFileName, *PhysicsGlobals().MatLamFileVerInfo, damagedLamFile_);
  LoadUserFile(r_.Cat(), kUserMatRFileName, *PhysicsGlobals().MatRFileVerInfo, damagedRFile_);
}

bool TDM_CatMat::SaveUserFile(TCustomCat& source, const std::string& fileName, TFileVerInfo& info,
                              std::string& damaged) {
  TSecondProtectionByte protection;
  TCat user;
  user.SetSorted(false);
  user.FileName = fileName;
  for (int32_t i = 0; i < source.GetCount(); ++i) {
    const TCatItem* item = source.GetItemAt(i);
    if (!item || item->GetPredefinied()) continue;
    std::unique_ptr<TStreamableObject> copy;
    item->GetCopy(copy);
    if (auto* material = dynamic_cast<TCatItem*>(copy.get())) {
      copy.release();
      user.InsertItem(std::unique_ptr<TCatItem>(material));
    }
  }
  if (user.IsEmpty()) {
    // No user materials left: an earlier file of them is emptied, a damaged
    // one is kept whole.
    const std::string path = CatalogueFileToSave(fileName);
    if (!damaged.empty() || !IsFile(path)) return true;
    return user.SaveToFile(path, info);
  }
  if (!damaged.empty()) {
    // The save sets the damaged file aside before it writes in its place.
    user.GetItems().FileName = damaged;
    user.GetItems().ReadWhole = false;
  }
  const bool written = TDM_CatMatLam::WriteUserFile(user, info);
  if (user.GetItems().ReadWhole) damaged.clear();
  return written;
}

bool TDM_CatMat::SaveUserMaterials() {
  const bool lam = SaveUserFile(lam_.Cat(), kUserMatLamFileName, *PhysicsGlobals().MatLamFileVerInfo, damagedLamFile_);
  const bool r = SaveUserFile(r_.Cat(), kUserMatRFileName, *PhysicsGlobals().MatRFileVerInfo, damagedRFile_);
  return lam && r;
}

}  // namespace hqz

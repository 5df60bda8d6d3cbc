// The materials a project carries in its file (parts 12 and 14), the
// merging of such copies into the catalogues and the copies of an import.
#include <string>

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/base/physics_messages.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/modules/mat_lam_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "catalogs/physics/modules/mat_r_module.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/checks/error_writer.h"
#include "records/base/scope_guards.h"

namespace hqz {
namespace {

// Below this version the import stream holds the catalogue's plain item list.
constexpr int32_t kImportItemsVersion = -4;

// The used materials of Cat, written without the catalogue's protection.
void WriteUsedMaterials(TCustomCat& cat, TObjectStream& stream) {
  const bool wasProtected = cat.GetDataProtected();
  cat.SetDataProtected(false);
  TFinally restore([&] { cat.SetDataProtected(wasProtected); });
  cat.StoreMaskedToStream(stream, TCatItem::kStateUsed);
}

std::string ReasonOf(const std::exception& e) {
  const auto* own = dynamic_cast<const Exception*>(&e);
  return own ? own->Message() : std::string(e.what());
}

}  // namespace

void TDM_CatMat::ClearUsedMarks() {
  for (TCustomCat* cat : {static_cast<TCustomCat*>(&lam_.Cat()), static_cast<TCustomCat*>(&r_.Cat())})
    for (int32_t i = 0; i < cat->GetCount(); ++i)
      if (TCatItem* item = cat->GetItemAt(i)) item->ObjectState &= ~TCatItem::kStateUsed;
}

void TDM_CatMat::WriteMaterialParts(TObjectStream& stream, IProjectParts& parts) {
  parts.WritePartPosition(stream, kPartMatLam);
  WriteUsedMaterials(lam_.Cat(), stream);
  parts.WritePartPosition(stream, kPartMatR);
  WriteUsedMaterials(r_.Cat(), stream);
}

void TDM_CatMat::ReadMaterialParts(TObjectStream& stream, IProjectParts& parts, TCustomErrorsWriter* diagnostics) {
  for (const int32_t part : {kPartMatLam, kPartMatR}) {
    TCat copies;
    copies.SetSorted(false);
    try {
      if (!parts.SeekPart(stream, part)) continue;
      copies.LoadFromStream(stream);
    } catch (const std::exception& e) {
      // The part is skipped whole; the project still opens.
      if (diagnostics)
        diagnostics->AddErrorItemTexts(0, -1, -1, 0, static_cast<int32_t>(kMsgMaterialPartNotRead),
                                       std::to_string(part), ReasonOf(e));
      continue;
    }
    MergeInto(copies, part == kPartMatLam);
  }
  if (OnProjectCatsRefresh) OnProjectCatsRefresh();
}

void TDM_CatMat::ReadMaterialPartsInOrder(TObjectStream& stream) {
  for (const bool lam : {true, false}) {
    TCat copies;
    copies.SetSorted(false);
    copies.LoadFromStream(stream);
    MergeInto(copies, lam);
  }
  GiveSubstituteIds();
}

void TDM_CatMat::MergeLamMaterials(TCustomCat& copies) { MergeInto(copies, true); }

void TDM_CatMat::MergeRMaterials(TCustomCat& copies) { MergeInto(copies, false); }

void TDM_CatMat::MergeInto(TCustomCat& copies, bool lam) {
  TCustomCat& target = lam ? static_cast<TCustomCat&>(lam_.Cat()) : static_cast<TCustomCat&>(r_.Cat());
  int32_t i = 0;
  while (i < copies.GetCount()) {
    auto* copy = dynamic_cast<TCatMatItem0*>(copies.GetItemAt(i));
    if (!copy || (lam && copy->IsAirLayer())) {
      ++i;
      continue;
    }
    if (TCatMatItem0* existing = FindMaterial(copy->GetDisplaySymbol())) {
      // A system material always wins over the project's copy.
      if (existing->GetPredefinied()) {
        ++i;
        continue;
      }
      if (TCustomCat* own = existing->GetCat()) {
        own->FreeItem(existing);
        // Layers that held the freed material look it up again.
        ++CoreGlobals().DataVersion;
      }
    }
    target.InsertItem(copies.DeleteItemAt(i));
  }
}

void TDM_CatMat::ReadImportMatLam(TObjectStream& stream, int32_t streamVersion) {
  importLam_->Clear();
  if (streamVersion < kImportItemsVersion)
    importLam_->ReadItems(stream);
  else
    importLam_->LoadFromStream(stream);
  importLam_->Relink();
}

void TDM_CatMat::ReadImportMatR(TObjectStream& stream, int32_t streamVersion) {
  importR_->Clear();
  if (streamVersion < kImportItemsVersion)
    importR_->ReadItems(stream);
  else
    importR_->LoadFromStream(stream);
  importR_->Relink();
}

}  // namespace hqz

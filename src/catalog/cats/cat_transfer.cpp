#include "catalog/cats/cat_transfer.h"

#include "catalog/base/catalog_globals.h"
#include "catalog/base/catalog_messages.h"
#include "catalog/cats/custom_cat.h"
#include "core/messages/message_box.h"
#include "core/stream/object_stream.h"
#include "core/text/string_table.h"

namespace hqz {
namespace {

// Items listed in a temporary catalogue leave it again whatever happens.
class TListedItemsRelease {
 public:
  explicit TListedItemsRelease(TCustomCat& cat) : cat_(cat) {}
  ~TListedItemsRelease() { cat_.ReleaseListedItems(); }
  TListedItemsRelease(const TListedItemsRelease&) = delete;
  TListedItemsRelease& operator=(const TListedItemsRelease&) = delete;

 private:
  TCustomCat& cat_;
};

}  // namespace

TProtectionCheckSuspended::TProtectionCheckSuspended() : saved_(CatalogGlobals().ProtectionCheck) {
  CatalogGlobals().ProtectionCheck = false;
}

TProtectionCheckSuspended::~TProtectionCheckSuspended() { CatalogGlobals().ProtectionCheck = saved_; }

std::unique_ptr<TCustomCat> MakeTemporaryCatalogue(const TCustomCat& like) {
  std::unique_ptr<TStreamableObject> obj = like.ClassType().CreateInstance();
  auto temp = std::unique_ptr<TCustomCat>(static_cast<TCustomCat*>(obj.release()));
  temp->SetSortedQuiet(false);
  temp->SetCompareObjectQuiet(like.GetCompareObject());
  temp->SetItemsTypeLookUp(like.GetItemsTypeLookUp());
  temp->Caption = like.Caption;
  temp->Id = like.Id;
  temp->MaxSymbolLength = like.MaxSymbolLength;
  temp->AllowDuplicates = like.AllowDuplicates;
  temp->AllowEmptySymbols = like.AllowEmptySymbols;
  return temp;
}

std::unique_ptr<TCustomCat> ReadCatalogueForImport(const TCustomCat& like, const std::string& fileName,
                                                   TFileVerInfo& info) {
  TProtectionCheckSuspended suspended;
  auto temp = MakeTemporaryCatalogue(like);
  try {
    TFileVerInfo older = info.Older ? *info.Older : info;
    if (info.Older && FileHasVersion(fileName, older))
      temp->LoadFromFile16(fileName, older, false, false);
    else
      temp->LoadFromFile(fileName, info, false, false);
  } catch (const std::exception& e) {
    ShowErrorId(kMsgCatLoadError, {fileName, CatalogueErrorText(e)});
    return nullptr;
  }
  // A file that lost records on the way in would import only a part of itself.
  if (!temp->GetItems().ReadWhole) {
    ShowErrorId(kMsgCatLoadError, {fileName, LoadStr(kTextImportFileDamaged)});
    return nullptr;
  }
  return temp;
}

bool WriteItemsToCatalogueFile(const TCustomCat& like, const std::vector<TCatItem*>& items, const std::string& fileName,
                               TFileVerInfo& info) {
  TProtectionCheckSuspended suspended;
  auto temp = MakeTemporaryCatalogue(like);
  TListedItemsRelease release(*temp);
  for (TCatItem* item : items)
    if (item) temp->ListItem(*item);
  try {
    return temp->SaveToFile(fileName, info);
  } catch (const std::exception& e) {
    ShowError(FormatMessageId(kMsgCatStoreError, {fileName}) + "|" + CatalogueErrorText(e));
    return false;
  }
}

}  // namespace hqz

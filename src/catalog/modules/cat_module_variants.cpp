#include "catalog/modules/cat_module_variants.h"

#include "catalog/base/catalog_globals.h"
#include "core/base/codepage.h"
#include "core/text/cp1250_literal.h"
#include "core/utilities_startup.h"
#include "records/binding/record.h"
#include "records/fields/field_string.h"

namespace hqz {
namespace {

constexpr int32_t kSymbolCatImageIndex = 64;
constexpr uint8_t kPicturesCatId = 121, kBlocksCatId = 221;

const char kSymbolLibraryFilter[] = "Wszystkie pliki (*.*)|*.*|Bloki systemowe (*.sbl)|*.sbl";

TFileVerInfo& DocListSignatures() { return *CatalogGlobals().DocListSignatures; }

}  // namespace

std::string CatFileWithExt(const std::string& fileName, const std::string& tail) {
  const size_t dot = fileName.rfind('.');
  const size_t slash = fileName.find_last_of("/\\");
  const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExt ? fileName.substr(0, dot) : fileName) + tail;
}

// ---- documents ----

HQZ_DEFINE_CLASS(TDM_CatCustomWithDoc, TDM_CatCustom)

TDM_CatCustomWithDoc::TDM_CatCustomWithDoc() {
  indCatDoc_ = CreateComponent<TIndCat>("IndCatDoc");
  indCatDoc_->OnFindCatItemEx = [this](const std::string& symbol, const std::string&, TCatItem*& item) {
    IndCatFindCatItemEx(symbol, item);
  };
  catDoc_ = CreateComponent<TCat>("CatDoc");
  catDoc_->AllowEmptySymbols = false;
  catDoc_->AllowDuplicates = false;
  catDoc_->SetIndCat(indCatDoc_);
  Cat().OnGetDocItems = [this](TCatItem* item, TObjectCollection*& docItems) { CatGetDocItems(item, docItems); };
  PF_Symbol().SetDisplayLength(255);
  PF_Symbol().SetTabDisplayLength(255);
  PF_Symbol().SetTreeDisplayLength(40);
}

void TDM_CatCustomWithDoc::DataModuleCreate() {
  TDM_CatCustom::DataModuleCreate();
  if (catDoc_->FileName.empty()) catDoc_->FileName = CatFileWithExt(Cat().FileName, ".cdoc");
}

void TDM_CatCustomWithDoc::ClearCats() {
  TDM_CatCustom::ClearCats();
  catDoc_->Clear();
}

void TDM_CatCustomWithDoc::OpenSystemCat(bool sorted, bool withDocs, bool withBlocks, bool withPictures) {
  TDM_CatCustom::OpenSystemCat(sorted, withDocs, withBlocks, withPictures);
  if (!withDocs) return;
  indCatDoc_->Reset();
  ReadCatFile(*indCatDoc_, catDoc_->FileName, TCatalogueFolder::Documents, DocListSignatures(), true, true);
  indCatDoc_->Relink();
}

void TDM_CatCustomWithDoc::LoadCat(bool sorted, bool withDocs, bool withBlocks, bool withPictures) {
  TDM_CatCustom::LoadCat(sorted, withDocs, withBlocks, withPictures);
  if (!withDocs) return;
  indCatDoc_->Reset();
  if (!catDoc_->IsEmpty()) return;
  ReadCatFile(*catDoc_, catDoc_->FileName, TCatalogueFolder::Documents, DocListSignatures(), sorted, true);
  catDoc_->Relink();
}

void TDM_CatCustomWithDoc::FinishLoad(bool withDocs) {
  TDM_CatCustom::FinishLoad(withDocs);
  if (!withDocs) return;
  catDoc_->Relink();
  indCatDoc_->Relink();
}

bool TDM_CatCustomWithDoc::FindDocItem(const std::string& symbol, TCatItem*& entry) {
  return FindCatItemCached(symbol, *catDoc_, indCatDoc_, entry);
}

void TDM_CatCustomWithDoc::CatGetDocItems(TCatItem* item, TObjectCollection*& docItems) {
  docItems = nullptr;
  TCatItem* entry = nullptr;
  if (item && FindDocItem(item->GetSymbol(), entry)) docItems = entry->GetDocItems();
}

// ---- pictures ----

HQZ_DEFINE_CLASS(TDM_CatCustomWithPic, TDM_CatCustomWithDoc)

TDM_CatCustomWithPic::TDM_CatCustomWithPic() {
  indCatPictures_ = CreateComponent<TIndCat>("IndCatPictures");
  catPictures_ = CreateComponent<TCat>("CatPictures");
  SetUpSymbolCat(*catPictures_, *indCatPictures_, kPicturesCatId);
  catPictures_->SQLTableName = "catdztpic";
  catPictures_->AllowDuplicates = false;
  catPictures_->OnGetFormEx = [](TComponent*, TCatDisplayMode, TCatItem*, TCustomCatItemForm0*& form) {
    form = nullptr;
  };
  catPicturesDlg_.ListCaption = "Obrazki"_cp;
  catPicturesDlg_.Options = CatDisplayOptions({voSelProd, voSeltyp, voProd});
  catPicturesDlg_.StoreSize = true;
  catPicturesDlg_.SetName("CatPicturesDlg");
  catPictures_->SetEditCatDlg(&catPicturesDlg_);
  catPictures_->SetViewCatDlg(&catPicturesDlg_);
  catPictures_->SetSelectCatDlg(&catPicturesDlg_);

  TPropertyStringField& picture = *(pictureSymbol_ = CreateComponent<TPropertyStringField>("PF_PictureSymbol"));
  picture.SetCaption("Symbol rysunku"_cp);
  picture.SetHint("Rysunek lub zdjęcie wybranego elementu"_cp);
  picture.SetRequired(false);
  picture.SetBtnStyle(btnsArrowDown);
  picture.SetTabDisplayLength(20);
  picture.SetTreeDisplayLength(20);
  picture.SetValueProperty("PictureSymbol");
  picture.OnPullDown = [this](TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText, const std::string& text,
                              int32_t, int32_t, int32_t,
                              int32_t) { PF_PictureSymbolPullDown(sender, onSetText, text); };
  picture.OnHelp = [this](TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText, const std::string& text) {
    PF_PictureSymbolHelp(sender, onSetText, text);
  };
  picture.SetRecord(&R_CatItem());

  Cat().SetPicturesCat(catPictures_);
  IndCat().SetPicturesCat(catPictures_);
}

void TDM_CatCustomWithPic::SetUpSymbolCat(TCat& cat, TIndCat& indCat, uint8_t id) {
  indCat.ImageIndex = kSymbolCatImageIndex;
  indCat.Id = id;
  cat.ImageIndex = kSymbolCatImageIndex;
  cat.SetTabImageIndex(kSymbolCatImageIndex);
  cat.Id = id;
  cat.DefaultExt = "sbl";
  cat.Filter = ToCp1250(kSymbolLibraryFilter);
  cat.FilterIndex = 2;
  cat.AllowEmptySymbols = true;
  cat.SetIndCat(&indCat);
  const TCustomCat::TFileEvent loadItems = [](TCustomCat&, std::string&, TFileVerInfo*&, bool& useDefault) {
    useDefault = true;
  };
  cat.OnLoadItems = loadItems;
  cat.OnStoreItems = loadItems;
  cat.OnInsertItem = [](TCustomCat&, TCatItem*, bool& canDoIt) { canDoIt = true; };
  // Pictures and blocks are not made in these catalogues.
  cat.OnGetNewItem = [](TCustomCat&, std::unique_ptr<TCatItem>& item) { item.reset(); };
  cat.OnBeginSQLExport = [](TCustomCat&, bool& useDefaultProc) { useDefaultProc = false; };
  cat.OnItemSelChange = [this](TCustomCat& sender, TCatItem* item, bool getData) {
    CatPicturesItemSelChange(sender, item, getData);
  };
}

void TDM_CatCustomWithPic::DataModuleCreate() {
  TDM_CatCustomWithDoc::DataModuleCreate();
  if (catPictures_->FileName.empty()) catPictures_->FileName = CatFileWithExt(Cat().FileName, "_Obrazki.sbl");
}

void TDM_CatCustomWithPic::LoadSymbolCat(TCat& cat, TIndCat& indCat, bool read) {
  if (!read) return;
  indCat.Reset();
  if (!cat.IsEmpty()) return;
  ReadCatFile(cat, cat.FileName, TCatalogueFolder::Program, SymbolLibrarySignatures(), false, false);
  cat.Relink();
}

void TDM_CatCustomWithPic::OpenSymbolCat(TCat& cat, TIndCat& indCat, bool sorted, bool read) {
  cat.Reset();
  cat.SetSorted(sorted);
  if (!read) return;
  ReadCatFile(indCat, cat.FileName, TCatalogueFolder::Program, SymbolLibrarySignatures(), false, true);
  indCat.Relink();
}

void TDM_CatCustomWithPic::ClearSymbolCat(TCat& cat) { cat.FreeItemsWithoutFlags(TCatItem::kPredefinied); }

void TDM_CatCustomWithPic::ClearCats() {
  TDM_CatCustomWithDoc::ClearCats();
  ClearSymbolCat(*catPictures_);
}

void TDM_CatCustomWithPic::OpenSystemCat(bool sorted, bool withDocs, bool withBlocks, bool withPictures) {
  TDM_CatCustomWithDoc::OpenSystemCat(sorted, withDocs, withBlocks, withPictures);
  OpenSymbolCat(*catPictures_, *indCatPictures_, sorted, withPictures);
}

void TDM_CatCustomWithPic::LoadCat(bool sorted, bool withDocs, bool withBlocks, bool withPictures) {
  TDM_CatCustomWithDoc::LoadCat(sorted, withDocs, withBlocks, withPictures);
  LoadSymbolCat(*catPictures_, *indCatPictures_, withPictures);
}

void TDM_CatCustomWithPic::FinishLoad(bool withDocs) {
  TDM_CatCustomWithDoc::FinishLoad(withDocs);
  catPictures_->Relink();
  indCatPictures_->Relink();
}

void TDM_CatCustomWithPic::SaveSymbolCats() { WriteCatFile(*catPictures_, SymbolLibrarySignatures()); }

void TDM_CatCustomWithPic::CatPicturesItemSelChange(TCustomCat& sender, TCatItem* newItem, bool getDataFromItem) {
  TCustomQKDBRecord* record = CatModuleHooks().BlockRecord;
  if (!record) return;
  if (getDataFromItem) record->PostControlInputs();
  if (!sender.ViewEx && !sender.SelectEx && sender.DisplayMode != cdmEditItems) return;
  if (!newItem) {
    record->FastLinkObject(nullptr);
    return;
  }
  record->LinkObject(newItem);
  if (ICatItemForms* forms = CatModuleHooks().ItemForms)
    if (TCustomCatItemForm0* form = forms->CatForm(sender); form && form->OnItemSelChange)
      form->OnItemSelChange(*this, newItem, false);
}

void TDM_CatCustomWithPic::CatPicturesDrawCatItem(TCanvas& canvas, const TRect& rect, TCatItem& item) {
  if (const auto& draw = CatModuleHooks().DrawCatBlockListItem) draw(canvas, rect, item);
}

void TDM_CatCustomWithPic::CatPicturesMeasureCatItem(int32_t& height) { height = CatModuleHooks().BlockListRowHeight; }

void TDM_CatCustomWithPic::PF_PictureSymbolPullDown(TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText,
                                                    const std::string& text) {
  catPictures_->EditItemsNotify(text, [&sender, &onSetText](TComponent&, const std::string& chosen) {
    if (onSetText) onSetText(&sender, chosen, {});
  });
}

// ---- blocks ----

HQZ_DEFINE_CLASS(TDM_CatCustomWithBloAndPic, TDM_CatCustomWithPic)

TDM_CatCustomWithBloAndPic::TDM_CatCustomWithBloAndPic() {
  indCatBlocks_ = CreateComponent<TIndCat>("IndCatBlocks");
  catBlocks_ = CreateComponent<TCat>("CatBlocks");
  catBlocks_->Caption = "Bloki"_cp;
  SetUpSymbolCat(*catBlocks_, *indCatBlocks_, kBlocksCatId);
  catBlocks_->AllowDuplicates = true;
  // CatBlocksGetFormEx: blocks have no item form.
  catBlocks_->OnGetFormEx = [](TComponent*, TCatDisplayMode, TCatItem*, TCustomCatItemForm0*& form) { form = nullptr; };
  catBlocksDlg_.ListCaption = "Bloki"_cp;
  catBlocksDlg_.Options = CatDisplayOptions({voInfoItemBtn, voSelProd, voSeltyp});
  catBlocksDlg_.StoreSize = true;
  catBlocksDlg_.SetName("CatBlocksDlg");
  catBlocks_->SetEditCatDlg(&catBlocksDlg_);
  catBlocks_->SetViewCatDlg(&catBlocksDlg_);
  catBlocks_->SetSelectCatDlg(&catBlocksDlg_);
  IndCat().SetPicturesCat(nullptr);
}

void TDM_CatCustomWithBloAndPic::DataModuleCreate() {
  TDM_CatCustomWithPic::DataModuleCreate();
  if (catBlocks_->FileName.empty()) catBlocks_->FileName = CatFileWithExt(Cat().FileName, ".sbl");
}

void TDM_CatCustomWithBloAndPic::ClearCats() {
  TDM_CatCustomWithPic::ClearCats();
  ClearSymbolCat(*catBlocks_);
}

void TDM_CatCustomWithBloAndPic::OpenSystemCat(bool sorted, bool withDocs, bool withBlocks, bool withPictures) {
  TDM_CatCustomWithPic::OpenSystemCat(sorted, withDocs, withBlocks, withPictures);
  OpenSymbolCat(*catBlocks_, *indCatBlocks_, sorted, withBlocks);
}

void TDM_CatCustomWithBloAndPic::LoadCat(bool sorted, bool withDocs, bool withBlocks, bool withPictures) {
  TDM_CatCustomWithPic::LoadCat(sorted, withDocs, withBlocks, withPictures);
  LoadSymbolCat(*catBlocks_, *indCatBlocks_, withBlocks);
}

void TDM_CatCustomWithBloAndPic::FinishLoad(bool withDocs) {
  TDM_CatCustomWithPic::FinishLoad(withDocs);
  catBlocks_->Relink();
  indCatBlocks_->Relink();
}

void TDM_CatCustomWithBloAndPic::SaveSymbolCats() {
  TDM_CatCustomWithPic::SaveSymbolCats();
  WriteCatFile(*catBlocks_, SymbolLibrarySignatures());
}

}  // namespace hqz

/*
 * Wires one kind of building-component catalogue together: the constructor creates the catalogues,
 * records and tree columns and routes catalogue events to the handlers further down. Selecting a
 * component links record_ to it, which takes the common record of bc_ along, and then checks and
 * redraws it through CurrentItemChanged. Input goes the other way: CatGetDataFromControls closes
 * open table edits, lets the records take their controls' text and reports whether something
 * changed. The common record lives in bc_, so links are pushed, popped and refreshed on both
 * records together.
 */
#include "catalogs/physics/modules/bc_kind_module.h"

#include "catalog/base/catalog_globals.h"
#include "catalog/cats/cat_item.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/items/mat_cat_item.h"
#include "catalog/modules/cat_custom_module.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/modules/bc_module.h"
#include "core/base/core_globals.h"
#include "core/text/cp1250_literal.h"
#include "core/text/text_utils.h"
#include "records/base/scope_guards.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_float.h"
#include "records/fields/field_string.h"
#include "records/tables/db_tab_data.h"
#include "shell/errors_module.h"

namespace hqz {
namespace {

// The RunMode value during which RefreshItemViews leaves the views alone.
constexpr int32_t kCalculationRunning = 1;

// Every field of the record takes the input of its controls; true when a
// field's text changed by it.
bool TakeControlInputs(TCustomQKDBRecord& record) {
  // The texts are kept by field index, so a null field still gets a blank entry; skipping it would
  // shift the later comparisons. A value that comes back with the same text does not count as a
  // change.
  std::vector<std::string> before;
  for (int32_t i = 0; i < record.GetFieldCount(); ++i)
    before.push_back(record.GetField(i) ? record.GetField(i)->GetText() : std::string());
  record.PostControlInputs();
  for (int32_t i = 0; i < record.GetFieldCount(); ++i)
    if (TCustomQKField* f = record.GetField(i); f && f->GetText() != before[static_cast<size_t>(i)]) return true;
  return false;
}

}  // namespace

HQZ_DEFINE_CLASS(TDM_CatBCKind, TCatDataModule)

TDM_CatBCKind::TDM_CatBCKind(TDM_CatBC& bc) : bc_(bc) {
  indCat_ = CreateComponent<TIndCat>("IndCat");
  cat_ = CreateComponent<TCat>("Cat");
  indCatDoc_ = CreateComponent<TIndCat>("IndCatDoc");
  tempCatDoc_ = CreateComponent<TCat>("TempCatDoc");
  indCatPictures_ = CreateComponent<TIndCat>("IndCatPictures");
  catPictures_ = CreateComponent<TCat>("CatPictures");
  // Cat works on top of IndCat, and the picture catalogue on top of its own index in the same way.
  cat_->SetIndCat(indCat_);
  catPictures_->SetIndCat(indCatPictures_);
  cat_->SetDialogs(&CatDlg, &CatManDlg);
  indCat_->SetViewCatDlg(&IndCatDlg);
  indCat_->SetSelectCatDlg(&IndCatDlg);
  indCat_->SetCatManagerDlg(&IndCatManDlg);
  catPictures_->SetDialogs(&CatPicturesDlg, nullptr);
  catPictures_->Caption = "Przegrody - Obrazki"_cp;
  catPictures_->ImageIndex = 64;
  catPictures_->SetTabImageIndex(64);
  catPictures_->Id = 121;
  indCatPictures_->Id = 121;
  indCatPictures_->ImageIndex = 64;
  catPictures_->DefaultExt = "sbl";
  catPictures_->Filter = "Wszystkie pliki (*.*)|*.*|Bloki systemowe (*.sbl)|*.sbl"_cp;
  catPictures_->SQLTableName = "catbcpic";
  catPictures_->FilterIndex = 2;
  catPictures_->AllowEmptySymbols = true;
  catPictures_->AllowDuplicates = false;
  CatPicturesDlg.ListCaption = "Obrazki"_cp;
  CatPicturesDlg.Options = CatDisplayOptions({voSelProd, voSeltyp, voProd});
  CatPicturesDlg.StoreSize = true;

  indCat_->OnItemSelChange = [this](TCustomCat& sender, TCatItem* item, bool getData) {
    CatItemSelChange(sender, item, getData);
  };
  indCat_->OnGetFormEx = [this](TComponent* sender, TCatDisplayMode mode, TCatItem* item, TCustomCatItemForm0*& form) {
    CatGetFormEx(sender, mode, item, form);
  };
  // FindItem is pure virtual here. The lambda calls it only when the event fires, so it reaches
  // the derived kind's version; a direct call from this constructor could not. The second string
  // of the event is ignored.
  indCat_->OnFindCatItemEx = [this](const std::string& symbol, const std::string&, TCatItem*& item) {
    FindItem(symbol, item);
  };
  indCatDoc_->OnFindCatItemEx = [this](const std::string& symbol, const std::string&, TCatItem*& item) {
    FindDocItem(symbol, item);
  };
  // Must follow the assignments to indCat_ above: WireCatalogue copies two of its handlers, and
  // before them it would copy empty ones.
  WireCatalogue(*cat_);
  const TCustomCat::TFileEvent defaultRoutine = [](TCustomCat&, std::string&, TFileVerInfo*&, bool& useDefault) {
    useDefault = true;
  };
  cat_->OnLoadItems = defaultRoutine;
  cat_->OnStoreItems = defaultRoutine;
  cat_->OnInsertItem = [](TCustomCat&, TCatItem*, bool& canDoIt) { canDoIt = true; };
  cat_->SearchEx = false;
  cat_->AllowEmptySymbols = false;
  cat_->AllowDuplicates = false;
  cat_->VisibleIfEmpty = true;

  record_ = CreateComponent<TQKDBRecord>("R_CatItem");
  // The common record follows this one to the same object, with the same kind of link.
  record_->OnLinkObject = [this](TCustomQKDBRecord&) { bc_.R_CatItemCommon().LinkObject(record_->LinkedObject()); };
  record_->OnFLinkObject = [this](TCustomQKDBRecord&) {
    bc_.R_CatItemCommon().FastLinkObject(record_->LinkedObject());
  };

  treeList_ = CreateComponent<TQKDBRecord>("R_TreeList");
  PF2_Symbol = CreateComponent<TPropertyStringField>("PF2_Symbol");
  PF2_Symbol->SetValueProperty("Symbol");
  // The tree columns take the component module's fields as their source, so bc_ must have built
  // PF_Symbol and PF_Description before a kind is constructed.
  PF2_Symbol->SetSourceField(bc_.PF_Symbol);
  PF2_Symbol->SetCharCase(ecUpperCase);
  PF2_Symbol->SetMaxLength(10);
  PF2_Symbol->SetDisplayLength(10);
  PF2_Symbol->SetTabDisplayLength(13);
  PF2_Symbol->SetTreeDisplayLength(15);
  PF2_Symbol->SetRecord(treeList_);
  PF2_Description = CreateComponent<TPropertyStringField>("PF2_Description");
  PF2_Description->SetValueProperty("D_Description");
  PF2_Description->SetDefaultValueProperty("Description");
  PF2_Description->SetSourceField(bc_.PF_Description);
  PF2_Description->SetRequired(false);
  PF2_Description->SetMaxLength(40);
  PF2_Description->SetDisplayLength(60);
  PF2_Description->SetTabDisplayLength(55);
  PF2_Description->SetTreeDisplayLength(20);
  PF2_Description->SetLenCompare(true);
  PF2_Description->SetRecord(treeList_);
  // Makes one read-only numeric column of the tree list; D and U differ only in their texts and in
  // the property they read.
  const auto result = [this](const char* name, TCpText caption, const char* tab, TCpText hint, TCpText units,
                             const char* property) {
    auto* field = CreateComponent<TPropertyFloatField>(name);
    field->SetCaption(std::string(caption));
    field->SetTabCaption(tab);
    field->SetHint(std::string(hint));
    field->SetUnits(std::string(units));
    field->SetValueProperty(property);
    field->SetReadOnly(true);
    field->SetNumFp(3);
    field->SetRecord(treeList_);
    return field;
  };
  PF2_D = result("PF2_D", "Grubość G"_cp, "G", "Narzucona grubość przegrody, [m]."_cp, "m"_cp, "D");
  PF2_U = result("PF2_U", "Współczynnik przenikania ciepła U"_cp, "U",
                 "Współczynnik przenikania ciepła U, [W/m2·K]."_cp, "W/m!+2!=·K"_cp, "U");

  // The dialogs of Cat and IndCat draw their columns from the one treeList_ record, so a change to
  // a PF2 field shows in both.
  for (TCatDlgTreeList* dlg : {&CatDlg, &IndCatDlg}) {
    dlg->StoreSize = true;
    dlg->MaxDisplayTreeLevel = 0;
    dlg->QKDBColumnsRecord = treeList_;
    dlg->DragEnabled = false;
    dlg->GraphPaintStyle = tlgp_Glyph;
  }
  for (TCatManagerDlg* dlg : {&CatManDlg, &IndCatManDlg}) {
    dlg->Options = CatDisplayOptions({voInfoItemBtn, voInfoProdBtn, voSelProd, voSeltyp, voProd});
    dlg->SelNoLimit = 48;
    dlg->StoreSize = true;
  }
}

TDM_CatBCKind::~TDM_CatBCKind() {
  // The common record is cleared only while it points at this kind's component, so a link set by
  // the other kind stays. The comparison needs record_ still linked, hence the order of the two
  // lines.
  if (bc_.R_CatItemCommon().LinkedObject() == record_->LinkedObject()) bc_.R_CatItemCommon().ForceLinkedObject(nullptr);
  record_->ForceLinkedObject(nullptr);
}

void TDM_CatBCKind::WireCatalogue(TCustomCat& cat) {
  cat.OnGetDocItems = [this](TCatItem* item, TObjectCollection*& docItems) {
    TCatItem* entry = nullptr;
    // A null item, or a symbol without a documentation entry, gives a null collection; entry is
    // read only after a successful find.
    docItems = item && FindDocItem(item->GetSymbol(), entry) ? entry->GetDocItems() : nullptr;
  };
  cat.OnGetFormEx = indCat_->OnGetFormEx;
  cat.OnGetNewItem = [this](TCustomCat&, std::unique_ptr<TCatItem>& item) { CatGetNewItem(item); };
  cat.OnItemSelChange = indCat_->OnItemSelChange;
  // This path uses only modes 1 and 0: validation asks the controls first, otherwise the input is
  // taken without asking. The first bool of the event is ignored.
  cat.OnGetDataFromControls = [this](TCustomCat&, TCatItem* item, bool, bool validateMode, bool& modified,
                                     bool& result) {
    CatGetDataFromControls(item, validateMode ? 1 : 0, modified, result);
  };
}

void TDM_CatBCKind::SetUpCatalogues(int32_t helpContext, const std::string& caption) {
  // The casts are needed because a braced list in a range-for must have one element type, and
  // TCat* and TIndCat* differ.
  for (TCustomCat* c : {static_cast<TCustomCat*>(cat_), static_cast<TCustomCat*>(indCat_)}) {
    c->HelpContext = helpContext;
    c->Caption = caption;
    c->ImageIndex = 3;
    c->SetTabImageIndex(4);
    c->Id = 0;
  }
  treeList_->Caption = caption;
}

void TDM_CatBCKind::ReadSettings() {
  // The prefixes keep the settings of the two catalogues apart; SaveSettings must use the same
  // ones or the stored values are not found again.
  ReadCatSettings(*cat_, "Cat\\");
  ReadCatSettings(*indCat_, "IndCat\\");
}

void TDM_CatBCKind::SaveSettings() {
  WriteCatSettings(*cat_, "Cat\\");
  WriteCatSettings(*indCat_, "IndCat\\");
}

// ---- links and views ----

void TDM_CatBCKind::PushItemLink() {
  // Both records are pushed, and PopItemLink pops both, so that they return to the same component.
  // Each push needs its pop.
  bc_.R_CatItemCommon().PushLinkedObject();
  record_->PushLinkedObject();
}

void TDM_CatBCKind::PopItemLink() {
  bc_.R_CatItemCommon().PopLinkedObject();
  record_->PopLinkedObject();
}

TCatItem* TDM_CatBCKind::CurrentItem() const { return dynamic_cast<TCatItem*>(record_->LinkedObject()); }

// Null when nothing is linked and also when the linked object is not a building component, so
// callers have to test it.
TCatBCItem* TDM_CatBCKind::CurrentBCItem() const { return dynamic_cast<TCatBCItem*>(record_->LinkedObject()); }

bool TDM_CatBCKind::ItemControlsAccept() {
  // Both are asked, whatever the first answers.
  const bool own = record_->AllControlsAccept(false);
  const bool common = bc_.R_CatItemCommon().AllControlsAccept(false);
  return own && common;
}

void TDM_CatBCKind::RefreshItemViews() {
  // While a calculation runs, none of the views below is refreshed.
  if (CoreGlobals().RunMode == kCalculationRunning) return;
  record_->RefreshViews(-1, false);
  bc_.R_CatItemCommon().RefreshViews(-1, false);
  // The bridge record is unlinked before its refresh, so its controls show no bridge until a row
  // is entered again; CatItemSelChange enters the first row afterwards.
  bc_.R_DefThernalBridge().FastLinkObject(nullptr);
  bc_.R_DefThernalBridge().RefreshViews(-1, false);
}

bool TDM_CatBCKind::FindDocItem(const std::string& symbol, TCatItem*& entry) {
  return FindCatItemCached(symbol, *tempCatDoc_, indCatDoc_, entry);
}

// ---- check and recalculation ----

void TDM_CatBCKind::CheckCurrentItem() {
  TCatItem* item = CurrentItem();
  if (!item || InUse()) return;
  // Declared before the busy guard and therefore destroyed after it: the error level is updated
  // once the module is no longer marked busy by this call, even if the check throws.
  TFinally level([] { UpdateItemErrorLevel(); });
  TCatModuleBusy busy(*this);
  // The answer is not used: the component is checked whether or not its controls accept their
  // text.
  ItemControlsAccept();
  if (TDM_Errors* errors = DM_Errors()) errors->ItemErrData().CheckObject(item, true);
}

void TDM_CatBCKind::CurrentItemChanged() {
  // Hands the check and the refresh over as callbacks, so ItemChanged decides when each one runs.
  // RecalcCurrentItem wraps the same call in a content refresh.
  ItemChanged(
      CurrentItem(), [this] { CheckCurrentItem(); }, [this] { RefreshItemViews(); });
}

void TDM_CatBCKind::RecalcCurrentItem() {
  WithContentRefresh([this] { CurrentItemChanged(); });
}

void TDM_CatBCKind::ClearCats() {
  cat_->Clear();
  catPictures_->Clear();
  tempCatDoc_->Clear();
}

// ---- the catalogue file ----

bool TDM_CatBCKind::LoadCatFile(const std::string& fileName, bool showError) {
  // The old contents go before the read, so a failed load does not bring them back. FileName is
  // set whatever the outcome; only the returned flag tells whether the file was read whole.
  cat_->Clear();
  TDM_CatCustom::ReadCatFile(*cat_, fileName, TCatalogueFolder::Program, CatFileVerInfo(), false, showError);
  cat_->Relink();
  cat_->FileName = fileName;
  return cat_->GetItems().ReadWhole;
}

bool TDM_CatBCKind::SaveCatFile(const std::string& fileName) {
  // WriteCatFile is given no name of its own, so FileName has to be set first. It keeps the new
  // name even when the write fails.
  cat_->FileName = fileName;
  return TDM_CatCustom::WriteCatFile(*cat_, CatFileVerInfo());
}

// ---- handlers ----

void TDM_CatBCKind::CatItemSelChange(TCustomCat& sender, TCatItem* newItem, bool getDataFromItem) {
  // The event has two uses. With this flag set, the input of the current controls is collected and
  // the selection stays as it is; newItem is not looked at.
  if (getDataFromItem) {
    TCatModuleBusy busy(*this);
    const bool wasModified = sender.GetModified();
    bool modified = wasModified;
    // The flag can only be raised here: a catalogue that was modified before stays so even if this
    // take finds no change.
    if (sender.GetDataFromControls(nullptr, modified, false, false)) sender.SetModified(wasModified || modified);
    return;
  }
  // Outside the extended view, the extended selection and the edit mode, a selection does not
  // touch the records.
  if (!sender.ViewEx && !sender.SelectEx && sender.DisplayMode != cdmEditItems) return;
  if (!newItem) {
    record_->FastLinkObject(nullptr);
    return;
  }
  // Such an item is only linked: it skips the check, the bridge table and the form's own handler.
  if (dynamic_cast<TMatCatItem*>(newItem)) {
    record_->LinkObject(newItem);
    return;
  }
  {
    // The guard covers the linking alone. It ends with this block, because CheckCurrentItem,
    // reached through CurrentItemChanged, returns at once while the module is in use.
    TCatModuleBusy busy(*this);
    record_->FastLinkObject(newItem);
  }
  CurrentItemChanged();
  TDBTabData& bridges = bc_.TD_DefThernalBridge();
  // Entering the first cell makes the first bridge current again after RefreshItemViews has
  // unlinked the bridge record. An empty table is left alone.
  if (bridges.GetCount() > 0) bridges.EnterRowCell(0, 0);
  if (ICatItemForms* forms = CatModuleHooks().ItemForms)
    if (TCustomCatItemForm0* form = forms->CatForm(sender); form && form->OnItemSelChange)
      form->OnItemSelChange(*this, newItem, false);
}

void TDM_CatBCKind::CatGetFormEx(TComponent* sender, TCatDisplayMode displayMode, TCatItem* item,
                                 TCustomCatItemForm0*& form) {
  // The component is unlinked before the form is kept, replaced or dropped, so no form is set up
  // against the one selected before.
  record_->FastLinkObject(nullptr);
  if (!item) {
    form = nullptr;
    return;
  }
  // The form's Tag holds the registration code of its item type, so moving between two items of
  // one type keeps the form.
  if (form && form->Tag == item->GetRegistrationCode()) return;
  ICatItemForms* forms = CatModuleHooks().ItemForms;
  form = forms ? forms->CreateItemForm(*item, sender, form, displayMode) : nullptr;
}

std::vector<TDBTabData*> TDM_CatBCKind::ItemTables() const { return {&bc_.TD_DefThernalBridge()}; }

std::vector<TCustomQKDBRecord*> TDM_CatBCKind::InputRecords() const { return {record_, &bc_.R_CatItemCommon()}; }

void TDM_CatBCKind::CatGetDataFromControls(TCatItem* item, int32_t mode, bool& modified, bool& accepted) {
  // A null item leaves the link as it is, and the input then goes to the component already linked.
  if (item) record_->FastLinkObject(item);
  const auto postTables = [this] {
    for (TDBTabData* table : ItemTables()) table->PostEdit();
  };
  switch (mode) {
    case 2:
      // Mode 2 still closes open table edits before it asks, but it takes no control input and
      // leaves modified alone.
      postTables();
      accepted = ItemControlsAccept();
      return;
    case 1:
      // A refusal returns before a table edit is posted or a field is changed. On success accepted
      // keeps the caller's value, as it does in mode 0.
      if (!ItemControlsAccept()) {
        accepted = false;
        return;
      }
      [[fallthrough]];
    case 0: {
      postTables();
      bool changed = false;
      // TakeControlInputs stands left of the || on purpose: the other way round, the first changed
      // record would stop the later ones from taking their input.
      for (TCustomQKDBRecord* record : InputRecords()) changed = TakeControlInputs(*record) || changed;
      for (TDBTabData* table : ItemTables()) changed = table->Modified || changed;
      // Only ever raised: if the caller passes true and nothing changed, it stays true.
      modified = modified || changed;
      return;
    }
    default: return;
  }
}

std::string TDM_CatBCKind::PF2_SymbolGetValueHint(TCatBCItem& item) const {
  std::string u;
  // PF2_U reads through treeList_, which may stand on another component, so its text is fetched
  // inside DoFor for this one. The last line of the hint joins the tab caption "U", that text and
  // the units.
  treeList_->DoFor(&item, [&] { u = PF2_U->GetDisplayText(); });
  return "!B" + TrimStr(item.GetSymbol()) + "!b\r\n" + TrimStr(item.GetDescription()) + "\r\n\r\n" +
         PF2_U->GetTabCaption() + ": " + u + " " + PF2_U->GetUnits();
}

}  // namespace hqz

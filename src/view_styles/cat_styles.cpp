/*
 * Builds the style catalogue with its dialogs, type lookup and item record, and wires them
 * together once, in the constructor. A change of selection links the record to the selected item,
 * and the two property fields then work on that item's symbol and description. The catalogue's
 * contents come and go with each operation on a view, while these objects stay for the module's
 * whole life.
 */
#include "view_styles/cat_styles.h"

#include <vector>

#include "catalog/base/catalogue_paths.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/modules/cat_data_module.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/record.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "view_styles/view_styles_messages.h"

namespace hqz {
namespace {

// The catalogue's item types: a lookup that also answers the catalogue.
class TStyleTypesLookUp : public TLookUp, public ICatTypeLookUp {
  HQZ_CLASS(TStyleTypesLookUp)
 public:
  // The answer points into info_, which the next id that is found overwrites; copy what is needed
  // before asking for another type. An unknown id gives null and leaves info_ as it was.
  const TCatTypeInfo* FindType(int32_t id) const override {
    const TCustomLookUpItem* item = ItemById(id);
    if (!item) return nullptr;
    info_ = {item->GetCaption(), item->GetHint(), item->GetImageIndex()};
    return &info_;
  }

 private:
  mutable TCatTypeInfo info_;
};
HQZ_DEFINE_CLASS(TStyleTypesLookUp, TLookUp)

// The one type of the items (every new item has type 0).
constexpr int32_t kStyleType = 0;

constexpr int32_t kMaxStyleSymbolLength = 255;

}  // namespace

HQZ_DEFINE_CLASS(TDM_CatStyles, TComponent)

std::string StyleFileName(const TCustomItemViewFormat& node) {
  // The walk goes from the component outwards, so the names are joined in reverse. A component
  // "Grid" with an unnamed owner, itself owned by "Main", collects "Grid", "Main" and gives
  // "Main_Grid.for". Renaming a component or an owner therefore leads to another file, and the
  // formats saved under the old name are no longer found.
  std::vector<const std::string*> names;
  for (const TComponent* c = node.Component; c; c = c->Owner())
    if (!c->Name().empty()) names.push_back(&c->Name());
  if (names.empty()) return {};
  std::string fileName;
  for (auto it = names.rbegin(); it != names.rend(); ++it) fileName += (fileName.empty() ? "" : "_") + **it;
  return fileName + ".for";
}

TDM_CatStyles::TDM_CatStyles() : signatures_("VTRCDSTY1.60", "", "", "", "", true, nullptr) {
  SetName("DM_CatStyles");
  auto* types = CreateComponent<TStyleTypesLookUp>("LUp_Types");
  types->GetItemList().Add(std::make_unique<TLookUpItem>("Format"_cp, kStyleType));
  types_ = types;

  const std::string_view caption = "Katlog formatów"_cp;
  indCatViewFormatStyle_ = CreateComponent<TIndCat>("IndCatViewFormatStyle");
  indCatViewFormatStyle_->Caption = std::string(caption);
  indCatViewFormatStyle_->OnFindCatItemEx = [this](const std::string& symbol, const std::string&, TCatItem*& item) {
    item = indCatViewFormatStyle_->FindBySymbol(symbol);
  };

  TCat& cat = *(catViewFormatStyle_ = CreateComponent<TCat>("CatViewFormatStyle"));
  cat.Caption = std::string(caption);
  cat.DefaultExt = "for";
  cat.Filter = "Wszystkie pliki (*.*)|*.*|Formaty (*.for)|*.for"_cp;
  cat.FilterIndex = 2;
  cat.OpenTitle = "Otwórz style"_cp;
  cat.StoreTitle = "Zachowaj style"_cp;
  // CheckEditedItem applies the same two rules before SaveAsStyle inserts an item; keep both
  // places in step.
  cat.AllowEmptySymbols = false;
  cat.AllowDuplicates = false;
  cat.HelpContext = kHelpCatViewFormatStyle;
  cat.SetItemsTypeLookUp(types);
  cat.SetIndCat(indCatViewFormatStyle_);
  // Items are read and written by the catalogue's own routines; new items
  // and table editing come from nowhere else.
  cat.OnGetNewItem = [](TCustomCat&, std::unique_ptr<TCatItem>&) {};
  cat.OnTabEdit = [](TComponent*) {};
  cat.OnItemSelChange = [this](TCustomCat& sender, TCatItem* item, bool) { ItemSelChange(sender, item); };

  for (TCatDlgTreeList* dialog : {&catDlg_, &indCatDlg_}) {
    dialog->ListCaption = "Symbole formatów"_cp;
    dialog->HelpContext = kHelpCatDlgViewFormatStyle;
    dialog->StoreSize = true;
  }
  catDlg_.SetName("CatDlgViewFormatStyle");
  indCatDlg_.SetName("IndCatDlgViewFormatStyle");
  cat.SetDialogs(&catDlg_, nullptr);
  indCatViewFormatStyle_->SetViewCatDlg(&indCatDlg_);
  indCatViewFormatStyle_->SetSelectCatDlg(&indCatDlg_);

  record_ = CreateComponent<TQKDBRecord>("R_CatViewFormatStyleItem");
  auto* symbol = CreateComponent<TPropertyStringField>("PF_Symbol");
  symbol->SetCaption("Symbol"_cp);
  symbol->SetHint("Symbol formatu."_cp);
  symbol->SetMaxLength(kMaxStyleSymbolLength);
  symbol->SetRequired(true);
  symbol->SetValueProperty("Symbol");
  // Blank and repeated symbols are refused when the edit dialog closes.
  symbol->OnCheckText = [](TCustomQKField&, bool, bool, const std::string&, uint8_t& result, bool& useDefaultProc) {
    // Turning the default check off leaves the decision to CheckEditedItem, which reads the symbol
    // from the item after the field has written it there.
    result = 0;
    useDefaultProc = false;
  };
  symbol->SetRecord(record_);
  symbol_ = symbol;
  auto* description = CreateComponent<TPropertyStringField>("PF_Description");
  description->SetCaption("Opis"_cp);
  description->SetHint("Opis formatu."_cp);
  description->SetRequired(false);
  description->SetValueProperty("D_Description");
  description->SetDefaultValueProperty("Description");
  description->SetRecord(record_);
  description_ = description;

  const std::string formats = CatalogueFolderOf(TCatalogueFolder::Formats);
  // The key contains Name(), so SetName has to run before this: it becomes
  // "CatViewFormatStyle\DM_CatStyles".
  ReadCatSettings(cat, "CatViewFormatStyle\\" + Name(), formats);
  ReadCatSettings(*indCatViewFormatStyle_, "IndCatViewFormatStyle\\" + Name(), formats);
}

// Runs before the base class is destroyed, while the record and the catalogue, both owned as
// components, still exist; the record must not keep a link to an item that goes with the
// catalogue.
TDM_CatStyles::~TDM_CatStyles() { record_->LinkObject(nullptr); }

// Searches only what is loaded now. StoreStylesAndReset empties the catalogue at the end of an
// operation, so a found item must not be kept beyond it.
TCatItem* TDM_CatStyles::FindStyle(const std::string& symbol) { return catViewFormatStyle_->FindBySymbol(symbol); }

void TDM_CatStyles::ItemSelChange(TCustomCat& sender, TCatItem* item) {
  // The record follows the selection only while items are viewed, selected or edited. Other
  // changes of selection must not replace the link, such as the one SaveAsStyle sets to its new
  // item, which is not in the catalogue yet. A null item unlinks the record.
  if (!sender.ViewEx && !sender.SelectEx && sender.DisplayMode != cdmEditItems) return;
  record_->LinkObject(item);
}

}  // namespace hqz

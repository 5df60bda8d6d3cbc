/*
 * Builds the summary of all components and the detailed table in which each multilayer component
 * takes a block of rows, and keeps the lists behind both. Reading the results fills and sorts
 * these lists; FillLists then turns the multilayer list into the first row of each block. A row
 * question goes through LocateRow to a component and a line, and through BlockRows to the record
 * and object shown there. The records are shared by all rows, so what a field shows depends on the
 * object linked at that moment. Whenever the multilayer list or the length of a block changes, the
 * first rows must be counted again.
 */
#include "results/tables/res_bc_module.h"

#include <algorithm>

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/modules/mat_module.h"
#include "core/text/cp1250_literal.h"
#include "core/text/text_utils.h"
#include "records/binding/field_group.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/lookup_item.h"
#include "records/tables/db_tab_data.h"
#include "results/components/res_components.h"
#include "results/components/res_mat_layer.h"
#include "results/modules/res_module.h"
#include "results/modules/result_modules.h"
#include "results/tables/res_bc_wt_errors.h"
#include "results/tables/res_table_fields.h"
#include "shell/system_module.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDM_ResBC, TComponent)

namespace {

constexpr int32_t kHelpResSet = 50002;
constexpr int32_t kHelpRes = 50003;
// The widths of the tables' columns; the number columns are kNumberWidth wide.
constexpr int32_t kNumberWidth = 7;
constexpr TTableWidth kSummaryWidths[] = {{"PF_Symbol", 10},    {"PF_Description", 24}, {"PF_Typ", 24},
                                          {"PF_HumCond", 10},   {"PF_Producer", 14},    {"PF_WTOK", 6},
                                          {"PF_CatSymbol", 16}, {"PF_ConstrType", 4}};
constexpr TTableWidth kLayerWidths[] = {{"PF_LayerRemarks", 20}};
// The cell style of a WT2008 cell of a component without area.
constexpr char kEmptyCellStyle = 45;

// A component placed in no room has no area to be judged by.
bool HasArea(const TCatResBCItem& bc) {
  // No value and zero both count as no area.
  const double area = bc.GetFt();
  return !IsNoValueFloat(area) && area != 0;
}

// One number column of the summary. A hidden column is still built, so it exists as a field but
// starts out invisible.
struct TSummaryDef {
  const char* Name;
  TCpText Caption;
  const char* Property;
  TCpText Units;
  int32_t NumFp;
  bool Hidden;
};

// The order here is the order in which the columns are added. Field name and property may differ,
// as PF_TR reads Ggl, and BuildSummary looks for PF_WTUmax by name to place the WT2008 column
// after it.
constexpr TSummaryDef kSummaryReals[] = {
    {"PF_D", "d"_cp, "D", "m"_cp, 3, false},
    {"PF2_Ri", "R!-i"_cp, "Ri", "m!+2!=·K/W"_cp, 3, false},
    {"PF2_Re", "R!-e"_cp, "Re", "m!+2!=·K/W"_cp, 3, false},
    {"PF2_R", "R"_cp, "R", "m!+2!=·K/W"_cp, 3, false},
    {"PF_U", "U"_cp, "U", "W/m!+2!=·K"_cp, 3, false},
    {"PF_WTUmax", "U!-max!+"_cp, "WTUmax", "W/m!+2!=·K"_cp, 2, false},
    {"PF_QT", "!^F!~!-T"_cp, "QT", "W"_cp, 0, false},
    {"PF_QTu", "!^F!~!-Tu"_cp, "QTu", "W"_cp, 0, false},
    {"PF_QTob", "!^F!~!-Tob"_cp, "QTob", "W"_cp, 0, false},
    {"PF_F", "A"_cp, "F", "m!+2"_cp, 2, false},
    {"PF_FGlass", "A!-Gl"_cp, "FGlass", "m!+2"_cp, 2, false},
    {"PF_GlassShare", "Udział szyb"_cp, "GlassShare", "%"_cp, 1, false},
    {"PF_TR", "g!-G!+"_cp, "Ggl", ""_cp, 2, false},
    {"PF_Ft", "A!-t!+"_cp, "Ft", "m!+2"_cp, 2, false},
    {"PF_FGlt", "A!-Glt!+"_cp, "FGlt", "m!+2"_cp, 2, false},
    {"PF_V", "V!-t!+"_cp, "V", "m!+3"_cp, 3, true},
    {"PF_M", "M!-t!+"_cp, "M", "kg"_cp, 1, true},
    {"PF_Vq", "V!-q"_cp, "Vq", "kJ/K"_cp, 1, true},
    {"PF_QeoT", "Q!-T"_cp, "QeoT", "GJ/rok"_cp, 2, false},
    {"PF_QeoTu", "Q!-Tu"_cp, "QeoTu", "GJ/rok"_cp, 2, false},
    {"PF_Qeos", "Q!-sol"_cp, "Qeos", "GJ/rok"_cp, 2, false},
    {"PF_QeoTob", "Q!-Tob"_cp, "QeoTob", "GJ/rok"_cp, 2, false},
    {"PF_Qeoproc", "Q!-proc"_cp, "Qeoproc", "%"_cp, 1, false},
    {"PF_C", "Współczynnik C"_cp, "Cwin", ""_cp, 2, true},
    {"PF_G", "Współczynnik G"_cp, "Gwin", ""_cp, 2, true},
};

// The layer columns after symbol, thickness and description, each showing
// the layer's property of its name without "PF_Layer"; μ follows δ.
constexpr const char* kLayerReals[] = {"PF_LayerLambda", "PF_LayerRo",    "PF_LayerCW", "PF_LayerR",
                                       "PF_LayerRcor",   "PF_LayerDelta", "PF_LayerRp", "PF_LayerRpcor"};

// Null without the material module; the type column is then given no list.
TCustomLookUp* BCTypes() {
  TDM_CatMat* materials = DM_CatMat();
  return materials ? &materials->LUp_BCTypes() : nullptr;
}

TCustomLookUp* HumConds() {
  TDM_CatMat* materials = DM_CatMat();
  return materials ? &materials->HumCond() : nullptr;
}

// The order of two components by a field of Record; ties by symbol.
template <class T>
void SortByField(std::vector<T*>& items, TCustomQKDBRecord& record, TCustomQKField* field) {
  // No field means no sorting: the items stay in the order they had.
  if (!field) return;
  std::stable_sort(items.begin(), items.end(), [&](T* a, T* b) {
    int order = record.CompareObjectsByField(a, b, field);
    // Equal values fall back to a plain character comparison of the symbols, so upper and lower
    // case differ; items equal in both keep their former order.
    if (order == 0) order = a->GetDisplaySymbol().compare(b->GetDisplaySymbol());
    return order < 0;
  });
}

}  // namespace

// Each visible field gives its caption, a blank and its text. A value field with empty text is
// left out with its caption, while a label stays: with ", " as separator, "L =" 4.00 and an empty
// "H =" give "L = 4.00". The blank that a closing label leaves is trimmed at the end.
std::string JoinedFieldTexts(TCustomQKDBRecord& record, TStreamableObject* object, const std::string& separator) {
  std::string text;
  // The texts must be read inside the call, where the record stands on the given object.
  record.DoFor(object, [&] {
    for (int32_t i = 0; i < record.VisibleFieldCount(); ++i) {
      TCustomQKField* field = record.VisibleField(i);
      if (!field) continue;
      const bool label = dynamic_cast<TLabelField*>(field) != nullptr;
      const std::string value = label ? std::string() : field->GetDisplayText();
      if (!label && value.empty()) continue;
      // The separator goes before each part but the first, so parts left out leave no doubled
      // separators.
      if (!text.empty()) text += separator;
      text += field->GetCaption() + " " + value;
    }
  });
  return TrimRightSpaces(text);
}

// The order is binding: the block records borrow lookups from the summary, the tables take the
// summary and layer records, and the layout needs the finished layer record for its width.
TDM_ResBC::TDM_ResBC() {
  SetName("DM_ResBC");
  BuildSummary();
  BuildLayerRecord();
  BuildBlockRecords();
  BuildTables();
  LayOutBlocks();
  wtErrors_ = CreateComponent<TResBCWTErrorTables>("WTErrors");
}

TDM_ResBC::~TDM_ResBC() = default;

// Asks the results module anew each time and is false without one. The answer changes which rows a
// block has, so after a change of the stored norm the first rows must be counted again.
bool TDM_ResBC::IsEN() {
  const TDM_Res* results = DM_Res();
  return results && results->StoredNorm() == 1;
}

// ---- the summary ----

void TDM_ResBC::BuildSummary() {
  resSet_ = CreateComponent<TQKDBRecord>("R_ResSet");
  TQKDBRecord& r = *resSet_;
  AddTableField<TPropertyStringField>(*this, r, "PF_Symbol", "Symbol", "DisplaySymbol");
  AddTableField<TPropertyStringField>(*this, r, "PF_Description", "Opis", "Description");
  AddTableField<TPropertyLookUpField>(*this, r, "PF_Typ", "Rodzaj", "Typ")->SetLookUp(BCTypes());
  AddTableField<TPropertyLookUpField>(*this, r, "PF_HumCond", std::string("Warunki wilgotności"_cp), "HumCond")
      ->SetLookUp(HumConds());
  AddTableField<TPropertyStringField>(*this, r, "PF_Producer", "Producent", "Producer");
  for (const TSummaryDef& def : kSummaryReals) {
    auto* field = AddTableField<TPropertyFloatField>(*this, r, def.Name, std::string(def.Caption), def.Property);
    field->SetUnits(std::string(def.Units));
    field->SetNumFp(def.NumFp);
    if (def.Hidden) field->SetVisible(false);
    // Added inside the loop so that the verdict stands directly after the limit it belongs to.
    if (std::string_view(def.Name) == "PF_WTUmax") {
      auto* ok = AddTableField<TPropertyBooleanField>(*this, r, "PF_WTOK", "WT2008", "WTOK");
      ok->SetBtnStyle(btnsDots);
      // WTOKGetText answers whether it supplied the text itself, hence the negation: only a
      // passing component with an area shows the field's own text.
      ok->OnGetText = [this](TCustomQKField&, std::string& text, bool, bool& useDefault) {
        useDefault = !WTOKGetText(text);
      };
      // The style passed in is left as it is unless the linked component has no area.
      ok->OnGetTabCellStyle = [this](TCustomQKField&, char& style) {
        const auto* bc = ClassCast<TCatResBCItem>(resSet_->LinkedObject());
        if (bc && !HasArea(*bc)) style = kEmptyCellStyle;
      };
      ok->OnPullDown = [this](TCustomQKField&, const TQKFieldSetTextCallback&, const std::string&, int32_t, int32_t,
                              int32_t, int32_t) {
        auto* bc = ClassCast<TCatResBCItem>(resSet_->LinkedObject());
        if (bc && !bc->GetWTOK()) ShowWTErrors(*bc);
      };
      PF_WTOK = ok;
    }
  }
  AddTableField<TPropertyStringField>(*this, r, "PF_CatSymbol", "Numer katalogowy", "CatSymbol");
  AddTableField<TPropertyIntegerField>(*this, r, "PF_ConstrType", "Rodzaj konstrukcji", "ConstrType")
      ->SetVisible(false);
  // Comes after the last field, since it goes over the fields the record has by then.
  SetMissingTableWidths(r, kSummaryWidths, kNumberWidth);
}

// Returns false, leaving the text untouched, for a component that has an area and passes. Without
// a component or an area the text is empty. A failing one gets the list's caption for item 0, or
// stays empty if the system module or that item is absent.
bool TDM_ResBC::WTOKGetText(std::string& text) {
  const auto* bc = ClassCast<TCatResBCItem>(resSet_->LinkedObject());
  if (bc && HasArea(*bc) && bc->GetWTOK()) return false;
  text.clear();
  if (!bc || !HasArea(*bc)) return true;
  // A failing component shows the "no" entry of the program's yes/no list.
  if (TDM_System* system = DM_System())
    if (const TCustomLookUpItem* no = system->LUp_OKError().ItemById(0)) text = no->GetCaption();
  return true;
}

// ---- the layer record ----

void TDM_ResBC::BuildLayerRecord() {
  matLayer_ = CreateComponent<TQKDBRecord>("R_MatLayer");
  TQKDBRecord& r = *matLayer_;
  AddTableField<TPropertyStringField>(*this, r, "PF_LayerSymbol", "Symbol", "DisplaySymbol")->SetDisplayLength(13);
  auto* d = AddTableField<TPropertyFloatField>(*this, r, "PF_LayerD", "d", "D");
  d->SetUnits("m");
  d->SetNumFp(4);
  AddTableField<TPropertyStringField>(*this, r, "PF_LayerDescription", std::string("Opis materiału"_cp),
                                      "Description")
      ->SetDisplayLength(30);
  // Caption, units and decimals as the material module's layer record has them.
  const TDM_CatMat* materials = DM_CatMat();
  // Without the material module, or if its field is not a float field, the column is still built,
  // with the property's name as its caption and no units or decimals set.
  for (const char* name : kLayerReals) {
    const auto* source =
        materials ? dynamic_cast<const TCustomFloatField*>(materials->R_MatLayer().FindField(name)) : nullptr;
    // Cuts off the eight characters of "PF_Layer": PF_LayerLambda reads the property Lambda. A
    // name added to the list must have this prefix.
    const std::string property = std::string(name).substr(8);
    auto* field = AddTableField<TPropertyFloatField>(*this, r, name, source ? source->GetCaption() : property,
                                                     property.c_str());
    if (source) {
      field->SetUnits(source->GetUnits());
      field->SetNumFp(source->GetNumFp());
    }
    if (std::string_view(name) != "PF_LayerDelta") continue;
    // δ as the calculation uses it, whatever the material module's label.
    field->SetUnits(std::string("µg/(m·h·Pa)"_cp));
    PF_LayerDelta = field;
    // Built within the loop, right after δ, so that the two columns stand side by side.
    auto* mi = AddTableField<TCalculatedField>(*this, r, "PF_LayerMi", std::string("!^m"_cp));
    mi->SetNumFp(1);
    mi->OnCalculate = [this](TCustomQKField&, double& result) {
      const auto* layer = ClassCast<TResMatLayer>(matLayer_->LinkedObject());
      const double delta = layer ? layer->GetDelta() : kNoValueFloat;
      // Only a positive δ is divided by, so zero or a missing value shows as no value; a δ of 24
      // gives 30.
      result = !IsNoValueFloat(delta) && delta > 0 ? 720 / delta : kNoValueFloat;
    };
    PF_LayerMi = mi;
  }
  AddTableField<TPropertyStringField>(*this, r, "PF_LayerRemarks", "Uwagi", "Remarks");
  SetMissingTableWidths(r, kLayerWidths, kNumberWidth);
}

// ---- tables ----

void TDM_ResBC::BuildTables() {
  tdResSet_ = CreateComponent<TDBTabData>("TD_ResSet");
  tdResSet_->SetCaption(std::string("!BWyniki - Zestawienie przegród"_cp));
  tdResSet_->HelpContext = kHelpResSet;
  tdResSet_->SortEnabled = true;
  tdResSet_->FormatEnabled = true;
  tdResSet_->SetQKDBRecord(resSet_);
  tdResSet_->OnGetCount = [this](TLinesDataSource&, int32_t& count) { count = static_cast<int32_t>(set_.size()); };
  tdResSet_->OnGetRecordLinkedObject = [this](TDBTabData&, int32_t row, TStreamableObject*& object) {
    // A row outside the list gives no object.
    object = row >= 0 && row < static_cast<int32_t>(set_.size()) ? set_[static_cast<size_t>(row)] : nullptr;
  };
  tdResSet_->OnGetCellEditOptions = [this](TCustomTabData& sender, int32_t row, int32_t col, int32_t&, uint16_t&,
                                           TBtnStyle& btnStyle, void*&) {
    // The button remains only on a component that has an area and fails; cells of other columns
    // are not touched. The component is taken from the summary record and not from the row number,
    // so that record must be linked to the asked row at the time of the call.
    if (btnStyle != btnsDots || sender.GetCellField(row, col) != PF_WTOK) return;
    const auto* bc = ClassCast<TCatResBCItem>(resSet_->LinkedObject());
    if (!bc || bc->GetWTOK() || !HasArea(*bc)) btnStyle = btnsNo;
  };
  tdResSet_->OnCompareKeyChange = [this](TCompare&, int32_t key) { SortSet(key); };

  // The member order defines the detailed table's sort keys, counted from 1, and the titles added
  // below follow the same order. The fields belong to the summary record, since the layer record
  // has none of the component's own.
  fgSort_ = CreateComponent<TQKFieldsGroup>("FG_Sort");
  for (const char* name : {"PF_Symbol", "PF_Typ", "PF_Description", "PF_U", "PF_D"})
    fgSort_->AddMember(resSet_->FindField(name));

  tdRes_ = CreateComponent<TDBTabDataEx>("TD_Res");
  tdRes_->SetCaption(std::string("!BWyniki - Przegrody"_cp));
  tdRes_->HelpContext = kHelpRes;
  tdRes_->SortEnabled = true;
  tdRes_->FormatEnabled = true;
  tdRes_->SetQKDBRecord(matLayer_);
  for (int32_t i = 0; i < fgSort_->MemberCount(); ++i) {
    auto* field = dynamic_cast<TCustomQKField*>(fgSort_->Member(i));
    std::string hint = field->GetHint();
    // The first "%U" in a hint stands for the field's units: "thickness [%U]" with m becomes
    // "thickness [m]".
    const size_t units = hint.find("%U");
    if (units != std::string::npos) hint.replace(units, 2, field->GetUnits());
    tdRes_->ColSortTitles.Add(field->GetCaption() + " - " + hint);
  }
  tdRes_->OnGetCount = [this](TLinesDataSource&, int32_t& count) {
    // The last entry is the total of all rows; before the first count the list is empty and the
    // table has none.
    count = firstLines_.empty() ? 0 : firstLines_.back();
  };
  tdRes_->OnGetRowRecordAndObject = [this](TDBTabDataEx&, int32_t row, TCustomQKDBRecord*& record,
                                           TStreamableObject*& object) {
    TCatResBCMultylayerItem* item = nullptr;
    int32_t line = 0;
    record = nullptr;
    object = nullptr;
    // Record and object were set to null above, so a row that cannot be placed is answered as
    // empty.
    if (!LocateRow(row, item, line)) return;
    const std::vector<TResBCBlockRow> rows = BlockRows(*item);
    if (line >= static_cast<int32_t>(rows.size())) return;
    record = rows[static_cast<size_t>(line)].Record;
    object = rows[static_cast<size_t>(line)].Object;
    // Only these two rows use the shared labels, whose captions depend on the component, so they
    // are set just before the row is shown.
    if (record == BlockRecord("R_BCRi") || record == BlockRecord("R_BCRe")) SetResistanceLabels(*item);
  };
  tdRes_->OnCompareKeyChange = [this](TCompare&, int32_t key) { SortMultyLayers(key); };
  tdRes_->OnFormatChange = [this](TCompare&, bool, int32_t, int64_t, int32_t) {
    // A format change can alter the layer record's width, and the block rows must follow it; while
    // the table is still loading this is left out.
    if (!tdRes_->Loading()) LayOutBlocks();
  };
}

// Key n means the nth visible column, so key 3 takes column index 2 and hidden columns do not
// count. Key 0 keeps the present order.
void TDM_ResBC::SortSet(int32_t key) {
  TCustomQKField* field = key > 0 ? resSet_->VisibleColumn(key - 1) : nullptr;
  SortByField(set_, *resSet_, field);
}

// Keys run from 1 to the number of sort fields, key 4 being PF_U; any other key keeps the order.
// The first rows are counted again in either case, because they follow the order of the list, and
// ReadResults relies on this call for its first count.
void TDM_ResBC::SortMultyLayers(int32_t key) {
  TCustomQKField* field = key > 0 && key <= fgSort_->MemberCount()
                              ? dynamic_cast<TCustomQKField*>(fgSort_->Member(key - 1))
                              : nullptr;
  SortByField(multyLayers_, *resSet_, field);
  FillLists();
}

// ---- the results ----

void TDM_ResBC::ReadResults(TObjectStream& stream) {
  // The section must be read first: both lists only point to the components it holds.
  TResBCSection::ReadResults(stream);
  set_ = All();
  multyLayers_.clear();
  for (int32_t i = 0; i < CatMultyLayer().GetCount(); ++i)
    if (auto* item = ClassCast<TCatResBCMultylayerItem>(CatMultyLayer().GetItemAt(i))) multyLayers_.push_back(item);
  SortSet(tdResSet_->GetCompareKey());
  SortMultyLayers(tdRes_->GetCompareKey());
}

// The lists are emptied before the section, so that no pointer to a removed component remains, and
// the tables are reloaded last, when they already count zero rows.
void TDM_ResBC::ClearResults() {
  set_.clear();
  multyLayers_.clear();
  firstLines_.clear();
  TResBCSection::ClearResults();
  ReloadTables();
}

void TDM_ResBC::ReloadTables() {
  for (TCustomTabData* table : {static_cast<TCustomTabData*>(tdResSet_), static_cast<TCustomTabData*>(tdRes_)})
    table->Loaded();
}

// Widths and first rows are settled before the reload, so the tables start with the final layout
// and count. The cursor is set only when there is a first row to stand on.
void TDM_ResBC::AfterRead() {
  LayOutBlocks();
  FillLists();
  ReloadTables();
  if (!set_.empty()) tdResSet_->SetCurrentLine(0, 1);
}

// Stores a running total with one entry more than there are components: blocks of 9, 12 and 10
// rows give 0, 9, 21, 31. LocateRow checks this length.
void TDM_ResBC::FillLists() {
  firstLines_.clear();
  int32_t total = 0;
  for (TCatResBCMultylayerItem* item : multyLayers_) {
    firstLines_.push_back(total);
    total += BlockLineCount(*item);
  }
  firstLines_.push_back(total);
}

// Builds the whole block just to count it, so the count cannot follow other conditions than the
// rows do.
int32_t TDM_ResBC::BlockLineCount(TCatResBCMultylayerItem& item) const {
  return static_cast<int32_t>(BlockRows(item).size());
}

bool TDM_ResBC::LocateRow(int32_t row, TCatResBCMultylayerItem*& item, int32_t& line) const {
  if (row < 0 || firstLines_.size() != multyLayers_.size() + 1 || row >= firstLines_.back()) return false;
  const auto next = std::upper_bound(firstLines_.begin(), firstLines_.end(), row);
  const size_t block = static_cast<size_t>(next - firstLines_.begin()) - 1;
  item = multyLayers_[block];
  line = row - firstLines_[block];
  return true;
}

// The error tables hold the component's data only while the window function runs, and are emptied
// even if it throws, the exception then going on to the caller. The window must therefore be done
// with them when the function returns. Without a window function nothing is shown.
void TDM_ResBC::ShowWTErrors(TCatResBCItem& component) {
  wtErrors_->Fill(component);
  try {
    if (ShowWTErrorsWindow) ShowWTErrorsWindow();
  } catch (...) {
    wtErrors_->Clear();
    throw;
  }
  wtErrors_->Clear();
}

// Both formats go into one stream one after the other, so LoadView must read them in this same
// order.
void TDM_ResBC::SaveView(TObjectStream& stream) {
  tdResSet_->StoreFormat(stream);
  tdRes_->StoreFormat(stream);
}

void TDM_ResBC::LoadView(TObjectStream& stream) {
  LoadTableView(*tdResSet_, stream);
  LoadTableView(*tdRes_, stream);
}

// Null while no such module is registered, so callers have to check.
TDM_ResBC* DM_ResBC() { return dynamic_cast<TDM_ResBC*>(ResultModules().BC); }

}  // namespace hqz

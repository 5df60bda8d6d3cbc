#include "rooms/modules/room_types.h"

#include <memory>

#include "catalog/cats/custom_cat.h"
#include "core/base/codepage.h"
#include "core/checks/error_writer.h"
#include "core/collections/comparer.h"
#include "core/text/string_table.h"
#include "core/text/value_text.h"
#include "core/values/no_value.h"
#include "records/base/scope_guards.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "project/ventilation/vent_system.h"
#include "records/lookups/sub_lookup.h"
#include "rooms/modules/module_messages.h"
#include "rooms/modules/room_type_data.h"

namespace hqz {

HQZ_DEFINE_CLASS(TRoomTypes, TComponent)

namespace {

constexpr int32_t kNone = kNoValueInt;

struct TBuiltInType {
  int32_t Id;
  const char* Caption;  // UTF-8
  const char* Values;   // TiH|TiC|Nvmin|VeminShare|Vex|NvminOld|
  const char* Hint;     // UTF-8; null: the caption and a full stop
};

// The built-in room types in list order.
constexpr TBuiltInType kBuiltInTypes[] = {
    {kNone, "Inne pomieszczenie", "|26|||||", nullptr},
    {0, "Pokój", "20|26|0.5|100|0|1|", nullptr},
    {1, "Salon", "20|26|0.5|100|0|1|", nullptr},
    {2, "Sypialnia", "20|26|0.5|100|0|1|", nullptr},
    {3, "Kuchnia z oknem gaz", "20|26|0.5|100|70|1|", "Kuchnia z oknem zewnętrznym wyposażona w kuchnię gazową."},
    {26, "Kuchnia bez okna gaz", "20|26|0.5|100|70|1|", "Kuchnia bez okna zewnętrznego wyposażona w kuchnię gazową."},
    {19, "Kuchnia z oknem węgiel", "20|26|0.5|100|70|1|", "Kuchnia z oknem zewnętrznym wyposażona w kuchnię węglową."},
    {20, "Kuchnia el. z oknem 3 os.", "20|26|0.5|100|30|1|",
     "Kuchnia z oknem zewnętrznym wyposażona w kuchnię elektryczną w mieszkaniu do 3 osób."},
    {21, "Kuchnia el. z oknem >3", "20|26|0.5|100|50|1|",
     "Kuchnia z oknem zewnętrznym wyposażona w kuchnię elektryczną w mieszkaniu dla więcej niż 3 osób."},
    {22, "Kuchnia el. bez okna", "20|26|0.5|0|50|1|",
     "Kuchnia bez okna zewnętrznego lub wnęka kuchenna wyposażona w kuchnię elektryczną."},
    {4, "Łazienka z oknem", "24|26|0.5|0|50|1|", nullptr},
    {18, "Łazienka bez okna", "24|26|0.5|0|50|1|", nullptr},
    {5, "WC", "20|26|0.5|0|30|1|", nullptr},
    {6, "Przedpokój", "20|26|0.5|0|0|1|", nullptr},
    {7, "Klatka schodowa", "8|26|0.3|0|0|0.3|", nullptr},
    {8, "Korytarz", "20|26|0.5|0|0|1|", nullptr},
    {9, "Piwnica", "||0.3|0|0|0.3|", nullptr},
    {10, "Kotłownia", "20|26||0|0||", nullptr},
    {11, "Węzeł", "20|26|0.3|0|0|0.3|", nullptr},
    {27, "Pralnia domowa", "20|26|2|0|2|2|", nullptr},
    {12, "Suszarnia bielizny", "32|26|1|0|0|1|", nullptr},
    {13, "Sklep", "20|26|1|100|0|1|", nullptr},
    {14, "Biuro", "20|26|1|100|0|1|", nullptr},
    {15, "Garderoba z oknem", "20|26|0.5|0|0|1|", nullptr},
    {24, "Garderoba bez okna", "20|26|0.5|0|15|1|", ""},
    {16, "Sala konferencyjna", "20|26|2|100|0|2|", nullptr},
    {17, "Sala lekcyjna", "20|26|2|100|0|2|", nullptr},
    {28, "Pokój oddzielony", "20|26|0.5|100|30|1|",
     "Pokój oddzielony od pomieszczeń, z których usuwane jest zużyte powietrze (kuchnia, łazienka...) więcej niż "
     "dwojgiem drzwi lub pokój znajdujący się na wyższym poziomie w wielopoziomowym budynku jednorodzinnym lub "
     "wielopoziomowym mieszkaniu w budynku wielorodzinnym."},
    {23, "Pom. pomocnicze bez okna", "|26|0.5|0|15|1|", "Pomieszczenie pomocnicze bez okna."},
    {25, "Pom. pomocnicze z oknem", "|26|0.5|0|0|1|", "Pomieszczenie pomocnicze z oknem."},
};

constexpr const char* kDescriptions[] = {"Pokój",      "Salon",           "Sypialnia", "Kuchnia", "Łazienka",  "WC",
                                         "Przedpokój", "Klatka schodowa", "Korytarz",  "Piwnica", "Kotłownia", "Węzeł",
                                         "Suszarnia",  "Sklep",           "Magazyn",   "Biuro",   "Garderoba"};

// The ids a room's type field offers: every built-in type with an id.
constexpr int32_t kOfferedTypes = 29;

TPropertyFloatField* AddFloat(TComponent& owner, TQKDBRecord& record, const char* name, const std::string& value,
                              double min, double max, int32_t decimals) {
  auto* field = owner.CreateComponent<TPropertyFloatField>(name);
  field->SetValueProperty("D_" + value);
  field->SetDefaultValueProperty(value);
  field->SetFormulaProperty("D_For" + value);
  if (!IsNoValueFloat(min)) field->SetMinValue(min);
  field->SetMaxValue(max);
  if (decimals >= 0) field->SetNumFp(decimals);
  field->SetStoreEnabled(true);
  // A blank input is no fault: the row then gives its default.
  field->SetRequired(false);
  field->SetRecord(&record);
  return field;
}

}  // namespace

int32_t TRoomTypes::CompareRoomTypes(int32_t typ1, int32_t typ2) {
  const bool none1 = IsNoValueInt(typ1), none2 = IsNoValueInt(typ2);
  if (none1 || none2) return none1 == none2 ? 0 : (none1 ? 1 : -1);
  return typ1 < typ2 ? -1 : (typ1 > typ2 ? 1 : 0);
}

TRoomTypes::TRoomTypes() {
  SetName("DM_DatRoom");
  BuildLookUps();
  compare_ = CreateComponent<TCompare>("CompareRoomTypes");
  compare_->OnCompare = [](const TStreamableObject* item1, const TStreamableObject* item2, int32_t& result, int32_t) {
    result =
        CompareRoomTypes(static_cast<const TCatItem*>(item1)->GetTyp(), static_cast<const TCatItem*>(item2)->GetTyp());
  };
  cat_ = CreateComponent<TCat>("CatRoomTypes");
  cat_->SetCompareObject(compare_);
  cat_->SetSorted(true);
  cat_->AllowDuplicates = true;
  cat_->AllowEmptySymbols = true;
  cat_->OnGetNewItem = [](TCustomCat&, std::unique_ptr<TCatItem>& item) {
    item = std::make_unique<TRoomTypeDefaultData>();
  };
  BuildRecord();
  TRoomTypeDefaultData::FieldRecord = record_;
  RebuildRoomTypes();
}

TRoomTypes::~TRoomTypes() {
  if (TRoomTypeDefaultData::FieldRecord == record_) TRoomTypeDefaultData::FieldRecord = nullptr;
  record_->LinkObject(nullptr);
}

void TRoomTypes::BuildLookUps() {
  LUp_Types = CreateComponent<TLookUp>("LUp_Types");
  FillBuiltInTypes();
  SLUp_Types = CreateComponent<TSubLookUp>("SLUp_Types");
  SLUp_Types->SetLookUp(LUp_Types);
  // The items are listed once, for all the offered types.
  for (int32_t id = 0; id < kOfferedTypes; ++id) SLUp_Types->GetSubSet().Include(id);
  SLUp_Types->Refresh();
  LUp_Description = CreateComponent<TLookUp>("LUp_Description");
  LUp_Description->BeginUpdate();
  int32_t id = 0;
  for (const char* text : kDescriptions)
    LUp_Description->GetItemList().Add(std::make_unique<TLookUpItem>(ToCp1250(text), id++));
  LUp_Description->EndUpdate();
}

void TRoomTypes::FillBuiltInTypes() {
  LUp_Types->BeginUpdate();
  LUp_Types->Clear();
  for (const TBuiltInType& type : kBuiltInTypes) {
    const std::string caption = ToCp1250(type.Caption);
    auto item =
        std::make_unique<TLookUpItem>(caption, type.Id, type.Values, type.Hint ? ToCp1250(type.Hint) : caption + ".");
    item->SetPredefinied(true);
    LUp_Types->GetItemList().Add(std::move(item));
  }
  LUp_Types->EndUpdate();
}

void TRoomTypes::BuildRecord() {
  record_ = CreateComponent<TQKDBRecord>("R_RoomTypeDefaultData");
  auto text = [&](const char* name, const char* caption) {
    auto* field = CreateComponent<TPropertyStringField>(name);
    field->SetValueProperty("DisplaySymbol");
    field->SetCaption(ToCp1250(caption));
    field->SetMaxLength(25);
    field->SetReadOnly(true);
    field->SetStoreEnabled(false);
    field->SetRecord(record_);
    return field;
  };
  PF_RTDDDescription = text("PF_RTDDDescription", "Opis");
  PF_RTDDDescription->OnGetHint = [](TCustomQKField& sender, std::string& hint, bool& useDefaultProc) {
    auto* row = dynamic_cast<TRoomTypeDefaultData*>(sender.GetLinkedObject());
    useDefaultProc = !row;
    if (row) hint = row->GetD_Description();
  };
  PF_RTDDTi = AddFloat(*this, *record_, "PF_RTDDTi", "TiH", -70, 50, 1);
  PF_RTDDTiC = AddFloat(*this, *record_, "PF_RTDDTiC", "TiC", -70, 50, -1);
  PF_RTDDNvmin = AddFloat(*this, *record_, "PF_RTDDNvmin", "Nvmin", 0, 20, 2);
  PF_RTDDNvminOld = AddFloat(*this, *record_, "PF_RTDDNvminOld", "NvminOld", 0.05, 10, -1);
  PF_RTDDVeminShare = AddFloat(*this, *record_, "PF_RTDDVeminShare", "VeminShare", 0, 100, -1);
  PF_RTDDVex = AddFloat(*this, *record_, "PF_RTDDVex", "Vex", 0, 1000000, -1);
  for (TPropertyFloatField* field : {PF_RTDDNvmin, PF_RTDDNvminOld}) {
    field->SetCaption("n!-min");
    field->SetUnits("1/h");
  }
  PF_RTDDVex->SetUnits("m!+3!=/h");
  // Up to 2.5 the value is air changes, above it a flow; a formula shows its value alone.
  PF_RTDDVex->OnGetText = [](TCustomQKField& sender, std::string& text, bool displayText, bool& useDefaultProc) {
    const double value = sender.GetAsFloat();
    useDefaultProc = !displayText || !sender.GetFormula().empty() || IsNoValueFloat(value);
    if (!useDefaultProc)
      text = FloatToTextTrim(value) + " " + LoadStr(value <= 2.5 ? kStrAirChanges : kStrAirFlowUnits);
  };
  PF_RTDDTyp = CreateComponent<TPropertyLookUpField>("PF_RTDDTyp");
  PF_RTDDTyp->SetValueProperty("Typ");
  PF_RTDDTyp->SetCaption("Typ");
  PF_RTDDTyp->SetLookUp(LUp_Types);
  PF_RTDDTyp->SetReadOnly(true);
  PF_RTDDTyp->SetStoreEnabled(false);
  PF_RTDDTyp->SetRecord(record_);
  PF_RTDDSymbol = text("PF_RTDDSymbol", "Symbol");
}

TRoomTypeDefaultData* TRoomTypes::GetRoomTypeDefault(int32_t typ) const {
  const int32_t count = cat_->GetCount();
  if (count == 0) return nullptr;
  TCatItem* row = nullptr;
  if (IsNoValueInt(typ))
    row = cat_->GetItemAt(count - 1);
  else if (typ >= 0 && typ < count - 1)
    row = cat_->GetItemAt(typ);
  if (!row || row->GetTyp() != typ) row = cat_->FindFirstOfTyp(typ);
  return dynamic_cast<TRoomTypeDefaultData*>(row);
}

void TRoomTypes::RebuildRoomTypes() {
  struct TLinkBack {
    TQKDBRecord& Record;
    TStreamableObject* Linked;
    ~TLinkBack() { Record.LinkObject(Linked); }
  } linkBack{*record_, record_->LinkedObject()};
  cat_->SetSorted(true);
  for (int32_t i = 0; i < cat_->GetCount(); ++i) {
    TCatItem* row = cat_->GetItemAt(i);
    if (LUp_Types->IndexOfId(row->GetTyp()) >= 0) continue;
    LUp_Types->GetItemList().Add(
        std::make_unique<TLookUpItem>(row->GetDisplaySymbol(), row->GetTyp(), std::string(), row->GetD_Description()));
  }
  for (int32_t i = 0; i < LUp_Types->Count(); ++i) {
    const TCustomLookUpItem* item = LUp_Types->Items(i);
    const int32_t id = item->GetId();
    TRoomTypeDefaultData* row = GetRoomTypeDefault(id);
    if (!row) {
      auto created = std::make_unique<TRoomTypeDefaultData>();
      created->SetTyp(id);
      row = created.get();
      cat_->InsertItem(std::move(created));
    }
    record_->LinkObject(row);
    if (!item->GetPredefinied()) continue;
    row->SetSymbol("RoomType " + std::to_string(id));
    row->SetDisplaySymbolText(item->GetCaption());
    const auto [values, first] = defaultsByText_.try_emplace(item->GetIdStr());
    for (int32_t v = 0; v < TRoomTypeDefaultData::kValueCount; ++v) {
      if (first) values->second[static_cast<size_t>(v)] = item->GetIdStrNumber(v);
      row->SetDefault(static_cast<TRoomTypeDefaultData::TValue>(v), values->second[static_cast<size_t>(v)]);
    }
    const auto* plain = dynamic_cast<const TLookUpItem*>(item);
    row->SetDescription(plain ? plain->StoredHint() : item->GetHint());
  }
}

void TRoomTypes::Clear() {
  record_->LinkObject(nullptr);
  cat_->Clear();
  FillBuiltInTypes();
  RebuildRoomTypes();
}

bool TRoomTypes::CheckData() {
  TCustomErrorsWriter* writer = ErrorsWriter();
  if (writer) {
    writer->MsgIdOverride = static_cast<int32_t>(kMsgRoomTypeTableColumn);
    writer->ObjectRefOverride = kJumpRoomTypeRows;
  }
  TFinally reset([writer] {
    if (!writer) return;
    writer->MsgIdOverride = -1;
    writer->ObjectRefOverride = -1;
    writer->SubRefOverride = 0;
  });
  bool ok = true;
  for (int32_t i = 0; i < cat_->GetCount(); ++i) {
    if (writer) writer->SubRefOverride = i;
    int32_t flag = 0, value = 0;
    if (cat_->GetItemAt(i)->GetCalcValue(flag, value) == 0) ok = false;
  }
  return ok;
}

}  // namespace hqz

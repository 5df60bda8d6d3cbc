// The records of the radiator module: the current radiator, the member of a
// series, a series entry, a hydraulic row, a connection row, a size and the
// options of the catalogue's output display, with their calculated fields
// and the row texts of a radiator type.
#include <tuple>

#include "catalog/base/catalog_globals.h"
#include "catalog/modules/cat_module_hooks.h"
#include "catalogs/physics/modules/rad_module.h"
#include "catalogs/physics/modules/rad_module_texts.h"
#include "catalogs/physics/radiators/rad_output.h"
#include "catalogs/physics/radiators/rad_series.h"
#include "core/base/codepage.h"
#include "core/checks/check_result.h"
#include "core/collections/object_collection.h"
#include "core/text/cp1250_literal.h"
#include "core/text/value_text.h"
#include "core/values/property_formulas.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/tables/db_tab_data.h"

namespace hqz {
namespace {

// Bounds so wide that they stand for no limit in the range check of a field.
constexpr double kNoLimit = -1.1e17, kNoUpperLimit = 1.7e38;
// Temperatures of the output display must differ by more than this.
constexpr double kMinTempStep = 0.5;
// The cell style of a catalogue number built from the template (an item
// with several documents shows its document cell as not applying).
constexpr char kTemplateNumberStyle = 71;

// The field becomes a named component of the owner, which also owns it. The name is what Field()
// searches for later, so it must match the names used in the handlers, such as "PF_Tz" in
// CatalogueOutputOf. Captions are written here as source text and converted to code page 1250.
template <class TField>
TField* AddField(TComponent& owner, TQKDBRecord* record, const char* name, const char* caption) {
  auto* field = owner.CreateComponent<TField>(name);
  field->SetCaption(ToCp1250(caption));
  field->SetRecord(record);
  return field;
}

// The field reaches the item through the property's name as text, so the compiler does not notice
// when a property is renamed and this string is not.
template <class TField>
TField* AddBound(TComponent& owner, TQKDBRecord* record, const char* name, const char* caption, const char* property) {
  TField* field = AddField<TField>(owner, record, name, caption);
  field->SetValueProperty(property);
  return field;
}

// The minimum and maximum belong to the field, not to the item. Decimals and units have defaults,
// so a pure number needs neither.
TPropertyFloatField* AddReal(TComponent& owner, TQKDBRecord* record, const char* name, const char* caption,
                             const char* property, double min, double max, int32_t decimals = 3,
                             const char* units = "") {
  auto* field = AddBound<TPropertyFloatField>(owner, record, name, caption, property);
  field->SetMinValue(min);
  field->SetMaxValue(max);
  field->SetNumFp(decimals);
  field->SetUnits(ToCp1250(units));
  return field;
}

// The function is moved into the field and runs whenever the field asks for its value, so nothing
// is stored in the item. The functions passed in this code capture the module, which owns the
// field and therefore outlives it.
TCalculatedField* AddCalculated(TComponent& owner, TQKDBRecord* record, const char* name, const char* caption,
                                const char* units, std::function<double()> value) {
  auto* field = AddField<TCalculatedField>(owner, record, name, caption);
  field->SetUnits(ToCp1250(units));
  field->SetNumFp(3);
  field->OnCalculate = [value = std::move(value)](TCustomQKField&, double& result) { result = value(); };
  return field;
}

// Base + PerElement × Nel; no value when any is missing.
double Linear(double base, double perElement, int32_t nel) {
  if (IsNoValueFloat(base) || IsNoValueFloat(perElement) || IsNoValueInt(nel)) return kNoValueFloat;
  // A base of 0.02 m and 0.06 m per element give 0.02 + 0.06 × 10 = 0.62 m for 10 elements.
  return base + perElement * nel;
}

}  // namespace

// These three look at the linked object at each call and keep nothing, so a handler sees the row
// the record is linked to at that moment. A linked object of another class gives null, which each
// caller has to expect.
TCatItem* TDM_CatRad::CurrentItem() const { return dynamic_cast<TCatItem*>(rCatItem_->LinkedObject()); }

TCatRadItem* TDM_CatRad::CurrentRad() const { return dynamic_cast<TCatRadItem*>(rCatItem_->LinkedObject()); }

TRadNItem* TDM_CatRad::CurrentSize() const { return dynamic_cast<TRadNItem*>(rSize_->LinkedObject()); }

// No linked item, or an item without a catalogue, counts as not being edited.
bool TDM_CatRad::EditMode() const {
  const TCatItem* item = CurrentItem();
  const TCustomCat* cat = item ? item->GetCat() : nullptr;
  return cat && cat->DisplayMode == cdmEditItems;
}

// A field that does not exist reads as no value, which CatalogueOutputOf turns into no output.
double TDM_CatRad::OptionValue(const char* field) const {
  const TCustomQKField* f = Field(field);
  return f ? f->GetAsFloat() : kNoValueFloat;
}

double TDM_CatRad::CatalogueOutputOf(const TCatRadItem& rad, const TRadNItem* size) const {
  const double tz = OptionValue("PF_Tz"), tp = OptionValue("PF_Tp"), ti = OptionValue("PF_Ti");
  // With a size its own element count is used, and one without a count gives no output. Without a
  // size the count comes from the option PF_N.
  const double n = size ? (IsNoValueInt(size->Nel) ? kNoValueFloat : size->Nel) : OptionValue("PF_N");
  if (IsNoValueFloat(tz) || IsNoValueFloat(tp) || IsNoValueFloat(ti) || IsNoValueFloat(n)) return kNoValueFloat;
  // The defaults 75, 65 and 20 pass, since 75 > 65.5 and 65 > 20.5. A supply of 65.5 with a return
  // of 65 fails, as the step must be more than 0.5. The PF_G field relies on this: whenever there
  // is an output, the difference it divides by is above 0.5.
  if (!(tz > tp + kMinTempStep && tp > ti + kMinTempStep)) return kNoValueFloat;
  // Only the count of a size is tested here; the option PF_N has a minimum of 1 on its field.
  if (size && !(n > 0)) return kNoValueFloat;
  // The size's correction scales the coefficient C1 and not the finished output. The radiator
  // itself is left unchanged, so the same C1 serves each of its sizes.
  const double c = size ? ScaleFloatValue(rad.C1, size->EffectiveQcor()) : rad.C1;
  return CatalogueOutput(tz, tp, ti, c, rad.C2, rad.MC, rad.A0, rad.A1, n, rad.F0, rad.Fel);
}

// The lookups and catalogues must exist before this runs, because types_, catDzt_, catBlocks_ and
// catPictures_ are handed to the fields as they are now; a component made later would not reach
// them. The handlers, by contrast, look up the current radiator when they are called.
void TDM_CatRad::BuildItemRecord() {
  TQKDBRecord* r = rCatItem_ = CreateComponent<TQKDBRecord>("R_CatItem");
  r->Caption = "Katalog grzejników"_cp;
  auto* symbol = AddBound<TPropertyStringField>(*this, r, "PF_Symbol", "Symbol", "DisplaySymbol");
  symbol->SetCharCase(ecUpperCase);
  symbol->SetMaxLength(TCatRadItem0::kMaxSymbolLength);
  // The field's own text check, nothing more.
  const TQKFieldCehckTextEvent ownCheck = [](TCustomQKField&, bool, bool, const std::string&, uint8_t& result,
                                             bool& useDefaultProc) {
    result = 0;
    useDefaultProc = true;
  };
  symbol->OnCheckText = ownCheck;
  auto* producer = AddBound<TPropertyStringField>(*this, r, "PF_Producer", "Producent", "DisplayProducer");
  producer->SetCharCase(ecUpperCase);
  producer->SetMaxLength(15);
  producer->SetRequired(false);
  // The hook may be unset; the producer is then a plain text field without a catalogue behind it.
  if (TCustomCat* producers = CatModuleHooks().ProducersIndCat) producer->SetCat(producers);
  auto* description = AddBound<TPropertyStringField>(*this, r, "PF_Description", "Opis", "D_Description");
  description->SetDefaultValueProperty("Description");
  description->SetRequired(false);
  auto* typ = AddBound<TPropertyLookUpField>(*this, r, "PF_Typ", "Typ", "Typ");
  typ->SetLookUp(types_);
  typ->SetValueMode(vmItemId);
  AddBound<TPropertyBooleanField>(*this, r, "PF_PrefL", "Preferowana długość", "PrefL");
  AddReal(*this, r, "PF_C1", "C!-1", "C1", 0.05, 150, 6);
  AddReal(*this, r, "PF_C2", "C!-2", "C2", 0.7, 1.4, 4);
  AddReal(*this, r, "PF_NC", "n", "NC", 0.9, 1.9, 4)
      ->SetHint("Współczynnik charakterystyki cieplnej grzejnika (n = 1 + m)."_cp);
  AddReal(*this, r, "PF_A0", "A!-0", "A0", -0.1, 0.1, 4);
  AddReal(*this, r, "PF_A1", "A!-1", "A1", kNoLimit, kNoUpperLimit, 4);
  // The null size makes this the output for the number of elements in the options, not for one of
  // the radiator's own sizes.
  AddCalculated(*this, r, "PF_Qo", "Q!-o", "W", [this] {
    const TCatRadItem* rad = CurrentRad();
    return rad ? CatalogueOutputOf(*rad, nullptr) : kNoValueFloat;
  });
  AddReal(*this, r, "PF_H", "H", "H", 0.05, 10, 3, "m");
  AddReal(*this, r, "PF_H0", "H!-0", "H0", kNoLimit, 10, 3, "m");
  AddReal(*this, r, "PF_Hel", "H!-el", "Hel", kNoLimit, 10, 3, "m");
  AddReal(*this, r, "PF_G0", "G!-0", "G0", 0.01, 1, 3, "m");
  AddReal(*this, r, "PF_Gel", "G!-el", "Gel", kNoLimit, 1, 3, "m");
  // The base values of the linear formulas may be negative: L0 of -0.02 with Lel of 0.06 gives
  // 0.58 m for 10 elements. The values per element have a small positive minimum here, so the
  // length grows with the count.
  AddReal(*this, r, "PF_L0", "L!-0", "L0", -100, 100, 3, "m");
  AddReal(*this, r, "PF_Lel", "L!-el", "Lel", 0.001, 10, 4, "m");
  AddReal(*this, r, "PF_F0", "F!-0", "F0", -100, 100, 3, "m!+2");
  AddReal(*this, r, "PF_Fel", "F!-el", "Fel", 0.001, 100, 3, "m!+2");
  AddReal(*this, r, "PF_V0L", "V!-0", "V0L", -100, 100, 3, "l");
  AddReal(*this, r, "PF_VelL", "V!-el", "VelL", 0.001, 100, 3, "l");
  AddReal(*this, r, "PF_M0", "M!-0", "M0", -300, 100, 3, "kg");
  AddReal(*this, r, "PF_Mel", "M!-el", "Mel", kNoLimit, 200, 3, "kg");
  auto* valve = AddBound<TPropertyStringField>(*this, r, "PF_DztSymbol", "Zawór", "DztSymbol");
  valve->SetRequired(false);
  valve->SetCat(catDzt_);
  AddBound<TPropertyStringField>(*this, r, "PF_CatSymbolTemplate", "Szablon nr. kat.", "CatSymbolTemplate")
      ->SetRequired(false);

  // The rows of a radiator type as texts; empty for a series.
  const auto rowText = [this](const char* name, const char* caption, std::function<std::string(TCatRadItem&)> get,
                              std::function<bool(TCatRadItem&, const std::string&)> set) {
    auto* field = AddField<TEventStringField>(*this, rCatItem_, name, caption);
    field->SetRequired(false);
    // The handlers copy get and set, as the parameters of rowText are gone by the time an event
    // runs. Clearing useDefaultProc keeps the field from adding its own handling to the text.
    field->OnGetText = [this, get](TCustomQKField&, std::string& text, bool, bool& useDefaultProc) {
      useDefaultProc = false;
      TCatRadItem* rad = CurrentRad();
      text = rad ? get(*rad) : std::string();
    };
    field->OnSetText = [this, set](TCustomQKField&, const std::string& text, bool& useDefaultProc) {
      useDefaultProc = false;
      // The result of set is dropped, so a refused text gives no message at this point. Whatever
      // the user should be told has to come from OnCheckText, as for the sizes below. Without a
      // current radiator type the text is ignored.
      if (TCatRadItem* rad = CurrentRad()) set(*rad, text);
    };
    return field;
  };
  // Reading and writing go through the same text form, so a text shown by RadSizesText can be
  // edited and given back to SetRadSizesText.
  auto* sizes = rowText(
      "PF_NItems", "Wielkości", [](TCatRadItem& rad) { return RadSizesText(rad); },
      [](TCatRadItem& rad, const std::string& text) { return SetRadSizesText(rad, text); });
  sizes->SetHint("Lista wielkości oddzielonych średnikami"_cp);
  // A sizes text that would shift the sizes is refused as it is typed.
  sizes->OnCheckText = [](TCustomQKField&, bool showErrMsg, bool, const std::string& text, uint8_t& result,
                          bool& useDefaultProc) {
    useDefaultProc = false;
    // A nonzero result marks the text as refused. The message is shown only when the caller asked
    // for it, so a silent check gives the same verdict without a window.
    result = CheckRadSizesText(text) ? 0 : static_cast<uint8_t>(ckMessage);
    if (result != 0 && showErrMsg) ShowCheckResult();
  };
  // One pass makes the field of b0 and the next that of b1. The flag is captured by value, so each
  // field keeps its own coefficient after the loop has ended.
  for (const bool b1 : {false, true})
    rowText(
        b1 ? "PF_B1Items" : "PF_BoItems", b1 ? "b!-1" : "b!-0", [b1](TCatRadItem& rad) { return RadKvDnText(rad, b1); },
        [b1](TCatRadItem& rad, const std::string& text) {
          SetRadKvDnText(rad, b1, text);
          return true;
        });
  // The same pattern for the connection rows: false gives the Beta3 field, true the KvCor field.
  // The setters return true only to fit the signature that rowText expects.
  for (const bool kvCor : {false, true})
    rowText(
        kvCor ? "PF_KvCorItems" : "PF_Beta3Items", kvCor ? "k!-v kor." : "!^b!~!-3",
        [kvCor](TCatRadItem& rad) { return RadConnText(rad, kvCor); },
        [kvCor](TCatRadItem& rad, const std::string& text) {
          SetRadConnText(rad, kvCor, text);
          return true;
        });

  AddBound<TPropertyBooleanField>(*this, r, "PF_KvPerItem", "k!-v!= dla jednego elementu", "KvPerItem");
  AddBound<TPropertyBooleanField>(*this, r, "PF_NeedOrder", "Na zamówienie", "NeedOrder");
  AddBound<TPropertyBooleanField>(*this, r, "PF_Removed", "Wycofany z produkcji", "Removed");
  AddBound<TPropertyBooleanField>(*this, r, "PF_Visible", "Widoczny", "Visible");
  AddBound<TPropertyBooleanField>(*this, r, "PF_MirrorValve", "Zawór po przeciwnej stronie", "MirrorValve");
  auto* doc = AddField<TEventStringField>(*this, r, "PF_DocItem", "Dokumentacja");
  doc->SetRequired(false);
  doc->OnGetTabCellStyle = [this](TCustomQKField&, char& style) {
    const TCatItem* item = CurrentItem();
    const TObjectCollection* docs = item ? item->GetDocItems() : nullptr;
    // Only a second document changes the cell: an item with none or with one keeps style 0, and so
    // does a missing item.
    style = docs && docs->Count() > 1 ? kNotApplicableCellStyle : 0;
  };
  // The catalogue travels with each row because the fields differ in it: both block symbols are
  // picked from the blocks, the picture symbol from the pictures.
  for (const auto& [name, caption, property, cat] :
       {std::tuple{"PF_BlockForPlanSymbol", "Blok rzut", "BlockForPlanSymbol", catBlocks_},
        std::tuple{"PF_BlockForDiagramSymbol", "Blok rozwinięcie", "BlockForDiagramSymbol", catBlocks_},
        std::tuple{"PF_PictureSymbol", "Symbol rysunku", "PictureSymbol", catPictures_}}) {
    auto* field = AddBound<TPropertyStringField>(*this, r, name, caption, property);
    field->SetRequired(false);
    field->SetCat(cat);
  }
  Field("PF_PictureSymbol")->OnPullDown = [this](TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText,
                                                 const std::string& text, int32_t, int32_t, int32_t, int32_t) {
    // Pulling down opens the picture catalogue on the current text instead of a list, and the
    // picture chosen there comes back through onSetText.
    catPictures_->EditItemsNotify(text, [&sender, &onSetText](TComponent&, const std::string& chosen) {
      if (onSetText) onSetText(&sender, chosen, {});
    });
  };
  Field("PF_PictureSymbol")->OnHelp = [this](TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText,
                                             const std::string& text) {
    // Help runs the pull-down handler, found on the field at the time of the call. The four zeros
    // stand in for position arguments that this handler ignores.
    Field("PF_PictureSymbol")->OnPullDown(sender, onSetText, text, 0, 0, 0, 0);
  };

  // The member of a series under the cursor, read-only.
  TQKDBRecord* m = rSeriesCatItem_ = CreateComponent<TQKDBRecord>("R_SeriesCatItem");
  auto* memberSymbol = AddBound<TPropertyStringField>(*this, m, "PF_SeriesSymbol", "Symbol", "DisplaySymbol");
  memberSymbol->OnCheckText = ownCheck;
  AddBound<TPropertyStringField>(*this, m, "PF_SeriesDescription", "Opis", "D_Description");
  AddBound<TPropertyStringField>(*this, m, "PF_SeriesProducer", "Producent", "DisplayProducer");
  AddBound<TPropertyLookUpField>(*this, m, "PF_SeriesTyp", "Typ", "Typ")->SetLookUp(types_);
  AddBound<TPropertyBooleanField>(*this, m, "PF_SeriesRemoved", "Wycofany z produkcji", "Removed");
  AddBound<TPropertyBooleanField>(*this, m, "PF_SeriesNeedOrder", "Na zamówienie", "NeedOrder");
  AddBound<TPropertyBooleanField>(*this, m, "PF_SeriesVisible", "Widoczny", "Visible");
  // This takes a copy of the handler, so PF_PictureSymbol must already have been given its own
  // above. A change made to that handler later would not show up here.
  AddBound<TPropertyStringField>(*this, m, "PF_SeriesPictureSymbol", "Symbol rysunku", "PictureSymbol")->OnPullDown =
      Field("PF_PictureSymbol")->OnPullDown;
  // Set after the last field of the record has been added, so that the fields above are already
  // part of it.
  m->SetFieldsReadOnlyFlag(true, false);
}

// A hydraulic or connection row does not know its own position. The fields that show it search the
// current radiator's rows for the linked object, so R_CatItem has to be linked to the radiator
// that owns the row.
void TDM_CatRad::BuildRowRecords() {
  // A series entry: its symbol names a radiator of Cat. An entry publishes
  // its display symbol read-only, so the entry's symbol is what is edited.
  rSeries_ = CreateComponent<TQKDBRecord>("R_Series");
  auto* entry = AddBound<TPropertyStringField>(*this, rSeries_, "PF_SeriesItemSymbol", "Symbol", "Symbol");
  entry->SetCharCase(ecUpperCase);
  entry->SetCat(cat_);

  TQKDBRecord* kv = rKvDn_ = CreateComponent<TQKDBRecord>("R_RadKvDnItem");
  auto* dn = AddField<TEventStringField>(*this, kv, "PF_Dn", "dn");
  dn->SetUnits("mm");
  dn->SetReadOnly(true);
  dn->OnGetText = [this](TCustomQKField&, std::string& text, bool, bool& useDefaultProc) {
    useDefaultProc = false;
    text.clear();
    const TCatRadItem* rad = CurrentRad();
    const auto* row = dynamic_cast<const TRadKvDnItem*>(rKvDn_->LinkedObject());
    // Rows are compared by address, not by content, so two rows with equal coefficients still get
    // their own diameters. The position found is the index into kRadNominalDiameters, and
    // kRadMaxKvDnRows keeps the search from running past it. A row that belongs to another
    // radiator leaves the text blank.
    for (int32_t i = 0; rad && row && i < rad->KvDnCount() && i < kRadMaxKvDnRows; ++i)
      if (&rad->KvDn(i) == row) text = IntValueToStr(kRadNominalDiameters[static_cast<size_t>(i)], 3);
  };
  AddReal(*this, kv, "PF_Bo", "B!-0", "b0", 1, 20, 5);
  AddReal(*this, kv, "PF_B1", "B!-1", "b1", -10, 10, 5);

  TQKDBRecord* conn = rConn_ = CreateComponent<TQKDBRecord>("R_RadConnItem");
  auto* variant = AddField<TEventIntegerField>(*this, conn, "PF_ConVariant", "Podł.");
  variant->SetReadOnly(true);
  variant->SetLookUp(connTypes_);
  variant->SetDisplayStyle(dsPicture);
  variant->OnGetValue = [this](TCustomQKField&, int32_t& value) {
    // Stays no value unless the row is found. The position found is the variant number, and
    // connTypes_ is ordered the same way, so it also selects the picture.
    value = kNoValueInt;
    const TCatRadItem* rad = CurrentRad();
    const auto* row = dynamic_cast<const TRadConnItem*>(rConn_->LinkedObject());
    for (int32_t i = 0; rad && row && i < rad->ConnCount(); ++i)
      if (&rad->Conn(i) == row) value = i;
  };
  variant->OnGetHint = [variant](TCustomQKField&, std::string& hint, bool& useDefaultProc) {
    useDefaultProc = false;
    // The hint is that of the variant shown in the cell; a row without a variant gets an empty
    // one.
    const TCustomLookUpItem* item = variant->CurrentLookUpItem();
    hint = item ? item->GetHint() : std::string();
  };
  AddReal(*this, conn, "PF_Beta3", "!^b!~!-3", "Beta3", 1, 1.5, 2);
  AddReal(*this, conn, "PF_KvCor", "k!-v kor.", "KvCor", 0.05, 2.5, 3, "m!+3!=/h");

  TQKDBRecord* s = rSize_ = CreateComponent<TQKDBRecord>("R_RadNItem");
  auto* nel = AddBound<TPropertyIntegerField>(*this, s, "PF_Nel", "N!-el", "Nel");
  nel->SetMinValue(1);
  nel->SetMaxValue(1000);
  AddReal(*this, s, "PF_NQcor", "Q kor", "Qcor", 0.01, 10, 4);
  // Wraps a plain function of radiator and element count into the callable that AddCalculated
  // needs. It takes a function pointer, so the lambdas passed in cannot capture anything. The test
  // for a current radiator and size is made once here, and the functions can rely on both.
  const auto sized = [this](double (*get)(const TCatRadItem&, int32_t)) {
    return [this, get] {
      const TCatRadItem* rad = CurrentRad();
      const TRadNItem* size = CurrentSize();
      return rad && size ? get(*rad, size->Nel) : kNoValueFloat;
    };
  };
  AddCalculated(*this, s, "PF_Lall", "L", "m",
                sized([](const TCatRadItem& r, int32_t n) { return Linear(r.L0, r.Lel, n); }));
  AddCalculated(*this, s, "PF_Hall", "H", "m", sized([](const TCatRadItem& r, int32_t n) {
    return IsNoValueFloat(r.H0) ? kNoValueFloat : Linear(r.H, r.Hel, n);
  }));
  AddCalculated(*this, s, "PF_Gall", "G", "m",
                sized([](const TCatRadItem& r, int32_t n) { return Linear(r.G0, r.Gel, n); }));
  AddBound<TPropertyStringField>(*this, s, "PF_NSymbol", "Symbol", "Symbol")
      ->SetHint("Oznaczenie stosowane na rysunku i w tabeli."_cp);
  // Unlike PF_Qo, this passes the size, so its own element count and output correction are used.
  AddCalculated(*this, s, "PF_NQo", "!^F!~", "W", [this] {
    const TCatRadItem* rad = CurrentRad();
    const TRadNItem* size = CurrentSize();
    return rad && size ? CatalogueOutputOf(*rad, size) : kNoValueFloat;
  });
  AddCalculated(*this, s, "PF_G", "G", "kg/s", [this] {
    const TCatRadItem* rad = CurrentRad();
    const TRadNItem* size = CurrentSize();
    const double q = rad && size ? CatalogueOutputOf(*rad, size) : kNoValueFloat;
    if (IsNoValueFloat(q)) return kNoValueFloat;
    const double tz = OptionValue("PF_Tz"), tp = OptionValue("PF_Tp");
    // The water flow that carries the output: heat divided by the temperature drop and the
    // specific heat at the mean temperature. At 75 and 65 the drop is 10 and the mean 70, so 1000
    // W at about 4190 J/(kg·K) needs roughly 0.024 kg/s. The early return above also rules out a
    // zero drop.
    return q / ((tz - tp) * WaterSpecificHeat((tz + tp) / 2));
  });
  AddCalculated(*this, s, "PF_NM", "M", "kg",
                sized([](const TCatRadItem& r, int32_t n) { return Linear(r.M0, r.Mel, n); }));
  AddCalculated(*this, s, "PF_NV", "V", "l",
                sized([](const TCatRadItem& r, int32_t n) { return Linear(r.GetV0L(), r.GetVelL(), n); }));
  auto* number = AddBound<TPropertyStringField>(*this, s, "PF_NCatSymbol", "Numer katalogowy", "CatSymbol");
  number->SetRequired(false);
  number->OnGetText = [this](TCustomQKField&, std::string& text, bool display, bool& useDefaultProc) {
    const TCatRadItem* rad = CurrentRad();
    const TRadNItem* size = CurrentSize();
    useDefaultProc = true;
    // The field's own text is kept when the size has a number of its own, and when the text is
    // wanted for editing in an edited catalogue. In that second case the editor starts from the
    // empty stored number, not from the built one, which would otherwise be taken over as the
    // size's own.
    if (!rad || !size || !size->GetCatSymbol().empty() || (!display && EditMode())) return;
    // The built number depends on the position of the size in the radiator, so the size is
    // searched for by address first.
    for (int32_t i = 0; i < rad->SizeCount(); ++i)
      if (&rad->Size(i) == size) text = rad->GetSizeCatSymbol(i);
    useDefaultProc = false;
  };
  number->OnGetTabCellStyle = [this](TCustomQKField&, char& style) {
    const TRadNItem* size = CurrentSize();
    const TCustomQKField* templ = Field("PF_CatSymbolTemplate");
    // Marks a number that is not stored in the size. While the template field is hidden the cell
    // keeps style 0, even if the size has no number.
    style = size && size->GetCatSymbol().empty() && templ && templ->GetVisible() ? kTemplateNumberStyle : 0;
  };
  AddBound<TPropertyByteField>(*this, s, "PF_NDztInSeriesIndex", "!^z", "DztInSeriesIndex")->SetRequired(false);
  AddBound<TPropertyBooleanField>(*this, s, "PF_NNeedOrder", "Na zamówienie", "NeedOrder");
  AddBound<TPropertyBooleanField>(*this, s, "PF_NRemoved", "Wycofany z produkcji", "Removed");
  AddBound<TPropertyBooleanField>(*this, s, "PF_NotRecommend", "Nie zalecana", "NotRecommend");
  // A size row takes the background of its state.
  const TQKDBRecordNotifyEvent rowColour = [this](TCustomQKDBRecord& record) {
    const TRadNItem* size = CurrentSize();
    record.BackGroundColor = size ? RadSizeBackgroundColor(*size) : clNone;
  };
  // The same handler serves both link events, so the colour is worked out anew on either path and
  // is not left over from the row before.
  s->OnLinkObject = rowColour;
  s->OnFLinkObject = rowColour;
}

// The order of the tests is the priority: a size that is both withdrawn and on order gets
// RemovedColor, and NeedOrderColor appears only when neither of the other two states holds.
TColor RadSizeBackgroundColor(const TRadNItem& size) {
  const TCatalogGlobals& g = CatalogGlobals();
  if (size.GetRemoved()) return g.RemovedColor;
  if (size.GetNotRecommend()) return g.NotRecommendedColor;
  if (size.GetNeedOrder()) return g.NeedOrderColor;
  return clNone;
}

// These fields hold the conditions under which outputs are shown and belong to no radiator.
// CatalogueOutputOf reads them by name, so a change here alters the displayed values but no item.
void TDM_CatRad::BuildOptionsRecord() {
  TQKDBRecord* o = rOptions_ = CreateComponent<TQKDBRecord>("R_CatRadOptions");
  const auto option = [this, o](const char* name, const char* caption, double def, double min, double max,
                                const char* units) {
    auto* field = AddField<TDataFloatField>(*this, o, name, caption);
    field->DefaultValue = def;
    field->SetMinValue(min);
    field->SetMaxValue(max);
    field->Increment = 1;
    field->SetUnits(ToCp1250(units));
    field->SetStoreEnabled(true);
    // The outputs are calculated and not stored, so the views have to be told when an option
    // changes.
    field->OnChange = [this](TCustomQKField&) { RefreshSizeTable(); };
  };
  // The limits apply to each field alone and allow a return above the supply, for instance 60 and
  // 70. That combination is caught in CatalogueOutputOf, which then gives no value.
  option("PF_Tz", "t!-z", 75, 25, 150, "°C");
  option("PF_Tp", "t!-p", 65, 25, 150, "°C");
  option("PF_Ti", "t!-i", 20, 5, 30, "°C");
  option("PF_N", "N", 10, 1, 1000, "el.");
  auto* edit = AddField<TDataBooleanField>(*this, o, "PF_EditNelInTab", "Edytowanie wielkości grzejników w tabeli");
  // Set before OnChange is attached, so giving the initial value does not run the handler below.
  edit->SetAsBoolean(true);
  edit->SetStoreEnabled(true);
  edit->OnChange = [this, edit](TCustomQKField&) {
    // The switch acts on the sizes text of the current radiator: off makes PF_NItems read-only, on
    // opens it again.
    if (TCustomQKField* sizes = Field("PF_NItems")) sizes->SetReadOnly(!edit->GetAsBoolean());
  };
}

void TDM_CatRad::RefreshSizeTable() {
  // The item's views show PF_Qo, which depends on the options as much as the size rows do, so both
  // are refreshed.
  rCatItem_->RefreshViews(-1, false);
  // A table not made yet shows nothing.
  if (tdSizes_) tdSizes_->UpdateViews();
}

}  // namespace hqz

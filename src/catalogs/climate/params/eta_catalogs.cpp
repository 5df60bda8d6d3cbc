/*
 * Sets up the heating and hot-water efficiency catalogues, mostly from constant data. Six modules
 * hand a definition to TDM_CatRange, whose constructor makes their fields; hot-water distribution
 * has one value instead of a range, so its constructor adds that field itself. Items and modules
 * are tied both ways: a definition names its item class through StaticClass, and an item reaches
 * its module through ParamModule. Constructors settle names, values and limits, while
 * DataModuleCreate adjusts captions and the type field after the inherited step has run.
 */
#include "catalogs/climate/params/eta_catalogs.h"

#include "catalogs/climate/base/climate_messages.h"
#include "core/objects/published.h"
#include "core/text/cp1250_literal.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"

namespace hqz {

// Only the item classes carry a Code. The numbers are distinct but do not follow the order of the
// list, so a new class needs a number checked against all of them, not just the last one plus one.
HQZ_DEFINE_CLASS(TCatEtaHgItem, TCatRangeItem, .Code = 502)
HQZ_DEFINE_CLASS(TCatEtaHdItem, TCatRangeItem, .Code = 509)
HQZ_DEFINE_CLASS(TCatEtaHeItem, TCatRangeItem, .Code = 503)
HQZ_DEFINE_CLASS(TCatEtaHsItem, TCatRangeItem, .Code = 508)
HQZ_DEFINE_CLASS(TCatEtaWgItem, TCatRangeItem, .Code = 504)
HQZ_DEFINE_CLASS(TCatEtaWsItem, TCatRangeItem, .Code = 511)
HQZ_DEFINE_CLASS(TCatEtaWdItem, TCatParamItem, .Code = 510)
HQZ_DEFINE_CLASS(TDM_CatEtaHg, TDM_CatRange)
HQZ_DEFINE_CLASS(TDM_CatEtaHd, TDM_CatRange)
HQZ_DEFINE_CLASS(TDM_CatEtaHe, TDM_CatRange)
HQZ_DEFINE_CLASS(TDM_CatEtaHs, TDM_CatRange)
HQZ_DEFINE_CLASS(TDM_CatEtaWg, TDM_CatRange)
HQZ_DEFINE_CLASS(TDM_CatEtaWs, TDM_CatRange)
HQZ_DEFINE_CLASS(TDM_CatEtaWd, TDM_CatParams)

namespace {

// The three number pairs stand in the order of the three captions: minimum, recommended (zal),
// maximum. The pairs reach 4 rather than 1, so a source that yields more heat than the energy it
// is charged with still fits, for example 3.5. Only the maximum's pair starts at 0; the other two
// start at 0.4.
const TRangeCatalogueDef kEtaHgDef{
    {kEtaHgCatFile, "etahg", "", "Sprawności wytwarzania ciepła (dla ogrzewania) w źródłach !^h!~!-H,g!=", 10011, 222,
     kStrEtaHgItemField, &TCatEtaHgItem::StaticClass()},
    "VTRCDEHG1.60",
    {"EtaHg",
     {"!^h!~!-H,g min!=", "!^h!~!-H,g zal!=", "!^h!~!-H,g max!="},
     {{0.4, 4}, {0.4, 4}, {0, 4}},
     2,
     0.05,
     "",
     "Sprawność źródła ciepła:",
     "!^h!~!-H,g"},
    "Rodzaj źródła ciepła",
    "Typ źródła ciepła",
    "Dodatkowy opis źródła ciepła"};

// Unlike the other range definitions here, this one takes the shared signature instead of a text
// of its own. The two null pointers stand where kEtaHgDef gives the captions of the type and of
// the extra description, and a further title follows them. The entries are positional, so the
// nulls must stay to keep that title in its place.
const TRangeCatalogueDef kEtaHdDef{{kEtaHdCatFile, "etahd", "", "Sprawność przesyłu (dystrybucji) ciepła !^h!~!-H,d!=",
                                    10017, 229, kStrEtaHdItemField, &TCatEtaHdItem::StaticClass()},
                                   kSharedParamSignature,
                                   {"EtaHd",
                                    {"!^h!~!-H,d min!=", "!^h!~!-H,d zal!=", "!^h!~!-H,d max!="},
                                    {{0.8, 1}, {0.8, 1}, {0.8, 1}},
                                    2,
                                    0.01,
                                    "",
                                    "Sprawność przesyłu (dystrybucji) ciepła:",
                                    "!^h!~!-H,d!=",
                                    false,
                                    "PEvFEtaHd"},
                                   "Lokalizacja źródła ciepła",
                                   nullptr,
                                   nullptr,
                                   "Sprawności regulacji i przesyłania (dystrybucji) ciepła"};

// The recommended value has a narrower pair than its neighbours: 0.78 lies within the pairs of the
// minimum and the maximum, but below the 0.8 at which the recommended value's pair starts.
const TRangeCatalogueDef kEtaHeDef{
    {kEtaHeCatFile, "etahe", "", "Sprawności regulacji i wykorzystania ciepła !^h!~!-H,e!=", 10012, 223,
     kStrEtaHeItemField, &TCatEtaHeItem::StaticClass()},
    "VTRCDEHE1.60",
    {"EtaHe",
     {"!^h!~!-H,e min!=", "!^h!~!-H,e zal!=", "!^h!~!-H,e max!="},
     {{0.75, 1}, {0.8, 1}, {0.75, 1}},
     2,
     0.01,
     "",
     "Sprawność regulacji i wykorzystania ciepła:",
     "!^h!~!-H,e!="},
    "Rodzaj instalacji",
    "Typ instalacji ogrzewania",
    "Opis dodatkowy instalacji ogrzewania"};

// Only the type caption is null here; the extra description keeps its own text, so the null cannot
// be dropped without moving that text into the type's place.
const TRangeCatalogueDef kEtaHsDef{
    {kEtaHsCatFile, "etahs", "", "Sprawności układu akumulacji ciepła w systemie ogrzewczym !^h!~!-H,s!=", 10016, 228,
     kStrEtaHsItemField, &TCatEtaHsItem::StaticClass()},
    "VTRCDEHS1.60",
    {"EtaHs",
     {"!^h!~!-H,s min!=", "!^h!~!-H,s zal!=", "!^h!~!-H,s max!="},
     {{0.8, 1}, {0.8, 1}, {0.8, 1}},
     2,
     0.01,
     "",
     "Sprawność akumulacji ciepła",
     "!^h!~!-H,s!="},
    "Parametry zasobnika buforowego i jego usytuowanie",
    nullptr,
    "Opis urządzenia"};

// The pairs differ for each value: the minimum ends at 3 while the other two reach 4.5, and the
// maximum starts at 0.72 instead of 0.16. The kind also ends with kLevelCodeProgram, which of the
// range definitions only this one and kEtaWsDef pass.
const TRangeCatalogueDef kEtaWgDef{
    {kEtaWgCatFile, "etawg", "",
     "Sprawności wytwarzania ciepła (dla przygotowania ciepłej wody) w źródłach !^h!~!-W,g!=", 10013, 224,
     kStrEtaWgItemField, &TCatEtaWgItem::StaticClass(), kLevelCodeProgram},
    "VTRCDEWG1.60",
    {"EtaWg",
     {"!^h!~!-W,g min!=", "!^h!~!-W,g zal!=", "!^h!~!-W,g max!="},
     {{0.16, 3}, {0.16, 4.5}, {0.72, 4.5}},
     2,
     0.1,
     "",
     "Sprawność źródła ciepła",
     "!^h!~!-W,g!="},
    "Rodzaj źródła ciepła",
    "Typ źródła ciepła",
    "Opis dodatkowy źródła ciepła"};

// All three pairs run from 0 to 1, so these numbers alone do not hold the recommended value
// between the other two; the constructor of TDM_CatEtaWs adds a check for that.
const TRangeCatalogueDef kEtaWsDef{{kEtaWsCatFile, "etaws", "", "Sprawności akumulacji ciepła w systemie ciepłej wody ",
                                    10019, 231, kStrEtaWsItemField, &TCatEtaWsItem::StaticClass(), kLevelCodeProgram},
                                   "VTRCDEWS1.60",
                                   {"EtaWs",
                                    {"!^h!~!-W,s min!=", "!^h!~!-W,s zal!=", "!^h!~!-W,s max!="},
                                    {{0, 1}, {0, 1}, {0, 1}},
                                    2,
                                    0.01,
                                    "",
                                    "Sprawność akumulacji ciepła:",
                                    "!^h!~!-W,s!="},
                                   "Parametry zasobnika",
                                   "Typ urządzenia",
                                   "Opis dodatkowy urządzenia"};

// A plain kind without range data: the value field, its caption and its limit are given in the
// constructor of TDM_CatEtaWd instead.
const TParamCatalogueKind kEtaWdKind{kEtaWdCatFile,
                                     "etawd",
                                     "",
                                     "Sprawność przesyłu ciepłej wody użytkowej!^h!~!-W,d!=",
                                     10018,
                                     230,
                                     kStrEtaWdItemField,
                                     &TCatEtaWdItem::StaticClass()};

}  // namespace

// These bodies cannot stand in the item classes, because the header declares the modules and their
// accessors after the items, and turning a module pointer into TDM_CatParams* needs the complete
// module class. The result is null until the module has been made, so callers have to allow for
// that.
TDM_CatParams* TCatEtaHgItem::ParamModule() const { return DM_CatEtaHg(); }
TDM_CatParams* TCatEtaHdItem::ParamModule() const { return DM_CatEtaHd(); }
TDM_CatParams* TCatEtaHeItem::ParamModule() const { return DM_CatEtaHe(); }
TDM_CatParams* TCatEtaHsItem::ParamModule() const { return DM_CatEtaHs(); }
TDM_CatParams* TCatEtaWgItem::ParamModule() const { return DM_CatEtaWg(); }
TDM_CatParams* TCatEtaWsItem::ParamModule() const { return DM_CatEtaWs(); }
TDM_CatParams* TCatEtaWdItem::ParamModule() const { return DM_CatEtaWd(); }

// The published name must stay equal to the one the module's constructor passes to AddValueField.
void TCatEtaWdItem::Publish(TPropertyTable& t) { t.Add(FieldProp<&TCatEtaWdItem::EtaWd>("EtaWd", TPropKind::Float)); }

TDM_CatEtaHg::TDM_CatEtaHg() : TDM_CatRange(kEtaHgDef) { SetName("DM_CatEtaHg"); }

void TDM_CatEtaHg::DataModuleCreate() {
  TDM_CatRange::DataModuleCreate();
  // The constructor of TCatEtaHgItem sets the same constant, so an item made in code and the
  // field's default agree on 254. Both uses must go on sharing it.
  PF_Typ().DefaultValue = kEtaHgNewItemType;
  PF_Typ().SetColumnVisible(false);
}

TDM_CatEtaHd::TDM_CatEtaHd() : TDM_CatRange(kEtaHdDef) { SetName("DM_CatEtaHd"); }
TDM_CatEtaHe::TDM_CatEtaHe() : TDM_CatRange(kEtaHeDef) { SetName("DM_CatEtaHe"); }
TDM_CatEtaHs::TDM_CatEtaHs() : TDM_CatRange(kEtaHsDef) { SetName("DM_CatEtaHs"); }
TDM_CatEtaWg::TDM_CatEtaWg() : TDM_CatRange(kEtaWgDef) { SetName("DM_CatEtaWg"); }

TDM_CatEtaWs::TDM_CatEtaWs() : TDM_CatRange(kEtaWsDef) {
  SetName("DM_CatEtaWs");
  // Range() exists only once the TDM_CatRange constructor has made the fields, hence the call in
  // the body.
  CheckTypedValueOn(*Range().Max, Range());
}

TDM_CatEtaWd::TDM_CatEtaWd() : TDM_CatParams(kEtaWdKind) {
  SetName("DM_CatEtaWd");
  SetStandardTypes();
  // The last three arguments are the decimals, the step and the highest value: 2, 0.1 and 4. The
  // pointer is only borrowed, since the module owns the field as a component.
  etaWd_ = &AddValueField("EtaWd", "Sprawność przesyłania ciepłej wody  !^h!~!-W,d!=",
                          "Sprawność przesyłu ciepłej wody:", "!^h!~!-W,d!=", 2, 0.1, 4);
}

void TDM_CatEtaWd::DataModuleCreate() {
  // The inherited step comes first so that the captions set below are the last ones written.
  TDM_CatParams::DataModuleCreate();
  PF_Symbol().SetCaption("Lokalizacja źródła ciepła"_cp);
  PF_Typ().SetCaption("Typ instalacji ciepłej wody"_cp);
  PF_Description().SetCaption("Opis dodatkowy instalacji ciepłej wody"_cp);
}

double TDM_CatEtaWd::GetEtaWd(int32_t crc) {
  const auto* item = static_cast<const TCatEtaWdItem*>(FindParamItem(crc));
  // The cast is unchecked and relies on this catalogue holding TCatEtaWdItem objects, the class
  // named in kEtaWdKind. An item whose efficiency was left blank gives the same no value as a
  // miss, so callers cannot tell the two apart.
  return item ? item->EtaWd : kNoValueFloat;
}

}  // namespace hqz

/*
 * Defines four cooling catalogues that share one module base and differ mainly in their definition
 * tables. Each table names the file, the item class, the captions and bounds of the three values
 * and the heading of the item. A concrete module passes its table to TDM_CatCooling, which hands
 * it on to TDM_CatRange and then adapts the description field for all four.
 */
#include "catalogs/climate/params/cooling_catalogs.h"

#include "catalogs/climate/base/climate_messages.h"
#include "records/binding/field_group.h"
#include "records/fields/field_float.h"
#include "records/fields/field_string.h"

namespace hqz {

// The item classes carry codes of their own, while the module classes have none. The codes do not
// follow the order of the lines: EtaCe has 544, after EtaCd with 542 and EtaCs with 543.
HQZ_DEFINE_CLASS(TCatESEERItem, TCatRangeItem, .Code = 541)
HQZ_DEFINE_CLASS(TCatEtaCeItem, TCatRangeItem, .Code = 544)
HQZ_DEFINE_CLASS(TCatEtaCdItem, TCatRangeItem, .Code = 542)
HQZ_DEFINE_CLASS(TCatEtaCsItem, TCatRangeItem, .Code = 543)
HQZ_DEFINE_CLASS(TDM_CatCooling, TDM_CatRange)
HQZ_DEFINE_CLASS(TDM_CatESEER, TDM_CatCooling)
HQZ_DEFINE_CLASS(TDM_CatEtaCe, TDM_CatCooling)
HQZ_DEFINE_CLASS(TDM_CatEtaCd, TDM_CatCooling)
HQZ_DEFINE_CLASS(TDM_CatEtaCs, TDM_CatCooling)

namespace {

// The only one of the four tables with real bounds: the minimum, the middle and the maximum value
// may each lie between 0.5 and 7.5.
const TRangeCatalogueDef kESEERDef{
    {kESEERCatFile, "", "", "Współczynniki efektywności energetycznej wytworzenia chłodu ESEER", 10051, 259,
     kStrESEERItemError, &TCatESEERItem::StaticClass(), kLevelCodeProgram},
    kSharedParamSignature,
    {"ESEER",
     {"ESEER!-min!=", "ESEER!-zal!=", "ESEER!-max!="},
     {{0.5, 7.5}, {0.5, 7.5}, {0.5, 7.5}},
     2,
     0.1,
     "",
     "ESEER",
     "ESEER",
     false,
     "PFC_FESEER"},
    "Rodzaj źródła chłodu i systemu chłodzenia"};

// In the bounds, {0, -1} has its lower end above its upper one, which no true range can have, so
// the pair is free to mean that there is no limit.
const TRangeCatalogueDef kEtaCeDef{
    {kEtaCeCatFile, "", "", "", 10054, 262, kStrEtaCeItemError, &TCatEtaCeItem::StaticClass(), kLevelCodeProgram},
    kSharedParamSignature,
    {"EtaCe",
     {"!^h!~!-C,e min!=", "!^h!~!-C,e zal!=", "!^h!~!-C,e max!="},
     {{0, -1}, {0, -1}, {0, -1}},  // no bounds
     2,
     0.01,
     "",
     "Sprawność regulacji i wykorzystania chłodu",
     "!^h!~!-C,e!=",
     false,
     "PEvFEtaCe"},
    "Rodzaj instalacji i jej wyposażenie"};

// Same layout as the table above. The entries are matched by position, so one left out or swapped
// would shift a text or number into another setting.
const TRangeCatalogueDef kEtaCdDef{{kEtaCdCatFile, "", "", "Wartości sprawności transportu energii chłodniczej ", 10052,
                                    260, kStrEtaCdItemError, &TCatEtaCdItem::StaticClass(), kLevelCodeProgram},
                                   kSharedParamSignature,
                                   {"EtaCd",
                                    {"!^h!~!-C,d min!=", "!^h!~!-C,d zal!=", "!^h!~!-C,d max!="},
                                    {{0, -1}, {0, -1}, {0, -1}},  // no bounds
                                    2,
                                    0.01,
                                    "",
                                    "Sprawność transportu energii chłodniczej ",
                                    "!^h!~!-C,d!=",
                                    false,
                                    "PEvFEtaCd"},
                                   "Rodzaj systemu rozdziału"};

const TRangeCatalogueDef kEtaCsDef{{kEtaCsCatFile, "", "", "Wartości sprawności urządzeń do akumulacji chłodu ", 10053,
                                    261, kStrEtaCsItemError, &TCatEtaCsItem::StaticClass(), kLevelCodeProgram},
                                   kSharedParamSignature,
                                   {"EtaCs",
                                    {"!^h!~!-C,s min!=", "!^h!~!-C,s zal!=", "!^h!~!-C,s max!="},
                                    {{0, -1}, {0, -1}, {0, -1}},  // no bounds
                                    2,
                                    0.01,
                                    "",
                                    "Sprawność urządzeń do akumulacji chłodu ",
                                    "!^h!~!-C,s!=",
                                    false,
                                    "PEvFEtaCs"},
                                   "Parametry zasobnika buforowego i jego usytuowanie"};

}  // namespace

// Items reach their module through these overrides, asking for it at each call and keeping no
// pointer. Every item class must name the module whose table lists that class.
TDM_CatParams* TCatESEERItem::ParamModule() const { return DM_CatESEER(); }
TDM_CatParams* TCatEtaCeItem::ParamModule() const { return DM_CatEtaCe(); }
TDM_CatParams* TCatEtaCdItem::ParamModule() const { return DM_CatEtaCd(); }
TDM_CatParams* TCatEtaCsItem::ParamModule() const { return DM_CatEtaCs(); }

// The base constructor has already made the description field and the group when this body runs,
// so the field can be taken out of the group here.
TDM_CatCooling::TDM_CatCooling(const TRangeCatalogueDef& def) : TDM_CatRange(def) {
  CheckItemOnValueChange();
  FG_DefOrNoItem().RemoveMember(&PF_Description());
}

void TDM_CatCooling::DataModuleCreate() {
  TDM_CatRange::DataModuleCreate();
  // Hidden after the base has run, so nothing the base does to the field's visibility can undo it.
  PF_Description().SetVisible(false);
}

TDM_CatESEER::TDM_CatESEER() : TDM_CatCooling(kESEERDef) { SetName("DM_CatESEER"); }
TDM_CatEtaCe::TDM_CatEtaCe() : TDM_CatCooling(kEtaCeDef) { SetName("DM_CatEtaCe"); }

// The one module that changes a range field after the shared set-up. Range().Max exists by then,
// as the base constructors have finished.
TDM_CatEtaCd::TDM_CatEtaCd() : TDM_CatCooling(kEtaCdDef) {
  SetName("DM_CatEtaCd");
  Range().Max->SetName("PF_EtaCdmax");
  Range().Max->SetDefaultValueProperty("EtaCdRec");
}

TDM_CatEtaCs::TDM_CatEtaCs() : TDM_CatCooling(kEtaCsDef) { SetName("DM_CatEtaCs"); }

}  // namespace hqz

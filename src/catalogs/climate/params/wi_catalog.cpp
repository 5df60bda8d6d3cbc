/*
 * Keeps the catalogue of energy carriers, each with its primary-energy factor, and owns the one
 * module that serves it. CreateWiModule must run before anything is looked up; items and callers
 * then reach the module through DM_CatWi until FreeWiModule destroys it.
 */
#include "catalogs/climate/params/wi_catalog.h"

#include <memory>

#include "catalogs/climate/base/climate_messages.h"
#include "core/objects/published.h"
#include "core/text/cp1250_literal.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCatWiItem, TCatParamItem, .Code = 501)
HQZ_DEFINE_CLASS(TDM_CatWi, TDM_CatParams)

namespace {

// The sole owner of the module; DM_CatWi hands out a plain pointer that must not be deleted.
std::unique_ptr<TDM_CatWi> programModule;

const TParamCatalogueKind kWiKind{
    kWiCatFile,
    "wi",
    "Wszystkie pliki (*.*)|*.*|Nośniki energii końcowej(*.wi)|*.wi",
    "Współczynnik nakładu nieodnawialnej energii pierwotnej w!-i!+ na wytworzenie i dostarczenie nośnika energii lub "
    "energii do budynku",
    10010,
    221,
    kStrWiItemField,
    &TCatWiItem::StaticClass()};

}  // namespace

void TCatWiItem::Publish(TPropertyTable& t) { t.Add(FieldProp<&TCatWiItem::Wi>("Wi", TPropKind::Float)); }

TDM_CatParams* TCatWiItem::ParamModule() const { return DM_CatWi(); }

TDM_CatWi::TDM_CatWi() : TDM_CatParams(kWiKind) {
  SetName("DM_CatWi");
  // Ids come from TWiCarrierType and are not consecutive: 1 is unused and ctOther is 240.
  SetTypes({{kNoValueInt, "Domyślny"},
            {ctNone, "Brak"},
            {ctFuel, "Paliwo", "Ten nośnik energii należy do grupy paliw. "},
            {ctCogeneration, "Kogeneracja"},
            {ctLocalSystem, "Systemy lokalne"},
            {ctElectricity, "Energia elektryczna"},
            {ctOther, "Inny"}},
           {ctNone, kNoValueInt});
  wi_ = &AddValueField("Wi", "Współczynnik nakładu  w!-i!+:", "Współczynnik nakładu", "w!-i!=", 2, 0.1, 4);
}

void TDM_CatWi::DataModuleCreate() {
  TDM_CatParams::DataModuleCreate();
  PF_Symbol().SetCaption("Rodzaj nośnika energii końcowej"_cp);
  PF_Symbol().SetHint("Rodzaj nośnika energii końcowej."_cp);
  PF_Description().SetCaption("Opis dodatkowy nośnika "_cp);
  PF_Typ().SetCaption("Typ nośnika"_cp);
}

double TDM_CatWi::GetWi(int32_t crc) {
  const auto* item = static_cast<const TCatWiItem*>(FindParamItem(crc));
  // No value results both from an unknown symbol and from a carrier whose factor is empty.
  return item ? item->Wi : kNoValueFloat;
}

TDM_CatWi* DM_CatWi() { return programModule.get(); }

TDM_CatWi& CreateWiModule() {
  // A repeated call returns the existing module, so references handed out earlier stay valid.
  if (!programModule) programModule = CreateCatModule<TDM_CatWi>();
  return *programModule;
}

// Pointers and references obtained before this call dangle afterwards. DM_CatWi then gives null,
// and CreateWiModule would build a new module.
void FreeWiModule() { programModule.reset(); }

}  // namespace hqz

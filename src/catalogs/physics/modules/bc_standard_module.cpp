/*
 * Sets up the catalogue of typical components, its dialogs and the record in which a component's
 * type, U value and thicknesses are edited. The constructor first configures the catalogue, then
 * creates the fields, and only then makes the module known to TDM_CatBC and to the physics
 * globals. A change in one of these fields leads to RecalcCurrentItem. The picture field belongs
 * to the common record of TDM_CatBC but is served from this module's picture catalogue, so that
 * record has to be built first. The destructor takes back each of these links.
 */
#include "catalogs/physics/modules/bc_standard_module.h"

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/modules/bc_module.h"
#include "core/base/codepage.h"
#include "core/stream/object_stream.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/lookups/sub_lookup.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDM_CatBCStandard, TDM_CatBCKind)

TDM_CatBCStandard::TDM_CatBCStandard(TDM_CatBC& bc) : TDM_CatBCKind(bc) {
  SetName("DM_CatBCStandard");
  SetUpCatalogues(60206, "Katalog typowych przegród"_cp);
  TCat& cat = Cat();
  cat.DefaultExt = "zce";
  cat.Filter = "Wszystkie pliki (*.*)|*.*|Typowe przegrody (*.sbc)|*.sbc"_cp;
  cat.FileName = "straty_ciepla_przez_przewody_centralnego_ogrzewania";
  cat.SQLTableName = "catbcstandard";
  cat.FilterIndex = 2;
  cat.OpenTitle = "Otwórz typowe przegrody"_cp;
  cat.StoreTitle = "Zachowaj typowe przegrody"_cp;
  for (TCatDlgTreeList* dlg : {&CatDlg, &IndCatDlg}) {
    dlg->ListCaption = "Symbole typowych przegród"_cp;
    dlg->Options = CatDisplayOptions({voSeltyp, voProd});
  }
  for (TCatManagerDlg* dlg : {&CatManDlg, &IndCatManDlg}) {
    dlg->Caption = "Zestaw typowych przegród"_cp;
    dlg->SourCaption = "Dostępne typowe przegrody"_cp;
    dlg->DesCaption = "Wybrane typowe przegrody"_cp;
  }

  TQKDBRecord* r = &R_CatItem();
  // One handler serves the four fields. It captures only this and is copied into each OnChange, so
  // it does not depend on the constructor's local variables.
  const auto recalc = [this](TCustomQKField&) { RecalcCurrentItem(); };
  PF_Typ = CreateComponent<TPropertyLookUpField>("PF_Typ");
  PF_Typ->SetCaption("Rodzaj");
  PF_Typ->SetValueProperty("Typ");
  PF_Typ->SetValueMode(vmItemId);
  PF_Typ->SetLookUp(bc.LUp_StandardTypes);
  PF_Typ->SetRecord(r);
  PF_Typ->OnChange = recalc;
  // Captures by reference, which is sound because it is called only inside this constructor. The
  // type field is not built with it, as it is a lookup without a formula.
  const auto input = [&](const char* name, const char* caption, const char* tab, const char* value, const char* formula,
                         double increment) {
    auto* f = CreateComponent<TPropertyFloatField>(name);
    f->SetCaption(ToCp1250(caption));
    f->SetTabCaption(tab);
    f->SetValueProperty(value);
    f->SetFormulaProperty(formula);
    f->SetNumFp(3);
    f->Increment = increment;
    f->SetRecord(r);
    f->OnChange = recalc;
    return f;
  };
  PF_U = input("PF_U", "Współczynnik przenikania ciepła U", "U", "U", "ForU", 0.05);
  PF_U->SetUnits("W/(m!+2!=·K)"_cp);
  PF_U->SetMinValue(0.01);
  PF_U->SetMaxValue(10);
  PF_D = input("PF_D", "Grubość G", "D", "D", "ForD", 0.01);
  PF_D->SetHint("Narzucona grubość przegrody, [%U]. Pole może pozostać niewypełnione."_cp);
  PF_DforLadd = input("PF_DforLadd", "Grubość G!-str.", "D", "D_DforLadd", "D_ForDforLadd", 0);
  PF_DforLadd->SetHint("Narzucona grubość stropu w stropodachu, [%U]."_cp);
  // Both thicknesses may stay empty; a typed one has to lie between 1 mm and 10 m.
  for (TPropertyFloatField* f : {PF_D, PF_DforLadd}) {
    f->SetUnits("m");
    f->SetRequired(false);
    f->SetMinValue(0.001);
    f->SetMaxValue(10);
  }
  // From here on the glass handlers of TDM_CatBC can reach this module, so it is registered only
  // after its fields exist.
  bc.StandardModule = this;
  PhysicsGlobals().StandardBCRecord = r;
  ReadSettings();
  // The picture field of the common record chooses from this module's pictures.
  TPropertyStringField& picture = *bc.PF_PictureSymbol;
  picture.SetCat(&CatPictures());
  picture.OnHelp = [this](TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText, const std::string& text) {
    PF_PictureSymbolPullDown(sender, onSetText, text);
  };
  // Does the same as OnHelp; the four numbers that come with a pull-down are not used.
  picture.OnPullDown = [this](TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText, const std::string& text,
                              int32_t, int32_t, int32_t,
                              int32_t) { PF_PictureSymbolPullDown(sender, onSetText, text); };
}

void TDM_CatBCStandard::PF_PictureSymbolPullDown(TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText,
                                                 const std::string& text) {
  // The callback holds references to the arguments of this call, so it relies on being run before
  // EditItemsNotify returns.
  CatPictures().EditItemsNotify(text, [&sender, &onSetText](TComponent&, const std::string& chosen) {
    if (onSetText) onSetText(&sender, chosen, "");
  });
}

TDM_CatBCStandard::~TDM_CatBCStandard() {
  // Cleared only if it still points here, so that a module registered later keeps its place. The
  // same holds for the two links below.
  if (BC().StandardModule == this) BC().StandardModule = nullptr;
  if (TPropertyStringField* picture = BC().PF_PictureSymbol; picture && picture->GetCat() == &CatPictures()) {
    // The handlers capture this module, so leaving them on the longer-lived field would let it
    // call into a destroyed object.
    picture->SetCat(nullptr);
    picture->OnHelp = nullptr;
    picture->OnPullDown = nullptr;
  }
  if (PhysicsGlobals().StandardBCRecord == &R_CatItem()) PhysicsGlobals().StandardBCRecord = nullptr;
}

bool TDM_CatBCStandard::FindItem(const std::string& symbol, TCatItem*& item) {
  // The output is overwritten even when nothing is found; it is then null and the result is false.
  item = Cat().FindBySymbol(symbol, true);
  return item != nullptr;
}

std::unique_ptr<TCatItem> TDM_CatBCStandard::NewItem() const { return std::make_unique<TCatBCStandardItem>(); }

// Dereferences the global pointer, so StandardBCFileVerInfo has to be set before the first call.
TFileVerInfo& TDM_CatBCStandard::CatFileVerInfo() const { return *PhysicsGlobals().StandardBCFileVerInfo; }

void TDM_CatBCStandard::UpdateFieldVisibility(TCatBCItem& item) {
  BC().UpdateCommonFieldVisibility(item, BC().SLUp_ConstrType, true);
  // The ceiling part exists only in flat roofs.
  PF_DforLadd->SetVisible(item.GetTyp() == 11 || item.GetTyp() == 12);
}

}  // namespace hqz

/*
 * Sets up the catalogue of heterogeneous layers and the record fields through which one item is
 * shown and edited. The constructor gives the catalogue and its documentation catalogue their
 * texts, binds the added fields to item properties by name, and ends by making a change in a
 * record field recompute the item. DataModuleCreate then runs the inherited set-up and adjusts
 * visibility and symbol length. The handlers for the symbol hint and for Rw read the two
 * resistance fields, so the constructor must have made these before a handler runs.
 */
#include "catalogs/physics/modules/mat_r_module.h"

#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/base/physics_messages.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/modules/mat_record_fields.h"
#include "core/checks/check_result.h"
#include "core/text/cp1250_literal.h"
#include "core/values/no_value.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/fields/field_typed.h"

namespace hqz {
namespace {

constexpr int32_t kSymbolLength = 10;

// Row order is tied to the pointer list in the constructor, which is paired with this table by
// index. An empty second property name means that no default value property is set, and
// kNoValueFloat as a limit leaves that limit unset. PF_RW, for example, takes its value from D_RW,
// its default from RW, and accepts 0.001 to 99.
constexpr TMatFloatDef kRFields[] = {
    {"PF_RSW", "Opór przewodzenia ciepła R w warunkach średnio wilgotnych"_cp, "R!-sw"_cp, "RSW", "", "m!+2!=·K/W"_cp,
     4, 0.001, 99, true},
    {"PF_RW", "Opór przewodzenia ciepła R w warunkach wilgotnych"_cp, "R!-w"_cp, "D_RW", "RW", "m!+2!=·K/W"_cp, 4,
     0.001, 99, true},
    {"PF_RpSW", "Opór dyfuzyjny pary wodnej Z dla warunków średnio wilgotnych"_cp, "Z!-sw!~"_cp, "RPSW", "",
     "m!+2!=·h·Pa/g"_cp, 0, kNoValueFloat, kNoValueFloat, false},
    {"PF_RpW", "Opór dyfuzyjny pary wodnej Z dla warunków wilgotnych"_cp, "Z!-w!~"_cp, "D_RPW", "RPW",
     "m!+2!=·h·Pa/g"_cp, 0, kNoValueFloat, kNoValueFloat, false},
    {"PF_Ro", "Średnia gęstość"_cp, "!^r"_cp, "Ro", "", "kg/m!+3"_cp, 0, 10, 200000, false},
    {"PF_CW", "Średnie ciepło właściwe"_cp, "C!-w"_cp, "CW", "", "kJ/(kg·K)"_cp, 3, 0.1, 5, false},
    {"PF_D", "Grubość warstwy"_cp, "D"_cp, "D", "", "m"_cp, 4, 0.0001, 9, true},
};

}  // namespace

HQZ_DEFINE_CLASS(TDM_CatMatR, TDM_CatCustomWithDoc)

TDM_CatMatR::TDM_CatMatR() {
  SetName("DM_CatMatR");
  TCat& cat = Cat();
  cat.FileName = kMatRFileName;
  cat.Caption = "Katalog warstw niejednorodnych"_cp;
  cat.DefaultExt = "mr";
  cat.Filter = "Wszystkie pliki (*.*)|*.*|Warstwy niejednorodne (*.mr)|*.mr"_cp;
  cat.NewCatItemClassTypeId = static_cast<int32_t>(TCatMatRItem::StaticClass().GetRegistrationCode());
  // Copied from the main catalogue, so the caption above has to be set first.
  IndCat().Caption = cat.Caption;
  for (TCatDlgTreeList* dlg : {&CatDlg(), &IndCatDlg()}) {
    dlg->ListCaption = "Symbole warstw niejednorodnych"_cp;
  }
  for (TCatManagerDlg* dlg : {&CatManDlg(), &IndCatManDlg()}) {
    dlg->Caption = "Zestaw warstw niejednorodnych"_cp;
    dlg->SourCaption = "Dostępne warstwy niejednorodne"_cp;
    dlg->DesCaption = "Wybrane warstwy niejednorodne"_cp;
  }

  TQKDBRecord& record = R_CatItem();
  // Without a record these two inherited fields are no longer among the item's fields, and the
  // loop that closes the constructor does not reach them.
  PF_Recommended().SetRecord(nullptr);
  PF_IsDefault().SetRecord(nullptr);
  PF_Symbol().SetDisplayLength(kSymbolLength);
  PF_Symbol().SetTabDisplayLength(20);
  PF_Symbol().SetTreeDisplayLength(15);
  PF_Symbol().OnGetValueHint = [this](TCustomQKField&, std::string& hint, bool& useDefault) {
    useDefault = false;
    PF_SymbolGetValueHint(hint);
  };
  PF_Description().SetDefaultValueProperty("Description");
  // Any producer text passes: the result is 0 and the default check is switched off.
  PF_Producer().OnCheckText = [](TCustomQKField&, bool, bool, const std::string&, uint8_t& result, bool& useDefault) {
    result = 0;
    useDefault = false;
  };
  // Fields have to join the record before the closing loop, which hangs the recalculation only on
  // those present by then.
  addDescription_ = AddMatStringField(*this, record, "PF_AddDescription", "Dodatkowy opis", "AddDescription", 512);
  // Entry i receives the field made from row i of kRFields; d_ stands seventh because PF_D is the
  // seventh row. The loop counts the rows, so a new row needs its pointer at the same place here.
  TPropertyFloatField** targets[] = {&rSW_, &rW_, &rpSW_, &rpW_, &ro_, &cw_, &d_};
  for (size_t i = 0; i < std::size(kRFields); ++i) *targets[i] = AddMatFloatField(*this, record, kRFields[i]);
  rW_->OnCheckText = [this](TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                            uint8_t& result, bool& useDefault) {
    PF_RWCheckText(sender, showErrMsg, validateStrict, text, result, useDefault);
  };
  d_->SetDisplayFormat("0.0000");
  catSymbol_ = AddMatStringField(*this, record, "PF_CatSymbol", "Numer katalogowy", "CatSymbol", 20);
  roughness_ = AddMatSurfaceFields(*this, record);
  dataSource_ = AddMatLookUpField(*this, record, "PF_DataSource", "Źródło danych", "DataSource");
  pictureSymbol_ = AddMatStringField(*this, record, "PF_PictureSymbol", "Symbol rysunku", "PictureSymbol", 512);
  // Every field of the record recomputes the item.
  for (int32_t i = 0; i < record.GetFieldCount(); ++i)
    if (TCustomQKField* f = record.GetField(i)) f->OnChange = [this](TCustomQKField&) { RecalcCurrentItem(); };
}

void TDM_CatMatR::DataModuleCreate() {
  TDM_CatCustomWithDoc::DataModuleCreate();
  PF_Symbol().SetMaxLength(kSymbolLength);
  // Hidden only: the three fields stay bound to the record and keep their properties.
  for (TCustomQKField* f : {static_cast<TCustomQKField*>(addDescription_), static_cast<TCustomQKField*>(dataSource_),
                            static_cast<TCustomQKField*>(pictureSymbol_)})
    f->SetVisible(false);
}

TFileVerInfo& TDM_CatMatR::GetCatFileVerInfo() { return *PhysicsGlobals().MatRFileVerInfo; }

void TDM_CatMatR::CurrentItemChanged() {
  // The cast also yields null when there is no current item, so the inherited handling runs only
  // for a heterogeneous layer.
  if (!dynamic_cast<TCatMatRItem*>(CurrentItem())) return;
  TDM_CatCustomWithDoc::CurrentItemChanged();
}

void TDM_CatMatR::PF_SymbolGetValueHint(std::string& hint) {
  const TCatItem* item = CurrentItem();
  // With no current item the description comes from the field's text instead.
  hint = MatSymbolHint(PF_Symbol().GetText(), item ? item->GetDescription() : PF_Description().GetText(), *rSW_, *rW_);
}

void TDM_CatMatR::PF_RWCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                                 uint8_t& result, bool& useDefaultProc) {
  useDefaultProc = false;
  // The field's own check comes first, and its refusal is returned unchanged, so the pair is
  // compared only for text that passed it.
  result = sender.DefaultCheckText(text, validateStrict, showErrMsg);
  if (result != 0) return;
  const double rSW = rSW_->GetAsFloat();
  double rW = kNoValueFloat;
  // Text that gives no number leaves the result at 0, as there is nothing to compare.
  if (!EvaluateFieldText(sender, text, rW)) return;
  // Rw takes the place of the value that must not exceed the other. With Rsw 0.5, an Rw of 0.5
  // passes and 0.6 is refused; the message receives Rsw first, then Rw.
  result = CheckMatValuePair(rW, rSW, kMsgResistancePair, rSW, rW, vkFloat, showErrMsg);
}

}  // namespace hqz

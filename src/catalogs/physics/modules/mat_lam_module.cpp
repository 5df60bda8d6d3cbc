/*
 * Runs the catalogue of homogeneous materials and the editing of its current record. The
 * constructor binds the fields to the record and wires them together: changes of symbol, type, λ
 * or δ recalculate the item, and the μ fields are views that convert to and from δ.
 * DataModuleCreate afterwards sets limits and hides fields. Loading adds air layers made in code
 * to the materials read from the file.
 */
#include "catalogs/physics/modules/mat_lam_module.h"

#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/base/physics_messages.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/modules/mat_record_fields.h"
#include "core/base/codepage.h"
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

// Serves both as the display width in the constructor and as the input limit in DataModuleCreate.
constexpr int32_t kSymbolLength = 10;
// Shared by both δ rows, so the two humidity conditions accept the same range.
constexpr double kDeltaMin = 1e-05, kDeltaMax = 2000;
// An entered μ at or below this, or at or above kMaxMi, stands for no diffusion.
constexpr double kMiNone = 1e-12;
// Both the cap that MiOfDelta returns and the threshold that DeltaOfMi recognises; the two must
// stay equal for a shown cap to convert back to the same δ.
constexpr double kMaxMiValue = 9999999;

// The order of the rows is tied to the targets array in the constructor, which receives the
// created fields by index. The two numbers before the closing flag are the allowed range, for
// example 0.02 to 400 for λ.
constexpr TMatFloatDef kLamFields[] = {
    {"PF_LamSW", "Współczynnik przewodzenia ciepła !^l!~ w warunkach średnio wilgotnych"_cp, "!^l!_!-sw"_cp, "LamSW",
     "", "W/(m·K)"_cp, 4, 0.02, 400, true},
    {"PF_LamW", "Współczynnik przewodzenia ciepła !^l!~ w warunkach wilgotnych"_cp, "!^l!_!-w"_cp, "D_LamW", "LamW",
     "W/(m·K)"_cp, 4, 0.02, 400, true},
    {"PF_Ro", "Gęstość !^r"_cp, "!^r"_cp, "Ro", "", "kg/m!+3"_cp, 0, 10, 200000, false},
    {"PF_CW", "Ciepło właściwe c!-p"_cp, " C!-w"_cp, "CW", "", "kJ/(kg·K)"_cp, 3, 0.1, 5, false},
    {"PF_DeltaSW", "Współczynnik dyfuzji pary wodnej !^d!~ w warunkach średnio wilgotnych"_cp, "!^d!_!-sw"_cp,
     "DeltaSW", "", "µg/(m·h·Pa)"_cp, 6, kDeltaMin, kDeltaMax, false},
    {"PF_DeltaW", "Współczynnik dyfuzji pary wodnej !^d!~ w warunkach wilgotnych"_cp, "!^d!_!-w"_cp, "D_DeltaW",
     "DeltaW", "µg/(m·h·Pa)"_cp, 6, kDeltaMin, kDeltaMax, false},
    {"PF_D", "Narzucona grubość d"_cp, "D"_cp, "D", "", "m"_cp, 4, 0.0001, 10, false},
};

// Takes plain literals and converts them here, unlike the table above, whose texts are already in
// the code page; passing a converted text would convert it twice. No value property is set,
// because the callbacks assigned in the constructor supply and store the value.
TEventFloatField* AddMiField(TComponent& owner, TCustomQKDBRecord& record, const char* name, const char* caption,
                             const char* tabCaption) {
  auto* field = owner.CreateComponent<TEventFloatField>(name);
  field->SetCaption(ToCp1250(caption));
  field->SetTabCaption(ToCp1250(tabCaption));
  field->SetNumFp(3);
  field->SetRequired(false);
  field->SetRecord(&record);
  return field;
}

}  // namespace

HQZ_DEFINE_CLASS(TDM_CatMatLam, TDM_CatCustomWithPic)

TDM_CatMatLam::TDM_CatMatLam() {
  SetName("DM_CatMatLam");
  TCat& cat = Cat();
  cat.FileName = kMatLamFileName;
  cat.Caption = "Katalog materiałów jednorodnych"_cp;
  cat.DefaultExt = "mla";
  cat.Filter = "Wszystkie pliki (*.*)|*.*|Materiały jednorodne (*.mla)|*.mla"_cp;
  cat.SQLTableName = "catmatlam";
  cat.OpenTitle = "Otwórz materiały jednorodne"_cp;
  cat.StoreTitle = "Zachowaj materiały jednorodne"_cp;
  cat.NewCatItemClassTypeId = static_cast<int32_t>(TCatMatLamItem::StaticClass().GetRegistrationCode());
  IndCat().Caption = cat.Caption;
  CatPictures().Caption = "Materiały - Obrazki"_cp;
  CatPictures().SQLTableName = "catmatpic";
  for (TCatDlgTreeList* dlg : {&CatDlg(), &IndCatDlg()}) {
    dlg->ListCaption = "Symbole materiałów jednorodnych"_cp;
  }
  for (TCatManagerDlg* dlg : {&CatManDlg(), &IndCatManDlg()}) {
    dlg->Caption = "Zestaw materiałów"_cp;
    dlg->SourCaption = "Dostępne materiały"_cp;
    dlg->DesCaption = "Wybrane materiały"_cp;
  }

  TQKDBRecord& record = R_CatItem();
  // The material record has neither of these flags.
  PF_Recommended().SetRecord(nullptr);
  // With no record behind them, these two inherited fields do not look for properties that a
  // material lacks.
  PF_IsDefault().SetRecord(nullptr);
  PF_Symbol().SetDisplayLength(kSymbolLength);
  PF_Symbol().SetTabDisplayLength(20);
  PF_Symbol().SetTreeDisplayLength(15);
  PF_Symbol().OnChange = [this](TCustomQKField&) { RecalcCurrentItem(); };
  PF_Symbol().OnGetValueHint = [this](TCustomQKField&, std::string& hint, bool& useDefault) {
    // Turns off the default hint, so the text built by PF_SymbolGetValueHint is the one used.
    useDefault = false;
    PF_SymbolGetValueHint(hint);
  };
  PF_Producer().OnCheckText = [](TCustomQKField&, bool, bool, const std::string&, uint8_t& result, bool& useDefault) {
    // Any producer text is accepted: zero means no error, and the default check is skipped.
    result = 0;
    useDefault = false;
  };
  PF_Typ().OnChange = [this](TCustomQKField&) { RecalcCurrentItem(); };
  addDescription_ = AddMatStringField(*this, record, "PF_AddDescription", "Dodatkowy opis", "AddDescription", 512);

  // Must list the members in the order of kLamFields and be at least as long, since the loop runs
  // over that table. Index 2, for instance, is PF_Ro and fills ro_; a swapped pair would bind a
  // member to the wrong property.
  TPropertyFloatField** targets[] = {&lamSW_, &lamW_, &ro_, &cw_, &deltaSW_, &deltaW_, &d_};
  for (size_t i = 0; i < std::size(kLamFields); ++i) *targets[i] = AddMatFloatField(*this, record, kLamFields[i]);
  lamSW_->OnChange = [this](TCustomQKField&) { RecalcCurrentItem(); };
  lamW_->OnCheckText = [this](TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                              uint8_t& result, bool& useDefault) {
    PF_LamWCheckText(sender, showErrMsg, validateStrict, text, result, useDefault);
  };
  d_->SetDisplayFormat("0.0000");
  d_->SetEditFormat("0.0000");
  d_->Increment = 0.01;

  miSW_ = AddMiField(*this, record, "PF_MiSW",
                     "Współczynnik oporu dyfuzyjnego pary wodnej !^m!~ dla warunków średnio wilgotnych", "!^m!_!-sw!~");
  miW_ = AddMiField(*this, record, "PF_MiW", "Współczynnik oporu dyfuzyjnego pary wodnej !^m!~ dla warunków wilgotnych",
                    "!^m!_!-w!~");
  // μ is shown from the δ field of its condition and entered into it.
  const auto miOf = [](TPropertyFloatField* delta) {
    // The field pointer is captured by value, so the callback stays usable after the constructor
    // has returned.
    return [delta](TCustomQKField&, double& value) { value = MiOfDelta(delta->GetAsFloat()); };
  };
  const auto deltaOf = [](TPropertyFloatField* delta) {
    return [delta](TCustomQKField&, double mi) { delta->SetAsFloat(DeltaOfMi(mi)); };
  };
  // The δ pointers are copied at this moment, so these assignments have to follow the loop that
  // creates the fields.
  miSW_->OnGetDefaultValue = miOf(deltaSW_);
  miSW_->OnSetValue = deltaOf(deltaSW_);
  miW_->OnGetDefaultValue = miOf(deltaW_);
  miW_->OnSetValue = deltaOf(deltaW_);
  // The fields for wet conditions are refreshed along with the μ of this condition. The handler of
  // deltaW_ below refreshes miW_ alone, so the influence runs from medium humid to wet and not
  // back.
  deltaSW_->OnChange = [this](TCustomQKField&) {
    RecalcCurrentItem();
    for (TCustomQKField* f : {static_cast<TCustomQKField*>(miSW_), static_cast<TCustomQKField*>(deltaW_),
                              static_cast<TCustomQKField*>(miW_)})
      f->RefreshControls(false, false);
  };
  deltaW_->OnChange = [this](TCustomQKField&) {
    miW_->RefreshControls(false, false);
    RecalcCurrentItem();
  };

  catSymbol_ = AddMatStringField(*this, record, "PF_CatSymbol", "Numer katalogowy", "CatSymbol", 20);
  roughness_ = AddMatSurfaceFields(*this, record);
  dataSource_ = AddMatLookUpField(*this, record, "PF_DataSource", "Źródło danych", "DataSource");
}

void TDM_CatMatLam::DataModuleCreate() {
  TDM_CatCustomWithPic::DataModuleCreate();
  // Follows the base call, so that nothing set there can override the limit and the visibility
  // chosen here.
  PF_Symbol().SetMaxLength(kSymbolLength);
  for (TCustomQKField* f : {static_cast<TCustomQKField*>(addDescription_), static_cast<TCustomQKField*>(dataSource_),
                            static_cast<TCustomQKField*>(&PF_PictureSymbol())})
    f->SetVisible(false);
  // The optical and surface fields are never shown.
  roughness_->SetVisible(false);
  // The fields are looked up by name, and a name the record does not have is passed over.
  for (const char* name : kMatOpticalFields)
    if (TCustomQKField* f = R_CatItem().FindField(name)) {
      f->SetVisible(false);
      f->SetColumnVisible(false);
    }
}

// Dereferences a global pointer, so MatLamFileVerInfo must be set before the signature is asked
// for.
TFileVerInfo& TDM_CatMatLam::GetCatFileVerInfo() { return *PhysicsGlobals().MatLamFileVerInfo; }

void TDM_CatMatLam::LoadCat(bool sorted, bool withDocs, bool withBlocks, bool withPictures) {
  // Has to be noted before the base call fills the catalogue. A later call on a filled catalogue
  // then finds false and does not insert the air layers a second time.
  const bool read = Cat().IsEmpty();
  TDM_CatCustomWithPic::LoadCat(sorted, withDocs, withBlocks, withPictures);
  // A file that could not be read gives no air layers either.
  if (!read || Cat().GetCount() == 0) return;
  for (int32_t typ : {kAirLayerTyp, kSlightlyVentilatedAirLayerTyp, kWellVentilatedAirLayerTyp})
    Cat().InsertItem(MakeAirLayer(typ));
}

void TDM_CatMatLam::CurrentItemChanged() {
  // The cast also gives null when there is no current item, so the base handling runs only for an
  // actual material.
  if (!dynamic_cast<TCatMatItem0*>(CurrentItem())) return;
  TDM_CatCustomWithPic::CurrentItemChanged();
}

void TDM_CatMatLam::PF_SymbolGetValueHint(std::string& hint) {
  const TCatItem* item = CurrentItem();
  // The description comes from the current item when there is one, otherwise from the text of the
  // field.
  hint =
      MatSymbolHint(PF_Symbol().GetText(), item ? item->GetDescription() : PF_Description().GetText(), *lamSW_, *lamW_);
}

// Checks the wet λ in two stages: the field's own check first, then the comparison with the
// medium-humid λ. An error from the first stage ends the check, so only one of them is reported.
void TDM_CatMatLam::PF_LamWCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict,
                                     const std::string& text, uint8_t& result, bool& useDefaultProc) {
  // The default check is called explicitly on the next line, and leaving the flag set would ask
  // for it again.
  useDefaultProc = false;
  result = sender.DefaultCheckText(text, validateStrict, showErrMsg);
  if (result != 0) return;
  const double lamSW = lamSW_->GetAsFloat();
  // The new λ is evaluated from the text being checked, because lamW_ may still hold the previous
  // value. If the text gives no number, the accepted result of the first stage stands.
  double lamW = kNoValueFloat;
  if (!EvaluateFieldText(sender, text, lamW)) return;
  result = CheckMatValuePair(lamSW, lamW, kMsgLambdaPair, lamSW, lamW, sender.GetValueKind(), showErrMsg);
}

double TDM_CatMatLam::MiOfDelta(double delta) {
  if (IsNoValueFloat(delta)) return kNoValueFloat;
  // At or below the limit the cap is returned instead of a quotient, which keeps μ from growing
  // without bound as δ nears zero. No value passes through as no value.
  return delta > kDeltaOfMaxMi ? kMiDeltaProduct / delta : kMaxMiValue;
}

double TDM_CatMatLam::DeltaOfMi(double mi) {
  if (IsNoValueFloat(mi)) return kNoValueFloat;
  // Keeps the division below away from zero and also catches negative input. An entered 0 gives
  // kDeltaOfMaxMi, which MiOfDelta turns into 9999999, so the field shows the cap and not the 0
  // that was typed.
  if (mi <= kMiNone || mi >= kMaxMiValue) return kDeltaOfMaxMi;
  return kMiDeltaProduct / mi;
}

}  // namespace hqz

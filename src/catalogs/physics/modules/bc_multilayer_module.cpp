/*
 * Runs the catalogue of multilayer components: it builds the edit record, the two layer tables and
 * the record of the diagram, and keeps them in step with the component linked to R_CatItem().
 * Linking a component passes it on to the common record of TDM_CatBC, and its type and the norm
 * then decide in UpdateFieldVisibility which fields and captions show. Edits of fields and layers
 * end in RecalcCurrentItem. Symbols of adjacent walls and floors are chosen through a picker
 * catalogue that borrows the items of another catalogue and are checked against the same type
 * lists.
 */
#include "catalogs/physics/modules/bc_multilayer_module.h"

#include <algorithm>

#include "catalog/cats/custom_cat.h"
#include "catalog/dialogs/cat_windows.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/base/physics_messages.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/mat_layer.h"
#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "core/checks/check_result.h"
#include "core/collections/int_set.h"
#include "core/collections/object_collection.h"
#include "core/messages/message_box.h"
#include "core/text/cp1250_literal.h"
#include "core/text/string_table.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/sub_lookup.h"
#include "records/tables/db_tab_data.h"

namespace hqz {
namespace {

// LoadSettings in the constructor and SaveSettings must name the same store and the same key, or
// saved switches would not be found again.
constexpr int kUserFamilyStore = 1;
// Outside and mean annual temperature used when a climate zone has none; they equal the values
// PF_Tet and PF_Tgr start with.
constexpr double kDefaultTe = -20, kDefaultTMean = 7.6;

bool InTyps(int32_t typ, std::span<const int32_t> typs) {
  for (int32_t t : typs)
    if (t == typ) return true;
  return false;
}

}  // namespace

HQZ_DEFINE_CLASS(TDM_CatBCMultyLayer, TDM_CatBCKind)

TDM_CatBCMultyLayer::TDM_CatBCMultyLayer(TDM_CatBC& bc) : TDM_CatBCKind(bc) {
  // The name has to be set before the settings are loaded further down, because it is part of
  // their key.
  SetName("DM_CatBCMultyLayer");
  SetUpCatalogues(60205, "Katalog przegród wielowarstwowych"_cp);
  TCat& cat = Cat();
  cat.DefaultExt = "equ";
  cat.Filter = "Wszystkie pliki (*.*)|*.*|Przegrody wielowarstwowe (*.lbc)|*.lbc"_cp;
  cat.SQLTableName = "catbcmultylayer";
  cat.FilterIndex = 2;
  cat.OpenTitle = "Otwórz przegrody wielowarstwowe"_cp;
  cat.StoreTitle = "Zachowaj przegrody wielowarstwowe"_cp;
  for (TCatDlgTreeList* dlg : {&CatDlg, &IndCatDlg}) {
    dlg->ListCaption = "Symbole przegród wielowarstwowych"_cp;
    dlg->Options = CatDisplayOptions({voSelProd, voSeltyp});
  }
  for (TCatManagerDlg* dlg : {&CatManDlg, &IndCatManDlg}) {
    dlg->Caption = "Zestaw przegród wielowarstwowych"_cp;
    dlg->SourCaption = "Dostępne przegrody wielowarstwowe"_cp;
    dlg->DesCaption = "Wybrane przegrody wielowarstwowe"_cp;
  }
  // The order of the four Build steps counts: the picker step makes the CLUp_ look-ups that
  // BuildRecord gives to the adjacent-component fields, and the chart step makes params_ and
  // PF_DrawInSd, which are used below.
  BuildPickerCatalogues();
  BuildRecord();
  BuildLayerTables();
  BuildChartRecord();
  // Registering here lets ClearData of the building-component module reach this catalogue. The
  // destructor takes the entry back.
  bc.MultilayerModule = this;
  PhysicsGlobals().MultilayerBCRecord = &R_CatItem();
  params_->LoadSettings("Cat\\" + Name(), kUserFamilyStore);
  ReadSettings();
  // The diagram in the Sd scale is not offered.
  PF_DrawInSd->SetAsBoolean(false);
  PF_DrawInSd->SetVisible(false);
}

TDM_CatBCMultyLayer::~TDM_CatBCMultyLayer() {
  // The components listed belong to the project's catalogue.
  catForSelect_->ReleaseListedItems();
  // Released, not freed: the pickers only list these components. The two registrations after it
  // are reset only if they still point here, so those of another instance survive.
  nextCatForSelect_->ReleaseListedItems();
  if (BC().MultilayerModule == this) BC().MultilayerModule = nullptr;
  if (PhysicsGlobals().MultilayerBCRecord == &R_CatItem()) PhysicsGlobals().MultilayerBCRecord = nullptr;
}

void TDM_CatBCMultyLayer::BuildPickerCatalogues() {
  // Two catalogues from one loop: in the first round catForSelect_ is still null and receives the
  // catalogue, in the second it is set and nextCatForSelect_ receives it. Both members must
  // therefore start as null.
  for (const char* name : {"CatForSelect", "NextCatForSelect"}) {
    TCat& cat = *CreateComponent<TCat>(name);
    cat.ImageIndex = 3;
    cat.SetTabImageIndex(3);
    cat.SearchEx = false;
    cat.AllowEmptySymbols = false;
    cat.AllowDuplicates = false;
    (catForSelect_ ? nextCatForSelect_ : catForSelect_) = &cat;
  }
  catForSelect_->SetImages(Cat().GetImages());
  // One dialog serves the first picker for viewing and for selecting, so an option set here holds
  // for both uses. The second picker gets no dialog in this method.
  TCatDlgTreeList& dialog = CatForSelectDlgTreeList;
  dialog.SetName("CatForSelectDlgTreeList");
  dialog.Options = CatDisplayOptions({voInfoProdBtn, voSelProd, voSeltyp, voProd});
  dialog.StoreSize = false;
  dialog.MaxDisplayTreeLevel = 0;
  dialog.QKDBColumnsRecord = &R_TreeList();
  dialog.DragEnabled = false;
  dialog.GraphPaintStyle = tlgp_Glyph;
  catForSelect_->SetViewCatDlg(&dialog);
  catForSelect_->SetSelectCatDlg(&dialog);

  const auto lookUp = [this](const char* name, std::span<const int32_t> typs) {
    // The prefix keeps the two component names apart: for "CLUp_SZ" the type list is called
    // "SLUp_CLUp_SZ" and the catalogue look-up "CLUp_SZ".
    auto* sub = CreateComponent<TSubLookUp>(std::string("SLUp_") + name);
    // The set is kept as given: the sub-lookup has no parent to narrow it.
    for (int32_t typ : typs) sub->GetSubSet().Include(typ);
    auto* cat = CreateComponent<TCatLookUp>(name);
    cat->SetCat(&Cat());
    cat->SetSubLookUp(sub);
    return cat;
  };
  // The same three type lists are used by AdjacentTypes for the picker and the check. Change the
  // pairing in both places, or a field would offer symbols that its own check refuses.
  CLUp_SZ = lookUp("CLUp_SZ", WallTypesForFloor);
  CLUp_SZG = lookUp("CLUp_SZG", WallAtGroundTypes);
  CLUp_PGPiw = lookUp("CLUp_PGPiw", FloorTypesForWall);
}

namespace {

// The component types an adjacent-component field offers and accepts.
std::span<const int32_t> AdjacentTypes(const TDM_CatBCMultyLayer& module, const TCustomQKField& field) {
  // The fields are told apart by address. A field other than the two tested here gets the floor
  // types, which is right for PF_PGPiwBySZGDisplaySymbol; a fourth adjacent field would need its
  // own line.
  if (&field == module.PF_SZOnPGDisplaySymbol) return WallTypesForFloor;
  if (&field == module.PF_SZGOnPGPiwDisplaySymbol) return WallAtGroundTypes;
  return FloorTypesForWall;
}

}  // namespace

// Fields and look-ups start on this module's own catalogue and are moved together, so that the
// offered list and the check search the same place. FillCatForSelect reads the catalogue of the
// first field on behalf of all three.
void TDM_CatBCMultyLayer::SetAdjacentCat(TCustomCat* cat) {
  for (TPropertyStringField* field : {PF_SZOnPGDisplaySymbol, PF_SZGOnPGPiwDisplaySymbol, PF_PGPiwBySZGDisplaySymbol})
    field->SetCat(cat);
  for (TCatLookUp* lookUp : {CLUp_SZ, CLUp_SZG, CLUp_PGPiw}) lookUp->SetCat(cat);
}

void TDM_CatBCMultyLayer::FillCatForSelect() {
  // The items listed for an earlier call go first, otherwise they would stay beside the new ones.
  // This also happens when there is no source, so the picker is then left empty.
  catForSelect_->ReleaseListedItems();
  nextCatForSelect_->ReleaseListedItems();
  catForSelect_->SetLinkedCat(nullptr);
  auto* source = dynamic_cast<TCustomCat*>(PF_SZOnPGDisplaySymbol->GetCat());
  if (!source) return;
  catForSelect_->Caption = source->Caption;
  catForSelect_->ImageIndex = source->ImageIndex;
  catForSelect_->SetItemsTypeLookUp(source->GetItemsTypeLookUp());
  // The items are listed by reference and stay with the source catalogue, which is why they have
  // to be released before it is cleared.
  for (int32_t i = 0; i < source->GetCount(); ++i) catForSelect_->ListItem(*source->GetItemAt(i));
}

void TDM_CatBCMultyLayer::PickAdjacent(TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText,
                                       const std::string& text) {
  // The picker is filled again at each opening, so components added or removed since the last time
  // are taken into account.
  FillCatForSelect();
  TIntSet typs;
  for (int32_t typ : AdjacentTypes(*this, sender)) typs.Include(typ);
  const std::string chosen = catForSelect_->SelectItem(text, &typs);
  // An empty answer and the cancel marker both leave the field as it was. The marker is a text
  // too, and without the test it would be written as a symbol.
  if (!chosen.empty() && chosen != kCatDialogCancelled && onSetText) onSetText(&sender, chosen, "");
}

void TDM_CatBCMultyLayer::ClearCats() {
  // The pickers let go of their items before the base class clears the catalogue, so that they do
  // not list components that are gone.
  catForSelect_->ReleaseListedItems();
  nextCatForSelect_->ReleaseListedItems();
  TDM_CatBCKind::ClearCats();
}

void TDM_CatBCMultyLayer::BuildRecord() {
  TQKDBRecord* r = &R_CatItem();
  const auto recalc = [this](TCustomQKField&) { RecalcCurrentItem(); };
  // Fields made here hold the id of the chosen look-up item, not its text, and start with the
  // plain recalculation as change handler.
  const auto lookUp = [&](const char* name, TCpText caption, const char* property) {
    auto* f = CreateComponent<TPropertyLookUpField>(name);
    f->SetCaption(std::string(caption));
    f->SetValueProperty(property);
    f->SetValueMode(vmItemId);
    f->SetRecord(r);
    f->OnChange = recalc;
    return f;
  };
  PF_HumCond = lookUp("PF_HumCond", "Warunki wilgotności"_cp, "HumCond");
  PF_HumCond->SetTabDisplayLength(19);
  PF_HumCond->SetTreeDisplayLength(19);
  // Replaces the handler set by the factory. Both layer tables are redrawn as well, then the
  // component is recalculated as for the other fields.
  PF_HumCond->OnChange = [this](TCustomQKField&) {
    layers_->UpdateViews();
    roofLayers_->UpdateViews();
    RecalcCurrentItem();
  };
  PF_Typ = lookUp("PF_Typ", "Rodzaj"_cp, "Typ");
  PF_Typ->SetLookUp(BC().LUp_MultyLayerTypes);
  // A flag kept as a field but not as data: hidden, read-only, never required and not stored.
  PF_CrossesVisible = CreateComponent<TDataBooleanField>("PF_CrossesVisible");
  PF_CrossesVisible->SetRecord(r);
  PF_CrossesVisible->SetVisible(false);
  PF_CrossesVisible->SetReadOnly(true);
  PF_CrossesVisible->SetRequired(false);
  PF_CrossesVisible->SetStoreEnabled(false);

  // Metres and the recalculating handler are the defaults here, and an empty formula name leaves
  // the field without a formula property. The result fields below reuse this and override what
  // differs.
  const auto input = [&](const char* name, TCpText caption, const char* value, const char* formula, double min,
                         double max, int32_t decimals) {
    auto* f = CreateComponent<TPropertyFloatField>(name);
    f->SetCaption(std::string(caption));
    f->SetValueProperty(value);
    if (*formula) f->SetFormulaProperty(formula);
    f->SetMinValue(min);
    f->SetMaxValue(max);
    f->SetNumFp(decimals);
    f->SetUnits("m");
    f->SetRecord(r);
    f->OnChange = recalc;
    return f;
  };
  PF_HWP = input("PF_HWP", "Średnia wys. war. powietrznej"_cp, "HWP", "ForHWP", 0.01, 2, 2);
  PF_BPG2 = input("PF_BPG2", "B"_cp, "BPG", "ForBPG", 0.1, 1000, 2);
  PF_ZPG = input("PF_ZPG", "Z!-gw"_cp, "D_Z", "ForD_Z", 0.01, 20, 2);
  PF_ZPG->SetDefaultValueProperty("Z");
  // Shares the property D_Z with PF_ZPG and takes its value from it. Two fields are needed because
  // the groups below show them for different component types; PF_HSZG and PF_HPGpiw share HSG in
  // the same way.
  PF_ZPGPiw = input("PF_ZPGPiw", "Z!-gw"_cp, "D_Z", "ForD_Z", 0.01, 20, 2);
  PF_ZPGPiw->SetDefaultValueProperty("Z");
  PF_ZPGPiw->SetSourceField(PF_ZPG);
  PF_HSZG = input("PF_HSZG", "Z"_cp, "HSG", "ForHSG", 0.01, 20, 2);
  PF_HPGpiw = input("PF_HPGpiw", "Z"_cp, "HSG", "ForHSG", 0.01, 20, 2);
  const auto result = [&](const char* name, TCpText caption, const char* value) {
    auto* f = input(name, caption, value, "", 0, -1, 3);
    f->SetReadOnly(true);
    // A result changes because a calculation has run. With the handler inherited from input, its
    // change would ask for the next calculation.
    f->OnChange = nullptr;
    return f;
  };
  PF_RWP = result("PF_RWP", "Opór warstwy"_cp, "RWP");
  PF_RPDcor = result("PF_RPDcor", "Skorygowana suma oporów"_cp, "RPDcor");
  for (TPropertyFloatField* f : {PF_RWP, PF_RPDcor}) f->SetUnits("m!+2!=·K/W"_cp);
  PF_Ri = result("PF_Ri", "Równoważny opór gruntu wraz z oporami przejmowania R!-g"_cp, "Ri");
  // The caption stays empty here, since SetResistanceCaptions writes caption, hint and visibility
  // of this field to suit the component type.
  PF_Re = result("PF_Re", ""_cp, "Re");
  PF_R = result("PF_R", "Suma oporów przejm. i przew. R"_cp, "R");
  for (TPropertyFloatField* f : {PF_Ri, PF_Re}) f->SetRequired(false);
  PF_D = result("PF_D", "Grubość G"_cp, "D");
  PF_D->SetTabCaption("G");
  PF_D->SetMinValue(0.001);
  PF_D->SetMaxValue(10);
  PF_U = result("PF_U", "Wsp. przenikania ciepła U"_cp, "U");
  PF_U->SetTabCaption("U");
  PF_U->SetUnits("W/m!+2!=·K"_cp);
  PF_U->SetMinValue(0.01);
  PF_U->SetMaxValue(10);

  // Makes a field for the symbol of a neighbouring wall or floor: upper case, at most 10
  // characters, may be left empty. The typs argument is the look-up made in BuildPickerCatalogues,
  // so that step must have run.
  const auto adjacent = [&](const char* name, TCpText caption, const char* property, TCustomLookUp* typs) {
    auto* f = CreateComponent<TPropertyStringField>(name);
    f->SetCaption(std::string(caption));
    f->SetValueProperty(property);
    f->SetCharCase(ecUpperCase);
    f->SetMaxLength(10);
    f->SetDisplayLength(12);
    f->SetRequired(false);
    f->SetCat(&Cat());
    f->SetLookUp(typs);
    f->SetRecord(r);
    f->OnCheckText = [this](TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                            uint8_t& res, bool& useDefaultProc) {
      AdjacentSymbolCheckText(sender, showErrMsg, validateStrict, text, res, useDefaultProc);
    };
    // One function serves both the help key and the pull-down button. The pull-down event also
    // brings four numbers, which the picker does not need and the wrapper drops.
    const TQKHelpEvent pick = [this](TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText,
                                     const std::string& text) { PickAdjacent(sender, onSetText, text); };
    f->OnHelp = pick;
    f->OnPullDown = [pick](TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText, const std::string& text,
                           int32_t, int32_t, int32_t, int32_t) { pick(sender, onSetText, text); };
    return f;
  };
  PF_SZOnPGDisplaySymbol =
      adjacent("PF_SZOnPGDisplaySymbol", "Ściana przy podłodze"_cp, "SZOnPGDisplaySymbol", CLUp_SZ);
  PF_SZGOnPGPiwDisplaySymbol =
      adjacent("PF_SZGOnPGPiwDisplaySymbol", "Ściana przy podłodze"_cp, "SZGOnPGPiwDisplaySymbol", CLUp_SZG);
  PF_PGPiwBySZGDisplaySymbol =
      adjacent("PF_PGPiwBySZGDisplaySymbol", "Podłoga przy ścianie"_cp, "PGPiwBySZGDisplaySymbol", CLUp_PGPiw);

  const auto insulation = [&](const char* name, TCpText caption, const char* property, TCpText hintPic) {
    auto* f = CreateComponent<TPropertyStringField>(name);
    f->SetCaption(std::string(caption));
    f->SetValueProperty(property);
    f->SetCharCase(ecUpperCase);
    f->SetMaxLength(10);
    f->SetDisplayLength(10);
    f->SetRequired(false);
    // The hint joins the picture text and the field's caption, so the caption must already be set
    // at this point.
    f->SetHint(std::string(hintPic) + f->GetCaption());
    f->SetRecord(r);
    f->OnChange = recalc;
    // Both insulation fields come here although the handler is named after the horizontal one; it
    // tells them apart by the sender it passes on.
    f->OnHelp = [](TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText, const std::string& text) {
      PF_HorizInsulationDisplaySymbolHelp(sender, onSetText, text);
    };
    return f;
  };
  PF_VertInsulationDisplaySymbol = insulation("PF_VertInsulationDisplaySymbol", "Pionowa izolacja krawędziowa"_cp,
                                              "VertInsulationDisplaySymbol", "¤SYSPIC.PG-VINS¤"_cp);
  PF_VertInsulationThickness = input("PF_VertInsulationThickness", "d!-nv"_cp, "VertInsulationThickness",
                                     "ForVertInsulationThickness", 0.01, 1, 2);
  PF_VertInsulationLength =
      input("PF_VertInsulationLength", "D!-v"_cp, "VertInsulationLength", "ForVertInsulationLength", 0.1, 999.9, 2);
  PF_HorizInsulationDisplaySymbol = insulation("PF_HorizInsulationDisplaySymbol", "Pozioma izolacja krawędziowa"_cp,
                                               "HorizInsulationDisplaySymbol", "¤SYSPIC.PG-HINS¤"_cp);
  PF_HorizInsulationThickness = input("PF_HorizInsulationThickness", "d!-nh"_cp, "HorizInsulationThickness",
                                      "ForHorizInsulationThickness", 0.01, 1, 2);
  PF_HorizInsulationLength =
      input("PF_HorizInsulationLength", "D!-h"_cp, "HorizInsulationLength", "ForHorizInsulationLength", 0.1, 999.9, 2);
  for (TPropertyFloatField* f : {PF_VertInsulationThickness, PF_VertInsulationLength, PF_HorizInsulationThickness,
                                 PF_HorizInsulationLength, PF_HWP, PF_BPG2, PF_ZPG, PF_ZPGPiw, PF_HSZG, PF_HPGpiw})
    f->SetRequired(false);

  const auto group = [&](const char* name, bool visible, std::initializer_list<TQKField0*> members) {
    auto* g = CreateComponent<TQKFieldsGroup>(name);
    g->SetVisible(visible);
    for (TQKField0* m : members) g->AddMember(m);
    return g;
  };
  // A field may sit in several groups: PF_HPGpiw is in FG_PG2, FG_PGPiw and the two groups after
  // them. The last group switched decides what shows, so the order of steps in
  // UpdateFieldVisibility matters.
  FG_STD = group("FG_STD", false, {PF_HWP, PF_RWP, PF_RPDcor});
  FG_SZG = group("FG_SZG", false, {PF_PGPiwBySZGDisplaySymbol, PF_HSZG});
  FG_PG2 = group("FG_PG2", false, {PF_ZPGPiw, PF_SZGOnPGPiwDisplaySymbol, PF_BPG2, PF_ZPG, PF_HPGpiw});
  FG_PGPiw = group("FG_PGPiw", true, {PF_SZGOnPGPiwDisplaySymbol, PF_HPGpiw, PF_ZPGPiw});
  FG_PG = group(
      "FG_PG", true,
      {PF_SZOnPGDisplaySymbol, PF_HorizInsulationDisplaySymbol, PF_HorizInsulationLength, PF_HorizInsulationThickness,
       PF_VertInsulationDisplaySymbol, PF_VertInsulationLength, PF_VertInsulationThickness, PF_ZPG});
  FG_Only_EN_12831_Or_Eo = group(
      "FG_Only_EN_12831_Or_Eo", true,
      {PF_HPGpiw, PF_SZOnPGDisplaySymbol, PF_SZGOnPGPiwDisplaySymbol, PF_PGPiwBySZGDisplaySymbol,
       PF_HorizInsulationDisplaySymbol, PF_HorizInsulationLength, PF_HorizInsulationThickness,
       PF_VertInsulationDisplaySymbol, PF_VertInsulationLength, PF_VertInsulationThickness, BC().PF_A, BC().PF_P});
  // The union of FG_SZG, FG_PG2, FG_PGPiw and FG_PG, used to hide all ground fields before the
  // right ones are shown. A field added to one of those groups belongs here too, or it would stay
  // visible after a change to another type.
  FG_AllPgSZG = group(
      "FG_AllPgSZG", true,
      {PF_SZOnPGDisplaySymbol, PF_HorizInsulationDisplaySymbol, PF_HorizInsulationLength, PF_HorizInsulationThickness,
       PF_VertInsulationDisplaySymbol, PF_VertInsulationLength, PF_VertInsulationThickness, PF_ZPG, PF_ZPGPiw,
       PF_SZGOnPGPiwDisplaySymbol, PF_BPG2, PF_HPGpiw, PF_PGPiwBySZGDisplaySymbol, PF_HSZG});

  cross_ = CreateComponent<TQKDBRecord>("R_Cross");
  // Both ways of linking are passed on in kind, the fast one as fast and the full one as full, so
  // the common fields show the same component as this record. cross_ is unlinked because its
  // object belonged to the component shown before.
  R_CatItem().OnFLinkObject = [this](TCustomQKDBRecord&) {
    BC().R_CatItemCommon().FastLinkObject(R_CatItem().LinkedObject());
    cross_->FastLinkObject(nullptr);
  };
  R_CatItem().OnLinkObject = [this](TCustomQKDBRecord&) {
    BC().R_CatItemCommon().LinkObject(R_CatItem().LinkedObject());
    cross_->LinkObject(nullptr);
  };
}

void TDM_CatBCMultyLayer::BuildLayerTables() {
  // Both tables get the same handlers, and the captured roof flag picks the list: false works on
  // CurrentLayers(), true on CurrentRoofLayers(). The list is looked up at each call, so the
  // tables follow the linked component without being told.
  const auto table = [this](const char* name, bool roof, TCpText title, TCpText hint) {
    auto* t = CreateComponent<TDBTabData>(name);
    t->SetTabTitle(std::string(title));
    t->SetHint(std::string(hint));
    t->SetRedoEnabled(true);
    t->SetCompareKey(0);
    t->OnGetCount = [this, roof](TLinesDataSource&, int32_t& count) { LayersGetCount(roof, count); };
    t->OnGetRecordLinkedObject = [this, roof](TDBTabData&, int32_t row, TStreamableObject*& object) {
      TObjectCollection* list = TableLayers(roof);
      object = list && row >= 0 && row < list->Count() ? list->At(row) : nullptr;
    };
    t->OnInsRow = [this, roof](TCustomTabData&, int32_t row, bool& isOk) { LayersInsRow(roof, row, isOk); };
    t->OnDelRow = [this, roof](TCustomTabData&, int32_t row, bool& isOk) { LayersDelRow(roof, row, isOk); };
    t->OnMoveRows = [this, roof](TCustomTabData&, int32_t sRow, int32_t count, int32_t dRow, bool& canMove) {
      LayersMoveRows(roof, sRow, count, dRow, canMove);
    };
    t->OnChangeCell = [this](TCustomTabData&, int32_t, int32_t, const std::string&, const std::string&,
                             const std::string&) { RecalcCurrentItem(); };
    return t;
  };
  layers_ =
      table("TD_MatLayers", false, "!BWarstwy stropodachu występujące w przegrodzie poniżej warstwy powietrznej"_cp,
            "Tabela służy do wprowadzania danych o warstwach stropodachu występujących w przegrodzie poniżej "
            "warstwy powietrznej."_cp);
  roofLayers_ =
      table("TD_MatLayersStdTop", true, "!BWarstwy występujące w przegrodzie"_cp,
            "Tabela służy do !LDataInserting¤wprowadzania danych!l o warstwach występujących w przegrodzie."_cp);
  roofLayers_->OnCellEnter = [this](TCustomTabData&, int32_t row, int32_t) {
    TObjectCollection* list = TableLayers(true);
    // Nothing is reported without a current multilayer component or a listener. A row outside the
    // list, such as the empty one below the last layer, is reported as a null layer.
    if (!list || !BC().OnLayerEntered) return;
    BC().OnLayerEntered(*this, row >= 0 && row < list->Count() ? dynamic_cast<TDatMatLayer*>(list->At(row)) : nullptr);
  };
  SetLayerRecord(PhysicsGlobals().LayerRecord);
}

void TDM_CatBCMultyLayer::SetLayerRecord(TCustomQKDBRecord* record) {
  // Both tables show their rows through one shared record. PushItemLink, PopItemLink and
  // RefreshItemViews rely on this and take the record from layers_ alone.
  for (TDBTabData* t : {layers_, roofLayers_}) {
    t->SetQKDBRecord(record);
    t->SetQKDBRowRecord(record);
  }
}

void TDM_CatBCMultyLayer::BuildChartRecord() {
  TQKDBRecord* r = chart_ = CreateComponent<TQKDBRecord>("R_TPChart");
  // With a formula the number in def is not used: PF_Ti starts from the formula "20,0". An empty
  // formula makes def the plain value, as for PF_Fiiright with 50. The formula texts use a decimal
  // comma.
  const auto value = [&](const char* name, TCpText caption, double min, double max, double def, const char* formula) {
    auto* f = CreateComponent<TDataFloatField>(name);
    f->SetCaption(std::string(caption));
    f->SetMinValue(min);
    f->SetMaxValue(max);
    f->SetNumFp(1);
    f->SetRecord(r);
    if (*formula) {
      f->SetFormulaEnabled(true);
      f->SetFormula(formula);
    } else {
      f->SetAsFloat(def);
    }
    return f;
  };
  PF_Ti = value("PF_Ti", "!^q!~!-int"_cp, -70, 50, 20, "20,0");
  PF_Ti->SetUnits("°C"_cp);
  PF_Tiright = value("PF_Tiright", "!^q!~!-int"_cp, -70, 50, 20, "20");
  PF_Tiright->SetSourceField(PF_Ti);
  PF_Tiright->SetHint("Podaj temperaturę powietrza po wewnętrznej stronie przegrody."_cp);
  PF_Tet = value("PF_Tet", "!^q!~!-e"_cp, -70, 50, -20, "-20,0");
  PF_Tep = value("PF_Tep", "!^q!~!-e"_cp, -70, 50, -5, "-5,0");
  PF_Tgr = value("PF_Tgr", "!^q!~!-g"_cp, -70, 50, 7.6, "7,6");
  PF_Tgr->SetHint("Podaj temperaturę gruntu."_cp);
  PF_Fii = value("PF_Fii", "!^j!~!-int"_cp, 1, 99, 50, "50");
  PF_Fiiright = value("PF_Fiiright", "!^j!~!-int"_cp, 1, 99, 50, "");
  PF_Fiiright->SetSourceField(PF_Fii);
  PF_Fie = value("PF_Fie", "!^j!~!-e"_cp, 1, 99, 90, "90");
  const auto flag = [&](const char* name, TCpText caption, bool on) {
    auto* f = CreateComponent<TDataBooleanField>(name);
    f->SetCaption(std::string(caption));
    f->SetRecord(r);
    f->SetAsBoolean(on);
    return f;
  };
  PF_ShowTValuesT = flag("PF_ShowTValuesT", "Wartości !^q"_cp, false);
  PF_ShowTValuesP = flag("PF_ShowTValuesP", "Wartości !^q"_cp, false);
  PF_ShowPiValuesP = flag("PF_ShowPiValuesP", "Wartości P"_cp, false);
  PF_ShowPSValuesP = flag("PF_ShowPSValuesP", "Wartości P!-s"_cp, false);
  PF_ShowPSValuesP->SetSourceField(PF_ShowPiValuesP);
  PF_ShowTOnP = flag("PF_ShowTOnP", "Wykres !^q"_cp, true);
  PF_ShowPsOnP = flag("PF_ShowPsOnP", "Wykres P!-s"_cp, true);
  PF_ShowPiOnP = flag("PF_ShowPiOnP", "Wykres P"_cp, true);
  PF_DrawInSd = flag("PF_DrawInSd", "Wykres w skali S!-d!+"_cp, false);
  // Each curve switch enables the switch of its values.
  for (const auto& pair : {std::pair{PF_ShowTOnP, PF_ShowTValuesP}, std::pair{PF_ShowPsOnP, PF_ShowPSValuesP},
                           std::pair{PF_ShowPiOnP, PF_ShowPiValuesP}}) {
    // The two pointers are copied out for the handler, because pair refers into a temporary list
    // that is gone after the loop. The handler runs on a change only, so nothing is enabled or
    // disabled here.
    auto* curve = pair.first;
    auto* values = pair.second;
    curve->OnChange = [curve, values](TCustomQKField&) { values->SetEnabled(curve->GetAsBoolean()); };
  }
  const auto label = [&](const char* name, TCpText caption) {
    auto* f = CreateComponent<TLabelField>(name);
    f->SetCaption(std::string(caption));
    f->SetRecord(r);
    return f;
  };
  PFL_AirExternal = label("PFL_AirExternal", "Powietrze zewnętrzne"_cp);
  PFL_AirExternal->SetHint("Parametry powietrza zewnętrznego"_cp);
  PFL_AirExternalMeanYear = label("PFL_AirExternalMeanYear", "Śred. roczna temp. zewn."_cp);
  PFL_AirInternal = label("PFL_AirInternal", "Powietrze wewnętrzne"_cp);
  PFL_AirInternal->SetHint("Parametry powietrza wewnętrznego"_cp);
  PFL_AirNStr = label("PFL_AirNStr", "Powietrze nad stropem"_cp);
  PFL_AirPStr = label("PFL_AirPStr", "Powietrze pod stropem"_cp);
  PFL_Ground = label("PFL_Ground", "Grunt"_cp);
  PFL_CondensationWarrning =
      label("PFL_CondensationWarrning", "Wystąpi wykraplanie pary wodnej na wewnętrznej powierzchni przegrody."_cp);
  PFL_CondensationWarrning->SetHint(
      "Na wewnętrznej powierzchni zaprojektowanej przegrody wystąpi proces wykraplania pary wodnej. Należy zmienić "
      "konstrukcję przegrody."_cp);
  PFL_CondensationWarrning->SetVisible(false);
  PFL_WrongRpData = label("PFL_WrongRpData",
                          "Wykres nie może być utworzony ponieważ niektóre materiały występujące w przegrodzie mają "
                          "niezdefiniowane współczynniki przepuszczalności pary wodnej."_cp);
  PFL_WrongWallKind = label("PFL_WrongWallKind", "Wykres nie może być utworzony dla tego typu przegrody."_cp);
  // A container is a fixed place in the diagram whose field can be exchanged.
  // UpdateFieldVisibility swaps the fields by component type; those given below suit a component
  // between the room and outside air.
  const auto container = [&](const char* name, TCustomQKField* field) {
    auto* c = CreateComponent<TQKFieldContainer>(name);
    c->SetQKField(field);
    c->SetRecord(r);
    return c;
  };
  PFC_AirLeft = container("PFC_AirLeft", PFL_AirInternal);
  PFC_AirLeft->SetParentVisibility(false);
  PFC_AirRight = container("PFC_AirRight", PFL_AirExternal);
  PFC_AirRight->SetParentVisibility(false);
  PFC_TLeftT = container("PFC_TLeftT", PF_Ti);
  PFC_PLeftT = container("PFC_PLeftT", PF_Ti);
  PFC_TLeftFi = container("PFC_TLeftFi", PF_Fii);
  PFC_PLeftFi = container("PFC_PLeftFi", PF_Fii);
  PFC_TRightT = container("PFC_TRightT", PF_Tet);
  PFC_PRightT = container("PFC_PRightT", PF_Tep);
  PFC_PRightFi = container("PFC_PRightFi", PF_Fie);
  PFC_Warning = container("PFC_Warning", PFL_WrongWallKind);

  // A record of its own, since LoadSettings and SaveSettings handle a whole record: a field added
  // here is kept between sessions, one added to chart_ is not.
  params_ = CreateComponent<TQKDBRecord>("R_Params");
  PF_PaintCurrentCrossOnly = CreateComponent<TDataBooleanField>("PF_PaintCurrentCrossOnly");
  PF_PaintCurrentCrossOnly->SetCaption("Maluj tylko bieżący przekrój"_cp);
  PF_PaintCurrentCrossOnly->SetHint("Maluj tylko bieżący przekrój przegrody niejednorodnej."_cp);
  PF_PaintCurrentCrossOnly->SetRecord(params_);
  PF_PaintCurrentCrossOnly->OnChange = [this](TCustomQKField&) { RecalcCurrentItem(); };
}

// ---- operations ----

bool TDM_CatBCMultyLayer::FindItem(const std::string& symbol, TCatItem*& item) {
  // The result is written to item even when the search fails, so the caller's earlier pointer is
  // replaced by null.
  item = Cat().FindByDisplaySymbol(symbol, true);
  return item != nullptr;
}

std::unique_ptr<TCatItem> TDM_CatBCMultyLayer::NewItem() const { return std::make_unique<TCatBCMultylayerItem>(); }

// The pointer is dereferenced without a test, so the global must be set before a catalogue file is
// read or written.
TFileVerInfo& TDM_CatBCMultyLayer::CatFileVerInfo() const { return *PhysicsGlobals().MultilayerBCFileVerInfo; }

void TDM_CatBCMultyLayer::PushItemLink() {
  TDM_CatBCKind::PushItemLink();
  // The shared layer record is saved once, not once per table. It may be null, since
  // SetLayerRecord accepts that. Each push needs a matching PopItemLink.
  if (TCustomQKDBRecord* layer = layers_->GetQKDBRecord()) layer->PushLinkedObject();
}

void TDM_CatBCMultyLayer::PopItemLink() {
  // The component is linked again first, then the layer, so the layer record comes back to a layer
  // of the component already shown.
  TDM_CatBCKind::PopItemLink();
  if (TCustomQKDBRecord* layer = layers_->GetQKDBRecord()) layer->PopLinkedObject();
}

void TDM_CatBCMultyLayer::RefreshItemViews() {
  TDM_CatBCKind::RefreshItemViews();
  if (TCustomQKDBRecord* layer = layers_->GetQKDBRecord()) layer->RefreshViews(-1, false);
  // Called after the views are refreshed. The component passed may be null when nothing is linked,
  // so a listener must allow for that.
  if (BC().OnItemChanged) BC().OnItemChanged(*this, CurrentBCItem());
}

void TDM_CatBCMultyLayer::SaveSettings() {
  params_->SaveSettings("Cat\\" + Name(), kUserFamilyStore);
  TDM_CatBCKind::SaveSettings();
}

std::vector<TDBTabData*> TDM_CatBCMultyLayer::ItemTables() const {
  // The third table belongs to the building-component module and shows the bridges of whichever
  // component is current there.
  return {layers_, roofLayers_, &BC().TD_DefThernalBridge()};
}

void TDM_CatBCMultyLayer::ApplyClimatZone(int32_t zone) {
  double te = kDefaultTe, tMean = kDefaultTMean;
  if (!BC().ClimatZoneTemperatures(zone, te, tMean)) {
    // Set again because the failed call may have written to either variable. A zone without
    // temperatures thus gives -20 outside and 7.6 for the ground.
    te = kDefaultTe;
    tMean = kDefaultTMean;
  }
  PF_Tet->SetAsFloat(te);
  // The ground side of the diagram uses the mean annual temperature. PF_Tep, the outside
  // temperature of the vapour diagram, is left as it is.
  PF_Tgr->SetAsFloat(tMean);
}

// ---- adjacent components ----

void TDM_CatBCMultyLayer::AdjacentSymbolCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict,
                                                  const std::string& text, uint8_t& result, bool& useDefaultProc) {
  // The default check is called here directly, so the field must not run it a second time. Its
  // result decides whether the component's type is looked at at all.
  useDefaultProc = false;
  result = sender.DefaultCheckText(text, validateStrict, false);
  if (result == 0 && !text.empty()) {
    TCatBCItem* found = nullptr;
    if (auto* cat = dynamic_cast<TCustomCat*>(sender.GetCat()))
      found = dynamic_cast<TCatBCItem*>(cat->FindByDisplaySymbol(text, true));
    // The field's own catalogue has priority; the program-wide search is the fallback. If neither
    // knows the symbol, result stays 0 and the text is accepted.
    if (!found && PhysicsGlobals().FindComponent) found = PhysicsGlobals().FindComponent(text);
    if (found) {
      const bool floorField = &sender == PF_PGPiwBySZGDisplaySymbol;
      const std::span<const int32_t> typs = AdjacentTypes(*this, sender);
      const int32_t typ = found->GetTyp();
      // Type and kind are tested separately to give a fitting message. A component of an accepted
      // type that is not multilayer is refused as a standard one, and a wrong type is refused
      // whatever its kind. Both set result to 11.
      if (InTyps(typ, typs) && !found->IsMultilayer()) {
        CheckResult().SetMessageId(fvkString, floorField ? kMsgStandardFloorForWall : kMsgStandardWallForFloor, {text});
        result = 11;
      } else if (!InTyps(typ, typs)) {
        const uint32_t msg = &sender == PF_SZOnPGDisplaySymbol ? kMsgNotWallForFloor
                             : floorField                      ? kMsgNotFloorForWall
                                                               : kMsgNotWallForBasementFloor;
        // The type's caption comes from the component's own catalogue, else from the global
        // callback. With neither, the message is made with an empty caption.
        const std::string caption = found->GetCat()                  ? found->GetCat()->GetTypCaption(typ)
                                    : PhysicsGlobals().BCTypeCaption ? PhysicsGlobals().BCTypeCaption(typ)
                                                                     : std::string();
        CheckResult().SetMessageId(fvkString, msg, {text, caption});
        result = 11;
      }
    }
  }
  // Also shows a failure of the default check. With showErrMsg false the caller gets only the
  // result code and the message stays in CheckResult().
  if (showErrMsg && result != 0) ShowCheckResult();
}

// ---- captions and visibility ----

void TDM_CatBCMultyLayer::SetResistanceCaptions(int32_t typ, TCustomQKField& ri, int32_t qNorm, TCustomQKField* re) {
  const auto set = [](TCustomQKField& field, int caption, int hint) {
    // An id of 0 stands for no text, which is how the ground types below empty the outside
    // resistance.
    field.SetCaption(caption ? LoadStr(caption) : std::string());
    field.SetHint(hint ? LoadStr(hint) : std::string());
  };
  const bool en = qNorm == 1;
  switch (typ) {
    case bcPG:
    case bcSZG:
    case bcPGP:
    case bcPG2: {
      // Tells the two texts of the other norm apart; under EN 12831 all four ground types share
      // the equivalent resistance. For bcPG2 with qNorm 1 the first branch wins and floor has no
      // effect.
      const bool floor = typ == bcPGP || typ == bcPG2;
      if (en)
        set(ri, kStrRgEquivalent, kStrRgEquivalentHint);
      else if (floor)
        set(ri, kStrRgInside, kStrRgInsideHint);
      else
        set(ri, kStrRgBoth, kStrRgBothHint);
      if (re) {
        set(*re, 0, 0);
        // The ground types have no separate outside resistance, so the field goes. The other
        // branches must set it visible again, or it would stay hidden after a change from a ground
        // type. Callers without such a field pass null.
        re->SetVisible(false);
      }
      return;
    }
    // For these types both surfaces carry the inside text, while the default branch gives the
    // second one the outside text.
    case bcSTRD:
    case bcSTRG:
    case bcSW:
      set(ri, kStrRi, kStrRiHint);
      if (re) {
        set(*re, kStrRi, kStrRiHint);
        re->SetVisible(true);
      }
      return;
    default:
      set(ri, kStrRi, kStrRiHint);
      if (re) {
        set(*re, kStrRe, kStrReHint);
        re->SetVisible(true);
      }
  }
}

void TDM_CatBCMultyLayer::UpdateFieldVisibility(TCatBCItem& item) {
  const int32_t typ = item.GetTyp();
  const int32_t qNorm = BC().QNorm();
  // Ground details are needed under EN 12831 or when the energy demand is calculated; with another
  // norm and CalcE off they are hidden further down.
  const bool groundData = qNorm == 1 || BC().ProjectSwitches.CalcE;
  BC().UpdateCommonFieldVisibility(item, BC().LUp_ConstrType, false);

  // The two sides of the component's diagram; both sides' inside
  // temperature is the room's whatever the type.
  PFC_TLeftT->SetQKField(PF_Ti);
  PFC_PLeftT->SetQKField(PF_Ti);
  if (typ == 4 || typ == 9 || typ == 11 || typ == 12 || typ == 15) {
    // Components against outside air. This is the one branch that shows the inside humidity and
    // enables the condensation warning; the others must switch both off, since they keep the state
    // of the component shown before.
    PFC_AirLeft->SetQKField(PFL_AirInternal);
    PFC_AirRight->SetQKField(PFL_AirExternal);
    PFC_TRightT->SetQKField(PF_Tet);
    PFC_PRightT->SetQKField(PF_Tep);
    PF_Fii->SetVisible(true);
    PFL_CondensationWarrning->SetEnabled(true);
  } else if (typ == 5 || typ == 13 || typ == 16) {
    // Components against the ground: both diagrams take PF_Tgr on the right, and the label names
    // the mean annual temperature instead of the outside air.
    PFC_AirLeft->SetQKField(PFL_AirInternal);
    PFC_AirRight->SetQKField(PFL_AirExternalMeanYear);
    PFC_TRightT->SetQKField(PF_Tgr);
    PFC_PRightT->SetQKField(PF_Tgr);
    PF_Fii->SetVisible(false);
    PFL_CondensationWarrning->SetEnabled(false);
  } else if (typ == 7 || typ == 8 || typ == 10) {
    // Ceilings have room air on both sides, so the labels name the air above and below, and the
    // right side uses PF_Tiright with its own value.
    PFC_AirLeft->SetQKField(PFL_AirNStr);
    PFC_AirRight->SetQKField(PFL_AirPStr);
    PFC_TRightT->SetQKField(PF_Tiright);
    PFC_PRightT->SetQKField(PF_Tiright);
    PF_Fii->SetVisible(false);
    PFL_CondensationWarrning->SetEnabled(false);
  } else if (typ == 14) {
    // Room air on both sides again, here with the same label twice. A type that matches none of
    // the branches leaves the containers as the previous component set them.
    PFC_AirLeft->SetQKField(PFL_AirInternal);
    PFC_AirRight->SetQKField(PFL_AirInternal);
    PFC_TRightT->SetQKField(PF_Tiright);
    PFC_PRightT->SetQKField(PF_Tiright);
    PF_Fii->SetVisible(false);
    PFL_CondensationWarrning->SetEnabled(false);
  }

  PF_PGPiwBySZGDisplaySymbol->SetVisible(groundData);
  FG_STD->SetVisible(IsFlatRoofTyp(typ));
  // Hide everything first, then show the groups of the type, then hide what the norm does not use.
  // Example: bcPG2 under another norm with CalcE off shows the five fields of FG_PG2, then loses
  // PF_HPGpiw and PF_SZGOnPGPiwDisplaySymbol, leaving PF_ZPGPiw, PF_BPG2 and PF_ZPG.
  for (int32_t i = 0; i < FG_AllPgSZG->MemberCount(); ++i) FG_AllPgSZG->GetField(i)->SetVisible(false);
  const auto show = [](TQKFieldsGroup* g) {
    for (int32_t i = 0; i < g->MemberCount(); ++i) g->GetField(i)->SetVisible(true);
  };
  if (typ == bcSZG) show(FG_SZG);
  if (typ == bcPG) {
    show(FG_PG);
    // PF_ZPG cannot be in FG_Only_EN_12831_Or_Eo, because FG_PG2 needs it under the other norm
    // too. For bcPG it is therefore switched here, after show has turned it on.
    PF_ZPG->SetVisible(groundData);
  }
  // bcPGP changes its group with the norm: FG_PGPiw with three fields under EN 12831, the five of
  // FG_PG2 otherwise. The two conditions exclude each other.
  if (typ == bcPG2 || (typ == bcPGP && qNorm != 1)) show(FG_PG2);
  if (typ == bcPGP && qNorm == 1) show(FG_PGPiw);
  // Fields for EN 12831 or the energy demand only.
  if (!groundData)
    for (int32_t i = 0; i < FG_Only_EN_12831_Or_Eo->MemberCount(); ++i)
      FG_Only_EN_12831_Or_Eo->GetField(i)->SetVisible(false);
  SetResistanceCaptions(typ, *PF_Ri, qNorm, PF_Re);
}

// ---- layers ----

TObjectCollection* TDM_CatBCMultyLayer::TableLayers(bool roof) const {
  // Null when no component is linked or the linked one is not multilayer. The table handlers test
  // for it and then show no rows or refuse the change.
  auto* item = dynamic_cast<TCatBCMultylayerItem*>(CurrentBCItem());
  if (!item) return nullptr;
  return roof ? &item->CurrentRoofLayers() : &item->CurrentLayers();
}

void TDM_CatBCMultyLayer::LayersGetCount(bool roof, int32_t& count) {
  TObjectCollection* list = TableLayers(roof);
  count = list ? list->Count() : 0;
}

void TDM_CatBCMultyLayer::LayersInsRow(bool roof, int32_t row, bool& isOk) {
  TObjectCollection* list = TableLayers(roof);
  isOk = list != nullptr;
  if (!list) return;
  auto layer = std::make_unique<TDatMatLayer>();
  // The layer learns its component and its list before it goes in, so it is never in the list
  // without an owner. After the move the list owns it.
  layer->SetOwnerLinks(CurrentBCItem(), list);
  // The row is held within the list: with three layers, row -1 inserts at 0 and row 9 at 3, behind
  // the last one.
  list->AtInsert(std::clamp(row, 0, list->Count()), std::move(layer));
}

void TDM_CatBCMultyLayer::LayersDelRow(bool roof, int32_t row, bool& isOk) {
  TObjectCollection* list = TableLayers(roof);
  if (!list) {
    isOk = false;
    return;
  }
  // AtFree destroys the layer. A row outside the list removes nothing, yet the component is still
  // recalculated and isOk keeps the value it came with.
  if (row >= 0 && row < list->Count()) list->AtFree(row);
  // CurrentBCItem() cannot be null here, since TableLayers has just returned a list from it. The
  // component is told of the change before the recalculation, so that this works on the new
  // layers.
  CurrentBCItem()->LayersChanged();
  RecalcCurrentItem();
}

void TDM_CatBCMultyLayer::LayersMoveRows(bool roof, int32_t sourceRow, int32_t count, int32_t destRow, bool& canMove) {
  TObjectCollection* list = TableLayers(roof);
  if (!list) {
    canMove = false;
    return;
  }
  // The rows are passed on as the table gives them; only the missing list is refused here.
  // Afterwards the same two steps follow as for a deleted row, because the order of layers has
  // changed.
  list->MoveItems(sourceRow, count, destRow);
  CurrentBCItem()->LayersChanged();
  RecalcCurrentItem();
}

void TDM_CatBCMultyLayer::PF_HorizInsulationDisplaySymbolHelp(TCustomQKField& sender,
                                                              const TQKFieldSetTextCallback& onSetText,
                                                              const std::string& text) {
  TDM_CatMat* materials = DM_CatMat();
  // Without a material module there is nothing to choose from and the field keeps its text. An
  // empty choice also changes nothing, so this way cannot clear the field.
  if (!materials) return;
  const std::string chosen = materials->SelectMaterial(text);
  if (!chosen.empty() && onSetText) onSetText(&sender, chosen, {});
}

}  // namespace hqz

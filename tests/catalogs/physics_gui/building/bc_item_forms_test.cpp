// The item windows of standard and multilayer components over the program's
// physics modules: the forms the catalogue gives, the window rules by type,
// the layer table typed into and moved, the result panel, the diagram
// button, the stored tab, the state colours, the producer and WT2008
// buttons, the painting setting, and screenshots.
#include <stdlib.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

#include "catalog/base/catalog_globals.h"
#include "catalog/gui/forms/cat_item_form_factory.h"
#include "catalog/modules/cat_module_hooks.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/building/mat_layer.h"
#include "catalogs/physics/diagram/tp_diagram.h"
#include "catalogs/physics/gui/building/bc_forms_startup.h"
#include "catalogs/physics/gui/building/bc_multilayer_item.h"
#include "catalogs/physics/gui/building/bc_standard_item.h"
#include "catalogs/physics/gui/building/bc_window_rules.h"
#include "catalogs/physics/gui/diagram/bc_tp_diagram.h"
#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/bc_multilayer_module.h"
#include "catalogs/physics/modules/bc_standard_module.h"
#include "catalogs/physics/modules/mat_lam_module.h"
#include "catalogs/physics/physics_modules.h"
#include "catalogs/physics/physics_test.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "controls/chart/chart_series.h"
#include "controls/chart/qk_chart.h"
#include "controls/gui/chart/custom_diagram.h"
#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/field_control_base.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tabs.h"
#include "core/collections/object_collection.h"
#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"
#include "core/settings/config_store.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/db_tab_data.h"
#include "shell/gui/base_form.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// Pending events are handled first, so that layout and painting queued by the test are in the
// picture. The folder is created on demand, and a failed save gives false, which the callers
// report.
bool SaveShot(QWidget& window, const QString& name) {
  QApplication::processEvents();
  QDir().mkpath(QString(HQZ_SHOT_DIR));
  return window.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/" + name + ".png");
}

// Act runs on the diagram window the next call shows modally, once it is
// shown; after a few turns of the event loop without one it gives up.
void OnDiagram(std::function<void(TF_BCTPDiagram*)> act, int turns = 20) {
  // A zero timer fires only when an event loop runs, so this must be called before the click that
  // opens the modal window. Each miss queues another look with one turn less: 20 turns mean at
  // most 21 looks. Act is captured by value because the caller's argument is gone by then. If no
  // diagram appears, Act does not run, so a caller has to record that it ran.
  QTimer::singleShot(0, [act, turns] {
    auto* diagram = dynamic_cast<TF_BCTPDiagram*>(QApplication::activeModalWidget());
    if (diagram)
      act(diagram);
    else if (turns > 0)
      OnDiagram(act, turns - 1);
  });
}

// Stands in for the requirements' window and counts how often it is asked for.
class TRecordingBCWindows : public IBCModuleWindows {
 public:
  void ShowBCWTRequirements() override { ++Shown; }
  int Shown = 0;
};

// Runs the component windows over the real physics modules, with settings and data kept in a
// temporary folder. The tests add components with Layered or Standard, then get a window with
// Open. The catalogues own the components, and the tests own the windows.
class TBCFormsTest : public TPhysicsTest {
 protected:
  void SetUp() override {
    TPhysicsTest::SetUp();
    ResetRecordsGlobals();
    ResetCatModuleHooks();
    StartRadiators();
    // The data folder, the shipped catalogue path and both config stores point into the temporary
    // folder, so tabs stored by a test do not touch the settings of the person running it. This
    // comes before the modules are created.
    std::filesystem::create_directories(dir_.Path() + "/data");
    ::setenv("XDG_DATA_HOME", (dir_.Path() + "/data").c_str(), 1);
    CoreGlobals().CatalogueFolder = dir_.Path() + "/shipped";
    OpenConfigStores("Family", "Program", dir_.Path() + "/config/user", dir_.Path() + "/config/system");
    // The factory and hooks start empty, so the forms found later are those registered by
    // StartBuildingForms below.
    CatItemFormFactory() = TCatItemFormFactory();
    CatItemFormHooks() = {};
    CreatePhysicsModules();
    InstallCatItemFormFactory();
    StartBuildingForms();
    // The module pointers can be fetched only after CreatePhysicsModules. They are borrowed and
    // end with FreePhysicsModules in TearDown.
    bc = DM_CatBC();
    standard = DM_CatBCStandard();
    multilayer = DM_CatBCMultyLayer();
    // The two materials that the layers name by symbol. Their LamSW values, 0.77 and 0.04, are the
    // λ used in the expected U values and temperatures below.
    for (const auto& [symbol, lambda] : {std::pair{"CEGLA", 0.77}, std::pair{"STYRO", 0.04}}) {
      auto item = std::make_unique<TCatMatLamItem>();
      item->SetSymbol(symbol);
      item->LamSW = lambda;
      item->DeltaSW = 20;
      DM_CatMatLam()->Cat().InsertItem(std::move(item));
    }
  }
  void TearDown() override {
    // Widgets waiting for deleteLater are destroyed first, while the modules they may still refer
    // to exist. The forms are then unregistered before the modules are freed, roughly the reverse
    // of SetUp.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    StopBuildingForms();
    UninstallCatItemFormFactory();
    FreePhysicsModules();
    CatItemFormFactory() = TCatItemFormFactory();
    CloseConfigStores();
    StopRadiators();
    ResetCatalogGlobals();
    ResetCatModuleHooks();
    ResetRecordsGlobals();
    TPhysicsTest::TearDown();
  }

  // A multilayer component of the type in the multilayer module's catalogue,
  // with the layers (symbol, thickness) in list 1.
  TCatBCMultylayerItem& Layered(const std::string& symbol, int32_t typ,
                                std::initializer_list<std::pair<const char*, const char*>> layers) {
    auto item = std::make_unique<TCatBCMultylayerItem>();
    item->SetSymbol(symbol);
    item->SetTyp(typ);
    item->SetHumCond(kHumCondAverage);
    for (const auto& [material, d] : layers) item->AddLayer(item->CurrentLayers(), material, d);
    // The reference is taken before the pointer is moved away. The item stays where it is on the
    // heap, so the reference holds as long as the catalogue keeps the item.
    TCatBCMultylayerItem& added = *item;
    multilayer->Cat().InsertItem(std::move(item));
    return added;
  }
  TCatBCStandardItem& Standard(const std::string& symbol, int32_t typ) {
    auto item = std::make_unique<TCatBCStandardItem>();
    item->SetSymbol(symbol);
    item->SetTyp(typ);
    TCatBCStandardItem& added = *item;
    standard->Cat().InsertItem(std::move(item));
    return added;
  }
  // The item's form as its catalogue gives it to a window in edit mode,
  // shown for the catalogue, with the item selected.
  template <class TForm>
  std::unique_ptr<TForm> Open(TDM_CatBCKind& module, TCatItem& item) {
    // The form stays null when the catalogue gives none, for example after the forms were stopped.
    // ASSERT macros need a void function, so the failure is recorded with EXPECT and null is
    // returned, which the tests check with their own ASSERT.
    TCustomCatItemForm0* form = nullptr;
    module.CatGetFormEx(&owner_, cdmEditItems, &item, form);
    TCatItemForm* shown = AsCatItemForm(form);
    EXPECT_NE(shown, nullptr);
    if (!shown) return nullptr;
    shown->SetDisplayMode(cdmEditItems);
    // The item is selected before the cast to the wanted class, so the returned form already shows
    // the item.
    Select(module, item, *shown);
    return std::unique_ptr<TForm>(dynamic_cast<TForm*>(shown));
  }
  // Makes the form the catalogue's current one and then announces the item as selected. The form
  // has to be set first, as the selection change is meant to reach it. Tests also call this
  // directly to switch an open window to another component.
  void Select(TDM_CatBCKind& module, TCatItem& item, TCatItemForm& form) {
    CatItemFormFactory().SetCatForm(module.Cat(), &form);
    module.Cat().DisplayMode = cdmEditItems;
    module.CatItemSelChange(module.Cat(), &item, false);
  }
  // The column of the layer thickness in a layer table.
  static int32_t ThicknessColumn(TDBTabData& table) {
    // The column is looked up by the name of the field in row 0, so the tests do not depend on the
    // order of the columns. The result is -1 when no column has that field.
    for (int32_t col = 0; col < table.GetColCount(); ++col)
      if (auto* field = dynamic_cast<TCustomQKField*>(table.GetColumnField(0, col));
          field && field->Name() == "PF_LayerD")
        return col;
    return -1;
  }

  TTempDir dir_{"bcforms"};
  TDM_CatBC* bc = nullptr;
  TDM_CatBCStandard* standard = nullptr;
  TDM_CatBCMultyLayer* multilayer = nullptr;
  // Parent of the forms made through owner_. It is declared before owner_, which takes its
  // address, and so also outlives it. The forms held by a test are destroyed at the end of the
  // test body, before this parent.
  QWidget window_;
  TItemFormOwner owner_{&window_};
};

TEST_F(TBCFormsTest, EachComponentClassGetsItsWindowUntilTheFormsStop) {
  TCatBCMultylayerItem& wall = Layered("SZ1", bcSZ, {});
  TCatBCStandardItem& door = Standard("DZ1", bcDZ);
  auto layered = Open<TF_CatBCExtMultyLayerItem>(*multilayer, wall);
  ASSERT_NE(layered, nullptr);
  EXPECT_EQ(layered->parentWidget(), &window_);
  // The title is converted from Qt's text to the program's CP1250 bytes, the encoding of the _cp
  // literals.
  EXPECT_EQ(FromQString(layered->windowTitle()), std::string("Charakterystyka przegrody wielowarstwowej"_cp));
  auto typed = Open<TF_CatBCStandardItem>(*standard, door);
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(FromQString(typed->windowTitle()), std::string("Charakterystyka typowej przegrody"_cp));
  EXPECT_EQ(typed->property("HelpContext").toInt(), 60206);
  EXPECT_EQ(layered->property("HelpContext").toInt(), 60205);
  // The components still exist in their catalogues here. Only the registration of a window for
  // their class codes has to be gone.
  StopBuildingForms();
  EXPECT_FALSE(CatItemFormFactory().IsRegistered(wall.GetRegistrationCode()));
  EXPECT_FALSE(CatItemFormFactory().IsRegistered(door.GetRegistrationCode()));
}

// The roof-deck list only for flat roofs (list 1 then hides its units), the
// ground group by type, the flat-roof air space with the roof-deck list.
TEST_F(TBCFormsTest, TheWindowFollowsTheComponentType) {
  struct TCase {
    int32_t Typ;
    bool RoofDeck, Ground;
  };
  // Flat roofs expect the roof-deck list, the ground types expect the ground group, and the
  // others, including the plain numbers 4, 9 and 10, expect neither. No type expects both.
  const TCase cases[] = {{bcSZ, false, false}, {bcSTDNW, true, false}, {bcSTDW, true, false}, {bcPG, false, true},
                         {bcPGP, false, true}, {bcSZG, false, true},   {bcPG2, false, true},  {bcSW, false, false},
                         {4, false, false},    {9, false, false},      {10, false, false}};
  TCatBCMultylayerItem& component = Layered("K1", bcSZ, {{"CEGLA", "0.38"}});
  auto form = Open<TF_CatBCExtMultyLayerItem>(*multilayer, component);
  ASSERT_NE(form, nullptr);
  // One window goes through all the types, so each step also checks that what the previous type
  // showed is hidden again, as from bcSTDW to bcPG.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Typ);
    EXPECT_EQ(ShowsRoofDeckLayers(c.Typ), c.RoofDeck);
    EXPECT_EQ(ShowsGroundGroup(c.Typ), c.Ground);
    // The type is changed through the module's field, as the type list would do, and Relayout then
    // applies the window rules for the new type.
    multilayer->PF_Typ->SetAsInteger(c.Typ);
    form->Relayout();
    EXPECT_EQ(form->Tab_MatLayersStdTop->isVisibleTo(form.get()), c.RoofDeck);
    EXPECT_EQ(form->GB_FlatRoof->isVisibleTo(form.get()), c.RoofDeck);
    // Units of the first list belong to its table data, not to the widget, so they are asked of
    // the module.
    EXPECT_EQ(multilayer->TD_MatLayers().GetShowUnits(), !c.RoofDeck);
    EXPECT_EQ(form->GB_Ground->isVisibleTo(form.get()), c.Ground);
    EXPECT_TRUE(form->Tab_MatLayers->isVisibleTo(form.get()));
    EXPECT_TRUE(form->GB_Result->isVisibleTo(form.get()));
    // One picture for a flat roof and one for a floor are enough to see both layouts. Showing the
    // form here does not disturb the later checks, since isVisibleTo works for shown and hidden
    // forms alike.
    if (c.Typ == bcSTDW || c.Typ == bcPG) {
      form->resize(760, 720);
      form->show();
      EXPECT_TRUE(SaveShot(*form, c.Typ == bcPG ? "bc_multilayer_item_floor" : "bc_multilayer_item_flat_roof"));
    }
  }
}

// A thickness typed in the layer table recomputes the component and the
// result panel shows the new U: U = 1 / (Rsi + Σ d/λ + Rse) of an external
// wall, Rsi 0.13 and Rse 0.04.
TEST_F(TBCFormsTest, AThicknessTypedInTheLayerTableChangesUInTheResultPanel) {
  TCatBCMultylayerItem& wall = Layered("SZ1", bcSZ, {{"CEGLA", "0.38"}, {"STYRO", "0.1"}});
  auto form = Open<TF_CatBCExtMultyLayerItem>(*multilayer, wall);
  ASSERT_NE(form, nullptr);
  form->resize(760, 640);
  form->show();
  // The resistances add up to 0.13 + 0.494 + 2.5 + 0.04 = 3.164 before, so U is about 0.316. With
  // 0.15 m of STYRO they are 4.414 and U is about 0.227.
  const double before = 1 / (0.13 + 0.38 / 0.77 + 0.1 / 0.04 + 0.04);
  const double after = 1 / (0.13 + 0.38 / 0.77 + 0.15 / 0.04 + 0.04);
  EXPECT_NEAR(multilayer->PF_U->GetAsFloat(), before, 1e-9);
  EXPECT_EQ(form->ED_U->Text(), QString::number(before, 'f', 3).toStdString());
  const int32_t col = ThicknessColumn(multilayer->TD_MatLayers());
  ASSERT_GE(col, 0);
  // Row 1 is the second layer, STYRO. The text goes through the table's own cell storing, so the
  // whole path from cell to layer, component and result panel is exercised.
  ASSERT_TRUE(form->Tab_MatLayers->StoreCellText(1, col, "0.15", true));
  // U is read from the component itself here and from the edit below, so a stale panel and a
  // missing recalculation fail separately.
  EXPECT_NEAR(wall.GetU(), after, 1e-9);
  EXPECT_EQ(form->ED_U->Text(), QString::number(after, 'f', 3).toStdString());
  EXPECT_EQ(form->ED_Ri->Text(), "0.130");
  EXPECT_EQ(form->ED_Re->Text(), "0.040");
  EXPECT_TRUE(SaveShot(*form, "bc_multilayer_item_wall"));
}

// The thickness typed, the chart button opens the component's diagram
// modally; its temperatures at the inner air, the surfaces and the layer
// interface are ti - q·ΣR with q = (ti - te) / R, ti 20 and te -20; both
// pictures saved read back.
TEST_F(TBCFormsTest, TheChartButtonOpensTheDiagramOfTheComponentAsTyped) {
  TCatBCMultylayerItem& wall = Layered("SZ1", bcSZ, {{"CEGLA", "0.38"}, {"STYRO", "0.1"}});
  auto form = Open<TF_CatBCExtMultyLayerItem>(*multilayer, wall);
  ASSERT_NE(form, nullptr);
  form->show();
  ASSERT_TRUE(form->Tab_MatLayers->StoreCellText(1, ThicknessColumn(multilayer->TD_MatLayers()), "0.15", true));
  const double r1 = 0.38 / 0.77, r2 = 0.15 / 0.04, r = 0.13 + r1 + r2 + 0.04;
  // The drop of 40 K over R = 4.414 gives q of about 9.06 W/m². The five temperatures are then
  // about 20, 18.82, 14.35, -19.64 and -20.
  const double q = 40 / r;
  const double expected[] = {20, 20 - 0.13 * q, 20 - (0.13 + r1) * q, 20 - (0.13 + r1 + r2) * q, -20};
  const std::string bmp = dir_.Path() + "/sz1.bmp", svg = dir_.Path() + "/sz1.svg";
  std::string asked;
  // Answers the question for a file name without a dialog. Asked is captured by reference, so
  // setting it before each save chooses the next file.
  DiagramHooks().AskPictureFileName = [&asked](QWidget*, std::string& name) {
    name = asked;
    return true;
  };
  bool checked = false;
  // Queued before the click, because click() does not return until the modal diagram is closed.
  // For the same reason the action has to end with CloseModal, or the test would hang.
  OnDiagram([&](TF_BCTPDiagram* diagram) {
    diagram->FormActivate();
    EXPECT_EQ(diagram->Component(), &wall);
    const TChartSeries& points = *diagram->Diagram().S_TPoints;
    EXPECT_EQ(points.Count(), 5);
    // EXPECT on the count does not stop the test, so the loop is also limited to the five expected
    // values and cannot read past the array.
    for (int32_t i = 0; i < points.Count() && i < 5; ++i) EXPECT_NEAR(points.Values()[i].Y, expected[i], 1e-9) << i;
    for (const std::string& name : {bmp, svg}) {
      asked = name;
      diagram->act_SaveExecute();
    }
    checked = true;
    diagram->CloseModal(kModalOk);
  });
  boxes.Clear();
  form->Btn_Chart->click();
  // Shows that the diagram was really found. Without it, the checks inside the action could be
  // skipped unnoticed.
  EXPECT_TRUE(checked);
  EXPECT_TRUE(boxes.Calls.empty()) << boxes.LastText();
  // The bitmap has to decode as an image, while for the SVG it is enough that the root tag is in
  // the text.
  EXPECT_FALSE(QImage(QString::fromStdString(bmp), "BMP").isNull());
  QFile file(QString::fromStdString(svg));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("<svg"));
  // The hook refers to the local variable asked, so it is cleared before that variable goes out of
  // scope.
  DiagramHooks() = {};
}

TEST_F(TBCFormsTest, TheMoveActionsMoveTheLayersAsTheTableAllows) {
  TCatBCMultylayerItem& wall = Layered("SZ1", bcSZ, {{"CEGLA", "0.38"}, {"STYRO", "0.1"}});
  auto form = Open<TF_CatBCExtMultyLayerItem>(*multilayer, wall);
  ASSERT_NE(form, nullptr);
  form->show();
  // Reads the first layer afresh on each call, since the moves change which layer is at index 0.
  const auto first = [&] { return static_cast<TDatMatLayer*>(wall.CurrentLayers().At(0))->GetDisplaySymbol(); };
  // With row 0 current there is nothing above to move past, so only the down action is enabled.
  form->Tab_MatLayers->SetCell(0, 0);
  EXPECT_FALSE(form->Act_LayerUp->isEnabled());
  EXPECT_TRUE(form->Act_LayerDown->isEnabled());
  form->Act_LayerDown->trigger();
  // The current row follows the moved layer to row 1, the last of two. The enabled states are
  // therefore swapped, and moving up brings the same layer back to the top.
  EXPECT_EQ(first(), "STYRO");
  EXPECT_TRUE(form->Act_LayerUp->isEnabled());
  EXPECT_FALSE(form->Act_LayerDown->isEnabled());
  form->Act_LayerUp->trigger();
  EXPECT_EQ(first(), "CEGLA");
}

// 2196 without U or without Ri (a component without layers has neither).
TEST_F(TBCFormsTest, TheChartButtonWithoutUOrRiReportsIncompleteData) {
  TCatBCMultylayerItem& empty = Layered("PUSTA", bcSZ, {});
  auto form = Open<TF_CatBCExtMultyLayerItem>(*multilayer, empty);
  ASSERT_NE(form, nullptr);
  // Boxes raised while the window opened are dropped, so the count of one below belongs to the
  // click alone.
  boxes.Clear();
  form->Btn_Chart->click();
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.LastText().find(std::string("Nie wprowadzone pełne dane o przegrodzie"_cp)), std::string::npos);
  EXPECT_NE(boxes.LastText().find("PUSTA"), std::string::npos);
}

TEST_F(TBCFormsTest, TheStoredTabOpensAgainAndAnUnknownOneGivesTheFirst) {
  TCatBCMultylayerItem& wall = Layered("SZ1", bcSZ, {{"CEGLA", "0.38"}});
  struct TCase {
    int32_t Stored, Shown;
  };
  // Tabs 0 and 1 exist. A stored 7 is above the range and -3 below it, and both open tab 0.
  for (const TCase& c : {TCase{1, 1}, TCase{0, 0}, TCase{7, 0}, TCase{-3, 0}}) {
    SCOPED_TRACE(c.Stored);
    ConfigWriteInteger(c.Stored, kBCMultyLayerItemFormName, "TabIndex", 1);
    auto form = Open<TF_CatBCExtMultyLayerItem>(*multilayer, wall);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->QKTabSet->TabIndex(), c.Shown);
    EXPECT_EQ(form->P_Data->isVisibleTo(form.get()), c.Shown == 0);
    // Destroying the window stores its tab, so the value is read back only afterwards. A stored 7
    // has become 0 by then. The default of -1 cannot be mistaken for a stored tab.
    form.reset();
    EXPECT_EQ(ConfigReadInteger(kBCMultyLayerItemFormName, "TabIndex", 1, -1), c.Shown);
  }
}

// The controls of both windows and the fields they show.
TEST_F(TBCFormsTest, TheControlsAreBoundToTheModulesFields) {
  TCatBCMultylayerItem& wall = Layered("SZ1", bcSZ, {{"CEGLA", "0.38"}});
  TCatBCStandardItem& door = Standard("DZ1", bcDZ);
  auto layered = Open<TF_CatBCExtMultyLayerItem>(*multilayer, wall);
  auto typed = Open<TF_CatBCStandardItem>(*standard, door);
  ASSERT_TRUE(layered && typed);
  struct TCase {
    const char* Name;
    TFieldControlBase* Control;
    TCustomQKField* Field;
  };
  // Fields common to all components, such as the symbol and producer, come from the shared bc
  // module. The type and the calculated values come from the module of the component's kind, so
  // the two windows must not be bound to each other's fields.
  const TCase cases[] = {
      {"symbol", layered->ED_Symbol, bc->PF_Symbol},
      {"description", layered->MB_Description, bc->PF_Description},
      {"producer", layered->ED_Producer, bc->PF_Producer},
      {"removed", layered->CB_psRemoved, bc->PF_Removed},
      {"need order", layered->CB_psNeedOrder, bc->PF_NeedOrder},
      {"multilayer type", layered->CB_Typ, multilayer->PF_Typ},
      {"humidity", layered->CB_HumCond, multilayer->PF_HumCond},
      {"construction", layered->CB_ConstrType, bc->PF_ConstrType},
      {"D", layered->ED_D, multilayer->PF_D},
      {"U", layered->ED_U, multilayer->PF_U},
      {"Ri", layered->ED_Ri, multilayer->PF_Ri},
      {"Re", layered->ED_Re, multilayer->PF_Re},
      {"R", layered->ED_R, multilayer->PF_R},
      {"standard type", typed->CB_Typ, standard->PF_Typ},
      {"typed U", typed->ED_U, standard->PF_U},
      {"thickness", typed->ED_D, standard->PF_D},
      {"ceiling thickness", typed->ED_DforLadd, standard->PF_DforLadd},
  };
  // Compares the pointers of the fields, so an equally named field of another module would fail.
  // The name tells which row failed.
  for (const TCase& c : cases) EXPECT_EQ(c.Control->BoundField(), c.Field) << c.Name;
  EXPECT_EQ(layered->Tab_MatLayers->TabData(), &multilayer->TD_MatLayers());
  EXPECT_EQ(layered->Tab_MatLayersStdTop->TabData(), &multilayer->TD_MatLayersStdTop());
  EXPECT_EQ(layered->Tab_DefBridges->TabData(), &bc->TD_DefThernalBridge());
  for (const char* name : {"GB_Dimensions", "GB_Glass", "GB_Ground", "GB_Result", "GB_FlatRoof", "Btn_Chart",
                           "Btn_WT2008", "Btn_LayerUp", "Btn_LayerDown", "TS_Picture", "QKTabSet"})
    EXPECT_NE(layered->findChild<QWidget*>(name), nullptr) << name;
  // No print buttons, no crosses; the picture panel stays hidden.
  EXPECT_EQ(typed->findChild<QWidget*>("Btn_Chart"), nullptr);
  EXPECT_TRUE(layered->P_Picture->isHidden());
  EXPECT_EQ(layered->QKTabSet->Tabs().Count(), 2);
  // An external wall has default bridges; their table shows.
  EXPECT_TRUE(layered->Tab_DefBridges->isVisibleTo(layered.get()));
}

// The standard window's glass group follows the glass label (doors and
// windows while E is calculated); the multilayer window's follows FSet.
TEST_F(TBCFormsTest, TheGlassGroupShowsWhereItApplies) {
  TCatBCStandardItem& window = Standard("OZ1", bcOKZ);
  TCatBCStandardItem& wallU = Standard("SZU", bcSZ);
  auto typed = Open<TF_CatBCStandardItem>(*standard, window);
  ASSERT_NE(typed, nullptr);
  EXPECT_FALSE(typed->GB_Glass->isVisibleTo(typed.get()));
  // The switch is read when the window is laid out, so Relayout is needed before the group
  // appears.
  bc->ProjectSwitches.CalcE = true;
  typed->Relayout();
  EXPECT_TRUE(typed->GB_Glass->isVisibleTo(typed.get()));
  // E is still calculated here, so the group disappears only because the selected component is now
  // a wall.
  Select(*standard, wallU, *typed);
  EXPECT_FALSE(typed->GB_Glass->isVisibleTo(typed.get()));
  TCatBCMultylayerItem& wall = Layered("SZ1", bcSZ, {{"CEGLA", "0.38"}});
  auto layered = Open<TF_CatBCExtMultyLayerItem>(*multilayer, wall);
  ASSERT_NE(layered, nullptr);
  EXPECT_FALSE(layered->GB_Glass->isVisibleTo(layered.get()));
  auto* fSet = layered->GB_Dimensions->findChild<TQKDBCheckBox*>("CB_FSet");
  ASSERT_NE(fSet, nullptr);
  layered->show();
  // A real mouse click near the left edge, at half height, goes through the control's own event
  // handling, which is why the window is shown first. The click must both set FSet in the
  // component and lay the window out again.
  QTest::mouseClick(fSet, Qt::LeftButton, {}, QPoint(6, fSet->height() / 2));
  EXPECT_TRUE(wall.GetFSet());
  EXPECT_TRUE(layered->GB_Glass->isVisibleTo(layered.get()));
}

TEST_F(TBCFormsTest, StateBoxesProducerAndRequirementsButtons) {
  TCatBCStandardItem& door = Standard("DZ1", bcDZ);
  door.SetProducer("DRZWIPOL");
  TCatBCStandardItem& plain = Standard("DZ2", bcDZ);
  auto form = Open<TF_CatBCStandardItem>(*standard, door);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->SB_ProducerInfo->isEnabled());
  std::string producerShown;
  // Replaces the program's producer window and records the name passed. It refers to a local
  // variable, so it may be called only during this test.
  CatalogGlobals().ShowProducer = [&producerShown](const std::string& producer, IEditorHost*) {
    producerShown = producer;
    return true;
  };
  form->SB_ProducerInfo->click();
  EXPECT_EQ(producerShown, "DRZWIPOL");
  // The same window is switched to a component without a producer, and the button has to be
  // disabled by the selection change alone.
  Select(*standard, plain, *form);
  EXPECT_FALSE(form->SB_ProducerInfo->isEnabled());
  EXPECT_EQ(form->CB_psRemoved->GetCaption(), std::string("Wycofana z produkcji"_cp));
  EXPECT_EQ(form->CB_psNeedOrder->GetCaption(), std::string("Na zamówienie"_cp));
  struct TCase {
    TQKDBCheckBox* Box;
    TColor Checked;
  };
  // Each box takes its warning colour while checked and returns to the button face when unchecked.
  // The second click also restores the component's state.
  for (const TCase& c : {TCase{form->CB_psRemoved, clRed}, TCase{form->CB_psNeedOrder, clFuchsia}}) {
    SCOPED_TRACE(FromQString(c.Box->objectName()));
    c.Box->Click();
    ASSERT_TRUE(c.Box->GetChecked());
    EXPECT_EQ(c.Box->GetColor(), c.Checked);
    c.Box->Click();
    EXPECT_EQ(c.Box->GetColor(), clBtnFace);
  }
  // Without the requirements' window the button does nothing; with it, it opens.
  form->Btn_WT2008->click();
  TRecordingBCWindows windows;
  // The module only borrows the pointer to this local object, so it is set back to null before the
  // object goes out of scope.
  bc->Windows = &windows;
  form->Btn_WT2008->click();
  EXPECT_EQ(windows.Shown, 1);
  bc->Windows = nullptr;
  EXPECT_EQ(form->Btn_WT2008->text(), QString::fromUtf8("Wymagania WT2008"));
  form->resize(560, 480);
  form->show();
  EXPECT_TRUE(SaveShot(*form, "bc_standard_item_door"));
}

TEST_F(TBCFormsTest, ThePictureTabsSwitchPaintingTheCurrentCrossOnly) {
  TCatBCMultylayerItem& wall = Layered("SZ1", bcSZ, {{"CEGLA", "0.38"}});
  multilayer->PF_PaintCurrentCrossOnly->SetAsBoolean(true);
  auto form = Open<TF_CatBCExtMultyLayerItem>(*multilayer, wall);
  ASSERT_NE(form, nullptr);
  // The setting was made true before the window was opened, so the window starts on tab 1. Each
  // tab change then writes the setting: tab 0 gives false and tab 1 gives true.
  EXPECT_EQ(form->TS_Picture->TabIndex(), 1);
  form->TS_Picture->SetTabIndex(0);
  EXPECT_FALSE(multilayer->PF_PaintCurrentCrossOnly->GetAsBoolean());
  form->TS_Picture->SetTabIndex(1);
  EXPECT_TRUE(multilayer->PF_PaintCurrentCrossOnly->GetAsBoolean());
}

// Closing clears the callback; an older window going leaves a newer one's.
TEST_F(TBCFormsTest, ClosingTheMultilayerWindowClearsTheItemChangedCallback) {
  TCatBCMultylayerItem& wall = Layered("SZ1", bcSZ, {{"CEGLA", "0.38"}});
  // Built directly rather than through the catalogue, so that two windows exist on one module. The
  // window opened next replaces the callback, and the older one's destruction must leave that
  // callback alone.
  auto older = std::make_unique<TF_CatBCExtMultyLayerItem>(nullptr, &multilayer->Cat(), *multilayer);
  auto form = Open<TF_CatBCExtMultyLayerItem>(*multilayer, wall);
  ASSERT_NE(form, nullptr);
  older.reset();
  EXPECT_TRUE(static_cast<bool>(bc->OnItemChanged));
  form->show();
  // Closing is enough to clear the callback; the form object itself still exists here.
  form->close();
  EXPECT_FALSE(static_cast<bool>(bc->OnItemChanged));
}

TEST_F(TBCFormsTest, SelectingAComponentMakesItsFirstCrossCurrent) {
  TCatBCMultylayerItem& wall = Layered("SZ1", bcSZ, {{"CEGLA", "0.38"}});
  wall.AddCross();
  wall.SetCurrentCross(1);
  // Confirms that the second cross is current before the window opens. Otherwise the final check
  // for 0 would pass without any change having been made.
  ASSERT_EQ(wall.CurrentCrossIndex(), 1);
  auto form = Open<TF_CatBCExtMultyLayerItem>(*multilayer, wall);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(wall.CurrentCrossIndex(), 0);
}

}  // namespace
}  // namespace hqz::test

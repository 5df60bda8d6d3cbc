// The room editor: the stored tab and its fall-back rules, the tab changes
// it allows and the texts it shows, its buttons by the norm, the
// thermal-bridge panel with its stored height, and the grids of load
// shares, received shares, air streams and emitters on their pages.
#include "rooms/gui/room_item_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <algorithm>
#include <string>
#include <vector>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

#include "controls/gui/fields/db_edits.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tab_object.h"
#include "core/base/codepage.h"
#include "core/messages/message_box.h"
#include "core/text/cp1250_literal.h"
#include "catalogs/physics/building/bc_items.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/gui/tables/tab_edit.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/db_tab_data.h"
#include "rooms/gui/bc_tables_places.h"
#include "rooms/gui/room_tables_places.h"
#include "rooms/modules/bc_item_table.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/divide_to.h"
#include "rooms/room/room_air_items.h"
#include "rooms/gui/room_windows_test_support.h"

namespace hqz::test {
namespace {

using W = TF_DatRoomItemWithECerNew;

// Opens the room editor on room 1.01 and checks what the norm, the emitter selection, the
// certificate and the stored settings make of it. These inputs are mostly set before Open, because
// the editor reads them while it is built; destroying the window writes its tab and panel height
// back to the configuration. The tab set and the notebook must agree after each change, so many
// tests check both. The derived fixture puts the program's grids into the editor's places and adds
// a second room that receives a share of the first one's load.
class RoomItemWindow : public TRoomWindowsTest {
 protected:
  void SetUp() override {
    TRoomWindowsTest::SetUp();
    SetNorm(kQNormEN12831);
    SetEmitterSelection(true);
    SetCertificate(true);
    room = &AddRoom("1.01", 20, 12, 2.7);
    rooms->Records().R_Data().LinkObject(room);
  }
  // Showing the window and handling the waiting events settles visibility and layout, which the
  // tests read right after. The caller owns the window and can end it early with reset to see what
  // it stores.
  std::unique_ptr<W> Open() {
    auto window = std::make_unique<W>(nullptr, &rooms->CatAll(), *rooms);
    window->show();
    QApplication::processEvents();
    return window;
  }
  static void StoreTab(int32_t tab) { ConfigWriteInteger(tab, W::kFormName, "TabIndex", W::kStore); }
  // A real click in the middle of the tab, unlike SetTabIndex, also reaches a tab that is not
  // enabled, which is what brings up the hint on how to use it.
  void ClickTab(W& window, int32_t tab) {
    const TRect r = window.QKTabSet->TabRect(tab);
    QTest::mouseClick(window.QKTabSet, Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  }
  TDatRoom* room = nullptr;
};

TEST_F(RoomItemWindow, TheStoredTabFallsBackAsTheOptionsSay) {
  // Stored 3 without selection opens 0. Stored 4 with neither option is not 3 at the first check,
  // is then limited to 3, and as tab 3 is unusable the tab set goes on to 2. Stored 9 ends at 4
  // with both options and at 3 without the certificate.
  struct TCase {
    int32_t Stored;
    bool Selection, Certificate;
    int32_t Opens;
  };
  // Tab 3 falls back to 0 without emitter selection before the limit to 3
  // without a certificate; the tab set then passes over unusable tabs and
  // limits an index beyond the last.
  for (const TCase& c : {TCase{3, false, true, 0}, TCase{4, true, false, 3}, TCase{4, false, false, 2},
                         TCase{4, true, true, 4}, TCase{9, true, true, 4}, TCase{9, true, false, 3},
                         TCase{-3, true, true, 0}, TCase{2, false, false, 2}, TCase{1, true, true, 1}}) {
    // Stored tab and options come before Open, as the fall-back happens while the editor opens.
    StoreTab(c.Stored);
    SetEmitterSelection(c.Selection);
    SetCertificate(c.Certificate);
    auto window = Open();
    EXPECT_EQ(window->QKTabSet->TabIndex(), c.Opens) << c.Stored << c.Selection << c.Certificate;
    EXPECT_EQ(window->Notebook->currentIndex(), c.Opens) << c.Stored << c.Selection << c.Certificate;
    EXPECT_EQ(window->QKTabSet->Tabs().TabObjectAt(W::kTabEmitters).Enabled(), c.Selection);
    EXPECT_EQ(window->QKTabSet->Tabs().TabObjectAt(W::kTabLighting).Enabled(), c.Certificate);
  }
  // Falling back is silent: no message box came up in any case.
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(RoomItemWindow, HasFiveTabsOverFivePagesAndStoresItsTab) {
  StoreTab(2);
  auto window = Open();
  ASSERT_EQ(window->QKTabSet->Tabs().Count(), W::kTabCount);
  ASSERT_EQ(window->Notebook->count(), W::kTabCount);
  const char* captions[] = {"Podstawowe dane", "Przegrody", "Wentylacja", "Grzejniki", "Oświetlenie"};
  for (int32_t i = 0; i < W::kTabCount; ++i) EXPECT_EQ(window->QKTabSet->GetTabCaption(i), ToCp1250(captions[i])) << i;
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Dane o pomieszczeniu"));
  EXPECT_EQ(window->QKTabSet->TabIndex(), 2);
  Shoot(*window, "room_item_window");
  window->QKTabSet->SetTabIndex(1);
  EXPECT_EQ(window->Notebook->currentIndex(), 1);
  // The page shown first moves the tab set along.
  window->Notebook->setCurrentIndex(0);
  EXPECT_EQ(window->QKTabSet->TabIndex(), 0);
  window->QKTabSet->SetTabIndex(1);
  // The tab is written when the window is destroyed, so the configuration is read only after this.
  // The default of -1 would show that nothing was stored.
  window.reset();
  EXPECT_EQ(ConfigReadInteger(W::kFormName, "TabIndex", W::kStore, -1), 1);
}

TEST_F(RoomItemWindow, TheLightingTabIsRefusedUnderTheOtherNormAndThePageStays) {
  // The certificate stays on from SetUp, so the refusal further down comes from the norm alone.
  // The same window accepts the tab once the norm is set back.
  SetNorm(0);
  StoreTab(1);
  auto window = Open();
  ASSERT_EQ(window->QKTabSet->TabIndex(), 1);
  window->QKTabSet->SetTabIndex(W::kTabLighting);
  EXPECT_EQ(window->QKTabSet->TabIndex(), 1);
  EXPECT_EQ(window->Notebook->currentIndex(), 1);
  EXPECT_FALSE(window->Btn_CheckWT->isVisible());
  SetNorm(kQNormEN12831);
  window->QKTabSet->SetTabIndex(W::kTabLighting);
  EXPECT_EQ(window->QKTabSet->TabIndex(), W::kTabLighting);
  EXPECT_EQ(window->Notebook->currentIndex(), W::kTabLighting);
}

TEST_F(RoomItemWindow, TheEmittersTabTellsWhySelectionIsNotPossibleAndOpens) {
  // The expected texts are built in code page 1250, the encoding the message texts are compared
  // in.
  const std::string kType = ToCp1250("Typ ogrzewania"), kNone = ToCp1250("Brak ogrzewania");
  struct TCase {
    int32_t HeatingType;
    bool Shares;
    std::string Text;
  };
  for (const TCase& c :
       {TCase{8, false, FormatMessageId(1195, {kType, kNone})}, TCase{8, true, FormatMessageId(1195, {kType, kNone})},
        TCase{1, true, LoadStr(1196)}, TCase{1, false, ""}}) {
    // Heating type 8 gives message 1195 with or without load shares, so it is asked before them.
    // Type 1 gives 1196 with shares and no message without them.
    room->SetD_HeatingType(c.HeatingType);
    room->SetHasLoadShares(c.Shares);
    ++CoreGlobals().DataVersion;
    // Starting on tab 0 makes the later step to the emitters a real change of tab.
    StoreTab(0);
    auto window = Open();
    // Cleared after opening, so that only messages of the tab change are counted.
    boxes.Clear();
    window->QKTabSet->SetTabIndex(W::kTabEmitters);
    // The message only informs; unlike the lighting tab under the other norm, this tab opens all
    // the same.
    EXPECT_EQ(window->QKTabSet->TabIndex(), W::kTabEmitters) << c.HeatingType;
    EXPECT_EQ(window->Notebook->currentIndex(), W::kTabEmitters);
    EXPECT_EQ(boxes.LastText(), c.Text) << c.HeatingType << c.Shares;
    EXPECT_EQ(boxes.Calls.size(), c.Text.empty() ? 0u : 1u);
  }
}

TEST_F(RoomItemWindow, AClickOnAnUnusableTabSaysHowToUseIt) {
  SetEmitterSelection(false);
  SetCertificate(false);
  auto window = Open();
  boxes.Clear();
  ClickTab(*window, W::kTabEmitters);
  EXPECT_EQ(boxes.LastText(), LoadStr(1228));
  ClickTab(*window, W::kTabLighting);
  EXPECT_EQ(boxes.LastText(), LoadStr(1221));
  // One message for each of the two clicks, and the current tab has not moved.
  EXPECT_EQ(boxes.Calls.size(), 2u);
  EXPECT_EQ(window->QKTabSet->TabIndex(), 0);
  // A usable tab says nothing.
  ClickTab(*window, W::kTabVentilation);
  EXPECT_EQ(boxes.Calls.size(), 2u);
  EXPECT_EQ(window->QKTabSet->TabIndex(), W::kTabVentilation);
}

TEST_F(RoomItemWindow, TheButtonsShowByTheNorm) {
  for (int32_t norm : {0, 1}) {
    SetNorm(norm);
    auto window = Open();
    EXPECT_EQ(window->Btn_CheckWT->isVisible(), norm == kQNormEN12831);
    EXPECT_EQ(window->Btn_CheckWT->text(), QString::fromUtf8("Sprawdź WT2008"));
    // These three stay hidden under both norms; only the check button above depends on the norm.
    EXPECT_FALSE(window->BtnFRsi->isVisible());
    EXPECT_FALSE(window->Btn_CheckFRsi->isVisible());
    EXPECT_FALSE(window->P_Help->isVisible());
  }
}

TEST_F(RoomItemWindow, TheBridgePanelKeepsItsHeightWhileDetailedBridgesAreUsed) {
  // Detailed bridges need the calculation switched on and the simple method switched off. The
  // assertion below makes sure that both settings have arrived.
  global->PF_CalcThermalBridges->SetAsBoolean(true);
  global->PF_SimpleCalcThermalBridges->SetAsBoolean(false);
  ++CoreGlobals().DataVersion;
  ASSERT_TRUE(global->UseDetailedThermalBridges());
  TCustomQKField* autoGenerate = rooms->Records().R_Data().FindField("PF_NoTBDetailedAutoGenerate");
  ASSERT_NE(autoGenerate, nullptr);
  {
    // The block ends the window's life, and with it the height is stored; the configuration is
    // read after the brace.
    auto window = Open();
    EXPECT_EQ(window->TBHeight(), W::kDefaultTBHeight);
    // isVisible is false for a panel on a page that is not current, so this holds only for the
    // components page. isHidden in the next line tells the panel's own state on any page.
    EXPECT_TRUE(window->P_TB->isVisible() || window->Notebook->currentIndex() != W::kTabComponents);
    EXPECT_FALSE(window->P_TB->isHidden());
    EXPECT_TRUE(autoGenerate->GetVisible());
    window->QKTabSet->SetTabIndex(W::kTabComponents);
    QApplication::processEvents();
    // The first layout of the page must not change the height.
    EXPECT_EQ(window->TBHeight(), W::kDefaultTBHeight);
    // The user drags the splitter.
    const QList<int> sizes = window->cxTBSplitter->sizes();
    // The two sizes keep their sum, so the splitter need not scale them: 200 and 400 would become
    // 150 and 450.
    window->cxTBSplitter->setSizes({150, sizes[0] + sizes[1] - 150});
    EXPECT_EQ(window->TBHeight(), 150);
    Shoot(*window, "room_item_window_components");
  }
  EXPECT_EQ(ConfigReadInteger(W::kFormName, "TBHeight", W::kStore, -1), 150);
  {
    auto window = Open();
    window->QKTabSet->SetTabIndex(W::kTabComponents);
    QApplication::processEvents();
    // The stored height is compared after the page was shown, when the layout has given the panel
    // its real height.
    EXPECT_EQ(window->TBHeight(), 150);
    EXPECT_EQ(window->P_TB->height(), 150);
  }
  // Without detailed bridges the panel and the table go, and the height
  // stays as stored.
  global->PF_SimpleCalcThermalBridges->SetAsBoolean(true);
  ++CoreGlobals().DataVersion;
  // A height other than the 150 stored before shows whether a window with a hidden panel
  // overwrites the setting when it closes.
  ConfigWriteInteger(90, W::kFormName, "TBHeight", W::kStore);
  {
    auto window = Open();
    EXPECT_TRUE(window->P_TB->isHidden());
    EXPECT_TRUE(window->T_ThermalBridge->isHidden());
    EXPECT_FALSE(autoGenerate->GetVisible());
  }
  EXPECT_EQ(ConfigReadInteger(W::kFormName, "TBHeight", W::kStore, -1), 90);
}

TEST_F(RoomItemWindow, TheLightingPageHoldsTheLightingWindowOnlyWithACertificate) {
  int made = 0;
  // The maker has to be in place before the first editor opens, and it counts its calls to show
  // which editor asked for a window.
  RoomWindowPlaces().MakeLightingWindow = [&made](QWidget* parent) {
    ++made;
    return new QWidget(parent);
  };
  SetCertificate(false);
  auto without = Open();
  EXPECT_EQ(without->LightWindow, nullptr);
  SetCertificate(true);
  auto with = Open();
  ASSERT_NE(with->LightWindow, nullptr);
  EXPECT_EQ(with->LightWindow->parentWidget(), with->P_Ecer);
  // Two editors were opened and one window was made, so the editor without a certificate did not
  // ask for one.
  EXPECT_EQ(made, 1);
}

TEST_F(RoomItemWindow, TheCharacteristicButtonWaitsForAnEmitterSymbol) {
  // The emitters page is opened at once, so that its symbol field and button exist when they are
  // read.
  StoreTab(W::kTabEmitters);
  auto window = Open();
  ASSERT_EQ(window->Notebook->currentIndex(), W::kTabEmitters);
  ASSERT_NE(window->ED_RadSymbol, nullptr);
  ASSERT_NE(window->Sbtn_RadChar, nullptr);
  // Blanks alone count as no symbol: the button follows the trimmed text, not its length.
  for (const auto& [text, enabled] : {std::pair<const char*, bool>{"G22", true}, {"   ", false}, {"", false}}) {
    window->ED_RadSymbol->setText(text);
    EXPECT_EQ(window->Sbtn_RadChar->isEnabled(), enabled) << "'" << text << "'";
  }
  Shoot(*window, "room_item_window_emitters");
}

TEST_F(RoomItemWindow, TheRowActionsMoveTheComponentRowsTheTableAllows) {
  std::vector<int> moved;
  bool up = false, down = true;
  TRoomWindowPlaces& places = RoomWindowPlaces();
  // Both answers are replaced before the editor opens. They hold the flags by reference, so
  // changing up and down later changes what the table answers.
  places.MoveBCRows = [&moved](int step) { moved.push_back(step); };
  places.CanMoveBCRows = [&up, &down](int step) { return step < 0 ? up : down; };
  auto window = Open();
  EXPECT_FALSE(window->act_BCRowUp->isEnabled());
  EXPECT_TRUE(window->act_BCRowDown->isEnabled());
  up = true, down = false;
  // Triggering a disabled action does nothing, so the action is enabled by hand in case the editor
  // has already followed the new flags.
  window->act_BCRowDown->setEnabled(true);
  window->act_BCRowDown->trigger();
  // The step arrives although the table now answers no for 1: the action does not ask again before
  // it moves.
  EXPECT_EQ(moved, std::vector<int>{1});
  // After the move the actions follow the table.
  EXPECT_TRUE(window->act_BCRowUp->isEnabled());
  EXPECT_FALSE(window->act_BCRowDown->isEnabled());
  window->act_BCRowUp->trigger();
  EXPECT_EQ(moved, (std::vector<int>{1, -1}));
}


// The editor with the program's grids in its places.
class RoomItemWindowTables : public RoomItemWindow {
 protected:
  // Room 1.01 gives a share to room 1.02. The places are installed before a window opens, as the
  // editor takes its grids from them. The share names its receiver by the symbol 1.02, so that
  // room is added first.
  void SetUp() override {
    RoomItemWindow::SetUp();
    InstallBCTablePlaces();
    InstallRoomTablePlaces();
    receiving = &AddRoom("1.02", 20, 10, 2.7);
    auto row = std::make_unique<TDatDivideTo>();
    row->Owner = room;
    // Kept before the row moves into the room's list, which owns it from then on.
    share = row.get();
    room->Shares().Add(std::move(row));
    share->SetD_DisplaySymbol("1.02");
    ++CoreGlobals().DataVersion;
    // Linked last, so that the editors open on the giving room and not on the one just added.
    rooms->Records().R_Data().LinkObject(room);
  }
  // The records let go of their rows and rooms before the base fixture ends.
  void TearDown() override {
    for (TQKDBRecord* r : {&rooms->Records().R_DivideTo(), &rooms->Records().R_VVent(), &rooms->Records().R_Data()})
      r->LinkObject(nullptr);
    RoomItemWindow::TearDown();
  }
  std::unique_ptr<W> OpenOn(int32_t tab) {
    StoreTab(tab);
    auto window = Open();
    EXPECT_EQ(window->Notebook->currentIndex(), tab);
    return window;
  }
  // Gives null while the page of the grid has not been filled; the test of the jumps relies on
  // that for the emitters.
  static TTab* Grid(W& window, const char* name) { return window.findChild<TTab*>(name); }
  using TRoomWindowsTest::Shoot;
  // The window's picture with its page scrolled to Grid.
  static void Shoot(W& window, TTab& grid, const std::string& name) {
    // Goes up through the parents and scrolls each scroll area on the way, so nested areas bring
    // the grid into view too.
    for (QWidget* w = grid.parentWidget(); w; w = w->parentWidget())
      if (auto* area = qobject_cast<QScrollArea*>(w)) area->ensureWidgetVisible(&grid);
    Shoot(window, name);
  }
  // The fields of the grid's visible columns, in order.
  static std::vector<std::string> Columns(TTab& grid) {
    std::vector<std::string> names;
    auto* data = dynamic_cast<TCustomDBTabData*>(grid.TabData());
    // A missing grid record leaves the list empty instead of being read.
    TCustomQKDBRecord* record = data ? data->GetQKDBRecord() : nullptr;
    for (int32_t col = 0; record && col < record->VisibleFieldCount(); ++col)
      names.push_back(record->VisibleField(col)->Name());
    return names;
  }
  // Turns a field name into the column number for cell calls. An unknown field fails the test and
  // gives the number just past the last column.
  static int32_t Column(TTab& grid, const char* field) {
    const std::vector<std::string> columns = Columns(grid);
    const auto at = std::find(columns.begin(), columns.end(), field);
    EXPECT_NE(at, columns.end()) << field;
    return static_cast<int32_t>(at - columns.begin());
  }
  // An external wall of 4 × 3 m of U 1.3 W/(m²·K) at −20 °C outside.
  TDatBCItem_InRoom& AddWall(TDatRoom& into) {
    // The catalogue wall is added once; a second wall, in the same or another room, uses the one
    // already there.
    if (!components->CatStandard().FindByDisplaySymbol("SZ1")) {
      auto wall = std::make_unique<TCatBCStandardItem>();
      wall->SetSymbol("SZ1");
      wall->SetTyp(15);
      wall->ForU.SetText("1.3");
      wall->ForD.SetText("0.5");
      components->CatStandard().InsertItem(std::move(wall));
    }
    common->Te = -20;
    auto entry = std::make_unique<TDatBCItem_InRoom>();
    entry->SetRoom(&into);
    TDatBCItem& c = *entry->Component();
    c.SetD_DisplaySymbol("SZ1");
    c.D_L_F = 4, c.SetD_ForL_F("4");
    c.D_H = 3, c.SetD_ForH("3");
    c.D_No = 1, c.SetD_ForNo("1");
    c.SetD_Orient(0);
    // The wall keeps its address when the list takes ownership, so the reference can be returned.
    TDatBCItem_InRoom& ref = *entry;
    into.Components().Add(std::move(entry));
    ++CoreGlobals().DataVersion;
    return ref;
  }
  TDatRoom* receiving = nullptr;
  TDatDivideTo* share = nullptr;
};

TEST_F(RoomItemWindowTables, EachTableIsAGridOnItsPageWithItsColumns) {
  const TRoomTables& tables = rooms->RoomTables();
  // An empty column list means that the exact columns are not compared, only that there are some.
  // The received shares are expected hidden here, because no room gives a share to 1.01.
  const struct {
    int32_t Tab;
    const char* Grid;
    TCustomTabData* Data;
    std::vector<std::string> Columns;
    bool ReadOnly, Visible;
    const char* Shot;
  } cases[] = {
      {W::kTabBasic, "T_DivideTo", tables.DivideTo, {"PF_DivideToSymbol", "PF_Share", "PF_DivideQHLc"}, false, true,
       "room_item_window_shares"},
      {W::kTabBasic, "T_OtherRoomsDivideTo", tables.OtherRoomsDivideTo, {"PF_ORRoomSymbol", "PF_ORShare",
       "PF_ORDivideQHLc"}, true, false, nullptr},
      {W::kTabVentilation, "T_VVent", tables.VVent, {"PF_NVvItem", "PF_VTvitem", "PF_VVType", "PF_VEtaRecup",
       "PF_VEtaRecupEo", "PF_VEtaRecir", "PF_VEtaRecirEo"}, false, true, "room_item_window_air_streams"},
      {W::kTabEmitters, "T_RadInRoom", rooms->TD_RadInRoom(), {}, false, true, "room_item_window_emitter_grid"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Grid);
    // A fresh editor for each case opens directly on the page of the grid, which fills that page.
    auto window = OpenOn(c.Tab);
    TTab* grid = Grid(*window, c.Grid);
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(c.Data, nullptr);
    EXPECT_EQ(grid->TabData(), c.Data);
    EXPECT_EQ(grid->ReadOnly, c.ReadOnly);
    EXPECT_EQ(grid->isVisible(), c.Visible);
    if (!c.Columns.empty()) {
      EXPECT_EQ(Columns(*grid), c.Columns);
    }
    EXPECT_FALSE(Columns(*grid).empty());
    if (c.Shot) Shoot(*window, *grid, c.Shot);
  }
  // The shares 1.01 gives are 1.02's received shares; 1.02 gives none.
  rooms->Records().R_Data().LinkObject(receiving);
  auto window = OpenOn(W::kTabBasic);
  TTab* received = Grid(*window, "T_OtherRoomsDivideTo");
  ASSERT_NE(received, nullptr);
  EXPECT_TRUE(received->isVisible());
  EXPECT_EQ(received->TabData()->GetCount(), 1);
  // The received row is the very share object of room 1.01, not a copy, so both grids speak of the
  // same data.
  EXPECT_EQ(received->TabData()->GetRowObject(0), share);
  // The read-only grid also refuses a new row.
  EXPECT_FALSE(received->InsertRowAt(0));
  Shoot(*window, *received, "room_item_window_received_shares");
  // An unheated room gives no shares: its table and caption go.
  receiving->SetD_HeatingType(8);
  ++CoreGlobals().DataVersion;
  // The window is already open, so the recalculation itself has to hide the record, the table and
  // the caption.
  rooms->RecalcCurrentRoomSafe();
  EXPECT_FALSE(receiving->IsHeatedPart());
  EXPECT_FALSE(rooms->Records().R_DivideTo().GetVisible());
  EXPECT_FALSE(rooms->RoomTables().DivideTo->GetVisible());
  EXPECT_FALSE(Grid(*window, "T_DivideTo")->isVisible());
  EXPECT_FALSE(window->findChild<QWidget*>("L_R_DivideTo")->isVisible());
}

// Typing a share recalculates the giving room; the row then gives the typed
// part of its load to the other room.
TEST_F(RoomItemWindowTables, AShareTypedInTheGridRecalculatesTheRoom) {
  // Both walls are added before the editor opens, so the first calculation already has loads on
  // both sides.
  TDatBCItem_InRoom& row = AddWall(*room);
  // The other room has a load to take the share.
  AddWall(*receiving);
  int recalculated = 0;
  // The counter is set before the edit; its exact number is left open.
  rooms->OnRoomRecalculated = [&recalculated](TDM_DatRoom&, TDatRoom&) { ++recalculated; };
  auto window = OpenOn(W::kTabBasic);
  TTab& grid = *Grid(*window, "T_DivideTo");
  // Row 0 is the share made in SetUp, and 40 is a percentage, as the check of its load further
  // down shows.
  ASSERT_TRUE(grid.TabData()->CheckCell(0, Column(grid, "PF_Share"), "", "40"));
  ++CoreGlobals().DataVersion;
  EXPECT_GE(recalculated, 1);
  EXPECT_EQ(share->GetD_ForShare(), "40");
  // The wall alone loses U · A · (Ti − Te); the room's load holds it.
  const double wallLoss = 1.3 * 4 * 3 * (20 - (-20));
  EXPECT_NEAR(row.GetQt(), wallLoss, 1e-9);
  const double load = room->GetQHLForShare();
  // A load without a value would make the comparisons below meaningless, so the test stops here.
  ASSERT_FALSE(IsNoValueFloat(load));
  // The load may hold more than the wall's loss, so it is only bounded from below; the tolerance
  // covers rounding.
  EXPECT_GE(load, wallLoss - 1e-9);
  // The other room's own load, once calculated, is large enough to take it.
  EXPECT_NEAR(receiving->GetQHL(), wallLoss, 1e-9);
  // Taken from the load itself and not from the wall: a load of exactly 624 would give 249.6.
  EXPECT_NEAR(share->GetQHLc(), load * 40 / 100, 1e-9);
  Shoot(*window, grid, "room_item_window_share_typed");
}

// Before the rooms module takes the editor's data every grid ends its
// edit, the component grid too, and an edited grid counts as a change.
TEST_F(RoomItemWindowTables, TakingTheDataEndsTheGridsEditsAndCountsTheirChanges) {
  auto window = OpenOn(W::kTabComponents);
  // The open editor fills both hooks, and the rooms module goes through them to reach the grids.
  // They are empty again once the window is gone, as the end of this test checks.
  ASSERT_TRUE(rooms->EndTableEdits);
  ASSERT_TRUE(rooms->TablesModified);
  TTab* components = Grid(*window, "T_BCItem");
  ASSERT_NE(components, nullptr);
  bool modified = false;
  // Taking the data with no edit made must leave the flag false, the base line for the checks that
  // follow.
  ASSERT_TRUE(rooms->CatAllGetDataFromControls(room, 0, false, modified));
  EXPECT_FALSE(modified);
  // The shown grid fills its page with rows of the room; a text typed into
  // a cell and not yet left is taken.
  ASSERT_GT(room->Components().Count(), 0);
  components->setFocus();
  // The cell has to be current before it is entered; the events then bring up the editor widget
  // that receives the keys.
  components->SetCell(0, Column(*components, "PF_BCL_F"));
  components->EnterCurrentCell();
  QApplication::processEvents();
  ASSERT_NE(components->EditorWidget(), nullptr);
  QTest::keyClicks(components->EditorWidget(), "4");
  ASSERT_TRUE(rooms->CatAllGetDataFromControls(room, 0, false, modified));
  EXPECT_TRUE(modified);
  // Taking the data has closed the editor widget, so no half-typed text is left in the grid.
  EXPECT_EQ(components->EditorWidget(), nullptr);
  const auto* entry = dynamic_cast<const TDatBCItem_InRoom*>(room->Components().At(0));
  ASSERT_NE(entry, nullptr);
  ASSERT_NE(entry->Component(), nullptr);
  EXPECT_EQ(entry->Component()->GetD_ForL_F(), "4");
  // Reset by hand, so that the next call shows whether the change is counted a second time.
  modified = false;
  ASSERT_TRUE(rooms->CatAllGetDataFromControls(room, 0, false, modified));
  EXPECT_FALSE(modified);
  // An inserted row counts as a change even without any text in it.
  ASSERT_TRUE(components->InsertRowAt(0));
  ASSERT_TRUE(rooms->CatAllGetDataFromControls(room, 0, false, modified));
  EXPECT_TRUE(modified);
  window.reset();
  EXPECT_FALSE(rooms->EndTableEdits);
  EXPECT_FALSE(rooms->TablesModified);
}

// Choosing another room takes an open cell edit into the room shown so far,
// then shows the chosen room recalculated.
TEST_F(RoomItemWindowTables, ChoosingAnotherRoomEndsTheEditOfTheRoomShownSoFar) {
  auto window = OpenOn(W::kTabBasic);
  TTab& grid = *Grid(*window, "T_DivideTo");
  grid.setFocus();
  grid.SetCell(0, Column(grid, "PF_Share"));
  grid.EnterCurrentCell();
  QApplication::processEvents();
  ASSERT_NE(grid.EditorWidget(), nullptr);
  QTest::keyClicks(grid.EditorWidget(), "30");
  std::vector<TDatRoom*> recalculated;
  // Set only after the typing, so the list holds just the recalculations that the change of room
  // brings.
  rooms->OnRoomRecalculated = [&recalculated](TDM_DatRoom&, TDatRoom& r) { recalculated.push_back(&r); };
  // Compared after the change of room: the ended edit must not add a row to the room chosen.
  const int32_t rowsOfOther = receiving->Shares().Count();
  // The cell is still open for editing at this moment; the change of room has to end it while 1.01
  // is still the current room.
  rooms->CatAll().ItemSelChange(receiving, false);
  EXPECT_EQ(grid.EditorWidget(), nullptr);
  EXPECT_EQ(share->GetD_ForShare(), "30");
  EXPECT_EQ(receiving->Shares().Count(), rowsOfOther);
  EXPECT_EQ(rooms->CurrentRoom(), receiving);
  // The share taken recalculates its room first.
  EXPECT_EQ(recalculated, (std::vector<TDatRoom*>{room, receiving}));
}

// A diagnostic of a share, an air stream or an emitter shows its page and
// puts the cursor on its cell.
TEST_F(RoomItemWindowTables, ADiagnosticJumpsToItsGridsPageAndCell) {
  auto* stream = new TDatVVent_InRoom();
  stream->Owner = room;
  // The room's list takes ownership here, and the raw pointer was needed only to set the owner.
  room->AirItems().Add(std::unique_ptr<TDatVVent_InRoom>(stream));
  auto window = OpenOn(W::kTabBasic);
  // Visiting both pages fills them, so their grids exist before a jump asks for them. The return
  // to the basic page makes the page change of the jump visible.
  for (int32_t tab : {W::kTabVentilation, W::kTabEmitters}) window->QKTabSet->SetTabIndex(tab);
  window->QKTabSet->SetTabIndex(W::kTabBasic);
  QApplication::processEvents();
  const TCustomQKField* temperature = rooms->Records().R_VVent().FindField("PF_VTvitem");
  ASSERT_NE(temperature, nullptr);
  ASSERT_TRUE(RoomWindowPlaces().FocusTable(200, 0, static_cast<int32_t>(temperature->GetGlobalId())));
  EXPECT_EQ(window->Notebook->currentIndex(), W::kTabVentilation);
  EXPECT_EQ(window->QKTabSet->TabIndex(), W::kTabVentilation);
  TTab& streams = *Grid(*window, "T_VVent");
  // X is the column and Y the row, so the cursor stands on the temperature of the first stream.
  EXPECT_EQ(streams.Cursor(), (TPoint{Column(streams, "PF_VTvitem"), 0}));
  // The count is the first row index past the end, so the jump is refused.
  EXPECT_FALSE(RoomWindowPlaces().FocusTable(200, streams.TabData()->GetCount(), 0));
  // Row 0 of the shares, with 0 in place of a field id: the page still changes.
  ASSERT_TRUE(RoomWindowPlaces().FocusTable(205, 0, 0));
  EXPECT_EQ(window->Notebook->currentIndex(), W::kTabBasic);
  Shoot(*window, "room_item_window_share_focused");
  // The editor the rooms window shows fills a page not shown yet for the jump.
  window.reset();
  auto shown = OpenOn(W::kTabBasic);
  // The emitters page was not shown in this window, so its grid does not exist yet.
  ASSERT_EQ(Grid(*shown, "T_RadInRoom"), nullptr);
  EXPECT_FALSE(RoomWindowPlaces().FocusTable(210, 0, 0));
  // Once the window is set as the form of the rooms' catalogue, the same jump that failed before
  // fills the page and finds its grid.
  CatItemFormFactory().SetCatForm(rooms->CatAll(), shown.get());
  EXPECT_TRUE(RoomWindowPlaces().FocusTable(210, 0, 0));
  EXPECT_EQ(shown->Notebook->currentIndex(), W::kTabEmitters);
  ASSERT_NE(Grid(*shown, "T_RadInRoom"), nullptr);
  // The factory lets go of the form before the window is destroyed at the end of the test.
  CatItemFormFactory().SetCatForm(rooms->CatAll(), nullptr);
}

}  // namespace
}  // namespace hqz::test

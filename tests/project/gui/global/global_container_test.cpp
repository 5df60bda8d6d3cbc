// The global data window: its six tabs over the pages, the certificate page
// made the first time its tab is current, the rules of leaving for the
// ventilation and certificate tabs, the stored tab, the error item shown on
// its page and field, the docked form, and what its going undoes.
#include "project/gui/global/global_container.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <memory>
#include <string>

#include "catalog/base/catalog_globals.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "catalogs/physics/modules/bc_module.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_panels.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/popups/error_list_pull_down.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tab_object.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/gui/qt_canvas.h"
#include "core/messages/message_ids.h"
#include "global_window_fixture.h"
#include "project/buildparts/heat_gains.h"
#include "project/document/project_document.h"
#include "project/gains/dm_dat_heat_gains.h"
#include "project/gui/energy/dat_eo_window.h"
#include "project/gui/energy/field_controls_qt.h"
#include "project/gui/energy/global_ecer_window.h"
#include "project/gui/global/calc_param_page.h"
#include "project/gui/global/global_basic_page.h"
#include "project/gui/global/global_hqz_page.h"
#include "project/gui/global/vent_page.h"
#include "project/ventilation/dm_dat_vent.h"
#include "records/binding/record.h"
#include "records/binding/records_group.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/gui/controls/qk_controls.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/db_tab_data.h"
#include "rooms/modules/dat_bc_module.h"
#include "rooms/modules/def_bridge_record.h"
#include "rooms/placed/default_bridges.h"

namespace hqz::test {
namespace {

// The program's text of a UTF-8 one.
std::string Cp(const char* utf8) { return FromQString(QString::fromUtf8(utf8)); }

class TGlobalContainerTest : public TGlobalWindowTest {
 protected:
  std::unique_ptr<TF_DatGlobalContainer> Open() {
    auto window = std::make_unique<TF_DatGlobalContainer>();
    window->show();
    return window;
  }
  static std::unique_ptr<TErrorItem> Item(uint16_t type, const TCustomQKField* field = nullptr) {
    auto item = TErrorItem::CreateFull(type, -1, 0, field ? static_cast<int32_t>(field->GetGlobalId()) : 0, 1125);
    return item;
  }
  static int32_t Tab(const TF_DatGlobalContainer& window) { return window.QKTabSet()->TabIndex(); }
  // The page the notebook shows is the page of the tab.
  static void ExpectPageOfTab(const TF_DatGlobalContainer& window) {
    EXPECT_EQ(window.PageNotebook()->currentIndex(), Tab(window));
    EXPECT_TRUE(window.WindowAt(Tab(window))->isVisible());
  }
  void SetNorm(int32_t norm) { DM_CatBC()->PF_QNorm->SetAsInteger(norm); }
};

TEST_F(TGlobalContainerTest, SixTabsHoldTheFivePagesAndTheCertificatePageComesWithItsTab) {
  auto window = Open();
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Dane - Ogólne"));
  EXPECT_EQ(window->property("HelpContext").toInt(), 62200);
  EXPECT_EQ(window->minimumSize(), QSize(555, 300));
  struct TTab {
    const char* Caption;
    const char* Hint;
    const char* Page;
  };
  const TTab tabs[] = {
      {"Budynek", "Wprowadzanie danych dotyczących całego budynku.", "F_DatGlobalHQZ"},
      {"Podstawowe dane", "Wprowadzanie podstawowych danych dotyczących całego budynku.", "F_DatGlobalHQZBasicData"},
      {"Zużycie energii E", "Dane dotyczące obliczania sezonowego zużycia energii", "F_DatEo"},
      {"Wentylacja", "Dane dotyczące systemu wentylacji w budynku oraz wymagań higienicznych", "F_DatVent"},
      {"Parametry obliczeń", "Zakładka służy do definiowania parametrów obliczeń cieplnych wykonywanych przez program.",
       "F_DatCalcParam"},
      {"Świadectwa", "Dane ogólne do obliczeń świadectw energetycznych.", nullptr},
  };
  TTabs& list = window->QKTabSet()->TabList();
  ASSERT_EQ(list.Count(), 6);
  ASSERT_EQ(window->WindowCount(), 5) << "the certificate page waits for its tab";
  for (int32_t i = 0; i < 6; ++i) {
    EXPECT_EQ(list.CaptionAt(i), Cp(tabs[i].Caption)) << i;
    EXPECT_EQ(list.HintAt(i), Cp(tabs[i].Hint)) << i;
    if (tabs[i].Page) {
      EXPECT_EQ(window->WindowAt(i)->objectName(), tabs[i].Page) << i;
    }
  }
  EXPECT_EQ(Tab(*window), 0);
  ExpectPageOfTab(*window);
  EXPECT_EQ(CatalogGlobals().UntypedItemsCount, 1);
  // The error panel follows the level of the item diagnostics; the help panel shows only docked.
  EXPECT_EQ(window->P_Error()->BoundField(), &DM_Errors()->PF_ErrorLevel());
  EXPECT_FALSE(window->P_Help()->isVisible());
  EXPECT_EQ(window->Sbtn_ErrList()->toolTip(), QString::fromUtf8("Diagnostyka bieżących danych."));
  Shoot(*window, "global_container");

  // The energy page makes its window when it first shows.
  EXPECT_EQ(window->WindowAt(2)->findChild<TF_DatEo*>(), nullptr);
  window->QKTabSet()->SetTabIndex(TF_DatGlobalContainer::kTabEnergy);
  ExpectPageOfTab(*window);
  ASSERT_NE(window->WindowAt(2)->findChild<TF_DatEo*>(), nullptr);
  EXPECT_TRUE(window->WindowAt(2)->findChild<TF_DatEo*>()->isVisible());
  Shoot(*window, "global_container_energy");

  SetNorm(1);
  window->QKTabSet()->SetTabIndex(TF_DatGlobalContainer::kTabCertificate);
  ASSERT_NE(window->CertificatePage(), nullptr);
  EXPECT_EQ(window->WindowCount(), 6);
  EXPECT_EQ(window->WindowAt(5), window->CertificatePage());
  ExpectPageOfTab(*window);
  EXPECT_TRUE(boxes.Calls.empty()) << "EN 12831 makes certificates";
  Shoot(*window, "global_container_certificates");
}

TEST_F(TGlobalContainerTest, TheCertificateTabUnderAnotherNormTellsWhyAndStillShowsThePage) {
  SetNorm(0);
  auto window = Open();
  boxes.Clear();
  window->QKTabSet()->SetTabIndex(TF_DatGlobalContainer::kTabCertificate);
  EXPECT_EQ(Tab(*window), TF_DatGlobalContainer::kTabCertificate);
  ExpectPageOfTab(*window);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  const std::string norm = DM_CatBC()->PF_QNorm->GetDisplayText();
  ASSERT_FALSE(norm.empty());
  EXPECT_NE(boxes.LastText().find(Cp("wybrano normę !B") + norm + "!b na obliczanie"), std::string::npos)
      << boxes.LastText();
  EXPECT_EQ(boxes.Calls.back().Flags & 0xF0u, 64u) << "information only";
  // The certificate choice takes the focus where the certificate data show it.
  QWidget* choice = window->CertificatePage()->CB_BuildingMakeECer;
  if (choice->isVisibleTo(window.get())) {
    EXPECT_EQ(window->focusWidget(), choice);
  }
}

TEST_F(TGlobalContainerTest, AnOutdoorTemperatureThatFailsItsCheckKeepsTheTabOffTheVentilation) {
  auto window = Open();
  window->QKTabSet()->SetTabIndex(TF_DatGlobalContainer::kTabBasicData);
  common->PF_ClimatZone->SetAsInteger(kClimatZoneOther);
  common->PF_TeUser->SetAsFloat(35);
  ASSERT_FALSE(common->PF_TeUser->CheckCurrentText(false));
  boxes.Clear();
  window->QKTabSet()->SetTabIndex(TF_DatGlobalContainer::kTabVent);
  EXPECT_TRUE(boxes.Calls.empty()) << "the refusal is silent";
  // The field takes the focus: its page and tab come forward instead.
  EXPECT_EQ(window->focusWidget(), Child<TQKDBEdit>(*window->WindowAt(0), "ED_TeUser"));
  EXPECT_EQ(Tab(*window), TF_DatGlobalContainer::kTabBuilding);
  ExpectPageOfTab(*window);

  common->PF_TeUser->SetAsFloat(-20);
  window->QKTabSet()->SetTabIndex(TF_DatGlobalContainer::kTabVent);
  EXPECT_EQ(Tab(*window), TF_DatGlobalContainer::kTabVent);
  ExpectPageOfTab(*window);
}

// A stored tab goes to the tab set only: it limits it and skips the tabs that
// cannot be chosen, and the notebook shows the page of the tab it ends on.
TEST_F(TGlobalContainerTest, TheStoredTabEndsOnAUsableTabWhosePageShows) {
  SetNorm(1);
  struct TCase {
    int32_t Stored;
    int32_t HiddenTab;  // -1: none
    int32_t Tab;
  };
  const TCase cases[] = {
      {0, -1, 0},  {3, -1, 3}, {5, -1, 5}, {6, -1, 5}, {99, -1, 5},
      {-4, -1, 0}, {6, 5, 4},  {5, 5, 4},  {4, 4, 5},  {-1, 0, 1},
  };
  for (const TCase& c : cases) {
    ConfigWriteInteger(c.Stored, "F_DatGlobalContainer", "TabIndex", 1);
    auto window = std::make_unique<TF_DatGlobalContainer>();
    if (c.HiddenTab >= 0) window->QKTabSet()->GetTabObject(c.HiddenTab)->SetVisible(false);
    window->show();
    EXPECT_EQ(Tab(*window), c.Tab) << c.Stored << " hidden " << c.HiddenTab;
    if (Tab(*window) == c.Tab) {
      ExpectPageOfTab(*window);
    }
    window.reset();
    EXPECT_EQ(ConfigReadInteger("F_DatGlobalContainer", "TabIndex", 1, -9), c.Tab) << "stored back";
  }
}

TEST_F(TGlobalContainerTest, AnErrorItemShowsItsPageAndField) {
  SetNorm(1);
  auto window = Open();
  // A field of the global data: its page comes forward with the field focused.
  window->SetErrorItem(Item(130, global->PF_DefHS).get());
  EXPECT_EQ(Tab(*window), TF_DatGlobalContainer::kTabBasicData);
  EXPECT_EQ(window->focusWidget(), Child<TQKDBEdit>(*window->WindowAt(1), "ED_DefHS"));
  ExpectPageOfTab(*window);

  // A field of the seasonal energy: its page makes its window and shows it.
  window->SetErrorItem(Item(135, energy->PF_MeteoStation).get());
  EXPECT_EQ(Tab(*window), TF_DatGlobalContainer::kTabEnergy);
  EXPECT_EQ(window->focusWidget(), window->WindowAt(2)->findChild<TFieldLineEdit*>("PF_MeteoStation"));
  ExpectPageOfTab(*window);

  // A certificate type opens tab 5 and makes its page.
  window->SetErrorItem(Item(136).get());
  EXPECT_EQ(Tab(*window), TF_DatGlobalContainer::kTabCertificate);
  EXPECT_NE(window->CertificatePage(), nullptr);

  // The standard thermal-bridge table and the room-type table place their own items; the tab stays.
  int bridgeCalls = 0, roomTypeCalls = 0;
  GlobalDataLocators().DefBridgeTable = [&](TF_DatGlobalContainer&, const TErrorItem& item) {
    EXPECT_EQ(item.ErrorType, 141);
    return ++bridgeCalls > 0;
  };
  GlobalDataLocators().RoomTypeTable = [&](const TErrorItem&) { return ++roomTypeCalls > 0; };
  window->QKTabSet()->SetTabIndex(TF_DatGlobalContainer::kTabBuilding);
  window->SetErrorItem(Item(141).get());
  window->SetErrorItem(Item(142).get());
  EXPECT_EQ(bridgeCalls, 1);
  EXPECT_EQ(roomTypeCalls, 1);
  EXPECT_EQ(Tab(*window), TF_DatGlobalContainer::kTabBuilding);

  // A field no record holds: the certificate object, then the heat gains.
  std::string asked;
  GlobalDataLocators().Certificate = [&](const TErrorItem&) {
    asked += "certificate ";
    return false;
  };
  GlobalDataLocators().HeatGains = [&](const TErrorItem&) {
    asked += "gains";
    return true;
  };
  auto stray = Item(130);
  stray->FieldId = 0x7FFF1234;
  window->SetErrorItem(stray.get());
  EXPECT_EQ(asked, "certificate gains");
}

TEST_F(TGlobalContainerTest, AnErrorItemHandedBeforeTheWindowShowsIsShownWithIt) {
  SetNorm(1);
  ConfigWriteInteger(2, "F_DatGlobalContainer", "TabIndex", 1);
  TF_DatGlobalContainer window;
  window.SetErrorItem(Item(143).get());
  EXPECT_EQ(window.CertificatePage(), nullptr) << "not shown yet";
  window.show();
  EXPECT_EQ(Tab(window), TF_DatGlobalContainer::kTabCertificate) << "the item wins over the stored tab";
  EXPECT_NE(window.CertificatePage(), nullptr);
}

TEST_F(TGlobalContainerTest, DockedTheButtonsGoAndTheHelpPanelShows) {
  QWidget panel;
  panel.resize(700, 360);
  panel.show();
  const int ownMinimum = TF_DatGlobalContainer().minimumHeight();
  auto* window = new TF_DatGlobalContainer;
  window->SetParent(&panel);
  const int dockedMinimum = window->minimumHeight();
  window->show();
  EXPECT_EQ(window->parentWidget(), &panel);
  for (const char* name : {"Btn_Ok", "Btn_Cancel", "Btn_Help"})
    EXPECT_FALSE(Child<QPushButton>(*window, name)->isVisible()) << name;
  EXPECT_EQ(window->PageNotebook()->geometry().bottom(), window->height() - 1) << "the pages reach the bottom";
  EXPECT_TRUE(window->P_Help()->isVisible());
  EXPECT_LT(dockedMinimum, ownMinimum) << "less the button strip";
  EXPECT_EQ(window->P_Help()->x(), window->P_Error()->x() + window->P_Error()->width());
  Shoot(panel, "global_container_docked");
  delete window;
}

TEST_F(TGlobalContainerTest, ItsGoingUnlinksTheRecordsAndOutdatesWhatWasComputed) {
  auto window = Open();
  EXPECT_NE(vent->R_DataVent().LinkedObject(), nullptr);
  window->QKTabSet()->SetTabIndex(TF_DatGlobalContainer::kTabCalcParam);
  const uint32_t version = CoreGlobals().DataVersion;
  window.reset();
  EXPECT_EQ(CatalogGlobals().UntypedItemsCount, 0);
  EXPECT_EQ(vent->R_DataVent().LinkedObject(), nullptr);
  EXPECT_EQ(energy->R_Data2025().LinkedObject(), nullptr);
  EXPECT_GT(CoreGlobals().DataVersion, version);
  EXPECT_EQ(ConfigReadInteger("F_DatGlobalContainer", "TabIndex", 1, -9), TF_DatGlobalContainer::kTabCalcParam);
}

TEST_F(TGlobalContainerTest, TheErrorPanelShowsTheItemDiagnosticsAndItsButtonsOpenThem) {
  auto window = Open();
  TDM_Errors& errors = *DM_Errors();
  errors.ItemErrData().Clear();
  errors.UpdateErrorLevel();
  EXPECT_FALSE(window->P_Error()->isVisible()) << "no item diagnostics";
  errors.ItemErrData().RunCheck(
      true,
      [](TStreamableObject*, TCustomErrorsWriter& writer) {
        writer.AddErrorItemId(static_cast<int32_t>(MakeMessageId(kLevelCodeError, 1126)));
      },
      nullptr);
  errors.UpdateErrorLevel();
  EXPECT_TRUE(window->P_Error()->isVisible());
  EXPECT_EQ(window->P_Error()->y(), 4);
  EXPECT_EQ(window->P_Error()->x() + window->P_Error()->width(), window->width() - 4) << "to the right edge";
  int tabsRight = 0;
  for (int32_t i = 0; i < 6; ++i) tabsRight += window->QKTabSet()->TabWidth(i);
  EXPECT_GT(window->P_Error()->x(), tabsRight) << "right of the tabs";
  Shoot(*window, "global_container_error_panel");

  // The second button drops the list down at the panel.
  window->QKSpeedButton1()->click();
  EXPECT_NE(window->P_Error()->findChild<TF_ErrorListPullDown*>(), nullptr);
  // The toggle opens the item list window and closes it again.
  struct TWindows : IItemErrListWindows, IItemErrListWindow {
    int Made = 0, Shown = 0, Freed = 0;
    void* Button = nullptr;
    IItemErrListWindow* CreateItemErrList(void*, void* button) override {
      Button = button;
      return ++Made, this;
    }
    void ShowInFront() override { ++Shown; }
    void Free() override {
      ++Freed;
      DM_Errors()->ItemErrListGone(this);
    }
  } lists;
  IItemErrListWindows* previous = InstallItemErrListWindows(&lists);
  window->Sbtn_ErrList()->click();
  EXPECT_EQ(lists.Made, 1);
  EXPECT_EQ(lists.Shown, 1);
  EXPECT_EQ(lists.Button, static_cast<QAbstractButton*>(window->Sbtn_ErrList())) << "the window remembers its button";
  window->Sbtn_ErrList()->click();
  EXPECT_EQ(lists.Freed, 1);
  InstallItemErrListWindows(previous);
}

// The document's records group holds every project record whose module
// exists, in its order, and lets a module that goes take its records along.
TEST_F(TGlobalContainerTest, TheDocumentsRecordsGroupHoldsTheRecordsOfEveryModule) {
  const std::vector<TCustomQKDBRecord*> expected = {&vent->R_DatGlobal(),   &common->R_Data(),  &global->R_Data(),
                                                    &DM_CatBC()->R_Data(),  &energy->R_Data(),  &energy->R_Data2025(),
                                                    &energy->R_Data13790(), &vent->R_DataVent()};
  TQKDBRecordsGroup& group = document->RG_Data();
  ASSERT_EQ(group.DirectMemberCount(), static_cast<int32_t>(expected.size()));
  std::vector<TCustomQKDBRecord*> members;
  group.CollectMembers(members);
  EXPECT_EQ(members, expected);

  vent.reset();
  EXPECT_EQ(document->RG_Data().DirectMemberCount(), static_cast<int32_t>(expected.size()) - 2);
  EXPECT_EQ(document->RG_Data().FindFieldByGlobalId(global->PF_DefHS->GetGlobalId()), global->PF_DefHS);
}

// An error item of the global building data, the ventilation or the energy
// options focuses its field through the document's records group.
TEST_F(TGlobalContainerTest, AnErrorItemOfAProjectRecordFocusesItsFieldThroughTheRecordsGroup) {
  SetNorm(1);
  common->PF_TeUser->SetAsFloat(-20);
  struct TCase {
    uint16_t Type;
    TCustomQKField* Field;
    int32_t Tab;
    const char* Control;
  };
  const TCase cases[] = {
      {130, global->PF_DefHS, TF_DatGlobalContainer::kTabBasicData, "ED_DefHS"},
      {140, vent->Field("PF_Vtype"), TF_DatGlobalContainer::kTabVent, "CB_Vtype"},
      {135, energy->PF_MeteoStation, TF_DatGlobalContainer::kTabEnergy, "PF_MeteoStation"},
  };
  auto window = Open();
  for (const TCase& c : cases) {
    ASSERT_NE(c.Field, nullptr) << c.Control;
    EXPECT_EQ(document->RG_Data().FindFieldByGlobalId(c.Field->GetGlobalId()), c.Field) << c.Control;
    window->QKTabSet()->SetTabIndex(TF_DatGlobalContainer::kTabBuilding);
    window->SetErrorItem(Item(c.Type, c.Field).get());
    EXPECT_EQ(Tab(*window), c.Tab) << c.Control;
    ASSERT_NE(window->focusWidget(), nullptr) << c.Control;
    EXPECT_EQ(window->focusWidget()->objectName().toStdString(), c.Control);
    ExpectPageOfTab(*window);
  }
}

// Type 141: the data check of the project's standard bridges reports a
// symbol that names a bridge of another type on its row; the item takes the
// bridge table of the calculation page to that row and the symbol's column.
// The tab stays.
TEST_F(TGlobalContainerTest, ADefaultBridgeFindingGoesToItsCell) {
  SetNorm(1);
  global->PF_CalcThermalBridges->SetAsBoolean(true);
  global->PF_SimpleCalcThermalBridges->SetAsBoolean(false);
  ASSERT_TRUE(global->UseDetailedThermalBridges());
  TDefaultBridgeLists& lists = components->DefaultBridges();
  TDefBridgeRecord& record = components->DefBridgeRecord();
  TDBTabData& table = record.TD_DefThernalBridge();
  ASSERT_GE(lists.ListedCount(), 3);
  constexpr int32_t kRow = 2;
  TCatThermalBridgeItem other;
  other.SetTyp(lists.Listed(0).GetTyp());
  ASSERT_NE(other.GetTyp(), lists.Listed(kRow).GetTyp());
  PhysicsGlobals().FindThermalBridge = [&other](const std::string& symbol) {
    return symbol == "MX" ? &other : nullptr;
  };
  lists.Listed(kRow).SetD_DisplaySymbol("MX");

  TErrorsWriter writer;
  TCustomErrorsWriter* const before = SetErrorsWriter(&writer);
  SetCollectingErrors(true);
  components->CheckData1();
  SetCollectingErrors(false);
  SetErrorsWriter(before);
  EXPECT_EQ(writer.ErrorTypeOverride, 0);
  EXPECT_EQ(writer.SubRefOverride, -1);
  EXPECT_EQ(writer.MsgIdOverride, -1);
  TErrorItem* found = nullptr;
  for (int32_t i = 0; i < writer.Count(); ++i)
    if (writer.Item(i)->ErrorType == 141) {
      EXPECT_EQ(found, nullptr) << "one finding";
      found = writer.Item(i);
    }
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->SubRef, kRow);
  EXPECT_EQ(found->FieldId, static_cast<int32_t>(record.PF_DTB_Symbol->GetGlobalId()));
  EXPECT_EQ(found->MsgId, static_cast<int32_t>(MakeMessageId(kLevelCodeFatal, 1137)));
  TErrorItem* item = found;

  auto window = Open();
  window->QKTabSet()->SetTabIndex(TF_DatGlobalContainer::kTabCalcParam);
  auto* page = dynamic_cast<TF_DatCalcParam*>(window->WindowAt(TF_DatGlobalContainer::kTabCalcParam));
  ASSERT_NE(page, nullptr);
  TTab* view = page->Tab_DefThernalBridge();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->TabData(), static_cast<TCustomTabData*>(&table));
  int32_t symbolColumn = -1;
  for (int32_t col = 0; col < table.GetColCount(); ++col)
    if (table.GetCellField(kRow, col) == record.PF_DTB_Symbol) symbolColumn = col;
  ASSERT_GE(symbolColumn, 0);

  window->SetErrorItem(item);
  EXPECT_EQ(Tab(*window), TF_DatGlobalContainer::kTabCalcParam);
  EXPECT_EQ(view->Cursor().Y, kRow);
  EXPECT_EQ(view->Cursor().X, table.AbsoluteToVisible(symbolColumn));
  QWidget* focused = window->focusWidget();
  ASSERT_NE(focused, nullptr);
  EXPECT_TRUE(focused == view || view->isAncestorOf(focused)) << focused->metaObject()->className();
  Shoot(*window, "global_container_def_bridge_cell");

  // A row past the table's or a field of no column is not located.
  for (const int32_t row : {lists.ListedCount(), -1}) {
    item->SubRef = row;
    EXPECT_FALSE(LocateInDefBridgeTable(*window, *item)) << row;
  }
  auto stray = Item(141, global->PF_DefHS);
  stray->SubRef = 1;
  EXPECT_FALSE(LocateInDefBridgeTable(*window, *stray));
  window.reset();
  PhysicsGlobals().FindThermalBridge = nullptr;
}

// A certificate item of the building's heat gains: the building's heat-gain
// container hands it to its residential gains, which the heat-gains module
// then shows.
TEST_F(TGlobalContainerTest, AHeatGainsItemIsLocatedByTheBuildingsHeatGains) {
  SetNorm(1);
  TDM_DatHeatGains gains;
  auto* part = dynamic_cast<TCustomDatBuildPart*>(global->CurrentBuilding ? global->CurrentBuilding() : nullptr);
  ASSERT_NE(part, nullptr);
  ASSERT_NE(part->GetHeatGainsContainer(), nullptr);
  TCustomQKField* field = gains.Field("PF_ResidHGainsCalcMode");
  ASSERT_NE(field, nullptr);
  ASSERT_EQ(document->RG_Data().FindFieldByGlobalId(field->GetGlobalId()), nullptr);
  gains.SetShownFunctionValue(2);

  auto window = Open();
  window->SetErrorItem(Item(143, field).get());
  EXPECT_EQ(gains.ShownFunction(), 1) << "the residential gains took the item";
  // A type the container does not take leaves the module as it was.
  gains.SetShownFunctionValue(2);
  EXPECT_FALSE(LocateInBuildingHeatGains(*Item(130, field)));
  EXPECT_EQ(gains.ShownFunction(), 2);
  // Without a building nothing locates it.
  const auto building = global->CurrentBuilding;
  global->CurrentBuilding = nullptr;
  EXPECT_FALSE(LocateInBuildingHeatGains(*Item(143, field)));
  EXPECT_EQ(gains.ShownFunction(), 2);
  global->CurrentBuilding = building;
  gains.LinkGains(nullptr);
}

}  // namespace
}  // namespace hqz::test

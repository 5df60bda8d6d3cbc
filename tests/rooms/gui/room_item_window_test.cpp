// The room editor: the stored tab and its fall-back rules, the tab changes
// it allows and the texts it shows, its buttons by the norm, and the
// thermal-bridge panel with its stored height.
#include "rooms/gui/room_item_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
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
#include "records/binding/record.h"
#include "rooms/gui/room_windows_test_support.h"

namespace hqz::test {
namespace {

using W = TF_DatRoomItemWithECerNew;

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
  std::unique_ptr<W> Open() {
    auto window = std::make_unique<W>(nullptr, &rooms->CatAll(), *rooms);
    window->show();
    QApplication::processEvents();
    return window;
  }
  static void StoreTab(int32_t tab) { ConfigWriteInteger(tab, W::kFormName, "TabIndex", W::kStore); }
  void ClickTab(W& window, int32_t tab) {
    const TRect r = window.QKTabSet->TabRect(tab);
    QTest::mouseClick(window.QKTabSet, Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  }
  TDatRoom* room = nullptr;
};

TEST_F(RoomItemWindow, TheStoredTabFallsBackAsTheOptionsSay) {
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
    StoreTab(c.Stored);
    SetEmitterSelection(c.Selection);
    SetCertificate(c.Certificate);
    auto window = Open();
    EXPECT_EQ(window->QKTabSet->TabIndex(), c.Opens) << c.Stored << c.Selection << c.Certificate;
    EXPECT_EQ(window->Notebook->currentIndex(), c.Opens) << c.Stored << c.Selection << c.Certificate;
    EXPECT_EQ(window->QKTabSet->Tabs().TabObjectAt(W::kTabEmitters).Enabled(), c.Selection);
    EXPECT_EQ(window->QKTabSet->Tabs().TabObjectAt(W::kTabLighting).Enabled(), c.Certificate);
  }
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
  window.reset();
  EXPECT_EQ(ConfigReadInteger(W::kFormName, "TabIndex", W::kStore, -1), 1);
}

TEST_F(RoomItemWindow, TheLightingTabIsRefusedUnderTheOtherNormAndThePageStays) {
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
  const std::string kType = ToCp1250("Typ ogrzewania"), kNone = ToCp1250("Brak ogrzewania");
  struct TCase {
    int32_t HeatingType;
    bool Shares;
    std::string Text;
  };
  for (const TCase& c :
       {TCase{8, false, FormatMessageId(1195, {kType, kNone})}, TCase{8, true, FormatMessageId(1195, {kType, kNone})},
        TCase{1, true, LoadStr(1196)}, TCase{1, false, ""}}) {
    room->SetD_HeatingType(c.HeatingType);
    room->SetHasLoadShares(c.Shares);
    ++CoreGlobals().DataVersion;
    StoreTab(0);
    auto window = Open();
    boxes.Clear();
    window->QKTabSet->SetTabIndex(W::kTabEmitters);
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
    EXPECT_FALSE(window->BtnFRsi->isVisible());
    EXPECT_FALSE(window->Btn_CheckFRsi->isVisible());
    EXPECT_FALSE(window->P_Help->isVisible());
  }
}

TEST_F(RoomItemWindow, TheBridgePanelKeepsItsHeightWhileDetailedBridgesAreUsed) {
  global->PF_CalcThermalBridges->SetAsBoolean(true);
  global->PF_SimpleCalcThermalBridges->SetAsBoolean(false);
  ++CoreGlobals().DataVersion;
  ASSERT_TRUE(global->UseDetailedThermalBridges());
  TCustomQKField* autoGenerate = rooms->Records().R_Data().FindField("PF_NoTBDetailedAutoGenerate");
  ASSERT_NE(autoGenerate, nullptr);
  {
    auto window = Open();
    EXPECT_EQ(window->TBHeight(), W::kDefaultTBHeight);
    EXPECT_TRUE(window->P_TB->isVisible() || window->Notebook->currentIndex() != W::kTabComponents);
    EXPECT_FALSE(window->P_TB->isHidden());
    EXPECT_TRUE(autoGenerate->GetVisible());
    window->QKTabSet->SetTabIndex(W::kTabComponents);
    QApplication::processEvents();
    EXPECT_EQ(window->TBHeight(), W::kDefaultTBHeight);
    // The user drags the splitter.
    const QList<int> sizes = window->cxTBSplitter->sizes();
    window->cxTBSplitter->setSizes({150, sizes[0] + sizes[1] - 150});
    EXPECT_EQ(window->TBHeight(), 150);
    Shoot(*window, "room_item_window_components");
  }
  EXPECT_EQ(ConfigReadInteger(W::kFormName, "TBHeight", W::kStore, -1), 150);
  {
    auto window = Open();
    window->QKTabSet->SetTabIndex(W::kTabComponents);
    QApplication::processEvents();
    EXPECT_EQ(window->TBHeight(), 150);
    EXPECT_EQ(window->P_TB->height(), 150);
  }
  // Without detailed bridges the panel and the table go, and the height
  // stays as stored.
  global->PF_SimpleCalcThermalBridges->SetAsBoolean(true);
  ++CoreGlobals().DataVersion;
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
  EXPECT_EQ(made, 1);
}

TEST_F(RoomItemWindow, TheCharacteristicButtonWaitsForAnEmitterSymbol) {
  StoreTab(W::kTabEmitters);
  auto window = Open();
  ASSERT_EQ(window->Notebook->currentIndex(), W::kTabEmitters);
  ASSERT_NE(window->ED_RadSymbol, nullptr);
  ASSERT_NE(window->Sbtn_RadChar, nullptr);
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
  places.MoveBCRows = [&moved](int step) { moved.push_back(step); };
  places.CanMoveBCRows = [&up, &down](int step) { return step < 0 ? up : down; };
  auto window = Open();
  EXPECT_FALSE(window->act_BCRowUp->isEnabled());
  EXPECT_TRUE(window->act_BCRowDown->isEnabled());
  up = true, down = false;
  window->act_BCRowDown->setEnabled(true);
  window->act_BCRowDown->trigger();
  EXPECT_EQ(moved, std::vector<int>{1});
  // After the move the actions follow the table.
  EXPECT_TRUE(window->act_BCRowUp->isEnabled());
  EXPECT_FALSE(window->act_BCRowDown->isEnabled());
  window->act_BCRowUp->trigger();
  EXPECT_EQ(moved, (std::vector<int>{1, -1}));
}

}  // namespace
}  // namespace hqz::test

// The project document's data windows as the windows' layers see them: which
// hook each opening and each chosen diagnostic reaches, with which data
// container id, button and panel, and what the document does around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/base/core_globals.h"
#include "core/checks/error_item.h"
#include "core/messages/message_ids.h"
#include "document_test.h"
#include "project/document/data_windows.h"
#include "project/document/error_routing.h"
#include "project/stages/stage_stand_ins.h"
#include "shell/err_data.h"
#include "shell/err_list_data.h"
#include "shell/errors_module.h"

namespace hqz::test {
namespace {

// What the hooks were asked, one line each: "panel 110 act_DataGlobal",
// "press act_DataGlobal", "global 130 P" (the item's type, P: with a panel).
class TDataWindowOps : public TDocumentTest {
 protected:
  void SetUp() override {
    // The base fixture comes first because doc is used right after it, and the errors module
    // exists before the document's DataModuleCreate runs.
    TDocumentTest::SetUp();
    CreateErrorsModule();
    doc->DataModuleCreate();
    // Starting from zero makes the counts seen later exact: 1 inside a docked opening, 0 in a
    // window on its own.
    doc->CheckSuspendCount = 0;
    TDataWindowHooks& hooks = DataWindowHooks();
    hooks.PressButton = [this](const char* button) { calls.push_back(std::string("press ") + button); };
    // The answer and the panel are set apart from each other, so a test can refuse outright
    // (panelAnswer false) or agree without handing over a panel (giveNoPanel true).
    hooks.DataContainerPanel = [this](int32_t id, const char* button, void*& panel) {
      calls.push_back("panel " + std::to_string(id) + " " + button);
      panel = giveNoPanel ? nullptr : &panelObject;
      return panelAnswer;
    };
    hooks.ClosePanelForm = [this](void* panel) { calls.push_back(panel == &panelObject ? "close P" : "close ?"); };
    hooks.RunCommand = [this](const char* name) { calls.push_back(std::string("run ") + name); };
    hooks.ShowGlobalDataWindow = Recorder("global");
    hooks.ShowRoomsWindow = Recorder("rooms");
    hooks.ShowComponentsWindow = Recorder("components");
    hooks.EditSchedules = Recorder("schedules");
  }
  void TearDown() override {
    // The hooks capture this fixture, so they are dropped before it goes away. The reset also
    // brings back hooks that a test has set to null.
    ResetDataWindowHooks();
    doc.reset();
    FreeErrorsModule();
    TDocumentTest::TearDown();
  }

  // Makes a hook that writes its name, the item's type or "-" for no item, and the panel: P for
  // the fixture's own, ? for a foreign one, - for none. The name is captured by value, since the
  // argument is a temporary that is gone when the hook runs.
  std::function<void(const TErrorItem*, void*)> Recorder(const std::string& name) {
    return [this, name](const TErrorItem* item, void* panel) {
      std::string line = name + " " + (item ? std::to_string(item->ErrorType) : std::string("-"));
      line += panel == &panelObject ? " P" : panel ? " ?" : " -";
      calls.push_back(line);
      // Snapshots taken while the window is being shown; they let a test tell what the document
      // did before the hook from what it did after.
      suspendSeen = doc->CheckSuspendCount;
      logSizeSeen = StageLog().Entries().size();
    };
  }

  // Plays the choice of a diagnostic in the document's list and returns the hook calls it caused,
  // with earlier calls cleared first. The default message is an ordinary error, so the type alone
  // decides the route.
  std::vector<std::string> Choose(uint16_t type, uint32_t msgId = MakeMessageId(kLevelCodeError, 1125)) {
    calls.clear();
    auto item = TErrorItem::CreateFull(type, -1, 0, 0, static_cast<int32_t>(msgId));
    doc->ErrListDataShowError(doc->ErrListData(), *item);
    return calls;
  }

  bool LoggedAfterHook(const std::string& entry) const {
    const auto& entries = StageLog().Entries();
    // Starts at the log length the last window hook saw, so entries written before the hook do not
    // count. It is meaningful only after such a hook has run since the log was started.
    for (size_t i = logSizeSeen; i < entries.size(); ++i)
      if (entries[i] == entry) return true;
    return false;
  }

  int panelObject = 0;
  bool panelAnswer = true;
  bool giveNoPanel = false;
  std::vector<std::string> calls;
  int32_t suspendSeen = -1;
  size_t logSizeSeen = 0;
};

using TCalls = std::vector<std::string>;

TEST_F(TDataWindowOps, EveryErrorTypeOfTheTableReachesItsWindowInTheDataContainer) {
  const TCalls global = {"panel 110 act_DataGlobal", "press act_DataGlobal", "global {} P"};
  const TCalls rooms = {"panel 150 act_DataRoom", "press act_DataRoom", "rooms {} P"};
  // Without the material module there is no materials window to open.
  const TCalls materials = {};
  const TCalls schedules = {"panel 130 M_CatSchedule", "press M_CatSchedule", "schedules {} P"};
  const TCalls components = {"panel 140 act_CatBC", "press act_CatBC", "components {} P"};
  struct TCase {
    std::vector<uint16_t> types;
    const TCalls* expected;
  };
  const TCase cases[] = {
      {{125, 130, 135, 136, 137, 140, 141, 142, 143, 144}, &global},
      {{138, 139, 170, 175, 180, 190, 195, 196, 200, 205, 210, 280, 281, 282, 283, 284, 290, 291}, &rooms},
      {{145, 150}, &materials},
      {{155}, &schedules},
      {{160, 161, 162, 163, 164, 165, 166}, &components},
  };
  for (const TCase& c : cases)
    for (const uint16_t type : c.types) {
      // A copy, because the same expected lines serve all types of the row. Type 130 turns "global
      // {} P" into "global 130 P"; lines without the placeholder stay as they are.
      TCalls expected = *c.expected;
      const std::string name = std::to_string(type);
      for (std::string& line : expected)
        if (const auto at = line.find("{}"); at != std::string::npos) line.replace(at, 2, name);
      EXPECT_EQ(Choose(type), expected) << "type " << type;
    }
}

TEST_F(TDataWindowOps, OtherTypesAndTheClosingNotesOfACalculationLeadNowhere) {
  // Without the common data the variables of 105 to 120 have no window either.
  for (const uint16_t type : {0,   100, 105, 110, 115, 120, 126, 134, 146, 151, 156, 159,
                              167, 171, 181, 191, 197, 201, 211, 279, 285, 289, 292, 0xFFFF})
    EXPECT_EQ(Choose(type), TCalls{}) << "type " << type;
  // Types 130, 155 and 190 do open windows with the default message, so here it is the message
  // that stops the route.
  for (const uint32_t note : {MakeMessageId(kLevelCodeHelp, 1656), MakeMessageId(kLevelCodeProgram, 1657),
                              MakeMessageId(kLevelCodeProgram, 1658)})
    for (const uint16_t type : {130, 155, 190})
      EXPECT_EQ(Choose(type, note), TCalls{}) << "message " << (note & 0xFFFF) << " type " << type;
}

TEST_F(TDataWindowOps, AContainerThatRefusesOrTheClassicModeDecidesWhereTheWindowGoes) {
  // A panel is still handed over here, yet the refusal alone ends the route: neither the button
  // nor the window hook follows.
  panelAnswer = false;
  EXPECT_EQ(Choose(130), (TCalls{"panel 110 act_DataGlobal"}));
  EXPECT_EQ(Choose(155), (TCalls{"panel 130 M_CatSchedule"}));
  // The classic display mode hands no panel: the window is shown on its own.
  panelAnswer = true;
  giveNoPanel = true;
  EXPECT_EQ(Choose(130), (TCalls{"panel 110 act_DataGlobal", "press act_DataGlobal", "global 130 -"}));
  EXPECT_EQ(Choose(190), (TCalls{"panel 150 act_DataRoom", "press act_DataRoom", "rooms 190 -"}));
}

TEST_F(TDataWindowOps, TheItemListRoutesWhatItsCheckedObjectDoesNotLocate) {
  TErrListData& list = DM_Errors()->ItemErrListData();
  auto item = TErrorItem::CreateFull(155, -1, 0, 0, static_cast<int32_t>(MakeMessageId(kLevelCodeError, 1125)));
  // The fixture never sets this handler itself; the assertion also keeps an empty one from being
  // called.
  ASSERT_TRUE(list.OnShowError);
  list.OnShowError(list, *item);
  EXPECT_EQ(calls, (TCalls{"panel 130 M_CatSchedule", "press M_CatSchedule", "schedules 155 P"}));
  // The diagnostics list of the document routes alike; entering a row does nothing.
  calls.clear();
  ASSERT_TRUE(doc->ErrListData().OnRowEnter);
  doc->ErrListData().OnRowEnter(doc->ErrListData(), *item);
  list.OnRowEnter(list, *item);
  EXPECT_EQ(calls, TCalls{});
}

TEST_F(TDataWindowOps, TheGlobalDataWindowOpensOnNewerDataAndIsCheckedAfterItIsDocked) {
  // The version is a program-wide global that other tests may have raised, so only the growth by
  // one per opening is compared.
  const uint32_t version = CoreGlobals().DataVersion;
  StageLog().Start();
  doc->OpenGlobalDataWindow("act_DataGlobal", nullptr, &panelObject);
  EXPECT_EQ(calls, (TCalls{"press act_DataGlobal", "global - P"}));
  EXPECT_EQ(CoreGlobals().DataVersion, version + 1);
  // Docked: checks wait until the window is in place, then all data is checked.
  EXPECT_EQ(suspendSeen, 1);
  EXPECT_TRUE(LoggedAfterHook("DM_DatGlobalHQZ.CheckData1"));
  EXPECT_EQ(doc->CheckSuspendCount, 0);
  // The records were linked before the window came.
  const auto& entries = StageLog().Entries();
  // The search covers just the entries logged before the hook. When nothing is found, std::find
  // returns the end of that part, so the result is compared with that position and not with
  // entries.end().
  EXPECT_NE(std::find(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(logSizeSeen),
                      "DM_DatGlobalECer.RelinkRecords"),
            entries.begin() + static_cast<std::ptrdiff_t>(logSizeSeen));

  // On its own the window runs its modal steps itself.
  calls.clear();
  StageLog().Start();
  doc->OpenGlobalDataWindow("act_DataGlobal", nullptr, nullptr);
  EXPECT_EQ(calls, (TCalls{"press act_DataGlobal", "global - -"}));
  // Without a panel the document neither suspends the checks nor runs them after the hook, though
  // the data version still rises.
  EXPECT_EQ(suspendSeen, 0);
  EXPECT_FALSE(LoggedAfterHook("DM_DatGlobalHQZ.CheckData1"));
  EXPECT_EQ(CoreGlobals().DataVersion, version + 2);
}

TEST_F(TDataWindowOps, TheRoomsWindowUnbindsTheSystemRecordsAndTheSchedulesEmptyTheItemList) {
  TErrData& items = DM_Errors()->ItemErrData();
  // The list is filled first, so that a count of zero afterwards proves that the opening emptied
  // it.
  items.AddItem(TErrorItem::CreateId(static_cast<int32_t>(MakeMessageId(kLevelCodeError, 1125))));
  StageLog().Start();
  doc->OpenRoomsWindow(nullptr, &panelObject);
  EXPECT_EQ(calls, (TCalls{"press act_DataRoom", "rooms - P"}));
  const auto& entries = StageLog().Entries();
  EXPECT_NE(std::find(entries.begin(), entries.end(), "DM_DatGlobalECer.UnbindSystemRecords"), entries.end());
  EXPECT_EQ(items.Count(), 0);

  calls.clear();
  items.AddItem(TErrorItem::CreateId(static_cast<int32_t>(MakeMessageId(kLevelCodeError, 1125))));
  doc->OpenSchedulesWindow(nullptr, nullptr);
  EXPECT_EQ(calls, (TCalls{"press M_CatSchedule", "schedules - -"}));
  EXPECT_EQ(items.Count(), 0);
}

TEST_F(TDataWindowOps, AWindowNotInTheProgramLeavesTheDataContainerAlone) {
  TDataWindowHooks& hooks = DataWindowHooks();
  // With its hook gone a window counts as not available, and the route ends before the container
  // is even asked for a panel.
  hooks.ShowComponentsWindow = nullptr;
  hooks.ShowRoomsWindow = nullptr;
  EXPECT_EQ(Choose(160), TCalls{});
  EXPECT_EQ(Choose(190), TCalls{});
  EXPECT_EQ(Choose(130), (TCalls{"panel 110 act_DataGlobal", "press act_DataGlobal", "global 130 P"}));
  // 110 and 130 still have their hooks, 140 and 150 lost theirs above, 120 was never given one by
  // the fixture, and 100 and -1 belong to no window.
  const std::pair<int32_t, bool> available[] = {{110, true},  {120, false}, {130, true}, {140, false},
                                                {150, false}, {100, false}, {-1, false}};
  for (const auto& [id, expected] : available) EXPECT_EQ(DataWindowAvailable(id), expected) << id;
}

TEST_F(TDataWindowOps, CertificateAndHeatGainTypesAreTold) {
  // Sweeping the whole span checks the refusals as well as the matches. The two groups do not
  // overlap, and their types are all among those routed to the rooms window.
  for (uint16_t type = 100; type < 300; ++type) {
    TErrorItem item;
    item.ErrorType = type;
    EXPECT_EQ(TDM_Dat::IsCertificateErrorType(item), type == 138 || (type >= 280 && type <= 284)) << type;
    EXPECT_EQ(TDM_Dat::IsHeatGainsErrorType(item), type == 290 || type == 291) << type;
  }
}

TEST_F(TDataWindowOps, TheRoutesLeaveThePlacesWithTheDocument) {
  TErrorItem item;
  item.ErrorType = 130;
  EXPECT_TRUE(ShowErrorPlace(item));
  // ShowErrorPlace is a free function and can be called after the document is gone; it must then
  // answer false. The second reset in TearDown finds an empty pointer and does nothing.
  doc.reset();
  EXPECT_FALSE(ShowErrorPlace(item));
  for (const TErrorRoute& route : ErrorRoutes()) EXPECT_LE(route.First, route.Last);
}

}  // namespace
}  // namespace hqz::test

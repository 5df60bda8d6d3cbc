// The project document's data windows: opening the global data, rooms,
// components, materials and schedules windows, the gate before the rooms
// and components, and the routing of a chosen diagnostic.
#include <array>
#include <climits>

#include "catalog/cats/custom_cat.h"
#include "catalog/variables/var_select.h"
#include "catalogs/physics/modules/mat_module.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/checks/error_item.h"
#include "core/messages/message_box.h"
#include "core/text/string_table.h"
#include "project/building/dm_dat_building.h"
#include "project/common/dat_common.h"
#include "project/document/data_windows.h"
#include "project/document/error_routing.h"
#include "project/document/project_document.h"
#include "project/global/dat_global.h"
#include "project/global/global_messages.h"
#include "records/binding/field_group.h"
#include "records/binding/record_globals.h"
#include "shell/err_data.h"
#include "shell/errors_module.h"

namespace hqz {

namespace {

constexpr int kStrGlobalDataIncomplete = 1159;  // "Niepełne dane ogólne. ..."
constexpr int kStrOpenGlobalData = 1160;        // "Czy chcesz otworzyć dane ogólne?"

// Ranges include both ends and do not overlap, so the order of rows does not affect a search. The
// number after the window is the container id that DataWindowAvailable knows; -1 marks the
// variables rows, which open without a container.
constexpr std::array kRoutes = {
    TErrorRoute{105, 105, TErrorWindow::Variables, -1, nullptr},
    TErrorRoute{110, 110, TErrorWindow::Variables, -1, nullptr},
    TErrorRoute{115, 115, TErrorWindow::Variables, -1, nullptr},
    TErrorRoute{120, 120, TErrorWindow::Variables, -1, nullptr},
    TErrorRoute{125, 125, TErrorWindow::GlobalData, 110, "act_DataGlobal"},
    TErrorRoute{130, 130, TErrorWindow::GlobalData, 110, "act_DataGlobal"},
    TErrorRoute{135, 137, TErrorWindow::GlobalData, 110, "act_DataGlobal"},
    TErrorRoute{138, 139, TErrorWindow::Rooms, 150, "act_DataRoom"},
    TErrorRoute{140, 144, TErrorWindow::GlobalData, 110, "act_DataGlobal"},
    TErrorRoute{145, 145, TErrorWindow::Materials, 120, "M_DataMat"},
    TErrorRoute{150, 150, TErrorWindow::Materials, 120, "M_DataMat"},
    TErrorRoute{155, 155, TErrorWindow::Schedules, 130, "M_CatSchedule"},
    TErrorRoute{160, 166, TErrorWindow::Components, 140, "act_CatBC"},
    TErrorRoute{170, 170, TErrorWindow::Rooms, 150, "act_DataRoom"},
    TErrorRoute{175, 175, TErrorWindow::Rooms, 150, "act_DataRoom"},
    TErrorRoute{180, 180, TErrorWindow::Rooms, 150, "act_DataRoom"},
    TErrorRoute{190, 190, TErrorWindow::Rooms, 150, "act_DataRoom"},
    TErrorRoute{195, 196, TErrorWindow::Rooms, 150, "act_DataRoom"},
    TErrorRoute{200, 200, TErrorWindow::Rooms, 150, "act_DataRoom"},
    TErrorRoute{205, 205, TErrorWindow::Rooms, 150, "act_DataRoom"},
    TErrorRoute{210, 210, TErrorWindow::Rooms, 150, "act_DataRoom"},
    TErrorRoute{280, 284, TErrorWindow::Rooms, 150, "act_DataRoom"},
    TErrorRoute{290, 291, TErrorWindow::Rooms, 150, "act_DataRoom"},
};

// Everything computed from the data is outdated.
void RaiseDataVersion() {
  uint32_t& version = CoreGlobals().DataVersion;
  // An unsigned counter would silently wrap to 0 and repeat old version numbers, so the last value
  // throws instead. The increment is then skipped, and so is the rest of the caller.
  if (version == UINT32_MAX) throw EIntOverflow("Integer overflow");
  ++version;
}

void PressButton(const char* button) {
  if (const auto& press = DataWindowHooks().PressButton) press(button);
}

// An empty std::function throws when called, hence the test: a window whose layer is not there is
// simply not shown.
void ShowOrNothing(const std::function<void(const TErrorItem*, void*)>& show, const TErrorItem* item, void* panel) {
  if (show) show(item, panel);
}

// The variables catalogue of types 105, 110, 115 and 120.
TVarCat* VariablesOf(uint16_t errorType) {
  TDM_DatCommon* common = DM_DatCommon();
  if (!common) return nullptr;
  switch (errorType) {
    case 105: return &common->VarTemp();
    case 110: return &common->VarDim();
    case 115: return &common->VarGlobal();
    case 120: return &common->VarQpower();
    default: return nullptr;
  }
}

// The closing notes of a calculation (1656 no diagnostics file, 1657 no
// errors, 1658 the run stopped): no window fixes them.
bool IsCalculationNote(const TErrorItem& item) {
  // Only the low 16 bits of MsgId are compared: 0x20678 gives 0x678, which is 1656, and counts as
  // a note.
  const uint32_t text = static_cast<uint32_t>(item.MsgId) & 0xFFFF;
  return text >= 1656 && text <= 1658;
}

}  // namespace

std::span<const TErrorRoute> ErrorRoutes() { return kRoutes; }

// Returns the row whose range holds the type, or null in a gap: 136 falls in 135 to 137, while 167
// has no row. The pointer stays valid because the table is a constant.
const TErrorRoute* FindErrorRoute(uint16_t errorType) {
  for (const TErrorRoute& route : kRoutes)
    if (errorType >= route.First && errorType <= route.Last) return &route;
  return nullptr;
}

bool DataWindowAvailable(int32_t containerId) {
  const TDataWindowHooks& hooks = DataWindowHooks();
  switch (containerId) {
    case 110: return static_cast<bool>(hooks.ShowGlobalDataWindow);
    case 120: return DM_CatMat() != nullptr;
    case 130: return static_cast<bool>(hooks.EditSchedules);
    case 140: return static_cast<bool>(hooks.ShowComponentsWindow);
    case 150: return static_cast<bool>(hooks.ShowRoomsWindow);
    default: return false;
  }
}

// Variables rows go straight to the catalogue picker. The others first need an available window,
// then a panel from the container, and only then call the document's matching Open method with the
// item.
void TDataErrorPlace::ShowErrorPlace(const TErrorItem& item) {
  const TErrorRoute& route = *route_;
  if (route.Window == TErrorWindow::Variables) {
    if (TVarCat* vars = VariablesOf(item.ErrorType)) SelectCatVar(*vars, nullptr, cdmEditItems, &item, {}, {}, nullptr);
    return;
  }
  // Without its window the data container would open empty.
  if (!DataWindowAvailable(route.ContainerId)) return;
  // Stays null in the classic mode even when the request succeeds, so the answer of ask, not the
  // pointer, decides whether to go on.
  void* panel = nullptr;
  const auto& ask = DataWindowHooks().DataContainerPanel;
  if (!ask || !ask(route.ContainerId, route.Button, panel)) return;
  switch (route.Window) {
    case TErrorWindow::GlobalData: document_->OpenGlobalDataWindow(route.Button, &item, panel); break;
    case TErrorWindow::Rooms: document_->OpenRoomsWindow(&item, panel); break;
    case TErrorWindow::Materials: document_->OpenMaterialsWindow(&item, panel); break;
    case TErrorWindow::Schedules: document_->OpenSchedulesWindow(&item, panel); break;
    case TErrorWindow::Components: document_->OpenBCWindow(&item, panel); break;
    case TErrorWindow::Variables: break;
  }
}

// Starts by removing the earlier places, so a repeated call does not pile them up. One place
// object serves every type in its row; 160 to 166 share one, for instance.
void TDM_Dat::InstallErrorPlaces() {
  RemoveErrorPlaces();
  for (const TErrorRoute& route : kRoutes) {
    auto place = std::make_unique<TDataErrorPlace>(*this, route);
    for (uint32_t type = route.First; type <= route.Last; ++type)
      InstallErrorPlaceWindow(static_cast<uint16_t>(type), place.get());
    errorPlaces_.push_back(std::move(place));
  }
}

// Registrations are taken back before errorPlaces_ is cleared, since clearing destroys the objects
// they point to.
void TDM_Dat::RemoveErrorPlaces() {
  for (const auto& place : errorPlaces_)
    for (uint32_t type = place->Route().First; type <= place->Route().Last; ++type) {
      // A window another layer installed since stays.
      IErrorPlaceWindow* previous = InstallErrorPlaceWindow(static_cast<uint16_t>(type), nullptr);
      if (previous != place.get()) InstallErrorPlaceWindow(static_cast<uint16_t>(type), previous);
    }
  errorPlaces_.clear();
}

void TDM_Dat::ErrListDataShowError(TErrListData&, TErrorItem& item) {
  if (IsCalculationNote(item)) return;
  ShowErrorPlace(item);
}

void TDM_Dat::ErrListDataRowEnter(TErrListData&, TErrorItem&) {}

bool TDM_Dat::IsCertificateErrorType(const TErrorItem& item) {
  // Type 139 shares the route of 138 but does not count here.
  return item.ErrorType == 138 || (item.ErrorType >= 280 && item.ErrorType <= 284);
}

bool TDM_Dat::IsHeatGainsErrorType(const TErrorItem& item) { return item.ErrorType == 290 || item.ErrorType == 291; }

// The data version rises before anything is shown, so opening the window counts as a change even
// if nothing is edited. Without a panel the method ends after the window call; with one, a check
// of all data follows.
void TDM_Dat::OpenGlobalDataWindow(const char* button, const TErrorItem* item, void* panel) {
  PressButton(button);
  RaiseDataVersion();
  if (!panel) {
    LinkRecords();
    ShowOrNothing(DataWindowHooks().ShowGlobalDataWindow, item, nullptr);
    return;
  }
  {
    // The inner block limits the raised counter to linking and showing. It must end before
    // CheckAllData, which would otherwise run with checks still suspended.
    TCounterRaise suspend(CheckSuspendCount);
    LinkRecords();
    ShowOrNothing(DataWindowHooks().ShowGlobalDataWindow, item, panel);
  }
  CheckAllData();
}

// The gate before the rooms and components windows: true lets the caller open its window. It also
// answers true when the errors module, the global data module or the field group is absent, as
// there is nothing to check with. The item list is emptied first, so the message below names only
// the gaps found now.
bool TDM_Dat::RequiredGlobalDataGiven(bool forRooms, void* panel) {
  TDM_Errors* errors = DM_Errors();
  TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  if (!errors || !global) return true;
  TErrData& list = errors->ItemErrData();
  list.Clear();
  TQKFieldsGroup* group = forRooms ? global->FG_GlobalDataRequiredForRoom : global->FG_GlobalDataRequiredForBC;
  if (!group) return true;
  // True means the group added no errors, so the gate is passed without a message.
  if (group->AddCheckErrorsTo(&list.Writer(), kErrTypeGlobalData, static_cast<int32_t>(kMsgGlobalDataField), "~~",
                              false))
    return true;
  // The panel's form is closed before the question, because the window meant for it will not be
  // built.
  if (panel)
    if (const auto& close = DataWindowHooks().ClosePanelForm) close(panel);
  std::string text = LoadStr(kStrGlobalDataIncomplete) + "\r\n";
  // Each gap goes on its own line, indented by two spaces. The line break already after the
  // heading leaves one blank line above the first.
  for (int32_t i = 0; i < list.Count(); ++i) text += "\r\n  " + list.GetItem(i)->GetText();
  text += "\r\n\r\n" + LoadStr(kStrOpenGlobalData);
  if (AskYesNoStr(text) == idYes)
    if (const auto& run = DataWindowHooks().RunCommand) run("act_DataGlobal");
  // False even after a yes: the command opens the global data instead, and the rooms or components
  // window has to be asked for again.
  return false;
}

void TDM_Dat::OpenRoomsWindow(const TErrorItem* item, void* panel) {
  PressButton("act_DataRoom");
  if (TDM_Errors* errors = DM_Errors()) errors->ItemErrData().Clear();
  LinkRecords();
  Modules().CertGlobal->UnbindSystemRecords();
  // The cast gives null for a missing or different building module, and packing is skipped. It
  // comes before the gate, so the building is packed even when the rooms window is then refused.
  if (auto* building = dynamic_cast<TDM_DatBuilding*>(Modules().Building)) building->PackBuilding();
  if (!RequiredGlobalDataGiven(true, panel)) return;
  ShowOrNothing(DataWindowHooks().ShowRoomsWindow, item, panel);
}

void TDM_Dat::OpenBCWindow(const TErrorItem* item, void* panel) {
  PressButton("act_CatBC");
  if (TDM_Errors* errors = DM_Errors()) errors->ItemErrData().Clear();
  LinkRecords();
  if (!RequiredGlobalDataGiven(false, panel)) return;
  ShowOrNothing(DataWindowHooks().ShowComponentsWindow, item, panel);
}

// The item is not used: the materials open in the panel without going to the entry a diagnostic
// names.
void TDM_Dat::OpenMaterialsWindow(const TErrorItem*, void* panel) {
  PressButton("M_DataMat");
  if (TDM_CatMat* materials = DM_CatMat()) materials->EditMaterialsInPanel(panel);
}

// Unlike rooms and components, schedules open without the check of required global data.
void TDM_Dat::OpenSchedulesWindow(const TErrorItem* item, void* panel) {
  PressButton("M_CatSchedule");
  if (TDM_Errors* errors = DM_Errors()) errors->ItemErrData().Clear();
  LinkRecords();
  if (TDM_Errors* errors = DM_Errors()) errors->ItemErrData().Clear();
  ShowOrNothing(DataWindowHooks().EditSchedules, item, panel);
}

}  // namespace hqz

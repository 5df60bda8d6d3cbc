#pragma once
// The room editor's component and thermal-bridge grids: TTab windows over
// the rooms module's TD_BCItem and TD_ThermalBridge, made in the editor's
// places (RoomWindowPlaces: MakeBCItemTable, MakeThermalBridgeTable,
// MoveBCRows, CanMoveBCRows).
namespace hqz {

// Fills the places; called once at start-up, after the room windows registered.
void InstallBCTablePlaces();

}  // namespace hqz

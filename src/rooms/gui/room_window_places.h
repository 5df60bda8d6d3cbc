#pragma once
// The places of the rooms' windows that later windows fill: the tables of
// the room editor, the certificate lighting window of its last page, the
// table of a room's WT2008 failures and the next-floor copy of the rooms
// tree. Each left empty leaves its place
// empty (the action does nothing).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace hqz {

class TCatEditTreeList;
class TDatBCWTError;
class TDatRoom;
class TStreamableObject;

struct TRoomWindowPlaces {
  // The tables T_BCItem (over TD_BCItem) and T_ThermalBridge, made on Parent.
  std::function<QWidget*(QWidget*parent)> MakeBCItemTable, MakeThermalBridgeTable;
  // The selected rows of T_BCItem one row up (-1) or down (+1); whether the
  // table allows that now.
  std::function<void(int step)> MoveBCRows;
  std::function<bool(int step)> CanMoveBCRows;
  // The grid of one of the rooms module's tables TD_DivideTo,
  // TD_OtherRoomsDivideTo, TD_VVent and TD_RadInRoom (by that name), made on
  // Parent; none when the table does not exist.
  std::function<QWidget*(QWidget* parent, const std::string& table)> MakeRoomTable;
  // The lighting window TF_DatLightECer ("Dane o oświetleniu"), embedded in Parent.
  std::function<QWidget*(QWidget* parent)> MakeLightingWindow;
  // The room certificate module refreshes its data when the editor shows.
  std::function<void()> RefreshRoomCertificate;
  // The table Tab1 of the WT2008 list over TD_BCWTErrors, made on Parent
  // for the room's failures.
  std::function<QWidget*(QWidget* parent, TDatRoom& room, const std::vector<TDatBCWTError*>& failures)>
      MakeBCWTErrorsTable;
  // A diagnostic's jump into a table of the room editor (place 195, 196,
  // 200, 205 or 210: row and field) and into the room's certificate object.
  std::function<bool(uint16_t place, int32_t row, int32_t fieldId)> FocusTable;
  std::function<bool(TDatRoom& room, TStreamableObject& errorItem)> FocusCertificate;
  // The rooms module's next-floor copy of the tree's focused floor.
  std::function<void(TCatEditTreeList& tree)> NextFloor;
};
TRoomWindowPlaces& RoomWindowPlaces();

}  // namespace hqz

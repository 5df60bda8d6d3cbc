// The ventilation values the room passes on from its ventilation system,
// and what its parent adds up of them.
#include "rooms/room/dat_room.h"
#include "rooms/room/room_vent_system.h"

namespace hqz {

// A room without a ventilation system answers with the integer no value, so callers test for that
// before they use the number.
int32_t TDatRoom::GetD_Vtype() const {
  const TDatRoomVentSystem* vent = GetRoomVentSystem();
  return vent ? vent->GetD_Vtype() : kNoValueInt;
}

// Without a ventilation system the value is dropped silently, and GetD_Vtype still gives no value
// afterwards.
void TDatRoom::SetD_Vtype(int32_t value) {
  if (TDatRoomVentSystem* vent = GetRoomVentSystem()) vent->SetD_Vtype(value);
}

int32_t TDatRoom::GetVtypeVisible() const {
  const TDatRoomVentSystem* vent = GetRoomVentSystem();
  return vent ? vent->GetVtypeVisible() : kNoValueInt;
}

namespace {

// A result of the system's air balance, read once the room is up to date.
double VentResult(const TDatRoomVentSystem* vent, double (TDatRoomVentSystem::*get)() const) {
  // The null test comes before the call through the member pointer, so one helper serves every
  // double getter below.
  return vent ? (vent->*get)() : kNoValueFloat;
}

}  // namespace

// The comma operator finishes UpdateIfOutdated before GetRoomVentSystem is called, so both the
// system pointer and its result are read after the update. The four getters that follow keep the
// same order.
double TDatRoom::GetHVbtr() const {
  return UpdateIfOutdated(), VentResult(GetRoomVentSystem(), &TDatRoomVentSystem::GetHVbtr);
}
double TDatRoom::GetNv() const {
  return UpdateIfOutdated(), VentResult(GetRoomVentSystem(), &TDatRoomVentSystem::GetNv);
}
double TDatRoom::GetTv() const {
  return UpdateIfOutdated(), VentResult(GetRoomVentSystem(), &TDatRoomVentSystem::GetTv);
}
double TDatRoom::GetVv() const {
  return UpdateIfOutdated(), VentResult(GetRoomVentSystem(), &TDatRoomVentSystem::GetVv);
}
double TDatRoom::GetQv() const {
  return UpdateIfOutdated(), VentResult(GetRoomVentSystem(), &TDatRoomVentSystem::GetQv);
}

int32_t TDatRoom::VentType() const {
  const TDatRoomVentSystem* vent = GetRoomVentSystem();
  return vent ? vent->GetCVtype() : kNoValueInt;
}

// This getter and the next three don't call UpdateIfOutdated themselves, unlike GetHVbtr to GetQv.
double TDatRoom::Vex() const { return VentResult(GetRoomVentSystem(), &TDatRoomVentSystem::GetVex); }
double TDatRoom::EtaRecupEo() const { return VentResult(GetRoomVentSystem(), &TDatRoomVentSystem::GetEtaRecupEo); }
double TDatRoom::EtaWGEo() const { return VentResult(GetRoomVentSystem(), &TDatRoomVentSystem::GetEtaWGEo); }
double TDatRoom::EtaRecirEo() const { return VentResult(GetRoomVentSystem(), &TDatRoomVentSystem::GetEtaRecirEo); }

}  // namespace hqz

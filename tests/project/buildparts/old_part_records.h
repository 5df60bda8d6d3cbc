#pragma once
// The record of a part with energy objects as the older project files hold
// it, written by the part's own writers wherever the layout did not change.
// Versions are those of the stream: 0 is 4.70, -1 4.60, -2 4.50, -3 4.01
// and -4 4.00.
#include "core/stream/object_stream.h"
#include "core/values/no_value.h"
#include "project/buildparts/energy_parts.h"
#include "project/ventilation/vent_system.h"

namespace hqz::test {

inline constexpr int kFile460 = -1, kFile450 = -2, kFile401 = -3, kFile400 = -4;

// The ventilation system before 4.50: its type, the flag and the formula
// texts that came before 4.50, in their order.
inline void WriteOldVentRecord(TObjectStream& s, const TDatVentSystem& v) {
  s.WriteCardinal(v.GetRegistrationCode());
  s.WriteInteger(v.D_Vtype);
  s.WriteBoolean(v.ShowAllSystemsData);
  for (const std::string* text :
       {&v.GetD_ForTsu(), &v.GetD_ForTsuRecup(), &v.GetD_ForTsuRecir(), &v.GetD_ForTc(), &v.GetD_ForTexForRec(),
        &v.GetD_ForEtaRecup(), &v.GetD_ForEtaRecupEo(), &v.GetD_ForEtaRecir(), &v.GetD_ForEtaRecirEo()})
    s.WriteStr(*text);
}

// The item record, the ventilation system, the part's texts of 4.50, its
// schedules of 4.70 and the energy objects the file of that version held.
inline void WriteOldEnergyPartRecord(TObjectStream& s, const TDatBuildPartWithE& part, int version) {
  static_cast<const TSDCatItem&>(part).TSDCatItem::Store(s);
  if (version >= kFile450) {
    s.Put(*part.GetVentSystem());
    s.WriteByte(IntValueToByte(part.GetD_ZType()));
    s.WriteByte(IntValueToByte(part.GetD_FrontShieldType()));
    s.WriteStr(part.GetD_ForZ());
    s.WriteStr(part.GetD_ForFh_use());
    s.WriteStr(part.GetD_ForF_use());
    s.WriteInteger(part.GetD_QintSymbolCRC32());
    s.WriteStr(part.GetD_ForQint());
  } else {
    WriteOldVentRecord(s, *part.GetVentSystem());
  }
  if (version >= 0) {
    s.WriteStr(part.GetD_ScheduleH());
    s.WriteStr(part.GetD_ScheduleC());
  }
  s.Put(*part.Eo());
  if (version >= kFile450) s.Put(*part.EcerH());
  if (version >= 0) s.Put(*part.EcerC());
}

}  // namespace hqz::test

#pragma once
// The room's ventilation companions and the shares of its heat loss that it
// passes to other rooms, read back from the results file.
#include <cstdint>
#include <string>

#include "core/objects/dat_object.h"
#include "core/values/no_value.h"
#include "results/buildparts/res_vent_system.h"

namespace hqz {

// A ventilation item of the room.
class TResVVent_InRoom : public TResObject {
  HQZ_CLASS(TResVVent_InRoom)
 public:
  static void Publish(TPropertyTable& t);
  int32_t Vtype = kNoValueInt;
  // The integer the data item stores with it; kept as it is.
  int32_t ItemTag = kNoValueInt;
  double NVv = kNoValueFloat, Tv = kNoValueFloat, EtaRecup = kNoValueFloat, EtaRecupEo = kNoValueFloat,
         EtaRecir = kNoValueFloat, EtaRecirEo = kNoValueFloat;
  void LoadExt(TObjectStream& s) override;
};

// The room's own ventilation result.
class TResRoomVentSystem : public TResBuildingItemVentSystem {
  HQZ_CLASS(TResRoomVentSystem)
 public:
  static void Publish(TPropertyTable& t);
  double Bvsu = kNoValueFloat, Bvc = kNoValueFloat;
  int32_t WindowAndDorCount = kNoValueInt;
  double EScreening = kNoValueFloat, EtaWind = kNoValueFloat, QvfhForBuilding = kNoValueFloat,
         QvvfhForBuilding = kNoValueFloat;
  // The owner room's TiH.
  double GetTiH() const;
  void LoadExt(TObjectStream& s) override;
};

// A share of the room's heat loss passed to the room of the symbol.
class TResDivideTo : public TResObject {
  HQZ_CLASS(TResDivideTo)
 public:
  static void Publish(TPropertyTable& t);
  std::string Symbol;
  double Share = kNoValueFloat, QHLc = kNoValueFloat;
  // The receiving room's symbol.
  std::string GetProductSymbol() const { return Symbol; }
  void LoadExt(TObjectStream& s) override;
};

}  // namespace hqz

#pragma once
// The ventilation results of a build part: the flows, temperatures,
// efficiencies and ventilation losses the run computed, read back from the
// results form of the part's ventilation system.
#include <cstdint>

#include "core/objects/dat_object.h"
#include "core/values/no_value.h"

namespace hqz {

class TCustomResBuildPart;

class TResVentSystem : public TResObject {
  HQZ_CLASS(TResVentSystem)
 public:
  static void Publish(TPropertyTable& t);

  bool ShowAllSystemsData = false;
  int32_t Vtype = kNoValueInt;
  double Nvmin = kNoValueFloat, VeminShare = kNoValueFloat, Tsu = kNoValueFloat, TsuRecup = kNoValueFloat,
         TsuRecir = kNoValueFloat, Tc = kNoValueFloat, TexForRec = kNoValueFloat, EtaRecup = kNoValueFloat,
         EtaRecupEo = kNoValueFloat;
  double EtaWG = kNoValueFloat, EtaWGEo = kNoValueFloat, Etaoc = kNoValueFloat, EtaocEo = kNoValueFloat,
         BetaV = kNoValueFloat, VoRed = kNoValueFloat;
  double EtaRecir = kNoValueFloat, EtaRecirEo = kNoValueFloat;
  double TsuC = kNoValueFloat, TsuRecupC = kNoValueFloat, TsuRecirC = kNoValueFloat, TcC = kNoValueFloat,
         TexForRecC = kNoValueFloat, EtaRecupC = kNoValueFloat, EtaRecupEoC = kNoValueFloat, EtaWGC = kNoValueFloat,
         EtaWGEoC = kNoValueFloat, EtaocC = kNoValueFloat, EtaocEoC = kNoValueFloat, BetaVC = kNoValueFloat,
         VoRedC = kNoValueFloat, EtaRecirC = kNoValueFloat, EtaRecirEoC = kNoValueFloat;
  double Vva = kNoValueFloat, Vvea = kNoValueFloat, Vve = kNoValueFloat, Vveh = kNoValueFloat, Vmin = kNoValueFloat,
         Vemin = kNoValueFloat, Vsumin = kNoValueFloat, Vexmin = kNoValueFloat, Vsu = kNoValueFloat,
         Vex = kNoValueFloat, Tex = kNoValueFloat, Vinf = kNoValueFloat, Vinfh = kNoValueFloat,
         Vmechinf = kNoValueFloat;
  double VinfVo = kNoValueFloat, VinfVRed = kNoValueFloat, VinfEcer = kNoValueFloat, VinfhEcer = kNoValueFloat,
         VinfVoEcer = kNoValueFloat, VinfVRedEcer = kNoValueFloat;
  double Vcor = kNoValueFloat, HVbtr = kNoValueFloat, Vv = kNoValueFloat, Vvh = kNoValueFloat, Tv = kNoValueFloat,
         Tvh = kNoValueFloat, Qv = kNoValueFloat, Qvh = kNoValueFloat, Qvold = kNoValueFloat, Qvoldh = kNoValueFloat,
         QhgOld = kNoValueFloat, QhgOldh = kNoValueFloat, Qvv = kNoValueFloat;

  // The stored bytes, 255 as the integer no-value.
  int32_t GetVRedType() const { return ByteValueToInt(vRedType_); }
  int32_t GetVRedTypeC() const { return ByteValueToInt(vRedTypeC_); }
  // Air-change rates: the flow over the volume; no value without the flow
  // or without a volume above 0.
  double GetNv() const;
  double GetNve() const;
  double GetNvh() const;
  double GetNveh() const;
  // Those of the owner build part; no value without one.
  TCustomResBuildPart* OwnerPart() const;
  double GetF() const;
  double GetFh() const;
  double GetV() const;
  double GetVh() const;

  void LoadExt(TObjectStream& s) override;

 private:
  uint8_t vRedType_ = kNoValueByte, vRedTypeC_ = kNoValueByte;
};

class TResGroupVentSystem : public TResVentSystem {
  HQZ_CLASS(TResGroupVentSystem)
 public:
  static void Publish(TPropertyTable& t);
  double VBVinf = kNoValueFloat, VBVmechinf = kNoValueFloat, VBVsumin = kNoValueFloat, VBVexmin = kNoValueFloat,
         VBVsu = kNoValueFloat, VBVex = kNoValueFloat, VBQv = kNoValueFloat;
  void LoadExt(TObjectStream& s) override;
};

// The base of the room's ventilation result; it shares the id of
// TResVentSystem and is not registered.
class TResBuildingItemVentSystem : public TResVentSystem {
  HQZ_CLASS(TResBuildingItemVentSystem)
 public:
  static void Publish(TPropertyTable& t);
  double Vc = kNoValueFloat;
  void LoadExt(TObjectStream& s) override;
};

// The ventilation result classes in the object-stream registry.
void RegisterResVentClasses();

}  // namespace hqz

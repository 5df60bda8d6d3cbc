#pragma once
// The WT2008 requirements: the maximum U of a component by the kind of
// building, the component's context, the climate zone and the internal
// temperature, read from "WT2008_Przegrody.wt"; the check of one component
// in one room; and the failures a component collects.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/collections/sorted_collection.h"
#include "core/objects/dat_object.h"
#include "core/text/string_list.h"
#include "core/values/no_value.h"

namespace hqz {

class TCatBCItem;
class TFileVerInfo;
class TItemRecord;

// The building kinds of the check.
inline constexpr int32_t kBuildingResidential = 0;
inline constexpr int32_t kBuildingPublicUse = 1;
inline constexpr int32_t kBuildingProduction = 2;
// The factor of the limits for a rebuilt building.
inline constexpr double kRebuiltBuildingFactor = 1.15;

// One requirement row.
class TBCWTRequirements : public TDatOrResObject {
  HQZ_CLASS(TBCWTRequirements)
 public:
  static void Publish(TPropertyTable& t);

  // A component type (0..16, contexts 100..108); the integer no-value marker
  // none (kept as the byte 255).
  int32_t GetContextBCTyp() const { return contextBCTyp_ == kNoValueByte ? kNoValueInt : contextBCTyp_; }
  void SetContextBCTyp(int32_t value) { contextBCTyp_ = IntValueToByte(value); }
  // 0..4 zones I..V, 5 other, no value any zone.
  int32_t GetClimatZone() const { return climatZone_ == kNoValueByte ? kNoValueInt : climatZone_; }
  void SetClimatZone(int32_t value) { climatZone_ = IntValueToByte(value); }
  // The range applies to θi − θe instead of θi.
  bool UsedTi = false;
  double Timin = kNoValueFloat, Timax = kNoValueFloat;
  bool TiminEqual = false, TimaxEqual = false;
  double Umax = kNoValueFloat;

  // Umax × 1.15 for a rebuilt building (program-wide setting), else Umax.
  double GetUmaxCorrected() const;
  // The range in the program's markup.
  std::string GetTiRangeStr() const;
  // The caption of the context type; empty without a type.
  std::string GetContextBCTypDescription() const;
  // Whether the temperatures fall into the range of the row.
  bool Matches(double ti, double te) const;

  // The streamable base (nothing) and the record value stream of the row
  // (the requirement record installed in PhysicsGlobals()).
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  uint8_t contextBCTyp_ = kNoValueByte;
  uint8_t climatZone_ = kNoValueByte;
};

// The requirement record R_BCWTRequirements of the component module, built
// in code: its stored fields, bound to the row's published properties.
std::unique_ptr<TItemRecord> MakeWTRequirementRecord();

struct TWTCheckResult {
  bool Passed = true;
  double Umax = kNoValueFloat;
  const TBCWTRequirements* Requirement = nullptr;  // not owned
};

// The three lists: production (1), public use (2), residential (3), in file order.
class TWTRequirements : public TDatOrResObject {
  HQZ_CLASS(TWTRequirements)
 public:
  static constexpr int kListCount = 3;
  TWTRequirements();
  ~TWTRequirements() override;

  TObjectCollection& List(int index) const { return *lists_.at(static_cast<size_t>(index)); }
  // The list of a building kind: 0 residential, 1 public use, 2 production, others residential.
  TObjectCollection& ListOfBuildingKind(int32_t buildingKind) const;
  void Clear();

  // The first matching row decides; no row: passed without Umax. A U
  // without value is not checked (passed, no row).
  TWTCheckResult CheckComponent(int32_t contextTyp, int32_t buildingKind, double u, int32_t climatZone, double ti,
                                double te) const;

  // Per list a 32-bit count and the rows (each count bounded by the data).
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  // Reads the file with the signature list of the program-wide values. A
  // missing or unreadable file leaves the lists empty and shows a message;
  // false then.
  bool LoadFromFile(const std::string& fileName);
  // Writes the file (the data generator of the shipped file uses it).
  void SaveToFile(const std::string& fileName) const;

 private:
  std::array<std::unique_ptr<TObjectCollection>, kListCount> lists_;
};

// The check of a component in a room: a component without U is not checked
// and says so through the current error writer; a limit found lowers the
// component's WTUmax; a failure is added to the component with the area.
TWTCheckResult CheckComponentInRoom(const TWTRequirements& requirements, TCatBCItem& component, int32_t contextTyp,
                                    int32_t buildingKind, int32_t climatZone, double ti, double te,
                                    const std::string& roomName, double area);

// One failed requirement of a component: the rooms and the area concerned.
class TDatBCWTError : public TDatOrResObject {
  HQZ_CLASS(TDatBCWTError)
 public:
  // A, TeH, TiH, dTiH, ContextBCTyp, ContextBCTypDescription, TiRangeStr,
  // Umax and the component's BCDisplaySymbol, BCDescription and BCU, read-only.
  static void Publish(TPropertyTable& t);
  TDatBCWTError();
  TCatBCItem* Component = nullptr;                 // not owned
  const TBCWTRequirements* Requirement = nullptr;  // not owned
  double A = kNoValueFloat;
  uint8_t BuildingWTType = kNoValueByte;
  int32_t ContextBCTyp = kNoValueInt;
  // Sorted, unique, upper case.
  TStringList RoomNames;
  double TeH = kNoValueFloat, TiH = kNoValueFloat;

  void AddRoomName(const std::string& name);
  double GetdTiH() const;
  // Those of the requirement; a failure read from a results file has none
  // and answers what it read.
  double GetUmax() const;
  std::string GetTiRangeStr() const;
  std::string GetContextBCTypDescription() const;
  // Of the component; empty or no value without one.
  std::string GetBCDescription() const;
  std::string GetBCDisplaySymbol() const;
  double GetBCU() const;
  // The results form of the failure.
  void LoadExt(TObjectStream& s) override;
  void StoreExt(TObjectStream& s) const override;

 private:
  double readUmax_ = kNoValueFloat;
  std::string readTiRange_;
};

// A component's failures by context, Ti and Te in tenths, Umax in
// thousandths; equal keys are one entry.
class TWTErrorsSortedCollection : public TCustomSortedCollection {
  HQZ_CLASS(TWTErrorsSortedCollection)
 public:
  int32_t Compare(const TStreamableObject* key1, const TStreamableObject* key2) const override;
  TDatBCWTError* ErrorAt(int32_t index) const;
};

}  // namespace hqz

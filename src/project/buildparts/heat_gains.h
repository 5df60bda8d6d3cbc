#pragma once
// The internal heat gains of a build part: the stored inputs with their
// formula texts, the effective values (a blank input takes the defaults of
// the zone or the building for the part's function), and the mean gains of
// persons, devices, lighting, cooking and the installations. Only the
// objects of room groups calculate; rooms take their group's values.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/dat_object.h"
#include "core/values/no_value.h"

namespace hqz {

class TCustomDatBuildPart;
class TDatHeatGains;
class TErrorItem;

// One kind of device: its gain, count and simultaneity.
class TDatQDevItem : public TDatObject {
  HQZ_CLASS(TDatQDevItem)
 public:
  static void Publish(TPropertyTable& t);
  int32_t D_QDevSymbolCRC32 = kNoValueInt;
  std::string D_ForQDev, D_FornDev;
  double D_QDev = kNoValueFloat, D_nDev = kNoValueFloat, D_FiDev = kNoValueFloat;

  int32_t GetQDevSymbolCRC32() const { return D_QDevSymbolCRC32; }
  double GetQDev() const;
  double GetnDev() const;
  double GetFiDev() const;

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

// One activity of persons: the gain of one person in both seasons, count
// and simultaneity.
class TDatQPersonItem : public TDatObject {
  HQZ_CLASS(TDatQPersonItem)
 public:
  static void Publish(TPropertyTable& t);
  int32_t D_QPersonSymbolCRC32 = kNoValueInt;
  std::string D_ForQPersonH, D_ForQPersonC, D_FornPerson;
  double D_QPersonH = kNoValueFloat, D_QPersonC = kNoValueFloat, D_nPerson = kNoValueFloat,
         D_FiPerson = kNoValueFloat;

  int32_t GetQPersonSymbolCRC32() const { return D_QPersonSymbolCRC32; }
  double GetQPersonH() const;
  double GetQPersonC() const;
  double GetnPerson() const;
  double GetFiPerson() const;

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  double PersonGain(const std::string& text, double typed, bool heating) const;
};

// What needs the heat-gains data module and its windows: the check of the
// module's records for an object or an item, the evaluation of the
// objects' formula texts, and bringing an error item's field into view.
// Without them the checks pass, the formulas keep their values and no
// field is focused.
struct THeatGainsHooks {
  std::function<bool(TDatHeatGains&)> CheckRecords;
  std::function<void(TDatObject&)> EvaluateFormulas;
  std::function<bool(TDatHeatGains&, const TErrorItem&)> FocusField;
  // The module's record links the gains (none: unlinks), with or without
  // its link events; the function it shows; its views refreshed. Without
  // the module nothing happens.
  std::function<void(TDatHeatGains* gains, bool withEvents)> LinkRecord;
  std::function<void(int32_t function)> SetShownFunction;
  std::function<void()> RefreshViews;
};
THeatGainsHooks& HeatGainsHooks();

// Air flow of the luminaires V_L [m3/W h] -> share of the lighting heat the
// air removes.
double AlfaOfVexLight(double vexLight);
// Mean gain from persons [W/m2] at the area A per person, over the
// density classes.
double GetQPeopleMidByArea(double areaPerPerson);
// The density class (1..5): area per person, simultaneity, mean gain.
struct TDensityClass {
  double Area, Fi, Q;
};
const TDensityClass* DensityClass(int32_t id);
// V_L of a luminaire-ventilation id; no value for none or the user's.
double LightVentilationFlow(int32_t id);

class TDatHeatGains : public TDatObject {
  HQZ_CLASS(TDatHeatGains)
 public:
  // The names the records of the heat-gains module bind to.
  static void Publish(TPropertyTable& t);
  // An object of a room group or room has no stored function.
  explicit TDatHeatGains(int32_t function = kNoValueInt, TCustomDatBuildPart* owner = nullptr);
  ~TDatHeatGains() override;

  int32_t Function;
  int32_t D_HGainsCalcMode = kNoValueInt, D_PeopleHGainsCalcMode = kNoValueInt, D_PeopleDensityClass = kNoValueInt;
  double D_FiPeople = kNoValueFloat;
  std::string D_ForQPeopleMid;
  double D_QPeopleMid = kNoValueFloat;
  int32_t D_DevHGainsCalcMode = kNoValueInt, D_BuildingsUsageSymbolCRC32 = kNoValueInt;
  std::string D_ForQDevUsed;
  double D_QDevUsed = kNoValueFloat, D_FiDev = kNoValueFloat, D_QDevMid = kNoValueFloat;
  int32_t D_QLightSymbolCRC32 = kNoValueInt;
  std::string D_ForQLight;
  double D_QLight = kNoValueFloat;
  int32_t D_LightHandleVantilation = kNoValueInt;
  std::string D_ForVexLight;
  double D_VexLight = kNoValueFloat, D_AlfaL = kNoValueFloat;
  int32_t D_BetaLSymbolCRC32 = kNoValueInt;
  double D_BetaL = kNoValueFloat;
  std::string D_ForQHInstHGAf, D_ForQWInstHGAf;
  double D_QHInstHGAf = kNoValueFloat, D_QWInstHGAf = kNoValueFloat;
  std::string D_ForWeekLightHours, D_ForSaturdayLightHours, D_ForSundayLightHours;
  int32_t D_WeekLightHours = kNoValueInt, D_SaturdayLightHours = kNoValueInt, D_SundayLightHours = kNoValueInt;
  double D_FiLight = kNoValueFloat;
  int32_t D_QintSymbolCRC32 = kNoValueInt;
  std::string D_ForQint;
  double D_Qint = kNoValueFloat;

  std::vector<std::unique_ptr<TDatQDevItem>> DevItems;
  std::vector<std::unique_ptr<TDatQPersonItem>> PersonItems;

  // The results [W].
  double QPeopleHG_H = kNoValueFloat, QPeopleHG_C = kNoValueFloat, QDevHG = kNoValueFloat,
         QLightHG = kNoValueFloat, QCookHG = kNoValueFloat, QHInstHG = kNoValueFloat, QWInstHG = kNoValueFloat;

  TCustomDatBuildPart* OwnerPart() const;
  void SetOwnerPart(TCustomDatBuildPart* part);
  // The zone's object of this function for a room group, the building's for
  // a group without zone and for a zone; none for the building and rooms.
  virtual TDatHeatGains* GetParentGains() const;
  int32_t GetDataFunction() const;
  bool IsResidential() const;

  int32_t GetHGainsCalcMode() const;
  int32_t GetPeopleHGainsCalcMode() const;
  int32_t GetPeopleDensityClass() const;
  int32_t GetDevHGainsCalcMode() const;
  int32_t GetLightHandleVantilation() const;
  int32_t GetBuildingsUsageSymbolCRC32() const;
  int32_t GetQLightSymbolCRC32() const;
  int32_t GetBetaLSymbolCRC32() const;
  int32_t GetQintSymbolCRC32() const;
  double GetQDevUsed() const;
  double GetFiDev() const;
  double GetQDevMid() const;
  double GetQLight() const;
  double GetVexLight() const;
  double GetAlfaL() const;
  double GetBetaL() const;
  double GetQHInstHGAf() const;
  double GetQWInstHGAf() const;
  int32_t GetWeekLightHours() const;
  int32_t GetSaturdayLightHours() const;
  int32_t GetSundayLightHours() const;
  double GetFiLight() const;
  double GetQint() const;
  double GetFiPeople() const;
  double GetAPeople() const;
  double GetQPeopleMid() const;
  double GetTihmH() const;
  double GetTicmC() const;
  double GetC_Af() const;
  double GetObjNres() const;
  // The area of the gains: the owner's heated area in a calculation run
  // (C_Af when it has none), C_Af outside a run.
  double GetA() const;
  // A different item clears the typed q_int.
  void SetD_QintSymbolCRC32(int32_t crc);

  // Lighting heat of one day with the lights on for Hours hours [W h].
  double LightDay(int32_t hours) const;
  void CalcGains();
  double GetQHG_H() const;
  double GetQHG_C() const;
  double GetQHGAf_H() const;
  double GetQHGAf_C() const;
  double GetC_QHGAf_H();
  double GetC_QHGAf_C();

  void Load(TObjectStream& s) override;
  void LoadWithOwner(TStreamableObject* owner, TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void Pack() override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
  // The stored inputs, the function and copies of both item lists, which
  // the copy owns; D keeps its owner part.
  void CopyTo(TDatHeatGains& d) const;
  void NotifyChanged() override;
  virtual bool CheckData();
  virtual bool FocusErrorItem(const TErrorItem& item);
  virtual void Clear() { ClearCalcValues(); }
  virtual void ClearCalcValues();
  void Reset() override { ClearCalcValues(); }
  // Computes the gains of a room group's object when it is outdated.
  virtual void Recalc();

 private:
  int32_t HoursOf(const std::string& text, int32_t typed, int32_t (TDatHeatGains::*parent)() const) const;
  TCustomDatBuildPart* ownerPart_ = nullptr;
};

// The residential and the non-residential defaults of the building or a zone.
class TDatHeatGainsContainer : public TDatObject {
  HQZ_CLASS(TDatHeatGainsContainer)
 public:
  explicit TDatHeatGainsContainer(TCustomDatBuildPart* owner = nullptr);
  void SetOwnerPart(TCustomDatBuildPart* part);
  // 1 the residential object, any other value the other one.
  TDatHeatGains* GetGains(int32_t function);
  void Load(TObjectStream& s) override;
  void LoadWithOwner(TStreamableObject* owner, TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void Pack() override;
  void NotifyChanged() override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
  virtual void ClearCalcValues();
  void Reset() override;
  virtual void Recalc() {}
  virtual bool CheckData();
  virtual bool FocusErrorItem(const TErrorItem& item);

 private:
  TDatHeatGains residential_{1}, other_{2};
};

}  // namespace hqz

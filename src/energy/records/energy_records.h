#pragma once
// The records of the certificate and systems data modules without their
// modules' handlers, stages or windows: the systems' records turn the
// formula texts a project keeps back into values after reading, and the
// certificate records write the result texts of the results form. One
// holder per module keeps its records and its own look-ups under the
// module's names; the catalogue look-ups come with the modules.
//
// InstallEnergyRecords makes the program's records and fills the hooks of
// the systems and the certificate objects with them.
#include <vector>

#include "core/objects/component.h"

namespace hqz {

class TCustom0DatECer;
class TDatEnergyCarrierSetItem;
class TDatBuildingECer;
class TDatObject;
class TLookUp;
class TObjectStream;
class TQKDBRecord;

class TEnergyRecords : public TComponent {
  HQZ_CLASS(TEnergyRecords)
 public:
  TEnergyRecords();
  ~TEnergyRecords() override;

  TQKDBRecord& R_DataHSystem() const { return *hSystem_; }
  TQKDBRecord& R_DataHSystemItem() const { return *hItem_; }
  TQKDBRecord& R_DataWSystem() const { return *wSystem_; }
  TQKDBRecord& R_DataWSystemItem() const { return *wItem_; }
  TQKDBRecord& R_DataVSystem() const { return *vSystem_; }
  TQKDBRecord& R_DataESystem() const { return *eSystem_; }
  TQKDBRecord& R_DataESystemItem() const { return *eItem_; }
  TQKDBRecord& R_DataLSystem() const { return *lSystem_; }
  TQKDBRecord& R_AllData() const { return *allData_; }
  TQKDBRecord& R_CalcData() const { return *calcData_; }
  TQKDBRecord& R_BuildingData() const { return *buildingData_; }
  TQKDBRecord& R_DatEnergyCarrierItem() const { return *carrierItem_; }
  // R_Data of the zone, room-group and room certificate modules.
  TQKDBRecord& ZoneData() const { return *zoneData_; }
  TQKDBRecord& RoomGroupData() const { return *groupData_; }
  TQKDBRecord& RoomData() const { return *roomData_; }

  // The record of a system or an item by its class (ventilation items are
  // heating items; the cooling objects' records are the cooling module's
  // while it exists); null for a class without one (the lighting items
  // have no inputs).
  TQKDBRecord* SystemRecordOf(const TDatObject& object) const;
  // The typed values of a system or an item from their texts.
  void EvaluateSystemFormulas(TDatObject& object) const;
  // The typed values of a certificate object from its texts.
  void EvaluateECerFormulas(TDatObject& object) const;
  // The typed residential (true) or non-residential area share only; a
  // share read while it is being evaluated keeps its value.
  void EvaluateAreaShare(TDatBuildingECer& ecer, bool residential);
  // The result texts of the records a certificate window shows for the
  // object, each linked to it, in the results form's order.
  void WriteResultTexts(const TCustom0DatECer& ecer, TObjectStream& stream) const;

 private:
  void BuildSystems();
  void BuildCertificates();

  TQKDBRecord *hSystem_ = nullptr, *hItem_ = nullptr, *wSystem_ = nullptr, *wItem_ = nullptr, *vSystem_ = nullptr,
              *eSystem_ = nullptr, *eItem_ = nullptr, *lSystem_ = nullptr;
  TQKDBRecord *allData_ = nullptr, *calcData_ = nullptr, *buildingData_ = nullptr, *zoneData_ = nullptr,
              *groupData_ = nullptr, *roomData_ = nullptr,
              *carrierItem_ = nullptr;  // all owned as components of the holders
  bool evaluatingShare_ = false;
};

// The field PF_TelFromL of a system record, which reads and writes the
// certificate options' PF_TelFromLC (Cooling) or PF_TelFromLH.
void AddSeasonToolsOption(TComponent& holder, TQKDBRecord& record, bool cooling);

// The program's records; null while none are installed.
TEnergyRecords* EnergyRecords();
// Makes the program's records and fills the hooks with them.
void InstallEnergyRecords();
// Empties the hooks and frees the records.
void UninstallEnergyRecords();

}  // namespace hqz

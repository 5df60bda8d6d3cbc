#pragma once
// The root of the project data modules that keep a record of the project's
// general data (TDM_CustomDatCommon) and of those that also keep the
// project's four variables catalogues (TDM_CustomDatWithVarCommon). The
// stage operations are those of the stage set; a module put into the
// common slot of ProjectModules() while it exists.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/objects/component.h"
#include "project/stages/project_modules.h"

namespace hqz {

class TCustomQKField;
class TDataFloatField;
class TDataIntegerField;
class TDataStringField;
class TQKDBRecord;
class TVarCat;

// Now as the program's files store a date and time: days since 30 December
// 1899 in local time, the time of day in the fraction.
double DateTimeNow();

class TDM_CustomDatCommon : public TComponent, public ICommonDataStages {
  HQZ_CLASS(TDM_CustomDatCommon)
 public:
  TDM_CustomDatCommon();
  ~TDM_CustomDatCommon() override;

  std::string StageName() const override { return Name(); }

  // Renews the values derived from the record; nothing here. Clear ends
  // with it.
  virtual void UpdateDerivedValues() {}
  // R_Data back to its defaults without change notices, the creation date
  // now, then UpdateDerivedValues.
  void Clear() override;
  // R_Data notifies a change of all its values: the fields' change events
  // run and every view and control is refreshed.
  void RefreshValues() override;
  // R_Data's result texts.
  void WriteResults(TObjectStream& stream, IProjectParts& parts) override;
  void RecalculateFormulas() override;

  TQKDBRecord& R_Data() const { return *data_; }
  TDataIntegerField* PF_CalcCounter = nullptr;
  TDataStringField *PF_ProjectName1 = nullptr, *PF_ProjectName2 = nullptr, *PF_Place1 = nullptr, *PF_Place2 = nullptr,
                   *PF_Designer = nullptr;
  TDataFloatField* PF_CreationDateTime = nullptr;
  TDataStringField* PF_DataFileName = nullptr;
  TDataFloatField* PF_CalcDataTime = nullptr;

 private:
  TQKDBRecord* data_ = nullptr;  // owned as a component
  TProjectModuleSlot<ICommonDataStages> slot_;
};

// The error types each variables catalogue's check writes.
inline constexpr int32_t kErrTypeVarTemp = 105;
inline constexpr int32_t kErrTypeVarDim = 110;
inline constexpr int32_t kErrTypeVarGlobal = 115;
inline constexpr int32_t kErrTypeVarQpower = 120;
// The directory entries of the four catalogues in the project file.
inline constexpr int32_t kPartVarTemp = 170;
inline constexpr int32_t kPartVarDim = 180;
inline constexpr int32_t kPartVarGlobal = 190;
inline constexpr int32_t kPartVarQpower = 200;

class TDM_CustomDatWithVarCommon : public TDM_CustomDatCommon {
  HQZ_CLASS(TDM_CustomDatWithVarCommon)
 public:
  TDM_CustomDatWithVarCommon();
  ~TDM_CustomDatWithVarCommon() override;

  // R_Data's values (PF_DataFileName read-only meanwhile, so that its change
  // handler does not act on them), a creation date when none was stored,
  // the progress total, then the four catalogues in the order VarTemp,
  // VarDim, VarGlobal, VarQpower. Only the first variable "TE" of VarTemp
  // is kept.
  void ReadPart(TObjectStream& stream, IProjectParts& parts) override;
  // R_Data's values, the number of variables (also the progress total),
  // then each catalogue after its directory entry (170, 180, 190, 200).
  void WritePart(TObjectStream& stream, IProjectParts& parts) override;
  // Inherited Clear, then the four catalogues emptied.
  void Clear() override;
  // Each catalogue checks its variables under its own error type.
  void CheckVariables() override;

  TVarCat& VarTemp() const { return *varTemp_; }
  TVarCat& VarDim() const { return *varDim_; }
  TVarCat& VarGlobal() const { return *varGlobal_; }
  TVarCat& VarQpower() const { return *varQpower_; }

 protected:
  // Whether reading R_Data refreshes its views and controls.
  virtual bool NotifyOnRead() const { return true; }
  // Whether the fields take the pending input of their controls first.
  virtual bool TakeInputOnWrite() const { return true; }
  // The catalogue's steps after its items were read or written.
  static void AfterCatalogueRead(TVarCat& cat);
  static void AfterCatalogueWrite(TVarCat& cat);
  // Every variable "TE" after the first deleted.
  void KeepFirstTe();

 private:
  TVarCat *varTemp_ = nullptr, *varDim_ = nullptr, *varGlobal_ = nullptr, *varQpower_ = nullptr;  // owned as components
};

}  // namespace hqz

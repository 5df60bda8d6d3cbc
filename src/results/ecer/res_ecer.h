#pragma once
// The certificate results of the building, a zone, a room group and a room:
// read inline from the results file as part of their owner's record, with
// the owner (a result build part) passed in. Their descriptive and computed
// values come from the value streams of the certificate records
// (res_ecer_modules.h), held by name and published under the property
// names the tables and printouts bind.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/objects/dat_object.h"
#include "core/objects/properties.h"
#include "core/values/no_value.h"
#include "energy/certificate/stored_picture.h"
#include "results/ecer/res_carrier_set.h"
#include "results/ecer/res_values.h"

namespace hqz {

class TObjectStream;
class TQKDBRecord;
class TResBuildingECer;
class TResESystem;
class TResHSystem;
class TResWSystem;
class TResVSystem;
class TResLSystem;
class TResCSystem;

class TResObjectECer : public TDatOrResObject {
  HQZ_CLASS(TResObjectECer)
 public:
  static void Publish(TPropertyTable& t);
  TResObjectECer();
  ~TResObjectECer() override;

  // The base record: the picture, from 4.60 QN, QK, QP, from 4.70 the
  // requirement sum, EPW and EPL. A room's record has none of it.
  TStoredVectPicture ObjPicture;
  double QN = kNoValueFloat, QK = kNoValueFloat, QP = kNoValueFloat;
  double RequirementSum = kNoValueFloat, EPW = kNoValueFloat, EPL = kNoValueFloat;
  TResEnergyCarrierSet EnergyCarrierSet;

  // A value of the records by its published name; none when not read.
  TPropValue Value(std::string_view name) const;
  double FloatValue(std::string_view name) const;
  int32_t IntValue(std::string_view name) const;
  std::string TextValue(std::string_view name) const;
  // Stores a value read from a record (the published setter).
  void SetValue(std::string_view name, const TPropValue& value);

  int32_t GetObjMakeECer() const { return IntValue("ObjMakeECer"); }
  int32_t GetHasReport() const { return IntValue("HasReport"); }
  int32_t GetObjFunction() const { return IntValue("ObjFunction"); }
  int32_t GetObjECerStatus() const { return IntValue("ObjECerStatus"); }
  bool IsResidential() const { return GetObjFunction() == 1; }
  // 1 when the status is above 0 or every component meets WT2008.
  int32_t GetObjECerStatusOrWTBCOK() const;
  double GetSignDate() const { return SignDate; }
  double GetCerValidToDate() const { return CerValidToDate; }
  // "dd.mm.yyyy" in any locale; setting a text that is no date stores no value.
  std::string GetSignDateStr() const;
  void SetSignDateStr(const std::string& text);
  std::string GetCerValidToDateStr() const;
  void SetCerValidToDateStr(const std::string& text);

  // The virtual operations of a certificate result.
  virtual const TStoredVectPicture* StampPicture() const;
  // 0 block of flats, 1 usable building, 2 separate part, 3 flat.
  virtual int32_t CertificateKind() const { return 0; }
  virtual int32_t GetObjNFloor() const { return IntValue("ObjNFloor"); }
  virtual double GetEPWT2008NewBuilding_Ah_ForDiagram() const { return FloatValue("EPWT2008NewBuilding_Ah"); }
  virtual double GetEPWT2008ExpBuilding_Ah_ForDiagram() const { return FloatValue("EPWT2008ExpBuilding_Ah"); }
  // The building certificate's picture; null without a building result.
  const TStoredVectPicture* BuildingPicture() const;
  // The building's certificate result; null while none was read.
  TResBuildingECer* BuildingECer() const;

  // The records the printouts read linked to this certificate and to its
  // owner, each record's previous link saved; UnlinkFromPrinting links
  // back what was linked before.
  void LinkForPrinting();
  void UnlinkFromPrinting();

  // Kinds 1 the object's picture, 2 the building's, 3 the stamp, written in
  // their stored form into a stream owned by the object and rewound; it
  // lives until the next request, FreePictureStream or the object's end.
  // Kind 0, the EP scale diagram, and unknown kinds give an empty stream.
  TObjectStream& GetPictureStream(int32_t kind);
  void FreePictureStream();

  // The record as stream.Version holds it (LoadOwned sets the owner first).
  void LoadExt(TObjectStream& s) override;

 protected:
  // The picture and the energies of the base record.
  void LoadBaseRecord(TObjectStream& s);
  // One value stream through Record with this object linked.
  void ReadValues(TObjectStream& s, TQKDBRecord* record);
  struct TPrintLink {
    TQKDBRecord* Record;
    TStreamableObject* Object;
  };
  // R_AllData and R_CalcData to the object; the others add theirs.
  virtual std::vector<TPrintLink> PrintLinks();
  // The record of the owner's result module that shows the owner.
  TPrintLink OwnerLink();
  double SignDate = kNoValueFloat, CerValidToDate = kNoValueFloat;
  TResValues values_;

 private:
  std::unique_ptr<TObjectStream> pictureStream_;
  std::vector<TQKDBRecord*> printLinked_;
};

class TResBuildingECer : public TResObjectECer {
  HQZ_CLASS(TResBuildingECer)
 public:
  static void Publish(TPropertyTable& t);
  TResBuildingECer();
  ~TResBuildingECer() override;

  TStoredVectPicture DesignerStampPicture;
  // From 4.60: the electric auxiliary system.
  std::unique_ptr<TResESystem> E;

  double GetPowersDate() const { return PowersDate; }
  void SetPowersDate(double date);
  std::string GetPowersDateStr() const;
  void SetPowersDateStr(const std::string& text);

  const TStoredVectPicture* StampPicture() const override { return &DesignerStampPicture; }
  int32_t CertificateKind() const override { return IsResidential() ? 0 : 1; }
  int32_t GetObjNFloor() const override;
  void LoadExt(TObjectStream& s) override;

 protected:
  std::vector<TPrintLink> PrintLinks() override;

 private:
  double PowersDate = kNoValueFloat;
};

class TResBuildingZoneECer : public TResObjectECer {
  HQZ_CLASS(TResBuildingZoneECer)
 public:
  int32_t CertificateKind() const override { return 2; }
  void LoadExt(TObjectStream& s) override;

 protected:
  std::vector<TPrintLink> PrintLinks() override;
};

class TResRoomGroupECer : public TResObjectECer {
  HQZ_CLASS(TResRoomGroupECer)
 public:
  TResRoomGroupECer();
  ~TResRoomGroupECer() override;
  // From 4.60 heating, hot water, ventilation and lighting; from 4.70
  // cooling and nine values the results do not publish.
  std::unique_ptr<TResHSystem> H;
  std::unique_ptr<TResWSystem> W;
  std::unique_ptr<TResVSystem> V;
  std::unique_ptr<TResLSystem> L;
  std::unique_ptr<TResCSystem> C;
  int32_t CertificateKind() const override { return IsResidential() ? 3 : 2; }
  double GetEPWT2008NewBuilding_Ah_ForDiagram() const override;
  double GetEPWT2008ExpBuilding_Ah_ForDiagram() const override;
  void LoadExt(TObjectStream& s) override;

 protected:
  std::vector<TPrintLink> PrintLinks() override;
};

class TResRoomECer : public TResObjectECer {
  HQZ_CLASS(TResRoomECer)
 public:
  TResRoomECer();
  ~TResRoomECer() override;
  // From 4.60: the lighting system.
  std::unique_ptr<TResLSystem> L;
  void LoadExt(TObjectStream& s) override;
};

// The building certificate result read last; null while none lives.
TResBuildingECer* ResBuildingECer();

// The certificate result of Owner's record, read inline.
template <class T>
std::unique_ptr<T> ReadResECer(TStreamableObject* owner, TObjectStream& s) {
  auto ecer = std::make_unique<T>();
  ecer->LoadOwned(owner, s);
  return ecer;
}

}  // namespace hqz

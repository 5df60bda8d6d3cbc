// The build part's records in the project file and in the results file.
#include "core/stream/object_stream.h"
#include "project/buildparts/build_part.h"
#include "project/buildparts/build_part_stand_ins.h"

namespace hqz {
namespace {

// Stream versions of the project file (0 the newest).
constexpr int kVersion450 = -2;
constexpr int kVersion470 = 0;

}  // namespace

// Reads the fields in the order Store() writes them and copes with older records. A higher Version
// is newer: a record of Version -1 has the block tested with kVersion450 but no schedule texts,
// one of Version -3 has neither.
void TCustomDatBuildPart::Load(TObjectStream& s) {
  ChildFh_use = kNoValueFloat;
  TSDCatItem::Load(s);
  // HasOwnVentSystem() must answer as it did when the part was stored, because Store() writes no
  // mark of its own to say that a system follows.
  if (HasOwnVentSystem()) {
    std::unique_ptr<TDatVentSystem> system = s.GetAs<TDatVentSystem>();
    if (!system) s.RaiseDamaged();
    // Goes through the setter because that also links the system back to this part.
    SetVentSystem(std::move(system));
  }
  if (s.Version >= kVersion450) {
    zType_ = s.ReadByte();
    frontShieldType_ = s.ReadByte();
    SetD_ForZ(s.ReadStr());
    StoreAreaText(kTextFh_use, s.ReadStr());
    StoreAreaText(kTextF_use, s.ReadStr());
    qintCRC_ = s.ReadInteger();
    SetD_ForQint(s.ReadStr());
  } else {
    // An older record has no bytes for these fields, so nothing may be read here; they take their
    // no-value marks instead.
    zType_ = kNoValueByte;
    frontShieldType_ = kNoValueByte;
    qintCRC_ = kNoValueInt;
  }
  if (s.Version >= kVersion470) {
    SetPartText(ptScheduleH, s.ReadStr());
    SetPartText(ptScheduleC, s.ReadStr());
  }
  SetEStamp(true);
}

// Writes the newest layout only, without version tests, so a field added here needs a version step
// of its own at the same place in Load().
void TCustomDatBuildPart::Store(TObjectStream& s) const {
  TSDCatItem::Store(s);
  if (HasOwnVentSystem()) {
    // Load() treats a missing system as damage, so the part refuses to write such a record.
    if (!ventSystem_) RaiseRangeError();
    s.Put(*ventSystem_);
  }
  s.WriteByte(zType_);
  s.WriteByte(frontShieldType_);
  s.WriteStr(GetD_ForZ());
  s.WriteStr(GetD_ForFh_use());
  s.WriteStr(GetD_ForF_use());
  s.WriteInteger(qintCRC_);
  s.WriteStr(GetD_ForQint());
  s.WriteStr(GetD_ScheduleH());
  s.WriteStr(GetD_ScheduleC());
}

// The record is a bare sequence without names or counts: moving, dropping or retyping one value
// shifts everything after it for a reader. Where Store() keeps the raw input, such as zType_, this
// takes the answer of the getter, here GetZType().
void TCustomDatBuildPart::StoreResults(TObjectStream& s) const {
  auto d = [&s](double v) { s.WriteDouble(v); };
  auto i = [&s](int32_t v) { s.WriteInteger(v); };
  TSDCatItem::StoreExt(s);
  s.WriteWord(static_cast<uint16_t>(GetTreeLevel()));
  d(GetTiH());
  i(GetBuildingType());
  i(GetConstrType());
  i(GetTight());
  d(GetN50());
  i(GetHeatingType());
  i(GetUseType());
  i(GetHeatImpairment());
  d(GetHeatingTime());
  d(GetHeatImpairmentdT());
  d(GetFrh());
  i(GetQregType());
  d(GetQTl());
  d(QTlh);
  d(GetQTho());
  d(GetQT());
  d(QTh);
  d(QTu);
  d(QTob);
  d(QTof);
  d(QTobz);
  d(QTorg);
  d(GetHTbtr());
  d(GetQhginst());
  d(Qhginsth);
  d(GetQhgadd());
  d(Qhgaddh);
  d(GetQhgAll());
  d(GetQhgAllh());
  d(GetQ());
  d(Qh);
  d(GetQfh());
  d(Qfhh);
  d(GetQRH());
  d(GetQHL());
  d(GetQHLc());
  d(GetQprad());
  d(GetQrad());
  d(GetQdefrad());
  d(GetQHEAddQProc());
  d(GetQHEAddQ());
  d(GetQallHE());
  d(GetQdef());
  d(TiumH);
  d(TihmH);
  s.WriteByte(IntValueToByte(GetZType()));
  s.WriteByte(IntValueToByte(GetFrontShieldType()));
  d(GetZ());
  d(CMH);
  d(GetFhBC());
  d(GetFhwe());
  d(GetFwe());
  d(GetF());
  d(GetV());
  d(GetFh());
  d(GetVh());
  d(GetFh_use());
  d(GetF_use());
  i(GetBuildingWTType());
  d(C_EtaRecupEo);
  d(C_EtaWGEo);
  d(C_EtaRecirEo);
  d(GetCmA());
  d(GetC_CmAH());
  i(GetQintSymbolCRC32());
  d(GetQint());
  s.WriteStr(ResultsRemarks());
  i(RadCount);
  d(GetTiC());
  d(TiumC);
  d(TicmC);
  d(GetFc());
  d(GetFc_use());
  d(GetVc());
  s.WriteBoolean(HasHeatingItems);
  s.WriteBoolean(HasCoolingItems);
  i(GetCoolingType());
  d(C_EtaRecupEoC);
  d(C_EtaWGEoC);
  d(C_EtaRecirEoC);
  d(GetHtEcerH());
  d(GetHvEcerH());
  d(GetTauEcerH());
  d(GetAEcerH());
  d(CMC);
  d(GetHtEcerC());
  d(GetHvEcerC());
  d(GetTauEcerC());
  d(GetAEcerC());
  d(GetC_CmAC());
  s.WriteStr(GetScheduleH());
  s.WriteStr(GetScheduleC());
  // The system's results come last. Unlike in Store(), a missing system is passed over without an
  // error.
  if (HasOwnVentSystem() && ventSystem_) s.PutExt(*ventSystem_);
}

}  // namespace hqz

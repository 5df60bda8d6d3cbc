// The results forms (StoreExt, LoadExt) of materials layers, components and
// what components hold: what the results file keeps of the current values.
// Computed values are brought up to date before they are written; an object
// read back keeps the computed values it read and writes them again, so the
// results file is rewritten unchanged.
#include <array>
#include <type_traits>

#include "catalogs/physics/building/bc_base.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/building/mat_layer.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "catalogs/physics/building/wt_requirements.h"
#include "core/collections/object_collection.h"
#include "core/stream/object_stream.h"

namespace hqz {
namespace {

// A WT2008 failure in the results form takes at least its numbers and the
// length of its Ti range text.
constexpr int64_t kMinWTErrorBytes = 8 + 1 + 4 + 8 + 8 + 8 + 2;

template <class T, size_t N>
void WriteValues(TObjectStream& s, const std::array<T, N>& values) {
  for (T v : values) {
    if constexpr (std::is_same_v<T, double>)
      s.WriteDouble(v);
    else
      s.WriteInteger(v);
  }
}

template <class T, size_t N>
void ReadValues(TObjectStream& s, std::array<T, N>& values) {
  for (T& v : values) {
    if constexpr (std::is_same_v<T, double>)
      v = s.ReadDouble();
    else
      v = s.ReadInteger();
  }
}

// Reads a layer list of a component's results record: the collection head
// (count, limit, delta), then each layer under the result id of its class
// (the class id with the top bit set). The results files are otherwise read
// by result classes of their own under those ids; a component read back
// reads its layers as layers, so any other id is damaged data.
void ReadResultLayers(TObjectStream& s, TObjectCollection& list) {
  list.FreeAll();
  const int32_t count = s.ReadInteger(), limit = s.ReadInteger();
  s.ReadInteger();
  s.CheckCount(count, 4 + 4 + 8 * TDatMatLayer::kResultCount);
  s.CheckCount(limit, 0);
  if (limit < count || limit > TObjectCollection::kMaxListSize) s.RaiseDamaged();
  list.SetLimit(limit);
  const uint32_t resultId = TDatMatLayer::StaticClass().GetRegistrationCode() | 0x80000000u;
  for (int32_t i = 0; i < count; ++i) {
    if (s.ReadCardinal() != resultId) s.RaiseDamaged();
    auto layer = std::make_unique<TDatMatLayer>();
    layer->LoadExt(s);
    list.Insert(std::move(layer));
  }
}

}  // namespace

void TBCQ_EResSetItem::LoadExt(TObjectStream& s) {
  TLinesItem::LoadExt(s);
  typ_ = s.ReadByte();
  ReadValues(s, Values);
}

void TBCQ_EResSetItem::StoreExt(TObjectStream& s) const {
  TLinesItem::StoreExt(s);
  s.WriteByte(typ_);
  WriteValues(s, Values);
}

void TCustomBC0::LoadExt(TObjectStream& s) {
  TSDPPicCatItem::LoadExt(s);
  catSymbol_ = s.ReadStr();
  humCond_ = s.ReadByte();
  readConstrType_ = s.ReadByte();
  resultSets_[0]->LoadExt(s);
  RetypeResultSets();
}

void TCustomBC0::StoreExt(TObjectStream& s) const {
  TSDPPicCatItem::StoreExt(s);
  s.WriteStr(catSymbol_);
  s.WriteByte(humCond_);
  s.WriteByte(readConstrType_ ? *readConstrType_ : IntValueToByte(GetConstrType()));
  resultSets_[0]->SetTyp(GetTyp());
  resultSets_[0]->StoreExt(s);
}

TDatMatLayer::TResultValues TDatMatLayer::CurrentResults() const {
  return {GetD(), GetLambda(), GetDelta(), GetRo(), GetR(), GetRcor(), GetRp(), GetRpcor(), GetCW()};
}

void TDatMatLayer::LoadExt(TObjectStream& s) {
  TDatProjectItem::LoadExt(s);
  Id = s.ReadInteger();
  TResultValues values;
  ReadValues(s, values);
  readResults_ = values;
}

void TDatMatLayer::StoreExt(TObjectStream& s) const {
  if (TCatMatItem0* m = GetMaterial()) m->ObjectState |= TCatItem::kStateUsed;
  TDatProjectItem::StoreExt(s);
  s.WriteInteger(Id);
  WriteValues(s, readResults_ ? *readResults_ : CurrentResults());
}

void TDatDefThermalBridge::LoadExt(TObjectStream& s) {
  TDatCustomThermalBridge::LoadExt(s);
  typ_ = s.ReadInteger();
}

void TDatDefThermalBridge::StoreExt(TObjectStream& s) const {
  TDatCustomThermalBridge::StoreExt(s);
  s.WriteInteger(typ_);
}

void TDatBCWTError::LoadExt(TObjectStream& s) {
  TDatOrResObject::LoadExt(s);
  A = s.ReadDouble();
  BuildingWTType = s.ReadByte();
  ContextBCTyp = s.ReadInteger();
  s.ReadStringList(RoomNames);
  TeH = s.ReadDouble();
  TiH = s.ReadDouble();
  Requirement = nullptr;
  readUmax_ = s.ReadDouble();
  readTiRange_ = s.ReadStr();
}

void TDatBCWTError::StoreExt(TObjectStream& s) const {
  TDatOrResObject::StoreExt(s);
  s.WriteDouble(A);
  s.WriteByte(BuildingWTType);
  s.WriteInteger(ContextBCTyp);
  s.WriteStringList(RoomNames);
  s.WriteDouble(TeH);
  s.WriteDouble(TiH);
  s.WriteDouble(GetUmax());
  s.WriteStr(GetTiRangeStr());
}

TCatBCItem::TResultValues TCatBCItem::CurrentResults() {
  return {{GetU(), GetUp(), GetD(), GetL(), GetH(), GetArea(), GetGlassShare(), GetFGlass(), GetGgl()},
          GetGlTyp(),
          {GetEmis(), GetSolAbs(), GetFshgl()},
          {GetFshglTyp(), GetExternalSurfaceTyp(), GetCalcNonTransparentQsolTyp()},
          {GetRInsul(), GetDInsul()}};
}

void TCatBCItem::LoadExt(TObjectStream& s) {
  TCustomBC0::LoadExt(s);
  kindFlags_ = s.ReadCardinal();
  TResultValues values;
  ReadValues(s, values.Sizes);
  values.GlTyp = s.ReadInteger();
  ReadValues(s, values.Surface);
  ReadValues(s, values.Typs);
  ReadValues(s, values.Insulation);
  readResults_ = values;
  const int32_t bridgeCount = s.ReadInteger();
  s.CheckCount(bridgeCount, 4);
  defBridges_->FreeAll();
  for (int32_t i = 0; i < bridgeCount; ++i) AddDefBridge(kNoValueInt)->LoadExt(s);
  RebuildBridgesView();
  WTUmax = s.ReadDouble();
  const int32_t errorCount = s.ReadInteger();
  s.CheckCount(errorCount, kMinWTErrorBytes);
  wtErrors_->FreeAll();
  for (int32_t i = 0; i < errorCount; ++i) {
    auto error = std::make_unique<TDatBCWTError>();
    error->LoadOwned(this, s);
    error->Component = this;
    wtErrors_->Insert(std::move(error));
  }
}

void TCatBCItem::StoreExt(TObjectStream& s) const {
  // The values are read through the getters that bring them up to date.
  auto& self = const_cast<TCatBCItem&>(*this);
  TCustomBC0::StoreExt(s);
  s.WriteCardinal(kindFlags_);
  const TResultValues values = readResults_ ? *readResults_ : self.CurrentResults();
  WriteValues(s, values.Sizes);
  s.WriteInteger(values.GlTyp);
  WriteValues(s, values.Surface);
  WriteValues(s, values.Typs);
  WriteValues(s, values.Insulation);
  s.WriteInteger(defBridges_->Count());
  for (int32_t i = 0; i < defBridges_->Count(); ++i) defBridges_->At(i)->StoreExt(s);
  s.WriteDouble(WTUmax);
  s.WriteInteger(wtErrors_->Count());
  for (int32_t i = 0; i < wtErrors_->Count(); ++i) wtErrors_->At(i)->StoreExt(s);
}

TCatBCMultylayerItem::TCalcResults TCatBCMultylayerItem::CurrentCalcResults() {
  return {GetBPG(), GetZ(), GetHSG(), GetHWP(), RPD, RWP, RpWP, RPDcor, RpPDcor,
          RStr,     RpStr,  Ri,       Re,       RL,  R,   Rpi,  Rpe,    Rp};
}

void TCatBCMultylayerItem::LoadExt(TObjectStream& s) {
  TCatBCItem::LoadExt(s);
  TCalcResults values;
  ReadValues(s, values);
  readCalcResults_ = values;
  HorizInsulationDisplaySymbol = s.ReadStr();
  ForHorizInsulationThickness.SetEvaluatedValue(s.ReadDouble());
  ForHorizInsulationLength.SetEvaluatedValue(s.ReadDouble());
  VertInsulationDisplaySymbol = s.ReadStr();
  ForVertInsulationThickness.SetEvaluatedValue(s.ReadDouble());
  ForVertInsulationLength.SetEvaluatedValue(s.ReadDouble());
  adjacent_ = s.ReadStr();
  ReadResultLayers(s, CurrentRoofLayers());
  ReadResultLayers(s, CurrentLayers());
  SetSubItemOwners();
  LayersChanged();
}

void TCatBCMultylayerItem::StoreExt(TObjectStream& s) const {
  auto& self = const_cast<TCatBCMultylayerItem&>(*this);
  TCatBCItem::StoreExt(s);
  WriteValues(s, readCalcResults_ ? *readCalcResults_ : self.CurrentCalcResults());
  s.WriteStr(HorizInsulationDisplaySymbol);
  s.WriteDouble(ForHorizInsulationThickness.GetValue());
  s.WriteDouble(ForHorizInsulationLength.GetValue());
  s.WriteStr(VertInsulationDisplaySymbol);
  s.WriteDouble(ForVertInsulationThickness.GetValue());
  s.WriteDouble(ForVertInsulationLength.GetValue());
  s.WriteStr(adjacent_);
  self.CurrentRoofLayers().StoreExt(s);
  self.CurrentLayers().StoreExt(s);
}

}  // namespace hqz

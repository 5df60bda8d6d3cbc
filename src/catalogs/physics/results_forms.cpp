// The results forms (StoreExt) of materials layers, components and what
// components hold: what the results file keeps of the current values.
// Computed values are brought up to date before they are written.
#include "catalogs/physics/bc_base.h"
#include "catalogs/physics/bc_items.h"
#include "catalogs/physics/bc_multilayer.h"
#include "catalogs/physics/mat_items.h"
#include "catalogs/physics/mat_layer.h"
#include "catalogs/physics/thermal_bridges.h"
#include "catalogs/physics/wt_requirements.h"
#include "core/collections/object_collection.h"
#include "core/stream/object_stream.h"

namespace hqz {

// The values carry no count of their own, so a reader must already know how many follow the type
// byte.
void TBCQ_EResSetItem::StoreExt(TObjectStream& s) const {
  TLinesItem::StoreExt(s);
  s.WriteByte(typ_);
  for (double v : Values) s.WriteDouble(v);
}

void TCustomBC0::StoreExt(TObjectStream& s) const {
  TSDPPicCatItem::StoreExt(s);
  s.WriteStr(catSymbol_);
  s.WriteByte(humCond_);
  s.WriteByte(IntValueToByte(GetConstrType()));
  // The result set receives the current type just before it is written; though the method is
  // const, this changes the object behind the pointer.
  resultSets_[0]->SetTyp(GetTyp());
  resultSets_[0]->StoreExt(s);
}

void TDatMatLayer::StoreExt(TObjectStream& s) const {
  // Writing a layer has a side effect: its material gets the used flag. Anything that goes by that
  // flag must therefore come after the layers; a layer without a material marks nothing.
  if (TCatMatItem0* m = GetMaterial()) m->ObjectState |= TCatItem::kStateUsed;
  TDatProjectItem::StoreExt(s);
  s.WriteInteger(Id);
  for (double v : {GetD(), GetLambda(), GetDelta(), GetRo(), GetR(), GetRcor(), GetRp(), GetRpcor(), GetCW()})
    s.WriteDouble(v);
}

void TDatDefThermalBridge::StoreExt(TObjectStream& s) const {
  TDatCustomThermalBridge::StoreExt(s);
  s.WriteInteger(typ_);
}

// GetUmax and GetTiRangeStr are evaluated at the time of writing; the other values are taken from
// the fields as they stand.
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

void TCatBCItem::StoreExt(TObjectStream& s) const {
  // The values are read through the getters that bring them up to date.
  auto& self = const_cast<TCatBCItem&>(*this);
  TCustomBC0::StoreExt(s);
  s.WriteCardinal(bcFlags_);
  // All nine values are computed, left to right, before the first is written, so GetU, GetUp and
  // GetD run ahead of the plain getters.
  for (double v :
       {self.GetU(), self.GetUp(), self.GetD(), GetL(), GetH(), GetArea(), GetGlassShare(), GetFGlass(), GetGgl()})
    s.WriteDouble(v);
  s.WriteInteger(GetGlTyp());
  for (double v : {GetEmis(), GetSolAbs(), self.GetFshgl()}) s.WriteDouble(v);
  s.WriteInteger(GetFshglTyp());
  s.WriteInteger(GetExternalSurfaceTyp());
  s.WriteInteger(self.GetCalcNonTransparentQsolTyp());
  s.WriteDouble(self.GetRInsul());
  s.WriteDouble(self.GetDInsul());
  // The bridges, like the errors below, are preceded by their count, 0 when there are none, so
  // that a reader knows where the list ends.
  s.WriteInteger(defBridges_->Count());
  for (int32_t i = 0; i < defBridges_->Count(); ++i) defBridges_->At(i)->StoreExt(s);
  s.WriteDouble(WTUmax);
  s.WriteInteger(wtErrors_->Count());
  for (int32_t i = 0; i < wtErrors_->Count(); ++i) wtErrors_->At(i)->StoreExt(s);
}

void TCatBCMultylayerItem::StoreExt(TObjectStream& s) const {
  auto& self = const_cast<TCatBCMultylayerItem&>(*this);
  // The base form must come first: it runs GetU and the other refreshing getters before the plain
  // fields below are read, and its bytes open this form.
  TCatBCItem::StoreExt(s);
  for (double v : {GetBPG(), GetZ(), GetHSG(), GetHWP(), RPD, RWP, RpWP, RPDcor, RpPDcor, RStr, RpStr, Ri, Re, RL, R,
                   Rpi, Rpe, Rp})
    s.WriteDouble(v);
  s.WriteStr(HorizInsulationDisplaySymbol);
  s.WriteDouble(ForHorizInsulationThickness.Value);
  s.WriteDouble(ForHorizInsulationLength.Value);
  s.WriteStr(VertInsulationDisplaySymbol);
  s.WriteDouble(ForVertInsulationThickness.Value);
  s.WriteDouble(ForVertInsulationLength.Value);
  s.WriteStr(adjacent_);
  self.CurrentRoofLayers().StoreExt(s);
  self.CurrentLayers().StoreExt(s);
}

}  // namespace hqz

/*
 * Reads one failure record and publishes it read-only, mixing its own numbers with values fetched
 * from the component that owns it. The component is looked up through Owner at each call, so its
 * description, symbol and U are current and not stored here.
 */
#include "results/components/res_wt_error.h"

#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "results/components/res_components.h"

namespace hqz {

HQZ_DEFINE_CLASS(TResBCWTError, TDatOrResObject)

void TResBCWTError::Publish(TPropertyTable& t) {
  using E = TResBCWTError;
  t.Float("A", &E::GetA);
  t.String("BCDescription", &E::GetBCDescription);
  t.String("BCDisplaySymbol", &E::GetBCDisplaySymbol);
  t.Float("BCU", &E::GetBCU);
  t.Integer("BuildingWTType", &E::GetBuildingWTType);
  t.Integer("ContextBCTyp", &E::GetContextBCTyp);
  t.Float("dTi", &E::GetdTi);
  t.Float("Te", &E::GetTe);
  t.Float("Ti", &E::GetTi);
  t.String("TiRangeStr", &E::GetTiRangeStr);
  t.Float("Umax", &E::GetUmax);
}

// For Ti 20 and Te -16 this gives 36; the test keeps the no-value marker out of the subtraction.
double TResBCWTError::GetdTi() const { return IsNoValueFloat(ti_) || IsNoValueFloat(te_) ? kNoValueFloat : ti_ - te_; }

TCatResBCItem* TResBCWTError::Component() const { return ClassCast<TCatResBCItem>(Owner); }

std::string TResBCWTError::GetBCDescription() const {
  const TCatResBCItem* bc = Component();
  return bc ? bc->GetDescription() : std::string();
}

std::string TResBCWTError::GetBCDisplaySymbol() const {
  const TCatResBCItem* bc = Component();
  return bc ? bc->GetDisplaySymbol() : std::string();
}

double TResBCWTError::GetBCU() const {
  const TCatResBCItem* bc = Component();
  return bc ? bc->GetU() : kNoValueFloat;
}

// The reads follow the field order of the record, and kMinBytes adds up the same fields with empty
// texts, 45 bytes in all; both change together.
void TResBCWTError::LoadExt(TObjectStream& s) {
  TDatOrResObject::LoadExt(s);
  a_ = s.ReadDouble();
  buildingWTType_ = s.ReadByte();
  contextBCTyp_ = s.ReadInteger();
  s.ReadStringList(roomSymbols_);
  te_ = s.ReadDouble();
  ti_ = s.ReadDouble();
  umax_ = s.ReadDouble();
  tiRange_ = s.ReadStr();
}

}  // namespace hqz

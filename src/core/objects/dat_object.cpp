#include "core/objects/dat_object.h"

#include <algorithm>

#include "core/base/core_globals.h"
#include "core/text/string_table.h"

namespace hqz {

namespace {
constexpr int kStrViewCaption = 1459;  // "Widok w przekroju"
}  // namespace

HQZ_DEFINE_CLASS(TDatOrResObject, TLinesItem)
HQZ_DEFINE_CLASS(TDatObject, TDatOrResObject)
HQZ_DEFINE_CLASS(TResObject, TDatOrResObject)

void TDatOrResObject::NotifyIfNeeded() {
  if (NeedsCalc()) CanNotify();
}

void TDatOrResObject::GetViewCaption(int32_t index, std::string& text) const {
  std::string view;
  GetViewText(index, view);
  text = LoadStr(kStrViewCaption) + ": " + view;
}

void TDatOrResObject::LoadOwned(TStreamableObject* owner, TObjectStream& stream) {
  Owner = owner;
  LoadExt(stream);
}

void TDatObject::SetCalcState(bool reset) { CalcStamp = reset ? 0 : std::max(CoreGlobals().DataVersion, CalcStamp); }

void TDatObject::NotifyChanged() { CanNotify(); }

void TDatObject::DataChanged() {
  SetCalcState(false);
  if (!(Flags & kNoRootRecalc)) RecalcRoot();
  NotifyChanged();
}

void TDatObject::EndUpdate() {
  // An unbalanced EndUpdate must not leave the counter below 0, where the
  // next BeginUpdate would not lock.
  if (UpdateCount > 0) --UpdateCount;
}

void TResObject::LoadExt(TObjectStream& stream) {
  TDatOrResObject::LoadExt(stream);
  Loaded = true;
}

}  // namespace hqz

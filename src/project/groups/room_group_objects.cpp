/*
 * Works out the internal heat gains of a group of flats and moves the inputs behind them to and
 * from the room-group module's two records. GetGroupGains yields gain rates and CalcInternalGains
 * the current month's row, and both take their per-flat inputs through PerFlat. That method
 * chooses between the formula's value, the parent's value and a default, led by the table kPerFlat
 * and the flat size. Store and Load must visit the two records in the same order, because the
 * values follow one another in the stream.
 */
#include "project/groups/room_group_objects.h"

#include "core/base/exception.h"
#include "core/objects/published.h"
#include "core/objects/streamable.h"
#include "project/buildparts/build_part_globals.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/groups/room_group.h"
#include "records/binding/field.h"
#include "records/binding/record.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatEoRoomGroup, TDatEo0, .Code = 0x0400026B)
HQZ_DEFINE_CLASS(TDatEcerHRoomGroup, TDatEcerH, .Code = 0x0400026F)
HQZ_DEFINE_CLASS(TDatEcerCRoomGroup, TDatEcerC, .Code = 0x04000272)

namespace {

using E = TDatEoRoomGroup;

// The upper bounds of the small and the medium flats [m2 per flat].
constexpr double kSmallBelow = 49.99, kMediumBelow = 99.99;

// A per-flat input: its value and formula text, the field that evaluates
// the formula, the parent's values by size class and the defaults.
struct TPerFlatInput {
  double E::*Stored;
  std::string E::*Formula;
  const char* Field;
  // The parent's getters and the defaults are both indexed by the result of SizeClass, so their
  // order must stay small, medium, large.
  double (TDatEo::*ByClass[3])() const;
  double Defaults[3];
};

const TPerFlatInput kPerFlat[] = {
    {&E::D_QHW, &E::D_ForQHW, "PF_QHW", {&TDatEo::QHW50, &TDatEo::QHW50_100, &TDatEo::QHW100}, {25, 25, 25}},
    {&E::D_Qc, &E::D_ForQc, "PF_Qc", {&TDatEo::Qc50, &TDatEo::Qc50_100, &TDatEo::Qc100}, {110, 110, 110}},
    {&E::D_Qlight,
     &E::D_ForQlight,
     "PF_Qlight",
     {&TDatEo::Qlight50, &TDatEo::Qlight50_100, &TDatEo::Qlight100},
     {15, 30, 45}},
    {&E::D_Qel, &E::D_ForQel, "PF_Qel", {&TDatEo::Qel50, &TDatEo::Qel50_100, &TDatEo::Qel100}, {95, 95, 95}},
};
// Row numbers of kPerFlat. They must follow the order of its rows, or a getter such as Qc() would
// return another input.
constexpr int kQHW = 0, kQc = 1, kQlight = 2, kQel = 3;

// The records of a group's energy object; a group's object is neither read
// nor written without the room-group module.
TDM_DatRoomGroup& GroupModule() {
  TDM_DatRoomGroup* module = DM_DatRoomGroup();
  if (!module) throw EStreamError("Room groups cannot be read or written without the room-group module");
  return *module;
}

// A missing operand of the month's gains counts as 0.
double Known(double v) { return IsNoValueFloat(v) ? 0 : v; }
// Returns a double, so the resident count enters the gain products as floating point and a missing
// count as 0.
double Known(int32_t v) { return IsNoValueInt(v) ? 0 : v; }

}  // namespace

// The D_ names publish the stored fields, the plain names the effective values worked out by the
// methods: D_QHW is what was entered, QHW what the calculation uses.
void TDatEoRoomGroup::Publish(TPropertyTable& t) {
  t.Integer("Nres", &E::Nres);
  t.Float("ResHG", &E::ResHG);
  t.Float("ResHWHG", &E::ResHWHG);
  t.Float("QlightChild", &E::QlightChild);
  t.Integer("FlatsWithChild", &E::FlatsWithChild);
  t.Add(FieldProp<&E::D_QHW>("D_QHW", TPropKind::Float));
  t.Add(FieldProp<&E::D_ForQHW>("D_ForQHW", TPropKind::String));
  t.Float("QHW", &E::QHW);
  t.Add(FieldProp<&E::D_Qc>("D_Qc", TPropKind::Float));
  t.Add(FieldProp<&E::D_ForQc>("D_ForQc", TPropKind::String));
  t.Float("Qc", &E::Qc);
  t.Add(FieldProp<&E::D_Qlight>("D_Qlight", TPropKind::Float));
  t.Add(FieldProp<&E::D_ForQlight>("D_ForQlight", TPropKind::String));
  t.Float("Qlight", &E::Qlight);
  t.Add(FieldProp<&E::D_Qel>("D_Qel", TPropKind::Float));
  t.Add(FieldProp<&E::D_ForQel>("D_ForQel", TPropKind::String));
  t.Float("Qel", &E::Qel);
}

TDatRoomGroup* TDatEoRoomGroup::GetRoomGroup() const { return ClassCast<TDatRoomGroup>(OwnerPart()); }

// ---- per-flat inputs ----

int TDatEoRoomGroup::SizeClass() const {
  TDatRoomGroup* group = GetRoomGroup();
  const double a = group ? group->GetAreaPerFlat() : kNoValueFloat;
  // No group or no area counts as small. The bounds belong to the class above: 49.98 gives 0,
  // 49.99 gives 1 and 99.99 gives 2.
  if (IsNoValueFloat(a) || a < kSmallBelow) return 0;
  return a < kMediumBelow ? 1 : 2;
}

double TDatEoRoomGroup::PerFlat(int input) const {
  const TPerFlatInput& in = kPerFlat[input];
  // The formula text decides, not the number: a value left in the stored field is ignored once its
  // text is blank.
  if (!IsBlankFormula(this->*in.Formula)) {
    // Evaluates the formula again only while the object needs calculating, and writes the result
    // into the stored field, hence the const_cast in a const getter. Without the module the stored
    // value is returned as it stands.
    if (TDM_DatRoomGroup* module = DM_DatRoomGroup(); module && NeedsCalc())
      if (TCustomQKField* field = module->R_DataEo2025().FindField(in.Field))
        field->RecalculateFormulaFor(const_cast<E*>(this));
    return this->*in.Stored;
  }
  const int size = SizeClass();
  // An absent parent, or one that is not a TDatEo, leads to the defaults. For lighting at 70 m2
  // per flat the class is 1, giving the parent's Qlight50_100, or 30 without such a parent.
  const auto* parent = dynamic_cast<const TDatEo*>(GetParentEo());
  return parent ? (parent->*in.ByClass[size])() : in.Defaults[size];
}

double TDatEoRoomGroup::QHW() const { return PerFlat(kQHW); }
double TDatEoRoomGroup::Qc() const { return PerFlat(kQc); }
double TDatEoRoomGroup::Qlight() const { return PerFlat(kQlight); }
double TDatEoRoomGroup::Qel() const { return PerFlat(kQel); }

// ---- gains ----

TGroupGains TDatEoRoomGroup::GetGroupGains() const {
  const TDatRoomGroup* group = GetRoomGroup();
  const double n = group ? group->FlatsNo() : kNoValueFloat;
  const double r = IntValueToFloat(Nres());
  TGroupGains g;
  g.Persons = MulValues(ResHG(), r);
  g.HotWater = MulValues(ResHWHG(), r);
  // Residents' and flats' shares are added here: 3 residents at 10 and 2 flats at 25 give 30 + 50
  // = 80.
  AddToFloatValue(g.HotWater, MulValues(n, QHW()));
  g.Cooking = MulValues(n, Qc());
  // The children's addition applies to every flat of the group: 2 flats with 30 and an addition of
  // 15 give 90.
  g.Lighting = MulValues(n, HasFlatsWithChildren() ? AddValues(Qlight(), QlightChild()) : Qlight());
  g.Devices = MulValues(n, Qel());
  return g;
}

void TDatEoRoomGroup::CalcInternalGains() {
  const int32_t month = BuildPartGlobals().CalcMonth;
  TECalcResItem& row = GetECalcRow(month);
  const TDatRoomGroup* group = GetRoomGroup();
  // Without heated rooms the gain columns of the row are left as they are.
  if (group && group->HasHeatedRooms) {
    // Turns rates into the month's energy. 80 W of hot water gains over 30 days, 2592000 s, make
    // 207.36 MJ; a missing month length makes all the gains 0.
    const double t = Known(BuildPartEoMonthSeconds());
    const double n = group->FlatsNo(), residents = Known(Nres());
    const double c = HasFlatsWithChildren() ? 1 : 0;
    row.QHGl = residents * Known(ResHG()) * t;
    row.QHGcw = (residents * Known(ResHWHG()) + Known(QHW()) * n) * t;
    row.QHGc = n * Known(Qc()) * t;
    row.QHGos = n * (c * Known(QlightChild()) + Known(Qlight())) * t;
    row.QHGel = n * Known(Qel()) * t;
  }
  // Comes after the gains and runs without heated rooms too. CalcSeasonalEnergyMonth has by then
  // added the rooms' losses and solar gains to this row.
  CalcMonth();
}

// ---- records ----
// The seasonal-demand part's own handling goes through the energy-need
// module's records; the group's object goes through its module's alone.

void TDatEoRoomGroup::NotifyChanged() {
  TCustomDatE::NotifyChanged();
  if (TDM_DatRoomGroup* module = DM_DatRoomGroup()) {
    module->R_DataEo2025().RecalculateFormulasOf(this);
    module->R_DataEo13790().RecalculateFormulasOf(this);
  }
}

void TDatEoRoomGroup::Store(TObjectStream& s) const {
  // Fetched before anything is written, so a missing module throws without leaving half an object
  // in the stream.
  TDM_DatRoomGroup& module = GroupModule();
  auto* self = const_cast<E*>(this);
  module.R_DataEo2025().StoreValuesOf(s, self);
  module.R_DataEo13790().StoreValuesOf(s, self);
}

void TDatEoRoomGroup::Load(TObjectStream& s) {
  TDM_DatRoomGroup& module = GroupModule();
  // Same order as in Store; swapping the two records would read one's values into the other.
  module.R_DataEo2025().LoadValuesOf(s, this, false, false);
  module.R_DataEo13790().LoadValuesOf(s, this, false, false);
}

void TDatEoRoomGroup::StoreExt(TObjectStream& s) const {
  TCustomDatE::StoreExt(s);
  TDM_DatRoomGroup& module = GroupModule();
  auto* self = const_cast<E*>(this);
  module.R_DataEo2025().StoreResultTextsOf(s, self);
  module.R_DataEo13790().StoreResultTextsOf(s, self);
}

bool TDatEoRoomGroup::IsEmpty() const {
  TDM_DatRoomGroup* module = DM_DatRoomGroup();
  // Counts as empty without the module, where Store would throw. Otherwise both records have to be
  // empty.
  if (!module) return true;
  auto* self = const_cast<E*>(this);
  return module->R_DataEo2025().IsEmptyFor(self, false, true) && module->R_DataEo13790().IsEmptyFor(self, false, true);
}

void TDatEoRoomGroup::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  // Creates the target only when the caller passes none; an object passed in is filled instead.
  if (!dest) dest = std::make_unique<TDatEoRoomGroup>();
  TCustomDatE::GetCopy(dest);
  TDM_DatRoomGroup* module = DM_DatRoomGroup();
  // Without the module only the base part is copied, and no exception is thrown.
  if (!module) return;
  auto* self = const_cast<E*>(this);
  module->R_DataEo2025().CopyValues(self, dest.get(), false);
  module->R_DataEo13790().CopyValues(self, dest.get(), false);
}

}  // namespace hqz

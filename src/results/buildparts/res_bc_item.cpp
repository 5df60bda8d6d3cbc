/*
 * Reads the components placed in a room from the results stream and offers their values by name
 * through property tables. Loading nests: a TResBCItem_InRoom reads its TResBCItem inline, which
 * reads a TResZac when a boolean in the stream says so. The order of the reads is the stream
 * layout and must not change.
 */
#include "results/buildparts/res_bc_item.h"

#include <initializer_list>

#include "core/stream/object_stream.h"
#include "results/buildparts/res_props.h"

namespace hqz {

HQZ_DEFINE_CLASS(TResZac, TCustomZac)
HQZ_DEFINE_CLASS(TResBCItem, TResProjectGraphItem)
HQZ_DEFINE_CLASS(TResBCItem_InRoom, TResObject, .Code = 0x8400025Eu)

void TResZac::LoadExt(TObjectStream& s) {
  TCustomZac::LoadExt(s);
  // The members are visited in the order written, which is their order in the stream; sorting the
  // list would put values into the wrong members without any error.
  for (double TResZac::*m :
       {&TResZac::L, &TResZac::L1, &TResZac::L2, &TResZac::L3, &TResZac::H, &TResZac::Alfa, &TResZac::Z})
    this->*m = s.ReadDouble();
  SetKinds(s.ReadByte());
}

void TResZac::Publish(TPropertyTable& t) {
  static const std::pair<const char*, double TResZac::*> kDoubles[] = {
      {"L", &TResZac::L}, {"L1", &TResZac::L1},     {"L2", &TResZac::L2}, {"L3", &TResZac::L3},
      {"H", &TResZac::H}, {"Alfa", &TResZac::Alfa}, {"Z", &TResZac::Z}};
  PublishMembers(t, kDoubles);
}

TResBCItem::TResBCItem() = default;
TResBCItem::~TResBCItem() = default;

// The flag alone is enough; without it the type number decides. With BCFlags 0, type 3 counts as
// outside and type 2 does not.
bool TResBCItem::IsToOutside() const {
  if (BCFlags & kFlagOutside) return true;
  switch (GetTyp()) {
    case 1:
    case 3:
    case 4:
    case 5:
    case 6:
    case 9:
    case 11:
    case 12:
    case 13:
    case 15:
    case 16: return true;
    default: return false;
  }
}

void TResBCItem::LoadExt(TObjectStream& s) {
  TResProjectGraphItem::LoadExt(s);
  using B = TResBCItem;
  ItemTag = s.ReadCardinal();
  BCFlags = s.ReadInteger();
  insertLevel_ = s.ReadByte();
  orient_ = s.ReadByte();
  for (double B::*m : {&B::L_F, &B::L_Faxis, &B::L_FAdd, &B::H, &B::Haxis, &B::HAdd}) this->*m = s.ReadDouble();
  No = s.ReadInteger();
  for (double B::*m : {&B::Z, &B::Alfa, &B::Ek, &B::Uk, &B::dUtb, &B::Ukc}) this->*m = s.ReadDouble();
  // Dropped before the boolean is read, so an item loaded again without shading does not keep the
  // earlier one.
  shading_.reset();
  if (s.ReadBoolean()) {
    shading_ = std::make_unique<TResZac>();
    // The shading lies in the middle of the item's own fields: it must read exactly its part, or
    // D, F and Fc start at the wrong place.
    shading_->LoadOwned(this, s);
  }
  for (double B::*m : {&B::D, &B::F, &B::Fc}) this->*m = s.ReadDouble();
}

void TResBCItem::Publish(TPropertyTable& t) {
  using B = TResBCItem;
  static const std::pair<const char*, double B::*> kDoubles[] = {{"L_F", &B::L_F},       {"L_Faxis", &B::L_Faxis},
                                                                 {"L_FAdd", &B::L_FAdd}, {"H", &B::H},
                                                                 {"Haxis", &B::Haxis},   {"HAdd", &B::HAdd},
                                                                 {"Z", &B::Z},           {"Alfa", &B::Alfa},
                                                                 {"Ek", &B::Ek},         {"Uk", &B::Uk},
                                                                 {"dUtb", &B::dUtb},     {"Ukc", &B::Ukc},
                                                                 {"D", &B::D},           {"F", &B::F},
                                                                 {"Fc", &B::Fc}};
  PublishMembers(t, kDoubles);
  t.Add(MemberProp("No", &B::No));
  t.Integer("InsertLevel", &B::GetInsertLevel);
  t.Integer("Orient", &B::GetOrient);
}

// The component exists before any load because the forwarding getters do not test for null.
TResBCItem_InRoom::TResBCItem_InRoom() : component_(std::make_unique<TResBCItem>()) {}
TResBCItem_InRoom::~TResBCItem_InRoom() = default;

void TResBCItem_InRoom::LoadExt(TObjectStream& s) {
  TResObject::LoadExt(s);
  // A new component takes the place of the old one, so no earlier values remain; a reference taken
  // from Component() before the load is no longer valid.
  component_ = std::make_unique<TResBCItem>();
  component_->LoadOwned(this, s);
  ReductionFactor = s.ReadDouble();
  OtherRoomSymbol = s.ReadStr();
  using I = TResBCItem_InRoom;
  for (double I::*m : {&I::TeH, &I::TeHho, &I::dTH, &I::HTbtr, &I::Qt, &I::Qtho}) this->*m = s.ReadDouble();
  heatOffType_ = s.ReadByte();
}

void TResBCItem_InRoom::Publish(TPropertyTable& t) {
  using I = TResBCItem_InRoom;
  static const std::pair<const char*, double I::*> kOwn[] = {{"TeH", &I::TeH}, {"TeHho", &I::TeHho},
                                                             {"dTH", &I::dTH}, {"HTbtr", &I::HTbtr},
                                                             {"Qt", &I::Qt},   {"Qtho", &I::Qtho}};
  PublishMembers(t, kOwn);
  t.Integer("HeatOffType", &I::GetHeatOffType);
  t.Integer("InsertLevel", &I::GetInsertLevel);
  t.String("DisplaySymbol", &I::GetDisplaySymbol);
  t.Integer("Orient", &I::GetOrient);
  // The component's values by the same names.
  using B = TResBCItem;
  static const std::pair<const char*, double B::*> kOfComponent[] = {
      {"L_F", &B::L_F}, {"H", &B::H},   {"Z", &B::Z},   {"Alfa", &B::Alfa}, {"Ek", &B::Ek},  {"D", &B::D},
      {"F", &B::F},     {"Fc", &B::Fc}, {"Uk", &B::Uk}, {"dUtb", &B::dUtb}, {"Ukc", &B::Ukc}};
  for (const auto& entry : kOfComponent) {
    // Copied into the lambda by value, as a reference to m would dangle once this loop step ends.
    double B::*m = entry.second;
    // Goes through Component() at each read, so the value follows a component replaced by a later
    // load.
    t.Add(FloatProp<I>(entry.first, [m](const I& item) { return item.Component().*m; }));
  }
  t.Integer("No", &I::GetNo);
}

}  // namespace hqz

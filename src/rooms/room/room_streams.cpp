// The room's records: the project-file record of every version (written in
// the newest form), the record of the old program generation and the record
// in the results file.
#include <cstdio>

#include "core/stream/object_stream.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"
#include "energy/certificate/part_ecers.h"
#include "project/buildparts/build_part_stand_ins.h"
#include "project/common/dat_common.h"
#include "records/fields/field_boolean.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/divide_to.h"
#include "rooms/room/rad_in_room.h"
#include "rooms/room/room_air_items.h"
#include "rooms/room/room_bridges.h"
#include "rooms/room/room_vent_system.h"

namespace hqz {
namespace {

// Stream versions of the project file (0 the newest).
constexpr int kVersion400 = -4;
// Versions count up towards 0, so a test for at least kVersion460 holds for -1 and 0, and fails
// for -2 and older.
constexpr int kVersion450 = -2;
constexpr int kVersion460 = -1;
constexpr int kVersion470 = 0;
// The collection form's delta, written whatever it is.
constexpr int32_t kResultsDelta = 10;
// A bridge's record takes at least this many bytes.
constexpr int64_t kMinBridgeBytes = 4;

// Gives null for an item of another class, so callers test the result before using it.
TDatBCItem_InRoom* EntryAt(const TObjectCollection& list, int32_t i) {
  return ClassCast<TDatBCItem_InRoom>(list.At(i));
}

// The old form's use-type byte: 0 and anything unknown 90, 1 70, 2..22 the value - 2.
int32_t OldUseType(uint8_t b) {
  if (b == 1) return 70;
  if (b >= 2 && b <= 22) return b - 2;
  return 90;
}

// The old form's heating-type byte: 0, 1, 2, 3, 4 become 0, 2, 4, 7, 8; others stay.
int32_t OldHeatingType(uint8_t b) {
  static constexpr int32_t kMap[] = {0, 2, 4, 7, 8};
  return b < 5 ? kMap[b] : b;
}

// Turns a number of the old record into the text a formula field holds; the trim removes any
// padding.
std::string Fixed(double value, int decimals) { return TrimStr(FloatValueToStr(0, decimals, value)); }

}  // namespace

// ---- the project-file record ----

void TDatRoom::Load(TObjectStream& s) {
  // The fields are read by position, without tags, so order and widths must match Store. A field
  // that some versions lack needs a version test, or everything after it is read from the wrong
  // place.
  TCustomDatBuildPart::Load(s);
  const int version = s.Version;
  // Versions -1 and 0 carry the room type. For older records it is taken from GetTyp() and nothing
  // is read.
  if (version >= kVersion460) RoomType = s.ReadInteger();
  else RoomType = GetTyp();
  (void)s.ReadStr();
  SetTreeLevel(s.ReadWord());
  RoomFlags = s.ReadInteger();
  roomTypeStr_ = s.ReadStr();
  SetD_LikeItemDisplaySymbol(s.ReadStr());
  SetRemarks(s.ReadStr());
  D_ForTiH = s.ReadStr();
  BalanceTiH = s.ReadDouble();
  SetD_ForFloorLevel(s.ReadStr());
  SetD_ForF(s.ReadStr());
  D_ForHs = s.ReadStr();
  SetD_ForV(s.ReadStr());
  SetD_ForP(s.ReadStr());
  SetD_ForA(s.ReadStr());
  SetD_ForQhgadd(s.ReadStr());
  storey_ = s.ReadByte();
  D_Tight = s.ReadInteger();
  D_ForN50 = s.ReadStr();
  SetD_UseType(s.ReadByte());
  SetD_HeatingType(s.ReadByte());
  SetD_ConstrType(s.ReadByte());
  SetD_HeatImpairment(s.ReadByte());
  SetRoomForHeatingTime(s.ReadStr());
  SetRoomForHeatImpairmentdT(s.ReadStr());
  // Only records before the newest version hold this text. Store does not write it, so reading it
  // for version 0 would swallow the next field.
  if (version < kVersion470) SetD_ScheduleH(s.ReadStr());
  // The valve-increase inputs are read and then left to the common data.
  (void)s.ReadInteger();
  (void)s.ReadStr();
  D_RadTVIncF = kNoValueInt;
  SetD_ForRadTVIncFProc("");
  D_RadTVIncFProc = kNoValueFloat;
  SetD_ForQHEAddQProc(s.ReadStr());
  SetD_ForQHEAddQ(s.ReadStr());
  // Kept as read and written back by Store, so the contents survive a load and save.
  for (uint8_t& b : ReservedBytes) b = s.ReadByte();
  if (version >= kVersion460) SetD_ForCmA(s.ReadStr());
  components_.Load(s);
  // Only an entry's own read gives it bridge slots: what follows adds none.
  const bool entryBridges = ReownEntries();
  // The components must be loaded by now, because each bridge names its owner by a position in
  // that list. Records of version -4 and older have no bridge list at this place.
  if (version > kVersion400) LoadBridges(s);
  airItems_.Load(s);
  shares_.Load(s);
  emitters_.Load(s);
  if (version >= kVersion450) LoadECerInPart(ecer_, s);
  if (version >= kVersion470) {
    SetD_ForTiC(s.ReadStr());
    BalanceTiC = s.ReadDouble();
    SetD_CoolingType(s.ReadByte());
    LoadGainsInPart(heatGains_, s);
  } else {
    // Older records hold no cooling data. Setting the fields here keeps values the room had before
    // the load from remaining.
    SetD_ForTiC("");
    BalanceTiC = kNoValueFloat;
    SetD_CoolingType(kNoValueInt);
  }
  AfterLoad(entryBridges);
}

void TDatRoom::LoadBridges(TObjectStream& s) {
  const int32_t count = s.ReadInteger();
  if (count < 1) return;
  // Checked before anything is allocated for the bridges: a count of 1000 stands for at least 4000
  // bytes of records.
  s.CheckCount(count, kMinBridgeBytes);
  for (int32_t i = 0; i < count; ++i) {
    auto bridge = std::make_unique<TDatThermalBridge>();
    bridge->Load(s);
    const int32_t index = bridge->OwnerIndex();
    // With 5 components, 0 to 4 name an entry, while -1 or 5 leaves the bridge with the room
    // itself as owner.
    TDatBCItem_InRoom* entry = index >= 0 && index < components_.Count() ? EntryAt(components_, index) : nullptr;
    // The list takes over the bridge and the local pointer is empty after the move, so the owner
    // is set through the pointer Add returns.
    TDatThermalBridge* raw = bridges_.Add(std::move(bridge));
    if (raw) raw->SetOwner(entry ? static_cast<TStreamableObject*>(entry) : this);
  }
}

void TDatRoom::AfterLoad(bool entryBridges) {
  // The bridges the entries' slots read go to the room's list, those of an
  // owner outside the list go.
  if (entryBridges)
    for (int32_t i = 0; i < components_.Count(); ++i)
      if (TDatBCItem_InRoom* entry = EntryAt(components_, i); entry && entry->Bridges()) {
        // Relinking needs the complete component list, so it waits until all entries are read, and
        // it comes before the room's list adopts the bridges.
        entry->Bridges()->RelinkAfterLoad(components_);
        entry->Bridges()->AdoptInto(bridges_);
      }
  // MovedBeyond treats a missing last value as not moved, so the first recalculation after a load
  // does not mark neighbours outdated because of temperature, storey height or the load for
  // shares.
  LastTiH = LastHs = LastQHLForShare = LastQHLForShareCalc = kNoValueFloat;
  ReownAllButEntries();
}

void TDatRoom::Store(TObjectStream& s) const {
  // There is no version test here: the newest layout is written, and it must stay in step with the
  // version 0 path of Load.
  TCustomDatBuildPart::Store(s);
  s.WriteInteger(RoomType);
  // Holds the place of the text that Load reads and drops.
  s.WriteStr("");
  s.WriteWord(static_cast<uint16_t>(GetTreeLevel()));
  s.WriteInteger(RoomFlags);
  s.WriteStr(roomTypeStr_);
  s.WriteStr(GetD_LikeItemDisplaySymbol());
  s.WriteStr(GetRemarks());
  s.WriteStr(D_ForTiH);
  s.WriteDouble(BalanceTiH);
  s.WriteStr(GetD_ForFloorLevel());
  s.WriteStr(GetD_ForF());
  s.WriteStr(D_ForHs);
  s.WriteStr(GetD_ForV());
  s.WriteStr(GetD_ForP());
  s.WriteStr(GetD_ForA());
  s.WriteStr(GetD_ForQhgadd());
  s.WriteByte(storey_);
  s.WriteInteger(D_Tight);
  s.WriteStr(D_ForN50);
  s.WriteByte(IntValueToByte(GetD_UseType()));
  s.WriteByte(IntValueToByte(GetD_HeatingType()));
  s.WriteByte(IntValueToByte(GetD_ConstrType()));
  s.WriteByte(IntValueToByte(GetD_HeatImpairment()));
  s.WriteStr(GetRoomForHeatingTime());
  s.WriteStr(GetRoomForHeatImpairmentdT());
  // Load reads this number and the text after it without keeping them, but both must be written to
  // keep the later fields in place.
  s.WriteInteger(D_RadTVIncF);
  s.WriteStr(GetD_ForRadTVIncFProc());
  s.WriteStr(GetD_ForQHEAddQProc());
  s.WriteStr(GetD_ForQHEAddQ());
  for (uint8_t b : ReservedBytes) s.WriteByte(b);
  s.WriteStr(GetD_ForCmA());
  components_.Store(s);
  StoreBridges(s);
  airItems_.Store(s);
  shares_.Store(s);
  emitters_.Store(s);
  StoreECerInPart(ecer_, s);
  s.WriteStr(GetD_ForTiC());
  s.WriteDouble(BalanceTiC);
  s.WriteByte(IntValueToByte(GetD_CoolingType()));
  StoreGainsInPart(heatGains_, s);
}

// Only the bridges the user typed: the automatic ones are generated again.
void TDatRoom::StoreBridges(TObjectStream& s) const {
  // The count comes before the records, so both loops must use the same condition. Of 5 bridges
  // with 2 that can be deleted, the stream gets the number 2 and two records.
  int32_t count = 0;
  for (int32_t i = 0; i < bridges_.Count(); ++i)
    if (auto* b = ClassCast<TDatThermalBridge>(bridges_.At(i)); b && b->CanDelete()) ++count;
  s.WriteInteger(count);
  for (int32_t i = 0; i < bridges_.Count(); ++i)
    if (auto* b = ClassCast<TDatThermalBridge>(bridges_.At(i)); b && b->CanDelete()) b->Store(s);
}

// ---- the record of the old program generation ----

void TDatRoom::Load16(TObjectStream& s) {
  (void)s.ReadInteger();
  // The discarded reads around here step over values the room does not keep. Each one must stay,
  // because it brings the stream to the next field.
  TSDCatItem::Load16(s);
  components_.Load16(s);
  (void)s.ReadWord();
  emitters_.Load16(s);
  (void)s.ReadWord();
  {
    // The old list goes into a temporary collection, and only the display symbol of each item is
    // carried into a new share. An item of neither class still yields a share, with no symbol set
    // here.
    TObjectCollection old;
    old.Load16(s);
    shares_.FreeAll();
    for (int32_t i = 0; i < old.Count(); ++i) {
      auto share = std::make_unique<TDatDivideTo>();
      if (auto* item = dynamic_cast<TCatItem*>(old.At(i))) share->SetD_DisplaySymbol(item->GetDisplaySymbol());
      else if (auto* share16 = dynamic_cast<TDatDivideTo*>(old.At(i)))
        share->SetD_DisplaySymbol(share16->GetDisplaySymbol());
      shares_.Add(std::move(share));
    }
  }
  (void)s.ReadWord();
  char like[16];
  // The number 12 is padded to width 5 and then trimmed, which gives the symbol "12".
  std::snprintf(like, sizeof like, "%5d", static_cast<int>(s.ReadSmallInt()));
  SetD_LikeItemDisplaySymbol(TrimStr(like));
  storey_ = s.ReadByte();
  SetD_UseType(OldUseType(s.ReadByte()));
  SetD_HeatingType(OldHeatingType(s.ReadByte()));
  (void)s.ReadReal48();
  // Six-byte Pascal reals. The ones kept here serve below as a fallback for blank formula texts.
  D_TiH = s.ReadReal48();
  (void)s.ReadReal48();
  D_F = s.ReadReal48();
  D_Hs = s.ReadReal48();
  for (int i = 0; i < 4; ++i) (void)s.ReadReal48();
  D_Qhgadd = s.ReadReal48();
  for (int i = 0; i < 3; ++i) (void)s.ReadReal48();
  (void)s.ReadByte();
  (void)s.ReadReal48();
  airItems_.Load16(s);
  (void)s.ReadWord();
  D_ForTiH = s.ReadStr8();
  SetD_ForF(s.ReadStr8());
  D_ForHs = s.ReadStr8();
  SetD_ForQhgadd(s.ReadStr8());
  // A typed formula wins, and only a blank one is replaced by the number read above: a D_TiH of 20
  // becomes "20". Two of the fields are written without decimals, the other two with one.
  if (IsBlankFormula(D_ForTiH)) D_ForTiH = Fixed(D_TiH, 0);
  if (IsBlankFormula(GetD_ForF())) SetD_ForF(Fixed(D_F, 1));
  if (IsBlankFormula(D_ForHs)) D_ForHs = Fixed(D_Hs, 1);
  if (IsBlankFormula(GetD_ForQhgadd())) SetD_ForQhgadd(Fixed(D_Qhgadd, 0));

  ReownCompanions();
  // Runs from the end, so that removing an emitter does not shift the positions still to be
  // visited.
  for (int32_t i = emitters_.Count() - 1; i >= 0; --i)
    if (!emitters_.At(i) || emitters_.At(i)->IsEmpty()) emitters_.AtFree(i);
  const TDM_DatCommon* common = DM_DatCommon();
  const bool radSelect = common && common->PF_RadSelect && common->PF_RadSelect->GetAsBoolean();
  // Set when emitters remain, or when the common setting is off and the room is heated. It must
  // follow the removal of empty emitters and precede AddDefaultEmitter, since both can change the
  // count it tests. Missing common data counts as the setting being off.
  SetFlagBit(kSelectRad, emitters_.Count() > 0 || (!radSelect && IsHeatedPart()));
  SetVentSystem(std::make_unique<TDatRoomVentSystem>());
  GetVentSystem()->Owner = this;
  AddDefaultEmitter();
  BalanceTiH = BalanceTiC = kNoValueFloat;
  // The room type: the first type (from the second on) whose caption the description holds.
  const std::string description = AnsiUpperCase(GetD_Description());
  // The description is passed in upper case. Without a hook, with a blank description or with no
  // match, RoomType stays as it was.
  if (const auto& inText = RoomModuleHooks().RoomTypeInText; inText && !IsBlankStr(description))
    if (const int32_t type = inText(description); !IsNoValueInt(type)) RoomType = type;
}

// ---- the results record ----

void TDatRoom::StoreResults(TObjectStream& s) const {
  auto d = [&s](double v) { s.WriteDouble(v); };
  // Where Store writes the input texts, this record mostly takes its numbers from the getters. The
  // order is fixed here too, since no field is tagged.
  TCustomDatBuildPart::StoreResults(s);
  s.WriteInteger(RoomType);
  s.WriteInteger(RoomFlags);
  s.WriteStr(GetRoomTypeStr());
  s.WriteInteger(GetRadTVIncF());
  d(GetRadTVIncFProc());
  d(GetFloorLevel());
  d(GetHs());
  d(GetHK());
  d(GetTGrad());
  d(GetFhcor());
  d(d1);
  d(d2);
  d(GetP());
  d(GetA());
  d(GetHTbtr());
  s.WriteInteger(GetStorey());
  d(GetQHLForShare());
  d(GetQTfhForBuilding());
  d(GetQForBuilding());
  d(GetQfhForBuilding());
  d(GetQHLForBuilding());
  d(GetQhgOldPerm3());
  d(GetC_CmAH());
  components_.StoreExt(s);
  airItems_.StoreExt(s);
  shares_.StoreExt(s);
  // The emitters to be selected, only when the room selects them.
  std::vector<const TStreamableObject*> emitters;
  if (EmitterSelection)
    for (int32_t i = 0; i < emitters_.Count(); ++i)
      if (auto* e = dynamic_cast<const TDatRad_InRoom*>(emitters_.At(i)); e && !e->Item().GetRemoved())
        emitters.push_back(e);
  // The head of a collection written by hand: two emitters give 2, 2 and 10, followed by their two
  // records. If the room selects no emitters, the counts are 0 and no record follows.
  s.WriteInteger(static_cast<int32_t>(emitters.size()));
  s.WriteInteger(static_cast<int32_t>(emitters.size()));
  s.WriteInteger(kResultsDelta);
  for (const TStreamableObject* e : emitters) s.PutExt(*e);
  // A second collection head in the same form, with no items, keeps its place in the record.
  s.WriteInteger(0);
  s.WriteInteger(0);
  s.WriteInteger(kResultsDelta);
  StoreECerResultsInPart(ecer_, s);
  d(GetHeatingSetBackReduction());
  d(GetCoolingSetBackReduction());
}

}  // namespace hqz

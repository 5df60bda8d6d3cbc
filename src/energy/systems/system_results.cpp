/*
 * Builds the field tables of the results records and writes and reads the records by them. Each
 * StoreExt calls its base class first and then StoreResFields with the table of its own level,
 * which reads the object's published properties by name. ReadResFields walks the same tables and
 * appends one value per field, so a table's order is the file's order and also fixes where a value
 * is found afterwards. The tables are built on first use and then shared, and taking a parent's
 * address builds the parent first.
 */
#include "energy/systems/system_results.h"

#include <cmath>

#include "core/objects/streamable.h"
#include "core/stream/object_stream.h"
#include "core/values/no_value.h"
#include "energy/systems/c_system.h"
#include "energy/systems/e_system.h"
#include "energy/systems/h_system.h"
#include "energy/systems/l_system.h"
#include "energy/systems/v_system.h"
#include "energy/systems/w_system.h"

namespace hqz {

namespace {

using K = TResFieldKind;
// Compared with the stream's Version: a file of version -2 lacks a field marked with this, one of
// version -1 holds it.
constexpr int kResults460 = -1;

// A field published under its own name on both sides.
TResField Same(const std::string& name, K kind = K::Double) { return {name, kind, name}; }
// A field not published on the result side.
TResField Hidden(const std::string& name, double (*special)(const TStreamableObject&), int fromVersion = -99) {
  // The kind is fixed to Double because StoreResFields writes whatever a special function returns
  // as a double.
  return {name, K::Double, "", special, fromVersion};
}

// The cast is unchecked, so this and SystemsOwnerOf may be used only in tables written for
// systems. Either may answer null, which the callers turn into no value.
const IDatECerOwner* OwnerOf(const TStreamableObject& o) { return static_cast<const TDatCommonSystem&>(o).ECerOwner(); }
const IDatECerSystemsOwner* SystemsOwnerOf(const TStreamableObject& o) {
  return static_cast<const TDatCommonSystem&>(o).SystemsOwner();
}

// The resolved choice, power and run time of each device, then each device's yearly electricity.
std::vector<TResField> DeviceFields(const char* const (&names)[5], const char* bufferTel = nullptr) {
  // Gives 20 fields: three for each of the five devices, then five yearly values in a block of
  // their own.
  std::vector<TResField> fields;
  for (size_t d = 0; d < 5; ++d) {
    const std::string name = names[d];
    fields.push_back(Same(name + "SymbolCRC32", K::Integer));
    fields.push_back(Same("qjel" + name));
    // Only the second device may have a run time published under another name; its other fields
    // keep the device name. With "wPompBuf" the field becomes "telwPompBuf".
    fields.push_back(Same("tel" + (d == 1 && bufferTel ? std::string(bufferTel) : name), K::Integer));
  }
  for (size_t d = 0; d < 5; ++d) fields.push_back(Same("QN_" + std::string(names[d]) + "_STools"));
  return fields;
}

// These are least sizes, used to check counts: a string counts 2 bytes however long its text is.
int64_t FieldBytes(const TResField& f) {
  switch (f.Kind) {
    case K::Integer: return 4;
    case K::Double: return 8;
    case K::String: return 2;
  }
  return 0;
}

int32_t IntegerOf(const TPropInfo* p, const TStreamableObject& obj) {
  if (!p) return kNoValueInt;
  // A property that is not a Float is read as an integer directly; a Float one is converted below,
  // so a table may list it as Integer.
  if (p->Kind != TPropKind::Float) return static_cast<int32_t>(ReadIntegerProp(p, obj));
  const double v = ReadFloatProp(p, obj);
  // Written as a negated comparison so that NaN fails it too. What does not lie strictly within
  // plus or minus 2147483647 becomes no value and never reaches the conversion.
  return IsNoValueFloat(v) || !(std::fabs(v) < 2147483647.0) ? kNoValueInt : FloatValueToInt(v);
}

}  // namespace

int64_t TResLayout::MinBytes() const {
  int64_t bytes = Parent ? Parent->MinBytes() : 0;
  // A field with a FromVersion counts nothing, for an older file holds no bytes for it.
  // ResAddSToolRow gives 2 + 8 + 4 = 14, and ResHItem gives 120 from its parent plus 4 * 12 = 168.
  // The counts of the lists between the levels are not included.
  for (const TResField& f : Fields) bytes += f.FromVersion > -99 ? 0 : FieldBytes(f);
  return bytes;
}

const TResLayout& ResItemBase() {
  static const TResLayout layout{nullptr,
                                 {Same("WSymbolCRC32", K::Integer), Same("W"), Same("Symbol", K::String), Same("Share"),
                                  Same("WorkParameters", K::String), Same("Etatot"), Same("QN_System"),
                                  Same("QK_System"), Same("QP_System"), Same("QN_STools"), Same("QP_STools"),
                                  Same("QN"), Same("QK"), Same("QP"), Same("Fh"), Same("F_use"), Same("Fh_use")}};
  return layout;
}

namespace {
std::vector<TResField> EtaFields(std::initializer_list<const char*> names) {
  std::vector<TResField> fields;
  for (const char* name : names) {
    // The choice comes directly before its value, so each name takes 4 + 8 bytes.
    fields.push_back(Same(std::string(name) + "SymbolCRC32", K::Integer));
    fields.push_back(Same(name));
  }
  return fields;
}
}  // namespace

const TResLayout& ResHItem() {
  static const TResLayout layout{&ResItemBase(), EtaFields({"EtaHg", "EtaHd", "EtaHVe", "EtaHs"})};
  return layout;
}

const TResLayout& ResVItem() {
  // ItemFhVmech is read from a published property of the item like its neighbours; the empty name
  // only keeps it from being published on the result side.
  static const TResLayout layout{&ResHItem(), {{"ItemFhVmech", K::Double, ""}}};
  return layout;
}

const TResLayout& ResWItem() {
  static const TResLayout layout{&ResItemBase(), EtaFields({"EtaWg", "EtaWd", "EtaWs"})};
  return layout;
}

const TResLayout& ResCItem() {
  static const TResLayout layout{&ResItemBase(), EtaFields({"ESEER", "EtaCe", "EtaCd", "EtaCs"})};
  return layout;
}

const TResLayout& ResSystemBase() {
  // The areas and the volume come from the system's owners, so they are written by functions and
  // not looked up as properties of the system. MultiSystem is published as MultySystem on the
  // result side; the two spellings are separate names and both have to stay.
  static const TResLayout layout{nullptr,
                                 {Hidden("Af",
                                         [](const TStreamableObject& o) {
                                           const IDatECerOwner* owner = OwnerOf(o);
                                           return owner ? owner->GetObjAfforEP() : kNoValueFloat;
                                         }),
                                  Hidden("FhVmech",
                                         [](const TStreamableObject& o) {
                                           const IDatECerSystemsOwner* owner = SystemsOwnerOf(o);
                                           return owner ? owner->GetFhVmech() : kNoValueFloat;
                                         }),
                                  Hidden(
                                      "VhVmech",
                                      [](const TStreamableObject& o) {
                                        // The one field here that depends on the version. It
                                        // stands in the middle of the record, so reading it from
                                        // an older file would shift everything after it by 8
                                        // bytes.
                                        const IDatECerSystemsOwner* owner = SystemsOwnerOf(o);
                                        return owner ? owner->GetVhVmech() : kNoValueFloat;
                                      },
                                      kResults460),
                                  {"Fh", K::Double, "Fh",
                                   [](const TStreamableObject& o) {
                                     // Fh, F_use and Fh_use also come from the owner, but unlike
                                     // the hidden fields above they keep a name on the result
                                     // side.
                                     const IDatECerOwner* owner = OwnerOf(o);
                                     return owner ? owner->GetFh() : kNoValueFloat;
                                   }},
                                  {"F_use", K::Double, "F_use",
                                   [](const TStreamableObject& o) {
                                     const IDatECerOwner* owner = OwnerOf(o);
                                     return owner ? owner->GetF_use() : kNoValueFloat;
                                   }},
                                  {"Fh_use", K::Double, "Fh_use",
                                   [](const TStreamableObject& o) {
                                     const IDatECerOwner* owner = OwnerOf(o);
                                     return owner ? owner->GetFh_use() : kNoValueFloat;
                                   }},
                                  Same("InstExist", K::Integer),
                                  {"MultiSystem", K::Integer, "MultySystem"},
                                  Same("InstDescription", K::String),
                                  Same("InstYearBuild", K::Integer),
                                  Same("Wequ"),
                                  Same("Wequ_System"),
                                  Same("QN_System"),
                                  Same("QK_System"),
                                  Same("QP_System"),
                                  Same("QN"),
                                  Same("QK"),
                                  Same("QP")}};
  return layout;
}

const TResLayout& ResPomSystem() {
  // QN_STools is taken from GetResultQN_STools instead of the published property of that name. The
  // cast holds because only TDatCommonPomSystem::StoreExt writes this table.
  static const TResLayout layout{
      &ResSystemBase(),
      {Same("Eel"),
       {"QN_STools", K::Double, "QN_STools",
        [](const TStreamableObject& o) { return static_cast<const TDatCommonPomSystem&>(o).GetResultQN_STools(); }},
       Same("QP_stools")}};
  return layout;
}

const TResLayout& ResHSystem() {
  static const TResLayout layout{&ResPomSystem(), DeviceFields(TDatHSystem::kDeviceNames)};
  return layout;
}

namespace {
// The use inputs of the demand, then the devices.
std::vector<TResField> WSystemFields() {
  // Eight use inputs come before the 20 device fields. The levels above hold 18 and 3 fields, so
  // Offset is 21 here: Vcw is value 21 of the record and telwPompBuf is value 21 + 8 + 3 + 2 = 34.
  std::vector<TResField> fields{Same("Vcw"),
                                Same("VcwSymbolCRC32", K::Integer),
                                Same("Li", K::Integer),
                                Same("tuz"),
                                Same("tuzDelay"),
                                Same("Tcw"),
                                Same("kt"),
                                Same("To10")};
  for (TResField& f : DeviceFields(TDatWSystem::kDeviceNames, "wPompBuf")) fields.push_back(std::move(f));
  return fields;
}
}  // namespace

const TResLayout& ResWSystem() {
  static const TResLayout layout{&ResPomSystem(), WSystemFields()};
  return layout;
}

const TResLayout& ResVSystem() {
  // A single fan takes the place of the five devices, in the same order: choice, power, run time,
  // yearly electricity.
  static const TResLayout layout{
      &ResPomSystem(),
      {Same("VFanSymbolCRC32", K::Integer), Same("qjelVFan"), Same("telVFan", K::Integer), Same("QN_VFan_STools")}};
  return layout;
}

const TResLayout& ResLSystem() {
  // A choice precedes what it decides; TLUsageSymbolCRC32 stands before two values, tD and tN.
  static const TResLayout layout{
      &ResPomSystem(),
      {Same("PNLSymbolCRC32", K::Integer), Same("PNL"), Same("TLUsageSymbolCRC32", K::Integer), Same("tD"), Same("tN"),
       Same("FC"), Same("FOSymbolCRC32", K::Integer), Same("FO"), Same("FDSymbolCRC32", K::Integer), Same("FD"),
       Same("MFSymbolCRC32", K::Integer), Same("MF"), Same("EL")}};
  return layout;
}

const TResLayout& ResElectricRow() {
  // Rows have no parent level, so their StoreExt writes this one table and calls no base class.
  static const TResLayout layout{nullptr,
                                 {Same("WSymbolCRC32", K::Integer), Same("W"), Same("Share"), Same("QK"), Same("QP")}};
  return layout;
}

const TResLayout& ResAddSToolRow() {
  static const TResLayout layout{nullptr, {Same("Descr", K::String), Same("qel"), Same("tel", K::Integer)}};
  return layout;
}

void StoreResFields(TObjectStream& s, const TStreamableObject& obj, const TResLayout& layout) {
  // Parent is not followed here; the StoreExt chain writes the levels one by one, because lists
  // may stand between them.
  for (const TResField& f : layout.Fields) {
    // A special function goes before any property of the same name and skips the kind, so only a
    // Double field may have one.
    if (f.Special) {
      s.WriteDouble(f.Special(obj));
      continue;
    }
    // The lookup uses the object's actual class, so a table of a base level also finds what a
    // derived class publishes under that name.
    const TPropInfo* p = GetPropInfo(obj.ClassType(), f.Name);
    switch (f.Kind) {
      case K::Integer: s.WriteInteger(IntegerOf(p, obj)); break;
      // A property that is not found still writes its bytes, which keeps the record's length. A
      // misspelt name in a table therefore raises no error and shows up only as no value.
      case K::Double: s.WriteDouble(p ? ReadFloatProp(p, obj) : kNoValueFloat); break;
      case K::String: s.WriteStr(p ? ReadStringProp(p, obj) : std::string()); break;
    }
  }
}

void ReadResFields(TObjectStream& s, std::vector<TPropValue>& values, const TResLayout& layout) {
  for (const TResField& f : layout.Fields) {
    // A field the file does not hold still appends a value, no value or an empty text. Without it
    // the values of the following levels would no longer begin at their Offset.
    const bool held = s.Version >= f.FromVersion;
    switch (f.Kind) {
      case K::Integer: values.emplace_back(held ? s.ReadInteger() : kNoValueInt); break;
      case K::Double: values.emplace_back(held ? s.ReadDouble() : kNoValueFloat); break;
      case K::String: values.emplace_back(held ? s.ReadStr() : std::string()); break;
    }
  }
}

int32_t ReadResCount(TObjectStream& s, int64_t minBytes) {
  const int32_t count = s.ReadInteger();
  // The count is checked before a caller can size a list by it: ten rows of ResAddSToolRow need at
  // least 140 bytes.
  s.CheckCount(count, minBytes);
  return count;
}

// ---- the results store of the data classes ----

namespace {
void StoreResList(TObjectStream& s, const TObjectCollection& list) {
  // The count goes first, where ReadResCount expects it. The virtual StoreExt then lets each
  // object write the record of its own class.
  s.WriteInteger(list.Count());
  for (const TStreamableObject* obj : list) obj->StoreExt(s);
}
}  // namespace

void TDatCommonSystemItem::StoreExt(TObjectStream& s) const { StoreResFields(s, *this, ResItemBase()); }

void TDatHSystemItem::StoreExt(TObjectStream& s) const {
  // The order of the calls has to match the Parent chain of the tables: ResItemBase, then
  // ResHItem.
  TDatCommonSystemItem::StoreExt(s);
  StoreResFields(s, *this, ResHItem());
}

void TDatVSystemItem::StoreExt(TObjectStream& s) const {
  // Passes through the H item, so a V item writes three levels, as ResVItem names ResHItem as its
  // parent.
  TDatHSystemItem::StoreExt(s);
  StoreResFields(s, *this, ResVItem());
}

void TDatWSystemItem::StoreExt(TObjectStream& s) const {
  TDatCommonSystemItem::StoreExt(s);
  StoreResFields(s, *this, ResWItem());
}

void TDatCSystemItem::StoreExt(TObjectStream& s) const {
  TDatCommonSystemItem::StoreExt(s);
  StoreResFields(s, *this, ResCItem());
}

void TDatElectricToolItem::StoreExt(TObjectStream& s) const { StoreResFields(s, *this, ResElectricRow()); }
void TDatAddSToolItem::StoreExt(TObjectStream& s) const { StoreResFields(s, *this, ResAddSToolRow()); }

void TDatCommonSystem::StoreExt(TObjectStream& s) const {
  StoreResFields(s, *this, ResSystemBase());
  // The items stand directly after the base fields and before those of a derived system, so a
  // reader has to take the list before it goes on to the next table.
  StoreResList(s, Items);
}

void TDatCommonPomSystem::StoreExt(TObjectStream& s) const {
  // The whole order is base fields, Items, the fields of this level, ElectricItems, SToolItems;
  // the fields of a derived system follow after the last list.
  TDatCommonSystem::StoreExt(s);
  StoreResFields(s, *this, ResPomSystem());
  StoreResList(s, ElectricItems);
  StoreResList(s, SToolItems);
}

void TDatHSystem::StoreExt(TObjectStream& s) const {
  TDatCommonPomSystem::StoreExt(s);
  StoreResFields(s, *this, ResHSystem());
}

void TDatWSystem::StoreExt(TObjectStream& s) const {
  TDatCommonPomSystem::StoreExt(s);
  StoreResFields(s, *this, ResWSystem());
}

void TDatVSystem::StoreExt(TObjectStream& s) const {
  TDatCommonPomSystem::StoreExt(s);
  StoreResFields(s, *this, ResVSystem());
}

void TDatLSystem::StoreExt(TObjectStream& s) const {
  TDatCommonPomSystem::StoreExt(s);
  StoreResFields(s, *this, ResLSystem());
}

}  // namespace hqz

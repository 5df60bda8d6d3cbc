/*
 * Follows typed formula texts through a save and a reload, and checks the result texts that the
 * records write for certificate objects. The formula tests fill one set of objects by property
 * name, store it, load the bytes into a second set, overwrite the loaded values with zeros and
 * call NotifyChanged, which has to work out the values again. The result text tests compare bytes:
 * what an object or the global hook writes against the same texts put together by hand or record
 * by record. Records have to be installed throughout, as both evaluation and texts go through
 * them.
 */
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "core/text/crc32.h"
#include "core/values/no_value.h"
#include "energy/certificate/ecer_test_owner.h"
#include "energy/records/energy_records_test.h"
#include "energy/systems/l_system.h"
#include "energy/systems/w_system.h"
#include "records/binding/record.h"

namespace hqz::test {
namespace {

// Collects what the callback writes into a string of bytes. The version matches the one ReadInto
// sets, since both sides have to agree on the layout.
std::string Written(const std::function<void(TObjectStream&)>& write) {
  auto s = TObjectStream::CreateMemory();
  s->Version = 0;
  write(*s);
  return s->MemoryData();
}

// Loads the object and then requires that all bytes were used, so a Load that reads less than
// Store wrote is noticed here and not as a wrong value later. A failed ASSERT leaves only this
// function; the calling test goes on.
template <class T>
void ReadInto(T& object, const std::string& bytes) {
  auto s = TObjectStream::CreateMemory(bytes);
  s->Version = 0;
  object.Load(*s);
  ASSERT_EQ(s->GetPosition(), static_cast<int64_t>(bytes.size()));
}

// Names places in a tree instead of objects, so that one table of cases can be applied first to
// the tree that is typed into and then to the one that is read.
enum TTarget {
  kZone,
  kBuilding,
  kHSystem,
  kHItem,
  kWSystem,
  kWItem,
  kBuildingW,
  kVSystem,
  kVItem,
  kESystem,
  kEItem,
  kLSystem,
  kRoomL
};

// Finds the object for a place in the given tree. The systems and their first items have to exist
// in a freshly built tree, because they are dereferenced without a check.
TDatObject& TargetOf(TTestTree& t, TTarget target) {
  switch (target) {
    case kZone: return t.Zone;
    case kBuilding: return t.Building;
    case kHSystem: return *t.Zone.H;
    case kHItem: return *t.Zone.H->Item(0);
    case kWSystem: return *t.Zone.W;
    case kWItem: return *t.Zone.W->Item(0);
    case kBuildingW: return *t.Building.W;
    case kVSystem: return *t.Zone.V;
    case kVItem: return *t.Zone.V->Item(0);
    case kESystem: return *t.Building.E;
    case kEItem: return *t.Building.E->Item(0);
    case kLSystem: return *t.Zone.L;
    case kRoomL: return *t.Room.L;
  }
  // No listed target gets here; the line gives the function a result on every path.
  return t.Zone;
}

// Throws when the class has no such property, so a misspelt name in a table fails with that name
// in the message instead of a null pointer.
const TPropInfo& Property(const TDatObject& object, const char* name) {
  const TPropInfo* info = GetPropInfo(object.ClassType(), name);
  if (!info) throw std::runtime_error(std::string("no property ") + name);
  return *info;
}

// A formula text typed into a certificate object or a system, written to the
// project and read back: the value it gives after the formulas are
// re-evaluated, where the value read from the file was a zero.
struct TFormulaCase {
  // The first two are property names, the third is what the user types into the first of them.
  const char *Formula, *Value, *Text;
  double Expected;  // no value: none
};

// Compares by the kind of the property, so one table can hold whole numbers such as a year and
// fractions such as an efficiency.
void ExpectValue(const TDatObject& object, const TFormulaCase& c) {
  SCOPED_TRACE(std::string(c.Formula) + " = '" + c.Text + "'");
  const TPropInfo& value = Property(object, c.Value);
  if (value.Kind == TPropKind::Integer) {
    // Whole numbers have their own "no value" mark, so the floating-point mark in the table is
    // translated and not cast; any other expectation, such as 1995, is simply converted.
    const int64_t expected = IsNoValueFloat(c.Expected) ? kNoValueInt : static_cast<int64_t>(c.Expected);
    EXPECT_EQ(ReadIntegerProp(&value, object), expected);
  } else if (IsNoValueFloat(c.Expected)) {
    EXPECT_TRUE(IsNoValueFloat(ReadFloatProp(&value, object)));
  } else {
    EXPECT_DOUBLE_EQ(ReadFloatProp(&value, object), c.Expected);
  }
}

struct TTargetCase {
  TTarget Target;
  TFormulaCase Formula;
};

TEST_F(EnergyRecordsTest, ReadTextsGiveTheirValuesAndBlankTextsNoValue) {
  // Empty texts and a single space stand among the formulas on purpose: both have to give no
  // value, not 0.
  const TTargetCase cases[] = {{kZone, {"D_ForObjTiWinter", "D_ObjTiWinter", "2*3", 6}},
                               {kZone, {"D_ForObjTiSummer", "D_ObjTiSummer", "", kNoValueFloat}},
                               {kZone, {"D_ForObjNFloor", "D_ObjNFloor", "4", 4}},
                               {kZone, {"D_ForObjNres", "D_ObjNres", " ", kNoValueFloat}},
                               {kBuilding, {"D_ForObjNFlat", "D_ObjNFlat", "2*3", 6}},
                               {kBuilding, {"D_ForObjAresidential", "D_ObjAresidential", "60", 60}},
                               {kHSystem, {"D_ForInstYearBuild", "D_InstYearBuild", "1990+5", 1995}},
                               {kHSystem, {"D_ForqjelHPompCir", "D_qjelHPompCir", "0.5+0.25", 0.75}},
                               {kHSystem, {"D_FortelHPompCir", "D_telHPompCir", "", kNoValueFloat}},
                               {kHSystem, {"D_FortelHBoilerAut", "D_telHBoilerAut", "1000", 1000}},
                               {kHItem, {"D_ForShare", "D_Share", "2*3", 6}},
                               {kHItem, {"D_ForW", "D_W", "", kNoValueFloat}},
                               {kHItem, {"D_ForEtaHg", "D_EtaHg", "0.9", 0.9}},
                               {kHItem, {"D_ForEtaHs", "D_EtaHs", "", kNoValueFloat}},
                               {kVSystem, {"D_ForqjelVFan", "D_qjelVFan", "0.4", 0.4}},
                               {kVItem, {"D_ForEtaHVe", "D_EtaHVe", "0.8", 0.8}},
                               {kVItem, {"D_ForShare", "D_Share", "", kNoValueFloat}},
                               {kESystem, {"D_ForInstYearBuild", "D_InstYearBuild", "", kNoValueFloat}},
                               {kEItem, {"D_ForW", "D_W", "3*0.5", 1.5}},
                               {kEItem, {"D_ForShare", "D_Share", "100", 100}},
                               {kBuildingW, {"D_ForTcw", "D_Tcw", "60", 60}},
                               {kBuildingW, {"D_Fortuz", "D_tuz", "", kNoValueFloat}},
                               {kWSystem, {"D_ForTcw", "D_Tcw", "", kNoValueFloat}},
                               {kWSystem, {"D_FortuzDelay", "D_tuzDelay", "", kNoValueFloat}},
                               {kWItem, {"D_ForEtaWg", "D_EtaWg", "0.9", 0.9}},
                               {kLSystem, {"D_ForPNL", "D_PNL", "2*3", 6}},
                               {kRoomL, {"D_ForFO", "D_FO", "0.8", 0.8}}};
  TTestTree typed;
  for (const TTargetCase& c : cases) {
    TDatObject& object = TargetOf(typed, c.Target);
    // Only the text is set, and this tree is never notified, so the values checked later must come
    // from the tree that is read.
    Property(object, c.Formula.Formula).Set(object, TPropValue(c.Formula.Text));
  }
  TTestTree read;
  // Zone, building and room are stored and loaded one by one; each brings its own systems along,
  // which is why the targets inside them can be checked afterwards.
  ReadInto(read.Zone, Written([&](TObjectStream& s) { typed.Zone.Store(s); }));
  ReadInto(read.Building, Written([&](TObjectStream& s) { typed.Building.Store(s); }));
  ReadInto(read.Room, Written([&](TObjectStream& s) { typed.Room.Store(s); }));
  for (const TTargetCase& c : cases) {
    TDatObject& object = TargetOf(read, c.Target);
    // The text has to survive the reload first; otherwise a wrong value below would say nothing
    // about the evaluation.
    ASSERT_EQ(ReadStringProp(&Property(object, c.Formula.Formula), object), c.Formula.Text) << c.Formula.Formula;
    // No case expects 0, so a formula that is skipped leaves this zero behind and fails, blank
    // texts included.
    Property(object, c.Formula.Value).Set(object, TPropValue(0));
  }
  // What the build parts do once the project is read.
  read.Zone.NotifyChanged();
  read.Building.NotifyChanged();
  read.Room.NotifyChanged();
  for (const TTargetCase& c : cases) ExpectValue(TargetOf(read, c.Target), c.Formula);
  // A zone without temperatures of its own takes the building's, the
  // building without days of use the default.
  EXPECT_DOUBLE_EQ(read.Zone.W->GetTcw(), 60);
  EXPECT_DOUBLE_EQ(read.Zone.W->Gettuz(), 365);
  EXPECT_DOUBLE_EQ(read.Zone.W->GettuzDelay(), 10);
  // The other share follows the typed one, read through the building's own
  // evaluation of it.
  EXPECT_DOUBLE_EQ(read.Building.GetObjANonResidential(), 40);
}

TEST_F(EnergyRecordsTest, AReopenedHotWaterSystemWithBlankUseTakesTheDefaultsAndTheLightingItsTypedValues) {
  // The flag chooses between the lighting and the hot-water system, so one table serves both.
  struct TCase {
    bool Lighting;
    TFormulaCase Formula;
  };
  const TCase cases[] = {{false, {"D_ForTcw", "D_Tcw", "", kNoValueFloat}},
                         {false, {"D_ForTo10", "D_To10", "", kNoValueFloat}},
                         {false, {"D_Fortuz", "D_tuz", "", kNoValueFloat}},
                         {false, {"D_FortuzDelay", "D_tuzDelay", " ", kNoValueFloat}},
                         {false, {"D_ForLi", "D_Li", "2*3", 6}},
                         {false, {"D_ForVcw", "D_Vcw", "50", 50}},
                         {false, {"D_FortelWPompCir", "D_telWPompCir", "8760", 8760}},
                         {false, {"D_FortelwPompBuf", "D_telwPompBuf", "", kNoValueFloat}},
                         {true, {"D_ForPNL", "D_PNL", "2*3", 6}},
                         {true, {"D_ForFO", "D_FO", "", kNoValueFloat}},
                         {true, {"D_FortD", "D_tD", "3000", 3000}},
                         {true, {"D_ForInstYearBuild", "D_InstYearBuild", "2001", 2001}}};
  // These systems stand alone, with no certificate object above them, so a blank value has no
  // parent to come from and only the default is left.
  TDatWSystem typedW, readW;
  TDatLSystem typedL, readL;
  // The share belongs to the item and not to the system, so it is kept out of the table and
  // checked on its own: 2*3 gives 6.
  typedW.Item(0)->D_ForShare = "2*3";
  for (const TCase& c : cases) {
    // Both branches need one common type, hence the cast to the base class.
    TDatObject& object = c.Lighting ? static_cast<TDatObject&>(typedL) : typedW;
    Property(object, c.Formula.Formula).Set(object, TPropValue(c.Formula.Text));
  }
  ReadInto(readW, Written([&](TObjectStream& s) { typedW.Store(s); }));
  ReadInto(readL, Written([&](TObjectStream& s) { typedL.Store(s); }));
  // The item gets the same planted zero as the values in the table.
  readW.Item(0)->D_Share = 0;
  for (const TCase& c : cases) {
    TDatObject& object = c.Lighting ? static_cast<TDatObject&>(readL) : readW;
    Property(object, c.Formula.Value).Set(object, TPropValue(0));
  }
  readW.NotifyChanged();
  readL.NotifyChanged();
  for (const TCase& c : cases) ExpectValue(c.Lighting ? static_cast<TDatObject&>(readL) : readW, c.Formula);
  EXPECT_DOUBLE_EQ(readW.Item(0)->D_Share, 6);
  // Never a loaded field's zero.
  EXPECT_DOUBLE_EQ(readW.GetTcw(), 55);
  EXPECT_DOUBLE_EQ(readW.GetTo10(), 10);
  EXPECT_DOUBLE_EQ(readW.Gettuz(), 365);
  EXPECT_DOUBLE_EQ(readW.GettuzDelay(), 10);
}

// The count, then per field its id (the CRC-32 of its name) and its value
// as a look-up item id.
std::string LookUpTexts(std::initializer_list<std::pair<const char*, int32_t>> fields) {
  return Written([&](TObjectStream& s) {
    s.WriteInteger(static_cast<int32_t>(fields.size()));
    // The bytes are compared as a whole, so the fields have to be listed in the order in which the
    // record writes them.
    for (const auto& [name, id] : fields) {
      s.WriteCardinal(static_cast<uint32_t>(StrCrc32(name)));
      s.WriteByte(11);
      s.WriteInteger(id);
    }
  });
}

TEST_F(EnergyRecordsTest, TheRoomsAndTheZonesRecordsWriteTheirResultTexts) {
  struct TCase {
    int32_t BuildingFunction, StoredFunction;
    int32_t Room, Zone;
  };
  // A room or zone below a part of one function shows that; below a mixed
  // one its own, a room residential while nothing is chosen.
  const TCase cases[] = {{3, 2, 2, 2}, {3, kNoValueInt, 1, kNoValueInt}, {1, 2, 1, 1}, {2, kNoValueInt, 2, 2}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.BuildingFunction) + "/" + std::to_string(c.StoredFunction));
    TTestTree t;
    t.Building.StoredFunction = c.BuildingFunction;
    t.Zone.StoredFunction = c.StoredFunction;
    // The group is mixed in every case, so when the room shows the building's 1 or 2, that must
    // have come from above the group.
    t.ZoneGroup.StoredFunction = 3;
    t.Room.StoredFunction = c.StoredFunction;
    // The room's group stands in the building: mixed only below a mixed building.
    t.ZoneGroupPart.Parent = &t.BuildingPart;
    t.Zone.D_ObjMakeECer = 2;
    // The room's result texts, then its lighting system's results.
    EXPECT_EQ(Written([&](TObjectStream& s) { t.Room.StoreExt(s); }),
              LookUpTexts({{"PF_RoomFunction", c.Room}}) + Written([&](TObjectStream& s) { t.Room.L->StoreExt(s); }));
    // Asks the zone's own record directly, because StoreExt on the zone would also write texts
    // that are not looked at here.
    EXPECT_EQ(Written([&](TObjectStream& s) { Records().ZoneData().StoreResultTextsOf(s, &t.Zone); }),
              LookUpTexts({{"PF_ObjMakeECer", 2}, {"PF_ObjFunction", c.Zone}}));
  }
}

TEST_F(EnergyRecordsTest, EachCertificateObjectWritesTheTextsOfTheRecordsItsWindowShows) {
  TTestTree t;
  TEnergyRecords& r = Records();
  // What a single record writes for the object, used as a building block for the expected bytes.
  const auto texts = [](TQKDBRecord& record, TCustom0DatECer& ecer) {
    return Written([&](TObjectStream& s) { record.StoreResultTextsOf(s, &ecer); });
  };
  // What the hook set by InstallEnergyRecords writes; it picks the records by the kind of object.
  const auto written = [](TCustom0DatECer& ecer) {
    return Written([&](TObjectStream& s) { ECerGlobals().WriteResultTexts(ecer, s); });
  };
  // The order counts, as the bytes are simply joined: common data, then calculation data, then the
  // record of the object's own kind.
  EXPECT_EQ(written(t.Building), texts(r.R_AllData(), t.Building) + texts(r.R_CalcData(), t.Building) +
                                     texts(r.R_BuildingData(), t.Building));
  EXPECT_EQ(written(t.Zone),
            texts(r.R_AllData(), t.Zone) + texts(r.R_CalcData(), t.Zone) + texts(r.ZoneData(), t.Zone));
  EXPECT_EQ(written(t.ZoneGroup), texts(r.R_AllData(), t.ZoneGroup) + texts(r.R_CalcData(), t.ZoneGroup) +
                                      texts(r.RoomGroupData(), t.ZoneGroup));
  // A room has just its own record; the common and the calculation data are not written for it.
  EXPECT_EQ(written(t.Room), texts(r.RoomData(), t.Room));
  // The pictures have no result text; every other field of the common data
  // has one.
  auto s = TObjectStream::CreateMemory(texts(r.R_AllData(), t.Zone));
  // Only the leading count is read here, and the one field left out of it is the picture.
  EXPECT_EQ(s->ReadInteger(), r.R_AllData().GetFieldCount() - 1);
}

}  // namespace
}  // namespace hqz::test

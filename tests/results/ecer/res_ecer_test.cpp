/*
 * Checks that the building, zone, room group and room results of energy certificates can be read
 * back from records which the data objects of a known tree write with StoreExt. In most tests
 * Written turns an object into bytes, ReadAll makes a result from them, and getters, published
 * properties or dataset fields are compared with known numbers. The shared state is Global: a
 * living building result is what Global->BuildingECer() answers, and the zone takes its sign date,
 * building picture and stamp from it. Many tests therefore depend on which results are alive and
 * in what order they were read. The last tests feed in cut or hand-made records and expect them to
 * be refused.
 */
#include "results/ecer/res_ecer_test.h"

#include <clocale>
#include <iterator>
#include <string>

#include "core/base/exception.h"
#include "core/messages/message_box.h"
#include "core/objects/properties.h"
#include "core/testing/recording_message_boxes.h"
#include "core/values/no_value.h"
#include "energy/systems/res_systems.h"
#include "records/base/value_tags.h"
#include "records/binding/record.h"

namespace hqz::test {
namespace {

// Reads four kinds of result from one tree. The building result stays in scope to the end, because
// the sign date expected from the zone is the building's.
TEST_F(ResECerTest, TheRunsCertificateRecordsReadBackWithTheValuesOfTheDataObjects) {
  TKnownTree t;
  // Every value finds its published property: reading shows nothing.
  TMessageBoxesSwitch on(true);
  // Collects the messages of all four reads. The check that none came is the last line of the
  // test, so it covers the properties of the building, the zone, the group and the room.
  TRecordingMessageBoxes boxes;
  const auto building = ReadAll<TResBuildingECer>(Written(0, [&](TObjectStream& s) { t.Building.StoreExt(s); }), 0);
  EXPECT_EQ(building->TextValue("CertNumber"), "SE/7/2026");
  EXPECT_EQ(building->GetSignDateStr(), "15.03.2026");
  // Ten years less one day.
  EXPECT_EQ(building->GetCerValidToDateStr(), "14.03.2036");
  EXPECT_EQ(building->GetPowersDateStr(), "01.02.2010");
  // The text, the day number and the published property are three ways to one stored date, so they
  // have to agree.
  EXPECT_EQ(building->GetPowersDate(), Day("01.02.2010"));
  EXPECT_EQ(GetPropValue(*building, "PowersDateStr").AsString(), "01.02.2010");
  EXPECT_EQ(GetPropValue(*building, "BuildingAddress").AsString(), "ul. Polna 1");
  EXPECT_EQ(building->IntValue("ObjYearBuild"), 1999);
  EXPECT_EQ(building->GetObjMakeECer(), 1);
  EXPECT_EQ(building->GetObjFunction(), 3);
  EXPECT_EQ(building->QN, 1000);
  EXPECT_EQ(building->QK, 1200);
  EXPECT_EQ(building->QP, 1500);
  EXPECT_EQ(GetPropValue(*building, "QP").AsFloat(), 1500);
  EXPECT_EQ(building->RequirementSum, 12345);
  // The allowances over the heated area: 300 / 100 and 50 / 100.
  EXPECT_EQ(building->EPW, 3);
  EXPECT_EQ(building->EPL, 0.5);
  EXPECT_EQ(building->ObjPicture.NameStr, "Dom");
  EXPECT_EQ(building->DesignerStampPicture.NameStr, "Pieczątka");
  EXPECT_NE(building->E, nullptr);
  // No owner was passed to ReadAll here. The zone below is read with one and has to keep that
  // pointer.
  EXPECT_EQ(building->Owner, nullptr);
  // Reading the building result is enough to register it; no separate call does so.
  EXPECT_EQ(Global->BuildingECer(), building.get());

  const auto zone =
      ReadAll<TResBuildingZoneECer>(Written(0, [&](TObjectStream& s) { t.Zone.StoreExt(s); }), 0, &t.Zone);
  EXPECT_EQ(zone->Owner, &t.Zone);
  EXPECT_EQ(zone->TextValue("ObjNo"), "S1");
  EXPECT_EQ(zone->GetObjFunction(), 2);
  EXPECT_EQ(zone->GetObjMakeECer(), 1);
  // The sign date in force: the building's.
  EXPECT_EQ(zone->GetSignDateStr(), "15.03.2026");
  EXPECT_EQ(zone->ObjPicture.NameStr, "Strefa");
  // An assertion, not an expectation, because the lines below dereference the first carrier.
  ASSERT_EQ(zone->EnergyCarrierSet.Count(), 1);
  EXPECT_EQ(GetPropValue(*zone, "EnergyCarrierSet").AsObject(), &zone->EnergyCarrierSet);
  const TResEnergyCarrierSetItem& item = *zone->EnergyCarrierSet.Item(0);
  EXPECT_EQ(item.WSymbolCRC32, TKnownTree::kCarrier);
  // The carrier is looked up by its checksum, and the answer has to be the stored item itself, not
  // an equal copy.
  EXPECT_EQ(zone->EnergyCarrierSet.FindItem(TKnownTree::kCarrier), &item);
  EXPECT_EQ(item.FloatValue("QNH_system"), 100);
  EXPECT_EQ(item.FloatValue("QKH_stools"), 10);
  // Usable energy counts the auxiliaries' final energy: 100 + 10; final
  // 120 + 10, primary 130 + 20; per area over the zone's 50 m2.
  EXPECT_EQ(item.FloatValue("QNH"), 110);
  EXPECT_EQ(item.FloatValue("QKH"), 130);
  EXPECT_EQ(item.FloatValue("QPH"), 150);
  EXPECT_DOUBLE_EQ(GetPropValue(item, "EKH_Ah").AsFloat(), 130.0 / 50);
  EXPECT_TRUE(IsNoValueFloat(GetPropValue(item, "eKV_Ah").AsFloat()));

  const auto group = ReadAll<TResRoomGroupECer>(Written(0, [&](TObjectStream& s) { t.ZoneGroup.StoreExt(s); }), 0);
  EXPECT_EQ(group->GetObjFunction(), 2);
  // The casts give the five system pointers one common type, which the braced list needs to deduce
  // its element type.
  for (const void* system : {static_cast<const void*>(group->H.get()), static_cast<const void*>(group->W.get()),
                             static_cast<const void*>(group->V.get()), static_cast<const void*>(group->L.get()),
                             static_cast<const void*>(group->C.get())})
    EXPECT_NE(system, nullptr);
  // A system belongs to the certificate result that was read, not to the data object that wrote
  // it.
  EXPECT_EQ(group->H->Owner, group.get());

  const auto room = ReadAll<TResRoomECer>(Written(0, [&](TObjectStream& s) { t.Room.StoreExt(s); }), 0);
  EXPECT_EQ(room->GetObjFunction(), 2);
  EXPECT_NE(room->L, nullptr);
  EXPECT_TRUE(boxes.Calls.empty()) << boxes.LastText();
}

// Which certificate a result prints, and the WT2008 diagram values it gives.
TEST_F(ResECerTest, TheCertificateKindAndTheDiagramValuesFollowTheFunction) {
  // Kind is the expected CertificateKind, and Diagram tells whether the two WT2008 values are
  // passed on. In these rows a building gives 0 for function 1 and 1 for function 3, while a part
  // gives 3 for function 1 and 2 for function 2. Diagram values are missing for kind 3 alone. The
  // zone row gives 2 because the zone of the known tree has function 2.
  struct TCase {
    const char* Name;
    int32_t BuildingFunction, GroupFunction;
    int Kind;
    bool Diagram;
  };
  // A part below a mixed building keeps its own function.
  const TCase cases[] = {{"residential building", 1, 1, 0, true},
                         {"mixed building", 3, 1, 1, true},
                         {"zone", 3, 1, 2, true},
                         {"residential group", 3, 1, 3, false},
                         {"non-residential group", 3, 2, 2, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TKnownTree t;
    // The functions have to be set before StoreExt runs, since the result knows only what the
    // record carries.
    t.Building.StoredFunction = c.BuildingFunction;
    t.BuildingGroup.StoredFunction = c.GroupFunction;
    std::unique_ptr<TResObjectECer> ecer;
    // Name also chooses the class to read: names ending in building make a building result, zone
    // makes a zone result and the rest make a group. A new row has to follow that pattern.
    const std::string name = c.Name;
    if (name.ends_with("building"))
      ecer = ReadAll<TResBuildingECer>(Written(0, [&](TObjectStream& s) { t.Building.StoreExt(s); }), 0);
    else if (name == "zone")
      ecer = ReadAll<TResBuildingZoneECer>(Written(0, [&](TObjectStream& s) { t.Zone.StoreExt(s); }), 0);
    else
      ecer = ReadAll<TResRoomGroupECer>(Written(0, [&](TObjectStream& s) { t.BuildingGroup.StoreExt(s); }), 0);
    EXPECT_EQ(ecer->CertificateKind(), c.Kind);
    // The sources are set by hand after reading, so the expected 80 and 92 do not depend on what
    // the tree computes. One is then read as a published property and the other through its
    // getter.
    ecer->SetValue("EPWT2008NewBuilding_Ah", 80.0);
    ecer->SetValue("EPWT2008ExpBuilding_Ah", 92.0);
    EXPECT_EQ(GetPropValue(*ecer, "EPWT2008NewBuilding_Ah_ForDiagram").AsFloat(), c.Diagram ? 80 : kNoValueFloat);
    EXPECT_EQ(ecer->GetEPWT2008ExpBuilding_Ah_ForDiagram(), c.Diagram ? 92 : kNoValueFloat);
  }
}

// Kind 1 asks for the object's own picture, 2 for the building's and 3 for the designer's stamp.
// Kinds 0 and 7 show that other numbers give an empty stream.
TEST_F(ResECerTest, APictureStreamHoldsTheObjectsTheBuildingsOrTheStampPicture) {
  TKnownTree t;
  // The zone is read before the building on purpose: the check below needs a moment with no
  // building result alive.
  const auto zone = ReadAll<TResBuildingZoneECer>(Written(0, [&](TObjectStream& s) { t.Zone.StoreExt(s); }), 0);
  // Without the building's certificate result: no building picture and no stamp.
  EXPECT_EQ(zone->GetPictureStream(3).GetSize(), 0);
  const auto building = ReadAll<TResBuildingECer>(Written(0, [&](TObjectStream& s) { t.Building.StoreExt(s); }), 0);
  // Gives the bytes a picture has when stored alone, which is what the stream must hold, with
  // nothing before or after it.
  const auto picture = [](const TStoredVectPicture& p) { return Written(0, [&](TObjectStream& s) { p.Store(s); }); };
  struct TCase {
    TResObjectECer* Ecer;
    int32_t Kind;
    std::string Expected;
  };
  const TCase cases[] = {{zone.get(), 1, picture(t.Zone.ObjPicture)},
                         {zone.get(), 2, picture(t.Building.ObjPicture)},
                         {zone.get(), 3, picture(t.Building.DesignerStampPicture)},
                         {building.get(), 3, picture(t.Building.DesignerStampPicture)},
                         {building.get(), 0, std::string()},
                         {building.get(), 7, std::string()}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Kind);
    TObjectStream& stream = c.Ecer->GetPictureStream(c.Kind);
    // The stream is handed over rewound, so a caller can read from it without seeking first.
    EXPECT_EQ(stream.GetPosition(), 0);
    EXPECT_EQ(stream.MemoryData(), c.Expected);
  }
  // Guards the table above: if the zone's picture and the stamp were equal, the rows for kinds 1
  // and 3 could not tell a mixed-up picture from the right one.
  EXPECT_NE(t.Zone.ObjPicture, t.Building.DesignerStampPicture);
  zone->FreePictureStream();
}

// LinkForPrinting points the shared records at the certificate, and UnlinkFromPrinting has to put
// back the objects they showed before, not merely clear them.
TEST_F(ResECerTest, PrintingLinksTheRecordsToTheCertificateAndBackToWhatTheyShowedBefore) {
  TKnownTree t;
  // All three results are read with their data object as owner, because that owner is what the
  // owner's record has to show while printing.
  const auto building =
      ReadAll<TResBuildingECer>(Written(0, [&](TObjectStream& s) { t.Building.StoreExt(s); }), 0, &t.Building);
  const auto zone =
      ReadAll<TResBuildingZoneECer>(Written(0, [&](TObjectStream& s) { t.Zone.StoreExt(s); }), 0, &t.Zone);
  const auto group =
      ReadAll<TResRoomGroupECer>(Written(0, [&](TObjectStream& s) { t.ZoneGroup.StoreExt(s); }), 0, &t.ZoneGroup);
  TQKDBRecord ownerRecord;
  // The hook tells the result which record belongs to its owner. This one answers with the local
  // record for any result.
  ResECerHooks().OwnerRecord = [&](const TResObjectECer&) { return &ownerRecord; };
  // Stands for whatever the records showed earlier. Its content does not matter, only its address
  // is compared.
  TResRoomECer before;
  // The order matters: position i here is matched with Linked[i] of a case.
  TQKDBRecord* const records[] = {&Global->R_AllData(), &Global->R_CalcData(), &Global->R_BuildingData(),
                                  &Groups->R_Data(), &ownerRecord};
  struct TCase {
    const char* Name;
    TResObjectECer* Ecer;
    // What each record of Records shows while printing.
    TStreamableObject* Linked[5];
  };
  // The building's record shows the building result in all three rows, also when a zone or a group
  // is printed. The groups' record changes only for the group and otherwise keeps the earlier
  // object. The last column is the data object passed as owner, not the result.
  const TCase cases[] = {
      {"building", building.get(), {building.get(), building.get(), building.get(), &before, &t.Building}},
      {"zone", zone.get(), {zone.get(), zone.get(), building.get(), &before, &t.Zone}},
      {"group", group.get(), {group.get(), group.get(), building.get(), group.get(), &t.ZoneGroup}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Every record starts from the same known object, so a link left over from the previous case
    // cannot pass as a new one.
    for (TQKDBRecord* record : records) record->LinkObject(&before);
    c.Ecer->LinkForPrinting();
    for (size_t i = 0; i < std::size(records); ++i) EXPECT_EQ(records[i]->LinkedObject(), c.Linked[i]) << i;
    c.Ecer->UnlinkFromPrinting();
    for (TQKDBRecord* record : records) EXPECT_EQ(record->LinkedObject(), &before);
    // Clears the links so that no record keeps pointing at before, which is a local of this test.
    for (TQKDBRecord* record : records) record->LinkObject(nullptr);
  }
}

// HasCertificates answers the same with either argument; true also shows the reason when the
// answer is no.
TEST_F(ResECerTest, CertificatesExistOnlyWithABuildingResultThatComputesThem) {
  struct TCase {
    bool Building;
    int32_t MakeECer;
    bool Expected;
    int Message;
  };
  // Without a building result the message is 1014, and with one that computes no certificates it
  // is 1873. The values 1 and 3 of ObjMakeECer both count as computing them and bring no message.
  const TCase cases[] = {{false, 1, false, 1014}, {true, 0, false, 1873}, {true, 1, true, 0}, {true, 3, true, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Message);
    TKnownTree t;
    t.Building.D_ObjMakeECer = c.MakeECer;
    // Lives for one pass of the loop, so the result of one row is gone before the next row begins.
    std::unique_ptr<TResBuildingECer> building;
    if (c.Building)
      building = ReadAll<TResBuildingECer>(Written(0, [&](TObjectStream& s) { t.Building.StoreExt(s); }), 0);
    TMessageBoxesSwitch on(true);
    TRecordingMessageBoxes boxes;
    // The silent question comes first, while the recorder is still empty; after the call with true
    // the check for no boxes would mean nothing.
    EXPECT_EQ(Global->HasCertificates(false), c.Expected);
    EXPECT_TRUE(boxes.Calls.empty());
    EXPECT_EQ(Global->HasCertificates(true), c.Expected);
    EXPECT_EQ(boxes.LastText(), c.Message ? LoadStr(c.Message) : std::string());
    // A missing result is an error, and certificates switched off are a warning. For rows without
    // a message this value is not used.
    const uint32_t icon = c.Message == 1014 ? mbIconError : mbIconWarning;
    if (c.Message) {
      // The mask keeps only the icon bits of the flags, so the buttons of the box do not affect
      // the comparison.
      EXPECT_EQ(boxes.Calls.back().Flags & 0xF0, icon);
    }
    EXPECT_EQ(Global->CertificatesComputed(), c.Expected);
    EXPECT_FALSE(Global->CoolingCertificates());
    // Cooling alone is not enough: with the hook answering true, the result still follows whether
    // certificates exist at all. Without the hook the answer above is false.
    ResECerHooks().HasCooling = [] { return true; };
    EXPECT_EQ(Global->CoolingCertificates(), c.Expected);
    // The hook is shared by all rows, and the next one again begins by expecting no cooling
    // certificates.
    ResECerHooks().HasCooling = nullptr;
  }
  // The last building result has been destroyed with its pass, and Global must not keep a pointer
  // to it.
  EXPECT_EQ(Global->BuildingECer(), nullptr);
}

// The text 31.02.2020 has the right form but names no day of the calendar, so it is treated like
// abc and not moved into March.
TEST_F(ResECerTest, ADateTextThatNamesNoDayStoresNoValue) {
  const struct {
    const char* Text;
    double Expected;
  } cases[] = {
      {"01.02.2020", Day("01.02.2020")}, {"", kNoValueFloat}, {"abc", kNoValueFloat}, {"31.02.2020", kNoValueFloat}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    TResBuildingECer ecer;
    // A valid date is stored first, so that no value afterwards proves the bad text replaced it. A
    // fresh object alone could not show the difference.
    ecer.SetSignDateStr("01.01.2001");
    ecer.SetPowersDateStr("01.01.2001");
    // The assignment itself succeeds for unreadable text as well: SetPropValue returns true and
    // the date becomes no value.
    ASSERT_TRUE(SetPropValue(ecer, "SignDateStr", std::string(c.Text)));
    ASSERT_TRUE(SetPropValue(ecer, "CerValidToDateStr", std::string(c.Text)));
    ASSERT_TRUE(SetPropValue(ecer, "PowersDateStr", std::string(c.Text)));
    EXPECT_EQ(ecer.GetSignDate(), c.Expected);
    EXPECT_EQ(ecer.GetCerValidToDate(), c.Expected);
    EXPECT_EQ(ecer.GetPowersDate(), c.Expected);
    // The text is made from the stored day, so the rejected input is not echoed back; abc reads as
    // an empty text.
    EXPECT_EQ(ecer.GetSignDateStr(), IsNoValueFloat(c.Expected) ? "" : "01.02.2020");
  }
}

// The names the tables and report datasets bind.
TEST_F(ResECerTest, EveryPublishedNameOfTheCertificateResultsIsThere) {
  // Names looked up in both the room group and the building result. Renaming a property breaks its
  // binding by name, which the compiler does not notice.
  const char* const common[] = {"ObjMakeECer",
                                "HasReport",
                                "ObjFunction",
                                "ObjECerType",
                                "ObjECerStatus",
                                "ObjECerStatusOrWTBCOK",
                                "CertNumber",
                                "SignDate",
                                "SignDateStr",
                                "CerValidToDate",
                                "CerValidToDateStr",
                                "EnergyCarrierSet",
                                "ObjAf",
                                "ObjNo",
                                "ObjHeaderType",
                                "ObjDescription",
                                "ObjPart",
                                "ObjYearBuild",
                                "ObjYearSettlement",
                                "ObjYearInstBuild",
                                "ObjNFlat",
                                "ObjECerPurpose",
                                "ObjForRentSale",
                                "ObjExpansion",
                                "ObjOther",
                                "ObjPubl",
                                "ObjPurpose",
                                "ObjNFloor",
                                "ObjA",
                                "ObjTiWinter",
                                "ObjTiSummer",
                                "ObjAresidential",
                                "ObjANonResidential",
                                "ObjLocation",
                                "ObjV",
                                "ObjADiv",
                                "ObjConstrType",
                                "ObjNres",
                                "ObjCoverDescription",
                                "ObjHinstDescription",
                                "ObjVinstDescription",
                                "ObjWinstDescription",
                                "ObjCinstDescription",
                                "ObjLinstDescription",
                                "ObjCoverChanges",
                                "ObjInstAndHSourceChanges",
                                "ObjLInstChanges",
                                "ObjUsageChanges",
                                "ObjWUsageChanges",
                                "ObjCerRemarks",
                                "QNH_system",
                                "QNH_stools",
                                "QNH",
                                "QPL",
                                "ENH_system_Ah",
                                "EPHV_Ah",
                                "EKVHum_stools_Ah",
                                "ENHShare_system",
                                "EPCShare",
                                "ENShare_stools",
                                "EKShare_stools",
                                "EPShare_stools",
                                "QN_system",
                                "QN_stools",
                                "QK_system",
                                "QK_stools",
                                "QP_system",
                                "QP_stools",
                                "EN_system_Ah",
                                "EN_stools_Ah",
                                "EN_Ah",
                                "EK_system_Ah",
                                "EK_stools_Ah",
                                "EK_Ah",
                                "EK_NoCL_Ah",
                                "EP_system_Ah",
                                "EP_stools_Ah",
                                "EP_Ah",
                                "QNE",
                                "QKE",
                                "QPE",
                                "QN",
                                "QK",
                                "QP",
                                "EPW",
                                "EPL",
                                "WE",
                                "WH",
                                "WV",
                                "WW",
                                "A",
                                "Ve",
                                "AVe",
                                "EL",
                                "EPWT2008_Raw_Ah",
                                "EPWT2008_Ah",
                                "EPWT2008NewBuilding_Ah",
                                "EPWT2008ExpBuilding_Ah",
                                "EPWT2008NewBuilding_Ah_ForDiagram",
                                "EPWT2008ExpBuilding_Ah_ForDiagram"};
  // Names that only the building result may publish: the loop below also requires that the zone
  // result lacks them.
  const char* const building[] = {"BuildingAddress",
                                  "BuildingPlace",
                                  "BuildingKind",
                                  "BuildingNew",
                                  "BuildingExists",
                                  "PowersDate",
                                  "PowersDateStr",
                                  "Designer",
                                  "PowersNo",
                                  "BuildingMeteoStation",
                                  "Awe",
                                  "Afc",
                                  "a1",
                                  "bt",
                                  "PN",
                                  "t0"};
  for (const char* name : common) {
    EXPECT_TRUE(IsPublishedProp(TResRoomGroupECer::StaticClass(), name)) << name;
    EXPECT_TRUE(IsPublishedProp(TResBuildingECer::StaticClass(), name)) << name;
  }
  for (const char* name : building) {
    EXPECT_TRUE(IsPublishedProp(TResBuildingECer::StaticClass(), name)) << name;
    EXPECT_FALSE(IsPublishedProp(TResBuildingZoneECer::StaticClass(), name)) << name;
  }
  // EKV_Ah and eKV_Ah differ only in the case of the first letter, and both are looked up.
  for (const char* name : {"WSymbolCRC32", "QNHV", "EKV_Ah", "eKV_Ah", "QPL_system", "EP_Ah", "QK_stools"})
    EXPECT_TRUE(IsPublishedProp(TResEnergyCarrierSetItem::StaticClass(), name)) << name;
}

// Dates keep the form day.month.year with dots whatever the C locale is, both when shown and when
// parsed.
TEST_F(ResECerTest, TheDateTextsAreTheSameInEveryLocale) {
  TKnownTree t;
  // The record is written once, before any switch of locale, so every pass reads the same bytes.
  const std::string bytes = Written(0, [&](TObjectStream& s) { t.Building.StoreExt(s); });
  // Copied into a string because later setlocale calls may overwrite the text the returned pointer
  // refers to.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  for (const char* locale : {"C", "pl_PL.utf8", "de_DE.utf8"}) {
    // A null result means the machine does not have this locale. It is skipped, so the number of
    // locales really checked depends on the system.
    if (!std::setlocale(LC_ALL, locale)) continue;
    SCOPED_TRACE(locale);
    const auto building = ReadAll<TResBuildingECer>(bytes, 0);
    EXPECT_EQ(building->GetSignDateStr(), "15.03.2026");
    EXPECT_EQ(building->GetPowersDateStr(), "01.02.2010");
    building->SetCerValidToDateStr("14.03.2036");
    EXPECT_EQ(building->GetCerValidToDate(), Day("14.03.2036"));
  }
  // The locale belongs to the whole process and would leak into later tests. The loop uses only
  // expectations, which do not leave the function when they fail, so this line is still reached.
  std::setlocale(LC_ALL, before.c_str());
}

// Here the month is a loaded text and the day has no leading zero: 01.02.2010 is shown as 1, the
// text 1611, then 2010, while March uses 1612. A result without a date shows an empty field.
TEST_F(ResECerTest, TheDateFieldsShowTheDayTheMonthsNameAndTheYear) {
  TKnownTree t;
  const auto building = ReadAll<TResBuildingECer>(Written(0, [&](TObjectStream& s) { t.Building.StoreExt(s); }), 0);
  TResBuildingECer empty;
  const struct {
    TQKDBRecord& Record;
    const char* Field;
    TResBuildingECer& Ecer;
    std::string Expected;
  } cases[] = {{Global->R_AllData(), "PF_SignDate", *building, "15 " + LoadStr(1612) + " 2026"},
               {Global->R_AllData(), "PF_CerValidToDate", *building, "14 " + LoadStr(1612) + " 2036"},
               {Global->R_BuildingData(), "PF_PowersDate", *building, "1 " + LoadStr(1611) + " 2010"},
               {Global->R_AllData(), "PF_SignDate", empty, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Field);
    // The field takes its text from the linked object, so the link has to be set before the
    // display text is asked for.
    c.Record.LinkObject(&c.Ecer);
    EXPECT_EQ(c.Record.FindField(c.Field)->GetDisplayText(), c.Expected);
    // The next row may use another object, and the results are locals that the record must not go
    // on pointing at.
    c.Record.LinkObject(nullptr);
  }
}

// A room still publishes the common names, but they read as no value and not as zero, which would
// look like a computed result.
TEST_F(ResECerTest, ARoomsResultHasNoPictureNoEnergiesAndNoArea) {
  TKnownTree t;
  const auto room = ReadAll<TResRoomECer>(Written(0, [&](TObjectStream& s) { t.Room.StoreExt(s); }), 0);
  EXPECT_EQ(room->ObjPicture, TStoredVectPicture());
  for (const char* name : {"QN", "QK", "QP", "ObjAf", "EPW"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(IsNoValueFloat(GetPropValue(*room, name).AsFloat()));
  }
  EXPECT_EQ(room->EnergyCarrierSet.Count(), 0);
  // An integer without value reads as a number without value.
  EXPECT_EQ(room->IntValue("ObjNFloor"), kNoValueInt);
  EXPECT_EQ(room->FloatValue("ObjNFloor"), kNoValueFloat);
}

// ---- damaged records ----

// The zone's record up to its carrier set, with Values as its common data.
std::string ZoneHead(const std::string& values, const std::string& picture) {
  // The order has to match what the zone reader expects: picture, six numbers, common data, two
  // integers. The count of carriers is left for the caller to append, so that a test can damage
  // it.
  return Written(0, [&](TObjectStream& s) {
    s.Write(picture.data(), picture.size());
    for (int i = 0; i < 6; ++i) s.WriteDouble(0);
    s.Write(values.data(), values.size());
    for (int i = 0; i < 2; ++i) s.WriteInteger(0);
  });
}

std::string EmptyPicture() {
  // A default picture stored alone, used as valid filler and as the base for the damaged picture
  // below.
  return Written(0, [](TObjectStream& s) { TStoredVectPicture().Store(s); });
}

// A record that ends early has to raise a stream error and must not give a half-filled result. The
// lengths tried are 0, 7, 14 and so on, all shorter than the whole record.
TEST_F(ResECerTest, ACutRecordFailsAtEveryLength) {
  TKnownTree t;
  const std::string bytes = Written(0, [&](TObjectStream& s) { t.ZoneGroup.StoreExt(s); });
  for (size_t cut = 0; cut < bytes.size(); cut += 7) {
    SCOPED_TRACE(cut);
    auto s = TObjectStream::CreateMemory(bytes.substr(0, cut));
    EXPECT_THROW(ReadResECer<TResRoomGroupECer>(nullptr, *s), EStreamError);
  }
}

TEST_F(ResECerTest, DamagedCountsAndAPictureWithObjectsAreRefusedAndUnknownFieldsPassedOver) {
  // Builds one value of the common data: the field's id, then its text with a type tag. The tag is
  // what lets a reader step over a value whose id it does not know.
  const auto entry = [](uint32_t id, const std::string& text) {
    return Written(0, [&](TObjectStream& s) {
      s.WriteCardinal(id);
      WriteTaggedValue(s, {vtString, text});
    });
  };
  // The id is taken from the live record, so the test does not depend on a fixed number.
  const uint32_t objNo = Global->R_AllData().FindField("PF_ObjNo")->GetId();
  // The count 2 is followed by the unknown field and then by ObjNo. The order matters: N7 can be
  // read properly only if exactly the bytes of the unknown value were passed over.
  const std::string values =
      Written(0, [](TObjectStream& s) { s.WriteInteger(2); }) + entry(0xABCDEF, "x") + entry(objNo, "N7");
  // An unknown field is passed over.
  const auto zone = ReadAll<TResBuildingZoneECer>(ZoneHead(values, EmptyPicture()) + std::string(4, '\0'), 0);
  EXPECT_EQ(zone->TextValue("ObjNo"), "N7");

  // 2147483647 entries are promised with none behind them. The reader has to refuse with a read
  // error.
  const std::string huge = Written(0, [](TObjectStream& s) { s.WriteInteger(0x7FFFFFFF); });
  // A count of zero serves twice: as common data without values and as an empty carrier set.
  const std::string none = Written(0, [](TObjectStream& s) { s.WriteInteger(0); });
  // A picture whose layer holds one object of class 3001.
  std::string withObject = EmptyPicture();
  // The bytes with which the layer of an empty picture ends, 14 in all. The first integer is its
  // number of objects, the one changed to 1 below.
  const std::string layerTail = Written(0, [](TObjectStream& s) {
    s.WriteInteger(0);
    s.WriteInteger(0);
    s.WriteInteger(10);
    s.WriteByte(0);
    s.WriteByte(0);
  });
  const size_t tail = withObject.find(layerTail);
  // If the stored form of a picture changes, the search finds nothing; the test then stops here
  // and not with an exception from replace.
  ASSERT_NE(tail, std::string::npos);
  // The layer now claims one object and names its class, but no data of that object follows.
  withObject.replace(tail, layerTail.size(), Written(0, [](TObjectStream& s) {
                       s.WriteInteger(1);
                       s.WriteInteger(0);
                       s.WriteInteger(10);
                       s.WriteCardinal(3001);
                     }));
  struct TCase {
    const char* Name;
    std::string Bytes;
  };
  // The counts are damaged one at a time, with everything before them valid. Four bytes of FF read
  // as -1, and the explicit length keeps the text at exactly those four.
  const TCase cases[] = {
      {"huge value count", ZoneHead(huge, EmptyPicture())},
      {"huge carrier count", ZoneHead(none, EmptyPicture()) + huge},
      {"negative carrier count", ZoneHead(none, EmptyPicture()) + std::string("\xFF\xFF\xFF\xFF", 4)}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto s = TObjectStream::CreateMemory(c.Bytes);
    EXPECT_THROW(ReadResECer<TResBuildingZoneECer>(nullptr, *s), EReadError);
  }
  // The picture is the only thing wrong here: the common data and the carrier set are valid and
  // empty.
  auto s = TObjectStream::CreateMemory(ZoneHead(none, withObject) + none);
  // EXPECT_THROW checks only the type of an exception. The error code matters too, so the
  // exception is caught by hand, and FAIL covers the case where the record is read without one.
  try {
    ReadResECer<TResBuildingZoneECer>(nullptr, *s);
    FAIL() << "read";
  } catch (const EObjectStream& e) {
    EXPECT_EQ(e.ErrorCode(), -6);
  }
}

}  // namespace
}  // namespace hqz::test

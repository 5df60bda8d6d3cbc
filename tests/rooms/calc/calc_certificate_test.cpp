// The certificate objects of a whole project through the project file: a
// building of mixed function with a zone, a residential and a
// non-residential room group and their rooms, each certificate object
// filled as a user fills it, saved by the document and opened again.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/stream/object_stream.h"
#include "core/text/crc32.h"
#include "energy/certificate/building_ecer.h"
#include "energy/certificate/part_ecers.h"
#include "rooms/calc/calc_building.h"
#include "support/test_bytes.h"

namespace hqz::test {
namespace {

constexpr double k29Feb2012 = 40968;

class TCertificateProject : public TCalcBuilding {
 protected:
  TCustomDatBuildPart& Part(const std::string& symbol) {
    for (int32_t i = 0; i < rooms->CatAll().GetCount(); ++i)
      if (auto* part = TCustomDatBuildPart::OfItem(rooms->CatAll().GetItemAt(i)); part && part->GetSymbol() == symbol)
        return *part;
    ADD_FAILURE() << symbol;
    return *building->Building();
  }
  TCustom0DatECer& ECer(const std::string& symbol) {
    return symbol.empty() ? *building->Building()->GetECer() : *Part(symbol).GetECer();
  }
  static std::string Record(const TCustom0DatECer& ecer) {
    auto s = TObjectStream::CreateMemory();
    ecer.Store(*s);
    return s->MemoryData();
  }
  // What each certificate object of the project holds and shows, by its
  // part's symbol (the building under "").
  struct TShown {
    std::string Record, Part, YearInst, HSummary, Summaries;
    int32_t Function, Making;
  };
  std::map<std::string, TShown> Shown() {
    std::map<std::string, TShown> shown;
    for (const char* symbol : {"", "S1", "G1", "U1", "P1", "P4"}) {
      TCustom0DatECer& ecer = ECer(symbol);
      TShown& s = shown[symbol];
      s.Record = Record(ecer);
      s.Function = ecer.ObjFunction();
      s.Making = ecer.ECerMakingDataNeededOption();
      if (auto* custom = dynamic_cast<TCustomDatECer*>(&ecer)) {
        custom->H->UpdateInstSumDescription();
        s.Part = custom->GetObjPart();
        s.YearInst = custom->GetObjYearInstBuild();
        s.HSummary = custom->H->InstSumDescription;
        for (TDatCommonSystem* system : custom->Systems()) {
          system->UpdateInstSumDescription();
          s.Summaries += system->InstSumDescription + "|";
        }
      }
    }
    return shown;
  }
};

TEST_F(TCertificateProject, EveryCertificateObjectComesBackFromTheFileAsItWasSaved) {
  Build(false, true);
  FillProjectData();
  AddPart(std::make_unique<TDatRoomGroup>(), "U1", 2);
  AddRoom("P4", 20, 30, 3, 1, 3);

  auto& b = static_cast<TDatBuildingECer&>(ECer(""));
  b.StoredFunction = 3;
  b.D_ObjMakeECer = 1;
  b.D_BuildingAddress = "ul. Polna 1";
  b.PowersDate = k29Feb2012;
  b.SignDate = k29Feb2012 + 100;
  b.D_ObjPart = "Segment A";
  b.H->SetD_InstExist(1);
  b.H->D_InstDescription = "Kocioł gazowy";
  b.H->D_ForInstYearBuild = "1999";
  b.H->D_InstYearBuild = 1999;
  b.H->Item(0)->SetD_WSymbolCRC32(StrCrc32("GAZ"));
  b.E->Item(0)->SetD_WSymbolCRC32(StrCrc32("EL"));
  auto& zone = static_cast<TCustomDatECer&>(ECer("S1"));
  zone.StoredFunction = 3;
  zone.ObjNo = "S1/2026";
  zone.D_ObjCerRemarks = "docieplić stropodach";
  zone.W->SetD_InstExist(1);
  zone.W->D_InstYearBuild = 2005;
  zone.W->D_ForInstYearBuild = "2005";
  auto& flats = static_cast<TCustomDatECer&>(ECer("G1"));
  flats.StoredFunction = 1;
  flats.CertNumber = "12/2026";
  flats.D_ForObjNres = "4";
  flats.W->SetD_InstExist(1);
  flats.W->D_InstDescription = "Podgrzewacz pojemnościowy";
  flats.W->D_ForInstYearBuild = "2005";
  flats.W->D_InstYearBuild = 2005;
  auto& offices = static_cast<TCustomDatECer&>(ECer("U1"));
  offices.StoredFunction = 2;
  offices.L->SetD_InstExist(1);
  offices.L->D_InstYearBuild = 2010;
  offices.L->D_ForInstYearBuild = "2010";
  const std::map<std::string, TShown> before = Shown();
  // The function follows the parts' places: each group has its own below
  // the mixed zone, each room its group's.
  EXPECT_EQ(before.at("G1").Function, 1);
  EXPECT_EQ(before.at("U1").Function, 2);
  EXPECT_EQ(before.at("P4").Function, 2);
  EXPECT_EQ(before.at("P1").Function, 1);
  EXPECT_EQ(before.at("U1").Part, "Segment A");
  EXPECT_EQ(before.at("U1").YearInst, "1999 - 2010");
  EXPECT_EQ(before.at("G1").YearInst, "1999 - 2005");
  EXPECT_EQ(before.at("").Making, 1);
  EXPECT_EQ(before.at("G1").Making, 1);

  // The file keeps the years' texts; their values come back when the
  // systems' records evaluate the texts, which the test leaves out.
  SaveAndOpen("dom.hxd");
  const std::map<std::string, TShown> after = Shown();
  for (const auto& [symbol, shown] : before) {
    SCOPED_TRACE(symbol);
    const TShown& read = after.at(symbol);
    EXPECT_EQ(Hex(read.Record), Hex(shown.Record));
    EXPECT_EQ(read.Function, shown.Function);
    EXPECT_EQ(read.Making, shown.Making);
    EXPECT_EQ(read.Part, shown.Part);
    EXPECT_EQ(read.HSummary, shown.HSummary);
    EXPECT_EQ(read.Summaries, shown.Summaries);
  }
  // The residential group's record as the file lays it out: the lighting
  // system and the function, the object's own fields, the systems in their
  // order (each spelled out by its own stream test), the making choice, the
  // carrier set, the picture and the WT check.
  auto& group = static_cast<TCustomDatECer&>(ECer("G1"));
  auto expected = TObjectStream::CreateMemory();
  TObjectStream& e = *expected;
  group.L->Store(e);
  e.WriteInteger(1);                                                                // function: residential
  e.WriteStr("");                                                                   // number
  e.WriteDouble(kNoValueFloat);                                                     // stored date
  e.WriteDouble(kNoValueFloat);                                                     // sign date
  e.WriteStr("12/2026");                                                            // certificate number
  for (int i = 0; i < 3; ++i) e.WriteStr("");                                       // header type, description, part
  e.WriteInteger(kNoValueInt);                                                      // year built
  e.WriteInteger(kNoValueInt);                                                      // year of settlement
  e.WriteStr("");                                                                   // flats
  e.WriteInteger(0);                                                                // certificate purpose: the first
  e.WriteStr("");                                                                   // purpose
  for (const char* text : {"", "", "", "", "", "", "", "", "4"}) e.WriteStr(text);  // floors .. residents
  e.WriteInteger(kNoValueInt);                                                      // users
  for (int i = 0; i < 7; ++i) e.WriteStr("");                                       // cover, changes, remarks
  for (int i = 0; i < 3; ++i) e.WriteDouble(kNoValueFloat);                         // QN, QK, QP
  for (const TDatCommonSystem* system : group.Systems()) system->Store(e);
  e.WriteInteger(1);  // make the certificate
  group.CarrierSet.Store(e);
  group.ObjPicture.Store(e);
  e.WriteInteger(kNoValueInt);  // WT check
  EXPECT_EQ(Hex(after.at("G1").Record), Hex(e.MemoryData()));
  EXPECT_EQ(group.W->GetInstExist(), 1);
  EXPECT_EQ(group.W->InstSumDescription.rfind("Podgrzewacz pojemnościowy", 0), 0u);

  auto& reread = static_cast<TDatBuildingECer&>(ECer(""));
  EXPECT_EQ(reread.GetPowersDateStr(), "29.02.2012");
  EXPECT_EQ(reread.H->Item(0)->GetD_WSymbolCRC32(), StrCrc32("GAZ"));
  EXPECT_EQ(ECer("G1").OwnerPart, &Part("G1"));
  EXPECT_EQ(ECer("P4").GetParentECer(), &ECer("U1"));
  EXPECT_TRUE(global->GetMakeECer());
}

}  // namespace
}  // namespace hqz::test

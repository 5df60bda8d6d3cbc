// The heating, hot-water and cooling efficiency catalogues, the auxiliary
// power and the hot-water use: their cases through the program's modules,
// their files, and what a damaged or foreign file leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalog/base/catalog_globals.h"
#include "catalogs/climate/base/climate_messages.h"
#include "catalogs/climate/climate_catalogue_test.h"
#include "catalogs/climate/params/cooling_catalogs.h"
#include "catalogs/climate/params/eta_catalogs.h"
#include "catalogs/climate/params/qel_catalog.h"
#include "catalogs/climate/params/vcw_catalog.h"
#include "core/base/codepage.h"
#include "core/base/format.h"
#include "core/checks/check_result.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/text/cp1250_literal.h"
#include "core/text/crc32.h"
#include "core/text/string_table.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"
#include "records/lookups/sub_lookup.h"
#include "support/test_bytes.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

constexpr double n = kNoValueFloat;

class ParamKinds : public test::TClimateCatalogueTest {
 protected:
  ParamKinds() : TClimateCatalogueTest("param_kinds") {}

  // A new item of the module's class in its catalogue, as the catalogue
  // window makes one.
  template <class T>
  static T& NewItem(TDM_CatParams& module, const char* symbol) {
    std::unique_ptr<TCatItem> item;
    module.CatGetNewItem(module.Cat(), item);
    EXPECT_NE(dynamic_cast<T*>(item.get()), nullptr) << module.Name();
    item->SetSymbol(symbol);
    // The reference is taken before the pointer is moved away. The move passes on ownership but
    // leaves the object where it is, so the reference holds until the catalogue drops the item.
    T& made = static_cast<T&>(*item);
    module.Cat().InsertItem(std::move(item));
    return made;
  }
  // Any of the three values may be n for "none". They are set directly on the item, past the
  // checks of the fields, which lets a test build ranges that the fields would refuse.
  static TCatRangeItem& NewRange(TDM_CatRange& module, const char* symbol, double min, double rec, double max) {
    TCatRangeItem& item = NewItem<TCatRangeItem>(module, symbol);
    item.Min = min, item.D_Rec = rec, item.Max = max;
    return item;
  }

  // The check of a field's current text as the item holds it.
  static uint8_t Check(TDM_CatParams& module, TCatItem& item, TCustomQKField& field, const std::string& text = {}) {
    uint8_t result = 0;
    // GetText has to be called inside DoFor, as it reads from the item bound there.
    module.R_CatItem().DoFor(&item,
                             [&] { result = field.CheckText(text.empty() ? field.GetText() : text, false, false); });
    return result;
  }

  // Builds the complete expected message: caption, value and units of the recommended value, then
  // of the minimum, then of the maximum. Comparing the whole text also proves that the check
  // filled in the right numbers.
  static std::string RecOutsideText(const TRangeFields& f, double rec, double min, double max) {
    return Format(LoadStr(kStrRangeRecOutside), {f.Rec->GetCaption(), rec, f.Rec->GetUnits(), f.Min->GetCaption(), min,
                                                 f.Min->GetUnits(), f.Max->GetCaption(), max, f.Max->GetUnits()});
  }
};

// The cases of the catalogues, each through its program module.
TEST_F(ParamKinds, TheCasesOfTheEfficiencyAuxiliaryAndHotWaterCatalogues) {
  // The cases run one after another in the same modules, so their items pile up in the catalogues.
  // Look-ups go by the symbol's CRC, which is why two items in one catalogue need different
  // symbols, such as "Bufor" and "Bufor 2".
  struct TCase {
    const char* Name;
    std::function<void()> Run;
  } const cases[] = {
      {"a new heat source has type 254 and shows its values only when a type with values is chosen",
       [&] {
         TDM_CatEtaHg& hg = *DM_CatEtaHg();
         TCatEtaHgItem& item = NewItem<TCatEtaHgItem>(hg, "Kociol");
         EXPECT_EQ(item.GetTyp(), kEtaHgNewItemType);
         EXPECT_EQ(hg.PF_Typ().DefaultValue, kEtaHgNewItemType);
         // Neither the type nor the description is a table column.
         EXPECT_FALSE(hg.PF_Typ().GetColumnVisible());
         EXPECT_FALSE(hg.PF_Description().GetColumnVisible());
         hg.R_CatItem().LinkObject(&item);
         // Linking the item does not stand in for the type's change handler, so the test calls it
         // after the link and again after each new type.
         hg.PF_TypChange(hg.PF_Typ());
         EXPECT_FALSE(hg.Range().Min->GetVisible());
         EXPECT_FALSE(hg.R_CatItem().FindField("PFL_EtaHg")->GetVisible());
         // Type 240 is one with values, so the same item now shows its minimum and maximum.
         item.SetTyp(240);
         hg.PF_TypChange(hg.PF_Typ());
         EXPECT_TRUE(hg.Range().Min->GetVisible());
         EXPECT_TRUE(hg.Range().Max->GetVisible());
         // The record is unlinked so that it does not keep pointing at this item in the cases that
         // follow.
         hg.R_CatItem().LinkObject(nullptr);
       }},
      {"a store of 0.9 to 0.95 recommends 0.925; a typed 0.97 is given as typed and its check reports text 1891",
       [&] {
         TDM_CatEtaHs& hs = *DM_CatEtaHs();
         TCatRangeItem& item = NewRange(hs, "Bufor", 0.9, n, 0.95);
         EXPECT_DOUBLE_EQ(hs.GetRec(StrCrc32("Bufor")), (0.9 + 0.95) / 2);
         EXPECT_EQ(Check(hs, item, *hs.Range().Rec, "0.93"), 0);
         // The typed value goes into the item directly. GetRec returns it without looking at the
         // range, while the check of the field's text finds 0.97 above 0.95 and reports it.
         item.D_Rec = 0.97;
         EXPECT_DOUBLE_EQ(hs.GetRec(StrCrc32("Bufor")), 0.97);
         EXPECT_NE(Check(hs, item, *hs.Range().Rec), 0);
         EXPECT_EQ(CheckResult().MessageText, RecOutsideText(hs.Range(), 0.97, 0.9, 0.95));
       }},
      {"a hot-water store's maximum lowered below its typed recommended value fails with text 1891",
       [&] {
         TDM_CatEtaWs& ws = *DM_CatEtaWs();
         TCatRangeItem& item = NewRange(ws, "Zasobnik", 0.5, 0.9, 1);
         EXPECT_EQ(Check(ws, item, *ws.Range().Max), 0);
         // Changing the maximum breaks the rule from the other side: 0.9 was inside 0.5 to 1 and
         // is outside 0.5 to 0.8. The error is found at the maximum but worded for the recommended
         // value.
         item.Max = 0.8;
         EXPECT_NE(Check(ws, item, *ws.Range().Max), 0);
         EXPECT_EQ(CheckResult().MessageText, RecOutsideText(ws.Range(), 0.9, 0.5, 0.8));
         // The heating store's maximum has no such check.
         TDM_CatEtaHs& hs = *DM_CatEtaHs();
         // Here 0.95 lies above the maximum 0.9 in the same way, and the maximum's check still
         // gives 0.
         TCatRangeItem& heating = NewRange(hs, "Bufor 2", 0.85, 0.95, 0.9);
         EXPECT_EQ(Check(hs, heating, *hs.Range().Max), 0);
       }},
      {"an auxiliary device of kind 241 recommends no power until one is typed",
       [&] {
         TDM_CatQel& qel = *DM_CatQel();
         TCatQelItem& item = NewItem<TCatQelItem>(qel, "Inna pompa");
         item.SetTyp(qtOtherHotWater);
         item.QelMin = 0.1, item.QelMax = 0.3;
         // Both ends are given, so the usual mean would be 0.2; for this kind the range alone
         // yields no value.
         EXPECT_TRUE(IsNoValueFloat(qel.GetQelRec(StrCrc32("Inna pompa"))));
         item.D_QelRec = 0.2;
         EXPECT_DOUBLE_EQ(qel.GetQelRec(StrCrc32("Inna pompa")), 0.2);
         // Kinds 240 to 243 only; 25 gives the mean.
         item.SetTyp(qtHotWaterCirculationPumps);
         // The typed value has to be taken away again, or it would win over the mean and the kind
         // would make no difference.
         item.D_QelRec = n;
         EXPECT_DOUBLE_EQ(qel.GetQelRec(StrCrc32("Inna pompa")), (0.1 + 0.3) / 2);
       }},
      {"a circulation pump with only a maximum running time of 8760 h runs 8760 h",
       [&] {
         TDM_CatQel& qel = *DM_CatQel();
         TCatQelItem& item = NewItem<TCatQelItem>(qel, "Cyrkulacja");
         item.SetTyp(qtHotWaterCirculationPumps);
         item.TelMax = 8760;
         // With a single end given, that end is the recommended value, so 8760 comes back
         // unchanged. The power of the same item has no values at all and stays without one.
         EXPECT_DOUBLE_EQ(qel.GetTelRec(StrCrc32("Cyrkulacja")), 8760);
         EXPECT_TRUE(IsNoValueFloat(qel.GetQelRec(StrCrc32("Cyrkulacja"))));
       }},
      {"a hot-water item without reference unit shows the units of the use and no unit caption",
       [&] {
         TDM_CatVcw& vcw = *DM_CatVcw();
         TCatVcwItem& item = NewItem<TCatVcwItem>(vcw, "Dom");
         EXPECT_EQ(item.GetTyp(), kVcwNewItemType);
         // A new item has a type but no reference unit; the missing unit shows as "(j.o.)" in the
         // units text and as an empty caption.
         EXPECT_TRUE(IsNoValueInt(item.GetRUnit()));
         EXPECT_EQ(item.GetRUnitStr(), "");
         EXPECT_EQ(item.GetUnits(), std::string("dm!+3!-/(j.o.)·doba"_cp));
         item.SetRUnit(ruResident);
         EXPECT_EQ(item.GetRUnitStr(), "Mieszkaniec");
         EXPECT_EQ(item.GetUnits(), std::string("dm!+3!-/(Mieszkaniec)·doba"_cp));
       }},
      {"a cold source of 2.5 to 3.5 recommends 3.0; a typed 8 is refused by the field",
       [&] {
         TDM_CatESEER& eseer = *DM_CatESEER();
         TCatRangeItem& item = NewRange(eseer, "Agregat", 2.5, n, 3.5);
         EXPECT_DOUBLE_EQ(eseer.GetRec(StrCrc32("Agregat")), 3.0);
         // 7.5 is accepted although the item's maximum is 3.5: the item itself holds no
         // recommended value, and the range check goes by the values held, not by the text passed
         // in. The text 8 fails at the field's own limit.
         EXPECT_EQ(Check(eseer, item, *eseer.Range().Rec, "7.5"), 0);
         EXPECT_NE(Check(eseer, item, *eseer.Range().Rec, "8"), 0);
       }},
      {"the tree lists show a range as its trimmed ends; the auxiliary power's columns also for editing",
       [&] {
         TDM_CatESEER& eseer = *DM_CatESEER();
         TCatRangeItem& source = NewRange(eseer, "Kolumna", 2.5, n, 3.5);
         TCustomQKField& eseerColumn = *eseer.CatTreeList().FindField("PFC_FESEER");
         eseer.CatTreeList().DoFor(&source, [&] {
           // \x85 is the ellipsis in code page 1250. The blank after it also ends the escape,
           // which would otherwise take in any hex digits that follow. The ends 2.5 and 3.5 show
           // with two decimals.
           EXPECT_EQ(eseerColumn.GetDisplayText(), "2.50 \x85 3.50");
           // This column has a display text but gives nothing for editing, unlike the power and
           // running-time columns below.
           EXPECT_EQ(eseerColumn.GetText(), "");
         });
         TDM_CatQel& qel = *DM_CatQel();
         TCatQelItem& device = NewItem<TCatQelItem>(qel, "Kolumna");
         device.QelMin = 0.1, device.QelMax = 0.3, device.TelMin = 100, device.TelMax = 200;
         TCustomQKField& qelColumn = *qel.CatTreeList().FindField("PEvF_Qel");
         TCustomQKField& telColumn = *qel.CatTreeList().FindField("PEvF_Tel");
         qel.CatTreeList().DoFor(&device, [&] {
           // The power column gives the range as its editing text too, with two decimals; the
           // running time shows whole hours.
           EXPECT_EQ(qelColumn.GetText(), "0.10 \x85 0.30");
           EXPECT_EQ(telColumn.GetDisplayText(), "100 \x85 200");
         });
       }},
      {"a cold distribution without maximum shows its recommended value there as a default",
       [&] {
         TDM_CatEtaCd& cd = *DM_CatEtaCd();
         TCatRangeItem& item = NewRange(cd, "Rozdział", 0.9, n, n);
         TPropertyFloatField& max = *cd.Range().Max;
         EXPECT_EQ(max.Name(), "PF_EtaCdmax");
         cd.R_CatItem().DoFor(&item, [&] {
           // The item holds neither a recommended value nor a maximum. The minimum 0.9 alone makes
           // the recommended value 0.9, and this is what the maximum shows as its default.
           EXPECT_TRUE(max.IsDefaultValue());
           EXPECT_DOUBLE_EQ(max.GetAsFloat(), 0.9);
           EXPECT_EQ(max.GetDisplayText(), cd.Range().Min->GetDisplayText());
         });
         // A value of its own replaces the default, even though the recommended value is still
         // derived.
         item.Max = 0.95;
         cd.R_CatItem().DoFor(&item, [&] { EXPECT_FALSE(max.IsDefaultValue()); });
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Run();
  }
  // Refused values are reported through CheckResult, so none of the cases may have opened a
  // message box.
  EXPECT_TRUE(boxes.Calls.empty());
}

// The item check's errors open with the catalogue's own text (naming the
// item and the field in the heating and hot-water catalogues, neither in
// the cooling ones) at the level each gives.
TEST_F(ParamKinds, ItemChecksReportInTheCataloguesOwnTextAndLevel) {
  struct TCase {
    TDM_CatRange* Module;
    uint16_t Source;
    uint32_t Level;
    int32_t Text;
  } const cases[] = {
      {DM_CatEtaHg(), 222, kLevelCodeFatal, kStrEtaHgItemField},
      {DM_CatEtaWg(), 224, kLevelCodeProgram, kStrEtaWgItemField},
      {DM_CatEtaWs(), 231, kLevelCodeProgram, kStrEtaWsItemField},
      {DM_CatESEER(), 259, kLevelCodeProgram, kStrESEERItemError},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Module->Name());
    // The minimum is the single value given, so the range checks have nothing to compare and
    // exactly one error is left, that of the field's own limit.
    TCatRangeItem& item = NewRange(*c.Module, "Bledny", 9, n, n);  // above every maximum
    // A new heat source starts as type 254, whose value fields are hidden; type 240 is one that
    // has values.
    item.SetTyp(240);
    TErrorsWriter writer;
    int32_t flag = 0, value = 0;
    writer.CheckWith(
        true, [&](TStreamableObject*, TCustomErrorsWriter&) { item.GetCalcValue(flag, value); }, &item);
    ASSERT_EQ(writer.Count(), 1);
    const TErrorItem& error = *writer.Item(0);
    EXPECT_EQ(error.ErrorType, c.Source);
    // The message id joins the level and the text number, so this one comparison covers both. The
    // heating generation reports at the fatal level, the other three at the program level.
    EXPECT_EQ(static_cast<uint32_t>(error.MsgId), MakeMessageId(c.Level, static_cast<uint32_t>(c.Text)));
    // The error names the minimum's field by its global id, which ties it to the place where the
    // value is entered.
    EXPECT_EQ(error.FieldId, static_cast<int32_t>(c.Module->Range().Min->GetGlobalId2()));
    // The text up to the field's caption, which the writer marks up.
    std::string heading = Format(LoadStr(c.Text), {"Bledny", "\x01"});
    heading = heading.substr(0, heading.find('\x01'));
    EXPECT_EQ(error.GetText().substr(0, heading.size()), heading);
  }
}

TEST_F(ParamKinds, TheAuxiliaryDevicesOfferTheirOwnKinds) {
  const TDM_CatQel& qel = *DM_CatQel();
  struct TCase {
    TSubLookUp& SubLookUp;
    std::vector<int32_t> Ids;
  } const cases[] = {
      {qel.SLup_HPompCir(), {qtHeatingCirculationPumps, qtOtherHeating}},
      {qel.SLup_HBoilerAut(), {qtHeatingBoilerDrives, qtSubstationControl, qtOtherHeating, qtOtherSubstation}},
      {qel.SLup_WSolPompAut(), {qtHotWaterSolarPumps, qtOtherHotWater}},
      {qel.SLup_HWStation(), {qtSubstationControl, qtOtherSubstation}},
      {qel.SLup_VFan(), {qtFans, qtOtherVentilation}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.SubLookUp.Name());
    EXPECT_EQ(c.SubLookUp.GetLookUp(), &qel.LUp_Types());
    // Each type of the full list is tried, not just the expected ones, so a sub-list that offers
    // too much fails as well as one that offers too little.
    for (int32_t i = 0; i < qel.LUp_Types().Count(); ++i) {
      const int32_t id = qel.LUp_Types().Items(i)->GetId();
      // The row without an id and qtNone belong to every sub-list, so that a device can be left
      // without a kind; other types must be listed in the case.
      const bool offered = IsNoValueInt(id) || id == qtNone || std::count(c.Ids.begin(), c.Ids.end(), id) > 0;
      EXPECT_EQ(c.SubLookUp.HasId(id), offered) << id;
    }
  }
}

// The reference unit is one byte among the doubles; a unit without a row
// is unknown.
TEST_F(ParamKinds, TheHotWaterItemKeepsItsReferenceUnitAsOneByte) {
  // The item is made without a module and still has type 1, so the type comes from the item class
  // itself.
  TCatVcwItem item;
  item.SetSymbol("Dom");
  item.Vcw = 40;
  item.SetRUnit(ruResident);
  item.Refa1 = 12;
  item.Refbt = 0.5;
  auto out = TObjectStream::CreateMemory();
  out->Put(item);
  // A value that was not set is written as the number for "no value" and keeps its eight bytes, as
  // RefVcw shows. The layout therefore has the same length whichever values are given.
  const std::string expected = test::Bytes(
      "F9 01 00 00 "               // class id 505
      "01 00 01 00 00 00 "         // type 1 (a new item's), flags (visible)
      "00 00 00 00 00 00 00 00 "   // update stamp
      "03 00 44 6F 6D "            // symbol "Dom"
      "00 00 00 00 00 00 "         // description, producer, picture symbol
      "00 00 00 00 00 00 44 40 "   // Vcw 40
      "02 "                        // RUnit 2
      "00 A0 D8 85 57 34 76 C3 "   // RefVcw: no value
      "00 00 00 00 00 00 28 40 "   // Refa1 12
      "00 00 00 00 00 00 E0 3F");  // Refbt 0.5
  EXPECT_EQ(test::Hex(out->MemoryData()), test::Hex(expected));

  struct TCase {
    uint8_t Stored;
    int32_t Unit;
    std::string UnitCaption, Units;
  } const cases[] = {
      {2, ruResident, "Mieszkaniec", "dm!+3!-/(Mieszkaniec)·doba"_cp},
      {7, ruVisitor, "Zwiedzający"_cp, "dm!+3!-/(Zwiedzający)·doba"_cp},
      {8, 8, "", "dm!+3!-/(j.o.)·doba"_cp},  // no row: unknown
      {254, 254, "", "dm!+3!-/(j.o.)·doba"_cp},
      {255, kNoValueInt, "", "dm!+3!-/(j.o.)·doba"_cp},
  };
  for (const TCase& c : cases) {
    std::string bytes = expected;
    // The unit byte stands before the last three doubles, so it is 3 * 8 + 1 = 25 bytes from the
    // end. Adding a stored value behind the unit changes this offset.
    bytes[bytes.size() - 25] = static_cast<char>(c.Stored);
    auto in = TObjectStream::CreateMemory(bytes);
    const auto back = in->GetAs<TCatVcwItem>();
    ASSERT_NE(back, nullptr);
    // The id is kept even when no row belongs to it, as with 8 and 254; just 255 turns into no
    // value. The braces convert the byte to int, so that a failure prints a number and not a
    // character.
    EXPECT_EQ(back->GetRUnit(), c.Unit) << int{c.Stored};
    EXPECT_EQ(back->GetRUnitStr(), c.UnitCaption) << int{c.Stored};
    EXPECT_EQ(back->GetUnits(), c.Units) << int{c.Stored};
    // Refbt lies behind the patched byte; reading 0.5 there shows that the unit took exactly one
    // byte.
    EXPECT_DOUBLE_EQ(back->Refbt, 0.5);
    EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(bytes.size()));
  }
  // A unit one byte cannot hold is none, not a truncated one.
  for (const int32_t unit : {-1, 255, 256, 300}) {
    item.SetRUnit(unit);
    EXPECT_TRUE(IsNoValueInt(item.GetRUnit())) << unit;
  }
  TCatVcwItem empty;
  EXPECT_TRUE(empty.IsEmpty());
  // The unit alone makes the item non-empty, although the type that a new item brings along does
  // not.
  empty.SetRUnit(ruUser);
  EXPECT_FALSE(empty.IsEmpty());
}

// Every catalogue's program module and two items of each kind.
struct TKind {
  // The module is borrowed from the program's accessor and is not owned by this list.
  TDM_CatParams* Module;
  const char* Signature;
  const char* FileName;
};

std::vector<TKind> Kinds() {
  // Five kinds carry VTRCDEHD1.60: the heating distribution and the four cooling catalogues. The
  // signature thus does not tell these files apart, but the file names do.
  return {{DM_CatEtaHg(), "VTRCDEHG1.60", "Sprawnosci_wytwarzania_ciepla.etahg"},
          {DM_CatEtaHd(), "VTRCDEHD1.60", "Sprawnosci_przesylu_ciepla.etahd"},
          {DM_CatEtaHe(), "VTRCDEHE1.60", "Sprawnosci_regulacji_ciepla.etahe"},
          {DM_CatEtaHs(), "VTRCDEHS1.60", "Sprawnosci_akumulacji_ciepla.etahs"},
          {DM_CatEtaWg(), "VTRCDEWG1.60", "Sprawnosci_wytwarzania_cieplej_wody.etawg"},
          {DM_CatEtaWd(), "VTRCDWD_1.60", "Sprawnosci_przesylu_cieplej_wody.etawd"},
          {DM_CatEtaWs(), "VTRCDEWS1.60", "Sprawnosci_akumulacji_cieplej_wody.etaws"},
          {DM_CatVcw(), "VTRCDVCW1.60", "Zuzycie_cieplej_wody.vcw"},
          {DM_CatQel(), "VTRCDQEL1.60", "Moce_jednostkowe_ukladow_pomocniczych.qel"},
          {DM_CatESEER(), "VTRCDEHD1.60", "Rodzaj_zrodla_chlodu_i_systemu_chlodzenia.eseer"},
          {DM_CatEtaCe(), "VTRCDEHD1.60", "Rodzaj_instalacji_i_jej_wyposazenie_chlodzenie.etace"},
          {DM_CatEtaCd(), "VTRCDEHD1.60", "Rodzaj_systemu_rozdzialu_chlodzenia.etacd"},
          {DM_CatEtaCs(), "VTRCDEHD1.60", "Parametry_zasobnika_buforowego_i_jego_usytuowanie_chlodzenie.etacs"}};
}

// Puts two items of the module's own class into its catalogue. The second differs from the first
// in a letter outside ASCII, a typed recommended value or an unknown unit, so that the files cover
// these forms too.
void FillTwoItems(TDM_CatParams& module) {
  for (int i = 0; i < 2; ++i) {
    std::unique_ptr<TCatItem> made;
    module.CatGetNewItem(module.Cat(), made);
    // A fatal assertion leaves just this function; the calling test goes on and meets the missing
    // items in its own checks.
    ASSERT_NE(made, nullptr);
    TCatItem& item = *made;
    item.SetSymbol(ToCp1250(i == 0 ? "Pierwszy" : "Drugi ąę"));
    item.SetDescription("Opis");
    item.SetTyp(240 + i);
    // v is 0.8 for the first item and 0.85 for the second. A range item then runs from 0.8 to 0.9
    // without a recommended value, or from 0.85 to 0.95 with 0.87 typed.
    const double v = 0.8 + 0.05 * i;
    // The item's class decides which values are set. A new item class without a branch here would
    // be saved with its defaults, and the round trip would prove little about its values.
    if (auto* range = dynamic_cast<TCatRangeItem*>(&item)) {
      range->Min = v, range->Max = v + 0.1;
      if (i == 1) range->D_Rec = v + 0.02;
    } else if (auto* wd = dynamic_cast<TCatEtaWdItem*>(&item)) {
      wd->EtaWd = v;
    } else if (auto* qel = dynamic_cast<TCatQelItem*>(&item)) {
      qel->QelMin = v, qel->D_QelRec = i == 1 ? v : n, qel->QelMax = 1, qel->TelMax = 1000 + i;
    } else if (auto* vcw = dynamic_cast<TCatVcwItem*>(&item)) {
      vcw->Vcw = 40 + i, vcw->RefVcw = 50, vcw->Refbt = v;
      vcw->SetRUnit(i == 0 ? ruPupil : 200);  // the second unit without a row
    }
    module.Cat().InsertItem(std::move(made));
  }
}

// Each kind's file is written by the module's save (the user's file of its
// name), read back by its load and written again byte for byte.
TEST_F(ParamKinds, EveryKindRoundTripsByteForByteThroughItsFile) {
  for (const TKind& kind : Kinds()) {
    TCat& cat = kind.Module->Cat();
    SCOPED_TRACE(cat.FileName);
    EXPECT_EQ(cat.FileName, kind.FileName);
    FillTwoItems(*kind.Module);
    // SaveCat picks the path itself, so the next lines check that the file has appeared in the
    // user's folder under the catalogue's name.
    ASSERT_TRUE(kind.Module->SaveCat());
    const std::string saved = dir.File("user") + "/Zelmor/HQZ/" + kind.FileName;
    ASSERT_TRUE(std::filesystem::is_regular_file(saved));
    // With the catalogue emptied, the two items counted below can come from the file alone.
    cat.Clear();
    kind.Module->LoadCat(false, false, true, true);
    for (const auto& call : boxes.Calls) ADD_FAILURE() << call.Text;
    ASSERT_EQ(cat.GetCount(), 2);
    // Both items must be of one class, so asking IsOwnItem about the first answers for the second
    // as well.
    EXPECT_EQ(&cat.GetItemAt(0)->ClassType(), &cat.GetItemAt(1)->ClassType());
    EXPECT_TRUE(kind.Module->IsOwnItem(cat.GetItemAt(0)));
    const std::string again = dir.File("again");
    ASSERT_TRUE(cat.SaveToFile(again, kind.Module->GetCatFileVerInfo()));
    const std::string bytes = test::ReadFileBytes(saved);
    EXPECT_EQ(test::Hex(bytes), test::Hex(test::ReadFileBytes(again)));
    EXPECT_NE(bytes.find(kind.Signature), std::string::npos);
  }
  // The second item's 0.87 was typed; the mean of 0.85 and 0.95 would be 0.9, so the result shows
  // that the stored recommended value came back and was not worked out anew.
  EXPECT_DOUBLE_EQ(DM_CatEtaHs()->GetRec(StrCrc32(ToCp1250("Drugi ąę"))), 0.87);
  EXPECT_DOUBLE_EQ(DM_CatEtaWd()->GetEtaWd(StrCrc32("Pierwszy")), 0.8);
  EXPECT_EQ(DM_CatVcw()->GetVcw(StrCrc32("Pierwszy")), 40);
  TCatItem* second = nullptr;
  ASSERT_TRUE(DM_CatVcw()->FindItemByCRC32(StrCrc32(ToCp1250("Drugi ąę")), second));
  // Unit 200 has no row and still survives the file, since reading keeps an id it does not know.
  EXPECT_EQ(static_cast<TCatVcwItem*>(second)->GetRUnit(), 200);
}

// A file cut short or of another signature leaves the catalogue empty and
// names itself in text 1586.
TEST_F(ParamKinds, AShortOrForeignFileEmptiesTheCatalogueAndIsNamed) {
  // Apart from the signature text this is built like the modules' own version data, so the
  // signature is what makes the file foreign.
  TFileVerInfo foreign{"VTRCDXXX1.60", "", "", "", "", true, nullptr};
  for (const TKind& kind : Kinds()) {
    TCat& cat = kind.Module->Cat();
    SCOPED_TRACE(cat.FileName);
    FillTwoItems(*kind.Module);
    const std::string path = Shipped() + kind.FileName;
    ASSERT_TRUE(cat.SaveToFile(dir.File("whole"), kind.Module->GetCatFileVerInfo()));
    const std::string whole = test::ReadFileBytes(dir.File("whole"));
    ASSERT_TRUE(cat.SaveToFile(dir.File("foreign"), foreign));
    // The three damaged forms are a file without its last five bytes, one cut to its first 40
    // bytes, and a complete file with the foreign signature.
    for (const std::string& bytes :
         {whole.substr(0, whole.size() - 5), whole.substr(0, 40), test::ReadFileBytes(dir.File("foreign"))}) {
      test::WriteFileBytes(path, bytes);
      // The catalogue and the recorded boxes are cleared for each form, so the count of 0 and the
      // single message belong to this load and not to an earlier one.
      cat.Reset();
      boxes.Calls.clear();
      kind.Module->LoadCat(false, false, true, true);
      EXPECT_EQ(cat.GetCount(), 0) << bytes.size() << " of " << whole.size();
      ASSERT_EQ(boxes.Calls.size(), 1u) << bytes.size() << " of " << whole.size();
      // The second argument is left empty and the last character is left out of the comparison, so
      // the test fixes the text up to and including the path but not what the message adds after
      // it.
      const std::string expectedStart = Format(LoadStr(1586), {path, ""});
      EXPECT_EQ(boxes.Calls[0].Text.substr(0, expectedStart.size() - 1),
                expectedStart.substr(0, expectedStart.size() - 1));
    }
    cat.Clear();
    std::filesystem::remove(path);
  }
}

// The shipped test catalogues of the build tree: every item marked as
// test data, of its catalogue's class, and passing its item check.
TEST_F(ParamKinds, TheShippedTestCataloguesAreMarkedAndPassTheirChecks) {
  // The folder is set before any load, because LoadCat looks for each catalogue there under its
  // own file name.
  CoreGlobals().CatalogueFolder = HQZ_BUILD_CATALOGUE_DIR;
  TSecondProtectionByte second;
  for (const TKind& kind : Kinds()) {
    TCat& cat = kind.Module->Cat();
    SCOPED_TRACE(cat.FileName);
    kind.Module->LoadCat(false, false, true, true);
    ASSERT_GE(cat.GetCount(), 4);
    for (int32_t i = 0; i < cat.GetCount(); ++i) {
      TCatItem& item = *cat.GetItemAt(i);
      EXPECT_TRUE(kind.Module->IsOwnItem(&item));
      // rfind with position 0 can match at the very start alone, so this asks whether the symbol
      // begins with the mark.
      EXPECT_EQ(item.GetSymbol().rfind("Dane testowe ", 0), 0u) << item.GetSymbol();
      TErrorsWriter writer;
      int32_t flag = 0, value = 0;
      // The writer is new for each item, so an error is counted against the item that caused it
      // and is reported with its symbol.
      writer.CheckWith(
          true, [&](TStreamableObject*, TCustomErrorsWriter&) { item.GetCalcValue(flag, value); }, &item);
      EXPECT_EQ(writer.Count(), 0) << item.GetSymbol();
    }
  }
  EXPECT_TRUE(boxes.Calls.empty());
  // Every device of a system finds items of its kinds.
  TDM_CatQel& qel = *DM_CatQel();
  for (TSubLookUp* devices : {&qel.SLup_HPompCir(), &qel.SLup_WPompBuf(), &qel.SLup_VFan()}) {
    int32_t offered = 0;
    // HasId gives true or false, which adds 1 or 0: the sum is the number of catalogue items whose
    // type the device may use.
    for (int32_t i = 0; i < qel.Cat().GetCount(); ++i) offered += devices->HasId(qel.Cat().GetItemAt(i)->GetTyp());
    EXPECT_EQ(offered, 2) << devices->Name();
  }
}

// Kinds of one signature open each other's files; the look-ups of the
// reading kind answer the other class's items as misses.
TEST_F(ParamKinds, UnderTheSharedSignatureAnItemOfAnotherKindIsAMiss) {
  struct TCase {
    TDM_CatRange* Writer;
    TDM_CatRange* Reader;
  } const cases[] = {{DM_CatESEER(), DM_CatEtaCe()}, {DM_CatEtaHd(), DM_CatEtaCd()}, {DM_CatEtaCs(), DM_CatEtaHd()}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Reader->Cat().FileName);
    // The modules serve in more than one pair. The heating distribution writes its own "Obcy" in
    // the second pair and reads in the third, so clearing both sides rules out that a look-up
    // meets an item left from before.
    c.Writer->Cat().Clear();
    NewRange(*c.Writer, "Obcy", 0.8, n, 0.9);
    const std::string path = dir.File("shared");
    ASSERT_TRUE(c.Writer->Cat().SaveToFile(path, c.Writer->GetCatFileVerInfo()));
    c.Reader->Cat().Clear();
    c.Reader->Cat().LoadFromFile(path, c.Reader->GetCatFileVerInfo(), false, true);
    EXPECT_TRUE(boxes.Calls.empty());
    ASSERT_EQ(c.Reader->Cat().GetCount(), 1);
    // The item is loaded and counted, yet GetRec gives no value, although both classes hold a
    // range. The writer finds its own item under the same symbol and gives the mean of 0.8 and
    // 0.9.
    EXPECT_TRUE(IsNoValueFloat(c.Reader->GetRec(StrCrc32("Obcy"))));
    EXPECT_DOUBLE_EQ(c.Writer->GetRec(StrCrc32("Obcy")), 0.85);
  }
  // A file of the heating distribution read by the auxiliary power (another
  // signature) is refused as foreign.
  const std::string path = dir.File("shared");
  // The path still holds what the last pair wrote under VTRCDEHD1.60. The auxiliary power asks for
  // VTRCDQEL1.60, so its catalogue stays empty.
  DM_CatQel()->Cat().LoadFromFile(path, DM_CatQel()->GetCatFileVerInfo(), false, true);
  EXPECT_EQ(DM_CatQel()->Cat().GetCount(), 0);
}

}  // namespace
}  // namespace hqz

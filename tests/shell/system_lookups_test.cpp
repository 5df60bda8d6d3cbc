// The shared lookups of the system module: items, ids and identifier texts,
// the sub-lookups, the unit factors, and the program-wide places they fill.
#include "records/lookups/system_lookups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "core/values/no_value.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/lookups/gdi_lookups.h"
#include "records/lookups/generated_lookups.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/sub_lookup.h"
#include "system_test.h"

namespace hqz {
namespace {

using test::TSystemTest;

class SystemLookUpsTest : public TSystemTest {};

// A flat copy of a lookup item, so that a whole list can be compared with one EXPECT_EQ, order
// included.
struct TItem {
  std::string Caption;  // UTF-8
  int32_t Id;
  std::string IdStr;
  friend bool operator==(const TItem&, const TItem&) = default;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of TItem; failed
// comparisons then print readable items.
void PrintTo(const TItem& item, std::ostream* os) { *os << item.Caption << " " << item.Id << " " << item.IdStr; }

std::vector<TItem> Items(const TCustomLookUp& lookUp) {
  std::vector<TItem> items;
  for (int32_t i = 0; i < lookUp.Count(); ++i) {
    const TCustomLookUpItem* item = lookUp.Items(i);
    // Captions and identifier texts are held in code page 1250 and become UTF-8 here, since the
    // expected literals are UTF-8.
    items.push_back({ToUtf8(item->GetCaption()), item->GetId(), ToUtf8(item->GetIdStr())});
  }
  return items;
}

std::vector<int32_t> Ids(const TCustomLookUp& lookUp) {
  std::vector<int32_t> ids;
  for (int32_t i = 0; i < lookUp.Count(); ++i) ids.push_back(lookUp.Items(i)->GetId());
  return ids;
}

// Marks an item without an id, which is not the same as id 0: in LUp_ErrMsgLevels the first item
// has none and the second has 0.
constexpr int32_t kNone = kNoValueInt;

TEST_F(SystemLookUpsTest, ItemsOfTheListedLookUps) {
  TDM_System& m = Module();
  struct TCase {
    TCustomLookUp* LookUp;
    std::vector<TItem> Items;
  };
  // Ids need not be unique or follow the position: the last six units have none, and the empty
  // state in LUp_HiLo is 255. The identifier text can hold data: the units carry their factor
  // there and the months their number of days, with 28|29 for February. LUp_CheckRed differs from
  // LUp_Check only in these texts.
  const TCase cases[] = {
      {&m.LUp_Check(), {{"Tak", 1, "T"}, {"Nie", 0, "N"}}},
      {&m.LUp_CheckRed(), {{"Tak", 1, "T|YRED"}, {"Nie", 0, "N|NRED"}}},
      {&m.LUp_OKError(), {{"Tak", 1, "T"}, {"Nie", 0, "N"}}},
      {&m.LUp_HiLo(), {{"OK", 0, "OK"}, {"Za nisko", 1, "Low"}, {"Za wysoko", 2, "High"}, {"", 255, "Empty"}}},
      {&m.LUp_Ti(),
       {{"5 °C", 5, ""},
        {"8 °C", 8, ""},
        {"12 °C", 12, ""},
        {"16 °C", 16, ""},
        {"18 °C", 18, ""},
        {"20 °C", 20, ""},
        {"24 °C", 24, ""},
        {"32 °C", 32, ""}}},
      {&m.LUp_Units(),
       {{"m", 2, "1"},
        {"cm", 4, "100"},
        {"mm", 6, "1000"},
        {"m2", 10, "1"},
        {"cm2", 12, "10000"},
        {"mm3", 14, "1000000"},
        {"m3", 20, "1"},
        {"dm3 (l)", 22, "1000"},
        {"cm3 (ml)", 24, "1000000"},
        {"kg", 30, "1"},
        {"g", 32, "1000"},
        {"mg", 34, "1000000"},
        {"szt.", kNone, ""},
        {"szt./m", kNone, ""},
        {"szt./m2", kNone, ""},
        {"m/m2", kNone, ""},
        {"kg/m3", kNone, ""},
        {"l/m3", kNone, ""}}},
      {&m.LUp_CatEditItemState(),
       {{"Ok", 0, ""},
        {"Do sprawdzenia", 1, ""},
        {"Wymaga uzupełnienia", 2, ""},
        {"Błędy w danych", 3, ""},
        {"Brak danych", 4, ""},
        {"Usunięty z katalogu", 5, ""}}},
      {&m.LUp_ErrMsgLevels(),
       {{"Brak błędów", kNone, ""},
        {"Inny", 0, ""},
        {"Program", 1, ""},
        {"Program Pomoc", 2, ""},
        {"Program ostrzeżenie", 3, ""},
        {"Program Błąd", 4, ""},
        {"Pomoc", 5, ""},
        {"Ostrzeżenie", 6, ""},
        {"Błąd", 7, ""},
        {"Fatalny błąd", 8, ""}}},
      {&m.LUp_Countries(),
       {{"", kNone, ""},
        {"Polska", 0, "POL"},
        {"Wielka Brytania", 1, "ENG"},
        {"Rosja", 2, "RUS"},
        {"Czechy", 3, "CZE"},
        {"Niemcy", 4, "GER"},
        {"Bułgaria", 5, "BUL"},
        {"Rumunia", 6, "ROM"},
        {"Serbia", 7, "SER"},
        {"Ukraina", 8, "UKR"}}},
      {&m.LUp_Info(), {{"Informacja", 0, ""}}},
      {&m.LUp_Month(),
       {{"Domyślny", kNone, ""},
        {"Styczeń", 1, "31"},
        {"Luty", 2, "28|29"},
        {"Marzec", 3, "31"},
        {"Kwiecień", 4, "30"},
        {"Maj", 5, "31"},
        {"Czerwiec", 6, "30"},
        {"Lipiec", 7, "31"},
        {"Sierpień", 8, "31"},
        {"Wrzesień", 9, "30"},
        {"Październik", 10, "31"},
        {"Listopad", 11, "30"},
        {"Grudzień", 12, "31"}}},
  };
  for (const TCase& c : cases) EXPECT_EQ(Items(*c.LookUp), c.Items) << c.LookUp->Name();

  // TItem holds no hint, so two hints are checked apart from the table.
  EXPECT_EQ(ToUtf8(m.LUp_HiLo().Items(0)->GetHint()), "Wartość odpowiednia");
  EXPECT_EQ(ToUtf8(m.LUp_CatEditItemState().Items(0)->GetHint()), "Element wprowadzony poprawnie");
  EXPECT_EQ(Ids(m.LUp_CatSearchFields()),
            (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 20, 30, 31, 32, 33, 34, 35, 36, 37, 38}));
  // The ids have gaps, so they are not positions: id 20 stands at position 11, after 0 to 6 and 10
  // to 13. That is why ItemById is used here and not Items.
  EXPECT_EQ(ToUtf8(m.LUp_CatSearchFields().ItemById(20)->GetCaption()), "Symbol wbudowanego zaworu");
  EXPECT_EQ(ToUtf8(m.LUp_CatSearchFields().ItemById(38)->GetCaption()), "Widoczny symbol 16");
}

TEST_F(SystemLookUpsTest, StandardButtons) {
  const TCustomLookUp& buttons = Module().LUp_StandartBtn();
  // Caption and image index of each button, in id order. Several buttons share an image, such as
  // 19 for Anuluj, &Nie and Nie na wszystkie; the & is part of the stored caption.
  const std::vector<std::pair<std::string, int32_t>> expected = {{"OK", 18},
                                                                 {"Anuluj", 19},
                                                                 {"P&rzerwij", 23},
                                                                 {"&Ponów", 24},
                                                                 {"&Ignoruj", 22},
                                                                 {"&Tak", 18},
                                                                 {"&Nie", 19},
                                                                 {"&Zamknij", 17},
                                                                 {"Pomo&c", 20},
                                                                 {"P&omiń", 22},
                                                                 {"Pomiń wszystkie", 22},
                                                                 {"Ignoruj wszystkie", 22},
                                                                 {"Nie na wszystkie", 19},
                                                                 {"Tak na wszystkie", 21}};
  // Stops the test on a wrong count, as the loop would otherwise index past the 14 expected
  // entries.
  ASSERT_EQ(buttons.Count(), 14);
  for (int32_t i = 0; i < buttons.Count(); ++i) {
    // Ids start at 1, one above the position.
    EXPECT_EQ(buttons.Items(i)->GetId(), i + 1);
    EXPECT_EQ(ToUtf8(buttons.Items(i)->GetCaption()), expected[static_cast<size_t>(i)].first);
    EXPECT_EQ(buttons.Items(i)->GetImageIndex(), expected[static_cast<size_t>(i)].second);
  }
}

TEST_F(SystemLookUpsTest, SubLookUpsShowTheirPartOfTheParent) {
  TDM_System& m = Module();
  // Compared by address: the sub-lookup works on the module's own units and not on another list of
  // the same items.
  EXPECT_EQ(m.SLUp_L().GetLookUp(), &m.LUp_Units());
  EXPECT_EQ(Ids(m.SLUp_L()), (std::vector<int32_t>{2, 4, 6}));
  EXPECT_EQ(Ids(m.SLUp_DefCatSearchFields()), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
  // Leaves out the parent's item without an id and ids 0 to 4, so the last four of ten levels
  // remain.
  EXPECT_EQ(Ids(m.SLUp_DefErrMsgLevels()), (std::vector<int32_t>{5, 6, 7, 8}));
  EXPECT_EQ(Ids(m.SLUp_Month()), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  // The parent's first item, Domyślny, is not in the sub-lookup, so position 1 is February here
  // but January in LUp_Month.
  EXPECT_EQ(ToUtf8(m.SLUp_Month().Items(1)->GetIdStr()), "28|29");
}

TEST_F(SystemLookUpsTest, UnitFactorsFromTheIdentifierTexts) {
  // One factor for each item of LUp_Units in the same order, read from its identifier text: cm2
  // has 10000, as 1 m2 is 10000 cm2. The six units with an empty text give kNoValueFloat, so a
  // missing factor can't be mistaken for a real one.
  const std::vector<double> expected = {1,
                                        100,
                                        1000,
                                        1,
                                        10000,
                                        1000000,
                                        1,
                                        1000,
                                        1000000,
                                        1,
                                        1000,
                                        1000000,
                                        kNoValueFloat,
                                        kNoValueFloat,
                                        kNoValueFloat,
                                        kNoValueFloat,
                                        kNoValueFloat,
                                        kNoValueFloat};
  // The comparison is exact, which works for whole numbers of this size and requires kNoValueFloat
  // to equal itself, so it can't be NaN.
  EXPECT_EQ(Module().UnitFactors(), expected);
}

TEST_F(SystemLookUpsTest, GeneratedLookUps) {
  TDM_System& m = Module();
  const TNumLookUp& year = m.LUp_Year();
  EXPECT_EQ(year.Caption, "Rok");
  // Both ends count: 2020 - 1900 + 1 = 121, so the last year is at position 120. The assertion
  // guards the reads at that position.
  ASSERT_EQ(year.Count(), 121);
  EXPECT_EQ(year.Items(0)->GetCaption(), "1900");
  EXPECT_EQ(year.Items(120)->GetCaption(), "2020");
  EXPECT_EQ(year.Items(120)->GetHint(), "Rok 2020");
  EXPECT_EQ(year.GetDisplayLength(), 4);

  EXPECT_EQ(m.LUp_FontName().GetFontOptions(), fdTrueTypeOnly);
  EXPECT_EQ(m.LUp_FontName().GetFontDevice(), fdBoth);
  ASSERT_EQ(m.LUp_FontStyle().Count(), 8);
  EXPECT_EQ(ToUtf8(m.LUp_FontStyle().ItemById(3)->GetCaption()), "Pogrubiona kursywa");
  // The id of a size is the size itself, so PF_Size holds plain sizes such as 12.
  EXPECT_EQ(m.LUp_FontSize().ItemById(72)->GetCaption(), "72");
  EXPECT_EQ(m.LUp_PenWidth().Count(), 17);
  EXPECT_EQ(m.PF_Name().GetLookUp(), &m.LUp_FontName());
  EXPECT_EQ(m.PF_Style().GetLookUp(), &m.LUp_FontStyle());
  EXPECT_EQ(m.PF_Size().GetLookUp(), &m.LUp_FontSize());
}

TEST_F(SystemLookUpsTest, ProgramWidePlacesFollowTheModule) {
  TDM_System& m = Module();
  EXPECT_EQ(ShellGlobals().ErrMsgLevels, &m.LUp_ErrMsgLevels());
  EXPECT_EQ(ShellGlobals().DefaultErrMsgLevels, &m.SLUp_DefErrMsgLevels());
  EXPECT_EQ(LookUpGlobals().DefaultColumnsRecord, static_cast<TComponent*>(&m.R_CatLookTreeListColumns()));
  // A lookup made on its own, with no columns record set, falls back to the program-wide one.
  TLookUp plain;
  EXPECT_EQ(plain.GetQKDBColumnsRecord(), static_cast<TComponent*>(&m.R_CatLookTreeListColumns()));
  // Destroying the module must empty these places again, since they point into it and would
  // otherwise dangle.
  module.reset();
  EXPECT_EQ(ShellGlobals().ErrMsgLevels, nullptr);
  EXPECT_EQ(ShellGlobals().DefaultErrMsgLevels, nullptr);
  EXPECT_EQ(LookUpGlobals().DefaultColumnsRecord, nullptr);
}

TEST_F(SystemLookUpsTest, TheProgramsModule) {
  EXPECT_EQ(DM_System(), nullptr);
  TDM_System& m = CreateSystemModule();
  EXPECT_EQ(DM_System(), &m);
  // A second call returns the existing module and makes no other, so references already handed out
  // stay valid.
  EXPECT_EQ(&CreateSystemModule(), &m);
  EXPECT_EQ(m.Name(), "DM_System");
  // Clears the DM_System() pointer and the places the module had filled; m is invalid from here
  // on.
  FreeSystemModule();
  EXPECT_EQ(DM_System(), nullptr);
  EXPECT_EQ(ShellGlobals().ErrMsgLevels, nullptr);
}

}  // namespace
}  // namespace hqz

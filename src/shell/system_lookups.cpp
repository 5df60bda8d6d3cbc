// The shared lookups of the system module: their items (caption, id,
// identifier text, hint), the sub-lookups over them, and the generated
// lookups of years, fonts and pen widths.
#include "records/lookups/system_lookups.h"

#include <initializer_list>

#include "core/input/value_entry.h"
#include "core/text/cp1250_literal.h"
#include "core/values/no_value.h"
#include "records/lookups/gdi_lookups.h"
#include "records/lookups/generated_lookups.h"
#include "records/lookups/lookup_entries.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/sub_lookup.h"
#include "shell/system_module.h"

namespace hqz {
namespace {

// The ids go into the subset before the parent is linked, so the link is made with the selection
// complete. They are item ids, not positions: {2, 4, 6} over the units picks m, cm and mm,
// although these are items 0, 1 and 2. The parent is linked, not copied, so it must exist first.
TSubLookUp* AddSubLookUp(TComponent& owner, const char* name, TCustomLookUp& parent,
                         std::initializer_list<int32_t> ids) {
  auto* subLookUp = owner.CreateComponent<TSubLookUp>(name);
  for (int32_t id : ids) subLookUp->GetSubSet().Include(id);
  subLookUp->SetLookUp(&parent);
  return subLookUp;
}

// The id of items that have no number of their own. Six units share it, so this id does not single
// out one of them.
constexpr int32_t kNone = kNoValueInt;

}  // namespace

// Called from the constructor before the records are built. Each sub-lookup has to come after its
// parent, because the parent member is still null until its own CreateComponent line has run. A
// new id in a parent list does not reach its sub-lookup by itself; it has to be added to the id
// list there too.
void TDM_System::BuildLookUps() {
  check_ = CreateComponent<TLookUp>("LUp_Check");
  FillLookUp(*check_, {{"Tak"_cp, 1, "T"_cp}, {"Nie"_cp, 0, "N"_cp}});
  checkRed_ = CreateComponent<TLookUp>("LUp_CheckRed");
  // Captions and ids match LUp_Check, so a stored 1 or 0 reads the same in both. Only the
  // identifier texts differ, each having a second part after the bar.
  FillLookUp(*checkRed_, {{"Tak"_cp, 1, "T|YRED"_cp}, {"Nie"_cp, 0, "N|NRED"_cp}});
  okError_ = CreateComponent<TLookUp>("LUp_OKError");
  FillLookUp(*okError_, {{"Tak"_cp, 1, "T"_cp}, {"Nie"_cp, 0, "N"_cp}});
  hiLo_ = CreateComponent<TLookUp>("LUp_HiLo");
  // The ids are the stored results: 0 is in range, 1 too low, 2 too high. 255 stands apart from
  // the run for a value with no result, and its identifier text names it.
  FillLookUp(*hiLo_, {{"OK"_cp, 0, "OK"_cp, "Wartość odpowiednia"_cp},
                      {"Za nisko"_cp, 1, "Low"_cp},
                      {"Za wysoko"_cp, 2, "High"_cp},
                      {""_cp, 255, "Empty"_cp}});
  ti_ = CreateComponent<TLookUp>("LUp_Ti");
  // The id is the temperature itself in whole degrees, so a stored 20 means 20 °C and can be used
  // in a calculation without a table.
  FillLookUp(*ti_, {{"5 °C"_cp, 5},
                    {"8 °C"_cp, 8},
                    {"12 °C"_cp, 12},
                    {"16 °C"_cp, 16},
                    {"18 °C"_cp, 18},
                    {"20 °C"_cp, 20},
                    {"24 °C"_cp, 24},
                    {"32 °C"_cp, 32}});

  units_ = CreateComponent<TLookUp>("LUp_Units");
  // The identifier text tells how many of the unit make one base unit of its kind: 100 cm or 1000
  // mm to the metre, 1000 g to the kilogram. So 2.5 m is 2.5 * 100 = 250 cm, and going back
  // divides. It is read as a number below, so it must stay plain numeric text.
  FillLookUp(*units_, {{"m"_cp, 2, "1"_cp},
                       {"cm"_cp, 4, "100"_cp},
                       {"mm"_cp, 6, "1000"_cp},
                       {"m2"_cp, 10, "1"_cp},
                       {"cm2"_cp, 12, "10000"_cp},
                       {"mm3"_cp, 14, "1000000"_cp},
                       {"m3"_cp, 20, "1"_cp},
                       {"dm3 (l)"_cp, 22, "1000"_cp},
                       {"cm3 (ml)"_cp, 24, "1000000"_cp},
                       {"kg"_cp, 30, "1"_cp},
                       {"g"_cp, 32, "1000"_cp},
                       {"mg"_cp, 34, "1000000"_cp},
                       {"szt."_cp, kNone},
                       {"szt./m"_cp, kNone},
                       {"szt./m2"_cp, kNone},
                       {"m/m2"_cp, kNone},
                       {"kg/m3"_cp, kNone},
                       {"l/m3"_cp, kNone}});
  // One factor is pushed for each item, in item order, so that factor i belongs to item i: cm is
  // item 1 and unitFactors_[1] is 100. Items without a factor push the no-value instead of being
  // skipped, which would shift the items after them. The vector is filled just once here and does
  // not follow later changes to the lookup.
  unitFactors_.clear();
  for (int32_t i = 0; i < units_->Count(); ++i)
    unitFactors_.push_back(StrToFloatOrNoValue(units_->Items(i)->GetIdStr()));
  lengthUnits_ = AddSubLookUp(*this, "SLUp_L", *units_, {2, 4, 6});

  catSearchFields_ = CreateComponent<TLookUp>("LUp_CatSearchFields");
  // The ids run in blocks with gaps (0 to 6, 10 to 13, 20, 30 to 38), so id and position part
  // after the seventh item: "Katalog armatury" is at position 7 but has id 10. Look items up by
  // id.
  FillLookUp(*catSearchFields_, {{"Symbol"_cp, 0},
                                 {"Opis"_cp, 1},
                                 {"Producent"_cp, 2},
                                 {"Numer Katalogowy"_cp, 3},
                                 {"Inne języki"_cp, 4},
                                 {"Doc - Opis"_cp, 5},
                                 {"Doc - Plik"_cp, 6},
                                 {"Katalog armatury"_cp, 10},
                                 {"Katalog kształtek"_cp, 11},
                                 {"Katalog połączeń"_cp, 12},
                                 {"Katalog zestawów"_cp, 13},
                                 {"Symbol wbudowanego zaworu"_cp, 20},
                                 {"Adres"_cp, 30},
                                 {"Telefon"_cp, 31},
                                 {"Fax"_cp, 32},
                                 {"Strona WWW"_cp, 33},
                                 {"E-mail"_cp, 34},
                                 {"NIP"_cp, 35},
                                 {"Kraj"_cp, 36},
                                 {"Widoczny symbol"_cp, 37},
                                 {"Widoczny symbol 16"_cp, 38}});
  // The default choice keeps to the first block, from the symbol to the document file; the
  // catalogue, valve and address fields are found only in the full lookup.
  defCatSearchFields_ = AddSubLookUp(*this, "SLUp_DefCatSearchFields", *catSearchFields_, {0, 1, 2, 3, 4, 5, 6});

  catEditItemState_ = CreateComponent<TLookUp>("LUp_CatEditItemState");
  FillLookUp(*catEditItemState_, {{"Ok"_cp, 0, ""_cp, "Element wprowadzony poprawnie"_cp},
                                  {"Do sprawdzenia"_cp, 1},
                                  {"Wymaga uzupełnienia"_cp, 2},
                                  {"Błędy w danych"_cp, 3},
                                  {"Brak danych"_cp, 4},
                                  {"Usunięty z katalogu"_cp, 5}});

  errMsgLevels_ = CreateComponent<TLookUp>("LUp_ErrMsgLevels");
  // "Brak błędów" takes the no-value because 0 is already a real level, "Inny". Ids 1 to 4 are the
  // program's own messages, and 5 to 8 rise from help through warning and error to fatal error.
  FillLookUp(*errMsgLevels_, {{"Brak błędów"_cp, kNone},
                              {"Inny"_cp, 0},
                              {"Program"_cp, 1},
                              {"Program Pomoc"_cp, 2},
                              {"Program ostrzeżenie"_cp, 3},
                              {"Program Błąd"_cp, 4},
                              {"Pomoc"_cp, 5},
                              {"Ostrzeżenie"_cp, 6},
                              {"Błąd"_cp, 7},
                              {"Fatalny błąd"_cp, 8}});
  // Only the levels from help to fatal error; the program's own levels and "Inny" are left out.
  // The constructor hands both this and the full lookup to ShellGlobals().
  defErrMsgLevels_ = AddSubLookUp(*this, "SLUp_DefErrMsgLevels", *errMsgLevels_, {5, 6, 7, 8});

  countries_ = CreateComponent<TLookUp>("LUp_Countries");
  // The no-value item lets a country be left unset, which must stay distinct from id 0, Polska.
  FillLookUp(*countries_, {{""_cp, kNone},
                           {"Polska"_cp, 0, "POL"_cp},
                           {"Wielka Brytania"_cp, 1, "ENG"_cp},
                           {"Rosja"_cp, 2, "RUS"_cp},
                           {"Czechy"_cp, 3, "CZE"_cp},
                           {"Niemcy"_cp, 4, "GER"_cp},
                           {"Bułgaria"_cp, 5, "BUL"_cp},
                           {"Rumunia"_cp, 6, "ROM"_cp},
                           {"Serbia"_cp, 7, "SER"_cp},
                           {"Ukraina"_cp, 8, "UKR"_cp}});
  info_ = CreateComponent<TLookUp>("LUp_Info");
  FillLookUp(*info_, {{"Informacja"_cp, 0}});

  // The buttons of the message windows: the id is also the window's answer.
  standartBtn_ = CreateComponent<TLookUp>("LUp_StandartBtn");
  // Ids 1 to 9 agree with the Windows dialog answers (1 OK, 2 Cancel, 6 Yes, 7 No), and 10 to 14
  // go on with skip and the answers for all. The ampersand marks the access key, and no two
  // captions here use the same letter: the four starting with P take r, P, c and o.
  FillLookUp(*standartBtn_, {{"OK"_cp, 1, ""_cp, ""_cp, 18},
                             {"Anuluj"_cp, 2, ""_cp, ""_cp, 19},
                             {"P&rzerwij"_cp, 3, ""_cp, ""_cp, 23},
                             {"&Ponów"_cp, 4, ""_cp, ""_cp, 24},
                             {"&Ignoruj"_cp, 5, ""_cp, ""_cp, 22},
                             {"&Tak"_cp, 6, ""_cp, ""_cp, 18},
                             {"&Nie"_cp, 7, ""_cp, ""_cp, 19},
                             {"&Zamknij"_cp, 8, ""_cp, ""_cp, 17},
                             {"Pomo&c"_cp, 9, ""_cp, ""_cp, 20},
                             {"P&omiń"_cp, 10, ""_cp, ""_cp, 22},
                             {"Pomiń wszystkie"_cp, 11, ""_cp, ""_cp, 22},
                             {"Ignoruj wszystkie"_cp, 12, ""_cp, ""_cp, 22},
                             {"Nie na wszystkie"_cp, 13, ""_cp, ""_cp, 19},
                             {"Tak na wszystkie"_cp, 14, ""_cp, ""_cp, 21}});

  // The identifier text is the number of days of the month.
  month_ = CreateComponent<TLookUp>("LUp_Month");
  // The id is the calendar month, 1 to 12. February holds both its lengths, split by a bar, so its
  // text cannot be read as a single number as the others can.
  FillLookUp(*month_, {{"Domyślny"_cp, kNone},
                       {"Styczeń"_cp, 1, "31"_cp},
                       {"Luty"_cp, 2, "28|29"_cp},
                       {"Marzec"_cp, 3, "31"_cp},
                       {"Kwiecień"_cp, 4, "30"_cp},
                       {"Maj"_cp, 5, "31"_cp},
                       {"Czerwiec"_cp, 6, "30"_cp},
                       {"Lipiec"_cp, 7, "31"_cp},
                       {"Sierpień"_cp, 8, "31"_cp},
                       {"Wrzesień"_cp, 9, "30"_cp},
                       {"Październik"_cp, 10, "31"_cp},
                       {"Listopad"_cp, 11, "30"_cp},
                       {"Grudzień"_cp, 12, "31"_cp}});
  // The twelve months without "Domyślny", for places where a real month has to be chosen.
  months_ = AddSubLookUp(*this, "SLUp_Month", *month_, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});

  year_ = CreateComponent<TNumLookUp>("LUp_Year");
  year_->Caption = "Rok";
  // Years are generated from the bounds and the step instead of being listed. The display length
  // of 4 fits as long as the bounds stay four-digit years.
  year_->SetMinValue(1900);
  year_->SetMaxValue(2020);
  year_->SetIncrement(1);
  year_->SetDisplayLength(4);
  year_->SetHintMask("Rok %S");

  fontNames_ = CreateComponent<TFontLookUp>("LUp_FontName");
  // The device and the TrueType restriction are set before Fill, so that they are in force when
  // the list of names is built.
  fontNames_->SetFontDevice(fdBoth);
  fontNames_->SetFontOptions(fdTrueTypeOnly);
  fontNames_->Fill();
  fontStyles_ = CreateComponent<TFontStyleLookUp>("LUp_FontStyle");
  fontStyles_->Fill();
  fontSizes_ = CreateComponent<TFontSizeLookUp>("LUp_FontSize");
  fontSizes_->Fill();
  // Only created here; unlike the three font lookups it gets no Fill call.
  penWidth_ = CreateComponent<TPenWidthLookUp>("LUp_PenWidth");
}

}  // namespace hqz

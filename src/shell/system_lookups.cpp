// The shared lookups of the system module: their items (caption, id,
// identifier text, hint), the sub-lookups over them, and the generated
// lookups of years, fonts and pen widths.
#include "records/lookups/system_lookups.h"

#include <initializer_list>
#include <memory>

#include "core/base/codepage.h"
#include "core/input/value_entry.h"
#include "core/values/no_value.h"
#include "records/lookups/gdi_lookups.h"
#include "records/lookups/generated_lookups.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/sub_lookup.h"
#include "shell/system_module.h"

namespace hqz {
namespace {

struct TItemDef {
  const char* Caption;  // UTF-8, as are the other texts
  int32_t Id;
  const char* IdStr = "";
  const char* Hint = "";
  int32_t ImageIndex = -1;
};

TLookUp* AddLookUp(TComponent& owner, const char* name, std::initializer_list<TItemDef> items) {
  auto* lookUp = owner.CreateComponent<TLookUp>(name);
  lookUp->BeginUpdate();
  for (const TItemDef& def : items) {
    auto item = std::make_unique<TLookUpItem>(ToCp1250(def.Caption), def.Id, ToCp1250(def.IdStr), ToCp1250(def.Hint));
    item->StoreImageIndex(def.ImageIndex);
    lookUp->GetItemList().Add(std::move(item));
  }
  lookUp->EndUpdate();
  return lookUp;
}

TSubLookUp* AddSubLookUp(TComponent& owner, const char* name, TCustomLookUp& parent,
                         std::initializer_list<int32_t> ids) {
  auto* subLookUp = owner.CreateComponent<TSubLookUp>(name);
  for (int32_t id : ids) subLookUp->GetSubSet().Include(id);
  subLookUp->SetLookUp(&parent);
  return subLookUp;
}

constexpr int32_t kNone = kNoValueInt;

}  // namespace

void TDM_System::BuildLookUps() {
  check_ = AddLookUp(*this, "LUp_Check", {{"Tak", 1, "T"}, {"Nie", 0, "N"}});
  checkRed_ = AddLookUp(*this, "LUp_CheckRed", {{"Tak", 1, "T|YRED"}, {"Nie", 0, "N|NRED"}});
  okError_ = AddLookUp(*this, "LUp_OKError", {{"Tak", 1, "T"}, {"Nie", 0, "N"}});
  hiLo_ = AddLookUp(
      *this, "LUp_HiLo",
      {{"OK", 0, "OK", "Wartość odpowiednia"}, {"Za nisko", 1, "Low"}, {"Za wysoko", 2, "High"}, {"", 255, "Empty"}});
  ti_ = AddLookUp(*this, "LUp_Ti",
                  {{"5 °C", 5},
                   {"8 °C", 8},
                   {"12 °C", 12},
                   {"16 °C", 16},
                   {"18 °C", 18},
                   {"20 °C", 20},
                   {"24 °C", 24},
                   {"32 °C", 32}});

  units_ = AddLookUp(*this, "LUp_Units",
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
                      {"szt.", kNone},
                      {"szt./m", kNone},
                      {"szt./m2", kNone},
                      {"m/m2", kNone},
                      {"kg/m3", kNone},
                      {"l/m3", kNone}});
  unitFactors_.clear();
  for (int32_t i = 0; i < units_->Count(); ++i)
    unitFactors_.push_back(StrToFloatOrNoValue(units_->Items(i)->GetIdStr()));
  lengthUnits_ = AddSubLookUp(*this, "SLUp_L", *units_, {2, 4, 6});

  catSearchFields_ = AddLookUp(*this, "LUp_CatSearchFields",
                               {{"Symbol", 0},
                                {"Opis", 1},
                                {"Producent", 2},
                                {"Numer Katalogowy", 3},
                                {"Inne języki", 4},
                                {"Doc - Opis", 5},
                                {"Doc - Plik", 6},
                                {"Katalog armatury", 10},
                                {"Katalog kształtek", 11},
                                {"Katalog połączeń", 12},
                                {"Katalog zestawów", 13},
                                {"Symbol wbudowanego zaworu", 20},
                                {"Adres", 30},
                                {"Telefon", 31},
                                {"Fax", 32},
                                {"Strona WWW", 33},
                                {"E-mail", 34},
                                {"NIP", 35},
                                {"Kraj", 36},
                                {"Widoczny symbol", 37},
                                {"Widoczny symbol 16", 38}});
  defCatSearchFields_ = AddSubLookUp(*this, "SLUp_DefCatSearchFields", *catSearchFields_, {0, 1, 2, 3, 4, 5, 6});

  catEditItemState_ = AddLookUp(*this, "LUp_CatEditItemState",
                                {{"Ok", 0, "", "Element wprowadzony poprawnie"},
                                 {"Do sprawdzenia", 1},
                                 {"Wymaga uzupełnienia", 2},
                                 {"Błędy w danych", 3},
                                 {"Brak danych", 4},
                                 {"Usunięty z katalogu", 5}});

  errMsgLevels_ = AddLookUp(*this, "LUp_ErrMsgLevels",
                            {{"Brak błędów", kNone},
                             {"Inny", 0},
                             {"Program", 1},
                             {"Program Pomoc", 2},
                             {"Program ostrzeżenie", 3},
                             {"Program Błąd", 4},
                             {"Pomoc", 5},
                             {"Ostrzeżenie", 6},
                             {"Błąd", 7},
                             {"Fatalny błąd", 8}});
  defErrMsgLevels_ = AddSubLookUp(*this, "SLUp_DefErrMsgLevels", *errMsgLevels_, {5, 6, 7, 8});

  countries_ = AddLookUp(*this, "LUp_Countries",
                         {{"", kNone},
                          {"Polska", 0, "POL"},
                          {"Wielka Brytania", 1, "ENG"},
                          {"Rosja", 2, "RUS"},
                          {"Czechy", 3, "CZE"},
                          {"Niemcy", 4, "GER"},
                          {"Bułgaria", 5, "BUL"},
                          {"Rumunia", 6, "ROM"},
                          {"Serbia", 7, "SER"},
                          {"Ukraina", 8, "UKR"}});
  info_ = AddLookUp(*this, "LUp_Info", {{"Informacja", 0}});

  // The buttons of the message windows: the id is also the window's answer.
  standartBtn_ = AddLookUp(*this, "LUp_StandartBtn",
                           {{"OK", 1, "", "", 18},
                            {"Anuluj", 2, "", "", 19},
                            {"P&rzerwij", 3, "", "", 23},
                            {"&Ponów", 4, "", "", 24},
                            {"&Ignoruj", 5, "", "", 22},
                            {"&Tak", 6, "", "", 18},
                            {"&Nie", 7, "", "", 19},
                            {"&Zamknij", 8, "", "", 17},
                            {"Pomo&c", 9, "", "", 20},
                            {"P&omiń", 10, "", "", 22},
                            {"Pomiń wszystkie", 11, "", "", 22},
                            {"Ignoruj wszystkie", 12, "", "", 22},
                            {"Nie na wszystkie", 13, "", "", 19},
                            {"Tak na wszystkie", 14, "", "", 21}});

  // The identifier text is the number of days of the month.
  month_ = AddLookUp(*this, "LUp_Month",
                     {{"Domyślny", kNone},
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
                      {"Grudzień", 12, "31"}});
  months_ = AddSubLookUp(*this, "SLUp_Month", *month_, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});

  year_ = CreateComponent<TNumLookUp>("LUp_Year");
  year_->Caption = "Rok";
  year_->SetMinValue(1900);
  year_->SetMaxValue(2020);
  year_->SetIncrement(1);
  year_->SetDisplayLength(4);
  year_->SetHintMask("Rok %S");

  fontNames_ = CreateComponent<TFontLookUp>("LUp_FontName");
  fontNames_->SetFontDevice(fdBoth);
  fontNames_->SetFontOptions(fdTrueTypeOnly);
  fontNames_->Fill();
  fontStyles_ = CreateComponent<TFontStyleLookUp>("LUp_FontStyle");
  fontStyles_->Fill();
  fontSizes_ = CreateComponent<TFontSizeLookUp>("LUp_FontSize");
  fontSizes_->Fill();
  penWidth_ = CreateComponent<TPenWidthLookUp>("LUp_PenWidth");
}

}  // namespace hqz

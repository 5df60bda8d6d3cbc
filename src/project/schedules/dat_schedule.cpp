/*
 * Sets up the project's heating and cooling catalogues and carries schedules between them, the
 * stream of a project, the dialogs and other project files. The constructor joins the catalogues
 * to dialogs, saved settings and the climate schedule modules, and only then makes the object
 * reachable through DM_DatSchedule. The link from the heating to the cooling catalogue is shared
 * state: EditSchedulesInPanel sets it, while look-ups and EditSchedules drop it. Imports are read
 * into a separate pair of catalogues, from which only selected items move on after confirmation.
 */
#include "project/schedules/dat_schedule.h"

#include <exception>
#include <string>
#include <tuple>

#include "catalog/cats/custom_cat.h"
#include "catalog/dialogs/cat_windows.h"
#include "catalog/modules/cat_data_module.h"
#include "catalog/variables/var_cat.h"
#include "catalogs/climate/base/climate_messages.h"
#include "catalogs/climate/schedules/schedule_item.h"
#include "catalogs/climate/schedules/schedule_module.h"
#include "core/checks/error_item.h"
#include "core/desktop/object_clipboard.h"
#include "core/messages/message_box.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_parts.h"
#include "core/text/cp1250_literal.h"
#include "core/text/string_table.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "project/common/dat_common.h"
#include "project/document/project_document.h"
#include "records/binding/field.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDM_DatSchedule, TComponent)

namespace {

// WritePart marks these numbers and ImportSchedules asks for them, so a changed number would no
// longer match files already written.
constexpr int32_t kPartHeating = 90, kPartCooling = 91;
// Not owned; the constructor sets it and the destructor clears it.
TDM_DatSchedule* current = nullptr;

// Every schedule without a symbol gets the next number of the counter.
void NumberEmptySymbols(TCat& cat, int32_t& counter) {
  // The counter is the caller's, so numbering runs on into the next catalogue: two blanks in the
  // first get 0 and 1, the first blank in the second gets 2.
  for (int32_t i = 0; i < cat.GetCount(); ++i) {
    TCatItem* item = cat.GetItemAt(i);
    if (item && TrimStr(item->GetSymbol()).empty()) item->SetSymbol(std::to_string(counter++));
  }
}

// A project catalogue of schedules: its texts, and symbols that may be empty
// but not repeated.
void SetUpCatalogue(TCat& cat, TCpText caption, TCpText hint, TCpText filter, const char* defaultExt) {
  cat.SetCaption(caption);
  cat.SetHint(hint);
  cat.Filter = filter;
  cat.FilterIndex = 2;
  cat.DefaultExt = defaultExt;
  cat.OpenTitle = "Otwórz harmonogramy"_cp;
  cat.StoreTitle = "Zachowaj harmonogramy"_cp;
  cat.AllowEmptySymbols = true;
  cat.AllowDuplicates = false;
  cat.VisibleIfEmpty = true;
  cat.SetDisplayMode(cdmEditandSelectItems);
}

}  // namespace

TDM_DatSchedule* DM_DatSchedule() { return current; }

// The slot is taken before the body runs, while the catalogue pointers are still null, so no stage
// may be called until they are created. As the last member, slot_ is destroyed first and gives the
// slot back before the dialogs go.
TDM_DatSchedule::TDM_DatSchedule() : slot_(ProjectModules().Schedules, *this) {
  SetName("DM_DatSchedule");
  catH_ = CreateComponent<TCat>("CatH");
  catC_ = CreateComponent<TCat>("CatC");
  importH_ = CreateComponent<TCat>("CatForImportScheduleH");
  importC_ = CreateComponent<TCat>("CatForImportScheduleC");
  SetUpCatalogue(*catH_, "Harmonogramy ogrzewanie"_cp, "Katalog harmonogramów w sezonie grzewczym."_cp,
                 "Wszystkie pliki (*.*)|*.*|Harmonogramy(*.harh)|*.harh"_cp, "harh");
  SetUpCatalogue(*catC_, "Harmonogramy chłodzenie"_cp, "Katalog harmonogramów w sezonie chłodniczym."_cp,
                 "Wszystkie pliki (*.*)|*.*|Harmonogramy(*.harc)|*.harc"_cp, "harc");
  // The schedule modules' catalogues hold the same items under the same codes.
  for (auto [cat, code] : {std::pair{catH_, 10003u}, std::pair{catC_, 10066u}}) {
    // A code that is already registered is only adopted; otherwise this catalogue registers it.
    if (FindClipboardDataType(code))
      cat->SetClipboardCode(code);
    else
      cat->RegisterClipboardFormat(code);
  }
  // One dialog serves editing, viewing and selecting in its catalogue. The two options are added
  // to those already set.
  for (auto [cat, dialog, name] : {std::tuple{catH_, &catDlgH_, "CatDlgH"}, std::tuple{catC_, &catDlgC_, "CatDlgC"}}) {
    dialog->SetName(name);
    dialog->Options = static_cast<TCatDisplayOptions>(dialog->Options | CatDisplayOptions({voOpenBtn, voSeltyp}));
    cat->SetEditCatDlg(dialog);
    cat->SetViewCatDlg(dialog);
    cat->SetSelectCatDlg(dialog);
  }
  // The key contains the component name, giving "CatH\DM_DatSchedule", so SetName must come first
  // and SaveSettings must build the same key.
  ReadCatSettings(*catH_, "CatH\\" + Name());
  ReadCatSettings(*catC_, "CatC\\" + Name());
  for (TCat* cat : {importH_, importC_}) {
    cat->AllowDuplicates = false;
    cat->SetDisplayMode(cdmViewItems);
  }
  for (auto [module, cat, import] : {std::tuple{static_cast<TDM_CatSchedule*>(DM_CatScheduleH()), catH_, importH_},
                                     std::tuple{static_cast<TDM_CatSchedule*>(DM_CatScheduleC()), catC_, importC_}}) {
    // Without its climate module a catalogue pair stays unwired, but the rest of the setup still
    // holds.
    if (!module) continue;
    module->WireCatalogue(*cat);
    module->WireCatalogue(*import);
    if (TDM_DatCommon* common = DM_DatCommon()) module->SetValueVariables(&static_cast<TCustomCat&>(common->VarTemp()));
  }
  for (TCat* cat : {catH_, catC_}) {
    // Captured by value, because the handler runs long after the loop variable is gone.
    const bool heating = cat == catH_;
    cat->OnLoadItemsExt = [this, heating](TCustomCat& sender, std::string& fileName, TFileVerInfo*&, bool& useDefault,
                                          TCustomCat*& tempCat) {
      // Cleared before the import, so it stays false whether or not anything is imported.
      useDefault = false;
      ImportSchedules(sender, heating, fileName, tempCat);
    };
  }
  // Set last, so DM_DatSchedule() does not hand out this object half set up.
  current = this;
}

TDM_DatSchedule::~TDM_DatSchedule() {
  // The comparison keeps a module registered later in place.
  if (current == this) current = nullptr;
  // Takes back the variables catalogue that the constructor handed to the climate modules.
  for (TDM_CatSchedule* module :
       {static_cast<TDM_CatSchedule*>(DM_CatScheduleH()), static_cast<TDM_CatSchedule*>(DM_CatScheduleC())})
    if (module) module->SetValueVariables(nullptr);
}

void TDM_DatSchedule::SaveSettings() const {
  WriteCatSettings(*catH_, "CatH\\" + Name());
  WriteCatSettings(*catC_, "CatC\\" + Name());
}

void TDM_DatSchedule::EditSchedulesInPanel(const std::string& symbol, void* panel, const TErrorItem* errorItem) {
  catH_->ViewEx = true;
  catC_->ViewEx = true;
  catH_->SetLinkedCat(catC_);
  catH_->EditItemsInPanel(symbol, false, nullptr, panel, false);
  if (!errorItem) return;
  // The schedule the error names is found in either list; Find detaches the cooling one.
  TCat* cat = catH_;
  TCatScheduleItem* item = Find(*catH_, symbol);
  // The assignment moves cat along with the search, so ModuleOf below gets the catalogue that was
  // searched last.
  if (!item) item = Find(*(cat = catC_), symbol);
  // Restores the joint list after the search, also when no schedule was found.
  catH_->SetLinkedCat(catC_);
  if (TDM_CatSchedule* module = item ? TDM_CatSchedule::ModuleOf(*cat) : nullptr)
    module->FocusField(errorItem->FieldId);
}

std::string TDM_DatSchedule::EditSchedules(bool heating, const std::string& symbol) {
  // EditSchedulesInPanel leaves the cooling catalogue linked here; without this a heating field
  // would be offered cooling schedules too.
  catH_->SetLinkedCat(nullptr);
  const std::string chosen = (heating ? catH_ : catC_)->EditItems(symbol);
  return chosen == kCatDialogCancelled || IsBlankStr(chosen) ? symbol : chosen;
}

void SetScheduleFieldButtons(TCustomQKField& field, bool heating) {
  const TQKHelpEvent pick = [heating](TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText,
                                      const std::string& text) {
    // Looked up at each use rather than captured, so a field may outlive the module.
    TDM_DatSchedule* schedules = DM_DatSchedule();
    if (!schedules) return;
    const std::string chosen = schedules->EditSchedules(heating, text);
    // EditSchedules returns the passed text on cancel or a blank choice, so the field is then left
    // alone.
    if (chosen != text && onSetText) onSetText(&sender, chosen, {});
  };
  field.OnHelp = pick;
  field.OnPullDown = [pick](TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText, const std::string& text,
                            int32_t, int32_t, int32_t, int32_t) { pick(sender, onSetText, text); };
}

// ---- look-ups ----

TCatScheduleItem* TDM_DatSchedule::Find(TCat& cat, const std::string& symbol) const {
  // Although the method is const, the catalogue stays unlinked after the call; a caller that needs
  // the link must set it again.
  cat.SetLinkedCat(nullptr);
  // Null covers both a missing symbol and an item that is not a schedule.
  return dynamic_cast<TCatScheduleItem*>(cat.FindByDisplaySymbol(symbol));
}

TCatScheduleItem* TDM_DatSchedule::FindHeatingSchedule(const std::string& symbol) const { return Find(*catH_, symbol); }

TCatScheduleItem* TDM_DatSchedule::FindCoolingSchedule(const std::string& symbol) const { return Find(*catC_, symbol); }

void TDM_DatSchedule::EnsureDefaultSchedules() {
  const std::string symbol = AnsiUpperCase(LoadStr(kStrScheduleNoBreak));
  for (TCat* cat : {catH_, catC_}) {
    // Makes repeated calls harmless: if only the cooling catalogue lacks the schedule, only that
    // one gets it.
    if (Find(*cat, symbol)) continue;
    auto item = std::make_unique<TCatScheduleItem>();
    item->SetDisplaySymbol(symbol);
    item->SetDescription(LoadStr(cat == catH_ ? kStrScheduleNoBreakHeating : kStrScheduleNoBreakCooling));
    cat->InsertItem(std::move(item));
  }
}

// ---- stages ----

void TDM_DatSchedule::Clear() {
  // Leaves no default schedule behind; ReadPart or ApplyNewProjectDefaults puts it back.
  catH_->Clear();
  catC_->Clear();
}

void TDM_DatSchedule::ReadPart(TObjectStream& s, IProjectParts& /*parts*/) {
  // Heating comes before cooling, the order in which WritePart stores them.
  catH_->LoadFromStream(s);
  catH_->Relink();
  // Files before the newest versions have no cooling schedules.
  if (s.Version >= 0) {
    // Skipped for a negative version, which leaves catC_ with whatever it held before.
    catC_->LoadFromStream(s);
    catC_->Relink();
  }
  // Runs after both reads, so a default stored in the file is found and not added twice.
  EnsureDefaultSchedules();
}

void TDM_DatSchedule::WritePart(TObjectStream& s, IProjectParts& parts) {
  parts.WritePartPosition(s, kPartHeating);
  catH_->StoreToStream(s);
  parts.WritePartPosition(s, kPartCooling);
  catC_->StoreToStream(s);
}

void TDM_DatSchedule::WriteResults(TObjectStream& s, IProjectParts& parts) { WritePart(s, parts); }

bool TDM_DatSchedule::CheckData1() {
  catH_->Pack();
  catC_->Pack();
  // Starts at 0 on each check; symbols given earlier are no longer blank and stay as they are.
  int32_t counter = 0;
  NumberEmptySymbols(*catH_, counter);
  NumberEmptySymbols(*catC_, counter);
  // Both catalogues are checked, whatever the first answers.
  const bool heatingOk = catH_->CalcAll();
  const bool coolingOk = catC_->CalcAll();
  return heatingOk && coolingOk;
}

// ---- import ----

void TDM_DatSchedule::ImportSchedules(TCustomCat& target, bool heating, std::string& fileName, TCustomCat*& tempCat) {
  // Only a staging area, emptied before and after use, so the target is not touched by a failed
  // read.
  TCat& import = heating ? *importH_ : *importC_;
  import.SetCaption(target.GetCaption());
  import.Clear();
  bool read = false;
  if (TDM_Dat* document = DM_Dat()) {
    try {
      read = document->ImportPartFromFile(heating ? kPartHeating : kPartCooling, fileName, [&](TObjectStream& s) {
        import.LoadFromStream(s);
        import.Relink();
      });
    } catch (const std::exception&) {
      // An exception may leave some items already read; this keeps them from being offered.
      read = false;
    }
  }
  if (!read || import.GetCount() == 0) {
    // A cancelled choice of file leaves no name and nothing to say.
    if (!TrimStr(fileName).empty()) ShowInfoId(kStrNoScheduleData, {fileName, target.GetCaption()});
  } else if (ConfirmImportSelection && ConfirmImportSelection(import)) {
    // A catalogue passed in is reused; a new one becomes a component of the target.
    if (!tempCat) tempCat = target.CreateComponent<TCat>("CatImported");
    // Runs backwards because removal shifts later items: with 0 and 2 of three selected, 2 moves
    // first and 0 keeps its index.
    for (int32_t i = import.GetCount() - 1; i >= 0; --i)
      if (import.GetItemAt(i)->GetSelected()) tempCat->InsertItem(import.DeleteItemAt(i));
  }
  import.Clear();
}

}  // namespace hqz

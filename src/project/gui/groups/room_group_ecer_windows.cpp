/*
 * Builds the certificate data window of a room group, for dwellings and for non-residential parts,
 * from one class and a flag. A tab set and a notebook run side by side and are matched by index
 * alone, so the tab captions and the Page calls must keep the same order. Pages are filled by this
 * class, by forms over the data modules, or by functions other code registers as seams. The
 * remarks tab comes and goes with a global option that is read again at each show, and the current
 * tab is stored when the window is destroyed.
 */
#include "project/gui/groups/room_group_ecer_windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "catalog/gui/forms/field_rows.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tab_object.h"
#include "core/gui/qt_canvas.h"
#include "core/settings/config_store.h"
#include "core/text/cp1250_literal.h"
#include "energy/gui/csystem_windows.h"
#include "energy/records/dm_dat_ecer_csystem.h"
#include "energy/records/energy_records.h"
#include "project/buildparts/build_part_globals.h"
#include "project/gains/dm_dat_heat_gains.h"
#include "project/gui/energy/ecer_window_seams.h"
#include "project/gui/gains/heat_gains_editors.h"
#include "records/binding/record.h"
#include "records/fields/field_lookup.h"
#include "shell/system_module.h"

namespace hqz {

namespace {

constexpr int kStore = 1;

// Appends to the notebook, so the order of calls fixes the page's index. The vertical layout made
// here is what Embed and the page builders add to.
QWidget* Page(TQKNotebook& notebook, const char* name) {
  auto* page = new QWidget(&notebook);
  page->setObjectName(name);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  notebook.addWidget(page);
  return page;
}

// The window a seam makes on Page; the page stays empty without one.
void Embed(QWidget& page, const std::function<QWidget*(QWidget&)>& make) {
  // Calling an empty std::function would throw, so an unset seam is skipped.
  if (!make) return;
  if (QWidget* window = make(page)) page.layout()->addWidget(window);
}

// Looked up at each use rather than kept, so a missing record set or field shows up as null at
// that moment.
TCustomQKField* ObjPicture() {
  TEnergyRecords* records = EnergyRecords();
  return records ? records->R_AllData().FindField("PF_ObjPicture") : nullptr;
}

// The global option that asks for the remarks page.
bool RemarksWanted() {
  const TEnergyRecords* records = EnergyRecords();
  const TCustomQKField* option = records ? records->R_AllData().FindField("PF_ECerMakingDataNeededOption") : nullptr;
  // Just the value 1 asks for the page; a missing record set or option counts as no.
  return option && option->GetAsInteger() == 1;
}

QToolButton* Button(QWidget* parent, const char* name, const std::string& hint = {}) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  if (!hint.empty()) button->setToolTip(ToQString(hint));
  button->setText(QStringLiteral("…"));
  return button;
}

}  // namespace

// Starts empty and is read while a window is being constructed, so a function assigned later
// affects windows made after that.
std::function<QWidget*(QWidget& page)>& RoomGroupLightingPage() {
  static std::function<QWidget*(QWidget & page)> make;
  return make;
}

TF_DatRoomGroupECer::TF_DatRoomGroupECer(bool nonResidential, QWidget* parent)
    : TdxBar_Form(parent), nonResid_(nonResidential) {
  setObjectName(nonResid_ ? "F_DatRoomGroupNonResidECer" : "F_DatRoomGroupResidECer");
  setWindowTitle(ToQString(std::string(
      nonResid_
          ? "Dane do wyznaczania świadectw energetycznych dla samodzielnej całości techniczno-użytkowej budynku"_cp
          : "Dane do wyznaczania świadectw energetycznych dla mieszkania"_cp)));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  TabSetExt = new TQKTabSetExt(this);
  TabSetExt->setObjectName("TabSetExt");
  TabSetExt->setFixedHeight(24);
  TabSetExt->SetTabPosition(TQKTabPosition::tpTop);
  // Dwellings get 7 tabs with the remarks at index 6; non-residential parts get 8, with lighting
  // at 6 and the remarks at 7.
  std::vector<std::string> tabs = {"Ogólne informacje"_cp, "Zyski ciepła"_cp, "Ogrzewanie"_cp,
                                   "Wentylacja"_cp,        "Chłodzenie"_cp,   "Cwu"_cp};
  if (nonResid_) tabs.push_back("Oświetlenie"_cp);
  tabs.push_back("Uwagi i propozycje zmian"_cp);
  TabSetExt->Tabs().LoadDesign(tabs);
  Notebook = new TQKNotebook(this);
  Notebook->setObjectName("Notebook");
  Notebook->SetQKTabSet(TabSetExt);
  layout->addWidget(TabSetExt);
  layout->addWidget(Notebook, 1);

  const TECerWindowSeams& seams = ECerWindowSeams();
  BuildGeneralPage(*Page(*Notebook, "Page_General"));
  BuildHeatGainsPage(*Page(*Notebook, "Page_HeatGains"));
  Embed(*Page(*Notebook, "Page_Heating"), seams.HeatingPage);
  Embed(*Page(*Notebook, "Page_Ventilation"), seams.VentilationPage);
  // The page is made even without cooling, and then its tab is merely hidden. Leaving it out would
  // shift hot water and the pages after it away from their tabs.
  QWidget* cooling = Page(*Notebook, "Page_Cooling");
  if (BuildPartHasCooling()) {
    // When there is cooling but no module, the tab stays and its page is blank.
    if (TDM_DatEcerCSystem* module = DM_DatEcerCSystem()) {
      CoolingForm = new TF_DatCSystem(*module, cooling);
      CoolingForm->SetOwnerForm(this);
      cooling->layout()->addWidget(CoolingForm);
    }
  } else {
    TabSetExt->Tabs().TabObjectAt(kTabCooling).SetVisible(false);
  }
  Embed(*Page(*Notebook, "Page_HotWater"), seams.HotWaterPage);
  if (nonResid_) Embed(*Page(*Notebook, "Page_Lighting"), RoomGroupLightingPage());
  Embed(*Page(*Notebook, "Page_Remarks"), seams.RemarksPage);
  // Must come before the stored tab is restored, so that a hidden remarks tab is already unusable
  // when the index is chosen.
  RefreshTabVisibility();

  // The stored tab goes to the tab set alone: it keeps to a usable tab (one
  // at or beyond the count gives the last usable) and the notebook shows
  // the page of the tab taken.
  TabSetExt->SetTabIndex(std::max(0, ConfigReadInteger(kECerBuildingItemKey, "TabIndex", kStore, 0)));
  Notebook->setCurrentIndex(std::max(0, TabSetExt->TabIndex()));
  // Attached after the restoring above, which sets both sides itself.
  TabSetExt->OnChange = [this](TCustomQKTabSet0&, int32_t tab, bool&) { TabSetExtChange(tab); };
  // The other direction, for a page changed through the notebook. The comparison ends the circle:
  // once both indices agree, neither side sets the other again.
  connect(Notebook, &QStackedWidget::currentChanged, this, [this](int page) {
    if (TabSetExt->TabIndex() != page) TabSetExt->SetTabIndex(page);
  });
  resize(700, 600);
}

// The tab set is a child widget, still alive in this body. Both kinds of window share the key, so
// lighting stored as 6 by a non-residential window means the remarks in a dwelling's; if those are
// hidden, the tab set settles on a usable tab.
TF_DatRoomGroupECer::~TF_DatRoomGroupECer() {
  ConfigWriteInteger(TabSetExt->TabIndex(), kECerBuildingItemKey, "TabIndex", kStore);
}

void TF_DatRoomGroupECer::BuildGeneralPage(QWidget& page) {
  auto* fields = new QWidget(&page);
  auto* grid = new QGridLayout(fields);
  grid->setColumnStretch(1, 1);
  if (const TEnergyRecords* records = EnergyRecords()) {
    const TQKDBRecord& record = records->RoomGroupData();
    // One row for each field, in the record's order. The option that governs the remarks tab is
    // left out.
    for (int32_t i = 0; i < record.GetFieldCount(); ++i) {
      TCustomQKField* field = record.GetField(i);
      if (field && field->Name() != "PF_ECerMakingDataNeededOption") AddFieldRowFor(*grid, field);
    }
  }
  page.layout()->addWidget(fields);
  auto* buttons = new QWidget(&page);
  auto* row = new QHBoxLayout(buttons);
  Sbtn_LoadObjPicture = Button(buttons, "Sbtn_LoadObjPicture");
  Sbtn_ClearObjPicture = Button(buttons, "Sbtn_ClearObjPicture");
  Btn_Calendar = Button(buttons, "Btn_Calendar", "Data sporządzenia"_cp);
  for (QToolButton* button : {Sbtn_LoadObjPicture, Sbtn_ClearObjPicture, Btn_Calendar}) row->addWidget(button);
  row->addStretch(1);
  page.layout()->addWidget(buttons);
  // The cast relies on the page coming from Page, which gives it a vertical layout. The stretch
  // keeps the rows and buttons at the top.
  static_cast<QVBoxLayout*>(page.layout())->addStretch(1);
  // The field and the seam are fetched at the click, and either may be missing; the click then
  // changes nothing beyond refreshing the buttons.
  connect(Sbtn_LoadObjPicture, &QToolButton::clicked, this, [this] {
    if (TCustomQKField* picture = ObjPicture(); picture && ECerWindowSeams().LoadPicture)
      ECerWindowSeams().LoadPicture(*picture);
    RefreshPictureButtons();
  });
  connect(Sbtn_ClearObjPicture, &QToolButton::clicked, this, [this] {
    if (TCustomQKField* picture = ObjPicture(); picture && ECerWindowSeams().ClearPicture)
      ECerWindowSeams().ClearPicture(*picture);
    RefreshPictureButtons();
  });
  connect(Btn_Calendar, &QToolButton::clicked, this, [] {
    TDM_System* system = DM_System();
    TEnergyRecords* records = EnergyRecords();
    // The picker opens when both the system module and the date field exist.
    if (TCustomQKField* date = records ? records->RoomGroupData().FindField("PF_SignDateStr") : nullptr; system && date)
      system->PickDate(*date);
  });
  // Needs the clear button to exist already, so it stands at the end.
  RefreshPictureButtons();
}

// Nests a second notebook with a blank page at 0 and the editor page at 1. The flag picks the
// editor form, and the editor page is made current even when no module exists, so it is blank
// then.
void TF_DatRoomGroupECer::BuildHeatGainsPage(QWidget& page) {
  HeatGainsNotebook = new TQKNotebook(&page);
  HeatGainsNotebook->setObjectName("HeatGainsNotebook");
  Page(*HeatGainsNotebook, "Page_Empty");
  QWidget* editorPage = Page(*HeatGainsNotebook, "Page_Editor");
  page.layout()->addWidget(HeatGainsNotebook);
  if (TDM_DatHeatGains* gains = DM_DatHeatGains()) {
    if (nonResid_)
      HeatGainsForm = new TF_DatHeatGainsNonResid(*gains, editorPage);
    else
      HeatGainsForm = new TF_DatHeatGainsResid(*gains, kHeatGainsResidRoomGroup, editorPage);
    HeatGainsForm->SetOwnerForm(this);
    editorPage->layout()->addWidget(HeatGainsForm);
  }
  HeatGainsNotebook->setCurrentIndex(1);
}

// Relies on the remarks being the last tab in both kinds of window; a tab added after them would
// be hidden in their place.
int32_t TF_DatRoomGroupECer::RemarksTab() const { return TabSetExt->Tabs().Count() - 1; }

void TF_DatRoomGroupECer::RefreshTabVisibility() {
  const bool wanted = RemarksWanted();
  TTabObject& remarks = TabSetExt->Tabs().TabObjectAt(RemarksTab());
  if (remarks.Visible() == wanted) return;
  // Read before hiding, as the tab set's index may move once the tab is no longer visible.
  const bool wasCurrent = TabSetExt->TabIndex() == RemarksTab();
  remarks.SetVisible(wanted);
  if (wasCurrent && !wanted) {
    // Asking for the hidden tab makes the tab set fall back to a usable one. The notebook is then
    // set directly, which also works before OnChange is attached.
    TabSetExt->SetTabIndex(RemarksTab());
    Notebook->setCurrentIndex(std::max(0, TabSetExt->TabIndex()));
  }
}

// Both casts give null while there is no form, so the call is harmless without the heat-gains
// module.
void TF_DatRoomGroupECer::RefreshHeatGainsPage() {
  if (auto* resid = dynamic_cast<TF_DatHeatGainsResid*>(HeatGainsForm)) resid->RefreshPages();
  if (auto* nonResid = dynamic_cast<TF_DatHeatGainsNonResid*>(HeatGainsForm)) nonResid->RefreshPages();
}

void TF_DatRoomGroupECer::TabSetExtChange(int32_t tab) {
  // An index outside the pages is ignored and the current page stays.
  if (tab >= 0 && tab < Notebook->count()) Notebook->setCurrentIndex(tab);
}

void TF_DatRoomGroupECer::RefreshPictureButtons() {
  const TECerWindowSeams& seams = ECerWindowSeams();
  TCustomQKField* picture = ObjPicture();
  // A missing field counts as empty. Otherwise the seam decides if one is set, and the field's own
  // test if not. Loading stays enabled in either case.
  const bool empty = !picture || (seams.IsPictureEmpty ? seams.IsPictureEmpty(*picture) : picture->IsEmpty());
  Sbtn_ClearObjPicture->setEnabled(!empty);
}

void TF_DatRoomGroupECer::showEvent(QShowEvent* event) {
  // The option may have changed while the window was hidden, so the tab is brought up to date
  // before the base class handles the show.
  RefreshTabVisibility();
  TdxBar_Form::showEvent(event);
}

// The flag passed on decides the object name, the title, the lighting tab and the heat-gains
// editor.
TF_DatRoomGroupResidECer::TF_DatRoomGroupResidECer(QWidget* parent) : TF_DatRoomGroupECer(false, parent) {}

TF_DatRoomGroupNonResidECer::TF_DatRoomGroupNonResidECer(QWidget* parent) : TF_DatRoomGroupECer(true, parent) {}

}  // namespace hqz

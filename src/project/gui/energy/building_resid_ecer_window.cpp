/*
 * Builds the certificate form of a residential building as a tab strip over a stack of pages that
 * share one index order. Rows are bound to fields looked up by name in global records, and a name
 * that is not found adds no row. A tab change moves the notebook, a page change moves the tab
 * strip back in step, and both paths end in MakeShownPage, which makes the shading rows or the
 * cooling window on demand. Page windows and picture operations come from ECerWindowSeams; page
 * factories must be set before the form is constructed, because they are read only then.
 */
#include "project/gui/energy/building_resid_ecer_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "catalog/gui/forms/field_rows.h"
#include "catalogs/people/people_module.h"
#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_picture_wnd.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tab_object.h"
#include "core/gui/qt_canvas.h"
#include "core/settings/config_store.h"
#include "core/text/cp1250_literal.h"
#include "energy/gui/csystem_windows.h"
#include "energy/records/dm_dat_ecer_csystem.h"
#include "energy/records/energy_records.h"
#include "project/gains/dm_dat_heat_gains.h"
#include "project/global/dat_global.h"
#include "project/gui/energy/ecer_window_seams.h"
#include "project/gui/gains/heat_gains_window.h"
#include "project/ventilation/dm_dat_vent.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "shell/system_module.h"

namespace hqz {
namespace {

// The constructor reads the tab index from this store and the destructor writes it there, so both
// must use the same value.
constexpr int kStore = 1;

QToolButton* Button(QWidget* parent, const char* name, TCpText caption, TCpText hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(ToQString(std::string(caption)));
  if (!std::string(hint).empty()) button->setToolTip(ToQString(std::string(hint)));
  button->setAutoRaise(true);
  return button;
}

// Hands back two things: the group as the result and its new grid through the reference. The grid
// is installed on the group, so grid->parentWidget() later gives the group as parent for further
// controls.
QGroupBox* Group(QWidget* parent, const char* name, TCpText caption, QGridLayout*& grid) {
  auto* group = new QGroupBox(ToQString(std::string(caption)), parent);
  group->setObjectName(name);
  grid = new QGridLayout(group);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setColumnStretch(1, 1);
  return group;
}

// The row of a field (none without one): a check box for a Boolean field,
// else the row its kind takes, with Beside after the units.
QWidget* AddRow(QGridLayout& grid, TCustomQKField* field, QWidget* beside = nullptr) {
  if (!field) return nullptr;
  if (dynamic_cast<TCustomBooleanField*>(field)) {
    // Drops the first three characters of the field name, so PF_BuildingNew would give the control
    // name CB_BuildingNew. A name shorter than three characters would make substr throw.
    auto* box = BoundControl<TQKDBCheckBox>(grid.parentWidget(), "CB_" + field->Name().substr(3), field);
    box->SetCaption(field->GetCaption());
    box->SetFieldDataAfterClick = true;
    box->setMinimumHeight(20);
    // rowCount() is one past the last row, so the box opens a new row below the others. It spans
    // columns 0 to 2 because it carries its own caption.
    grid.addWidget(box, grid.rowCount(), 0, 1, 3);
    return box;
  }
  QWidget* control = AddFieldRowFor(grid, field);
  // A long item widens the list, not the window.
  if (auto* combo = dynamic_cast<TQKDBLookUpComboBox*>(control)) {
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(8);
  }
  // The field's row has just been added and is the last one, hence rowCount() - 1; rowCount()
  // itself would put the widget on a new line underneath.
  if (beside) grid.addWidget(beside, grid.rowCount() - 1, 3);
  return control;
}

// Looks names up in the certificate records only. Fields of the global building data need
// GlobalHQZField and a direct AddRow.
void AddRows(QGridLayout& grid, const std::vector<const char*>& names) {
  for (const char* name : names) AddRow(grid, GlobalECerField(name));
}

// A field of the global building data of the global data module.
TCustomQKField* GlobalHQZField(const char* name) {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  if (!global) return nullptr;
  // The building record is asked first, so a name present in both records resolves to the
  // building's field.
  if (TCustomQKField* field = global->R_DatBuilding().FindField(name)) return field;
  return global->R_Data().FindField(name);
}

// A page window made by a factory fills its page.
void FillPage(QWidget& page, const TECerWindowSeams::TPageFactory& factory) {
  // The layout is installed even when there is no factory or it returns null, so the page has one
  // either way. The page must not have a layout yet, since a widget takes only one; the general
  // and heat-gains pages bring their own and are not passed here.
  auto* layout = new QVBoxLayout(&page);
  layout->setContentsMargins(0, 0, 0, 0);
  if (!factory) return;
  if (QWidget* window = factory(page)) layout->addWidget(window);
}

}  // namespace

TCustomQKField* GlobalECerField(const char* name) {
  const TEnergyRecords* records = EnergyRecords();
  if (!records) return nullptr;
  // Building data wins over the wider record when both hold the name. Callers must expect null:
  // AddRow skips the row, PickDate does nothing and UpdatePictureButtons counts the picture as
  // empty.
  if (TCustomQKField* field = records->R_BuildingData().FindField(name)) return field;
  return records->R_AllData().FindField(name);
}

TF_DatBuildingResidECer::TF_DatBuildingResidECer(QWidget* parent) : TdxBar_Form(parent) {
  setObjectName("F_DatBuildingResidECer");
  setWindowTitle(ToQString(std::string("Dane do wyznaczania świadectw energetycznych dla budynku mieszkalnego"_cp)));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  TabSetExt = new TQKTabSetExt(this);
  TabSetExt->setObjectName("TabSetExt");
  TabSetExt->setFixedHeight(24);
  // The order of these entries must match the kTab constants and kPageNames, because a tab's index
  // is used unchanged as the index of its page.
  TabSetExt->Tabs().LoadDesign(std::vector<std::string>{
      "Ogólne informacje|Zakładka zawiera podstawowe informacje dotyczące budynku."_cp,
      "Zyski ciepła|Zyski ciepła w budynku"_cp, "Parametry obliczeń|Parametry obliczeń."_cp,
      "Ogrzewanie|Dane dotyczące instalacji grzewczej."_cp, "Wentylacja|Dane dotyczące instalacji wentylacyjnej."_cp,
      "Chłodzenie|Dane dotyczące instalacji chłodniczej."_cp,
      "Cwu|Dane dotyczące instalacji przygotowania ciepłej wody użytkowej."_cp,
      "Elektryczność|Dane dotyczące instalacji elektrycznej."_cp,
      "Uwagi i propozycje zmian|Uwagi i propozycje zmian modernizacyjnych."_cp});
  Notebook = new TQKNotebook(this);
  Notebook->setObjectName("Notebook");
  Notebook->SetQKTabSet(TabSetExt);
  layout->addWidget(TabSetExt);
  layout->addWidget(Notebook, 1);

  static const char* const kPageNames[kTabCount] = {"Page_General",  "Page_HeatGains",   "Page_CalcParam",
                                                    "Page_Heating",  "Page_Ventilation", "Page_Cooling",
                                                    "Page_HotWater", "Page_Electric",    "Page_Remarks"};
  // Pages are added in index order, so Notebook->widget(kTabHeating) is the page added in round 3.
  // The two pages built by methods also set the button members and NB_HeatGains, which later steps
  // use.
  for (int32_t tab = 0; tab < kTabCount; ++tab) {
    QWidget* page = tab == kTabGeneral     ? MakeGeneralPage()
                    : tab == kTabHeatGains ? MakeHeatGainsPage()
                                           : new QWidget(Notebook);
    page->setObjectName(kPageNames[tab]);
    Notebook->addWidget(page);
  }

  // The page windows in the order they are made in.
  const TECerWindowSeams& seams = ECerWindowSeams();
  FillPage(*Notebook->widget(kTabCalcParam), seams.CalcParamPage);
  FillPage(*Notebook->widget(kTabHeating), seams.HeatingPage);
  FillPage(*Notebook->widget(kTabVentilation), seams.VentilationPage);
  // MakeCoolingWindow adds its window to this layout without checking for it, so the layout has to
  // exist before the first call that may make the window.
  new QVBoxLayout(Notebook->widget(kTabCooling));
  Notebook->widget(kTabCooling)->layout()->setContentsMargins(0, 0, 0, 0);
  // Runs before the stored tab is applied, so that a hidden cooling tab is already known to be
  // hidden then. The notebook still stands on its first page here, so no cooling window is made
  // yet.
  RefreshCoolingTab();
  if (TDM_DatHeatGains* gains = DM_DatHeatGains()) {
    // Index 1 is the page MakeHeatGainsPage adds second, with its layout ready. Without the gains
    // module the page stays empty and heatGains_ stays null.
    QWidget* page = NB_HeatGains->widget(1);
    auto* window = new TF_DatHeatGains(*gains, page);
    window->SetOwnerForm(this);
    page->layout()->addWidget(window);
    heatGains_ = window;
  }
  FillPage(*Notebook->widget(kTabHotWater), seams.HotWaterPage);
  FillPage(*Notebook->widget(kTabElectric), seams.ElectricPage);
  FillPage(*Notebook->widget(kTabRemarks), seams.RemarksPage);

  // The stored tab goes to the tab set only, which keeps it to a usable tab
  // (at or beyond the count the last usable one, a hidden one the next);
  // the notebook shows the page of the tab the set took.
  TabSetExt->SetTabIndex(std::max(0, ConfigReadInteger(kECerBuildingTabKey, "TabIndex", kStore, kTabGeneral)));
  Notebook->setCurrentIndex(std::max(0, TabSetExt->TabIndex()));
  // The change handlers are connected only below, so setting the index above has not built the
  // content of the opening page; this call does it.
  MakeShownPage();
  NB_HeatGains->setCurrentIndex(1);
  // Both directions are wired. The exchange ends by itself, because QStackedWidget emits
  // currentChanged only when the page really changes.
  TabSetExt->OnChange = [this](TCustomQKTabSet0&, int32_t tab, bool&) { TabSetExtChange(tab); };
  connect(Notebook, &QStackedWidget::currentChanged, this, [this] { NotebookPageChanged(); });
  resize(792, 560);
}

TF_DatBuildingResidECer::~TF_DatBuildingResidECer() {
  // The tab set is a child widget, deleted later by the base class destructor, so it can still be
  // read here.
  ConfigWriteInteger(TabSetExt->TabIndex(), kECerBuildingTabKey, "TabIndex", kStore);
}

// The groups of the first page scroll when the window is smaller than they are.
QWidget* TF_DatBuildingResidECer::MakeGeneralPage() {
  auto* scroll = new QScrollArea(Notebook);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* page = new QWidget(scroll);
  page->setObjectName("P_General");
  scroll->setWidget(page);
  auto* columns = new QHBoxLayout(page);
  columns->setContentsMargins(4, 4, 4, 4);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left, 1);
  columns->addLayout(right, 1);

  QGridLayout* grid = nullptr;
  left->addWidget(Group(page, "GB_Building", "Charakterystyka budynku"_cp, grid));
  AddRows(*grid, {"PF_BuildingConstrType", "PF_BuildingCoverDescription", "PF_BuildingYearBuild",
                  "PF_BuildingYearSettlement", "PF_BuildingPart", "PF_BuildingPurpose", "PF_BuildingKind",
                  "PF_BuildingECerPurpose", "PF_BuildingPlace", "PF_BuildingAddress"});
  // Nested inside the building group as one row across its columns. The rows added afterwards
  // continue below it, since each takes the grid's current rowCount().
  auto* temperatures =
      new QGroupBox(ToQString(std::string("Normalne temperatury eksploatacyjne"_cp)), grid->parentWidget());
  temperatures->setObjectName("GB_Temperatures");
  auto* tGrid = new QGridLayout(temperatures);
  tGrid->setContentsMargins(4, 4, 4, 4);
  AddRows(*tGrid, {"PF_BuildingTiWinter", "PF_BuildingTiSummer"});
  grid->addWidget(temperatures, grid->rowCount(), 0, 1, 3);
  AddRows(*grid, {"PF_BuildingNFlat", "PF_BuildingNFloor", "PF_BuildingDescription", "PF_CheckWT2008For",
                  "PF_BuildingNew", "PF_BuildingExists"});

  // Group points grid at the new group's layout, so from here on rows and grid->parentWidget()
  // belong to the certificate group and no longer to the building group.
  left->addWidget(Group(page, "GB_Certificate", "Świadectwo"_cp, grid));
  // Made before its row because AddRow places it as the widget beside the field.
  Btn_Calendar = Button(grid->parentWidget(), "Btn_Calendar", "..."_cp, "Kalendarz"_cp);
  AddRow(*grid, GlobalECerField("PF_SignDateStr"), Btn_Calendar);
  BitBtn4 = Button(grid->parentWidget(), "BitBtn4", "..."_cp, "Kalendarz"_cp);
  AddRow(*grid, GlobalECerField("PF_CerValidToDateStr"), BitBtn4);
  AddRows(*grid, {"PF_CertNumber"});
  left->addStretch(1);

  right->addWidget(Group(page, "GB_Designer", "Sporządzający świadectwo"_cp, grid));
  QWidget* designer = grid->parentWidget();
  auto* stamp = new TQKDBPictureWnd(designer);
  stamp->setObjectName("Pic_DesignerStamp");
  stamp->SetQKField(GlobalECerField("PF_DesignerStampPicture"));
  stamp->setMinimumSize(120, 60);
  grid->addWidget(stamp, grid->rowCount(), 0, 1, 3);
  AddRows(*grid, {"PF_Designer", "PF_PowersNo"});
  SBtn_PowersDate = Button(designer, "SBtn_PowersDate", "..."_cp, "Kalendarz"_cp);
  AddRow(*grid, GlobalECerField("PF_PowersDateStr"), SBtn_PowersDate);
  auto* designerButtons = new QHBoxLayout;
  Sbtn_LoadDesignerStamp = Button(designer, "Sbtn_LoadDesignerStamp", "Wczytaj pieczątkę"_cp, ""_cp);
  Sbtn_ClearDesignerStamp = Button(designer, "Sbtn_ClearDesignerStamp", "Usuń pieczątkę"_cp, ""_cp);
  SBtn_OpenDesignerData = Button(designer, "SBtn_OpenDesignerData", "Wczytaj dane"_cp, ""_cp);
  SBtn_SaveDesignerData = Button(designer, "SBtn_SaveDesignerData", "Zapisz dane"_cp, ""_cp);
  for (QToolButton* button :
       {Sbtn_LoadDesignerStamp, Sbtn_ClearDesignerStamp, SBtn_OpenDesignerData, SBtn_SaveDesignerData})
    designerButtons->addWidget(button);
  designerButtons->addStretch(1);
  grid->addLayout(designerButtons, grid->rowCount(), 0, 1, 3);

  right->addWidget(Group(page, "GB_Picture", "Zdjęcie budynku"_cp, grid));
  auto* picture = new TQKDBPictureWnd(grid->parentWidget());
  picture->setObjectName("Pic_ObjPicture");
  picture->SetQKField(GlobalECerField("PF_BuildingPicture"));
  picture->setMinimumSize(120, 80);
  // This group has no field rows, so the picture and its buttons use the fixed rows 0 and 1.
  grid->addWidget(picture, 0, 0, 1, 3);
  auto* pictureButtons = new QHBoxLayout;
  Sbtn_LoadObjPicture = Button(grid->parentWidget(), "Sbtn_LoadObjPicture", "Wczytaj zdjęcie"_cp, ""_cp);
  Sbtn_ClearObjPicture = Button(grid->parentWidget(), "Sbtn_ClearObjPicture", "Usuń zdjęcie"_cp, ""_cp);
  pictureButtons->addWidget(Sbtn_LoadObjPicture);
  pictureButtons->addWidget(Sbtn_ClearObjPicture);
  pictureButtons->addStretch(1);
  grid->addLayout(pictureButtons, 1, 0, 1, 3);

  right->addWidget(Group(page, "GB_Areas", "Powierzchnie kubatury i współczynnik zwartości budynku"_cp, grid));
  AddRows(*grid, {"PF_BuildingAresidential", "PF_BuildingANonResidential"});
  Btn_CalcFhBC = Button(grid->parentWidget(), "Btn_CalcFhBC", "..."_cp, ""_cp);
  AddRow(*grid, GlobalHQZField("PF_FhBC"), Btn_CalcFhBC);
  // These fields live in the global building data, not in the certificate records, so AddRows
  // would not look in the right place for them.
  for (const char* name :
       {"PF_BuildingVh", "PF_AVe", "PF_VeToViType", "PF_VeToVi", "PF_BuildingF_use", "PF_BuildingFh",
        "PF_BuildingFh_use", "PF_BuildingFc_useEcer", "PF_Fwe", "PF_Vhe", "PF_BuildingV", "PF_BuildingVType"})
    AddRow(*grid, GlobalHQZField(name));
  right->addStretch(1);

  connect(Btn_Calendar, &QToolButton::clicked, this, [this] { PickDate("PF_SignDateStr"); });
  connect(SBtn_PowersDate, &QToolButton::clicked, this, [this] { PickDate("PF_PowersDateStr"); });
  connect(BitBtn4, &QToolButton::clicked, this, [this] { PickDate("PF_CerValidToDateStr"); });
  connect(Sbtn_LoadObjPicture, &QToolButton::clicked, this, [this] { PictureAction("PF_BuildingPicture", true); });
  connect(Sbtn_ClearObjPicture, &QToolButton::clicked, this, [this] { PictureAction("PF_BuildingPicture", false); });
  connect(Sbtn_LoadDesignerStamp, &QToolButton::clicked, this,
          [this] { PictureAction("PF_DesignerStampPicture", true); });
  connect(Sbtn_ClearDesignerStamp, &QToolButton::clicked, this,
          [this] { PictureAction("PF_DesignerStampPicture", false); });
  // The operation is looked up at each click, so one set after the form was built still takes
  // effect. Loading can change the stamp and saving can create the standard designer entry, so the
  // buttons are updated after both.
  connect(SBtn_OpenDesignerData, &QToolButton::clicked, this, [this] {
    if (ECerWindowSeams().OpenDesignerData) ECerWindowSeams().OpenDesignerData();
    UpdatePictureButtons();
  });
  connect(SBtn_SaveDesignerData, &QToolButton::clicked, this, [this] {
    if (ECerWindowSeams().SaveDesignerData) ECerWindowSeams().SaveDesignerData();
    UpdatePictureButtons();
  });
  connect(Btn_CalcFhBC, &QToolButton::clicked, this, [] {
    // Without the calculation window the areas are computed without it.
    if (ECerWindowSeams().ShowEnvelopeAreaCalculation)
      ECerWindowSeams().ShowEnvelopeAreaCalculation();
    else if (TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ())
      global->RecomputeEnvelopeAreas();
  });
  return scroll;
}

// Nests a second notebook in the page: index 0 is an empty page, index 1 the host of the gains
// window, and the constructor selects 1. The outer vertical layout leaves room for MakeShadingRows
// to put its panel above that notebook.
QWidget* TF_DatBuildingResidECer::MakeHeatGainsPage() {
  auto* page = new QWidget(Notebook);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  NB_HeatGains = new TQKNotebook(page);
  NB_HeatGains->setObjectName("NB_HeatGains");
  auto* empty = new QWidget(NB_HeatGains);
  empty->setObjectName("Page_NoHeatGains");
  NB_HeatGains->addWidget(empty);
  auto* gains = new QWidget(NB_HeatGains);
  gains->setObjectName("Page_HeatGainsWindow");
  new QVBoxLayout(gains);
  gains->layout()->setContentsMargins(0, 0, 0, 0);
  NB_HeatGains->addWidget(gains);
  layout->addWidget(NB_HeatGains, 1);
  return page;
}

bool TF_DatBuildingResidECer::HasCooling() {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global && global->GetHasCooling();
}

void TF_DatBuildingResidECer::MakeCoolingWindow() {
  // Makes repeated calls harmless: an existing window is kept. When cooling or its module is
  // absent nothing is recorded, so a later call can still make the window.
  if (cooling_ || !HasCooling() || !DM_DatEcerCSystem()) return;
  QWidget* page = Notebook->widget(kTabCooling);
  cooling_ = new TF_DatCSystem(*DM_DatEcerCSystem(), page);
  cooling_->SetOwnerForm(this);
  page->layout()->addWidget(cooling_);
  // A child added to a parent that is already visible stays hidden until it is shown explicitly.
  cooling_->show();
}

// The shading rows over the heat-gains window.
void TF_DatBuildingResidECer::MakeShadingRows() {
  if (shadingMade_) return;
  // Keeps a second call, from a later page change or EnsureContent, from inserting another panel.
  shadingMade_ = true;
  QWidget* page = Notebook->widget(kTabHeatGains);
  auto* shading = new QWidget(page);
  shading->setObjectName("P_Shading");
  auto* grid = new QGridLayout(shading);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setColumnStretch(1, 1);
  if (TDM_DatVent* vent = DM_DatVent()) {
    AddRow(*grid, vent->Field("PF_ZType"));
    AddRow(*grid, vent->Field("PF_Z"));
  }
  // The cast relies on MakeHeatGainsPage giving the page a QVBoxLayout; a plain QLayout has no
  // insertWidget. Position 0 puts the rows above the notebook.
  static_cast<QVBoxLayout*>(page->layout())->insertWidget(0, shading);
  shading->show();
}

void TF_DatBuildingResidECer::MakeShownPage() {
  if (Notebook->currentIndex() == kTabHeatGains) MakeShadingRows();
  if (Notebook->currentIndex() == kTabCooling) MakeCoolingWindow();
}

// Works whatever page is current, but the cooling window is still made only if the building has
// cooling.
void TF_DatBuildingResidECer::EnsureContent() {
  MakeShadingRows();
  MakeCoolingWindow();
}

void TF_DatBuildingResidECer::RefreshCoolingTab() {
  if (HasCooling()) {
    TabSetExt->Tabs().TabObjectAt(kTabCooling).SetVisible(true);
    // Needed when the cooling page is already the current one, because no page change would follow
    // to make its window.
    MakeShownPage();
    return;
  }
  TabSetExt->Tabs().TabObjectAt(kTabCooling).SetVisible(false);
  // Moves off the hidden tab, from 5 to 6 (hot water), before the window is deleted. Once the
  // handlers are connected, the notebook follows through TabSetExtChange.
  if (TabSetExt->TabIndex() == kTabCooling) TabSetExt->SetTabIndex(kTabCooling + 1);
  delete cooling_;
  // MakeCoolingWindow tests this pointer, so it must be null for the window to be made again when
  // cooling returns. Deleting a null pointer above is harmless.
  cooling_ = nullptr;
}

void TF_DatBuildingResidECer::RefreshHeatGainsPages() {
  if (!heatGains_) return;
  heatGains_->UpdateShownFunction();
  heatGains_->UpdatePages();
}

void TF_DatBuildingResidECer::UpdatePictureButtons() {
  const TECerWindowSeams& seams = ECerWindowSeams();
  const auto empty = [&seams](const char* name) {
    TCustomQKField* field = GlobalECerField(name);
    // A missing field counts as empty, which disables its clear button.
    if (!field) return true;
    return seams.IsPictureEmpty ? seams.IsPictureEmpty(*field) : field->IsEmpty();
  };
  Sbtn_ClearObjPicture->setEnabled(!empty("PF_BuildingPicture"));
  Sbtn_ClearDesignerStamp->setEnabled(!empty("PF_DesignerStampPicture"));
  TDM_CatPeople* people = DM_CatPeople();
  SBtn_OpenDesignerData->setEnabled(people && people->FindBySymbol(kStandardDesignerSymbol));
}

void TF_DatBuildingResidECer::TabSetExtChange(int32_t tab) {
  // An index without a page, such as -1 for no tab, leaves the current page as it is.
  if (tab >= 0 && tab < Notebook->count()) Notebook->setCurrentIndex(tab);
}

void TF_DatBuildingResidECer::NotebookPageChanged() {
  // The comparison avoids setting the tab again when the change came from the tab strip and the
  // two already agree.
  if (Notebook->currentIndex() != TabSetExt->TabIndex()) TabSetExt->SetTabIndex(Notebook->currentIndex());
  MakeShownPage();
}

// Before the first paint: the pages cover the form, which then paints nothing itself.
void TF_DatBuildingResidECer::showEvent(QShowEvent* event) {
  TdxBar_Form::showEvent(event);
  // Show events come again each time the form is reopened; the first one sets the buttons, and
  // after that the picture and designer actions keep them up to date.
  if (shown_) return;
  shown_ = true;
  UpdatePictureButtons();
}

void TF_DatBuildingResidECer::PickDate(const char* name) {
  TCustomQKField* field = GlobalECerField(name);
  // Asks for a date only when both the field and the system module exist. The field is looked up
  // by name at the click, so no pointer to it is kept in the connection.
  if (TDM_System* system = DM_System(); field && system) system->PickDate(*field);
}

void TF_DatBuildingResidECer::PictureAction(const char* name, bool load) {
  TCustomQKField* field = GlobalECerField(name);
  const TECerWindowSeams& seams = ECerWindowSeams();
  if (field) {
    if (load && seams.LoadPicture) seams.LoadPicture(*field);
    if (!load && seams.ClearPicture) seams.ClearPicture(*field);
  }
  // Runs even when no operation was set or the field is missing, so the buttons match the present
  // state after each click.
  UpdatePictureButtons();
}

}  // namespace hqz

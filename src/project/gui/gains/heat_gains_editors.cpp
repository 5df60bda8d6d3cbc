/*
 * Two editors for the current heat gains, one residential and one non-residential, whose notebook
 * pages follow variant fields. The constructors build the bound controls and then put a
 * TFieldWatch on each variant field; when such a field shows itself anew, RefreshPages updates the
 * visibility and picks the pages by name. No page is switched while BusyCounter is above zero, and
 * refreshing_ cuts off refreshes nested in another. The boxes of the separated page are placed by
 * hand: a resize sets repaint_, and the next paint with gains present arranges them.
 */
#include "project/gui/gains/heat_gains_editors.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <cmath>

#include "catalog/gui/forms/field_rows.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/pages/notebook.h"
#include "core/base/core_globals.h"
#include "core/gui/qt_canvas.h"
#include "core/text/cp1250_literal.h"
#include "core/values/no_value.h"
#include "project/buildparts/build_part.h"
#include "project/buildparts/heat_gains.h"
#include "project/gains/dm_dat_heat_gains.h"
#include "project/gui/gains/field_watch.h"
#include "records/base/scope_guards.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/db_tab_data.h"

namespace hqz {

// One shared set of hooks, made on the first call. MakeWindow has to be set before a residential
// editor is built, because its constructor asks for the window just once.
THeatGainsNorm2025Hooks& HeatGainsNorm2025Hooks() {
  static THeatGainsNorm2025Hooks hooks;
  return hooks;
}

std::string CurrentPageName(const TQKNotebook& notebook) {
  const QWidget* page = notebook.currentWidget();
  // Empty when the notebook has no current page.
  return page ? page->objectName().toStdString() : std::string();
}

// Compares the object names that Page gave the pages. A name that no page bears leaves the current
// page as it is.
void ShowPageNamed(TQKNotebook& notebook, const char* name) {
  for (int i = 0; i < notebook.count(); ++i)
    if (notebook.widget(i)->objectName() == QLatin1String(name)) notebook.setCurrentIndex(i);
}

namespace {

// The heights of the lighting and the installations boxes.
constexpr int kLightBoxHeight = 176, kInstBoxHeight = 84;

// A project is being loaded: the pages wait for the fields to settle.
bool Loading() { return CoreGlobals().BusyCounter > 0; }

// False as well when there are no current gains or they have no owner part.
bool RoomGroupOwner(const TDM_DatHeatGains& module) {
  const TDatHeatGains* gains = module.GetCurrentGains();
  const TCustomDatBuildPart* owner = gains ? gains->OwnerPart() : nullptr;
  return owner && owner->IsRoomGroup();
}

// The order of these calls fixes the page indexes, and the code below relies on them where it asks
// for widget(1) or widget(2).
QWidget* Page(TQKNotebook& notebook, const char* name) {
  auto* page = new QWidget(&notebook);
  page->setObjectName(name);
  notebook.addWidget(page);
  return page;
}

QGroupBox* Box(QWidget* parent, const char* name, TCpText title) {
  auto* box = new QGroupBox(ToQString(std::string(title)), parent);
  box->setObjectName(name);
  return box;
}

QGridLayout* Grid(QWidget* parent) {
  auto* grid = new QGridLayout(parent);
  grid->setContentsMargins(6, 6, 6, 6);
  // Column 1 takes the spare width; the other columns keep the width their content needs.
  grid->setColumnStretch(1, 1);
  return grid;
}

// The variant field's value; no value while a project loads.
int32_t FieldVariant(const TDM_DatHeatGains& module, const char* field) {
  if (Loading()) return kNoValueInt;
  const TCustomQKField* f = module.Field(field);
  // A field the module does not have gives the same result as a running load, so the callers treat
  // both alike.
  return f ? f->GetAsInteger() : kNoValueInt;
}

// The persons box: the variant and the notebook of the density, the
// persons table, the number of users and an empty page.
QGroupBox* PeopleBox(TDM_DatHeatGains& module, QWidget* parent, TQKNotebook*& notebook, TTab*& table) {
  // The new notebook and table go back to the form through the reference parameters; both are Qt
  // descendants of the box, which frees them.
  QGroupBox* box = Box(parent, "GB_People", "Zyski ciepła od ludzi"_cp);
  auto* layout = new QVBoxLayout(box);
  auto* head = new QWidget(box);
  AddFieldRow<TQKDBLookUpComboBox>(*Grid(head), module.Field("PF_PeopleHGainsCalcMode"), "QKDBLookUpComboBox6");
  layout->addWidget(head);
  notebook = new TQKNotebook(box);
  notebook->setObjectName("PEopleHGNotebook");
  QGridLayout* density = Grid(Page(*notebook, kPageDensity));
  // name + 3 skips the "PF_", so "PF_FiPerson" gets the control name "CB_FiPerson".
  for (const char* name : {"PF_PeopleDensityClass", "PF_FiPerson"})
    AddFieldRow<TQKDBLookUpComboBox>(*density, module.Field(name), std::string("CB_") + (name + 3));
  for (const char* name : {"PF_APeople", "PF_QPeopleMid"})
    AddFieldRow<TQKDBEdit>(*density, module.Field(name), std::string("ED_") + (name + 3));
  // The row after the last one takes the spare height, which keeps the field rows together at the
  // top.
  density->setRowStretch(density->rowCount(), 1);
  auto* detailed = new QVBoxLayout(Page(*notebook, kPageDetailed));
  // widget(1) is the page made just above: density is 0, and the user count and the empty page
  // follow as 2 and 3.
  table = NamedTab(notebook->widget(1), "Tab_People", module.TD_DatQPersonItems());
  detailed->addWidget(table);
  QGridLayout* users = Grid(Page(*notebook, kPageUserCount));
  AddFieldRow<TQKDBEdit>(*users, module.Field("PF_ObjNres"), "ED_ObjNres");
  users->setRowStretch(users->rowCount(), 1);
  Page(*notebook, kPageClear);
  layout->addWidget(notebook, 1);
  return box;
}

QGroupBox* LightBox(TDM_DatHeatGains& module, QWidget* parent) {
  QGroupBox* box = Box(parent, "GB_LightHG", "Zyski ciepła od oświetlenia"_cp);
  QGridLayout* grid = Grid(box);
  for (const char* name : {"PF_QLightSymbolCRC32", "PF_LightHandleVantilation", "PF_BetaLSymbolCRC32"})
    AddFieldRow<TQKDBLookUpComboBox>(*grid, module.Field(name), std::string("CB_") + (name + 3));
  for (const char* name : {"PF_QLight", "PF_VexLight", "PF_FiLight"})
    AddFieldRow<TQKDBEdit>(*grid, module.Field(name), std::string("ED_") + (name + 3));
  return box;
}

// The name is a parameter because the residential form makes two of these boxes, on different
// pages, bound to the same two fields.
QGroupBox* InstBox(TDM_DatHeatGains& module, QWidget* parent, const char* name) {
  QGroupBox* box = Box(parent, name, "Zyski ciepła od instalacji C.O. i CWU"_cp);
  QGridLayout* grid = Grid(box);
  for (const char* field : {"PF_QHInstHGAf", "PF_QWInstHGAf"})
    AddFieldRow<TQKDBEdit>(*grid, module.Field(field), std::string("ED_") + (field + 3));
  return box;
}

// The page of the persons variant: density (1); for a room group the
// persons table (3) and the number of users (2); else the empty page.
void UpdatePeoplePage(const TDM_DatHeatGains& module, TQKNotebook& notebook) {
  if (Loading()) return;
  const int32_t v = FieldVariant(module, "PF_PeopleHGainsCalcMode");
  // Without a value the page now shown stays, rather than giving way to the empty one.
  if (IsNoValueInt(v)) return;
  const bool group = RoomGroupOwner(module);
  const char* page = kPageClear;
  if (v == 1)
    page = kPageDensity;
  else if (group && v == 3)
    page = kPageDetailed;
  else if (group && v == 2)
    page = kPageUserCount;
  ShowPageNamed(notebook, page);
}

// The separated page's boxes: persons and devices side by side, for a
// room group as high as the space above the lighting and installations
// boxes allows, those two below them across the page.
void ArrangeSeparated(const TDM_DatHeatGains& module, QWidget& page, QGroupBox& people, QGroupBox& devices,
                      QGroupBox& light, QGroupBox& inst) {
  const int width = page.width();
  // For a page 680 wide half is 328: persons from 4 to 332, devices from 340 to 668, which leaves
  // 12 at the right.
  const int half = static_cast<int>(std::lround(width / 2.0 - 12));
  // For an owner that is not a room group the box keeps the height it has, at first the 220 set in
  // the constructor.
  int height = people.height();
  // For a page 600 high this gives 600 - 176 - 84 - 24 = 316; the light box then starts at 324 and
  // the installations box ends at 592. The floor of 60 takes over when the page is lower than 344.
  if (RoomGroupOwner(module)) height = std::max(60, page.height() - kLightBoxHeight - kInstBoxHeight - 4 - 8 - 12);
  people.setGeometry(4, 4, half, height);
  devices.setGeometry(4 + half + 8, 4, half, height);
  const int lightTop = 4 + height + 4;
  light.setGeometry(4, lightTop, width - 10, kLightBoxHeight);
  inst.setGeometry(4, lightTop + kLightBoxHeight + 8, width - 10, kInstBoxHeight);
}

// The q_int item list takes the room left of the q_int edit, less 14 pixels.
void WidenQintList(QWidget& list, const QWidget& edit) {
  // The two x positions can be subtracted because list and edit have the same parent. With the
  // list at 0 and the edit at 400 the list gets 386. While both still stand at 0 the result is
  // -14, and the width is left alone.
  const int width = edit.x() - list.x() - 14;
  if (width > 0) list.setFixedWidth(width);
}

}  // namespace

// ---- residential ----

TF_DatHeatGainsResid::TF_DatHeatGainsResid(TDM_DatHeatGains& module, int32_t variant, QWidget* parent)
    : TdxBar_Form(parent), module_(module), variant_(variant) {
  setObjectName("F_DatHeatGainsResid");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* head = new QWidget(this);
  CB_ResidHGainsCalcMode =
      AddFieldRow<TQKDBLookUpComboBox>(*Grid(head), module.Field("PF_ResidHGainsCalcMode"), "CB_ResidHGainsCalcMode");
  layout->addWidget(head);
  Notebook = new TQKNotebook(this);
  Notebook->setObjectName("Notebook");
  layout->addWidget(Notebook, 1);

  QWidget* simple = Page(*Notebook, kPageSimple);
  auto* simpleLayout = new QVBoxLayout(simple);
  // The list and the edit share this parent in a plain row, which WidenQintList needs to compare
  // their positions.
  auto* qint = new QWidget(simple);
  auto* qintRow = new QHBoxLayout(qint);
  qintRow->setContentsMargins(0, 0, 0, 0);
  CB_QintSymbolCRC32 =
      BoundControl<TQKDBLookUpComboBox>(qint, "CB_QintSymbolCRC32", module.Field("PF_QintSymbolCRC32"));
  ED_Qint = BoundControl<TQKDBEdit>(qint, "ED_Qint", module.Field("PF_Qint"));
  qintRow->addWidget(CB_QintSymbolCRC32, 1);
  qintRow->addWidget(ED_Qint);
  simpleLayout->addWidget(qint);
  GB_InstHG2 = InstBox(module, simple, "GB_InstHG2");
  simpleLayout->addWidget(GB_InstHG2);
  simpleLayout->addStretch(1);

  // This page gets no layout, since one would move the boxes that ArrangeSeparated places.
  QWidget* separated = Page(*Notebook, kPageSeparated);
  GB_People = PeopleBox(module, separated, PEopleHGNotebook, Tab_People);
  GP_Dev = Box(separated, "GP_Dev", "Zyski ciepła od urządzeń"_cp);
  auto* devLayout = new QVBoxLayout(GP_Dev);
  auto* devHead = new QWidget(GP_Dev);
  AddFieldRow<TQKDBLookUpComboBox>(*Grid(devHead), module.Field("PF_ResidDevHGainsCalcMode"),
                                   "CB_ResidDevHGainsCalcMode");
  devLayout->addWidget(devHead);
  Tab_Dev = NamedTab(GP_Dev, "Tab_Dev", module.TD_DatQDevItems());
  devLayout->addWidget(Tab_Dev, 1);
  GB_LightHG = LightBox(module, separated);
  GB_InstHG = InstBox(module, separated, "GB_InstHG");
  // The height matters beyond the first display: ArrangeSeparated reads it back from the persons
  // box when the owner is not a room group.
  GB_People->resize(300, 220);
  GP_Dev->resize(300, 220);

  P_Norm2025 = Page(*Notebook, kPageNorm2025);
  auto* normLayout = new QVBoxLayout(P_Norm2025);
  normLayout->setContentsMargins(0, 0, 0, 0);
  // Without a hook, or when it returns null, the norm page stays empty but can still be selected.
  if (const auto& make = HeatGainsNorm2025Hooks().MakeWindow)
    if (QWidget* window = make(P_Norm2025, variant_)) normLayout->addWidget(window);

  // The watches come after the pages and boxes, because a watched field that shows itself runs
  // RefreshPages on these notebooks. Each handler holds a pointer to the form, and a watch leaves
  // its field when it is destroyed.
  for (const char* name : {"PF_ResidHGainsCalcMode", "PF_PeopleHGainsCalcMode", "PF_ResidDevHGainsCalcMode"})
    watches_.push_back(std::make_unique<TFieldWatch>(module.Field(name), [this] { RefreshPages(); }));
  RefreshPages();
  resize(680, 640);
}

TF_DatHeatGainsResid::~TF_DatHeatGainsResid() = default;

void TF_DatHeatGainsResid::RefreshPages() {
  // UpdateModePage refreshes the controls of a watched field, whose watch calls back here; without
  // this test the two would call each other in turn.
  if (refreshing_) return;
  const TScopedValue<bool> busy(refreshing_, true);
  module_.UpdateVisibility();
  UpdateModePage();
  UpdatePeoplePage(module_, *PEopleHGNotebook);
}

void TF_DatHeatGainsResid::UpdateModePage() {
  if (Loading()) return;
  TCustomQKField* field = module_.Field("PF_ResidHGainsCalcMode");
  const int32_t v = FieldVariant(module_, "PF_ResidHGainsCalcMode");
  if (IsNoValueInt(v)) return;
  // Value 2 gives the separated page and 3 the norm page; every other value, 1 included, gives the
  // simple page.
  ShowPageNamed(*Notebook, v == 2 ? kPageSeparated : v == 3 ? kPageNorm2025 : kPageSimple);
  // Reaches this form's own watch on the field too, which is why RefreshPages has to hold
  // refreshing_ during the call.
  if (field) field->RefreshControls(false, false);
}

// The same full refresh that the watches run; a call made while one is under way returns at once.
void TF_DatHeatGainsResid::CB_ResidHGainsCalcModeChange() { RefreshPages(); }

void TF_DatHeatGainsResid::QKDBLookUpComboBox6Change() { RefreshPages(); }

void TF_DatHeatGainsResid::resizeEvent(QResizeEvent* event) {
  TdxBar_Form::resizeEvent(event);
  // The boxes are only marked as due here. Qt merges pending updates, so several resizes before
  // the next paint lead to one arrangement.
  repaint_ = true;
  update();
}

void TF_DatHeatGainsResid::paintEvent(QPaintEvent* event) {
  TdxBar_Form::paintEvent(event);
  // Without current gains repaint_ stays set, so the boxes are placed by a later paint, once there
  // are gains to tell whether the owner is a room group.
  if (!repaint_ || !module_.GetCurrentGains()) return;
  // Cleared before the boxes move, so that paints caused by the move do not arrange them again.
  repaint_ = false;
  // widget(1) is the separated page, made after the simple one.
  ArrangeSeparated(module_, *Notebook->widget(1), *GB_People, *GP_Dev, *GB_LightHG, *GB_InstHG);
  WidenQintList(*CB_QintSymbolCRC32, *ED_Qint);
}

// ---- non-residential ----

TF_DatHeatGainsNonResid::TF_DatHeatGainsNonResid(TDM_DatHeatGains& module, QWidget* parent)
    : TdxBar_Form(parent), module_(module) {
  setObjectName("F_DatHeatGainsNonResid");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* head = new QWidget(this);
  CB_HGainsCalcMode =
      AddFieldRow<TQKDBLookUpComboBox>(*Grid(head), module.Field("PF_NonResidHGainsCalcMode"), "CB_HGainsCalcMode");
  layout->addWidget(head);
  Notebook = new TQKNotebook(this);
  Notebook->setObjectName("Notebook");
  layout->addWidget(Notebook, 1);

  QWidget* simple = Page(*Notebook, kPageSimple);
  auto* simpleLayout = new QVBoxLayout(simple);
  auto* qint = new QWidget(simple);
  // Here the q_int controls are ordinary grid rows, so the paint handler has no list width to
  // adjust.
  QGridLayout* qintGrid = Grid(qint);
  AddFieldRow<TQKDBLookUpComboBox>(*qintGrid, module.Field("PF_QintSymbolCRC32"), "CB_QintSymbolCRC32");
  AddFieldRow<TQKDBEdit>(*qintGrid, module.Field("PF_Qint"), "ED_Qint");
  simpleLayout->addWidget(qint);
  simpleLayout->addStretch(1);

  // Left without a layout, as in the residential form, because ArrangeSeparated sets the geometry
  // of its boxes.
  QWidget* separated = Page(*Notebook, kPageSeparated);
  GB_People = PeopleBox(module, separated, PEopleHGNotebook, Tab_People);
  GP_Dev = Box(separated, "GP_Dev", "Zyski ciepła od urządzeń"_cp);
  auto* devLayout = new QVBoxLayout(GP_Dev);
  auto* devHead = new QWidget(GP_Dev);
  AddFieldRow<TQKDBLookUpComboBox>(*Grid(devHead), module.Field("PF_NonResidDevHGainsCalcMode"), "QKDBLookUpComboBox4");
  devLayout->addWidget(devHead);
  DevNotebook = new TQKNotebook(GP_Dev);
  DevNotebook->setObjectName("DevNotebook");
  // The empty page comes first in this notebook, so it is the one shown until UpdateDevPage picks
  // another.
  Page(*DevNotebook, kPageClear);
  QGridLayout* usage = Grid(Page(*DevNotebook, kPageUFunction));
  AddFieldRow<TQKDBLookUpComboBox>(*usage, module.Field("PF_BuildingsUsageSymbolCRC32"),
                                   "CB_BuildingsUsageSymbolCRC32");
  for (const char* name : {"PF_QDevUsed", "PF_FiDev", "PF_QDevMid"})
    AddFieldRow<TQKDBEdit>(*usage, module.Field(name), std::string("ED_") + (name + 3));
  usage->setRowStretch(usage->rowCount(), 1);
  auto* detailed = new QVBoxLayout(Page(*DevNotebook, kPageDetailed));
  // widget(2) is the detailed page: the empty page is 0 and the usage page is 1.
  Tab_Dev = NamedTab(DevNotebook->widget(2), "Tab_Dev", module.TD_DatQDevItems());
  detailed->addWidget(Tab_Dev);
  devLayout->addWidget(DevNotebook, 1);
  GB_LightHG = LightBox(module, separated);
  GB_InstHG = InstBox(module, separated, "GB_InstHG");
  GB_People->resize(300, 220);
  GP_Dev->resize(300, 220);

  // These are the three fields that UpdateModePage, UpdatePeoplePage and UpdateDevPage read, so a
  // change of any of them brings all pages up to date.
  for (const char* name : {"PF_NonResidHGainsCalcMode", "PF_PeopleHGainsCalcMode", "PF_NonResidDevHGainsCalcMode"})
    watches_.push_back(std::make_unique<TFieldWatch>(module.Field(name), [this] { RefreshPages(); }));
  RefreshPages();
  resize(680, 640);
}

TF_DatHeatGainsNonResid::~TF_DatHeatGainsNonResid() = default;

void TF_DatHeatGainsNonResid::RefreshPages() {
  if (refreshing_) return;
  const TScopedValue<bool> busy(refreshing_, true);
  // Visibility is brought up to date first, then the pages are chosen; a watch that fires in
  // between meets refreshing_ and returns.
  module_.UpdateVisibility();
  UpdateModePage();
  UpdateDevPage();
  UpdatePeoplePage(module_, *PEopleHGNotebook);
}

void TF_DatHeatGainsNonResid::UpdateModePage() {
  if (Loading()) return;
  const int32_t v = FieldVariant(module_, "PF_NonResidHGainsCalcMode");
  if (IsNoValueInt(v)) return;
  // This form has no norm page, so a value of 3 falls to the simple page like any other value
  // except 2.
  ShowPageNamed(*Notebook, v == 2 ? kPageSeparated : kPageSimple);
}

void TF_DatHeatGainsNonResid::UpdateDevPage() {
  if (Loading()) return;
  // No value is not tested for here, unlike in the other page updates: a field the module lacks
  // leads to the empty page.
  const int32_t v = FieldVariant(module_, "PF_NonResidDevHGainsCalcMode");
  const char* page = kPageClear;
  if (v == 1)
    page = kPageUFunction;
  else if (v == 2 && RoomGroupOwner(module_))
    page = kPageDetailed;
  ShowPageNamed(*DevNotebook, page);
}

void TF_DatHeatGainsNonResid::CB_HGainsCalcModeChange() { RefreshPages(); }

void TF_DatHeatGainsNonResid::QKDBLookUpComboBox4Change() { RefreshPages(); }

void TF_DatHeatGainsNonResid::QKDBLookUpComboBox6Change() { RefreshPages(); }

void TF_DatHeatGainsNonResid::resizeEvent(QResizeEvent* event) {
  TdxBar_Form::resizeEvent(event);
  repaint_ = true;
  // Asks for the paint that does the arranging; the flag alone would wait until something else
  // caused one.
  update();
}

void TF_DatHeatGainsNonResid::paintEvent(QPaintEvent* event) {
  TdxBar_Form::paintEvent(event);
  // The flag survives a paint without gains, so the arrangement is put off and not lost.
  if (!repaint_ || !module_.GetCurrentGains()) return;
  repaint_ = false;
  ArrangeSeparated(module_, *Notebook->widget(1), *GB_People, *GP_Dev, *GB_LightHG, *GB_InstHG);
}

}  // namespace hqz

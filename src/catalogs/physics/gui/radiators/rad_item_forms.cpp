/*
 * Builds the information windows for a single radiator and for a radiator series on a shared base
 * with a notebook, a tab set at the bottom and a documentation page. Each derived constructor
 * loads the tab captions, adds the pages in the same order, binds controls to the module's fields
 * and then calls FormCreate, which reopens the stored page. A tab change goes to QKTabSetChange,
 * which shows the page, gives the documents their item, stores the index and calls MirrorPage.
 * That adjusts the other window's stored page, so documentation chosen in one is also where the
 * other opens.
 */
#include "catalogs/physics/gui/radiators/rad_item_forms.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QResizeEvent>
#include <algorithm>

#include "catalog/base/catalog_globals.h"
#include "catalog/cats/cat_item.h"
#include "catalog/gui/forms/cat_item_bases.h"
#include "catalogs/physics/modules/rad_module.h"
#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_labels.h"
#include "controls/gui/fields/db_picture_wnd.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tab_set_layout.h"
#include "controls/tabs/tabs.h"
#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"
#include "core/settings/config_store.h"
#include "core/text/cp1250_literal.h"
#include "core/text/text_utils.h"
#include "records/binding/record.h"
#include "records/gui/controls/qk_controls.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/db_tab_data.h"

namespace hqz {

namespace {

constexpr int kStore = 1;
constexpr int kTabSetHeight = 22;
constexpr int kHeaderHeight = 80;
constexpr int kRadHelpContext = 60210;

// Each form's page is kept in the configuration under its name and the key TabIndex. MirrorPage
// passes the other form's name here to reach that form's page.
int32_t StoredPage(const char* form) { return ConfigReadInteger(form, "TabIndex", kStore, 0); }
void StorePage(const char* form, int32_t page) { ConfigWriteInteger(page, form, "TabIndex", kStore); }

void ColourBox(TQKDBCheckBox& box, TColor checkedColour) { box.SetColor(box.GetChecked() ? checkedColour : clBtnFace); }

template <class T>
T* Bound(QWidget* parent, const char* name, TCustomQKField* field, const std::string& hint = {}) {
  T* control = NewControl<T>(parent, name, hint);
  control->SetQKField(field);
  return control;
}

TTab* TableOf(QWidget* parent, const char* name, TDBTabData& data) {
  auto* table = NewControl<TTab>(parent, name);
  table->SetTabData(&data);
  return table;
}

// The grid is part of the contract: AddBoundEdit casts the box's layout to QGridLayout without a
// check.
QGroupBox* Group(QWidget* parent, const char* name, const std::string& caption) {
  auto* box = NewControl<QGroupBox>(parent, name);
  box->setTitle(ToQString(caption));
  new QGridLayout(box);
  return box;
}

bool Blank(const std::string& text) { return TrimStr(text).empty(); }

// Goes through a program-wide hook; while none is set the button does nothing.
void ShowProducer(const std::string& producer) {
  if (const auto& show = CatalogGlobals().ShowProducer) show(producer, nullptr);
}

}  // namespace

// ---- TF_CustomCatRadForm ----

TF_CustomCatRadForm::TF_CustomCatRadForm(QWidget* parent, TCustomCat* cat, TDM_CatRad& module, const std::string& name,
                                         int32_t docPage)
    : TCatItemForm(parent, cat), module_(module), docPage_(docPage) {
  // The name is more than a label: page and tab layout are stored under it, so it must stay the
  // same from FormCreate to the destructor.
  setObjectName(ToQString(name));
  setWindowFlag(Qt::FramelessWindowHint);
  setProperty("HelpContext", kRadHelpContext);
  Notebook = NewControl<TQKNotebook>(this, "Notebook");
  QKTabSet = NewControl<TQKTabSetExt>(this, "QKTabSet");
  QKTabSet->SetTabPosition(TQKTabPosition::tpBottom);
  QKTabSet->AllowCustomizing = true;
  Notebook->SetQKTabSet(QKTabSet);
  QKTabSet->OnChange = [this](TCustomQKTabSet0&, int32_t tab, bool&) { QKTabSetChange(tab); };
  resize(640, 480);
}

// The tab set is a child widget and still exists here, because QWidget deletes its children in its
// own later destructor. The other form's page is left alone; QKTabSetChange has mirrored it
// already.
TF_CustomCatRadForm::~TF_CustomCatRadForm() {
  StorePage(FromQString(objectName()).c_str(), QKTabSet->TabIndex());
  SaveTabSetLayout(*QKTabSet, FromQString(objectName()), kStore);
}

// Pages get their index from the order of the calls, which must match the tab captions and the
// docPage_ given to the constructor.
QWidget* TF_CustomCatRadForm::AddPage(const std::string& name) {
  auto* page = new QWidget(Notebook);
  page->setObjectName(ToQString(name));
  Notebook->addWidget(page);
  return page;
}

// Adds caption, edit and units for one field. Column counts such triples, so column 2 takes grid
// columns 6, 7 and 8. The box must have a QGridLayout, as Group gives it.
TQKDBEdit* TF_CustomCatRadForm::AddBoundEdit(QWidget& box, const char* field, int row, int column) {
  auto* grid = static_cast<QGridLayout*>(box.layout());
  TCustomQKField* f = module_.Field(field);
  // Drops the three characters of the "PF_" prefix: PF_Tz yields L_Tz, ED_Tz and U_Tz. A name
  // shorter than three characters would make substr throw.
  const std::string name = std::string(field).substr(3);
  auto* caption = new TQKDBCaptionLabel(&box);
  caption->setObjectName(ToQString("L_" + name));
  caption->SetQKField(f);
  auto* edit = new TQKDBEdit(&box);
  edit->setObjectName(ToQString("ED_" + name));
  edit->SetQKField(f);
  auto* units = new TQKDBUnitsLabel(&box);
  units->setObjectName(ToQString("U_" + name));
  units->SetQKField(f);
  grid->addWidget(caption, row, column * 3);
  grid->addWidget(edit, row, column * 3 + 1);
  grid->addWidget(units, row, column * 3 + 2);
  return edit;
}

// Unlike AddBoundEdit this does not place the control; the caller adds it to a layout. The first
// three characters of the field name are skipped, so PF_Removed becomes CB_Removed.
TQKDBCheckBox* TF_CustomCatRadForm::AddBoundCheck(QWidget& box, const char* field, const std::string& caption) {
  auto* check = Bound<TQKDBCheckBox>(&box, (std::string("CB_") + (field + 3)).c_str(), module_.Field(field));
  check->SetCaption(caption);
  check->SetFieldDataAfterClick = true;
  return check;
}

void TF_CustomCatRadForm::FormCreate() {
  const std::string name = FromQString(objectName());
  const int32_t page = StoredPage(name.c_str());
  LoadTabSetLayout(*QKTabSet, name, kStore);
  // Opening shows the stored page without storing or mirroring it again.
  TChangeTabEvent onChange = std::move(QKTabSet->OnChange);
  // A moved-from callback need not be empty, so it is cleared explicitly.
  QKTabSet->OnChange = nullptr;
  QKTabSet->SetTabIndex(page);
  // An index that reads back different means the tab set has not taken the stored page, and the
  // first tab is tried instead.
  if (QKTabSet->TabIndex() != page) QKTabSet->SetTabIndex(0);
  QKTabSet->OnChange = std::move(onChange);
  const int32_t shown = QKTabSet->TabIndex();
  if (shown >= 0 && shown < Notebook->count()) Notebook->setCurrentIndex(shown);
  // With OnChange detached QKTabSetChange has not run, so the documents are brought up here.
  if (shown == docPage_) ShowDocuments();
  // Off the documentation page a new selection is ignored; ShowDocuments asks for the current item
  // when the page is opened.
  OnItemSelChange = [this](TComponent&, TCatItem*, bool) {
    if (Notebook->currentIndex() == docPage_) GiveDocItems(DocumentedItem());
  };
}

// The item is handed over even when EnsureDocItemsWindow gives null. The window's size is taken
// from the page at this moment: a 600 x 400 page gives 592 x 392 at (2, 2).
void TF_CustomCatRadForm::ShowDocuments() {
  QWidget* page = Notebook->widget(docPage_);
  if (ICatDocItemsWindow* docs = EnsureDocItemsWindow(page)) {
    docs->Widget()->setGeometry(page->rect().adjusted(2, 2, -6, -6));
    docs->Widget()->show();
  }
  GiveDocItems(DocumentedItem());
}

// Takes the item linked to the module's record, not the form's selection. Gives null when there is
// no linked object or it is not a catalogue item, and the callers pass that null on.
TCatItem* TF_CustomCatRadForm::DocumentedItem() const {
  return dynamic_cast<TCatItem*>(module_.R_CatItem().LinkedObject());
}

// An index without a page is dropped before anything is shown or stored. MirrorPage is virtual, so
// the last step depends on the derived form.
void TF_CustomCatRadForm::QKTabSetChange(int32_t page) {
  if (page < 0 || page >= Notebook->count()) return;
  Notebook->setCurrentIndex(page);
  if (page == docPage_) ShowDocuments();
  StorePage(FromQString(objectName()).c_str(), page);
  MirrorPage(page);
}

void TF_CustomCatRadForm::ColourNeedOrder(TQKDBCheckBox& box) { ColourBox(box, clFuchsia); }

void TF_CustomCatRadForm::ColourRemoved(TQKDBCheckBox& box) { ColourBox(box, clRed); }

// ---- TF_CatRadItem ----

TF_CatRadItem::TF_CatRadItem(QWidget* parent, TCustomCat* cat, TDM_CatRad& module)
    : TF_CustomCatRadForm(parent, cat, module, kRadItemFormName, kRadItemDocPage) {
  setWindowTitle(ToQString("Informacja o grzejniku"_cp));
  SetDesignedHint(*this, "Okno służące do podglądu szczegółowych informacji na temat grzejnika."_cp);
  TDM_CatRad& m = module;
  ED_Symbol = Bound<TQKDBEdit>(this, "ED_Symbol", m.Field("PF_Symbol"));
  ED_Symbol->setStyleSheet("font-weight: bold");
  ED_Producer = Bound<TQKDBEdit>(this, "ED_Producer", m.Field("PF_Producer"));
  SB_ProducerInfo = NewControl<TQKSpeedButton>(
      this, "SB_ProducerInfo", "Informacja o producencie.|Szczegółowe informacje na temat producenta grzejnika."_cp);
  MB_Description = Bound<TQKDBDescriptionMemo>(this, "MB_Description", m.Field("PF_Description"));
  QKTabSet->Tabs().LoadDesign(std::vector<std::string>{"Podstawowe dane"_cp, "Wielkości"_cp, "Dokumentacja"_cp});

  QWidget* basic = AddPage("Page_Basic");
  CB_Typ = Bound<TQKDBLookUpComboBox>(basic, "CB_Typ", m.Field("PF_Typ"));
  CB_Typ->setMaxVisibleItems(16);
  PW_Picture = Bound<TQKDBPictureWnd>(basic, "PW_Picture", m.Field("PF_PictureSymbol"));
  auto* checks = NewControl<QWidget>(basic, "P_Checks");
  new QHBoxLayout(checks);
  CB_NeedOrder = AddBoundCheck(*checks, "PF_NeedOrder", "Na zamówienie"_cp);
  CB_Removed = AddBoundCheck(*checks, "PF_Removed", "Wycofany z produkcji"_cp);
  CB_PrefL = AddBoundCheck(*checks, "PF_PrefL", "Preferowana długość"_cp);
  CB_Visible = AddBoundCheck(*checks, "PF_Visible", "Widoczny"_cp);
  for (TQKDBCheckBox* box : {CB_NeedOrder, CB_Removed, CB_PrefL, CB_Visible}) checks->layout()->addWidget(box);
  CB_NeedOrder->OnClick = [this] { ColourNeedOrder(*CB_NeedOrder); };
  CB_Removed->OnClick = [this] { ColourRemoved(*CB_Removed); };

  GB_Hydraulic = Group(basic, "GB_Hydraulic", "Charakterystyka hydrauliczna"_cp);
  auto* hydraulic = static_cast<QGridLayout*>(GB_Hydraulic->layout());
  ED_DztSymbol = AddBoundEdit(*GB_Hydraulic, "PF_DztSymbol", 0);
  Tab_KvDnItems = TableOf(GB_Hydraulic, "TD_RadKvDnItems", m.TD_RadKvDnItems());
  hydraulic->addWidget(Tab_KvDnItems, 1, 0, 1, 3);
  CB_KvPerItem = AddBoundCheck(*GB_Hydraulic, "PF_KvPerItem", {});
  CB_MirrorValve = AddBoundCheck(*GB_Hydraulic, "PF_MirrorValve", {});
  Sbtn_ValveInfo = NewControl<TQKSpeedButton>(GB_Hydraulic, "Sbtn_ValveInfo");
  hydraulic->addWidget(CB_KvPerItem, 2, 0);
  hydraulic->addWidget(CB_MirrorValve, 2, 1);
  hydraulic->addWidget(Sbtn_ValveInfo, 2, 2);

  GB_Thermal = Group(basic, "GB_Thermal", "Charakterystyka cieplna"_cp);
  int row = 0;
  for (const char* field : {"PF_C1", "PF_C2", "PF_NC", "PF_A0", "PF_A1"}) AddBoundEdit(*GB_Thermal, field, row++);
  GB_Construction = Group(basic, "GB_Construction", "Charakterystyka konstrukcyjna"_cp);
  row = 0;
  // Each pair is one row: the first field in the left triple, the second in the right one. PF_G0
  // is in row 2 at grid columns 0 to 2 and PF_Gel at 3 to 5. An empty second name leaves the right
  // triple free.
  for (const auto& [base, increase] :
       {std::pair{"PF_H", "PF_Hel"}, std::pair{"PF_H0", ""}, std::pair{"PF_G0", "PF_Gel"}, std::pair{"PF_L0", "PF_Lel"},
        std::pair{"PF_F0", "PF_Fel"}, std::pair{"PF_V0L", "PF_VelL"}, std::pair{"PF_M0", "PF_Mel"}}) {
    AddBoundEdit(*GB_Construction, base, row, 0);
    if (*increase) AddBoundEdit(*GB_Construction, increase, row, 1);
    ++row;
  }
  GB_Connections = Group(basic, "GB_Connections", "Warianty podłączenia"_cp);
  Tab_ConnItems = TableOf(GB_Connections, "TD_RadConnItems", m.TD_RadConnItems());
  GB_Connections->layout()->addWidget(Tab_ConnItems);
  ED_PictureSymbol = Bound<TQKDBEdit>(basic, "ED_PictureSymbol", m.Field("PF_PictureSymbol"));

  QWidget* sizes = AddPage("Page_Sizes");
  auto* temperatures = Group(sizes, "GB_Temperatures", {});
  ED_Tz = AddBoundEdit(*temperatures, "PF_Tz", 0, 0);
  ED_Tp = AddBoundEdit(*temperatures, "PF_Tp", 0, 1);
  ED_Ti = AddBoundEdit(*temperatures, "PF_Ti", 0, 2);
  ED_CatSymbolTemplate = AddBoundEdit(*temperatures, "PF_CatSymbolTemplate", 1, 0);
  P_Sizes = NewControl<QWidget>(sizes, "P_Sizes");
  Tab_NItems = TableOf(P_Sizes, "TD_RadNItems", m.TD_RadNItems());
  auto* sizesLayout = new QVBoxLayout(sizes);
  sizesLayout->addWidget(temperatures);
  sizesLayout->addWidget(P_Sizes, 1);
  (new QVBoxLayout(P_Sizes))->addWidget(Tab_NItems);
  // Stays empty here; ShowDocuments puts the documents window on it when the page is opened.
  AddPage("Page_Documentation");

  auto* basicLayout = new QGridLayout(basic);
  basicLayout->addWidget(CB_Typ, 0, 0);
  basicLayout->addWidget(PW_Picture, 0, 1, 2, 1);
  basicLayout->addWidget(checks, 1, 0);
  basicLayout->addWidget(GB_Hydraulic, 2, 0);
  basicLayout->addWidget(GB_Connections, 2, 1);
  basicLayout->addWidget(GB_Thermal, 3, 0);
  basicLayout->addWidget(GB_Construction, 3, 1);
  basicLayout->addWidget(ED_PictureSymbol, 4, 0);

  QObject::connect(ED_Producer, &QLineEdit::textChanged, this, [this] { ED_ProducerChange(); });
  QObject::connect(SB_ProducerInfo, &QToolButton::clicked, this, [this] { SB_ProducerInfoClick(); });
  // textEdited fires for typing but not for text set by the program, so text arriving from a field
  // is not written straight back.
  for (TQKDBEdit* edit : {ED_Tz, ED_Tp, ED_Ti})
    QObject::connect(edit, &QLineEdit::textEdited, this, [this, edit] { TemperatureChange(*edit); });
  QObject::connect(ED_CatSymbolTemplate, &QLineEdit::textEdited, this, [this] { TemplateChange(); });

  Sbtn_ValveInfo->hide();
  GB_Thermal->hide();
  GB_Construction->hide();
  FormCreate();
  ED_ProducerChange();
}

void TF_CatRadItem::ED_ProducerChange() { SB_ProducerInfo->setEnabled(!Blank(ED_Producer->Text())); }

void TF_CatRadItem::SB_ProducerInfoClick() { ShowProducer(ED_Producer->Text()); }

void TF_CatRadItem::TemperatureChange(TQKDBEdit& edit) { edit.UpdateField(); }

// The field has to be updated before the table is invalidated, so that the repaint works with the
// new template.
void TF_CatRadItem::TemplateChange() {
  ED_CatSymbolTemplate->UpdateField();
  Tab_NItems->InvalidateAll();
}

// Opening the documentation here moves a stored 0 of the series form to kRadSeriesDocPage, and
// leaving it moves that back to 0. Switching between the first two tabs with the series at 0
// writes nothing. StorePage is called directly, so the other form's MirrorPage is not triggered in
// return.
void TF_CatRadItem::MirrorPage(int32_t page) {
  const int32_t series = StoredPage(kRadSeriesFormName);
  if (page == kRadItemDocPage && series == 0)
    StorePage(kRadSeriesFormName, kRadSeriesDocPage);
  else if (page != kRadItemDocPage && series == kRadSeriesDocPage)
    StorePage(kRadSeriesFormName, 0);
}

// Places the header by hand. At a width of 640 the producer edit runs from 210 to 610 and the
// button starts at 614; the edit keeps at least 40 pixels. At a height of 480 the notebook gets
// 480 - 80 - 22 = 378.
void TF_CatRadItem::resizeEvent(QResizeEvent* event) {
  TF_CustomCatRadForm::resizeEvent(event);
  const int w = width();
  ED_Symbol->setGeometry(4, 4, 200, 21);
  ED_Producer->setGeometry(210, 4, std::max(40, w - 240), 21);
  SB_ProducerInfo->setGeometry(w - 26, 4, 22, 21);
  MB_Description->setGeometry(4, 30, w - 8, kHeaderHeight - 34);
  QKTabSet->setGeometry(0, height() - kTabSetHeight, w, kTabSetHeight);
  Notebook->setGeometry(0, kHeaderHeight, w, std::max(0, height() - kHeaderHeight - kTabSetHeight));
}

// ---- TF_CatRadSeriesItem ----

TF_CatRadSeriesItem::TF_CatRadSeriesItem(QWidget* parent, TCustomCat* cat, TDM_CatRad& module)
    : TF_CustomCatRadForm(parent, cat, module, kRadSeriesFormName, kRadSeriesDocPage) {
  setWindowTitle(ToQString("Informacja o typoszeregu grzejników"_cp));
  SetDesignedHint(*this, "Okno przedstawiające szczegółowe informacje na temat typoszeregu grzejników"_cp);
  TDM_CatRad& m = module;
  // A second record of the module, for the series member shown in P_Series. The edits, checks and
  // combo box ending in 0 bind to it, the others to fields found through the module's Field.
  TQKDBRecord& member = m.R_SeriesCatItem();
  ED_Symbol = Bound<TQKDBEdit>(this, "ED_Symbol", m.Field("PF_Symbol"));
  MB_Description = Bound<TQKDBDescriptionMemo>(this, "MB_Description", m.Field("PF_Description"));
  auto* checks = NewControl<QWidget>(this, "P_Checks");
  new QHBoxLayout(checks);
  CB_Removed = AddBoundCheck(*checks, "PF_Removed", "Wycofany z produkcji"_cp);
  CB_NeedOrder = AddBoundCheck(*checks, "PF_NeedOrder", "Na zamówienie"_cp);
  CB_Visible = AddBoundCheck(*checks, "PF_Visible", "Widoczny"_cp);
  for (TQKDBCheckBox* box : {CB_Removed, CB_NeedOrder, CB_Visible}) checks->layout()->addWidget(box);
  // Two tabs, so documentation is at position 1 here and at 2 in the radiator form; page numbers
  // cannot be carried over between the forms as they are.
  QKTabSet->Tabs().LoadDesign(std::vector<std::string>{"Podstawowe dane"_cp, "Dokumentacja"_cp});

  QWidget* basic = AddPage("Page_Basic");
  L_SeriesItems = NewControl<TQKLabel>(basic, "L_SeriesItems");
  L_SeriesItems->Caption = "Elementy typoszeregu"_cp;
  Tab_Series = TableOf(basic, "TD_Series", m.TD_Series());
  P_Series = NewControl<QWidget>(basic, "P_Series");
  auto* memberLayout = new QGridLayout(P_Series);
  ED_Symbol0 = Bound<TQKDBEdit>(P_Series, "ED_Symbol0", member.FindField("PF_SeriesSymbol"));
  ED_Producer0 = Bound<TQKDBEdit>(P_Series, "ED_Producer0", member.FindField("PF_SeriesProducer"));
  SB_ProducerInfo = NewControl<TQKSpeedButton>(P_Series, "SB_ProducerInfo", "|Informacja o producencie."_cp);
  MB_Description0 = Bound<TQKDBDescriptionMemo>(P_Series, "MB_Description0", member.FindField("PF_SeriesDescription"));
  CB_Typ0 = Bound<TQKDBLookUpComboBox>(P_Series, "CB_Typ0", member.FindField("PF_SeriesTyp"));
  CB_Visible0 = Bound<TQKDBCheckBox>(P_Series, "CB_Visible0", member.FindField("PF_SeriesVisible"));
  CB_NeedOrder0 = Bound<TQKDBCheckBox>(P_Series, "CB_NeedOrder0", member.FindField("PF_SeriesNeedOrder"));
  CB_Removed0 = Bound<TQKDBCheckBox>(P_Series, "CB_Removed0", member.FindField("PF_SeriesRemoved"));
  CB_Visible0->SetCaption("Widoczny"_cp);
  CB_NeedOrder0->SetCaption("Na zamówienie"_cp);
  CB_Removed0->SetCaption("Wycofany z produkcji"_cp);
  memberLayout->addWidget(ED_Symbol0, 0, 0);
  memberLayout->addWidget(ED_Producer0, 0, 1);
  memberLayout->addWidget(SB_ProducerInfo, 0, 2);
  memberLayout->addWidget(MB_Description0, 1, 0, 1, 3);
  memberLayout->addWidget(CB_Typ0, 2, 0, 1, 3);
  memberLayout->addWidget(CB_Visible0, 3, 0);
  memberLayout->addWidget(CB_NeedOrder0, 3, 1);
  memberLayout->addWidget(CB_Removed0, 3, 2);
  PW_Picture = Bound<TQKDBPictureWnd>(basic, "PW_Picture", m.Field("PF_PictureSymbol"));
  ED_PictureSymbol = Bound<TQKDBEdit>(basic, "ED_PictureSymbol", m.Field("PF_PictureSymbol"));
  auto* basicLayout = new QGridLayout(basic);
  basicLayout->addWidget(L_SeriesItems, 0, 0);
  basicLayout->addWidget(Tab_Series, 1, 0, 2, 1);
  basicLayout->addWidget(P_Series, 1, 1);
  basicLayout->addWidget(PW_Picture, 2, 1);
  basicLayout->addWidget(ED_PictureSymbol, 3, 1);
  AddPage("Page_Documentation");

  // These two have fixed places, so they are set once; resizeEvent handles the parts that depend
  // on the window's size.
  ED_Symbol->setGeometry(4, 4, 200, 21);
  checks->setGeometry(210, 2, 420, 25);
  CB_NeedOrder->OnClick = [this] { ColourNeedOrder(*CB_NeedOrder); };
  CB_Removed->OnClick = [this] { ColourRemoved(*CB_Removed); };
  CB_NeedOrder0->OnClick = [this] { ColourNeedOrder(*CB_NeedOrder0); };
  CB_Removed0->OnClick = [this] { ColourRemoved(*CB_Removed0); };
  QObject::connect(ED_Producer0, &QLineEdit::textChanged, this, [this] { ED_Producer0Change(); });
  QObject::connect(SB_ProducerInfo, &QToolButton::clicked, this, [this] { SB_ProducerInfoClick(); });
  FormCreate();
  ED_Producer0Change();
}

void TF_CatRadSeriesItem::ED_Producer0Change() { SB_ProducerInfo->setEnabled(!Blank(ED_Producer0->Text())); }

void TF_CatRadSeriesItem::SB_ProducerInfoClick() { ShowProducer(ED_Producer0->Text()); }

// Not the exact reverse of the radiator form's rule: going to documentation overwrites a stored 0
// or 1 there, while returning to page 0 resets only a stored documentation page. With the radiator
// form at 1, a switch to documentation and back here leaves it at 0.
void TF_CatRadSeriesItem::MirrorPage(int32_t page) {
  const int32_t item = StoredPage(kRadItemFormName);
  if (page == kRadSeriesDocPage && item != kRadItemDocPage)
    StorePage(kRadItemFormName, kRadItemDocPage);
  else if (page == 0 && item == kRadItemDocPage)
    StorePage(kRadItemFormName, 0);
}

// The symbol and the checks keep the places the constructor gave them. The description starts at
// 30 and is 80 - 34 = 46 high, so it ends four pixels above the notebook.
void TF_CatRadSeriesItem::resizeEvent(QResizeEvent* event) {
  TF_CustomCatRadForm::resizeEvent(event);
  const int w = width();
  MB_Description->setGeometry(4, 30, w - 8, kHeaderHeight - 34);
  QKTabSet->setGeometry(0, height() - kTabSetHeight, w, kTabSetHeight);
  Notebook->setGeometry(0, kHeaderHeight, w, std::max(0, height() - kHeaderHeight - kTabSetHeight));
}

}  // namespace hqz

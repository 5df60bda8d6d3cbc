/*
 * Builds a seven-page window over one producer record and keeps its page and tab layout between
 * openings. The constructor creates the controls, binds them to fields of the module's item
 * record, places them with row helpers and finishes with FormCreate, which restores the stored
 * state. Tab changes pass through QKTabSetChange to the base class, except while loading_ is set.
 * Text changes in the web, mail, Skype and invoice person edits refresh the matching buttons
 * through EditsChange, and button clicks hand the edits' texts to the module or the map functions.
 * ArrangeItemForm widens the contact data on top of the base arrangement.
 */
#include "catalogs/physics/gui/producers/prod_item_form.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "catalog/dialogs/cat_item_windows.h"
#include "catalog/gui/forms/field_rows.h"
#include "catalogs/physics/radiators/prod_item.h"
#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_labels.h"
#include "controls/gui/fields/db_picture_wnd.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tab_set_layout.h"
#include "controls/tabs/tabs.h"
#include "core/desktop/launcher.h"
#include "core/gui/qt_canvas.h"
#include "core/text/cp1250_literal.h"
#include "core/text/text_utils.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/gui/controls/qk_controls.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/db_tab_data.h"

namespace hqz {

namespace {

// Passed on both load and save of the tab layout; the two must agree, or the layout written at
// closing is not the one read at opening.
constexpr int kStore = 1;
constexpr int kTabSetHeight = 22;
constexpr int kHeaderHeight = 78;
constexpr int kCaptionWidth = 110, kEditWidth = 240, kButtonWidth = 120, kPictureWidth = 120;

template <class T>
T* Bound(QWidget* parent, const char* name, TCustomQKField* field) {
  T* control = NewControl<T>(parent, name);
  control->SetQKField(field);
  return control;
}

QPushButton* Button(QWidget* parent, const char* name, const std::string& caption) {
  auto* button = NewControl<QPushButton>(parent, name);
  button->setText(ToQString(caption));
  return button;
}

// Fills the page with one table. The page must have no layout yet, since Qt refuses a second one
// on the same widget.
TTab* TableOf(QWidget& page, const char* name, TDBTabData& data) {
  auto* table = NewControl<TTab>(&page, name);
  table->SetTabData(&data);
  (new QVBoxLayout(&page))->addWidget(table);
  return table;
}

}  // namespace

TF_CatProdItem::TF_CatProdItem(QWidget* parent, TCustomCat* cat, TDM_CatProd& module)
    : TF_CustomCatItem(parent, cat, kProdItemFormName), module_(module) {
  setWindowTitle(ToQString("Informacja o producencie lub dystrybutorze"_cp));
  setProperty("HelpContext", kHelpCatProd);
  TQKDBRecord& record = module.R_CatItem();
  const auto field = [&record](const char* name) { return record.FindField(name); };
  LinkFields(&module.PF_Symbol(), &module.PF_Description(), &module.PF_Producer());
  // A producer is its own producer: the information button would show this window again.
  SB_ProducerInfo->hide();
  MB_Description->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  CB_Visible = Bound<TQKDBCheckBox>(this, "CB_Visible", field("PF_Visible"));
  CB_Visible->SetCaption("Widoczny"_cp);
  CB_DocVisible = Bound<TQKDBCheckBox>(this, "CB_DocVisible", field("PF_DocVisible"));
  CB_DocVisible->SetCaption("Dokumentacja widoczna dla projektanta"_cp);
  for (TQKDBCheckBox* box : {CB_Visible, CB_DocVisible}) box->SetFieldDataAfterClick = true;
  ED_LastUpdateDate = Bound<TQKDBEdit>(this, "ED_LastUpdateDate", field("PF_LastUpdateDate"));
  ED_LastUpdateDate->SetFieldDataOnExit = true;
  CB_Visible->setGeometry(4, 54, 90, 17);
  CB_DocVisible->setGeometry(100, 54, 250, 17);
  ED_LastUpdateDate->setGeometry(356, 52, 100, 21);

  // Captions, the page names below and kProdTabCount go together by position: tab N shows page N.
  // A new tab needs an entry in both lists, and one put before Dokumentacja would shift
  // kProdDocPage.
  QKTabSet->Tabs().LoadDesign(std::vector<std::string>{"Podstawowe dane"_cp, "Dokumentacja"_cp, "Kontakty"_cp,
                                                       "Dystrybutorzy"_cp, "Projektanci"_cp, "Zadania"_cp,
                                                       "Dane do faktury"_cp});
  PageBook = NewControl<TQKNotebook>(this, "PageBook");
  for (const char* name : {"Page_Basic", "Page_Documentation", "Page_People", "Page_Distributors", "Page_Designers",
                           "Page_Tasks", "Page_Invoice"}) {
    auto* page = new QWidget(PageBook);
    page->setObjectName(name);
    PageBook->addWidget(page);
  }

  QWidget& basic = *PageBook->widget(kProdDataPage);
  TFieldRows rows(basic, 4, kCaptionWidth, kEditWidth, 0);
  // Puts a control in the column after the edit of the row added last, so it must be called
  // straight after that row's Add.
  const auto besideLast = [&rows](QWidget& control) {
    control.setGeometry(rows.EditLeft(1), rows.LastRowTop(), kButtonWidth, 21);
  };
  ED_Address = rows.Add(field("PF_Address"));
  ED_PostCode = rows.Add(field("PF_PostCode"));
  ED_Locality = rows.Add(field("PF_Locality"));
  CB_Country = rows.AddLookUp(field("PF_Country"));
  ED_Phone = rows.Add(field("PF_Phone"));
  ED_Fax = rows.Add(field("PF_Fax"));
  ED_Skype = rows.Add(field("PF_SkypePhone"));
  Btn_Skype = Button(&basic, "Btn_Skype", "Skype"_cp);
  besideLast(*Btn_Skype);
  ED_WWW = rows.Add(field("PF_WWW"));
  Btn_WWW = Button(&basic, "Btn_WWW", "Otwórz stronę"_cp);
  besideLast(*Btn_WWW);
  ED_Email = rows.Add(field("PF_Email"));
  Btn_Email = Button(&basic, "Btn_Email", "Wyślij E-mail'a"_cp);
  besideLast(*Btn_Email);
  CB_Typ = rows.AddLookUp(&module.PF_Typ());
  // The activities field is a look-up of the module, not the integer set a
  // check-box group binds to, and the module hides it: the group stays
  // unbound and follows only its visibility.
  CBG_Activities = NewControl<TQKDBCheckBoxGroup>(&basic, "CBG_Activities");
  CBG_Activities->SetColumns(2);
  rows.AddWide(*CBG_Activities, 1, 48);
  CBG_Activities->setVisible(field("PF_Activities")->GetVisible());
  Btn_MapSearch = Button(&basic, "Btn_MapSearch", "Szukaj na mapie"_cp);
  Btn_MapQuery = Button(&basic, "Btn_MapQuery", "Pokaż na mapie"_cp);
  // The map buttons are placed by hand and do not move Top(), so a row added after them would
  // start at the same height.
  Btn_MapSearch->setGeometry(rows.EditLeft(0), rows.Top(), kButtonWidth, 23);
  Btn_MapQuery->setGeometry(rows.EditLeft(0) + kButtonWidth + 4, rows.Top(), kButtonWidth, 23);
  PW_Picture = Bound<TQKDBPictureWnd>(&basic, "PW_Picture", &module.PF_PictureSymbol());
  PW_Picture->setGeometry(rows.EditLeft(1) + kButtonWidth + 8, 4, kPictureWidth, 90);
  // Hidden, yet still created, since EditsChange and ArrangeItemForm use the pointer.
  Btn_Skype->hide();

  TableOf(*PageBook->widget(2), "TD_People", module.TD_People());
  TableOf(*PageBook->widget(3), "TD_Distributors", module.TD_Distributors());
  TableOf(*PageBook->widget(4), "TD_Designers", module.TD_Designers());
  TableOf(*PageBook->widget(5), "TD_Task", module.TD_Task());
  QWidget& invoice = *PageBook->widget(6);
  TFieldRows invoiceRows(invoice, 4, kCaptionWidth, kEditWidth, 0);
  for (const char* name : {"PF_InvNIP", "PF_InvName", "PF_InvCountry", "PF_InvAddress", "PF_InvPostCode",
                           "PF_InvLocality", "PF_BankName", "PF_BankAccount"}) {
    TCustomQKField* f = field(name);
    if (dynamic_cast<TPropertyLookUpField*>(f))
      invoiceRows.AddLookUp(f);
    else
      invoiceRows.Add(f);
  }
  ED_D_InvPerson = invoiceRows.Add(field("PF_InvPerson"));
  ED_D_InvPerson->setObjectName("ED_D_InvPerson");
  Btn_PersonInfo = Button(&invoice, "Btn_PersonInfo", "..."_cp);
  Btn_PersonInfo->setGeometry(invoiceRows.EditLeft(1), invoiceRows.LastRowTop(), 24, 21);

  // textChanged also fires when the program sets the text, so the buttons follow a new record as
  // well as typing.
  for (TQKDBEdit* edit : {ED_WWW, ED_Email, ED_Skype, ED_D_InvPerson})
    QObject::connect(edit, &QLineEdit::textChanged, this, [this] { EditsChange(); });
  QObject::connect(Btn_WWW, &QPushButton::clicked, this, [this] { Btn_WWWClick(); });
  QObject::connect(Btn_Email, &QPushButton::clicked, this, [this] { Btn_EmailClick(); });
  QObject::connect(Btn_MapSearch, &QPushButton::clicked, this, [this] { Btn_MapSearchClick(); });
  QObject::connect(Btn_MapQuery, &QPushButton::clicked, this, [this] { Btn_MapQueryClick(); });
  QKTabSet->OnChange = [this](TCustomQKTabSet0&, int32_t tab, bool&) { QKTabSetChange(tab); };
  // The size has to come before FormCreate, whose ArrangeItemForm computes positions from width()
  // and height().
  resize(560, 420);
  FormCreate();
}

// A tab past the documentation is stored as the documentation page: tab 4 gives 1, tab 0 stays 0.
// FormCreate reads the page and the layout back.
TF_CatProdItem::~TF_CatProdItem() {
  TDM_CatProd::StoreProducerWindowPage(std::min(QKTabSet->TabIndex(), kProdDocPage));
  SaveTabSetLayout(*QKTabSet, kProdItemFormName, kStore);
}

void TF_CatProdItem::FormCreate() {
  loading_ = true;
  DocPage = kProdDocPage;
  SetNotebook(PageBook);
  LoadTabSetLayout(*QKTabSet, kProdItemFormName, kStore);
  TTabs& tabs = QKTabSet->Tabs();
  // Runs after the layout is loaded, so tabs 2 to 6 end up hidden whatever the stored layout says.
  for (int32_t tab = kProdDocPage + 1; tab < kProdTabCount; ++tab)
    if (TTabObject* object = tabs.GetTabObject(tab)) object->SetVisible(false);
  const int32_t page = TDM_CatProd::StoredProducerWindowPage();
  QKTabSet->SetTabIndex(page);
  // Uses the index the tab set really took, forced into 0..1: -1 shows the data page, 3 the
  // documentation.
  PageBook->setCurrentIndex(std::clamp(QKTabSet->TabIndex(), 0, kProdDocPage));
  SetDisplayMode(cdmViewItems);
  OnItemSelChange = [this](TComponent&, TCatItem*, bool) { RefreshDocItems(); };
  loading_ = false;
  // A tab change made above was ignored because loading_ was set, so an opening on the
  // documentation page has to be announced here.
  if (PageBook->currentIndex() == kProdDocPage) QKTabSetChange(kProdDocPage);
  // The texts were bound before the signals were connected, so the buttons need one explicit pass.
  EditsChange();
  ArrangeItemForm();
}

void TF_CatProdItem::QKTabSetChange(int32_t tab) {
  if (loading_) return;
  TabChanged(tab);
}

void TF_CatProdItem::EditsChange() {
  const std::pair<TQKDBEdit*, QPushButton*> pairs[] = {
      {ED_WWW, Btn_WWW}, {ED_Email, Btn_Email}, {ED_Skype, Btn_Skype}, {ED_D_InvPerson, Btn_PersonInfo}};
  for (const auto& [edit, button] : pairs) button->setEnabled(TDM_CatProd::ProducerButtonEnabled(edit->Text()));
}

void TF_CatProdItem::Btn_WWWClick() { TDM_CatProd::OpenProducerPage(ED_WWW->Text()); }

void TF_CatProdItem::Btn_EmailClick() { TDM_CatProd::SendProducerMail(ED_Email->Text()); }

void TF_CatProdItem::Btn_MapSearchClick() { OpenMapSearch(ED_Locality->Text(), ED_Address->Text()); }

void TF_CatProdItem::Btn_MapQueryClick() { OpenMapQuery(ED_Locality->Text(), ED_Address->Text()); }

// The base arranges first. On the documentation page its arrangement stands; on the others the
// notebook fills the space between header and tabs: a height of 420 gives 420 - 22 - 78 = 320.
void TF_CatProdItem::ArrangeItemForm() {
  TF_CustomCatItem::ArrangeItemForm();
  if (!PageBook || PageBook->currentIndex() == kProdDocPage) return;
  const int tabTop = height() - kTabSetHeight;
  PageBook->setGeometry(0, kHeaderHeight, width(), std::max(0, tabTop - kHeaderHeight));
  // The address and contact edits take the width left beside the buttons
  // and the picture; the buttons follow their edits.
  const int room = width() - ED_Address->x() - kButtonWidth - kPictureWidth - 16;
  // kEditWidth is the lower limit. With the address edit at x = 120, a width of 560 leaves 560 -
  // 120 - 120 - 120 - 16 = 184, so 240 is used; 800 leaves 424, which is taken.
  const int editWidth = std::max(kEditWidth, room);
  for (TQKDBEdit* edit : {ED_Address, ED_Phone, ED_Fax, ED_WWW, ED_Email, ED_Skype})
    edit->resize(editWidth, edit->height());
  // Qt's right() is x + width - 1, so adding 5 leaves a gap of four pixels.
  for (const auto& [edit, button] :
       {std::pair{ED_WWW, Btn_WWW}, std::pair{ED_Email, Btn_Email}, std::pair{ED_Skype, Btn_Skype}})
    button->move(edit->geometry().right() + 5, edit->y());
  PW_Picture->move(Btn_Email->geometry().right() + 5, PW_Picture->y());
}

// A null form, or one that is not a widget, gives the owner a null parent. The owner is a local,
// so it lives only until ShowItemInfo returns.
void TProducerWindow::ShowProducerWindow(TDM_CatProd& module, TCatProdItem& producer, IEditorHost* form) {
  TItemFormOwner owner(dynamic_cast<QWidget*>(form));
  ShowItemInfo(&owner, producer, &module.Cat());
}

}  // namespace hqz

/*
 * Builds the window that shows and edits one person, and registers it with the item-form factory.
 * The edits are bound to fields of the people module, so the window keeps no copy of the data and
 * asks the module's record for the linked person whenever it needs one. The tab set drives the
 * notebook: a tab index is used directly as a page index, and the chosen tab is stored through the
 * module. Link buttons follow the text of their fields and are refreshed on edits and on a change
 * of the selected item.
 */
#include "catalogs/people/gui/person_item_form.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "catalog/gui/forms/cat_item_form_factory.h"
#include "catalogs/people/people_module.h"
#include "catalogs/people/person_item.h"
#include "catalogs/physics/base/item_record.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_labels.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tab_set_layout.h"
#include "controls/tabs/tabs.h"
#include "core/gui/qt_canvas.h"
#include "core/text/cp1250_literal.h"
#include "core/text/text_utils.h"
#include "records/binding/record.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"

namespace hqz {
namespace {

// Loading and saving the tab layout must use the same store number and form name, or the saved
// layout would not be found again.
constexpr int kStore = 1;
constexpr char kFormName[] = "TF_CatPersonItem";
constexpr int kTabSetHeight = 22;
constexpr int kHeaderHeight = 56;
// The index of the documents page. It depends on the order in which the constructor adds pages to
// the notebook.
constexpr int32_t kDocPage = 1;

QGroupBox* Group(QWidget* parent, const char* name, const std::string& caption) {
  auto* box = NewControl<QGroupBox>(parent, name);
  box->setTitle(ToQString(caption));
  new QGridLayout(box);
  return box;
}

// A caption and an edit of Field in Box's grid at Row; a lookup field
// gets a combo box.
QWidget* AddField(QWidget& box, TCustomQKField* field, int row, int column = 0) {
  // The box must already have a grid layout, since the cast is not checked, and Field must not be
  // null. Three grid columns make one logical column: caption, control and an optional button.
  // Logical column 1 therefore uses grid columns 3, 4 and 5.
  auto* grid = static_cast<QGridLayout*>(box.layout());
  // Drops the three characters of the "PF_" prefix, so PF_Email gives the object names L_Email and
  // ED_Email.
  const std::string name = field->Name().substr(3);
  auto* caption = new TQKDBCaptionLabel(&box);
  caption->setObjectName(ToQString("L_" + name));
  caption->SetQKField(field);
  // The label paints its caption itself: the grid is told its size.
  caption->setMinimumSize(caption->fontMetrics().horizontalAdvance(ToQString(field->GetCaption())) + 6,
                          caption->fontMetrics().height() + 2);
  grid->addWidget(caption, row, column * 3);
  QWidget* control = nullptr;
  // The class of the field decides the control, so PF_Title, declared as a look-up in the module's
  // field table, becomes a combo box named CB_Title.
  if (dynamic_cast<TPropertyLookUpField*>(field)) {
    auto* combo = new TQKDBLookUpComboBox(&box);
    combo->setObjectName(ToQString("CB_" + name));
    combo->SetQKField(field);
    control = combo;
  } else {
    auto* edit = new TQKDBEdit(&box);
    edit->setObjectName(ToQString("ED_" + name));
    edit->SetQKField(field);
    control = edit;
  }
  grid->addWidget(control, row, column * 3 + 1);
  return control;
}

QPushButton* AddButton(QWidget& box, const char* name, const char* text, int row, int column = 0) {
  auto* button = NewControl<QPushButton>(&box, name);
  button->setText(text);
  button->setFixedWidth(28);
  // Takes the third grid column of the logical column, directly right of the control that AddField
  // put in the same row.
  static_cast<QGridLayout*>(box.layout())->addWidget(button, row, column * 3 + 2);
  return button;
}

}  // namespace

// The module is held by reference and must outlive the window. Captions are measured once while
// the controls are built, so the module's captions have to be set before that.
TF_CatPersonItem::TF_CatPersonItem(QWidget* parent, TCustomCat* cat, TDM_CatPeople& module)
    : TCatItemForm(parent, cat), module_(module) {
  setObjectName(kFormName);
  setWindowTitle(ToQString("Informacja o osobie"_cp));
  TQKDBRecord& person = module.ItemRecord().Record();
  auto field = [&person](const char* name) { return person.FindField(name); };

  auto* header = new QWidget(this);
  header->setObjectName("Panel_Header");
  new QGridLayout(header);
  // These three fields belong to the module's general item record; the fields found by name below
  // come from the separate person record.
  AddField(*header, &module.PF_Symbol(), 0, 0);
  AddField(*header, &module.PF_Typ(), 0, 1);
  AddField(*header, &module.PF_Description(), 1, 0);

  Notebook = NewControl<TQKNotebook>(this, "Notebook");
  QKTabSet = NewControl<TQKTabSetExt>(this, "QKTabSet");
  QKTabSet->SetTabPosition(TQKTabPosition::tpBottom);
  QKTabSet->AllowCustomizing = true;
  Notebook->SetQKTabSet(QKTabSet);
  // The captions must stand in the same order as the pages added below: basic data 0, documents 1,
  // invoice 2.
  QKTabSet->Tabs().LoadDesign(std::vector<std::string>{"Podstawowe dane"_cp, "Dokumentacja"_cp, "Dane do faktury"_cp});

  auto* basic = new QWidget(Notebook);
  basic->setObjectName("TS_Basic");
  auto* basicLayout = new QVBoxLayout(basic);
  QGroupBox* names = Group(basic, "GB_Person", ""_cp);
  AddField(*names, field("PF_Name"), 0, 0);
  AddField(*names, field("PF_FamilyName"), 0, 1);
  AddField(*names, field("PF_Title"), 1, 0);
  AddField(*names, field("PF_PowersNo"), 2, 0);
  AddField(*names, field("PF_PowersDateStr"), 2, 1);
  basicLayout->addWidget(names);
  auto* sides = new QHBoxLayout();
  QGroupBox* work = Group(basic, "GB_Firm", "Firma"_cp);
  QGroupBox* home = Group(basic, "GB_Home", "Dom"_cp);
  int row = 0;
  for (const char* name : {"PF_Address", "PF_PostCode", "PF_Locality", "PF_Country", "PF_Phone", "PF_MobilePhone",
                           "PF_Fax", "PF_WWW", "PF_Email", "PF_SkypePhone"})
    AddField(*work, field(name), row++);
  // The row numbers repeat the positions in the list above, counted from 0: PF_WWW is 7, PF_Email
  // 8 and PF_SkypePhone 9. Inserting or moving a name there means changing them here.
  Btn_WWW = AddButton(*work, "Btn_WWW", "www", 7);
  Btn_Email = AddButton(*work, "Btn_Email", "@", 8);
  Btn_Skype = AddButton(*work, "Btn_Skype", "S", 9);
  Btn_FirmInfo = AddButton(*work, "Btn_FirmInfo", "i", 0);
  row = 0;
  for (const char* name : {"PF_HomeAddress", "PF_HomePostCode", "PF_HomeLocality", "PF_HomeCountry", "PF_HomePhone",
                           "PF_HomeMobilePhone", "PF_HomeFax", "PF_HomeWWW", "PF_HomeEmail", "PF_HomeSkypePhone"})
    AddField(*home, field(name), row++);
  // The home list has the same order as the firm's, so the same rows 7, 8 and 9 apply.
  Btn_HomeWWW = AddButton(*home, "Btn_HomeWWW", "www", 7);
  Btn_HomeEmail = AddButton(*home, "Btn_HomeEmail", "@", 8);
  Btn_HomeSkype = AddButton(*home, "Btn_HomeSkype", "S", 9);
  sides->addWidget(work);
  sides->addWidget(home);
  basicLayout->addLayout(sides);
  Notebook->addWidget(basic);

  auto* documents = new QWidget(Notebook);
  documents->setObjectName("TS_Documents");
  Notebook->addWidget(documents);

  auto* invoice = new QWidget(Notebook);
  invoice->setObjectName("TS_Invoice");
  auto* invoiceLayout = new QVBoxLayout(invoice);
  QGroupBox* invoiceData = Group(invoice, "GB_Invoice", "Dane do faktury"_cp);
  row = 0;
  for (const char* name : {"PF_InvName", "PF_InvAddress", "PF_InvPostCode", "PF_InvLocality", "PF_InvCountry",
                           "PF_InvNIP", "PF_InvPerson", "PF_BankName", "PF_BankAccount"})
    AddField(*invoiceData, field(name), row++);
  invoiceLayout->addWidget(invoiceData);
  invoiceLayout->addStretch();
  Notebook->addWidget(invoice);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // 56 + 20 = 76 pixels for the two rows of header fields.
  header->setFixedHeight(kHeaderHeight + 20);
  layout->addWidget(header);
  layout->addWidget(Notebook, 1);
  QKTabSet->setFixedHeight(kTabSetHeight);
  layout->addWidget(QKTabSet);

  // Asked again at each click, because the linked person can change while the window is open. The
  // result is null when nothing is linked or the object is no person.
  auto current = [this] { return dynamic_cast<TCatPersonItem*>(module_.ItemRecord().Record().LinkedObject()); };
  // Getters of the firm's data are members of the base class TCatAddressItem; their pointers
  // convert to pointers to members of TCatPersonItem, so one helper serves both groups.
  auto link = [current](QPushButton* button, std::string (TCatPersonItem::*text)() const,
                        bool (*open)(const std::string&)) {
    QObject::connect(button, &QPushButton::clicked, button, [current, text, open] {
      if (const TCatPersonItem* person = current()) open(TrimStr((person->*text)()));
    });
  };
  link(Btn_WWW, &TCatAddressItem::WWW, &TDM_CatPeople::OpenPage);
  link(Btn_HomeWWW, &TCatPersonItem::HomeWWW, &TDM_CatPeople::OpenPage);
  link(Btn_Email, &TCatAddressItem::Email, &TDM_CatPeople::SendMail);
  link(Btn_HomeEmail, &TCatPersonItem::HomeEmail, &TDM_CatPeople::SendMail);
  link(Btn_Skype, &TCatAddressItem::SkypePhone, &TDM_CatPeople::CallSkype);
  link(Btn_HomeSkype, &TCatPersonItem::HomeSkypePhone, &TDM_CatPeople::CallSkype);
  // The firm's information: nothing to show.
  for (QWidget* edit : findChildren<TQKDBEdit*>())
    QObject::connect(static_cast<TQKDBEdit*>(edit), &QLineEdit::textChanged, this, [this] { RefreshButtons(); });

  // The stored tab goes to the tab set alone, which limits it; the page shown
  // follows the tab set.
  LoadTabSetLayout(*QKTabSet, kFormName, kStore);
  QKTabSet->SetTabIndex(TDM_CatPeople::StoredPersonWindowPage());
  // The change handler is assigned below, so the first page is shown by an explicit call, with the
  // index the tab set accepted rather than the stored one.
  QKTabSetChange(QKTabSet->TabIndex());
  QKTabSet->OnChange = [this](TCustomQKTabSet0&, int32_t tab, bool&) {
    QKTabSetChange(tab);
    TDM_CatPeople::StorePersonWindowPage(tab);
  };
  OnItemSelChange = [this](TComponent&, TCatItem*, bool) {
    RefreshButtons();
    // The documents are handed over here just while their page is in front; otherwise
    // QKTabSetChange hands them over when the page is opened.
    if (Notebook->currentIndex() == kDocPage) GiveDocItems(dynamic_cast<TCatItem*>(module_.R_CatItem().LinkedObject()));
  };
  RefreshButtons();
  resize(720, 520);
}

// Child widgets are deleted later, by the QWidget destructor, so the tab set still exists here.
TF_CatPersonItem::~TF_CatPersonItem() { SaveTabSetLayout(*QKTabSet, kFormName, kStore); }

void TF_CatPersonItem::RefreshButtons() {
  const auto* person = dynamic_cast<const TCatPersonItem*>(module_.ItemRecord().Record().LinkedObject());
  // Without a linked person all six link buttons are disabled. With one, a field of blanks alone
  // counts as empty and disables its button.
  auto enable = [person](QPushButton* button, std::string (TCatPersonItem::*text)() const) {
    button->setEnabled(person && TDM_CatPeople::LinkButtonEnabled((person->*text)()));
  };
  enable(Btn_WWW, &TCatAddressItem::WWW);
  enable(Btn_HomeWWW, &TCatPersonItem::HomeWWW);
  enable(Btn_Email, &TCatAddressItem::Email);
  enable(Btn_HomeEmail, &TCatPersonItem::HomeEmail);
  enable(Btn_Skype, &TCatAddressItem::SkypePhone);
  enable(Btn_HomeSkype, &TCatPersonItem::HomeSkypePhone);
}

void TF_CatPersonItem::QKTabSetChange(int32_t page) {
  // An index outside the notebook, such as -1 for no tab, leaves the current page as it is.
  if (page < 0 || page >= Notebook->count()) return;
  Notebook->setCurrentIndex(page);
  if (page != kDocPage) return;
  QWidget* documents = Notebook->widget(kDocPage);
  if (ICatDocItemsWindow* docs = EnsureDocItemsWindow(documents)) {
    // The documents page has no layout, so its window is placed by hand at the page's current
    // size. A page of 700 by 400 gives a window at (2, 2) of 692 by 392.
    docs->Widget()->setGeometry(documents->rect().adjusted(2, 2, -6, -6));
    docs->Widget()->show();
  }
  GiveDocItems(dynamic_cast<TCatItem*>(module_.R_CatItem().LinkedObject()));
}

namespace {

uint32_t PersonClass() { return TCatPersonItem::StaticClass().GetRegistrationCode(); }

}  // namespace

void StartPeopleForms() {
  CatItemFormFactory().Register(PersonClass(),
                                [](TCatItem&, QWidget* parent, TCustomCat* cat, TCatDisplayMode) -> TCatItemForm* {
                                  // The module that owns the catalogue comes first, so a window
                                  // opened from a catalogue works on the same records as that
                                  // catalogue. Without a catalogue, or with an owner of another
                                  // class, the program's module is used; if that does not exist
                                  // either, no form is made.
                                  TDM_CatPeople* module = cat ? dynamic_cast<TDM_CatPeople*>(cat->Owner()) : nullptr;
                                  if (!module) module = DM_CatPeople();
                                  return module ? new TF_CatPersonItem(parent, cat, *module) : nullptr;
                                });
}

// Must use the same class code as StartPeopleForms, since the code is the key of the registration.
void StopPeopleForms() { CatItemFormFactory().Register(PersonClass(), nullptr); }

}  // namespace hqz

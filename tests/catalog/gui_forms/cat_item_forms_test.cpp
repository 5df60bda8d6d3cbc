/*
 * Exercises the item forms of the catalogue: which form the factory makes for an item, how a form
 * picks its opening tab, when it feeds its documents window, and how a container hosts and frees
 * it. The tests start from a module whose catalogue holds items A and B. A form learns of the
 * current item along two paths, the record its fields are bound to and a call of OnItemSelChange,
 * and several tests drive both by hand. Tabs persist from one form to the next through the
 * settings stores, and forms made by the factory stay known to it per catalogue until they are
 * deleted.
 */
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <vector>

#include "catalog/gui/forms/cat_item_bases.h"
#include "catalog/gui/forms/cat_item_container.h"
#include "catalog/gui/forms/cat_mat_item.h"
#include "catalog/gui_forms/item_form_fixture.h"
#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_labels.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tabs.h"
#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/record.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz::test {
namespace {

// A form on the first base with three pages, the documentation page last.
class TThreePageForm : public TF_CustomCatItem {
 public:
  // Tabs and notebook pages are matched by index, so three captions go with three pages.
  // FormCreate() comes last because it applies the stored tab, which needs the tabs and pages in
  // place.
  explicit TThreePageForm(TCustomCat* cat) : TF_CustomCatItem(nullptr, cat, "F_ThreePage") {
    auto* notebook = new TQKNotebook(this);
    for (int i = 0; i < 3; ++i) notebook->addWidget(new QWidget(notebook));
    QKTabSet->Tabs().LoadDesign(std::vector<std::string>{"Dane", "Inne", "Dokumentacja"});
    SetNotebook(notebook);
    FormCreate();
  }
};

TCatItemForm* MakePlainForm(QWidget* parent, TCustomCat* cat) {
  auto* form = new TF_CatMatItem(parent, cat);
  return form;
}

class TCatItemFormsTest : public TItemFormTest {
 protected:
  void SetUp() override {
    TItemFormTest::SetUp();
    module_ = CreateCatModule<TDM_TestCat>();
    a_ = module_->Cat().GetItem(module_->Cat().InsertItem(MakeModuleItem("A", "Opis A")));
    b_ = module_->Cat().GetItem(module_->Cat().InsertItem(MakeModuleItem("B", "Opis B")));
  }
  void TearDown() override {
    // The module goes first, while the settings stores, the factory and the hooks of the base
    // fixture are still there.
    module_.reset();
    TItemFormTest::TearDown();
  }
  std::unique_ptr<TDM_TestCat> module_;
  // Both items are looked up in the module's catalogue after insertion and are not freed here;
  // neither may be used once module_ is reset.
  TCatItem* a_ = nullptr;
  TCatItem* b_ = nullptr;
};

TEST_F(TCatItemFormsTest, FactoryMakesTheFormOfTheClassElseOfTheCatalogueForTheSendersWidget) {
  TCatItemFormFactory& factory = CatItemFormFactory();
  // Becomes the Qt parent of the forms made below and so deletes them when the test ends. It is
  // declared outside the loop, so the forms of earlier cases stay alive through the later ones.
  QWidget window;
  TItemFormOwner owner(&window);
  struct TCase {
    const char* Name;
    bool ClassCreator, CatalogueCreator;
    const char* Expected;  // "class", "catalogue" or "none"
  };
  const TCase cases[] = {
      {"class only", true, false, "class"},
      {"both: the class wins", true, true, "class"},
      {"catalogue only", false, true, "catalogue"},
      {"neither", false, false, "none"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new factory drops the creators registered by the previous case; otherwise "catalogue only"
    // would still find the class creator of the case before it.
    factory = TCatItemFormFactory();
    std::string made = "none";
    // Each creator writes its kind into made when it runs, so the value tells afterwards which one
    // the factory chose, and "none" means that no creator was called.
    const auto creator = [&made](const char* kind) {
      return [&made, kind](TCatItem&, QWidget* parent, TCustomCat* cat, TCatDisplayMode) -> TCatItemForm* {
        made = kind;
        return MakePlainForm(parent, cat);
      };
    };
    if (c.ClassCreator) factory.Register(kTestModuleItemId, creator("class"));
    if (c.CatalogueCreator) factory.RegisterForCatalogue(module_->Cat().Id, creator("catalogue"));
    TCustomCatItemForm0* form = factory.CreateItemForm(*a_, &owner, nullptr, cdmEditItems);
    EXPECT_EQ(made, c.Expected);
    if (std::string(c.Expected) == "none") {
      EXPECT_EQ(form, nullptr);
      continue;
    }
    TCatItemForm* qtForm = AsCatItemForm(form);
    ASSERT_NE(qtForm, nullptr);
    EXPECT_EQ(qtForm->parentWidget(), &window);
    EXPECT_EQ(qtForm->GetCat(), &module_->Cat());
    EXPECT_EQ(form->Tag, kTestModuleItemId);
    // The next item of the class keeps the form.
    made = "none";
    EXPECT_EQ(factory.CreateItemForm(*b_, &owner, form, cdmEditItems), form);
    // The value was reset just before the second request, so a creator called for item B would
    // have overwritten it. Getting the same pointer back is thus reuse and not a new form.
    EXPECT_EQ(made, "none");
  }
}

TEST_F(TCatItemFormsTest, CatFormAnswersTheShownFormThenTheLastMadeOneAndForgetsFreedForms) {
  TCatItemFormFactory& factory = CatItemFormFactory();
  factory.Register(kTestModuleItemId, [](TCatItem&, QWidget* parent, TCustomCat* cat, TCatDisplayMode) {
    return MakePlainForm(parent, cat);
  });
  TCat& cat = module_->Cat();
  EXPECT_EQ(factory.CatForm(cat), nullptr);
  TCustomCatItemForm0* first = factory.CreateItemForm(*a_, nullptr, nullptr, cdmViewItems);
  TCustomCatItemForm0* second = factory.CreateItemForm(*a_, nullptr, nullptr, cdmViewItems);
  // Two forms of one catalogue are alive here. The last made answers until SetCatForm() names the
  // first; once the first is deleted the answer falls back to the second, not to a dangling
  // pointer.
  EXPECT_EQ(factory.CatForm(cat), second);
  factory.SetCatForm(cat, AsCatItemForm(first));
  EXPECT_EQ(factory.CatForm(cat), first);
  // The indexed catalogue raises the events of the items it lends to Cat.
  EXPECT_EQ(factory.CatForm(module_->IndCat()), cat.GetLinkedCat() == &module_->IndCat() ? first : nullptr);
  delete AsCatItemForm(first);
  EXPECT_EQ(factory.CatForm(cat), second);
  EXPECT_EQ(factory.FormsOf(cat), std::vector<TCatItemForm*>{AsCatItemForm(second)});
  factory.FreeCatForms(cat);
  EXPECT_EQ(factory.CatForm(cat), nullptr);
  EXPECT_TRUE(factory.FormsOf(cat).empty());
}

TEST_F(TCatItemFormsTest, TheModulesReachTheFactoryOnceInstalled) {
  std::vector<TCatItem*> told;
  // Registered before the factory is installed, so the failed request below can't be put down to a
  // missing creator.
  CatItemFormFactory().Register(
      kTestModuleItemId, [&told](TCatItem&, QWidget* parent, TCustomCat* cat, TCatDisplayMode) {
        TCatItemForm* form = MakePlainForm(parent, cat);
        form->OnItemSelChange = [&told](TComponent&, TCatItem* item, bool) { told.push_back(item); };
        return form;
      });
  TCustomCatItemForm0* form = nullptr;
  // The form is read only if the call returns true, so either a refusal or a null form counts as
  // no form.
  EXPECT_FALSE(module_->Cat().GetItemForm(nullptr, cdmEditItems, form, a_) && form);
  InstallCatItemFormFactory();
  EXPECT_EQ(CatModuleHooks().ItemForms, &CatItemFormFactory());
  ASSERT_TRUE(module_->Cat().GetItemForm(nullptr, cdmEditItems, form, a_));
  ASSERT_NE(AsCatItemForm(form), nullptr);
  EXPECT_EQ(AsCatItemForm(form)->DisplayMode(), cdmEditItems);
  module_->Cat().ViewEx = true;
  // The change is raised on the catalogue, not on the form. It has to travel through the factory's
  // form to the handler set by the creator, which records B.
  module_->Cat().ItemSelChange(b_, false);
  EXPECT_EQ(told, std::vector<TCatItem*>{b_});
  // The form was asked for without a sender whose widget could own it, so the test deletes it
  // itself, while the factory is still installed.
  delete AsCatItemForm(form);
  UninstallCatItemFormFactory();
  EXPECT_EQ(CatModuleHooks().ItemForms, nullptr);
}

TEST_F(TCatItemFormsTest, AnItemFormOpenedAgainShowsTheTabActiveWhenItWasClosed) {
  {
    // The block ends the life of the first form before the second is built. They are separate
    // objects with the same form name, so tab 1 can reach the second only by way of the stored
    // settings.
    TThreePageForm form(&module_->Cat());
    EXPECT_EQ(form.QKTabSet->TabIndex(), 0);
    EXPECT_EQ(form.DisplayMode(), cdmViewItems);
    form.QKTabSet->SetTabIndex(1);
    EXPECT_EQ(form.Notebook()->currentIndex(), 1);
  }
  TThreePageForm again(&module_->Cat());
  EXPECT_EQ(again.QKTabSet->TabIndex(), 1);
  EXPECT_EQ(again.Notebook()->currentIndex(), 1);
}

TEST_F(TCatItemFormsTest, AStoredTabTheUserHidGivesTheFirstTab) {
  struct TCase {
    const char* Name;
    int32_t Stored;
    bool DocHidden;
    int32_t Expected;
  };
  // The form has tabs 0 and 1. A stored 1 is honoured while the documentation tab is visible; 7
  // and -3 lie outside the range and give 0, as does 1 when that tab is hidden.
  const TCase cases[] = {
      {"documentation shown", 1, false, 1},
      {"documentation hidden", 1, true, 0},
      {"beyond the tabs", 7, false, 0},
      {"negative", -3, false, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Stored under the form's name before the form exists, and written anew in each round so that
    // nothing left by the previous form decides the result.
    ConfigWriteInteger(c.Stored, "F_SDPTab", "TabIndex", 1);
    TF_CustomSDPTabCatItem form(nullptr, &module_->Cat(), "F_SDPTab");
    // The tab must be hidden before FormCreate(), the step that settles the opening tab; hidden
    // later, it would already have been chosen.
    if (c.DocHidden) form.QKTabSet->Tabs().TabObjectAt(1).SetVisible(false);
    form.FormCreate();
    EXPECT_EQ(form.QKTabSet->TabIndex(), c.Expected);
  }
}

TEST_F(TCatItemFormsTest, AnotherItemRefreshesTheDocumentsOnlyWhileTheDocumentationPageShows) {
  // CountDocItems() installs the hook and returns a reference to the fixture's pointer, so docs
  // turns from null to the window by itself once the form asks for one.
  TCountingDocItems*& docs = CountDocItems();
  TThreePageForm form(&module_->Cat());
  TQKDBRecord& record = module_->R_CatItem();
  form.LinkFields(record.FindField("PF_Symbol"), record.FindField("PF_Description"), nullptr);
  record.LinkObject(a_);
  // Linking an item while the first tab shows creates no window; it is made when the documentation
  // page is first opened.
  EXPECT_EQ(docs, nullptr);
  form.QKTabSet->SetTabIndex(2);
  ASSERT_NE(docs, nullptr);
  EXPECT_EQ(docs->parentWidget(), form.Notebook()->widget(2));
  // The number of calls made by the first showing is left open, at least one, and the later checks
  // count from here.
  const int afterShow = docs->Given;
  EXPECT_GE(afterShow, 1);
  record.LinkObject(b_);
  form.OnItemSelChange(*module_, b_, false);
  EXPECT_EQ(docs->Given, afterShow + 1);
  form.QKTabSet->SetTabIndex(0);
  EXPECT_TRUE(docs->isHidden());
  form.OnItemSelChange(*module_, a_, false);
  // The change to A came while the page was hidden, so the count stays at afterShow + 1 and
  // doesn't reach afterShow + 2.
  EXPECT_EQ(docs->Given, afterShow + 1);
}

TEST_F(TCatItemFormsTest, TheDocumentationPageStaysEmptyWithoutADocumentsWindow) {
  TThreePageForm form(&module_->Cat());
  // The fixture emptied the hooks and this test sets none, so the form has no maker to call. The
  // page must still open, and the item change at the end must return with no window to fill.
  form.QKTabSet->SetTabIndex(2);
  EXPECT_EQ(form.DocItemsWindow(), nullptr);
  EXPECT_EQ(form.Notebook()->currentIndex(), 2);
  form.OnItemSelChange(*module_, a_, false);
}

TEST_F(TCatItemFormsTest, TheStateBoxesAreHiddenAndColourTheirCheckedState) {
  TF_CustomSDCatItem form(nullptr, &module_->Cat(), "F_SD");
  TQKDBRecord& record = module_->R_CatItem();
  // The form isn't shown yet, so isVisible() would be false for any child; isHidden() is true only
  // for a child that was hidden explicitly.
  for (TQKDBCheckBox* box : {form.CB_psVisible, form.CB_psPredefinied, form.CB_psNeedOrder, form.CB_psRemoved})
    EXPECT_TRUE(box->isHidden()) << FromQString(box->objectName());
  EXPECT_EQ(form.DisplayMode(), cdmViewItems);
  struct TCase {
    TQKDBCheckBox* Box;
    TColor Checked;
  };
  for (const TCase& c : {TCase{form.CB_psNeedOrder, clFuchsia}, TCase{form.CB_psRemoved, clRed}}) {
    SCOPED_TRACE(FromQString(c.Box->objectName()));
    // The first click checks the box and brings its own colour, the second unchecks it and must
    // restore the button face colour.
    c.Box->Click();
    EXPECT_TRUE(c.Box->GetChecked());
    EXPECT_EQ(c.Box->GetColor(), c.Checked);
    c.Box->Click();
    EXPECT_EQ(c.Box->GetColor(), clBtnFace);
  }
  // Only the symbol edit is bound here, and CurrentItem() still reports B once the record is
  // linked to it.
  form.ED_Symbol->SetQKField(record.FindField("PF_Symbol"));
  record.LinkObject(b_);
  EXPECT_EQ(form.CurrentItem(), b_);
  EXPECT_TRUE(SaveShot(form, "cat_item_sd_form"));
}

TEST_F(TCatItemFormsTest, TheFormsCarryTheirNamedControlsAndHints) {
  TThreePageForm custom(&module_->Cat());
  TF_CustomSDPTabCatItem tab(nullptr, &module_->Cat(), "F_SDPTabShown");
  // Unlike TThreePageForm, whose constructor calls FormCreate(), this form needs the call from
  // outside.
  tab.FormCreate();
  TF_CatMatItem mat(nullptr, &module_->Cat());
  struct TCase {
    QWidget* Form;
    const char* Control;
    std::string Hint;
  };
  // Hints are compared whole, including the bar and the text on both sides of it. The _cp literals
  // give the expected text in the encoding FromQString() returns, so Polish letters compare equal.
  const TCase cases[] = {
      {&custom, "ED_Symbol", "Symbol armatury."_cp},
      {&custom, "MB_Description", "Opis armatury."_cp},
      {&custom, "ED_Producer", "Symbol producenta lub dystrybutora armatury."_cp},
      {&custom, "SB_ProducerInfo", "|Informacja o producencie."_cp},
      {&tab, "ED_Producer",
       "Pole edycyjne przeznaczone na symbol producenta elementu katalogu. \r\nPole może pozostać niewypełnione."_cp},
      {&tab, "CB_psNeedOrder", "Element dostępny na specjalne zamówienie."_cp},
      {&mat, "ED_Symbol", "Symbol|Symbol armatury."_cp},
      {&mat, "CB_Typ", "Typ|Typ armatury."_cp},
      {&mat, "MB_Description", "Opis|Opis armatury."_cp},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(FromQString(c.Form->objectName())) + "." + c.Control);
    // The lookup goes by object name, so renaming a control breaks this check even if the member
    // keeps its name.
    auto* control = c.Form->findChild<QWidget*>(c.Control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(FromQString(control->toolTip()), c.Hint);
  }
  EXPECT_EQ(tab.QKTabSet->Tabs().Count(), 2);
  EXPECT_EQ(tab.QKTabSet->GetTabCaption(0), std::string("Podstawowe dane"_cp));
  EXPECT_EQ(tab.QKTabSet->GetTabCaption(tab.DocTab()), std::string("Dokumentacja"_cp));
  EXPECT_EQ(custom.QKTabSet->TabPosition(), TQKTabPosition::tpBottom);
  EXPECT_EQ(custom.QKTabSet->Style(), TTabStyle::tsFlat);
  EXPECT_EQ(custom.QKTabSet->UnselectedColor(), cl3DLight);
  EXPECT_TRUE(custom.QKTabSet->AllowCustomizing);
  custom.show();
  tab.show();
  EXPECT_TRUE(SaveShot(custom, "cat_item_custom_form"));
  EXPECT_TRUE(SaveShot(tab, "cat_item_sdp_tab_form"));
}

TEST_F(TCatItemFormsTest, TheGenericFormBindsTheRecordsCommonFields) {
  TF_CatMatItem form(nullptr, &module_->Cat());
  TQKDBRecord& record = module_->R_CatItem();
  form.LinkFields(record);
  struct TCase {
    TFieldControlBase* Control;
    const char* Field;
  };
  const TCase cases[] = {{form.ED_Symbol, "PF_Symbol"},
                         {form.L_Symbol, "PF_Symbol"},
                         {form.MB_Description, "PF_Description"},
                         {form.L_Description, "PF_Description"},
                         {form.ED_Producer, "PF_Producer"},
                         {form.CB_Typ, "PF_Typ"},
                         {form.L_Typ, "PF_Typ"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Field);
    EXPECT_EQ(c.Control->BoundField(), record.FindField(c.Field));
  }
  EXPECT_FALSE(form.CB_Typ->isEditable());
  EXPECT_EQ(form.CB_Typ->maxVisibleItems(), 16);
  record.LinkObject(a_);
  form.show();
  form.resize(500, 100);
  // Lets the events queued by show() and resize() run before the geometry is read.
  QApplication::processEvents();
  // QRect::right() is the last column inside the rectangle, hence the + 1. A margin of 4 in a form
  // 500 wide puts that column at 495, and 495 + 1 = 500 - 4.
  EXPECT_EQ(form.MB_Description->geometry().right() + 1, 500 - 4);
  EXPECT_EQ(form.CB_Typ->geometry().right() + 1, 500 - 4);
  EXPECT_TRUE(SaveShot(form, "cat_mat_item_form"));
}

TEST_F(TCatItemFormsTest, HostingTheSameFormAgainChangesNothingAndAnotherFreesThePrevious) {
  TF_CatItemInfoContainer container(nullptr, &module_->Cat());
  // A QPointer turns null when its object is deleted, which is how the test sees whether the
  // container freed a form.
  QPointer<TCatItemForm> first = new TF_CatMatItem(nullptr, &module_->Cat());
  first->setWindowTitle("Pierwszy");
  first->resize(300, 120);
  bool told = false;
  first->OnItemSelChange = [&told](TComponent&, TCatItem*, bool) { told = true; };
  container.SetItemForm(first);
  EXPECT_EQ(container.ItemForm(), first);
  EXPECT_EQ(first->parentWidget(), &container);
  EXPECT_EQ(first->pos(), QPoint(0, 0));
  EXPECT_EQ(container.windowTitle(), "Pierwszy");
  // The container takes its size from the form, here 300 by 120, and adds the height of the button
  // strip below it.
  EXPECT_EQ(container.width(), 300);
  EXPECT_EQ(container.height(), 120 + container.P_Buttons->height());
  ASSERT_TRUE(container.OnItemSelChange);
  // Calling the container's own handler must reach the handler of the hosted form.
  container.OnItemSelChange(*module_, a_, false);
  EXPECT_TRUE(told);
  // Old and new form are the same object here, so freeing the previous one would destroy the form
  // being set.
  container.SetItemForm(first);
  EXPECT_FALSE(first.isNull());
  EXPECT_EQ(container.ItemForm(), first);
  QPointer<TCatItemForm> second = new TF_CatMatItem(nullptr, &module_->Cat());
  // The container owns the form it hosts: replacing it deletes the first, and the test must not do
  // so.
  container.SetItemForm(second);
  EXPECT_TRUE(first.isNull());
  EXPECT_EQ(container.ItemForm(), second);
  EXPECT_EQ(container.findChild<QPushButton*>("Btn_Help")->text(), ToQString("Pomo&c"_cp));
  EXPECT_EQ(container.findChild<QPushButton*>("Btn_Close")->text(), ToQString("&Zamknij"_cp));
  EXPECT_EQ(container.property("HelpContext").toInt(), 62140);
  container.show();
  EXPECT_TRUE(SaveShot(container, "cat_item_info_container"));
}

TEST_F(TCatItemFormsTest, TheItemInformationRunsModallyInASizeableContainerAndFreesIt) {
  QPointer<TCatItemForm> form = new TF_CatMatItem(nullptr, &module_->Cat());
  form->resize(320, 100);
  QPointer<TF_CatItemInfoContainer> seen;
  bool modal = false;
  // Queued before the modal run because that call blocks. The timer fires inside the container's
  // event loop, inspects the container and clicks Close; without the click the run would not end.
  QTimer::singleShot(0, [&] {
    // The container is created inside RunItemInfoContainer(), so the test has to look for it among
    // the top-level windows.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* container = qobject_cast<TF_CatItemInfoContainer*>(top); container && container->isVisible()) {
        seen = container;
        modal = container->IsModalRunning();
        EXPECT_EQ(container->FormId, 3);
        EXPECT_EQ(container->minimumSize(), QSize(320, 100 + container->P_Buttons->height()));
        container->findChild<QPushButton*>("Btn_Close")->click();
      }
  });
  RunItemInfoContainer(nullptr, module_->Cat(), *form);
  // The flag is set only inside the timer's callback, so this also proves that a visible container
  // was found.
  EXPECT_TRUE(modal);
  // Both pointers must have turned null: the run frees the container and the form it was given, so
  // a caller can't use the form afterwards.
  EXPECT_TRUE(seen.isNull());
  EXPECT_TRUE(form.isNull());
}

}  // namespace
}  // namespace hqz::test

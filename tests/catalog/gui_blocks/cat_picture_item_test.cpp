/*
 * Drives the block picture form against a module built for each test, and checks its stored split
 * percentages, sample sizes, block list, rename, scale and marker tools, page bindings and
 * creation through the factory. The form is given a pictures catalogue, and blocks reach it
 * through OnItemSelChange or through the record published as BlockRecord. Questions to the user
 * and drawing work go through hooks, which the tests replace with lambdas that answer or record.
 * Those hooks are shared state outside the form, so the fixture resets the picture hooks before
 * and after a test and clears the symbol question at the end.
 */
#include "catalog/gui/blocks/cat_picture_item.h"

#include <QAction>
#include <QApplication>
#include <QSplitter>
#include <QToolBar>
#include <vector>

#include "catalog/gui/lists/cat_filter_combos.h"
#include "catalog/gui/lists/cat_list_box.h"
#include "catalog/gui_forms/item_form_fixture.h"
#include "controls/gui/checks/qk_check_box.h"
#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/numbers/num_edit.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tabs.h"
#include "core/gui/qt_canvas.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/record.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz::test {
namespace {

class TPictureItemTest : public TItemFormTest {
 protected:
  // The base fixture goes up first, then the hooks are emptied, so a lambda from another test that
  // captured locals by reference can't be called. The record has to be published before a form is
  // constructed, because the form binds its controls to it.
  void SetUp() override {
    TItemFormTest::SetUp();
    BlockPictureHooks() = {};
    module_ = CreateCatModule<TDM_TestCat>();
    // The module's item record stands in for the drawing editor's block record.
    CatModuleHooks().BlockRecord = &module_->R_CatItem();
  }
  // Runs in the reverse order of SetUp: the lambdas go first, as they refer to locals of the
  // finished test, then the module, and the base fixture last.
  void TearDown() override {
    BlockPictureHooks() = {};
    CatalogGlobals().AskNewSymbol = nullptr;
    module_.reset();
    TItemFormTest::TearDown();
  }
  // Count blocks in the pictures catalogue; the items.
  std::vector<TCatItem*> AddBlocks(int count) {
    // The pointers are borrowed: the items stay in the module's catalogue and end with the module
    // at the latest.
    std::vector<TCatItem*> items;
    TCat& cat = module_->CatPictures();
    for (int i = 0; i < count; ++i) {
      // Numbering continues from the current count, so a second call makes no duplicate symbol.
      // From an empty catalogue, 40 blocks are BLOK100 to BLOK139 and the next call starts at
      // BLOK140. Starting at 100 keeps three digits, so text order equals insertion order for the
      // first 900.
      const std::string symbol = "BLOK" + std::to_string(100 + cat.GetCount());
      items.push_back(cat.GetItem(cat.InsertItem(MakeModuleItem(symbol, "Opis " + symbol))));
    }
    return items;
  }
  std::unique_ptr<TDM_TestCat> module_;
};

TEST_F(TPictureItemTest, SplitPercentagesOutsideZeroToHundredGiveTheDefaultsAndAreWrittenBack) {
  struct TCase {
    const char* Name;
    int32_t StoredX, StoredY;  // -1000: none stored
    int32_t X, Y;
  };
  // X and Y are judged apart: with -5 and 60 stored, X falls back to 40 while Y stays 60. The
  // value 300 guards against narrowing before the range check, as its low byte is 44, which would
  // pass as a valid percentage; the expected result is the default 70. Both 0 and 100 are valid.
  const TCase cases[] = {
      {"none stored", -1000, -1000, 40, 70}, {"in range", 30, 80, 30, 80},       {"a byte above 100", 150, 70, 40, 70},
      {"negative", -5, 60, 40, 60},          {"beyond a byte", 30, 300, 30, 70}, {"the edges", 0, 100, 0, 100},
  };
  const std::string section = "ControlSize\\F_CatPictureItem";
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The stores are closed before their directory is removed and then opened on empty paths.
    // Otherwise "none stored" or a case with one value could read percentages that an earlier form
    // wrote back.
    CloseConfigStores();
    std::filesystem::remove_all(dir_.Path() + "/config");
    OpenConfigStores("Family", "Program", dir_.Path() + "/config/user", dir_.Path() + "/config/system");
    if (c.StoredX != -1000) ConfigWriteInteger(c.StoredX, section, "PercentX", 1);
    if (c.StoredY != -1000) ConfigWriteInteger(c.StoredY, section, "PercentY", 1);
    // Read before a form exists, so this sees the raw stored value and not one that a form has
    // already corrected.
    EXPECT_EQ(StoredSplitPercent("F_CatPictureItem", "PercentX", kDefaultPercentX), c.X);
    EXPECT_EQ(StoredSplitPercent("F_CatPictureItem", "PercentY", kDefaultPercentY), c.Y);
    {
      // The inner scope destroys the form before the stored values are read again, so writing back
      // may happen at any point of its life up to the destructor.
      TF_CatPictureItem form(nullptr, &module_->CatPictures());
      EXPECT_EQ(form.PercentX(), c.X);
      EXPECT_EQ(form.PercentY(), c.Y);
    }
    // The fallback -1 is no valid percentage, so a value that was never written back can't be
    // mistaken for a default that was.
    EXPECT_EQ(ConfigReadInteger(section, "PercentX", 1, -1), c.X);
    EXPECT_EQ(ConfigReadInteger(section, "PercentY", 1, -1), c.Y);
  }
}

TEST_F(TPictureItemTest, TheSplitShowsItsPercentagesOnScreen) {
  ConfigWriteInteger(25, "ControlSize\\F_CatPictureItem", "PercentX", 1);
  ConfigWriteInteger(75, "ControlSize\\F_CatPictureItem", "PercentY", 1);
  TF_CatPictureItem form(nullptr, &module_->CatPictures());
  form.show();
  // The splitter gets its real sizes during layout, so pending events must run before the
  // percentages are measured.
  QApplication::processEvents();
  // Pane sizes are whole pixels, so a percentage worked back from them may be off by a fraction;
  // one point of tolerance absorbs that.
  EXPECT_NEAR(form.PercentX(), 25, 1);
  EXPECT_NEAR(form.PercentY(), 75, 1);
  const QList<int> sizes = form.oxSplit->sizes();
  ASSERT_EQ(sizes.size(), 3);
  EXPECT_GT(sizes[2], 0);
}

TEST_F(TPictureItemTest, EmptyingTheSampleSizesResetsThemToThirtyAndTwenty) {
  TF_CatPictureItem form(nullptr, &module_->CatPictures());
  EXPECT_EQ(form.NumEdit1->Text(), "30");
  EXPECT_EQ(form.NumEdit2->Text(), "20");
  struct TCase {
    TNumEdit* Edit;
    std::function<int32_t()> Size;
    const char* Typed;
    std::string Shown;
    int32_t Expected;
  };
  // The rows run in order on one form. "50" comes before the empty text so that the return to 30
  // is a real change and not the starting value left alone. The last row for each edit leaves its
  // default, which the two ItemHeight checks after the loop rely on.
  const TCase cases[] = {
      {form.NumEdit1, [&form] { return form.SampleListSize(); }, "50", "50", 50},
      {form.NumEdit1, [&form] { return form.SampleListSize(); }, "", "30", 30},
      {form.NumEdit1, [&form] { return form.SampleListSize(); }, "abc", "30", 30},
      {form.NumEdit2, [&form] { return form.SampleComboSize(); }, "40", "40", 40},
      {form.NumEdit2, [&form] { return form.SampleComboSize(); }, "", "20", 20},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(FromQString(c.Edit->objectName())) + " '" + c.Typed + "'");
    c.Edit->SetText(c.Typed);
    EXPECT_EQ(c.Edit->Text(), c.Shown);
    EXPECT_EQ(c.Size(), c.Expected);
  }
  EXPECT_EQ(form.LUpL_SamplePicture->ItemHeight, 30);
  EXPECT_EQ(form.CB_SamplePicture->ItemHeight, 20);
}

TEST_F(TPictureItemTest, AFurtherBlockOfTheSameCatalogueKeepsTheListsScrollPositionAndSelection) {
  const std::vector<TCatItem*> blocks = AddBlocks(40);
  TF_CatPictureItem form(nullptr, &module_->CatPictures());
  // The low height makes 40 rows overflow the list; without a scroll range the position checks
  // would prove nothing.
  form.resize(851, 400);
  form.show();
  form.OnItemSelChange(*module_, blocks[0], false);
  ASSERT_EQ(form.LB_Blocks->count(), 40);
  EXPECT_EQ(form.BlockItem(), blocks[0]);
  form.LB_Blocks->setCurrentRow(25);
  // Row 20 is scrolled to the top while row 25 is current, so position and selection are tested as
  // two separate things.
  form.LB_Blocks->scrollToItem(form.LB_Blocks->item(20), QAbstractItemView::PositionAtTop);
  QApplication::processEvents();
  // The row really at the top is measured, since the list may not be able to put row 20 exactly
  // there. The assertion after it rules out row 0, which a list reset to its start would also
  // show.
  const int top = form.LB_Blocks->indexAt(QPoint(1, 1)).row();
  ASSERT_GT(top, 0);
  form.OnItemSelChange(*module_, blocks[1], false);
  EXPECT_EQ(form.BlockItem(), blocks[1]);
  // The current row is not tied to the block being edited: the form now holds blocks[1], yet row
  // 25 stays current.
  EXPECT_EQ(form.LB_Blocks->currentRow(), 25);
  EXPECT_EQ(form.LB_Blocks->indexAt(QPoint(1, 1)).row(), top);
  // A block added: the list fills again and keeps its place.
  const std::vector<TCatItem*> added = AddBlocks(1);
  form.OnItemSelChange(*module_, added[0], false);
  EXPECT_EQ(form.LB_Blocks->count(), 41);
  EXPECT_EQ(form.LB_Blocks->currentRow(), 25);
  QApplication::processEvents();
  EXPECT_EQ(form.LB_Blocks->indexAt(QPoint(1, 1)).row(), top);
  EXPECT_TRUE(SaveShot(form, "cat_picture_item"));
}

TEST_F(TPictureItemTest, WithoutAnItemTheBlockListAndItsFilterHide) {
  const std::vector<TCatItem*> blocks = AddBlocks(3);
  std::vector<TCatItem*> loaded;
  TF_CatPictureItem form(nullptr, &module_->CatPictures());
  // isVisible() is false for children of a window that isn't shown, so the form must be on screen
  // for the checks to tell hidden controls from shown ones.
  form.show();
  // Installed after the form is built, so the list holds just the loads caused by the two
  // selection changes. Loading must be true while the hook runs and false again at the end of the
  // test.
  BlockPictureHooks().LoadBlock = [&loaded](QWidget&, TCatItem* item) {
    EXPECT_TRUE(BlockPictureHooks().Loading);
    loaded.push_back(item);
  };
  form.OnItemSelChange(*module_, blocks[2], false);
  for (QWidget* control : {static_cast<QWidget*>(form.LB_Blocks), static_cast<QWidget*>(form.L_AvaiableBlocks),
                           static_cast<QWidget*>(form.CB_SelAvaiableBlocksTyp)})
    EXPECT_TRUE(control->isVisible()) << FromQString(control->objectName());
  form.OnItemSelChange(*module_, nullptr, false);
  for (QWidget* control : {static_cast<QWidget*>(form.LB_Blocks), static_cast<QWidget*>(form.L_AvaiableBlocks),
                           static_cast<QWidget*>(form.CB_SelAvaiableBlocksTyp)})
    EXPECT_FALSE(control->isVisible()) << FromQString(control->objectName());
  EXPECT_EQ(form.BlockItem(), nullptr);
  EXPECT_EQ(form.LB_Blocks->GetCat(), nullptr);
  // The hook is called for a null item too, which lets the drawing side drop the block it showed
  // before.
  EXPECT_EQ(loaded, (std::vector<TCatItem*>{blocks[2], nullptr}));
  EXPECT_FALSE(BlockPictureHooks().Loading);
}

TEST_F(TPictureItemTest, RenamingTakesTheEditsTextAndARefusalChangesNothing) {
  const std::vector<TCatItem*> blocks = AddBlocks(2);
  TF_CatPictureItem form(nullptr, &module_->CatPictures());
  // No OnItemSelChange here: the block to rename is found through the linked record.
  module_->R_CatItem().LinkObject(blocks[0]);
  struct TCase {
    const char* Name;
    bool Accept;
    std::string Expected;
  };
  const std::string before = blocks[0]->GetSymbol();
  // The refusal has to come first, as the accepted round changes the symbol that "refused"
  // compares with.
  for (const TCase& c : {TCase{"refused", false, before}, TCase{"accepted", true, "NOWY"}}) {
    SCOPED_TRACE(c.Name);
    std::string proposed;
    // The new symbol is filled in even when the answer is false, so the test shows that the return
    // value decides and not the text. The proposal is captured to prove that it comes from the
    // edit, not from the block's present symbol.
    CatalogGlobals().AskNewSymbol = [&](const std::string&, const std::string& proposal, std::string& symbol) {
      proposed = proposal;
      symbol = "NOWY";
      return c.Accept;
    };
    form.ED_Symbol->SetText("NOWY");
    form.Sbtn_RenameClick();
    EXPECT_EQ(proposed, "NOWY");
    EXPECT_EQ(blocks[0]->GetSymbol(), c.Expected);
  }
  EXPECT_EQ(form.ED_Symbol->Text(), "NOWY");
}

TEST_F(TPictureItemTest, AScaleChosenScalesTheBlockAndACancelledOneChangesNothing) {
  const std::vector<TCatItem*> blocks = AddBlocks(1);
  std::vector<double> factors;
  int32_t answer = 0;
  TF_CatPictureItem form(nullptr, &module_->CatPictures());
  form.OnItemSelChange(*module_, blocks[0], false);
  // The answer is captured by reference, so one hook serves all rounds and returns whatever was
  // assigned last.
  BlockPictureHooks().AskBlockScale = [&answer](QWidget*) { return answer; };
  BlockPictureHooks().ScaleBlock = [&factors](TCatItem&, double factor) { factors.push_back(factor); };
  // The answer is a percentage and the factor is that divided by 100: 50 gives 0.5 and 1000 gives
  // 10.0. Zero stands for a cancelled question and must not reach ScaleBlock, so five questions
  // leave four factors.
  for (int32_t percent : {0, 50, 200, 1000}) {
    answer = percent;
    form.Sbtn_ScaleClick();
  }
  answer = 10;
  // The second button is clicked as a user would, to show that it is wired to the same question:
  // 10 gives 0.1.
  form.SpeedButton1->click();
  EXPECT_EQ(factors, (std::vector<double>{0.5, 2.0, 10.0, 0.1}));
}

TEST_F(TPictureItemTest, TheMarkerToolsSetTheirObjectClassWithACursorFromTheirGlyph) {
  std::vector<int32_t> classes;
  std::vector<QPoint> hotSpots;
  TF_CatPictureItem form(nullptr, &module_->CatPictures());
  BlockPictureHooks().SetMarkerMode = [&](int32_t objectClass, const QCursor& cursor) {
    classes.push_back(objectClass);
    hotSpots.push_back(cursor.hotSpot());
  };
  const QList<QAction*> actions = form.Toolbar->actions();
  // Stops the test on a wrong count, as the loop below indexes six actions.
  ASSERT_EQ(actions.size(), 6);
  const char* names[] = {"dxBarButton24", "dxBarButton23", "dxBarButton25",
                         "dxBarButton26", "dxBarButton27", "dxBarButton28"};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(actions[i]->objectName(), names[i]);
    // The last tool is a plain push action. The first four belong to an action group, and the
    // fifth can be checked but stands outside any group.
    EXPECT_EQ(actions[i]->isCheckable(), i != 5);
    EXPECT_EQ(actions[i]->actionGroup() != nullptr, i < 4);
    actions[i]->trigger();
  }
  // The classes follow toolbar order, not numeric order: 35 comes before 34, and 38 before 37.
  EXPECT_EQ(classes, (std::vector<int32_t>{35, 34, 36, 38, 37, 39}));
  for (const QPoint& hotSpot : hotSpots) EXPECT_EQ(hotSpot, QPoint(7, 7));
  EXPECT_EQ(FromQString(actions[0]->toolTip()), std::string("Punkt wstawiania|Punkt wstawiania bloku."_cp));
}

TEST_F(TPictureItemTest, ThePagesCarryTheirNamedControlsBoundToTheBlockRecord) {
  TF_CatPictureItem form(nullptr, &module_->CatPictures());
  EXPECT_EQ(FromQString(form.windowTitle()), std::string("Charakterystyka bloku"_cp));
  EXPECT_EQ(form.size(), QSize(851, 613));
  EXPECT_EQ(form.DisplayMode(), cdmViewItems);
  EXPECT_TRUE(form.PF_AutoScale->isChecked());
  // isHidden() tells of explicit hiding even though the form has not been shown yet, where
  // isVisible() would be false for everything.
  EXPECT_TRUE(form.PF_AutoScale->isHidden());
  EXPECT_TRUE(form.oxPane4->isHidden());
  EXPECT_EQ(form.QKTabSetExt->Tabs().Count(), 2);
  EXPECT_EQ(form.QKTabSetExt->GetTabCaption(1), "Blok Open GL");
  EXPECT_EQ(form.ED_Symbol->BoundField(), module_->R_CatItem().FindField("PF_Symbol"));
  EXPECT_EQ(form.MB_Description->BoundField(), module_->R_CatItem().FindField("PF_Description"));
  EXPECT_EQ(form.CB_BlockTyp->BoundField(), module_->R_CatItem().FindField("PF_Typ"));
  // The designed hints show on a form without the block record (bound controls show their field's).
  CatModuleHooks().BlockRecord = nullptr;
  TF_CatPictureItem unbound(nullptr, &module_->CatPictures());
  struct TCase {
    const char* Control;
    std::string Hint;
  };
  const TCase cases[] = {
      {"ED_Symbol", "|Symbol bloku. Pole może pozostać puste."_cp},
      {"Sbtn_Rename", "Zmień symbol bloku"_cp},
      {"Sbtn_Scale", "Skaluj blok"_cp},
      {"CB_SelAvaiableBlocksTyp", "|Wybierz z listy typ urządzeń."_cp},
      {"CB_Predefinied", "|Predefiniowany blok"_cp},
      {"CB_SmoothRotation", "|Blok może być płynnie obracany."_cp},
      {"QKDBCheckBox2", "|Blok jest przeznaczony do rysowania na rzucie instalacji."_cp},
      {"SpeedButton1", "Skaluj blok"_cp},
      {"ED_GLRotZAngle", "Kąt obrotu wokół osi Z."_cp},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Control);
    auto* control = unbound.findChild<QWidget*>(c.Control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(FromQString(control->toolTip()), c.Hint);
  }
  EXPECT_EQ(form.findChild<TQKDBCheckBox*>("QKDBCheckBox1")->GetCaption(), std::string("Maluj na szaro niepodł."_cp));
  // Choosing the tab must also turn the notebook page; done before show() so the picture is taken
  // of the second page.
  form.QKTabSetExt->SetTabIndex(1);
  EXPECT_EQ(form.Notebook->currentIndex(), 1);
  form.show();
  EXPECT_TRUE(SaveShot(form, "cat_picture_item_gl"));
}

TEST_F(TPictureItemTest, ThePicturesCatalogueGivesTheBlockFormThroughTheFactory) {
  const std::vector<TCatItem*> blocks = AddBlocks(1);
  InstallCatItemFormFactory();
  RegisterCatPictureItemForm();
  QWidget window;
  TItemFormOwner owner(&window);
  // As a picture catalogue's form request asks (the producers' pictures, Id 121).
  ASSERT_EQ(module_->CatPictures().Id, kPictureCatalogueId);
  // The created form becomes a child of the owner's window, so the window frees it and the test
  // doesn't delete it.
  TCustomCatItemForm0* form = CatModuleHooks().ItemForms->CreateItemForm(*blocks[0], &owner, nullptr, cdmEditItems);
  auto* block = dynamic_cast<TF_CatPictureItem*>(AsCatItemForm(form));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->parentWidget(), &window);
  EXPECT_EQ(block->GetCat(), &module_->CatPictures());
  UnregisterCatPictureItemForm();
  // With the registration withdrawn, the same request gives null instead of some other form.
  EXPECT_EQ(CatModuleHooks().ItemForms->CreateItemForm(*blocks[0], &owner, nullptr, cdmEditItems), nullptr);
}

}  // namespace
}  // namespace hqz::test

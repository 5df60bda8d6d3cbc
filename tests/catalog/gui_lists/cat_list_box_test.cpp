// The catalogue list box and its filter combo boxes: what a filter lists,
// what the combo boxes offer, what the attached edits show, and how an
// index stub is handed out.
#include "catalog/gui/lists/cat_list_box.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <fstream>

#include "catalog/catalog_test.h"
#include "catalog/cats/cat_collection.h"
#include "catalog/gui/lists/cat_filter_combos.h"
#include "catalog/gui_lists/cat_lists_fixture.h"
#include "core/collections/int_set.h"
#include "core/gui/qt_canvas.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

std::vector<std::string> Rows(const TCustomCatListBox& list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list.count(); ++i) rows.push_back(FromQString(list.item(i)->text()));
  return rows;
}

std::vector<std::string> Rows(const QComboBox& combo) {
  std::vector<std::string> rows;
  for (int i = 0; i < combo.count(); ++i) rows.push_back(FromQString(combo.itemText(i)));
  return rows;
}

// Qt emits activated() only for a choice made by the user, not for setCurrentIndex(), so the
// signal is sent by hand to make the combo box act on the new row.
void Choose(TProdComboBox& combo, int row) {
  combo.setCurrentIndex(row);
  emit combo.activated(row);
}

class TCatListBoxTest : public TCatListsTest {
 protected:
  // The items cover the special cases: B has no producer, D has a producer really called "Inni",
  // the same word as the filter entry, and H is hidden although its producer and type match those
  // of A. A and B have type 1, C and D type 2.
  void SetUp() override {
    TCatListsTest::SetUp();
    Add("A", "ACME", 1);
    Add("B", "", 1);
    Add("C", "ZETA", 2);
    Add("D", "Inni", 2);
    Add("H", "ACME", 1).SetVisible(false);
  }
};

// The edge cases of the filters: "Inni" lists the items without producer,
// "Wszyscy" all, an empty type set all types, a hidden item never.
TEST_F(TCatListBoxTest, TheFiltersListTheirItems) {
  // The set called none isn't empty: it holds type 7, which no item has, so it lists nothing,
  // while empty lists everything.
  TIntSet empty, one, none;
  one.Include(1);
  none.Include(7);
  struct TCase {
    const char* Producer;
    const TIntSet* Types;
    std::vector<std::string> Rows;
  };
  // "Inni" gives B, which has no producer, and also D, whose producer bears that name. In "Zeta
  // S.A.\tZETA" the part after the tab is the symbol compared with the item, so C is found.
  const std::vector<TCase> cases = {
      {"Wszyscy", nullptr, {"A", "B", "C", "D"}},
      {"Inni", nullptr, {"B", "D"}},
      {"ACME", nullptr, {"A"}},
      {"Zeta S.A.\tZETA", nullptr, {"C"}},
      {"Wszyscy", &empty, {"A", "B", "C", "D"}},
      {"Wszyscy", &one, {"A", "B"}},
      {"Inni", &one, {"B"}},
      {"Wszyscy", &none, {}},
  };
  for (const TCase& c : cases) {
    TCatListBox list;
    list.SetCat(cat_.get());
    list.SetTypeFilter(c.Types);
    list.SetProducerFilter(c.Producer);
    EXPECT_EQ(Rows(list), c.Rows) << c.Producer;
  }
}

TEST_F(TCatListBoxTest, TheLinkedCataloguesFollowInChainOrder) {
  TCat linked;
  linked.InsertItem(MakeItem("L1"));
  linked.InsertItem(MakeItem("L2"));
  cat_->SetLinkedCat(&linked);
  TCatListBox list;
  list.SetCat(cat_.get());
  EXPECT_EQ(Rows(list), (std::vector<std::string>{"A", "B", "C", "D", "L1", "L2"}));
  // The linked catalogue is local while cat_ lives on into the tear-down, so the link is cut
  // before its target goes.
  cat_->SetLinkedCat(nullptr);
}

TEST_F(TCatListBoxTest, TheCurrentItemShowsItsDescriptionAndProducer) {
  // An empty answer means there is no display symbol, and the edit then falls back to the
  // producer's own symbol, as the check for ZETA shows.
  CatalogGlobals().ProducerDisplaySymbol = [](const std::string& p) {
    return p == "ACME" ? std::string("Acme S.A.") : std::string();
  };
  QPlainTextEdit memo;
  QLineEdit producer;
  TCatListBox list;
  list.SetMemoOpis(&memo);
  list.SetEditProducer(&producer);
  std::vector<TCatItem*> handedOut;
  list.NeedAllItemData = true;
  list.OnChangeItem = [&](TCustomCatListBox&, TCatItem* item) { handedOut.push_back(item); };
  // Setting the catalogue selects row 0 and hands its item out at once, so the edits, the flag and
  // the handler have to be in place before this call.
  list.SetCat(cat_.get());
  EXPECT_EQ(list.currentRow(), 0);
  EXPECT_EQ(FromQString(memo.toPlainText()), "opis A");
  EXPECT_EQ(FromQString(producer.text()), "Acme S.A.");
  ASSERT_EQ(handedOut.size(), 1u);
  EXPECT_EQ(handedOut[0], cat_->GetItemAt(0));
  EXPECT_EQ(cat_->CurrentItem(), cat_->GetItemAt(0));
  list.setCurrentRow(2);
  list.SelectionChanged();
  EXPECT_EQ(FromQString(memo.toPlainText()), "opis C");
  EXPECT_EQ(FromQString(producer.text()), "ZETA");
  EXPECT_EQ(list.SelectedItem(), cat_->GetItemAt(2));
}

// A list without rows clears the description memo and the producer edit
// and reports no current item.
TEST_F(TCatListBoxTest, AListWithoutRowsClearsItsEditsAndHasNoCurrentItem) {
  QPlainTextEdit memo;
  QLineEdit producer;
  TCatListBox list;
  list.SetMemoOpis(&memo);
  list.SetEditProducer(&producer);
  list.SetCat(cat_.get());
  ASSERT_EQ(FromQString(memo.toPlainText()), "opis A");
  // No item has this producer. The memo was seen filled just before, so an empty memo now means it
  // was cleared and not merely never written.
  list.SetProducerFilter("NIKT");
  EXPECT_EQ(list.count(), 0);
  EXPECT_TRUE(memo.toPlainText().isEmpty());
  EXPECT_TRUE(producer.text().isEmpty());
  EXPECT_EQ(list.SelectedItem(), nullptr);
}

TEST_F(TCatListBoxTest, TheCatalogueGoingEmptiesTheList) {
  TCatListBox list;
  list.SetCat(cat_.get());
  // The catalogue dies while the list still refers to it. The list has to drop its pointer, so
  // that both queries answer null and refilling gives no rows instead of reading freed items.
  cat_.reset();
  EXPECT_EQ(list.GetCat(), nullptr);
  EXPECT_EQ(list.SelectedItem(), nullptr);
  list.FillItems();
  EXPECT_EQ(list.count(), 0);
}

// Arrow keys move the row; with NeedAllItemData the item is handed out only
// when the key is released.
TEST_F(TCatListBoxTest, AKeyHandsTheItemOutOnItsRelease) {
  TCatListBox list;
  list.NeedAllItemData = true;
  int handed = 0;
  list.OnChangeItem = [&](TCustomCatListBox&, TCatItem*) { ++handed; };
  list.SetCat(cat_.get());
  list.show();
  // SetCat() has already handed out the first item, so the count starts again for the key alone.
  handed = 0;
  QTest::keyPress(&list, Qt::Key_Down);
  EXPECT_EQ(list.currentRow(), 1);
  EXPECT_EQ(handed, 0);
  QTest::keyRelease(&list, Qt::Key_Down);
  EXPECT_EQ(handed, 1);
  EXPECT_EQ(list.HandedOutItem(), cat_->GetItemAt(1));
}

TEST_F(TCatListBoxTest, TheComboBoxesOfferWhatTheListHolds) {
  CatalogGlobals().ProducerDisplaySymbol = [](const std::string& p) {
    return p == "ZETA" ? std::string("Zeta S.A.") : std::string();
  };
  QWidget window;
  TCatListBox list(&window);
  TProdComboBox producers(&window);
  TTypesComboBox types(&window);
  QToolButton allProducers(&window), allTypes(&window);
  producers.SetAllItemsControl(&allProducers);
  types.SetAllItemsControl(&allTypes);
  producers.SetCatListBox(&list);
  types.SetCatListBox(&list);
  // Ties the two combo boxes together, so that choosing a type can narrow the producers on offer.
  types.SetProdComboBox(&producers);
  // The catalogue is set last, on the list alone; both combo boxes are attached by then and fill
  // themselves from it.
  list.SetCat(cat_.get());
  // The first "Inni" is the fixed entry for items without a producer, the second is D's producer.
  // Producers are in alphabetical order and not in that of the items, or ZETA would come before
  // it. Hidden H adds nothing.
  EXPECT_EQ(Rows(producers), (std::vector<std::string>{"Wszyscy", "Inni", "ACME", "Inni", "Zeta S.A.\tZETA"}));
  EXPECT_EQ(Rows(types), (std::vector<std::string>{"Wszystkie", "Grzejniki", "Zawory"}));
  // Row 1 stands for type 2, and its item is C at index 2, the first of that type.
  EXPECT_EQ(types.RowItem(1), cat_->GetItemAt(2));
  EXPECT_EQ(producers.currentIndex(), 0);
  EXPECT_FALSE(allProducers.isEnabled());

  // Row 4 is the ZETA entry, which only C matches.
  Choose(producers, 4);
  EXPECT_EQ(Rows(list), (std::vector<std::string>{"C"}));
  EXPECT_TRUE(allProducers.isEnabled());
  // The button leads back to row 0 and is enabled only while some other row is chosen, so this
  // click also disables it.
  allProducers.click();
  EXPECT_EQ(producers.currentIndex(), 0);
  EXPECT_EQ(Rows(list), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_FALSE(allProducers.isEnabled());

  // A type narrows the producers and keeps the chosen one when it is still there.
  Choose(producers, 2);
  EXPECT_EQ(Rows(list), (std::vector<std::string>{"A"}));
  // Row 2 is "Zawory", type 1, with A and B. ZETA and D's "Inni" drop out of the producers, ACME
  // stays and remains chosen, so the list still holds A alone.
  Choose(types, 2);
  EXPECT_EQ(Rows(producers), (std::vector<std::string>{"Wszyscy", "Inni", "ACME"}));
  EXPECT_EQ(FromQString(producers.currentText()), "ACME");
  EXPECT_EQ(Rows(list), (std::vector<std::string>{"A"}));
  // Row 1 is "Grzejniki", type 2, with C and D. ACME isn't among their producers, so the choice
  // falls back to row 0 and the list shows both items.
  Choose(types, 1);
  EXPECT_EQ(Rows(producers), (std::vector<std::string>{"Wszyscy", "Inni", "Inni", "Zeta S.A.\tZETA"}));
  EXPECT_EQ(producers.currentIndex(), 0);
  EXPECT_EQ(Rows(list), (std::vector<std::string>{"C", "D"}));
  allTypes.click();
  EXPECT_EQ(Rows(list), (std::vector<std::string>{"A", "B", "C", "D"}));
  // The controls are placed by hand for the picture only; the checks above don't depend on
  // geometry.
  window.resize(300, 300);
  list.setGeometry(0, 60, 300, 240);
  producers.setGeometry(0, 0, 270, 24);
  types.setGeometry(0, 30, 270, 24);
  allProducers.setGeometry(274, 0, 24, 24);
  allTypes.setGeometry(274, 30, 24, 24);
  window.show();
  Shot(window, "cat_list_box_filters");
}

TEST_F(TCatListBoxTest, AComboBoxOnItsOwnFillsFromItsCatalogue) {
  TProdComboBox producers;
  producers.SetCat(cat_.get());
  EXPECT_EQ(Rows(producers), (std::vector<std::string>{"Wszyscy", "Inni", "ACME", "Inni", "ZETA"}));
  TIntSet two;
  two.Include(2);
  // Type 2 leaves C and D, so ACME goes, while the fixed "Inni" entry stays beside D's producer of
  // the same name.
  producers.SetTypes(&two);
  EXPECT_EQ(Rows(producers), (std::vector<std::string>{"Wszyscy", "Inni", "Inni", "ZETA"}));
  TTypesComboBox types;
  types.SetCat(cat_.get());
  EXPECT_EQ(Rows(types), (std::vector<std::string>{"Wszystkie", "Grzejniki", "Zawory"}));
  types.SetTypes(&two);
  EXPECT_EQ(Rows(types), (std::vector<std::string>{"Wszystkie", "Grzejniki"}));
}

TEST_F(TCatListBoxTest, CombosDetachWhenEitherSideGoes) {
  // Held by pointers so that each side can be destroyed first: a combo box before its list, then
  // the list before its combo box. The survivor must forget the other, or it would keep a dangling
  // pointer.
  auto list = std::make_unique<TCatListBox>();
  auto producers = std::make_unique<TProdComboBox>();
  producers->SetCatListBox(list.get());
  EXPECT_EQ(list->GetProducerCombo(), producers.get());
  producers.reset();
  EXPECT_EQ(list->GetProducerCombo(), nullptr);
  TTypesComboBox types;
  types.SetCatListBox(list.get());
  EXPECT_EQ(list->GetTypesCombo(), &types);
  list.reset();
  EXPECT_EQ(types.GetCatListBox(), nullptr);
}

// Rows are coloured by the item's state; a row without text has the
// empty-symbol colour.
TEST_F(TCatListBoxTest, RowsShowTheirStateColours) {
  cat_->GetItemAt(0)->SetNeedOrder(true);
  cat_->GetItemAt(1)->SetRemoved(true);
  cat_->GetItemAt(2)->SetRecommended(true);
  // This is the sixth item but the fifth row, since hidden H takes none, hence row 4 in the check
  // below.
  cat_->InsertItem(MakeItem(""));
  TCatListBox list;
  list.SetCat(cat_.get());
  // Six row heights leave room for the five rows, so row 4 is inside the picture.
  list.resize(200, 6 * kCatListRowHeight);
  list.show();
  // A selected row would show the selection colour in place of its state colour, so the selection
  // and the current row are removed before the picture is taken.
  list.clearSelection();
  list.setCurrentRow(-1);
  const QImage image = list.viewport()->grab().toImage();
  const auto colourOfRow = [&](int row) {
    // The sample lies near the right edge and one pixel below the row's top, clear of the short
    // symbols: row 2 is read at y = 2 * kCatListRowHeight + 1.
    return FromQColor(image.pixelColor(image.width() - 4, row * kCatListRowHeight + 1));
  };
  const TCatalogGlobals& g = CatalogGlobals();
  EXPECT_EQ(colourOfRow(0), g.NeedOrderColor);
  EXPECT_EQ(colourOfRow(1), g.RemovedColor);
  EXPECT_EQ(colourOfRow(2), g.RecommendedColor);
  EXPECT_EQ(colourOfRow(4), g.EmptySymbolColor);
  Shot(list, "cat_list_box_colours");
}

// The catalogue may measure its rows and draw them itself.
TEST_F(TCatListBoxTest, TheCatalogueMeasuresAndDrawsRows) {
  std::vector<std::string> drawn;
  cat_->OnMeasureCatItem = [](TCustomCat&, void*, TCanvas&, int32_t column, int32_t& height, TCatItem* item) {
    EXPECT_EQ(column, 0);
    // A missing item gets the common height of 20; only B is taller.
    height = item && item->GetSymbol() == "B" ? 40 : 20;
  };
  cat_->OnDrawCatItem = [&](TCustomCat&, void*, TCanvas& canvas, bool& useDefault, int32_t, uint32_t, const TRect& rect,
                            TCatItem* item) {
    drawn.push_back(item->GetSymbol());
    // Leaving useDefault untouched lets the list draw the row itself. Only C is painted here, and
    // it has to clear the flag or the default drawing would cover the blue.
    if (item->GetSymbol() != "C") return;
    canvas.Brush = {RgbColor(0, 0, 255), TBrushStyle::bsSolid};
    canvas.FillRect(rect);
    useDefault = false;
  };
  TCatListBox list;
  list.SetCat(cat_.get());
  EXPECT_EQ(list.QKItemHeight(0), 20);
  EXPECT_EQ(list.QKItemHeight(1), 40);
  list.resize(200, 140);
  list.show();
  list.clearSelection();
  list.setCurrentRow(-1);
  const QImage image = list.viewport()->grab().toImage();
  // A is 20 high and B 40, so C starts at 20 + 40 = 60 and is 20 high; y = 70 is its middle.
  EXPECT_EQ(FromQColor(image.pixelColor(100, 60 + 10)), RgbColor(0, 0, 255));
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "A"), drawn.end());
  Shot(list, "cat_list_box_measured");
}

// Stubs of an indexed catalogue: a whole record is read and handed out; a
// record beyond the end of its file hands out nothing and names the file.
TEST_F(TCatListBoxTest, AStubIsReadInFullOrReportedWithItsFile) {
  TTempDir dir("catlists");
  const std::string path = dir.File("ind.tst");
  TFileVerInfo info{"VTRCDTST1.00", "", "", "", "", true, nullptr};
  ASSERT_TRUE(cat_->SaveToFile(path, info));
  TIndCat ind;
  ind.LoadFromFile(path, info, false, true);
  // The file holds all five items, H among them: being hidden keeps an item out of the lists, not
  // out of the file.
  ASSERT_EQ(ind.GetCount(), 5);
  QPlainTextEdit memo;
  TCatListBox list;
  list.SetMemoOpis(&memo);
  list.NeedAllItemData = true;
  TCatItem* handed = reinterpret_cast<TCatItem*>(1);
  list.OnChangeItem = [&](TCustomCatListBox&, TCatItem* item) { handed = item; };
  list.SetCat(&ind);
  ASSERT_NE(handed, nullptr);
  // The failed cast shows that the list handed out a full item read from the file and not the
  // index stub itself.
  EXPECT_EQ(dynamic_cast<TIndCatItem*>(handed), nullptr);
  EXPECT_EQ(handed->GetSymbol(), "A");
  EXPECT_EQ(handed->GetDescription(), "opis A");
  EXPECT_EQ(FromQString(memo.toPlainText()), "opis A");

  const std::string bytes = ReadFileBytes(path);
  // Cuts the file to half its bytes after the index was loaded, so the rows remain while later
  // records can no longer be read. The temporary stream closes at the end of the statement, which
  // puts the cut on disk before the next row is chosen.
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size() / 2));
  // Drops earlier messages, so that the single one counted below belongs to the failed read.
  boxes.Clear();
  // Row 3 is D, whose record lies in the part cut off.
  list.setCurrentRow(3);
  list.SelectionChanged();
  EXPECT_EQ(handed, nullptr);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.LastText().find(path), std::string::npos) << boxes.LastText();
}

}  // namespace
}  // namespace hqz::test

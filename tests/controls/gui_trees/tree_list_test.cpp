// The Qt tree list over record-bound tree-list data: the maximum display
// level, the focused absolute index, the minimum row height, header captions
// with markup, the layout store (untouched by a section never written, band
// keys of their own), a cell merged over the two columns after it, moving a
// node to another level, the automatic drag's start, and a picture of a
// building's tree.
#include "controls/gui/trees/tree_list.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "controls/gui/trees/tree_list_fixed_view.h"
#include "controls/gui/trees/tree_list_header.h"
#include "controls/gui/trees/tree_list_model.h"
#include "controls/trees/tree_list_data.h"
#include "core/settings/config_store.h"
#include "records/binding/record.h"
#include "records/fields/field_string.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

// A building part at a tree level of its own, shown through an edit record
// of its own when it has one.
class TPartLine : public TLinesItem {
 public:
  TPartLine(std::string caption, int32_t structure, int32_t level)
      : caption_(std::move(caption)), structure_(structure), level_(level) {}
  ~TPartLine() override {
    // The node is not owned here, only told that the item behind it is going away. A line that was
    // never given a node has a null pointer and tells no one.
    if (node_) node_->ItemDestroyed();
  }
  std::string GetCaption() const override { return caption_; }
  void SetCaption(const std::string& text) override { caption_ = text; }
  int32_t GetStructureLevel() const override { return structure_; }
  int32_t GetTreeLevel() const override { return level_; }
  void SetTreeLevel(int32_t level) override { level_ = level; }
  ITreeNode* GetTreeNode() const override { return node_; }
  void SetTreeNode(ITreeNode* node) override { node_ = node; }
  TCustomQKDBRecord* GetEditRecord() override { return record_; }
  void SetEditRecord(TCustomQKDBRecord* record) { record_ = record; }

 private:
  std::string caption_;
  int32_t structure_, level_;
  ITreeNode* node_ = nullptr;
  // Borrowed, like the node: nothing here deletes it. It stays null, and GetEditRecord returns
  // null, until a test calls SetEditRecord.
  TCustomQKDBRecord* record_ = nullptr;
};

// The data counts its fills.
class TCountingData : public TQKTreeListData {
 public:
  void FillNodes(ITreeListViewer& viewer) override {
    // Counted on the way into the real fill, so a test compares the count before and after a call
    // to see how often the nodes were filled again.
    ++fills;
    TQKTreeListData::FillNodes(viewer);
  }
  int fills = 0;
};

// A record of four columns: the line's caption and three fixed texts; the
// items after the first may be kept from being shown as columns.
class TFourColumns {
 public:
  // The module creates the record and its fields, and the bare pointers are never deleted here, so
  // they must not be used once this object is gone. The first field reads the line's "Caption"
  // property; the other three hold their text themselves.
  TFourColumns(const std::string& name, bool middleColumns) {
    record = module.CreateComponent<TQKDBRecord>(name);
    auto* symbol = module.CreateComponent<TPropertyStringField>("PF_Symbol");
    symbol->SetValueProperty("Caption");
    symbol->SetTabCaption("Symbol");
    symbol->SetRecord(record);
    const char* texts[] = {"Moc", "Strefa", "Uwagi"};
    for (int i = 0; i < 3; ++i) {
      auto* field = module.CreateComponent<TDataStringField>(std::string("PF_") + texts[i]);
      field->SetTabCaption(texts[i]);
      field->SetRecord(record);
      // The record's name is part of the value, so a cell's text tells which record it came from:
      // "Moc R_Columns" is the shared one, "Moc R_Own" a line's own.
      field->SetAsString(std::string(texts[i]) + " " + name);
      // Only "Moc" and "Strefa" (i = 0 and 1) can be hidden. "Uwagi" stays visible and so ends the
      // run of columns that a cell may be merged over.
      if (i < 2 && !middleColumns) field->SetColumnVisible(false);
    }
  }
  TComponent module;
  TQKDBRecord* record = nullptr;
};

class TreeListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system"));
    // The position in this table is the absolute index the tests use: 0 for the first floor, 3 and
    // 4 for the two kitchen rooms, 5 for "Pokoje", 7 for the second floor. The texts are CP1250
    // bytes. "Spi\xBF" is a literal of its own because the "a" after it is a hex digit and would
    // be read as part of the escape.
    const struct {
      const char* caption;
      int32_t structure, level;
    } parts[] = {{"Parter", 0, 0},
                 {"Strefa 1", 1, 1},
                 {"Kuchnie", 2, 2},
                 {"0.01 Kuchnia", 3, 3},
                 {"0.02 Spi\xBF"
                  "arnia",
                  3, 3},
                 {"Pokoje", 2, 2},
                 {"0.03 Pok\xF3j", 3, 3},
                 {"Pi\xEAtro", 0, 0}};
    for (const auto& part : parts) {
      // The data gets a bare pointer while lines_ keeps the ownership, so a line has to outlive
      // its use by the data.
      lines_.push_back(std::make_unique<TPartLine>(part.caption, part.structure, part.level));
      data_.InsertLine(lines_.back().get());
    }
    data_.SetQKDBColumnsRecord(columns_.record);
    // The object name is part of the stored layout: the band sections in the layout tests start
    // with it, as in "Okno\TL_Building".
    tree_.setObjectName("TL_Building");
    tree_.resize(520, 260);
    tree_.SetTreeListData(&data_);
    // Rows below a collapsed node have an empty visualRect, so the geometry tests need every level
    // open.
    tree_.expandAll();
  }
  void TearDown() override {
    // The tree lets go of the data while the lines, the record and the stores all still exist; the
    // stores are closed only after that.
    tree_.SetTreeListData(nullptr);
    CloseConfigStores();
  }
  TTreeListNode* Node(int absoluteIndex) { return tree_.Nodes().NodeAt(absoluteIndex); }
  QImage Shot(QWidget& widget, const char* name) {
    // Pending layout work is done first, so that the grabbed picture shows the widget as it will
    // stay. The picture is also saved as a PNG under the given name, and a folder that already
    // exists is no failure for mkpath.
    QApplication::processEvents();
    const QImage image = widget.grab().toImage();
    EXPECT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
    EXPECT_TRUE(image.save(QString(HQZ_SHOT_DIR) + "/" + name + ".png"));
    return image;
  }

  // Members are destroyed from the last to the first: the tree, then the data, the columns'
  // record, the lines and at the end the folder with the stores' files. Each one goes before those
  // it points to, so the order of these declarations matters.
  test::TTempDir dir_{"tree_list"};
  std::vector<std::unique_ptr<TPartLine>> lines_;
  TFourColumns columns_{"R_Columns", true};
  TCountingData data_;
  TQKcxTreeList tree_;
};

TEST_F(TreeListTest, TheDataBuildsColumnsAndNodes) {
  ASSERT_EQ(tree_.Columns().size(), 4u);
  // A column is named after its field with "Col_" in front. The layout test finds the stored
  // widths under these names.
  EXPECT_EQ(tree_.Columns()[0].Name, "Col_PF_Symbol");
  EXPECT_EQ(tree_.Model().columnCount(), 4);
  EXPECT_EQ(tree_.Nodes().Count(), 8);
  EXPECT_EQ(tree_.PlainNodeText(Node(3)), "0.01 Kuchnia");
  EXPECT_EQ(Node(3)->Level(), 3);
  EXPECT_EQ(tree_.Model().data(tree_.IndexOf(Node(3), 1)).toString(), QString("Moc R_Columns"));
}

TEST_F(TreeListTest, ANegativeMaxDisplayLevelIsStoredAsTheLargestIntegerAndRefills) {
  const int fills = data_.fills;
  tree_.SetMaxDisplayLevel(-1);
  EXPECT_EQ(tree_.MaxDisplayLevel(), INT_MAX);
  // Exactly one more fill: the new level has to rebuild the nodes, but not twice.
  EXPECT_EQ(data_.fills, fills + 1);
  EXPECT_EQ(tree_.Nodes().Count(), 8);
}

TEST_F(TreeListTest, TheFocusedAbsoluteIndexCountsCollapsedNodesToo) {
  tree_.SetFocusedAbsoluteIndex(-1);
  EXPECT_EQ(tree_.TreeListFocusedAbsoluteIndex(), -1);
  tree_.SetFocusedAbsoluteIndex(2);
  EXPECT_EQ(tree_.TreeListFocusedAbsoluteIndex(), 2);
  EXPECT_EQ(tree_.FocusedNode(), Node(2));
  // Collapsing the first floor hides nodes 1 to 6, which leaves the second floor as the second
  // visible row. Its focused index must still be 7, the place among all nodes.
  tree_.collapse(tree_.IndexOf(Node(0)));
  tree_.FocusNode(Node(7));
  EXPECT_EQ(tree_.TreeListFocusedAbsoluteIndex(), 7);
  tree_.SetFocusedAbsoluteIndex(-1);
  EXPECT_EQ(tree_.FocusedNode(), nullptr);
}

TEST_F(TreeListTest, TheMinimumRowHeightAddsTheExtraHeightOfItsFormula) {
  // The formula is the minimum less the text height less 5, never below zero. With a text 17 high,
  // a minimum of 30 gives 30 - 17 - 5 = 8. The second case is the boundary, where the row is just
  // high enough and the extra is 0. The cases run from the largest minimum down, so the extra
  // height must also shrink again.
  const int textHeight = tree_.fontMetrics().boundingRect(QStringLiteral("Wy")).height();
  const struct {
    int32_t minimum;
    int32_t extra;
  } cases[] = {{30, std::max(30 - textHeight - 5, 0)}, {textHeight + 5, 0}, {0, 0}};
  for (const auto& c : cases) {
    tree_.SetMinRowHeight(c.minimum);
    EXPECT_EQ(tree_.ExtraRowHeightValue(), c.extra) << c.minimum;
    EXPECT_GE(tree_.DefaultRowHeight(), c.minimum);
    EXPECT_GE(tree_.visualRect(tree_.IndexOf(Node(0))).height(), c.minimum);
  }
}

// The columns with ink: first and last.
std::pair<int, int> InkColumns(const QImage& image) {
  // The start values lie outside the image on either side, so the first inked pixel sets both. An
  // image without ink returns left = width and right = -1, for example {120, -1}.
  int left = image.width(), right = -1;
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  return {left, right};
}

TEST_F(TreeListTest, AMarkedUpHeaderCaptionIsDrawnWithItsMarkupAPlainOneCentred) {
  const QFont font = tree_.header()->font();
  // Each caption is drawn alone on a white image of 120 x 20, so whatever is not white belongs to
  // the caption.
  const auto draw = [&](const std::string& caption) {
    QImage image(120, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawHeaderCaption(painter, image.rect(), font, Qt::black, caption);
    return image;
  };
  // With its codes taken out, the first caption has the same visible letters as the second, so the
  // ink of both must begin and end at the same columns, give or take one pixel.
  const auto [markedLeft, markedRight] = InkColumns(draw("Moc!_ [W!_]"));
  const auto [plainLeft, plainRight] = InkColumns(draw("Moc [W]"));
  EXPECT_LE(std::abs(markedLeft - plainLeft), 1) << "the codes are not drawn";
  EXPECT_LE(std::abs(markedRight - plainRight), 1);
  // A second check that does not rest on the plain caption: the ink must be narrower than the raw
  // text with its codes, even after the width of two exclamation marks is taken off.
  const int codesWidth = QFontMetrics(font).horizontalAdvance(QStringLiteral("Moc!_ [W!_]"));
  EXPECT_LT(markedRight - markedLeft + 1, codesWidth - QFontMetrics(font).horizontalAdvance(QStringLiteral("!!")));
  // The last column of the image is 119, so 119 - plainRight is the free space on the right. Ink
  // from 35 to 84 leaves 35 on both sides.
  EXPECT_LE(std::abs(plainLeft - (119 - plainRight)), 2) << "centred";
  const QImage clipped = draw("!BBardzo d\xB3ugi nag\xB3\xF3wek kolumny tabeli!b");
  EXPECT_LE(InkColumns(clipped).first, 2) << "a caption wider than its header starts at the left";
  EXPECT_GE(InkColumns(clipped).second, 119 - 3) << "and ends in the three dots";
}

TEST_F(TreeListTest, ALayoutNeverWrittenLeavesEverySettingAsItWas) {
  data_.StoreColumnsWidth = true;
  tree_.SetColumnAutoWidth(false);
  tree_.SetCellAutoHeight(true);
  data_.SetCompareKey(3);
  data_.SetRowMask(5);
  data_.SetColMask(0x1F);
  // Copied before the load, because LoadLayout may write into the same column objects that are
  // compared afterwards.
  std::vector<int32_t> widths;
  for (const TTreeListColumn& column : tree_.Columns()) widths.push_back(column.Width);
  // Nothing was ever saved under "Nowhere", so each read finds no value. The current setting has
  // to serve as the fallback, not zero or a fixed default.
  tree_.LoadLayout("Nowhere", 1);
  EXPECT_FALSE(tree_.ColumnAutoWidth());
  EXPECT_TRUE(tree_.CellAutoHeight());
  EXPECT_EQ(data_.GetCompareKey(), 3);
  EXPECT_EQ(data_.GetRowMask(), 5);
  EXPECT_EQ(data_.GetColMask(), 0x1F);
  for (size_t i = 0; i < widths.size(); ++i) EXPECT_EQ(tree_.Columns()[i].Width, widths[i]) << i;
}

TEST_F(TreeListTest, WidthsAreKeptPerColumnAndEachBandUnderItsOwnSection) {
  data_.StoreColumnsWidth = true;
  tree_.SetColumnAutoWidth(false);
  // Columns 0 and 1 stay in the first band, and 2 and 3 go to the new one. ColumnsChanged has to
  // follow such direct edits, as the tree is told of them in no other way here.
  tree_.Bands().emplace_back();
  tree_.Columns()[2].Band = 1;
  tree_.Columns()[3].Band = 1;
  tree_.ColumnsChanged();
  tree_.header()->resizeSection(0, 150);
  tree_.header()->resizeSection(1, 60);
  tree_.header()->resizeSection(2, 70);
  tree_.header()->resizeSection(3, 80);
  tree_.SaveLayout("Okno\\", 1);
  // A band's width is the sum of its columns: 150 + 60 = 210 for the first, 70 + 80 = 150 for the
  // second. The first band's section is the tree's object name, the second has a 1 added to it,
  // and each column has a section under its own name.
  const struct {
    const char* section;
    const char* key;
    const char* value;
  } stored[] = {{"Okno\\", "ColumnAutoWidth", "0"},
                {"Okno\\TL_Building", "BWidth", "210"},
                {"Okno\\TL_Building1", "BWidth", "150"},
                {"Okno\\TL_Building1", "BVisible", "1"},
                {"Okno\\Col_PF_Symbol", "CWidth", "150"},
                {"Okno\\Col_PF_Uwagi", "CWidth", "80"},
                {"Okno\\", "ColMask", "15"}};
  for (const auto& s : stored) EXPECT_EQ(ConfigReadString(s.section, s.key, 1, "?"), s.value) << s.section << s.key;

  // One unusable value of each kind, and a good one after them to show that a bad entry does not
  // stop the load.
  ConfigWriteString("-5", "Okno\\Col_PF_Moc", "CWidth", 1);
  ConfigWriteString("abc", "Okno\\Col_PF_Strefa", "CWidth", 1);
  ConfigWriteString("95", "Okno\\Col_PF_Uwagi", "CWidth", 1);
  tree_.LoadLayout("Okno\\", 1);
  EXPECT_EQ(tree_.Columns()[1].Width, 60) << "a negative width keeps the current one";
  EXPECT_EQ(tree_.Columns()[2].Width, 70) << "no number keeps the current one";
  EXPECT_EQ(tree_.header()->sectionSize(3), 95);
  // The band stays at its stored 150, although its columns now add up to 70 + 95 = 165.
  EXPECT_EQ(tree_.Bands()[1].Width, 150);
}

// The header follows the auto-width switch at once outside an update and
// takes only the last setting at the end of one; a rebuild of the columns
// (which switches it off and back) leaves it as it was and tells no one.
TEST_F(TreeListTest, TheColumnAutoWidthReachesTheHeaderOnceItsUpdateEnds) {
  // Counts how often the change is announced. The totals below run through the whole test: 1 after
  // the first switch, 2 after the first update, and still 2 at the end.
  QSignalSpy layout(&tree_, &TQKCustomcxTreeList::LayoutChanged);
  const auto mode = [this] { return tree_.header()->sectionResizeMode(0); };
  tree_.SetColumnAutoWidth(true);
  EXPECT_EQ(mode(), QHeaderView::Stretch);
  EXPECT_EQ(layout.count(), 1);
  data_.RebuildColumns();
  EXPECT_EQ(mode(), QHeaderView::Stretch);
  EXPECT_TRUE(tree_.ColumnAutoWidth());
  EXPECT_EQ(layout.count(), 1);
  // Setting the value it already has is no change and sends no signal.
  tree_.SetColumnAutoWidth(true);
  EXPECT_EQ(layout.count(), 1);

  // Three settings inside the update give one change at its end. Until then the header keeps
  // stretching, and only the last value, false, reaches it, with a single signal.
  tree_.BeginUpdate();
  tree_.SetColumnAutoWidth(false);
  EXPECT_EQ(mode(), QHeaderView::Stretch);
  tree_.SetColumnAutoWidth(true);
  tree_.SetColumnAutoWidth(false);
  tree_.EndUpdate();
  EXPECT_EQ(mode(), QHeaderView::Interactive);
  EXPECT_FALSE(tree_.header()->stretchLastSection());
  EXPECT_EQ(layout.count(), 2);
  // Columns changed inside an update take the widths of their own setting.
  tree_.Columns()[1].Width = 90;
  // Here the switch ends where it began, so there is nothing to announce. The width of 90 written
  // straight into the column must still reach the header, but not below the column's minimum
  // width.
  tree_.BeginUpdate();
  tree_.SetColumnAutoWidth(true);
  tree_.SetColumnAutoWidth(false);
  tree_.ColumnsChanged();
  tree_.EndUpdate();
  EXPECT_EQ(tree_.header()->sectionSize(1), std::max(90, tree_.Columns()[1].MinWidth));
  EXPECT_EQ(layout.count(), 2);
}

TEST_F(TreeListTest, AFixedFirstBandHasAViewOfItsOwnUntilItIsNoLongerFixed) {
  data_.StoreColumnsWidth = true;
  tree_.SetColumnAutoWidth(false);
  EXPECT_EQ(tree_.FixedView(), nullptr);
  tree_.Bands().emplace_back();
  tree_.Bands()[0].FixedLeft = true;
  tree_.Columns()[2].Band = 1;
  tree_.Columns()[3].Band = 1;
  tree_.ColumnsChanged();
  TTreeListFixedView* fixed = tree_.FixedView();
  ASSERT_NE(fixed, nullptr);
  // The widths are set on the fixed view's own header, since columns 0 and 1 are hidden in the
  // main view.
  fixed->header()->resizeSection(0, 150);
  fixed->header()->resizeSection(1, 60);
  QApplication::processEvents();
  for (int column = 0; column < 4; ++column) {
    // The two views share out the columns: each one is hidden in exactly one of them. ColumnShown
    // therefore has to be true for all four, whichever view holds the column.
    EXPECT_EQ(fixed->isColumnHidden(column), column >= 2) << column;
    EXPECT_EQ(tree_.isColumnHidden(column), column < 2) << column;
    EXPECT_TRUE(tree_.ColumnShown(column)) << column;
  }
  EXPECT_EQ(fixed->width(), 210);
  // The main viewport moves right by the width of the fixed view, 150 + 60 = 210, so the two lie
  // side by side without overlapping.
  EXPECT_EQ(tree_.viewport()->geometry().left() - fixed->geometry().left(), 210);
  EXPECT_EQ(tree_.Columns()[0].Width, 150) << "the fixed view's widths are the columns' widths";
  tree_.SaveLayout("Okno\\", 1);
  EXPECT_EQ(ConfigReadString("Okno\\TL_Building", "BWidth", 1, "?"), "210");

  tree_.Bands()[0].FixedLeft = false;
  tree_.ColumnsChanged();
  QApplication::processEvents();
  // The view is asked for again instead of using the earlier pointer, which must not be relied on
  // once the band is no longer fixed.
  EXPECT_EQ(tree_.FixedView(), nullptr);
  for (int column = 0; column < 4; ++column) EXPECT_FALSE(tree_.isColumnHidden(column)) << column;
  EXPECT_EQ(tree_.viewport()->geometry().left(), tree_.frameWidth());
}

TEST_F(TreeListTest, ACellMergesTheTwoColumnsAfterItThatItsRowDoesNotShow) {
  // This record hides its two middle columns, and only row 3 uses it. The tree's own columns still
  // come from the shared record, so the row has two places with nothing of its own to show.
  TFourColumns own("R_Own", false);
  lines_[3]->SetEditRecord(own.record);
  tree_.SetColumnAutoWidth(false);
  // The widths become 100, 110, 120 and 130. As they all differ, a sum over the wrong columns
  // would show.
  for (int i = 0; i < 4; ++i) tree_.header()->resizeSection(i, 100 + 10 * i);
  const QModelIndex merged = tree_.IndexOf(Node(3), 0);
  // The row below is at the same level and so has the same indentation, which makes its first cell
  // the measure of an unmerged one.
  const QModelIndex plain = tree_.IndexOf(Node(4), 0);
  const QRect base = tree_.visualRect(plain);
  // For each column, the column whose cell covers it: the first covers itself and the next two,
  // and the last stands alone.
  EXPECT_EQ(tree_.CellOwners(*Node(3)), (std::vector<int32_t>{0, 0, 0, 3}));
  EXPECT_EQ(tree_.MergedWidth(merged), 110 + 120);
  EXPECT_EQ(tree_.visualRect(merged).width(), base.width() + 110 + 120);
  EXPECT_EQ(tree_.visualRect(merged.siblingAtColumn(2)), tree_.visualRect(merged)) << "a covered cell is its owner's";
  const int y = tree_.visualRect(merged).center().y();
  // Five pixels inside the third column. At this x the merged row must answer with its first cell,
  // the plain row with its own third one.
  const int x2 = tree_.header()->sectionViewportPosition(2) + 5;
  EXPECT_EQ(tree_.indexAt(QPoint(x2, y)), merged) << "a click on the merged space hits the owner";
  EXPECT_EQ(tree_.indexAt(QPoint(x2, tree_.visualRect(plain).center().y())), plain.siblingAtColumn(2));
  EXPECT_EQ(tree_.MergedWidth(plain), 0);
  tree_.FocusNode(Node(4));
  Shot(tree_, "controls_trees_merged_cells");
}

TEST_F(TreeListTest, SetNodeLevelMovesARowAndExpandsItsNewParent) {
  // Everything is closed first, so an open parent at the end can only be the work of SetNodeLevel.
  // The node pointers are kept over the moves, as a node is moved and not made anew.
  tree_.collapseAll();
  TTreeListNode* pokoje = Node(5);
  tree_.SetNodeLevel(*pokoje, 1);  // before nothing at level 1: the last child of the floor
  EXPECT_EQ(pokoje->Level(), 1);
  EXPECT_EQ(pokoje->Parent(), Node(0));
  TTreeListNode* room = pokoje->Child(0);
  tree_.SetNodeLevel(*room, 2);  // a room under a zone would need a group: it goes under Pokoje's level-1 neighbour
  tree_.SetNodeLevel(*pokoje, 2);
  EXPECT_EQ(pokoje->Parent(), Node(1));
  EXPECT_TRUE(tree_.isExpanded(tree_.IndexOf(Node(1))));
  // The two children are "Kuchnie", which was there all along, and "Pokoje", now back under its
  // zone. The model's parent and row count must agree with the moved nodes.
  EXPECT_EQ(tree_.Model().rowCount(tree_.IndexOf(Node(1))), 2);
  EXPECT_EQ(tree_.Model().parent(tree_.IndexOf(pokoje)), tree_.IndexOf(Node(1)));
}

TEST_F(TreeListTest, HeaderHintsAndEditableCellsFollowTheirFields) {
  static_cast<TCustomQKField*>(columns_.record->GetField(1))->SetHint("Moc grzewcza|Moc w watach");
  data_.RebuildColumns();  // the columns keep their fields' hints from when they were built
  tree_.setToolTip("Budynek");
  EXPECT_EQ(tree_.HeaderHint(1), QString("Moc grzewcza|Moc w watach"));
  EXPECT_EQ(tree_.HeaderHint(9), QString()) << "the saved hint, taken at the first hint shown";
  tree_.ShowHint(QString("x"), QPoint(1, 1));
  EXPECT_EQ(tree_.HeaderHint(9), QString("Budynek"));
  const QModelIndex cell = tree_.IndexOf(Node(3), 1);
  // The flags follow the field as it is at the moment of the call. Unlike the hints, enabling and
  // hiding need no rebuild of the columns.
  EXPECT_TRUE(tree_.Model().flags(cell) & Qt::ItemIsEditable);
  static_cast<TCustomQKField*>(columns_.record->GetField(1))->SetEnabled(false);
  EXPECT_FALSE(tree_.Model().flags(cell) & Qt::ItemIsEditable) << "a disabled field can be neither focused nor edited";
  static_cast<TCustomQKField*>(columns_.record->GetField(1))->SetEnabled(true);
  columns_.record->GetItem(2)->SetColumnVisible(false);
  EXPECT_FALSE(tree_.Model().flags(cell.siblingAtColumn(2)) & Qt::ItemIsEditable);
}

// A tree list whose drags are counted instead of run (the platform's drag
// loop would wait for a real mouse).
class TDragStartCounter : public TQKcxTreeList {
 public:
  int starts = 0;

 protected:
  // Overrides the Qt view's virtual function that would otherwise run the drag, so a drag that
  // would have started only raises the count.
  void startDrag(Qt::DropActions) override { ++starts; }
};

TEST_F(TreeListTest, AnAutomaticDragStartsAtHalfTheRowHeightFromThePress) {
  data_.SetDragEnabled(true);
  TDragStartCounter list;
  list.resize(520, 260);
  list.SetTreeListData(&data_);
  list.ExpandAll();
  list.show();
  QApplication::processEvents();
  const int threshold = list.Drag().DragThreshold();
  // With a threshold of 1, the shorter move below would be no move at all and would prove nothing.
  ASSERT_GT(threshold, 1);
  // nearbyint rounds a half to the even number: a row of 21 gives 10.5 and so 10, a row of 23
  // gives 11.5 and so 12.
  EXPECT_EQ(threshold, static_cast<int>(std::nearbyint(list.DefaultRowHeight() / 2.0)));  // halves to even
  ASSERT_TRUE(list.dragEnabled());
  const QRect row = list.visualRect(list.IndexOf(list.Nodes().NodeAt(0), 0));
  ASSERT_FALSE(row.isEmpty());
  const QPoint press = row.center();
  QTest::mousePress(list.viewport(), Qt::LeftButton, {}, press);
  // The event names no button as changed but the left one as held, which is what a move during a
  // press looks like. It ends one pixel short of the threshold.
  QMouseEvent nearly(QEvent::MouseMove, QPointF(press + QPoint(threshold - 1, 0)),
                     QPointF(list.viewport()->mapToGlobal(press + QPoint(threshold - 1, 0))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(list.viewport(), &nearly);
  EXPECT_EQ(list.starts, 0);
  // Only one pixel further than the last move but the full threshold from the press, so the
  // distance is counted from the press and not from move to move.
  QMouseEvent far(QEvent::MouseMove, QPointF(press + QPoint(threshold, 0)),
                  QPointF(list.viewport()->mapToGlobal(press + QPoint(threshold, 0))), Qt::NoButton, Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(list.viewport(), &far);
  EXPECT_EQ(list.starts, 1);
  QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, press + QPoint(threshold, 0));
  // The list is local and is destroyed before the fixture's data, so it is detached here as the
  // fixture does with its own tree.
  list.SetTreeListData(nullptr);
}

TEST_F(TreeListTest, APictureOfTheBuildingsTree) {
  tree_.SetColumnAutoWidth(true);
  tree_.show();
  tree_.FocusNode(Node(6));
  const QImage image = Shot(tree_, "controls_trees_tree_list");
  // A grab is measured in device pixels: at a ratio of 2, the tree of 520 x 260 gives a picture of
  // 1040 x 520.
  EXPECT_EQ(image.size(), tree_.size() * tree_.devicePixelRatio());
  EXPECT_TRUE(tree_.header()->isVisible());
}

}  // namespace
}  // namespace hqz

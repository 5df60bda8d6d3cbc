// A building's tree list end to end: two floors, a zone, two room groups and
// six rooms under a record of five fields. A count is edited with the spin
// editor, a room is dragged into the other group through the tree list's own
// drag events, and the layout is saved and read back by a new tree list over
// new data. A screenshot shows the merged cells during a drag.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPainter>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/gui/base/control_timer.h"
#include "controls/gui/trees/tree_list.h"
#include "controls/gui/trees/tree_list_delegate.h"
#include "controls/gui/trees/tree_list_drag.h"
#include "controls/trees/tree_list_data.h"
#include "controls/trees/tree_list_node.h"
#include "core/gui/qt_canvas.h"
#include "core/settings/config_store.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_string.h"
#include "support/message_test.h"
#include "support/test_dir.h"

namespace hqz {

// A floor, zone, room group or room with the values the record shows.
class TPartLine : public TLinesItem {
  HQZ_CLASS(TPartLine)
 public:
  static void Publish(TPropertyTable& t) {
    t.String("Name", &TPartLine::GetName, &TPartLine::SetName);
    t.Float("Area", &TPartLine::GetArea, &TPartLine::SetArea);
    t.String("AreaNote", &TPartLine::GetAreaNote, &TPartLine::SetAreaNote);
    t.Integer("Count", &TPartLine::GetCount, &TPartLine::SetCount);
    t.Boolean("Heated", &TPartLine::GetHeated, &TPartLine::SetHeated);
  }
  TPartLine() = default;
  TPartLine(std::string name, int32_t structureLevel, double area)
      : Name(std::move(name)), Area(area), structureLevel_(structureLevel), treeLevel_(structureLevel) {}

  std::string GetCaption() const override { return Name; }
  int32_t GetStructureLevel() const override { return structureLevel_; }
  int32_t GetTreeLevel() const override { return treeLevel_; }
  void SetTreeLevel(int32_t level) override { treeLevel_ = level; }
  ITreeNode* GetTreeNode() const override { return node_; }
  void SetTreeNode(ITreeNode* node) override { node_ = node; }

  const std::string& GetName() const { return Name; }
  void SetName(const std::string& name) { Name = name; }
  double GetArea() const { return Area; }
  void SetArea(double area) { Area = area; }
  const std::string& GetAreaNote() const { return AreaNote; }
  void SetAreaNote(const std::string& note) { AreaNote = note; }
  int64_t GetCount() const { return Count; }
  void SetCount(int64_t count) { Count = count; }
  bool GetHeated() const { return Heated; }
  void SetHeated(bool heated) { Heated = heated; }

  std::string Name;
  double Area = 0;
  std::string AreaNote = "netto";
  int64_t Count = 1;
  bool Heated = true;

 private:
  int32_t structureLevel_ = 3;
  int32_t treeLevel_ = 3;
  ITreeNode* node_ = nullptr;
};

HQZ_DEFINE_CLASS(TPartLine, TLinesItem)

namespace {

class TreeListEndToEnd : public test::TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    ResetRecordsGlobals();
    OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system"));
    module_.SetName("DM");
    record_ = module_.CreateComponent<TQKDBRecord>("R_Part");
    auto* name = Add<TPropertyStringField>("PF_Name", "Name", "Nazwa");
    name->SetUnits("");
    auto* area = Add<TPropertyFloatField>("PF_Area", "Area", "Powierzchnia");
    area->SetNumFp(1);
    area->SetUnits("m2");
    // Not a column of its own: its space belongs to the area's cell.
    Add<TPropertyStringField>("PF_AreaNote", "AreaNote", "Uwagi")->SetColumnVisible(false);
    count_ = Add<TPropertyIntegerField>("PF_Count", "Count", "Liczba");
    count_->SetBtnStyle(btnsSpin);
    count_->SetMinValue(0);
    count_->SetMaxValue(99);
    Add<TPropertyBooleanField>("PF_Heated", "Heated", "Ogrzewany");

    Line("F1", 0, 240);
    Line("Z1", 1, 240);
    Line("G1", 2, 90);
    for (const char* room : {"R1", "R2", "R3"}) Line(room, 3, 30);
    Line("G2", 2, 150);
    for (const char* room : {"R4", "R5", "R6"}) Line(room, 3, 50);
    Line("F2", 0, 0);
    Fill(data_);
  }
  void TearDown() override {
    CloseConfigStores();
    ResetRecordsGlobals();
    TMessageTest::TearDown();
  }

  template <class TField>
  TField* Add(const std::string& name, const std::string& property, const std::string& caption) {
    auto* field = module_.CreateComponent<TField>(name);
    field->SetRecord(record_);
    field->SetValueProperty(property);
    field->SetCaption(caption);
    return field;
  }
  void Line(const std::string& name, int32_t structureLevel, double area) {
    lines_.push_back(std::make_unique<TPartLine>(name, structureLevel, area));
  }
  void Fill(TQKTreeListData& data) {
    data.SetQKDBColumnsRecord(record_);
    data.StoreColumnsWidth = true;
    for (const auto& line : lines_) data.InsertLine(line.get());
  }
  TPartLine& LineOf(const std::string& name) {
    for (const auto& line : lines_)
      if (line->Name == name) return *line;
    throw std::out_of_range(name);
  }
  static TTreeListNode& NodeOf(TPartLine& line) { return *static_cast<TTreeListNode*>(line.GetTreeNode()); }
  // The tree list's nodes as text: F1(Z1(...)),F2.
  static std::string Dump(const TTreeListNode& node) {
    std::string text;
    for (const auto& child : node.Children()) {
      if (!text.empty()) text += ",";
      text += child->Line()->GetCaption();
      if (child->HasChildren()) text += "(" + Dump(*child) + ")";
    }
    return text;
  }
  // The model's rows as text, the same form.
  static std::string DumpModel(const QAbstractItemModel& model, const QModelIndex& parent = {}) {
    std::string text;
    for (int row = 0; row < model.rowCount(parent); ++row) {
      const QModelIndex index = model.index(row, 0, parent);
      if (!text.empty()) text += ",";
      text += model.data(index).toString().trimmed().toStdString();
      if (model.rowCount(index) > 0) text += "(" + DumpModel(model, index) + ")";
    }
    return text;
  }
  static int ColumnOf(const TQKCustomcxTreeList& list, const std::string& name) {
    for (size_t i = 0; i < list.Columns().size(); ++i)
      if (list.Columns()[i].Name == name) return static_cast<int>(i);
    return -1;
  }
  void Show(TQKcxTreeList& list) {
    list.resize(520, 300);
    list.SetTreeListData(&data_);
    list.expandAll();
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  }
  // The drag handler's events as the platform sends them to the viewport:
  // after an accepted enter, the others go to the widget that took it.
  template <class TEvent>
  static bool Send(TQKCustomcxTreeList& list, const QPoint& point, const QMimeData& data) {
    TEvent event(point, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &event);
    return event.isAccepted();
  }
  // A point on the node's row, Fraction of its height down, at tree level Level.
  static QPoint RowPoint(TQKCustomcxTreeList& list, const TTreeListNode& node, double fraction, int32_t level) {
    const QRect row = list.NodeRowRect(node);
    const int32_t x = list.IndicatorWidth() + (level + (list.ShowRoot() ? 1 : 0)) * list.LevelIndent() + 5;
    return QPoint(row.left() + x, row.top() + static_cast<int>(row.height() * fraction));
  }
  // As a click on the line's row in the focused column does: the row takes
  // the focus and is the only one selected (the focused row always stays
  // selected).
  void StartDragOf(TQKCustomcxTreeList& list, TPartLine& line) {
    const int column = std::max(list.currentIndex().column(), 0);
    list.selectionModel()->setCurrentIndex(list.IndexOf(&NodeOf(line), column),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ASSERT_TRUE(list.Drag().BeginDrag());
  }

  TTestControlClock clock_;  // autoscroll waits for it
  test::TTempDir dir_{"tree_list_e2e"};
  TComponent module_;
  TQKDBRecord* record_ = nullptr;
  TPropertyIntegerField* count_ = nullptr;
  std::vector<std::unique_ptr<TPartLine>> lines_;
  TQKTreeListData data_;
};

TEST_F(TreeListEndToEnd, EditDragSaveAndReload) {
  const std::string section = "Test\\F_Building\\TL_Parts";
  const char* const building = "F1(Z1(G1(R1,R2,R3),G2(R4,R5,R6))),F2";
  auto list = std::make_unique<TQKcxTreeList>();
  Show(*list);
  ASSERT_EQ(Dump(list->Nodes()), building);
  ASSERT_EQ(DumpModel(*list->model()), building);
  ASSERT_EQ(list->Columns().size(), 5u);
  EXPECT_EQ(list->Columns()[3].Name, "Col_PF_Count");

  // The count of R2 with the spin editor.
  const QModelIndex countCell = list->IndexOf(&NodeOf(LineOf("R2")), ColumnOf(*list, "Col_PF_Count"));
  list->setCurrentIndex(countCell);
  list->edit(countCell);
  auto* spin = list->viewport()->findChild<QSpinBox*>();
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->value(), 1);
  EXPECT_EQ(spin->minimum(), 0);
  EXPECT_EQ(spin->maximum(), 99);
  spin->setValue(7);
  QTest::keyClick(spin, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(LineOf("R2").Count, 7);
  EXPECT_EQ(list->model()->data(countCell).toString().trimmed(), "7");
  EXPECT_EQ(LineOf("R1").Count, 1);

  // R1 onto the lower half of the other group: its last child.
  StartDragOf(*list, LineOf("R1"));
  const std::unique_ptr<QMimeData> data = list->Drag().NewMimeData();
  const TTreeListNode& group = NodeOf(LineOf("G2"));
  EXPECT_TRUE(Send<QDragEnterEvent>(*list, RowPoint(*list, NodeOf(LineOf("R1")), 0.25, 3), *data));
  // A room's row, deeper than the first column is wide, is found.
  EXPECT_EQ(list->Drag().DropTarget(), &NodeOf(LineOf("R1")));
  EXPECT_TRUE(Send<QDragMoveEvent>(*list, RowPoint(*list, group, 0.75, 3), *data));
  EXPECT_EQ(list->Drag().DropMode(), kDropAsChild);
  EXPECT_TRUE(Send<QDropEvent>(*list, RowPoint(*list, group, 0.75, 3), *data));
  const char* const moved = "F1(Z1(G1(R2,R3),G2(R4,R5,R6,R1))),F2";
  EXPECT_EQ(Dump(list->Nodes()), moved);
  EXPECT_EQ(DumpModel(*list->model()), moved);
  EXPECT_EQ(LineOf("R1").GetTreeLevel(), 3);
  EXPECT_EQ(NodeOf(LineOf("R1")).Parent(), &group);
  EXPECT_FALSE(list->Drag().Dragging());

  // The layout: the options, the widths, the hidden column, the data's keys.
  list->SetColumnAutoWidth(false);
  list->SetCellAutoHeight(true);
  const int area = ColumnOf(*list, "Col_PF_Area");
  list->header()->resizeSection(area, 123);
  data_.SetColMask(data_.GetColMask() & ~(int64_t{1} << 4));  // no heated column
  data_.SetCompareKey(2);
  list->SaveLayout(section, 1);
  EXPECT_EQ(ConfigReadString(section, "ColumnAutoWidth", 1, "?"), "0");
  EXPECT_EQ(ConfigReadString(section, "CellAutoHeight", 1, "?"), "1");
  EXPECT_EQ(ConfigReadInteger(section + "Col_PF_Area", "CWidth", 1, -1), 123);
  EXPECT_EQ(ConfigReadString(section, "ColMask", 1, "?"), std::to_string(data_.GetColMask()));
  EXPECT_EQ(ConfigReadInteger(section, "CompareKey", 1, -1), 2);
  const int64_t colMask = data_.GetColMask();
  list.reset();

  TQKTreeListData fresh;
  Fill(fresh);
  ASSERT_NE(fresh.GetColMask(), colMask);
  TQKcxTreeList again;
  again.resize(520, 300);
  again.SetTreeListData(&fresh);
  again.LoadLayout(section, 1);
  EXPECT_FALSE(again.ColumnAutoWidth());
  EXPECT_TRUE(again.CellAutoHeight());
  EXPECT_EQ(fresh.GetColMask(), colMask);
  EXPECT_EQ(fresh.GetCompareKey(), 2);
  EXPECT_EQ(again.Columns()[static_cast<size_t>(area)].Width, 123);
  EXPECT_EQ(again.header()->sectionSize(area), 123);
  EXPECT_TRUE(again.header()->isSectionHidden(ColumnOf(again, "Col_PF_Heated")));
  EXPECT_FALSE(again.header()->isSectionHidden(ColumnOf(again, "Col_PF_Count")));
  EXPECT_EQ(again.model()->rowCount(), 2);
}

TEST_F(TreeListEndToEnd, RefillingDuringADragEndsIt) {
  TQKcxTreeList list;
  Show(list);
  StartDragOf(list, LineOf("R1"));
  const std::unique_ptr<QMimeData> data = list.Drag().NewMimeData();
  ASSERT_TRUE(Send<QDragEnterEvent>(list, RowPoint(list, NodeOf(LineOf("G2")), 0.75, 3), *data));
  ASSERT_EQ(list.Drag().DropMode(), kDropAsChild);
  list.Refill();  // the dragged nodes are gone
  EXPECT_FALSE(list.Drag().Dragging());
  EXPECT_TRUE(list.Drag().DraggedNodes().empty());
  list.expandAll();
  EXPECT_FALSE(Send<QDropEvent>(list, RowPoint(list, NodeOf(LineOf("G2")), 0.75, 3), *data));
  EXPECT_EQ(Dump(list.Nodes()), "F1(Z1(G1(R1,R2,R3),G2(R4,R5,R6))),F2");
}

TEST_F(TreeListEndToEnd, AutoscrollMovesTheTopRowOnTheControlClock) {
  TQKcxTreeList list;
  Show(list);
  list.resize(520, 100);  // about four of the eleven rows
  QApplication::processEvents();
  ASSERT_EQ(list.RowCount(), 11);
  ASSERT_EQ(list.TopRowIndex(), 0);
  StartDragOf(list, LineOf("R1"));
  QWidget& viewport = *list.viewport();
  QCursor::setPos(viewport.mapToGlobal(QPoint(50, viewport.height() + 40)));
  clock_.Advance(50);
  EXPECT_EQ(list.TopRowIndex(), 5) << "40 pixels below: 5 rows a tick";
  QCursor::setPos(viewport.mapToGlobal(QPoint(50, viewport.height() + 10)));
  clock_.Advance(50);
  EXPECT_EQ(list.TopRowIndex(), 6) << "10 pixels below: 1 row";
  QCursor::setPos(viewport.mapToGlobal(QPoint(50, -40)));
  clock_.Advance(50);
  EXPECT_EQ(list.TopRowIndex(), 1);
  clock_.Advance(50);
  EXPECT_EQ(list.TopRowIndex(), 0);
  list.Drag().EndDrag();
}

TEST_F(TreeListEndToEnd, ScreenshotOfMergedCellsDuringADrag) {
  TQKcxTreeList list;
  Show(list);
  const int area = ColumnOf(list, "Col_PF_Area");
  const int note = ColumnOf(list, "Col_PF_AreaNote");
  ASSERT_GE(note, 0);
  EXPECT_TRUE(list.header()->isSectionHidden(note)) << "not a column of the record's own";
  // With its bit set the note's column is shown, and the area's cell spans it.
  data_.SetColMask(data_.GetColMask() | (int64_t{1} << 2));
  ASSERT_FALSE(list.header()->isSectionHidden(note));
  list.header()->resizeSection(0, 150);
  const QModelIndex areaCell = list.IndexOf(&NodeOf(LineOf("R5")), area);
  EXPECT_EQ(list.CellRect(areaCell).width(), list.header()->sectionSize(area) + list.header()->sectionSize(note));

  StartDragOf(list, LineOf("R1"));
  const std::unique_ptr<QMimeData> data = list.Drag().NewMimeData();
  const TTreeListNode& target = NodeOf(LineOf("R5"));
  ASSERT_TRUE(Send<QDragEnterEvent>(list, RowPoint(list, target, 0.25, 3), *data));
  ASSERT_EQ(list.Drag().DropMode(), kDropBefore);
  ASSERT_EQ(list.Drag().DropLevel(), 3);
  const QImage shot = list.grab().toImage();
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(shot.save(QString(HQZ_SHOT_DIR) + "/tree_list_merged_cells_drag.png", "PNG"));

  // The mark: 3 black rows of pixels inside the target row's top, from the
  // indent of level 3 to the right end.
  const QRect row = list.NodeRowRect(target);
  const QPoint origin = list.viewport()->mapTo(&list, QPoint(0, 0));
  const int32_t x = origin.x() + (3 + (list.ShowRoot() ? 1 : 0)) * list.LevelIndent();
  for (int32_t y = row.top(); y < row.top() + 3; ++y) {
    EXPECT_EQ(shot.pixelColor(x, origin.y() + y), QColor(Qt::black)) << y;
    EXPECT_EQ(shot.pixelColor(origin.x() + row.right(), origin.y() + y), QColor(Qt::black)) << y;
  }
  EXPECT_NE(shot.pixelColor(x, origin.y() + row.top() + 3), QColor(Qt::black));
  QDragLeaveEvent leave;
  QApplication::sendEvent(list.viewport(), &leave);
  list.Drag().EndDrag();
}

// During a drag only a drop as a child shows selection colours, on the drop
// target's row; the focus frame follows the target and a refused drop has
// none. Probes: the right end of an area cell (no text there), and inside and
// on the left edge of the focused Boolean cell (no check box there), each
// compared with a cell of that colour painted alone, framed or not.
TEST_F(TreeListEndToEnd, SelectionColoursAndFocusFollowTheDropPosition) {
  TQKcxTreeList list;
  Show(list);
  list.activateWindow();
  list.setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
  const int area = ColumnOf(list, "Col_PF_Area");
  const int heated = ColumnOf(list, "Col_PF_Heated");
  ASSERT_GE(heated, 0);
  TTreeListNode& dragged = NodeOf(LineOf("R1"));
  TTreeListNode& group = NodeOf(LineOf("G2"));
  TTreeListNode& room = NodeOf(LineOf("R5"));
  list.selectionModel()->setCurrentIndex(list.IndexOf(&dragged, heated),
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  const QPoint origin = list.viewport()->mapTo(&list, QPoint(0, 0));
  const QColor base = list.palette().base().color();
  const QColor selection = ToQColor(TTreeListDelegate::SelectionColor());
  const QColor rowSelection = ToQColor(TTreeListDelegate::FocusedSelectionColor());
  QImage shot;
  const auto grab = [&] {
    list.viewport()->repaint();
    shot = list.grab().toImage();
  };
  // Where the focused cell is probed, relative to the cell.
  const QRect cellRect = list.visualRect(list.IndexOf(&dragged, heated));
  const QPoint probes[] = {{4, cellRect.height() / 2}, {0, cellRect.height() / 2}};
  // The probes of a lone cell filled with Fill, with the style's focus frame
  // when Framed.
  const auto lone = [&](const QColor& fill, bool framed) {
    QImage image(cellRect.size(), shot.format());
    image.fill(fill);
    if (framed) {
      QPainter painter(&image);
      QStyleOptionFocusRect focus;
      focus.initFrom(&list);
      focus.rect = QRect(QPoint(), cellRect.size());
      focus.state |= QStyle::State_KeyboardFocusChange;
      list.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, &list);
    }
    return std::vector<QColor>{image.pixelColor(probes[0]), image.pixelColor(probes[1])};
  };
  const auto focusedCell = [&](const TTreeListNode& node) {
    const QPoint cell = origin + list.visualRect(list.IndexOf(&node, heated)).topLeft();
    return std::vector<QColor>{shot.pixelColor(cell + probes[0]), shot.pixelColor(cell + probes[1])};
  };
  const auto otherCell = [&](const TTreeListNode& node) {
    const QRect cell = list.visualRect(list.IndexOf(&node, area));
    return shot.pixelColor(origin + QPoint(cell.right() - 3, cell.center().y()));
  };
  grab();
  ASSERT_NE(lone(base, true), lone(base, false)) << "the style draws a frame the probes see";
  EXPECT_EQ(otherCell(dragged), rowSelection) << "outside a drag the focused row is selected";
  EXPECT_EQ(focusedCell(dragged), lone(selection, true)) << "and its focused cell framed";

  StartDragOf(list, LineOf("R1"));
  const std::unique_ptr<QMimeData> data = list.Drag().NewMimeData();
  struct TCase {
    const char* Position;
    const TTreeListNode* Target;
    QPoint Point;
    uint8_t Mode;
  };
  const TCase cases[] = {
      {"before a room", &room, RowPoint(list, room, 0.5, 3) - QPoint(0, 2), kDropBefore},
      {"into a group", &group, RowPoint(list, group, 0.75, 3), kDropAsChild},
      {"outside", nullptr, QPoint(), kDropRefused},
  };
  ASSERT_TRUE(Send<QDragEnterEvent>(list, cases[0].Point, *data));
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Position);
    if (c.Target) {
      Send<QDragMoveEvent>(list, c.Point, *data);
    } else {
      QDragLeaveEvent leave;
      QApplication::sendEvent(list.viewport(), &leave);
    }
    ASSERT_EQ(list.Drag().DropMode(), c.Mode);
    grab();
    for (const TTreeListNode* node : {&dragged, &room, &group}) {
      SCOPED_TRACE(node->Line()->GetCaption());
      const bool target = node == c.Target;
      const bool child = target && c.Mode == kDropAsChild;
      EXPECT_EQ(otherCell(*node), child ? rowSelection : base);
      EXPECT_EQ(focusedCell(*node), lone(child ? selection : base, target));
    }
  }
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(shot.save(QString(HQZ_SHOT_DIR) + "/tree_list_refused_drag.png", "PNG"));
  list.Drag().EndDrag();
}

}  // namespace
}  // namespace hqz

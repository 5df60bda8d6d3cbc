// Filling a tree list of 20 000 lines on four levels (floors, zones, groups,
// rooms) over a record of three columns, expanded, and painting its first
// screen, beside a QStandardItemModel with the same texts in a plain
// QTreeView; on Qt's offscreen platform. The tree list should stay within
// three times the plain view.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardItemModel>
#include <QTreeView>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench_app.h"
#include "controls/gui/trees/tree_list.h"
#include "controls/trees/tree_list_data.h"
#include "core/gui/qt_canvas.h"
#include "records/binding/record.h"
#include "records/fields/field_string.h"

namespace {

using namespace hqz;

using bench::App;

constexpr int kLines = 20000;

class TBenchLine : public TLinesItem {
 public:
  TBenchLine(std::string caption, int32_t level) : caption_(std::move(caption)), level_(level) {}
  ~TBenchLine() override {
    if (node_) node_->ItemDestroyed();
  }
  std::string GetCaption() const override { return caption_; }
  int32_t GetTreeLevel() const override { return level_; }
  void SetTreeLevel(int32_t level) override { level_ = level; }
  int32_t GetStructureLevel() const override { return level_; }
  ITreeNode* GetTreeNode() const override { return node_; }
  void SetTreeNode(ITreeNode* node) override { node_ = node; }

 private:
  std::string caption_;
  int32_t level_;
  ITreeNode* node_ = nullptr;
};

// Every 1000th line a floor, every 250th a zone, every 25th a group, the rest rooms.
int32_t LevelOf(int i) { return i % 1000 == 0 ? 0 : i % 250 == 0 ? 1 : i % 25 == 0 ? 2 : 3; }

struct TBenchBuilding {
  TBenchBuilding() {
    record = module.CreateComponent<TQKDBRecord>("R_Bench");
    auto* symbol = module.CreateComponent<TPropertyStringField>("PF_Symbol");
    symbol->SetValueProperty("Caption");
    symbol->SetTabCaption("Symbol");
    symbol->SetRecord(record);
    for (const char* name : {"Moc", "Uwagi"}) {
      auto* field = module.CreateComponent<TDataStringField>(std::string("PF_") + name);
      field->SetTabCaption(name);
      field->SetAsString(name);
      field->SetRecord(record);
    }
    for (int i = 0; i < kLines; ++i) {
      lines.push_back(std::make_unique<TBenchLine>("Pozycja " + std::to_string(i), LevelOf(i)));
      data.InsertLine(lines.back().get());
    }
    data.SetQKDBColumnsRecord(record);
  }
  TComponent module;
  TQKDBRecord* record = nullptr;
  std::vector<std::unique_ptr<TBenchLine>> lines;
  TQKTreeListData data;
};

void BM_FillTreeList(benchmark::State& state) {
  App();
  TBenchBuilding building;
  for (auto _ : state) {
    TQKcxTreeList tree;
    tree.resize(800, 600);
    tree.SetTreeListData(&building.data);
    tree.expandAll();
    tree.show();
    tree.repaint();
    QApplication::processEvents();
    tree.SetTreeListData(nullptr);
  }
}
BENCHMARK(BM_FillTreeList)->Unit(benchmark::kMillisecond);

void BM_FillStandardItemTree(benchmark::State& state) {
  App();
  TBenchBuilding building;
  for (auto _ : state) {
    QStandardItemModel model;
    model.setHorizontalHeaderLabels({"Symbol", "Moc", "Uwagi"});
    std::vector<QStandardItem*> last(4, nullptr);
    int previous = -1;
    for (int i = 0; i < kLines; ++i) {
      // One level deeper at most, as the tree list's data places them.
      const int level = std::min(LevelOf(i), previous + 1);
      previous = level;
      QStandardItem* parent = level == 0 ? model.invisibleRootItem() : last[static_cast<size_t>(level - 1)];
      parent->appendRow({new QStandardItem(ToQString(building.lines[static_cast<size_t>(i)]->GetCaption())),
                         new QStandardItem("Moc"), new QStandardItem("Uwagi")});
      last[static_cast<size_t>(level)] = parent->child(parent->rowCount() - 1);
    }
    QTreeView view;
    view.setUniformRowHeights(true);
    view.resize(800, 600);
    view.setModel(&model);
    view.expandAll();
    view.show();
    view.repaint();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_FillStandardItemTree)->Unit(benchmark::kMillisecond);

}  // namespace

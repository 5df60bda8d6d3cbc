#pragma once
// A building's structure as tree-list nodes for the tests of dragging:
// lines that answer their structure level and keep their node and tree
// level as a building part's line does.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controls/trees/tree_list_node.h"
#include "core/drawing/canvas.h"

namespace hqz {

// A line of the building structure: floor 0, zone 1, room group 2, room 3.
class TStructureLine : public TLinesItem {
 public:
  TStructureLine(std::string caption, int32_t structureLevel)
      : caption_(std::move(caption)), structureLevel_(structureLevel) {}
  std::string GetCaption() const override { return caption_; }
  int32_t GetStructureLevel() const override { return structureLevel_; }
  int32_t GetTreeLevel() const override { return treeLevel_; }
  void SetTreeLevel(int32_t level) override { treeLevel_ = level; }
  ITreeNode* GetTreeNode() const override { return node_; }
  void SetTreeNode(ITreeNode* node) override { node_ = node; }
  const TBitmap* GetGlyph() override { return Glyph.Empty() ? nullptr : &Glyph; }

  TBitmap Glyph;  // none while empty

 private:
  std::string caption_;
  int32_t structureLevel_;
  int32_t treeLevel_ = -1;
  ITreeNode* node_ = nullptr;
};

// F1 > Z1 > (G1 > R1 R2 R3) (G2 > R4 R5 R6); F2 > R7 R8 (rooms right under
// the floor); every node expanded.
class TBuildingTree {
  std::vector<std::unique_ptr<TStructureLine>> lines_;  // outlive the nodes: declared first

 public:
  TBuildingTree() {
    TTreeListNode& f1 = Add(root, "F1", 0);
    TTreeListNode& z1 = Add(f1, "Z1", 1);
    TTreeListNode& g1 = Add(z1, "G1", 2);
    for (const char* room : {"R1", "R2", "R3"}) Add(g1, room, 3);
    TTreeListNode& g2 = Add(z1, "G2", 2);
    for (const char* room : {"R4", "R5", "R6"}) Add(g2, room, 3);
    TTreeListNode& f2 = Add(root, "F2", 0);
    for (const char* room : {"R7", "R8"}) Add(f2, room, 3);
  }
  TTreeListNode* operator[](const std::string& name) const { return nodes_.at(name); }
  std::vector<TTreeListNode*> Nodes(const std::vector<std::string>& names) const {
    std::vector<TTreeListNode*> nodes;
    for (const std::string& name : names) nodes.push_back(nodes_.at(name));
    return nodes;
  }
  // The tree as text: F1(Z1(...)),F2(...).
  static std::string Dump(const TTreeListNode& node) {
    std::string text;
    for (const auto& child : node.Children()) {
      if (!text.empty()) text += ",";
      text += child->Line()->GetCaption();
      if (child->HasChildren()) text += "(" + Dump(*child) + ")";
    }
    return text;
  }
  std::string Dump() const { return Dump(root); }

  TTreeListNodes root;

  // A new last child of Parent named Name (its caption), expanded.
  TTreeListNode& Add(TTreeListNode& parent, const std::string& name, int32_t structureLevel) {
    lines_.push_back(std::make_unique<TStructureLine>(name, structureLevel));
    TTreeListNode& node = parent.AddChild(lines_.back().get());
    node.Expanded = true;
    nodes_[name] = &node;
    return node;
  }

 private:
  std::map<std::string, TTreeListNode*> nodes_;
};

}  // namespace hqz

#include "core/collections/tree_item.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "core/base/codepage.h"
#include "core/collections/core_classes.h"
#include "core/stream/object_stream.h"
#include "core/text/string_table.h"

namespace hqz {
namespace {

// A tree item that counts its live instances.
class TNode : public TCustomTreeItem {
  HQZ_CLASS(TNode)
 public:
  static inline int Live = 0;
  std::string Name;
  TNode() { ++Live; }
  explicit TNode(std::string name, int32_t captionId = kNoValueInt, int32_t hintId = kNoValueInt)
      : TCustomTreeItem(captionId, hintId), Name(std::move(name)) {
    ++Live;
  }
  ~TNode() override { --Live; }
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override {
    TCustomTreeItem::GetCopy(dest);
    static_cast<TNode&>(*dest).Name = Name;
  }
};

// An object that links can stand for.
class TTarget : public TLinesItem {
  HQZ_CLASS(TTarget)
 public:
  std::string Symbol, Caption;
  int32_t Released = 0;
  std::string GetSymbol() const override { return Symbol; }
  std::string GetCaption() const override { return Caption; }
  bool GetVisible() const override { return false; }
  int32_t GetTreeLevel() const override { return 3; }
  void SetVisible(bool) override { ADD_FAILURE() << "setters are not passed on"; }
  void ReleaseContents() override { ++Released; }
  void Load(TObjectStream& s) override { Symbol = s.ReadStr(); }
  void Store(TObjectStream& s) const override { s.WriteStr(Symbol); }
  void Load16(TObjectStream& s) override { Symbol = s.ReadStr8(); }
  void Store16(TObjectStream& s) const override {
    s.WriteByte(static_cast<uint8_t>(Symbol.size()));
    s.Write(Symbol.data(), Symbol.size());
  }
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override {
    if (!dest) dest = std::make_unique<TTarget>();
    TLinesItem::GetCopy(dest);
    static_cast<TTarget&>(*dest).Symbol = Symbol;
  }
};

HQZ_DEFINE_CLASS(TNode, TCustomTreeItem)
HQZ_DEFINE_CLASS(TTarget, TLinesItem, .Code = 0x0100AD01, .Code16 = 0x2101)

std::string Names(const TCustomTreeItem& item) {
  std::string s;
  for (int32_t i = 0; i < item.GetChildCount(); ++i) s += static_cast<TNode*>(item.Child(i))->Name;
  return s;
}

class TreeItem : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterCoreClasses();
    RegisterStreamable(TTarget::StaticClass());
    TNode::Live = 0;
    savedTexts_ = StringTable();
  }
  void TearDown() override {
    EXPECT_EQ(TNode::Live, 0) << "nodes leaked or freed twice";
    StringTable() = savedTexts_;
  }

 private:
  TStringTable savedTexts_;
};

// Inserts a new node under Parent at Index; the node as inserted.
TNode* Child(TCustomTreeItem& parent, int32_t index, const char* name) {
  auto node = std::make_unique<TNode>(name);
  TNode* p = node.get();
  parent.InsertChild(index, std::move(node));
  return p;
}

TEST_F(TreeItem, ParentsAndChildren) {
  auto root = std::make_unique<TNode>("r");
  TNode* b = Child(*root, 0, "b");
  TNode* a = Child(*root, 0, "a");
  auto owned = std::make_unique<TNode>("c");
  TNode* c = owned.get();
  TCustomTreeItem::AddChildTo(a, std::move(owned));
  EXPECT_EQ(Names(*root), "ab");
  EXPECT_EQ(c->Parent(), a);
  EXPECT_EQ(c->GetLevel(), 2);
  EXPECT_EQ(root->GetLevel(), 0);
  EXPECT_EQ(root->Id, -1);

  EXPECT_EQ(c->SetParent(a), nullptr);  // the current parent: nothing changes
  EXPECT_EQ(a->GetChildCount(), 1);
  c->SetParent(b);
  EXPECT_EQ(a->GetChildCount(), 0);
  EXPECT_EQ(Names(*b), "c");
  c->SetParent(root.get());
  EXPECT_EQ(Names(*root), "abc");
  EXPECT_EQ(b->GetChildCount(), 0);
  EXPECT_EQ(c->Parent(), root.get());

  // An item listed under a parent is not inserted a second time, a root is
  // handed over rather than moved, and no item goes under its own subtree.
  EXPECT_THROW(b->InsertChild(0, std::unique_ptr<TCustomTreeItem>(c)), EListError);
  EXPECT_THROW(TNode("x").SetParent(a), EListError);
  TNode* a1 = Child(*a, 0, "a1");
  EXPECT_THROW(a->SetParent(a1), EListError);
  EXPECT_THROW(a->SetParent(a), EListError);
  EXPECT_EQ(Names(*root), "abc");
  EXPECT_EQ(c->Parent(), root.get());

  // Detaching hands the item to the caller.
  std::unique_ptr<TCustomTreeItem> detached = b->SetParent(nullptr);
  EXPECT_EQ(detached.get(), b);
  EXPECT_EQ(Names(*root), "ac");
  EXPECT_EQ(b->Parent(), nullptr);
  detached.reset();

  // Freeing the root frees the subtree.
  Child(*c, 0, "d");
  root.reset();
  EXPECT_EQ(TNode::Live, 0);
}

TEST_F(TreeItem, CaptionsHintsAndSymbols) {
  StringTable().Set(60001, ToCp1250("Ściany"));
  StringTable().Set(60002, ToCp1250("!Lx¤Walls!l of the room\r\nmore"));
  TNode withTexts("n", 60001, 60002);
  EXPECT_EQ(withTexts.GetCaption(), ToCp1250("Ściany"));
  EXPECT_EQ(withTexts.GetHint(), ToCp1250("!Lx¤Walls!l of the room\r\nmore"));
  EXPECT_EQ(withTexts.GetHintFirstLine(), "Walls of the room");
  TNode captionOnly("n", 60001, -1);
  EXPECT_EQ(captionOnly.GetHint(), ToCp1250("Ściany"));
  TNode none("n");
  EXPECT_EQ(none.GetCaption(), "");
  EXPECT_EQ(GetPropValue(withTexts, "Caption").AsString(), ToCp1250("Ściany"));

  // A node's Symbol is its parent's; empty for a root.
  TTreeItemObjectLink root;
  TTarget target;
  target.Symbol = "SYM";
  root.LinkedObject = &target;
  TNode* child = Child(root, 0, "c");
  EXPECT_EQ(child->GetSymbol(), "SYM");
  EXPECT_EQ(none.GetSymbol(), "");
}

TEST_F(TreeItem, WalksAndFlattening) {
  TNode root("r");
  TNode* a = Child(root, 0, "a");
  Child(*a, 0, "a1");
  Child(root, 1, "b");

  std::string walk;
  root.ForEachSubItem(0, 0, false, [&](int32_t level, TLinesItem& item) {
    walk += static_cast<TNode&>(item).Name + std::to_string(level) + " ";
  });
  EXPECT_EQ(walk, "r0 a1 a12 b1 ");
  walk.clear();
  root.ForEachSubItem(0, 0, true, [&](int32_t level, TLinesItem& item) {
    walk += static_cast<TNode&>(item).Name + std::to_string(level) + " ";
  });
  EXPECT_EQ(walk, "a1 a12 b1 ");

  TItemRefs flat;
  root.AddToCollection(flat);
  ASSERT_EQ(flat.size(), 4u);
  EXPECT_EQ(static_cast<TNode*>(flat[2])->Name, "a1");
}

TEST_F(TreeItem, CopiesHaveTheIdAndChildrenButNoCaption) {
  TNode root("r", 60001, 60002);
  root.Id = 77;
  TNode* a = Child(root, 0, "a");
  Child(*a, 0, "a1");

  std::unique_ptr<TStreamableObject> dest;
  root.GetCopy(dest);
  auto& copy = dynamic_cast<TNode&>(*dest);
  EXPECT_EQ(copy.Id, 77);
  EXPECT_EQ(copy.Name, "r");
  EXPECT_LT(copy.CaptionId, 0);
  EXPECT_LT(copy.HintId, 0);
  ASSERT_EQ(copy.GetChildCount(), 1);
  auto* copiedA = static_cast<TNode*>(copy.Child(0));
  EXPECT_NE(copiedA, a);
  EXPECT_EQ(Names(*copiedA), "a1");
  // The copied children hang under the copy.
  EXPECT_EQ(copiedA->Parent(), &copy);
  EXPECT_EQ(copiedA->GetLevel(), 1);
  EXPECT_EQ(TNode::Live, 6);
}

TEST_F(TreeItem, LinksMirrorASubtree) {
  TNode root("r");
  TNode* a = Child(root, 0, "a");
  TNode* b = Child(root, 1, "b");

  std::unique_ptr<TLinesItem> links = root.AddLink(nullptr);
  auto* top = dynamic_cast<TTreeItemObjectLink*>(links.get());
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->LinkedObject, &root);
  EXPECT_EQ(top->Parent(), nullptr);
  ASSERT_EQ(top->GetChildCount(), 2);
  EXPECT_EQ(static_cast<TTreeItemObjectLink*>(top->Child(0))->LinkedObject, a);
  EXPECT_EQ(static_cast<TTreeItemObjectLink*>(top->Child(1))->LinkedObject, b);
  EXPECT_LT(top->CaptionId, 0);

  // A link under a given parent belongs to it.
  TTreeItemObjectLink holder;
  EXPECT_EQ(a->AddLink(&holder), nullptr);
  ASSERT_EQ(holder.GetChildCount(), 1);
  EXPECT_EQ(static_cast<TTreeItemObjectLink*>(holder.Child(0))->LinkedObject, a);
  links.reset();
  EXPECT_EQ(TNode::Live, 3);
}

TEST_F(TreeItem, LinksAnswerForTheLinkedObject) {
  StringTable().Set(60001, ToCp1250("!Lx¤Ściany!l"));
  StringTable().Set(60002, "a hint of its own");
  TTreeItemObjectLink link;
  // Without an object: the item defaults, and its own caption, also as its hint.
  EXPECT_TRUE(link.GetVisible());
  EXPECT_EQ(link.GetSymbol(), "");
  EXPECT_EQ(link.GetOwnerItem(), nullptr);
  TTreeItemObjectLink captioned(60001, 60002);
  EXPECT_EQ(captioned.GetHint(), ToCp1250("!Lx¤Ściany!l"));
  EXPECT_EQ(captioned.GetPlainCaption(), ToCp1250("Ściany"));
  EXPECT_EQ(captioned.GetHintFirstLine(), ToCp1250("Ściany"));

  TTarget target;
  target.Symbol = "T1";
  target.Caption = ToCp1250("!Lx¤Target!l");
  link.SetOwnerItem(&target);
  EXPECT_EQ(link.LinkedObject, &target);
  EXPECT_FALSE(link.GetVisible());
  EXPECT_EQ(link.GetTreeLevel(), 3);
  EXPECT_EQ(link.GetSymbol(), "T1");
  EXPECT_EQ(link.GetDisplaySymbol(), "T1");
  EXPECT_EQ(link.GetPlainCaption(), "Target");
  EXPECT_EQ(link.GetHint(), ToCp1250("!Lx¤Target!l"));
  EXPECT_EQ(link.GetId(), target.GetId());
  EXPECT_EQ(GetPropValue(link, "Symbol").AsString(), "T1");
  EXPECT_TRUE(SetPropValue(link, "Visible", true));  // not passed on
  // Releasing the link's contents reaches the linked object.
  link.ReleaseContents();
  EXPECT_EQ(target.Released, 1);
}

TEST_F(TreeItem, LinkStreamForms) {
  TTarget target;
  target.Symbol = "AB";
  TTreeItemObjectLink link;
  link.LinkedObject = &target;
  auto s = TObjectStream::CreateMemory();
  s->Put(link);
  s->Put16(link);
  EXPECT_EQ(s->MemoryData(), std::string("\x9B\x00\x00\x00\x01\xAD\x00\x01\x02\x00"
                                         "AB"
                                         "\x9B\x00\x01\x21\x02"
                                         "AB",
                                         19));
  s->SetPosition(0);
  auto back = s->GetAs<TTreeItemObjectLink>();
  ASSERT_NE(back->LinkedObject, nullptr);
  EXPECT_EQ(back->GetSymbol(), "AB");
  auto back16 = s->Checked<TTreeItemObjectLink>(s->Get16());
  EXPECT_EQ(back16->GetSymbol(), "AB");
  // A copy is a link to the same object; of an object the link read and owns,
  // the copy owns a copy.
  std::unique_ptr<TStreamableObject> copy = CopyObject(link);
  auto& linkCopy = dynamic_cast<TTreeItemObjectLink&>(*copy);
  EXPECT_EQ(linkCopy.LinkedObject, &target);
  EXPECT_EQ(linkCopy.TakeLoadedObject(), nullptr);
  std::unique_ptr<TStreamableObject> readCopy = CopyObject(*back);
  auto& readLinkCopy = dynamic_cast<TTreeItemObjectLink&>(*readCopy);
  EXPECT_NE(readLinkCopy.LinkedObject, back->LinkedObject);
  EXPECT_EQ(readLinkCopy.GetSymbol(), "AB");
  // The object a link read is its own until taken over.
  std::unique_ptr<TStreamableObject> taken = back->TakeLoadedObject();
  EXPECT_EQ(taken.get(), back->LinkedObject);
  back.reset();
  taken.reset();
  EXPECT_EQ(readLinkCopy.GetSymbol(), "AB");

  TTreeItemObjectLink empty;
  try {
    s->Put(empty);
    FAIL() << "no error";
  } catch (const EObjectStream& e) {
    EXPECT_EQ(e.Message(), "StreamableObject object not assigned to TTreeItemObjectLink");
  }
  // Links to links nest only so deep.
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += std::string("\x9B\x00\x00\x00", 4);
  auto d = TObjectStream::CreateMemory(deep);
  EXPECT_THROW(d->Get(), EReadError);
}

}  // namespace
}  // namespace hqz

#include "core/collections/undo_stack.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace hqz::test {
namespace {

// Counts its live instances, so that a test sees exactly what was freed.
class TLiveUndoItem : public TCustomUndoItem {
 public:
  static inline int Live = 0;
  int Id = 0;
  explicit TLiveUndoItem(int id) : Id(id) { ++Live; }
  ~TLiveUndoItem() override { --Live; }
};

class TNamedUndoItem : public TCustomUndoItem {
 public:
  void GetCaption(std::string& text) const override { text = "Pisanie tekstu"; }
};

// A stack whose freeing of one chosen item raises, in FreeItem or in Notify.
class TFailingStack : public TCustomUndoRedo {
 public:
  using TCustomUndoRedo::TCustomUndoRedo;
  int FailingId = 0;
  bool FailInNotify = false;
  std::string Freed;

  void Notify(TStreamableObject* item, bool removed) override {
    if (removed && FailInNotify && Id(item) == FailingId) throw Exception("notify failed");
  }
  void FreeItem(std::unique_ptr<TStreamableObject> item) override {
    const int id = Id(item.get());
    Freed += std::to_string(id);
    item.reset();
    if (!FailInNotify && id == FailingId) throw Exception("free failed");
  }

 private:
  static int Id(TStreamableObject* item) { return static_cast<TLiveUndoItem*>(item)->Id; }
};

// An edited object, as a table or a picture would be.
class TEditedObject : public TStreamableObject, public TUndoTarget {
 public:
  TEditedObject() = default;
  TEditedObject(const TEditedObject& other) : TStreamableObject(), TUndoTarget(other) {}
  TEditedObject& operator=(const TEditedObject& other) {
    TUndoTarget::operator=(other);
    return *this;
  }
};

class UndoStack : public ::testing::Test {
 protected:
  void SetUp() override { TLiveUndoItem::Live = 0; }
  void TearDown() override { EXPECT_EQ(TLiveUndoItem::Live, 0); }
};

TEST_F(UndoStack, NewStackIsEmptyAndBoundToItsOwner) {
  TEditedObject table;
  TCustomUndoRedo stack(&table);
  EXPECT_EQ(stack.Owner(), &table);
  EXPECT_FALSE(stack.CanUndo());
  EXPECT_EQ(stack.Count(), 0);
  EXPECT_EQ(stack.Limit(), 100);
  EXPECT_FALSE(stack.Suspended);
  EXPECT_FALSE(stack.Busy);
  EXPECT_EQ(stack.GetClassNameStr(), "TCustomUndoRedo");
  EXPECT_TRUE(stack.ClassType().InheritsFrom(TObjectCollection::StaticClass()));

  TCustomUndoRedo unbound;
  EXPECT_EQ(unbound.Owner(), nullptr);
  EXPECT_FALSE(unbound.CanUndo());
}

TEST_F(UndoStack, CanUndoFollowsTheItemsAndClearFreesThem) {
  TEditedObject table;
  TCustomUndoRedo stack(&table);
  stack.Insert(std::make_unique<TLiveUndoItem>(1));
  EXPECT_TRUE(stack.CanUndo());
  auto* newest = stack.Add(std::make_unique<TLiveUndoItem>(2));
  EXPECT_EQ(stack.Top(), newest);
  EXPECT_EQ(TLiveUndoItem::Live, 2);

  stack.Clear();
  EXPECT_FALSE(stack.CanUndo());
  EXPECT_EQ(stack.Count(), 0);
  EXPECT_EQ(TLiveUndoItem::Live, 0);
  EXPECT_EQ(stack.Owner(), &table);

  stack.Clear();  // an empty stack stays empty
  EXPECT_FALSE(stack.CanUndo());
}

TEST_F(UndoStack, TheStackOwnsItsItems) {
  {
    TCustomUndoRedo stack;
    for (int i = 0; i < 150; ++i) stack.Insert(std::make_unique<TLiveUndoItem>(i));
    EXPECT_EQ(stack.Count(), 150);  // no depth limit in the base
    EXPECT_EQ(TLiveUndoItem::Live, 150);
  }
  EXPECT_EQ(TLiveUndoItem::Live, 0);
}

// Freeing the third of five items raises: the stack ends empty, Clear does
// not raise, and every item is freed once, the ones after the failing one too.
TEST_F(UndoStack, ClearLeavesAnEmptyStackWhenFreeingAnItemFails) {
  struct TCase {
    const char* name;
    bool failInNotify;
    const char* freed;  // the items that passed through FreeItem, in order
  };
  const TCase cases[] = {
      {"FreeItem raises", false, "12345"},
      {"Notify raises", true, "1245"},  // the failing item is freed without FreeItem
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TEditedObject picture;
    TFailingStack stack(&picture);
    stack.FailingId = 3;
    stack.FailInNotify = c.failInNotify;
    for (int id = 1; id <= 5; ++id) stack.Insert(std::make_unique<TLiveUndoItem>(id));

    EXPECT_NO_THROW(stack.Clear());
    EXPECT_FALSE(stack.CanUndo());
    EXPECT_EQ(stack.Count(), 0);
    EXPECT_EQ(TLiveUndoItem::Live, 0);
    EXPECT_EQ(stack.Freed, c.freed);

    // The stack stays usable.
    stack.FailingId = 0;
    stack.Insert(std::make_unique<TLiveUndoItem>(6));
    EXPECT_TRUE(stack.CanUndo());
    stack.Clear();
    EXPECT_EQ(TLiveUndoItem::Live, 0);
  }
}

TEST_F(UndoStack, ItemCaptionAndHint) {
  std::string text = "old";
  TCustomUndoItem plain;
  plain.GetCaption(text);
  EXPECT_EQ(text, "???");
  text = "old";
  plain.GetHint(text);
  EXPECT_EQ(text, "???");

  // The hint follows a descendant's caption.
  TNamedUndoItem named;
  named.GetHint(text);
  EXPECT_EQ(text, "Pisanie tekstu");

  EXPECT_EQ(plain.GetRegistrationCode(), 0u);  // undo steps are never written to streams
}

// Stacks may be handed to other owners and outlive the object they edit:
// they must not keep pointing at it.
TEST_F(UndoStack, StacksOutlivingTheirOwnerAreUnbound) {
  auto table = std::make_unique<TEditedObject>();
  TCustomUndoRedo undo(table.get());
  auto redo = std::make_unique<TCustomUndoRedo>(table.get());
  auto dropped = std::make_unique<TCustomUndoRedo>(table.get());
  undo.Insert(std::make_unique<TLiveUndoItem>(1));

  dropped.reset();  // a stack freed first unbinds itself
  table.reset();

  EXPECT_EQ(undo.Owner(), nullptr);
  EXPECT_EQ(redo->Owner(), nullptr);
  EXPECT_TRUE(undo.CanUndo());  // the steps remain the stack's to free
  redo.reset();
  undo.Clear();
}

TEST_F(UndoStack, CopiesOfAnOwnerDoNotTakeItsStacks) {
  auto table = std::make_unique<TEditedObject>();
  auto other = std::make_unique<TEditedObject>();
  TCustomUndoRedo undo(table.get());
  TCustomUndoRedo otherUndo(other.get());
  { TEditedObject copy(*table); }  // destroying a copy leaves the original's stack bound
  EXPECT_EQ(undo.Owner(), table.get());

  *other = *table;  // assignment neither takes the stacks nor drops its own
  EXPECT_EQ(otherUndo.Owner(), other.get());
  other.reset();
  EXPECT_EQ(otherUndo.Owner(), nullptr);
  EXPECT_EQ(undo.Owner(), table.get());
}

}  // namespace
}  // namespace hqz::test

/*
 * Exercises the tree of view-format nodes: which devices a node shows on, how changes travel to
 * its descendants, and how the visibility values are saved and loaded. The fixture builds a root
 * with two children over named components, and its Saved and Load helpers pass the whole tree
 * through a memory stream. Entries in that stream are matched to nodes by path and class id, so
 * component names, node classes and byte offsets in these tests depend on one another. Separate
 * tests cover the visibility bit rules, the per-device item lists and the class ids used for
 * streaming.
 */
#include "records/views/view_format.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/drawing/image_list.h"
#include "core/objects/component.h"
#include "core/stream/object_stream.h"
#include "records/binding/record_view_format.h"
#include "records/lookups/lookup_item.h"
#include "records/records_classes.h"
#include "records/records_startup.h"
#include "records/tables/tab_view_format.h"
#include "records/views/view_format_images.h"
#include "records/views/view_format_link.h"
#include "records/views/visible_items.h"
#include "support/message_test.h"
#include "support/test_bytes.h"

namespace hqz {
namespace {

using test::Bytes;
using test::Hex;
using TNode = TCustomItemViewVisibilityFormat;

// A visibility node that counts how often it heard of a visibility change.
class TCountingNode : public TCustomObjectViewVisibilityFormat {
  HQZ_CLASS(TCountingNode)
 public:
  using TCustomObjectViewVisibilityFormat::TCustomObjectViewVisibilityFormat;
  // Starts at 0 and is never reset, so a test compares the running total since the node was built.
  int Changes = 0;
  void VisibilityChanged() override { ++Changes; }
};
HQZ_DEFINE_CLASS(TCountingNode, TCustomObjectViewVisibilityFormat)

// A field with a caption that stores one integer per node.
class TValueField : public TComponent, public IViewFormatValueField {
  HQZ_CLASS(TValueField)
 public:
  static void Publish(TPropertyTable& t) { t.String("Caption", &TValueField::GetCaption); }
  std::string GetCaption() const { return "Width"; }
  // Held by the field itself: both methods below ignore the node they are given, so nodes on the
  // same field would share this number.
  int32_t Value = 0;
  void StoreValueFor(TObjectStream& s, TStreamableObject*) override {
    // The tag byte 3 goes in front of the integer, five bytes in all. LoadValueFor leaves Value as
    // it was when it reads another tag.
    s.WriteByte(3);
    s.WriteInteger(Value);
  }
  void LoadValueFor(TObjectStream& s, TStreamableObject*) override {
    if (s.ReadByte() == 3) Value = s.ReadInteger();
  }
};
HQZ_DEFINE_CLASS(TValueField, TComponent)

class TDM_Test : public TComponent {
  HQZ_CLASS(TDM_Test)
};
HQZ_DEFINE_CLASS(TDM_Test, TComponent)

TEST(ViewFormatRulesTest, EveryNodeHasAnImageAndEveryDeviceAGlyph) {
  const TImageList& images = FormatEditorImages();
  // The fallback image is the last one, so kFormatImageOther serves both as an index and as the
  // upper bound of the usable indexes.
  ASSERT_EQ(images.Count(), kFormatImageOther + 1);
  TCustomItemViewFormat node;
  for (const int32_t index : {0, 3, 6, kFormatImageOther}) {
    node.Index = index;
    // Addresses are compared, not pictures: GetBitmap has to hand out a reference into the shared
    // list rather than a copy.
    EXPECT_EQ(&node.GetBitmap(), &images.Image(index));
  }
  // A table's units (101), a negative index and no index fall back to the last image.
  for (const int32_t index : {101, -1, kNoValueInt}) {
    node.Index = index;
    EXPECT_EQ(&node.GetBitmap(), &images.Image(kFormatImageOther)) << index;
  }
  // Compares each pair once, so two indexes showing the same picture would be reported with both
  // numbers.
  for (int i = 0; i < images.Count(); ++i)
    for (int j = i + 1; j < images.Count(); ++j) EXPECT_NE(images.Image(i), images.Image(j)) << i << " " << j;
  for (const TDisplayDevice device : {iv_All, iv_Screen, iv_Printer, iv_File, iv_Excel})
    EXPECT_NE(DeviceGlyph(device), DeviceGlyph(iv_No)) << device;
  EXPECT_EQ(DeviceGlyph(iv_Printer).Width(), 16);
}

TEST(ViewFormatRulesTest, DeviceVisible) {
  // VisBit turns a device into its bit in the mask. iv_All is a bit of its own, not the sum of the
  // devices, which is why a mask holding it alone still answers true for iv_Excel below.
  const uint16_t screen = VisBit(iv_Screen), all = VisBit(iv_All), no = VisBit(iv_No);
  EXPECT_TRUE(DeviceVisible(screen, iv_Screen));
  EXPECT_FALSE(DeviceVisible(screen, iv_Printer));
  EXPECT_TRUE(DeviceVisible(screen, iv_All));  // any one device
  EXPECT_FALSE(DeviceVisible(0, iv_All));
  EXPECT_TRUE(DeviceVisible(all, iv_Excel));
  // iv_No outranks the other bits: even with iv_All and the screen's own bit set, the node is
  // hidden.
  EXPECT_FALSE(DeviceVisible(all | screen | no, iv_Screen));
  EXPECT_FALSE(DeviceVisible(kDefaultVisibility, iv_No));
}

TEST(ViewFormatRulesTest, VisibilitySetters) {
  struct TCase {
    const char* what;
    uint8_t start;
    std::function<void(TNode&)> change;
    uint8_t expected;
  };
  // The masks add up from iv_All 1, iv_No 2, iv_Screen 4, iv_Printer 8, and 16 and 32 for the two
  // remaining devices. So 61 is everything but iv_No, and clearing the printer gives 61 - 8 - 1 =
  // 52, because iv_All cannot stay once a device is off. Setting the printer again gives 60, not
  // 61. iv_No never remains beside a device: which of them gives way depends on what is newly set,
  // as the cases 2 to 8 and 60 to 2 show.
  const TCase cases[] = {
      {"IVNo keeps only iv_No", 61, [](TNode& n) { n.SetIVNo(true); }, 2},
      {"clearing a device drops iv_All", 61, [](TNode& n) { n.SetIVPrinter(false); }, 52},
      {"setting it again does not bring iv_All back", 52, [](TNode& n) { n.SetIVPrinter(true); }, 60},
      {"IVAll sets every device", 4, [](TNode& n) { n.SetIVAll(true); }, 61},
      {"IVAll off", 61, [](TNode& n) { n.SetIVAll(false); }, 60},
      {"IVNo off", 2, [](TNode& n) { n.SetIVNo(false); }, 0},
      {"a device added to iv_No alone", 2, [](TNode& n) { n.SetIVScreen(true); }, 4},
      {"a value of iv_No and a device", 2, [](TNode& n) { n.SetVisibility(2 | 8); }, 8},
      {"the current device added to iv_No alone", 2, [](TNode& n) { n.SetVisibleOnCurrentDevice(true); }, 4},
      {"the current device removed", 61, [](TNode& n) { n.SetVisibleOnCurrentDevice(false); }, 56},
      {"the current device added", 48, [](TNode& n) { n.SetVisibleOnCurrentDevice(true); }, 52},
      {"iv_All with iv_No", 4, [](TNode& n) { n.SetVisibility(3); }, 61},
      {"only iv_No newly set", 60, [](TNode& n) { n.SetVisibility(62); }, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TNode node;
    node.SetVisibility(c.start);
    // SetVisibility applies the rules too, so this makes sure that the start mask was taken
    // unchanged before the step under test runs.
    ASSERT_EQ(node.GetVisibility(), c.start);
    c.change(node);
    EXPECT_EQ(node.GetVisibility(), c.expected);
  }
}

TEST(ViewFormatRulesTest, NewNodesAreVisibleEverywhereAndReadOnlyNodesKeepTheirs) {
  TNode node;
  EXPECT_EQ(node.GetVisibility(), 61);
  EXPECT_TRUE(node.GetIVScreen());
  node.SetIVNo(true);
  for (TDisplayDevice d : {iv_All, iv_Screen, iv_Printer, iv_File, iv_Excel}) EXPECT_FALSE(node.IsVisibleOn(d)) << d;

  TNode fixed;
  // The read-only bit lives in the separate format-control mask, not in the visibility itself. It
  // is added to the bits already there, so that the rest of that mask stays as it was.
  fixed.SetVisibilityInFormatControl(fixed.GetVisibilityInFormatControl() | VisBit(iv_ReadOnly));
  fixed.SetIVNo(true);
  fixed.SetIVScreen(false);
  fixed.SetIVAll(false);
  fixed.SetVisibleOnCurrentDevice(false);
  EXPECT_EQ(fixed.GetVisibility(), 61);
  EXPECT_EQ(fixed.GetVisibilityInFormatControl(), 61 | VisBit(iv_ReadOnly));
  // The result is true although the node keeps 61, so a true from SetPropValue does not tell that
  // the value changed.
  EXPECT_TRUE(SetPropValue(fixed, "IVNo", true));
  EXPECT_EQ(fixed.GetVisibility(), 61);
}

class ViewFormatTreeTest : public test::TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    // The module's name begins the format name of each node, as in "DM_Test.R_Rec". Stored entries
    // carry a checksum of the path, so another name here would change the expected bytes in
    // StoredBytesOfOneNode.
    module.SetName("DM_Test");
    record = module.CreateComponent<TComponent>("R_Rec");
    fieldA = module.CreateComponent<TValueField>("PF_A");
    fieldB = module.CreateComponent<TComponent>("PF_B");
    root = std::make_unique<TCountingNode>(record);
    a = std::make_unique<TCountingNode>(fieldA);
    b = std::make_unique<TCountingNode>(fieldB);
    // AddChild takes a plain pointer and the fixture keeps the ownership. That lets tests reset
    // one node or add nodes living on the stack, which leave their parent when they are destroyed.
    root->AddChild(a.get());
    root->AddChild(b.get());
  }
  std::string Saved() {
    auto s = TObjectStream::CreateMemory();
    root->SaveFormatValues(*s);
    return s->MemoryData();
  }
  // Reads into the existing tree: no nodes are created, and values go to those that match a stored
  // entry.
  void Load(const std::string& bytes) {
    auto s = TObjectStream::CreateMemory(bytes);
    root->LoadFormatValues(*s);
  }

  // Declared before the nodes and therefore destroyed after them, so the components outlive the
  // nodes that refer to them. The raw pointers below are never deleted by the fixture.
  TDM_Test module;
  TComponent* record;
  TValueField* fieldA;
  TComponent* fieldB;
  std::unique_ptr<TCountingNode> root, a, b;
};

TEST_F(ViewFormatTreeTest, NamesDevicesAndChildren) {
  EXPECT_EQ(root->GetFormatName(), "DM_Test.R_Rec");
  a->Index = 3;
  // The index is appended to the component's name without a separator; with no index set, as for
  // the root, nothing is appended.
  EXPECT_EQ(a->GetFormatName(), "DM_Test.PF_A3");
  EXPECT_EQ(TNode().GetFormatName(), "");
  EXPECT_EQ(a->GetCaption(), "Width");  // the component's published caption
  EXPECT_EQ(b->GetCaption(), "");

  EXPECT_EQ(root->GetDevice(), iv_Screen);
  EXPECT_EQ(a->GetDevice(), iv_Screen);
  root->SetDevice(iv_Printer);
  EXPECT_EQ(a->OwnDevice(), iv_Printer);
  b->SetDevice(iv_Excel);
  EXPECT_EQ(b->GetDevice(), iv_Excel);

  EXPECT_EQ(root->GetChildCount(), 2);
  EXPECT_EQ(root->GetChild(1), b.get());
  a->AddChild(root.get());  // no cycles
  a->AddChild(a.get());
  EXPECT_EQ(a->GetChildCount(), 0);
  EXPECT_EQ(root->GetParent(), nullptr);
  EXPECT_EQ(b->GetParent(), root.get());
  b.reset();  // a node that goes away leaves its parent
  EXPECT_EQ(root->GetChildCount(), 1);
  root.reset();
  EXPECT_EQ(a->GetParent(), nullptr);
  // The device is kept in each node, so the one handed down by the root remains after the root is
  // gone.
  EXPECT_EQ(a->GetDevice(), iv_Printer);
}

TEST_F(ViewFormatTreeTest, EveryDescendantTakesTheDevice) {
  TCountingNode grandChild(fieldB);
  a->AddChild(&grandChild);
  root->SetDevice(iv_Screen);
  // Leaves a on the printer and its child on another device, so the root's next call meets a node
  // that needs no change above one that does. Stopping the descent at a would leave the grandchild
  // on iv_Excel.
  a->SetDevice(iv_Printer);
  grandChild.SetDevice(iv_Excel);
  root->SetDevice(iv_Printer);  // a already has it: its child still changes
  EXPECT_EQ(root->OwnDevice(), iv_Printer);
  EXPECT_EQ(a->OwnDevice(), iv_Printer);
  EXPECT_EQ(b->OwnDevice(), iv_Printer);
  EXPECT_EQ(grandChild.OwnDevice(), iv_Printer);
  grandChild.SetDevice(iv_Excel);
  root->SetDevice(iv_Printer);  // the same device on the root reaches the subtree too
  EXPECT_EQ(grandChild.OwnDevice(), iv_Printer);
}

TEST_F(ViewFormatTreeTest, VisibilityChangesReachTheSubtree) {
  root->SetIVFile(false);
  EXPECT_EQ(root->Changes, 1);
  EXPECT_EQ(a->Changes, 1);
  b->SetIVScreen(false);  // no longer visible on its device: not told
  // This single call came from the root's change above; hiding b on the screen, its current
  // device, added none.
  EXPECT_EQ(b->Changes, 1);
  root->SetIVFile(false);  // unchanged
  EXPECT_EQ(root->Changes, 1);
}

TEST_F(ViewFormatTreeTest, SuppressedNodesAndListing) {
  std::vector<std::string> listed;
  auto collect = [&](void*, int32_t level, TCustomItemViewFormat* n) {
    listed.push_back(std::to_string(level) + n->GetFormatName());
  };
  root->ForEachListed(0, false, collect, nullptr);
  EXPECT_EQ(listed, (std::vector<std::string>{"0DM_Test.R_Rec", "1DM_Test.PF_A", "1DM_Test.PF_B"}));

  listed.clear();
  // Takes only the root out of the listing. Its children are still visited and keep level 1, so
  // levels follow the tree and not the rows listed.
  root->SetVisibilityInFormatControl(root->GetVisibilityInFormatControl() | VisBit(iv_DontAddSelf));
  a->Suppressed = true;
  root->ForEachListed(0, false, collect, nullptr);
  EXPECT_EQ(listed, (std::vector<std::string>{"1DM_Test.PF_B"}));
  EXPECT_FALSE(a->IsVisibleOn(iv_Screen));

  TViewFormatObjectLink top;
  // With true as the second argument the root gets its link although iv_DontAddSelf is set; with
  // false, further down, b's link hangs directly under the top.
  root->AddVisibleLinks(top, true, false);
  ASSERT_EQ(top.GetChildCount(), 1);
  auto* rootLink = static_cast<TViewFormatObjectLink*>(top.Child(0));
  ASSERT_EQ(rootLink->GetChildCount(), 1);  // the suppressed node gets no link
  auto* bLink = static_cast<TViewFormatObjectLink*>(rootLink->Child(0));
  EXPECT_EQ(bLink->GetPath(), "DM_Test.R_Rec.DM_Test.PF_B");
  // The cast makes the comparison unsigned on both sides.
  EXPECT_EQ(static_cast<uint32_t>(bLink->GetLinkId()), 0x3D980050u);

  TViewFormatObjectLink listedTop;
  root->AddVisibleLinks(listedTop, false, true);  // without the root's own link
  ASSERT_EQ(listedTop.GetChildCount(), 1);
  EXPECT_EQ(static_cast<TViewFormatObjectLink*>(listedTop.Child(0))->Format(), b.get());
}

TEST_F(ViewFormatTreeTest, StoredBytesOfOneNode) {
  // With the children gone the store holds one entry, which keeps the expected bytes short.
  a.reset();
  b.reset();
  root->SetVisibility(52);
  // The entry starts at offset 12 with its end position, 44 hex or 68, counted from the start of
  // the stream. The fields begin at 28 and take six bytes each: a four-byte key, the tag 06 and a
  // value of 0 or 1. Six of them reach 28 + 36 = 64, and the four-byte end mark closes at 68.
  // Three values are 1, for the three bits in 52 = 4 + 16 + 32.
  EXPECT_EQ(Hex(Saved()),
            "01 00 00 00 01 00 00 00 0A 00 00 00 "  // count, limit, delta
            "44 00 00 00 A0 00 00 00 16 10 2B E4 "  // end, class id 160, CRC of "DM_Test.R_Rec"
            "06 00 00 00 "                          // six fields
            "A7 52 96 AD 06 00 66 55 83 32 06 01 18 42 A9 0F 06 00 "
            "11 20 D9 3C 06 01 3B 36 D3 58 06 01 55 DC 21 E0 06 00 "
            "48 56 46 45");  // the end mark
}

TEST_F(ViewFormatTreeTest, SavedValuesComeBackAfterANodeWasAdded) {
  root->SetVisibility(52);
  a->SetIVNo(true);
  b->SetVisibility(4);
  const std::string bytes = Saved();

  root->SetVisibility(61);
  a->SetVisibility(61);
  b->SetVisibility(61);
  TCountingNode added(module.CreateComponent<TComponent>("PF_New"));
  added.SetVisibility(8);
  // Put in front of the others on purpose: if values were matched by position, the new node would
  // take a's stored value and each later node its neighbour's.
  root->InsertChild(0, &added);
  Load(bytes);
  EXPECT_EQ(root->GetVisibility(), 52);
  EXPECT_EQ(a->GetVisibility(), 2);
  EXPECT_EQ(b->GetVisibility(), 4);
  EXPECT_EQ(added.GetVisibility(), 8);  // no stored values: left alone
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(ViewFormatTreeTest, StoredEntriesThatMatchNoNodeAreSkipped) {
  a->SetVisibility(4);
  b->SetVisibility(8);
  const std::string bytes = Saved();
  b->SetVisibility(61);
  a.reset();
  // Both nodes have the same path, but a was stored with class id 160 and a label answers 170, so
  // the path alone is not enough for a match. Reading must still go on to b's entry after the one
  // it passes over.
  TLabelViewFormat label(fieldA);  // A's path, another class: A's entry is skipped
  root->InsertChild(0, &label);
  Load(bytes);
  EXPECT_EQ(b->GetVisibility(), 8);
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(ViewFormatTreeTest, ADuplicatePathIsReportedOnceAndTheFirstWins) {
  b->SetVisibility(4);
  const std::string bytes = Saved();
  b->SetVisibility(61);
  // Same component and same parent as b, hence the same path. It is added after saving, so the
  // store has one entry for two nodes.
  TCountingNode twin(fieldB);
  root->AddChild(&twin);
  Load(bytes);
  EXPECT_EQ(b->GetVisibility(), 4);
  EXPECT_EQ(twin.GetVisibility(), 61);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.LastText().find("DM_Test.R_Rec.DM_Test.PF_B"), std::string::npos);
}

TEST_F(ViewFormatTreeTest, DamagedStoresRaise) {
  const std::string bytes = Saved();
  // Overwrites bytes without changing the length, so the offsets behind the patch stay valid. They
  // follow the layout in StoredBytesOfOneNode: 0 is the count, 12 the first entry's end position
  // and 64 its end mark.
  auto patched = [&](size_t at, const std::string& with) {
    std::string s = bytes;
    s.replace(at, with.size(), with);
    return s;
  };
  EXPECT_THROW(Load(patched(12, Bytes("0C 00 00 00"))), EReadError);    // an end at its own start
  EXPECT_THROW(Load(patched(12, Bytes("FF FF 00 00"))), EReadError);    // an end past the data
  EXPECT_THROW(Load(patched(0, Bytes("FF FF FF 00"))), EReadError);     // a count beyond the data
  EXPECT_THROW(Load(bytes.substr(0, bytes.size() - 2)), EReadError);    // cut
  EXPECT_THROW(Load(patched(64, Bytes("00 00 00 00"))), EReadError);    // no end mark
  EXPECT_NO_THROW(Load(Bytes("00 00 00 00 00 00 00 00 0A 00 00 00")));  // nothing stored
}

TEST_F(ViewFormatTreeTest, ADamagedVisibilityRecordChangesNothing) {
  a.reset();
  b.reset();
  root->SetVisibility(52);
  const std::string bytes = Saved();
  root->SetVisibility(61);
  std::string wrongTag = bytes;
  // Offset 32 is the first field's start at 28 plus its four-byte key.
  wrongTag[32] = '\x02';  // the first field's tag: none a writer emits
  EXPECT_THROW(Load(wrongTag), EReadError);
  EXPECT_EQ(root->GetVisibility(), 61);
  // Here all six values can still be read and only the mark behind them is short. The node must
  // therefore check the mark before it applies anything, or the visibility would already be 52.
  EXPECT_THROW(Load(bytes.substr(0, bytes.size() - 2)), EReadError);  // the end mark cut
  EXPECT_EQ(root->GetVisibility(), 61);
  Load(bytes);
  EXPECT_EQ(root->GetVisibility(), 52);
}

TEST_F(ViewFormatTreeTest, AValueNodeStoresItsFieldsValue) {
  auto* width = module.CreateComponent<TValueField>("PF_Width");
  TCustomObjectValueViewFormat value(width);
  // A plain component has no value interface, so this node writes nothing at all, not even the
  // begin and end marks.
  TCustomObjectValueViewFormat noField(module.CreateComponent<TComponent>("PF_Plain"));
  root->AddChild(&value);
  root->AddChild(&noField);
  width->Value = 77;
  EXPECT_EQ(value.GetCaption(), "Width");
  auto s = TObjectStream::CreateMemory();
  value.Store(*s);
  // Begin mark, the field's own tag 03, then 77 as 4D 00 00 00, and the end mark. The node adds
  // only the marks; what stands between them is the field's business.
  EXPECT_EQ(Hex(s->MemoryData()), "48 56 46 42 03 4D 00 00 00 48 56 46 45");
  auto empty = TObjectStream::CreateMemory();
  noField.Store(*empty);
  EXPECT_EQ(empty->MemoryData(), "");

  const std::string bytes = Saved();
  width->Value = 0;
  Load(bytes);
  EXPECT_EQ(width->Value, 77);
  auto marksOnly = TObjectStream::CreateMemory(Bytes("48 56 46 42 48 56 46 45"));
  value.Load(*marksOnly);  // an end mark right after the begin mark: no value
  EXPECT_EQ(width->Value, 77);
  // Value alone would not show a wrong call of LoadValueFor, since the mark's first byte, 48, is
  // not the tag 3 and the field would leave Value at 77. Position 8 shows that exactly the two
  // four-byte marks were read.
  EXPECT_EQ(marksOnly->GetPosition(), 8);
}

TEST_F(ViewFormatTreeTest, LookUpItemNodesTakeTheItemsTexts) {
  TLookUpItem item("Okna", 1, "", "Okna budynku");
  TCustomLookUpItemViewVisibilityFormat node;
  node.LookUpItem = &item;
  EXPECT_EQ(node.GetCaption(), "Okna");
  // The hint comes from the item's last constructor argument, the caption from its first.
  EXPECT_EQ(node.GetHint(), "Okna budynku");
}

TEST(VisibleItemsTest, OneListPerOutputDeviceReferringToItemsOwnedElsewhere) {
  TLinesItem a, b;
  TVisibleItemsCollections<TLinesItem> lists;
  // A device's list exists only after something was put on it; until then Get answers null while
  // CountOn answers 0, so counting needs no null check first.
  EXPECT_EQ(lists.Get(iv_Screen), nullptr);
  EXPECT_EQ(lists.CountOn(iv_Screen), 0);
  lists.Append(iv_Excel, &a);
  lists.Append(iv_Excel, &b);
  ASSERT_NE(lists.Get(iv_Excel), nullptr);
  EXPECT_EQ(lists.CountOn(iv_Excel), 2);
  EXPECT_EQ(lists.ItemOn(iv_Excel, 1), &b);
  EXPECT_EQ(lists.ItemOn(iv_Excel, 2), nullptr);
  EXPECT_EQ(lists.Get(iv_Printer), nullptr);
  lists.Set(iv_Printer, {&b});
  EXPECT_EQ(lists.ItemOn(iv_Printer, 0), &b);
  // Reading with a value that is no output device gives null, whereas Set and Append raise
  // ERangeError for iv_No and iv_All, even when the list passed is empty.
  EXPECT_EQ(lists.Get(iv_All), nullptr);
  EXPECT_THROW(lists.Set(iv_No, {}), ERangeError);
  EXPECT_THROW(lists.Append(iv_All, &a), ERangeError);
  lists.Clear();  // the items stay (they are not the lists')
  EXPECT_EQ(lists.Get(iv_Excel), nullptr);
  // Using an item after Clear shows that only the lists went away.
  EXPECT_EQ(a.GetCaption(), "");
}

TEST(RecordsClassesTest, ViewFormatClassIdsAreRegisteredWhenRecordsStart) {
  StartRecords();
  StopRecords();
  RegisterRecordsClasses();  // again: nothing changes
  // Each id must lead to exactly this class, because the ids are written into stored entries;
  // changing one would keep older data from matching its nodes.
  const std::pair<uint32_t, const TClassRef*> expected[] = {{160, &TCustomItemViewVisibilityFormat::StaticClass()},
                                                            {161, &TCustomObjectValueViewFormat::StaticClass()},
                                                            {162, &TTabViewFormat::StaticClass()},
                                                            {163, &TQKFieldObjectValueViewFormat::StaticClass()},
                                                            {164, &TTabHeaderVisibilityFormat::StaticClass()},
                                                            {165, &TTabItemVisibilityFormat::StaticClass()},
                                                            {166, &TColumnsLabelViewFormat::StaticClass()},
                                                            {167, &TQKFieldViewVisibilityFormat::StaticClass()},
                                                            {168, &TDBRecordViewFormat::StaticClass()},
                                                            {169, &TCustomItemViewFormat::StaticClass()},
                                                            {170, &TCustomLabelViewFormat::StaticClass()}};
  for (const auto& [code, cls] : expected) {
    ASSERT_NE(StreamRegistry().Find(code), nullptr) << code;
    EXPECT_EQ(StreamRegistry().Find(code)->ClassRef, cls) << code;
  }
  // These classes answer an id that the table above gives to another class, so several classes can
  // share one stored id. The counting nodes in the tree tests are saved as 160 in the same way.
  EXPECT_EQ(TLabelViewFormat::StaticClass().GetRegistrationCode(), 170u);
  EXPECT_EQ(TCustomObjectViewVisibilityFormat::StaticClass().GetRegistrationCode(), 160u);
  EXPECT_EQ(TCustomQKFieldValueViewFormat::StaticClass().GetRegistrationCode(), 161u);
}

}  // namespace
}  // namespace hqz

/*
 * Checks the object clipboard against a recording desktop clipboard and recording message boxes. A
 * copy turns the payload into one block of bytes for the desktop; a block put there from outside
 * is first announced by its head alone, and its content is read when GetData asks for it. The
 * fixture sets up the globals, fakes, classes and data types before each test, and the tests then
 * compare raw bytes, call counters and the identity of the payload. A bad head shows a message box
 * at the notice, while bad content quietly gives null at the paste.
 */
#include "core/desktop/object_clipboard.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/collections/core_classes.h"
#include "core/collections/object_collection.h"
#include "core/messages/message_box.h"
#include "core/stream/object_stream.h"
#include "core/stream/stream_test_classes.h"
#include "core/testing/recording_clipboard.h"
#include "core/testing/recording_message_boxes.h"
#include "core/text/string_table.h"
#include "support/test_bytes.h"

namespace hqz::test {
namespace {

// Copies the value in memory order, so the result matches the hex strings below on a little-endian
// machine: Int(1) gives 01 00 00 00.
std::string Int(int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

// A block as the program writes it: the marks, kind, code, then Content.
std::string Block(int32_t kind, uint32_t code, const std::string& content) {
  // The head is six values of 4 bytes: the kind lies at offset 16, the code at 20 and the content
  // from 24 on. The tests cut and patch blocks by these offsets. The cast of the code keeps its
  // bits, so 0xFFFFFFF0 is written as F0 FF FF FF.
  return Int(1) + Int(1) + Int(1) + Int(1) + Int(kind) + Int(static_cast<int32_t>(code)) + content;
}

// Counts its live instances, so that a failed paste shows it freed what it read.
class TCountedItem : public TLinesItem {
  HQZ_CLASS(TCountedItem)
 public:
  // Shared by all instances and not reset between tests, so a test that leaves an item alive would
  // upset the next count.
  static inline int Live = 0;
  int32_t V = 0;
  TCountedItem() { ++Live; }
  ~TCountedItem() override { --Live; }
  // If the stream ends here, the item already exists and has been counted, so whoever created it
  // must free it.
  void Load(TObjectStream& s) override { V = s.ReadInteger(); }
  void Store(TObjectStream& s) const override { s.WriteInteger(V); }
};
// In a block this id appears as the bytes AA AA 00 02.
constexpr uint32_t kCountedItemId = 0x0200AAAA;
HQZ_DEFINE_CLASS(TCountedItem, TLinesItem, .Code = kCountedItemId)

constexpr uint32_t kRooms = 1001;
// Above the range of a signed 32-bit integer, so a code treated as signed anywhere would show in
// the tests.
constexpr uint32_t kRadiators = 0xFFFFFFF0u;

// The exact bytes that the payload of Rooms() must give. Each item is a class id, X in 4 bytes, Y
// as an 8-byte double and a text with a 2-byte length: 07 00 00 00 is 7, the bytes ending in E0 3F
// are 0.5, and 02 00 61 62 is "ab".
const char* const kRoomsBlockHex =
    "01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 "  // marks
    "01 00 00 00 E9 03 00 00 "                          // kind 1, code 1001
    "02 00 00 00 04 00 00 00 0A 00 00 00 "              // count, limit, delta
    "CD AB 00 01 07 00 00 00 00 00 00 00 00 00 E0 3F 02 00 61 62 "
    "CD AB 00 01 FF FF FF FF 00 00 00 00 00 00 00 00 00 00";

class ObjectClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCoreGlobals();
    InstallMessageBoxes(&boxes);
    InstallClipboard(&desktop);
    LoadDefaultStringTable();
    RegisterCoreClasses();
    RegisterTestClasses();
    RegisterStreamable(TCountedItem::StaticClass());
    RegisterClipboardDataType(kRooms, ToCp1250("Pomieszczenia"), ToCp1250("Pomieszczenia projektu"));
    RegisterClipboardDataType(kRadiators, ToCp1250("Grzejniki płytowe"), "  ");
  }
  // Runs before the fixture's members are destroyed, so the globals are reset while both installed
  // fakes still exist.
  void TearDown() override { ResetCoreGlobals(); }

  // Must stay in step with kRoomsBlockHex. The second point sets only X; its Y and Name keep their
  // defaults, which the block shows as 0 and an empty text.
  static std::unique_ptr<TCollectionClipboardData> Rooms() {
    auto d = std::make_unique<TCollectionClipboardData>(kRooms);
    auto a = std::make_unique<TTestPoint>();
    a->X = 7, a->Y = 0.5, a->Name = "ab";
    d->Add(std::move(a));
    auto b = std::make_unique<TTestPoint>();
    b->X = -1;
    d->Add(std::move(b));
    return d;
  }

  TCustomClipboard& Clip() { return ObjectClipboard(); }

  TRecordingMessageBoxes boxes;
  TRecordingClipboard desktop;
};

TEST_F(ObjectClipboardTest, DataTypeRegistry) {
  // The same code with the same name may be registered again; the differing hint is ignored and
  // the first one stays.
  EXPECT_NO_THROW(RegisterClipboardDataType(kRooms, ToCp1250("Pomieszczenia"), "inny opis"));
  EXPECT_EQ(ClipboardDataTypeHint(kRooms), ToCp1250("Pomieszczenia projektu"));
  try {
    RegisterClipboardDataType(kRooms, "Rooms", "");
    FAIL();
  } catch (const EObjectStream& e) {
    EXPECT_EQ(e.Message(),
              "Attempt to register Pomieszczenia and Rooms under the same clipboard format registration code 1001");
  }
  EXPECT_EQ(ClipboardDataTypeName(kRooms), "Pomieszczenia");
  // A blank hint gives the name; codes are unsigned.
  EXPECT_EQ(ClipboardDataTypeHint(kRadiators), ToCp1250("Grzejniki płytowe"));
  // The lookup by Find reports an unknown code with null, whereas the name and hint functions
  // below throw.
  ASSERT_NE(FindClipboardDataType(kRadiators), nullptr);
  EXPECT_EQ(FindClipboardDataType(kRadiators)->Code, kRadiators);
  EXPECT_EQ(FindClipboardDataType(5), nullptr);
  for (auto fn : {&ClipboardDataTypeName, &ClipboardDataTypeHint}) {
    try {
      fn(0xFFFFFFFEu);
      FAIL();
    } catch (const EObjectStream& e) {
      EXPECT_EQ(e.Message(), "Not register clipbord data type 4294967294");
    }
  }
}

TEST_F(ObjectClipboardTest, PayloadCaptionAndHintAreItsTypes) {
  auto rooms = Rooms();
  EXPECT_EQ(rooms->GetCaption(), "Pomieszczenia");
  EXPECT_EQ(rooms->GetHint(), ToCp1250("Pomieszczenia projektu"));
  // Code 0 fails with a message of its own, not with the registry's message for an unknown code.
  TStreamClipboardData none(0);
  for (auto fn : {&TCustomClipboardData::GetCaption, &TCustomClipboardData::GetHint}) {
    try {
      (none.*fn)();
      FAIL();
    } catch (const EObjectStream& e) {
      EXPECT_EQ(e.Message(), "No data type assigned");
    }
  }
}

TEST_F(ObjectClipboardTest, CopyWritesTheBlockAndItsOwnNoticeChangesNothing) {
  auto rooms = Rooms();
  // SetData takes ownership, so the bare pointer is kept to tell later whether the same object is
  // still current.
  TCustomClipboardData* raw = rooms.get();
  Clip().SetData(std::move(rooms));
  EXPECT_EQ(desktop.SetDataCalls, 1);
  EXPECT_EQ(Hex(desktop.Block()), Hex(Bytes(kRoomsBlockHex)));
  // The desktop told of the copy at once; the payload was neither freed nor re-read.
  EXPECT_EQ(Clip().Data(), raw);
  EXPECT_FALSE(raw->Pending);
  EXPECT_EQ(Clip().GetData(), raw);
  EXPECT_EQ(desktop.GetDataCalls, 0);
  // Back at 0 once the write is over; the count marks a notice as the program's own only while the
  // write lasts.
  EXPECT_EQ(CoreGlobals().ClipboardWriteCount, 0);
  EXPECT_EQ(Clip().CurrentCode(), kRooms);
  // The current payload again: nothing happens.
  Clip().SetData(std::unique_ptr<TCustomClipboardData>(raw));
  // The argument was a second owner of the object already held. SetData has to notice the equal
  // address before it frees anything, or the current payload would be deleted under the clipboard.
  EXPECT_EQ(Clip().Data(), raw);
  EXPECT_EQ(desktop.SetDataCalls, 1);
}

TEST_F(ObjectClipboardTest, FailedCopyKeepsThePayloadAndEndsTheWrite) {
  auto d = std::make_unique<TCollectionClipboardData>(kRooms);
  d->Add(std::make_unique<TTestOther>());  // not registered: cannot be written
  TCustomClipboardData* raw = d.get();
  // The payload becomes current before its block is written, so the exception leaves it in place
  // while the desktop receives nothing.
  EXPECT_THROW(Clip().SetData(std::move(d)), EObjectStream);
  EXPECT_EQ(Clip().Data(), raw);
  EXPECT_EQ(desktop.SetDataCalls, 0);
  // The count must also fall when the write throws. Left at 1, it would make the next outside
  // notice look like the program's own, and the block put below would be missed.
  EXPECT_EQ(CoreGlobals().ClipboardWriteCount, 0);
  // The next outside change is seen again.
  desktop.PutObjects(Bytes(kRoomsBlockHex));
  ASSERT_NE(Clip().Data(), nullptr);
  EXPECT_TRUE(Clip().Data()->Pending);
}

TEST_F(ObjectClipboardTest, CollectionFromAnotherCopyIsReadWhenPasted) {
  desktop.PutObjects(Bytes(kRoomsBlockHex));
  ASSERT_NE(Clip().Data(), nullptr);
  EXPECT_TRUE(Clip().Data()->Pending);
  EXPECT_EQ(Clip().Data()->Kind(), TClipboardDataKind::Collection);
  EXPECT_EQ(Clip().CurrentCode(), kRooms);
  EXPECT_TRUE(Clip().CheckType(kRooms, true));
  EXPECT_EQ(desktop.GetDataCalls, 1);  // the head only, for the notice

  // The first GetData goes to the desktop again, this time for the content, and clears Pending.
  auto* d = dynamic_cast<TCollectionClipboardData*>(Clip().GetData());
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->Pending);
  EXPECT_EQ(desktop.GetDataCalls, 2);
  ASSERT_EQ(d->Collection().Count(), 2);
  auto* a = dynamic_cast<TTestPoint*>(d->Collection().At(0));
  auto* b = dynamic_cast<TTestPoint*>(d->Collection().At(1));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->X, 7);
  EXPECT_EQ(a->Y, 0.5);
  EXPECT_EQ(a->Name, "ab");
  EXPECT_EQ(b->X, -1);
  EXPECT_EQ(d->IndexOf(b), 1);
  // A payload already read is returned as it is, so the desktop counter stays at 2.
  EXPECT_EQ(Clip().GetData(), d);
  EXPECT_EQ(desktop.GetDataCalls, 2);
}

TEST_F(ObjectClipboardTest, StreamPayloadRoundTrip) {
  auto s = std::make_unique<TStreamClipboardData>(kRadiators);
  s->Stream().WriteStr("abc");
  s->Stream().WriteInteger(-2);
  Clip().SetData(std::move(s));
  const std::string block = desktop.Block();
  // The content is the stream's bytes with no length in front: 03 00 61 62 63 is the text "abc"
  // and FE FF FF FF is -2.
  EXPECT_EQ(Hex(block), Hex(Block(2, kRadiators, Bytes("03 00 61 62 63 FE FF FF FF"))));
  EXPECT_EQ(Hex(block.substr(16, 8)), "02 00 00 00 F0 FF FF FF");

  // Replays the block as if it came from outside, so GetData must build a new payload from the
  // bytes.
  desktop.PutObjects(block);
  auto* d = dynamic_cast<TStreamClipboardData*>(Clip().GetData());
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Code, kRadiators);
  // The reader starts at the first byte without seeking, and after both reads it stands exactly at
  // the end: neither the head nor stray bytes got into the stream.
  EXPECT_EQ(d->Stream().GetPosition(), 0);
  EXPECT_EQ(d->Stream().ReadStr(), "abc");
  EXPECT_EQ(d->Stream().ReadInteger(), -2);
  EXPECT_EQ(d->Stream().GetPosition(), d->Stream().GetSize());
  d->Clear();
  EXPECT_EQ(d->Stream().GetSize(), 0);
}

TEST_F(ObjectClipboardTest, OtherDataLeaveTheCurrentPayload) {
  auto rooms = Rooms();
  TCustomClipboardData* raw = rooms.get();
  Clip().SetData(std::move(rooms));
  // Data without an object block are no error, so no box appears and the last copy can still be
  // pasted.
  desktop.PutOtherData();
  EXPECT_EQ(Clip().GetData(), raw);
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(ObjectClipboardTest, WithoutADesktopClipboardCopiesStayInside) {
  // Replaces the fixture's clipboard with none; the recording one stays only to show that it is no
  // longer called.
  InstallClipboard(nullptr);
  auto rooms = Rooms();
  TCustomClipboardData* raw = rooms.get();
  Clip().SetData(std::move(rooms));
  // With no desktop to send a notice, the test calls the handler itself; it must cope with the
  // null clipboard and keep the payload.
  Clip().ClipboardChanged();
  EXPECT_EQ(Clip().GetData(), raw);
  EXPECT_EQ(desktop.SetDataCalls, 0);
}

TEST_F(ObjectClipboardTest, BlockOfNoKnownKindShowsTheErrorAndLeavesNoPayload) {
  // The head takes 24 bytes, so the cut at 23 lacks only the last byte of the code. The last case
  // changes just the first of the four marks. An empty object block counts as an error too, unlike
  // data of another format.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"kind 3", Block(3, kRooms, Bytes("00 00 00 00 00 00 00 00 0A 00 00 00"))},
      {"kind 0", Block(0, kRooms, "")},
      {"kind -1", Block(-1, kRooms, "")},
      {"head cut short", Block(1, kRooms, "").substr(0, 23)},
      {"empty", ""},
      {"marks not the program's", Int(2) + Block(1, kRooms, "").substr(4)},
  };
  for (const auto& [name, block] : cases) {
    SCOPED_TRACE(name);
    // Starts each case with a good payload, so the null at the end shows that the bad block
    // displaced it.
    Clip().SetData(Rooms());
    boxes.Clear();
    desktop.PutObjects(block);
    // The box comes with the notice, before anything is pasted.
    ASSERT_EQ(boxes.Calls.size(), 1u);
    EXPECT_EQ(boxes.LastText(), "Unknown clipborad data format.");
    EXPECT_EQ(boxes.Calls[0].Flags, mbIconError | mbTaskModal);
    EXPECT_EQ(Clip().CurrentCode(), 0u);
    EXPECT_EQ(Clip().GetData(), nullptr);
  }
}

TEST_F(ObjectClipboardTest, CheckTypeComparesTheCurrentCode) {
  // The names hold Polish letters and the messages are compared byte by byte, so the UTF-8 source
  // text is converted to code page 1250 first.
  const auto text = [](const char* current, const char* wanted) {
    return ToCp1250(std::string("Format danychw schowku '!B") + current +
                    "!b' nie pasuje do formatu aktualnie wprowadzanych danych '!B" + wanted + "!b'.");
  };
  // An empty clipboard has code 0, so asking for 0 matches. With false as the second argument a
  // mismatch is only returned, with no box.
  EXPECT_TRUE(Clip().CheckType(0, true));
  EXPECT_FALSE(Clip().CheckType(kRooms, false));
  EXPECT_TRUE(boxes.Calls.empty());
  // Nothing on the clipboard: an empty name, not an error of the registry.
  EXPECT_FALSE(Clip().CheckType(kRooms, true));
  EXPECT_EQ(boxes.LastText(), text("", "Pomieszczenia"));
  EXPECT_EQ(boxes.Calls.back().Flags, mbIconError | mbTaskModal);

  Clip().SetData(Rooms());
  EXPECT_TRUE(Clip().CheckType(kRooms, true));
  EXPECT_FALSE(Clip().CheckType(kRadiators, true));
  EXPECT_EQ(boxes.LastText(), text("Pomieszczenia", "Grzejniki płytowe"));

  // A type this copy does not know (a block from another version).
  desktop.PutObjects(Block(1, 4242, Bytes("00 00 00 00 00 00 00 00 0A 00 00 00")));
  EXPECT_EQ(Clip().CurrentCode(), 4242u);
  EXPECT_FALSE(Clip().CheckType(kRooms, true));
  EXPECT_EQ(boxes.LastText(), text("", "Pomieszczenia"));
  // One box for each of the three mismatches asked with true; the notice of the unknown type added
  // none.
  EXPECT_EQ(boxes.Calls.size(), 3u);
}

// Blocks that any program may put on the clipboard: each paste gives nothing,
// frees what it read and raises nothing.
TEST_F(ObjectClipboardTest, DamagedBlocksGiveNoPayload) {
  const std::string counted = Bytes("AA AA 00 02 05 00 00 00");
  // Three items of 8 bytes after the 12 bytes of count, limit and delta; with the head the whole
  // block has 60 bytes.
  const std::string threeCounted = Bytes("03 00 00 00 03 00 00 00 0A 00 00 00") + counted + counted + counted;
  // Each collection holds the next; the last is empty.
  std::string nested = Bytes("01 00 00 00 01 00 00 00 0A 00 00 00");
  // Each step adds a 16-byte collection whose count of 1 is met by the next step, so the depth
  // grows while the block stays small.
  for (int i = 0; i < 250; ++i) nested += Bytes("96 00 00 00 01 00 00 00 01 00 00 00 0A 00 00 00");
  nested += Bytes("96 00 00 00 00 00 00 00 00 00 00 00 0A 00 00 00");

  // The heads are sound and only the content is bad. The huge count promises 2147483647 items and
  // brings one; the text promises 32767 bytes (FF 7F) and brings one.
  std::vector<std::pair<std::string, std::string>> cases = {
      {"unregistered class", Block(1, kRooms, Bytes("01 00 00 00 01 00 00 00 0A 00 00 00 CE AB 00 01"))},
      {"huge count", Block(1, kRooms, Bytes("FF FF FF 7F 00 00 00 00 0A 00 00 00") + counted)},
      {"negative count", Block(1, kRooms, Bytes("FF FF FF FF 00 00 00 00 0A 00 00 00"))},
      {"negative limit", Block(1, kRooms, Bytes("00 00 00 00 FF FF FF FF 0A 00 00 00"))},
      {"text beyond the data",
       Block(1, kRooms,
             Bytes("01 00 00 00 01 00 00 00 0A 00 00 00 CD AB 00 01 07 00 00 00 00 00 00 00 00 00 E0 3F "
                   "FF 7F 61"))},
      {"collections nested too deep", Block(1, kRooms, nested)},
  };
  const std::string whole = Block(1, kRooms, threeCounted);
  // Cuts start at 24 because a shorter block already fails at the notice. A cut at 44 leaves one
  // complete item (24 + 12 + 8), which has to be freed when the second cannot be read.
  for (size_t n = 24; n < whole.size(); ++n) cases.push_back({"cut at " + std::to_string(n), whole.substr(0, n)});

  for (const auto& [name, block] : cases) {
    SCOPED_TRACE(name);
    desktop.PutObjects(block);
    // The sound head is enough to announce a payload; the damage comes out only in GetData, which
    // then drops it and sets the code to 0.
    ASSERT_NE(Clip().Data(), nullptr);
    EXPECT_EQ(Clip().GetData(), nullptr);
    EXPECT_EQ(Clip().CurrentCode(), 0u);
    EXPECT_EQ(TCountedItem::Live, 0);
  }
  EXPECT_TRUE(boxes.Calls.empty());
  // The uncut block loads all three items, which shows that the zeros above do not come from a
  // counter that never moves.
  desktop.PutObjects(whole);
  auto* d = dynamic_cast<TCollectionClipboardData*>(Clip().GetData());
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Collection().Count(), 3);
  EXPECT_EQ(TCountedItem::Live, 3);
  Clip().Clear();
  EXPECT_EQ(TCountedItem::Live, 0);
}

// Between the notice and the paste the block may change without a notice the
// program saw; what is there then must still be the payload announced.
TEST_F(ObjectClipboardTest, BlockChangedBeforeThePasteGivesNoPayload) {
  const std::string rooms = Bytes(kRoomsBlockHex);
  // The changes write to the fake's fields directly instead of calling PutObjects, so no notice is
  // sent and the clipboard still expects the block it was told of.
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"other kind", [&] { desktop.Formats[TClipboardFormat::Objects] = Block(2, kRooms, rooms.substr(24)); }},
      {"other code", [&] { desktop.Formats[TClipboardFormat::Objects] = Block(1, kRadiators, rooms.substr(24)); }},
      {"marks lost", [&] { desktop.Formats[TClipboardFormat::Objects] = Int(0) + rooms.substr(4); }},
      {"block gone", [&] { desktop.Formats.clear(); }},
      {"block unreadable", [&] { desktop.Unreadable = true; }},
  };
  for (const auto& [name, change] : cases) {
    SCOPED_TRACE(name);
    // Must come before PutObjects: the flag would otherwise spoil the notice of any case that
    // follows the one setting it.
    desktop.Unreadable = false;
    desktop.PutObjects(rooms);
    ASSERT_EQ(Clip().CurrentCode(), kRooms);
    change();
    EXPECT_EQ(Clip().GetData(), nullptr);
    EXPECT_EQ(Clip().CurrentCode(), 0u);
  }
}

TEST_F(ObjectClipboardTest, StoreAndRestore) {
  auto rooms = Rooms();
  TCustomClipboardData* raw = rooms.get();
  Clip().SetData(std::move(rooms));
  Clip().Store();
  // Store moves the payload aside without touching the desktop, so the number of writes stays at
  // 1.
  EXPECT_EQ(Clip().Data(), nullptr);
  EXPECT_EQ(Clip().Stored(), raw);
  EXPECT_EQ(desktop.SetDataCalls, 1);
  // There is room for one stored payload. A second Store throws even though nothing is current,
  // and the stored one survives.
  try {
    Clip().Store();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "ClipboardData has been stored before.");
  }
  EXPECT_EQ(Clip().Stored(), raw);

  Clip().SetData(std::make_unique<TStreamClipboardData>(kRadiators));
  EXPECT_EQ(desktop.SetDataCalls, 2);
  // Drops the stream payload set in between and copies the stored one to the desktop again, which
  // is the third write.
  Clip().Restore();
  EXPECT_EQ(Clip().Data(), raw);
  EXPECT_EQ(Clip().Stored(), nullptr);
  EXPECT_EQ(desktop.SetDataCalls, 3);
  EXPECT_EQ(Hex(desktop.Block()), Hex(Bytes(kRoomsBlockHex)));

  // Nothing put aside: the current payload goes.
  Clip().Restore();
  EXPECT_EQ(Clip().Data(), nullptr);
  EXPECT_EQ(desktop.SetDataCalls, 3);
}

// A payload still unread when it is put aside is read first: restored unread,
// it would put an empty collection on the clipboard in place of the objects.
TEST_F(ObjectClipboardTest, PendingPayloadPutAsideKeepsItsObjects) {
  desktop.PutObjects(Bytes(kRoomsBlockHex));
  Clip().Store();
  ASSERT_NE(Clip().Stored(), nullptr);
  // Store itself read the content, with no GetData call from the test.
  EXPECT_FALSE(Clip().Stored()->Pending);
  desktop.PutOtherData();
  Clip().Restore();
  EXPECT_EQ(Hex(desktop.Block()), Hex(Bytes(kRoomsBlockHex)));
}

}  // namespace
}  // namespace hqz::test

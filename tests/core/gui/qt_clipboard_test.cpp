/*
 * Checks how the program's object clipboard and the desktop clipboard of Qt keep in step. A copy
 * writes the objects as one block under the program's own MIME type, and a change notice from the
 * desktop makes the program take over the kind and code of a foreign block, whose objects are read
 * only when GetData() asks for them. Both clipboards are shared state, so they are cleared around
 * each test. Settle() runs the event loop after a change, before the result is checked.
 */
#include "core/gui/qt_clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <memory>
#include <string>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/collections/core_classes.h"
#include "core/collections/object_collection.h"
#include "core/messages/message_box.h"
#include "core/stream/object_stream.h"
#include "core/testing/recording_message_boxes.h"

namespace hqz {
namespace {

// A minimal streamable object with one string. Load must read just what Store wrote, or the next
// object in the block would start at the wrong byte.
class TClipTestItem : public TLinesItem {
  HQZ_CLASS(TClipTestItem)
 public:
  std::string Text;
  void Load(TObjectStream& s) override { Text = s.ReadStr(); }
  void Store(TObjectStream& s) const override { s.WriteStr(Text); }
};
HQZ_DEFINE_CLASS(TClipTestItem, TLinesItem, .Code = 0x0300C11Bu)

constexpr uint32_t kItems = 77;

// Gives the four bytes of the number as they lie in memory, which on a little-endian machine makes
// 77 into 4D 00 00 00.
std::string Int(int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

class QtClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCoreGlobals();
    InstallMessageBoxes(&boxes);
    RegisterCoreClasses();
    RegisterStreamable(TClipTestItem::StaticClass());
    RegisterClipboardDataType(kItems, "Elementy", "");
    // The classes and the data type are registered before the clipboard is installed. Clearing the
    // desktop and settling come last, so no late notice reaches the test body.
    InstallQtClipboard();
    QGuiApplication::clipboard()->clear();
    Settle();
  }
  void TearDown() override {
    ResetCoreGlobals();
    QGuiApplication::clipboard()->clear();
  }
  // Lets notices that a platform delivers later arrive.
  static void Settle() { QCoreApplication::processEvents(); }

  // Builds a new payload of two items for each call, since SetData() takes it over.
  static std::unique_ptr<TCollectionClipboardData> Items() {
    auto d = std::make_unique<TCollectionClipboardData>(kItems);
    for (const char* text : {"pierwszy", "drugi"}) {
      auto item = std::make_unique<TClipTestItem>();
      item->Text = text;
      d->Add(std::move(item));
    }
    return d;
  }
  static const QMimeData* Desktop() { return QGuiApplication::clipboard()->mimeData(); }

  TRecordingMessageBoxes boxes;
};

TEST_F(QtClipboardTest, InstallsTheProgramsOneClipboard) {
  EXPECT_EQ(InstalledClipboard(), &QtClipboard());
  EXPECT_EQ(InstallQtClipboard(), &QtClipboard());
  EXPECT_EQ(ClipboardMimeType(TClipboardFormat::Objects), "application/x-hqz-objects");
}

TEST_F(QtClipboardTest, CopyPutsTheBlockUnderTheProgramsTypeOnly) {
  QGuiApplication::clipboard()->setText("alt");
  Settle();
  auto items = Items();
  // Ownership moves away with SetData(); the plain pointer is kept to tell later whether the very
  // same payload is still held.
  TCustomClipboardData* raw = items.get();
  ObjectClipboard().SetData(std::move(items));
  Settle();
  ASSERT_NE(Desktop(), nullptr);
  EXPECT_EQ(Desktop()->formats(), QStringList{"application/x-hqz-objects"});
  const QByteArray block = Desktop()->data("application/x-hqz-objects");
  // After five ones come the data code 77 and three more numbers, the first of them 2 for the two
  // items. Each item is its class code, a two-byte length and the text. The string lengths are
  // given outright, 2 + 8 = 10 and 2 + 5 = 7, because the zero byte in the length would end a
  // plain C string early.
  const std::string expected = Int(1) + Int(1) + Int(1) + Int(1) + Int(1) + Int(kItems) + Int(2) + Int(4) + Int(10) +
                               Int(0x0300C11B) + std::string("\x08\0pierwszy", 10) + Int(0x0300C11B) +
                               std::string("\x05\0drugi", 7);
  EXPECT_EQ(block.toStdString(), expected);
  // The copy's own notice neither frees the payload nor marks it for reading.
  EXPECT_EQ(ObjectClipboard().Data(), raw);
  EXPECT_FALSE(raw->Pending);
  // Nor does a notice the desktop repeats later, while the data is still ours.
  emit QGuiApplication::clipboard()->dataChanged();
  EXPECT_EQ(ObjectClipboard().Data(), raw);
  EXPECT_FALSE(raw->Pending);
}

// Another running copy puts its block there: the program sees the change,
// takes the kind and code at once and reads the objects when they are pasted.
TEST_F(QtClipboardTest, BlockOfAnotherCopyIsPastedFromTheDesktop) {
  ObjectClipboard().SetData(Items());
  // Lets the program make a genuine block, keeps its bytes and then drops the payload, so what is
  // pasted below can only come from the desktop.
  const QByteArray block = Desktop()->data("application/x-hqz-objects");
  ObjectClipboard().Clear();

  // The desktop clipboard takes ownership of the object in setMimeData().
  auto* foreign = new QMimeData;
  foreign->setData("application/x-hqz-objects", block);
  QGuiApplication::clipboard()->setMimeData(foreign);
  Settle();
  ASSERT_NE(ObjectClipboard().Data(), nullptr);
  // Pending marks a payload known by its code but not yet read; the GetData() below does the
  // reading.
  EXPECT_TRUE(ObjectClipboard().Data()->Pending);
  EXPECT_EQ(ObjectClipboard().CurrentCode(), kItems);

  auto* d = dynamic_cast<TCollectionClipboardData*>(ObjectClipboard().GetData());
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->Collection().Count(), 2);
  EXPECT_EQ(dynamic_cast<TClipTestItem&>(*d->Collection().At(0)).Text, "pierwszy");
  EXPECT_EQ(dynamic_cast<TClipTestItem&>(*d->Collection().At(1)).Text, "drugi");
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(QtClipboardTest, OtherDataLeaveThePayloadAndForeignJunkGivesNone) {
  auto items = Items();
  TCustomClipboardData* raw = items.get();
  ObjectClipboard().SetData(std::move(items));
  QGuiApplication::clipboard()->setText("tekst");
  Settle();
  EXPECT_FALSE(QtClipboard().HasFormat(TClipboardFormat::Objects));
  EXPECT_FALSE(QtClipboard().GetData(TClipboardFormat::Objects).has_value());
  // Foreign text on the desktop does not cost the program its own objects: they can still be
  // pasted.
  EXPECT_EQ(ObjectClipboard().GetData(), raw);

  // A block of the right head but damaged content, as any program may put there.
  auto* junk = new QMimeData;
  // The head is valid and names the code 77, but a million items are announced and the block ends
  // there. The code is therefore taken over, and the paste yields null without a message box.
  junk->setData("application/x-hqz-objects",
                QByteArray::fromStdString(Int(1) + Int(1) + Int(1) + Int(1) + Int(1) + Int(kItems) + Int(1000000)));
  QGuiApplication::clipboard()->setMimeData(junk);
  Settle();
  EXPECT_EQ(ObjectClipboard().CurrentCode(), kItems);
  EXPECT_EQ(ObjectClipboard().GetData(), nullptr);
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(QtClipboardTest, NoticesAreIgnoredWhenAnotherClipboardIsInstalled) {
  // With no clipboard installed, a desktop notice must neither create a payload nor bring up a
  // message.
  InstallClipboard(nullptr);
  auto* foreign = new QMimeData;
  foreign->setData("application/x-hqz-objects", QByteArray::fromStdString(Int(1) + Int(1) + Int(1) + Int(1) + Int(3)));
  QGuiApplication::clipboard()->setMimeData(foreign);
  Settle();
  EXPECT_TRUE(boxes.Calls.empty());
  EXPECT_EQ(ObjectClipboard().Data(), nullptr);
}

TEST_F(QtClipboardTest, TextTravelsAsTheDesktopsPlainText) {
  // The program keeps text in its one-byte code page and the desktop holds Unicode, so the text is
  // converted on the way out and on the way in. Tabs and line ends, which separate cells and rows,
  // must survive.
  const std::string cells = ToCp1250("ściana\t0,25\r\n");
  QtClipboard().SetData(TClipboardFormat::Text, cells);
  Settle();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("ściana\t0,25\r\n"));
  QGuiApplication::clipboard()->setText(QString::fromUtf8("łąka\tż"));
  Settle();
  ASSERT_TRUE(QtClipboard().HasFormat(TClipboardFormat::Text));
  EXPECT_EQ(QtClipboard().GetData(TClipboardFormat::Text), ToCp1250("łąka\tż"));
}

}  // namespace
}  // namespace hqz

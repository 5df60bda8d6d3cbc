/*
 * Checks the bytes a record writes for its fields' values and how it reads them back, including
 * damaged input and values kept in the settings store. Small helpers build the expected bytes by
 * hand, so the tests pin the format itself and not just a round trip. A stream is a count followed
 * by entries, each with a field id or name, a tag byte and a value whose length follows from the
 * tag. Loading matches entries to fields by that id or name, skips those without a match, and
 * leaves the target untouched when the stream cannot be read to its end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/codepage.h"
#include "core/settings/config_store.h"
#include "core/stream/object_stream.h"
#include "core/text/crc32.h"
#include "records/binding/field_fakes.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "support/message_test.h"
#include "support/test_bytes.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

using test::TFakeRoom;
using test::TFakeTextField;

// Puts the lowest byte first whatever the machine's byte order: 258 becomes 02 01 00 00.
std::string Le32(uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}
// A text is a two-byte length, low byte first, and then its bytes, so "P101" starts with 04 00.
// The length has to fit in 16 bits.
std::string Str(const std::string& text) {
  return std::string{static_cast<char>(text.size() & 0xFF), static_cast<char>(text.size() >> 8)} + text;
}
std::string Crc(const std::string& name) { return Le32(static_cast<uint32_t>(StrCrc32(name))); }

class ValueStreamTest : public test::TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    ResetRecordsGlobals();
    record = module.CreateComponent<TQKDBRecord>("R_Room");
    symbol = Add("PF_Symbol", "Symbol");
    remarks = Add("PF_Remarks", "Remarks");
    room.Symbol = "P101";
    // The text is held in the code page, where each letter is one byte, so its stored length is 8;
    // in UTF-8 it would be 9.
    room.Remarks = ToCp1250("Łazienka");
  }
  // Fields are written in the order they join, so the expected bytes list Symbol before Remarks.
  TFakeTextField* Add(const std::string& name, const std::string& property) {
    auto* f = module.CreateComponent<TFakeTextField>(name);
    f->ValueProperty.SetName(property);
    f->SetRecord(record);
    return f;
  }
  // The room is passed in and not linked beforehand; the record must be unlinked again once the
  // bytes are written.
  std::string Stored() {
    auto s = TObjectStream::CreateMemory();
    record->StoreValuesOf(*s, &room);
    return s->MemoryData();
  }
  void Load(const std::string& bytes, TStreamableObject* obj) {
    auto s = TObjectStream::CreateMemory(bytes);
    record->LoadValuesOf(*s, obj, false, false);
  }

  TComponent module;
  TQKDBRecord* record = nullptr;
  TFakeTextField* symbol = nullptr;
  TFakeTextField* remarks = nullptr;
  TFakeRoom room;
};

TEST_F(ValueStreamTest, BytesAreCountThenIdTagAndValuePerStoringField) {
  const std::string expected =
      Le32(2) + Crc("PF_Symbol") + "\x01" + Str("P101") + Crc("PF_Remarks") + "\x01" + Str(ToCp1250("Łazienka"));
  EXPECT_EQ(Stored(), expected);

  // A field that does not store is missing from the count as well as from the entries.
  remarks->SetStoreEnabled(false);
  EXPECT_EQ(Stored(), Le32(1) + Crc("PF_Symbol") + "\x01" + Str("P101"));
  EXPECT_EQ(record->LinkedObject(), nullptr);
}

// Three of the five entries match no field, so reading past them depends on knowing each tag's
// width: 8 bytes after 07, 2 after 04 and 1 after 0C. A wrong width would put the reader in the
// middle of the next entry and Symbol would not be found.
TEST_F(ValueStreamTest, ValuesAreFoundByIdAfterReorderingAndRemovedFieldsAreSkipped) {
  // Written by an older record: a removed field between the two, and tags
  // of every width.
  const std::string bytes = Le32(5) + Crc("PF_Remarks") + "\x01" + Str("R") + Crc("PF_Gone") + "\x07" +
                            std::string(8, '\x11') + Crc("PF_Gone2") + "\x04" + "ab" + Crc("PF_Gone3") + "\x0C" +
                            "\xFF" + Crc("PF_Symbol") + "\x03" + Le32(42);
  TFakeRoom target;
  Load(bytes, &target);
  EXPECT_EQ(target.Remarks, "R");
  // Tag 03 carries a four-byte integer, which the text field takes as its decimal text.
  EXPECT_EQ(target.Symbol, "42");
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(ValueStreamTest, AFieldThatDoesNotStoreKeepsItsValueAndAMissingEntryToo) {
  remarks->SetStoreEnabled(false);
  TFakeRoom target{"old"};
  target.Remarks = "keep";
  // Remarks has an entry but does not store, so the entry is skipped; Symbol stores but has no
  // entry. Both keep what they had.
  Load(Le32(1) + Crc("PF_Remarks") + "\x01" + Str("new"), &target);
  EXPECT_EQ(target.Remarks, "keep");
  EXPECT_EQ(target.Symbol, "old");
}

TEST_F(ValueStreamTest, ADamagedStreamRaisesAndChangesNothing) {
  TFakeRoom target{"old"};
  target.Remarks = "keep";
  const std::string whole = Le32(2) + Crc("PF_Symbol") + "\x01" + Str("new") + Crc("PF_Remarks") + "\x01" +
                            Str("also new");
  // The whole is 29 bytes. The cuts end inside the last text (28), inside its two-byte length
  // (20), inside the first id (6) and inside the count (2). In the first two, Symbol's entry is
  // complete, yet its new value must not remain in the target.
  for (size_t cut : {whole.size() - 1, whole.size() - 9, size_t{6}, size_t{2}}) {
    EXPECT_THROW(Load(whole.substr(0, cut), &target), EReadError) << cut;
    EXPECT_EQ(target.Symbol, "old");
    EXPECT_EQ(target.Remarks, "keep");
  }
  // A count larger than the bytes left, and a negative one.
  EXPECT_THROW(Load(Le32(1000000) + Crc("PF_Symbol") + "\x01" + Str("x"), &target), EReadError);
  // The count is read as signed, so these four bytes give -1.
  EXPECT_THROW(Load(Le32(0xFFFFFFFF), &target), EReadError);
  EXPECT_EQ(target.Symbol, "old");
  // The failed loads must also undo their temporary link to the target.
  EXPECT_EQ(record->LinkedObject(), nullptr);
}

TEST_F(ValueStreamTest, ATagNoWriterEmitsFailsTheReadAndChangesNothing) {
  // An entry of a removed field with such a tag: its value's length is
  // unknown, so the entries after it cannot be found.
  TFakeRoom target{"old"};
  target.Remarks = "keep";
  for (char tag : {'\x00', '\x02', '\x0A', '\x0D', '\xFF'}) {
    const std::string bytes = Le32(3) + Crc("PF_Symbol") + "\x01" + Str("new") + Crc("PF_Gone") + tag + Le32(7) +
                              Crc("PF_Remarks") + "\x01" + Str("also new");
    // The tag is shown as a number because some of these characters do not print.
    EXPECT_THROW(Load(bytes, &target), EReadError) << int{tag};
    EXPECT_EQ(target.Symbol, "old");
    EXPECT_EQ(target.Remarks, "keep");
  }
  // One field's value, read or skipped.
  auto one = TObjectStream::CreateMemory(std::string("\x02") + Str("new"));
  EXPECT_THROW(symbol->LoadValueFor(*one, &target), EReadError);
  EXPECT_EQ(target.Symbol, "old");
  symbol->SetStoreEnabled(false);
  // The failed read has already moved past the tag, so the stream goes back to the start for the
  // second try.
  one->SetPosition(0);
  // With storing off the value is skipped rather than read, but skipping needs its length too, so
  // the unknown tag raises here as well.
  EXPECT_THROW(symbol->LoadValueFor(*one, &target), EReadError);
}

TEST_F(ValueStreamTest, AValueTheFieldRefusesLeavesItAndReadingGoesOn) {
  TFakeRoom target{"old"};
  // The fake field rejects "#no". Its bytes have been consumed by then, so the next entry is still
  // found, and the refusal does not reach the caller.
  Load(Le32(2) + Crc("PF_Symbol") + "\x01" + Str("#no") + Crc("PF_Remarks") + "\x01" + Str("yes"), &target);
  EXPECT_EQ(target.Symbol, "old");
  EXPECT_EQ(target.Remarks, "yes");
}

TEST_F(ValueStreamTest, LoadingFiresNoChangeAndNotifiesOnceAsAsked) {
  int changes = 0;
  symbol->OnChange = [&](TCustomQKField&) { ++changes; };
  auto s = TObjectStream::CreateMemory(Le32(1) + Crc("PF_Symbol") + "\x01" + Str("x"));
  // LoadValues works on the linked object, so the link has to come first.
  record->LinkObject(&room);
  record->LoadValues(*s, false, true);
  EXPECT_EQ(room.Symbol, "x");
  EXPECT_EQ(changes, 1);  // from the notification after the last entry only
}

TEST_F(ValueStreamTest, ByNameTheSearchIgnoresCase) {
  auto s = TObjectStream::CreateMemory();
  record->LinkObject(&room);
  record->StoreValuesByName(*s);
  // Here an entry starts with the field's name as a text in place of the four-byte id; the rest is
  // the same.
  EXPECT_EQ(s->MemoryData(), Le32(2) + Str("PF_Symbol") + "\x01" + Str("P101") + Str("PF_Remarks") + "\x01" +
                                 Str(ToCp1250("Łazienka")));
  TFakeRoom target;
  record->LinkObject(&target);
  auto in = TObjectStream::CreateMemory(Le32(1) + Str("pf_remarks") + "\x01" + Str("R2"));
  record->LoadValuesByName(*in);
  EXPECT_EQ(target.Remarks, "R2");
}

TEST_F(ValueStreamTest, ResultTextsAreDisplayTexts) {
  remarks->SetStoreForResEnabled(false);
  symbol->SetDisplayLength(6);
  symbol->SetAlignment(taRightJustify);
  auto s = TObjectStream::CreateMemory();
  record->StoreResultTextsOf(*s, &room);
  // Right alignment in 6 positions puts two spaces before the four characters of P101. Remarks is
  // left out by its own switch for results, separate from the one for values.
  EXPECT_EQ(s->MemoryData(), Le32(1) + Crc("PF_Symbol") + "\x01" + Str("  P101"));
}

TEST_F(ValueStreamTest, ADefaultValueIsWrittenAsAnEmptyText) {
  room.Symbol.clear();
  symbol->DefaultText = "P1";
  remarks->SetStoreEnabled(false);
  // The default P1 does not get into the stream: the entry is still counted and written, with
  // length 0.
  EXPECT_EQ(Stored(), Le32(1) + Crc("PF_Symbol") + "\x01" + Str(""));
}

TEST_F(ValueStreamTest, SettingsGoUnderRecordAndFieldWithValueF) {
  const std::string dir = test::MakeTempDir("field_settings");
  OpenConfigStores("Fam", "Prog", std::filesystem::path(dir) / "user", std::filesystem::path(dir) / "sys");
  record->LinkObject(&room);
  // A section of blanks counts as none, so the path starts at the record's name; a real section
  // such as Options goes in front of it.
  record->SaveSettings("  ", 2);
  EXPECT_EQ(ConfigReadString("R_Room\\PF_Symbol", "F", 2, "-"), "P101");
  record->SaveSettings("Options", 2);
  EXPECT_EQ(ConfigReadString("Options\\R_Room\\PF_Remarks", "F", 2, "-"), ToCp1250("Łazienka"));

  TFakeRoom target{"keep"};
  ConfigWriteString("R2", "Options\\R_Room\\PF_Remarks", "F", 2);
  record->LoadSettingsOf(&target, "Options", 2);
  EXPECT_EQ(target.Remarks, "R2");
  // The target started with "keep", so P101 shows that the value saved under Options was loaded
  // over it.
  EXPECT_EQ(target.Symbol, "P101");
  // The stores are closed before the directory they were opened on is removed.
  CloseConfigStores();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hqz

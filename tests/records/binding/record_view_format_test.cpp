/*
 * Checks the tree of view format nodes that a record, its fields and a group of records form, and
 * what that tree decides about visibility on each display device. The fixture's module owns one
 * record with three fake text fields; a test switches nodes on with SetHasViewFormat and then
 * reads the tree, the visible lists or the fields. Where a node's devices change after the lists
 * were made, BuildVisibleLists has to run before the new counts can be read. Further tests cover
 * the nodes that are shared with row fields, store a field's value, or ask an installed editor for
 * their record.
 */
#include "records/binding/record_view_format.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/stream/object_stream.h"
#include "core/stream/xml_stream.h"
#include "records/binding/field_fakes.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/binding/records_group.h"
#include "records/tables/tab_row_record.h"
#include "support/message_test.h"
#include "support/test_bytes.h"

namespace hqz {
namespace {

using test::Hex;
using test::TFakeRoom;
using test::TFakeTextField;

// The module owns the record and the fields, and the fixture holds plain pointers to them. Once a
// test frees one through the module, its pointer dangles and may no longer be followed.
class RecordViewFormatTest : public test::TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    ResetRecordsGlobals();
    module.SetName("DM_Rooms");
    record = module.CreateComponent<TQKDBRecord>("R_Room");
    // The order of these three calls is the field order, so symbol, remarks and area have the
    // indexes 0, 1 and 2 in the tests.
    symbol = AddField("PF_Symbol", "Symbol");
    remarks = AddField("PF_Remarks", "Remarks");
    area = AddField("PF_Area", "Area");
  }
  void TearDown() override {
    ResetRecordsGlobals();
    TMessageTest::TearDown();
  }
  // Creating the component gives it to the module; SetRecord is what puts it into the record,
  // behind the fields added before.
  TFakeTextField* AddField(const std::string& name, const std::string& property) {
    auto* f = module.CreateComponent<TFakeTextField>(name);
    f->ValueProperty.SetName(property);
    f->SetRecord(record);
    return f;
  }
  // The fields whose nodes hang under the record's node, in order.
  std::vector<TCustomQKField*> FieldsUnderRecordNode() const {
    std::vector<TCustomQKField*> fields;
    TDBRecordViewFormat* node = record->OwnViewFormat();
    // A record without a node gives an empty list. The cast holds because a plain record's node
    // has field nodes as children; a group's node holds record nodes and must not be read this
    // way.
    for (int32_t i = 0; node && i < node->GetChildCount(); ++i)
      fields.push_back(static_cast<TQKFieldViewVisibilityFormat*>(node->GetChild(i))->GetFormatField());
    return fields;
  }

  // TearDown runs before the fixture's members are destroyed, so the components still exist while
  // the globals are reset.
  TComponent module;
  TQKDBRecord* record = nullptr;
  TFakeTextField *symbol = nullptr, *remarks = nullptr, *area = nullptr;
};

TEST_F(RecordViewFormatTest, FieldNodesHangUnderTheRecordNodeInFieldOrder) {
  EXPECT_FALSE(record->HasViewFormat());
  EXPECT_EQ(record->CurrentDevice(), iv_Screen);
  // The two field nodes exist before the record's node, which gathers them when it is made. They
  // come in field order, and remarks, still without a node, is skipped.
  symbol->SetHasViewFormat(true);
  area->SetHasViewFormat(true);
  record->SetHasViewFormat(true);
  ASSERT_NE(record->OwnViewFormat(), nullptr);
  EXPECT_EQ(record->OwnViewFormat()->GetFormatRecord(), record);
  EXPECT_EQ(FieldsUnderRecordNode(), (std::vector<TCustomQKField*>{symbol, area}));
  // Asking for the record's node makes the lists, which give every visible field one.
  EXPECT_EQ(record->GetViewFormat(), record->OwnViewFormat());
  EXPECT_EQ(FieldsUnderRecordNode(), (std::vector<TCustomQKField*>{symbol, remarks, area}));

  // Moving area from index 2 to 0 shifts symbol and remarks down by one, and the child nodes must
  // follow without a rebuild being asked for.
  record->MoveEntry(area, 0);
  EXPECT_EQ(FieldsUnderRecordNode(), (std::vector<TCustomQKField*>{area, symbol, remarks}));

  // A field that leaves takes its node along; one that goes away too.
  remarks->SetRecord(nullptr);
  EXPECT_EQ(FieldsUnderRecordNode(), (std::vector<TCustomQKField*>{area, symbol}));
  // The node still belongs to the field that left; it has just lost its parent.
  EXPECT_EQ(remarks->GetViewFormat()->GetParent(), nullptr);
  // From here on area dangles, so the checks below name symbol alone.
  module.FreeComponent(area);
  EXPECT_EQ(FieldsUnderRecordNode(), (std::vector<TCustomQKField*>{symbol}));
  symbol->SetHasViewFormat(false);
  EXPECT_TRUE(FieldsUnderRecordNode().empty());

  // Without the record's node the field keeps its own.
  symbol->SetHasViewFormat(true);
  record->SetHasViewFormat(false);
  ASSERT_NE(symbol->GetViewFormat(), nullptr);
  EXPECT_EQ(symbol->GetViewFormat()->GetParent(), nullptr);
}

TEST_F(RecordViewFormatTest, DevicesAndVisibleListsGoThroughTheNodes) {
  record->SetHasViewFormat(true);
  EXPECT_EQ(record->VisibleFieldCountOn(iv_Printer), 3);  // every visible field gets a node
  ASSERT_TRUE(symbol->HasViewFormat() && remarks->HasViewFormat() && area->HasViewFormat());
  EXPECT_EQ(FieldsUnderRecordNode().size(), 3u);

  // The printer loses remarks, which leaves symbol and area there: the count falls from 3 to 2 and
  // area moves up from index 2 to 1. The screen list keeps all three.
  remarks->GetViewFormat()->SetIVPrinter(false);
  record->BuildVisibleLists();
  EXPECT_EQ(record->VisibleFieldCountOn(iv_Screen), 3);
  EXPECT_EQ(record->VisibleFieldCountOn(iv_Printer), 2);
  EXPECT_EQ(record->VisibleFieldOn(iv_Printer, 1), area);
  EXPECT_EQ(record->VisibleColumnCountOn(iv_Printer), 3);  // still a column

  // The record's device is its node's, and the fields follow it.
  record->GetViewFormat()->SetDevice(iv_Printer);
  EXPECT_EQ(record->CurrentDevice(), iv_Printer);
  // The call without a device answers for the current one, now the printer, where remarks is
  // switched off.
  EXPECT_EQ(record->VisibleFieldCount(), 2);
  EXPECT_FALSE(remarks->IsVisibleNow());
  EXPECT_TRUE(remarks->IsVisibleOnDevice(iv_Screen));
  remarks->SetVisibleOnDevices(true);  // the printer joins the node's devices
  EXPECT_TRUE(remarks->IsVisibleNow());
  EXPECT_TRUE(remarks->GetVisible());

  // A record hidden on a device shows nothing there.
  record->GetViewFormat()->SetIVExcel(false);
  EXPECT_FALSE(record->IsVisibleOn(iv_Excel));
  EXPECT_TRUE(record->IsVisibleOn(iv_File));
  // The node has just been closed for Excel while the current device is the printer, so the false
  // below comes from the record's own flag.
  record->SetVisible(false);
  EXPECT_FALSE(record->IsVisibleOnDevice());
}

// A device has a list only while a field is on it; a device without one
// answers the record's own entries.
TEST_F(RecordViewFormatTest, ADeviceWithoutVisibleFieldsHasNoListAndAnswersTheEntries) {
  record->SetHasViewFormat(true);
  for (TFakeTextField* f : {symbol, remarks, area}) {
    f->SetHasViewFormat(true);
    f->GetViewFormat()->SetIVPrinter(false);
  }
  // Excel keeps symbol and remarks, so it has a list of two, while the printer has no field left
  // and so no list.
  area->GetViewFormat()->SetIVExcel(false);
  record->BuildVisibleLists();
  EXPECT_EQ(record->VisibleFieldCountOn(iv_Printer), 0);
  // Count and lookup disagree here on purpose: the count is 0, yet index 2 still answers area from
  // the record's entries. A loop must be bounded by the count and cannot wait for a null.
  EXPECT_EQ(record->VisibleFieldOn(iv_Printer, 2), area);
  EXPECT_EQ(record->VisibleFieldCountOn(iv_Excel), 2);
  EXPECT_EQ(record->VisibleFieldOn(iv_Excel, 1), remarks);
  // Excel has a list, so an index past its end gives null and does not fall back to the entries.
  EXPECT_EQ(record->VisibleFieldOn(iv_Excel, 2), nullptr);
  EXPECT_EQ(record->VisibleColumnCountOn(iv_Printer), 3);
  EXPECT_EQ(record->VisibleColumnOn(iv_Printer, 2), area);

  // The column flag is separate from field visibility. With it off, no device has a column list
  // and index 1 answers the entry remarks, while symbol is still field 0 everywhere: from the
  // lists, or on the printer from the entries.
  for (TFakeTextField* f : {symbol, remarks, area}) f->SetColumnVisible(false);
  record->BuildVisibleLists();
  for (const TDisplayDevice d : {iv_Screen, iv_Printer, iv_File, iv_Excel}) {
    EXPECT_EQ(record->VisibleColumnCountOn(d), 0) << d;
    EXPECT_EQ(record->VisibleColumnOn(d, 1), remarks) << d;
    EXPECT_EQ(record->VisibleFieldOn(d, 0), symbol) << d;
  }
}

// Without a node there are no devices to switch, so the call changes the field's plain visible
// flag and makes no node for it.
TEST_F(RecordViewFormatTest, SetVisibleOnDevicesWithoutNodeIsVisible) {
  symbol->SetVisibleOnDevices(false);
  EXPECT_FALSE(symbol->GetVisible());
  EXPECT_FALSE(symbol->HasViewFormat());
}

TEST_F(RecordViewFormatTest, ANewRecordNodeReplacesTheOldOneOnlyWhenThereIsOne) {
  symbol->SetHasViewFormat(true);
  // A record without a node does not take the one it is handed; the field's node makes no
  // difference to that.
  record->SetViewFormat(std::make_unique<TDBRecordViewFormat>());
  EXPECT_FALSE(record->HasViewFormat());
  record->SetHasViewFormat(true);
  auto replacement = std::make_unique<TDBRecordViewFormat>();
  // Ownership moves into the record on the next line, so the address is kept here to recognise the
  // node afterwards.
  TDBRecordViewFormat* raw = replacement.get();
  record->SetViewFormat(std::move(replacement));
  EXPECT_EQ(record->OwnViewFormat(), raw);
  EXPECT_EQ(raw->Component, record);
  // The field's node hung under the node that was replaced and must have been moved over to the
  // new one.
  EXPECT_EQ(FieldsUnderRecordNode(), (std::vector<TCustomQKField*>{symbol}));
}

TEST_F(RecordViewFormatTest, FieldNodesOutliveTheirRecordAndARecordItsFields) {
  symbol->SetHasViewFormat(true);
  record->SetHasViewFormat(true);
  auto* other = module.CreateComponent<TQKDBRecord>("R_Other");
  auto* kept = module.CreateComponent<TFakeTextField>("PF_Kept");
  kept->SetRecord(other);
  kept->SetHasViewFormat(true);
  other->SetHasViewFormat(true);
  module.FreeComponent(other);  // frees its fields with it
  EXPECT_EQ(module.FindComponent("PF_Kept"), nullptr);
  // Both record and symbol dangle after this, which is why the check looks the field up by name.
  module.FreeComponent(record);
  EXPECT_EQ(module.FindComponent("PF_Symbol"), nullptr);
}

TEST_F(RecordViewFormatTest, FieldNodeTextsAndVisibility) {
  symbol->SetHasViewFormat(true);
  TQKFieldViewVisibilityFormat* node = symbol->GetViewFormat();
  symbol->SetTabCaption("Symbol");
  symbol->SetHint("Symbol");
  // A hint equal to the caption adds nothing to it.
  EXPECT_EQ(node->GetPlainCaption(), "Symbol");
  // A differing hint is appended to the marked caption, but just its first line: the text after
  // the line break is left out.
  symbol->SetHint("Symbol pomieszczenia\r\nwedług rzutu");
  EXPECT_EQ(node->GetPlainCaption(), "!BSymbol!b!_ - Symbol pomieszczenia");
  EXPECT_EQ(node->GetSymbol(), "PF_Symbol");

  // A hidden field's node reports itself invisible whatever its devices.
  EXPECT_TRUE(node->GetVisible());
  symbol->SetVisible(false);
  // IsVisibleNow on the node looks at the devices alone and stays true; GetVisible also takes in
  // the field's own flag.
  EXPECT_TRUE(node->IsVisibleNow());
  EXPECT_FALSE(node->GetVisible());
  record->SetHasViewFormat(true);
  EXPECT_TRUE(record->GetViewFormat()->GetVisible());
  record->SetVisible(false);
  EXPECT_FALSE(record->GetViewFormat()->GetVisible());
}

TEST_F(RecordViewFormatTest, RowFieldsShowTheirSourceFieldsNode) {
  symbol->SetHasViewFormat(true);
  auto* rows = module.CreateComponent<TQKDBTabRowRecord>("R_Header");
  rows->SetSourceQKDBRecord(record);
  rows->RebuildRowFields();
  rows->SetHasViewFormat(true);
  auto* rowField = rows->GetField(0);
  ASSERT_NE(rowField, nullptr);
  // The row field hands out the very node of its source field, so a change made through one is
  // seen through the other.
  EXPECT_EQ(rowField->GetViewFormat(), symbol->GetViewFormat());
  // The source's node stays under the source's record.
  record->SetHasViewFormat(true);
  // A node has one parent. Attaching the row record's formats must therefore leave the shared node
  // where it is, and the row record's node ends with no children.
  rows->AttachFieldFormats();
  EXPECT_EQ(symbol->GetViewFormat()->GetParent(), record->OwnViewFormat());
  EXPECT_EQ(rows->OwnViewFormat()->GetChildCount(), 0);
}

TEST_F(RecordViewFormatTest, CopyLayoutTakesTheDevicesOfTheNodes) {
  auto* copy = module.CreateComponent<TQKDBRecord>("R_Copy");
  std::vector<TFakeTextField*> targets;
  // The targets have other names and no value property, so remarks can be matched to targets[1] by
  // position alone.
  for (const char* name : {"PF_Symbol2", "PF_Remarks2", "PF_Area2"}) {
    targets.push_back(module.CreateComponent<TFakeTextField>(name));
    targets.back()->SetRecord(copy);
  }
  remarks->SetHasViewFormat(true);
  remarks->GetViewFormat()->SetIVFile(false);
  record->CopyLayoutTo(*copy);
  // This field was never given a node; copying the layout made one to hold the devices. With the
  // file device off for it, two of the three fields remain there.
  ASSERT_TRUE(targets[1]->HasViewFormat());
  EXPECT_EQ(targets[1]->GetViewFormat()->GetVisibility(), remarks->GetViewFormat()->GetVisibility());
  EXPECT_FALSE(targets[1]->IsVisibleOnDevice(iv_File));
  EXPECT_EQ(copy->VisibleFieldCountOn(iv_File), 2);
}

TEST_F(RecordViewFormatTest, AValueNodeKeepsTheFieldsValueForItsObject) {
  TFakeRoom linked("A"), kept("P12");
  record->LinkObject(&linked);
  TQKFieldObjectValueViewFormat node;
  node.SetFormatField(symbol);
  // The node works on kept although the record is linked to another object. Storing and loading
  // must both leave the record's link as they found it.
  node.SetOwnerItem2(&kept);
  EXPECT_EQ(node.GetRecord(), record);
  EXPECT_EQ(node.GetSymbol(), "PF_Symbol");
  auto s = TObjectStream::CreateMemory();
  node.Store(*s);
  EXPECT_EQ(Hex(s->MemoryData()), "48 56 46 42 01 03 00 50 31 32 48 56 46 45");
  EXPECT_EQ(record->LinkedObject(), &linked);

  // Changing the symbol first makes the load visible, and the stream has to go back to its start
  // because storing left it at the end.
  kept.Symbol = "X";
  s->SetPosition(0);
  node.Load(*s);
  EXPECT_EQ(kept.Symbol, "P12");
  EXPECT_EQ(linked.Symbol, "A");
  EXPECT_EQ(record->LinkedObject(), &linked);

  // A copy keeps the same field and object.
  const std::unique_ptr<TStreamableObject> copy = CopyObject(node);
  // The cast relies on CopyObject making an object of the node's own class. The twin points to the
  // same field and object, so it must not outlive them.
  auto& twin = static_cast<TQKFieldObjectValueViewFormat&>(*copy);
  EXPECT_EQ(twin.GetFormatField(), symbol);
  EXPECT_EQ(twin.GetOwnerItem2(), &kept);
}

TEST_F(RecordViewFormatTest, TheEditorsRecordOfANode) {
  // Answers two fixed records, so each check below can tell which of the two questions a node
  // asked.
  struct TEditorRecords : IViewFormatEditorRecords {
    TCustomQKDBRecord* LabelRecord(TCustomItemViewFormat&) override { return Label; }
    TCustomQKDBRecord* VisibilityRecord(TCustomItemViewFormat&) override { return Visibility; }
    TCustomQKDBRecord* Label = nullptr;
    TCustomQKDBRecord* Visibility = nullptr;
  } editor;
  editor.Label = module.CreateComponent<TQKDBRecord>("R_Label");
  editor.Visibility = module.CreateComponent<TQKDBRecord>("R_Visibility");
  TLabelViewFormat label;
  TQKFieldViewVisibilityFormat plain(symbol);
  TCustomQKFieldValueViewFormat value;
  EXPECT_EQ(plain.GetRecord(), nullptr);  // no editor installed
  InstallViewFormatEditorRecords(&editor);
  EXPECT_EQ(label.GetRecord(), editor.Label);
  EXPECT_EQ(plain.GetRecord(), editor.Visibility);
  // Adding the flag to the existing ones moves the node from the visibility record to the label
  // record.
  plain.SetVisibilityInFormatControl(plain.GetVisibilityInFormatControl() | VisBit(iv_NoCheckBox));
  EXPECT_EQ(plain.GetRecord(), editor.Label);
  EXPECT_EQ(value.GetRecord(), editor.Visibility);  // no field kept
  // A node's own handler goes before the installed editor, which would still answer the label
  // record.
  plain.OnGetRecord = [&](TCustomItemViewFormat&) -> TCustomQKDBRecord* { return record; };
  EXPECT_EQ(plain.GetRecord(), record);
  // The editor is a local object, so it has to be uninstalled before the test returns. The checks
  // above are EXPECTs, which carry on after a failure, so this line is still reached.
  InstallViewFormatEditorRecords(nullptr);
}

TEST_F(RecordViewFormatTest, GroupNodesHoldTheirMembersNodes) {
  auto* other = module.CreateComponent<TQKDBRecord>("R_Other");
  auto* group = module.CreateComponent<TQKDBRecordsGroup>("RG_Both");
  record->SetHasViewFormat(true);
  other->SetHasViewFormat(true);
  group->AddRecord(record);
  group->AddRecord(other);
  group->SetHasViewFormat(true);
  TDBRecordViewFormat* node = group->GetViewFormat();
  ASSERT_NE(node, nullptr);
  ASSERT_EQ(node->GetChildCount(), 2);
  EXPECT_EQ(node->GetChild(0), record->OwnViewFormat());
  EXPECT_EQ(node->GetChild(1), other->OwnViewFormat());
  // A member hidden on a device is no visible member there.
  other->OwnViewFormat()->SetIVPrinter(false);
  // The printer list is left with record alone, while the screen still has both members.
  group->BuildVisibleLists();
  EXPECT_EQ(group->VisibleRecordCountOn(iv_Printer), 1);
  EXPECT_EQ(group->VisibleRecordCountOn(iv_Screen), 2);
  // Without children in the editor the members' nodes stay out.
  node->SetVisibilityInFormatControl(node->GetVisibilityInFormatControl() | VisBit(iv_DontAddChildren));
  // The flag takes effect in the rebuild, which also takes out the two nodes that were already
  // children.
  group->BuildVisibleLists();
  EXPECT_EQ(node->GetChildCount(), 0);
}

TEST_F(RecordViewFormatTest, AFieldWritesItsTextToXmlUnlessADefaultIsShown) {
  TFakeRoom room("P12");
  record->LinkObject(&room);
  TObjectXMLStream xml;
  symbol->StoreValueToXML(xml);
  // The default text must not reach the file: the element for remarks is still written, but empty.
  remarks->DefaultText = "brak";
  remarks->StoreValueToXML(xml);
  const std::string text = xml.SaveToString();
  EXPECT_NE(text.find("<PF_Symbol Typ=\"String\">P12</PF_Symbol>"), std::string::npos) << text;
  EXPECT_NE(text.find("<PF_Remarks Typ=\"String\"></PF_Remarks>"), std::string::npos) << text;
}

}  // namespace
}  // namespace hqz

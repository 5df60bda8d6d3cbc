/*
 * Runs a record through linking, field registration, lookup, refreshing, visible lists, comparison
 * and copying, using fake rooms, fields, viewers and controls that note what reaches them. The
 * fixture gives each test a module owning a record, two text fields bound to room properties and a
 * child record that follows the record's link. Tests either link a room and look at the record, or
 * call an operation that takes its own objects and check that the earlier link is back afterwards.
 * Settings shared by the whole process are reset before and after each test, and refusals are read
 * from the captured message boxes.
 */
#include "records/binding/record.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "core/base/codepage.h"
#include "core/text/string_list.h"
#include "records/binding/field_fakes.h"
#include "records/binding/record_globals.h"
#include "records/lookups/lookup_fakes.h"
#include "records/lookups/lookup_globals.h"
#include "records/lookups/lookup_list.h"
#include "support/message_test.h"

namespace hqz {
namespace {

using test::TFakeRoom;
using test::TFakeTextField;
using test::TRecordingControl;
using test::TRecordingViewer;

class RecordTest : public test::TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    // Reset here and in TearDown, because these settings outlive a test: a refresh mode set by one
    // would otherwise still hold in the next.
    ResetRecordsGlobals();
    module.SetName("DM_Rooms");
    record = module.CreateComponent<TQKDBRecord>("R_Room");
    symbol = AddField("PF_Symbol", "Symbol");
    remarks = AddField("PF_Remarks", "Remarks");
    child = module.CreateComponent<TQKDBRecord>("R_Child");
    // From here on, linking the record also links the child, which several tests use to see that a
    // link or its restoration went all the way down.
    record->AddChildRecord(child);
  }
  void TearDown() override {
    ResetRecordsGlobals();
    TMessageTest::TearDown();
  }
  // Without a target record the field joins the fixture's one. The name must be free in that
  // record, ignoring case, or the join is refused with a message box and the field stays outside.
  TFakeTextField* AddField(const std::string& name, const std::string& property, TQKDBRecord0* to = nullptr) {
    auto* f = module.CreateComponent<TFakeTextField>(name);
    f->ValueProperty.SetName(property);
    f->SetRecord(to ? to : record);
    return f;
  }

  TComponent module;
  TQKDBRecord* record = nullptr;
  TQKDBRecord* child = nullptr;
  TFakeTextField* symbol = nullptr;
  TFakeTextField* remarks = nullptr;
  TFakeRoom a{"A"}, b{"B"};
};

TEST_F(RecordTest, LinkObjectFiresOnceRelinksChildrenAndRefreshesOnlyForAnObject) {
  TRecordingViewer viewer;
  record->AddViewer(&viewer);
  int linkEvents = 0, fastEvents = 0;
  record->OnLinkObject = [&](TCustomQKDBRecord&) { ++linkEvents; };
  record->OnFLinkObject = [&](TCustomQKDBRecord&) { ++fastEvents; };

  // One link call has three effects: the child gets the same object, one event fires and the
  // viewer is refreshed once.
  record->LinkObject(&a);
  EXPECT_EQ(child->LinkedObject(), &a);
  EXPECT_EQ(linkEvents, 1);
  EXPECT_EQ(fastEvents, 0);  // OnLinkObject wins
  EXPECT_EQ(viewer.Calls.size(), 1u);

  record->LinkObject(&a);  // already linked: nothing
  EXPECT_EQ(linkEvents, 1);
  EXPECT_EQ(viewer.Calls.size(), 1u);

  record->LinkObject(nullptr);  // events and children, no refresh
  EXPECT_EQ(linkEvents, 2);
  EXPECT_EQ(child->LinkedObject(), nullptr);
  EXPECT_EQ(viewer.Calls.size(), 1u);

  // The fast link also takes the child along, but fires the other event and leaves the viewer
  // alone, so its call count stays at 1.
  record->FastLinkObject(&b);
  EXPECT_EQ(linkEvents, 2);
  EXPECT_EQ(fastEvents, 1);
  EXPECT_EQ(child->LinkedObject(), &b);
  EXPECT_EQ(viewer.Calls.size(), 1u);
  // The viewer is a local that dies before the record does, and a record calls its viewers when it
  // goes away, so it has to be taken out first.
  record->RemoveViewer(&viewer);
}

TEST_F(RecordTest, NestedLinkDuringALinkIsIgnoredAndTheGuardClearsOnAnException) {
  // The handler runs while the outer link is in progress, so its own request for b is dropped and
  // the record ends on a.
  record->OnLinkObject = [&](TCustomQKDBRecord& r) { r.LinkObject(&b); };
  record->LinkObject(&a);
  EXPECT_EQ(record->LinkedObject(), &a);

  record->OnLinkObject = [](TCustomQKDBRecord&) { throw std::runtime_error("handler"); };
  EXPECT_THROW(record->LinkObject(&b), std::runtime_error);
  record->OnLinkObject = nullptr;
  // With the guard still set, this call would be dropped like the nested one above and the link
  // could not be cleared.
  record->LinkObject(nullptr);  // the guard is clear again
  EXPECT_EQ(record->LinkedObject(), nullptr);
}

TEST_F(RecordTest, ResetValuesOfLeavesTheRecordAndItsChildrenLinkedAsBeforeAlsoWhenItThrows) {
  a.Symbol = "A1";
  b.Symbol = "B1";
  b.Remarks = "note";
  record->LinkObject(&a);
  // The record is linked to a while b is reset: b loses both texts, a keeps its own, and the
  // record and child end on a again.
  record->ResetValuesOf(&b, false, false);
  EXPECT_EQ(b.Symbol, "");
  EXPECT_EQ(b.Remarks, "");
  EXPECT_EQ(a.Symbol, "A1");
  EXPECT_EQ(record->LinkedObject(), &a);
  EXPECT_EQ(child->LinkedObject(), &a);

  b.Symbol = "B2";
  b.Locked = true;  // the reset's setter raises
  EXPECT_THROW(record->ResetValuesOf(&b, false, false), std::runtime_error);
  EXPECT_EQ(record->LinkedObject(), &a);
  EXPECT_EQ(child->LinkedObject(), &a);
  // The counter is shared by the whole process, so the throwing reset must bring it back to 0 too,
  // or later operations would start with it raised.
  EXPECT_EQ(RecordsGlobals().ValueLoading, 0);
}

TEST_F(RecordTest, NestedOfOperationsRestoreInOrder) {
  record->LinkObject(&a);
  std::vector<TStreamableObject*> seen;
  // Each DoFor links its object for the length of the callback and then puts back what was linked
  // before it. The trace is b inside the outer call, null in the child inside the inner one, b
  // again after the inner one ends, and a after the outer one.
  record->DoFor(&b, [&] {
    seen.push_back(record->LinkedObject());
    record->DoFor(nullptr, [&] { seen.push_back(child->LinkedObject()); });
    seen.push_back(child->LinkedObject());
  });
  seen.push_back(record->LinkedObject());
  EXPECT_EQ(seen, (std::vector<TStreamableObject*>{&b, nullptr, &b, &a}));
}

TEST_F(RecordTest, ADuplicateNameShowsMessage1409AndStaysOutside) {
  TComponent module2;
  module2.SetName("DM_Other");
  // The name differs from PF_Symbol in case and its owner is another module, yet it counts as
  // taken: names are compared within the record, ignoring case.
  auto* twin = module2.CreateComponent<TFakeTextField>("pf_symbol");
  twin->SetRecord(record);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.LastText(), ToCp1250("Pole 'DM_Other.pf_symbol' jest już przyłączone."));
  // The refusal is a message box and not an exception, so the caller goes on with a field that has
  // no record.
  EXPECT_EQ(twin->Record(), nullptr);
  EXPECT_EQ(record->GetFieldCount(), 2);
}

// A field that is an entry already stays once; a record that goes away
// lets go of a field nobody owns, which may then join another record.
TEST_F(RecordTest, AFieldJoinsOnceAndOutlivesItsRecord) {
  // Joining the same record again and registering directly produce one box between them, and
  // neither adds a second entry.
  remarks->SetRecord(record);
  record->RegisterRecordField(remarks);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.LastText(), ToCp1250("Pole 'DM_Rooms.PF_Remarks' jest już przyłączone."));
  EXPECT_EQ(record->GetFieldCount(), 2);
  EXPECT_EQ(record->GetItem(1), remarks);

  // No component owns this field, so freeing the record's module entry cannot free it. The record
  // has to clear the field's pointer to itself instead.
  auto loose = std::make_unique<TFakeTextField>();
  loose->SetName("PF_Loose");
  auto* temp = module.CreateComponent<TQKDBRecord>("R_Temp");
  loose->SetRecord(temp);
  EXPECT_EQ(temp->FindField("pf_loose"), loose.get());
  module.FreeComponent(temp);
  EXPECT_EQ(loose->Record(), nullptr);
  EXPECT_EQ(loose->GetLinkedObject(), nullptr);
  loose->SetRecord(record);
  EXPECT_EQ(record->FindField("PF_LOOSE"), loose.get());
  // A destroyed field takes itself out of the record. The lookups after it check that the name is
  // gone and the remaining entries are still found.
  loose.reset();
  EXPECT_EQ(record->GetFieldCount(), 2);
  EXPECT_EQ(record->FindField("pf_loose"), nullptr);
  EXPECT_EQ(record->FindField("pf_remarks"), remarks);
}

TEST_F(RecordTest, FieldsFoundByNameIdGlobalIdAndPath) {
  EXPECT_EQ(record->FindField("pf_remarks"), remarks);
  EXPECT_EQ(record->FindFieldById(remarks->GetId()), remarks);
  EXPECT_EQ(record->FindFieldByGlobalId(symbol->GetGlobalId()), symbol);
  // A path is the owner's name, a backslash and the field's name, and case is ignored in both
  // parts.
  EXPECT_EQ(record->FindFieldByPath("dm_rooms\\PF_SYMBOL"), symbol);
  EXPECT_EQ(record->FindField("none"), nullptr);
}

// The search by name follows every change of the entries and their names,
// finds the first entry of a name twice taken, and folds Polish letters.
TEST_F(RecordTest, FindingByNameFollowsRenamesMovesAndRemovals) {
  TComponent module2;
  module2.SetName("DM_Other");
  auto* third = module2.CreateComponent<TFakeTextField>("PF_Third");
  auto* foreign = module2.CreateComponent<TFakeTextField>("PF_Foreign");
  third->SetRecord(record);
  // This lookup comes before the first change, so an answer remembered from it would show up as
  // stale in the cases below.
  ASSERT_EQ(record->FindField("pf_third"), third);

  // Change runs once, then each name in Found is looked up; a null field means the name must not
  // be found.
  struct TCase {
    const char* What;
    std::function<void()> Change;
    std::vector<std::pair<std::string, TCustomQKField*>> Found;
  };
  auto* container = module.CreateComponent<TQKFieldContainer>("PC_Foreign");
  auto* later = module2.CreateComponent<TFakeTextField>("PF_Later");
  // The cases build on each other, so their order matters. For example, symbol becomes PF_Code,
  // then third is renamed to pf_code: renaming a joined field to a taken name is allowed, and
  // symbol, the earlier entry, is found. Moving third to index 0 makes it the first match, and
  // removing it brings symbol back.
  const std::vector<TCase> cases = {
      {"rename", [&] { symbol->SetName("PF_Code"); }, {{"PF_CODE", symbol}, {"PF_Symbol", nullptr}}},
      {"Polish letters", [&] { remarks->SetName(ToCp1250("PF_Ćma")); }, {{ToCp1250("pf_ćMA"), remarks}}},
      {"a name taken twice", [&] { third->SetName("pf_code"); }, {{"Pf_Code", symbol}}},
      {"moved first", [&] { third->SetIndex(0); }, {{"Pf_Code", third}}},
      {"removed", [&] { third->SetRecord(nullptr); }, {{"Pf_Code", symbol}, {"PF_Third", nullptr}}},
      {"added under another name",
       [&] {
         // The rename has to come before the join: as pf_code the field would clash with symbol's
         // PF_Code and be refused.
         third->SetName("PF_Third");
         third->SetRecord(record);
       },
       {{"Pf_Code", symbol}, {"pf_third", third}}},
      {"freed", [&] { module.FreeComponent(symbol); }, {{"Pf_Code", nullptr}, {"pf_third", third}}},
      {"a container",
       [&] {
         // A container is found under the name of the field it holds, not its own, so renaming or
         // freeing that field changes what the record finds.
         container->SetQKField(foreign);
         container->SetRecord(record);
       },
       {{"pf_foreign", foreign}}},
      {"the container's field renamed",
       [&] { foreign->SetName("PF_Renamed"); },
       {{"pf_renamed", foreign}, {"pf_foreign", nullptr}, {"pf_third", third}}},
      {"the container's field freed, a field added",
       [&] {
         // Both changes happen with no lookup between them, so the next search has to notice a
         // lost name and a new one together.
         module2.FreeComponent(foreign);
         later->SetRecord(record);
       },
       {{"pf_renamed", nullptr}, {"PF_LATER", later}, {"pf_third", third}}},
      {"the container gone",
       [&] { module.FreeComponent(container); },
       {{"pf_later", later}, {"pf_third", third}, {"pf_x", nullptr}}},
  };
  for (const TCase& c : cases) {
    c.Change();
    for (const auto& [name, field] : c.Found) EXPECT_EQ(record->FindField(name), field) << c.What << ": " << name;
  }
}

TEST_F(RecordTest, IsEmptyLooksAtRelevantFields) {
  record->LinkObject(&a);
  a.Symbol.clear();
  EXPECT_TRUE(record->IsEmpty(false, false));
  a.Remarks = "x";
  // The second argument takes hidden fields into account: with "x" in the hidden Remarks the
  // record counts as empty without it and as filled with it.
  remarks->SetVisible(false);
  EXPECT_TRUE(record->IsEmpty(false, false));
  EXPECT_FALSE(record->IsEmpty(false, true));
  // With this mark and both arguments true, Remarks no longer counts although hidden fields do,
  // which leaves the empty Symbol.
  remarks->SetDontCheckIsEmpty(true);
  EXPECT_TRUE(record->IsEmpty(true, true));
}

TEST_F(RecordTest, RefreshViewsByIndexAndRefreshMode) {
  TRecordingViewer viewer;
  record->AddViewer(&viewer);
  TRecordingControl c1, c2;
  symbol->AddControl(&c1);
  remarks->AddControl(&c2);

  // An index refreshes the controls of that one field, here Remarks, and does not reach the
  // viewers.
  record->RefreshViews(1, false);
  EXPECT_EQ(c1.Shows, 0);
  EXPECT_EQ(c2.Shows, 1);
  EXPECT_TRUE(viewer.Calls.empty());

  // With index -1 all fields' controls and the viewer are refreshed, and the viewer is handed the
  // mode set here.
  RecordsGlobals().TabRefreshMode = kTabRefreshNone;
  record->RefreshViews(-1, false);
  EXPECT_EQ(c1.Shows, 1);
  EXPECT_EQ(c2.Shows, 2);
  ASSERT_EQ(viewer.Calls.size(), 1u);
  EXPECT_EQ(viewer.Calls[0].Mode, kTabRefreshNone);

  DisableRecordControls();
  record->RefreshViews(-1, false);
  EXPECT_EQ(c1.Shows, 1);
  EnableRecordControls();
  // If the extra call took the count below 0, the next disable would merely bring it back to 0 and
  // leave the controls enabled.
  EnableRecordControls();  // never below 0
  EXPECT_FALSE(RecordControlsDisabled());
  // The controls and the viewer are locals that the fields and record outlive, so they are
  // detached before the test ends.
  symbol->RemoveControl(&c1);
  remarks->RemoveControl(&c2);
  record->RemoveViewer(&viewer);
}

TEST_F(RecordTest, AGoneRecordTellsItsViewsAndAGoneFieldLeavesItsRecord) {
  TRecordingViewer viewer;
  auto* temp = module.CreateComponent<TQKDBRecord>("R_Temp");
  temp->AddViewer(&viewer);
  auto* f = AddField("PF_Temp", "Symbol", temp);
  module.FreeComponent(f);
  EXPECT_EQ(temp->GetFieldCount(), 0);
  record->AddChildRecord(temp);
  // The freed record informs its viewer once and also leaves its parent's child list, so the count
  // drops back to 1.
  module.FreeComponent(temp);
  EXPECT_EQ(viewer.Gone, 1);
  EXPECT_EQ(record->ChildCount(), 1);  // only R_Child
}

TEST_F(RecordTest, VisibleListsOfAnInvisibleRecordAreEmpty) {
  EXPECT_EQ(record->VisibleFieldCount(), 2);
  remarks->SetColumnVisible(false);
  // The lists are rebuilt after each visibility change and before the counts are read.
  record->BuildVisibleLists();
  EXPECT_EQ(record->VisibleFieldCount(), 1);
  EXPECT_EQ(record->VisibleColumnCountOn(iv_Printer), 1);
  record->SetVisible(false);
  record->BuildVisibleLists();
  for (const TDisplayDevice d : {iv_Screen, iv_Printer, iv_File, iv_Excel})
    EXPECT_EQ(record->VisibleFieldCountOn(d), 0);
}

TEST_F(RecordTest, CompareByFieldWithBuildingItemNumbers) {
  symbol->SetBuildingItemNoCompare(true);
  struct TCase {
    const char* a;
    const char* b;
    int expected;
  };
  // Digits compare as numbers, so P12 comes before P101 because 12 is less than 101. The minus is
  // not a sign: -3 comes before -5 as 3 before 5. Differing letters decide first, as in A7 and B7.
  const TCase cases[] = {
      {"P12", "P101", -1}, {"-3", "-5", -1}, {"P101", "P12", 1}, {"A7", "B7", -1}, {"P7", "P7", 0},
  };
  for (const auto& c : cases) {
    TFakeRoom x{c.a}, y{c.b};
    EXPECT_EQ(record->CompareObjectsByField(&x, &y, symbol), c.expected) << c.a << " " << c.b;
  }
  // Without the option the texts compare as texts.
  symbol->SetBuildingItemNoCompare(false);
  TFakeRoom x{"P12"}, y{"P101"};
  // As plain text the third character decides: '2' is greater than '0', so P12 now comes after
  // P101.
  EXPECT_EQ(record->CompareObjectsByField(&x, &y, symbol), 1);
  EXPECT_EQ(record->LinkedObject(), nullptr);
  // The record has two fields, so index 5 names none and the objects count as equal.
  EXPECT_EQ(record->CompareObjectsByFieldIndex(&x, &y, 5, false), 0);
}

TEST_F(RecordTest, ColumnsWidthNeverBelowOneAndTheLastTakesTheRest) {
  symbol->SetTabDisplayLength(10);
  remarks->SetTabDisplayLength(5);
  // The total is 10 + 5 plus one position between the two columns, which is also why the widths
  // add up to 19 when 20 is asked for.
  EXPECT_EQ(record->TotalTabWidth(), 16);
  record->SetColumnsWidth(20, {});
  EXPECT_EQ(record->TotalTabWidth(), 20);
  EXPECT_EQ(symbol->GetTabWidth() + remarks->GetTabWidth(), 19);
  // Two columns of width 1 and the position between them need 3, so a request for 2 cannot be met
  // and the minimum wins.
  record->SetColumnsWidth(2, {});
  EXPECT_GE(symbol->GetTabWidth(), 1);
  EXPECT_GE(remarks->GetTabWidth(), 1);
}

TEST_F(RecordTest, FieldListMarksHiddenFields) {
  symbol->SetCaption("Symbol");
  remarks->SetCaption("Uwagi");
  // The list takes the first line of a hint and drops the rest; the hidden field's line also gets
  // a "%-" prefix.
  remarks->SetHint("Uwagi do pomieszczenia\r\ndruga linia");
  remarks->SetVisible(false);
  TStringList list;
  record->GetFieldList(list);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list[0], "Symbol - Symbol");
  EXPECT_EQ(list[1], "%-Uwagi - Uwagi do pomieszczenia");
}

TEST_F(RecordTest, CopyValuesCopiesPropertyBoundFields) {
  a.Symbol = "A1";
  a.Remarks = "r";
  // A read-only field is left out of the copy, so b keeps its empty Remarks while Symbol is
  // copied.
  remarks->SetReadOnly(true);
  record->LinkObject(&b);
  record->CopyValues(&a, &b, false);
  EXPECT_EQ(b.Symbol, "A1");
  EXPECT_EQ(b.Remarks, "");
  EXPECT_EQ(record->LinkedObject(), &b);
}

TEST_F(RecordTest, ALookUpsColumnsRecordIsARecordOrTheProgramsDefault) {
  TLookUp lookUp;
  auto* client = module.CreateComponent<test::TCountingClient>("Client");
  lookUp.AddClient(client);
  EXPECT_EQ(lookUp.GetQKDBColumnsRecord(), nullptr);
  LookUpGlobals().DefaultColumnsRecord = child;
  EXPECT_EQ(lookUp.GetQKDBColumnsRecord(), child);

  // Setting by property name takes the same route as the setter: the own record now hides the
  // default, and the client hears of one change. Setting the default before it notified nobody.
  EXPECT_TRUE(SetPropValue(lookUp, "QKDBColumnsRecord", TPropValue(static_cast<TStreamableObject*>(record))));
  EXPECT_EQ(lookUp.GetQKDBColumnsRecord(), record);
  EXPECT_EQ(client->Changes, 1);

  // Any other component is refused with a box and changes nothing.
  lookUp.SetQKDBColumnsRecord(symbol);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.LastText(),
            "Wrong componet \"PF_Symbol\" type \"TFakeTextField\". The QKDBColumnsRecord field must be "
            "\"TCustomQKDBRecord\" type.");
  EXPECT_EQ(lookUp.GetQKDBColumnsRecord(), record);
  EXPECT_EQ(client->Changes, 1);

  module.FreeComponent(record);  // a record that goes away leaves the default
  // The fixture's pointer would otherwise dangle after the record is freed.
  record = nullptr;
  EXPECT_EQ(lookUp.GetQKDBColumnsRecord(), child);
  lookUp.SetQKDBColumnsRecord(nullptr);
  EXPECT_EQ(client->Changes, 1);
  // The default still points at the child, which dies with this test's module, and TearDown resets
  // the record settings, not these.
  ResetLookUpGlobals();
}

}  // namespace
}  // namespace hqz

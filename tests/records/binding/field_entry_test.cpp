// Field entries in their record: setting an entry through the record, the
// controls found by class, the entry hook, and no change notice while the
// owning module builds a field.
#include <gtest/gtest.h>

#include "core/base/exception.h"
#include "records/binding/field.h"
#include "records/binding/field_fakes.h"
#include "records/binding/record.h"
#include "records/binding/record_fixture.h"
#include "records/binding/record_globals.h"
#include "records/binding/records_group.h"
#include "support/message_test.h"

namespace hqz {
namespace {

using test::TFakeRoom;
using test::TFakeTextField;
using test::TRecordingControl;

// A control of another class than the recording one.
class TCaptionControl : public TRecordingControl {
 public:
  TCaptionControl() : TRecordingControl(fckDisplay, false) {}
};

class FieldEntryTest : public test::TRecordFixture {
 protected:
  void SetUp() override {
    TRecordFixture::SetUp();
    field = Add<TFakeTextField>("PF_Symbol");
  }
  TFakeTextField* field = nullptr;
};

TEST_F(FieldEntryTest, NoChangeIsNoticedWhileTheModuleBuildsTheField) {
  int changes = 0;
  field->OnChange = [&](TCustomQKField&) { ++changes; };
  field->BeginLoading();
  EXPECT_TRUE(field->Loading());
  field->DoChange();
  EXPECT_EQ(changes, 0);
  field->Loaded();
  EXPECT_FALSE(field->Loading());
  field->DoChange();
  EXPECT_EQ(changes, 1);
  // Busy and muted fields stay silent as before.
  {
    TFieldBusy busy(*field);
    field->DoChange();
  }
  RecordsGlobals().ChangeMute = 1;
  field->DoChange();
  EXPECT_EQ(changes, 1);
}

TEST_F(FieldEntryTest, SettingAnEntryThroughTheRecordIsItsAssign) {
  TFakeRoom room{"P1"};
  // A field entry takes over no other object's state.
  try {
    record->SetField(0, &room);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a TFakeRoom to a TFakeTextField");
  }
  try {
    record->SetItem(0, nullptr);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a nil to a TFakeTextField");
  }
  try {
    record->SetField(1, &room);
    FAIL() << "no error";
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), "List index out of bounds (1)");
  }
  EXPECT_THROW(record->SetItem(-1, &room), EListError);
  EXPECT_EQ(record->GetItem(0), field);
  EXPECT_EQ(room.Symbol, "P1");
  // A records group sets none of its members' entries.
  auto* group = module.CreateComponent<TQKDBRecordsGroup>("RG_All");
  EXPECT_THROW(group->SetField(0, &room), EConvertError);
  EXPECT_THROW(group->SetItem(0, &room), EConvertError);
}

TEST_F(FieldEntryTest, AControlIsFoundByItsClass) {
  EXPECT_EQ(field->ControlOfClass<TRecordingControl>(), nullptr);
  TRecordingControl edit;
  TCaptionControl caption;
  TRecordingControl second;
  field->AddControl(&caption);
  field->AddControl(&edit);
  field->AddControl(&second);
  EXPECT_EQ(field->ControlOfClass<TRecordingControl>(), &caption);
  EXPECT_EQ(field->ControlOfClass<TCaptionControl>(), &caption);
  EXPECT_EQ(field->ControlOfClass<IFieldControl>(), &caption);
  field->RemoveControl(&caption);
  EXPECT_EQ(field->ControlOfClass<TRecordingControl>(), &edit);
  EXPECT_EQ(field->ControlOfClass<TCaptionControl>(), nullptr);
  field->RemoveControl(&edit);
  field->RemoveControl(&second);
}

TEST_F(FieldEntryTest, ALinkShowsTheControlsOfEveryEntryWhereverTheyAre) {
  TFakeRoom a{"A"}, b{"B"}, c{"C"};
  TRecordingControl edit;
  field->AddControl(&edit);
  record->LinkObject(&a);
  EXPECT_EQ(edit.Shows, 1);
  // A field that moves to another record takes its controls along.
  auto* other = module.CreateComponent<TQKDBRecord>("R_Other");
  field->SetRecord(other);
  record->LinkObject(&b);
  EXPECT_EQ(edit.Shows, 1);
  other->LinkObject(&b);
  EXPECT_EQ(edit.Shows, 2);
  // A container shows the controls of its field, which another record owns.
  auto* container = module.CreateComponent<TQKFieldContainer>("PC_Symbol");
  container->SetQKField(field);
  container->SetRecord(record);
  const int before = edit.Shows;
  record->LinkObject(&c);
  EXPECT_GT(edit.Shows, before);
  container->SetRecord(nullptr);
  field->RemoveControl(&edit);
  other->LinkObject(&a);
  record->LinkObject(&a);
  const int after = edit.Shows;
  field->AddControl(&edit);
  field->AddControl(&edit);
  field->RemoveControl(&edit);
  other->LinkObject(&c);
  EXPECT_EQ(edit.Shows, after);
}

TEST_F(FieldEntryTest, TheEntryHookDoesNothing) {
  field->OwnText = "P7";
  int changes = 0;
  field->OnChange = [&](TCustomQKField&) { ++changes; };
  field->EntryHook();
  EXPECT_EQ(field->GetAsString(), "P7");
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(boxes.Calls.empty());
}

}  // namespace
}  // namespace hqz

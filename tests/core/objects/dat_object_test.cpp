/*
 * Checks how a data object decides that it must recalculate and notify, by comparing its own stamp
 * with the data version in the core globals. The tests raise that version by hand, call the
 * object, and read the counters which the test class keeps in its overrides. Every test starts
 * from reset globals, because a stamp means something only against a known version. Result objects
 * are covered too: they are read from a memory stream and answer by their loaded state.
 */
#include "core/objects/dat_object.h"

#include <gtest/gtest.h>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/stream/object_stream.h"
#include "core/text/string_table.h"

namespace hqz {
namespace {

// A data object under a root that counts its recalculations and notifications.
class TTestDat : public TDatObject {
  HQZ_CLASS(TTestDat)
 public:
  TLinesItem* OwnerItem = nullptr;
  int Recalcs = 0, Notifies = 0;
  TStreamableObject* GetOwnerItem() override { return OwnerItem ? OwnerItem : this; }
  void RecalcRoot() override {
    // Counts at the root alone: an owned object passes through without counting, so root.Recalcs
    // shows that the call climbed the owner chain.
    if (!OwnerItem) ++Recalcs;
    TDatObject::RecalcRoot();
  }
  bool CanNotify() override {
    ++Notifies;
    return true;
  }
  void GetViewText(int32_t index, std::string& text) const override { text = "view " + std::to_string(index); }
};

class TTestRes : public TResObject {
  HQZ_CLASS(TTestRes)
 public:
  int32_t X = 0;
  void LoadExt(TObjectStream& s) override {
    TResObject::LoadExt(s);
    X = s.ReadInteger();
  }
};

HQZ_DEFINE_CLASS(TTestDat, TDatObject)
HQZ_DEFINE_CLASS(TTestRes, TResObject)

class DatObject : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCoreGlobals();
    savedTexts_ = StringTable();
  }
  void TearDown() override {
    ResetCoreGlobals();
    StringTable() = savedTexts_;
  }

 private:
  // The string table is shared by the whole process, so a text set in one test would stay for the
  // later ones without this copy.
  TStringTable savedTexts_;
};

TEST_F(DatObject, ChangedFollowsTheDataVersion) {
  TTestDat root, dat;
  dat.OwnerItem = &root;
  // Stamp 0 and version 0: nothing to do.
  dat.Changed();
  EXPECT_EQ(root.Recalcs, 0);
  EXPECT_EQ(dat.Notifies, 0);

  CoreGlobals().DataVersion = 1;
  EXPECT_TRUE(dat.NeedsCalc());
  dat.Changed();
  EXPECT_EQ(dat.CalcStamp, 1u);
  EXPECT_EQ(root.Recalcs, 1);
  EXPECT_EQ(dat.Notifies, 1);
  // A second change in the same data version does nothing.
  dat.Changed();
  EXPECT_EQ(root.Recalcs, 1);
  // The next edit re-arms it; the flag word can keep the root out of it.
  CoreGlobals().DataVersion = 2;
  dat.SetNoRootRecalc();
  // The stamp and the notification count both go from 1 to 2 while the root's count stays at 1.
  dat.Changed();
  EXPECT_EQ(root.Recalcs, 1);
  EXPECT_EQ(dat.Notifies, 2);
  EXPECT_EQ(dat.CalcStamp, 2u);
  dat.ClearNoRootRecalc();
  EXPECT_EQ(dat.Flags, 0u);

  ResetCoreGlobals();
  EXPECT_EQ(CoreGlobals().DataVersion, 0u);
}

TEST_F(DatObject, CalcStamp) {
  TTestDat dat;
  CoreGlobals().DataVersion = 5;
  // 9 lies above the version 5, so a plain assignment of the version would show as a drop to 5.
  dat.CalcStamp = 9;
  dat.SetCalcState(false);  // never lowers the stamp
  EXPECT_EQ(dat.CalcStamp, 9u);
  dat.SetCalcState(true);
  EXPECT_EQ(dat.CalcStamp, 0u);
  dat.SetCalcState(false);
  EXPECT_EQ(dat.CalcStamp, 5u);
  dat.SetCalcLocked(true);
  EXPECT_EQ(dat.CalcStamp, 0xFFFFFFFEu);
  // The lock is a very high stamp, not a flag. Read as a signed number it would be -2, below
  // version 5, and the object would wrongly ask for a calculation.
  EXPECT_FALSE(dat.NeedsCalc());
  CoreGlobals().DataVersion = 0xFFFFFFFF;  // compared as unsigned numbers
  EXPECT_TRUE(dat.NeedsCalc());
  dat.SetCalcLocked(false);
  EXPECT_EQ(dat.CalcStamp, 0u);
}

TEST_F(DatObject, UpdatesNestAndFlags) {
  TTestDat dat;
  dat.BeginUpdate();
  dat.BeginUpdate();
  dat.EndUpdate();
  EXPECT_TRUE(dat.IsUpdating());
  dat.EndUpdate();
  EXPECT_FALSE(dat.IsUpdating());
  // An unbalanced EndUpdate does not leave the next BeginUpdate without effect.
  dat.EndUpdate();
  dat.BeginUpdate();
  // A count that had fallen to -1 would only be back at 0 here and read as not updating.
  EXPECT_TRUE(dat.IsUpdating());

  dat.SetMarked(true);
  EXPECT_TRUE(dat.IsMarked());
  EXPECT_EQ(dat.Flags, 0x2000u);
  dat.SetNoRootRecalc();
  // Both flags share one word, 0x22000 at this point; clearing the mark must leave 0x20000
  // standing.
  dat.SetMarked(false);
  EXPECT_FALSE(dat.IsMarked());
  EXPECT_EQ(dat.Flags, 0x20000u);
}

TEST_F(DatObject, NotifyIfNeededAndViewCaption) {
  TTestDat dat;
  dat.NotifyIfNeeded();
  EXPECT_EQ(dat.Notifies, 0);
  CoreGlobals().DataVersion = 1;
  dat.NotifyIfNeeded();
  EXPECT_EQ(dat.Notifies, 1);

  StringTable().Set(1459, ToCp1250("Widok w przekroju"));
  std::string text;
  dat.GetViewCaption(2, text);
  EXPECT_EQ(text, "Widok w przekroju: view 2");
}

TEST_F(DatObject, ResultObjects) {
  TTestRes res;
  EXPECT_TRUE(res.NeedsCalc());
  // Version and stamp are both 0 here, so the answer comes from Loaded and not from comparing
  // them.
  res.Loaded = false;
  EXPECT_FALSE(res.NeedsCalc());

  // The explicit length keeps the zero bytes, at the first of which a C string would end. The four
  // bytes are a little-endian 42.
  auto s = TObjectStream::CreateMemory(std::string("\x2A\x00\x00\x00", 4));
  TStreamableObject owner;
  res.LoadOwned(&owner, *s);
  EXPECT_EQ(res.Owner, &owner);
  EXPECT_EQ(res.GetOwner(), &owner);
  EXPECT_EQ(res.X, 42);
  EXPECT_TRUE(res.NeedsCalc());
}

}  // namespace
}  // namespace hqz

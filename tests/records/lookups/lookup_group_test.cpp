/*
 * Tests how a group of lookups writes its members' state to a stream and hands it back, and how
 * the group follows members that come and go. The tests put lookups under an owner and join them
 * to a group; the stream tests then read written or hand-made bytes into a group. A record holds
 * an end position, a kind, a name and the member's own state, so a reader can find the member or
 * step over the record. A read that fails puts the stream back where it started, while members
 * read before the failure keep what they got.
 */
#include "records/lookups/lookup_group.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

#include "core/stream/object_stream.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/sub_lookup.h"
#include "support/test_bytes.h"

namespace hqz {
namespace {

using test::Bytes;
using test::Hex;

// A lookup of kind 1 whose state is one text, as the catalogue lookups keep
// their last choice.
class TStateLookUp : public TLookUp {
  HQZ_CLASS(TStateLookUp)
 public:
  std::string State;
  int Cleared = 0;
  // Goes into the record beside the name. A plain TLookUp has kind 0, so a record of this class
  // does not reach a plain lookup of the same name.
  uint32_t GetGroupKind() const override { return 1; }
  // Must mirror LoadFromGroupStream: the text goes out as a two-byte length and its characters,
  // and ReadStr takes back just that.
  void StoreToGroupStream(TObjectStream& s) const override { s.WriteStr(State); }
  void LoadFromGroupStream(TObjectStream& s) override { State = s.ReadStr(); }
  // Counts instead of emptying the items, so that a test can see whether ClearAll reached the
  // member.
  void Clear() override { ++Cleared; }
};
HQZ_DEFINE_CLASS(TStateLookUp, TLookUp)

class LookUpGroupTest : public ::testing::Test {
 protected:
  // The new lookup belongs to the fixture's owner, so a test that needs the same name twice must
  // create its lookups under other owners.
  TStateLookUp* Member(const std::string& name, std::string state, TCustomLookUpGroup* group) {
    auto* l = owner.CreateComponent<TStateLookUp>(name);
    l->State = std::move(state);
    l->SetLookUpGroup(group);
    return l;
  }
  std::string Written(const TCustomLookUpGroup& group) {
    auto s = TObjectStream::CreateMemory();
    group.WriteToStream(*s);
    return s->MemoryData();
  }
  TComponent owner;
  // Created through owner, which therefore has to be declared first: members are initialised in
  // the order of their declaration.
  TLookUpGroup* group = owner.CreateComponent<TLookUpGroup>("LUpG_All");
};

TEST_F(LookUpGroupTest, StreamBytes) {
  // A group without members still writes 16 bytes: a signature of 12 with its closing zero byte,
  // then a four-byte count of 0.
  EXPECT_EQ(Hex(Written(*group)), "4C 4F 4F 4B 55 50 5F 34 2E 30 30 00 00 00 00 00");
  auto* plain = owner.CreateComponent<TLookUp>("LUp_A");
  plain->SetLookUpGroup(group);
  // End position 31 = 16 + 4 + 4 + 2 + 5, kind 0, the name, no state.
  EXPECT_EQ(Hex(Written(*group)),
            "4C 4F 4F 4B 55 50 5F 34 2E 30 30 00 01 00 00 00 "
            "1F 00 00 00 00 00 00 00 05 00 4C 55 70 5F 41");
}

// The stream holds A and then B. In the target nobody is called A, so that record is stepped over;
// B goes to the first of the two members of that name, and C, which has no record, keeps its old
// state.
TEST_F(LookUpGroupTest, ARecordGoesToTheFirstMemberOfItsNameAndKind) {
  TLookUpGroup* source = owner.CreateComponent<TLookUpGroup>("LUpG_Source");
  Member("A", "a-state", source);
  Member("B", "b-state", source);
  const std::string bytes = Written(*source);

  // Members of other owners, so that names may repeat.
  TComponent first, second;
  TLookUpGroup* target = owner.CreateComponent<TLookUpGroup>("LUpG_Target");
  auto join = [&](TComponent& o, const std::string& name, const std::string& state) {
    auto* l = o.CreateComponent<TStateLookUp>(name);
    l->State = state;
    l->SetLookUpGroup(target);
    return l;
  };
  TStateLookUp* lowerA = join(first, "a", "");  // names compare with case
  TStateLookUp* b = join(first, "B", "");
  TStateLookUp* c = join(first, "C", "c-old");
  TStateLookUp* laterB = join(second, "B", "");
  auto s = TObjectStream::CreateMemory(bytes);
  target->ReadFromStream(*s);
  EXPECT_EQ(b->State, "b-state");
  EXPECT_EQ(laterB->State, "");
  EXPECT_EQ(lowerA->State, "");
  EXPECT_EQ(c->State, "c-old");
  // The record nobody took was consumed too, so whatever follows the group in a stream can be read
  // next.
  EXPECT_EQ(s->GetPosition(), static_cast<int64_t>(bytes.size()));

  TLookUpGroup* kinds = owner.CreateComponent<TLookUpGroup>("LUpG_Kinds");
  TComponent third;
  // Has the right name but kind 0, while the record of B has kind 1, so neither record finds a
  // member here.
  auto* plain = third.CreateComponent<TLookUp>("B");
  plain->SetLookUpGroup(kinds);
  auto again = TObjectStream::CreateMemory(bytes);
  kinds->ReadFromStream(*again);  // skipped by the end positions
  EXPECT_EQ(again->GetPosition(), static_cast<int64_t>(bytes.size()));
}

TEST_F(LookUpGroupTest, BadStreamsLeaveThePositionAndTheLookUps) {
  TStateLookUp* a = Member("A", "kept", group);
  auto withEnd = [](int32_t end, const std::string& state) {
    // One record of A (kind 1) with the given end position and state.
    std::string rec = Bytes("4C 4F 4F 4B 55 50 5F 34 2E 30 30 00 01 00 00 00");
    // Copies the number as it lies in memory, which gives the stream's low-byte-first order on a
    // little-endian machine.
    rec += std::string(reinterpret_cast<const char*>(&end), 4);
    rec += Bytes("01 00 00 00 01 00 41");
    // Low byte of the two-byte length; the zero after it is the high byte, so the state must be
    // shorter than 256 characters.
    rec += static_cast<char>(state.size());
    rec += '\0';
    return rec + state;
  };
  struct TCase {
    const char* what;
    std::string bytes;
    int64_t startAt;
    int64_t endsAt;
    std::string state;
  };
  // 16 bytes of signature and count, 11 for end position, kind and the name A (4 + 4 + 2 + 1), and
  // 5 for the state (2 + 3), so the record ends at 32.
  const std::string good = withEnd(16 + 11 + 5, "new");
  const TCase cases[] = {
      {"no signature", "xxLOOKUP_4.00", 2, 2, "kept"},
      {"signature without its zero byte", "LOOKUP_4.00X" + std::string(4, '\0'), 0, 0, "kept"},
      {"cut before the count", Bytes("4C 4F 4F 4B 55 50 5F 34 2E 30 30 00 01"), 0, 0, "kept"},
      {"a count beyond the data", Bytes("4C 4F 4F 4B 55 50 5F 34 2E 30 30 00 FF FF 00 00"), 0, 0, "kept"},
      {"an end position before the record", withEnd(3, "new"), 0, 0, "kept"},
      {"an end position past the data", withEnd(1000, "new"), 0, 0, "kept"},
      {"a sound record", good, 0, static_cast<int64_t>(good.size()), "new"},
      {"a negative end goes on after the state", withEnd(-1, "neg"), 0, static_cast<int64_t>(good.size()), "neg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The member is shared by the cases, so a state read in one of them must not pass for the
    // result of the next.
    a->State = "kept";
    auto s = TObjectStream::CreateMemory(c.bytes);
    s->SetPosition(c.startAt);
    group->ReadFromStream(*s);
    EXPECT_EQ(s->GetPosition(), c.endsAt);
    EXPECT_EQ(a->State, c.state);
  }
}

// A lookup whose read of its state fails with an error that is not the
// program's own, after it has consumed part of the record.
class TFailingLookUp : public TStateLookUp {
  HQZ_CLASS(TFailingLookUp)
 public:
  std::function<void()> Fail;
  void LoadFromGroupStream(TObjectStream& s) override {
    s.ReadStr();
    Fail();
  }
};
HQZ_DEFINE_CLASS(TFailingLookUp, TStateLookUp)

TEST_F(LookUpGroupTest, AnyErrorOfAMembersReadLeavesThePositionAndGoesNoFurther) {
  TLookUpGroup* source = owner.CreateComponent<TLookUpGroup>("LUpG_Source");
  Member("A", "a-state", source);
  Member("B", "b-state", source);
  // The two bytes in front make the starting position 2, so a reader that went back to 0 instead
  // of its start would be noticed.
  const std::string bytes = "xx" + Written(*source);
  struct TCase {
    const char* what;
    std::function<void()> fail;
  };
  const TCase cases[] = {
      {"out of memory", [] { throw std::bad_alloc(); }},
      {"a standard error", [] { throw std::runtime_error("broken"); }},
      {"not an exception class at all", [] { throw 7; }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Goes away at the end of each pass and takes its lookups out of the group, so the next pass
    // finds only its own A and B.
    TComponent members;
    TStateLookUp* a = members.CreateComponent<TStateLookUp>("A");
    a->SetLookUpGroup(group);
    auto* b = members.CreateComponent<TFailingLookUp>("B");
    b->Fail = c.fail;
    b->SetLookUpGroup(group);
    auto s = TObjectStream::CreateMemory(bytes);
    s->SetPosition(2);
    // The thrown 7 is no std::exception, so only a handler that catches everything keeps it inside
    // ReadFromStream.
    EXPECT_NO_THROW(group->ReadFromStream(*s));
    EXPECT_EQ(s->GetPosition(), 2);
    EXPECT_EQ(a->State, "a-state") << "a member read before the error keeps what it read";
  }
}

TEST_F(LookUpGroupTest, MembersJoinLeaveAndAreFound) {
  TStateLookUp* a = Member("A", "", group);
  TStateLookUp* b = Member("B", "", group);
  a->SetTag(5);
  EXPECT_EQ(group->Count(), 2);
  EXPECT_EQ(group->Get(1), b);
  EXPECT_THROW(group->Get(2), EListError);
  EXPECT_EQ(group->FindByTag(5), a);
  EXPECT_EQ(group->FindByTag(6), nullptr);
  group->ClearAll();
  EXPECT_EQ(a->Cleared + b->Cleared, 2);

  b->GetItemList().Add(std::make_unique<TLookUpItem>("x", 9));
  EXPECT_EQ(group->FindById(9), b);
  // The first member in list order that lists the id.
  a->GetItemList().Add(std::make_unique<TLookUpItem>("y", 9));
  EXPECT_EQ(group->FindById(9), a);

  TLookUpGroup* other = owner.CreateComponent<TLookUpGroup>("LUpG_Other");
  // A lookup is in one group at a time: joining the second takes it out of the first, where only b
  // remains.
  a->SetLookUpGroup(other);
  EXPECT_EQ(group->Count(), 1);
  EXPECT_EQ(other->Get(0), a);
  owner.FreeComponent(b);
  EXPECT_EQ(group->Count(), 0);
  // The group does not own its members: a outlives it, and its link to the group is set to null.
  owner.FreeComponent(other);
  EXPECT_EQ(a->GetLookUpGroup(), nullptr);
}

// A catalogue-like lookup whose items are narrowed by a sub-lookup.
class TNarrowedLookUp : public TLookUp {
  HQZ_CLASS(TNarrowedLookUp)
 public:
  // Not owned here. It stays null until the test sets it, and then there is no sub-lookup.
  TSubLookUp* Sub = nullptr;
  TCustomLookUp* GetSubLookUp() const override { return Sub; }
};
HQZ_DEFINE_CLASS(TNarrowedLookUp, TLookUp)

TEST_F(LookUpGroupTest, FindByIdAsksTheSubLookUpFirst) {
  // The lookup lists id 9 itself, yet is not found while its sub-lookup is empty. Once the
  // sub-lookup includes 9, the result is the outer lookup, not the sub-lookup.
  auto* narrowed = owner.CreateComponent<TNarrowedLookUp>("LUp_N");
  narrowed->GetItemList().Add(std::make_unique<TLookUpItem>("x", 9));
  narrowed->Sub = owner.CreateComponent<TSubLookUp>("SLUp_N");
  narrowed->Sub->SetLookUp(narrowed);
  narrowed->SetLookUpGroup(group);
  EXPECT_EQ(group->FindById(9), nullptr);
  narrowed->Sub->Include(9);
  EXPECT_EQ(group->FindById(9), narrowed);
}

}  // namespace
}  // namespace hqz

/*
 * Exercises the ownership tree of TComponent: owners free their components, keep names unique
 * without regard to case and find components by name. Probes write destructions and notifications
 * into one shared log, so comparing the whole log checks the order of events and also that nothing
 * else was reported. The remaining tests cover moving a component between owners, the names built
 * from owner and component, access by property name and the search for the owning form.
 */
#include "core/objects/component.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/text/crc32.h"

namespace hqz {
namespace {

// A component that records its destruction and every free notification it gets.
class TProbe : public TComponent {
  HQZ_CLASS(TProbe)
 public:
  // The log is borrowed and has to outlive the probe, because the destructor still writes to it;
  // the tests therefore declare it before the owner.
  explicit TProbe(std::vector<std::string>* log = nullptr) : log_(log) {}
  ~TProbe() override {
    if (log_) log_->push_back("free " + Name());
  }
  TComponent* Target = nullptr;  // not owned
  void Watch(TComponent* target) {
    Target = target;
    FreeNotification(target);
  }

 protected:
  // Runs after the dying probe's own destructor body, as "free" comes before "loses" in the logs,
  // yet the component's name can still be read. Clearing Target here keeps it from pointing at a
  // freed component.
  void Notification(TComponent* component) override {
    if (log_) log_->push_back(Name() + " loses " + component->Name());
    if (component == Target) Target = nullptr;
  }

 private:
  std::vector<std::string>* log_;
};

// Two classes that differ only in class name, so that GlobalName can be told apart for fields of
// the same name.
class TDM_Test : public TComponent {
  HQZ_CLASS(TDM_Test)
};
class TDM_Other : public TComponent {
  HQZ_CLASS(TDM_Other)
};

HQZ_DEFINE_CLASS(TProbe, TComponent)
HQZ_DEFINE_CLASS(TDM_Test, TComponent)
HQZ_DEFINE_CLASS(TDM_Other, TComponent)

TEST(ComponentTest, OwnerFreesItsComponentsLastFirstAndFindsThemByName) {
  std::vector<std::string> log;
  {
    // The inner block ends the owner's life before the log is compared. Its destructor body logs
    // first, and only then does the base class free the components, newest first.
    TProbe owner(&log);
    owner.SetName("DM_Dat");
    owner.CreateComponent<TProbe>("LUp_A", &log);
    auto* b = owner.CreateComponent<TProbe>("LUp_B", &log);
    EXPECT_EQ(owner.ComponentCount(), 2);
    EXPECT_EQ(owner.FindComponent("lup_b"), b);
    EXPECT_EQ(owner.FindComponent(""), nullptr);
    EXPECT_EQ(owner.FindComponent("LUp_C"), nullptr);
    EXPECT_EQ(b->Owner(), &owner);
    // With two components the valid indexes are 0 and 1.
    EXPECT_THROW(owner.Components(2), EListError);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"free DM_Dat", "free LUp_B", "free LUp_A"}));
}

TEST(ComponentTest, NamesAreUniqueWithinTheOwnerWithoutCase) {
  TComponent owner;
  auto* a = owner.CreateComponent<TComponent>("PF_Area");
  auto* b = owner.CreateComponent<TComponent>("PF_Width");
  // A refused rename must leave the old name in place.
  EXPECT_THROW(b->SetName("pf_area"), EComponentError);
  EXPECT_EQ(b->Name(), "PF_Width");
  a->SetName("PF_AREA");  // its own name in another case
  EXPECT_EQ(a->Name(), "PF_AREA");
  owner.CreateComponent<TComponent>("");
  owner.CreateComponent<TComponent>("");  // unnamed components may repeat
  EXPECT_THROW(owner.CreateComponent<TComponent>("PF_Width"), EComponentError);
  // PF_AREA, PF_Width and the two unnamed ones; the refused creation leaves nothing behind.
  EXPECT_EQ(owner.ComponentCount(), 4);
}

// The look-up by name follows every change of the owned components: renames,
// removals, names that differ in the case of Polish letters (code page 1250).
TEST(ComponentTest, FindFollowsRenamesAndRemovals) {
  TComponent owner;
  auto* a = owner.CreateComponent<TComponent>("Old");
  auto* b = owner.CreateComponent<TComponent>("\xA3\xA5KA");  // "ŁĄKA"
  auto* c = owner.CreateComponent<TComponent>("");
  a->SetName("New");
  c->SetName("Late");
  // Ownership passes to the caller, so b stays valid while its name can no longer be found.
  std::unique_ptr<TComponent> taken = owner.RemoveComponent(b);
  struct TCase {
    const char* Name;
    TComponent* Found;
  };
  const TCase cases[] = {{"old", nullptr}, {"NEW", a}, {"late", c}, {"\xB3\xB9ka", nullptr}, {"", nullptr}};
  for (const TCase& k : cases) EXPECT_EQ(owner.FindComponent(k.Name), k.Found) << k.Name;
  owner.CreateComponent<TComponent>("OLD");  // the old name is free again
  owner.InsertComponent(std::move(taken));
  EXPECT_EQ(owner.FindComponent("\xB3\xB9ka"), b);  // "łąka"
  EXPECT_THROW(owner.CreateComponent<TComponent>("\xB3\xB9KA"), EComponentError);
  // Only case is folded: "ą" at the end does not match the plain "A" of the stored name.
  EXPECT_EQ(owner.FindComponent("\xB3\xB9k\xB9"), nullptr);
  b->SetName("");
  EXPECT_EQ(owner.FindComponent("\xA3\xA5KA"), nullptr);
  // A name too long for the short string form, renamed to another case.
  b->SetName("DM_DatBuildingSystemsLookUp");
  // Such a name lives on the heap and a rename may replace its buffer, so the look-up must not
  // depend on the old characters.
  b->SetName("dm_datbuildingsystemslookup");
  EXPECT_EQ(owner.FindComponent("DM_DATBUILDINGSYSTEMSLOOKUP"), b);
  EXPECT_THROW(owner.CreateComponent<TComponent>("DM_DatBuildingSystemsLookUp"), EComponentError);
}

TEST(ComponentTest, RemoveGivesTheComponentBack) {
  TComponent owner, other;
  auto* a = owner.CreateComponent<TComponent>("A");
  // Asking a component that is not the owner gives null and leaves the real owner's list
  // untouched.
  EXPECT_EQ(other.RemoveComponent(a), nullptr);
  std::unique_ptr<TComponent> taken = owner.RemoveComponent(a);
  ASSERT_EQ(taken.get(), a);
  EXPECT_EQ(a->Owner(), nullptr);
  EXPECT_EQ(owner.ComponentCount(), 0);
  other.InsertComponent(std::move(taken));
  EXPECT_EQ(other.FindComponent("A"), a);
  EXPECT_EQ(a->QualifiedName(), ".A");  // an owner without a name still gives its "."
}

TEST(ComponentTest, FreeNotificationReachesBothSides) {
  std::vector<std::string> log;
  TProbe owner(&log);
  auto* group = owner.CreateComponent<TProbe>("LUpG_All", &log);
  auto* lookup = owner.CreateComponent<TProbe>("LUp_A", &log);
  auto* client = owner.CreateComponent<TProbe>("Client", &log);
  lookup->Watch(group);
  client->Watch(lookup);
  owner.FreeComponent(group);
  EXPECT_EQ(lookup->Target, nullptr);
  // The owner is a probe on the same log, so the missing entry shows that owning alone brings no
  // notification.
  EXPECT_EQ(log, (std::vector<std::string>{"free LUpG_All", "LUp_A loses LUpG_All"}));
  log.clear();
  // The watcher going away tells the watched one too.
  owner.FreeComponent(client);
  // The lookup never watched the client: the single FreeNotification call made by the client links
  // both.
  EXPECT_EQ(log, (std::vector<std::string>{"free Client", "LUp_A loses Client"}));
  log.clear();
  client = owner.CreateComponent<TProbe>("Client", &log);
  client->Watch(lookup);
  client->RemoveFreeNotification(lookup);
  owner.FreeComponent(lookup);
  EXPECT_EQ(log, (std::vector<std::string>{"free LUp_A"}));
  // Target keeps the old address, since only Notification clears it.
  EXPECT_EQ(client->Target, lookup);  // it asked not to be told
}

TEST(ComponentTest, PathsJoinTheOwnerToTheName) {
  TDM_Test module;
  module.SetName("DM_Test");
  TDM_Other other;
  auto* field = module.CreateComponent<TComponent>("PF_Area");
  auto* twin = other.CreateComponent<TComponent>("PF_Area");
  EXPECT_EQ(field->QualifiedName(), "DM_Test.PF_Area");
  // The owner's class name is joined to the component's name without a separator, whereas
  // QualifiedName uses the owner's own name and a dot. The unnamed TDM_Other therefore still gives
  // a distinct global name.
  EXPECT_EQ(field->GlobalName(), "TDM_TestPF_Area");
  EXPECT_EQ(twin->GlobalName(), "TDM_OtherPF_Area");
  EXPECT_NE(StrCrc32(field->GlobalName()), StrCrc32(twin->GlobalName()));
  TComponent alone;
  alone.SetName("abc");
  EXPECT_EQ(alone.QualifiedName(), "abc");
  // This is the standard CRC-32 of "abc", so without an owner the global name is the bare name
  // with no prefix.
  EXPECT_EQ(static_cast<uint32_t>(StrCrc32(alone.GlobalName())), 0x352441C2u);
}

TEST(ComponentTest, NameAndTagArePublished) {
  TComponent owner;
  auto* a = owner.CreateComponent<TComponent>("A");
  owner.CreateComponent<TComponent>("B");
  EXPECT_TRUE(SetPropValue(*a, "Tag", 7));
  EXPECT_EQ(a->Tag(), 7);
  EXPECT_EQ(GetPropValue(*a, "name").AsString(), "A");
  // Setting the name as a property meets the same uniqueness check as SetName.
  EXPECT_THROW(SetPropValue(*a, "Name", "B"), EComponentError);
}

class TTestForm : public TComponent {
 public:
  bool IsForm() const override { return true; }
};

// The tree is outer > Panel > Inner > Edit, with Label beside Inner. From Label the search passes
// over Panel, which is no form, and reaches outer.
TEST(ComponentTest, OwnerFormIsTheNearestOwnerThatIsAForm) {
  TTestForm outer;
  auto* panel = outer.CreateComponent<TComponent>("Panel");
  auto* inner = panel->CreateComponent<TTestForm>("Inner");
  auto* edit = inner->CreateComponent<TComponent>("Edit");
  auto* label = panel->CreateComponent<TComponent>("Label");
  EXPECT_EQ(OwnerForm(*edit), inner);
  EXPECT_EQ(OwnerForm(*inner), &outer);  // a form itself is not its own owner form
  EXPECT_EQ(OwnerForm(*label), &outer);
  EXPECT_EQ(OwnerForm(outer), nullptr);
  TComponent alone;
  EXPECT_EQ(OwnerForm(alone), nullptr);
}

}  // namespace
}  // namespace hqz

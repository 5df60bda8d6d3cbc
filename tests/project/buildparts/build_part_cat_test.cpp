// The catalogues of the floor, zone and room-group modules: their texts and
// item types, the items they make, the tree hint and the user's settings.
#include "project/buildparts/build_part_cat.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/modules/bridge_prod_common.h"
#include "core/base/codepage.h"
#include "core/settings/config_store.h"
#include "project/buildparts/build_part_fixture.h"
#include "project/buildparts/global_data_scope.h"
#include "project/floors/dat_floor.h"
#include "project/floors/dm_dat_floor.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/groups/room_group.h"
#include "project/ventilation/dm_dat_vent.h"
#include "project/zones/building_zone.h"
#include "project/zones/dm_dat_zone.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/lookups/lookup_item.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// What the test asks of one module, whichever it is.
struct TMade {
  // Owns the module; the pointers below and the function in Save refer into it and are valid only
  // as long as it lives.
  std::unique_ptr<TCatDataModule> Module;
  TCat* Cat;
  TQKDBRecord* Columns;
  TCatTypesLookUp* Types;
  bool HasLookUp;
  std::function<void()> Save;
};

struct TCase {
  const char* Name;
  // A function rather than a finished module, because the table is built at program start, before
  // SetUp has registered the classes and created the global data.
  std::function<TMade()> Make;
  const char *Caption, *OpenTitle, *StoreTitle, *Filter, *Ext, *TypeCaption;
  int32_t TypeId;
  uint32_t ItemClass;
};

template <class TModule>
TMade Made(std::unique_ptr<TModule> m, bool hasLookUp) {
  // The addresses are taken while m still owns the module. Moving the unique_ptr afterwards does
  // not move the module itself, so they stay valid.
  TMade made{nullptr,      &m->Cat(), &m->R_CatTreeListColumns(),
             m->LUp_Types, hasLookUp, [p = m.get()] { p->SaveSettings(); }};
  made.Module = std::move(m);
  return made;
}

// The texts are written in the encoding of the source and converted with ToCp1250 for comparison,
// since the catalogues hold them in code page 1250. Zones have no file of their own here, so their
// titles, filter and extension are empty.
const TCase kCases[] = {
    {"floors", [] { return Made(std::make_unique<TDM_DatFloor>(), true); }, "Kondygnacje", "Otwórz kondygnacje",
     "Zachowaj kondygnacje", "Wszystkie pliki (*.*)|*.*|Kondygnacje (*.pko)|*.pko", "pko", "Kondygnacja", 1,
     0x04000328},
    {"zones", [] { return Made(std::make_unique<TDM_DatBuildingZone>(), true); }, "Strefy budynku", "", "", "", "",
     "Strefa", 0, 0x0400026C},
    {"room groups", [] { return Made(std::make_unique<TDM_DatRoomGroup>(), false); }, "Grupy pomieszczeń",
     "Otwórz grupy pomieszczeń", "Zachowaj grupy pomieszczeń",
     "Wszystkie pliki (*.*)|*.*|Grupy pomieszczeń (*.pgr)|*.pgr", "bzo", "Grupa", 0, 0x0400026D},
};

class TBuildPartCatTest : public TBuildPartTest {
 protected:
  // Zone and room group classes are registered on top of those of the base fixture. The
  // ventilation module is created after the global data and released before it.
  void SetUp() override {
    TBuildPartTest::SetUp();
    RegisterZoneClasses();
    RegisterRoomGroupClasses();
    global = std::make_unique<TGlobalDataScope>();
    vent = std::make_unique<TDM_DatVent>();
  }
  void TearDown() override {
    vent.reset();
    global.reset();
    TBuildPartTest::TearDown();
  }
  std::unique_ptr<TGlobalDataScope> global;
  std::unique_ptr<TDM_DatVent> vent;
};

TEST_F(TBuildPartCatTest, EachModuleHasItsCatalogueOfItsParts) {
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    TMade made = c.Make();
    TCat& cat = *made.Cat;
    EXPECT_EQ(cat.GetCaption(), ToCp1250(c.Caption));
    EXPECT_EQ(cat.OpenTitle, ToCp1250(c.OpenTitle));
    EXPECT_EQ(cat.StoreTitle, ToCp1250(c.StoreTitle));
    EXPECT_EQ(cat.Filter, ToCp1250(c.Filter));
    EXPECT_EQ(cat.DefaultExt, c.Ext);
    EXPECT_FALSE(cat.AllowDuplicates);
    EXPECT_FALSE(cat.AllowEmptySymbols);
    EXPECT_EQ(cat.MaxSymbolLength, 20);
    ASSERT_EQ(made.Types->Count(), 1);
    EXPECT_EQ(made.Types->Items(0)->GetCaption(), ToCp1250(c.TypeCaption));
    EXPECT_EQ(made.Types->Items(0)->GetId(), c.TypeId);
    EXPECT_EQ(made.Module->FindComponent("LookUp") != nullptr, made.HasLookUp);

    // The catalogue does not build items itself but calls OnGetNewItem, which fills the pointer;
    // the registration code shows that the handler chose the right class.
    std::unique_ptr<TCatItem> item;
    cat.OnGetNewItem(cat, item);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ClassType().GetRegistrationCode(), c.ItemClass);
    // Starts as false, so that true can only come from the handler.
    bool canInsert = false;
    cat.OnInsertItem(cat, item.get(), canInsert);
    EXPECT_TRUE(canInsert);

    // The hint of the symbol column: bold symbol, line break, description, trimmed.
    item->SetDisplaySymbol("S1");
    item->SetDescription("  Parter ");
    made.Columns->LinkObject(item.get());
    TCustomQKField* symbol = made.Columns->FindField("PF_TLSymbol");
    TCustomQKField* description = made.Columns->FindField("PF_TLDescription");
    ASSERT_TRUE(symbol && description);
    EXPECT_EQ(symbol->GetCaption(), "Symbol");
    EXPECT_EQ(description->GetCaption(), "Opis");
    EXPECT_EQ(symbol->GetValueHint(), "!BS1!b\r\nParter");
    // The item is declared after made and is destroyed first, so the columns must let go of it
    // before the iteration ends.
    made.Columns->LinkObject(nullptr);
  }
}

// Each module is made twice: the first shows the defaults, the second must pick up what was stored
// in between, as settings are loaded when a module is made.
TEST_F(TBuildPartCatTest, TheSettingsAreTheUsersUnderCatAndTheModuleName) {
  TTempDir dir("hqz_part_cat");
  OpenConfigStores("Family", "Program", dir.File("user"), dir.File("system"));
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    {
      TMade made = c.Make();
      // Nothing stored: both switches on.
      EXPECT_TRUE(made.Cat->SelectEx);
      EXPECT_TRUE(made.Cat->ViewEx);
      // The section contains the module's name, so the three cases share the stores without
      // affecting each other.
      const std::string section = "Cat\\" + made.Module->Name();
      // Written while the first module is alive. Its destruction at the end of the block must not
      // save its own settings, or SelectEx would be true again for the second one.
      ConfigWriteBool(false, section, "SelectEx", 1);
      ConfigWriteString("/tmp/parts", section, "InitialDir", 1);
    }
    TMade made = c.Make();
    EXPECT_FALSE(made.Cat->SelectEx);
    EXPECT_TRUE(made.Cat->ViewEx);
    EXPECT_EQ(made.Cat->InitialDir, "/tmp/parts");
    made.Cat->ViewEx = false;
    made.Save();
    // The default passed here is true, so false proves that SaveSettings really wrote the switch.
    EXPECT_FALSE(ConfigReadBool("Cat\\" + made.Module->Name(), "ViewEx", 1, true));
  }
  // The stores use files in the temporary directory and are closed before dir goes out of scope.
  CloseConfigStores();
}

}  // namespace
}  // namespace hqz::test

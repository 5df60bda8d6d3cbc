// The standard and multilayer component modules: the adjacent-component
// checks, the construction types offered, the resistance captions, the
// diagram's sides, the glass fields, layer editing, the diagram switches,
// the climate zone, the look-up keys, and the component catalogue files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "catalog/cats/custom_cat.h"
#include "catalog/testing/recording_cat_windows.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/base/physics_messages.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/mat_layer.h"
#include "catalogs/physics/modules/bc_module_fixture.h"
#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/collections/object_collection.h"
#include "core/messages/message_box.h"
#include "core/text/string_table.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup.h"
#include "records/tables/db_tab_data.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// Exercises the standard and multilayer component modules through their fields, look-ups and
// catalogues, with recorded catalogue windows in place of real ones. Components are put into the
// multilayer module's catalogue, after which pickers, text checks, type-dependent fields and layer
// editing are driven as a user would drive them. The edge cases share one set of modules and run
// in order, so state left by one is seen by the next. The file tests write through a module, read
// back through the same module and compare bytes, and the last test covers the link between the
// common record and the picture catalogue.
class TBCKindModulesTest : public TBCModuleTest {
 protected:
  // A project component in the multilayer module's catalogue.
  TCatBCItem& Project(std::unique_ptr<TCatBCItem> item, const std::string& symbol, int32_t typ) {
    item->SetSymbol(symbol);
    item->SetTyp(typ);
    // The reference is taken before ownership moves into the catalogue. The object itself stays
    // where it is, so the caller can go on using it as long as the catalogue keeps it.
    TCatBCItem& added = *item;
    multilayer->Cat().InsertItem(std::move(item));
    return added;
  }
  // The text check of an adjacent field of a floor on ground.
  uint8_t CheckAdjacent(TCustomQKField& field, const std::string& text) {
    // The result starts at 0, which stands for an accepted text, so a check that leaves it alone
    // counts as passed; the refusals tested below give 11.
    uint8_t result = 0;
    bool useDefault = false;
    multilayer->AdjacentSymbolCheckText(field, false, true, text, result, useDefault);
    return result;
  }
};

// The picker of an adjacent component lists the project's components in
// CatForSelect (their own catalogue keeps them) and offers the field's types.
TEST_F(TBCKindModulesTest, TheAdjacentComponentPickerListsTheProjectsComponents) {
  TDM_CatBCMultyLayer& m = *multilayer;
  // A wall against the ground and a basement floor give the picker two components of different
  // types, so the list is seen to hold the whole project and not just the types of one field.
  TCatBCItem& wall = Project(std::make_unique<TCatBCMultylayerItem>(), "SZG1", bcSZG);
  Project(std::make_unique<TCatBCMultylayerItem>(), "PG1", bcPGP);
  m.Cat().Caption = "Projekt";
  TRecordingCatWindows windows;
  windows.Answer = {kCatWindowOk, "SZG1"};
  std::vector<std::string> handed;
  // The callback collects the texts in a vector, so a choice that was handed over twice or not at
  // all shows up in the count.
  const TQKFieldSetTextCallback take = [&](TStreamableObject*, const std::string& text, const std::string&) {
    handed.push_back(text);
  };
  struct TCase {
    TPropertyStringField* Field;
    std::vector<int32_t> Offered, NotOffered;
  };
  const TCase cases[] = {
      {m.PF_SZOnPGDisplaySymbol, {bcSZG, bcSZ}, {bcPGP, bcSW}},
      {m.PF_SZGOnPGPiwDisplaySymbol, {bcSZG}, {bcSZ}},
      {m.PF_PGPiwBySZGDisplaySymbol, {bcPGP, bcPG2}, {bcSZG}},
  };
  for (const TCase& c : cases) {
    windows.Runs.clear();
    std::vector<bool> offered;
    // The offered types are examined while the window request is being handled. Types that must be
    // missing are stored negated, so a correct run leaves nothing but true in the vector.
    windows.OnRun = [&](const TCatWindowRequest& r) {
      ASSERT_NE(r.ItemTypes, nullptr);
      for (int32_t typ : c.Offered) offered.push_back(r.ItemTypes->Contains(typ));
      for (int32_t typ : c.NotOffered) offered.push_back(!r.ItemTypes->Contains(typ));
    };
    // The field's current text S goes in and must reach the window as its starting symbol; the
    // window then answers SZG1, which the callback receives.
    c.Field->OnPullDown(*c.Field, take, "S", 0, 0, 0, 0);
    ASSERT_EQ(windows.Runs.size(), 1u) << c.Field->Name();
    EXPECT_EQ(windows.Runs[0].Cat, &m.CatForSelect());
    EXPECT_EQ(windows.Runs[0].Caption, "Projekt");
    EXPECT_EQ(windows.Runs[0].Symbol, "S");
    EXPECT_EQ(offered, std::vector<bool>(offered.size(), true)) << c.Field->Name();
    // Besides the picker, the three fields must be tied to three different look-ups, so typed text
    // is completed from components of the right kind.
    EXPECT_EQ(c.Field->GetLookUp(), c.Field == m.PF_SZOnPGDisplaySymbol       ? m.CLUp_SZ
                                    : c.Field == m.PF_SZGOnPGPiwDisplaySymbol ? m.CLUp_SZG
                                                                              : m.CLUp_PGPiw);
  }
  // One hand-over per field, three in all.
  EXPECT_EQ(handed, std::vector<std::string>(3, "SZG1"));
  // Listed, not taken: the components stay the project's.
  EXPECT_EQ(m.CatForSelect().GetCount(), 2);
  // Listing a component in the selection catalogue must not change its owner: it still names the
  // project catalogue and is still found there.
  EXPECT_EQ(wall.GetCat(), &m.Cat());
  EXPECT_EQ(m.Cat().FindByDisplaySymbol("SZG1"), &wall);
  // Filling again has to drop a link left from earlier use and must not list the components twice,
  // so the count stays at 2.
  m.CatForSelect().SetLinkedCat(&m.NextCatForSelect());
  m.FillCatForSelect();
  EXPECT_EQ(m.CatForSelect().GetLinkedCat(), nullptr);
  EXPECT_EQ(m.CatForSelect().GetCount(), 2);
  // A cancelled picker hands nothing back.
  handed.clear();
  windows.OnRun = nullptr;
  windows.Answer = {kCatWindowCancel, kCatDialogCancelled};
  // The cancelled run goes through the help handler, so both ways of opening the picker are
  // covered.
  m.PF_PGPiwBySZGDisplaySymbol->OnHelp(*m.PF_PGPiwBySZGDisplaySymbol, take, "S");
  EXPECT_TRUE(handed.empty());
  // Clearing the catalogues lets go of the listed components first.
  m.ClearCats();
  EXPECT_EQ(m.CatForSelect().GetCount(), 0);
  EXPECT_EQ(m.Cat().GetCount(), 0);
  // The look-ups list the components of their types through their sub-lookups.
  Project(std::make_unique<TCatBCMultylayerItem>(), "SZ1", bcSZ);
  Project(std::make_unique<TCatBCMultylayerItem>(), "PG2", bcPG2);
  // The look-up finds the second-zone floor but not the external wall SZ1, which is in the same
  // catalogue.
  m.CLUp_PGPiw->FillItems();
  ASSERT_EQ(m.CLUp_PGPiw->Entries().size(), 1u);
  EXPECT_EQ(m.CLUp_PGPiw->Entries()[0].Text, "PG2");
  // The components are left listed on purpose, so that the teardown runs with a filled selection
  // catalogue.
  m.FillCatForSelect();
  EXPECT_EQ(m.CatForSelect().GetCount(), 2);
  // The module goes with components listed: they stay the project's.
}

TEST_F(TBCKindModulesTest, EdgeCases) {
  TDM_CatBCMultyLayer& m = *multilayer;
  TDM_CatBCStandard& st = *standard;
  // A standard wall is put into the multilayer module's catalogue, where the adjacent-wall check
  // must find it and refuse it for its kind, although its type bcSZ would fit.
  TCatBCItem& standardWall = Project(std::make_unique<TCatBCStandardItem>(), "SZT", bcSZ);
  TCatBCItem& internalWall = Project(std::make_unique<TCatBCMultylayerItem>(), "SW1", bcSW);
  TCatBCItem& zoneFloor = Project(std::make_unique<TCatBCMultylayerItem>(), "PG2", bcPG2);
  (void)standardWall;
  (void)internalWall;
  (void)zoneFloor;
  const std::function<void()> cases[] = {
      [&] {
        SCOPED_TRACE("a standard external wall next to a floor on ground fails with 2213");
        EXPECT_EQ(CheckAdjacent(*m.PF_SZOnPGDisplaySymbol, "SZT"), 11);
        EXPECT_EQ(CheckResult().MessageText, FormatMessageId(kMsgStandardWallForFloor, {"SZT"}));
      },
      [&] {
        SCOPED_TRACE("a multilayer internal wall there fails with 2210 naming its type");
        EXPECT_EQ(CheckAdjacent(*m.PF_SZOnPGDisplaySymbol, "SW1"), 11);
        const std::string caption = m.Cat().GetTypCaption(bcSW);
        EXPECT_EQ(CheckResult().MessageText, FormatMessageId(kMsgNotWallForFloor, {"SW1", caption}));
      },
      [&] {
        SCOPED_TRACE("a multilayer second-zone floor next to a wall against the ground passes");
        EXPECT_EQ(CheckAdjacent(*m.PF_PGPiwBySZGDisplaySymbol, "PG2"), 0);
        // An unknown symbol is also accepted by this check, so a result of 0 does not prove that
        // the component exists.
        EXPECT_EQ(CheckAdjacent(*m.PF_PGPiwBySZGDisplaySymbol, "UNKNOWN"), 0);
      },
      [&] {
        SCOPED_TRACE("the standard module offers light and heavy, the multilayer one also calculate");
        TCatBCStandardItem roof;
        roof.SetTyp(bcDACH);
        st.UpdateFieldVisibility(roof);
        // The construction type field belongs to the common module, so its look-up is whichever
        // the last UpdateFieldVisibility put there; the count is therefore read after each call.
        EXPECT_EQ(bc->PF_ConstrType->GetLookUp()->Count(), 2);
        TCatBCMultylayerItem layered;
        layered.SetTyp(bcDACH);
        m.UpdateFieldVisibility(layered);
        EXPECT_EQ(bc->PF_ConstrType->GetLookUp()->Count(), 3);
      },
      [&] {
        SCOPED_TRACE("resistance captions by type and norm");
        TDM_CatBCMultyLayer::SetResistanceCaptions(bcPG, *m.PF_Ri, 1, m.PF_Re);
        EXPECT_EQ(m.PF_Ri->GetCaption(), LoadStr(kStrRgEquivalent));
        // A floor on ground has a single resistance field, so the outer one is hidden. The
        // internal wall below must show it again, which proves that the call also undoes what an
        // earlier type left.
        EXPECT_FALSE(m.PF_Re->GetVisible());
        TDM_CatBCMultyLayer::SetResistanceCaptions(bcPG, *m.PF_Ri, 0, m.PF_Re);
        EXPECT_EQ(m.PF_Ri->GetCaption(), LoadStr(kStrRgBoth));
        TDM_CatBCMultyLayer::SetResistanceCaptions(bcSW, *m.PF_Ri, 1, m.PF_Re);
        EXPECT_EQ(m.PF_Ri->GetCaption(), LoadStr(kStrRi));
        // Both faces of an internal wall border on indoor air, so the second field carries the
        // inner caption as well.
        EXPECT_EQ(m.PF_Re->GetCaption(), LoadStr(kStrRi));
        EXPECT_TRUE(m.PF_Re->GetVisible());
      },
      [&] {
        SCOPED_TRACE("an internal wall reads the far side's inside temperature; a basement floor changes nothing");
        TCatBCMultylayerItem wall;
        wall.SetTyp(bcSW);
        m.UpdateFieldVisibility(wall);
        EXPECT_EQ(m.PFC_TRightT->GetQKField(), static_cast<TCustomQKField*>(m.PF_Tiright));
        EXPECT_EQ(m.PFC_AirLeft->GetQKField(), static_cast<TCustomQKField*>(m.PFL_AirInternal));
        EXPECT_EQ(m.PFC_AirRight->GetQKField(), static_cast<TCustomQKField*>(m.PFL_AirInternal));
        TCatBCMultylayerItem basement;
        basement.SetTyp(bcPGP);
        m.UpdateFieldVisibility(basement);
        // The bindings are still those of the internal wall: a basement floor leaves the
        // containers as the previous type set them.
        EXPECT_EQ(m.PFC_TRightT->GetQKField(), static_cast<TCustomQKField*>(m.PF_Tiright));
        EXPECT_EQ(m.PFC_AirRight->GetQKField(), static_cast<TCustomQKField*>(m.PFL_AirInternal));
      },
      [&] {
        SCOPED_TRACE("a glass share of 10 % hides g, 10.1 % shows it");
        // The glass field also depends on this project switch, so it is turned on for the case and
        // off again at the end to leave the later cases unaffected.
        bc->ProjectSwitches.CalcE = true;
        TCatBCStandardItem window;
        window.SetTyp(bcOKZ);
        // The limit itself still hides the field: 10 is not above 10, whereas 10.1 is.
        window.D_ForGlassShare.SetText("10");
        st.UpdateFieldVisibility(window);
        EXPECT_FALSE(bc->PF_Ggl->GetVisible());
        window.D_ForGlassShare.SetText("10.1");
        st.UpdateFieldVisibility(window);
        EXPECT_TRUE(bc->PF_Ggl->GetVisible());
        bc->ProjectSwitches.CalcE = false;
      },
      [&] {
        SCOPED_TRACE("inserting a layer does not recompute; deleting and moving do");
        AddLambda("CEGLA", 0.77);
        AddLambda("STYRO", 0.04);
        auto wall = std::make_unique<TCatBCMultylayerItem>();
        wall->SetHumCond(kHumCondAverage);
        TCatBCMultylayerItem& w = static_cast<TCatBCMultylayerItem&>(Project(std::move(wall), "SZW", bcSZ));
        w.AddLayer(w.CurrentLayers(), "CEGLA", "0.38");
        w.AddLayer(w.CurrentLayers(), "STYRO", "0.1");
        // The layer editing methods act on the component linked to the module's record, so the
        // wall must be linked before rows are inserted, deleted or moved.
        m.R_CatItem().LinkObject(&w);
        const double u = w.GetU();
        bool ok = false;
        // The first argument selects the component's ordinary layers, as the count below shows;
        // the new row goes between CEGLA and STYRO.
        m.LayersInsRow(false, 1, ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(w.CurrentLayers().Count(), 3);
        // Deleting the new layer and moving one tell the component, whose
        // values follow on the next read.
        m.LayersDelRow(false, 1, ok);
        EXPECT_EQ(w.CurrentLayers().Count(), 2);
        // The flag is tested before GetU, because reading U brings the component up to date.
        EXPECT_TRUE(w.NeedsRecalc());
        EXPECT_NEAR(w.GetU(), u, 1e-12);
        bool canMove = true;
        // Moving row 0 to row 1 swaps the two materials. U stays the same because it depends on
        // the sum of the resistances and not on their order.
        m.LayersMoveRows(false, 0, 1, 1, canMove);
        EXPECT_EQ(static_cast<TDatMatLayer*>(w.CurrentLayers().At(0))->GetDisplaySymbol(), "STYRO");
        EXPECT_TRUE(w.NeedsRecalc());
        EXPECT_NEAR(w.GetU(), u, 1e-12);
        // With no component linked, an insertion must report failure through ok, which is passed
        // in by reference.
        m.R_CatItem().FastLinkObject(nullptr);
        m.LayersInsRow(false, 0, ok);
        EXPECT_FALSE(ok);
      },
      [&] {
        SCOPED_TRACE("the temperature curve switch enables its values switch");
        m.PF_ShowTOnP->SetAsBoolean(false);
        // Values cannot be shown for a curve that is off, so the second switch follows the first
        // in both directions.
        EXPECT_FALSE(m.PF_ShowTValuesP->GetEnabled());
        m.PF_ShowTOnP->SetAsBoolean(true);
        EXPECT_TRUE(m.PF_ShowTValuesP->GetEnabled());
      },
      [&] {
        SCOPED_TRACE("a climate zone without temperatures gives -20 and 7.6");
        // Zone 0 has a temperature of its own, -16, so the -20 that follows is seen to come from
        // the second call and not from an initial value.
        m.ApplyClimatZone(0);
        EXPECT_DOUBLE_EQ(m.PF_Tet->GetAsFloat(), -16);
        m.ApplyClimatZone(5);
        EXPECT_DOUBLE_EQ(m.PF_Tet->GetAsFloat(), -20);
        EXPECT_DOUBLE_EQ(m.PF_Tgr->GetAsFloat(), 7.6);
      },
      [&] {
        SCOPED_TRACE("the multilayer module finds by display symbol, the standard one by symbol");
        auto item = std::make_unique<TCatBCStandardItem>();
        item->SetSymbol("S1");
        st.Cat().InsertItem(std::move(item));
        TCatItem* found = nullptr;
        // The item was stored as S1 and is looked up as s1, so the search must ignore case.
        EXPECT_TRUE(st.FindItem("s1", found));
        EXPECT_TRUE(m.FindItem("SW1", found));
        EXPECT_EQ(found, &internalWall);
      },
  };
  // The cases run in the order listed on the same modules; the look-up case, for instance, needs
  // SW1 still to be in the project catalogue.
  for (const auto& c : cases) c();
}

// A component catalogue file read through its module and written again
// gives the same bytes.
TEST_F(TBCKindModulesTest, CatalogueFilesReadAndWriteByteExact) {
  TTempDir dir("bcfiles");
  ::setenv("XDG_DATA_HOME", (dir.Path() + "/data").c_str(), 1);
  // The shipped and the user folder both lie inside the temporary directory, so no real catalogue
  // is read or written. The shipped folder is created here because the rename further down needs
  // an existing target.
  CoreGlobals().CatalogueFolder = dir.Path() + "/shipped";
  std::filesystem::create_directories(dir.Path() + "/shipped");
  AddLambda("CEGLA", 0.77);

  auto window = std::make_unique<TCatBCStandardItem>();
  window->SetSymbol("OKNO");
  window->SetTyp(bcOKZ);
  // The formulas mix a decimal comma with decimal points. As the files are compared byte by byte,
  // the texts must be kept as typed and not rewritten from their numbers.
  window->ForU.SetText("1,3");
  window->SetFSet(true);
  window->ForL.SetText("1.5");
  window->ForH.SetText("1.2");
  standard->Cat().InsertItem(std::move(window));
  ASSERT_TRUE(standard->SaveCatFile("Typowe.sbc"));
  auto wall = std::make_unique<TCatBCMultylayerItem>();
  wall->SetSymbol("SZ38");
  wall->SetTyp(bcSZ);
  wall->SetHumCond(kHumCondAverage);
  wall->AddLayer(wall->CurrentLayers(), "CEGLA", "0.38");
  multilayer->Cat().InsertItem(std::move(wall));
  ASSERT_TRUE(multilayer->SaveCatFile("Wielowarstwowe.lbc"));

  for (TDM_CatBCKind* module :
       {static_cast<TDM_CatBCKind*>(standard.get()), static_cast<TDM_CatBCKind*>(multilayer.get())}) {
    const std::string name = module == standard.get() ? "Typowe.sbc" : "Wielowarstwowe.lbc";
    const std::string user = dir.Path() + "/data/Zelmor/HQZ/" + name;
    const std::string bytes = ReadFileBytes(user);
    // An empty file would make the byte comparisons below pass without proving anything.
    ASSERT_FALSE(bytes.empty());
    // The shipped file is read when the user has none.
    std::filesystem::rename(user, dir.Path() + "/shipped/" + name);
    ASSERT_TRUE(module->LoadCatFile(name, false));
    // The module still held the component it had saved, so a count of 1 shows that loading
    // replaces the contents and does not add to them.
    ASSERT_EQ(module->Cat().GetCount(), 1);
    // Saving writes to the user's folder again even though the data came from the shipped one; the
    // two comparisons below check both places.
    ASSERT_TRUE(module->SaveCatFile(name));
    EXPECT_EQ(ReadFileBytes(user), bytes) << name;
    // The shipped file stays as it was.
    EXPECT_EQ(ReadFileBytes(dir.Path() + "/shipped/" + name), bytes);
  }
  // The wall from the file is checked as a working object too: its material is found again and U =
  // 1/(0.4935 + 0.17) = 1.507.
  auto* read = dynamic_cast<TCatBCMultylayerItem*>(multilayer->Cat().GetItemAt(0));
  ASSERT_NE(read, nullptr);
  EXPECT_NEAR(read->GetU(), 1 / (0.38 / 0.77 + 0.17), 1e-12);
  ::unsetenv("XDG_DATA_HOME");
}

// The picture field of the common record opens the standard module's
// picture catalogue on its text and takes the symbol chosen.
TEST_F(TBCModuleTest, ThePictureFieldChoosesFromThePictureCatalogue) {
  struct TDialog {
    TCustomCat* shown = nullptr;
    std::string asked, answer;
  } dialog;
  TRecordingCatWindows windows;
  // The answer is set while the window runs, so each opening can reply differently and the
  // request's catalogue and symbol are noted beforehand.
  windows.OnRun = [&](const TCatWindowRequest& r) {
    dialog.shown = r.Cat;
    dialog.asked = r.Symbol;
    windows.Answer = {kCatWindowOk, dialog.answer};
  };
  TPropertyStringField& picture = *bc->PF_PictureSymbol;
  EXPECT_EQ(picture.GetCat(), &standard->CatPictures());
  // The dash marks that nothing was handed over, which an empty string could not tell apart from
  // an empty choice.
  std::string handed = "-";
  const TQKFieldSetTextCallback take = [&](TStreamableObject*, const std::string& text, const std::string&) {
    handed = text;
  };
  dialog.answer = "SCIANA";
  picture.OnPullDown(picture, take, "SC", 0, 0, 0, 0);
  EXPECT_EQ(dialog.shown, &standard->CatPictures());
  EXPECT_EQ(dialog.asked, "SC");
  EXPECT_EQ(handed, "SCIANA");
  // The window still returns its OK code here, but with the cancelled marker as symbol; the field
  // must recognise the marker and leave the text alone.
  dialog.answer = kCatDialogCancelled;
  handed = "-";
  picture.OnHelp(picture, take, "SC");
  EXPECT_EQ(handed, "-");
  // The common module outlives the standard one here. Its field must let go of the picture
  // catalogue and of the handler, or a later click would reach into a destroyed module.
  standard.reset();
  EXPECT_EQ(picture.GetCat(), nullptr);
  EXPECT_FALSE(picture.OnPullDown);
}

}  // namespace
}  // namespace hqz::test

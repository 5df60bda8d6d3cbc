// The layer record of the material module as a layer table uses it: the
// symbol check as it is typed, the warning colour of the δ and μ cells,
// the thickness cell of a material that imposes one, the external-surface
// columns; and what the module opens: the material dialog, the edge
// insulation's help, the settings written back.
#include <gtest/gtest.h>

#include <filesystem>

#include "catalog/dialogs/cat_lookup.h"
#include "catalog/testing/recording_cat_windows.h"
#include "catalog/variables/var_cat.h"
#include "catalog/variables/var_item.h"
#include "catalogs/physics/base/physics_messages.h"
#include "catalogs/physics/building/mat_layer.h"
#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/bc_multilayer_module.h"
#include "catalogs/physics/modules/mat_module_fixture.h"
#include "core/base/codepage.h"
#include "core/checks/check_result.h"
#include "core/drawing/markup.h"
#include "core/settings/config_store.h"
#include "core/values/no_value.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/lookups/lookup_list.h"
#include "records/tables/db_tab_line_data.h"

namespace hqz::test {
namespace {

using TMatLayerRecord = TMatModuleTest;

// The catalogue window: it records where it was opened and answers Answer.
class TFakeDialog : public TRecordingCatWindows {
 public:
  // The handler captures this, so the object must not be moved or copied once built. Answer is
  // composed anew at each run, which lets a test change answer between two openings of the same
  // dialog.
  TFakeDialog() {
    OnRun = [this](const TCatWindowRequest& r) {
      shownCat = r.Cat;
      shownSymbol = r.Symbol;
      Answer = {kCatWindowOk, answer};
    };
  }
  // The symbol handed back as the user's choice. A cancel is played through this text too, by
  // setting kCatDialogCancelled; the code beside it stays kCatWindowOk.
  std::string answer;
  // Null until a window has run, then the catalogue of the latest run.
  TCustomCat* shownCat = nullptr;
  std::string shownSymbol;
};

// Plays the rows against one record and one used list, so what earlier rows added is still there
// at the end. The final 3 are CEGLA, STROP and STYRO_ZERO, the non-empty symbols whose check gave
// 0.
TEST_F(TMatLayerRecord, TheLayerSymbolIsCheckedAsItIsTyped) {
  MakeModules();
  lam->Cat().InsertItem(MakeLam("CEGLA", 0.77));
  // A missing λ and a negative one must end in the same message, while λ 0 passes this check.
  lam->Cat().InsertItem(MakeLam("STYRO_BEZ", kNoValueFloat));
  lam->Cat().InsertItem(MakeLam("STYRO_MINUS", -0.04));
  lam->Cat().InsertItem(MakeLam("STYRO_ZERO", 0));
  r->Cat().InsertItem(MakeR("STROP", 0.2, 1));
  struct TCase {
    const char* Text;
    bool Required;
    uint8_t Result;
  } cases[] = {
      {"", false, 0},
      {"", true, ckMissingValue},
      {"CEGLA", false, 0},
      {"STROP", false, 0},       // a heterogeneous layer has R, no λ
      {"STYRO_ZERO", false, 0},  // reported by the component's check
      {"STYRO_TYPO", false, ckNoCatalogueElement},
      {"STYRO_BEZ", false, ckMessage},
      {"STYRO_MINUS", false, ckMessage},
  };
  TCustomQKField& symbol = *mat->R_MatLayer().FindField("PF_LayerSymbol");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    // The check result is shared by the whole program; without this a row could read the message
    // an earlier row left.
    CheckResult().Clear();
    symbol.SetRequired(c.Required);
    // Starts at 99 with useDefault true, so a handler that leaves either one untouched cannot pass
    // for one that answered 0.
    uint8_t result = 99;
    bool useDefault = true;
    mat->PF_LayerSymbolCheckText(symbol, false, false, c.Text, result, useDefault);
    EXPECT_EQ(result, c.Result);
    EXPECT_FALSE(useDefault);
    if (c.Result == ckMessage) {
      // The literals are UTF-8 while the message is held in code page 1250, hence the conversion
      // of the whole text, symbol included.
      EXPECT_EQ(CheckResult().MessageText,
                ToCp1250(std::string("Materiał '!B") + c.Text +
                         "!b' nie ma podanego współczynnika przewodzenia ciepła lub jest on ujemny - warstwy z tym "
                         "materiałem nie można uwzględnić w obliczeniach."));
    }
  }
  // Only the materials that passed joined the used list.
  EXPECT_EQ(mat->LUp_UsedMat().Count(), 3);
}

// Each row puts one symbol into a layer and reads three cells. An empty symbol gives no warning,
// but an unknown one warns in the same way as a material without δ.
TEST_F(TMatLayerRecord, DeltaCellsOfARowWithoutDeltaAndTheImposedThicknessCell) {
  MakeModules();
  auto withD = MakeLam("PLYTA", 0.2);
  // PLYTA is the one material here given a thickness of its own, and so the one row whose d cell
  // expects the style 'D' and the calculated-value background.
  withD->D = 0.012;
  lam->Cat().InsertItem(std::move(withD));
  auto noDelta = MakeLam("BEZ_DELTA", 0.2);
  // MakeLam sets δ to 20, which would give μ = 720 / 20 = 36; it has to be taken away for both
  // cells to warn.
  noDelta->DeltaSW = kNoValueFloat;
  lam->Cat().InsertItem(std::move(noDelta));
  lam->Cat().InsertItem(MakeLam("CEGLA", 0.77));
  TQKDBRecord& record = mat->R_MatLayer();
  TCustomQKField& delta = *record.FindField("PF_LayerDelta");
  TCustomQKField& mi = *record.FindField("PF_LayerMi");
  TCustomQKField& d = *record.FindField("PF_LayerD");
  // Taken from a neighbouring cell of the same record instead of a fixed colour, so the test
  // follows the colours in force.
  const TColor normal = record.FindField("PF_LayerDescription")->GetBackGroundColor();
  const TColor warning = ErrorLevelLightColorOfByte(6);
  struct TCase {
    const char* Symbol;
    TColor DeltaBack;
    char DStyle;
  } cases[] = {
      {"", normal, 0},          {"CEGLA", normal, 0},   {"BEZ_DELTA", warning, 0},
      {"NIEZNANY", warning, 0}, {"PLYTA", normal, 'D'},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Symbol);
    // A new layer for each row keeps values of an earlier symbol out of the next one.
    TDatMatLayer layer;
    layer.SetD_DisplaySymbol(c.Symbol);
    // The record shows the layer only while the callback runs, so the cells must be read inside
    // it.
    record.DoFor(&layer, [&] {
      for (TCustomQKField* cell : {&delta, &mi}) {
        cell->GetTabText();
        EXPECT_EQ(cell->GetBackGroundColor(), c.DeltaBack);
      }
      EXPECT_EQ(FieldCellStyle(d), c.DStyle);
      // The style doubles as the condition: 0 selects the field's own design colour, 'D' the
      // colour of calculated values.
      EXPECT_EQ(d.GetBackGroundColor(),
                c.DStyle ? RecordsGlobals().ValueStyles.CalculatedValueBack : d.DesignBackColor());
    });
  }
}

// The thickness of a layer may be typed with the project's dimension variables.
TEST_F(TMatLayerRecord, TheThicknessTakesTheDimensionVariables) {
  MakeModules();
  TVarCat dims;
  auto d1 = std::make_unique<TCatVarItem>();
  d1->SetSymbol("D1");
  // The formula is the typed text, with a decimal comma. The number is set separately on the next
  // line, and that 0.25 is what the layer must receive.
  d1->SetFormula("0,25");
  d1->SetValue(0.25);
  dims.InsertItem(std::move(d1));
  // The field keeps the address of dims, which is local to this test while the modules live until
  // TearDown. It has to be withdrawn again before the test ends.
  mat->SetLayerVariables(&dims);
  TQKDBRecord& record = mat->R_MatLayer();
  TCustomQKField& d = *record.FindField("PF_LayerD");
  EXPECT_EQ(d.GetCat(), &dims);
  TDatMatLayer layer;
  record.DoFor(&layer, [&] {
    // CheckText answers 0 for an accepted text; the check comes before the assignment, as it does
    // for typed input.
    EXPECT_EQ(d.CheckText("D1", false, false), 0);
    d.SetAsString("D1");
  });
  EXPECT_DOUBLE_EQ(layer.GetD(), 0.25);
  mat->SetLayerVariables(nullptr);
  EXPECT_EQ(d.GetCat(), nullptr);
  // The same text is now refused, which shows that D1 was accepted on the strength of the variable
  // catalogue alone.
  record.DoFor(&layer, [&] { EXPECT_NE(d.CheckText("D1", false, false), 0); });
}

// δ is given in µg/(m·h·Pa), the unit in which μ = 720 / δ holds; Z stays per gram.
TEST_F(TMatLayerRecord, TheVapourColumnsNameTheirUnits) {
  MakeModules();
  TQKDBRecord& record = mat->R_MatLayer();
  // The expected bytes are code page 1250: B5 is µ and B7 the middle dot. The escapes end where
  // they should because g, h and P are no hex digits; a letter from a to f there would be
  // swallowed.
  EXPECT_EQ(record.FindField("PF_LayerDelta")->GetUnits(), "\xB5g/(m\xB7h\xB7Pa)");
  EXPECT_EQ(record.FindField("PF_LayerRp")->GetUnits(), "m!+2!=h\xB7Pa/g");
}

TEST_F(TMatLayerRecord, TheExternalSurfaceColumnsShowTheNumbersOfTheEntry) {
  MakeModules();
  TQKDBRecord& columns = mat->R_ExternalSurfaceMatCollumns();
  // The look-up must use this very record for its columns; otherwise the cells read below would
  // say nothing about the list the user sees.
  ASSERT_EQ(mat->LUp_ExternalSurfaceMat().GetQKDBColumnsRecord(), &columns);
  TCustomQKField& caption = *columns.FindField("PF_Caption");
  TCustomQKField& emis = *columns.FindField("PF_Emis");
  TCustomQKField& solAbs = *columns.FindField("PF_SolAbs");
  EXPECT_EQ(emis.GetNumFp(), 3);
  EXPECT_EQ(caption.GetMaxLength(), 20);
  // Entry 2 holds two emissivities, so its number is the mean, (0.04 + 0.06) / 2 = 0.05, while its
  // text shows both ends. Entry 46 has a solar absorptance without an emissivity: either value may
  // be missing alone.
  struct TCase {
    int32_t Id;
    const char* Caption;
    double Emis;
    const char* EmisText;
    double SolAbs;
  } cases[] = {
      {0, "Inny", kNoValueFloat, "", kNoValueFloat},
      {2, "Aluminium pierwotne", 0.05, "0.040 .. 0.060", 0.5},
      {1, "Aluminium gołe", 0.1, "0.100", 0.4},
      {46, "Ebonit", kNoValueFloat, "", 0.8},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Caption);
    // The entry is found by its id, not by its place in the list, and cast to the type DoFor
    // takes. The assertion after it stops the test before a null entry is bound.
    auto* item = dynamic_cast<TStreamableObject*>(mat->LUp_ExternalSurfaceMat().ItemById(c.Id));
    ASSERT_NE(item, nullptr);
    columns.DoFor(item, [&] {
      EXPECT_EQ(caption.GetAsString(), ToCp1250(c.Caption));
      if (IsNoValueFloat(c.Emis)) {
        EXPECT_TRUE(IsNoValueFloat(emis.GetAsFloat()));
      } else {
        EXPECT_DOUBLE_EQ(emis.GetAsFloat(), c.Emis);
      }
      EXPECT_EQ(emis.GetDisplayText(), c.EmisText);
      if (IsNoValueFloat(c.SolAbs)) {
        EXPECT_TRUE(IsNoValueFloat(solAbs.GetAsFloat()));
      } else {
        EXPECT_DOUBLE_EQ(solAbs.GetAsFloat(), c.SolAbs);
      }
    });
  }
}

// Follows one choice along three paths: the direct call, the help of the layer symbol and the help
// of the edge insulation. Nothing hands the dialog to the module; constructing it is enough for
// the windows to reach it.
TEST_F(TMatLayerRecord, SelectMaterialOpensTheCatalogueDialogInEditMode) {
  MakeModules();
  lam->Cat().InsertItem(MakeLam("STYRO", 0.04));
  TFakeDialog dialog;
  dialog.answer = "STYRO";
  EXPECT_EQ(mat->SelectMaterial("STY"), "STYRO");
  EXPECT_EQ(dialog.shownCat, &lam->Cat());
  EXPECT_EQ(dialog.shownSymbol, "STY");
  EXPECT_EQ(lam->Cat().DisplayMode, cdmEditItems);
  // The window was opened on the homogeneous catalogue alone, yet the heterogeneous one linked to
  // it must change its mode as well.
  EXPECT_EQ(r->Cat().DisplayMode, cdmEditItems);
  dialog.answer = kCatDialogCancelled;
  // A cancel comes back as an empty string, not as the text passed in, so callers must read empty
  // as no choice made.
  EXPECT_EQ(mat->SelectMaterial("STY"), "");
  // The layer symbol's help hands the symbol chosen to the field.
  dialog.answer = "STYRO";
  std::string handed;
  TCustomQKField& symbol = *mat->R_MatLayer().FindField("PF_LayerSymbol");
  const TQKFieldSetTextCallback take = [&](TStreamableObject*, const std::string& text, const std::string&) {
    handed = text;
  };
  // The help does not write to the field itself: the chosen symbol arrives through the callback,
  // which stores it in handed.
  symbol.OnHelp(symbol, take, "S");
  EXPECT_EQ(handed, "STYRO");
  // So do both edge-insulation fields of multilayer components.
  handed.clear();
  TCustomQKField& dummy = *mat->R_MatLayer().FindField("PF_LayerRemarks");
  // The handler is static and is called here without a multilayer module having been made; the
  // field passed is an unrelated one.
  TDM_CatBCMultyLayer::PF_HorizInsulationDisplaySymbolHelp(dummy, take, "S");
  EXPECT_EQ(handed, "STYRO");
  dialog.answer = kCatDialogCancelled;
  // Emptied so that the STYRO of the call before cannot be taken for the outcome of the cancelled
  // one.
  handed.clear();
  TDM_CatBCMultyLayer::PF_HorizInsulationDisplaySymbolHelp(dummy, take, "S");
  EXPECT_EQ(handed, "");
}

TEST_F(TMatLayerRecord, TheMaterialWindowsAndTheSettingsOfBothModules) {
  MakeModules();
  {
    TRecordingCatWindows window;
    window.PanelInContainer = true;
    mat->ViewMaterials();
    ASSERT_EQ(window.Runs.size(), 1u);
    EXPECT_EQ(window.Runs[0].Cat, &lam->Cat());
    EXPECT_EQ(window.Runs[0].Mode, cdmViewItems);
    // Editing in the panel writes the user files afterwards.
    lam->Cat().InsertItem(MakeLam("MOJ", 0.1));
    // Only the address counts: it stands for a panel handle and must reach the window unchanged.
    int panel = 0;
    EXPECT_TRUE(mat->EditMaterialsInPanel(&panel));
    ASSERT_EQ(window.Runs.size(), 2u);
    EXPECT_EQ(window.Runs[1].Cat, &lam->Cat());
    EXPECT_EQ(window.Runs[1].Panel, &panel);
    EXPECT_EQ(window.Runs[1].Mode, cdmEditItems);
    EXPECT_EQ(lam->Cat().DisplayMode, cdmEditItems);
    EXPECT_TRUE(std::filesystem::exists(User() + kUserMatLamFileName));
  }

  // The stores lie in the temporary folder and must stay open from SaveSettings until the second
  // pair of modules has read them.
  OpenConfigStores("Family", "Program", dir_.Path() + "/user.cfg", dir_.Path() + "/system.cfg");
  // One flag is changed on each of two catalogues, and the checks below also read flags left
  // alone, so a setting stored under the wrong catalogue would show.
  lam->Cat().SelectEx = false;
  lam->IndCat().ViewEx = false;
  r->Cat().InitialDir = "/home/u/warstwy";
  mat->SaveSettings();
  // With the old modules gone, the new ones can take these values only from the stores.
  FreeModules();
  // No catalogue is loaded here, so the settings must come back with the making of the modules.
  MakeModules(false);
  EXPECT_FALSE(lam->Cat().SelectEx);
  EXPECT_TRUE(lam->Cat().ViewEx);
  EXPECT_FALSE(lam->IndCat().ViewEx);
  EXPECT_EQ(r->Cat().InitialDir, "/home/u/warstwy");
  EXPECT_TRUE(r->IndCat().SelectEx);
  CloseConfigStores();
}

}  // namespace
}  // namespace hqz::test

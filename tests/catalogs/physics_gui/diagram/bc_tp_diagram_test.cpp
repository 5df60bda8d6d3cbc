// The window of a component's temperature and vapour-pressure diagram:
// its controls and their fields, both pages for a wall, a ventilated flat
// roof and a floor on ground, the stored page, the table rows it prints,
// and the pictures it saves.
#include "catalogs/physics/gui/diagram/bc_tp_diagram.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/diagram/tp_diagram.h"
#include "catalogs/physics/modules/bc_module_fixture.h"
#include "catalogs/physics/physics_modules.h"
#include "controls/chart/qk_chart.h"
#include "controls/gui/chart/chart_view.h"
#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_labels.h"
#include "controls/gui/fields/db_misc.h"
#include "controls/gui/fields/db_panels.h"
#include "controls/gui/fields/db_shape.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tabs.h"
#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"
#include "core/settings/config_store.h"
#include "core/text/cp1250_literal.h"
#include "core/text/markup_text.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"
#include "records/tables/db_tab_data.h"
#include "shell/gui/base_form.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// Renders the widget through its own painting, so the result does not depend on what covers it on
// the screen. False means the PNG could not be written; a folder that already exists is no error
// for mkpath.
bool SaveShot(QWidget& window, const QString& name) {
  QDir().mkpath(QString(HQZ_SHOT_DIR));
  return window.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/" + name + ".png");
}

// Holds one diagram window over the base fixture's multilayer module. A test builds a component,
// hands it to Open and works on the returned reference, which is good until window is reset or
// Open is called again.
class TBCTPDiagramWindowTest : public TBCModuleTest {
 protected:
  void SetUp() override {
    TBCModuleTest::SetUp();
    OpenConfigStores("Family", "Program", dir_.Path() + "/config/user", dir_.Path() + "/config/system");
    AddLambda("MUR", 0.5, 25);
    AddLambda("WELNA", 0.04, 400);
  }
  // The window goes first: it refers to *multilayer and writes its page index to the settings
  // stores as it is destroyed, so both must still exist. Deferred deletions are then delivered by
  // hand, and the hooks are cleared so that a lambda set by one test cannot be called in the next.
  void TearDown() override {
    window.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DiagramHooks() = {};
    CloseConfigStores();
    TBCModuleTest::TearDown();
  }
  TCatBCMultylayerItem& Component(const std::string& symbol, int32_t typ) {
    TCatBCMultylayerItem& bc = AddComponent(symbol, typ);
    bc.SetDescription("Przegroda " + symbol);
    multilayer->UpdateFieldVisibility(bc);
    return bc;
  }
  // The layers give resistances of 0.25 / 0.5 = 0.5 and 0.08 / 0.04 = 2. With 0.13 and 0.04 for
  // the inner and outer surfaces the sum is 2.67, the divisor in the expected heat flow.
  TCatBCMultylayerItem& Wall() {
    TCatBCMultylayerItem& wall = Component("SZ1", bcSZ);
    wall.AddLayer(wall.CurrentLayers(), "MUR", "0.25");
    wall.AddLayer(wall.CurrentLayers(), "WELNA", "0.08");
    return wall;
  }
  // The ceiling goes into the current layers and the insulation into the separate roof layers,
  // with 0.15 m of air between them. The height is set straight on the component, which is then
  // told of the change.
  TCatBCMultylayerItem& FlatRoof() {
    TCatBCMultylayerItem& roof = Component("STDW", bcSTDW);
    roof.AddLayer(roof.CurrentLayers(), "MUR", "0.25");
    roof.AddLayer(roof.CurrentRoofLayers(), "WELNA", "0.08");
    roof.ForHWP.SetText("0.15");
    roof.NotifyChanged();
    return roof;
  }
  // The new window is built before the one held in window is destroyed, so a test that opens twice
  // must reset window first if the second is to read what the first stores. FormActivate is called
  // directly instead of waiting for the system's activation, and pending events are run so that
  // visibility has settled on return.
  TF_BCTPDiagram& Open(TCatBCMultylayerItem& component) {
    window = std::make_unique<TF_BCTPDiagram>(nullptr, *multilayer);
    window->ShowComponent(&component);
    window->show();
    window->FormActivate();
    QApplication::processEvents();
    return *window;
  }
  void ShowPage(int page) {
    window->QKTabControl->SetTabIndex(page);
    QApplication::processEvents();
  }

  TTempDir dir_{"tpdiagram"};
  std::unique_ptr<TF_BCTPDiagram> window;
};

TEST_F(TBCTPDiagramWindowTest, AWallOnBothPages) {
  TCatBCMultylayerItem& wall = Wall();
  TF_BCTPDiagram& w = Open(wall);
  EXPECT_EQ(FromQString(w.windowTitle()), std::string("Rozkład temperatury i ciśnienia cząstkowego pary wodnej"_cp));
  EXPECT_EQ(w.property("HelpContext").toInt(), 62080);
  EXPECT_EQ(w.minimumSize(), QSize(665, 370));
  EXPECT_EQ(w.QKTabControl->Style(), TTabStyle::tsFlat);
  ASSERT_EQ(w.QKTabControl->Tabs().Count(), 2);
  EXPECT_EQ(w.QKTabControl->Tabs().CaptionAt(0), std::string("Rozkład temperatury"_cp));
  EXPECT_EQ(w.QKTabControl->Tabs().GetHint(1),
            std::string("Rozkład ciśnienia cząstkowego pary wodnej w przegrodzie."_cp));
  EXPECT_EQ(w.Charts().size(), 2u);
  EXPECT_EQ(w.ChartIndex(), 0);
  EXPECT_EQ(w.Notebook->currentIndex(), 0);

  // The bindings of page T and its drawing: q = 40/2.67, the first interface at 20 - 0.63·q.
  EXPECT_EQ(w.ED_Tit->BoundField(), multilayer->PF_Ti);
  EXPECT_EQ(w.ED_Fiit->BoundField(), multilayer->PF_Fii);
  EXPECT_EQ(w.ED_Tet->BoundField(), multilayer->PF_Tet);
  EXPECT_EQ(w.GB_TAirLeft->Caption, std::string("Powietrze wewnętrzne"_cp));
  EXPECT_EQ(w.GB_TAirRight->Caption, std::string("Powietrze zewnętrzne"_cp));
  EXPECT_TRUE(w.ED_Tit->SetFieldDataOnExit);
  const TChartSeries& points = *w.Diagram().S_TPoints;
  // Inside air, inner face, joint of the layers, outer face and outside air. Point 2 is the joint:
  // q = 40 / 2.67, about 14.98, and 20 - 0.63 · 14.98 is about 10.56 degrees, 0.63 being the inner
  // surface's 0.13 plus the masonry's 0.5.
  ASSERT_EQ(points.Count(), 5);
  EXPECT_NEAR(points.Values()[2].Y, 20 - 0.63 * 40 / 2.67, 1e-9);
  EXPECT_FALSE(w.L_TrWarrning->isVisible());
  EXPECT_TRUE(SaveShot(w, "bc_tp_diagram_wall_t"));

  // Typed into the window: 86 % inside shows the condensation warning.
  w.ED_Fiit->setFocus();
  // Without the selection the digits would join the text already in the edit.
  w.ED_Fiit->selectAll();
  QTest::keyClicks(w.ED_Fiit, "86");
  // Leaving the edit hands its text to the field, so this change of focus is what makes 86 reach
  // the module.
  w.ED_Tit->setFocus();
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(multilayer->PF_Fii->GetAsFloat(), 86);
  EXPECT_TRUE(w.L_TrWarrning->isVisible());
  EXPECT_TRUE(w.S_TrWarrning->isVisible());
  EXPECT_TRUE(w.Img_TrWarrning->isVisible());
  EXPECT_EQ(w.L_TrWarrning->Caption,
            std::string("Wystąpi wykraplanie pary wodnej na wewnętrznej powierzchni przegrody."_cp));
  EXPECT_TRUE(SaveShot(w, "bc_tp_diagram_wall_t_condensation"));

  ShowPage(1);
  EXPECT_EQ(w.ChartIndex(), 1);
  EXPECT_EQ(w.Notebook->currentIndex(), 1);
  EXPECT_TRUE(w.ChartP->isVisible());
  EXPECT_FALSE(w.L_Warning->isVisible());
  EXPECT_EQ(w.ED_Tep->BoundField(), multilayer->PF_Tep);
  EXPECT_EQ(w.ED_FieP->BoundField(), multilayer->PF_Fie);
  EXPECT_EQ(w.CB_DrawInSd->BoundField(), multilayer->PF_DrawInSd);
  EXPECT_FALSE(w.CB_DrawInSd->isVisible()) << "the Sd switch is hidden";
  EXPECT_EQ(w.Diagram().S_PiPoints->Count(), 4);
  EXPECT_TRUE(w.act_Copy()->isEnabled());
  EXPECT_TRUE(SaveShot(w, "bc_tp_diagram_wall_p"));

  // Switching the saturation curve off hides it and disables its values.
  QTest::mouseClick(w.CB_ShowPsOnP, Qt::LeftButton);
  EXPECT_FALSE(multilayer->PF_ShowPsOnP->GetAsBoolean());
  // The hidden curve is recognised by its colour, clNone. The second click brings back blue and
  // leaves the option switched on, as it was found.
  EXPECT_EQ(w.Diagram().S_Ps->SeriesColor, clNone);
  EXPECT_FALSE(w.CB_ShowPsValuesP->isEnabled());
  QTest::mouseClick(w.CB_ShowPsOnP, Qt::LeftButton);
  EXPECT_EQ(w.Diagram().S_Ps->SeriesColor, clBlue);
}

TEST_F(TBCTPDiagramWindowTest, AVentilatedFlatRoofOnBothPages) {
  TF_BCTPDiagram& w = Open(FlatRoof());
  // The inside air, the ceiling, the air space, the deck, the far air.
  EXPECT_EQ(w.Diagram().S_TPoints->Count(), 5);
  // The outer end of the air space: 0.25 m of ceiling and 0.15 m of air put it at 0.40.
  EXPECT_NEAR(w.Diagram().S_TPoints->Values()[2].X, 0.25 + 0.15, 1e-12);
  EXPECT_TRUE(SaveShot(w, "bc_tp_diagram_flat_roof_t"));
  ShowPage(1);
  EXPECT_TRUE(w.ChartP->isVisible());
  EXPECT_GT(w.Diagram().S_Ps->Count(), 0);
  EXPECT_TRUE(SaveShot(w, "bc_tp_diagram_flat_roof_p"));
}

TEST_F(TBCTPDiagramWindowTest, AFloorOnGroundShowsTheMessageInsteadOfThePressureChart) {
  TCatBCMultylayerItem& wall = Wall();
  TCatBCMultylayerItem& floor = Component("PG1", bcPG);
  floor.AddLayer(floor.CurrentLayers(), "WELNA", "0.08");
  // The floor names its adjoining wall by symbol, which is why the wall is added before it.
  floor.SetSZOnPGDisplaySymbol(wall.GetSymbol());
  TF_BCTPDiagram& w = Open(floor);
  EXPECT_EQ(w.GB_TAirRight->Caption, std::string("Śred. roczna temp. zewn."_cp));
  // The same edit serves two fields: it is bound to PF_Tet for a wall and to PF_Tgr for a floor on
  // ground.
  EXPECT_EQ(w.ED_Tet->BoundField(), multilayer->PF_Tgr);
  EXPECT_FALSE(w.ED_Fiit->isVisible()) << "no inner humidity against the ground";
  ShowPage(1);
  EXPECT_FALSE(w.ChartP->isVisible());
  EXPECT_TRUE(w.L_Warning->isVisible());
  EXPECT_EQ(MarkupToPlainText(w.L_Warning->Caption),
            std::string("Wykres nie może być utworzony dla tego typu przegrody."_cp));
  // The message takes the chart's place, filling the bevel except for one pixel along each edge.
  EXPECT_EQ(w.L_Warning->geometry(), w.BevelP->geometry().adjusted(1, 1, -1, -1));
  EXPECT_FALSE(w.act_Copy()->isEnabled());
  EXPECT_FALSE(w.act_Save()->isEnabled());
  EXPECT_TRUE(SaveShot(w, "bc_tp_diagram_floor_p"));
}

TEST_F(TBCTPDiagramWindowTest, TheStoredPageOpensAndAnIndexBeyondTheChartsGivesTheFirst) {
  TCatBCMultylayerItem& wall = Wall();
  const struct {
    uint8_t Stored;
    int Shown;
  } cases[] = {{1, 1}, {2, 0}, {200, 0}};
  // With two charts the valid indexes are 0 and 1. The value 2 is the first one past the end and
  // 200 lies far beyond it; both give page 0, not the nearest page.
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Stored));
    ConfigWriteByte(c.Stored, "F_BCTPDiagram\\Chart", "Index", 1);
    TF_BCTPDiagram& w = Open(wall);
    EXPECT_EQ(w.ChartIndex(), c.Shown);
    EXPECT_EQ(w.QKTabControl->TabIndex(), c.Shown);
    EXPECT_EQ(w.Notebook->currentIndex(), c.Shown);
    // The index is written when the window is destroyed, so this must come before the read, and w
    // may not be used after it. The default of 9 is no page index, so a missing entry would fail
    // the check.
    window.reset();
    EXPECT_EQ(ConfigReadByte("F_BCTPDiagram\\Chart", "Index", 1, 9), c.Shown);
  }
}

TEST_F(TBCTPDiagramWindowTest, TheTablePrintsTheComponentRowThenBothCharts) {
  TCatBCMultylayerItem& wall = Wall();
  TF_BCTPDiagram& w = Open(wall);
  EXPECT_EQ(w.DBTabData().GetTabTitle(), FromQString(w.windowTitle()));
  // Row 0 is the component and the charts follow, so the chart with index n stands in row n + 1.
  ASSERT_EQ(w.DBTabDataGetCount(), 3);
  TCustomQKDBRecord* record = nullptr;
  TStreamableObject* object = nullptr;
  w.DBTabDataGetRowRecordAndObject(0, record, object);
  EXPECT_EQ(record, w.R_Diagram0);
  EXPECT_EQ(object, &wall);
  w.DBTabDataGetRowRecordAndObject(2, record, object);
  EXPECT_EQ(record, &w.R_Diagram());
  EXPECT_EQ(w.DBTabDataGetRowPrnLinesNo(0), 1);
  EXPECT_EQ(w.DBTabDataGetRowPrnLinesNo(1), 20);
  EXPECT_EQ(w.ChartOfRow(0), nullptr);
  EXPECT_EQ(w.ChartOfRow(1), w.ChartT);
  EXPECT_EQ(w.ChartOfRow(2), w.ChartP);
  EXPECT_EQ(w.PF_DisplaySymbol->GetAsString(), wall.GetDisplaySymbol());
  EXPECT_EQ(w.PF_Description->GetAsString(), "Przegroda SZ1");
  EXPECT_EQ(w.L_symbol->GetCaption(), "Symbol:");
  // Starting from 0 shows that the 'N' was set by the handler, which is called here directly.
  char style = 0;
  w.PF_Description->OnGetTabCellStyle(*w.PF_Description, style);
  EXPECT_EQ(style, 'N');
}

TEST_F(TBCTPDiagramWindowTest, SavedPicturesReadBack) {
  TF_BCTPDiagram& w = Open(Wall());
  // The extension in capitals checks that the picture format is found whatever the case of the
  // letters.
  const std::string bmp = dir_.Path() + "/wykres.BMP", svg = dir_.Path() + "/wykres.svg";
  std::string asked;
  // Takes the place of the file dialog: the name goes back through the reference and true means it
  // was accepted. The lambda refers to the local variable asked, so it must not be called once
  // this test has ended.
  DiagramHooks().AskPictureFileName = [&asked](QWidget*, std::string& name) {
    name = asked;
    return true;
  };
  for (const std::string& name : {bmp, svg}) {
    asked = name;
    w.act_SaveExecute();
  }
  const QImage image(QString::fromStdString(bmp), "BMP");
  EXPECT_FALSE(image.isNull());
  // The window opened on its first page, so the saved picture is the temperature chart.
  EXPECT_EQ(image.size(), w.ChartT->size());
  QFile file(QString::fromStdString(svg));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("<svg"));
}

TEST_F(TBCTPDiagramWindowTest, TheEntryPointShowsTheDiagramModally) {
  TCatBCMultylayerItem& wall = Wall();
  EXPECT_EQ(ShowBCTPDiagram(nullptr, wall), kModalCancel) << "no module, no window";
  CreatePhysicsModules();
  TF_BCTPDiagram* shown = nullptr;
  // ShowBCTPDiagram returns only after the window closes, so the closing is queued beforehand. The
  // timer fires inside the modal loop, where the window is the active modal widget, and the code
  // given to CloseModal becomes the result of the call.
  QTimer::singleShot(0, [&shown] {
    shown = dynamic_cast<TF_BCTPDiagram*>(QApplication::activeModalWidget());
    if (shown) shown->CloseModal(kModalOk);
  });
  EXPECT_EQ(ShowBCTPDiagram(nullptr, wall), kModalOk);
  // The pointer is only compared with null, as the window may be gone once the modal call has
  // returned.
  EXPECT_NE(shown, nullptr);
  FreePhysicsModules();
}

}  // namespace
}  // namespace hqz::test

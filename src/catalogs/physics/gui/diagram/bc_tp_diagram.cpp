/*
 * Shows a layered component's temperature and vapour pressure charts on two notebook pages, with
 * the air inputs and display switches beside them. ShowBCTPDiagram builds the window over the
 * multilayer module, hands it the component and runs it modally. The window only places controls
 * and starts redraws; the TBCTPDiagram engine holds the component and draws into both charts.
 * Edits, switches, tab changes and window activation all lead back to the engine, followed by a
 * repaint of the chart. In the table of the diagram's data the component takes row 0 and the
 * base's rows move down by one.
 */
#include "catalogs/physics/gui/diagram/bc_tp_diagram.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QStyle>
#include <QVBoxLayout>

#include "catalog/gui/forms/cat_item_form.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/diagram/tp_diagram.h"
#include "catalogs/physics/modules/bc_multilayer_module.h"
#include "catalogs/physics/physics_modules.h"
#include "controls/gui/chart/chart_view.h"
#include "controls/gui/checks/qk_shape.h"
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
#include "core/objects/component.h"
#include "core/text/cp1250_literal.h"
#include "core/text/markup_text.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"
#include "records/tables/db_tab_data.h"

namespace hqz {

namespace {

constexpr int kTabSetHeight = 22;
constexpr int kMargin = 4;
// The chart frames begin at this x. The air boxes on both sides are 166 - 2 * 4 = 158 wide.
constexpr int kColumnWidth = 166;
constexpr int kGroupHeight = 72;
constexpr int kComponentRowPrintLines = 1;

// The pressure page's message, in red: the label's font has no colour of
// its own, the caption's markup gives it.
class TWarningLabel : public TQKDBCaptionLabel {
 public:
  using TQKDBCaptionLabel::TQKDBCaptionLabel;
  // The colour is added on every read, so the field's own caption stays free of markup.
  std::string FieldText() const override {
    return "!C" + std::to_string(clRed) + kMarkupArgEnd + TQKDBCaptionLabel::FieldText();
  }
};

template <class T>
T* Bound(QWidget* parent, const char* name, TQKField0* field) {
  T* control = NewControl<T>(parent, name);
  control->SetQKField(field);
  return control;
}

// A group box captioned by its container with a caption, an edit and a
// units label per input; each edit stores its value when left.
TQKDBGroupBox* AirGroup(QWidget* page, const char* name, TQKFieldContainer* side) {
  auto* box = Bound<TQKDBGroupBox>(page, name, side);
  box->SetFieldCaption(true);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(6, 14, 6, 4);
  grid->setVerticalSpacing(2);
  return box;
}

TQKDBEdit* AirInput(TQKDBGroupBox& box, const char* name, TQKFieldContainer* field) {
  // Relies on the grid AirGroup gave the box, so only boxes made there may be passed.
  auto* grid = static_cast<QGridLayout*>(box.layout());
  // A new QGridLayout already counts one row, so the first input lands in row 1 and the second in
  // row 2.
  const int row = grid->rowCount();
  grid->addWidget(Bound<TQKDBCaptionLabel>(&box, (std::string("L_") + name).c_str(), field), row, 0);
  auto* edit = Bound<TQKDBEdit>(&box, name, field);
  edit->SetFieldDataOnExit = true;
  edit->FieldAlignment = false;
  edit->setAlignment(Qt::AlignRight);
  edit->setStyleSheet("font-weight: bold");
  edit->setFixedWidth(56);
  grid->addWidget(edit, row, 1);
  grid->addWidget(Bound<TQKDBUnitsLabel>(&box, (std::string("U_") + name).c_str(), field), row, 2);
  return edit;
}

// The pages have no layout, so the caller gives y and must leave room for the height of 17.
TQKDBCheckBox* Switch(QWidget* page, const char* name, TQKField0* field, int y) {
  auto* box = Bound<TQKDBCheckBox>(page, name, field);
  box->SetFieldDataAfterClick = true;
  box->setGeometry(kMargin + 2, y, kColumnWidth - 8, 17);
  return box;
}

QFrame* Frame(QWidget* page, const char* name) {
  auto* frame = NewControl<QFrame>(page, name);
  frame->setFrameShape(QFrame::Box);
  frame->setFrameShadow(QFrame::Sunken);
  return frame;
}

}  // namespace

// The order matters: the pages create the charts, the engine needs the charts, and Component, on
// which every redraw depends, needs the engine.
TF_BCTPDiagram::TF_BCTPDiagram(QWidget* owner, TDM_CatBCMultyLayer& module)
    : TF_CustomDiagram(owner, "F_BCTPDiagram"), module_(module) {
  setWindowFlag(Qt::Window);
  setWindowTitle(ToQString("Rozkład temperatury i ciśnienia cząstkowego pary wodnej"_cp));
  setProperty("HelpContext", kHelpContext);
  setMinimumSize(665, 370);
  resize(760, 480);
  CloseOnEsc = true;

  QWidget* content = ContentArea();
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  QKTabControl = NewControl<TQKTabSetExt>(content, "QKTabControl");
  QKTabControl->SetStyle(TTabStyle::tsFlat);
  QKTabControl->SetTabPosition(TQKTabPosition::tpTop);
  QKTabControl->setFixedHeight(kTabSetHeight);
  QKTabControl->Tabs().LoadDesign(
      std::vector<std::string>{"Rozkład temperatury|Rozkład temperatury w przegrodzie."_cp,
                               "Rozkład ciśnienia|Rozkład ciśnienia cząstkowego pary wodnej w przegrodzie."_cp});
  Notebook = NewControl<TQKNotebook>(content, "Notebook");
  Notebook->SetQKTabSet(QKTabControl);
  // The pages place their children by hand, so the window has to learn of each resize of the
  // notebook.
  Notebook->installEventFilter(this);
  layout->addWidget(QKTabControl);
  layout->addWidget(Notebook, 1);
  pageT_ = NewControl<QWidget>(Notebook, "T");
  pageP_ = NewControl<QWidget>(Notebook, "P");
  // The order of the pages must match the tab captions and Charts: index 0 is temperature, index 1
  // pressure, which Recalculate tests for.
  Notebook->addWidget(pageT_);
  Notebook->addWidget(pageP_);
  BuildPageT(*pageT_);
  BuildPageP(*pageP_);
  diagram_ = std::make_unique<TBCTPDiagram>(module, ChartT->Chart(), ChartP->Chart());
  BuildComponentRow();

  Charts() = {ChartT, ChartP};
  DBTabData().SetTabTitle(FromQString(windowTitle()));
  // Chooses the current chart first, as the tab set and the notebook take their start index from
  // ChartIndex.
  SelectStoredChart();
  QKTabControl->SetTabIndex(ChartIndex());
  Notebook->setCurrentIndex(ChartIndex());
  // Attached only after the start tab is set, so that setting it doesn't run QKTabControlChange.
  QKTabControl->OnChange = [this](TCustomQKTabSet0&, int32_t tab, bool&) { QKTabControlChange(tab); };
  module_.R_TPChart().RefreshViews(-1, false);
  // Draws nothing while the engine has no component; ShowComponent brings the first drawing.
  Recalculate();
}

// The component belongs to the caller and the record is only linked to it, so the link is dropped
// and nothing of the component is freed.
TF_BCTPDiagram::~TF_BCTPDiagram() {
  // The table and the charts' views go before the series the engine set up.
  R_Diagram0->FastLinkObject(nullptr);
}

void TF_BCTPDiagram::BuildPageT(QWidget& page) {
  TDM_CatBCMultyLayer& m = module_;
  GB_TAirLeft = AirGroup(&page, "GB_TAirLeft", m.PFC_AirLeft);
  ED_Tit = AirInput(*GB_TAirLeft, "ED_Tit", m.PFC_TLeftT);
  ED_Fiit = AirInput(*GB_TAirLeft, "ED_Fiit", m.PFC_TLeftFi);
  GB_TAirRight = AirGroup(&page, "GB_TAirRight", m.PFC_AirRight);
  ED_Tet = AirInput(*GB_TAirRight, "ED_Tet", m.PFC_TRightT);
  // The edits store their value on exit, and this handler runs after that, so the chart is drawn
  // from the new input.
  for (TQKDBEdit* edit : {ED_Tit, ED_Fiit, ED_Tet}) edit->OnAfterExit = [this](QWidget*) { DrawTemperatureChart(); };
  // y is 4 + 72 + 6 = 82, just below the left air box.
  CB_ShowTValuesT = Switch(&page, "CB_ShowTValuesT", m.PF_ShowTValuesT, kMargin + kGroupHeight + 6);
  // Only the value labels change, so the curves aren't computed again.
  CB_ShowTValuesT->OnChange = [this](TQKCustomExtCheckBox&, bool) {
    diagram_->ShowTemperatureValues();
    ChartT->update();
  };
  // The shape, the icon and the text are bound to the same field and form one warning panel. The
  // shape has a solid brush and must be created first, since later siblings lie above it; the
  // other two are placed inside its rectangle.
  S_TrWarrning = Bound<TQKDBShape>(&page, "S_TrWarrning", m.PFL_CondensationWarrning);
  S_TrWarrning->SetBrush({RGB(255, 255, 192), TBrushStyle::bsSolid});
  S_TrWarrning->SetPen({clRed, 1, TPenStyle::psSolid});
  S_TrWarrning->setGeometry(kMargin, 112, kColumnWidth - kMargin, 150);
  Img_TrWarrning = Bound<TQKDBImage>(&page, "Img_TrWarrning", m.PFL_CondensationWarrning);
  Img_TrWarrning->SetPicture(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
  Img_TrWarrning->setGeometry(kMargin + 6, 118, 32, 32);
  L_TrWarrning = Bound<TQKDBCaptionLabel>(&page, "L_TrWarrning", m.PFL_CondensationWarrning);
  L_TrWarrning->AutoSize = false;
  L_TrWarrning->setGeometry(kMargin + 6, 154, kColumnWidth - kMargin - 12, 104);
  BevelT = Frame(&page, "BevelT");
  // Only the position counts here: FormResize reads it from BevelT and gives both frames their
  // size.
  BevelT->move(kColumnWidth, kMargin);
  ChartT = new TQKChartView(&page, "ChartT");
}

// The air boxes are captioned by the same containers as on the temperature page, but the inputs
// are bound to fields of their own. This page also asks for the humidity on the right.
void TF_BCTPDiagram::BuildPageP(QWidget& page) {
  TDM_CatBCMultyLayer& m = module_;
  GB_TPAirLeft = AirGroup(&page, "GB_TPAirLeft", m.PFC_AirLeft);
  PF_Tip = AirInput(*GB_TPAirLeft, "PF_Tip", m.PFC_PLeftT);
  ED_Fiip = AirInput(*GB_TPAirLeft, "ED_Fiip", m.PFC_PLeftFi);
  GB_TPAirRight = AirGroup(&page, "GB_TPAirRight", m.PFC_AirRight);
  ED_Tep = AirInput(*GB_TPAirRight, "ED_Tep", m.PFC_PRightT);
  ED_FieP = AirInput(*GB_TPAirRight, "ED_FieP", m.PFC_PRightFi);
  for (TQKDBEdit* edit : {PF_Tip, ED_Fiip, ED_Tep, ED_FieP})
    edit->OnAfterExit = [this](QWidget*) { DrawPressureChart(); };
  int y = kMargin + kGroupHeight + 6;
  // Returns the current y and moves on by 19: the seven switches stand at 82, 101, 120 and so on
  // to 196, with 2 pixels between them.
  const auto next = [&y] { return std::exchange(y, y + 19); };
  CB_ShowTOnP = Switch(&page, "CB_ShowTOnP", m.PF_ShowTOnP, next());
  CB_ShowTValuesP = Switch(&page, "CB_ShowTValuesP", m.PF_ShowTValuesP, next());
  CB_ShowPsOnP = Switch(&page, "CB_ShowPsOnP", m.PF_ShowPsOnP, next());
  CB_ShowPsValuesP = Switch(&page, "CB_ShowPsValuesP", m.PF_ShowPSValuesP, next());
  CB_ShowPiOnP = Switch(&page, "CB_ShowPiOnP", m.PF_ShowPiOnP, next());
  CB_ShowPiValuesP = Switch(&page, "CB_ShowPiValuesP", m.PF_ShowPiValuesP, next());
  CB_DrawInSd = Switch(&page, "CB_DrawInSd", m.PF_DrawInSd, next());
  // These six only choose which curves and values are seen, so no new drawing is needed.
  for (TQKDBCheckBox* box :
       {CB_ShowTOnP, CB_ShowTValuesP, CB_ShowPsOnP, CB_ShowPsValuesP, CB_ShowPiOnP, CB_ShowPiValuesP})
    box->OnChange = [this](TQKCustomExtCheckBox&, bool) {
      diagram_->ShowPressureCurves();
      ChartP->update();
    };
  // Unlike the six above, this switch has the whole pressure chart drawn again.
  CB_DrawInSd->OnChange = [this](TQKCustomExtCheckBox&, bool) { DrawPressureChart(); };
  BevelP = Frame(&page, "BevelP");
  BevelP->move(kColumnWidth, kMargin);
  ChartP = new TQKChartView(&page, "ChartP");
  // Created after ChartP and given the same rectangle, so it lies over the chart;
  // ShowPressureState decides which of the two is seen.
  L_Warning = Bound<TWarningLabel>(&page, "L_Warning", m.PFC_Warning);
  L_Warning->AutoSize = false;
  L_Warning->Alignment = laCenter;
  QFont font("Arial");
  font.setPixelSize(16);
  font.setBold(true);
  L_Warning->setFont(font);
}

// Makes the record behind table row 0: two pairs of a fixed label and a text. The components are
// created in DataOwner, not as widgets of the window.
void TF_BCTPDiagram::BuildComponentRow() {
  TComponent& data = DataOwner();
  R_Diagram0 = data.CreateComponent<TQKDBRecord>("R_Diagram0");
  const auto cellStyle = [](TCustomQKField&, char& style) { style = 'N'; };
  const auto label = [&](const char* name, TCpText caption) {
    auto* f = data.CreateComponent<TLabelField>(name);
    f->SetCaption(std::string(caption));
    f->SetRecord(R_Diagram0);
    f->OnGetTabCellStyle = cellStyle;
    return f;
  };
  // The value is read by property name from the object linked to the record, so the name must
  // match a property of the component. Being read-only, the row can't change the component.
  const auto text = [&](const char* name, const char* property) {
    auto* f = data.CreateComponent<TPropertyStringField>(name);
    f->SetValueProperty(property);
    f->SetReadOnly(true);
    f->SetRecord(R_Diagram0);
    f->OnGetTabCellStyle = cellStyle;
    return f;
  };
  L_symbol = label("L_symbol", "Symbol:"_cp);
  PF_DisplaySymbol = text("PF_DisplaySymbol", "DisplaySymbol");
  L_description = label("L_description", "Opis:"_cp);
  PF_Description = text("PF_Description", "Description");
}

// The engine's pointer is the only one the window asks for, so null here means nothing has been
// shown yet.
TCatBCMultylayerItem* TF_BCTPDiagram::Component() const { return diagram_->Component(); }

// The engine and the record must point to the same component, or row 0 would describe another one
// than the charts. The engine is set first because Recalculate asks it.
void TF_BCTPDiagram::ShowComponent(TCatBCMultylayerItem* component) {
  diagram_->SetComponent(component);
  R_Diagram0->LinkObject(component);
  Recalculate();
}

// Draws only the chart of the current tab; the other is drawn when its tab is chosen.
void TF_BCTPDiagram::Recalculate() {
  if (!Component()) return;
  if (ChartIndex() == 1)
    DrawPressureChart();
  else
    DrawTemperatureChart();
}

void TF_BCTPDiagram::DrawTemperatureChart() {
  diagram_->DrawTemperatureChart();
  ChartT->update();
}

void TF_BCTPDiagram::DrawPressureChart() {
  if (!Component()) return;
  diagram_->DrawPressureChart();
  // Comes after the drawing, since the engine is then asked whether there is a chart to show.
  ShowPressureState();
  ChartP->update();
}

void TF_BCTPDiagram::ShowPressureState() {
  const bool shown = diagram_->PressureChartShown();
  ChartP->setVisible(shown);
  // Refreshes the message first. Hiding it comes last, so the refresh can't leave it lying over a
  // visible chart.
  L_Warning->ShowFieldValue();
  if (shown) L_Warning->setVisible(false);
}

// Draws both charts, unlike Recalculate, so the hidden page is up to date as well.
void TF_BCTPDiagram::FormActivate() {
  if (!Component()) return;
  DrawTemperatureChart();
  DrawPressureChart();
}

void TF_BCTPDiagram::QKTabControlChange(int32_t tab) {
  // Only indexes with a page pass, here 0 and 1.
  if (tab < 0 || tab >= Notebook->count()) return;
  Notebook->setCurrentIndex(tab);
  // Must precede Recalculate, which picks the chart by ChartIndex: tab 1 shows page P and draws
  // the pressure chart.
  SetCurrentChart(tab);
  Recalculate();
}

bool TF_BCTPDiagram::event(QEvent* event) {
  // The base handles the event first and its answer is returned, so the redraw on activation
  // doesn't consume the event.
  const bool handled = TF_CustomDiagram::event(event);
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return handled;
}

bool TF_BCTPDiagram::eventFilter(QObject* watched, QEvent* event) {
  // The pages take the notebook's size from the window's layout.
  if (watched == Notebook && event->type() == QEvent::Resize) FormResize();
  // The resize isn't swallowed, so the notebook still sizes its own pages.
  return TF_CustomDiagram::eventFilter(watched, event);
}

// Places the controls of both pages alike, though only one page is seen, so a tab change needs no
// new layout. Both pages must be built before this runs.
void TF_BCTPDiagram::FormResize() {
  const int width = Notebook->width(), height = Notebook->height();
  for (TQKDBGroupBox* box : {GB_TAirLeft, GB_TPAirLeft})
    box->setGeometry(kMargin, kMargin, kColumnWidth - 2 * kMargin, kGroupHeight);
  const int boxWidth = kColumnWidth - 2 * kMargin;
  // With a width of 760 the right box starts at 760 - 158 - 4 = 598.
  for (TQKDBGroupBox* box : {GB_TAirRight, GB_TPAirRight})
    box->setGeometry(width - boxWidth - kMargin, kMargin, boxWidth, kGroupHeight);
  // With a width of 760 the frame is 760 - 166 - 158 - 9 = 427 wide and ends at 593, 5 pixels
  // short of the right box.
  const QRect frame(BevelT->x(), BevelT->y(), width - BevelT->x() - boxWidth - 9, height - BevelT->y() - 3);
  for (QFrame* bevel : {BevelT, BevelP}) bevel->setGeometry(frame);
  // One pixel in on each side, so the chart and the message don't cover the frame's line.
  const QRect inner = frame.adjusted(1, 1, -1, -1);
  ChartT->setGeometry(inner);
  ChartP->setGeometry(inner);
  L_Warning->setGeometry(inner);
}

// The extra row is the component's. The overrides below must shift alike: row 0 is handled here
// and row n goes to the base as n - 1.
int32_t TF_BCTPDiagram::DBTabDataGetCount() { return TF_CustomDiagram::DBTabDataGetCount() + 1; }

void TF_BCTPDiagram::DBTabDataGetRowRecordAndObject(int32_t row, TCustomQKDBRecord*& record,
                                                    TStreamableObject*& object) {
  if (row == 0) {
    record = R_Diagram0;
    object = Component();
    return;
  }
  TF_CustomDiagram::DBTabDataGetRowRecordAndObject(row - 1, record, object);
}

int32_t TF_BCTPDiagram::DBTabDataGetRowPrnLinesNo(int32_t row) {
  return row == 0 ? kComponentRowPrintLines : TF_CustomDiagram::DBTabDataGetRowPrnLinesNo(row - 1);
}

// Row 0 holds text only, so it has no chart.
TQKChartView* TF_BCTPDiagram::ChartOfRow(int32_t row) const {
  return row == 0 ? nullptr : TF_CustomDiagram::ChartOfRow(row - 1);
}

// Blocks until the window is closed. The window lives on the stack and only refers to the
// component, which must outlive the call. Without the module nothing opens and the result is the
// same as for a cancelled window.
int ShowBCTPDiagram(QWidget* owner, TCatBCMultylayerItem& component) {
  TDM_CatBCMultyLayer* module = DM_CatBCMultyLayer();
  if (!module) return kModalCancel;
  TF_BCTPDiagram window(owner, *module);
  window.ShowComponent(&component);
  return window.ShowModal();
}

}  // namespace hqz

/*
 * Builds a window around a list of charts owned elsewhere as widgets. The constructor creates the
 * actions, then the buttons that mirror them, then the table, and at last reads the stored
 * placement and chart index. The chart list is still empty at that point, so a descendant fills it
 * and then selects a chart. Copy and save work on the current chart, while printing goes through
 * the table, whose callbacks ask for the rows and draw one chart in each. The destructor stores
 * the placement and index again.
 */
#include "controls/gui/chart/custom_diagram.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/chart/chart_copy.h"
#include "controls/gui/chart/chart_export.h"
#include "controls/gui/chart/chart_view.h"
#include "core/gui/file_dialogs.h"
#include "core/gui/form_placement.h"
#include "core/gui/qt_canvas.h"
#include "core/objects/component.h"
#include "core/settings/config_store.h"
#include "records/binding/record.h"
#include "records/fields/field_string.h"
#include "records/tables/db_tab_data.h"
#include "shell/gui/glyph_icons.h"

namespace hqz {

namespace {

// Loading and saving both pass this store, so the window finds again what it wrote.
constexpr int kSettingsStore = 1;
constexpr int kChartRowPrintLines = 20;

// The picture file name chosen last in any diagram window during the run.
std::string& LastPictureName() {
  static std::string name;
  return name;
}

bool AskPictureFileNameByDialog(QWidget* parent, std::string& fileName) {
  TFileDialog dialog(parent);
  // The filter chosen in the dialog is not passed on: the ending of the returned name alone
  // decides later between bitmap and SVG.
  return SaveFileDialog(fileName, dialog, 0, "Rysunek SVG (*.svg)|*.svg|Mapa bitowa (*.bmp)|*.bmp", "svg",
                        "Zachowaj rysunek");
}

}  // namespace

TDiagramHooks& DiagramHooks() {
  static TDiagramHooks hooks{&AskPictureFileNameByDialog};
  return hooks;
}

TF_CustomDiagram::TF_CustomDiagram(QWidget* owner, const std::string& name)
    : TdxBar_Form(owner), name_(name), data_(std::make_unique<TComponent>()) {
  setObjectName(QString::fromStdString(name));
  data_->SetName(name);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  content_ = new QWidget(this);
  content_->setObjectName(QStringLiteral("ContentArea"));
  layout->addWidget(content_, 1);
  // The actions must exist before addButton reads their icons and texts, and before FormCreate,
  // which ends by enabling or disabling them.
  BuildActions();
  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(0, 0, 0, 0);
  const auto addButton = [this, buttons](const char* objectName, QAction* action) {
    auto* button = new QPushButton(action->icon(), action->text(), this);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setFixedSize(124, 25);
    // Focus comes by the Tab key only, so a mouse click on a button leaves the focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    // A button does not follow its action by itself, so each change of the action copies its
    // enabled state. The signal reports later changes only, hence the direct call that follows for
    // the initial state.
    connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
    button->setEnabled(action->isEnabled());
    buttons->addWidget(button);
    return button;
  };
  bitBtn3_ = addButton("BitBtn3", actCopy_);
  bitBtn1_ = addButton("BitBtn1", actSave_);
  bitBtn2_ = addButton("BitBtn2", actPrint_);
  bitBtn4_ = addButton("BitBtn4", actClose_);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  BuildTable();
  // Runs last, since it uses the actions built above; charts_ is empty here, so copy, save and
  // print start disabled.
  FormCreate();
}

TF_CustomDiagram::~TF_CustomDiagram() { FormDestroy(); }

void TF_CustomDiagram::BuildActions() {
  const auto newAction = [this](const char* objectName, const char* caption, const char* hint, int image) {
    auto* action = new QAction(GlyphIcon(image), QString::fromUtf8(caption), this);
    action->setObjectName(QString::fromLatin1(objectName));
    if (*hint) {
      action->setStatusTip(QString::fromUtf8(hint));
      action->setToolTip(QString::fromUtf8(hint));
    }
    action->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only once its action belongs to a widget; adding it to the window makes
    // Ctrl+C and Ctrl+S work without opening the pop-up menu.
    addAction(action);
    return action;
  };
  actCopy_ = newAction("act_Copy", "Kopiuj do schowka", "Kopiuje rysunek do schowka.", 0);
  actCopy_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  actSave_ = newAction("act_Save", "Zachowaj ...", "Zachowuje rysunek w pliku SVG lub BMP.", 54);
  actSave_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  actPrint_ = newAction("act_Print", "Drukuj ...", "Drukowanie wykresu.", 10);
  actClose_ = newAction("act_Close", "Zamknij", "", 52);
  connect(actCopy_, &QAction::triggered, this, [this] { act_CopyExecute(); });
  connect(actSave_, &QAction::triggered, this, [this] { act_SaveExecute(); });
  connect(actPrint_, &QAction::triggered, this, [this] { act_PrintExecute(); });
  connect(actClose_, &QAction::triggered, this, [this] { act_CloseExecute(); });
  popupMenu_ = new QMenu(this);
  popupMenu_->setObjectName(QStringLiteral("dxBarPopupMenu"));
  popupMenu_->addAction(actCopy_);
  popupMenu_->addAction(actSave_);
  popupMenu_->addAction(actPrint_);
}

void TF_CustomDiagram::BuildTable() {
  // The three components are created through data_, and the window keeps plain pointers to them
  // that must not be used once data_ is gone.
  rDiagram_ = data_->CreateComponent<TQKDBRecord>("R_Diagram");
  pfDiagram_ = data_->CreateComponent<TEventStringField>("PF_Diagram");
  pfDiagram_->SetRecord(rDiagram_);
  pfDiagram_->SetDisplayLength(80);
  pfDiagram_->OnGetTabCellStyle = [](TCustomQKField&, char& style) { style = 'N'; };
  dbTabData_ = data_->CreateComponent<TDBTabDataEx>("DBTabData");
  dbTabData_->SetQKDBRecord(rDiagram_);
  // The callbacks go through virtual methods, so the overrides of a descendant take effect
  // although they are connected in the base constructor.
  dbTabData_->OnGetCount = [this](TLinesDataSource&, int32_t& count) { count = DBTabDataGetCount(); };
  dbTabData_->OnGetRowRecordAndObject = [this](TDBTabDataEx&, int32_t row, TCustomQKDBRecord*& record,
                                               TStreamableObject*& object) {
    DBTabDataGetRowRecordAndObject(row, record, object);
  };
  dbTabData_->OnGetRowPrnLinesNo = [this](TLinesDataSource&, int32_t index, int32_t, int32_t, int32_t, int32_t,
                                          int32_t& count) { count = DBTabDataGetRowPrnLinesNo(index); };
  // The result is negated: a cell that was drawn here must turn the default drawing off.
  dbTabData_->OnOwnerDrawCell = [this](TCustomTabData&, TCanvas& canvas, int32_t row, int32_t, int32_t,
                                       const TRect& rect, uint16_t, bool&,
                                       bool& defaultDraw) { defaultDraw = !DBTabDataOwnerDrawCell(canvas, row, rect); };
}

void TF_CustomDiagram::FormCreate() {
  charts_.clear();
  chartIndex_ = -1;
  LoadFormPlacementNamed(*this, name_, minimumSize() != maximumSize(), kSettingsStore);
  storedIndex_ = ConfigReadByte(name_ + "\\Chart", "Index", kSettingsStore, 0);
  act_CopyUpdate();
}

void TF_CustomDiagram::FormDestroy() {
  SaveFormPlacementNamed(*this, name_, kSettingsStore);
  // The index is stored as one byte. With no current chart it is -1, nothing is written and the
  // index stored earlier stays.
  if (chartIndex_ >= 0 && chartIndex_ <= 255)
    ConfigWriteByte(static_cast<uint8_t>(chartIndex_), name_ + "\\Chart", "Index", kSettingsStore);
  charts_.clear();
}

// The range check covers both -1 and a list that was shortened through Charts() after the
// selection.
TQKChartView* TF_CustomDiagram::CurrentChart() const {
  return chartIndex_ >= 0 && chartIndex_ < static_cast<int>(charts_.size()) ? charts_[static_cast<size_t>(chartIndex_)]
                                                                            : nullptr;
}

void TF_CustomDiagram::SetCurrentChart(int i) {
  if (i == chartIndex_ || i < 0 || i >= static_cast<int>(charts_.size())) return;
  // The menu moves from the old chart to the new one, so only the current chart opens it. This
  // must happen before chartIndex_ changes, as CurrentChart() depends on it.
  if (TQKChartView* old = CurrentChart()) old->SetPopupMenu(nullptr);
  chartIndex_ = i;
  TQKChartView* chart = CurrentChart();
  chart->SetPopupMenu(popupMenu_);
  // The handler stays on a chart that is no longer current; it does no harm there, because
  // act_CopyUpdate looks up the current chart anew.
  chart->OnVisibleChanged = [this](TQKChartView&) { act_CopyUpdate(); };
  act_CopyUpdate();
}

void TF_CustomDiagram::SelectStoredChart() {
  // With a stored index of 3 and two charts, chart 0 is taken. With no charts, 0 is passed too and
  // SetCurrentChart ignores it.
  SetCurrentChart(storedIndex_ < static_cast<int>(charts_.size()) ? storedIndex_ : 0);
}

QSize TF_CustomDiagram::PictureSize() const {
  const TQKChartView* chart = CurrentChart();
  QSize size = chart ? chart->size() : QSize();
  // A default QSize is invalid (-1 by -1), so having no chart leads here as well. One short side
  // is enough: 300 by 10 is replaced as a whole, not just in height.
  if (size.width() < 16 || size.height() < 16) size = QSize(kChartDrawWidth, 685);
  return size;
}

void TF_CustomDiagram::act_CopyExecute() {
  if (TQKChartView* chart = CurrentChart()) CopyChartToClipboard(chart->Chart(), PictureSize());
}

void TF_CustomDiagram::act_SaveExecute() {
  TQKChartView* chart = CurrentChart();
  if (!chart || !DiagramHooks().AskPictureFileName) return;
  // The dialog works on a copy, so cancelling leaves the remembered name alone. A confirmed name
  // is remembered before the write and stays even if that fails.
  std::string fileName = LastPictureName();
  if (!DiagramHooks().AskPictureFileName(this, fileName)) return;
  LastPictureName() = fileName;
  SaveChartToFile(chart->Chart(), PictureSize(), fileName);
}

void TF_CustomDiagram::act_PrintExecute() { dbTabData_->PrintPreview(true, {}); }

void TF_CustomDiagram::act_CloseExecute() { CloseForm(); }

void TF_CustomDiagram::act_CopyUpdate() {
  const TQKChartView* chart = CurrentChart();
  // isHidden() tells of the chart's own state only. A chart in a window not yet shown still counts
  // as available, which isVisible() would deny.
  const bool enabled = chart && !chart->isHidden();
  for (QAction* action : {actCopy_, actSave_, actPrint_}) action->setEnabled(enabled);
}

int32_t TF_CustomDiagram::DBTabDataGetCount() { return static_cast<int32_t>(charts_.size()); }

void TF_CustomDiagram::DBTabDataGetRowRecordAndObject(int32_t, TCustomQKDBRecord*& record, TStreamableObject*& object) {
  // All rows share one record and object; what differs between them is the chart drawn into the
  // cell.
  record = rDiagram_;
  object = data_.get();
}

int32_t TF_CustomDiagram::DBTabDataGetRowPrnLinesNo(int32_t) { return kChartRowPrintLines; }

TQKChartView* TF_CustomDiagram::ChartOfRow(int32_t row) const {
  // Here the row number is the chart index. A descendant with other rows first has to shift it and
  // return null for those rows.
  return row >= 0 && row < static_cast<int32_t>(charts_.size()) ? charts_[static_cast<size_t>(row)] : nullptr;
}

bool TF_CustomDiagram::DBTabDataOwnerDrawCell(TCanvas& canvas, int32_t row, const TRect& rect) {
  // Asks the virtual ChartOfRow, so a descendant that only maps rows differently need not override
  // the drawing.
  const TQKChartView* chart = ChartOfRow(row);
  if (!chart) return false;
  DrawChartToCanvas(chart->Chart(), canvas, rect);
  return true;
}

void TF_CustomDiagram::showEvent(QShowEvent* event) {
  TdxBar_Form::showEvent(event);
  // Brings the actions up to date with any chart visibility that changed without a handler in
  // place.
  act_CopyUpdate();
}

}  // namespace hqz

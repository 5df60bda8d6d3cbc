/*
 * Builds and runs the form for the picture blocks of a catalogue: property pages bound to the
 * block record of CatModuleHooks, a list of available blocks, a drawing pane and marker tools. The
 * constructor creates the widgets, binds them and connects the signals. A new selection reaches
 * BlockItemSelChange, which hands the item through SetBlockItem to the LoadBlock hook and
 * refreshes the list. Loading, scaling and marker modes go through BlockPictureHooks, one set
 * shared by all forms, where an empty hook is skipped. The split percentages are read at creation
 * and written back by the destructor.
 */
#include "catalog/gui/blocks/cat_picture_item.h"

#include <QAction>
#include <QActionGroup>
#include <QGridLayout>
#include <QPainter>
#include <QPixmap>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "catalog/cats/cat_item.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/gui/forms/cat_item_form_factory.h"
#include "catalog/gui/lists/cat_filter_combos.h"
#include "catalog/gui/lists/cat_list_box.h"
#include "catalog/modules/cat_module_hooks.h"
#include "controls/gui/checks/qk_check_box.h"
#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_labels.h"
#include "controls/gui/numbers/num_edit.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tabs.h"
#include "core/base/codepage.h"
#include "core/gui/qt_canvas.h"
#include "core/settings/config_store.h"
#include "core/text/cp1250_literal.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz {

// The position in this table is the tool number. It picks the glyph colour, the entry in markers_
// and the ObjectClass sent on a click, and BuildToolbar addresses tools 0 and 4 directly, so a new
// order moves the tool tips and the tool checked at the start.
const std::array<TMarkerTool, 6> kMarkerTools = {{
    {"dxBarButton24", 35, true, true},
    {"dxBarButton23", 34, true, true},
    {"dxBarButton25", 36, true, true},
    {"dxBarButton26", 38, true, true},
    {"dxBarButton27", 37, false, true},
    {"dxBarButton28", 39, false, false},
}};

namespace {

// Reading and writing the percentages must name the same store, or the values written by the
// destructor would not be found at the next creation.
constexpr int kStore = 1;
constexpr int32_t kSampleListDefault = 30, kSampleComboDefault = 20;
// Serves both as the height of the selected tab and as the fixed height of the tab set, so the two
// stay equal.
constexpr int kTabSetHeight = 23;

// For the form name F_CatPictureItem the section is ControlSize\F_CatPictureItem.
std::string PercentSection(const std::string& formName) { return "ControlSize\\" + formName; }

// The check boxes of the page "Default": control, field, caption, hint.
struct TBlockCheck {
  const char* Control;
  const char* Field;
  const char* Caption;
  const char* Hint;
};
// BuildDefaultPage makes one grid row of each entry, in this order. Field is the key by which the
// record is searched, so its spelling must match the record's field name exactly.
const TBlockCheck kBlockChecks[] = {
    {"CB_Predefinied", "PF_Predefinied", "Predefiniowany", "|Predefiniowany blok"},
    {"CB_System", "PF_System", "Systemowy",
     "|Blok systemowy wykorzystywany przez podstawowe elementy programu. Daje możliwość rysowania elementów "
     "graficznych na wszystkich warstwach rysunku."},
    {"CB_HasMirrorV", "PF_HasMirrorV", "Ma lutrz. odbicie V",
     "|Blok ma lustrzane odbicie względem osi pionowej przechodzącej przez punkt wstawiania."},
    {"CB_HasMirrorH", "PF_HasMirrorH", "Ma lutrz. odbicie H",
     "|Blok ma lustrzane odbicie względem osi poziomej przechodzącej przez punkt wstawiania."},
    {"CB_DrawByLayer", "PF_DrawByLayer", "Maluj jak warstwa",
     "|Wszystkie elementy bloku malowane z parametrami warstwy, na której zostanie wstawiony blok.\r\nOpcja bardzo "
     "przyspiesza malowanie bloku."},
    {"CB_PrecDistCalc", "PF_PrecDistCalc", "Precyzyjna odległość",
     "|Odległość od bloku ma być określana precyzyjnie poprzez sprawdzanie odległości \r\nod jego poszczególnych "
     "elementów. Opcja spowalnia wyznaczanie odległości."},
    {"CB_SmoothRotation", "PF_SmoothRotation", "Płynne obracanie", "|Blok może być płynnie obracany."},
    {"QKDBCheckBox3", "PF_ForDiagram", "Na rozwinięciu",
     "|Blok jest przeznaczony do rysowania na rozwinięciu instalacji."},
    {"QKDBCheckBox2", "PF_ForPlan", "Na rzucie", "|Blok jest przeznaczony do rysowania na rzucie instalacji."},
    {"QKDBCheckBox1", "PF_DrawGrayed", "Maluj na szaro niepodł.",
     "|Blok jest malowany na szaro w przypadku gdy nie jest podłączony do innych elementów rysunku."},
};

// The edits of the page "GL": field and hint.
const std::pair<const char*, const char*> kGLEdits[] = {
    {"PF_GLPictureScale", "Skala w jakiej ma być wyświetlany blok w programie."},
    {"PF_GLRotXAngle", "Kąt obrotu wokół osi X."},
    {"PF_GLRotYAngle", "Kąt obrotu wokół osi Y."},
    {"PF_GLRotZAngle", "Kąt obrotu wokół osi Z."},
};

// The glyph of a marker tool: a cross with the tool's colour around the hot spot (7, 7).
QPixmap MarkerGlyph(int32_t tool) {
  // One colour for each tool number from 0 to 5; a higher number wraps round, so 7 gives 7 % 6 =
  // 1, blue. The number must not be negative, since the remainder would be negative too.
  static const QColor colours[] = {Qt::red, Qt::blue, Qt::darkGreen, Qt::magenta, Qt::darkCyan, Qt::darkYellow};
  QPixmap glyph(16, 16);
  glyph.fill(Qt::transparent);
  QPainter painter(&glyph);
  painter.setPen(QPen(colours[tool % 6], 1));
  painter.drawLine(7, 0, 7, 14);
  painter.drawLine(0, 7, 14, 7);
  // The circle's box starts at 4 and is 6 wide, so its centre is 4 + 3 = 7, on the crossing of the
  // two lines.
  painter.drawEllipse(4, 4, 6, 6);
  return glyph;
}

int32_t NumEditValueOr(TNumEdit& edit, int32_t def) {
  const double value = edit.GetValue();
  // A field that is blank or holds no value gets the default written back into it, so the text
  // shown and the size used agree. Otherwise the fraction is cut off: 29.9 gives 29.
  if (IsNoValueFloat(value) || TrimStr(edit.Text()).empty()) {
    edit.SetText(std::to_string(def));
    return def;
  }
  return static_cast<int32_t>(value);
}

}  // namespace

int32_t StoredSplitPercent(const std::string& formName, const char* ident, int32_t def) {
  const int32_t value = ConfigReadInteger(PercentSection(formName), ident, kStore, def);
  // 0 and 100 are accepted as they are; a stored 120 or -5 is replaced by the default.
  return value < 0 || value > 100 ? def : value;
}

void RegisterCatPictureItemForm() {
  // The lambda ignores the item and the display mode: the form always starts in cdmViewItems and
  // receives its block later through OnItemSelChange.
  CatItemFormFactory().RegisterForCatalogue(
      kPictureCatalogueId, [](TCatItem&, QWidget* parent, TCustomCat* cat, TCatDisplayMode) -> TCatItemForm* {
        return new TF_CatPictureItem(parent, cat);
      });
}

void UnregisterCatPictureItemForm() { CatItemFormFactory().RegisterForCatalogue(kPictureCatalogueId, nullptr); }

TBlockPictureHooks& BlockPictureHooks() {
  // Created at the first call and shared from then on, so a hook or the Loading flag set through
  // one form is seen by every other.
  static TBlockPictureHooks hooks;
  return hooks;
}

TF_CatPictureItem::TF_CatPictureItem(QWidget* parent, TCustomCat* cat)
    : TCatItemForm(parent, cat), record_(CatModuleHooks().BlockRecord) {
  // The object name is also the key of the stored percentages, so it has to be set before they are
  // read below. Another name would lose the values users have saved.
  setObjectName("F_CatPictureItem");
  setWindowTitle(ToQString("Charakterystyka bloku"_cp));
  setWindowFlag(Qt::FramelessWindowHint);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Toolbar = NewControl<QToolBar>(this, "Toolbar");
  layout->addWidget(Toolbar);
  oxSplit = NewControl<QSplitter>(this, "oxSplit");
  oxSplit->setOrientation(Qt::Horizontal);
  layout->addWidget(oxSplit, 1);
  oxP_Properties = NewControl<QWidget>(oxSplit, "oxP_Properties");
  oxP_DrawRight = NewControl<QWidget>(oxSplit, "oxP_DrawRight");
  oxP_Tab = NewControl<QWidget>(oxSplit, "oxP_Tab");
  // This order fixes the indexes that ApplyPercents, PercentX and PercentY rely on: 0 properties,
  // 1 drawing, 2 tab pane.
  for (QWidget* pane : {oxP_Properties, oxP_DrawRight, oxP_Tab}) oxSplit->addWidget(pane);

  oxSplit1 = NewControl<QSplitter>(oxP_Properties, "oxSplit1");
  oxSplit1->setOrientation(Qt::Vertical);
  (new QVBoxLayout(oxP_Properties))->addWidget(oxSplit1);
  oxPane1 = NewControl<QWidget>(oxSplit1, "oxPane1");
  oxPane2 = NewControl<QWidget>(oxSplit1, "oxPane2");
  oxSplit1->addWidget(oxPane1);
  oxSplit1->addWidget(oxPane2);

  Notebook = NewControl<TQKNotebook>(oxPane1, "Notebook");
  Page_Default = NewControl<QWidget>(Notebook, "Default");
  Page_GL = NewControl<QWidget>(Notebook, "GL");
  Notebook->addWidget(Page_Default);
  Notebook->addWidget(Page_GL);
  QKTabSetExt = NewControl<TQKTabSetExt>(oxPane1, "QKTabSetExt");
  QKTabSetExt->SetStyle(TTabStyle::tsFlat);
  QKTabSetExt->SetSelTabHeight(kTabSetHeight);
  // The tabs stand in the same order as the pages added to Notebook, because TabChanged uses the
  // tab number as the page index.
  QKTabSetExt->Tabs().LoadDesign(std::vector<std::string>{"Blok", "Blok Open GL"});
  QKTabSetExt->setFixedHeight(kTabSetHeight);
  Notebook->SetQKTabSet(QKTabSetExt);
  QKTabSetExt->OnChange = [this](TCustomQKTabSet0&, int32_t tab, bool&) { TabChanged(tab); };
  auto* pane1 = new QVBoxLayout(oxPane1);
  pane1->setContentsMargins(0, 0, 0, 0);
  pane1->addWidget(Notebook, 1);
  pane1->addWidget(QKTabSetExt);

  L_AvaiableBlocks = NewControl<TQKLabel>(oxPane2, "L_AvaiableBlocks");
  L_AvaiableBlocks->Caption = "Dostępne bloki"_cp;
  L_AvaiableBlocks->setMinimumHeight(16);
  CB_SelAvaiableBlocksTyp =
      NewControl<TTypesComboBox>(oxPane2, "CB_SelAvaiableBlocksTyp", "|Wybierz z listy typ urządzeń."_cp);
  CB_SelAvaiableBlocksTyp->setMaxVisibleItems(16);
  LB_Blocks = NewControl<TCatListBox>(oxPane2, "LB_Blocks");
  LB_Blocks->NeedAllItemData = false;
  // The combo filters the list box, so the list has to exist before the two are joined.
  CB_SelAvaiableBlocksTyp->SetCatListBox(LB_Blocks);
  auto* pane2 = new QVBoxLayout(oxPane2);
  pane2->setContentsMargins(2, 2, 2, 2);
  pane2->addWidget(L_AvaiableBlocks);
  pane2->addWidget(CB_SelAvaiableBlocksTyp);
  pane2->addWidget(LB_Blocks, 1);

  oxSplit2 = NewControl<QSplitter>(oxP_DrawRight, "oxSplit2");
  oxSplit2->setOrientation(Qt::Vertical);
  (new QVBoxLayout(oxP_DrawRight))->addWidget(oxSplit2);
  oxPane3 = NewControl<QWidget>(oxSplit2, "oxPane3");
  oxPane4 = NewControl<QWidget>(oxSplit2, "oxPane4");
  oxSplit2->addWidget(oxPane3);
  oxSplit2->addWidget(oxPane4);
  oxPane4->hide();

  // The pages come first because the lines below already use CB_SamplePicture and PF_AutoScale,
  // which BuildDefaultPage creates.
  BuildDefaultPage();
  BuildGLPage();
  BuildToolbar();

  // Creation.
  CB_SamplePicture->setCurrentIndex(0);
  SetDisplayMode(cdmViewItems);
  OnItemSelChange = [this](TComponent&, TCatItem* item, bool) { BlockItemSelChange(item); };
  percentX_ = StoredSplitPercent(FromQString(objectName()), "PercentX", kDefaultPercentX);
  percentY_ = StoredSplitPercent(FromQString(objectName()), "PercentY", kDefaultPercentY);
  PF_AutoScale->setChecked(true);
  PF_AutoScale->hide();
  resize(851, 613);
  // Comes after resize, as the pane sizes are computed from the current width.
  ApplyPercents();
}

TF_CatPictureItem::~TF_CatPictureItem() {
  // Runs while the child widgets still exist: the LoadBlock hook is called once more with oxPane3
  // and a null item, so it can let go of the block before the pane is destroyed.
  SetBlockItem(nullptr);
  const std::string section = PercentSection(FromQString(objectName()));
  ConfigWriteInteger(PercentX(), section, "PercentX", kStore);
  ConfigWriteInteger(PercentY(), section, "PercentY", kStore);
}

TCustomQKField* TF_CatPictureItem::BlockField(const char* name) const {
  // Without a record each lookup gives null, and the controls are then bound to no field while the
  // form is still built.
  return record_ ? record_->FindField(name) : nullptr;
}

void TF_CatPictureItem::BuildDefaultPage() {
  auto* grid = new QGridLayout(Page_Default);
  // Holds the last row used, so ++row opens a new row and a plain row stays on it: the symbol is
  // in row 0, PF_AutoScale in row 1 and the description in row 2.
  int row = 0;
  L_Symbol = NewControl<TQKDBCaptionLabel>(Page_Default, "L_Symbol");
  ED_Symbol = NewControl<TQKDBEdit>(Page_Default, "ED_Symbol", "|Symbol bloku. Pole może pozostać puste."_cp);
  ED_Symbol->setStyleSheet("font-weight: bold");
  Sbtn_Rename = NewControl<TQKSpeedButton>(Page_Default, "Sbtn_Rename", "Zmień symbol bloku"_cp);
  Sbtn_Scale = NewControl<TQKSpeedButton>(Page_Default, "Sbtn_Scale", "Skaluj blok"_cp);
  Sbtn_Test = NewControl<TQKSpeedButton>(Page_Default, "Sbtn_Test", "Testuj blok"_cp);
  PF_AutoScale = NewControl<TQKCheckBox>(Page_Default, "PF_AutoScale");
  PF_AutoScale->setText(ToQString("Skaluj automatycznie"_cp));
  grid->addWidget(L_Symbol, row, 0);
  grid->addWidget(ED_Symbol, row, 1);
  grid->addWidget(Sbtn_Rename, row, 2);
  grid->addWidget(Sbtn_Scale, row, 3);
  grid->addWidget(Sbtn_Test, row, 4);
  grid->addWidget(PF_AutoScale, ++row, 1);
  L_Description = NewControl<TQKDBCaptionLabel>(Page_Default, "L_Description");
  MB_Description =
      NewControl<TQKDBDescriptionMemo>(Page_Default, "MB_Description", "|Opis bloku. Pole może pozostać puste."_cp);
  MB_Description->setStyleSheet("font-weight: bold");
  grid->addWidget(L_Description, ++row, 0);
  grid->addWidget(MB_Description, row, 1, 1, 4);
  auto* typCaption = NewControl<TQKDBCaptionLabel>(Page_Default, "L_BlockTyp");
  CB_BlockTyp = NewControl<TQKDBLookUpComboBox>(Page_Default, "CB_BlockTyp", "Typ bloku"_cp);
  grid->addWidget(typCaption, ++row, 0);
  grid->addWidget(CB_BlockTyp, row, 1, 1, 4);
  auto* scaleCaption = NewControl<TQKDBCaptionLabel>(Page_Default, "L_TexScale");
  QKDBEdit1 = NewControl<TQKDBEdit>(Page_Default, "QKDBEdit1", "Skala"_cp);
  auto* scaleUnits = NewControl<TQKDBUnitsLabel>(Page_Default, "U_TexScale");
  grid->addWidget(scaleCaption, ++row, 0);
  grid->addWidget(QKDBEdit1, row, 1);
  grid->addWidget(scaleUnits, row, 2);
  auto* qualityCaption = NewControl<TQKDBCaptionLabel>(Page_Default, "L_TexQuality");
  QKDBLookUpComboBox1 = NewControl<TQKDBLookUpComboBox>(Page_Default, "QKDBLookUpComboBox1", "Jakość"_cp);
  grid->addWidget(qualityCaption, ++row, 0);
  grid->addWidget(QKDBLookUpComboBox1, row, 1, 1, 4);
  auto* layerCaption = NewControl<TQKDBCaptionLabel>(Page_Default, "L_DefaulLayerId");
  CB_DefaulLayerId = NewControl<TQKDBLookUpComboBox>(Page_Default, "CB_DefaulLayerId",
                                                     "|Domyślna warstwa, na której jest umieszczany obiekt."_cp);
  CB_DefaulLayerId->setMaxVisibleItems(16);
  grid->addWidget(layerCaption, ++row, 0);
  grid->addWidget(CB_DefaulLayerId, row, 1, 1, 4);
  for (const TBlockCheck& check : kBlockChecks) {
    auto* box = NewControl<TQKDBCheckBox>(Page_Default, check.Control, ToCp1250(check.Hint));
    box->SetCaption(ToCp1250(check.Caption));
    box->SetFieldDataAfterClick = true;
    box->SetQKField(BlockField(check.Field));
    grid->addWidget(box, ++row, 1, 1, 4);
  }
  NumEdit2 = NewControl<TNumEdit>(Page_Default, "NumEdit2");
  NumEdit2->ValMin = 10;
  NumEdit2->ValMax = 100;
  NumEdit2->SetBtnStyle(btnsSpin);
  // Repeats kSampleComboDefault as text. The change signal is not connected yet, so ItemHeight is
  // given the same value separately below.
  NumEdit2->SetText("20");
  CB_SamplePicture = NewControl<TQKComboBox>(Page_Default, "CB_SamplePicture");
  CB_SamplePicture->addItem(ToQString("Rysunek"));
  CB_SamplePicture->ItemHeight = kSampleComboDefault;
  NumEdit1 = NewControl<TNumEdit>(Page_Default, "NumEdit1");
  NumEdit1->ValMin = 10;
  NumEdit1->ValMax = 300;
  NumEdit1->SetBtnStyle(btnsSpin);
  // The same pairing as above, here with kSampleListDefault and the item height of the list.
  NumEdit1->SetText("30");
  LUpL_SamplePicture = NewControl<TQKListBox>(Page_Default, "LUpL_SamplePicture");
  LUpL_SamplePicture->addItem(ToQString("Rysunek"));
  LUpL_SamplePicture->ItemHeight = kSampleListDefault;
  grid->addWidget(NumEdit2, ++row, 0);
  grid->addWidget(CB_SamplePicture, row, 1, 1, 4);
  grid->addWidget(NumEdit1, ++row, 0);
  grid->addWidget(LUpL_SamplePicture, row, 1, 1, 4);
  // The empty row under the last one takes the spare height, which keeps the controls together at
  // the top.
  grid->setRowStretch(row + 1, 1);
  // Connected only now, when both sample controls exist, because the handlers use them without a
  // null check.
  QObject::connect(NumEdit1, &QLineEdit::textChanged, this, [this] { NumEdit1Change(); });
  QObject::connect(NumEdit2, &QLineEdit::textChanged, this, [this] { NumEdit2Change(); });
  QObject::connect(Sbtn_Rename, &QToolButton::clicked, this, [this] { Sbtn_RenameClick(); });
  QObject::connect(Sbtn_Scale, &QToolButton::clicked, this, [this] { Sbtn_ScaleClick(); });

  TCustomQKField* symbol = BlockField("PF_Symbol");
  TCustomQKField* description = BlockField("PF_Description");
  TCustomQKField* typ = BlockField("PF_Typ");
  L_Symbol->SetQKField(symbol);
  ED_Symbol->SetQKField(symbol);
  L_Description->SetQKField(description);
  MB_Description->SetQKField(description);
  typCaption->SetQKField(typ);
  CB_BlockTyp->SetQKField(typ);
  // The list type is spelled out because the three pointers have different classes and no common
  // type could be deduced.
  for (TFieldControlBase* control : std::initializer_list<TFieldControlBase*>{scaleCaption, QKDBEdit1, scaleUnits})
    control->SetQKField(BlockField("PF_TexScale"));
  qualityCaption->SetQKField(BlockField("PF_TexQuality"));
  QKDBLookUpComboBox1->SetQKField(BlockField("PF_TexQuality"));
  layerCaption->SetQKField(BlockField("PF_DefaulLayerId"));
  CB_DefaulLayerId->SetQKField(BlockField("PF_DefaulLayerId"));
}

void TF_CatPictureItem::BuildGLPage() {
  auto* grid = new QGridLayout(Page_GL);
  SpeedButton1 = NewControl<TQKSpeedButton>(Page_GL, "SpeedButton1", "Skaluj blok"_cp);
  grid->addWidget(SpeedButton1, 0, 2);
  // Row 0 belongs to the scale button, so the four edits take rows 1 to 4 and the loop ends with
  // row at 5, the empty row that is stretched.
  int row = 1;
  for (const auto& edit : kGLEdits) {
    TCustomQKField* field = BlockField(edit.first);
    // Cuts the three characters PF_ off, so PF_GLRotXAngle gives the controls L_GLRotXAngle,
    // ED_GLRotXAngle and U_GLRotXAngle. A field name added to the table needs a prefix of the same
    // length.
    const std::string name = std::string(edit.first).substr(3);
    auto* caption = NewControl<TQKDBCaptionLabel>(Page_GL, ("L_" + name).c_str());
    auto* input = NewControl<TQKDBEdit>(Page_GL, ("ED_" + name).c_str(), ToCp1250(edit.second));
    auto* units = NewControl<TQKDBUnitsLabel>(Page_GL, ("U_" + name).c_str());
    for (TFieldControlBase* control : std::initializer_list<TFieldControlBase*>{caption, input, units})
      control->SetQKField(field);
    grid->addWidget(caption, row, 0);
    grid->addWidget(input, row, 1);
    grid->addWidget(units, row, 2);
    ++row;
  }
  grid->setRowStretch(row, 1);
  QObject::connect(SpeedButton1, &QToolButton::clicked, this, [this] { Sbtn_ScaleClick(); });
}

void TF_CatPictureItem::BuildToolbar() {
  // The edit actions, the drawing tools, the layer box and the picture
  // commands join the tool bar with the drawing editor; the marker tools are the form's own.
  auto* group = new QActionGroup(this);
  group->setExclusive(true);
  for (size_t i = 0; i < kMarkerTools.size(); ++i) {
    const TMarkerTool& tool = kMarkerTools[i];
    QAction* action = Toolbar->addAction(QIcon(MarkerGlyph(static_cast<int32_t>(i))), QString());
    action->setObjectName(tool.Name);
    action->setCheckable(tool.Checkable);
    // The group is exclusive, so checking one of its tools unchecks the others; a tool outside it
    // keeps its own state.
    if (tool.Grouped) group->addAction(action);
    markers_[i] = action;
    // The index is captured by value because the loop variable is gone by the time the user
    // clicks.
    QObject::connect(action, &QAction::triggered, this, [this, i] { MarkerToolClick(static_cast<int32_t>(i)); });
  }
  markers_[0]->setToolTip(ToQString("Punkt wstawiania|Punkt wstawiania bloku."_cp));
  markers_[4]->setToolTip(ToQString("Punkt selektora odbicia w pionie (względem osi X)"_cp));
  // setChecked does not emit triggered, so the tool only looks pressed here and SetMarkerMode is
  // not called during construction.
  markers_[4]->setChecked(true);
}

void TF_CatPictureItem::ApplyPercents() {
  const int32_t x = percentX_;
  // Both percentages count from the left edge, so the second must not be less than the first, or
  // the middle pane would get a negative size. With 30 and 20 the second becomes 30 and the middle
  // pane gets 0.
  const int32_t y = std::max(percentX_, percentY_);
  const int total = std::max(1, width());
  // With a width of 851 and percentages of 30 and 80 the sizes are 255, 425 and 170. Integer
  // division loses one pixel here, and QSplitter spreads the difference over the panes.
  oxSplit->setSizes({total * x / 100, total * (y - x) / 100, total * (100 - y) / 100});
}

int32_t TF_CatPictureItem::PercentX() const {
  const QList<int> sizes = oxSplit->sizes();
  const int total = sizes.value(0) + sizes.value(1) + sizes.value(2);
  // Sizes of 300, 500 and 200 give 30. While the form is not visible the splitter's sizes say
  // nothing about the user's layout, so the kept percentage is returned.
  return total > 0 && isVisible() ? static_cast<int32_t>(std::lround(100.0 * sizes.value(0) / total)) : percentX_;
}

int32_t TF_CatPictureItem::PercentY() const {
  const QList<int> sizes = oxSplit->sizes();
  const int total = sizes.value(0) + sizes.value(1) + sizes.value(2);
  // Counts the first two panes together, the reverse of ApplyPercents: sizes of 300, 500 and 200
  // give 80.
  return total > 0 && isVisible() ? static_cast<int32_t>(std::lround(100.0 * (sizes.value(0) + sizes.value(1)) / total))
                                  : percentY_;
}

void TF_CatPictureItem::showEvent(QShowEvent* event) {
  TCatItemForm::showEvent(event);
  // The width at creation need not be the width at which the form is shown, so the percentages are
  // applied again.
  ApplyPercents();
}

// block_ is a bare pointer that may outlive its catalogue. The catalogue's token expires with it,
// and from then on the answer is null. An item without a catalogue has an empty token and also
// reads as null.
TCatItem* TF_CatPictureItem::BlockItem() const { return blockCatAlive_.expired() ? nullptr : block_; }

void TF_CatPictureItem::SetBlockItem(TCatItem* item) {
  TBlockPictureHooks& hooks = BlockPictureHooks();
  // The previous state is restored rather than false, so a load started inside another one leaves
  // the flag set for the outer load.
  const bool wasLoading = hooks.Loading;
  hooks.Loading = true;
  block_ = item;
  blockCatAlive_ = item && item->GetCat() ? item->GetCat()->AliveToken() : std::weak_ptr<const void>();
  try {
    // The hook is also called with a null item. The new block is already stored at this point, so
    // BlockItem answers with it during the load, and it stays stored if the hook throws.
    if (hooks.LoadBlock) hooks.LoadBlock(*oxPane3, item);
  } catch (...) {
    hooks.Loading = wasLoading;
    throw;
  }
  hooks.Loading = wasLoading;
}

void TF_CatPictureItem::BlockItemSelChange(TCatItem* item) {
  TCustomCat* cat = item ? item->GetCat() : nullptr;
  if (item && cat) {
    SetBlockItem(item);
    // Refilling is limited to another catalogue or a changed number of items, for example 41 items
    // where the list has 40 rows. Otherwise the list is only repainted.
    if (LB_Blocks->GetCat() != cat || LB_Blocks->count() != cat->GetCount()) {
      // The scroll position, selection and chosen type are noted before SetCat changes the list.
      // Each is -1 when there is none, and the checks below then skip it.
      const int topRow = LB_Blocks->indexAt(QPoint(1, 1)).row();
      const int selectedRow = LB_Blocks->currentRow();
      const int typeRow = CB_SelAvaiableBlocksTyp->currentIndex();
      LB_Blocks->SetCat(cat);
      CB_SelAvaiableBlocksTyp->SetCatListBox(nullptr);
      CB_SelAvaiableBlocksTyp->SetCatListBox(LB_Blocks);
      CB_SelAvaiableBlocksTyp->SetCat(cat);
      // The filter goes first because it can change which rows exist. The row numbers are checked
      // against the new count, as the list may have become shorter.
      if (typeRow >= 0 && typeRow < CB_SelAvaiableBlocksTyp->count()) {
        CB_SelAvaiableBlocksTyp->setCurrentIndex(typeRow);
        CB_SelAvaiableBlocksTyp->ApplyFilter();
      }
      if (selectedRow >= 0 && selectedRow < LB_Blocks->count()) LB_Blocks->setCurrentRow(selectedRow);
      // Scrolling comes last, since setting the current row can itself scroll the list.
      if (topRow >= 0 && topRow < LB_Blocks->count())
        LB_Blocks->scrollToItem(LB_Blocks->item(topRow), QAbstractItemView::PositionAtTop);
    }
    LB_Blocks->viewport()->update();
    LB_Blocks->show();
  } else {
    SetBlockItem(nullptr);
    LB_Blocks->SetCat(nullptr);
    LB_Blocks->hide();
  }
  // isHidden tells whether the list was hidden explicitly. isVisible would also be false while the
  // form itself is not shown yet, and the label and combo would then be hidden by mistake.
  L_AvaiableBlocks->setVisible(!LB_Blocks->isHidden());
  CB_SelAvaiableBlocksTyp->setVisible(!LB_Blocks->isHidden());
  // The samples are repainted with either outcome, because the block has changed or gone.
  CB_SamplePicture->update();
  LUpL_SamplePicture->viewport()->update();
}

void TF_CatPictureItem::Sbtn_RenameClick() {
  // The item to rename is found through the field bound to the edit: field, record, linked object,
  // item. If any link is missing, or the item has no catalogue, the click does nothing.
  TCustomQKField* field = ED_Symbol->BoundField();
  TCustomQKDBRecord* record = field ? field->Record() : nullptr;
  auto* item = record ? dynamic_cast<TCatItem*>(record->LinkedObject()) : nullptr;
  TCustomCat* cat = item ? item->GetCat() : nullptr;
  if (!cat) return;
  // The bound controls are refreshed only when the catalogue reports that the rename took place.
  if (cat->RenameItemSymbol(*item, ED_Symbol->Text())) field->RefreshControls(false, false);
}

void TF_CatPictureItem::Sbtn_ScaleClick() {
  const TBlockPictureHooks& hooks = BlockPictureHooks();
  TCatItem* item = BlockItem();
  if (!hooks.AskBlockScale || !item) return;
  const int32_t percent = hooks.AskBlockScale(this);
  // Zero or less leaves the block as it is. The division is by 100.0, so 50 becomes 0.5, where
  // whole numbers would give 0. The button on the page "GL" runs the same method.
  if (percent > 0 && hooks.ScaleBlock) hooks.ScaleBlock(*item, percent / 100.0);
}

void TF_CatPictureItem::NumEdit1Change() {
  sampleListSize_ = NumEditValueOr(*NumEdit1, kSampleListDefault);
  LUpL_SamplePicture->ItemHeight = sampleListSize_;
  // The size hint of the one sample row has to follow ItemHeight, and the list is laid out again
  // so that the new height shows at once.
  if (QListWidgetItem* row = LUpL_SamplePicture->item(0)) row->setSizeHint(QSize(sampleListSize_, sampleListSize_));
  LUpL_SamplePicture->doItemsLayout();
}

void TF_CatPictureItem::NumEdit2Change() {
  // Runs on each change of the text: 45 gives a height of 45, while a cleared field goes back to
  // 20.
  sampleComboSize_ = NumEditValueOr(*NumEdit2, kSampleComboDefault);
  CB_SamplePicture->ItemHeight = sampleComboSize_;
  CB_SamplePicture->update();
}

// The hot spot must stay on the crossing drawn by MarkerGlyph, or clicks would land beside the
// point the cross shows.
QCursor TF_CatPictureItem::MarkerCursor(int32_t tool) { return QCursor(MarkerGlyph(tool), 7, 7); }

void TF_CatPictureItem::MarkerToolClick(int32_t tool) {
  // The number indexes kMarkerTools below, so anything outside 0 to 5 is ignored.
  if (tool < 0 || tool >= static_cast<int32_t>(kMarkerTools.size())) return;
  if (const auto& mode = BlockPictureHooks().SetMarkerMode)
    mode(kMarkerTools[static_cast<size_t>(tool)].ObjectClass, MarkerCursor(tool));
  // The drawing pane takes the focus even when no marker hook is set, so the keyboard goes to it
  // and not to the control used before.
  oxPane3->setFocus();
}

void TF_CatPictureItem::TabChanged(int32_t tab) {
  // A tab without a page, or a negative number for no tab, leaves the current page in place.
  if (tab >= 0 && tab < Notebook->count()) Notebook->setCurrentIndex(tab);
}

}  // namespace hqz

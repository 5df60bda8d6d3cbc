#include "catalog/gui/forms/cat_item_bases.h"

#include <QRect>
#include <algorithm>

#include "catalog/base/catalog_globals.h"
#include "catalog/cats/cat_item.h"
#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_labels.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tab_set_layout.h"
#include "controls/tabs/tabs.h"
#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"
#include "core/settings/config_store.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz {

namespace {

constexpr int kStore = 1;
constexpr int kTabSetHeight = 22;

std::string FormName(const QWidget& form) { return FromQString(form.objectName()); }

// The object linked to the record of the edit's field; null when none or no catalogue item.
TCatItem* ItemOfField(const TQKDBEdit* edit) {
  const TCustomQKField* field = edit ? edit->BoundField() : nullptr;
  const TCustomQKDBRecord* record = field ? field->Record() : nullptr;
  return record ? dynamic_cast<TCatItem*>(record->LinkedObject()) : nullptr;
}

TQKTabSetExt* MakeBottomTabSet(QWidget* form) {
  auto* tabs = new TQKTabSetExt(form);
  tabs->setObjectName("QKTabSet");
  tabs->SetTabPosition(TQKTabPosition::tpBottom);
  tabs->AllowCustomizing = true;
  tabs->SetStyle(TTabStyle::tsFlat);
  tabs->SetUnselectedColor(cl3DLight);
  return tabs;
}

// The boxes' colours while checked.
void ColourBox(TQKDBCheckBox& box, TColor checkedColour) { box.SetColor(box.GetChecked() ? checkedColour : clBtnFace); }

}  // namespace

void PlaceItemHeader(const std::array<QWidget*, 7>& controls) {
  static constexpr QRect kPlaces[] = {{4, 6, 70, 16},   {80, 4, 200, 21}, {290, 6, 60, 16}, {352, 4, 100, 21},
                                      {454, 4, 21, 21}, {4, 30, 70, 16},  {80, 28, 395, 21}};
  for (size_t i = 0; i < controls.size(); ++i) controls[i]->setGeometry(kPlaces[i]);
}

void ShowProducerOf(const TQKDBEdit& edit) {
  if (const auto& show = CatalogGlobals().ShowProducer) show(edit.Text(), nullptr);
}

int32_t ReadFormTabIndex(const QWidget& form) { return ConfigReadInteger(FormName(form), "TabIndex", kStore, 0); }

void WriteFormTabIndex(const QWidget& form, int32_t tabIndex) {
  ConfigWriteInteger(tabIndex, FormName(form), "TabIndex", kStore);
}

// ---- TF_CustomCatItem ----

TF_CustomCatItem::TF_CustomCatItem(QWidget* parent, TCustomCat* cat, const std::string& name)
    : TCatItemForm(parent, cat) {
  setObjectName(ToQString(name));
  setWindowFlag(Qt::FramelessWindowHint);
  L_Symbol = NewControl<TQKDBCaptionLabel>(this, "L_Symbol");
  ED_Symbol = NewControl<TQKDBEdit>(this, "ED_Symbol", "Symbol armatury."_cp);
  ED_Symbol->SetDisplayStyle(dsCaption);
  ED_Symbol->SetFieldDataOnExit = true;
  L_Description = NewControl<TQKDBCaptionLabel>(this, "L_Description");
  MB_Description = NewControl<TQKDBDescriptionMemo>(this, "MB_Description", "Opis armatury."_cp);
  MB_Description->SetFieldDataOnExit = true;
  L_Producer = NewControl<TQKDBCaptionLabel>(this, "L_Producer");
  ED_Producer = NewControl<TQKDBEdit>(this, "ED_Producer", "Symbol producenta lub dystrybutora armatury."_cp);
  ED_Producer->SetDisplayStyle(dsCaptionGlyph);
  ED_Producer->SetFieldDataOnExit = true;
  SB_ProducerInfo = NewControl<TQKSpeedButton>(this, "SB_ProducerInfo", "|Informacja o producencie."_cp);
  QKTabSet = MakeBottomTabSet(this);
  QObject::connect(SB_ProducerInfo, &QToolButton::clicked, this, [this] { ShowProducerOf(*ED_Producer); });
  QKTabSet->OnChange = [this](TCustomQKTabSet0&, int32_t tab, bool&) { TabChanged(tab); };
  PlaceItemHeader({L_Symbol, ED_Symbol, L_Producer, ED_Producer, SB_ProducerInfo, L_Description, MB_Description});
  resize(480, 320);
}

TF_CustomCatItem::~TF_CustomCatItem() {
  if (!created_) return;
  WriteFormTabIndex(*this, QKTabSet->TabIndex());
  SaveTabSetLayout(*QKTabSet, FormName(*this), kStore);
}

void TF_CustomCatItem::LinkFields(TCustomQKField* symbol, TCustomQKField* description, TCustomQKField* producer) {
  L_Symbol->SetQKField(symbol);
  ED_Symbol->SetQKField(symbol);
  L_Description->SetQKField(description);
  MB_Description->SetQKField(description);
  L_Producer->SetQKField(producer);
  ED_Producer->SetQKField(producer);
}

void TF_CustomCatItem::SetNotebook(TQKNotebook* notebook) {
  notebook_ = notebook;
  if (notebook_) notebook_->SetQKTabSet(QKTabSet);
}

void TF_CustomCatItem::FormCreate() {
  const int32_t stored = ReadFormTabIndex(*this);
  LoadTabSetLayout(*QKTabSet, FormName(*this), kStore);
  QKTabSet->SetTabIndex(stored);
  if (notebook_ && QKTabSet->TabIndex() >= 0 && QKTabSet->TabIndex() < notebook_->count())
    notebook_->setCurrentIndex(QKTabSet->TabIndex());
  SetDisplayMode(cdmViewItems);
  OnItemSelChange = [this](TComponent&, TCatItem*, bool) { RefreshDocItems(); };
  created_ = true;
  ShowDocPage();
  ArrangeItemForm();
}

void TF_CustomCatItem::ShowDocPage() {
  if (!notebook_ || notebook_->currentIndex() != DocPage) return;
  if (!DocItemsWindow()) EnsureDocItemsWindow(notebook_->widget(DocPage));
  ArrangeItemForm();
  RefreshDocItems();
}

void TF_CustomCatItem::RefreshDocItems() {
  ICatDocItemsWindow* docs = DocItemsWindow();
  if (!docs) return;
  const bool onDocPage = notebook_ && notebook_->currentIndex() == DocPage;
  if (onDocPage || !docs->Widget()->parentWidget()) GiveDocItems(ItemOfField(ED_Symbol));
}

void TF_CustomCatItem::TabChanged(int32_t tab) {
  if (notebook_ && tab >= 0 && tab < notebook_->count()) notebook_->setCurrentIndex(tab);
  ShowDocPage();
  ArrangeItemForm();
}

void TF_CustomCatItem::ArrangeItemForm() {
  const int tabTop = height() - kTabSetHeight;
  QKTabSet->setGeometry(0, tabTop, width(), kTabSetHeight);
  ICatDocItemsWindow* docs = DocItemsWindow();
  if (!notebook_) return;
  if (notebook_->currentIndex() == DocPage) {
    notebook_->setGeometry(0, 0, width(), tabTop);
    if (docs) {
      docs->Widget()->setGeometry(4, 2, notebook_->width() - 6, notebook_->height() - 6);
      docs->Widget()->show();
    }
    return;
  }
  const int top = MB_Description->geometry().bottom() + 2;
  notebook_->setGeometry(0, top, width(), std::max(0, tabTop - top));
  MB_Description->resize(std::max(0, width() - 4 - MB_Description->x()), MB_Description->height());
  if (docs) docs->Widget()->hide();
}

// ---- TF_CustomSDCatItem ----

TF_CustomSDCatItem::TF_CustomSDCatItem(QWidget* parent, TCustomCat* cat, const std::string& name)
    : TCatItemForm(parent, cat) {
  setObjectName(ToQString(name));
  setWindowFlag(Qt::FramelessWindowHint);
  const std::string symbolHint =
      "W polu tym należy wprowadzić !LTerm_CatSymbol¤symbol katalogowy!l elementu katalogu. \r\nKażdy element katalogu musi mieć unikalny symbol."_cp;
  L_Symbol = NewControl<TQKDBCaptionLabel>(this, "L_Symbol");
  ED_Symbol = NewControl<TQKDBEdit>(this, "ED_Symbol", symbolHint);
  L_Description = NewControl<TQKDBCaptionLabel>(this, "L_Description");
  MB_Description = NewControl<TQKDBDescriptionMemo>(this, "MB_Description", symbolHint);
  CB_psVisible = NewControl<TQKDBCheckBox>(this, "CB_psVisible", "Element widoczny dla projektanta"_cp);
  CB_psPredefinied = NewControl<TQKDBCheckBox>(
      this, "CB_psPredefinied", "Predefiniowany element. Projektant nie ma możliwości zmiany jego parametrów."_cp);
  CB_psNeedOrder = NewControl<TQKDBCheckBox>(this, "CB_psNeedOrder", "Element dostępny na specjalne zamówienie."_cp);
  CB_psRemoved = NewControl<TQKDBCheckBox>(this, "CB_psRemoved", "Element wycofany z produkcji"_cp);
  int left = 4;
  for (TQKDBCheckBox* box : {CB_psVisible, CB_psPredefinied, CB_psNeedOrder, CB_psRemoved}) {
    box->SetFieldDataAfterClick = true;
    box->setGeometry(left, 54, 110, 17);
    left += 114;
    box->hide();
  }
  CB_psNeedOrder->OnClick = [this] { ShowStateColours(); };
  CB_psRemoved->OnClick = [this] { ShowStateColours(); };
  // The visibility box only repaints the removed box by that box's state.
  CB_psVisible->OnClick = [this] { ShowStateColours(); };
  L_Symbol->setGeometry(4, 6, 70, 16);
  ED_Symbol->setGeometry(80, 4, 200, 21);
  L_Description->setGeometry(4, 30, 70, 16);
  MB_Description->setGeometry(80, 28, 395, 21);
  SetDisplayMode(cdmViewItems);
  resize(480, 320);
}

TCatItem* TF_CustomSDCatItem::CurrentItem() const { return ItemOfField(ED_Symbol); }

void TF_CustomSDCatItem::ShowStateColours() {
  ColourBox(*CB_psNeedOrder, clFuchsia);
  ColourBox(*CB_psRemoved, clRed);
}

// ---- TF_CustomSDPCatItem ----

TF_CustomSDPCatItem::TF_CustomSDPCatItem(QWidget* parent, TCustomCat* cat, const std::string& name)
    : TF_CustomSDCatItem(parent, cat, name) {
  L_Producer = NewControl<TQKDBCaptionLabel>(this, "L_Producer");
  ED_Producer = NewControl<TQKDBEdit>(
      this, "ED_Producer",
      "Pole edycyjne przeznaczone na symbol producenta elementu katalogu. \r\nPole może pozostać niewypełnione."_cp);
  ED_Producer->SetDisplayStyle(dsCaptionGlyph);
  SB_ProducerInfo = NewControl<TQKSpeedButton>(this, "SB_ProducerInfo", "|Informacja o producencie."_cp);
  QObject::connect(SB_ProducerInfo, &QToolButton::clicked, this, [this] { ShowProducerOf(*ED_Producer); });
  for (TQKDBCheckBox* box : {CB_psNeedOrder, CB_psRemoved, CB_psVisible}) box->OnClick = nullptr;
  L_Producer->setGeometry(290, 6, 60, 16);
  ED_Producer->setGeometry(352, 4, 100, 21);
  SB_ProducerInfo->setGeometry(454, 4, 21, 21);
}

// ---- TF_CustomSDPTabCatItem ----

namespace {
// The identifier of the documentation tab (TI_PDFDOCUMENTATION); the basic-data tab is 0.
constexpr int32_t kDocTab = 1;
}  // namespace

TF_CustomSDPTabCatItem::TF_CustomSDPTabCatItem(QWidget* parent, TCustomCat* cat, const std::string& name)
    : TF_CustomSDPCatItem(parent, cat, name) {
  QKTabSet = MakeBottomTabSet(this);
  QKTabSet->Tabs().LoadDesign(std::vector<std::string>{"Podstawowe dane|Podstawowe dane o elemencie."_cp,
                                                       "Dokumentacja|Dokumentacja techniczna elementu."_cp});
  QKTabSet->OnChange = [this](TCustomQKTabSet0&, int32_t tab, bool&) { TabChanged(tab); };
}

TF_CustomSDPTabCatItem::~TF_CustomSDPTabCatItem() {
  WriteFormTabIndex(*this, QKTabSet->TabIndex());
  SaveTabSetLayout(*QKTabSet, FormName(*this), kStore);
}

int32_t TF_CustomSDPTabCatItem::DocTab() const { return kDocTab; }

void TF_CustomSDPTabCatItem::FormCreate() {
  SetDisplayMode(cdmViewItems);
  const int32_t stored = ReadFormTabIndex(*this);
  LoadTabSetLayout(*QKTabSet, FormName(*this), kStore);
  const TTabs& tabs = QKTabSet->Tabs();
  const int32_t position = tabs.TabIndexToPosition(stored);
  const bool usable = position >= 0 && position < tabs.Count() && tabs.VisibleAt(position);
  QKTabSet->SetTabIndex(usable ? stored : tabs.PositionToTabIndex(0));
  if (QKTabSet->TabIndex() == kDocTab) TabChanged(kDocTab);
  ArrangeItemForm();
}

void TF_CustomSDPTabCatItem::TabChanged(int32_t tab) {
  if (tab == kDocTab) {
    EnsureDocItemsWindow(this);
    GiveDocItems(CurrentItem());
  }
  ArrangeItemForm();
}

void TF_CustomSDPTabCatItem::ArrangeItemForm() {
  const int tabTop = height() - kTabSetHeight;
  QKTabSet->setGeometry(0, tabTop, width(), kTabSetHeight);
  ICatDocItemsWindow* docs = DocItemsWindow();
  if (!docs) return;
  if (QKTabSet->TabIndex() == kDocTab) {
    docs->Widget()->setGeometry(4, 2, width() - 8, std::max(0, tabTop - 4 - 2));
    docs->Widget()->show();
    docs->Widget()->raise();
  } else {
    docs->Widget()->hide();
  }
}

}  // namespace hqz

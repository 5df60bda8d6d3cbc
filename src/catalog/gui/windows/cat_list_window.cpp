/*
 * Shows the catalogues of a chain as a plain list with filters, a description and a picture, and
 * returns the chosen symbol. The constructor builds the controls and tabs, ApplyRequest adapts
 * them to one call, and the first show runs Activate, which picks the catalogue, fills the list
 * and sets the row. From then on each row change goes through UpdateInfo to the fields and
 * buttons. SelectClick and InfoClick store the symbol in selectedSymbol_ and close with different
 * modal results, by which the caller tells them apart.
 */
#include "catalog/gui/windows/cat_list_window.h"

#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

#include "catalog/cats/cat_item.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/gui/lists/cat_filter_combos.h"
#include "catalog/gui/lists/cat_list_box.h"
#include "catalog/gui/windows/cat_block_preview.h"
#include "catalog/gui/windows/cat_chain.h"
#include "catalog/gui/windows/cat_window_controls.h"
#include "controls/gui/edits/qk_edit.h"
#include "controls/gui/edits/qk_memo.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "core/base/core_globals.h"
#include "core/gui/qt_canvas.h"
#include "core/settings/config_store.h"
#include "core/text/text_utils.h"
#include "records/gui/controls/qk_controls.h"
#include "shell/gui/glyph_icons.h"
#include "shell/shell_globals.h"

namespace hqz {
namespace {

// Used for both writing and reading the tab index; the two must name the same store or the tab is
// not found again.
constexpr int kSettingsStore = 1;
constexpr int kTabsHeight = 26;
constexpr int kMargin = 4, kLabelHeight = 16;
constexpr int kListWidth = 218, kMemoHeight = 60, kProducerEditWidth = 150;
constexpr const char* kAllProducers = "Wszyscy";
constexpr const char* kAllTypes = "Wszystkie";

// Tells whether the control itself was hidden. isVisible would be false for every control until
// the window is shown, and LayoutControls already runs in the constructor.
bool Shown(const QWidget* widget) { return !widget->isHidden(); }

}  // namespace

TF_Cat::TF_Cat(QWidget* owner, TCatDlg* dialog) : TdxBar_Form(owner), dialog_(dialog) {
  setObjectName(QStringLiteral("F_Cat"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  resize(560, 420);
  symboleItems_ = NewCatLabel(this, "SymboleItems", QStringLiteral("&Symbole:"));
  label5_ = NewCatLabel(this, "Label5", QStringLiteral("Element : łącznie:"));
  lElNo_ = NewCatLabel(this, "L_ElNo", QString());
  label1_ = NewCatLabel(this, "Label1", QStringLiteral("Opis:"));
  lSelProducer_ = NewCatLabel(this, "L_SelProducer", QStringLiteral("Wybrany &producent:"));
  lSelTyp_ = NewCatLabel(this, "L_SelTyp", QStringLiteral("&Typ urządzenia:"));
  lProd_ = NewCatLabel(this, "L_Prod", QStringLiteral("Producent:"));
  label2_ = NewCatLabel(this, "Label2", QStringLiteral("Wczytywanie katalogu proszę czekać"));
  label2_->hide();
  tabs_ = new TQKTabSetExt(this);
  tabs_->setObjectName(QStringLiteral("QKTabControl"));
  tabs_->SetStyle(TTabStyle::tsFlat);
  tabs_->SetPaintStyle(TPaintStyle::psCaptionGlyph);
  tabs_->SetTabPosition(TQKTabPosition::tpTop);
  tabs_->setFixedHeight(kTabsHeight);
  tabs_->OnClick = [this](TCustomQKTabSet0& sender) {
    // Tab changes made by the code raise tabGuard_; without it each would refill the list through
    // TabChange.
    if (!tabGuard_) TabChange(sender.TabIndex());
  };
  items_ = new TCatListBox(this);
  items_->setObjectName(QStringLiteral("LB_Items"));
  items_->NeedAllItemData = true;
  items_->OnCatWindow = true;
  // The list stays hidden until Activate has filled it and set the row.
  items_->hide();
  memOpis_ = NewCatMemo(this, "Mem_Opis", QString());
  edProducer_ = NewCatProducerEdit(this, "ED_Producer", QString());
  // A line edit has no double-click signal, so eventFilter watches for the event.
  edProducer_->installEventFilter(this);
  items_->SetMemoOpis(memOpis_);
  items_->SetEditProducer(edProducer_);
  cbSelProducer_ = new TProdComboBox(this);
  cbSelProducer_->setObjectName(QStringLiteral("CB_SelProducer"));
  cbSelTyp_ = new TTypesComboBox(this);
  cbSelTyp_->setObjectName(QStringLiteral("CB_SelTyp"));
  sbtnAllProd_ = NewCatSpeedButton(this, "Sbtn_AllProd", QStringLiteral("Wszyscy"));
  sbtnAllTypes_ = NewCatSpeedButton(this, "Sbtn_AllTypes", QStringLiteral("Wszystkie"));
  sbProdInfo_ = NewCatSpeedButton(this, "SB_ProdInfo", QString());
  sbProdInfo_->setIcon(GlyphIcon(429));
  // The type combo is handled through its producer combo base, so both are set up by the same loop
  // and work on the same list.
  for (TProdComboBox* combo : {static_cast<TProdComboBox*>(cbSelProducer_), static_cast<TProdComboBox*>(cbSelTyp_)}) {
    combo->setMaxVisibleItems(16);
    combo->SetCatListBox(items_);
  }
  cbSelProducer_->SetAllItemsControl(sbtnAllProd_);
  cbSelTyp_->SetAllItemsControl(sbtnAllTypes_);
  cbSelTyp_->SetProdComboBox(cbSelProducer_);
  btnSelect_ = NewCatButton(this, "Btn_Select", QStringLiteral("&Wybierz"));
  btnSelect_->setDefault(true);
  btnCancel_ = NewCatButton(this, "Btn_Cancel", QStringLiteral("Anuluj"));
  btnHelp_ = NewCatButton(this, "Btn_Help", QStringLiteral("Pomo&c"));
  btnDKman_ = NewCatButton(this, "Btn_DKman", QStringLiteral("&Dane katalogowe..."));
  btnInfo_ = NewCatButton(this, "Btn_Info", QStringLiteral("C&harakterystyka"));
  for (QPushButton* wide : {btnDKman_, btnInfo_}) wide->resize(kCatWideButtonWidth, kCatButtonHeight);
  popupMenu_ = new QMenu(this);
  popupMenu_->setObjectName(QStringLiteral("PopupMenu"));
  auto entry = [this](const char* name, const QString& caption) {
    QAction* action = popupMenu_->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
  };
  mCharacteristics_ = entry("M_Characteristics", QStringLiteral("C&harakterystyka"));
  mCharacteristics2_ = entry("M_Characteristics2", QStringLiteral("C&harakterystyka"));
  mProducerInfo_ = entry("M_ProducerInfo", QStringLiteral("Informacja o &producencie"));
  mSelect_ = entry("M_Select", QStringLiteral("&Wybierz"));
  items_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The position comes in viewport coordinates, as for any Qt scroll area, so the viewport has to
  // map it to the screen.
  connect(items_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { popupMenu_->popup(items_->viewport()->mapToGlobal(at)); });
  picture_ = new TCatBlockPreview(this);
  symboleItems_->setBuddy(items_);
  lSelProducer_->setBuddy(cbSelProducer_);
  lSelTyp_->setBuddy(cbSelTyp_);

  connect(btnSelect_, &QPushButton::clicked, this, [this] { SelectClick(); });
  connect(mSelect_, &QAction::triggered, this, [this] { SelectClick(); });
  connect(btnInfo_, &QPushButton::clicked, this, [this] { InfoClick(); });
  connect(mCharacteristics_, &QAction::triggered, this, [this] { InfoClick(); });
  connect(mCharacteristics2_, &QAction::triggered, this, [this] { CharacteristicsClick(); });
  connect(sbProdInfo_, &QToolButton::clicked, this, [this] { ShowProducerClick(); });
  connect(mProducerInfo_, &QAction::triggered, this, [this] { ShowProducerClick(); });
  connect(btnCancel_, &QPushButton::clicked, this, [this] { CloseModal(kModalCancel); });
  connect(btnHelp_, &QPushButton::clicked, this, [this] {
    if (ShellGlobals().ShowHelpContext) ShellGlobals().ShowHelpContext(HelpContext);
  });
  connect(btnDKman_, &QPushButton::clicked, this, [this] {
    if (CatalogueDataCommand) CatalogueDataCommand();
  });
  // When the request hides the select button, a double click must not choose either.
  connect(items_, &QListWidget::itemDoubleClicked, this, [this] {
    if (Shown(btnSelect_)) SelectClick();
  });
  connect(items_, &QListWidget::currentRowChanged, this, [this] { UpdateInfo(); });
  items_->OnChangeItem = [this](TCustomCatListBox&, TCatItem* item) { picture_->ShowItemPicture(item); };

  // The window description's creation handler.
  currentCat_ = dialog_ ? dialog_->GetCat() : nullptr;
  tabCats_ = CatChain(currentCat_);
  // Filling the tabs may move the tab index, and TabChange must not run before the window is
  // activated.
  tabGuard_ = true;
  FillChainTabs(*tabs_, tabCats_);
  tabGuard_ = false;
  // Without tabs the controls move up by the height of the strip; LayoutControls subtracts this
  // value from its top.
  tabsShift_ = tabs_->isVisibleTo(this) ? 0 : kTabsHeight;
  picture_->show();
  CloseOnEsc = true;
  // Test mode neither stores the placement nor reads or writes the tab index, so a run does not
  // depend on earlier settings.
  StorePlacement = dialog_ && dialog_->StoreSize && !CoreGlobals().TestMode;
  if (dialog_) HelpContext = dialog_->HelpContext;
  if (dialog_) ItemTypes = dialog_->CallerItemTypes;
  btnDKman_->hide();
  LayoutControls();
}

TF_Cat::~TF_Cat() {
  // Asks for visibility relative to the window, because the window itself is normally hidden when
  // it is destroyed. With the strip hidden, the index stored earlier stays.
  if (!CoreGlobals().TestMode && dialog_ && tabs_->isVisibleTo(this))
    ConfigWriteInteger(tabs_->TabIndex(), DialogKey(), "CatTabIndex", kSettingsStore);
  // Every catalogue of the chain is released, not just the current one.
  for (TCustomCat* cat : tabCats_) cat->DialogOpen = false;
}

// Applies the settings of one call over those the constructor took from the dialog; the help topic
// and the item types are replaced. It has to run before the first show, because Activate reads the
// symbol and the types only once.
void TF_Cat::ApplyRequest(const TCatWindowRequest& request) {
  SetSelectedSymbol(TrimStr(request.Symbol));
  std::string caption = request.Caption;
  // Without a caption in the request the window takes that of the chain's first catalogue, which
  // is still current at this point.
  if (caption.empty() && currentCat_) caption = currentCat_->GetCaption();
  setWindowTitle(ToQString(caption));
  if (!request.ListCaption.empty()) {
    symboleItems_->setText(ToQString(request.ListCaption));
    // The label has no layout manager to size it, so it has to be fitted to the new text here.
    symboleItems_->adjustSize();
  }
  HelpContext = request.HelpContext;
  ItemTypes = request.ItemTypes;
  btnDKman_->hide();
  btnInfo_->setVisible(request.InfoButton);
  mCharacteristics_->setEnabled(request.InfoButton);
  // The edit, its label and its info button go together; LayoutControls looks at the edit alone to
  // decide whether the space is free.
  for (QWidget* control :
       {static_cast<QWidget*>(edProducer_), static_cast<QWidget*>(lProd_), static_cast<QWidget*>(sbProdInfo_)})
    control->setVisible(request.Producer);
  for (QWidget* control : {static_cast<QWidget*>(cbSelProducer_), static_cast<QWidget*>(lSelProducer_),
                           static_cast<QWidget*>(sbtnAllProd_)})
    control->setVisible(request.SelectProducer);
  for (QWidget* control :
       {static_cast<QWidget*>(cbSelTyp_), static_cast<QWidget*>(lSelTyp_), static_cast<QWidget*>(sbtnAllTypes_)})
    control->setVisible(request.SelectType);
  btnSelect_->setVisible(request.SelectButton);
  mSelect_->setVisible(request.SelectButton);
  // Without a cancel button the same button stays but reads as closing; its modal result is
  // kModalCancel either way.
  btnCancel_->setText(request.CancelButton ? QStringLiteral("Anuluj") : QStringLiteral("&Zamknij"));
  // The positions depend on which controls are shown, so the layout comes after the visibility
  // changes.
  LayoutControls();
}

// Builds the key as TF_CustomCatForm does, and the entry name and store match too, so both kinds
// of window share the stored tab of a dialog. Owner "Main" and dialog "Cat1" give "Main_Cat1".
std::string TF_Cat::DialogKey() const {
  if (!dialog_) return {};
  return (dialog_->Owner() ? dialog_->Owner()->Name() : std::string()) + "_" + dialog_->Name();
}

// ---- activation ----

void TF_Cat::showEvent(QShowEvent* event) {
  TdxBar_Form::showEvent(event);
  EnsureActivated();
}

void TF_Cat::EnsureActivated() {
  if (activated_) return;
  // Set before Activate runs, so a show event that arrives meanwhile does not start it again.
  activated_ = true;
  Activate();
}

// Settles the catalogue in two steps: the stored tab comes first, then a catalogue that holds the
// wanted symbol overrides it. A symbol found nowhere leaves the stored tab current.
void TF_Cat::Activate() {
  if (tabs_->isVisibleTo(this)) {
    const int32_t stored =
        CoreGlobals().TestMode ? 0 : ConfigReadInteger(DialogKey(), "CatTabIndex", kSettingsStore, 0);
    tabGuard_ = true;
    tabs_->SetTabIndex(LimitedTabIndex(*tabs_, stored));
    tabGuard_ = false;
    const int32_t index = tabs_->TabIndex();
    // The index is checked because an empty strip can report one outside tabCats_; the first
    // catalogue then stays current.
    if (index >= 0 && index < static_cast<int32_t>(tabCats_.size())) currentCat_ = tabCats_[static_cast<size_t>(index)];
  }
  TWaitCursorScope wait;
  // The types have to be in the combo before FillList sets its filter text.
  cbSelTyp_->SetTypes(ItemTypes);
  // With a single catalogue there is nothing to choose between, so the search is skipped.
  if (tabCats_.size() > 1 && !selectedSymbol_.empty()) {
    const std::string& symbol = selectedSymbol_;
    if (TCustomCat* holder =
            FindChainHolder(tabCats_, [&symbol](TCustomCat& cat) { return cat.FindByDisplaySymbol(symbol); })) {
      currentCat_ = holder;
      tabGuard_ = true;
      for (int32_t i = 0; i < static_cast<int32_t>(tabCats_.size()); ++i)
        if (tabCats_[static_cast<size_t>(i)] == holder) tabs_->SetTabIndex(i);
      tabGuard_ = false;
    }
  }
  FillList();
  // Row 0 stands when no symbol is given or the filtered list does not hold it.
  int32_t row = 0;
  if (!selectedSymbol_.empty())
    for (int32_t i = 0; i < items_->count(); ++i)
      if (const TCatItem* item = items_->ItemAt(i); item && item->GetDisplaySymbol() == selectedSymbol_) {
        row = i;
        break;
      }
  if (items_->count() > 0) {
    items_->setCurrentRow(row);
    if (items_->item(row)) items_->item(row)->setSelected(true);
    items_->scrollToItem(items_->item(row));
  }
  items_->show();
  items_->setFocus();
  UpdateInfo();
}

// Gives the list its catalogue first and then resets both filters, so a filter chosen on the
// previous tab does not carry over.
void TF_Cat::FillList() {
  label2_->show();
  items_->SetCat(currentCat_);
  // The producer preset gives way to a symbol, because filtering by another producer could keep
  // the wanted item out of the list. As selectedSymbol_ stays set, the preset remains unused on
  // later tabs too.
  const bool preset = !ProducerPreset.empty() && selectedSymbol_.empty();
  ShowCatFilterText(*cbSelTyp_, kAllTypes);
  ShowCatFilterText(*cbSelProducer_, preset ? ProducerPreset : kAllProducers);
  label2_->hide();
}

// Serves the user's tab clicks. The new list starts at its first row and selectedSymbol_ is not
// looked up again.
void TF_Cat::TabChange(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(tabCats_.size())) return;
  currentCat_ = tabCats_[static_cast<size_t>(index)];
  FillList();
  if (items_->count() > 0) items_->setCurrentRow(0);
  // Needed for an empty list, where no row is set and the previous item's texts would otherwise
  // remain.
  UpdateInfo();
}

// ---- the focused entry ----

TCatItem* TF_Cat::FocusedItem() const { return items_->currentRow() >= 0 ? items_->SelectedItem() : nullptr; }

void TF_Cat::UpdateInfo() {
  const int32_t count = items_->count();
  const int32_t row = items_->currentRow();
  // Rows count from 0 and the text from 1: row 4 of 20 gives "5 : 20". Without a current row only
  // the total is shown.
  lElNo_->setText(row >= 0 && row < count ? QString("%1 : %2").arg(row + 1).arg(count) : QString::number(count));
  lElNo_->adjustSize();
  const TCatItem* item = FocusedItem();
  if (item) {
    memOpis_->setPlainText(ToQString(item->GetDescription()));
    edProducer_->setText(ToQString(item->GetDisplayProducer()));
  } else {
    memOpis_->clear();
    edProducer_->clear();
  }
  btnInfo_->setEnabled(item != nullptr);
  btnSelect_->setEnabled(item != nullptr);
  // Depends on the text just set above, so an item without a producer name switches the button off
  // as well.
  sbProdInfo_->setEnabled(!edProducer_->text().trimmed().isEmpty());
}

// Settles the catalogue's current item first and then reads the symbol from the focused row.
// Without a focused item the window still closes with kModalOk, but with an empty symbol.
void TF_Cat::SelectClick() {
  if (currentCat_) {
    // An index stub is replaced by the item found under its symbol; when none or the same one is
    // found, the selection is left alone.
    if (TCatItem* current = currentCat_->CurrentItem(); current && IsIndexStub(current)) {
      if (TCatItem* full = currentCat_->FindBySymbol(current->GetSymbol()); full && full != current)
        currentCat_->ItemSelChange(full, false);
    } else if (!current && currentCat_->GetCount() > 0) {
      // With nothing current the first item of the catalogue is made current; an empty catalogue
      // is skipped.
      currentCat_->ItemSelChange(currentCat_->GetItemAt(0), false);
    }
  }
  const TCatItem* item = FocusedItem();
  selectedSymbol_ = item ? item->GetDisplaySymbol() : std::string();
  CloseModal(kModalOk);
}

// Returns the symbol like SelectClick, but leaves the catalogue's current item untouched and
// closes with kModalRetry.
void TF_Cat::InfoClick() {
  const TCatItem* item = FocusedItem();
  selectedSymbol_ = item ? item->GetDisplaySymbol() : std::string();
  CloseModal(kModalRetry);
}

// Unlike InfoClick, this shows the information over the window, which stays open.
void TF_Cat::CharacteristicsClick() {
  if (TCatItem* item = FocusedItem()) item->ShowInformation(this);
}

void TF_Cat::ShowProducerClick() {
  if (const TCatItem* item = FocusedItem()) item->ShowProducerInfo(this);
}

// The event is passed on after the producer is shown, so the edit still handles the double click
// itself.
bool TF_Cat::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edProducer_ && event->type() == QEvent::MouseButtonDblClick) ShowProducerClick();
  return TdxBar_Form::eventFilter(watched, event);
}

// ---- layout ----

void TF_Cat::resizeEvent(QResizeEvent* event) {
  TdxBar_Form::resizeEvent(event);
  LayoutControls();
}

// Places the controls from fixed sizes, each from the ones placed before it, so the order of the
// calls matters. The list keeps its width; the memo, the combos and the picture take up the change
// when the window is resized.
void TF_Cat::LayoutControls() {
  const int width = this->width(), height = this->height();
  if (Shown(tabs_)) tabs_->setGeometry(0, 0, width, kTabsHeight);
  // With tabs this is 26 + 4 - 0 = 30, without them 26 + 4 - 26 = 4.
  const int top = kTabsHeight + kMargin - tabsShift_;
  symboleItems_->move(kMargin, top);
  label5_->move(kMargin, height - kMargin - kLabelHeight);
  lElNo_->move(label5_->x() + label5_->width() + 4, label5_->y());
  const int listTop = top + kLabelHeight;
  // The list ends 2 pixels above the counter line. In a window 420 high with tabs, listTop is 46
  // and the counter lies at 400, which leaves 352; a very low window gives 0.
  items_->setGeometry(kMargin, listTop, kListWidth, std::max(0, label5_->y() - 2 - listTop));
  label2_->move(kMargin + 4, listTop + 8);
  const int x = kMargin + kListWidth + 4;
  label1_->move(x, top);
  // The right column starts at 4 + 218 + 4 = 226, so a window 560 wide gives the memo 330.
  memOpis_->setGeometry(x, top + kLabelHeight, std::max(0, width - kMargin - x), kMemoHeight);
  lProd_->move(x, memOpis_->y() + kMemoHeight + kMargin);
  edProducer_->setGeometry(x, lProd_->y() + kLabelHeight, kProducerEditWidth, kCatComboHeight);
  sbProdInfo_->move(edProducer_->x() + kProducerEditWidth + 2, edProducer_->y());
  // When the producer edit is hidden, the producer filter starts at the column's left edge and
  // takes over its space.
  const int producerLeft = Shown(edProducer_) ? sbProdInfo_->x() + sbProdInfo_->width() + 8 : x;
  lSelProducer_->move(producerLeft, lProd_->y());
  sbtnAllProd_->move(width - kMargin - sbtnAllProd_->width(), edProducer_->y());
  // The button is placed first because the combo fills the gap up to it.
  cbSelProducer_->setGeometry(producerLeft, edProducer_->y(), std::max(0, sbtnAllProd_->x() - producerLeft),
                              kCatComboHeight);
  lSelTyp_->move(x, edProducer_->y() + kCatComboHeight + kMargin);
  sbtnAllTypes_->move(width - kMargin - sbtnAllTypes_->width(), lSelTyp_->y() + kLabelHeight);
  cbSelTyp_->setGeometry(x, sbtnAllTypes_->y(), std::max(0, sbtnAllTypes_->x() - x), kCatComboHeight);
  const int buttonsLeft = width - kMargin - kCatButtonWidth;
  const int infoTop = cbSelTyp_->y() + kCatComboHeight + 6;
  const int wideLeft = width - kMargin - kCatWideButtonWidth;
  btnInfo_->move(wideLeft, infoTop);
  // Moves up into the place of the characteristics button when that one is hidden.
  btnDKman_->move(wideLeft, Shown(btnInfo_) ? infoTop + kCatButtonHeight + 2 : infoTop);
  // The three buttons are stacked upwards from the bottom edge, each placed from the one below it.
  btnHelp_->move(buttonsLeft, height - kMargin - kCatButtonHeight);
  btnCancel_->move(buttonsLeft, btnHelp_->y() - 2 - kCatButtonHeight);
  btnSelect_->move(buttonsLeft, btnCancel_->y() - 2 - kCatButtonHeight);
  // The picture gets the space left of both button columns, so its width follows whichever starts
  // further left. The limits at 0 keep a small window from giving a negative size.
  picture_->setGeometry(x, infoTop, std::max(0, std::min(buttonsLeft, wideLeft) - 4 - x),
                        std::max(0, height - kMargin - infoTop));
}

}  // namespace hqz

/*
 * Runs the common life of a catalogue window: it picks the current catalogue out of a linked
 * chain, keeps the tab strip in step with it and decides which commands are shown and enabled. The
 * constructor builds widgets; CreateForDialog then applies what depends on the dialog, and the
 * first show positions on the error item, the symbol or the stored tab. A user's tab click passes
 * through CanChangeTab and TabChanged to CatChanged, while tab building and positioning raise
 * tabGuard_ to keep those handlers quiet. Derived windows plug in through virtual methods, whose
 * base versions report no focused item.
 */
#include "catalog/gui/windows/cat_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>

#include "catalog/dialogs/cat_dlg_tree_list.h"
#include "catalog/gui/windows/cat_chain.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "core/base/core_globals.h"
#include "core/checks/error_item.h"
#include "core/drawing/image_list.h"
#include "core/gui/qt_canvas.h"
#include "core/settings/config_store.h"
#include "shell/gui/glyph_icons.h"

namespace hqz {
namespace {

constexpr int kSettingsStore = 1;
// Levels above this one are never selectable when the dialog restricts them.
constexpr int32_t kMaxSelectableLevel = 31;

// The action is added to the form itself because a WidgetWithChildrenShortcut fires only while the
// focus is in a widget that owns the action or in one of its children. An embedded window
// therefore does not take Enter or F1 from the rest of its host. A negative glyph leaves the
// action without an icon.
QAction* NewAction(QWidget* form, const char* name, const QString& caption, const QString& hint, int glyph) {
  auto* action = new QAction(caption, form);
  action->setObjectName(QString::fromLatin1(name));
  action->setToolTip(hint);
  action->setStatusTip(hint);
  if (glyph >= 0) action->setIcon(GlyphIcon(glyph));
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  form->addAction(action);
  return action;
}

bool Selects(TCatDisplayMode mode) { return mode == cdmSelectItem || mode == cdmEditandSelectItems; }

}  // namespace

TF_CustomCatForm::TF_CustomCatForm(QWidget* owner, TCatDlg* dialog)
    : TdxBar_Form(owner),
      dialog_(dialog),
      tabs_(new TQKTabSetExt(this)),
      all_(new QWidget(this)),
      popupMenu_(new QMenu(this)) {
  setObjectName(QStringLiteral("F_CustomCatForm"));
  // CustomizeWindowHint drops the default title bar buttons, so only the hints listed here apply:
  // a title, a system menu and a close button, without minimise or maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  resize(727, 595);
  tabs_->setObjectName(QStringLiteral("QKTabControl"));
  tabs_->SetStyle(TTabStyle::tsFlat);
  tabs_->SetPaintStyle(TPaintStyle::psCaptionGlyph);
  tabs_->SetTabPosition(TQKTabPosition::tpTop);
  tabs_->SetSelTabHeight(24);
  tabs_->setFixedHeight(kTabsHeight);
  tabs_->hide();
  // While tabGuard_ is up, allow stays as the tab control passed it and no override is asked.
  tabs_->OnChange = [this](TCustomQKTabSet0&, int32_t index, bool& allow) {
    if (!tabGuard_) allow = CanChangeTab(index);
  };
  tabs_->OnClick = [this](TCustomQKTabSet0& sender) {
    if (!tabGuard_) TabChanged(sender.TabIndex());
  };
  all_->setObjectName(QStringLiteral("P_All"));
  popupMenu_->setObjectName(QStringLiteral("dxBarPopupMenu"));
  BuildActions();
}

TF_CustomCatForm::~TF_CustomCatForm() {
  const bool settings = !CoreGlobals().TestMode;
  // isVisibleTo(this) is used because the window itself is normally hidden by now and isVisible
  // would be false. A hidden tab strip must not overwrite the stored index.
  if (settings && dialog_ && dialog_->Owner() && tabs_->isVisibleTo(this))
    ConfigWriteInteger(tabs_->TabIndex(), DialogKey(), "CatTabIndex", kSettingsStore);
  // The dialog is told only while it still names this window, so that a window registered later is
  // not unregistered here.
  if (dialog_ && dialog_->OwnWindow() == this) dialog_->WindowOpened(nullptr);
  // Leaving here keeps the current items and also the DialogOpen marks as they are.
  if (KeepSelection) return;
  for (TCustomCat* cat : Chain()) {
    cat->ItemSelChange(nullptr, false);
    cat->ResetCurrentItem();
    cat->DialogOpen = false;
  }
}

void TF_CustomCatForm::BuildActions() {
  actCatItemProducerInfo_ = NewAction(this, "act_CatItemProducerInfo", QStringLiteral("Informacja o &producencie"),
                                      QStringLiteral("Wyświetla informację o producencie bieżącego elementu."), 429);
  actItemProducerInfo_ = NewAction(this, "act_ItemProducerInfo", QStringLiteral("Informacja o &producencie"),
                                   QStringLiteral("Wyświetla informację o producencie wskazanego elementu."), 429);
  actCatItemInfo_ = NewAction(
      this, "act_CatItemInfo", QStringLiteral("C&harakterystyka"),
      QStringLiteral("Przełącza okno w tryb rozszerzony pokazujący szczegółowe charakterystyki elementów."), 240);
  actItemInfo_ = NewAction(this, "act_ItemInfo", QStringLiteral("C&harakterystyka"),
                           QStringLiteral("Wyświetla charakterystykę wskazanego elementu."), 240);
  actItemInfo_->setShortcut(QKeySequence(Qt::Key_F1));
  actCloseInfo_ = NewAction(
      this, "act_CloseInfo", QStringLiteral("Ukryj charakterystykę"),
      QStringLiteral("Przełącza okno w tryb uproszczony nie pokazujący szczegółowych charakterystyk elementów."), 239);
  actSelect_ =
      NewAction(this, "act_Select", QStringLiteral("&Wybierz"), QStringLiteral("Wybiera bieżący element."), 25);
  actSelect_->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  actDKMan_ = NewAction(this, "act_DKMan", QStringLiteral("&Dane katalogowe..."),
                        QStringLiteral("Przejście do danych katalogowych w celu dodania nowych elementów."), 436);
  connect(actCatItemProducerInfo_, &QAction::triggered, this, [this] { ShowFocusedItemProducer(); });
  connect(actItemProducerInfo_, &QAction::triggered, this, [this] { ShowFocusedObjectProducer(); });
  connect(actCatItemInfo_, &QAction::triggered, this, [this] { SwitchToExtendedMode(); });
  // The option is read when the command is triggered, not when it is built, because currentDialog_
  // changes with the catalogue. Without a dialog the command is allowed.
  connect(actItemInfo_, &QAction::triggered, this, [this] {
    if (!currentDialog_ || HasOption(currentDialog_->GetOptions(), voInfoItemBtn)) ShowFocusedObjectInfo();
  });
  connect(actCloseInfo_, &QAction::triggered, this, [this] { SwitchToSimpleMode(); });
  connect(actSelect_, &QAction::triggered, this, [this] {
    if (actSelect_->isEnabled()) SelectCurrent();
  });
  connect(actDKMan_, &QAction::triggered, this, [this] {
    if (CatalogueDataCommand) CatalogueDataCommand();
  });
  mCatItemProducerInfo_ = NewBarButton("M_CatItemProducerInfo", QStringLiteral("Producent"), actCatItemProducerInfo_);
  mSelect_ = NewBarButton("M_Select", actSelect_->text(), actSelect_);
  popupMenu_->addAction(actSelect_);
  popupMenu_->addAction(actItemInfo_);
  popupMenu_->addAction(actItemProducerInfo_);
  gOnlySelectMode_.Add(mSelect_);
  gOnlyProdVisible_.Add(mCatItemProducerInfo_);
}

// Makes a second action that forwards its trigger to the given one, so a bar group can hide the
// button while the command stays in the popup menu. Icon, hint and caption are copied once; only
// the enabled state is followed afterwards.
QAction* TF_CustomCatForm::NewBarButton(const char* name, const QString& caption, QAction* action) {
  auto* button = new QAction(action->icon(), caption, this);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(action->toolTip());
  button->setEnabled(action->isEnabled());
  connect(button, &QAction::triggered, action, &QAction::trigger);
  connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
  return button;
}

// ---- creation ----

void TF_CustomCatForm::CreateForDialog() {
  // The current catalogue has to be set first: FormCreate and ApplyDialogSettings both read it for
  // the command groups, the icon and the caption.
  SetCurrentCat(dialog_ ? dialog_->GetCat() : nullptr);
  if (dialog_) dialog_->WindowOpened(this);
  FormCreate();
  ApplyDialogSettings();
  BuildTabs();
  NotifyOwnerForm();
}

void TF_CustomCatForm::FormCreate() {
  treeOrderPending_ = true;
  // A window made by MakeCatForm is still marked Modal at this point, so ShowEmbedded has to
  // switch CloseOnEsc off again.
  CloseOnEsc = showing_ != TCatFormShowing::Embedded;
  StorePlacement = dialog_ && dialog_->StoreSize && !CoreGlobals().TestMode;
  UpdateCommandGroups();
}

// Keeps tab i and tabCats_[i] the same catalogue; TabCat and ShowSelSymbolItem rely on this
// pairing. An empty first catalogue that is not to be shown when empty therefore loses its tab and
// its list entry together.
void TF_CustomCatForm::BuildTabs() {
  tabCats_ = Chain();
  tabGuard_ = true;
  FillChainTabs(*tabs_, tabCats_);
  if (!tabCats_.empty() && !tabCats_.front()->VisibleIfEmpty && tabCats_.front()->GetCount() == 0) {
    tabs_->Tabs().Delete(0);
    tabCats_.erase(tabCats_.begin());
    if (tabCats_.empty() || tabs_->Tabs().Count() == 0) tabs_->hide();
    // With the first tab gone, the next catalogue becomes current, but only if the strip is shown.
    if (!tabCats_.empty() && tabs_->isVisibleTo(this)) {
      tabs_->SetTabIndex(0);
      SetCurrentCat(tabCats_.front());
    }
  }
  tabGuard_ = false;
  LayoutForm();
}

void TF_CustomCatForm::ApplyDialogSettings() {
  if (dialog_) HelpContext = dialog_->HelpContext;
  TCustomCat* cat = currentCat_;
  // The index is checked against the image list, so a catalogue without a usable image keeps the
  // window's default icon.
  if (cat && cat->GetImages() && cat->ImageIndex >= 0 && cat->ImageIndex < cat->GetImages()->Count())
    setWindowIcon(QIcon(QPixmap::fromImage(ToQImage(cat->GetImages()->Image(cat->ImageIndex)))));
  std::string caption = dialog_ ? dialog_->Caption : std::string();
  if (caption.empty() && cat) caption = cat->GetCaption();
  setWindowTitle(ToQString(caption));
  actSelect_->setVisible(cat && Selects(cat->DisplayMode));
}

// ---- what the dialog sets ----

TCatDlgTreeList* TF_CustomCatForm::TreeDialog() const { return dynamic_cast<TCatDlgTreeList*>(dialog_); }

// Names the settings section of the stored tab. A dialog without an owner gives a key that starts
// with "_", and no dialog gives an empty key.
std::string TF_CustomCatForm::DialogKey() const {
  if (!dialog_) return {};
  return (dialog_->Owner() ? dialog_->Owner()->Name() : std::string()) + "_" + dialog_->Name();
}

std::vector<TCustomCat*> TF_CustomCatForm::Chain() const { return CatChain(dialog_ ? dialog_->GetCat() : nullptr); }

TCustomCat* TF_CustomCatForm::TabCat(int32_t index) const {
  return index >= 0 && index < static_cast<int32_t>(tabCats_.size()) ? tabCats_[static_cast<size_t>(index)] : nullptr;
}

// Before the first activation the symbol is only stored, since FirstActivation positions on it
// anyway. Setting the same symbol again does not reposition.
void TF_CustomCatForm::SetSelectedSymbol(const std::string& symbol) {
  if (symbol == selectedSymbol_) return;
  selectedSymbol_ = symbol;
  if (activated_) ShowSelSymbolItem();
}

// Clearing the error item leaves the window where it is; only a new item moves it.
void TF_CustomCatForm::SetErrorItem(TErrorItem* item) {
  errorItem_ = item;
  if (item) RepositionIfActive();
}

// Keeps currentCat_ and currentDialog_ in step. Assigning currentCat_ alone would leave the
// command groups reading the options of the previous catalogue's dialog.
void TF_CustomCatForm::SetCurrentCat(TCustomCat* cat) {
  currentCat_ = cat;
  TCatDlg* own = cat ? cat->ChooseDialog() : nullptr;
  currentDialog_ = own ? own : dialog_;
}

// ---- showing ----

void TF_CustomCatForm::ShowStayOnTop(QWidget* main) {
  showing_ = TCatFormShowing::StayOnTop;
  // Changing the parent or the flags hides a Qt widget, so show has to follow.
  setParent(main, windowFlags() | Qt::Window | Qt::WindowStaysOnTopHint);
  show();
  raise();
  activateWindow();
}

void TF_CustomCatForm::ShowEmbedded(QWidget* panel) {
  showing_ = TCatFormShowing::Embedded;
  CloseOnEsc = false;
  // Qt::Widget replaces the window flags from the constructor, which turns the form into a plain
  // child of the panel.
  setParent(panel, Qt::Widget);
  // A panel that already has a layout keeps it, and the window is appended to it.
  if (!panel->layout()) {
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
  }
  panel->layout()->addWidget(this);
  if (IsInMDIChild()) setAttribute(Qt::WA_DeleteOnClose);
  show();
}

void TF_CustomCatForm::EnsureActivated() {
  if (!activated_) FirstActivation();
}

// activated_ is set last on purpose: ShowSelSymbolItem falls back to the stored tab only while it
// is still false. Set earlier, the stored tab would never be restored.
void TF_CustomCatForm::FirstActivation() {
  LayoutForm();
  ShowSelSymbolItem();
  activated_ = true;
}

void TF_CustomCatForm::showEvent(QShowEvent* event) {
  // Centres a top-level window on its first show, unless its placement is stored. On a 1920 by
  // 1040 area at the origin the centre is (959, 519); a 727 by 595 window has its own at (363,
  // 297), so it moves to (596, 222).
  if (!activated_ && isWindow() && !StorePlacement)
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      move(screen->availableGeometry().center() - rect().center());
  TdxBar_Form::showEvent(event);
  EnsureActivated();
}

void TF_CustomCatForm::resizeEvent(QResizeEvent* event) {
  TdxBar_Form::resizeEvent(event);
  LayoutForm();
}

int32_t TF_CustomCatForm::VisibleTabsHeight() const { return tabs_->isVisibleTo(this) ? kTabsHeight : 0; }

// Gives the item area what the tabs and BottomMargin leave. At 727 by 595 with tabs and no margin,
// top is 26 + 2 = 28 and the height 567; a window too low for both gets height 0, not a negative
// one.
void TF_CustomCatForm::LayoutForm() {
  const bool tabsShown = tabs_->isVisibleTo(this);
  int top = 0;
  if (tabsShown) {
    tabs_->setGeometry(0, 0, width(), kTabsHeight);
    top = kTabsHeight + 2;
  }
  all_->setGeometry(0, top, width(), std::max(0, height() - top - BottomMargin));
}

bool TF_CustomCatForm::CloseQuery() {
  if (showing_ == TCatFormShowing::Embedded) return !OnCloseQuery || OnCloseQuery();
  return TdxBar_Form::CloseQuery();
}

void TF_CustomCatForm::closeEvent(QCloseEvent* event) {
  TdxBar_Form::closeEvent(event);
  // The commit waits until the base has accepted the close. The flag makes it run once, and a
  // descendant that has already committed clears it through TreeOrderCommitted.
  if (!event->isAccepted() || !treeOrderPending_) return;
  CommitEdits(true);
  treeOrderPending_ = false;
}

// ---- tabs ----

void TF_CustomCatForm::SelectTab(int32_t index) {
  if (index == tabs_->TabIndex()) return;
  // tabGuard_ stays down here, so the tab handlers treat the change like a click of the user.
  tabs_->SetTabIndex(index);
}

bool TF_CustomCatForm::CanChangeTab(int32_t) { return true; }

void TF_CustomCatForm::TabChanged(int32_t index) {
  TCustomCat* cat = TabCat(index);
  // An index without a catalogue, or the tab of the current one, changes nothing and saves no
  // layout.
  if (!cat || cat == currentCat_) return;
  // The layout has to be saved before the catalogue changes, while currentCat_ still names the one
  // the list shows; CatChanged then loads the layout for the new one.
  SaveListLayout();
  SetCurrentCat(cat);
  CatChanged();
}

int32_t TF_CustomCatForm::StoredTabIndex() {
  const int32_t stored = CoreGlobals().TestMode ? 0 : ConfigReadInteger(DialogKey(), "CatTabIndex", kSettingsStore, 0);
  return LimitedTabIndex(*tabs_, stored);
}

// ---- the virtual operations ----

void TF_CustomCatForm::SelectCurrent() {
  TCustomCat* cat = currentCat_;
  if (!cat) return;
  if (TCatItem* current = cat->CurrentItem()) {
    // An index stub is replaced by the item FindBySymbol gives for its symbol. When the look-up
    // finds nothing or the same object, the selection stays.
    if (IsIndexStub(current))
      if (TCatItem* full = cat->FindBySymbol(current->GetSymbol()); full && full != current)
        cat->ItemSelChange(full, false);
  } else if (cat->GetCount() > 0) {
    // With nothing current, the first item is taken; an empty catalogue stays without a selection.
    cat->ItemSelChange(cat->GetItemAt(0), false);
  }
}

TLinesItem* TF_CustomCatForm::GetFocusedObject() { return nullptr; }

TCatItem* TF_CustomCatForm::GetFocusedItem() { return nullptr; }

void TF_CustomCatForm::ShowItemForm(TLinesItem*) {}

void TF_CustomCatForm::RepositionIfActive() {
  if (activated_) ShowSelSymbolItem();
}

// Without a catalogue the mode counts as cdmSelectItem. cdmEditandSelectItems shows the select,
// view and edit groups together, because the view group is hidden only in pure selection.
void TF_CustomCatForm::UpdateCommandGroups() {
  const TCustomCat* cat = currentCat_;
  const TCatDisplayMode mode = cat ? cat->DisplayMode : cdmSelectItem;
  const TCatDisplayOptions options = currentDialog_ ? currentDialog_->GetOptions() : TCatDisplayOptions{0};
  auto option = [&](TCatDisplayOption o) { return currentDialog_ && HasOption(options, o); };
  // Differs from option when there is no dialog: open and save then depend on the catalogue's
  // handlers alone, while format, sort and producer stay hidden.
  auto optionOrNone = [&](TCatDisplayOption o) { return !currentDialog_ || HasOption(options, o); };
  gOnlySelectMode_.SetVisible(Selects(mode));
  gOnlyViewMode_.SetVisible(mode != cdmSelectItem);
  gOnlyEditMode_.SetVisible(mode == cdmEditItems || mode == cdmEditandSelectItems);
  gOnlyOpenVisible_.SetVisible(cat && cat->HasLoadHandlers() && optionOrNone(voOpenBtn));
  gOnlySaveVisible_.SetVisible(cat && cat->HasStoreHandler() && optionOrNone(voSaveBtn));
  gOnlyFormatVisible_.SetVisible(option(voFormatBtn));
  gOnlySortVisible_.SetVisible(option(voSortBtn));
  gOnlyProdVisible_.SetVisible(option(voInfoProdBtn));
}

void TF_CustomCatForm::DefaultAction() {}

// ---- hooks ----

void TF_CustomCatForm::CatChanged() {
  UpdateActionStates();
  LoadListLayout();
  UpdateCommandGroups();
  // A help topic of 0 counts as none and keeps the topic set before.
  if (currentCat_ && currentCat_->HelpContext != 0) HelpContext = currentCat_->HelpContext;
}

TCustomCat* TF_CustomCatForm::FindTargetCat() {
  const std::vector<TCustomCat*> chain = Chain();
  if (chain.empty()) return nullptr;
  // The error item takes precedence: when no catalogue holds its object, the symbol is not tried.
  if (errorItem_) {
    const int32_t id = errorItem_->ObjectRef;
    return FindChainHolder(chain, [id](TCustomCat& cat) { return cat.FindById(id); });
  }
  if (selectedSymbol_.empty()) return nullptr;
  const std::string& symbol = selectedSymbol_;
  return FindChainHolder(chain, [&symbol](TCustomCat& cat) { return cat.FindByDisplaySymbol(symbol); });
}

void TF_CustomCatForm::ShowSelSymbolItem() {
  TWaitCursorScope wait;
  TCustomCat* target = FindTargetCat();
  // The tab moves below only follow a choice already made. Unguarded, they would run TabChanged
  // and with it a second catalogue change.
  tabGuard_ = true;
  if (target) {
    SetCurrentCat(target);
    for (int32_t i = 0; i < static_cast<int32_t>(tabCats_.size()); ++i)
      if (tabCats_[static_cast<size_t>(i)] == target) tabs_->SetTabIndex(i);
  } else if (!activated_ && tabs_->isVisibleTo(this)) {
    // A symbol that no catalogue holds leaves the stored tab current.
    const int32_t index = StoredTabIndex();
    tabs_->SetTabIndex(index);
    if (TCustomCat* cat = TabCat(tabs_->TabIndex())) SetCurrentCat(cat);
  }
  tabGuard_ = false;
  // CatChanged is called by hand because the guard kept the tab handlers from doing so.
  CatChanged();
  UpdateActionStates();
}

// SelectableMaxLevelItems is a bit mask of tree levels, and 0 means no restriction. With 5 (binary
// 101), levels 0 and 2 can be chosen: for level 1, 5 >> 1 is 2, whose lowest bit is 0. The level
// is checked before the shift, since a negative or too large shift count is undefined.
bool TF_CustomCatForm::SelectAllowed(const TCatItem* item) const {
  if (!item || !currentCat_ || !Selects(currentCat_->DisplayMode)) return false;
  const TCatDlgTreeList* tree = TreeDialog();
  if (!tree || tree->SelectableMaxLevelItems == 0) return true;
  const int32_t level = item->GetTreeLevel();
  return level >= 0 && level <= kMaxSelectableLevel && ((tree->SelectableMaxLevelItems >> level) & 1u) != 0;
}

// The object and the item can differ: on a node that is no catalogue item the commands for the
// object go off, while those for the item still follow GetFocusedItem.
void TF_CustomCatForm::UpdateActionStates() {
  TLinesItem* object = GetFocusedObject();
  TCatItem* item = GetFocusedItem();
  const TCatItem* objectItem = object ? AsCatItem(object) : nullptr;
  actItemProducerInfo_->setEnabled(objectItem && objectItem->HasProducer());
  actCatItemProducerInfo_->setEnabled(item && item->HasProducer());
  actItemInfo_->setEnabled(objectItem != nullptr);
  actCatItemInfo_->setEnabled(item != nullptr);
  actSelect_->setEnabled(SelectAllowed(item));
  actDKMan_->setEnabled(static_cast<bool>(CatalogueDataCommand));
}

}  // namespace hqz

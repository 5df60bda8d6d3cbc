/*
 * Joins a catalogue tree list to the split catalogue window: it loads the tree, follows its focus
 * and keeps the bar's actions and node counter current. A derived constructor creates the tree and
 * hands it to SetTreeList; until then the tree pointer is null, which is why the methods test it.
 * From then on the tree's signals and callbacks reach the TL_Items methods, which refresh the
 * counter, the actions or the bands. The methods that end the window store the focused symbol
 * before they close it. Column layouts are kept under a key built from the catalogue and the
 * arrangement, and the destructor saves the last one.
 */
#include "catalog/gui/windows/cat_tree_form.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QWidget>
#include <algorithm>

#include "catalog/dialogs/cat_dlg_tree_list.h"
#include "catalog/gui/trees/cat_tree_list.h"
#include "controls/trees/tree_list_data.h"
#include "controls/trees/tree_list_node.h"
#include "core/base/core_globals.h"
#include "core/checks/error_item.h"
#include "shell/gui/glyph_icons.h"

namespace hqz {
namespace {

constexpr int kSettingsStore = 1;
constexpr const char* kAllProducers = "Wszyscy";

// Plain range tests make the result independent of the locale. A byte outside ASCII fails them, so
// an accented letter in a file name turns into underscores.
bool IsKeyChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

TF_CustomCatTreeForm::TF_CustomCatTreeForm(QWidget* owner, TCatDlg* dialog)
    : TF_CustomCatSplitForm(owner, dialog), loadingCat_(new QLabel(P_Left())), itemsNo_(new QLabel(this)) {
  setObjectName(QStringLiteral("F_CustomCatTreeForm"));
  loadingCat_->setObjectName(QStringLiteral("L_LoadingCat"));
  loadingCat_->setText(QStringLiteral("Wczytywanie proszę czekać"));
  loadingCat_->setAlignment(Qt::AlignCenter);
  loadingCat_->setWordWrap(true);
  loadingCat_->hide();
  itemsNo_->setObjectName(QStringLiteral("L_ItemsNo"));
  itemsNo_->setToolTip(QStringLiteral("Pokazuje bieżącą pozycję i liczbę elementów w liście."));
  itemsNo_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  itemsNo_->setMinimumWidth(90);

  // A negative glyph means no icon, as for the two checkable actions. The window is the parent of
  // each action, so Qt deletes them with it.
  auto command = [this](const char* name, const QString& caption, const QString& hint, int glyph) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(hint);
    if (glyph >= 0) action->setIcon(GlyphIcon(glyph));
    return action;
  };
  mFormat_ = command("M_Format", QStringLiteral("Formatuj"), {}, 9);
  mSort_ = command("M_Sort", QStringLiteral("Sortuj"), {}, 17);
  mMultiLine_ =
      command("M_MultiLine", QStringLiteral("Zawija tekst."), QStringLiteral("Zawijanie tekstu w kolumnach."), -1);
  mAutoColWidth_ = command("M_AutoColWidth", QStringLiteral("Automatyczne ustawianie szerokości kolumn."),
                           QStringLiteral("Zawijanie tekstu w kolumnach."), -1);
  mMultiLine_->setCheckable(true);
  mAutoColWidth_->setCheckable(true);
  G_OnlyFormatVisible().Add(mFormat_);
  G_OnlySortVisible().Add(mSort_);
  G_HideCaptionOnListLeft().Add(mFormat_);
  G_HideCaptionOnListLeft().Add(mSort_);
  for (QAction* action : {mFormat_, mSort_, mMultiLine_, mAutoColWidth_}) dxBarDockControl2()->addAction(action);
  // The empty expanding widget takes the free width of the bar and so pushes the node counter to
  // its right end.
  auto* spacer = new QWidget(dxBarDockControl1());
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  dxBarDockControl1()->addWidget(spacer);
  dxBarDockControl1()->addWidget(itemsNo_);

  // The format and sort handlers look at the tree and its data at the moment of the click, because
  // the actions exist before a tree is set and the data can disable either operation.
  connect(mFormat_, &QAction::triggered, this, [this] {
    if (tree_ && tree_->TreeListData() && tree_->TreeListData()->GetFormatEnabled())
      tree_->TreeListData()->EditFormat();
  });
  connect(mSort_, &QAction::triggered, this, [this] {
    if (tree_ && tree_->TreeListData() && tree_->TreeListData()->GetSortEnabled()) tree_->EditSortKey();
  });
  // The checkable actions listen to triggered, which setChecked does not emit. UpdateActionStates
  // can therefore copy the tree's state into them without running these handlers.
  connect(mMultiLine_, &QAction::triggered, this, [this](bool on) {
    if (tree_) tree_->SetCellAutoHeight(on);
  });
  connect(mAutoColWidth_, &QAction::triggered, this, [this](bool on) {
    if (!tree_) return;
    tree_->BeginUpdate();
    tree_->SetColumnAutoWidth(on);
    tree_->EndUpdate();
  });
}

// The tree is a descendant widget that QWidget's destructor deletes later, so it can still be read
// here. A virtual call from this destructor reaches this class's SaveListLayout, not an override
// in a derived class.
TF_CustomCatTreeForm::~TF_CustomCatTreeForm() { SaveListLayout(); }

// Call this once per tree: connections add up, so a second call would deliver each signal twice.
// The pointer is never cleared afterwards, so the tree has to live as long as the window.
void TF_CustomCatTreeForm::SetTreeList(TCustomCatTreeList* tree) {
  tree_ = tree;
  tree->OnCatWindow = true;
  tree->OnChange = [this](TCustomCatTreeList&) { TL_ItemsChange(); };
  tree->installEventFilter(this);
  connect(tree, &QAbstractItemView::doubleClicked, this, [this] { TL_ItemsDblClick(); });
  connect(tree, &QAbstractItemView::clicked, this, [this] { TL_ItemsClick(); });
  connect(tree, &TQKCustomcxTreeList::LayoutChanged, this, [this] { TL_ItemsLayoutChanged(); });
  tree->setContextMenuPolicy(Qt::CustomContextMenu);
  // A scroll area reports the menu position in viewport coordinates, so the viewport has to do the
  // mapping; the tree's own mapping would be off by its frame and header.
  connect(tree, &QWidget::customContextMenuRequested, this,
          [this, tree](const QPoint& at) { dxBarPopupMenu()->popup(tree->viewport()->mapToGlobal(at)); });
  PlaceList(ListPanel());
}

TdxBar_Form* TF_CustomCatTreeForm::FirstItemForm() const {
  for (QObject* child : P_Bottom()->children())
    if (auto* form = qobject_cast<TdxBar_Form*>(child)) return form;
  return nullptr;
}

// The suffix keeps separate layouts for the two arrangements. For a catalogue without an owner,
// file "C:\cat\a.dat" and name "X" in list-left give "C__cat_a_dat_X_Left". An owner's name is
// used as it stands, without replacing characters.
std::string TF_CustomCatTreeForm::ListKey(const TCustomCat& cat) const {
  std::string owner;
  if (cat.Owner()) {
    owner = cat.Owner()->Name();
  } else {
    owner = cat.FileName;
    std::replace_if(
        owner.begin(), owner.end(), [](char c) { return !IsKeyChar(c); }, '_');
  }
  return owner + "_" + cat.Name() + (DisplayMode() == cfdm_ListLeft ? "_Left" : "_Top");
}

// ---- the tree's events ----

void TF_CustomCatTreeForm::TL_ItemsChange() {
  if (!tree_) return;
  const int32_t focused = tree_->TreeListFocusedAbsoluteIndex();
  const int32_t count = tree_->Nodes().Count();
  // The focused index counts from zero and the label from one: index 4 among 20 nodes reads "5 :
  // 20". Without focus or nodes the label is emptied.
  itemsNo_->setText(focused < 0 || count == 0 ? QString() : QString("%1 : %2").arg(focused + 1).arg(count));
  UpdateActionStates();
}

void TF_CustomCatTreeForm::TL_ItemsDblClick() { DefaultAction(); }

// The states are refreshed first, so the choice rests on the node focused now. Selecting wins if
// its action is both enabled and visible; otherwise the item information opens, and if that is
// disabled too, nothing happens.
void TF_CustomCatTreeForm::DefaultAction() {
  UpdateActionStates();
  if (act_Select()->isEnabled() && act_Select()->isVisible())
    act_Select()->trigger();
  else if (act_ItemInfo()->isEnabled())
    act_ItemInfo()->trigger();
}

void TF_CustomCatTreeForm::TL_ItemsClick() { UpdateActionStates(); }

void TF_CustomCatTreeForm::TL_ItemsKeyPress() {
  // The handler stops the timer before it resets the search, so one pause in typing leads to one
  // reset.
  searchReset_.Start(kSearchResetMs, [this] {
    searchReset_.Stop();
    if (tree_) tree_->ResetSearch();
  });
}

void TF_CustomCatTreeForm::TL_ItemsLayoutChanged() {
  // Updating the bands calls ColumnsChanged on the tree. The flag drops a LayoutChanged signal
  // that arrives during that work, which would otherwise start the same update again.
  if (inLayoutChange_) return;
  inLayoutChange_ = true;
  UpdateActionStates();
  UpdateBands();
  inLayoutChange_ = false;
}

bool TF_CustomCatTreeForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tree_ && event->type() == QEvent::KeyPress) {
    // Keys without printable text, such as arrows, leave the search pause alone. The event is only
    // observed here and still goes to the base filter.
    const QString text = static_cast<QKeyEvent*>(event)->text();
    if (!text.isEmpty() && text.at(0).isPrint()) TL_ItemsKeyPress();
  }
  return TF_CustomCatSplitForm::eventFilter(watched, event);
}

// ---- arrangement ----

void TF_CustomCatTreeForm::SetDisplayMode(TCatFormDisplayMode mode) {
  const TCatFormDisplayMode before = DisplayMode();
  TF_CustomCatSplitForm::SetDisplayMode(mode);
  // The mode is read back after the base call, not compared with the argument, so nothing below
  // runs if the base left the arrangement as it was.
  if (!tree_ || DisplayMode() == before) return;
  // The node is remembered before the focus is cleared, then focused again and scrolled into view,
  // because the list may have a new size and parent.
  TTreeListNode* focused = tree_->FocusedNode();
  tree_->SetFocusedAbsoluteIndex(-1);
  if (focused) {
    tree_->FocusNode(focused);
    tree_->scrollTo(tree_->IndexOf(focused));
  }
  tree_->setFocus();
  if (DisplayMode() != cfdm_ListAll) return;
  // The item forms shown in the item area go; the next selection in another
  // arrangement makes them anew.
  for (QObject* child : P_Bottom()->children())
    if (auto* form = qobject_cast<TdxBar_Form*>(child)) delete form;
}

void TF_CustomCatTreeForm::PlaceList(QWidget* panel) {
  TF_CustomCatSplitForm::PlaceList(panel);
  if (!tree_) return;
  const int dock = dxBarDockControl2()->height();
  const int top = dock + 2;
  // The list ends 6 pixels above the lower menu panel if that panel is shown in the same parent,
  // otherwise at the parent's lower edge. With a dock 26 high and the menu at y 300, the list runs
  // from 28 to 294 and is 266 high.
  const int bottom =
      P_MenuDown()->isHidden() || P_MenuDown()->parentWidget() != panel ? panel->height() : P_MenuDown()->y() - 6;
  if (tree_->parentWidget() != panel) {
    // setParent hides a widget, so its state is read before and restored after. A list hidden on
    // purpose, as TF_CatTreeForm starts it, stays hidden.
    const bool shown = tree_->isVisibleTo(this) || !tree_->isHidden();
    tree_->setParent(panel);
    tree_->setVisible(shown);
  }
  tree_->setGeometry(2, top, std::max(0, panel->width() - 4), std::max(0, bottom - top));
  if (loadingCat_->parentWidget() != panel) loadingCat_->setParent(panel);
  loadingCat_->setGeometry(2, dock + 10, std::max(0, panel->width() - 4), 40);
}

// ---- catalogue ----

void TF_CustomCatTreeForm::CatChanged() {
  // Only a different catalogue reloads the tree. A repeated call for the same one keeps filters
  // and display options and goes straight on to the base call and the focus steps.
  if (tree_ && tree_->GetCat() != CurrentCat()) {
    loadingCat_->show();
    loadingCat_->raise();
    // The tree is detached before its filters are reset, so PrepareList runs with no catalogue
    // attached and with the former filters gone. The dialog's type filter is set after the new
    // catalogue.
    tree_->SetCat(nullptr);
    tree_->SetProducerFilter(kAllProducers);
    tree_->SetTypeFilter(nullptr);
    PrepareList();
    tree_->SetCat(CurrentCat());
    if (CurrentDialog()) tree_->SetTypeFilter(CurrentDialog()->CallerItemTypes);
    // Only a tree-list dialog carries these options. For another dialog, or none, the cast gives
    // null and the tree keeps its current wrapping, width and editing settings.
    if (const auto* dialog = dynamic_cast<const TCatDlgTreeList*>(CurrentDialog())) {
      const TTreeListDisplayOptions options = dialog->TreeListDisplayOptions;
      tree_->SetCellAutoHeight(HasTreeListOption(options, tlWordWrap));
      tree_->SetColumnAutoWidth(HasTreeListOption(options, tlAutosize));
      tree_->setEditTriggers(HasTreeListOption(options, tlEditing)
                                 ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                 : QAbstractItemView::NoEditTriggers);
      if (TQKCustomTreeListData* data = tree_->TreeListData()) {
        data->StoreColumnsVisibility = HasTreeListOption(options, tlStoreColumnsVisibility);
        data->StoreColumnsWidth = HasTreeListOption(options, tlStoreColumsWidth);
      }
    }
    UpdateActionStates();
  }
  TF_CustomCatSplitForm::CatChanged();
  if (!tree_) return;
  // The first node gets the focus even if the catalogue is unchanged, so a position that matters
  // has to be set after this call, as ShowSelSymbolItem does.
  if (tree_->Nodes().Count() > 0) tree_->SetFocusedAbsoluteIndex(0);
  if (TTreeListNode* focused = tree_->FocusedNode()) tree_->scrollTo(tree_->IndexOf(focused));
  tree_->setFocus();
  loadingCat_->hide();
  TL_ItemsChange();
}

void TF_CustomCatTreeForm::ShowSelSymbolItem() {
  TF_CustomCatSplitForm::ShowSelSymbolItem();
  if (!tree_) return;
  tree_->show();
  tree_->setFocus();
  // An error item takes precedence: the selected symbol is looked up only when there is none. A
  // negative result falls back to the first node, and in an empty tree it stays negative, which
  // means no focus.
  int32_t index = -1;
  if (ErrorItem())
    index = tree_->IndexOfId(ErrorItem()->ObjectRef);
  else if (!SelectedSymbol().empty())
    index = tree_->IndexOfSymbol(SelectedSymbol());
  if (index < 0 && tree_->Nodes().Count() > 0) index = 0;
  tree_->SetFocusedAbsoluteIndex(index);
  if (TTreeListNode* focused = tree_->FocusedNode()) tree_->scrollTo(tree_->IndexOf(focused));
  if (ErrorItem() && OnShowItemError)
    if (TCatItem* item = tree_->FocusedCatItem()) OnShowItemError(*item, *ErrorItem());
  TL_ItemsChange();
}

TLinesItem* TF_CustomCatTreeForm::GetFocusedObject() { return tree_ ? tree_->FocusedItem() : nullptr; }

TCatItem* TF_CustomCatTreeForm::GetFocusedItem() { return tree_ ? tree_->FocusedCatItem() : nullptr; }

void TF_CustomCatTreeForm::SelectCurrent() {
  TF_CustomCatSplitForm::SelectCurrent();
  const TCatItem* item = GetFocusedItem();
  // The symbol is stored before closing, so it is in place when the modal call returns. Without a
  // focused catalogue item it becomes empty; the old value is not kept.
  SetSelectedSymbolQuiet(item ? item->GetDisplaySymbol() : std::string());
  CloseModal(kModalOk);
}

// Closes with the retry result, not OK, so the caller can tell a change of mode from a selection.
// The symbol is stored first, as in SelectCurrent.
void TF_CustomCatTreeForm::SwitchToExtendedMode() {
  const TCatItem* item = GetFocusedItem();
  SetSelectedSymbolQuiet(item ? item->GetDisplaySymbol() : std::string());
  CloseModal(kModalRetry);
}

void TF_CustomCatTreeForm::SwitchToSimpleMode() {
  // The symbol comes from the focused line object, which need not be a catalogue item;
  // SwitchToExtendedMode accepts a catalogue item only.
  const TLinesItem* object = GetFocusedObject();
  SetSelectedSymbolQuiet(object ? object->GetDisplaySymbol() : std::string());
  CloseModal(kModalRetry);
}

void TF_CustomCatTreeForm::ShowFocusedItemProducer() {
  if (const TCatItem* item = GetFocusedItem()) item->ShowProducerInfo(this);
}

void TF_CustomCatTreeForm::ShowFocusedObjectProducer() {
  if (const TCatItem* item = AsCatItem(GetFocusedObject())) item->ShowProducerInfo(this);
}

void TF_CustomCatTreeForm::ShowFocusedObjectInfo() {
  if (TCatItem* item = AsCatItem(GetFocusedObject())) item->ShowInformation(this);
}

void TF_CustomCatTreeForm::UpdateBands() {
  if (!tree_) return;
  std::vector<TTreeListBand>& bands = tree_->Bands();
  std::vector<TTreeListColumn>& columns = tree_->Columns();
  if (bands.size() < 2 || columns.empty()) return;
  // Band 0 can hold the first column fixed at the left. With automatic widths that column joins
  // the others in band 1 and band 0 is hidden. Otherwise band 0 follows the column's visibility,
  // so hiding the column leaves no empty fixed band.
  if (tree_->ColumnAutoWidth()) {
    bands[0].Visible = false;
    bands[0].FixedLeft = false;
    columns[0].Band = 1;
  } else {
    columns[0].Band = 0;
    bands[0].Visible = columns[0].Visible;
    bands[0].FixedLeft = columns[0].Visible;
  }
  tree_->ColumnsChanged();
}

void TF_CustomCatTreeForm::UpdateActionStates() {
  if (tree_) {
    mMultiLine_->setChecked(tree_->CellAutoHeight());
    mAutoColWidth_->setChecked(tree_->ColumnAutoWidth());
  }
  TF_CustomCatSplitForm::UpdateActionStates();
}

void TF_CustomCatTreeForm::LoadListLayout() {
  if (CoreGlobals().TestMode || !CurrentCat() || !tree_) return;
  tree_->LoadLayout(ListKey(*CurrentCat()), kSettingsStore);
}

void TF_CustomCatTreeForm::SaveListLayout() {
  // The key is built from the current catalogue and arrangement, so a layout has to be saved
  // before either changes; later it would land under the new key. In test mode nothing is read or
  // stored.
  if (CoreGlobals().TestMode || !CurrentCat() || !tree_) return;
  tree_->SaveLayout(ListKey(*CurrentCat()), kSettingsStore);
}

void TF_CustomCatTreeForm::CommitEdits(bool closing) {
  if (tree_) tree_->StoreOrder(closing);
}

// ---- the plain tree window ----

TF_CatTreeForm::TF_CatTreeForm(QWidget* owner, TCatDlg* dialog)
    : TF_CustomCatTreeForm(owner, dialog), items_(new TCatTreeList(P_Left())) {
  setObjectName(QStringLiteral("F_CatTreeForm"));
  items_->setObjectName(QStringLiteral("TL_Items"));
  items_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  items_->setMouseTracking(true);
  items_->setSortingEnabled(false);
  items_->SetMaxDisplayLevel(32768);
  items_->setTextElideMode(Qt::ElideRight);
  // The list stays hidden until ShowSelSymbolItem shows it. It is handed to SetTreeList last, when
  // its own settings are complete.
  items_->hide();
  SetTreeList(items_);
}

TF_CatTreeForm::~TF_CatTreeForm() {
  // This runs before the base destructor saves the layout, while the tree still exists. The order
  // is marked as committed only after the tree has been told to store it.
  if (TreeOrderPending()) {
    CommitEdits(true);
    TreeOrderCommitted();
  }
}

}  // namespace hqz

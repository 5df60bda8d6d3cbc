/*
 * Builds a catalogue window from two nested splitters and switches it between three arrangements:
 * list at the left, list on top, list alone. A mode change goes through SetDisplayMode, which
 * updates the command groups, lets ArrangePanels show, hide and reparent the panels, and then runs
 * the layout again. ArrangePanels hands the current ListPanel to PlaceList, which positions the
 * toolbars by hand. The least item size is gathered from the embedded forms and turned into the
 * window's minimum size, with inLayout_ stopping the layout from re-entering itself. FormCreate
 * reads the stored mode and sizes, and the destructor writes them back except in test mode.
 */
#include "catalog/gui/windows/cat_split_form.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/base/core_globals.h"
#include "core/settings/config_store.h"

namespace hqz {
namespace {

constexpr int kSettingsStore = 1;
// The design sizes of the list panels.
constexpr int kLeftWidth = 300, kTopHeight = 220;
// A stored panel size beyond this is taken for a damaged value.
constexpr int kMaxPanelSize = 20000;
constexpr int kDockHeight = 26;

QWidget* Panel(QWidget* parent, const char* name) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(QString::fromLatin1(name));
  return panel;
}

// A splitter filling Parent, with two panels; the second takes the growth.
QSplitter* Splitter(Qt::Orientation orientation, QWidget* parent, const char* name, QWidget*& first,
                    const char* firstName, QWidget*& second, const char* secondName) {
  auto* layout = new QVBoxLayout(parent);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* splitter = new QSplitter(orientation, parent);
  splitter->setObjectName(QString::fromLatin1(name));
  // Dragging the handle cannot squeeze a panel to nothing, so the panels' minimum sizes hold.
  splitter->setChildrenCollapsible(false);
  layout->addWidget(splitter);
  first = Panel(splitter, firstName);
  second = Panel(splitter, secondName);
  splitter->addWidget(first);
  splitter->addWidget(second);
  splitter->setStretchFactor(1, 1);
  return splitter;
}

QToolBar* Dock(QWidget* parent, const char* name) {
  auto* dock = new QToolBar(parent);
  dock->setObjectName(QString::fromLatin1(name));
  dock->setFixedHeight(kDockHeight);
  dock->setIconSize(QSize(16, 16));
  return dock;
}

}  // namespace

// The vertical splitter is built inside pRight_, so the horizontal one has to exist first. The top
// panel starts hidden because displayMode_ starts as list-left and SetDisplayMode does nothing
// when asked for the mode already set.
TF_CustomCatSplitForm::TF_CustomCatSplitForm(QWidget* owner, TCatDlg* dialog) : TF_CustomCatForm(owner, dialog) {
  setObjectName(QStringLiteral("F_CustomCatSplitForm"));
  sLeft_ = Splitter(Qt::Horizontal, P_All(), "cxS_Left", pLeft_, "P_Left", pRight_, "P_Right");
  pLeft_->setMinimumWidth(kLeftMinSize);
  sTop_ = Splitter(Qt::Vertical, pRight_, "cxS_Top", pTop_, "P_Top", pBottom_, "P_Bottom");
  pTop_->setMinimumHeight(kTopMinSize);
  pTop_->hide();
  leftRestore_ = kLeftWidth;
  topRestore_ = kTopHeight;
  sLeft_->setSizes({kLeftWidth, width() - kLeftWidth});
  sTop_->setSizes({kTopHeight, height() - kTopHeight});

  pMenuDown_ = Panel(pLeft_, "P_MenuDown");
  dock1_ = Dock(pMenuDown_, "dxBarDockControl1");
  dock1_->move(0, 0);
  pMenuDown_->setFixedHeight(kDockHeight);
  dock2_ = Dock(pLeft_, "dxBarDockControl2");
  // The toolbars in the list panels are in no layout, so a resize of the panel has to be caught in
  // eventFilter to place them again.
  for (QWidget* panel : {pLeft_, pTop_}) panel->installEventFilter(this);
  connect(sLeft_, &QSplitter::splitterMoved, this, [this] { LayoutForm(); });
  connect(sTop_, &QSplitter::splitterMoved, this, [this] { LayoutForm(); });

  auto modeButton = [this](const char* name, const QString& caption, const QString& hint, TCatFormDisplayMode mode) {
    auto* button = new QAction(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setCheckable(true);
    // Connected to triggered, not toggled: the setChecked in UpdatePositionButton does not emit
    // triggered and so cannot start another mode change.
    connect(button, &QAction::triggered, this, [this, mode] { SetDisplayMode(mode); });
    return button;
  };
  mListLeft_ = modeButton("M_ListLeft", QStringLiteral("Lista z lewej"),
                          QStringLiteral("Lista elementów z lewej|Przełącza w tryb wyświetlania listy elementów w "
                                         "lewej części okna."),
                          cfdm_ListLeft);
  mListTop_ = modeButton("M_ListTop", QStringLiteral("Lista na górze"), QStringLiteral("Lista na górze"), cfdm_ListTop);
  mListAll_ =
      modeButton("M_ListAll", QStringLiteral("Tylko lista"),
                 QStringLiteral("Tylko lista|Przełącza w tryb wyświetlania tylko listy elementów."), cfdm_ListAll);
  auto* group = new QActionGroup(this);
  for (QAction* button : {mListLeft_, mListTop_, mListAll_}) group->addAction(button);
  pmListPos_ = new QMenu(this);
  pmListPos_->setObjectName(QStringLiteral("PM_ListPos"));
  pmListPos_->addActions({mListLeft_, mListTop_, mListAll_});
  mListPos_ = new QAction(this);
  mListPos_->setObjectName(QStringLiteral("M_ListPos"));
  mListPos_->setMenu(pmListPos_);
  connect(mListPos_, &QAction::triggered, this, [this] { NextDisplayMode(); });
  for (QAction* button : {mListLeft_, mListTop_, mListAll_, mListPos_}) gDisplayMode_.Add(button);
  dock2_->addAction(mListPos_);
  dock2_->addAction(M_CatItemProducerInfo());
}

// The panels can still be measured here, because Qt deletes child widgets later, in the QWidget
// destructor.
TF_CustomCatSplitForm::~TF_CustomCatSplitForm() {
  if (!CoreGlobals().TestMode) SaveSettings();
}

void TF_CustomCatSplitForm::SaveSettings() {
  // Only a panel that shows in the arrangement is measured; a hidden one keeps its last known
  // size. isVisibleTo(this) ignores whether the window itself is on screen, so this also works
  // after the window has closed.
  if (pLeft_->width() > 0 && pLeft_->isVisibleTo(this)) leftRestore_ = pLeft_->width();
  if (pTop_->height() > 0 && pTop_->isVisibleTo(this)) topRestore_ = pTop_->height();
  TConfigStore* store = ConfigStore(kSettingsStore);
  if (!store || !OpeningDialog()) return;
  store->WriteValues(DialogKey(), {{"CatFormDisplayMode", static_cast<int32_t>(displayMode_)},
                                   {"LeftListVisible", std::string(LeftSplitterVisible() ? "1" : "0")},
                                   {"LeftListWidth", leftRestore_},
                                   {"LeftListHeight", topRestore_}});
}

TCatFormDisplayMode TF_CustomCatSplitForm::DefaultDisplayMode() const {
  const TCatDlgTreeList* tree = TreeDialog();
  if (!tree) return cfdm_ListLeft;
  const int32_t mode = tree->DefaultCatFormDisplayMode;
  return mode >= cfdm_ListLeft && mode <= cfdm_ListAll ? static_cast<TCatFormDisplayMode>(mode) : cfdm_ListLeft;
}

// A missing value reads as def, and a number outside the three modes is replaced by def as well,
// so the cast never yields an unknown mode.
TCatFormDisplayMode TF_CustomCatSplitForm::StoredDisplayMode(TCatFormDisplayMode def) const {
  const int32_t stored = ConfigReadInteger(DialogKey(), "CatFormDisplayMode", kSettingsStore, def);
  return stored >= cfdm_ListLeft && stored <= cfdm_ListAll ? static_cast<TCatFormDisplayMode>(stored) : def;
}

// Both limits are inclusive. For the left width (minimum 200, default 300) a stored 450 is kept,
// while 150 and 25000 both give 300.
int32_t TF_CustomCatSplitForm::StoredPanelSize(int32_t stored, int32_t minimum, int32_t def) {
  return stored >= minimum && stored <= kMaxPanelSize ? stored : def;
}

bool TF_CustomCatSplitForm::LeftSplitterVisible() const {
  // Handle 0 lies before the first widget and Qt keeps it hidden; handle 1 is the one between the
  // two panels.
  return sLeft_->count() > 1 && sLeft_->handle(1) && !sLeft_->handle(1)->isHidden();
}

void TF_CustomCatSplitForm::FormCreate() {
  TF_CustomCatForm::FormCreate();
  const TCatDisplayOptions options = OpeningDialog() ? OpeningDialog()->GetOptions() : TCatDisplayOptions{0};
  const TCatFormDisplayMode def = DefaultDisplayMode();
  fixed_ = HasOption(options, voDontChangeFormDisplayMode);
  const bool fixed = fixed_;
  if (CoreGlobals().TestMode || fixed) {
    // SetDisplayMode ignores calls while fixed_ is set, so the flag is dropped for this one call
    // and then restored.
    fixed_ = false;
    SetDisplayMode(def);
    fixed_ = fixed;
  } else {
    SetDisplayMode(StoredDisplayMode(def));
    const std::string key = DialogKey();
    if (sLeft_->handle(1)) sLeft_->handle(1)->setVisible(ConfigReadBool(key, "LeftListVisible", kSettingsStore, true));
    leftRestore_ =
        StoredPanelSize(ConfigReadInteger(key, "LeftListWidth", kSettingsStore, kLeftWidth), kLeftMinSize, kLeftWidth);
    topRestore_ =
        StoredPanelSize(ConfigReadInteger(key, "LeftListHeight", kSettingsStore, kTopHeight), kTopMinSize, kTopHeight);
    // The max keeps the second size positive when the stored size exceeds the window: width 640
    // with a stored 700 asks for 700 and 1, and the splitter fits both to the real space.
    sLeft_->setSizes({leftRestore_, std::max(1, width() - leftRestore_)});
    sTop_->setSizes({topRestore_, std::max(1, height() - topRestore_)});
  }
  // Needed even after SetDisplayMode, which returns before its own update when the requested mode
  // is already the current one.
  UpdatePositionButton();
}

QAction* TF_CustomCatSplitForm::ModeButton(TCatFormDisplayMode mode) const {
  switch (mode) {
    case cfdm_ListTop: return mListTop_;
    case cfdm_ListAll: return mListAll_;
    default: return mListLeft_;
  }
}

void TF_CustomCatSplitForm::UpdatePositionButton() {
  ModeButton(displayMode_)->setChecked(true);
  // Relies on the modes being numbered 0 to 2: from list-only, (2 + 1) % 3 gives 0, list-left. The
  // position button thus shows the mode a click leads to, while the checked action shows the
  // current one.
  const QAction* next = ModeButton(static_cast<TCatFormDisplayMode>((displayMode_ + 1) % 3));
  mListPos_->setText(next->text());
  mListPos_->setToolTip(next->toolTip());
  mListPos_->setIcon(next->icon());
}

void TF_CustomCatSplitForm::SetDisplayMode(TCatFormDisplayMode mode) {
  if (fixed_ || mode == displayMode_ || mode < cfdm_ListLeft || mode > cfdm_ListAll) return;
  // Must run before displayMode_ changes, so the list layout is saved while the old mode is still
  // in force; LoadListLayout follows once the new one is set.
  SaveListLayout();
  // List-only is never remembered here, so previousDisplayMode_ always names an arrangement with
  // an item area.
  if (displayMode_ != cfdm_ListAll) previousDisplayMode_ = displayMode_;
  displayMode_ = mode;
  if (mode == cfdm_ListAll) ShowItemForm(nullptr);
  UpdateCommandGroups();
  LoadListLayout();
  ArrangePanels();
  LayoutForm();
  UpdatePositionButton();
}

void TF_CustomCatSplitForm::NextDisplayMode() {
  SetDisplayMode(static_cast<TCatFormDisplayMode>((displayMode_ + 1) % 3));
}

// List-only also uses the top panel; ArrangePanels hides the item area below it so that the list
// gets the whole height.
QWidget* TF_CustomCatSplitForm::ListPanel() const { return displayMode_ == cfdm_ListLeft ? pLeft_ : pTop_; }

void TF_CustomCatSplitForm::ArrangePanels() {
  if (displayMode_ == cfdm_ListLeft) {
    pTop_->hide();
    dock2_->setParent(pLeft_);
    pLeft_->show();
    pBottom_->show();
    if (sLeft_->handle(1)) sLeft_->handle(1)->show();
  } else {
    pLeft_->hide();
    dock2_->setParent(pTop_);
    pTop_->show();
    pBottom_->setVisible(displayMode_ == cfdm_ListTop);
  }
  // setParent leaves a widget hidden when its new parent is already visible, so the toolbar has to
  // be shown again.
  dock2_->show();
  sLeft_->refresh();
  sTop_->refresh();
  NotifyOwnerForm();
  // Comes after the splitters are refreshed, because PlaceList works from the panel's current
  // width and height.
  PlaceList(ListPanel());
  if (fixed_) UpdateActionStates();
}

void TF_CustomCatSplitForm::PlaceList(QWidget* panel) {
  dock2_->setGeometry(0, 0, panel->width(), kDockHeight);
  if (pMenuDown_->isHidden()) return;
  if (pMenuDown_->parentWidget() != panel) {
    pMenuDown_->setParent(panel);
    pMenuDown_->show();
  }
  // With a panel 400 high and no BarPanelMargin the bar starts at 400 - 0 - 2 - 26 = 372, leaving
  // 2 pixels free below it.
  pMenuDown_->setGeometry(0, panel->height() - BarPanelMargin - 2 - kDockHeight, panel->width(), kDockHeight);
  dock1_->setGeometry(0, 0, pMenuDown_->width(), kDockHeight);
}

// Takes over the minimum sizes of the forms directly inside the item area and clears them on the
// forms, so the panels enforce them instead. The values only grow: forms of 400x300 and then
// 350x320 give 400x320, and a cleared form adds nothing on the next call.
void TF_CustomCatSplitForm::UpdateMinimumSizes() {
  for (QObject* child : pBottom_->children()) {
    auto* form = qobject_cast<TdxBar_Form*>(child);
    if (!form) continue;
    minItemWidth_ = std::max(minItemWidth_, form->minimumWidth());
    minItemHeight_ = std::max(minItemHeight_, form->minimumHeight());
    form->setMinimumSize(0, 0);
  }
  pRight_->setMinimumWidth(minItemWidth_);
  pBottom_->setMinimumHeight(minItemHeight_);
}

// Changes the panels at once; the window's own minimum follows with the next NotifyOwnerForm.
void TF_CustomCatSplitForm::RaiseMinimumItemSize(int32_t width, int32_t height) {
  minItemWidth_ = std::max(minItemWidth_, width);
  minItemHeight_ = std::max(minItemHeight_, height);
  pRight_->setMinimumWidth(minItemWidth_);
  pBottom_->setMinimumHeight(minItemHeight_);
}

// With a 400x300 item area and a handle of 5, list-left needs a width of 200 + 5 + 400 = 605. In
// the other modes the left panel is hidden and 400 is enough, but the height gains the top panel
// and its handle; list-only leaves out the item height.
QSize TF_CustomCatSplitForm::MinimumClientSize() {
  const int handle = sLeft_->handleWidth();
  if (displayMode_ == cfdm_ListLeft)
    return {kLeftMinSize + handle + minItemWidth_, VisibleTabsHeight() + minItemHeight_ + BottomMargin};
  const int height = kTopMinSize + sTop_->handleWidth() + VisibleTabsHeight() + BottomMargin +
                     (displayMode_ == cfdm_ListTop ? minItemHeight_ : 0);
  return {minItemWidth_, height};
}

void TF_CustomCatSplitForm::NotifyOwnerForm() {
  // setMinimumSize can resize the window and lead back into LayoutForm, which returns at once
  // while the flag is set. The base call stays outside the guard, so the owner is told in either
  // case.
  if (!inLayout_) {
    inLayout_ = true;
    UpdateMinimumSizes();
    setMinimumSize(MinimumClientSize());
    inLayout_ = false;
  }
  TF_CustomCatForm::NotifyOwnerForm();
}

void TF_CustomCatSplitForm::FirstActivation() {
  if (pLeft_->width() > 0 && pLeft_->isVisibleTo(this)) leftRestore_ = pLeft_->width();
  if (pTop_->height() > 0 && pTop_->isVisibleTo(this)) topRestore_ = pTop_->height();
  ArrangePanels();
  TF_CustomCatForm::FirstActivation();
}

void TF_CustomCatSplitForm::LayoutForm() {
  if (inLayout_) return;
  inLayout_ = true;
  if (!bottomPanelSized_ && pBottom_->isVisibleTo(this)) bottomPanelSized_ = true;
  UpdateMinimumSizes();
  // Cleared before the base layout runs, so that a NotifyOwnerForm reached from there still
  // updates the window's minimum size.
  inLayout_ = false;
  TF_CustomCatForm::LayoutForm();
}

bool TF_CustomCatSplitForm::eventFilter(QObject* watched, QEvent* event) {
  // Both list panels are watched, but only the one holding the list in the current mode matters.
  // The event still goes on to the base class.
  if (event->type() == QEvent::Resize && watched == ListPanel()) PlaceList(ListPanel());
  return TF_CustomCatForm::eventFilter(watched, event);
}

void TF_CustomCatSplitForm::UpdateCommandGroups() {
  TF_CustomCatForm::UpdateCommandGroups();
  gDisplayMode_.SetVisible(!fixed_);
  G_OnlyListLeft().SetVisible(displayMode_ == cfdm_ListLeft);
  G_OnlyListTop().SetVisible(displayMode_ == cfdm_ListTop);
  G_OnlyListAll().SetVisible(displayMode_ == cfdm_ListAll);
  G_HideOnListAll().SetVisible(displayMode_ != cfdm_ListAll);
  G_HideCaptionOnListLeft().SetCaptionShown(displayMode_ != cfdm_ListLeft);
}

void TF_CustomCatSplitForm::UpdateActionStates() {
  TF_CustomCatForm::UpdateActionStates();
  // Runs after the base class so that its result is overridden: the item info command can be
  // enabled only in list-only mode, where no item area shows.
  if (displayMode_ != cfdm_ListAll) act_ItemInfo()->setEnabled(false);
}

void TF_CustomCatSplitForm::CatChanged() {
  if (pLeft_->isVisibleTo(this)) sLeft_->refresh();
  if (pTop_->isVisibleTo(this)) sTop_->refresh();
  TF_CustomCatForm::CatChanged();
}

}  // namespace hqz

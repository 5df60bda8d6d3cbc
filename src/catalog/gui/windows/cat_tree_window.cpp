/*
 * Adds to the plain tree window an item area with description, producer and picture, two list
 * filters and the command buttons. The constructor creates the controls in the item area and ties
 * them to the tree, whose item changes update the picture. ArrangePanels moves filters and buttons
 * between the item area and the window itself as the display mode requires, and LayoutForm then
 * places them by one of two methods. Positions depend on which controls are hidden, so visibility
 * has to be settled before layout. A producer choice passes from PrepareList to CatChanged through
 * a pending field.
 */
#include "catalog/gui/windows/cat_tree_window.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "catalog/gui/lists/cat_filter_combos.h"
#include "catalog/gui/trees/cat_tree_list.h"
#include "catalog/gui/windows/cat_block_preview.h"
#include "catalog/gui/windows/cat_window_controls.h"
#include "controls/gui/edits/qk_edit.h"
#include "controls/gui/edits/qk_memo.h"
#include "records/gui/controls/qk_controls.h"
#include "shell/shell_globals.h"

namespace hqz {
namespace {

constexpr const char* kAllProducers = "Wszyscy";
constexpr const char* kAllTypes = "Wszystkie";
constexpr int kProducerEditWidth = 150;
constexpr int kMemoHeight = 60;
// The least widths of the filters on the window and in the item area.
constexpr int kProducerFilterWidth = 200, kTypeFilterWidth = 340;

// Reads the control's own hidden flag. isVisible would also be false while a parent is hidden or
// the window is not yet open, and the layout would then treat wanted controls as absent.
bool Shown(const QWidget* widget) { return !widget->isHidden(); }

}  // namespace

TF_CatTree::TF_CatTree(QWidget* owner, TCatDlg* dialog) : TF_CatTreeForm(owner, dialog) {
  setObjectName(QStringLiteral("F_CatTree"));
  setWindowFlags(windowFlags() | Qt::WindowContextHelpButtonHint);
  QWidget* bottom = P_Bottom();
  label1_ = NewCatLabel(bottom, "Label1", QStringLiteral("Opis:"));
  lProd_ = NewCatLabel(bottom, "L_Prod", QStringLiteral("Producent:"));
  lSelTyp_ = NewCatLabel(bottom, "L_SelTyp", QStringLiteral("&Typ elementów:"));
  lSelProducer_ = NewCatLabel(bottom, "L_SelProducer", QStringLiteral("Wybrany &producent:"));
  sbProdInfo_ = NewCatSpeedButton(bottom, "SB_ProdInfo", act_CatItemProducerInfo()->toolTip());
  BindCatButton(*sbProdInfo_, *act_CatItemProducerInfo());
  sbtnAllProd_ = NewCatSpeedButton(bottom, "Sbtn_AllProd", QStringLiteral("Wszyscy"));
  sbtnAllTypes_ = NewCatSpeedButton(bottom, "Sbtn_AllTypes", QStringLiteral("Wszystkie"));
  memOpis_ = NewCatMemo(bottom, "Mem_Opis", QStringLiteral("Opis wybranego elementu."));
  edProducer_ = NewCatProducerEdit(bottom, "ED_Producer", QStringLiteral("Symbol producenta wybranego elementu."));
  edProducer_->resize(kProducerEditWidth, kCatComboHeight);
  cbSelProducer_ = new TProdComboBox(bottom);
  cbSelProducer_->setObjectName(QStringLiteral("CB_SelProducer"));
  cbSelProducer_->setToolTip(QStringLiteral("Wybierz producenta elementów wyświetlanych w liście."));
  cbSelTyp_ = new TTypesComboBox(bottom);
  cbSelTyp_->setObjectName(QStringLiteral("CB_SelTyp"));
  cbSelTyp_->setToolTip(QStringLiteral("Wybierz z listy typ elementów."));
  for (TProdComboBox* combo : {static_cast<TProdComboBox*>(cbSelProducer_), static_cast<TProdComboBox*>(cbSelTyp_)}) {
    combo->setMaxVisibleItems(16);
    combo->resize(kProducerFilterWidth, kCatComboHeight);
  }
  cbSelProducer_->SetAllItemsControl(sbtnAllProd_);
  cbSelTyp_->SetAllItemsControl(sbtnAllTypes_);
  // The type filter gets to know the producer filter here, so both combos must exist by now; the
  // tree is attached to them at the end of the constructor.
  cbSelTyp_->SetProdComboBox(cbSelProducer_);
  btnSelect_ = NewCatButton(bottom, "Btn_Select", {});
  BindCatButton(*btnSelect_, *act_Select(), true);
  btnSelect_->setDefault(true);
  btnCancel_ = NewCatButton(bottom, "Btn_Cancel", QStringLiteral("Anuluj"), QStringLiteral("Anulowanie"));
  btnHelp_ = NewCatButton(bottom, "Btn_Help", QStringLiteral("Pomo&c"));
  btnInfo_ = NewCatButton(bottom, "Btn_Info", {});
  btnInfo_->resize(kCatWideButtonWidth, kCatButtonHeight);
  BindCatButton(*btnInfo_, *act_CatItemInfo(), false);
  btnDKman_ = NewCatButton(bottom, "Btn_DKman", {});
  btnDKman_->resize(kCatWideButtonWidth, kCatButtonHeight);
  BindCatButton(*btnDKman_, *act_DKMan(), false);
  connect(btnCancel_, &QPushButton::clicked, this, [this] { CloseModal(kModalCancel); });
  connect(btnHelp_, &QPushButton::clicked, this, [this] {
    if (ShellGlobals().ShowHelpContext) ShellGlobals().ShowHelpContext(HelpContext);
  });
  lSelProducer_->setBuddy(cbSelProducer_);
  lSelTyp_->setBuddy(cbSelTyp_);
  // The preview has to exist before OnChangeItem is set below, because TL_ItemsChangeItem uses it
  // without a null test.
  picture_ = new TCatBlockPreview(bottom);
  picture_->hide();
  P_Top()->show();
  // The item area can change size without the window doing so, for instance by a splitter, so its
  // resize events are watched in eventFilter.
  bottom->installEventFilter(this);

  TCatTreeList* tree = TL_Items();
  tree->NeedAllItemData = true;
  tree->SetMemoDescription(memOpis_);
  tree->SetEditProducer(edProducer_);
  tree->OnChangeItem = [this](TCustomCatTreeList&, TCatItem* item) { TL_ItemsChangeItem(item); };
  cbSelProducer_->SetCatTreeList(tree);
  cbSelTyp_->SetCatTreeList(tree);
}

TF_CatTree::~TF_CatTree() = default;

void TF_CatTree::FormCreate() {
  TF_CatTreeForm::FormCreate();
  KeepSelection = true;
}

void TF_CatTree::TL_ItemsChangeItem(TCatItem* item) { picture_->ShowItemPicture(item); }

void TF_CatTree::PrepareList() {
  // The preset producer applies only when no symbol is selected, since a filter could hide the
  // selected item. With preset "P1" and no symbol the result is "P1"; with symbol "X7" it is
  // "Wszyscy". The value is never empty, which CatChanged relies on.
  pendingProducer_ = !ProducerPreset.empty() && SelectedSymbol().empty() ? ProducerPreset : kAllProducers;
}

void TF_CatTree::CatChanged() {
  TF_CatTreeForm::CatChanged();
  // PrepareList runs inside the base call, and only for a different catalogue. An empty field
  // therefore means the same catalogue, and the filters the user has chosen stay.
  if (pendingProducer_.empty()) return;
  // The field is copied and cleared before the combos change, so a nested call would find nothing
  // pending and the choice is applied once.
  const std::string producer = pendingProducer_;
  pendingProducer_.clear();
  ShowCatFilterText(*cbSelTyp_, kAllTypes);
  ShowCatFilterText(*cbSelProducer_, producer);
}

void TF_CatTree::ApplyDialogSettings() {
  TF_CatTreeForm::ApplyDialogSettings();
  const TCatDlg* dialog = OpeningDialog();
  // Without an opening dialog the default options decide which controls are shown.
  const TCatDisplayOptions options = dialog ? dialog->GetOptions() : TCatDlg::kDefaultOptions;
  btnDKman_->hide();
  btnInfo_->setVisible(HasOption(options, voInfoItemBtn) && !CatShownInDialog);
  for (QWidget* control :
       {static_cast<QWidget*>(edProducer_), static_cast<QWidget*>(lProd_), static_cast<QWidget*>(sbProdInfo_)})
    control->setVisible(HasOption(options, voProd));
  for (QWidget* control : {static_cast<QWidget*>(cbSelProducer_), static_cast<QWidget*>(lSelProducer_),
                           static_cast<QWidget*>(sbtnAllProd_)})
    control->setVisible(HasOption(options, voSelProd));
  for (QWidget* control :
       {static_cast<QWidget*>(cbSelTyp_), static_cast<QWidget*>(lSelTyp_), static_cast<QWidget*>(sbtnAllTypes_)})
    control->setVisible(HasOption(options, voSeltyp));
  const TCatDisplayMode mode = CurrentCat() ? CurrentCat()->DisplayMode : cdmSelectItem;
  // When viewing or editing there is no selection to cancel, so the button reads as closing and
  // loses its hint.
  const bool closes = mode == cdmViewItems || mode == cdmEditItems;
  btnCancel_->setText(closes ? QStringLiteral("&Zamknij") : QStringLiteral("Anuluj"));
  btnCancel_->setToolTip(closes ? QString() : QStringLiteral("Anulowanie"));
  // Visibility has changed above, and the positions depend on it, so the controls are placed
  // again.
  LayoutForm();
}

// ---- arrangement ----

std::vector<QWidget*> TF_CatTree::WindowControls() const {
  // These are the controls that change parent with the arrangement. The description, the producer
  // edit, the labels and the picture are not listed and so stay in the item area.
  return {cbSelProducer_, sbtnAllProd_, cbSelTyp_,  sbtnAllTypes_, btnInfo_,
          btnDKman_,      btnHelp_,     btnCancel_, btnSelect_};
}

bool TF_CatTree::ControlsOnWindow() const { return DisplayMode() == cfdm_ListAll; }

void TF_CatTree::ArrangePanels() {
  QWidget* parent = ControlsOnWindow() ? static_cast<QWidget*>(this) : P_Bottom();
  for (QWidget* control : WindowControls()) {
    if (control->parentWidget() == parent) continue;
    // setParent hides the control, so its own state is read before and restored after; a control
    // switched off by the dialog options stays off.
    const bool shown = Shown(control);
    control->setParent(parent);
    control->setVisible(shown);
  }
  if (ControlsOnWindow()) {
    const bool filter = Shown(cbSelProducer_) || Shown(cbSelTyp_);
    // Reserves room below the panels for the button row and, if a filter is shown, the filter row.
    // With combos 21 high and buttons 25 high this is 23 + 25 + 4 = 52, or 29 without filters. It
    // is set before the base call so that the base arranges the panels with the new margin.
    BottomMargin = (filter ? kCatComboHeight + 2 : 0) + btnInfo_->height() + 4;
  } else {
    BottomMargin = 0;
  }
  TF_CatTreeForm::ArrangePanels();
  LayoutForm();
}

void TF_CatTree::LayoutForm() {
  TF_CatTreeForm::LayoutForm();
  if (ControlsOnWindow())
    LayoutOnWindow();
  else
    LayoutBottomPanel();
}

bool TF_CatTree::eventFilter(QObject* watched, QEvent* event) {
  // The visibility test matters because LayoutBottomPanel also moves the filters and buttons,
  // which belong to the window when the list takes all the space.
  if (watched == P_Bottom() && event->type() == QEvent::Resize && P_Bottom()->isVisible()) LayoutBottomPanel();
  return TF_CatTreeForm::eventFilter(watched, event);
}

// The order of the steps counts: each control is placed from the geometry of controls set before
// it, so moving a line up would make it use stale positions.
void TF_CatTree::LayoutBottomPanel() {
  QWidget* panel = P_Bottom();
  const int width = panel->width(), height = panel->height();
  label1_->move(4, 2);
  memOpis_->setGeometry(4, label1_->y() + label1_->height() + 2, std::max(0, width - 8), kMemoHeight);
  lProd_->move(4, memOpis_->y() + memOpis_->height() + 4);
  edProducer_->move(4, lProd_->y() + lProd_->height() + 2);
  sbProdInfo_->move(edProducer_->x() + edProducer_->width() + 2, edProducer_->y());
  const bool producerEdit = Shown(edProducer_);
  // The producer filter starts to the right of the producer edit and its button, or at the left
  // margin if the edit is hidden. With an edit 150 wide and a button 22 wide it starts at 4 + 150
  // + 22 + 4 = 180.
  const int filterLeft = edProducer_->x() + (producerEdit ? edProducer_->width() + sbProdInfo_->width() + 4 : 0);
  cbSelProducer_->setGeometry(filterLeft, sbProdInfo_->y() - 2,
                              std::max(0, width - filterLeft - sbtnAllProd_->width() - 8), kCatComboHeight);
  lSelProducer_->move(filterLeft, lProd_->y());
  sbtnAllProd_->move(cbSelProducer_->x() + cbSelProducer_->width(), cbSelProducer_->y());
  // If neither producer control is shown, the type label moves up into their row so that no gap
  // remains.
  if (!producerEdit && !Shown(cbSelProducer_))
    lSelTyp_->move(4, lProd_->y());
  else
    lSelTyp_->move(4, cbSelProducer_->y() + cbSelProducer_->height() + 2);
  cbSelTyp_->setGeometry(edProducer_->x(), lSelTyp_->y() + lSelTyp_->height() + 2,
                         std::max(0, width - sbtnAllTypes_->width() - 8), kCatComboHeight);
  sbtnAllTypes_->move(cbSelTyp_->x() + cbSelTyp_->width(), cbSelTyp_->y());
  // Without the type filter the information button takes the type label's row; otherwise it goes
  // below the type combo.
  const int infoTop = lSelTyp_->y() + (Shown(lSelTyp_) ? lSelTyp_->height() + cbSelTyp_->height() + 6 : 0);
  btnInfo_->move(width - 4 - btnInfo_->width(), infoTop);
  btnDKman_->move(btnInfo_->x(), Shown(btnInfo_) ? btnInfo_->y() + btnInfo_->height() + 2 : btnInfo_->y());
  // Help, cancel and select are stacked upwards from the lower edge, so they keep their place
  // there when the height changes.
  btnHelp_->move(width - 4 - btnHelp_->width(), height - 4 - btnHelp_->height());
  btnCancel_->move(btnHelp_->x(), btnHelp_->y() - 2 - btnCancel_->height());
  btnSelect_->move(btnHelp_->x(), btnCancel_->y() - 2 - btnSelect_->height());
  const int pictureTop = cbSelTyp_->y() + cbSelTyp_->height() + 6;
  // The picture may extend to 4 pixels before the nearest button column: it starts at x 4 and is
  // limit - 8 wide. The clamps to zero keep a small panel from giving a negative size.
  const int limit = Shown(btnInfo_) || Shown(btnDKman_) ? btnInfo_->x() : btnSelect_->x();
  picture_->setGeometry(cbSelTyp_->x(), pictureTop, std::max(0, limit - 8), std::max(0, height - 10 - pictureTop));
}

void TF_CatTree::LayoutOnWindow() {
  const int width = this->width(), height = this->height();
  // The filter row lies above the button row. With buttons 25 and combos 21 high it starts 51
  // pixels above the lower edge, just inside the 52 that ArrangePanels reserves.
  const int top = height - btnInfo_->height() - kCatComboHeight - 5;
  cbSelProducer_->setGeometry(2, top, kProducerFilterWidth, kCatComboHeight);
  sbtnAllProd_->move(cbSelProducer_->x() + cbSelProducer_->width(), top);
  // The type filter takes the remaining width, and starts at the left margin when the producer
  // filter is hidden.
  const int typeLeft = Shown(cbSelProducer_) ? sbtnAllProd_->x() + sbtnAllProd_->width() + 4 : 2;
  cbSelTyp_->setGeometry(typeLeft, top, std::max(0, width - sbtnAllTypes_->width() - 2 - typeLeft), kCatComboHeight);
  sbtnAllTypes_->move(cbSelTyp_->x() + cbSelTyp_->width(), top);
  const int row = height - 2 - btnInfo_->height();
  btnInfo_->move(2, row);
  btnDKman_->move(Shown(btnInfo_) ? btnInfo_->x() + btnInfo_->width() + 2 : 2, row);
  btnHelp_->move(width - 2 - btnHelp_->width(), row);
  btnCancel_->move(btnHelp_->x() - 2 - btnCancel_->width(), row);
  btnSelect_->move(btnCancel_->x() - 2 - btnSelect_->width(), row);
}

void TF_CatTree::UpdateMinimumSizes() {
  TF_CatTreeForm::UpdateMinimumSizes();
  // The producer edit and the producer filter share a row, so their widths add up; the type filter
  // has its own row, so the wider row wins. With buttons 22 and 60 wide the first gives 4 + 176 +
  // 264 = 444 and the second 60 + 8 + 340 = 408, so 444 holds. Fixed filter widths are used
  // because the combos' actual widths stretch with the panel.
  int width = 4;
  if (Shown(edProducer_)) width += sbProdInfo_->width() + 4 + edProducer_->width();
  if (Shown(cbSelProducer_)) width += sbtnAllProd_->width() + 4 + kProducerFilterWidth;
  if (Shown(cbSelTyp_)) width = std::max(width, sbtnAllTypes_->width() + 8 + kTypeFilterWidth);
  // The buttons stacked from Btn_Info down to Btn_Help, 2 pixels apart.
  const int infoTop = lSelTyp_->y() + (Shown(lSelTyp_) ? lSelTyp_->height() + cbSelTyp_->height() + 6 : 0);
  // The starting height comes from the type label's current position, so it reflects the last run
  // of LayoutBottomPanel.
  int height = infoTop + 4;
  for (const QWidget* button : {btnInfo_, btnDKman_, btnSelect_, btnCancel_, btnHelp_})
    if (Shown(button)) height += button->height() + 2;
  RaiseMinimumItemSize(width, height);
}

QSize TF_CatTree::MinimumClientSize() {
  QSize size = TF_CatTreeForm::MinimumClientSize();
  // Only with the controls on the window do they add to its least width; in the other modes
  // UpdateMinimumSizes accounts for them through the item area.
  if (!ControlsOnWindow()) return size;
  int buttons = 4;
  for (const QWidget* button : {btnInfo_, btnDKman_, btnSelect_, btnCancel_, btnHelp_})
    if (Shown(button)) buttons += button->width() + 2;
  int filters = 4;
  if (Shown(cbSelProducer_)) filters += sbtnAllProd_->width() + 2 + kProducerFilterWidth;
  if (Shown(cbSelTyp_)) filters += sbtnAllTypes_->width() + 2 + kTypeFilterWidth;
  // Buttons and filters form two separate rows, so the widest of the base width and both rows
  // decides. Five buttons of 75 need 4 + 5 * 77 = 389, while both filters with 60-wide buttons
  // need 4 + 262 + 402 = 668.
  size.setWidth(std::max({size.width(), buttons, filters}));
  return size;
}

}  // namespace hqz

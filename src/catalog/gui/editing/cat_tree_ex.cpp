#include "catalog/gui/editing/cat_tree_ex.h"

#include <QEvent>
#include <QPushButton>
#include <algorithm>

#include "catalog/gui/forms/cat_item_form.h"
#include "catalog/gui/lists/cat_filter_combos.h"
#include "catalog/gui/lists/cat_filtered_list.h"
#include "catalog/gui/trees/cat_edit_tree_list.h"
#include "core/gui/qt_canvas.h"
#include "records/gui/controls/qk_controls.h"
#include "shell/gui/actions.h"
#include "shell/shell_globals.h"

namespace hqz {
namespace {

void StyleFilter(TProdComboBox& combo, const char* name, const char* hint) {
  combo.setObjectName(QString::fromLatin1(name));
  combo.setToolTip(QString::fromUtf8(hint));
  combo.setMaxVisibleItems(16);
  QFont font = combo.font();
  font.setBold(true);
  font.setPixelSize(12);
  combo.setFont(font);
  combo.AutoFocusListBox = true;
}

QPushButton* NewButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->adjustSize();
  return button;
}

}  // namespace

TF_CatTreeEx::TF_CatTreeEx(QWidget* owner, TCatDlg* dialog)
    : TF_CatEditTreeForm(owner, dialog, false),
      sbtnAllProd_(new TQKSpeedButton(P_Left())),
      cbSelProducer_(new TProdComboBox(P_Left())),
      cbSelTyp_(new TTypesComboBox(this)),
      pSbtnAllTypes_(new TQKPanel(this)),
      sbtnAllTypes_(new TQKSpeedButton(pSbtnAllTypes_)),
      btnCloseInfo_(NewButton(this, "Btn_CloseInfo", "Ukryj charakterystykę")),
      btnSelect_(NewButton(this, "Btn_Select", "&Wybierz")),
      btnCancel_(NewButton(this, "Btn_Cancel", "Anuluj")),
      btnHelp_(NewButton(this, "Btn_Help", "Pomo&c")) {
  sbtnAllProd_->setObjectName(QStringLiteral("Sbtn_AllProd"));
  sbtnAllProd_->setToolTip(QStringLiteral("Wszyscy producenci."));
  sbtnAllProd_->resize(22, 22);
  StyleFilter(*cbSelProducer_, "CB_SelProducer", "Wybierz producenta elementów wyświetlanych w liście.");
  cbSelProducer_->SetCatTreeList(TL_Items());
  cbSelProducer_->SetAllItemsControl(sbtnAllProd_);
  StyleFilter(*cbSelTyp_, "CB_SelTyp", "Wybierz z listy typ elementów.");
  cbSelTyp_->SetCatTreeList(TL_Items());
  cbSelTyp_->SetAllItemsControl(sbtnAllTypes_);
  pSbtnAllTypes_->setObjectName(QStringLiteral("P_Sbtn_AllTypes"));
  pSbtnAllTypes_->BevelOuter = bvNone;
  sbtnAllTypes_->setObjectName(QStringLiteral("Sbtn_AllTypes"));
  sbtnAllTypes_->setToolTip(QStringLiteral("Zaznacza w liście wszystkie elementy."));
  sbtnAllTypes_->resize(22, 22);

  connect(btnCloseInfo_, &QPushButton::clicked, this, [this] { act_CloseInfo()->trigger(); });
  connect(act_CloseInfo(), &QAction::changed, this, [this] { PlaceButtons(); });
  connect(btnSelect_, &QPushButton::clicked, this, [this] { act_Select()->trigger(); });
  btnSelect_->setDefault(true);
  btnCancel_->setToolTip(QStringLiteral("Anulowanie"));
  connect(btnCancel_, &QPushButton::clicked, this, [this] { CloseModal(kModalCancel); });
  connect(btnHelp_, &QPushButton::clicked, this, [this] { SB_HelpClick(); });

  // In this window the commands of the list keep no short-cut of their own.
  for (QAction* action : {act_Delete(), act_Copy(), act_Paste(), act_Cut()}) action->setShortcut({});
  BottomMargin = btnCloseInfo_->height() + 4;
  BarPanelMargin = cbSelProducer_->sizeHint().height() + 4;
}

TF_CatTreeEx::~TF_CatTreeEx() = default;

void TF_CatTreeEx::CreateForDialog() {
  TF_CatEditTreeForm::CreateForDialog();
  ParentChanged();
}

void TF_CatTreeEx::PrepareList() {
  TF_CatEditTreeForm::PrepareList();
  const bool preset = !ProducerPreset.empty() && SelectedSymbol().empty();
  const int producer = preset ? cbSelProducer_->findText(ToQString(ProducerPreset)) : -1;
  cbSelProducer_->setCurrentIndex(producer >= 0 ? producer : cbSelProducer_->findText(QStringLiteral("Wszyscy")));
  cbSelTyp_->setCurrentIndex(cbSelTyp_->findText(QStringLiteral("Wszystkie")));
}

void TF_CatTreeEx::ApplyDialogSettings() {
  TF_CatEditTreeForm::ApplyDialogSettings();
  const TCatDlg* dialog = OpeningDialog();
  const TCatDisplayOptions options = dialog ? dialog->GetOptions() : TCatDlg::kDefaultOptions;
  const TCustomCat* cat = dialog ? dialog->GetCat() : nullptr;
  act_CloseInfo()->setVisible(HasOption(options, voInfoItemBtn) && !CatShownInDialog);
  producerFilter_ = HasOption(options, voSelProd);
  typeFilter_ = HasOption(options, voSeltyp);
  ShowFilters();
  const TCatDisplayMode mode = cat ? cat->DisplayMode : cdmSelectItem;
  cancelIsClose_ = mode == cdmViewItems || mode == cdmEditItems;
  btnCancel_->setText(cancelIsClose_ ? QStringLiteral("&Zamknij") : QStringLiteral("Anuluj"));
  if (Embedded()) DropMarginsWithoutTypeFilter();
  PlaceButtons();
}

void TF_CatTreeEx::ShowFilters() {
  cbSelProducer_->setVisible(producerFilter_);
  sbtnAllProd_->setVisible(producerFilter_);
  cbSelTyp_->setVisible(typeFilter_);
  pSbtnAllTypes_->setVisible(typeFilter_);
}

void TF_CatTreeEx::DropMarginsWithoutTypeFilter() {
  if (typeFilter_) return;
  BottomMargin = 0;
  BarPanelMargin = 0;
}

void TF_CatTreeEx::PlaceList(QWidget* panel) {
  TF_CatEditTreeForm::PlaceList(panel);
  if (!panel || panel->isHidden()) return;
  cbSelProducer_->setParent(panel);
  sbtnAllProd_->setParent(panel);
  const bool producer = producerFilter_;
  const int comboHeight = cbSelProducer_->sizeHint().height();
  const int producerWidth = std::min(200, panel->width() - sbtnAllProd_->width() - 3);
  const int top = panel->height() - comboHeight - 2;
  cbSelProducer_->setGeometry(2, top, std::max(0, producerWidth), comboHeight);
  sbtnAllProd_->setGeometry(cbSelProducer_->geometry().right() + 1, top, sbtnAllProd_->width(), comboHeight);
  if (panel == P_Top()) {
    cbSelTyp_->setParent(panel);
    const int left = producer ? sbtnAllProd_->x() + sbtnAllTypes_->width() + 4 : 2;
    cbSelTyp_->setGeometry(left, top, std::max(0, panel->width() - left - sbtnAllTypes_->width() - 2), comboHeight);
  } else {
    cbSelTyp_->setParent(this);
    cbSelTyp_->setGeometry(2, height() - comboHeight - 2, 340, comboHeight);
  }
  pSbtnAllTypes_->setParent(cbSelTyp_->parentWidget());
  pSbtnAllTypes_->setGeometry(cbSelTyp_->geometry().right() + 1, cbSelTyp_->y(), sbtnAllTypes_->width(),
                              cbSelTyp_->height());
  sbtnAllTypes_->setGeometry(0, 0, sbtnAllTypes_->width(), cbSelTyp_->height());
  // A widget moved to another parent is hidden until shown again.
  ShowFilters();
  cbSelProducer_->raise();
  sbtnAllProd_->raise();
  cbSelTyp_->raise();
  pSbtnAllTypes_->raise();
}

void TF_CatTreeEx::UpdateCommandGroups() {
  TF_CatEditTreeForm::UpdateCommandGroups();
  PlaceButtons();
}

bool TF_CatTreeEx::Embedded() const { return Showing() == TCatFormShowing::Embedded || IsInMDIChild(); }

void TF_CatTreeEx::PlaceButtons() {
  const bool embedded = Embedded();
  btnCloseInfo_->setVisible(!embedded && act_CloseInfo()->isVisible());
  btnSelect_->setVisible(!embedded && act_Select()->isVisible());
  btnCancel_->setVisible(!embedded);
  btnHelp_->setVisible(!embedded);
  const int comboHeight = typeFilter_ ? cbSelTyp_->height() : 0;
  const int top = height() - 2 - std::max(comboHeight, btnCloseInfo_->height());
  int left = 2;
  if (DisplayMode() == cfdm_ListLeft && typeFilter_) left += sbtnAllTypes_->width() + 2 + cbSelTyp_->width();
  btnCloseInfo_->move(left, top);
  int right = width() - 2;
  for (QPushButton* button : {btnHelp_, btnCancel_, btnSelect_}) {
    if (button->isHidden()) continue;
    button->move(right - button->width(), top);
    right = button->x() - 2;
  }
  for (QPushButton* button : {btnCloseInfo_, btnSelect_, btnCancel_, btnHelp_}) button->raise();
}

QSize TF_CatTreeEx::MinimumClientSize() {
  QSize size = TF_CatEditTreeForm::MinimumClientSize();
  int buttons = 0;
  for (QPushButton* button : {btnCloseInfo_, btnSelect_, btnCancel_, btnHelp_})
    if (!button->isHidden()) buttons += button->width() + 2;
  const int types = typeFilter_ ? sbtnAllTypes_->width() + 2 + 340 : 0;
  int width = size.width();
  if (DisplayMode() == cfdm_ListLeft) {
    width = std::max(width, 4 + types + buttons);
  } else {
    const int producer = producerFilter_ ? sbtnAllProd_->width() + 2 + 200 : 0;
    width = std::max({width, 4 + buttons, 4 + producer + types});
  }
  size.setWidth(width);
  return size;
}

void TF_CatTreeEx::resizeEvent(QResizeEvent* event) {
  TF_CatEditTreeForm::resizeEvent(event);
  PlaceButtons();
}

void TF_CatTreeEx::changeEvent(QEvent* event) {
  TF_CatEditTreeForm::changeEvent(event);
  if (event->type() == QEvent::ParentChange && Embedded() != wasEmbedded_) {
    wasEmbedded_ = Embedded();
    ParentChanged();
  }
}

void TF_CatTreeEx::ParentChanged() {
  if (!Embedded()) return;
  PlaceButtons();
  DropMarginsWithoutTypeFilter();
  ArrangePanels();
}

void TF_CatTreeEx::FirstActivation() {
  TF_CatEditTreeForm::FirstActivation();
  act_Insert()->setShortcut({});
  act_Delete()->setShortcut({});
}

}  // namespace hqz

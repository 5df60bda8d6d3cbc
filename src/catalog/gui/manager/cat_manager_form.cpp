/*
 * Lets the user assemble a list of chosen catalogue items from the available ones. Activating the
 * window fills both lists: the chosen one from the request's working list, the available one from
 * the catalogue through the type and producer filters. Copying and deleting change only the rows
 * on screen; Select and Ok write them back through StoreChosenRows before they close. Rows and
 * items are matched by text, so FindItem turns a row into the item kept in current_ or stored.
 * List changes and clicks lead to UpdateActions, which derives the enabled actions and the counter
 * from the widgets' present state.
 */
#include "catalog/gui/manager/cat_manager_form.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "catalog/cats/cat_item.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/dialogs/cat_manager_dlg.h"
#include "catalog/gui/lists/cat_filter_combos.h"
#include "catalog/gui/lists/cat_list_box.h"
#include "controls/gui/edits/qk_edit.h"
#include "controls/gui/edits/qk_memo.h"
#include "core/base/core_globals.h"
#include "core/gui/qt_canvas.h"
#include "core/messages/message_box.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "shell/shell_globals.h"

namespace hqz {
namespace {

constexpr int kHelpContext = 62150;
constexpr int kTextLimitReached = 1789;           // " maks."
constexpr uint32_t kMsgChosenLimit = 0x00030807;  // 198663: at most %D chosen items

// The manager's lists reach the rows of a catalogue list box.
class TManagerListBox : public TCatListBox {
 public:
  using TCatListBox::TCatListBox;
  using TCustomCatListBox::DoChangeItem;
  using TCustomCatListBox::RowOfText;
  using TCustomCatListBox::RowText;

  // A row of the text and its item; a catalogue list keeps no row without item.
  void InsertEntry(int32_t row, const std::string& text, TCatItem* item) {
    // A working-list text that FindItem cannot resolve arrives here with a null item and gets no
    // row, so it is also missing from what StoreChosenRows later writes.
    if (item) InsertRow(row, *item, text);
  }
  bool HasCurrentRow() const { return count() > 0 && currentRow() >= 0 && currentRow() < count(); }
};

// The cast holds because source_ and dest_ are both created by NewList as TManagerListBox; a list
// made any other way must not be passed in.
TManagerListBox* Rows(TCatListBox* list) { return static_cast<TManagerListBox*>(list); }

TManagerListBox* NewList(QWidget* parent, const char* name, const char* hint) {
  auto* list = new TManagerListBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  // The hints passed in start with a '|', which mid(1) cuts off: "|Lista z ..." is shown as "Lista
  // z ...". A hint without that mark would lose its first letter.
  list->setToolTip(QString::fromUtf8(hint).mid(1));
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->SetSorted(true);
  list->ItemHeight = kCatListRowHeight;
  list->setDragEnabled(true);
  list->setAcceptDrops(true);
  list->setDragDropMode(QAbstractItemView::DragDrop);
  list->NeedAllItemData = true;
  return list;
}

QLabel* NewLabel(QWidget* parent, const char* name, const char* text) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

// With an action, the button copies its text and tooltip once, triggers it on a click and follows
// its enabled state from the next change on. With a null action the caller sets the text and
// connects the click.
QPushButton* NewButton(QWidget* parent, const char* name, QAction* action) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  if (action) {
    button->setText(action->text());
    button->setToolTip(action->toolTip());
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
  }
  return button;
}

}  // namespace

TF_CatManager::TF_CatManager(QWidget* owner, const TCatManagerWindowRequest& request)
    : TdxBar_Form(owner), request_(request), cat_(request.Cat) {
  setObjectName(QStringLiteral("F_CatManager"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setWindowTitle(ToQString(request.Caption));
  StorePlacement = request.Dialog && request.Dialog->StoreSize;
  // The widget and action pointers have no initial values, so BuildControls must create them
  // before UpdateActions reads them. The lists are not filled here; that waits for the window's
  // activation.
  BuildControls(request);
  UpdateActions();
}

TF_CatManager::~TF_CatManager() = default;

void TF_CatManager::BuildControls(const TCatManagerWindowRequest& request) {
  auto newAction = [this](const char* name, const char* caption, const char* hint, const QKeySequence& keys) {
    auto* action = new QAction(QString::fromUtf8(caption), this);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(QString::fromUtf8(hint));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only when its action belongs to a widget; adding it to the window makes the
    // keys work without opening a popup menu.
    addAction(action);
    return action;
  };
  copy_ = newAction("act_Copy", "&Kopiuj", "Kopiuje zaznaczone symbole z lewej do prawej listy.",
                    QKeySequence(Qt::CTRL | Qt::Key_C));
  delete_ = newAction("act_Delete", "&Usuń", "Usuwa zaznaczone symbole z prawej listy.", QKeySequence(Qt::Key_Delete));
  info_ =
      newAction("act_Info", "C&harakterystyka ...",
                "Wyświetla charakterystykę elementu wskazanego w lewej lub prawej liście.", QKeySequence(Qt::Key_F1));
  prodInfo_ = newAction("act_ProdInfo", "Informacja o producencie ...", "Informacja o producencie.",
                        QKeySequence(Qt::CTRL | Qt::Key_I));
  selectAll_ = newAction("act_SelectAll", "Zaznacz wszystkie", "", QKeySequence(Qt::CTRL | Qt::Key_A));
  select_ = newAction("act_Select", "Wybierz", "Wybiera element wskazany w liście.", QKeySequence(Qt::Key_Return));
  connect(copy_, &QAction::triggered, this, [this] { Copy(); });
  connect(delete_, &QAction::triggered, this, [this] { Delete(); });
  connect(info_, &QAction::triggered, this, [this] {
    if (current_) current_->ShowInformation(nullptr);
  });
  connect(prodInfo_, &QAction::triggered, this, [this] {
    if (current_) current_->ShowProducerInfo(nullptr);
  });
  connect(selectAll_, &QAction::triggered, this, [this] { SelectAllChosen(); });
  connect(select_, &QAction::triggered, this, [this] { Select(); });

  lSource_ = NewLabel(this, "L_Source", "Dostępne elementy");
  if (!request.SourceCaption.empty()) lSource_->setText(ToQString(request.SourceCaption));
  // Placeholder until SourceFilled writes the number of available rows.
  lAvEl_ = NewLabel(this, "L_AvEl", "999");
  source_ = NewList(this, "LB_Source", "|Lista z symbolami dostępnych elementów.");
  lDest_ = NewLabel(this, "L_Dest", "Wybrane elementy");
  if (!request.DestCaption.empty()) lDest_->setText(ToQString(request.DestCaption));
  lSelEl_ = NewLabel(this, "L_SelEl", "999");
  dest_ = NewList(this, "LB_Dest", "|Lista z symbolami wybranych elementów.");
  auto* descriptionLabel = NewLabel(this, "Label1", "Opis:");
  memo_ = new TQKMemo(this);
  memo_->setObjectName(QStringLiteral("Mem_Opis"));
  memo_->setReadOnly(true);
  memo_->setToolTip(QString::fromUtf8("Opis wybranego elementu."));
  auto* producerLabel = NewLabel(this, "L_Producer", "Producent:");
  producer_ = new TQKEdit(this);
  producer_->setObjectName(QStringLiteral("ED_Producer"));
  producer_->setReadOnly(true);
  producer_->setToolTip(QString::fromUtf8("Symbol producenta wybranego elementu."));
  prodInfoButton_ = new QToolButton(this);
  prodInfoButton_->setObjectName(QStringLiteral("SB_ProdInfo"));
  prodInfoButton_->setDefaultAction(prodInfo_);
  auto* selProdLabel = NewLabel(this, "L_SelProd", "Wybrany &producent:");
  producers_ = new TProdComboBox(this);
  producers_->setObjectName(QStringLiteral("CB_Producers"));
  producers_->setToolTip(QString::fromUtf8("Wybierz producenta urządzeń wyświetlanych w lewej liście."));
  auto* allProducers = new QToolButton(this);
  allProducers->setObjectName(QStringLiteral("Sbtn_AllProd"));
  allProducers->setToolTip(QString::fromUtf8("Wszyscy"));
  selProdLabel->setBuddy(producers_);
  auto* selTypLabel = NewLabel(this, "L_SelTyp", "&Typ urządzenia:");
  types_ = new TTypesComboBox(this);
  types_->setObjectName(QStringLiteral("CB_Typ"));
  types_->setToolTip(QString::fromUtf8("Wybierz typ urządzeń wyświetlanych w lewej liście."));
  auto* allTypes = new QToolButton(this);
  allTypes->setObjectName(QStringLiteral("Sbtn_AllTypes"));
  allTypes->setToolTip(QString::fromUtf8("Wszystkie"));
  selTypLabel->setBuddy(types_);

  // Both lists share one description memo and one producer field. UpdateActions reads the producer
  // field to decide whether producer information can be asked for.
  source_->SetMemoOpis(memo_);
  source_->SetEditProducer(producer_);
  dest_->SetMemoOpis(memo_);
  dest_->SetEditProducer(producer_);
  // Both combos act on the available list only; the chosen list is not tied to any filter.
  producers_->SetCatListBox(source_);
  producers_->SetAllItemsControl(allProducers);
  producers_->AutoFocusListBox = true;
  types_->SetCatListBox(source_);
  types_->SetAllItemsControl(allTypes);
  types_->SetProdComboBox(producers_);
  types_->AutoFocusListBox = true;

  copyButton_ = NewButton(this, "Btn_Copy", copy_);
  delButton_ = NewButton(this, "Btn_Del", delete_);
  infoButton_ = NewButton(this, "Btn_Info", info_);
  // Built without the action on purpose of state: bound to select_, the button would be disabled
  // along with it, while UpdateActions keeps this one enabled.
  selectButton_ = NewButton(this, "Btn_Select", nullptr);
  selectButton_->setText(select_->text());
  selectButton_->setToolTip(select_->toolTip());
  selectButton_->setDefault(true);
  openButton_ = NewButton(this, "Btn_Open", nullptr);
  openButton_->setText(QString::fromUtf8("Otwórz"));
  openButton_->setToolTip(QString::fromUtf8("Otwiera nowy plik."));
  okButton_ = NewButton(this, "Btn_OK", nullptr);
  okButton_->setText(QStringLiteral("OK"));
  cancelButton_ = NewButton(this, "Btn_Cancel", nullptr);
  cancelButton_->setText(QStringLiteral("Anuluj"));
  helpButton_ = NewButton(this, "Btn_Help", nullptr);
  helpButton_->setText(QStringLiteral("Pomo&c"));
  // Btn_Select closes with OK even when the action found nothing to choose.
  connect(selectButton_, &QPushButton::clicked, this, [this] {
    // Select closes the window itself when it finds a row; the visibility test leaves the second
    // close for the case where it returned early.
    Select();
    if (isVisible()) CloseModal(kModalOk);
  });
  connect(openButton_, &QPushButton::clicked, this, [this] { Open(); });
  connect(okButton_, &QPushButton::clicked, this, [this] { Ok(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { CloseModal(kModalCancel); });
  connect(helpButton_, &QPushButton::clicked, this, [] {
    if (ShellGlobals().ShowHelpContext) ShellGlobals().ShowHelpContext(kHelpContext);
  });

  sourceMenu_ = new QMenu(this);
  sourceMenu_->setObjectName(QStringLiteral("PM_Source"));
  sourceMenu_->addAction(copy_);
  sourceMenu_->addSeparator();
  sourceMenu_->addAction(select_);
  sourceMenu_->addSeparator();
  sourceMenu_->addAction(info_);
  sourceMenu_->addAction(prodInfo_);
  destMenu_ = new QMenu(this);
  destMenu_->setObjectName(QStringLiteral("PM_Dest"));
  destMenu_->addAction(delete_);
  destMenu_->addSeparator();
  destMenu_->addAction(select_);
  destMenu_->addAction(selectAll_);
  destMenu_->addSeparator();
  destMenu_->addAction(info_);
  destMenu_->addAction(prodInfo_);
  for (TCatListBox* list : {source_, dest_}) {
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    QMenu* menu = list == source_ ? sourceMenu_ : destMenu_;
    // For a scroll area Qt reports this position in viewport coordinates, so it is mapped from the
    // viewport and not from the list itself.
    connect(list, &QWidget::customContextMenuRequested, this,
            [list, menu](const QPoint& at) { menu->popup(list->viewport()->mapToGlobal(at)); });
    // Both objects are watched because focus events reach the list, while drag and drop events
    // reach its viewport.
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
  }
  // A refill, for instance after a filter change, replaces the rows, so the counter and current_
  // have to be worked out again.
  source_->OnListUpdateEnd = [this](TCustomCatListBox&) { SourceFilled(); };
  // Both signals are needed: clicking the row that is already current changes no row, yet must
  // bring current_ back from the chosen list, while moving by keyboard sends no click.
  connect(source_, &QListWidget::itemClicked, this, [this] { SourceClick(); });
  connect(source_, &QListWidget::currentRowChanged, this, [this] { SourceClick(); });
  connect(source_, &QListWidget::itemSelectionChanged, this, [this] { UpdateActions(); });
  connect(dest_, &QListWidget::itemClicked, this, [this] { DestClick(); });
  connect(dest_, &QListWidget::itemSelectionChanged, this, [this] { UpdateActions(); });
  // A double click goes through a button, so a disabled button blocks it as well. isVisibleTo
  // tells whether the request hid Btn_Select; if it did, the double click copies instead.
  connect(source_, &QListWidget::itemDoubleClicked, this,
          [this] { (selectButton_->isVisibleTo(this) ? selectButton_ : copyButton_)->click(); });
  connect(dest_, &QListWidget::itemDoubleClicked, this, [this] { delButton_->click(); });

  // What the dialog asks for.
  openButton_->setVisible(request.OpenButton);
  selectButton_->setVisible(request.SelectButton);
  infoButton_->setVisible(request.InfoButton);
  info_->setEnabled(request.InfoButton);
  prodInfoButton_->setVisible(request.ProducerInfo);
  producerLabel->setVisible(request.Producer);
  producer_->setVisible(request.Producer);
  selProdLabel->setVisible(request.SelectProducer);
  producers_->setVisible(request.SelectProducer);
  allProducers->setVisible(request.SelectProducer);
  selTypLabel->setVisible(request.SelectType);
  types_->setVisible(request.SelectType);
  allTypes->setVisible(request.SelectType);

  // Three columns: the available list, the buttons, the chosen list. The filters, the memo, the
  // producer row and the closing buttons span all three.
  auto* grid = new QGridLayout(this);
  auto* filters = new QGridLayout;
  filters->addWidget(selProdLabel, 0, 0);
  filters->addWidget(producers_, 0, 1);
  filters->addWidget(allProducers, 0, 2);
  filters->addWidget(selTypLabel, 1, 0);
  filters->addWidget(types_, 1, 1);
  filters->addWidget(allTypes, 1, 2);
  grid->addLayout(filters, 0, 0, 1, 3);
  auto* sourceHead = new QHBoxLayout;
  sourceHead->addWidget(lSource_);
  sourceHead->addStretch();
  sourceHead->addWidget(lAvEl_);
  auto* destHead = new QHBoxLayout;
  destHead->addWidget(lDest_);
  destHead->addStretch();
  destHead->addWidget(lSelEl_);
  grid->addLayout(sourceHead, 1, 0);
  grid->addLayout(destHead, 1, 2);
  grid->addWidget(source_, 2, 0);
  auto* middle = new QVBoxLayout;
  middle->addStretch();
  for (QPushButton* b : {copyButton_, delButton_, infoButton_, selectButton_, openButton_}) middle->addWidget(b);
  middle->addStretch();
  grid->addLayout(middle, 2, 1);
  grid->addWidget(dest_, 2, 2);
  grid->addWidget(descriptionLabel, 3, 0);
  grid->addWidget(memo_, 4, 0, 1, 3);
  auto* producerRow = new QHBoxLayout;
  producerRow->addWidget(producerLabel);
  producerRow->addWidget(producer_, 1);
  producerRow->addWidget(prodInfoButton_);
  grid->addLayout(producerRow, 5, 0, 1, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {okButton_, cancelButton_, helpButton_}) buttons->addWidget(b);
  grid->addLayout(buttons, 6, 0, 1, 3);
  memo_->setMaximumHeight(70);
  resize(560, 480);
}

TCatItem* TF_CatManager::FindItem(const std::string& symbol) const {
  return cat_ ? cat_->FindByDisplaySymbol(symbol, true) : nullptr;
}

void TF_CatManager::UpdateActions() {
  auto hasSelected = [](const TCatListBox* list) { return !list->selectedItems().isEmpty(); };
  // Select works on a current row, copying and deleting on selected rows. Qt keeps the two apart:
  // a row can be current without being selected.
  select_->setEnabled(Rows(source_)->HasCurrentRow() || Rows(dest_)->HasCurrentRow());
  selectButton_->setEnabled(true);
  copy_->setEnabled(hasSelected(source_));
  delete_->setEnabled(hasSelected(dest_));
  info_->setEnabled(current_ != nullptr);
  prodInfo_->setEnabled(!IsBlankStr(producer_->Text()));
  const int32_t chosen = dest_->count();
  QString text = QString::number(chosen);
  QPalette palette = lSelEl_->palette();
  // Set back to black first, so that the label loses its red once rows are deleted and the count
  // falls below the limit.
  palette.setColor(QPalette::WindowText, Qt::black);
  // A limit of 0 or less means no limit. With a limit of 5, four chosen rows show a black "4"; the
  // fifth turns the label red and adds the limit text. Copying stays enabled at the limit, and
  // Copy reports it.
  if (request_.SelNoLimit > 0 && chosen >= request_.SelNoLimit) {
    text += ToQString(LoadStr(kTextLimitReached));
    palette.setColor(QPalette::WindowText, Qt::red);
  }
  lSelEl_->setText(text);
  lSelEl_->setPalette(palette);
}

void TF_CatManager::ActivateLists() {
  // The chosen list holds items of the catalogue: it takes it first (its own
  // fill is replaced at once by the working list).
  dest_->SetCat(cat_);
  // Sorting is off during the refill, so that the working list's order decides where rows go; the
  // former setting comes back afterwards.
  const bool sorted = dest_->GetSorted();
  dest_->SetSorted(false);
  dest_->clear();
  // Without a working list the chosen list simply starts empty. An entry that carries no item is
  // looked up by its text.
  if (request_.List)
    for (const TCatAuxEntry& entry : *request_.List)
      Rows(dest_)->InsertEntry(-1, entry.Text, entry.Item ? entry.Item : FindItem(entry.Text));
  dest_->SetSorted(sorted);
  const TIntSet* types = request_.Dialog ? &request_.Dialog->ItemTypes() : nullptr;
  types_->SetTypes(types);
  types_->SetCat(cat_);
  // A list that already has this catalogue is not given it again on a later activation. The type
  // filter goes in first, so that the fill brought by SetCat already respects it.
  if (source_->GetCat() != cat_) {
    source_->SetTypeFilter(types);
    source_->SetCat(cat_);
  }
  if (producers_->count() > 0) producers_->setCurrentIndex(0);
  if (types_->count() > 0) types_->setCurrentIndex(0);
  // Moving the focus across both lists lets the event filter run DestEntered and then
  // SourceEntered. The lines after it set the same end state directly, so the available list
  // counts as last used even when Qt sends no focus event.
  dest_->setFocus();
  source_->setFocus();
  lastList_ = source_;
  Rows(source_)->DoChangeItem(source_->currentRow());
  SourceFilled();
}

void TF_CatManager::SourceFilled() {
  lAvEl_->setText(QString::number(source_->count()));
  SourceClick();
}

void TF_CatManager::SourceClick() {
  // With no current row current_ becomes null, which makes UpdateActions disable the information
  // action.
  current_ = source_->count() == 0 || source_->currentRow() < 0
                 ? nullptr
                 : FindItem(Rows(source_)->RowText(source_->currentRow()));
  UpdateActions();
}

void TF_CatManager::DestClick() {
  if (dest_->count() > 0) {
    // Qt gives -1 when no row is current; the clamp turns that into row 0. The count test above
    // must stay, because std::clamp is undefined when its upper bound is below the lower one.
    // NoUpdate moves the current row without touching the selection. With an empty list current_
    // keeps its value.
    const int32_t row = std::clamp(dest_->currentRow(), 0, dest_->count() - 1);
    if (row != dest_->currentRow()) dest_->setCurrentRow(row, QItemSelectionModel::NoUpdate);
    current_ = FindItem(Rows(dest_)->RowText(row));
  }
  UpdateActions();
}

void TF_CatManager::SourceEntered() {
  // Repeated on entry although the row did not change, because the other list may have been the
  // last to fill the shared memo and producer field. lastList_ tells Select which list to prefer.
  Rows(source_)->DoChangeItem(source_->currentRow());
  lastList_ = source_;
}

void TF_CatManager::DestEntered() {
  // Goes first because it makes sure a non-empty list has a current row, which the next call then
  // reads.
  DestClick();
  Rows(dest_)->DoChangeItem(dest_->currentRow());
  lastList_ = dest_;
}

// Copies the selected available rows in their order, leaving out texts already chosen. Rows that
// went in before the limit was hit stay. The drop handler calls this too, so dragging and the
// button give the same result.
void TF_CatManager::Copy() {
  TWaitCursorScope wait;
  TManagerListBox* source = Rows(source_);
  TManagerListBox* dest = Rows(dest_);
  const bool sorted = dest->GetSorted();
  // Sorting is off so that the position worked out below, and not the sort, places each row during
  // the loop.
  dest->SetSorted(false);
  for (int32_t i = 0; i < source->count(); ++i) {
    if (!source->item(i)->isSelected()) continue;
    const std::string text = source->RowText(i);
    // Duplicates are passed over before the limit is tested, so copying rows that are all chosen
    // already gives no message even in a full list.
    if (dest->RowOfText(text) >= 0) continue;
    // With a limit of 3 and two rows chosen, the first new row goes in; the second shows the
    // message once and ends the loop.
    if (request_.SelNoLimit > 0 && dest->count() >= request_.SelNoLimit) {
      ShowErrorId(kMsgChosenLimit, {request_.SelNoLimit});
      break;
    }
    // Before the first chosen row that comes later in the available list.
    int32_t at = -1;
    // Example: available A, B, C, D, chosen A, D, copying C (i = 2). A stands at 0 and is passed
    // over, D stands at 3, so C goes in at 1 and gives A, C, D. A chosen text absent from the
    // available list yields a negative row and never stops the search. If no later row is found,
    // -1 is passed on.
    for (int32_t d = 0; d < dest->count() && at < 0; ++d)
      if (source->RowOfText(dest->RowText(d)) > i) at = d;
    dest->InsertEntry(at, text, source->ItemAt(i));
  }
  dest->SetSorted(sorted);
  UpdateActions();
}

void TF_CatManager::Delete() {
  int32_t first = -1;
  // Runs backwards so that taking a row out does not shift those still to be tested; first
  // therefore ends as the lowest removed row.
  for (int32_t i = dest_->count() - 1; i >= 0; --i)
    if (dest_->item(i)->isSelected()) {
      // takeItem hands the row over to the caller, so it must be deleted here.
      delete dest_->takeItem(i);
      first = i;
    }
  if (dest_->count() > 0) {
    // The row that moved up into the gap becomes current, or the last one if there is none. Of
    // five rows, deleting 1 and 3 leaves three and gives row 1, min(1, 2); deleting only row 4
    // leaves four and gives row 3.
    const int32_t row = first < 0 ? 0 : std::min(first, dest_->count() - 1);
    dest_->clearSelection();
    dest_->setCurrentRow(row);
  }
  DestClick();
  UpdateActions();
}

void TF_CatManager::SelectAllChosen() { dest_->SelectAll(); }

void TF_CatManager::Select() {
  auto qualifies = [](TCatListBox* list) { return list && Rows(list)->HasCurrentRow(); };
  // The list entered last wins if it has a current row, then the chosen list, then the available
  // one. The helper accepts null because lastList_ is unset until a list has been activated or
  // entered.
  TCatListBox* list = qualifies(lastList_) ? lastList_
                      : qualifies(dest_)   ? dest_
                      : qualifies(source_) ? source_
                                           : nullptr;
  if (!list) return;
  const int32_t row = list->currentRow();
  chosen_ = Rows(list)->RowText(row);
  // A row picked in the available list also joins the chosen rows, unless its text is there or the
  // limit is reached. At the limit its symbol is still reported through chosen_, but no row is
  // added.
  if (list == source_ && Rows(dest_)->RowOfText(chosen_) < 0 &&
      !(request_.SelNoLimit > 0 && dest_->count() >= request_.SelNoLimit))
    Rows(dest_)->InsertEntry(-1, chosen_, source_->ItemAt(row));
  StoreChosenRows();
  CloseModal(kModalOk);
}

void TF_CatManager::Ok() {
  // Cleared so that the caller can tell plain OK, with an empty symbol, from a pick made by
  // Select.
  chosen_.clear();
  StoreChosenRows();
  CloseModal(kModalOk);
}

void TF_CatManager::Open() {
  cat_ = request_.Dialog && request_.Dialog->GetCat() ? request_.Dialog->GetCat() : request_.Cat;
  types_->SetCat(cat_);
}

void TF_CatManager::StoreChosenRows() {
  // request_ is the window's own copy, but its List refers to the caller's working list, so the
  // writes below are what the caller sees. Items are looked up again by text; without a list there
  // is nothing to store.
  if (!request_.List) return;
  request_.List->clear();
  for (int32_t i = 0; i < dest_->count(); ++i) {
    const std::string text = Rows(dest_)->RowText(i);
    request_.List->push_back({text, FindItem(text)});
  }
}

bool TF_CatManager::event(QEvent* event) {
  // The lists are filled here and not in the constructor, before the base class handles the
  // activation.
  if (event->type() == QEvent::WindowActivate) ActivateLists();
  return TdxBar_Form::event(event);
}

void TF_CatManager::closeEvent(QCloseEvent* event) { TdxBar_Form::closeEvent(event); }

bool TF_CatManager::eventFilter(QObject* watched, QEvent* event) {
  const bool onSource = watched == source_ || watched == source_->viewport();
  const bool onDest = watched == dest_ || watched == dest_->viewport();
  if (!onSource && !onDest) return TdxBar_Form::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusIn:
      // Focus changes are only noted: the event still goes on to the base filter and the list.
      if (watched == source_) SourceEntered();
      if (watched == dest_) DestEntered();
      break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // Only from the other list.
      auto* drag = static_cast<QDragMoveEvent*>(event);
      // source() is null for a drag that began in another application, so such drags are refused
      // along with drags inside one list.
      const QObject* from = drag->source();
      const bool accepted = onSource ? from == dest_ : from == source_;
      if (accepted)
        drag->acceptProposedAction();
      else
        drag->ignore();
      // Returning true keeps the event from the list, whose own drag handling would otherwise
      // answer it.
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      // A drop acts on the rows selected in the list the drag came from; the drop position and the
      // dragged data are not used.
      if (onDest && drop->source() == source_) Copy();
      if (onSource && drop->source() == dest_) Delete();
      // Copy or Delete has already done the work. Reporting a move would make Qt's item view
      // remove the dragged rows from the source list by itself.
      drop->setDropAction(Qt::IgnoreAction);
      drop->accept();
      return true;
    }
    default: break;
  }
  return TdxBar_Form::eventFilter(watched, event);
}

TCatWindowResult RunCatManagerForm(QWidget* owner, const TCatManagerWindowRequest& request) {
  TF_CatManager window(owner, request);
  TCatWindowResult result;
  result.ModalResult = window.ShowModal();
  // Read while the window still exists; empty when it was closed by OK.
  result.Symbol = window.ChosenSymbol();
  return result;
}

}  // namespace hqz

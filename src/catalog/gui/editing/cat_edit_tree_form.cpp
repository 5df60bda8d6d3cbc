/*
 * Adds editing to the catalogue tree window: the edit commands, a menu of item classes to insert,
 * the item form embedded below the list, and the error and help panels. Each command is an action
 * bound to the editing tree list, and the bar buttons and pop-up entries hang on these actions. A
 * change of the focused item goes through TL_ItemsChangeItem, which asks the catalogue for a form,
 * to ShowCatItemForm, which swaps the embedded one. Pending edits are committed before a tab
 * change, and before a close unless a modal run was cancelled. The insert-before mode is global,
 * so a switch in one window updates the other open ones.
 */
#include "catalog/gui/editing/cat_edit_tree_form.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <algorithm>

#include "catalog/cats/cat_item.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/gui/forms/cat_item_form.h"
#include "catalog/gui/forms/cat_item_form_factory.h"
#include "catalog/gui/trees/cat_edit_tree_list.h"
#include "controls/gui/fields/db_panels.h"
#include "controls/gui/popups/error_list_pull_down.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/trees/tree_list_node.h"
#include "core/base/core_globals.h"
#include "core/gui/image_helpers.h"
#include "core/gui/qt_canvas.h"
#include "core/settings/config_store.h"
#include "records/fields/field_lookup.h"
#include "records/gui/controls/qk_controls.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_item.h"
#include "shell/errors_module.h"
#include "shell/gui/actions.h"
#include "shell/gui/dm_actions.h"
#include "shell/shell_globals.h"

namespace hqz {
namespace {

constexpr char kInsertSection[] = "TreeList";
constexpr char kInsertIdent[] = "InsertNewItemBefore";
constexpr int kUserFamilyStore = 1;

// The object made is a TActionBase although a QAction is returned; the static casts in
// BuildEditCommands rely on that. Without a hint the caption serves as the tool tip and the status
// tip stays empty.
QAction* NewAction(QObject* owner, const char* name, const QString& caption, const QString& hint = {}) {
  auto* action = new TActionBase(owner);
  action->setObjectName(QString::fromLatin1(name));
  action->setText(caption);
  action->setToolTip(hint.isEmpty() ? caption : hint);
  action->setStatusTip(hint);
  return action;
}

}  // namespace

void ReadInsertNewItemBefore() {
  TCoreGlobals& g = CoreGlobals();
  // The current value goes in as the default, so a setting that was never stored leaves the mode
  // as it is.
  g.InsertNewItemBefore = ConfigReadBool(kInsertSection, kInsertIdent, kUserFamilyStore, g.InsertNewItemBefore);
}

void WriteInsertNewItemBefore() {
  ConfigWriteBool(CoreGlobals().InsertNewItemBefore, kInsertSection, kInsertIdent, kUserFamilyStore);
}

TF_CatEditTreeForm::TF_CatEditTreeForm(QWidget* owner, TCatDlg* dialog, bool editInEditGroup)
    : TF_CustomCatTreeForm(owner, dialog),
      items_(new TCatEditTreeList(P_Left())),
      pError_(new TQKDBPanel(this)),
      sbtnErrList_(new TQKSpeedButton(pError_)),
      speedButton1_(new TQKSpeedButton(pError_)),
      pHelp_(new TQKPanel(this)),
      sbHelp_(new TQKSpeedButton(pHelp_)),
      pmInsert_(new QMenu(this)) {
  items_->setObjectName(QStringLiteral("TL_Items"));
  items_->NeedAllItemData = true;
  items_->SetMinRowHeight(20);
  items_->SetMaxDisplayLevel(32768);
  items_->hide();
  SetTreeList(items_);
  // The editing list hands every current item to the catalogue itself, so
  // that the catalogue's module binds the item form's fields to it.
  items_->OnCatWindow = false;
  items_->OnChangeItem = [this](TCustomCatTreeList&, TCatItem*) { TL_ItemsChangeItem(); };
  // Lets eventFilter see Return before the list handles it.
  items_->installEventFilter(this);

  pError_->setObjectName(QStringLiteral("P_Error"));
  pError_->setGeometry(380, 4, 328, 18);
  pError_->BevelOuter = bvLowered;
  pError_->SetFieldColor(true);
  // Without the errors module the panel is still built, only without a field.
  if (TDM_Errors* errors = DM_Errors()) pError_->SetQKField(&errors->PF_ErrorLevel());
  pError_->hide();
  const QString diagnostics = QStringLiteral("Diagnostyka bieżących danych.");
  sbtnErrList_->setObjectName(QStringLiteral("Sbtn_ErrList"));
  sbtnErrList_->setCheckable(true);
  sbtnErrList_->setToolTip(diagnostics);
  sbtnErrList_->setGeometry(1, 1, 16, 16);
  connect(sbtnErrList_, &QToolButton::clicked, this, [this] { Sbtn_ErrListClick(); });
  speedButton1_->setObjectName(QStringLiteral("QKSpeedButton1"));
  speedButton1_->setToolTip(diagnostics);
  // The first button covers x 1 to 16, so 18 leaves one free pixel between the two; 16 high at y 1
  // leaves one pixel above and below in the panel of 18.
  speedButton1_->setGeometry(18, 1, 16, 16);
  connect(speedButton1_, &QToolButton::clicked, this, [this] { P_ErrorClick(); });

  pHelp_->setObjectName(QStringLiteral("P_Help"));
  pHelp_->setGeometry(706, 4, 18, 18);
  pHelp_->BevelOuter = bvLowered;
  pHelp_->hide();
  sbHelp_->setObjectName(QStringLiteral("SB_Help"));
  sbHelp_->setToolTip(QStringLiteral("Pomoc"));
  sbHelp_->setGeometry(1, 1, 16, 16);
  connect(sbHelp_, &QToolButton::clicked, this, [this] { SB_HelpClick(); });

  repaintTimer_.setObjectName(QStringLiteral("RepaintTimer"));
  repaintTimer_.setInterval(1000);
  // While a cell is being edited the tick does nothing, but the timer keeps running, so repainting
  // resumes within a second after the edit ends. Otherwise the stop and start count a full second
  // from this repaint.
  connect(&repaintTimer_, &QTimer::timeout, this, [this] {
    if (items_->Editing()) return;
    repaintTimer_.stop();
    items_->viewport()->update();
    repaintTimer_.start();
  });
  pmInsert_->setObjectName(QStringLiteral("dxBarPM_Insert"));

  // Has to run before UpdateInsertModeButton, which reads the three insert mode actions made here.
  BuildEditCommands(editInEditGroup);
  UpdateInsertModeButton();
  ReadInsertNewItemBefore();
  // The stored mode may differ from the one the button was just given, so it is refreshed once
  // more after the read.
  UpdateInsertModeButton();
  pError_->Color = clSystemColor | 15;
}

TF_CatEditTreeForm::~TF_CatEditTreeForm() {
  repaintTimer_.stop();
  // A changed tree order that was not stored yet is committed here, the last moment the list still
  // exists.
  if (TreeOrderPending()) CommitEdits(true);
  if (ShownWithoutModality() && OpeningDialog() && OpeningDialog()->GetCat())
    NotifyCatalogueChanged(*OpeningDialog()->GetCat());
  WriteInsertNewItemBefore();
}

// A null source, or one that is not a TActionBase, gives an action without a link;
// BuildEditCommands then supplies the texts.
TQKAction* TF_CatEditTreeForm::LinkedAction(const char* name, QAction* source) {
  auto* action = new TQKAction(this);
  action->setObjectName(QString::fromLatin1(name));
  if (auto* shared = qobject_cast<TActionBase*>(source)) action->SetAction(shared);
  return action;
}

TCatItemForm* TF_CatEditTreeForm::EmbeddedItemForm() const { return form_; }
QAction* TF_CatEditTreeForm::act_Ok() const { return actOk_; }
QAction* TF_CatEditTreeForm::act_Cancel() const { return actCancel_; }
QAction* TF_CatEditTreeForm::act_Delete() const { return actDelete_; }
QAction* TF_CatEditTreeForm::act_Insert() const { return actInsert_; }
QAction* TF_CatEditTreeForm::act_SelectAll() const { return actSelectAll_; }
QAction* TF_CatEditTreeForm::act_Save() const { return actSave_; }
QAction* TF_CatEditTreeForm::act_Open() const { return actOpen_; }

void TF_CatEditTreeForm::BuildEditCommands(bool editInEditGroup) {
  // May be null, in which case the linked actions stand alone.
  TDM_Actions* shared = DM_Actions();
  auto* editAction = static_cast<TActionBase*>(NewAction(this, "act_Edit", QStringLiteral("Edytuj")));
  editAction->SetImageIndex(96);
  editAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  actEdit_ = editAction;
  actOk_ = LinkedAction("act_Ok", shared ? shared->act_EditKatLBOk : nullptr);
  actCancel_ = LinkedAction("act_Cancel", shared ? shared->act_EditKatLBCancel : nullptr);
  actDelete_ = LinkedAction("act_Delete", shared ? shared->act_EditKatLBDelete : nullptr);
  actInsert_ = LinkedAction("act_Insert", shared ? shared->act_EditKatLBInsert : nullptr);
  // Set after the linking and in both cases, so the insert command has this text with or without
  // the shared actions; that is why it is absent from the block below.
  actInsert_->setText(QStringLiteral("Dodaj"));
  actInsert_->SetHelpContext(1460);
  actSelectAll_ = LinkedAction("act_SelectAll", shared ? shared->act_EditKatLBSelectAll : nullptr);
  actSave_ = LinkedAction("act_Save", shared ? shared->act_EditKatLBSave : nullptr);
  actOpen_ = LinkedAction("act_Open", shared ? shared->act_EditKatLBOpen : nullptr);
  if (!shared) {
    // Without the program's actions the window's own texts stand.
    actOk_->setText(QStringLiteral("OK"));
    actCancel_->setText(QStringLiteral("Anuluj"));
    actDelete_->setText(QStringLiteral("&Usuń"));
    actSelectAll_->setText(QStringLiteral("Zaznacz wszystkie"));
    actSave_->setText(QStringLiteral("&Zchowaj w pliku"));
    actOpen_->setText(QStringLiteral("&Otwórz z pliku"));
  }
  // The texts hold Polish letters, so they are converted from UTF-8; a Latin-1 conversion would
  // garble them.
  const auto own = [this](const char* name, const char* caption, int32_t image, QKeyCombination key, const char* hint) {
    auto* action =
        static_cast<TActionBase*>(NewAction(this, name, QString::fromUtf8(caption), QString::fromUtf8(hint)));
    action->SetImageIndex(image);
    action->setShortcut(QKeySequence(key));
    return action;
  };
  actCopy_ = own("act_Copy", "Kopiuj", 0, Qt::CTRL | Qt::Key_C, "Kopiuje do schowka elementy zaznaczone w liście.");
  actPaste_ = own("act_Paste", "Wklej", 3, Qt::CTRL | Qt::Key_V,
                  "Wkleja elementy, które wcześniej zostały skopiowane do schowka.");
  actCut_ = own("act_Cut", "Wytnij", 1, Qt::CTRL | Qt::Key_X,
                "Kopiuje do schowka elementy zaznaczone w liście i usuwa z listy zaznaczone elementy.");

  TCatEditTreeList* tree = items_;
  // Ties a command to its condition and its work. The lambdas are kept inside the action and hold
  // raw pointers to the list and the window, so an action must not outlive this window, its
  // parent. The cast needs a TActionBase, so a plain QAction must not be passed.
  const auto bind = [](QAction* action, std::function<bool()> enabled, std::function<void()> run) {
    auto* base = static_cast<TActionBase*>(action);
    base->OnUpdate = [enabled](TActionBase& sender) { sender.setEnabled(enabled()); };
    base->OnExecute = [run](TActionBase&) { run(); };
  };
  // Editing through the list is offered only while the list fills the window; in the other modes
  // the item's form is embedded below it.
  bind(
      actEdit_,
      [this, tree] {
        const TCatItem* item = tree->FocusedCatItem();
        return item && item->IsEditable() && DisplayMode() == cfdm_ListAll;
      },
      [tree] { tree->EditItem(tree->FocusedCatItem()); });
  bind(
      actOk_, [tree] { return tree->HasFocused(); }, [tree] { tree->CommitCurrent(); });
  bind(
      actCancel_, [tree] { return tree->CanCancelEdit(); }, [tree] { tree->CancelEdit(); });
  bind(
      actDelete_, [tree] { return tree->CanDelete(); }, [this] { DeleteSelectedItems(); });
  bind(
      actInsert_, [tree] { return tree->CanInsert(); }, [this] { InsertNewItem(); });
  // With a single node, or in single selection, there is nothing to extend, so the command is off.
  bind(
      actSelectAll_,
      [tree] { return tree->Nodes().Count() > 1 && tree->selectionMode() != QAbstractItemView::SingleSelection; },
      [tree] { tree->selectAll(); });
  bind(
      actSave_, [tree] { return tree->CanStore(); }, [tree] { tree->StoreSelectedToFile({}); });
  bind(
      actOpen_, [tree] { return tree->CanLoad(); }, [tree] { tree->LoadItemsFromFile(-1, {}); });
  bind(
      actCopy_, [tree] { return tree->CanCopy(); }, [tree] { tree->CopyToClipboard(); });
  bind(
      actPaste_, [tree] { return tree->CanPaste(); }, [tree] { tree->PasteFromClipboard(); });
  bind(
      actCut_, [tree] { return tree->CanCut(); }, [tree] { tree->Cut(true); });

  // The buttons copy the action texts at this moment, so they must be made after the texts are
  // settled above.
  mDelete_ = NewBarButton("M_Delete", actDelete_->text(), actDelete_);
  mDelete_->setToolTip(QStringLiteral("Usuń"));
  mEdit_ = NewBarButton("M_Edit", actEdit_->text(), actEdit_);
  mCancel_ = NewBarButton("M_Cancel", actCancel_->text(), actCancel_);
  mCancel_->setToolTip(QStringLiteral("Anuluj"));
  mSelectAll_ = NewBarButton("M_SelectAll", actSelectAll_->text(), actSelectAll_);
  mSelectAll_->setToolTip(QStringLiteral("Zaznacz wszystkie"));
  mSave_ = NewBarButton("M_Save", actSave_->text(), actSave_);
  mSave_->setToolTip(QStringLiteral("Zchowaj w pliku"));
  mOpen_ = NewBarButton("M_Open", actOpen_->text(), actOpen_);
  mOpen_->setToolTip(QStringLiteral("Otwórz z pliku"));
  mInsert_ = NewBarButton("M_Insert", actInsert_->text(), actInsert_);
  // This action and M_InsertAfter go on neither the bar nor the pop-up menu: they hold the text,
  // hint and icon that UpdateInsertModeButton copies to M_InsertMode.
  mInsertBefore_ = NewAction(this, "M_InsertBefore", QStringLiteral("Wstawianie przed"),
                             QStringLiteral("Program pracuje w trybie wstawania nowego elementu przed aktywnym "
                                            "elementem."));
  mInsertAfter_ =
      NewAction(this, "M_InsertAfter",
                QStringLiteral("Program pracuje w trybie wstawania nowego elementu za aktywnym elementem."),
                QStringLiteral("Program pracuje w trybie wstawania nowego elementu za aktywnym elementem."));
  mInsertMode_ = NewAction(this, "M_InsertMode", QStringLiteral("Tyrb wstawiania"), QStringLiteral("Tyrb wstawiania"));
  mInsertMode_->setCheckable(true);
  mInsertMode_->setChecked(true);
  // A click on a checkable action flips its check mark before the signal arrives. It is set back,
  // so the button stays pressed and only its text and icon tell the mode.
  connect(mInsertMode_, &QAction::triggered, this, [this] {
    mInsertMode_->setChecked(true);
    M_InsertModeClick();
  });
  mCopy_ = NewBarButton("M_Copy", actCopy_->text(), actCopy_);
  mPaste_ = NewBarButton("M_Paste", actPaste_->text(), actPaste_);
  mCut_ = NewBarButton("M_Cut", actCut_->text(), actCut_);
  // Second buttons on the same three actions, because each one carries another key combination;
  // showEvent assigns the keys.
  mCopyOld_ = NewBarButton("M_CopyOldShortCut", actCopy_->text(), actCopy_);
  mPasteOld_ = NewBarButton("M_PasteOldShortCut", actPaste_->text(), actPaste_);
  mCutOld_ = NewBarButton("M_CutOldShortCut", actCut_->text(), actCut_);
  mLabelSeparator_ = NewAction(this, "M_LabelSeparator", {});
  mLabelSeparator_->setSeparator(true);

  QToolBar* bar = dxBarDockControl1();
  for (QAction* item : {mInsert_, mInsertMode_, mEdit_, mDelete_, mCancel_, mLabelSeparator_, mCopy_, mCut_, mPaste_,
                        mSelectAll_, mOpen_, mSave_})
    bar->addAction(item);
  // Added to the window and not to the bar: an action's shortcut works only once the action
  // belongs to a widget, and these need no visible button.
  for (QAction* item : {mCopyOld_, mPasteOld_, mCutOld_}) addAction(item);
  QMenu* popup = dxBarPopupMenu();
  for (QAction* item : {mInsert_, mEdit_, mDelete_, mCancel_, mCopy_, mCut_, mPaste_, mSelectAll_, mOpen_, mSave_})
    popup->addAction(item);

  for (QAction* item : {mDelete_, mCancel_, mSelectAll_, mInsert_, mInsertMode_, mInsertBefore_, mInsertAfter_})
    G_OnlyEditMode().Add(item);
  // M_Edit is in the list-all group in either case; the flag decides whether it follows the
  // edit-mode group as well.
  if (editInEditGroup) G_OnlyEditMode().Add(mEdit_);
  G_OnlyListAll().Add(mEdit_);
  for (QAction* item : {mDelete_, mEdit_, mCancel_, mInsert_, mSelectAll_, mSave_, mOpen_, mCopy_, mPaste_, mCut_})
    G_HideCaptionOnListLeft().Add(item);
  G_HideOnListAll().Add(mCancel_);
  G_OnlyOpenVisible().Add(mOpen_);
  G_OnlySaveVisible().Add(mSave_);
  G_OnlySelectMode().Add(M_Select());
}

void TF_CatEditTreeForm::UpdateActionStates() {
  TF_CustomCatTreeForm::UpdateActionStates();
  UpdateEditActions();
}

void TF_CatEditTreeForm::UpdateEditActions() {
  // Makes each action evaluate the condition bound to it in BuildEditCommands. The casts hold
  // because these are all made by NewAction or LinkedAction.
  for (QAction* action :
       {actEdit_, static_cast<QAction*>(actOk_), static_cast<QAction*>(actCancel_), static_cast<QAction*>(actDelete_),
        static_cast<QAction*>(actInsert_), static_cast<QAction*>(actSelectAll_), static_cast<QAction*>(actSave_),
        static_cast<QAction*>(actOpen_), actCopy_, actPaste_, actCut_})
    static_cast<TActionBase*>(action)->UpdateFor(nullptr);
}

void TF_CatEditTreeForm::CreateForDialog() {
  TF_CustomCatTreeForm::CreateForDialog();
  // The menus are built after the base class has set up the window, and the actions are refreshed
  // last so that they see the finished state.
  BuildInsertMenus();
  UpdateEditActions();
}

void TF_CatEditTreeForm::BuildInsertMenus() {
  TCustomCat* cat = OpeningDialog() ? OpeningDialog()->GetCat() : nullptr;
  auto* working = dynamic_cast<TCat*>(cat);
  TCustomLookUp* classes = working ? working->GetItemsClassTypeLookUp() : nullptr;
  // A catalogue without item classes keeps M_Insert as a plain button, and its pop-up menu entry
  // stays.
  if (!classes || classes->Count() == 0) {
    mInsert_->setMenu(nullptr);
    return;
  }
  QMenu* popup = dxBarPopupMenu();
  // Marks the entry after which the next one goes. With the menu Insert, Edit and the classes A
  // and B, the loop gives Insert, A, Edit and then Insert, A, B, Edit; removing Insert at the end
  // leaves A, B, Edit in the right order.
  QAction* after = mInsert_;
  for (int32_t i = 0; i < classes->Count(); ++i) {
    TCustomLookUpItem* entry = classes->Items(i);
    if (!entry) continue;
    const int32_t value = entry->GetId();
    const QString name = ToQString(classes->Name() + "_" + std::to_string(value));
    // The name is built from the look-up's name and the entry's id, so an action that already
    // exists under it is reused and not made twice.
    QAction* button = findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
    if (!button) {
      button = new QAction(this);
      button->setObjectName(name);
      button->setText(ToQString(entry->GetCaption()));
      button->setToolTip(ToQString(entry->GetHint()));
      button->setEnabled(entry->GetEnabled());
      if (const TBitmap* glyph = entry->GetGlyph()) button->setIcon(BitmapToIcon(*glyph));
      button->setData(value);
      connect(button, &QAction::triggered, this, [this, button] { ChooseInsertClass(button); });
    }
    // The entry without a value goes into the pop-up menu only: it names no class, so it is
    // neither offered under M_Insert nor a candidate for the preset below.
    if (value != kNoValueInt) {
      pmInsert_->addAction(button);
      classButtons_.push_back(button);
    }
    // The pop-up menu lists every entry in the place of M_Insert.
    const QList<QAction*> links = popup->actions();
    const auto at = std::find(links.begin(), links.end(), after);
    // Null when the former entry is the last one; insertAction then appends.
    QAction* before = at != links.end() && at + 1 != links.end() ? *(at + 1) : nullptr;
    popup->insertAction(before, button);
    after = button;
  }
  popup->removeAction(mInsert_);
  mInsert_->setMenu(pmInsert_);
  // Presets the button with the class the catalogue would use for a new item, without inserting
  // anything. The catalogue cannot be null here, since the classes came from it.
  for (QAction* button : classButtons_)
    if (button->data().toInt() == cat->NewCatItemClassTypeId) {
      ApplyInsertClass(button);
      break;
    }
}

void TF_CatEditTreeForm::ChooseInsertClass(QAction* button) {
  if (!items_->GetCat() || !button) return;
  // An entry without a value changes no class here, so choosing it inserts an item of the class
  // used last.
  ApplyInsertClass(button);
  M_InsertClick();
}

void TF_CatEditTreeForm::ApplyInsertClass(QAction* button) {
  TCustomCat* cat = OpeningDialog() ? OpeningDialog()->GetCat() : nullptr;
  // The list's own catalogue takes precedence; the dialog's serves while the list has none, as may
  // be the case when the menus are built.
  if (items_->GetCat()) cat = items_->GetCat();
  if (!cat || !button) return;
  // An action without data counts as having no class, because toInt alone would turn it into 0,
  // which could be taken for an id.
  const int32_t value = button->data().isValid() ? button->data().toInt() : kNoValueInt;
  if (value != kNoValueInt) {
    cat->NewCatItemClassTypeId = value;
    mInsert_->setData(value);
    // Blank texts and an empty shortcut are skipped, so M_Insert keeps what it had; the icon is
    // taken over even when the class has none.
    if (!button->text().trimmed().isEmpty()) mInsert_->setText(button->text());
    if (!button->toolTip().trimmed().isEmpty()) mInsert_->setToolTip(button->toolTip());
    mInsert_->setIcon(button->icon());
    if (!button->shortcut().isEmpty()) mInsert_->setShortcut(button->shortcut());
    // The pop-up entry without a value stands for the current class, so it gets the same icon. The
    // first match ends the search.
    for (QAction* other : findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
      if (other != mInsert_ && other->data().isValid() && other->data().toInt() == kNoValueInt) {
        other->setIcon(button->icon());
        break;
      }
  }
}

void TF_CatEditTreeForm::M_InsertClick() {
  static_cast<TActionBase*>(static_cast<QAction*>(actInsert_))->ExecuteFor(nullptr);
}

// Copies the look of the action that stands for the current mode. The mode itself is in
// CoreGlobals and is not changed here.
void TF_CatEditTreeForm::UpdateInsertModeButton() {
  const QAction* look = CoreGlobals().InsertNewItemBefore ? mInsertBefore_ : mInsertAfter_;
  mInsertMode_->setText(look->text());
  mInsertMode_->setToolTip(look->toolTip());
  mInsertMode_->setIcon(look->icon());
}

void TF_CatEditTreeForm::M_InsertModeClick() {
  CoreGlobals().InsertNewItemBefore = !CoreGlobals().InsertNewItemBefore;
  // Written at once, so that a window made while this one is open starts with it too.
  WriteInsertNewItemBefore();
  // The mode is shared by the whole program, so the button of each open editing window is
  // refreshed, this window's included.
  for (QWidget* widget : QApplication::allWidgets())
    if (auto* form = qobject_cast<TF_CatEditTreeForm*>(widget)) form->UpdateInsertModeButton();
}

void TF_CatEditTreeForm::InsertNewItem() { items_->InsertNew(); }

void TF_CatEditTreeForm::DeleteSelectedItems() { items_->DeleteSelected(true); }

void TF_CatEditTreeForm::M_LevelLeftClick() {
  // A node at level 0 is already at the top and stays; one at level 2 moves to level 1.
  if (TTreeListNode* node = items_->FocusedNode(); node && node->Level() > 0)
    items_->SetNodeLevel(*node, node->Level() - 1);
}

void TF_CatEditTreeForm::M_LevelRightClick() {
  if (TTreeListNode* node = items_->FocusedNode()) items_->SetNodeLevel(*node, node->Level() + 1);
}

void TF_CatEditTreeForm::Sbtn_ErrListClick() {
  TDM_Errors* errors = DM_Errors();
  if (!errors) return;
  // The button is checkable, so its state here is the one after the click: pressed opens the list,
  // released closes it.
  if (sbtnErrList_->isChecked())
    errors->ShowItemErrList(nullptr, nullptr);
  else
    errors->CloseItemErrList();
}

void TF_CatEditTreeForm::P_ErrorClick() {
  auto* list = new TF_ErrorListPullDown(pError_);
  list->show();
}

void TF_CatEditTreeForm::SB_HelpClick() {
  // Nothing happens while the program has set no help handler.
  if (const auto& show = ShellGlobals().ShowHelpContext) show(HelpContext);
}

void TF_CatEditTreeForm::TL_ItemsChangeItem() {
  TCustomCat* cat = items_->GetCat();
  // Without a handler that supplies forms the panel below is left as it is.
  if (!cat || !cat->OnGetFormEx) return;
  TCatItem* item = items_->FocusedCatItem();
  // The form on show is offered to the catalogue, which may keep it for the next item. If the same
  // one comes back, ShowCatItemForm only makes sure that it is visible.
  TCustomCatItemForm0* form = form_ ? static_cast<TCustomCatItemForm0*>(form_.data()) : nullptr;
  if (!item) {
    // With no focused item the null goes on to ShowCatItemForm, which removes the former form.
    form = nullptr;
  } else if (DisplayMode() != cfdm_ListAll) {
    // The sender lives only for this call and tells the catalogue which panel the form is meant
    // for.
    TItemFormOwner sender(P_Bottom());
    cat->GetItemForm(&sender, cat->DisplayMode, form, item);
  }
  ShowCatItemForm(AsCatItemForm(form));
}

// The argument is ignored; the focused node decides which form is shown.
void TF_CatEditTreeForm::ShowItemForm(TLinesItem* /*object*/) { TL_ItemsChangeItem(); }

void TF_CatEditTreeForm::ShowCatItemForm(TCatItemForm* form) {
  // Must return early: further down, the former form is deleted, and here that would be the very
  // form to show.
  if (form == form_) {
    if (form) form->show();
    return;
  }
  if (form) {
    if (form->property("HelpContext").toInt() == 0) form->setProperty("HelpContext", HelpContext);
    form->FormId = 0;
    // Drops any top-level window flags, so that the form becomes a child inside the panel.
    // Reparenting hides a widget, which is why show is called again below.
    form->setWindowFlags(Qt::Widget);
    form->setParent(P_Bottom());
    // A form without a minimum gets its own size, but no more than the panel has now: 600 wide in
    // a panel of 400 gives 400.
    if (form->minimumWidth() == 0) form->setMinimumWidth(std::min(form->width(), P_Bottom()->width()));
    if (form->minimumHeight() == 0) form->setMinimumHeight(std::min(form->height(), P_Bottom()->height()));
  }
  // A QPointer turns null if the form is destroyed in the calls below, so the clean-up at the end
  // cannot touch a dead object.
  QPointer<TCatItemForm> former = form_;
  form_ = form;
  // The catalogue tells the form it shows now of item changes.
  if (TCustomCat* cat = items_->GetCat()) CatItemFormFactory().SetCatForm(*cat, form);
  UpdateMinimumSizes();
  if (form) {
    // Done after UpdateMinimumSizes, which may change the size of the panel.
    form->setGeometry(P_Bottom()->rect());
    form->show();
    form->repaint();
  }
  if (former) {
    former->hide();
    // Deleted only once control is back in the event loop, since the change may have been set off
    // by an event of the former form itself.
    former->deleteLater();
  }
}

void TF_CatEditTreeForm::UpdateCommandGroups() {
  TF_CustomCatTreeForm::UpdateCommandGroups();
  TCustomCat* cat = items_->GetCat();
  const TCatDlg* dialog = OpeningDialog();
  // The finer choice applies only when the dialog asks for disabled commands to be hidden;
  // otherwise the visibility set by the base class stands.
  if (!cat || !dialog || !HasOption(dialog->GetOptions(), voHideDisabledCommands)) return;
  const bool editing = cat->IsEditMode();
  mEdit_->setVisible(editing);
  mDelete_->setVisible(editing);
  mInsert_->setVisible(cat->HasInsertHandler());
  mInsertMode_->setVisible(cat->HasInsertHandler());
  mCopy_->setVisible(cat->HasClipboardCode());
  mPaste_->setVisible(cat->CanPaste());
  mCut_->setVisible(cat->CanCopy());
  mSelectAll_->setVisible(editing || cat->HasClipboardCode());
}

void TF_CatEditTreeForm::SetDisplayMode(TCatFormDisplayMode mode) {
  // Setting the mode already in force does nothing, which spares a new arrangement of the window.
  if (mode != DisplayMode()) TF_CustomCatTreeForm::SetDisplayMode(mode);
}

void TF_CatEditTreeForm::ApplyDialogSettings() {
  TCustomCat* cat = OpeningDialog() ? OpeningDialog()->GetCat() : nullptr;
  const bool editing = cat && (cat->DisplayMode == cdmEditItems || cat->DisplayMode == cdmEditandSelectItems);
  items_->setSelectionMode(editing ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  // Turns dragging off outside the edit modes; in them the list's present setting is left alone.
  if (!editing) items_->SetDragAutomatic(false);
  TF_CustomCatTreeForm::ApplyDialogSettings();
}

void TF_CatEditTreeForm::ArrangePanels() {
  // The item panel and its splitter are hidden before the base class arranges the rest, so the
  // list can take the whole space.
  if (DisplayMode() == cfdm_ListAll) {
    P_Bottom()->hide();
    cxS_Top()->hide();
  }
  TF_CustomCatTreeForm::ArrangePanels();
}

void TF_CatEditTreeForm::RunDefaultChain() {
  UpdateActionStates();
  UpdateEditActions();
  // Tries select, edit and item info in this order and runs the first command that is visible and
  // enabled. In a window without selection, for instance, Return edits the item if it can be
  // edited and shows its info otherwise. The states are refreshed just before, as the focus may
  // have moved since the last update.
  for (QAction* action : {act_Select(), actEdit_, act_ItemInfo()})
    if (action && action->isVisible() && action->isEnabled()) {
      action->trigger();
      return;
    }
}

void TF_CatEditTreeForm::TL_ItemsDblClick() { RunDefaultChain(); }

bool TF_CatEditTreeForm::CanChangeTab(int32_t index) {
  // The edit is committed first, so that a refusal leaves the tab and the order as they are.
  if (!items_->CommitCurrent()) return false;
  // Choosing the tab already open stores nothing. On a real change the catalogue is given a null
  // item first, and then the order of the old tab is stored while the list still shows it.
  if (index != QKTabControl()->TabIndex())
    if (TCustomCat* cat = items_->GetCat()) {
      cat->ItemSelChange(nullptr, false);
      items_->StoreOrder(false);
    }
  return TF_CustomCatTreeForm::CanChangeTab(index);
}

bool TF_CatEditTreeForm::CloseQuery() {
  // Only a modal run ends with Cancel; a window without modality always commits.
  const bool cancelled = IsModalRunning() && ModalResult() == kModalCancel;
  // A commit that is refused keeps the window open, so the user can correct the entry. After
  // Cancel no commit is tried.
  if (!cancelled && !items_->CommitCurrent()) return false;
  return TF_CustomCatTreeForm::CloseQuery();
}

void TF_CatEditTreeForm::showEvent(QShowEvent* event) {
  TF_CustomCatTreeForm::showEvent(event);
  repaintTimer_.start();
  mCopyOld_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
  mPasteOld_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Insert));
  mCutOld_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
  // Set before PlaceErrorPanel, which reads this visibility to reserve the width.
  pHelp_->setVisible(IsInMDIChild());
  PlaceErrorPanel();
}

void TF_CatEditTreeForm::resizeEvent(QResizeEvent* event) {
  TF_CustomCatTreeForm::resizeEvent(event);
  PlaceErrorPanel();
}

void TF_CatEditTreeForm::PlaceErrorPanel() {
  // The panels sit in the row of the tabs, so they go when the tabs are hidden.
  if (!QKTabControl()->isVisible()) {
    pError_->hide();
    pHelp_->hide();
    return;
  }
  const int top = pError_->y();
  const int helpWidth = pHelp_->isVisible() ? pHelp_->width() : 0;
  // The error panel fills the row up to a right margin equal to its top offset. For a window of
  // 800 with x 380, top 4 and a help panel of 18, the width is 800 - 380 - 4 - 18 = 398. A window
  // too narrow for that gives 0 and not a negative width.
  pError_->setGeometry(pError_->x(), top, std::max(0, width() - pError_->x() - top - helpWidth), pError_->height());
  pError_->raise();
  if (pHelp_->isVisible()) {
    // QRect::right is the last pixel inside, so the next one is the panel's edge: in the example
    // above 777 + 1 = 778, and the help panel ends at 796, leaving the margin of 4.
    pHelp_->move(pError_->geometry().right() + 1, top);
    pHelp_->raise();
  }
}

bool TF_CatEditTreeForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == items_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return) {
    RunDefaultChain();
    // Swallows the key, so that the list does not react to the same Return as well.
    return true;
  }
  return TF_CustomCatTreeForm::eventFilter(watched, event);
}

}  // namespace hqz

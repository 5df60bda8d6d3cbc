/*
 * Extends the catalogue tree window with commands that work on building levels and with the live
 * calculation switch. The constructor creates the actions and chains the item-change event;
 * CreateForDialog then connects the window to the rooms module and to the tree editing. From there
 * the module asks this tree for its current floor through a callback, which the destructor takes
 * back. The live calculation state belongs to the module, and the button only mirrors it.
 */
#include "rooms/gui/room_tree_window.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

#include "catalog/cats/custom_cat.h"
#include "catalog/dialogs/cat_dlg.h"
#include "catalog/gui/forms/cat_item_form.h"
#include "catalog/gui/trees/cat_edit_tree_list.h"
#include "controls/gui/fields/db_panels.h"
#include "controls/trees/tree_list_node.h"
#include "core/gui/qt_canvas.h"
#include "core/text/cp1250_literal.h"
#include "project/buildparts/build_part.h"
#include "project/buildparts/room_floor.h"
#include "records/gui/controls/qk_controls.h"
#include "records/lookups/lookup_glyphs.h"
#include "rooms/gui/room_tree_editing_view.h"
#include "rooms/gui/room_window_places.h"
#include "rooms/modules/dat_room_module.h"

namespace hqz {
namespace {

// A sheet of figures with a green tick (live calculation on) or a red
// cross (off).
constexpr TGlyphPattern kLifeCalcOff = {"mmmmmmmmmmmmmmmm", "mkkkkkkkkkkmmmmm", "mkwwwwwwwwkmmmmm", "mkwkkwkkwwkmmmmm",
                                        "mkwwwwwwwwkmmmmm", "mkwkkkwkkwkmmmmm", "mkwwwwwwwwkmmmmm", "mkwkkwkkkwkmmmmm",
                                        "mkwwwwwwwrmmmmrm", "mkwkkkwkwwrmmrmm", "mkwwwwwwwwmrrmmm", "mkkkkkkkkkkrrmmm",
                                        "mmmmmmmmmmrmmrmm", "mmmmmmmmmrmmmmrm", "mmmmmmmmmmmmmmmm", "mmmmmmmmmmmmmmmm"};
constexpr TGlyphPattern kLifeCalcOn = {"mmmmmmmmmmmmmmmm", "mkkkkkkkkkkmmmmm", "mkwwwwwwwwkmmmmm", "mkwkkwkkwwkmmmmm",
                                       "mkwwwwwwwwkmmmmm", "mkwkkkwkkwkmmmmm", "mkwwwwwwwwkmmmmm", "mkwkkwkkkwkmmmme",
                                       "mkwwwwwwwwkmmmee", "mkwkkkwkwwkmmeem", "mkwwwwwwwwkeeemm", "mkkkkkkkkkeeemmm",
                                       "mmmmmmmmeeeemmmm", "mmmmmmmmmeemmmmm", "mmmmmmmmmmmmmmmm", "mmmmmmmmmmmmmmmm"};

QIcon LifeCalcIcon(bool on) {
  return QIcon(QPixmap::fromImage(ToQImage(GlyphFromPattern(on ? kLifeCalcOn : kLifeCalcOff), kGlyphTransparent)));
}

// Lies below every real level, so a comparison such as part < level must rule it out first.
constexpr int32_t kNoPartLevel = -1;

// The tree level of a node's part: floor 0, zone 1, room group 2, room 3.
int32_t PartLevel(const TTreeListNode* node) {
  // The root's or a foreign item's failed cast ends in kNoPartLevel, as does a part of none of the
  // four kinds.
  const auto* part = dynamic_cast<const TCustomDatBuildPart*>(TCustomCatTreeList::NodeItem(node));
  if (!part) return kNoPartLevel;
  if (part->IsFloor()) return 0;
  if (part->IsZone()) return 1;
  if (part->IsRoomGroup()) return 2;
  return part->IsRoom() ? 3 : kNoPartLevel;
}

}  // namespace

TF_CatTreeExDatRoom::TF_CatTreeExDatRoom(QWidget* owner, TCatDlg* dialog) : TF_CatTreeEx(owner, dialog) {
  setObjectName(kClassName);
  BuildActions();
  // The handler already installed is captured before it is replaced and runs first, so ShowCaption
  // reads the embedded form after that handler has dealt with the new item.
  TL_Items()->OnChangeItem = [this, shown = TL_Items()->OnChangeItem](TCustomCatTreeList& tree, TCatItem* item) {
    if (shown) shown(tree, item);
    ShowCaption();
  };
}

TF_CatTreeExDatRoom::~TF_CatTreeExDatRoom() {
  // The callback holds this window's pointer, so it must not stay in the module after the window
  // is gone. A window that never registered leaves the module's callback alone.
  if (TDM_DatRoom* module = DM_DatRoom(); module && registered_) module->CurrentFloor = nullptr;
}

void TF_CatTreeExDatRoom::BuildActions() {
  const auto action = [this](const char* name, const char* caption, QKeySequence key) {
    auto* a = new QAction(QString::fromUtf8(caption), this);
    a->setObjectName(name);
    a->setShortcut(key);
    // The shortcut works while the focus is in this window or one of its children, which requires
    // the action to be added to the window as well.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
    return a;
  };
  act_ExpandFloor = action("act_ExpandFloor", "Rozwiń do poziomu kondygnacji", QKeySequence(Qt::CTRL | Qt::Key_1));
  act_ExpandZone = action("act_ExpandZone", "Rozwiń do poziomu stref", QKeySequence(Qt::CTRL | Qt::Key_2));
  act_ExpandGroup = action("act_ExpandGroup", "Rozwiń do poziomu grup", QKeySequence(Qt::CTRL | Qt::Key_3));
  act_ExpandRoom = action("act_ExpandRoom", "Rozwiń do poziomu pomieszczeń", QKeySequence(Qt::CTRL | Qt::Key_4));
  act_CollapseAll =
      action("act_CollapseAll", "Zwiń wszystkie", QKeySequence(Qt::ShiftModifier | Qt::KeypadModifier | Qt::Key_Minus));
  act_ExpandAll =
      action("act_ExpandAll", "Rozwiń wszystkie", QKeySequence(Qt::ShiftModifier | Qt::KeypadModifier | Qt::Key_Plus));
  act_CollapseNode =
      action("act_CollapseNode", "Zwiń węzeł", QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus));
  act_ExpandNode =
      action("act_ExpandNode", "Rozwiń węzeł", QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus));
  act_NextFloor = action("act_NextFloor", "Następna kondygnacja", {});

  // The level actions: floor 1, zone 2, group 3, room 4 (every part above
  // the level shows its children).
  int32_t level = 1;
  // Each lambda copies level before the comma operator's ++level, so the four actions keep 1, 2, 3
  // and 4. Captured by reference, level would dangle once BuildActions returns.
  for (QAction* a : {act_ExpandFloor, act_ExpandZone, act_ExpandGroup, act_ExpandRoom})
    connect(a, &QAction::triggered, this, [this, level] { ExpandToLevel(level); }), ++level;
  connect(act_CollapseAll, &QAction::triggered, this, [this] { ExpandToLevel(0); });
  connect(act_ExpandAll, &QAction::triggered, this, [this] { TL_Items()->ExpandAll(); });
  connect(act_CollapseNode, &QAction::triggered, this, [this] { TL_Items()->CollapseNode(TL_Items()->FocusedNode()); });
  connect(act_ExpandNode, &QAction::triggered, this, [this] { TL_Items()->ExpandNode(TL_Items()->FocusedNode()); });
  connect(act_NextFloor, &QAction::triggered, this, [this] {
    // The place is read at each trigger, so filling or clearing it later takes effect without
    // reconnecting; while it is empty the action does nothing.
    if (const auto& next = RoomWindowPlaces().NextFloor) next(*TL_Items());
  });

  M_LifeCalc = new QToolButton(this);
  M_LifeCalc->setObjectName("M_LifeCalc");
  M_LifeCalc->setText(ToQString("Obliczaj na bieżąco"_cp));
  M_LifeCalc->setToolTip(M_LifeCalc->text());
  M_LifeCalc->setCheckable(true);
  connect(M_LifeCalc, &QToolButton::clicked, this, [this] { M_LifeCalcClick(); });

  QToolBar* bar = dxBarDockControl1();
  bar->addSeparator();
  bar->addAction(act_NextFloor);
  bar->addWidget(M_LifeCalc);
  QMenu* popup = dxBarPopupMenu();
  popup->addSeparator();
  // The menu takes the same action objects that carry the shortcuts, so one setEnabled in
  // UpdateActionStates covers every place an action appears.
  for (QAction* a : {act_ExpandFloor, act_ExpandZone, act_ExpandGroup, act_ExpandRoom, act_CollapseAll, act_ExpandAll,
                     act_CollapseNode, act_ExpandNode, act_NextFloor})
    popup->addAction(a);
}

void TF_CatTreeExDatRoom::CreateForDialog() {
  TF_CatTreeEx::CreateForDialog();
  ShowLifeCalc();
  P_Error()->hide();
  P_Help()->hide();
  if (TDM_DatRoom* module = DM_DatRoom()) {
    // The floor the rooms are placed on: the focused part's floor.
    module->CurrentFloor = [this]() -> const IRoomFloor* {
      // The search starts at the focused node itself, so a focused floor answers with itself and a
      // room with the floor above it. No focus, or no floor on the way up, gives null.
      for (const TTreeListNode* n = TL_Items()->FocusedNode(); n && !n->IsRoot(); n = n->Parent())
        if (const auto* floor = dynamic_cast<const IRoomFloor*>(TCustomCatTreeList::NodeItem(n))) return floor;
      return nullptr;
    };
    // Tells the destructor that there is a callback to remove.
    registered_ = true;
  }
  // The import inserts into the tree opened last while it lives.
  OpenRoomTree() = [tree = QPointer<TCatEditTreeList>(TL_Items())]() -> std::unique_ptr<IRoomTreeView> {
    // The QPointer turns null when the tree is destroyed, so a later call gets no view instead of
    // a dangling reference; that is why the destructor need not clear this hook.
    if (!tree) return nullptr;
    return std::make_unique<TRoomTreeListView>(*tree);
  };
  UpdateActionStates();
}

// Without an opening dialog or its catalogue the title stays as it was. The separator is added
// only for a form with a non-empty title.
void TF_CatTreeExDatRoom::ShowCaption() {
  const TCatDlg* dialog = OpeningDialog();
  const TCustomCat* cat = dialog ? dialog->GetCat() : nullptr;
  if (!cat) return;
  QString caption = ToQString(cat->GetCaption());
  if (const TCatItemForm* form = EmbeddedItemForm(); form && !form->windowTitle().isEmpty())
    caption += " - " + form->windowTitle();
  setWindowTitle(caption);
  // Only the nearest enclosing TdxBar_Form takes the caption; the search begins at the parent, as
  // this window's own title is already set.
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (auto* owner = qobject_cast<TdxBar_Form*>(w)) {
      owner->setWindowTitle(caption);
      break;
    }
}

void TF_CatTreeExDatRoom::ExpandToLevel(int32_t level) {
  TCatEditTreeList* tree = TL_Items();
  if (level == 0) {
    tree->CollapseAll();
    return;
  }
  // With level 2, floors (0) and zones (1) are expanded while room groups (2) are collapsed, so
  // the groups show but not their rooms. Nodes whose item has no part level are collapsed too.
  for (TTreeListNode* n = tree->Nodes().First(); n; n = n->NextInDisplayOrder()) {
    if (!n->HasChildren()) continue;
    const int32_t part = PartLevel(n);
    tree->setExpanded(tree->IndexOf(n), part != kNoPartLevel && part < level);
  }
}

void TF_CatTreeExDatRoom::M_LifeCalcClick() {
  // The module's state is inverted, not the button's. Qt has already toggled the checkable button
  // by now, so ShowLifeCalc sets it to what the module reports, which is off without a module.
  if (TDM_DatRoom* module = DM_DatRoom()) module->SetRoomLifeCalc(!module->GetRoomLifeCalc());
  ShowLifeCalc();
}

void TF_CatTreeExDatRoom::ShowLifeCalc() {
  const TDM_DatRoom* module = DM_DatRoom();
  const bool on = module && module->GetRoomLifeCalc();
  // setChecked does not emit clicked, so this cannot start M_LifeCalcClick again.
  M_LifeCalc->setChecked(on);
  M_LifeCalc->setIcon(LifeCalcIcon(on));
  M_LifeCalc->setProperty("glyph", on ? kGlyphLifeCalcOn : kGlyphLifeCalcOff);
}

void TF_CatTreeExDatRoom::UpdateActionStates() {
  // The base goes first, so that act_NextFloor below copies the state of act_Copy after the base's
  // update.
  TF_CatTreeEx::UpdateActionStates();
  TCatEditTreeList* tree = TL_Items();
  const bool nodes = tree && tree->Nodes().Count() > 0, focused = tree && tree->FocusedNode();
  for (QAction* a : {act_ExpandFloor, act_ExpandZone, act_ExpandGroup, act_ExpandRoom, act_CollapseAll, act_ExpandAll})
    a->setEnabled(nodes);
  // These two act on the focused node, so a filled tree alone is not enough to enable them.
  for (QAction* a : {act_CollapseNode, act_ExpandNode}) a->setEnabled(focused);
  act_NextFloor->setEnabled(act_Copy()->isEnabled());
}

}  // namespace hqz

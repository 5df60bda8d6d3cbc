#pragma once
// The editors a tree list opens inside a cell: a check box, an integer or
// real spin box, or a button edit (a line edit with a tool button that runs
// the field's pull-down; F1 runs the field's help). Every editor of a kind
// takes the one shared configuration of its kind, set from the field's
// choice when it is created.
#include <functional>

#include "controls/trees/cell_editor_choice.h"

class QWidget;

namespace hqz {

class TCustomQKField;

// Runs Action with the record of the focused row linked to the row's object
// (the tree list supplies it; empty: Action runs as it is).
using TCellRowScope = std::function<void(const std::function<void()>& action)>;

// The shared configuration of each kind (the two spin kinds share one):
// every editor of the kind is built from it, and each cell's choice is
// copied into it first. A choice that keeps the button keeps the button the
// shared button edit shows (a down arrow at first).
TCellEditorChoice& SharedCellEditorConfig(TCellEditorKind kind);

// A new editor for Field as Choice says, a child of Parent. The pull-down,
// the help and the immediate write of a lookup field's chosen text run
// inside RowScope.
QWidget* CreateCellEditor(QWidget* parent, TCustomQKField& field, const TCellEditorChoice& choice,
                          const TCellRowScope& rowScope = {});
// The editor takes the field's value (the field is linked to the row).
void SetCellEditorValue(QWidget* editor, TCustomQKField& field);
// The editor's value goes to the field after the field's check: false, and
// the field unchanged, when the check refuses it (the field shows why).
bool CommitCellEditor(QWidget* editor, TCustomQKField& field);

}  // namespace hqz

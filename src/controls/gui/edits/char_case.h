#pragma once
// The letter case of the program's edits and memos. What comes in is turned
// to it by the mapping the fields use, so that a control shows the text its
// field will store.
#include <QString>
#include <functional>

#include "records/base/field_kinds.h"

class QKeyEvent;

namespace hqz {

// The text in the case; a character without a case, or one the code page
// lacks, stays. The length stays, and with it any caret position.
QString InCharCase(const QString& text, TEditCharCase charCase);

// Hands the key on with its text in the case, so that the typed character
// goes in converted as an ordinary keystroke (the undo history stays whole).
void ForwardKeyInCase(QKeyEvent* event, TEditCharCase charCase, const std::function<void(QKeyEvent*)>& forward);

}  // namespace hqz

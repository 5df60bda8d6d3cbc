/*
 * Closes the recording view's editor, noting first whether message boxes are on, and converts test
 * text to code page 1250.
 */
#include "records/tables/tab_fakes.h"

#include "core/base/codepage.h"
#include "core/messages/message_box.h"

namespace hqz::test {

void TRecordingTabView::EndEdit(bool accept) {
  BoxesOnAtEndEdit = MessageBoxesEnabled();
  Calls.push_back(accept ? "EndEdit accept" : "EndEdit");
  Editor = false;
}

std::string Cells(const std::string& utf8) { return ToCp1250(utf8); }

}  // namespace hqz::test

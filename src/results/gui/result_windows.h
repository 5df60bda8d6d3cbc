#pragma once
// The windows of the result table commands by their tags: each result
// table in a table window (the room summary and installation data, the
// component summary and blocks, the radiators and the radiator bill), the
// detailed room results beside the building tree. A window of a tag that is
// open already is brought to the front instead.
#include <cstdint>

class QMdiArea;
class QWidget;

namespace hqz {

// The open window of the tag in the area, brought to the front; false when none.
bool ActivateResultWindow(int32_t tag, QMdiArea* area);
// The window of a result table's tag, opened in the area (a top-level
// window without one); null for another tag or without the table's module.
QWidget* OpenResultWindow(int32_t tag, QMdiArea* area);

}  // namespace hqz

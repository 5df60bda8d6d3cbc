#pragma once
// The windows of the room result commands by their tags: the room summary
// and the installation data each in a table window, the detailed room
// results beside the building tree. A window of a tag that is open already
// is brought to the front instead.
#include <cstdint>

class QMdiArea;
class QWidget;

namespace hqz {

// The open window of the tag in the area, brought to the front; false when none.
bool ActivateResultWindow(int32_t tag, QMdiArea* area);
// The window of a room-results tag, opened in the area (a top-level window
// without one); null for a tag of another module or without the module.
QWidget* OpenRoomResultWindow(int32_t tag, QMdiArea* area);

}  // namespace hqz

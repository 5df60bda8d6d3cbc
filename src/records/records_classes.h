#pragma once
// Registration of the records subsystem's stream classes, called once at
// start-up (calling it again changes nothing).

namespace hqz {

// The view-format nodes: TCustomItemViewVisibilityFormat (160),
// TCustomObjectValueViewFormat (161), TCustomItemViewFormat (162) and
// TCustomLabelViewFormat (163).
void RegisterRecordsClasses();

}  // namespace hqz

#pragma once
// Registration of the records subsystem's stream classes, called once at
// start-up (calling it again changes nothing).

namespace hqz {

// The view-format nodes: TCustomItemViewVisibilityFormat (160),
// TCustomObjectValueViewFormat (161), TQKFieldObjectValueViewFormat (163),
// TQKFieldViewVisibilityFormat (167) and TDBRecordViewFormat (168). Plain
// and label nodes store nothing and take no id of their own.
void RegisterRecordsClasses();

}  // namespace hqz

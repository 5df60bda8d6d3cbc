/*
 * Makes the view-format classes known to the streaming code by handing their static classes to
 * RegisterStreamable; the table formats are registered by their own function, called between the
 * general nodes and the field and record ones.
 */
#include "records/records_classes.h"

#include "records/binding/record_view_format.h"
#include "records/tables/tab_view_format.h"
#include "records/views/view_format.h"

namespace hqz {

void RegisterRecordsClasses() {
  RegisterStreamable(TCustomItemViewVisibilityFormat::StaticClass());
  RegisterStreamable(TCustomObjectValueViewFormat::StaticClass());
  RegisterStreamable(TCustomItemViewFormat::StaticClass());
  RegisterStreamable(TCustomLabelViewFormat::StaticClass());
  RegisterTabViewFormatClasses();
  RegisterStreamable(TQKFieldObjectValueViewFormat::StaticClass());
  RegisterStreamable(TQKFieldViewVisibilityFormat::StaticClass());
  RegisterStreamable(TDBRecordViewFormat::StaticClass());
}

}  // namespace hqz

#include "records/records_classes.h"

#include "records/record_view_format.h"
#include "records/tab_view_format.h"
#include "records/view_format.h"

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

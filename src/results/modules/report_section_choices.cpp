#include "results/modules/report_section_choices.h"

#include "core/stream/object_stream.h"

namespace hqz {

void TReportSectionChoices::Write(TObjectStream& stream) const {
  for (int report = 0; report < 2; ++report) stream.WriteInteger(0);
}

void TReportSectionChoices::Read(TObjectStream& stream) {
  for (int report = 0; report < 2; ++report)
    if (stream.ReadInteger() != 0) stream.RaiseDamaged();
}

}  // namespace hqz

#include "core/stream/object_stream.h"
#include "energy/certificate/custom_ecer.h"

namespace hqz {

void TCustomDatECer::LoadSystems(TObjectStream& /*s*/) {}
void TCustomDatECer::StoreSystems(TObjectStream& /*s*/) const {}
void TCustomDatECer::CopySystems(TCustomDatECer& /*d*/) const {}

}  // namespace hqz

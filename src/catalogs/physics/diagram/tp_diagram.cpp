#include "catalogs/physics/diagram/tp_diagram.h"

namespace hqz {

TBCTPDiagram::TBCTPDiagram(TDM_CatBCMultyLayer& module, TQKChart& chartT, TQKChart& chartP)
    : module_(module), chartT_(chartT), chartP_(chartP) {}

std::optional<TTPFluxes> TBCTPDiagram::ComputeProfile(TTPMode) { return std::nullopt; }

double TBCTPDiagram::DrawLayerBackground(TTPMode, double, double) { return 0; }

void TBCTPDiagram::DrawTemperatureChart() {}

void TBCTPDiagram::DrawPressureChart() {}

}  // namespace hqz

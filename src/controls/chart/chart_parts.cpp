/*
 * Fixes both ends of an axis, clearing their automatic flags together.
 */
#include "controls/chart/chart_parts.h"

namespace hqz {

void TChartAxis::SetMinMax(double minimum, double maximum) {
  AutomaticMinimum = false;
  AutomaticMaximum = false;
  Minimum = minimum;
  Maximum = maximum;
}

}  // namespace hqz

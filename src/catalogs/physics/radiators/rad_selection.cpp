// The choice of a radiator type's size: the first size, in stored order,
// whose output covers the load, and the search for a fixed size.
#include <cmath>

#include "catalogs/physics/radiators/rad_item.h"
#include "catalogs/physics/radiators/rad_output.h"
#include "core/checks/check_result.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

// A size covers the load when it gives at least this share of it ...
constexpr double kLoadShare = 0.97;
// ... and is at most this many watts short of it.
constexpr double kLoadShortfall = -20;
// Lmax at or below this counts as none.
constexpr double kNoLmax = 1e-11;

}  // namespace

TCatRadItem0* TCatRadItem::SelectSize(TRadSelection& result, double ts, double ti, double m, double load, double beta,
                                      double lMax, double /*hMax*/) {
  result = TRadSelection{0, kNoValueFloat, rsFound};
  if (!(ts > ti)) {
    result.Q = 0.01;
    result.Status = rsNoTempDiff;
    return this;
  }
  if (!(load > 0)) result.Status = rsNoLoad;
  const TRadOutputModel model(*this, ts, ti, m, beta);
  auto noSelection = [&]() -> TCatRadItem0* {
    result = TRadSelection{0, kNoValueFloat, rsNoSelection};
    if (!sizes_.empty()) CheckResult().SetMessageId(vkFloat, kMsgRadOutputNotComputed, {GetDisplaySymbol()});
    return nullptr;
  };
  if (sizes_.empty() || !model.Valid()) return noSelection();
  for (int32_t i = 0; i < SizeCount(); ++i) {
    const double q = model.Output(i);
    if (IsNoValueFloat(q)) return noSelection();
    result.Index = i;
    result.Q = RoundHalfEven(q);
    if (kLoadShare * load <= result.Q && result.Q - load >= kLoadShortfall) {
      if (lMax > kNoLmax && GetLength(i) > lMax) result.Status = rsTooLong;
      return this;
    }
  }
  result.Status = rsTooSmall;
  return this;
}

bool TCatRadItem::FindSize(int32_t& index, double x) const {
  index = 0;
  const bool byLength = GetPrefL();
  for (int32_t i = 0; i < SizeCount(); ++i) {
    index = i;
    const double value = byLength ? GetLength(i) : NelAt(i);
    if (!IsNoValueFloat(value) && std::fabs(value - x) < kSizeTolerance) return true;
  }
  return false;
}

bool TCatRadItem::HasSize(double x) const {
  int32_t index = 0;
  return FindSize(index, x);
}

}  // namespace hqz

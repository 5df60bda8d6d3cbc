#pragma once
// The thermal output of a radiator size: the water enters at ts and cools
// along its path through the radiator, which gives off
// (K × m^X / β) × (t − ti)^(1 + MC) per unit of its surface term at water
// temperature t, so that the return excess temperature is the supply excess
// times (1 + K × W)^(−1/MC).
#include <cstdint>

#include "core/messages/message_ids.h"

namespace hqz {

class TCatRadItem;

// "Nie można obliczyć mocy grzejnika '!B%S!b' ...": the radiator's display symbol.
inline constexpr uint32_t kMsgRadOutputNotComputed = MakeMessageId(kLevelCodeWarning, 2180);

// The terms of one radiator's output at ts, ti, m and β that every size shares.
class TRadOutputModel {
 public:
  // c is the specific heat of water the selection uses (J/(kg·K)).
  TRadOutputModel(const TCatRadItem& rad, double ts, double ti, double m, double beta);
  // False when the data give no output: a missing coefficient, a flow, β or
  // exponent MC that is not above 0, or a supply not above ti.
  bool Valid() const { return valid_; }
  // The output in W of size I of the radiator; no value when it cannot be computed.
  double Output(int32_t i) const;

 private:
  const TCatRadItem& rad_;
  bool valid_ = false;
  double w_ = 0;         // MC × Δ^MC × m^(X−1) / (c × β)
  double flowHeat_ = 0;  // m × c × Δ
  double inverseMC_ = 0;
};

// The output in W at water temperatures ts (supply) and tr (return) in a room
// at ti, of a radiator of coefficient C (C1, or C1 × Qcor for one size) and
// N elements; no value when a value is missing, C is not above 1e-9, the
// arithmetic fails or the iteration does not settle within kCatalogueOutputSteps.
// Iterations, when given, receives the number of iterations run.
inline constexpr int32_t kCatalogueOutputSteps = 100;
double CatalogueOutput(double ts, double tr, double ti, double c, double c2, double mc, double a0, double a1, double n,
                       double f0, double fel, int32_t* iterations = nullptr);

}  // namespace hqz

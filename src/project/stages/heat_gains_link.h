#pragma once
// What the global data's link step asks of the heat-gains module: the kind
// of gains it shows and its records linked to the building's gains of it.
#include <cstdint>

namespace hqz {

class TStreamableObject;

class IHeatGainsLink {
 public:
  virtual ~IHeatGainsLink() = default;
  // 1 residential, 2 non-residential.
  virtual int32_t ShownGainsKind() const = 0;
  // The records linked to Gains, a heat-gains object (none allowed).
  virtual void LinkGainsRecords(TStreamableObject* gains) = 0;
};

}  // namespace hqz

#pragma once
// The energy-carrier set of a certificate object as the project file holds
// it: the item count, then per item its carrier and the five energies of
// six uses (244 bytes). The set itself is not computed yet; the object keeps
// the stored items and writes them back unchanged.
#include <cstdint>
#include <string>

namespace hqz {

class TObjectStream;

class TStoredCarrierSet {
 public:
  static constexpr int64_t kItemBytes = 4 + 6 * 5 * 8;

  int32_t Count() const { return static_cast<int32_t>(bytes_.size() / kItemBytes); }
  bool IsEmpty() const { return bytes_.empty(); }
  void Clear() { bytes_.clear(); }
  void Load(TObjectStream& s);
  void Store(TObjectStream& s) const;
  bool operator==(const TStoredCarrierSet&) const = default;

 private:
  std::string bytes_;
};

}  // namespace hqz

/*
 * Handles the choice, streaming and emptiness test of partial efficiencies; a stream carries only
 * choice and text, so Value is no value after a load.
 */
#include "energy/systems/efficiencies.h"

#include <algorithm>

#include "core/stream/object_stream.h"

namespace hqz {

void SetEtaChoice(TSystemEfficiency& eta, int32_t crc) {
  // Setting the same choice again returns here, before the clearing, so a typed text and its value
  // survive it.
  if (crc == eta.SymbolCRC32) return;
  eta.SymbolCRC32 = crc;
  eta.For.clear();
  eta.Value = kNoValueFloat;
}

void LoadEfficiencies(TObjectStream& s, std::span<TSystemEfficiency> etas) {
  for (TSystemEfficiency& eta : etas) {
    eta.SymbolCRC32 = s.ReadInteger();
    eta.For = s.ReadStr();
    eta.Value = kNoValueFloat;
  }
}

void StoreEfficiencies(TObjectStream& s, std::span<const TSystemEfficiency> etas) {
  for (const TSystemEfficiency& eta : etas) {
    s.WriteInteger(eta.SymbolCRC32);
    s.WriteStr(eta.For);
  }
}

bool EfficienciesEmpty(std::span<const TSystemEfficiency> etas) {
  return std::all_of(etas.begin(), etas.end(),
                     [](const TSystemEfficiency& eta) { return IsNoValueInt(eta.SymbolCRC32) && IsBlankStr(eta.For); });
}

}  // namespace hqz

#pragma once
// The building-wide default thermal bridges: one per bridge type, naming the
// catalogue bridge that a junction of that type takes. The component data
// module keeps all of them and lists those outside the ground-related types.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalogs/physics/building/thermal_bridges.h"

namespace hqz {

class TCheckResult;
class TCustomErrorsWriter;
class TCustomQKDBRecord;

// The error type of the findings in the general data's table of default
// bridges: the error list opens the general data on their row.
inline constexpr uint16_t kErrorTypeDefaultBridges = 141;

class TGlobalDatDefThermalBridge : public TDatDefThermalBridge {
  HQZ_CLASS(TGlobalDatDefThermalBridge)
 public:
  // Psil, the catalogue bridge's Ψ, for the general data's table.
  static void Publish(TPropertyTable& t);
};

// The symbol check of a default-bridge row after the field's own check: an
// unknown symbol, one of the row's type and one of type NC pass; a symbol of
// another type fails (text 1137 with the column caption, the symbol, the
// found bridge's type and the row's type).
bool CheckGlobalDefaultBridgeSymbol(const std::string& columnCaption, const std::string& text, int32_t rowTyp,
                                    TCheckResult& result);

class TDefaultBridgeLists {
 public:
  // Ground-related types have defaults but are not listed.
  static bool IsListedType(int32_t typ) { return typ < 11 || typ > 18; }

  int32_t Count() const { return static_cast<int32_t>(all_.size()); }
  TGlobalDatDefThermalBridge& Item(int32_t i) const { return *all_.at(static_cast<size_t>(i)); }
  int32_t ListedCount() const { return static_cast<int32_t>(listed_.size()); }
  TGlobalDatDefThermalBridge& Listed(int32_t i) const { return *listed_.at(static_cast<size_t>(i)); }
  // The default of the type; null when there is none.
  TGlobalDatDefThermalBridge* Find(int32_t typ) const;
  // The display symbol of the listed default of the type, blank when none.
  // Every automatic bridge asks it: the symbols are read into a table once
  // per data version (every edit raises it) and again after the lists
  // change here.
  const std::string& ListedSymbol(int32_t typ) const;

  // Both lists emptied, room kept for one entry less than TypeCount.
  void Clear(int32_t typeCount);
  // Types are the ids of the bridge-type list in its order: every type from
  // the second on except NC gets a default when it has none; defaults of NC
  // or of a type no longer listed go; sorted by type; the listed ones rebuilt.
  void Fill(const std::vector<int32_t>& types);
  // The project form: Int32 count, then each default's own form (no class
  // id). A damaged part raises and leaves the lists unchanged.
  void Read(TObjectStream& s);
  void Write(TObjectStream& s) const;
  // The results form: the same count and each default's results form.
  void WriteResults(TObjectStream& s) const;
  // Every listed default checked through Record (the module's default-bridge
  // record) with the writer's context on message 1137, the table's error
  // type and the row; true when all pass. The context is reset after.
  bool CheckData(TCustomQKDBRecord& record, TCustomErrorsWriter& writer) const;

 private:
  void RebuildListed();

  std::vector<std::unique_ptr<TGlobalDatDefThermalBridge>> all_;
  std::vector<TGlobalDatDefThermalBridge*> listed_;  // not owned
  // The listed defaults' types and symbols as of symbolsVersion_ (0: none).
  mutable std::vector<std::pair<int32_t, std::string>> symbols_;
  mutable uint32_t symbolsVersion_ = 0;
};

}  // namespace hqz

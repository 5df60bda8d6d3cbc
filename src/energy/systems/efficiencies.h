#pragma once
// The partial efficiencies of a system item (generation, distribution,
// storage, ...): each an item of its catalogue or a typed value with its
// text. An empty one follows the item at the same place in the parent
// system. The item classes keep them as an array Eta and answer the
// catalogue's value through a static CatalogueEta(index, crc).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>

#include "core/objects/properties.h"
#include "core/text/text_utils.h"
#include "energy/systems/blank_text.h"
#include "core/values/no_value.h"
#include "energy/systems/system_item.h"

namespace hqz {

class TObjectStream;

struct TSystemEfficiency {
  int32_t SymbolCRC32 = kNoValueInt;
  std::string For;
  double Value = kNoValueFloat;
};

// The own choice, else the inherited item's.
template <class Item>
int32_t EtaChoice(const Item& item, size_t e) {
  if (IsNoValueInt(item.Eta[e].SymbolCRC32))
    if (const Item* inherited = InheritedAs(item)) return EtaChoice(*inherited, e);
  return item.Eta[e].SymbolCRC32;
}

// Every efficiency of Item worked out together, once per fixed-tree scope
// and kept in the item's EtaMemo: typed; else, without an own choice, the
// inherited item's; else the catalogue item's value; else no value.
template <class Item>
using TResolvedEtas = std::array<double, std::tuple_size_v<decltype(Item::Eta)>>;

template <class Item>
const TResolvedEtas<Item>& ResolvedEtas(const Item& item) {
  using TEtas = TResolvedEtas<Item>;
  return item.EtaMemo.Ref([&item] {
    TEtas resolved;
    // The inherited item's record, looked up at the first efficiency that
    // follows it and read in place: no other call reaches it before this ends.
    const TEtas* theirs = nullptr;
    bool looked = false;
    for (size_t e = 0; e < resolved.size(); ++e) {
      const TSystemEfficiency& own = item.Eta[e];
      if (!IsBlankText(own.For)) {
        resolved[e] = own.Value;
      } else if (IsNoValueInt(own.SymbolCRC32)) {
        if (!looked) {
          if (const Item* parent = InheritedAs(item)) theirs = &ResolvedEtas(*parent);
          looked = true;
        }
        resolved[e] = theirs ? (*theirs)[e] : kNoValueFloat;
      } else {
        resolved[e] = own.SymbolCRC32 != 0 ? Item::CatalogueEta(e, own.SymbolCRC32) : kNoValueFloat;
      }
    }
    return resolved;
  });
}

template <class Item>
double EtaValue(const Item& item, size_t e) {
  return ResolvedEtas(item).at(e);
}

// A different catalogue item drops the typed efficiency.
void SetEtaChoice(TSystemEfficiency& eta, int32_t crc);
// The product of the efficiencies in the order given, skipping missing ones.
template <class Item>
double EtaProduct(const Item& item, std::initializer_list<size_t> order) {
  const auto& resolved = ResolvedEtas(item);
  double eta = 1.0;
  for (size_t e : order) MulFloatValueBy(eta, resolved.at(e));
  return eta;
}

// Each efficiency's choice (Integer) and text (string), in array order.
void LoadEfficiencies(TObjectStream& s, std::span<TSystemEfficiency> etas);
void StoreEfficiencies(TObjectStream& s, std::span<const TSystemEfficiency> etas);
bool EfficienciesEmpty(std::span<const TSystemEfficiency> etas);

// Publishes efficiency E under its name: D_{Name}SymbolCRC32, D_For{Name},
// D_{Name} and the resolved {Name}SymbolCRC32 and {Name}.
template <class Item>
void PublishEfficiency(TPropertyTable& t, const std::string& name, size_t e) {
  auto item = [](const TStreamableObject& o) -> const Item& { return static_cast<const Item&>(o); };
  auto itemw = [](TStreamableObject& o) -> Item& { return static_cast<Item&>(o); };
  t.Add({"D_" + name + "SymbolCRC32", TPropKind::Integer,
         [item, e](const TStreamableObject& o) { return TPropValue(item(o).Eta[e].SymbolCRC32); },
         [itemw, e](TStreamableObject& o, const TPropValue& v) {
           SetEtaChoice(itemw(o).Eta[e], static_cast<int32_t>(v.AsInteger()));
         }});
  t.Add({"D_For" + name, TPropKind::String,
         [item, e](const TStreamableObject& o) { return TPropValue(item(o).Eta[e].For); },
         [itemw, e](TStreamableObject& o, const TPropValue& v) { itemw(o).Eta[e].For = v.AsString(); }});
  t.Add({"D_" + name, TPropKind::Float,
         [item, e](const TStreamableObject& o) { return TPropValue(item(o).Eta[e].Value); },
         [itemw, e](TStreamableObject& o, const TPropValue& v) { itemw(o).Eta[e].Value = v.AsFloat(); }});
  t.Add({name + "SymbolCRC32", TPropKind::Integer,
         [item, e](const TStreamableObject& o) { return TPropValue(EtaChoice(item(o), e)); }});
  t.Add({name, TPropKind::Float, [item, e](const TStreamableObject& o) { return TPropValue(EtaValue(item(o), e)); }});
}

}  // namespace hqz

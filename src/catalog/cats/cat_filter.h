#pragma once
// What the catalogue lists and trees filter by (item type and producer),
// what their filter combo boxes collect while a list fills, and the colour
// of a row by its item's state.
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/cats/custom_cat.h"
#include "core/drawing/canvas.h"

namespace hqz {

class TCatItem;
class TIntSet;

// Text ids of the filters' first rows: "Wszyscy", "Inni", "Wszystkie".
inline constexpr int kTextAllProducers = 4800;
inline constexpr int kTextOtherProducers = 4801;
inline constexpr int kTextAllTypes = 4802;

// Whom the producer filter lets through: everyone, the items without a
// producer, the items of one producer. Both of the last two also let the
// items through whose producer is the filter's text.
enum TCatProducerMode : int32_t { cpmAll = 0, cpmWithoutProducer = 1, cpmOneProducer = 2 };

struct TCatItemFilter {
  TCatItemFilter();
  // Not owned; none or an empty set lets every type through.
  const TIntSet* Types = nullptr;
  TCatProducerMode ProducerMode = cpmAll;
  // The producer part of the filter's text.
  std::string ProducerText;

  bool TypesActive() const;
  bool ProducerActive() const { return ProducerMode != cpmAll; }
  bool Active() const { return TypesActive() || ProducerActive(); }
  // A producer combo box's row text: the part after the first tab is the
  // producer. The mode becomes all for "Wszyscy", without producer for an
  // empty text and for "Inni", else one producer. False (nothing changes)
  // when the producer is the one the filter has.
  bool SetProducerText(const std::string& text);
  // By the extended type.
  bool PassesType(const TCatItem& item) const;
  bool PassesProducer(const TCatItem& item) const;
  bool Passes(const TCatItem& item) const { return PassesType(item) && PassesProducer(item); }
};

// A producer's row in a producer combo box: the display producer, a tab and
// the producer where the two differ, else the producer; empty for an item
// without producer.
std::string CatProducerRowText(const TCatItem& item);

// The rows the filter combo boxes get from one fill of a list or tree: each
// producer once, and each type caption once with the first item of it.
class TCatFilterCombosFill {
 public:
  TCatFilterCombosFill(bool producers, bool types) : producers_(producers), types_(types) {}
  bool FillsProducers() const { return producers_; }
  bool FillsTypes() const { return types_; }
  bool FillsAny() const { return producers_ || types_; }
  // An item the list shows, from Cat (whose type lookup gives the caption).
  void Add(TCatItem& item, const TCustomCat& cat);
  void AddProducer(const TCatItem& item);
  void AddType(TCatItem& item, const TCustomCat& cat);
  // A row of a catalogue's ready list.
  void AddProducerRow(const std::string& row);
  void AddTypeRow(const TCatAuxEntry& row);
  // In the program's text order.
  std::vector<std::string> SortedProducers() const;
  TCatAuxList SortedTypes() const;

 private:
  bool producers_, types_;
  std::vector<std::string> producerRows_;
  TCatAuxList typeRows_;
};

// The background of a tree-list row of the item, by state: hidden,
// recommended, removed, need-order, an empty display symbol (no display
// symbol given), then the item's own colour (a replacement marker's);
// clNone for none.
TColor CatItemRowColour(const TCatItem& item, bool hasDisplaySymbol);

}  // namespace hqz

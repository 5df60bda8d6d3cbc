#pragma once
// Producer items: the firm that an item's producer symbol names, with its
// address, contact, invoice and bank data. A producer's producer is itself.
// The producers catalogue answers the display symbol of every item's
// producer once it is installed (InstallProducerCatalog). A producer writes
// its firm data behind its catalogue-item fields through the producers' item
// record (RadiatorsGlobals().ProducerFields).
#include <cstdint>
#include <memory>
#include <string>

#include "catalog/items/address_items.h"

namespace hqz {

class TCustomCat;

class TCatProdItem : public TCustomCatFirmOrPersonItem {
  HQZ_CLASS(TCatProdItem)
 public:
  static constexpr int32_t kMaxSymbolLength = 20;
  static void Publish(TPropertyTable& t);

  // Its own symbol and display symbol.
  std::string GetProducer() const override { return GetSymbol(); }
  std::string GetDisplayProducer() const override { return GetDisplaySymbol(); }
  // A producer keeps no producer text of its own.
  void SetProducer(const std::string&) override {}
  int32_t GetActivities() const { return Activities; }
  void SetActivities(int32_t value) { Activities = value; }
  std::string BankName() const { return D_BankName; }
  std::string BankAccount() const { return D_BankAccount; }

  // The picture-item fields, then the firm data through the installed
  // field stream; without one (before start-up) the producer cannot be read
  // or written and the stream error says so.
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
};

// The producers catalogue (not owned) answers the display producer of every
// catalogue item from now on; null stops that, and producers show as their symbols.
void InstallProducerCatalog(TCustomCat* producers);

}  // namespace hqz

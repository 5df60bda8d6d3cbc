#pragma once
// The energy of a certificate object split by final-energy carrier: one item
// per carrier, in the order the carriers were first met, each holding for
// six uses the usable, final and primary energy of the systems and the
// final and primary energy of their auxiliary devices.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/collections/object_collection.h"
#include "core/objects/dat_object.h"
#include "core/values/no_value.h"

namespace hqz {

class TObjectStream;

// The uses, in their stored order; the numbers AddToCarrier takes.
enum TCarrierUse : int32_t { cuH, cuW, cuV, cuVHum, cuC, cuL };
inline constexpr int32_t kCarrierUseCount = 6;

// The energies of one use of one carrier [kWh/year].
class TEnergyCarrierSystemData : public TDatObject {
  HQZ_CLASS(TEnergyCarrierSystemData)
 public:
  // In their stored order.
  enum TValue : size_t { QN_system, QK_system, QP_system, QK_stools, QP_stools };
  std::array<double, 5> Values{kNoValueFloat, kNoValueFloat, kNoValueFloat, kNoValueFloat, kNoValueFloat};

  // The sums of the systems' and the auxiliaries' energies: usable energy
  // counts the auxiliaries' final energy.
  double QN() const { return AddValues(Values[QN_system], Values[QK_stools]); }
  double QK() const { return AddValues(Values[QK_system], Values[QK_stools]); }
  double QP() const { return AddValues(Values[QP_system], Values[QP_stools]); }
  void AddFrom(const TEnergyCarrierSystemData& other);
  bool IsEmpty() const override;
};

class TDatEnergyCarrierSet;

class TDatEnergyCarrierSetItem : public TDatObject {
  HQZ_CLASS(TDatEnergyCarrierSetItem)
 public:
  static void Publish(TPropertyTable& t);
  TDatEnergyCarrierSetItem();

  // The CRC-32 of the carrier's symbol in the primary-energy factors' catalogue.
  int32_t WSymbolCRC32 = kNoValueInt;
  std::array<TEnergyCarrierSystemData, kCarrierUseCount> Uses;

  TDatEnergyCarrierSet* Set() const;
  // The area the per-area values are referred to: the owning certificate
  // object's; no value without one.
  double Area() const;
  bool IsEmpty() const override { return IsNoValueInt(WSymbolCRC32); }
  // The stored form: the carrier, then per use its five energies.
  static constexpr int64_t kStoredBytes = 4 + kCarrierUseCount * 5 * 8;
};

class TDatEnergyCarrierSet : public TDatObject {
  HQZ_CLASS(TDatEnergyCarrierSet)
 public:
  TObjectCollection Items;  // of TDatEnergyCarrierSetItem

  int32_t Count() const { return Items.Count(); }
  TDatEnergyCarrierSetItem* Item(int32_t i) const { return static_cast<TDatEnergyCarrierSetItem*>(Items.At(i)); }
  TDatEnergyCarrierSetItem* FindItem(int32_t crc) const;
  // Adds energies of a use to the carrier's item, made at the end when new.
  // A carrier without value adds nothing and makes no item; a use outside
  // 0..5 adds nothing. Auxiliary devices add their final and primary energy.
  void AddToCarrier(int32_t use, int32_t crc, bool auxiliary, double qn, double qk, double qp);
  // Adds every item of Other whose carrier has a value.
  void Merge(const TDatEnergyCarrierSet& other);
  // Empties the set; its items are kept aside and made anew from them, for
  // the year step refills every set at each run.
  void Clear();
  // Copies of From's items, owned by this set.
  void Assign(const TDatEnergyCarrierSet& from);

  // The project form: the item count, then each item. A set that the data
  // cannot hold whole is refused before anything is kept.
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  // The results form: the item count, then each item's result texts.
  void StoreExt(TObjectStream& s) const override;
  bool IsEmpty() const override { return Items.Count() == 0; }
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  TDatEnergyCarrierSetItem& ItemOf(int32_t crc);
  std::vector<std::unique_ptr<TStreamableObject>> spare_;
};

}  // namespace hqz

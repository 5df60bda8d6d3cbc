#pragma once
// A radiator series: an ordered list of radiator types of one range that
// differ in height. It has no sizes of its own; it answers through its
// members, and its size selection walks them as one.
#include <cstdint>
#include <memory>
#include <string>

#include "catalog/items/series_items.h"
#include "catalogs/physics/radiators/rad_item.h"

namespace hqz {

class TCatRadSeriesItem : public TCatRadItem0 {
  HQZ_CLASS(TCatRadSeriesItem)
 public:
  TCatRadSeriesItem();
  ~TCatRadSeriesItem() override;

  int32_t GetMemberCount() const;
  TSeriesItem* GetEntry(int32_t i) const;
  // The radiator entry I stands for once resolved; null otherwise.
  TCatRadItem0* GetMember(int32_t i) const;
  // Appended when I is at or past the end; the entry's series becomes this item.
  void InsertMember(int32_t i, std::unique_ptr<TSeriesItem> entry);
  void DeleteMember(int32_t i);
  bool GetSeries() const override { return true; }

  uint32_t GetConnTypes() const override;
  std::string GetDztSymbol() const override;
  double GetMinLength() const override;
  double GetMinHeight() const override;
  double GetMinDepth() const override;
  double GetMaxLength() const override;
  double GetMaxHeight() const override;
  double GetMaxDepth() const override;
  double GetLength(int32_t i) const override;
  double GetDepth(int32_t i) const override;
  double GetHeight(int32_t i) const override;
  double GetConnLength(int32_t i) const override;
  double GetConnHeight(int32_t i) const override;
  double GetBeta3(int32_t v) const override;
  // A series takes no fixed size: true exactly when X is not above 0.
  bool HasSize(double x) const override { return x <= 0; }
  TCatRadItem0* SelectSize(TRadSelection& result, double ts, double ti, double m, double load, double beta, double lMax,
                           double hMax) override;

  // Resolves the members through this series' catalogue (the first it was
  // given), then Cat; entries that stand for no radiator are dropped.
  void SetCat(TCustomCat* cat) override;
  void Pack() override;
  void ForEachSubItem(int32_t level, int32_t limit, bool skip, const TSubItemCallback& callback) override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void Load16(TObjectStream& s) override;
  void Store16(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  TCatRadItem0* First() const { return GetMemberCount() > 0 ? GetMember(0) : nullptr; }
  // Min (or max) of Get over the members that answer a value.
  double Extreme(double (TCatRadItem0::*get)() const, bool smallest) const;
  void AdoptEntries();

  std::unique_ptr<TObjectCollection> entries_;
};

}  // namespace hqz

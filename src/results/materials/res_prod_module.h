#pragma once
// TDM_ResProd: the product list of a calculation run, the producers of the
// catalogue items the bills used with their contact data. The radiator bill
// fills it during the run (the first use of a catalogue item adds its
// producer); it is written as part 210 of the results file and read back
// as its last section.
#include <cstdint>
#include <memory>
#include <string>

#include "results/materials/mat_items.h"
#include "results/modules/result_module.h"

namespace hqz {

// A producer line (class id 351).
class TProdMatItem : public TCustomMatItem {
  HQZ_CLASS(TProdMatItem)
 public:
  std::string WWW, Email, Phone, Fax, Address, Locality, PostCode;
  // The rows the wrapped description takes.
  int32_t DescriptionLineCount = 1;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
};

class TDM_ResProd : public IResultModule, public IResultListWriter {
 public:
  TDM_ResProd();
  ~TDM_ResProd() override;

  // ---- the results ----
  std::string ModuleName() const override { return "DM_ResProd"; }
  void ReadResults(TObjectStream& stream) override { ReadProducts(stream); }
  void ClearResults() override { Clear(); }

  // ---- the run ----
  void ClearAndLock() override;
  void ClearAndUnlock() override;
  void WriteResults(TObjectStream& stream) const override { WriteProducts(stream); }

  void WriteProducts(TObjectStream& stream) const;
  void ReadProducts(TObjectStream& stream);
  // The lines, the flat list and the used catalogue emptied.
  void Clear();
  bool Busy() const { return busy_; }

  TMatItems& ResMatItems() { return items_; }
  const TMatItems& ResMatItems() const { return items_; }
  TMatCat& Cat_Mat() const { return *cat_; }
  TProdMatItem* Line(int32_t index) const { return static_cast<TProdMatItem*>(items_.Item(index)); }

  // The sort columns of the producer tables, in the order of their keys
  // (key 1 the first): symbol, description, address, post code, locality,
  // phone, fax, WWW, e-mail.
  static constexpr int32_t kSortFields = 9;
  // Two lines in the order of Key; equal for a key outside 1..kSortFields.
  // During a run only the display symbols count.
  int32_t CompareLines(const TCustomMatItem& a, const TCustomMatItem& b, int32_t key) const;

 private:
  std::unique_ptr<TProdMatItem> NewLine(TStreamableObject& element) const;
  void BindSource();
  std::unique_ptr<TMatCat> cat_;
  TMatItems items_;
  bool busy_ = false;
};

// The program's module; null while none exists.
TDM_ResProd* DM_ResProd();

}  // namespace hqz

#pragma once
// The list of the materials used in the project (LUp_UsedMat): the display
// symbols of the materials the layer symbol check found, in the order of
// their display symbols, shown through the material catalogue. It keeps
// symbols, not items, so that a material freed by a merge never dangles;
// an entry whose material is gone is dropped when the list is read back.
//
// Its state in a look-up group stream: the current text (string), a 32-bit
// count and that many display symbols (strings with a 16-bit length).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "records/lookups/lookup.h"

namespace hqz {

class TCatItem;
class TCustomCat;
class TUsedMatLookUpItem;

class TUsedMatLookUp : public TCustomLookUp {
  HQZ_CLASS(TUsedMatLookUp)
 public:
  TUsedMatLookUp();
  ~TUsedMatLookUp() override;

  // The catalogue the entries are looked up in (not owned; a component that
  // tells when it goes).
  TCustomCat* GetCat() const { return cat_; }
  void SetCat(TCustomCat* cat);

  // The item's display symbol joins the list at its ordered place unless it
  // is listed already; false when it was.
  bool AddEntry(const TCatItem& item);
  const std::vector<std::string>& Entries() const { return entries_; }
  // Drops the entries whose material the catalogue does not find.
  void Revalidate();

  uint32_t GetGroupKind() const override { return 1; }
  int32_t Count() const override { return static_cast<int32_t>(entries_.size()); }
  // The entry's material presented by one shared item; null past the end
  // or when the material is gone.
  TCustomLookUpItem* Items(int32_t index) const override;
  void Clear() override;
  void LoadFromGroupStream(TObjectStream& stream) override;
  void StoreToGroupStream(TObjectStream& stream) const override;

  std::string CurrentText;

 protected:
  void Notification(TComponent* component) override;

 private:
  TCatItem* Find(const std::string& displaySymbol) const;

  TCustomCat* cat_ = nullptr;  // not owned
  std::vector<std::string> entries_;
  std::unique_ptr<TUsedMatLookUpItem> shown_;
};

}  // namespace hqz

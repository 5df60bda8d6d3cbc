#include "records/binding/field_name_index.h"

#include <bit>

#include "core/text/text_compare.h"
#include "records/binding/field.h"

namespace hqz {

void TFieldNameIndex::Clear() {
  slots_.clear();
  count_ = 0;
  shift_ = 64;
}

// The low bits of the text hash depend on the low bits of the letters only:
// the start slot takes the top bits of the hash times a large odd number.
size_t TFieldNameIndex::StartOf(uint64_t hash) const {
  return static_cast<size_t>((hash * 0x9E3779B97F4A7C15ull) >> shift_);
}

size_t TFieldNameIndex::SlotOf(std::string_view name, uint64_t hash) const {
  const size_t mask = slots_.size() - 1;
  for (size_t i = StartOf(hash);; i = (i + 1) & mask) {
    const TSlot& slot = slots_[i];
    if (!slot.Field || (slot.Hash == hash && TAnsiNoCaseEqual{}(slot.Field->Name(), name))) return i;
  }
}

TCustomQKField* TFieldNameIndex::Find(std::string_view name) const {
  if (count_ == 0) return nullptr;
  return slots_[SlotOf(name, TAnsiNoCaseHash{}(name))].Field;
}

bool TFieldNameIndex::Insert(TCustomQKField* field) {
  if (2 * (count_ + 1) > slots_.size()) Grow();
  const uint64_t hash = TAnsiNoCaseHash{}(field->Name());
  TSlot& slot = slots_[SlotOf(field->Name(), hash)];
  if (slot.Field) return false;
  slot = {hash, field};
  ++count_;
  return true;
}

void TFieldNameIndex::Grow() {
  std::vector<TSlot> old = std::move(slots_);
  const size_t size = old.empty() ? 16 : 2 * old.size();
  slots_.assign(size, TSlot{});
  shift_ = 64 - std::countr_zero(size);
  const size_t mask = size - 1;
  for (const TSlot& slot : old) {
    if (!slot.Field) continue;
    size_t i = StartOf(slot.Hash);
    while (slots_[i].Field) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

}  // namespace hqz

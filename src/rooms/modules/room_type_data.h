#pragma once
// The defaults of one room type, one row of the project's table of room
// types: for each of its six values a user input (formula text and value)
// and the default the built-in type list gives. A value whose text is blank
// is its default.
#include <array>
#include <cstdint>
#include <memory>

#include "catalog/cats/cat_item.h"
#include "catalogs/physics/base/formula_input.h"

namespace hqz {

class TQKDBRecord;

class TRoomTypeDefaultData : public TSDPPicCatItem {
  HQZ_CLASS(TRoomTypeDefaultData)
 public:
  static constexpr uint32_t kClassId = 397;
  // The six values in the order of the built-in list's value texts.
  enum TValue : int32_t { vTiH, vTiC, vNvmin, vVeminShare, vVex, vNvminOld, kValueCount };

  static void Publish(TPropertyTable& t);

  // The record whose storing fields are the item's stored form (the room
  // types' R_RoomTypeDefaultData; not owned). Without one the item cannot
  // be read or written.
  static TQKDBRecord* FieldRecord;

  // The typed input: its text and its evaluated value.
  const TFormulaInput& Input(TValue v) const { return inputs_[static_cast<size_t>(v)]; }
  void SetInputText(TValue v, const std::string& text);
  void SetInputValue(TValue v, double value);
  // The default slot (none: -1e17).
  double Default(TValue v) const { return defaults_[static_cast<size_t>(v)]; }
  void SetDefault(TValue v, double value) { defaults_[static_cast<size_t>(v)] = value; }
  // The default when the text is blank, else the input's value; a blank
  // VeminShare without a default is 100.
  double Value(TValue v) const;

  // The base item's fields, then the record value stream of FieldRecord.
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
  // Every input's text evaluated again.
  void RecalcFormulas();
  // The item check and FieldRecord's check of the item ("~~" in front of
  // the messages); 1 when both pass.
  int32_t GetCalcValue(int32_t& flag, int32_t& value) override;

 private:
  std::array<TFormulaInput, kValueCount> inputs_;
  std::array<double, kValueCount> defaults_{kNoValueFloat, kNoValueFloat, kNoValueFloat,
                                            kNoValueFloat, kNoValueFloat, kNoValueFloat};
};

}  // namespace hqz

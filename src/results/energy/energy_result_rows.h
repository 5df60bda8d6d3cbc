#pragma once
// The rows of an energy-balance result: one balance row (a month or the
// season) with its month lengths and outdoor temperatures, and one gain row
// of the season's gains by kind.
#include <cstdint>

#include "core/objects/lines_item.h"
#include "core/values/no_value.h"
#include "project/buildparts/energy_rows.h"

namespace hqz {

class TCustomResE;

class TEResItem : public TECalcResItem {
  HQZ_CLASS(TEResItem)
 public:
  static void Publish(TPropertyTable& t);
  explicit TEResItem(uint8_t monthId = 0) : TECalcResItem(monthId) {}

  // The owning result (not owned).
  TCustomResE* Owner = nullptr;
  // Filled by the owner's ComputeSeasonLengths on first read.
  int32_t Ld_mcer = kNoValueInt;
  double L = kNoValueFloat;

  bool IsSeason() const { return MonthId == 0; }
  // The month's days of the balance and its mean outdoor temperature, from
  // the climate station the row's kind chooses; no value without it.
  int32_t GetLd_m() const;
  double GetTe_m() const;
  // The certificate station's mean temperature of the month.
  double GetTe_mcer() const;
  int32_t GetLd_mcer();
  double GetL();
};

class THGoResItem : public TLinesItem {
  HQZ_CLASS(THGoResItem)
 public:
  static void Publish(TPropertyTable& t);

  // Stored as one byte: no value or a number outside 0..255 reads back as
  // the integer no-value.
  int32_t GetTyp() const { return typ_ == kNoValueByte ? kNoValueInt : typ_; }
  void SetTyp(int32_t value) { typ_ = IntValueToByte(value); }
  double QHG = kNoValueFloat;
  double QHGproc = 0;

 private:
  uint8_t typ_ = kNoValueByte;
};

}  // namespace hqz

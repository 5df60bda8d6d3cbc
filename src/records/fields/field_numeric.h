#pragma once
// The bases of fields whose input may be held as a formula text beside the
// value (TQKFormulaField) and of the numeric fields (TQKNumericField): right
// alignment, the numeric check of an entered text and the rule that an
// entered text becomes the formula in formula mode.
#include <string>

#include "records/binding/field.h"

namespace hqz {

class TQKFormulaField : public TQKField {
  HQZ_CLASS(TQKFormulaField)
 public:
  static void Publish(TPropertyTable& t);

  void SetFormulaEnabled(bool on);
  // Formula mode: a field that is not empty and has no formula text shows a default.
  bool IsDefaultValue() const override;

 private:
  friend class TFormulaOff;
};

// Formula mode off for its lifetime, so that a read gives the value the
// field holds instead of evaluating its formula (the results stream stores
// numbers).
class TFormulaOff {
 public:
  // The mode is switched quietly: it is back as it was at the end, so the
  // record's list of formula entries and the controls stay as they are.
  explicit TFormulaOff(const TQKFormulaField& field)
      : field_(const_cast<TQKFormulaField&>(field)), before_(field.FormulaEnabled()) {
    field_.formulaEnabled_ = false;
  }
  ~TFormulaOff() { field_.formulaEnabled_ = before_; }
  TFormulaOff(const TFormulaOff&) = delete;
  TFormulaOff& operator=(const TFormulaOff&) = delete;

 private:
  TQKFormulaField& field_;
  bool before_;
};

class TQKNumericField : public TQKFormulaField {
  HQZ_CLASS(TQKNumericField)
 public:
  static void Publish(TPropertyTable& t);

  TQKNumericField();

  // The not-available marker changes nothing; formula mode sets the formula.
  // Otherwise an entered number that does not parse or lies outside the
  // range is refused (CheckResult tells why) and the value stays; without an
  // evaluation handler of its own that is; else the text is evaluated.
  void SetAsString(const std::string& text) override;
  uint8_t CheckText(const std::string& text, bool validateStrict, bool showErrMsg) override;
  uint8_t DefaultCheckText(const std::string& text, bool validateStrict, bool showErrMsg) override;
  bool CheckCurrentText(bool showErrMsg) override;

 protected:
  // The range, units, value kind and text of a failed check.
  void FillCheckDetails(const std::string& text) const;
};

}  // namespace hqz

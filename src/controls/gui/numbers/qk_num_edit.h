#pragma once
// The numeric edit with formulas: while the user is in it he edits the
// expression as typed (the formula); on leaving it the expression is
// evaluated (with the variables of a variables catalogue when it has one),
// the value shown with a fixed number of decimals and checked against a
// range, and a wrong entry takes the error look with its reason as hint.
// A spin button steps the value by an increment. The arithmetic is the
// engine's (controls/numbers); these classes hold the state and the look.
#include <cstdint>
#include <string>

#include "controls/gui/edits/qk_edit.h"
#include "controls/numbers/num_entry.h"

namespace hqz {

class IVariablesCatalogue;

// The value access of the numeric edits.
class TQKCustomNumEdit0 : public TCustomQKEdit {
  Q_OBJECT
 public:
  explicit TQKCustomNumEdit0(QWidget* parent = nullptr);

  // ---- virtual operations ----
  // The number of the current text (message boxes off meanwhile): no value
  // for a blank text and for one that does not evaluate.
  virtual double GetValue() const;
  // Shows X; nothing here.
  virtual void SetValue(double /*x*/) {}
  virtual double GetValMin() const { return -1.1e17; }
  virtual double GetValMax() const { return 1.7e38; }
  virtual int GetNumLen() const { return 0; }
  virtual int GetNumFP() const { return 1; }
  virtual double GetIncrement() const { return 1.0; }
  // Whether the entry is acceptable when a window checks its inputs; boxes
  // as ShowMessages asks, MsgId the range message (0 its own text, > 0 that
  // text, < 0 none). A failure focuses a visible edit when it shows boxes.
  virtual bool CheckValueEx(bool showMessages, int32_t msgId);
  // The same honouring Required.
  virtual bool CheckRequiredValueEx(bool showMessages, int32_t msgId);
  bool CheckValue(bool showMessages) { return CheckValueEx(showMessages, 0); }
  bool CheckRequiredValue(bool showMessages) { return CheckRequiredValueEx(showMessages, 0); }

  // ---- other operations ----
  // No value 0x80000001; clamped to -2147483646 .. 2147483647; rounded.
  int32_t GetAsInteger() const { return NumAsInteger(GetValue()); }
  // No value or above 255: 255; below 0: 0; rounded.
  uint8_t GetAsByte() const { return NumAsByte(GetValue()); }

 protected:
  // The variables catalogue when the edit's catalogue is one.
  IVariablesCatalogue* VarCat() const;
  TNumFormat NumFormat() const;
  TNumHintSource HintSource() const;

 private:
  bool FinishCheck(bool ok, bool showMessages);
};

// The formula, formatting, range, stepping and checks.
class TQKCustomNumEdit : public TQKCustomNumEdit0 {
  Q_OBJECT
 public:
  explicit TQKCustomNumEdit(QWidget* parent = nullptr);

  // The entry as last typed; kept between visits with FormulaEnabled.
  const std::string& GetFormula() const { return formula_; }
  void SetFormula(const std::string& formula);
  bool FormulaEnabled = true;

  // Formats X (no value: empty) and shows it without touching the modified
  // flag; the entry counts as valid and, once the window is loaded, takes
  // its normal look. The formula stays as it is.
  void SetValue(double x) override;
  TCustomCat* GetCat() const override;
  void SetCat(TCustomCat* cat) override;
  void UpClick() override;
  void DownClick() override;
  void Loaded() override;

  // While the edit is not focused: shows what its formula stands for.
  void RefreshFormulaText();
  // Error beep, and the message of an invalid entry (ErrorText: the
  // evaluation's reason with the variables catalogue) becomes the hint.
  void BuildErrorHint(const std::string& errorText);

 protected:
  void DoEnter() override;
  void DoExit() override;
  void ComponentGone(TComponent* component) override;
  // Sets the text without touching the platform's modified flag.
  void SetTextQuietly(const std::string& text);

 private:
  void Spin(bool up);

  std::string formula_;
  TCustomCat* cat_ = nullptr;  // not owned
  bool loaded_ = false;
};

}  // namespace hqz

#pragma once
// The numeric edit with its own storage of format, range, increment and the
// edit's options; a float value (kind 7), "0" when made.
#include <cstdint>
#include <string>

#include "controls/gui/numbers/qk_num_edit.h"

namespace hqz {

class TNumEdit : public TQKCustomNumEdit {
  Q_OBJECT
 public:
  explicit TNumEdit(QWidget* parent = nullptr);

  // A minimum above the maximum (as made) sets no range; setting either
  // only stores it.
  double ValMin = 0;
  double ValMax = -1;
  double Increment = 1;
  std::string ErrorMsg;
  TColor ErrorColor = 255;

  // Setting a new width or number of decimals shows the current value again.
  void SetNumLen(uint8_t numLen);
  void SetNumFP(uint8_t numFP);
  void SetBtnStyle(TBtnStyle style);

  uint8_t GetValueKind() const override { return 7; }
  double GetValMin() const override { return ValMin; }
  double GetValMax() const override { return ValMax; }
  int GetNumLen() const override { return numLen_; }
  int GetNumFP() const override { return numFP_; }
  double GetIncrement() const override { return Increment; }
  std::string GetErrorMsg() const override { return ErrorMsg; }
  TColor GetErrorColor() const override { return ErrorColor; }
  TBtnStyle GetBtnStyle() const override { return btnStyle_; }
  bool GetRequired() const override { return required_; }
  void SetRequired(bool required) override { required_ = required; }
  TSetTextMode GetSetTextMode() const override { return setTextMode_; }
  void SetSetTextMode(TSetTextMode mode) override { setTextMode_ = mode; }
  TReturnStr GetLookUpReturnStr() const override { return lookUpReturnStr_; }
  void SetLookUpReturnStr(TReturnStr returnStr) override { lookUpReturnStr_ = returnStr; }

 private:
  uint8_t numLen_ = 0;
  uint8_t numFP_ = 2;
  TBtnStyle btnStyle_ = btnsNo;
  bool required_ = false;
  TSetTextMode setTextMode_ = stmInsert;
  TReturnStr lookUpReturnStr_ = rsCaption;
};

}  // namespace hqz

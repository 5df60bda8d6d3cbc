/*
 * Stores the width, decimals and button style, showing the value anew when the format changes.
 */
#include "controls/gui/numbers/num_edit.h"

namespace hqz {

TNumEdit::TNumEdit(QWidget* parent) : TQKCustomNumEdit(parent) { SetTextQuietly("0"); }

void TNumEdit::SetNumLen(uint8_t numLen) {
  if (numLen == numLen_) return;
  numLen_ = numLen;
  // GetValue reads the shown text, so digits dropped by an earlier format do not return.
  SetValue(GetValue());
}

void TNumEdit::SetNumFP(uint8_t numFP) {
  if (numFP == numFP_) return;
  numFP_ = numFP;
  SetValue(GetValue());
}

void TNumEdit::SetBtnStyle(TBtnStyle style) {
  btnStyle_ = style;
  BtnStyleChanged();
}

}  // namespace hqz

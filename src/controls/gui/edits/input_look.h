#pragma once
// The look an input control shows and goes back to: its background colour,
// its hint and whether the hint shows, with the normal look that entering
// the control restores. The edits and the memo share it.
#include <string>

#include "core/drawing/colours.h"

class QWidget;

namespace hqz {

class TInputLook {
 public:
  // Widget: the control whose palette and tooltip show the look (not owned).
  explicit TInputLook(QWidget& widget) : widget_(widget) {}

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  // The hint: a short text, "|", and the help text.
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool show);

  TColor NormalColor() const { return normalColor_; }
  const std::string& NormalHint() const { return normalHint_; }
  // The colour or hint, remembered as the normal look.
  void SetNormalColor(TColor color);
  void SetNormalHint(const std::string& hint);
  // Colour, hint and ShowHint back to the normal look.
  void RestoreNormal();
  // The look as it is becomes the normal look.
  void KeepAsNormal();

 private:
  void SyncToolTip();

  QWidget& widget_;
  TColor color_ = clWindow;
  TColor normalColor_ = clWindow;
  std::string hint_;
  std::string normalHint_;
  bool showHint_ = true;
  bool normalShowHint_ = true;
};

}  // namespace hqz

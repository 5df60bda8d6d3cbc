#pragma once
// The cover-factor picker: a pull-down of six columns (the cover variants)
// and four rows (the gap under the cover); choosing a value hands its text
// to the field that opened it and closes the pull-down.
#include <array>
#include <functional>
#include <string>

#include "controls/gui/popups/pull_down_form.h"

class QListWidget;

namespace hqz {

// The values by variant (column) and gap (row: 50, 70, 100, >=150 mm);
// empty where a variant offers none.
extern const std::array<std::array<const char*, 4>, 6> kBeta4Values;

class TF_RadBeta4 : public TPullDownForm {
  Q_OBJECT
 public:
  using TSetText = std::function<void(const std::string& text)>;
  // Owner: the cover-factor field's control; SetText (the field's text
  // callback) gets the chosen text.
  TF_RadBeta4(QWidget* owner, TSetText setText);

  // The list of variant Column (0..5), one entry per gap row.
  QListWidget* LookUpList(int column) const { return lists_.at(static_cast<size_t>(column)); }
  // A choice in a list: its text to the callback (when set), then the pull-down closes.
  void LookUpList1SetText(const std::string& text);

 private:
  TSetText setText_;
  std::array<QListWidget*, 6> lists_{};
};

}  // namespace hqz

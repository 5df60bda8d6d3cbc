#pragma once
// What the filter combo boxes drive: a list or tree of catalogue items that
// the producer and types combo boxes filter.
#include <string>

class QWidget;

namespace hqz {

class TCustomCat;
class TIntSet;
class TProdComboBox;
class TTypesComboBox;

class ICatFilteredList {
 public:
  virtual TCustomCat* GetCat() const = 0;
  virtual void SetCat(TCustomCat* cat) = 0;
  // Not owned; none or empty: every type.
  virtual void SetTypeFilter(const TIntSet* types) = 0;
  // A producer combo box's row text (see TCatItemFilter::SetProducerText).
  virtual void SetProducerFilter(const std::string& text) = 0;
  // After a refill the row of the text that was current is current again.
  virtual void SetKeepSelectionByText(bool on) = 0;
  // The combo boxes that fill from the list's fills (not owned; none to
  // detach). A list tells its combo boxes when it goes (DetachList).
  virtual TProdComboBox* GetProducerCombo() const = 0;
  virtual void SetProducerCombo(TProdComboBox* combo) = 0;
  virtual TTypesComboBox* GetTypesCombo() const = 0;
  virtual void SetTypesCombo(TTypesComboBox* combo) = 0;
  // Fills the list again and the attached combo boxes with it.
  virtual void RefillWithCombos() = 0;
  // Stores the item being edited before the filter changes; false when the
  // item refused (the filter stays).
  virtual bool CommitBeforeFilter() = 0;
  // The current item handed out again (the "all" buttons' reset).
  virtual void SelectionChanged() = 0;
  // The widget that takes the focus after a filter change.
  virtual QWidget* FilterFocusWidget() = 0;

 protected:
  ~ICatFilteredList() = default;
};

}  // namespace hqz

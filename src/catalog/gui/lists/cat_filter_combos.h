#pragma once
// The filter combo boxes of the catalogue lists and trees: the producers
// ("Wszyscy", "Inni" and the producers found) and the item types
// ("Wszystkie" and the types found), which also narrow a producer combo box.
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalog/cats/custom_cat.h"
#include "records/gui/controls/qk_controls.h"

class QAbstractButton;

namespace hqz {

class ICatFilteredList;
class TCustomCatListBox;
class TIntSet;

// Rows of 18 pixels.
inline constexpr int32_t kCatComboRowHeight = 18;

class TProdComboBox : public TQKCustomComboBox {
  Q_OBJECT
 public:
  explicit TProdComboBox(QWidget* parent = nullptr);
  ~TProdComboBox() override;

  TCustomCat* GetCat() const { return catAlive_.expired() ? nullptr : cat_; }
  void SetCat(TCustomCat* cat);
  // Not owned; none: every type.
  const TIntSet* GetTypes() const { return types_; }
  void SetTypes(const TIntSet* types);
  // SetTypes, the chosen producer kept by its text when the refill has it.
  void SetTypesKeepingChoice(const TIntSet* types);
  TCustomCatListBox* GetCatListBox() const;
  void SetCatListBox(TCustomCatListBox* list);
  ICatFilteredList* GetCatTreeList() const { return tree_; }
  void SetCatTreeList(ICatFilteredList* tree);
  // A list this combo box serves goes away.
  void DetachList(ICatFilteredList* list);
  // Reset to row 0 by a click; enabled while a row other than row 0 is chosen.
  QAbstractButton* GetAllItemsControl() const { return allItems_; }
  void SetAllItemsControl(QAbstractButton* control);
  bool AutoFocusListBox = false;
  // Given to the lists with the filter.
  bool KeepSelectionByText = false;

  void FillProducers();
  // The combo box's own fill on a new catalogue or type set (producers; types).
  virtual void Fill() { FillProducers(); }
  // The rows a list's fill found (producer rows), then "Wszyscy" and "Inni"; row 0 chosen.
  void TakeProducers(const std::vector<std::string>& rows);
  virtual void ApplyFilter();
  void UpdateAllItemsControl();
  // The filter's text: the chosen row's text.
  std::string FilterText() const;

  void DrawRow(TCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state) override;
  int32_t QKItemHeight(int32_t) override { return kCatComboRowHeight; }

 protected:
  // The user chose a row.
  virtual void Change();
  // Registers with a list as its producer (types) combo box.
  virtual void RegisterWith(ICatFilteredList& list);
  virtual void UnregisterFrom(ICatFilteredList& list);
  void keyPressEvent(QKeyEvent* event) override;
  // The lists this combo box serves (the list box and the tree), each at most once.
  std::vector<ICatFilteredList*> Lists() const;
  void AttachList(ICatFilteredList*& slot, ICatFilteredList* list);
  void AllItemsClicked();
  // The chosen row within the rows (0 when none is chosen).
  int32_t ClampedIndex();

  TCustomCat* cat_ = nullptr;  // not owned
  std::weak_ptr<const void> catAlive_;
  const TIntSet* types_ = nullptr;      // not owned
  ICatFilteredList* list_ = nullptr;    // the list box, not owned
  ICatFilteredList* tree_ = nullptr;    // not owned
  QPointer<QAbstractButton> allItems_;  // not owned
  bool byKeyboard_ = false;
  bool applying_ = false;
  // The row text TakeProducers chooses again (SetTypesKeepingChoice).
  std::string keptText_;
  bool keepText_ = false;
  // The row chosen when the filter was last applied.
  int32_t appliedIndex_ = 0;
};

class TTypesComboBox : public TProdComboBox {
  Q_OBJECT
 public:
  explicit TTypesComboBox(QWidget* parent = nullptr);
  ~TTypesComboBox() override;

  TProdComboBox* GetProdComboBox() const { return prodCombo_; }
  void SetProdComboBox(TProdComboBox* combo);
  // The types the combo box offers (none: all); the set handed on is its own.
  void FillTypes();
  void Fill() override { FillTypes(); }
  // The rows a list's fill found, then "Wszystkie"; row 0 chosen.
  void TakeTypes(const TCatAuxList& rows);
  void ApplyFilter() override;
  // The item of a row (the first of its type); none for row 0.
  TCatItem* RowItem(int32_t row) const;
  // The set handed on (empty: every type).
  const TIntSet* ChosenTypes() const { return chosen_.get(); }

  void DrawRow(TCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state) override;

 protected:
  void RegisterWith(ICatFilteredList& list) override;
  void UnregisterFrom(ICatFilteredList& list) override;

 private:
  // The type of a row (the integer no-value for row 0).
  int32_t RowType(int32_t row) const;
  QPointer<TProdComboBox> prodCombo_;
  // A new set for every choice: the lists tell a changed filter by its address.
  std::unique_ptr<TIntSet> chosen_;
};

}  // namespace hqz

#pragma once
// The list of a catalogue's items (and those of its linked catalogues),
// filtered by type and producer, showing the current item's description and
// producer in two attached edits and handing the current item to the
// catalogue.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalog/cats/cat_filter.h"
#include "catalog/gui/lists/cat_filtered_list.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz {

class TCatItem;
class TCustomCat;

// Rows have a fixed height of 18 pixels unless the catalogue measures them.
inline constexpr int32_t kCatListRowHeight = 18;

class TCustomCatListBox : public TQKCustomListBox, public ICatFilteredList {
  Q_OBJECT
 public:
  using TListEvent = std::function<void(TCustomCatListBox& sender)>;
  using TChangeItemEvent = std::function<void(TCustomCatListBox& sender, TCatItem* newItem)>;

  explicit TCustomCatListBox(QWidget* parent = nullptr);
  ~TCustomCatListBox() override;

  // ---- ICatFilteredList ----
  // None once the catalogue went.
  TCustomCat* GetCat() const override { return catAlive_.expired() ? nullptr : cat_; }
  // Fills the list and, with it, the attached combo boxes.
  void SetCat(TCustomCat* cat) override;
  void SetTypeFilter(const TIntSet* types) override;
  void SetProducerFilter(const std::string& text) override;
  void SetKeepSelectionByText(bool on) override { keepSelectionByText_ = on; }
  TProdComboBox* GetProducerCombo() const override { return producerCombo_; }
  void SetProducerCombo(TProdComboBox* combo) override { producerCombo_ = combo; }
  TTypesComboBox* GetTypesCombo() const override { return typesCombo_; }
  void SetTypesCombo(TTypesComboBox* combo) override { typesCombo_ = combo; }
  void RefillWithCombos() override;
  bool CommitBeforeFilter() override { return true; }
  void SelectionChanged() override;
  QWidget* FilterFocusWidget() override { return this; }

  // Receive the current item's description and display producer (not owned).
  QPlainTextEdit* GetMemoOpis() const { return memoOpis_; }
  void SetMemoOpis(QPlainTextEdit* memo) { memoOpis_ = memo; }
  QLineEdit* GetEditProducer() const { return editProducer_; }
  void SetEditProducer(QLineEdit* edit) { editProducer_ = edit; }
  // An index stub is read in full before it is handed out.
  bool NeedAllItemData = false;
  // The list lies on the catalogue list window, which tells the catalogue itself.
  bool OnCatWindow = false;
  // Rows in the order of their texts (the catalogue's order otherwise).
  bool GetSorted() const { return sorted_; }
  void SetSorted(bool on);
  TListEvent OnChange, OnListUpdateEnd;
  TChangeItemEvent OnChangeItem;

  const TCatItemFilter& Filter() const { return filter_; }
  void FillItems();
  // The item of the current row; none outside the rows.
  TCatItem* SelectedItem() const;
  TCatItem* ItemAt(int32_t row) const;
  int32_t RowOfItem(const TCatItem* item) const;
  // The item handed out last (a full item for a stub).
  TCatItem* HandedOutItem() const { return handedOut_; }
  void ShowItemData();
  bool CanSelectAll() const;
  void SelectAll();

  void DrawQKItem(TCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state) override;
  int32_t QKItemHeight(int32_t index) override;

 protected:
  // Hands the new current item out; PreviousIndex: the row handed out before.
  virtual void DoChangeItem(int32_t previousIndex);
  // The item handed out for a row's item: the full item for a stub.
  TCatItem* FullItemOf(TCatItem* item, bool load);
  // The selection handling of a click; a change by keyboard with
  // NeedAllItemData waits for the key's release.
  void Click();
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // A row of the item; Row beyond the end appends.
  void InsertRow(int32_t row, TCatItem& item, const std::string& text);
  void SetRow(int32_t row, TCatItem& item, const std::string& text);
  std::string RowText(int32_t row) const;
  // The row of the text, -1 for none.
  int32_t RowOfText(const std::string& text) const;
  // Sorts the rows by text (a sorted list).
  void SortRows();
  struct TRow {
    std::string Text;
    TCatItem* Item;
  };
  using TRows = std::vector<TRow>;
  void AppendRows(const TRows& rows);
  static void SortByText(TRows& rows);
  bool IsMultiSelect() const;
  void SetHandedOut(TCatItem* item) { handedOut_ = item; }

  int32_t handedOutIndex_ = -1;
  bool changedByKeyboard_ = false;

 private:
  TCustomCat* cat_ = nullptr;  // not owned
  // Expires when the catalogue goes: the list then shows none.
  std::weak_ptr<const void> catAlive_;
  QPointer<QPlainTextEdit> memoOpis_;
  QPointer<QLineEdit> editProducer_;
  TProdComboBox* producerCombo_ = nullptr;  // not owned; detaches itself
  TTypesComboBox* typesCombo_ = nullptr;    // not owned; detaches itself
  TCatItemFilter filter_;
  bool filling_ = false;
  bool keepSelectionByText_ = false;
  bool combosRequested_ = false;
  bool sorted_ = false;
  TCatItem* handedOut_ = nullptr;       // not owned, or fullItem_
  std::unique_ptr<TCatItem> fullItem_;  // the stub read in full
};

class TCatListBox : public TCustomCatListBox {
  Q_OBJECT
 public:
  using TCustomCatListBox::TCustomCatListBox;
};

}  // namespace hqz

#pragma once
// The catalogue tree lists: a tree list bound to a catalogue, its levels
// taken from the items' tree levels, filtered by type and producer with the
// filter combo boxes of the list boxes, describing the focused item in an
// attached memo and producer edit and handing it out to the catalogue.
// TCatTreeList is the published form.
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
#include "controls/gui/trees/tree_list.h"

namespace hqz {

class TCatDlgTreeList;
class TCatItem;
class TCustomCat;
class TIntSet;
class TProdComboBox;
class TQKCatTreeListData;
class TTreeListNode;
class TTypesComboBox;

class TCustomCatTreeList : public TQKCustomcxTreeList, public ICatFilteredList {
  Q_OBJECT
 public:
  using TChangeItemEvent = std::function<void(TCustomCatTreeList& sender, TCatItem* newItem)>;
  using TNotifyEvent = std::function<void(TCustomCatTreeList& sender)>;

  explicit TCustomCatTreeList(QWidget* parent = nullptr);
  ~TCustomCatTreeList() override;

  // ---- catalogue ----
  TCustomCat* GetCat() const override;
  // When different: the tree takes the settings of the catalogue's tree
  // dialog and its columns (the program-wide catalogue columns without a
  // record), the attached combo boxes take the catalogue, the tree is
  // filled with both combo boxes refilled and the first node focused.
  void SetCat(TCustomCat* cat) override;
  // The tree's own data (created with the tree list).
  TQKCatTreeListData& CatData() const { return *catData_; }
  // The tree dialog of the catalogue's display mode, null when it has none.
  TCatDlgTreeList* TreeDialog() const;

  // ---- attached controls (not owned; dropped when they go) ----
  QPlainTextEdit* MemoDescription() const { return memo_; }
  void SetMemoDescription(QPlainTextEdit* memo) { memo_ = memo; }
  QLineEdit* EditProducer() const { return producer_; }
  void SetEditProducer(QLineEdit* edit) { producer_ = edit; }
  // An index stub is read in full before it is handed out.
  bool NeedAllItemData = false;
  // The tree lies on a catalogue window, which tells the catalogue itself.
  bool OnCatWindow = false;
  // The catalogue is not told of selection changes while on.
  bool SuppressCatNotify = false;

  TNotifyEvent OnListUpdateEnd;
  TChangeItemEvent OnChangeItem;
  TNotifyEvent OnChange;

  // ---- filters (ICatFilteredList) ----
  const TCatItemFilter& Filter() const { return filter_; }
  // Then Refill and SelectionChanged.
  void SetProducerFilter(const std::string& text) override;
  void SetTypeFilter(const TIntSet* types) override;
  void SetKeepSelectionByText(bool on) override { keepSelectionByText_ = on; }
  TProdComboBox* GetProducerCombo() const override { return producerCombo_; }
  void SetProducerCombo(TProdComboBox* combo) override { producerCombo_ = combo; }
  TTypesComboBox* GetTypesCombo() const override { return typesCombo_; }
  void SetTypesCombo(TTypesComboBox* combo) override { typesCombo_ = combo; }
  void RefillWithCombos() override;
  // Nothing to commit in a plain tree.
  bool CommitBeforeFilter() override { return true; }
  QWidget* FilterFocusWidget() override { return this; }
  // The combo boxes that get their rows from the next fill.
  bool ProducersFillRequested() const { return fillProducers_; }
  bool TypesFillRequested() const { return fillTypes_; }
  void CombosFilled() { fillProducers_ = fillTypes_ = false; }

  // ---- filling ----
  // Rebuilds the nodes from the catalogue with the filters, keeping the
  // focused item; then the item data, the expand level and the events.
  void Refill() override;
  // The items without node (not Visible, or without type while the global
  // data window is open), in catalogue order; emptied at every fill.
  const std::vector<TCatItem*>& HiddenItems() const { return hidden_; }
  void AddHiddenItem(TCatItem* item) { hidden_.push_back(item); }
  // Levels expanded after a fill (by the tree dialog's ExpandLevel; all
  // without one): -1 all, 0 none, n the nodes whose item lies above level n.
  void ApplyExpandLevel();

  // ---- the focused item ----
  // The line of the focused node; the nearest catalogue item from the
  // focused node up.
  TLinesItem* FocusedItem() const;
  TCatItem* FocusedCatItem() const;
  // The catalogue item of a node, null for a group line.
  static TCatItem* NodeItem(const TTreeListNode* node);
  // The node showing the line, null when none of this tree does.
  TTreeListNode* NodeOfLine(const TLinesItem* line) const;
  int32_t IndexOfItem(const TCatItem* item) const;
  int32_t IndexOfSymbol(const std::string& symbol) const;
  int32_t IndexOfId(int32_t id) const;
  // Hands the focused item out (a stub read in full first); true.
  virtual bool DoChangeItem(int32_t previousIndex);
  // When the focus moved, DoChangeItem of the former index; the item data,
  // the index remembered, OnChange.
  void SelectionChanged() override;
  // The focused catalogue item's description and display producer.
  void ShowItemData();
  int32_t HandedOutIndex() const { return handedOut_; }
  void ForgetHandedOut() { handedOut_ = -1; }
  // The full item read for the focused index stub (owned), null when none.
  TCatItem* LoadedFullItem() const { return loadedFull_.get(); }

  // ---- order ----
  // In edit mode: the filters reset and the tree refilled, then every item
  // of the catalogue in node order with its node's level, the hidden items
  // after them in their order; with ClearLinks the nodes forget the items.
  void StoreOrder(bool clearLinks);

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  // The catalogue is told of the item handed out (not on a catalogue
  // window nor while suppressed).
  void TellCatalogue(TCatItem* item);
  // Set while a refill or SetCat runs: the focus moves then are no choice.
  bool Refilling() const { return refillDepth_ > 0; }

 private:
  std::unique_ptr<TQKCatTreeListData> catData_;
  QPointer<QPlainTextEdit> memo_;
  QPointer<QLineEdit> producer_;
  TProdComboBox* producerCombo_ = nullptr;  // not owned; detached when it goes
  TTypesComboBox* typesCombo_ = nullptr;    // not owned; detached when it goes
  TCatItemFilter filter_;
  bool keepSelectionByText_ = false;
  bool fillProducers_ = false, fillTypes_ = false;
  std::vector<TCatItem*> hidden_;  // not owned
  std::unique_ptr<TCatItem> loadedFull_;
  int32_t handedOut_ = -1;
  int refillDepth_ = 0;
  bool settingCat_ = false;
  bool selecting_ = false;
};

class TCatTreeList : public TCustomCatTreeList {
  Q_OBJECT
 public:
  using TCustomCatTreeList::TCustomCatTreeList;
};

}  // namespace hqz

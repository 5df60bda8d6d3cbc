#pragma once
// The catalogue tree lists: a tree list bound to a catalogue, its levels
// taken from the items' tree levels, filtered by type and producer with the
// filter combo boxes of the list boxes, describing the focused item in an
// attached memo and producer edit and handing it out to the catalogue.
// TCatTreeList is the published form.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/gui/trees/tree_list.h"

class QLineEdit;
class QPlainTextEdit;

namespace hqz {

class TCatDlgTreeList;
class TCatItem;
class TCustomCat;
class TIntSet;
class TQKCatTreeListData;
class TTreeListNode;

class TCustomCatTreeList : public TQKCustomcxTreeList {
  Q_OBJECT
 public:
  using TChangeItemEvent = std::function<void(TCustomCatTreeList& sender, TCatItem* newItem)>;
  using TNotifyEvent = std::function<void(TCustomCatTreeList& sender)>;

  // The producer filter text that lets every producer through.
  static const char* const kAllProducers;  // "Wszyscy"

  explicit TCustomCatTreeList(QWidget* parent = nullptr);
  ~TCustomCatTreeList() override;

  // ---- catalogue ----
  TCustomCat* Cat() const;
  // When different: the tree takes the settings of the catalogue's tree
  // dialog, its type images and columns (the program-wide catalogue columns
  // without a record), the attached combo boxes take the catalogue, the tree
  // is filled with both combo boxes refilled and the first node focused.
  virtual void SetCat(TCustomCat* cat);
  // The tree's own data (created with the tree list).
  TQKCatTreeListData& CatData() const { return *catData_; }
  // The catalogue's tree dialog of its display mode, null when it has none.
  TCatDlgTreeList* TreeDialog() const;

  // ---- attached controls (not owned; dropped when they go) ----
  QPlainTextEdit* MemoDescription() const { return memo_; }
  void SetMemoDescription(QPlainTextEdit* memo);
  QLineEdit* EditProducer() const { return producer_; }
  void SetEditProducer(QLineEdit* edit);
  // An index stub is read in full before it is handed out.
  bool NeedAllItemData = false;
  // The tree lies on a catalogue window, which tells the catalogue itself.
  bool OnCatWindow = false;
  // The catalogue is not told of selection changes while on.
  bool SuppressCatNotify = false;

  TNotifyEvent OnListUpdateEnd;
  TChangeItemEvent OnChangeItem;
  TNotifyEvent OnChange;

  // ---- filters ----
  const TIntSet* TypeFilter() const { return typeFilter_; }
  const std::string& ProducerText() const { return producerText_; }
  int32_t ProducerMode() const { return producerMode_; }
  // The part after the first tab is the producer; mode 0 for "Wszyscy", 1
  // for an empty text or "Inni", else 2; then Refill and SelectionChanged.
  void SetProducerFilter(const std::string& text);
  // Not owned; null or empty lets every type through.
  void SetTypeFilter(const TIntSet* types);
  bool FilterActive() const;
  // The combo boxes that filter the tree (not owned; null detaches) and the
  // requests to fill them at the next fill.
  QObject* ProducerCombo() const { return producerCombo_; }
  void SetProducerCombo(QObject* combo);
  QObject* TypesCombo() const { return typesCombo_; }
  void SetTypesCombo(QObject* combo);
  void RequestCombosFill() { fillProducers_ = fillTypes_ = true; }
  bool ProducersFillRequested() const { return fillProducers_; }
  bool TypesFillRequested() const { return fillTypes_; }
  void CombosFilled() { fillProducers_ = fillTypes_ = false; }
  bool KeepSelectionByText = false;

  // ---- filling ----
  // Rebuilds the nodes from the catalogue with the filters, keeping the
  // focused item; then the item data, the expand level and the events.
  void Refill() override;
  // The items without node (not Visible, or without type while the global
  // data window is open), in catalogue order; emptied at every fill.
  const std::vector<TCatItem*>& HiddenItems() const { return hidden_; }
  void AddHiddenItem(TCatItem* item) { hidden_.push_back(item); }
  void ClearHiddenItems() { hidden_.clear(); }
  // Levels expanded after a fill (the tree dialog's when it has one): -1
  // all, 0 none, n the nodes above level n.
  void ApplyExpandLevel();

  // ---- the focused item ----
  // The line of the focused node; the nearest catalogue item from the
  // focused node up.
  TLinesItem* FocusedItem() const;
  TCatItem* FocusedCatItem() const;
  // The catalogue item of a node, null for a group line.
  static TCatItem* NodeItem(const TTreeListNode* node);
  int32_t IndexOfItem(const TCatItem* item) const;
  int32_t IndexOfSymbol(const std::string& symbol) const;
  int32_t IndexOfId(int32_t id) const;
  // Hands the focused item out (a stub read in full first); true.
  virtual bool DoChangeItem(int32_t previousIndex);
  // When the focus moved, DoChangeItem of the former index; the item data,
  // the index remembered, OnChange.
  virtual void SelectionChanged();
  // The focused catalogue item's description and display producer.
  void ShowItemData();
  int32_t HandedOutIndex() const { return handedOut_; }
  void ForgetHandedOut() { handedOut_ = -1; }

  // ---- order ----
  // In edit mode: the filters reset and the tree refilled, then every item
  // of the catalogue in node order with its node's level, the hidden items
  // after them in their order; with ClearLinks the nodes forget the items.
  void StoreOrder(bool clearLinks);

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  // A full item read for a focused stub, owned until the next one.
  std::unique_ptr<TCatItem> loadedFull_;
  bool changing_ = false;

 private:
  std::unique_ptr<TQKCatTreeListData> catData_;
  QPlainTextEdit* memo_ = nullptr;
  QLineEdit* producer_ = nullptr;
  QObject* producerCombo_ = nullptr;
  QObject* typesCombo_ = nullptr;
  const TIntSet* typeFilter_ = nullptr;
  std::string producerText_;
  int32_t producerMode_ = 0;
  bool fillProducers_ = false, fillTypes_ = false;
  std::vector<TCatItem*> hidden_;  // not owned
  int32_t handedOut_ = -1;
  bool selecting_ = false;
};

class TCatTreeList : public TCustomCatTreeList {
  Q_OBJECT
 public:
  using TCustomCatTreeList::TCustomCatTreeList;
};

}  // namespace hqz

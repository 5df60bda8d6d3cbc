/*
 * Fills the producer and type combo boxes from a catalogue chain and hands the chosen filter to
 * the attached list and tree. A new catalogue or type set runs Fill, which collects the rows, puts
 * them in the box and calls ApplyFilter; a row chosen by the user gets there through Change. The
 * types box builds a new set for each filter it applies and passes it to its producer box, which
 * refills and forwards it to its own lists. Lists and boxes call each other back, so applying_
 * cuts off nested calls, and type sets are compared by address, not by content.
 */
#include "catalog/gui/lists/cat_filter_combos.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "catalog/cats/cat_filter.h"
#include "catalog/gui/lists/cat_list_box.h"
#include "core/collections/int_set.h"
#include "core/drawing/colours.h"
#include "core/drawing/image_list.h"
#include "core/gui/qt_canvas.h"
#include "core/text/string_table.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

constexpr int kItemRole = Qt::UserRole;
constexpr int kTypeRole = Qt::UserRole + 1;
// Replacement markers carry this type and name no producer of their own.
constexpr int32_t kMarkerType = 255;

// The search for an earlier visit ends the walk when links form a ring: A linked to B linked back
// to A gives A, B.
std::vector<TCustomCat*> CatChain(TCustomCat* cat) {
  std::vector<TCustomCat*> chain;
  for (; cat && std::find(chain.begin(), chain.end(), cat) == chain.end(); cat = cat->GetLinkedCat())
    chain.push_back(cat);
  return chain;
}

// A null set and an empty set both mean no restriction.
bool TypesActive(const TIntSet* types) { return types && !types->IsEmpty(); }

// The row's text up to the tab (a producer's display form).
std::string ShownPart(const std::string& text) { return text.substr(0, text.find('\t')); }

}  // namespace

// ---- producers ----

TProdComboBox::TProdComboBox(QWidget* parent) : TQKCustomComboBox(parent) {
  ItemHeight = kCatComboRowHeight;
  setMaxVisibleItems(16);
  // QComboBox emits activated only for a choice by the user, so setting the index in code does not
  // run Change.
  connect(this, QOverload<int>::of(&QComboBox::activated), this, [this] { Change(); });
}

TProdComboBox::~TProdComboBox() {
  for (ICatFilteredList* list : Lists()) UnregisterFrom(*list);
}

void TProdComboBox::SetCat(TCustomCat* cat) {
  // GetCat gives null once the catalogue is destroyed while cat_ still holds the old address. The
  // second test lets SetCat(nullptr) through in that case, so the stale rows are cleared.
  if (cat == GetCat() && (cat || !cat_)) return;
  cat_ = cat;
  catAlive_ = cat ? cat->AliveToken() : std::weak_ptr<const void>();
  Fill();
}

void TProdComboBox::SetTypes(const TIntSet* types) {
  // Only the address is compared: changing the contents of the same set triggers no refill.
  if (types == types_) return;
  types_ = types;
  Fill();
}

void TProdComboBox::SetTypesKeepingChoice(const TIntSet* types) {
  // The text is taken before the refill clears the rows, and the flag holds for this call only;
  // other refills go back to row 0.
  keptText_ = FilterText();
  keepText_ = true;
  SetTypes(types);
  keepText_ = false;
}

TCustomCatListBox* TProdComboBox::GetCatListBox() const { return dynamic_cast<TCustomCatListBox*>(list_); }

void TProdComboBox::SetCatListBox(TCustomCatListBox* list) { AttachList(list_, list); }

void TProdComboBox::SetCatTreeList(ICatFilteredList* tree) { AttachList(tree_, tree); }

// The slot is filled before SetCat, because the fill that may follow applies the filter to the
// lists found in the slots.
void TProdComboBox::AttachList(ICatFilteredList*& slot, ICatFilteredList* list) {
  if (slot == list) return;
  if (slot) UnregisterFrom(*slot);
  slot = list;
  if (!list) return;
  RegisterWith(*list);
  SetCat(list->GetCat());
}

// Only forgets the pointers and calls nothing on the list, which may be in its destructor.
void TProdComboBox::DetachList(ICatFilteredList* list) {
  if (list_ == list) list_ = nullptr;
  if (tree_ == list) tree_ = nullptr;
}

void TProdComboBox::RegisterWith(ICatFilteredList& list) { list.SetProducerCombo(this); }

void TProdComboBox::UnregisterFrom(ICatFilteredList& list) {
  // Another combo box may have registered with the list since; it must stay registered.
  if (list.GetProducerCombo() == this) list.SetProducerCombo(nullptr);
}

std::vector<ICatFilteredList*> TProdComboBox::Lists() const {
  std::vector<ICatFilteredList*> lists;
  if (list_) lists.push_back(list_);
  if (tree_ && tree_ != list_) lists.push_back(tree_);
  return lists;
}

void TProdComboBox::SetAllItemsControl(QAbstractButton* control) {
  if (control == allItems_) return;
  if (allItems_) disconnect(allItems_, nullptr, this, nullptr);
  allItems_ = control;
  if (control) connect(control, &QAbstractButton::clicked, this, [this] { AllItemsClicked(); });
  UpdateAllItemsControl();
}

std::string TProdComboBox::FilterText() const { return currentIndex() >= 0 ? FromQString(currentText()) : ""; }

void TProdComboBox::FillProducers() {
  TCatFilterCombosFill fill(true, false);
  for (TCustomCat* cat : CatChain(GetCat())) {
    // A ready producer list cannot be narrowed by type, so it is used only while no type set is
    // active. Otherwise the items of this catalogue are scanned one by one.
    if (const TCatAuxList* ready = cat->GetAuxProducers(); ready && !TypesActive(types_)) {
      for (const TCatAuxEntry& row : *ready) fill.AddProducerRow(row.Text);
      continue;
    }
    for (int32_t i = 0; i < cat->GetCount(); ++i) {
      const TCatItem* item = cat->GetItemAt(i);
      if (!item || item->GetTyp() == kMarkerType) continue;
      if (TypesActive(types_) && !types_->Contains(item->GetTypExt())) continue;
      fill.AddProducer(*item);
    }
  }
  TakeProducers(fill.SortedProducers());
  ApplyFilter();
  UpdateAllItemsControl();
}

void TProdComboBox::TakeProducers(const std::vector<std::string>& rows) {
  // Clearing and refilling move the current index; blocked signals keep that from looking like a
  // choice.
  const QSignalBlocker block(this);
  clear();
  addItem(ToQString(LoadStr(kTextAllProducers)));
  addItem(ToQString(LoadStr(kTextOtherProducers)));
  for (const std::string& row : rows) addItem(ToQString(row));
  // The search covers the two fixed rows as well, so a kept "other producers" choice survives. A
  // producer that is gone falls back to row 0.
  const int kept = keepText_ ? findText(ToQString(keptText_), Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
  setCurrentIndex(kept >= 0 ? kept : 0);
  appliedIndex_ = currentIndex();
}

int32_t TProdComboBox::ClampedIndex() {
  if (count() == 0) return -1;
  if (currentIndex() < 0 || currentIndex() >= count()) {
    const QSignalBlocker block(this);
    setCurrentIndex(0);
  }
  return currentIndex();
}

void TProdComboBox::ApplyFilter() {
  // A list given a new catalogue calls SetCat on its combo boxes, which can lead back here.
  if (applying_) return;
  applying_ = true;
  ClampedIndex();
  appliedIndex_ = std::max(currentIndex(), 0);
  const std::string text = FilterText();
  for (ICatFilteredList* list : Lists()) {
    // The catalogue goes first, since the filters are meant for its items; a list that already has
    // it returns at once.
    list->SetCat(GetCat());
    list->SetTypeFilter(types_);
    list->SetKeepSelectionByText(KeepSelectionByText);
    list->SetProducerFilter(text);
  }
  applying_ = false;
}

void TProdComboBox::Change() {
  // Each list must store its edited item before any filter changes. If one refuses, the index
  // returns to appliedIndex_, or to row 0 when that is out of range, and no filter is handed on.
  for (ICatFilteredList* list : Lists()) {
    if (list->CommitBeforeFilter()) continue;
    // The edited item refused: the filter stays as it was.
    const QSignalBlocker block(this);
    setCurrentIndex(appliedIndex_ < count() ? appliedIndex_ : 0);
    byKeyboard_ = false;
    return;
  }
  ApplyFilter();
  UpdateAllItemsControl();
  // Focus moves on only after a mouse choice; with the keyboard the user can go on stepping
  // through the rows. The list box is preferred to the tree.
  if (AutoFocusListBox && !byKeyboard_) {
    ICatFilteredList* target = list_ ? list_ : tree_;
    if (QWidget* widget = target ? target->FilterFocusWidget() : nullptr; widget && widget->isEnabled())
      widget->setFocus();
  }
  byKeyboard_ = false;
}

void TProdComboBox::keyPressEvent(QKeyEvent* event) {
  // Set before the base class handles the key, which may emit activated and run Change within that
  // call.
  byKeyboard_ = true;
  TQKCustomComboBox::keyPressEvent(event);
}

void TProdComboBox::UpdateAllItemsControl() {
  if (!allItems_) return;
  allItems_->setEnabled(isEnabled() && count() > 1 && currentIndex() > 0);
  // isHidden tells the explicit state, whereas isVisible would be false for as long as a parent is
  // not shown.
  if (allItems_->isHidden() != isHidden()) allItems_->setVisible(!isHidden());
}

void TProdComboBox::AllItemsClicked() {
  {
    const QSignalBlocker block(this);
    if (count() > 0) setCurrentIndex(0);
  }
  ApplyFilter();
  if (list_) list_->SelectionChanged();
  UpdateAllItemsControl();
}

void TProdComboBox::DrawRow(TCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState) {
  const std::string text = index >= 0 ? FromQString(itemText(index)) : std::string();
  canvas.Brush.Style = TBrushStyle::bsClear;
  // "Wy" gives the same height for any text, so rows line up: a 14-pixel text in an 18-pixel row
  // starts 2 pixels down.
  canvas.TextRect(rect, rect.Left + 2, rect.Top + (rect.Bottom - rect.Top - canvas.TextHeight("Wy")) / 2,
                  ShownPart(text));
}

// ---- types ----

TTypesComboBox::TTypesComboBox(QWidget* parent) : TProdComboBox(parent), chosen_(std::make_unique<TIntSet>()) {}

// Must unregister here: in the base destructor the virtual call would reach the producer version
// and leave the list pointing at a dead types combo box. Clearing the slots leaves the base
// destructor nothing to do.
TTypesComboBox::~TTypesComboBox() {
  for (ICatFilteredList* list : Lists()) UnregisterFrom(*list);
  list_ = tree_ = nullptr;
}

void TTypesComboBox::RegisterWith(ICatFilteredList& list) { list.SetTypesCombo(this); }

void TTypesComboBox::UnregisterFrom(ICatFilteredList& list) {
  if (list.GetTypesCombo() == this) list.SetTypesCombo(nullptr);
}

void TTypesComboBox::SetProdComboBox(TProdComboBox* combo) {
  // Serving as its own producer box would make ApplyFilter hand the type set back to itself.
  if (combo == this) combo = nullptr;
  prodCombo_ = combo;
}

TCatItem* TTypesComboBox::RowItem(int32_t row) const {
  // The rows hold raw item pointers, which must not be used once the catalogue is gone.
  if (row <= 0 || row >= count() || !GetCat()) return nullptr;
  return static_cast<TCatItem*>(itemData(row, kItemRole).value<void*>());
}

int32_t TTypesComboBox::RowType(int32_t row) const {
  if (row <= 0 || row >= count()) return kNoValueInt;
  return itemData(row, kTypeRole).toInt();
}

void TTypesComboBox::FillTypes() {
  TCatFilterCombosFill fill(false, true);
  for (TCustomCat* cat : CatChain(GetCat())) {
    if (const TCatAuxList* ready = cat->GetAuxTypes(); ready && !TypesActive(types_)) {
      for (const TCatAuxEntry& row : *ready) fill.AddTypeRow(row);
      continue;
    }
    for (int32_t i = 0; i < cat->GetCount(); ++i) {
      TCatItem* item = cat->GetItemAt(i);
      // Unlike the producer fill, this one does not skip items of the marker type.
      if (!item || (TypesActive(types_) && !types_->Contains(item->GetTypExt()))) continue;
      fill.AddType(*item, *cat);
    }
  }
  TakeTypes(fill.SortedTypes());
  ApplyFilter();
}

void TTypesComboBox::TakeTypes(const TCatAuxList& rows) {
  const QSignalBlocker block(this);
  clear();
  addItem(ToQString(LoadStr(kTextAllTypes)));
  for (const TCatAuxEntry& row : rows) {
    addItem(ToQString(row.Text));
    setItemData(count() - 1, QVariant::fromValue(static_cast<void*>(row.Item)), kItemRole);
    // The type is stored beside the pointer, so RowType can read it without touching the item.
    setItemData(count() - 1, row.Item ? row.Item->GetTypExt() : kNoValueInt, kTypeRole);
  }
  setCurrentIndex(0);
}

void TTypesComboBox::ApplyFilter() {
  if (applying_) return;
  applying_ = true;
  ClampedIndex();
  const int32_t row = std::max(currentIndex(), 0);
  auto chosen = std::make_unique<TIntSet>();
  // Row 0 passes on a copy of the offered types, or an empty set when there is no restriction.
  // Another row gives a set of one: a row of type 7 gives {7}.
  if (row == 0) {
    if (TypesActive(types_)) types_->AssignTo(chosen);
  } else {
    chosen->Include(RowType(row));
  }
  // The lists still hold the old set until they take the new one.
  std::unique_ptr<TIntSet> old = std::move(chosen_);
  // The new set was allocated while the old one was still alive, so their addresses differ and the
  // lists notice the change.
  chosen_ = std::move(chosen);
  if (prodCombo_) prodCombo_->SetTypesKeepingChoice(chosen_.get());
  for (ICatFilteredList* list : Lists()) {
    // Such a list has already received the set through the producer box's ApplyFilter.
    const bool servedByProducers =
        prodCombo_ && (prodCombo_->GetCatListBox() == list || prodCombo_->GetCatTreeList() == list);
    list->SetCat(GetCat());
    if (!servedByProducers) list->SetTypeFilter(chosen_.get());
  }
  applying_ = false;
}

void TTypesComboBox::DrawRow(TCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState) {
  int32_t x = rect.Left + 2;
  if (TCatItem* item = RowItem(index)) {
    // The image comes from the item's own catalogue, which may be a linked one.
    const TCustomCat* cat = item->GetCat();
    if (const TImageList* images = cat ? cat->GetImages() : nullptr; images && item->GetTypImageIndex() >= 0) {
      images->Draw(canvas, x, rect.Top + (rect.Bottom - rect.Top - images->Height()) / 2, item->GetTypImageIndex());
      x += images->Width() + 2;
    }
  }
  const std::string text = index >= 0 ? FromQString(itemText(index)) : std::string();
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.TextRect(rect, x, rect.Top + (rect.Bottom - rect.Top - canvas.TextHeight("Wy")) / 2, text);
}

}  // namespace hqz

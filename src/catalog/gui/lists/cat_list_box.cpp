/*
 * Shows the visible items of a catalogue and its linked catalogues that pass the producer and type
 * filter, and hands the current item to the event handlers and the catalogue. Changes of catalogue
 * or filter end in FillItems, which rebuilds the rows, fills the combo boxes if asked, and then
 * shows the current item. Mouse and keyboard input goes through SelectionChanged, which calls
 * DoChangeItem when the row differs from handedOutIndex_. The filling_ flag holds back nested
 * fills. Rows keep raw item pointers, so access to them depends on the catalogue still being
 * alive.
 */
#include "catalog/gui/lists/cat_list_box.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "catalog/base/catalog_globals.h"
#include "catalog/base/catalog_messages.h"
#include "catalog/cats/cat_collection.h"
#include "catalog/gui/lists/cat_filter_combos.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/drawing/colours.h"
#include "core/drawing/image_list.h"
#include "core/gui/qt_canvas.h"
#include "core/messages/message_box.h"
#include "core/text/text_compare.h"
#include "records/lookups/lookup_drawing.h"

namespace hqz {
namespace {

constexpr int kItemRole = Qt::UserRole;

// The catalogue and its linked catalogues in chain order, each once.
std::vector<TCustomCat*> CatChain(TCustomCat* cat) {
  std::vector<TCustomCat*> chain;
  for (; cat && std::find(chain.begin(), chain.end(), cat) == chain.end(); cat = cat->GetLinkedCat())
    chain.push_back(cat);
  return chain;
}

}  // namespace

TCustomCatListBox::TCustomCatListBox(QWidget* parent) : TQKCustomListBox(parent) {
  ItemHeight = kCatListRowHeight;
  setUniformItemSizes(true);
}

TCustomCatListBox::~TCustomCatListBox() {
  // The combo boxes hold plain pointers to this list and would otherwise use them after it is
  // gone.
  if (producerCombo_) producerCombo_->DetachList(this);
  if (typesCombo_) typesCombo_->DetachList(this);
}

// ---- filters ----

void TCustomCatListBox::SetCat(TCustomCat* cat) {
  // As in the combo boxes, a null argument still passes when the old catalogue has been destroyed,
  // so its rows get cleared.
  if (cat == GetCat() && (cat || !cat_)) return;
  cat_ = cat;
  catAlive_ = cat ? cat->AliveToken() : std::weak_ptr<const void>();
  handedOutIndex_ = -1;
  handedOut_ = nullptr;
  // Rows may differ in height only when the catalogue measures them and no OnDrawItem handler
  // takes over the drawing.
  setUniformItemSizes(OnDrawItem || !cat || !cat->OnMeasureCatItem);
  // The combo boxes hand their filters over while the list waits: one fill follows.
  filling_ = true;
  if (producerCombo_) producerCombo_->SetCat(cat);
  if (typesCombo_) typesCombo_->SetCat(cat);
  filling_ = false;
  // Makes the coming fill collect the combo box rows in the same pass over the items.
  combosRequested_ = true;
  FillItems();
}

void TCustomCatListBox::SetProducerFilter(const std::string& text) {
  if (filter_.SetProducerText(text)) FillItems();
}

void TCustomCatListBox::SetTypeFilter(const TIntSet* types) {
  // Compares addresses, so a new choice must come as a new set. The set is not copied and has to
  // outlive its use here.
  if (types == filter_.Types) return;
  filter_.Types = types;
  FillItems();
}

void TCustomCatListBox::RefillWithCombos() {
  combosRequested_ = true;
  FillItems();
}

void TCustomCatListBox::SetSorted(bool on) {
  if (on == sorted_) return;
  sorted_ = on;
  // Turning sorting off leaves the rows as they are until the next fill restores catalogue order.
  if (on) SortRows();
}

// ---- rows ----

TCatItem* TCustomCatListBox::ItemAt(int32_t row) const {
  // Once the catalogue is gone the stored pointers may dangle, so no row yields an item.
  if (!GetCat()) return nullptr;
  const QListWidgetItem* r = item(row);
  return r ? static_cast<TCatItem*>(r->data(kItemRole).value<void*>()) : nullptr;
}

int32_t TCustomCatListBox::RowOfItem(const TCatItem* item) const {
  for (int32_t row = 0; row < count(); ++row)
    if (ItemAt(row) == item) return row;
  return -1;
}

TCatItem* TCustomCatListBox::SelectedItem() const {
  const int32_t row = currentRow();
  return row >= 0 && row < count() ? ItemAt(row) : nullptr;
}

std::string TCustomCatListBox::RowText(int32_t row) const {
  const QListWidgetItem* r = item(row);
  return r ? FromQString(r->text()) : std::string();
}

// With duplicate texts the first row wins; -1 when there is none.
int32_t TCustomCatListBox::RowOfText(const std::string& text) const {
  for (int32_t row = 0; row < count(); ++row)
    if (RowText(row) == text) return row;
  return -1;
}

void TCustomCatListBox::InsertRow(int32_t row, TCatItem& item, const std::string& text) {
  auto* r = new QListWidgetItem(ToQString(text));
  r->setData(kItemRole, QVariant::fromValue(static_cast<void*>(&item)));
  // A negative row, or one at or past the end, appends. The row goes where it is asked to, even in
  // a sorted list.
  if (row < 0 || row >= count())
    addItem(r);
  else
    insertItem(row, r);
}

void TCustomCatListBox::SetRow(int32_t row, TCatItem& item, const std::string& text) {
  QListWidgetItem* r = this->item(row);
  if (!r) return;
  r->setText(ToQString(text));
  r->setData(kItemRole, QVariant::fromValue(static_cast<void*>(&item)));
}

void TCustomCatListBox::AppendRows(const TRows& rows) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(rows.size()));
  for (const TRow& r : rows) texts << ToQString(r.Text);
  const int32_t first = count();
  // The texts go in as one batch with signals on, because the view must learn of the new rows.
  // Only the item pointers set afterwards are kept quiet, and one viewport update replaces a
  // notice per row.
  addItems(texts);
  // The rows' items are no change the view must hear of: it paints them anyway.
  const QSignalBlocker quiet(model());
  for (size_t i = 0; i < rows.size(); ++i)
    item(first + static_cast<int32_t>(i))->setData(kItemRole, QVariant::fromValue(static_cast<void*>(rows[i].Item)));
  viewport()->update();
}

void TCustomCatListBox::SortByText(TRows& rows) {
  // The sort is stable, so items with equal texts keep their catalogue order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const TRow& a, const TRow& b) { return AnsiCompareText(a.Text, b.Text) < 0; });
}

// Rebuilds the rows in text order. Selection and current row are remembered by item, since row
// numbers change and clear() deletes the old rows. Rows without an item are dropped.
void TCustomCatListBox::SortRows() {
  TRows rows;
  std::vector<const TCatItem*> selected;
  const TCatItem* current = SelectedItem();
  for (int32_t row = 0; row < count(); ++row) {
    if (!ItemAt(row)) continue;
    rows.push_back({RowText(row), ItemAt(row)});
    if (item(row)->isSelected()) selected.push_back(ItemAt(row));
  }
  SortByText(rows);
  const QSignalBlocker block(this);
  clear();
  AppendRows(rows);
  for (const TCatItem* s : selected) item(RowOfItem(s))->setSelected(true);
  // NoUpdate moves the current row without disturbing the selection just restored.
  if (current) setCurrentRow(RowOfItem(current), QItemSelectionModel::NoUpdate);
}

bool TCustomCatListBox::IsMultiSelect() const {
  return selectionMode() == QAbstractItemView::ExtendedSelection ||
         selectionMode() == QAbstractItemView::MultiSelection;
}

// ---- filling ----

void TCustomCatListBox::FillItems() {
  // Setters called by the combo boxes during a fill or in SetCat end here, so several filter
  // changes cost one fill.
  if (filling_) return;
  filling_ = true;
  std::string kept;
  const bool keep = keepSelectionByText_ && currentRow() >= 0;
  if (keep) kept = RowText(currentRow());
  // Row numbers mean nothing after a refill; -1 makes the next SelectionChanged hand the item out
  // again, even at the same row number.
  handedOutIndex_ = -1;
  {
    const TWaitCursorScope wait;
    const QSignalBlocker block(this);
    clear();
    // The combo boxes are refilled only on request. A fill caused by a filter change leaves their
    // rows alone, so the user's choice stays.
    TCatFilterCombosFill combos(combosRequested_ && producerCombo_, combosRequested_ && typesCombo_);
    combosRequested_ = false;
    TRows rows;
    for (TCustomCat* cat : CatChain(GetCat())) {
      for (int32_t i = 0; i < cat->GetCount(); ++i) {
        TCatItem* item = cat->GetItemAt(i);
        // Only items that pass reach the combo boxes too, so those offer just what the list shows.
        if (!item || !item->GetVisible() || !filter_.Passes(*item)) continue;
        rows.push_back({item->GetListSymbol(), item});
        combos.Add(*item, *cat);
      }
    }
    if (sorted_) SortByText(rows);
    AppendRows(rows);
    if (combos.FillsProducers()) producerCombo_->TakeProducers(combos.SortedProducers());
    if (combos.FillsTypes()) typesCombo_->TakeTypes(combos.SortedTypes());
    // If the kept text is no longer listed there is no current row, and ShowItemData then picks
    // row 0.
    if (keep) {
      const int32_t row = RowOfText(kept);
      if (row >= 0) setCurrentRow(row);
    }
  }
  // Released before the handlers run, so that they may cause another fill.
  filling_ = false;
  ShowItemData();
  if (OnListUpdateEnd) OnListUpdateEnd(*this);
  if (OnChange) OnChange(*this);
}

// ---- the current item ----

void TCustomCatListBox::SelectionChanged() {
  // An item is handed out only when the row has changed, while the description and OnChange are
  // renewed on every call.
  if (currentRow() != handedOutIndex_) DoChangeItem(handedOutIndex_);
  ShowItemData();
  handedOutIndex_ = currentRow();
  if (OnChange) OnChange(*this);
}

void TCustomCatListBox::ShowItemData() {
  if (count() == 0) {
    if (memoOpis_) memoOpis_->clear();
    if (editProducer_) editProducer_->clear();
    return;
  }
  // Without a current row the first one is taken and treated as a click. That call comes back here
  // with row 0 current, so the recursion stops.
  if (currentRow() < 0) {
    setCurrentRow(0);
    Click();
  }
  // With Ctrl held the click may have just deselected the current row, so it must not be selected
  // again.
  if (IsMultiSelect() && !(QApplication::keyboardModifiers() & Qt::ControlModifier) && currentItem())
    currentItem()->setSelected(true);
  TCatItem* item = SelectedItem();
  std::string description, producer;
  if (item) {
    try {
      description = item->GetDescription();
      producer = item->GetDisplayProducer();
    } catch (const std::exception&) {
      // A stub whose record is damaged shows nothing; handing it out reports it.
    }
  }
  if (memoOpis_) memoOpis_->setPlainText(ToQString(description));
  if (editProducer_) editProducer_->setText(ToQString(producer));
}

// Turns an index stub into the full item read from its record; other items are returned as they
// are. The result is owned by fullItem_, so the next successful load destroys it and pointers
// handed out earlier become invalid. After a failure an error box is shown, null is returned and
// the previous full item stays.
TCatItem* TCustomCatListBox::FullItemOf(TCatItem* item, bool load) {
  auto* stub = dynamic_cast<TIndCatItem*>(item);
  if (!stub || !load) return item;
  TCustomCat* owner = stub->GetCat();
  const std::string file = owner ? owner->GetItems().FileName : std::string();
  std::unique_ptr<TCatItem> full;
  try {
    full = stub->LoadFullItem();
    // Thrown so that an empty result takes the same path as a failed read.
    if (!full) throw EObjectStream("The record holds no item.");
  } catch (const std::exception& e) {
    ShowErrorId(kMsgCatLoadError, {file, CatalogueErrorText(e)});
    return nullptr;
  }
  // The loaded item is given the stub's catalogue, so it refers to the same owner.
  full->SetCat(owner);
  fullItem_ = std::move(full);
  return fullItem_.get();
}

void TCustomCatListBox::DoChangeItem(int32_t) {
  // When full data is not needed nothing is loaded or handed out; only the row is noted.
  if (!NeedAllItemData) {
    handedOutIndex_ = currentRow();
    return;
  }
  TCustomCat* cat = GetCat();
  if (count() == 0) {
    handedOut_ = nullptr;
    if (OnChangeItem) OnChangeItem(*this, nullptr);
    if (cat) cat->ResetCurrentItem();
    handedOutIndex_ = -1;
    return;
  }
  // Null after a failed load, and the handler and the catalogue are then given null.
  TCatItem* item = FullItemOf(SelectedItem(), true);
  handedOut_ = item;
  if (OnChangeItem) OnChangeItem(*this, item);
  if (!OnCatWindow && cat) cat->ItemSelChange(item, false);
  handedOutIndex_ = currentRow();
}

// ---- user input ----

void TCustomCatListBox::Click() {
  // While a plain key is down and full items are needed, the handing out waits for its release:
  // holding the arrow key across 50 rows loads one item, not 50.
  if (!(changedByKeyboard_ && NeedAllItemData)) SelectionChanged();
}

void TCustomCatListBox::keyPressEvent(QKeyEvent* event) {
  // Keys with a modifier do not set the flag, so a row change made with them takes effect at once
  // unless the flag is already set.
  if (event->modifiers() == Qt::NoModifier) changedByKeyboard_ = true;
  const int32_t before = currentRow();
  TQKCustomListBox::keyPressEvent(event);
  if (currentRow() != before) Click();
}

void TCustomCatListBox::keyReleaseEvent(QKeyEvent* event) {
  TQKCustomListBox::keyReleaseEvent(event);
  // Auto-repeat sends release events while the key is still down; only the real release counts.
  if (!changedByKeyboard_ || event->isAutoRepeat()) return;
  changedByKeyboard_ = false;
  SelectionChanged();
}

void TCustomCatListBox::mousePressEvent(QMouseEvent* event) {
  // Cleared first, so that a mouse choice is never held back by an earlier key press.
  changedByKeyboard_ = false;
  TQKCustomListBox::mousePressEvent(event);
  Click();
}

bool TCustomCatListBox::CanSelectAll() const { return IsMultiSelect() && count() > 0; }

void TCustomCatListBox::SelectAll() {
  if (!CanSelectAll()) return;
  setUpdatesEnabled(false);
  {
    // Selecting row by row would otherwise send a signal for each; one Click afterwards reports
    // the result. The last row becomes current without clearing the selection.
    const QSignalBlocker block(this);
    for (int32_t row = 0; row < count(); ++row) item(row)->setSelected(true);
    setCurrentRow(count() - 1, QItemSelectionModel::NoUpdate);
  }
  setUpdatesEnabled(true);
  Click();
  setFocus();
}

// ---- painting ----

int32_t TCustomCatListBox::QKItemHeight(int32_t index) {
  TCustomCat* cat = GetCat();
  int32_t height = kCatListRowHeight;
  if (OnDrawItem || !cat || !cat->OnMeasureCatItem) return height;
  // There is no paint device while measuring, so a one-pixel image provides a canvas with the
  // list's font.
  QImage scratch(1, 1, QImage::Format_ARGB32);
  TQtCanvas canvas(&scratch);
  canvas.Font = ToEngineFont(font());
  cat->OnMeasureCatItem(*cat, this, canvas, 0, height, ItemAt(index));
  // The handler may set any height; 0 or less becomes 1.
  return std::max<int32_t>(height, 1);
}

void TCustomCatListBox::DrawQKItem(TCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state) {
  TCatItem* item = ItemAt(index);
  const std::string text = RowText(index);
  const bool selected = state & odSelected;
  const bool flat = ItemStyleFlat(GetStyleEx());
  TColor background = clWindow;
  // The background is chosen by rank: selection, then an empty symbol, then the item's own colour,
  // then the window colour. A selected row with an empty symbol thus still looks selected.
  if (selected) {
    background = flat ? LookUpItemColor(true, true, false) : clHighlight;
  } else if (text.empty()) {
    background = CatalogGlobals().EmptySymbolColor;
  } else if (item && item->GetBackgroundColor() != clNone) {
    background = item->GetBackgroundColor();
  }
  canvas.Brush = {background, TBrushStyle::bsSolid};
  canvas.Font.Color = !isEnabled() ? clGrayText : selected && !flat ? clHighlightText : clWindowText;
  canvas.FillRect(rect);
  const TRect inner{rect.Left + 2, rect.Top, rect.Right - 2, rect.Bottom};
  // The catalogue's handler draws first and can clear useDefault to suppress the rest. Otherwise
  // OnDrawItem replaces the built-in image and text.
  bool useDefault = true;
  if (TCustomCat* cat = GetCat(); cat && cat->OnDrawCatItem)
    cat->OnDrawCatItem(*cat, this, canvas, useDefault, 0, state, inner, item);
  if (useDefault) {
    if (OnDrawItem) {
      OnDrawItem(*this, index, inner, state);
    } else {
      // Each tree level indents by half the row height: level 2 in an 18-pixel row gives 2 * 18 /
      // 2 = 18 pixels.
      int32_t x = inner.Left + (item ? item->GetTreeLevel() : 0) * (rect.Bottom - rect.Top) / 2;
      const TCustomCat* cat = item ? item->GetCat() : nullptr;
      if (const TImageList* images = cat ? cat->GetImages() : nullptr; images && item->GetTypImageIndex() >= 0) {
        images->Draw(canvas, x, inner.Top + (inner.Bottom - inner.Top - images->Height()) / 2,
                     item->GetTypImageIndex());
        x += images->Width() + 2;
      }
      canvas.Brush.Style = TBrushStyle::bsClear;
      canvas.TextRect(inner, x, inner.Top + (inner.Bottom - inner.Top - canvas.TextHeight("Wy")) / 2, text);
    }
  }
  // Drawn last and over the full rect, so the focus frame also shows on rows painted by a handler.
  if (state & odFocused) {
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Pen = {clGray, 1, TPenStyle::psSolid};
    canvas.Rectangle(rect);
  }
}

}  // namespace hqz

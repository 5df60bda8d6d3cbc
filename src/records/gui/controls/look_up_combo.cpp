/*
 * Shows the items of a lookup in a combo box and a list box and keeps both in step with it. A link
 * object joins the lookup's clients; when the lookup reports a change, the link calls
 * RefillStrings, which rebuilds the Qt strings from Count and Caption and selects the former text
 * again. Rows are painted from virtual getters that the classes ending in 0 answer from the lookup
 * item at the same index, unless the lookup draws its rows itself. In the combo box, refilling_
 * keeps selection changes made by the program from being handled as the user's.
 */
#include "records/gui/controls/look_up_combo.h"

#include <QImage>
#include <QMouseEvent>
#include <QToolTip>
#include <functional>

#include "core/base/core_globals.h"
#include "core/drawing/button_drawing.h"
#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "records/base/records_messages.h"
#include "records/lookups/lookup_drawing.h"
#include "records/lookups/lookup_glyphs.h"

namespace hqz {

// Stands for a combo or list box among its lookup's clients.
class TLookUpControlLink : public TComponent, public ILookUpClient {
 public:
  // The callback captures the control, which owns the link, so the link must not outlive it.
  explicit TLookUpControlLink(std::function<void()> changed) : changed_(std::move(changed)) {}
  // Change it through Set, which keeps the client list in step; null means no lookup.
  TCustomLookUp* LookUp = nullptr;  // not owned
  void LookUpChanged(TCustomLookUp&) override { changed_(); }
  // The lookup's item at Index, none past its items.
  TCustomLookUpItem* ItemAt(int32_t index) const {
    // The combo box's edit entry has the index Count(), so it gets null here, and the getters fall
    // back to their base versions for it.
    return LookUp && index >= 0 && index < LookUp->Count() ? LookUp->Items(index) : nullptr;
  }
  // Leaves the old lookup's clients and joins the new one's.
  void Set(TCustomLookUp* lookUp) {
    if (LookUp) LookUp->RemoveClient(this);
    LookUp = lookUp;
    if (LookUp) LookUp->AddClient(this);
  }

 protected:
  // A lookup that announces itself here is forgotten without RemoveClient. Count then gives 0,
  // though the strings stay until the next refill.
  void Notification(TComponent* component) override {
    TComponent::Notification(component);
    if (component == LookUp) LookUp = nullptr;
  }

 private:
  std::function<void()> changed_;
};

namespace {

// Integer division: size 8 gives 2, size 10 gives 3.
int FontMargin(const QWidget& widget) { return ToEngineFont(widget.font()).Size / 5 + 1; }

int32_t StyleWidth(int32_t stored, TDisplayStyle style) {
  if (stored > 0) return stored;
  if (IsPictureStyle(style)) return 30;
  if (IsGlyphStyle(style)) return 16;
  return 0;
}

// One row by the display style, after its rectangle was filled and shrunk.
void DrawStyledRow(TCanvas& canvas, TDisplayStyle style, TLookUpAlignment alignment, int margin, int pictureWidth,
                   const TRect& rect, TOwnerDrawState state, const std::string& text, const TBitmap* glyph,
                   const TItemPicture& picture) {
  // The button face gets these three flags alone; the picture drawing below gets the whole state.
  const unsigned faceState = state & (odSelected | odGrayed | odDisabled);
  switch (style) {
    case dsCaption:
    case dsIdStr:
    case dsId: DrawButtonFace(canvas, margin, rect, DT_NOPREFIX, -1, faceState, alignment, text, nullptr); break;
    case dsGlyph:
      // The empty text leaves the glyph by itself; styles with glyph and text take the default
      // branch.
      DrawButtonFace(canvas, margin, rect, DT_NOPREFIX, pictureWidth, faceState, alignment, {}, glyph);
      break;
    case dsPicture: DrawCatItemPicture(canvas, margin, rect, state, alignment, {}, picture, pictureWidth); break;
    case dsCaptionPicture:
    case dsIdStrPicture:
    case dsIdPicture: DrawCatItemPicture(canvas, margin, rect, state, alignment, text, picture, pictureWidth); break;
    default: DrawButtonFace(canvas, margin, rect, DT_NOPREFIX, pictureWidth, faceState, alignment, text, glyph); break;
  }
}

TRect Shrunk(const TRect& r, int by) { return {r.Left + by, r.Top + by, r.Right - by, r.Bottom - by}; }

// A missing id shows as nothing instead of as the number that stands for it.
std::string IdText(int32_t id) { return id == kNoValueInt ? std::string() : std::to_string(id); }

// The lookup measures a row on the control's font (its handlers may look at
// the row); the row keeps the control's item height whatever was measured.
void LookUpMeasuresRow(TCustomLookUp& lookUp, ILookUpItemControl* control, const QFont& font, int32_t itemHeight,
                       int32_t pictureWidth, int32_t textWidth, int32_t index, TDisplayStyle style) {
  QImage scratch(1, 1, QImage::Format_ARGB32);
  TQtCanvas canvas(&scratch);
  canvas.Font = ToEngineFont(font);
  // Whatever the lookup leaves in these two locals is dropped; the call is made for its handlers.
  // An item height below 1 is passed on as the picture width too.
  int32_t measuredPicture = itemHeight < 1 ? itemHeight : pictureWidth;
  int32_t measuredHeight = itemHeight;
  lookUp.MeasureItem(control, canvas, measuredPicture, measuredHeight, textWidth, index, style);
}

}  // namespace

// ---- combo box ----

TCustomLookUpComboBox::TCustomLookUpComboBox(QWidget* parent) : TQKCustomComboBox(parent) {
  // Fires for the user's choices and for setCurrentIndex, clear and addItem alike, which is why
  // Changed tests refilling_.
  connect(this, &QComboBox::currentIndexChanged, this, &TCustomLookUpComboBox::Changed);
}

void TCustomLookUpComboBox::SetDisplayStyle(TDisplayStyle style) {
  if (style == displayStyle_) return;
  displayStyle_ = style;
  update();
}

void TCustomLookUpComboBox::SetAlignment(TLookUpAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  update();
}

int32_t TCustomLookUpComboBox::GetPictureWidth() const { return StyleWidth(PictureWidth, displayStyle_); }

// The glyph and picture styles without text fall to the caption as well; DrawStyledRow leaves it
// out for them.
std::string TCustomLookUpComboBox::DisplayText(int32_t index) const {
  switch (displayStyle_) {
    case dsIdStr:
    case dsIdStrGlyph:
    case dsIdStrPicture: return IdStr(index);
    case dsId:
    case dsIdGlyph:
    case dsIdPicture: return IdText(Id(index));
    default: return Caption(index);
  }
}

// Reached from the derived class for rows without an item, above all the edit entry. It must give
// the same text that RefillStrings adds for that entry.
std::string TCustomLookUpComboBox::Caption(int32_t /*index*/) const {
  return GetAddEditItem() ? RemoveAccelChars(LoadStr(kStrLookUpEditEntry)) : std::string();
}

std::string TCustomLookUpComboBox::Hint(int32_t /*index*/) const {
  return GetAddEditItem() ? LoadStr(kStrLookUpEditEntryHint) : std::string();
}

const TBitmap* TCustomLookUpComboBox::Glyph(int32_t /*index*/) const { return SharedGlyph(kGlyphEditEntry); }

// A selected row wins over shownText_, so a prefix set by SetChosenText is not part of the result
// while a row is selected. With no row selected, a text that is not in the list is still returned.
std::string TCustomLookUpComboBox::Text() const {
  return currentIndex() >= 0 ? FromQString(itemText(currentIndex())) : shownText_;
}

// Matches the whole string with its case; without a match the index becomes -1 and the text is
// kept in shownText_. The former flag is put back instead of false, so a call made while changes
// are muted does not end the muting early.
void TCustomLookUpComboBox::SetText(const std::string& text) {
  const bool before = refilling_;
  refilling_ = true;
  setCurrentIndex(findText(ToQString(text), Qt::MatchFixedString | Qt::MatchCaseSensitive));
  refilling_ = before;
  shownText_ = text;
  update();
}

void TCustomLookUpComboBox::RefillStrings() {
  // Read before clear(), which would lose the selection. If the item has gone or was renamed,
  // SetText finds no row and the old text stays shown.
  const std::string remembered = Text();
  const bool before = refilling_;
  // Clearing the list and adding the first string both change the current index; unmuted, Changed
  // would overwrite the texts it remembers.
  refilling_ = true;
  clear();
  for (int32_t i = 0; i < Count(); ++i) addItem(ToQString(Caption(i)));
  // The edit entry must stay last, since Changed recognises it by the index count() - 1.
  if (GetAddEditItem()) addItem(ToQString(RemoveAccelChars(LoadStr(kStrLookUpEditEntry))));
  refilling_ = before;
  SetText(remembered);
}

void TCustomLookUpComboBox::showPopup() {
  // By the time Changed runs for the edit entry, the selection has already moved, so the text to
  // return to is saved before the list opens.
  if (GetAddEditItem()) lastText_ = Text();
  TQKCustomComboBox::showPopup();
}

// With three items and the edit entry, count() is 4 and index 3 opens the editor; any other index
// just records the new text.
void TCustomLookUpComboBox::Changed(int index) {
  if (refilling_) return;
  if (GetAddEditItem() && index >= 0 && index == count() - 1) {
    // Puts the former text back before the editor opens, so that the edit entry is not left as the
    // control's value.
    SetText(lastText_);
    EditItems();
    // The editor may have refilled the list, so the count is read afresh. If the edit entry is
    // still current, the row before it is taken, index 2 of 4; when it stands alone, itemText(-1)
    // is empty and the text is cleared.
    if (currentIndex() == count() - 1) SetText(FromQString(itemText(count() - 2)));
  }
  shownText_ = Text();
  lastText_ = shownText_;
}

// The change is muted and activated is emitted by hand, so listeners hear of it as of a user's
// choice, with -1 when no string matches. Setting lastText_ also tells EditItems that something
// was chosen. Prefix "a" and text "b" select row "b" and store "ab" as the shown text.
void TCustomLookUpComboBox::SetChosenText(TStreamableObject*, const std::string& newText,
                                          const std::string& textPrefix) {
  lastText_ = newText;
  const int index = findText(ToQString(newText), Qt::MatchFixedString | Qt::MatchCaseSensitive);
  refilling_ = true;
  setCurrentIndex(index);
  refilling_ = false;
  shownText_ = textPrefix + newText;
  update();
  emit activated(index);
}

void TCustomLookUpComboBox::DrawRow(TCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state) {
  if (!ItemEnabled(index)) state |= odDisabled;
  // Has to follow the line above: a read-only control shows its rows in normal colours, disabled
  // items included.
  if (GetReadOnly()) state &= ~odDisabled;
  const bool glyphs = IsGlyphStyle(displayStyle_);
  const bool pictures = IsPictureStyle(displayStyle_);
  // Pictures get one pixel more on each side: {0, 0, 100, 20} ends as {1, 1, 99, 19} after the
  // shrinking below, and as {2, 2, 98, 18} for other styles.
  TRect r = pictures ? Shrunk(rect, -1) : rect;
  canvas.FillRect(r);
  if (state & odSelected) canvas.Font.Color = clHighlightText;
  r = Shrunk(r, 2);
  const bool face = state & odComboBoxEdit;
  const TBitmap* glyph = !glyphs ? nullptr : face ? FaceGlyph(index) : Glyph(index);
  DrawStyledRow(canvas, displayStyle_, alignment_, FontMargin(*this), GetPictureWidth(), r, state,
                face ? FaceText(index) : DisplayText(index), glyph, pictures ? Picture(index) : TItemPicture{});
}

TLookUpComboBox0::TLookUpComboBox0(QWidget* parent)
    : TCustomLookUpComboBox(parent), link_(std::make_unique<TLookUpControlLink>([this] { RefillStrings(); })) {}

// Leaves the lookup's clients while the link still exists; otherwise the lookup could call a
// destroyed link.
TLookUpComboBox0::~TLookUpComboBox0() { link_->Set(nullptr); }

TCustomLookUp* TLookUpComboBox0::LookUp() const { return link_->LookUp; }

void TLookUpComboBox0::SetLookUp(TCustomLookUp* lookUp) {
  if (lookUp != link_->LookUp) link_->Set(lookUp);
  RefillStrings();
}

TCustomLookUpItem* TLookUpComboBox0::ItemAt(int32_t index) const { return link_->ItemAt(index); }

bool TLookUpComboBox0::GetAddEditItem() const { return LookUp() && LookUp()->GetAddEditItem(); }

// The control's own width wins when above 0. Otherwise the lookup's width is used even if it is 0,
// so the defaults by style apply just when there is no lookup.
int32_t TLookUpComboBox0::GetPictureWidth() const {
  if (PictureWidth <= 0 && LookUp()) return LookUp()->PictureWidth;
  return TCustomLookUpComboBox::GetPictureWidth();
}

int32_t TLookUpComboBox0::Count() const { return LookUp() ? LookUp()->Count() : 0; }

// Like the getters below, asks the item and turns to the base class when the index has none, which
// is how the edit entry gets its text, hint and glyph.
std::string TLookUpComboBox0::Caption(int32_t index) const {
  const TCustomLookUpItem* item = ItemAt(index);
  return item ? RemoveAccelChars(item->GetCaption()) : TCustomLookUpComboBox::Caption(index);
}

std::string TLookUpComboBox0::Hint(int32_t index) const {
  const TCustomLookUpItem* item = ItemAt(index);
  return item ? item->GetHint() : TCustomLookUpComboBox::Hint(index);
}

const TBitmap* TLookUpComboBox0::Glyph(int32_t index) const {
  TCustomLookUpItem* item = ItemAt(index);
  return item ? item->GetGlyph() : TCustomLookUpComboBox::Glyph(index);
}

TItemPicture TLookUpComboBox0::Picture(int32_t index) const {
  TCustomLookUpItem* item = ItemAt(index);
  return item ? item->GetPicture() : TCustomLookUpComboBox::Picture(index);
}

std::string TLookUpComboBox0::IdStr(int32_t index) const {
  const TCustomLookUpItem* item = ItemAt(index);
  return item ? item->GetIdStr() : TCustomLookUpComboBox::IdStr(index);
}

int32_t TLookUpComboBox0::Id(int32_t index) const {
  const TCustomLookUpItem* item = ItemAt(index);
  return item ? item->GetId() : TCustomLookUpComboBox::Id(index);
}

// A row without an item, such as the edit entry, depends on the control alone.
bool TLookUpComboBox0::ItemEnabled(int32_t index) const {
  const TCustomLookUpItem* item = ItemAt(index);
  return isEnabled() && (!item || item->GetEnabled());
}

void TLookUpComboBox0::EditItems() {
  if (!LookUp()) return;
  const std::string before = lastText_;
  // Emptied as a marker that SetChosenText fills. From "Oak", choosing "Ash" leaves "Ash" here,
  // while choosing nothing leaves it empty and "Oak" comes back. This needs the callback to run
  // before the lookup's EditItems returns.
  lastText_.clear();
  LookUp()->EditItems(
      link_.get(),
      [this](TStreamableObject* sender, const std::string& text, const std::string& prefix) {
        SetChosenText(sender, text, prefix);
      },
      FromQString(currentText()), FromQString(toolTip()));
  if (lastText_.empty()) lastText_ = before;
  SetText(lastText_);
}

int32_t TLookUpComboBox0::QKItemHeight(int32_t index) {
  // The height returned is the base class's; the lookup's measuring does not alter it.
  const int32_t height = TCustomLookUpComboBox::QKItemHeight(index);
  if (LookUp())
    LookUpMeasuresRow(*LookUp(), this, font(), ItemHeight, GetPictureWidth(), width(), index, GetDisplayStyle());
  return height;
}

void TLookUpComboBox0::DrawQKItem(TCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state) {
  // The index test keeps the edit entry, and a face with nothing selected, away from the lookup,
  // which has no item for them; the base class draws those.
  if (LookUp() && LookUp()->GetDrawStyle() == ldsLookUpDraw && index >= 0 && index < Count()) {
    canvas.Brush = {state & odSelected ? clHighlight : clWindow, TBrushStyle::bsSolid};
    canvas.Font.Color = state & odSelected ? clHighlightText : clWindowText;
    canvas.FillRect(rect);
    LookUp()->DrawItem(this, canvas, GetPictureWidth(), state, GetAlignment(), Shrunk(rect, 2), 2, index,
                       GetDisplayStyle());
    return;
  }
  TCustomLookUpComboBox::DrawQKItem(canvas, index, rect, state);
}

// ---- list box ----

TCustomLookUpListBox::TCustomLookUpListBox(QWidget* parent) : TQKCustomListBox(parent) { setMouseTracking(true); }

void TCustomLookUpListBox::SetDisplayStyle(TDisplayStyle style) {
  if (style == displayStyle_) return;
  displayStyle_ = style;
  // The rows are painted on the viewport, so that is what needs the repaint, not the frame around
  // it.
  viewport()->update();
}

void TCustomLookUpListBox::SetAlignment(TLookUpAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  viewport()->update();
}

int32_t TCustomLookUpListBox::GetPictureWidth() const { return StyleWidth(PictureWidth, displayStyle_); }

void TCustomLookUpListBox::SetColumns(int32_t columns) {
  columns_ = std::max(columns, 0);
  setFlow(QListView::TopToBottom);
  setWrapping(columns_ > 0);
  setUniformItemSizes(columns_ > 0);
  // The rows run down and then into the next column. A viewport 300 wide with 3 columns gives
  // cells of 100, all as high as row 0. The width is the one at the time of this call.
  if (columns_ > 0) setGridSize(QSize(std::max(1, viewport()->width() / columns_), QKItemHeight(0)));
}

void TCustomLookUpListBox::RefillStrings() {
  // The text is copied because clear() deletes the items. Among equal captions the first is
  // selected, and none if the text has gone. Unlike in the combo box nothing is muted, so
  // selection signals go out during a refill.
  const QString remembered = currentItem() ? currentItem()->text() : QString();
  clear();
  for (int32_t i = 0; i < Count(); ++i) addItem(ToQString(Caption(i)));
  const QList<QListWidgetItem*> found = findItems(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive);
  setCurrentItem(found.isEmpty() ? nullptr : found.first());
  // Switched on here and not off again: after the first mouse move the tool tip holds a row's
  // hint, and a later refill must not take that for a hint of the control's own.
  if (toolTip().isEmpty()) hintFollows_ = true;
}

void TCustomLookUpListBox::mouseMoveEvent(QMouseEvent* event) {
  TQKCustomListBox::mouseMoveEvent(event);
  if (!hintFollows_) return;
  const QModelIndex index = indexAt(event->position().toPoint());
  // Over the empty area below the rows the last hint stays set.
  if (!index.isValid()) return;
  const QString hint = ToQString(Hint(index.row()));
  // Avoids showing the tip again on every move within a row; a neighbouring row with the same hint
  // does not show it anew either.
  if (hint == toolTip()) return;
  // An empty hint is set too, so the previous row's hint does not remain; it just opens no tip.
  // Other hints appear at the list's right edge, level with the top of the row.
  setToolTip(hint);
  if (!hint.isEmpty() && CoreGlobals().ShowHints)
    QToolTip::showText(mapToGlobal(QPoint(width(), visualRect(index).top())), hint, this);
}

void TCustomLookUpListBox::DrawRow(TCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state) {
  // There is no read-only exception as in the combo box: disabled items get the disabled state in
  // any case.
  if (!ItemEnabled(index)) state |= odDisabled;
  const bool glyphs = IsGlyphStyle(displayStyle_);
  const bool pictures = IsPictureStyle(displayStyle_);
  canvas.FillRect(rect);
  DrawStyledRow(canvas, displayStyle_, alignment_, FontMargin(*this), GetPictureWidth(), Shrunk(rect, 2), state,
                Caption(index), glyphs ? Glyph(index) : nullptr, pictures ? Picture(index) : TItemPicture{});
}

TLookUpListBox0::TLookUpListBox0(QWidget* parent)
    : TCustomLookUpListBox(parent), link_(std::make_unique<TLookUpControlLink>([this] { RefillStrings(); })) {}

// As in the combo box, the link must leave the lookup's clients before it is destroyed.
TLookUpListBox0::~TLookUpListBox0() { link_->Set(nullptr); }

TCustomLookUp* TLookUpListBox0::LookUp() const { return link_->LookUp; }

void TLookUpListBox0::SetLookUp(TCustomLookUp* lookUp) {
  // Unlike the combo box, setting the same lookup again does not refill. Setting null empties the
  // list, because Count is then 0.
  if (lookUp == link_->LookUp) return;
  link_->Set(lookUp);
  RefillStrings();
}

TCustomLookUpItem* TLookUpListBox0::ItemAt(int32_t index) const { return link_->ItemAt(index); }

int32_t TLookUpListBox0::GetPictureWidth() const {
  if (PictureWidth <= 0 && LookUp()) return LookUp()->PictureWidth;
  return TCustomLookUpListBox::GetPictureWidth();
}

int32_t TLookUpListBox0::Count() const { return LookUp() ? LookUp()->Count() : 0; }

// The list has no edit entry, so an index without an item gives an empty text here and empty
// values in the getters below.
std::string TLookUpListBox0::Caption(int32_t index) const {
  const TCustomLookUpItem* item = ItemAt(index);
  return item ? RemoveAccelChars(item->GetCaption()) : std::string();
}

std::string TLookUpListBox0::Hint(int32_t index) const {
  const TCustomLookUpItem* item = ItemAt(index);
  return item ? item->GetHint() : std::string();
}

const TBitmap* TLookUpListBox0::Glyph(int32_t index) const {
  TCustomLookUpItem* item = ItemAt(index);
  return item ? item->GetGlyph() : nullptr;
}

TItemPicture TLookUpListBox0::Picture(int32_t index) const {
  TCustomLookUpItem* item = ItemAt(index);
  return item ? item->GetPicture() : TItemPicture{};
}

std::string TLookUpListBox0::IdStr(int32_t index) const {
  const TCustomLookUpItem* item = ItemAt(index);
  return item ? item->GetIdStr() : std::string();
}

int32_t TLookUpListBox0::Id(int32_t index) const {
  const TCustomLookUpItem* item = ItemAt(index);
  return item ? item->GetId() : -2147483647;
}

bool TLookUpListBox0::ItemEnabled(int32_t index) const {
  const TCustomLookUpItem* item = ItemAt(index);
  return isEnabled() && (!item || item->GetEnabled());
}

int32_t TLookUpListBox0::QKItemHeight(int32_t index) {
  const int32_t height = TCustomLookUpListBox::QKItemHeight(index);
  // Measured for the lookup's handlers, against the viewport's width, which leaves out the frame
  // and a scroll bar.
  if (LookUp())
    LookUpMeasuresRow(*LookUp(), this, font(), ItemHeight, GetPictureWidth(), viewport()->width(), index,
                      GetDisplayStyle());
  return height;
}

void TLookUpListBox0::DrawQKItem(TCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state) {
  // No index test as in the combo box: without an edit entry the rows match the lookup's items, as
  // long as the strings were refilled from it.
  if (LookUp() && LookUp()->GetDrawStyle() == ldsLookUpDraw) {
    canvas.Brush = {state & odSelected ? clHighlight : clWindow, TBrushStyle::bsSolid};
    canvas.FillRect(rect);
    // The margin grows with the font here, where the combo box passes a fixed 2.
    LookUp()->DrawItem(this, canvas, GetPictureWidth(), state, GetAlignment(), Shrunk(rect, 2), FontMargin(*this),
                       index, GetDisplayStyle());
    return;
  }
  TCustomLookUpListBox::DrawQKItem(canvas, index, rect, state);
}

}  // namespace hqz

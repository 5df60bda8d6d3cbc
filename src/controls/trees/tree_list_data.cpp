/*
 * Turns lines into tree nodes and a record's fields into columns for the tree lists registered as
 * viewers. A new columns record, a units switch or a changed row mask runs BuildColumns for the
 * viewers, which reads the column mask and writes back the bits it settled on; a mask change
 * reported through FormatChanged takes the shorter way, ApplyColMask. Filling nodes runs as
 * BeginFill, AddNode for the lines in order, then EndFill, with the last node and level held in
 * the data, so one fill runs at a time. The derived classes supply the lines, from a list or from
 * a lookup.
 */
#include "controls/trees/tree_list_data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/objects/published.h"
#include "core/settings/config_store.h"
#include "core/stream/object_stream.h"
#include "records/binding/field.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/lookups/lookup.h"
#include "shell/system_module.h"

namespace hqz {

HQZ_DEFINE_CLASS(TQKCustomTreeListData, TLinesDataSource)
HQZ_DEFINE_CLASS(TQKTreeListData, TQKCustomTreeListData)
HQZ_DEFINE_CLASS(TQKLookUpTreeListData, TQKCustomTreeListData)

namespace {
constexpr int32_t kAllRows = 0x7FFFFFFF;
constexpr int64_t kAllColumns = 0x7FFFFFFFFFFFFFFF;
}  // namespace

void TQKCustomTreeListData::Publish(TPropertyTable& t) {
  using T = TQKCustomTreeListData;
  t.Add(ObjectProp<T, TCustomQKDBRecord>("QKDBColumnsRecord", &T::GetQKDBColumnsRecord, &T::SetQKDBColumnsRecord));
  t.Boolean("ShowUnits", &T::GetShowUnits, &T::SetShowUnits);
}

// Virtual calls made during construction stop at this class, and the viewer list is still empty,
// so a column rebuild started from here has nobody to reach.
TQKCustomTreeListData::TQKCustomTreeListData() { ResetCompareKey(); }

TQKCustomTreeListData::~TQKCustomTreeListData() {
  // RemoveViewer shortens the list before DataGone is called, so the loop comes to an end and a
  // viewer that unregisters once more from DataGone is simply not found.
  while (!viewers_.empty()) {
    ITreeListViewer* viewer = viewers_.back();
    RemoveViewer(*viewer);
    viewer->DataGone();
  }
  if (columnsRecord_) columnsRecord_->RemoveViewer(this);
}

void TQKCustomTreeListData::FillNodes(ITreeListViewer& /*viewer*/) {}
void TQKCustomTreeListData::InsertLine(TLinesItem* /*line*/) {}
void TQKCustomTreeListData::AtInsertLine(int32_t /*index*/, TLinesItem* /*line*/) {}
void TQKCustomTreeListData::RemoveLine(TLinesItem* /*line*/) {}

std::string TQKCustomTreeListData::ColumnCaption(const TCustomQKField& field, bool showUnits) {
  std::string caption = field.GetTabCaption();
  const std::string units = field.GetUnits();
  if (!showUnits || units.empty()) return caption;
  // "!_" resets the markup, so the brackets are drawn in the base font.
  if (units.front() == '[') return caption + " " + units;
  return caption + "!_ [" + units + "!_]";
}

// Indexes from 63 up are refused before the shift, which keeps the tested bit positive. With a
// mask of 5 (binary 101) fields 0 and 2 are set and field 1 is not.
bool TQKCustomTreeListData::ColumnBitSet(int32_t index) const {
  if (index < 0 || index >= 63) return false;
  return (GetColMask() & (int64_t{1} << index)) > 0;
}

// Works in two modes: with AutoCreateColumns the old columns are dropped and made anew, otherwise
// the existing ones are refilled by position and none is added. Without a columns record the first
// mode leaves no columns, and the mask stays as it was.
void TQKCustomTreeListData::BuildColumns(ITreeListViewer& viewer) {
  viewer.BeginUpdate();
  const bool autoWidth = viewer.ColumnAutoWidth();
  viewer.SetColumnAutoWidth(false);
  const bool create = viewer.AutoCreateColumns();
  if (create) viewer.DeleteAllColumnsAndBands();
  if (viewer.Bands().empty() && columnsRecord_) viewer.Bands().emplace_back();
  if (columnsRecord_) {
    viewer.RecomputeExtraRowHeight();
    std::vector<TTreeListColumn>& columns = viewer.Columns();
    // Half the width of "Wi" serves as the average character width, halves rounded up: 15 pixels
    // give 7.5, hence 8, and a display length of 10 then makes a minimum width of 80.
    const int32_t charWidth = static_cast<int32_t>(std::lround(viewer.TextWidth("Wi") / 2.0));
    int64_t mask = GetColMask();
    size_t position = 0;
    for (int32_t i = 0; i < columnsRecord_->GetFieldCount(); ++i) {
      const TQKField0* item = columnsRecord_->GetItem(i);
      const TCustomQKField* field = columnsRecord_->GetField(i);
      if (!item || !field) continue;
      if (!item->GetVisible()) {
        // An existing column is used up even by a hidden item, so that the later ones stay
        // aligned: with item 1 of three hidden, column 2 still gets field 2. Created columns have
        // no such gap, and there field 2 lands in column 1.
        if (!create && position < columns.size()) {
          columns[position].Visible = false;
          columns[position].FieldIndex = i;
          ++position;
        }
        continue;
      }
      if (create) {
        TTreeListColumn column;
        column.Name = "Col_" + field->Name();
        column.Band = 0;
        column.MinWidth = charWidth * field->GetTreeDisplayLength();
        column.SortingAllowed = sortEnabled_;
        columns.push_back(column);
      } else if (position >= columns.size()) {
        // The existing columns have run out; the fields left over keep their mask bits unchanged.
        break;
      }
      TTreeListColumn& column = columns[position];
      column.FieldIndex = i;
      column.Caption = ColumnCaption(*field, showUnits_);
      column.Hint = field->GetOwnHint();
      column.Alignment = field->GetCellAlignment();
      // Both the mask and the item must agree. The outcome flows back into the mask below, so an
      // item with ColumnVisible off loses its bit as well.
      column.Visible = ColumnBitSet(i) && item->GetColumnVisible();
      // Field 63 owns the sign bit: it never shows, so its bit is cleared.
      if (i < 64) {
        const int64_t bit = static_cast<int64_t>(uint64_t{1} << i);
        mask = column.Visible ? (mask | bit) : (mask & ~bit);
      }
      ++position;
    }
    // The columns carry these bits already, so a FormatChanged raised while the mask is stored
    // must not run ApplyColMask over the viewers in the middle of this build.
    buildingColumns_ = true;
    TLinesDataSource::SetColMask(mask);
    buildingColumns_ = false;
  }
  ColumnsBuilt(viewer);
  viewer.SetColumnAutoWidth(autoWidth);
  viewer.ColumnsChanged();
  viewer.EndUpdate();
}

void TQKCustomTreeListData::EditCompareKey() {
  if (OnCompareKeyEdit || !columnsRecord_) {
    TLinesDataSource::EditCompareKey();
    return;
  }
  SetCompareKey(EditSortFormat32(this, *columnsRecord_, GetCaption(), GetCompareKey()));
}

void TQKCustomTreeListData::EditFormat() {
  if (OnFormatEdit || !columnsRecord_) {
    TLinesDataSource::EditFormat();
    return;
  }
  SetColMask(EditSortFormat64(this, *columnsRecord_, GetCaption(), GetColMask()));
}

void TQKCustomTreeListData::LoadCompareKey(TObjectStream& stream) {
  TLinesDataSource::LoadCompareKey(stream);
  // Reads in the order StoreCompareKey writes. The setters keep an order too: a changed row mask
  // rebuilds the columns, which rewrites ColMask, so the stored column mask must be set last to
  // survive.
  const int32_t rowMask = stream.ReadInteger();
  const int64_t colMask = stream.ReadInt64();
  SetRowMask(rowMask);
  SetColMask(colMask);
}

void TQKCustomTreeListData::StoreCompareKey(TObjectStream& stream) const {
  TLinesDataSource::StoreCompareKey(stream);
  stream.WriteInteger(GetRowMask());
  stream.WriteInt64(GetColMask());
}

void TQKCustomTreeListData::ResetCompareKey() {
  TLinesDataSource::ResetCompareKey();
  SetRowMask(kAllRows);
  SetColMask(kAllColumns);
  StoreColumnsVisibility = true;
}

void TQKCustomTreeListData::FormatChanged(int32_t kind) {
  TLinesDataSource::FormatChanged(kind);
  if ((kind & 2) != 0 && !buildingColumns_) ApplyColMask();
}

void TQKCustomTreeListData::SetRowMask(int32_t value) {
  if (value == GetRowMask()) return;
  TLinesDataSource::SetRowMask(value);
  RebuildColumns();
}

void TQKCustomTreeListData::SetColMask(int64_t value) { TLinesDataSource::SetColMask(value); }

void TQKCustomTreeListData::AddViewer(ITreeListViewer& viewer) {
  if (std::find(viewers_.begin(), viewers_.end(), &viewer) == viewers_.end()) viewers_.push_back(&viewer);
  viewer.SetDataLink(this);
  ViewerAdded(viewer);
}

void TQKCustomTreeListData::RemoveViewer(ITreeListViewer& viewer) {
  const auto it = std::find(viewers_.begin(), viewers_.end(), &viewer);
  if (it == viewers_.end()) return;
  viewers_.erase(it);
  // A viewer that leaves during its own fill ends it, so later AddNode calls return null instead
  // of building on a last node that may be gone.
  if (fillViewer_ == &viewer) EndFill();
  viewer.SetDataLink(nullptr);
}

void TQKCustomTreeListData::RebuildColumns() {
  // Walks a copy of the list, because a viewer that joins or leaves during the build would
  // invalidate the iterators of the member.
  for (ITreeListViewer* viewer : std::vector<ITreeListViewer*>(viewers_)) BuildColumns(*viewer);
}

void TQKCustomTreeListData::ApplyColMask() {
  for (ITreeListViewer* viewer : std::vector<ITreeListViewer*>(viewers_)) ApplyColMaskTo(*viewer);
}

// Goes by the mask alone, without asking the record items as BuildColumns does. Columns not bound
// to a field keep their visibility.
void TQKCustomTreeListData::ApplyColMaskTo(ITreeListViewer& viewer) const {
  for (TTreeListColumn& column : viewer.Columns())
    if (column.FieldIndex >= 0) column.Visible = ColumnBitSet(column.FieldIndex);
  viewer.ColumnsChanged();
}

void TQKCustomTreeListData::ColMaskFromRecord() {
  if (!columnsRecord_) {
    SetColMask(kAllColumns);
    return;
  }
  int64_t mask = 0;
  // Stops at field 62, the last bit ColumnBitSet accepts. Three fields with the middle one not
  // ColumnVisible give binary 101, a mask of 5.
  for (int32_t i = 0; i < std::min(columnsRecord_->GetFieldCount(), 63); ++i) {
    const TQKField0* item = columnsRecord_->GetItem(i);
    if (item && item->GetVisible() && item->GetColumnVisible()) mask |= int64_t{1} << i;
  }
  SetColMask(mask);
}

void TQKCustomTreeListData::UpdateMaxDisplayLevel() {
  for (ITreeListViewer* viewer : std::vector<ITreeListViewer*>(viewers_)) viewer->SetMaxDisplayLevel(maxDisplayLevel_);
}

void TQKCustomTreeListData::BeginFill(ITreeListViewer& viewer) {
  fillViewer_ = &viewer;
  lastNode_ = nullptr;
  lastLevel_ = 0;
  deepestLevel_ = 0;
}

void TQKCustomTreeListData::EndFill() {
  fillViewer_ = nullptr;
  lastNode_ = nullptr;
}

// Compares the requested level with the previous requested one: equal makes a sibling, higher a
// child, lower climbs. A jump adds just one real level: requests 0, 3, 3 give a top node with two
// children at level 1, and the lines are told 1, not 3. The first node of a fill goes under the
// root whatever its level.
TTreeListNode* TQKCustomTreeListData::AddNode(int32_t level, TLinesItem* line) {
  if (!fillViewer_) return nullptr;
  TTreeListNodes& root = fillViewer_->Nodes();
  TTreeListNode* parent = &root;
  if (lastNode_) {
    if (level == lastLevel_) {
      parent = lastNode_->Parent();
    } else if (level > lastLevel_) {
      parent = lastNode_;
    } else {
      // Climbs by real levels until the node is no deeper than asked, then becomes its sibling.
      // The root test stops at the top nodes, so a negative level still yields a top node.
      TTreeListNode* n = lastNode_;
      while (level < n->Level() && n->Parent() != &root) n = n->Parent();
      parent = n->Parent();
    }
  }
  TTreeListNode& node = parent->AddChild(line);
  if (line) line->SetTreeLevel(node.Level());
  lastNode_ = &node;
  lastLevel_ = level;
  deepestLevel_ = std::max(deepestLevel_, level);
  return &node;
}

void TQKCustomTreeListData::LoadSettings(const std::string& section, int store) {
  const int32_t key = ConfigReadInteger(section, "CompareKey", store, GetCompareKey());
  // With a record of five fields the keys 0 to 4 are taken, while 5 or -1 leaves the current key
  // in place. Without a record there is no upper bound to check.
  const bool keyInRecord = key >= 0 && (!columnsRecord_ || key < columnsRecord_->GetFieldCount());
  if (keyInRecord) SetCompareKey(key);
  SetRowMask(ConfigReadInteger(section, "RowMask", store, GetRowMask()));
  if (StoreColumnsVisibility) SetColMask(ConfigReadInt64(section, "ColMask", store, GetColMask()));
}

void TQKCustomTreeListData::SaveSettings(const std::string& section, int store) const {
  ConfigWriteInteger(GetCompareKey(), section, "CompareKey", store);
  ConfigWriteInteger(GetRowMask(), section, "RowMask", store);
  if (StoreColumnsVisibility) ConfigWriteInt64(section, "ColMask", store, GetColMask());
}

void TQKCustomTreeListData::SetQKDBColumnsRecord(TCustomQKDBRecord* record) {
  if (record == columnsRecord_) return;
  if (columnsRecord_) columnsRecord_->RemoveViewer(this);
  columnsRecord_ = record;
  if (columnsRecord_) columnsRecord_->AddViewer(this);
  // This build still runs under the former mask; only then is the mask replaced by what the new
  // record's items say.
  RebuildColumns();
  ColMaskFromRecord();
}

void TQKCustomTreeListData::SetShowUnits(bool on) {
  if (on == showUnits_) return;
  showUnits_ = on;
  RebuildColumns();
}

void TQKCustomTreeListData::SetMaxDisplayLevel(int32_t level) {
  maxDisplayLevel_ = level;
  UpdateMaxDisplayLevel();
}

void TQKCustomTreeListData::RecordChanged(TCustomQKDBRecord& /*record*/, bool /*recordVisible*/,
                                          uint8_t /*refreshMode*/) {}

void TQKCustomTreeListData::RecordGone(TCustomQKDBRecord& record) {
  if (&record != columnsRecord_) return;
  // Cleared before the rebuild, so that BuildColumns does not read the departing record. ColMask
  // keeps its value.
  columnsRecord_ = nullptr;
  RebuildColumns();
}

// ---- TQKTreeListData ----

void TQKTreeListData::Publish(TPropertyTable& t) {
  using T = TQKTreeListData;
  t.Boolean("DataOwnsCollection", &T::GetDataOwnsCollection, &T::SetDataOwnsCollection);
  t.Boolean("DragEnabled", &T::GetDragEnabled, &T::SetDragEnabled);
  t.Integer("MaxDisplayLevel", &T::GetMaxDisplayLevel, &T::SetMaxDisplayLevel);
  t.String("Caption", &T::GetCaption, &T::SetCaption);
  t.Boolean("FormatEnabled", &T::GetFormatEnabled, &T::SetFormatEnabled);
  t.Boolean("SortEnabled", &T::GetSortEnabled, &T::SetSortEnabled);
}

TQKTreeListData::TQKTreeListData() = default;

// With ownership on, each entry of the list is deleted, so a line may be in it only once; the
// insert methods do not check for duplicates.
TQKTreeListData::~TQKTreeListData() {
  if (!dataOwnsCollection_) return;
  for (TLinesItem* line : lines_) std::unique_ptr<TLinesItem>(line).reset();
}

void TQKTreeListData::SetDragEnabled(bool on) {
  dragEnabled_ = on;
  for (ITreeListViewer* viewer : Viewers()) viewer->SetDragAutomatic(on);
}

void TQKTreeListData::ViewerAdded(ITreeListViewer& viewer) { viewer.SetDragAutomatic(dragEnabled_); }

void TQKTreeListData::FillNodes(ITreeListViewer& viewer) {
  // Must be read before BeginFill, which resets the deepest level to 0.
  const int32_t limit = DeepestLevel();
  BeginFill(viewer);
  const TSubItemCallback add = [this](int32_t level, TLinesItem& line) { AddNode(level, &line); };
  for (TLinesItem* line : TItemRefs(lines_))
    if (line) line->ForEachSubItem(line->GetTreeLevel(), limit, false, add);
  EndFill();
}

void TQKTreeListData::InsertLine(TLinesItem* line) {
  if (line) lines_.push_back(line);
}

// An index out of range appends: with three lines, -1, 3 and 7 all put the new line at the end,
// while 1 puts it between the first and the second.
void TQKTreeListData::AtInsertLine(int32_t index, TLinesItem* line) {
  if (!line) return;
  if (index < 0 || index > static_cast<int32_t>(lines_.size())) index = static_cast<int32_t>(lines_.size());
  lines_.insert(lines_.begin() + index, line);
}

void TQKTreeListData::RemoveLine(TLinesItem* line) {
  const auto it = std::find(lines_.begin(), lines_.end(), line);
  if (it == lines_.end()) return;
  lines_.erase(it);
  // The whole subtree is visited without a depth limit, since sub-lines have nodes of their own
  // that point at them. The line must still be alive here.
  const TSubItemCallback forget = [this](int32_t, TLinesItem& sub) {
    for (ITreeListViewer* viewer : Viewers()) viewer->Nodes().ForgetLine(sub);
  };
  line->ForEachSubItem(0, INT32_MAX, false, forget);
}

// ---- TQKLookUpTreeListData ----

void TQKLookUpTreeListData::Publish(TPropertyTable& t) {
  using T = TQKLookUpTreeListData;
  t.Add(ObjectProp<T, TCustomLookUp>("LookUp", &T::GetLookUp, &T::SetLookUp));
}

TQKLookUpTreeListData::TQKLookUpTreeListData() = default;

TQKLookUpTreeListData::~TQKLookUpTreeListData() {
  if (!lookUp_) return;
  lookUp_->RemoveClient(this);
  RemoveFreeNotification(lookUp_);
}

std::string TQKLookUpTreeListData::GetCaption() const { return lookUp_ ? lookUp_->Caption : std::string(); }

// Leaves the old lookup before joining the new one. There is no early exit for the same lookup, so
// setting it again repeats the registration and pushes the display level to the viewers.
void TQKLookUpTreeListData::SetLookUp(TCustomLookUp* lookUp) {
  if (lookUp_) {
    lookUp_->RemoveClient(this);
    RemoveFreeNotification(lookUp_);
  }
  lookUp_ = lookUp;
  if (lookUp_) lookUp_->AddClient(this);
  TCustomQKDBRecord* record = lookUp_ ? dynamic_cast<TCustomQKDBRecord*>(lookUp_->GetQKDBColumnsRecord()) : nullptr;
  if (!lookUp_ && DM_System()) record = &DM_System()->R_CatLookTreeListColumns();
  SetQKDBColumnsRecord(record);
  SetFormatEnabled(false);
  SetSortEnabled(false);
  UpdateMaxDisplayLevel();
}

void TQKLookUpTreeListData::FillNodes(ITreeListViewer& viewer) {
  // The root lines are only switched on here; a viewer with level 0 keeps its setting.
  if (viewer.MaxDisplayLevel() > 0) viewer.SetShowRoot(true);
  BeginFill(viewer);
  const TSubItemCallback add = [this](int32_t level, TLinesItem& line) { AddNode(level, &line); };
  for (int32_t i = 0; lookUp_ && i < lookUp_->Count(); ++i)
    if (TCustomLookUpItem* item = lookUp_->Items(i))
      item->ForEachSubItem(item->GetTreeLevel(), viewer.MaxDisplayLevel(), false, add);
  EndFill();
}

void TQKLookUpTreeListData::LookUpChanged(TCustomLookUp& lookUp) {
  if (&lookUp != lookUp_) return;
  for (ITreeListViewer* viewer : std::vector<ITreeListViewer*>(Viewers())) viewer->Refill();
}

void TQKLookUpTreeListData::LookUpItemLeaving(TCustomLookUp& lookUp, const TCustomLookUpItem& item) {
  if (&lookUp != lookUp_) return;
  // Nodes stay in place and merely lose their line, so no refill happens at this point.
  for (ITreeListViewer* viewer : Viewers()) viewer->Nodes().ForgetLine(item);
}

// Acts on exactly one band with at least two columns. After a run there are two bands, so a
// repeated call on refreshed columns changes nothing. Of four columns, column 0 stays in band 0
// and columns 1 to 3 move to band 1.
void FixSymbolBand(ITreeListViewer& viewer, bool sortingAllowed) {
  std::vector<TTreeListBand>& bands = viewer.Bands();
  std::vector<TTreeListColumn>& columns = viewer.Columns();
  if (bands.size() != 1 || columns.size() < 2) return;
  bands[0].FixedLeft = true;
  bands.emplace_back();
  for (size_t i = 1; i < columns.size(); ++i) {
    columns[i].Band = 1;
    columns[i].SortingAllowed = sortingAllowed;
  }
  columns[0].ContentStyle = "St_Flat_SymbolColumnContent";
}

void TQKLookUpTreeListData::ColumnsBuilt(ITreeListViewer& viewer) { FixSymbolBand(viewer, false); }

void TQKLookUpTreeListData::Notification(TComponent* component) {
  TQKCustomTreeListData::Notification(component);
  if (component == lookUp_) {
    // Cleared first, so that SetLookUp does not try to unregister from the component that is going
    // away.
    lookUp_ = nullptr;
    SetLookUp(nullptr);
  }
}

}  // namespace hqz

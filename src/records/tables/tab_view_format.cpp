/*
 * Keeps the tree of nodes that say which parts of a table show on which device. The root owns its
 * fixed nodes and links them under the body, while nodes of other owners are hung in and later
 * detached without being freed. RebuildNodes makes the column and row nodes anew from the table
 * and sets them from its masks, so it has to run again when columns or row titles change. Changes
 * in the tree reach the table through TreeVisibilityChanged, which quiet_ holds back during
 * rebuilding and loading.
 */
#include "records/tables/tab_view_format.h"

#include <algorithm>

#include "core/objects/component.h"
#include "core/objects/published.h"
#include "core/text/string_table.h"
#include "records/base/records_messages.h"
#include "records/tables/tab_line.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCustomTabItemVisibilityFormat, TCustomItemViewVisibilityFormat)
HQZ_DEFINE_CLASS(TTabItemVisibilityFormat, TCustomTabItemVisibilityFormat, .Code = 165)
HQZ_DEFINE_CLASS(TTabHeaderVisibilityFormat, TTabItemVisibilityFormat, .Code = 164)
HQZ_DEFINE_CLASS(TColumnVisibilityFormat, TCustomTabItemVisibilityFormat)
HQZ_DEFINE_CLASS(TRowVisibilityFormat, TCustomTabItemVisibilityFormat)
HQZ_DEFINE_CLASS(TOwningLabelViewFormat, TCustomLabelViewFormat)
HQZ_DEFINE_CLASS(TColumnsLabelViewFormat, TOwningLabelViewFormat, .Code = 166)
HQZ_DEFINE_CLASS(TTabViewFormat, TCustomItemViewVisibilityFormat, .Code = 162)

namespace {

// Node indexes.
constexpr int32_t kBodyIndex = 1;
constexpr int32_t kHeaderIndex = 3;
constexpr int32_t kLegendIndex = 4;
constexpr int32_t kColumnsIndex = 5;
constexpr int32_t kRowsIndex = 6;
constexpr int32_t kUnitsIndex = 101;

// The table's row and column masks name no device, so RebuildNodes applies them to each of these.
constexpr TDisplayDevice kMaskDevices[] = {iv_All, iv_Screen, iv_Printer, iv_File, iv_Excel};

void SetOnDevice(TCustomItemViewVisibilityFormat& node, TDisplayDevice device, bool visible) {
  // Only this device's bit changes: with bit 4, a visibility of 3 becomes 7 when shown, and 7
  // becomes 3 again when hidden.
  const uint8_t bit = static_cast<uint8_t>(VisBit(device));
  const uint8_t now = node.GetVisibility();
  node.SetVisibility(visible ? static_cast<uint8_t>(now | bit) : static_cast<uint8_t>(now & ~bit));
}

// Marks a node without children as not listed in the format dialog (iv_No
// alone) and gives a node with children back its default listing.
void MarkListed(TCustomItemViewFormat& node) {
  const uint16_t flags = node.GetVisibilityInFormatControl();
  const uint16_t no = VisBit(iv_No);
  // The low six bits are replaced and the higher ones kept. A node with children whose iv_No bit
  // is clear is not touched, so a listing set earlier survives.
  const auto high = static_cast<uint16_t>(flags & ~0x3F);
  if (node.GetChildCount() == 0)
    node.SetVisibilityInFormatControl(static_cast<uint16_t>(high | no));
  else if (flags & no)
    node.SetVisibilityInFormatControl(static_cast<uint16_t>(high | kDefaultVisibility));
}

// Holds a tree's notifications back for a scope, also when an exception passes.
class TQuietTree {
 public:
  // The earlier value is kept and put back, not simply false, so a scope inside another does not
  // end the outer one's silence.
  explicit TQuietTree(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
  ~TQuietTree() { flag_ = before_; }
  TQuietTree(const TQuietTree&) = delete;
  TQuietTree& operator=(const TQuietTree&) = delete;

 private:
  bool& flag_;
  bool before_;
};

// Removes every child of Parent except those Keep accepts.
template <class F>
void RemoveChildrenExcept(TCustomItemViewFormat& parent, F&& keep) {
  // Going backwards keeps the remaining indexes right, since detaching child 3 does not move
  // children 0 to 2.
  for (int32_t i = parent.GetChildCount() - 1; i >= 0; --i) {
    TCustomItemViewFormat* child = parent.GetChild(i);
    if (child && !keep(child)) DetachViewFormat(child);
  }
}

}  // namespace

bool IsTabRowVisible(int32_t rowMask, int32_t row) {
  // Rows from kMaskableRowGroups on have no bit in the mask and are shown; negative rows are not.
  // A mask of 5 shows rows 0 and 2 and hides row 1.
  return row >= kMaskableRowGroups || (row >= 0 && IsBitSet(static_cast<uint32_t>(rowMask), row));
}

void DetachViewFormat(TCustomItemViewFormat* format) {
  // Null and nodes without a parent are passed over, so callers may hand in a pointer that was
  // never set.
  if (!format || !format->GetParent()) return;
  // Adopting a node takes it from its parent; the holder then lets it go.
  TCustomItemViewFormat holder;
  holder.AddChild(format);
}

// ---- the table's visibility nodes ----

TTabViewFormat* TCustomTabItemVisibilityFormat::FindTabViewFormat() const {
  // The walk begins at the parent and ends at the nearest root above; a node outside such a tree
  // gives null.
  for (TCustomItemViewFormat* node = GetParent(); node; node = node->GetParent())
    if (auto* root = dynamic_cast<TTabViewFormat*>(node)) return root;
  return nullptr;
}

ITabFormatOwner* TCustomTabItemVisibilityFormat::FindTable() const {
  // Row nodes sit under the rows node, which the table does not place in its
  // tree; their component is the table all the same.
  TTabViewFormat* root = FindTabViewFormat();
  // A root that is found decides alone: if it has no table the result is null, and Component is
  // not tried.
  return root ? root->Table() : dynamic_cast<ITabFormatOwner*>(Component);
}

void TTabItemVisibilityFormat::Publish(TPropertyTable& t) {
  t.Integer("Visibility", &TTabItemVisibilityFormat::GetVisibility, &TTabItemVisibilityFormat::SetVisibility);
  t.Integer("VisibilityInFormatControl", &TTabItemVisibilityFormat::GetVisibilityInFormatControl,
            &TTabItemVisibilityFormat::SetVisibilityInFormatControl);
}

TTabHeaderVisibilityFormat::TTabHeaderVisibilityFormat(TComponent* component, int32_t captionId, int32_t hintId,
                                                       int32_t index)
    : TTabItemVisibilityFormat(component, captionId, hintId, index),
      units_(std::make_unique<TTabItemVisibilityFormat>(component, kStrTabFormatUnits, kStrTabFormatUnitsHint,
                                                        kUnitsIndex)) {
  // The tree holds a plain pointer; units_ owns the node.
  AddChild(units_.get());
}

TTabHeaderVisibilityFormat::~TTabHeaderVisibilityFormat() = default;

void TTabHeaderVisibilityFormat::Publish(TPropertyTable& t) {
  t.Add(ObjectProp("UnitsVisibility", &TTabHeaderVisibilityFormat::GetUnitsVisibility));
}

std::string TColumnVisibilityFormat::GetCaption() const {
  // The title is asked of the table at each call, so a renamed column needs no rebuild. A node
  // without a table has an empty caption.
  ITabFormatOwner* table = FindTable();
  return table ? table->GetColFormatTitle(Column) : std::string();
}

std::string TColumnVisibilityFormat::GetHint() const {
  ITabFormatOwner* table = FindTable();
  return table ? table->GetColumnHint(Column) : std::string();
}

std::string TRowVisibilityFormat::GetCaption() const {
  ITabFormatOwner* table = FindTable();
  return table ? table->GetRowFormatTitle(Row) : std::string();
}

std::string TRowVisibilityFormat::GetHint() const {
  ITabFormatOwner* table = FindTable();
  return table ? table->GetRowFormatHint(Row) : std::string();
}

// ---- label nodes with nodes of their own ----

TOwningLabelViewFormat::~TOwningLabelViewFormat() { ClearChildren(); }

TCustomItemViewFormat* TOwningLabelViewFormat::AddOwnChild(std::unique_ptr<TCustomItemViewFormat> child) {
  // The list holds pointers, so when it grows the nodes stay where they are and the returned
  // pointer remains good until ClearChildren.
  own_.push_back(std::move(child));
  AddChild(own_.back().get());
  return own_.back().get();
}

void TOwningLabelViewFormat::ClearChildren() {
  // Each pass takes out the first child, so the loop ends. Nodes owned here are destroyed, and the
  // others, such as field formats from a record's tree, are just unlinked.
  while (GetChildCount() > 0) {
    TCustomItemViewFormat* child = GetChild(0);
    auto it = std::find_if(own_.begin(), own_.end(), [child](const auto& p) { return p.get() == child; });
    if (it != own_.end())
      own_.erase(it);  // its destructor takes it out of the children
    else
      RemoveChild(child);  // hung or referred to here
  }
  // Frees owned nodes that were no longer among the children.
  own_.clear();
}

void TColumnsLabelViewFormat::Publish(TPropertyTable& t) {
  t.Integer("VisibilityInFormatControl", &TColumnsLabelViewFormat::GetVisibilityInFormatControl,
            &TColumnsLabelViewFormat::SetVisibilityInFormatControl);
}

// ---- the root ----

void TTabViewFormat::Publish(TPropertyTable& t) {
  using T = TTabViewFormat;
  // This one is a plain field without a getter and setter, hence the two lambdas. The row nodes
  // are not published: their visibility comes from the table's row mask at each rebuild.
  t.Add({"NewDataTypeBegin", TPropKind::Boolean,
         [](const TStreamableObject& o) { return TPropValue(static_cast<const T&>(o).NewDataTypeBegin); },
         [](TStreamableObject& o, const TPropValue& v) { static_cast<T&>(o).NewDataTypeBegin = v.AsBoolean(); }});
  t.Integer("Visibility", &T::GetVisibility, &T::SetVisibility);
  t.Integer("VisibilityInFormatControl", &T::GetVisibilityInFormatControl, &T::SetVisibilityInFormatControl);
  t.Integer("CompareKey", &T::GetCompareKey, &T::SetCompareKey);
  t.Add(ObjectProp("CompareVisibility", &T::GetCompareVisibility));
  t.Add(ObjectProp("HeaderVisibility", &T::GetHeaderVisibility));
  t.Add(ObjectProp("BodyVisibility", &T::GetBodyVisibility));
  t.Add(ObjectProp("ColumnsViewFormat", &T::GetColumnsViewFormat));
  t.Add(ObjectProp("LegendVisibility", &T::GetLegendVisibility));
}

TTabViewFormat::TTabViewFormat(TComponent* table)
    : TCustomItemViewVisibilityFormat(table, kNoValueInt, kNoValueInt, 0),
      body_(std::make_unique<TTabItemVisibilityFormat>(table, kStrTabFormatBody, kStrTabFormatBodyHint, kBodyIndex)),
      header_(std::make_unique<TTabHeaderVisibilityFormat>(table, kStrTabFormatHeader, kStrTabFormatHeaderHint,
                                                           kHeaderIndex)),
      legend_(std::make_unique<TTabItemVisibilityFormat>(table, kStrTabFormatLegend, kStrTabFormatLegendHint,
                                                         kLegendIndex)),
      columns_(std::make_unique<TColumnsLabelViewFormat>(table, kStrTabFormatColumns, kStrTabFormatColumnsHint,
                                                         kColumnsIndex)),
      rows_(std::make_unique<TOwningLabelViewFormat>(table, kStrTabFormatRows, kStrTabFormatRowsHint, kRowsIndex)) {
  // The unique pointers own these nodes and the tree just links them. The rows node is left out,
  // so its children have to find the table through Component.
  AddChild(body_.get());
  body_->AddChild(header_.get());
  body_->AddChild(legend_.get());
  body_->AddChild(columns_.get());
}

TTabViewFormat::~TTabViewFormat() {
  // An open format dialog lists this tree's nodes: it takes the table's
  // next format (or closes) while the nodes are still there.
  if (ITabFormatOwner* table = Table()) table->RefreshFormatDialog();
  // Nodes hung in by others must be out of the tree before the root and body go. The header and
  // legend are unlinked as well and freed with their members.
  ClearRoot();
  ClearBody();
}

// Null when there is no component or it is not a format owner, so each user tests the result.
ITabFormatOwner* TTabViewFormat::Table() const { return dynamic_cast<ITabFormatOwner*>(Component); }

std::string TTabViewFormat::GetCaption() const {
  ITabFormatOwner* table = Table();
  std::string caption = table ? table->GetCaption() : std::string();
  return caption.empty() ? LoadStr(kStrTableFormat) : caption;
}

std::string TTabViewFormat::GetHint() const {
  ITabFormatOwner* table = Table();
  if (table && !table->GetHint().empty()) return table->GetHint();
  // The table's own caption is tested because GetCaption falls back to a general title, which
  // would hide the hint text below.
  if (table && !table->GetCaption().empty()) return GetCaption();
  return LoadStr(kStrTableFormatHint);
}

int32_t TTabViewFormat::GetCompareKey() const {
  // The key lives in the table and merely passes through the format, so it is published along with
  // it; without a table it reads as 0.
  ITabFormatOwner* table = Table();
  return table ? table->GetCompareKey() : 0;
}

void TTabViewFormat::SetCompareKey(int32_t key) {
  if (ITabFormatOwner* table = Table()) table->SetCompareKey(key);
}

void TTabViewFormat::SetCompareVisibility(TCustomItemViewFormat* format) {
  // Setting the same node again leaves it where it is. Otherwise the old node is detached but not
  // freed, and the new one becomes the first in the body; null just removes the old one.
  if (format == compareVisibility_) return;
  DetachViewFormat(compareVisibility_);
  compareVisibility_ = format;
  if (format) body_->InsertChild(0, format);
}

void TTabViewFormat::RebuildNodes() {
  ITabFormatOwner* table = Table();
  if (!table) return;
  // Setting the masks changes many nodes, and the table must not be told of each one while it is
  // being read.
  TQuietTree quiet(quiet_);
  columns_->ClearColumns();
  const int32_t colCount = table->GetColCount();
  for (int32_t i = 0; i < colCount; ++i) {
    TComponent* field = table->GetColumnField(-1, i);
    // A field's node stays in its record's tree; the column refers to it.
    if (TCustomItemViewFormat* format = field ? table->ColumnFieldFormat(field) : nullptr) {
      // The columns node does not own this one, so clearing it later leaves the field's format
      // alive.
      columns_->AddReferredChild(format);
      continue;
    }
    auto column =
        std::make_unique<TColumnVisibilityFormat>(Component, kNoValueInt, kNoValueInt, kTabColumnIndexBase + i);
    column->Column = static_cast<uint16_t>(i);
    columns_->AddOwnChild(std::move(column));
  }
  // The listing depends on the child count, so this has to follow the filling.
  MarkListed(*columns_);
  rows_->ClearChildren();
  // The bound is inclusive, so at most kMaxTabRowGroup + 1 row nodes are made, however many titles
  // the table has.
  for (int32_t i = 0; i < table->RowFormatTitleCount() && i <= kMaxTabRowGroup; ++i) {
    auto row = std::make_unique<TRowVisibilityFormat>(Component, kNoValueInt, kNoValueInt, kTabRowIndexBase + i);
    row->Row = i;
    rows_->AddOwnChild(std::move(row));
  }
  MarkListed(*rows_);
  // Fresh nodes know nothing of the table's masks, so these are applied last, once the nodes
  // exist.
  for (TDisplayDevice device : kMaskDevices) {
    ApplyRowMask(device, table->GetRowMask());
    ApplyColMask(device, table->GetColMask());
  }
  // The column and row nodes an open format dialog listed are gone.
  table->RefreshFormatDialog();
}

void TTabViewFormat::ApplyRowMask(TDisplayDevice device, int32_t rowMask) {
  // This does not set quiet_ itself; RebuildNodes does so around its calls.
  for (int32_t i = 0; i < rows_->GetChildCount(); ++i)
    if (auto* row = dynamic_cast<TRowVisibilityFormat*>(rows_->GetChild(i)))
      SetOnDevice(*row, device, IsTabRowVisible(rowMask, row->Row));
}

void TTabViewFormat::ApplyColMask(TDisplayDevice device, int64_t colMask) {
  // Field formats referred to here are not column nodes, so the cast skips them and the table's
  // mask leaves them alone. The mask is made unsigned so that its top bit counts as an ordinary
  // column bit.
  for (int32_t i = 0; i < columns_->GetChildCount(); ++i)
    if (auto* column = dynamic_cast<TColumnVisibilityFormat*>(columns_->GetChild(i)))
      SetOnDevice(*column, device, IsTabColumnVisible(static_cast<uint64_t>(colMask), column->Column));
}

void TTabViewFormat::InsertIntoBody(TCustomItemViewFormat* format) {
  if (!format) return;
  // Inserting right before the columns node keeps the order of the calls: A and then B gives
  // header, legend, A, B, columns. If the columns node is not in the body, nothing is inserted.
  for (int32_t i = 0; i < body_->GetChildCount(); ++i)
    if (body_->GetChild(i) == columns_.get()) return body_->InsertChild(i, format);
}

void TTabViewFormat::InsertIntoRoot(TCustomItemViewFormat* format) {
  if (!format) return;
  // Nodes go right before the body, again in the order of the calls.
  for (int32_t i = 0; i < GetChildCount(); ++i)
    if (GetChild(i) == body_.get()) return InsertChild(i, format);
}

void TTabViewFormat::AddToRoot(TCustomItemViewFormat* format) {
  if (format) AddChild(format);
}

void TTabViewFormat::ClearRoot() {
  RemoveChildrenExcept(*this, [this](TCustomItemViewFormat* child) { return child == body_.get(); });
}

void TTabViewFormat::ClearBody() {
  // The header and legend are taken out with the foreign nodes. They stay owned by the root but
  // return to the body only when inserted again.
  RemoveChildrenExcept(
      *body_, [this](TCustomItemViewFormat* child) { return child == columns_.get() || child == rows_.get(); });
  // The compare node was just detached. If the pointer stayed, setting the same node again would
  // count as no change and it would not be put back.
  compareVisibility_ = nullptr;
}

void TTabViewFormat::TreeVisibilityChanged(TDisplayDevice) {
  // Which device changed makes no difference, as the table gets the same notice for each.
  if (quiet_) return;
  if (ITabFormatOwner* table = Table()) table->FormatChanged(kFormatDialogApplied);
}

void TTabViewFormat::LoadStoredValues(TObjectStream& stream) {
  // Loading sets many values in a row, and the table hears of none of them, so a caller that needs
  // it to react has to tell it.
  TQuietTree quiet(quiet_);
  LoadFormatValues(stream);
}

void RegisterTabViewFormatClasses() {
  // Has to run before these classes are read from a stream. The column and row node classes are
  // not registered, since RebuildNodes makes those nodes from the table.
  RegisterStreamable(TTabViewFormat::StaticClass());
  RegisterStreamable(TTabHeaderVisibilityFormat::StaticClass());
  RegisterStreamable(TTabItemVisibilityFormat::StaticClass());
  RegisterStreamable(TColumnsLabelViewFormat::StaticClass());
}

}  // namespace hqz

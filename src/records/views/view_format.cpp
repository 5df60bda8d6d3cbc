/*
 * Keeps the tree of view-format nodes that say what shows on which device, and carries changes of
 * visibility to whoever depends on them. Children hang on link objects: a node has at most one
 * parent, named by its parentFormat_, and may also be referred to by other nodes, listed in its
 * referrers_. These back pointers must change together with the links, so links are made in
 * AttachChild and AddReferredChild and taken away in DropChildLink. A visibility property set by a
 * caller goes through SetVisibility to NotifyTree, which tells the subtree first and the tree
 * roots after it. Store and Load move node values through a stream closed by an end mark, and
 * visibility nodes load through the same property setters.
 */
#include "records/views/view_format.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/objects/component.h"
#include "core/stream/object_stream.h"
#include "core/text/crc32.h"
#include "records/base/value_tags.h"
#include "records/lookups/lookup_item.h"
#include "records/views/view_format_images.h"
#include "records/views/view_format_link.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCustomItemViewFormat, TCustomTreeItem, .Code = 169)
HQZ_DEFINE_CLASS(TCustomLabelViewFormat, TCustomItemViewFormat, .Code = 170)
HQZ_DEFINE_CLASS(TLabelViewFormat, TCustomLabelViewFormat)
HQZ_DEFINE_CLASS(TCustomItemViewVisibilityFormat, TCustomItemViewFormat, .Code = 160)
HQZ_DEFINE_CLASS(TCustomLookUpItemViewVisibilityFormat, TCustomItemViewVisibilityFormat)
HQZ_DEFINE_CLASS(TCustomObjectViewVisibilityFormat, TCustomItemViewVisibilityFormat)
HQZ_DEFINE_CLASS(TCustomObjectValueViewFormat, TCustomItemViewFormat, .Code = 161)

// ---- TCustomItemViewFormat ----

TCustomItemViewFormat::TCustomItemViewFormat(TComponent* component, int32_t captionId, int32_t hintId,
                                             int32_t index)
    : TCustomTreeItem(captionId, hintId), Component(component), Index(index) {}

// Unhooks the node in both directions so that no other node keeps a pointer to it. Parent and
// referrers lose their links to it, and its children lose their back pointers. The children
// themselves are not deleted here.
TCustomItemViewFormat::~TCustomItemViewFormat() {
  if (parentFormat_) parentFormat_->DropChildLink(this);
  // The list is moved out first because DropChildLink erases from this node's referrers_, which
  // would invalidate the loop below if it ran over the member itself.
  const std::vector<TCustomItemViewFormat*> referrers = std::move(referrers_);
  referrers_.clear();
  for (TCustomItemViewFormat* referrer : referrers) referrer->DropChildLink(this);
  for (int32_t i = 0; i < GetChildCount(); ++i) {
    TCustomItemViewFormat* child = GetChild(i);
    if (!child) continue;
    // A child held by parent link and a child merely referred to keep their back pointer in
    // different places, so just the one that names this node is cleared.
    if (child->parentFormat_ == this)
      child->parentFormat_ = nullptr;
    else
      std::erase(child->referrers_, this);
  }
}

void TCustomItemViewFormat::SetVisibilityInFormatControl(uint16_t value) {
  formatControl_ = NewVisibility(formatControl_, value);
}

// iv_No in device_ means "not set here": the nearest parent with a device decides, and a root
// without one answers iv_Screen. Referrers are not asked, so a node referred to from another tree
// follows its own parent.
TDisplayDevice TCustomItemViewFormat::GetDevice() const {
  if (device_ != iv_No) return device_;
  return parentFormat_ ? parentFormat_->GetDevice() : iv_Screen;
}

// Also reaches children that are merely referred to, so the device they get here holds in their
// own tree as well. Passing iv_No makes the nodes below this one inherit their device again.
void TCustomItemViewFormat::SetDevice(TDisplayDevice device) {
  // The whole subtree is walked: a child that has the device already may
  // still have descendants with another one.
  device_ = device;
  for (int32_t i = 0; i < GetChildCount(); ++i)
    if (TCustomItemViewFormat* child = GetChild(i)) child->SetDevice(device);
}

// The index follows the name with no separator: a component named "Tab" with index 10002 gives
// "Tab10002". Without a component the index stands alone, and with neither the name is empty.
std::string TCustomItemViewFormat::GetFormatName() const {
  std::string name = Component ? Component->QualifiedName() : std::string();
  if (Index != kNoValueInt) name += std::to_string(Index);
  return name;
}

// A plain node has no device bits of its own, so the device does not matter until a derived class
// overrides this.
bool TCustomItemViewFormat::IsVisibleOn(TDisplayDevice) const { return !Suppressed; }

// Device bits are looked up in the low byte of formatControl_; the upper byte is masked off so
// that it cannot pass for a device.
bool TCustomItemViewFormat::IsVisibleInFormatControl(TDisplayDevice device) const {
  return !Suppressed && DeviceVisible(formatControl_ & 0xFF, device);
}

// Builds a parallel tree of links below parentLink for the nodes that pass the chosen checks. A
// node that fails one ends the walk there, so its descendants are left out even if they are
// visible themselves.
void TCustomItemViewFormat::AddVisibleLinks(TCustomTreeItem& parentLink, bool checkVisible,
                                            bool checkFormatControl) {
  if (Suppressed) return;
  const TDisplayDevice device = GetDevice();
  if (checkFormatControl && !IsVisibleInFormatControl(device)) return;
  if (checkVisible && !IsVisibleOn(device)) return;
  TCustomTreeItem* parentOfChildren = &parentLink;
  // With iv_DontAddSelf the node gets no link and its children move up to parentLink. This flag
  // and iv_DontAddChildren count just when the format control is being checked.
  if (!(checkFormatControl && HasFlag(iv_DontAddSelf))) {
    auto link = std::make_unique<TViewFormatObjectLink>();
    link->LinkedObject = this;
    // The raw pointer is taken before the link is moved into parentLink; the move hands over
    // ownership but leaves the object where it is.
    parentOfChildren = link.get();
    parentLink.InsertChild(parentLink.GetChildCount(), std::move(link));
  }
  if (checkFormatControl && HasFlag(iv_DontAddChildren)) return;
  for (int32_t i = 0; i < GetChildCount(); ++i)
    if (TCustomItemViewFormat* child = GetChild(i))
      child->AddVisibleLinks(*parentOfChildren, checkVisible, checkFormatControl);
}

void TCustomItemViewFormat::AddChild(TCustomItemViewFormat* child) { AttachChild(GetChildCount(), child); }

void TCustomItemViewFormat::InsertChild(int32_t index, TCustomItemViewFormat* child) { AttachChild(index, child); }

void TCustomItemViewFormat::AttachChild(int32_t index, TCustomItemViewFormat* child) {
  // A node cannot become a child of itself or of its own subtree.
  for (const TCustomItemViewFormat* up = this; up; up = up->parentFormat_)
    if (up == child) return;
  // Null can be tested this late because the walk above stops at a null parent and so cannot match
  // a null child.
  if (!child) return;
  // A node has one parent at a time, so attaching moves it. References to it from nodes other than
  // this one stay in place.
  if (child->parentFormat_) child->parentFormat_->DropChildLink(child);
  if (HasChildLink(child)) DropChildLink(child);  // referred to here until now
  auto link = std::make_unique<TViewFormatObjectLink>();
  link->LinkedObject = child;
  TCustomTreeItem::InsertChild(index, std::move(link));
  child->parentFormat_ = this;
}

// Shows a node here while it stays in its parent's tree. The entry in referrers_ is what lets the
// child's destructor remove this link, and lets NotifyTree find this tree. A child already linked
// here, by either kind of link, is left as it is.
void TCustomItemViewFormat::AddReferredChild(TCustomItemViewFormat* child) {
  for (const TCustomItemViewFormat* up = this; up; up = up->parentFormat_)
    if (up == child) return;
  if (!child || HasChildLink(child)) return;
  auto link = std::make_unique<TViewFormatObjectLink>();
  link->LinkedObject = child;
  TCustomTreeItem::InsertChild(GetChildCount(), std::move(link));
  child->referrers_.push_back(this);
}

// Works for both kinds of link, and ignores null and nodes that are not children. The node taken
// out is not deleted; it stays with its owner.
void TCustomItemViewFormat::RemoveChild(TCustomItemViewFormat* child) {
  if (child && HasChildLink(child)) DropChildLink(child);
}

// Looks at the link's raw pointer, and relies on child items of a format node being
// TViewFormatObjectLink objects, as AttachChild and AddReferredChild make them.
bool TCustomItemViewFormat::HasChildLink(const TCustomItemViewFormat* child) const {
  for (int32_t i = 0; i < GetChildCount(); ++i)
    if (static_cast<TViewFormatObjectLink*>(Child(i))->LinkedObject == child) return true;
  return false;
}

namespace {
// Null until something is installed, so users must check it. The static sits in a function so that
// it is ready on first use, whatever the order in which other static objects start. The pointer is
// not owned.
IViewFormatEditorRecords*& EditorRecords() {
  static IViewFormatEditorRecords* records = nullptr;
  return records;
}
}  // namespace

void InstallViewFormatEditorRecords(IViewFormatEditorRecords* records) { EditorRecords() = records; }

namespace {
IViewFormatStyles*& Styles() {
  static IViewFormatStyles* styles = nullptr;
  return styles;
}
}  // namespace

// Returns the styles installed before, so that a caller can put them back later.
IViewFormatStyles* InstallViewFormatStyles(IViewFormatStyles* styles) {
  IViewFormatStyles* previous = Styles();
  Styles() = styles;
  return previous;
}

// Answers false when no styles are installed, the same as when the installed object reports false.
bool TCustomItemViewFormat::ChooseAndApplyStyle(TCustomItemViewFormat& node, const std::string& preset) {
  IViewFormatStyles* styles = Styles();
  return styles && styles->ChooseAndApplyStyle(node, preset);
}

void TCustomItemViewFormat::SaveAsStyle(TCustomItemViewFormat& node) {
  if (IViewFormatStyles* styles = Styles()) styles->SaveAsStyle(node);
}

const TBitmap& TCustomItemViewFormat::GetBitmap() const { return FormatNodeImage(Index); }

// The node's own OnGetRecord comes first and its answer is final, even when it is null. Otherwise
// labels and nodes without a check box get the label record, since they have no visibility to
// edit.
TCustomQKDBRecord* TCustomItemViewFormat::GetRecord() {
  if (OnGetRecord) return OnGetRecord(*this);
  IViewFormatEditorRecords* records = EditorRecords();
  if (!records) return nullptr;
  if (dynamic_cast<TCustomLabelViewFormat*>(this) || HasFlag(iv_NoCheckBox)) return records->LabelRecord(*this);
  return records->VisibilityRecord(*this);
}

// Removes the link and the matching back pointer together, whichever kind of link it was. Does
// nothing when the child is not linked here.
void TCustomItemViewFormat::DropChildLink(const TCustomItemViewFormat* child) {
  for (int32_t i = 0; i < GetChildCount(); ++i) {
    auto* link = static_cast<TViewFormatObjectLink*>(Child(i));
    if (link->LinkedObject != child) continue;
    // SetParent hands the link's ownership back, and gone deletes it on leaving the scope.
    const std::unique_ptr<TCustomTreeItem> gone = link->SetParent(nullptr);
    auto* node = const_cast<TCustomItemViewFormat*>(child);
    if (node->parentFormat_ == this)
      node->parentFormat_ = nullptr;
    else
      std::erase(node->referrers_, this);
    // A child is linked here once at most, and the positions have shifted after the removal, so
    // the loop must not go on.
    return;
  }
}

// Can return null for an existing position, so callers that walk the children test each result.
TCustomItemViewFormat* TCustomItemViewFormat::GetChild(int32_t index) const {
  auto* link = dynamic_cast<TViewFormatObjectLink*>(Child(index));
  return link ? link->Format() : nullptr;
}

// Calls back for the nodes the format control lists, parents before children. Levels count tree
// depth, not listed nodes: the children of an iv_DontAddSelf node at level 1 are still reported at
// level 2. skipSelf holds for the starting node alone; its children are passed false.
void TCustomItemViewFormat::ForEachListed(int32_t level, bool skipSelf, const TListedCallback& callback,
                                          void* data) {
  if (!IsVisibleInFormatControlNow()) return;
  if (!skipSelf && !HasFlag(iv_DontAddSelf)) callback(data, level, this);
  if (HasFlag(iv_DontAddChildren)) return;
  for (int32_t i = 0; i < GetChildCount(); ++i)
    if (TCustomItemViewFormat* child = GetChild(i)) child->ForEachListed(level + 1, false, callback, data);
}

namespace {
// Follows parent links and not references, so a node referred to elsewhere still has a single
// root.
TCustomItemViewFormat& RootOf(TCustomItemViewFormat& node) {
  TCustomItemViewFormat* root = &node;
  while (root->GetParent()) root = root->GetParent();
  return *root;
}
}  // namespace

// Tells the nodes below first, then the roots. Muting a root stops its TreeVisibilityChanged but
// not the VisibilityChanged calls of the nodes.
void TCustomItemViewFormat::NotifyTree(TDisplayDevice device) {
  NotifyVisibilityChanged(device);
  // The tree that holds the node, then each tree that refers to it or to a
  // node above it, once each.
  std::vector<TCustomItemViewFormat*> roots{&RootOf(*this)};
  // A reference to a parent shows this node too, hence the climb. With a node in tree A whose
  // parent is referred to twice from tree B, the roots come out as A and B, each told once.
  for (const TCustomItemViewFormat* node = this; node; node = node->parentFormat_)
    for (TCustomItemViewFormat* referrer : node->referrers_)
      if (TCustomItemViewFormat* root = &RootOf(*referrer); std::find(roots.begin(), roots.end(), root) == roots.end())
        roots.push_back(root);
  // The roots are gathered before the first is told, so a handler must not delete another root of
  // this list.
  for (TCustomItemViewFormat* root : roots)
    if (root->noticesMuted_ == 0) root->TreeVisibilityChanged(device);
}

// Muting is a count, so scopes may nest and notices return when the last one ends. The root is
// fixed here, so the same count goes down again even if the node moves to another tree meanwhile;
// that root must outlive this object.
TTreeNoticesMuted::TTreeNoticesMuted(TCustomItemViewFormat& node) : root_(RootOf(node)) { ++root_.noticesMuted_; }

TTreeNoticesMuted::~TTreeNoticesMuted() { --root_.noticesMuted_; }

// A node that is hidden on the device gets no call itself, but the walk still goes on to its
// children.
void TCustomItemViewFormat::NotifyVisibilityChanged(TDisplayDevice device) {
  if (IsVisibleOn(device)) VisibilityChanged();
  for (int32_t i = 0; i < GetChildCount(); ++i)
    if (TCustomItemViewFormat* child = GetChild(i)) child->NotifyVisibilityChanged(device);
}

// The copy shares the Component pointer. The parent and the referrers are not copied here, since
// they describe the original's place in its tree.
void TCustomItemViewFormat::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  TCustomTreeItem::GetCopy(dest);
  auto& target = static_cast<TCustomItemViewFormat&>(*dest);
  target.device_ = device_;
  target.formatControl_ = formatControl_;
  target.Suppressed = Suppressed;
  target.Component = Component;
  target.Index = Index;
}

// ---- visibility nodes ----

void TCustomItemViewVisibilityFormat::Publish(TPropertyTable& t) {
  t.Boolean("IVAll", &TCustomItemViewVisibilityFormat::GetIVAll, &TCustomItemViewVisibilityFormat::SetIVAll);
  t.Boolean("IVNo", &TCustomItemViewVisibilityFormat::GetIVNo, &TCustomItemViewVisibilityFormat::SetIVNo);
  t.Boolean("IVScreen", &TCustomItemViewVisibilityFormat::GetIVScreen,
            &TCustomItemViewVisibilityFormat::SetIVScreen);
  t.Boolean("IVPrinter", &TCustomItemViewVisibilityFormat::GetIVPrinter,
            &TCustomItemViewVisibilityFormat::SetIVPrinter);
  t.Boolean("IVFile", &TCustomItemViewVisibilityFormat::GetIVFile, &TCustomItemViewVisibilityFormat::SetIVFile);
  t.Boolean("IVExcel", &TCustomItemViewVisibilityFormat::GetIVExcel,
            &TCustomItemViewVisibilityFormat::SetIVExcel);
  // Has a getter and no setter: the property can be read but not changed through the table.
  t.Boolean("IVReadOnly", &TCustomItemViewVisibilityFormat::GetIVReadOnly);
}

// Asking for the value already held tells nobody. Otherwise the notice names the node's current
// device, whichever device's bit has changed.
void TCustomItemViewVisibilityFormat::SetVisibility(uint8_t value) {
  const auto stored = static_cast<uint8_t>(NewVisibility(visibility_, value));
  if (value == visibility_) return;
  visibility_ = stored;
  NotifyTree(GetDevice());
}

bool TCustomItemViewVisibilityFormat::GetIVAll() const { return (visibility_ & VisBit(iv_All)) != 0; }

// Turning it on asks for every device's bit along with iv_All and drops iv_No. Turning it off asks
// to drop iv_All alone, so the devices that were on stay on one by one.
void TCustomItemViewVisibilityFormat::SetIVAll(bool on) {
  if (HasFlag(iv_ReadOnly)) return;
  if (on)
    SetVisibility(static_cast<uint8_t>((visibility_ | VisBit(iv_All) | kAllDevices) & ~VisBit(iv_No)));
  else
    SetVisibility(static_cast<uint8_t>(visibility_ & ~VisBit(iv_All)));
}

bool TCustomItemViewVisibilityFormat::GetIVNo() const { return (visibility_ & VisBit(iv_No)) != 0; }

void TCustomItemViewVisibilityFormat::SetIVNo(bool on) {
  if (HasFlag(iv_ReadOnly)) return;
  // Clears the low six bits and then adds iv_No, keeping the top two: from 0xC5, 0xC0 is left
  // before iv_No is added.
  if (on)
    SetVisibility(static_cast<uint8_t>(visibility_ & ~0x3F) | VisBit(iv_No));
  else
    SetVisibility(static_cast<uint8_t>(visibility_ & ~VisBit(iv_No)));
}

// iv_All counts for each device, even one whose own bit is clear.
bool TCustomItemViewVisibilityFormat::GetDeviceFlag(TDisplayDevice device) const {
  return (visibility_ & (VisBit(iv_All) | VisBit(device))) != 0;
}

// Turning a device on also drops iv_No, which would contradict it. Turning off the last device
// does not ask for iv_No.
void TCustomItemViewVisibilityFormat::SetDeviceFlag(TDisplayDevice device, bool on) {
  if (HasFlag(iv_ReadOnly)) return;
  if (on)
    SetVisibility(static_cast<uint8_t>((visibility_ & ~VisBit(iv_No)) | VisBit(device)));
  else
    SetVisibility(static_cast<uint8_t>(visibility_ & ~(VisBit(device) | VisBit(iv_All))));
}

void TCustomItemViewVisibilityFormat::SetVisibleOnCurrentDevice(bool visible) {
  // As the device properties do: a removed device takes iv_All with it, or
  // iv_All would bring the device straight back.
  const TDisplayDevice device = GetDevice();
  // SetDeviceFlag would ask for the iv_All bit alone; SetIVAll asks for the bits of the single
  // devices too.
  if (device == iv_All)
    SetIVAll(visible);
  else
    SetDeviceFlag(device, visible);
}

bool TCustomItemViewVisibilityFormat::IsVisibleOn(TDisplayDevice device) const {
  return DeviceVisible(visibility_, device) && !Suppressed;
}

namespace {

// The fields of the visibility record, in record order, and the properties
// they are bound to.
struct TVisibilityField {
  const char* Name;
  bool (TCustomItemViewVisibilityFormat::*Get)() const;
  void (TCustomItemViewVisibilityFormat::*Set)(bool);
};
using V = TCustomItemViewVisibilityFormat;
// The stream holds a checksum of each name, so renaming an entry makes Load skip the values stored
// under the old name. The read-only state has no entry and is not stored.
constexpr TVisibilityField kVisibilityFields[] = {
    {"PF_IVAll", &V::GetIVAll, &V::SetIVAll},          {"PF_IVScreen", &V::GetIVScreen, &V::SetIVScreen},
    {"PF_IVPrinter", &V::GetIVPrinter, &V::SetIVPrinter}, {"PF_IVFile", &V::GetIVFile, &V::SetIVFile},
    {"PF_IVExcel", &V::GetIVExcel, &V::SetIVExcel},    {"PF_IVNo", &V::GetIVNo, &V::SetIVNo},
};

void ReadEndMark(TObjectStream& stream) {
  if (stream.ReadCardinal() != kFormatEndMark) stream.RaiseDamaged();
}

// Whether the next four bytes are Mark; the position stays.
bool MarkFollows(TObjectStream& stream, uint32_t mark) {
  const int64_t pos = stream.GetPosition();
  // Near the end of the stream the answer is no, instead of a read past the end.
  if (stream.GetSize() - pos < 4) return false;
  const bool found = stream.ReadCardinal() == mark;
  stream.SetPosition(pos);
  return found;
}

// Reads the property by name, so the component's class need not be known. The node's own text is
// used when there is no component or the property is not a string; an empty string property is
// returned as it is.
std::string ComponentText(const TComponent* component, const char* name, std::string own) {
  if (!component) return own;
  const TPropValue value = GetPropValue(*component, name);
  return value.Kind() == TPropKind::String ? value.AsString() : own;
}

}  // namespace

// Writes the count, then a name checksum and a tagged boolean for each field, then the end mark.
// The values come from the getters, so under iv_All each device is stored as on.
void TCustomItemViewVisibilityFormat::Store(TObjectStream& stream) const {
  stream.WriteInteger(static_cast<int32_t>(std::size(kVisibilityFields)));
  for (const auto& field : kVisibilityFields) {
    stream.WriteCardinal(static_cast<uint32_t>(StrCrc32(field.Name)));
    WriteTaggedValue(stream, {vtBoolean, int64_t{(this->*field.Get)()}});
  }
  stream.WriteCardinal(kFormatEndMark);
}

void TCustomItemViewVisibilityFormat::Load(TObjectStream& stream) {
  const int32_t count = stream.ReadInteger();
  stream.CheckCount(count, 5);  // an id and a tag each
  // Read whole before anything is set, so that damaged data changes nothing.
  std::vector<std::pair<const TVisibilityField*, bool>> read;
  for (int32_t i = 0; i < count; ++i) {
    const auto id = static_cast<int32_t>(stream.ReadCardinal());
    // The value is read even when its id turns out to be unknown, or the next id would be read
    // from the wrong position. Unknown ids and values that are not boolean are then passed over.
    const TTaggedValue value = ReadTaggedValue(stream);
    const TVisibilityField* field = nullptr;
    for (const auto& f : kVisibilityFields)
      if (StrCrc32(f.Name) == id) field = &f;
    if (field && value.Tag == vtBoolean) read.emplace_back(field, std::get<int64_t>(value.Value) != 0);
  }
  ReadEndMark(stream);
  // Applied in stream order, so the later of two equal ids wins. The setters leave a read-only
  // node unchanged, and each one that changes something sends its own notice; a caller who wants
  // none from the tree holds a TTreeNoticesMuted.
  for (const auto& [field, on] : read) (this->*field->Set)(on);
}

void TCustomItemViewVisibilityFormat::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  TCustomItemViewFormat::GetCopy(dest);
  static_cast<TCustomItemViewVisibilityFormat&>(*dest).visibility_ = visibility_;
}

// The lookup item's text is taken even when it is empty; the node's own serves just when there is
// no item.
std::string TCustomLookUpItemViewVisibilityFormat::GetCaption() const {
  return LookUpItem ? LookUpItem->GetCaption() : TCustomItemViewVisibilityFormat::GetCaption();
}

std::string TCustomLookUpItemViewVisibilityFormat::GetHint() const {
  return LookUpItem ? LookUpItem->GetHint() : TCustomItemViewVisibilityFormat::GetHint();
}

std::string TCustomObjectViewVisibilityFormat::GetCaption() const {
  return ComponentText(Component, "Caption", TCustomItemViewVisibilityFormat::GetCaption());
}

std::string TCustomObjectViewVisibilityFormat::GetHint() const {
  return ComponentText(Component, "Hint", TCustomItemViewVisibilityFormat::GetHint());
}

// ---- value nodes ----

std::string TCustomObjectValueViewFormat::GetCaption() const {
  return ComponentText(Component, "Caption", TCustomItemViewFormat::GetCaption());
}

std::string TCustomObjectValueViewFormat::GetHint() const {
  return ComponentText(Component, "Hint", TCustomItemViewFormat::GetHint());
}

// A cast across to an interface the component's class may implement; null when it does not or when
// there is no component.
IViewFormatValueField* TCustomObjectValueViewFormat::ValueField() const {
  return dynamic_cast<IViewFormatValueField*>(Component);
}

// Writes nothing at all without a value field, which is why Load has to look for the begin mark
// before reading.
void TCustomObjectValueViewFormat::Store(TObjectStream& stream) const {
  IViewFormatValueField* field = ValueField();
  if (!field) return;
  stream.WriteCardinal(kFormatBeginMark);
  field->StoreValueFor(stream, const_cast<TCustomObjectValueViewFormat*>(this)->GetOwnerItem2());
  stream.WriteCardinal(kFormatEndMark);
}

void TCustomObjectValueViewFormat::Load(TObjectStream& stream) {
  IViewFormatValueField* field = ValueField();
  // Leaves the position untouched when there is no field or no begin mark, so whatever comes next
  // can still be read.
  if (!field || !MarkFollows(stream, kFormatBeginMark)) return;
  stream.ReadCardinal();
  // An end mark straight after the begin mark means that no value was stored, and the field keeps
  // what it has.
  if (!MarkFollows(stream, kFormatEndMark)) field->LoadValueFor(stream, GetOwnerItem2());
  // Also proves that the field read exactly its own value: stopping short or going too far misses
  // the mark and is reported as damaged data.
  ReadEndMark(stream);
}

}  // namespace hqz

/*
 * Implements the shared behaviour of lookups: settings, references to other components, the client
 * list and the searches. Property setters store a changed value and call NotifyClients(), which
 * calls LookUpChanged on the clients that implement ILookUpClient. The searches read items only
 * through the virtual Count() and Items(), so a subclass that overrides these two gets them all.
 * References and clients are not owned; each is paired with a free notification, and
 * Notification() drops the pointer when its target goes away.
 */
#include "records/lookups/lookup.h"

#include <algorithm>

#include "core/base/exception.h"
#include "core/base/format.h"
#include "core/drawing/image_list.h"
#include "core/input/value_entry.h"
#include "core/messages/message_box.h"
#include "core/objects/published.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "records/lookups/lookup_globals.h"
#include "records/lookups/lookup_group.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCustomLookUp, TComponent)

void TCustomLookUp::Publish(TPropertyTable& t) {
  // Caption, Columns, PictureWidth and ItemHeight are bound straight to their fields, so writing
  // them tells no client. The properties bound to setters get the setters' checks and
  // notifications.
  t.Add(FieldProp<&TCustomLookUp::Caption>("Caption", TPropKind::String));
  t.Integer("DrawStyle", &TCustomLookUp::GetDrawStyle, &TCustomLookUp::SetDrawStyle);
  t.Add(FieldProp<&TCustomLookUp::Columns>("Columns", TPropKind::Integer));
  t.Boolean("SlimRows", &TCustomLookUp::GetSlimRows, &TCustomLookUp::SetSlimRows);
  t.Add(FieldProp<&TCustomLookUp::PictureWidth>("PictureWidth", TPropKind::Integer));
  t.Add(FieldProp<&TCustomLookUp::ItemHeight>("ItemHeight", TPropKind::Integer));
  t.Add(ObjectProp<TCustomLookUp, TCustomLookUp>("NextLookUp", &TCustomLookUp::GetNextLookUp,
                                                 &TCustomLookUp::SetNextLookUp));
  t.Add(ObjectProp<TCustomLookUp, TComponent>("QKDBColumnsRecord", &TCustomLookUp::GetQKDBColumnsRecord,
                                              &TCustomLookUp::SetQKDBColumnsRecord));
  t.Event("OnUpdateItems", &TCustomLookUp::OnUpdateItems);
  t.Event("OnGetPicture", &TCustomLookUp::OnGetPicture);
  t.Event("OnGetGlyph", &TCustomLookUp::OnGetGlyph);
  t.Event("OnBeforeLookUpSetText", &TCustomLookUp::OnBeforeLookUpSetText);
}

TCustomLookUp::~TCustomLookUp() {
  // Done first, while this object is still whole, so that the group takes it off its list and
  // keeps no pointer to it.
  SetLookUpGroup(nullptr);
  // Each client is detached by its free notification, and those go out from
  // the last one asked for: asking again for the clients, the last client
  // first, makes the first client the first one told.
  for (auto client = clients_.rbegin(); client != clients_.rend(); ++client) {
    // Removing and asking again moves a client to the end of the requests. Clients A, B, C are
    // asked again as C, B, A, so telling from the last gives A, B, C.
    RemoveFreeNotification(*client);
    FreeNotification(*client);
  }
  clients_.clear();
}

// ---- properties ----

void TCustomLookUp::SetDisplayStyle(TDisplayStyle style) {
  // An unchanged value ends here, so a client that sets the same style again from its
  // LookUpChanged does not start another round of notifications.
  if (style == displayStyle_) return;
  displayStyle_ = style;
  NotifyClients();
}

void TCustomLookUp::SetAddEditItem(bool on) {
  if (on == addEditItem_) return;
  addEditItem_ = on;
  NotifyClients();
}

void TCustomLookUp::SetSlimRows(bool on) {
  if (on == slimRows_) return;
  slimRows_ = on;
  NotifyClients();
}

void TCustomLookUp::SetDrawStyle(TLookUpDrawStyle style) {
  if (style == drawStyle_) return;
  drawStyle_ = style;
  NotifyClients();
}

void TCustomLookUp::SetPicturesCat(TComponent* cat) {
  picturesCat_ = cat;
  // Lets Notification() clear the pointer when the catalogue goes away. The request made for a
  // replaced catalogue is not withdrawn; Notification() compares with the current pointer, so the
  // old one leaves it alone.
  FreeNotification(cat);
}

void TCustomLookUp::SetNextLookUp(TCustomLookUp* lookUp) {
  nextLookUp_ = lookUp;
  FreeNotification(lookUp);
}

namespace {

// Records sit above the lookups, so their class is known here by its name,
// which is part of the file formats.
bool IsRecordClass(const TClassRef* c) {
  // Climbs through the parent classes, so a descendant of the record class passes too.
  for (; c; c = c->Parent())
    if (c->Name() == "TCustomQKDBRecord") return true;
  return false;
}

}  // namespace

TComponent* TCustomLookUp::GetQKDBColumnsRecord() const {
  return columnsRecord_ ? columnsRecord_ : LookUpGlobals().DefaultColumnsRecord;
}

void TCustomLookUp::SetQKDBColumnsRecord(TComponent* record) {
  // Null skips the class check and clears the stored record, after which the getter answers the
  // program-wide default.
  if (record && !IsRecordClass(&record->ClassType())) {
    ShowErrorFmt("Wrong componet \"%S\" type \"%S\". The QKDBColumnsRecord field must be \"TCustomQKDBRecord\" type.",
                 {record->Name(), std::string(record->ClassType().Name())});
    return;
  }
  // Compares with the stored pointer, not with the getter's answer. Setting the record that is now
  // the default therefore still stores it, and a later change of the default no longer affects
  // this lookup.
  if (record == columnsRecord_) return;
  columnsRecord_ = record;
  FreeNotification(record);
  NotifyClients();
}

void TCustomLookUp::SetLookUpGroup(TCustomLookUpGroup* group) {
  if (group == group_) return;
  if (group_) group_->Remove(this);
  // Set before Add(), so that a call back into SetLookUpGroup with the same group returns at the
  // first test.
  group_ = group;
  if (group_) {
    group_->Add(this);
    FreeNotification(group_);
  }
}

void TCustomLookUp::Notification(TComponent* component) {
  TComponent::Notification(component);
  // One component can hold several roles, such as client and next lookup, so every pointer is
  // tested. The group pointer is cleared directly, because SetLookUpGroup(nullptr) would call
  // Remove() on a group that is going away.
  std::erase(clients_, component);
  if (component == group_) group_ = nullptr;
  if (component == picturesCat_) picturesCat_ = nullptr;
  if (component == nextLookUp_) nextLookUp_ = nullptr;
  if (component == columnsRecord_) columnsRecord_ = nullptr;
}

// ---- virtual operations ----

int32_t TCustomLookUp::GetPictureWidth() const {
  if (PictureWidth > 0) return PictureWidth;
  if (IsPictureStyle(displayStyle_)) return 30;
  if (IsGlyphStyle(displayStyle_)) return GetImages() ? GetImages()->Width() : 16;
  return 0;
}

void TCustomLookUp::Refresh() {
  // The items are rebuilt first, since clients may read them as soon as they are told.
  UpdateItems();
  NotifyClients();
}

void TCustomLookUp::UpdateItems() {
  if (OnUpdateItems) OnUpdateItems(*this);
}

// Accepts the -1 of a failed search and turns it into null, which lets the ItemBy... methods pass
// a search result straight in.
TCustomLookUpItem* TCustomLookUp::ItemAt(int32_t index) const {
  return index >= 0 && index < Count() ? Items(index) : nullptr;
}

int32_t TCustomLookUp::IndexOfCaption(std::string_view text) const {
  // The whole list is tried for a full match before initials count. With captions "Beam" and "B",
  // the text "b" finds index 1, not 0. Each item is used before the next is fetched, as a
  // generated lookup refills the same object.
  for (int32_t i = 0; i < Count(); ++i)
    if (TCustomLookUpItem* item = Items(i); item && AnsiSameText(item->GetCaption(), text)) return i;
  return IndexOfInitial(text);
}

int32_t TCustomLookUp::IndexOfInitial(std::string_view text) const {
  if (text.size() != 1) return -1;
  const char letter = AnsiUpperChar(text[0]);
  for (int32_t i = 0; i < Count(); ++i) {
    TCustomLookUpItem* item = Items(i);
    if (!item) continue;
    const std::string caption = item->GetCaptionPart(0);
    if (!caption.empty() && AnsiUpperChar(caption[0]) == letter) return i;
  }
  return -1;
}

int32_t TCustomLookUp::IndexOfHint(std::string_view text) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (TCustomLookUpItem* item = Items(i); item && AnsiSameText(item->GetHint(), text)) return i;
  return kNoValueInt;
}

int32_t TCustomLookUp::IndexOfIdStr(std::string_view text) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (TCustomLookUpItem* item = Items(i); item && item->GetIdStr() == text) return i;
  return -1;
}

int32_t TCustomLookUp::IndexOfId(int32_t id) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (TCustomLookUpItem* item = Items(i); item && item->GetId() == id) return i;
  return -1;
}

int32_t TCustomLookUp::IndexOfIdText(std::string_view text) const {
  int32_t id = 0;
  // Must be a named object made before the text is read: it lasts until the return, while an
  // unnamed one would end at its own semicolon.
  TMessageBoxesSwitch quiet(false);
  return StrToIntValue(text, id) ? IndexOfId(id) : -1;
}

void TCustomLookUp::EditItems(TStreamableObject* sender, const TSetTextEvent& onSetText, const std::string&,
                              const std::string&) {
  if (OnEditItems) OnEditItems(sender, onSetText);
}

// ---- clients ----

void TCustomLookUp::AddClient(TComponent* client) {
  // Null and repeated clients are ignored, so a client is told once per change. Clients are told
  // in the order they were added.
  if (!client || std::find(clients_.begin(), clients_.end(), client) != clients_.end()) return;
  clients_.push_back(client);
  FreeNotification(client);
}

// The free notification stays requested; when it arrives, there is simply nothing left to erase.
void TCustomLookUp::RemoveClient(TComponent* client) { std::erase(clients_, client); }

TComponent* TCustomLookUp::Client(int32_t index) const {
  if (index < 0 || index >= ClientCount()) RaiseListIndexError(index);
  return clients_[static_cast<size_t>(index)];
}

void TCustomLookUp::NotifyClients() {
  // A client may leave the list while it is told.
  const std::vector<TComponent*> clients = clients_;
  // If client A frees client B while being told, B leaves clients_ but stays in the copy. The
  // search skips B before the cast touches a dead object. A client added during the round is not
  // told in it.
  for (TComponent* client : clients)
    if (std::find(clients_.begin(), clients_.end(), client) != clients_.end())
      if (auto* c = dynamic_cast<ILookUpClient*>(client)) c->LookUpChanged(*this);
}

// Call it while the item still exists, because clients receive a reference to it.
void TCustomLookUp::ItemLeaving(const TCustomLookUpItem& item) {
  for (TComponent* client : std::vector<TComponent*>(clients_))
    if (auto* c = dynamic_cast<ILookUpClient*>(client)) c->LookUpItemLeaving(*this, item);
}

void TCustomLookUp::EndUpdate() {
  if (!updating_) return;
  // Cleared before notifying, so that clients see Updating() as false. It is a flag, not a
  // counter: after two BeginUpdate calls the first EndUpdate ends the update and the second does
  // nothing.
  updating_ = false;
  NotifyClients();
}

// ---- further searches ----

TCustomLookUpItem* TCustomLookUp::ItemById(int32_t id) const { return ItemAt(IndexOfId(id)); }

TCustomLookUpItem* TCustomLookUp::ItemByIdStr(std::string_view text) const { return ItemAt(IndexOfIdStr(text)); }

int32_t TCustomLookUp::IndexOfIdStrPart(std::string_view text, int32_t n) const {
  for (int32_t i = 0; i < Count(); ++i) {
    TCustomLookUpItem* item = Items(i);
    if (!item) continue;
    std::string part = item->GetIdStrPart(n);
    // With id string "A1" and a blank part n, "A1" itself is compared. An empty text thus matches
    // only an item whose whole id string is empty.
    if (IsBlankStr(part)) part = item->GetIdStr();
    if (part == text) return i;
  }
  return -1;
}

TCustomLookUpItem* TCustomLookUp::ItemByIdStrPart(std::string_view text, int32_t n) const {
  return ItemAt(IndexOfIdStrPart(text, n));
}

void* TCustomLookUp::ItemData(int32_t index) const {
  TCustomLookUpItem* item = ItemAt(index);
  // Null can also mean an item with no data attached, so it does not prove that the index is out
  // of range.
  return item ? item->ItemData : nullptr;
}

void TCustomLookUp::SetAllPredefinied(bool on) {
  for (int32_t i = 0; i < Count(); ++i)
    if (TCustomLookUpItem* item = Items(i)) item->SetPredefinied(on);
}

// Changes the items that Items() answers, so the cut lasts only where items are stored. A
// generated lookup writes the id string anew at the next call.
void TCustomLookUp::CutAllIdStrsAtBar() {
  for (int32_t i = 0; i < Count(); ++i)
    if (TCustomLookUpItem* item = Items(i)) item->CutIdStrAtBar();
}

}  // namespace hqz

#pragma once
// Records: non-visual components that gather an ordered set of fields and
// bind all of them to one object at a time, the linked object (not owned).
// A record keeps the views that show it, child records that follow its
// linked object, a stack of linked objects for doing something for another
// object, and per display device the lists of its visible fields and columns.
//
// TCustomQKDBRecord is the abstract record; TQKDBRecord0 owns the list of
// field entries; TQKDBRecord is the record of data modules.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/drawing/canvas.h"
#include "core/objects/component.h"
#include "records/binding/field.h"
#include "records/binding/field_name_index.h"
#include "records/views/visible_items.h"

namespace hqz {

class IRecordViewer;
class TCustomQKField;
class TDBRecordViewFormat;
class TObjectStream;
class TQKField0;
class TQKFieldContainer;
class TStringList;

class TCustomQKDBRecord;
using TQKDBRecordNotifyEvent = std::function<void(TCustomQKDBRecord& sender)>;
// VarCat is the variables catalogue (a component of the catalogue framework).
using TQKDBRecordVarCatModifyEvent = std::function<void(TCustomQKDBRecord& sender, TComponent* varCat)>;

class TCustomQKDBRecord : public TComponent {
  HQZ_CLASS(TCustomQKDBRecord)
 public:
  static void Publish(TPropertyTable& t);

  TCustomQKDBRecord();
  // Every view still added forgets the record.
  ~TCustomQKDBRecord() override;

  // ---- fields (supplied by the field-owning record and by groups) ----
  // The record as the owner of its entries; null for a record that gathers
  // the fields of others. A field asks it on every change of its record.
  virtual TQKDBRecord0* AsEntryRecord() { return nullptr; }
  // The field at Index; a container gives its field (null without one).
  virtual TCustomQKField* GetField(int32_t index) const = 0;
  virtual int32_t GetFieldCount() const = 0;
  // The raw entry (field or container) at Index.
  virtual TQKField0* GetItem(int32_t index) const = 0;
  // The entry at Index takes Value over (its Assign).
  virtual void SetField(int32_t index, const TStreamableObject* value) = 0;
  virtual void SetItem(int32_t index, const TStreamableObject* value) { SetField(index, value); }
  virtual TCustomQKField* FindField(std::string_view name) const;
  virtual TCustomQKField* FindFieldById(uint32_t id) const;
  virtual TCustomQKField* FindFieldByGlobalId(uint32_t id) const;
  // "Owner name\field name", compared without case.
  virtual TCustomQKField* FindFieldByPath(std::string_view path) const;
  virtual bool FocusFieldByGlobalId(uint32_t id) const;

  // ---- linking ----
  // Stores the object, fires OnLinkObject (else OnFLinkObject), links the
  // children and, for an object, refreshes the views. Nothing when the object
  // is linked already or a link operation of this record runs.
  virtual void LinkObject(TStreamableObject* obj);
  // The same firing only OnFLinkObject and refreshing nothing.
  virtual void FastLinkObject(TStreamableObject* obj);
  // Stores the object in this record and its children: no events, no refresh.
  virtual void ForceLinkedObject(TStreamableObject* obj);
  void SetLinkedObject(TStreamableObject* obj);
  TStreamableObject* LinkedObject() const { return linkedObject_; }
  // Where the linked object is kept, for the fields to read it without a call.
  TStreamableObject* const* LinkedObjectSlot() const { return &linkedObject_; }
  // Saves the linked object on the stack of this record and of its children.
  void PushLinkedObject();
  void PopLinkedObject();
  // This record only.
  void PushLinkedObjectLocal();
  void PopLinkedObjectLocal();
  // Runs Action with Obj linked to this record and its children and links
  // back what was linked before, also when Action raises.
  template <class F>
  void DoFor(TStreamableObject* obj, F&& action);

  // ---- child records and views ----
  int32_t ChildCount() const { return static_cast<int32_t>(children_.size()); }
  TCustomQKDBRecord* Child(int32_t index) const { return children_.at(static_cast<size_t>(index)); }
  // A record that is not this one and not a child yet follows this record's links.
  void AddChildRecord(TCustomQKDBRecord* record);
  virtual void AddViewer(IRecordViewer* viewer);
  virtual void RemoveViewer(IRecordViewer* viewer);
  int32_t ViewerCount() const { return static_cast<int32_t>(viewers_.size()); }

  // ---- values ----
  void NotifyValuesChanged(bool refreshViews, bool fireChanges);
  void ResetValues(bool refreshViews, bool fireChanges);
  void ResetValuesOf(TStreamableObject* obj, bool refreshViews, bool fireChanges);
  using TStreamableObject::IsEmpty;
  bool IsEmpty(bool includeBooleans, bool includeHidden) const;
  // Links Obj only when it is one.
  bool IsEmptyFor(TStreamableObject* obj, bool includeBooleans, bool includeHidden);
  // Every field that takes part is checked; true when all passed.
  bool CheckValues(uint16_t errorType, bool onlyVisible, int32_t messageId, const std::string& prefix,
                   bool includeReadOnly);
  bool CheckValuesOf(TStreamableObject* obj, uint16_t errorType, bool onlyVisible, int32_t messageId,
                     const std::string& prefix, bool fireChangesFirst, bool includeReadOnly);
  // Copies the values of the property-bound fields from Source to Target.
  void CopyValues(TStreamableObject* source, TStreamableObject* target, bool includeReadOnly);
  void RecalculateFormulas();
  void RecalculateFormulasOf(TStreamableObject* obj);
  void FireChangeAll();
  void FireChangeAndRefreshAll();
  bool AllControlsAccept(bool flag) const;
  bool AllControlsAccept2(bool flag) const { return AllControlsAccept(flag); }
  void SetFieldsReadOnlyFlag(bool readOnly, bool refresh);
  void PostControlInputs();

  // ---- value stream and settings (record_value_stream.cpp) ----
  // Count, then per storing field its id (CRC-32 of the name), tag and value.
  void StoreValues(TObjectStream& stream) const;
  // Reads a whole value stream and only then sets the values: a damaged
  // stream raises EReadError and leaves every value as it was. Entries of
  // unknown or non-storing fields are skipped.
  void LoadValues(TObjectStream& stream, bool refreshViews, bool fireChanges);
  void StoreValuesByName(TObjectStream& stream) const;
  void LoadValuesByName(TObjectStream& stream);
  void StoreResultTexts(TObjectStream& stream) const;
  void StoreValuesOf(TObjectStream& stream, TStreamableObject* obj);
  void LoadValuesOf(TObjectStream& stream, TStreamableObject* obj, bool refreshViews, bool fireChanges);
  void StoreResultTextsOf(TObjectStream& stream, TStreamableObject* obj);
  // Sections "Path\Record\Field" (without the path when it is blank), value "F".
  void LoadSettings(const std::string& path, int store);
  void SaveSettings(const std::string& path, int store) const;
  void LoadSettingsOf(TStreamableObject* obj, const std::string& path, int store);
  void LoadSettingsOfComponent(TComponent& component, int store);

  // ---- visibility of fields ----
  void ShowAllFields();
  void HideAllFields();
  void ShowAllFieldsQuiet();
  void HideAllFieldsQuiet();
  // "Caption - hint" per field, "%-" before hidden ones.
  void GetFieldList(TStringList& list) const;

  // ---- texts and comparison ----
  std::string GetFieldsText(bool displayText, bool visibleOnly, uint8_t textStyle,
                            const std::string& outerSeparator, const std::string& innerSeparator) const;
  int CompareObjectsByField(TStreamableObject* a, TStreamableObject* b, TCustomQKField* field);
  int CompareObjectsByDisplayText(TStreamableObject* a, TStreamableObject* b, TCustomQKField* field);
  int CompareObjectsByFieldIndex(TStreamableObject* a, TStreamableObject* b, int32_t index, bool amongVisible);
  int CompareObjectsByDisplayTextIndex(TStreamableObject* a, TStreamableObject* b, int32_t index,
                                       bool amongVisible);

  // ---- refresh ----
  void RefreshViews(int32_t fieldIndex, bool skipTables);
  void RefreshReadOnlyFields();

  // ---- devices and visible lists ----
  bool GetVisible() const { return visible_; }
  virtual void SetVisible(bool value);
  // The device of the view format; Screen without one.
  TDisplayDevice CurrentDevice() const;
  // Visible, and shown on Device by the view format when there is one.
  bool IsVisibleOn(TDisplayDevice device) const;
  bool IsVisibleOnDevice() const { return IsVisibleOn(CurrentDevice()); }
  void ClearVisibleLists();
  virtual void BuildVisibleLists();
  bool EnsureVisibleLists();
  int32_t VisibleFieldCountOn(TDisplayDevice device);
  TCustomQKField* VisibleFieldOn(TDisplayDevice device, int32_t i);
  int32_t VisibleFieldCount() { return VisibleFieldCountOn(CurrentDevice()); }
  TCustomQKField* VisibleField(int32_t i) { return VisibleFieldOn(CurrentDevice(), i); }
  int32_t VisibleColumnCountOn(TDisplayDevice device);
  TCustomQKField* VisibleColumnOn(TDisplayDevice device, int32_t i);
  int32_t VisibleColumnCount() { return VisibleColumnCountOn(CurrentDevice()); }
  TCustomQKField* VisibleColumn(int32_t i) { return VisibleColumnOn(CurrentDevice(), i); }
  TCustomQKField* PrevVisibleColumn(int32_t i);
  TCustomQKField* NextVisibleColumn(int32_t i);
  int32_t IndexOfField(const TCustomQKField* field) const;
  int32_t IndexOfVisibleField(const TCustomQKField* field);
  // The other record (same fields in the same order) takes this one's layout.
  void CopyLayoutTo(TCustomQKDBRecord& record);

  // ---- view format ----
  // The view format once the visible lists exist; null without one.
  virtual TDBRecordViewFormat* GetViewFormat();
  bool HasViewFormat() const { return viewFormat_ != nullptr; }
  // The view format as it is (no lists made).
  TDBRecordViewFormat* OwnViewFormat() const { return viewFormat_.get(); }
  // True makes the record's node (the record its component), false frees
  // it; the field nodes are attached again either way.
  void SetHasViewFormat(bool on);
  // Nothing without a view format; else Format replaces it (freeing the old
  // one) with the record as its component.
  void SetViewFormat(std::unique_ptr<TDBRecordViewFormat> format);
  // The field nodes leave the record's node, resp. join it again (the
  // record-owning class does the work).
  virtual void DetachFieldFormats() {}
  virtual void AttachFieldFormats() {}

  // ---- column widths ----
  int32_t TotalTabWidth();
  int32_t TotalColumnWidth();
  void SetColumnsWidth(int32_t newTotal, const std::vector<TCustomQKField*>& fields);

  // ---- properties and events ----
  std::string Caption;
  const std::string& GetHint() const { return hint_.empty() ? Caption : hint_; }
  void SetHint(const std::string& text) { hint_ = text == Caption ? std::string() : text; }
  TColor BackGroundColor = clNone;
  TColor FontColor = clNone;
  TQKDBRecordNotifyEvent OnLinkObject;
  TQKDBRecordNotifyEvent OnFLinkObject;
  TQKDBRecordVarCatModifyEvent OnVarCatModify;
  void DoVarCatModify(TComponent* varCat);

  // While set, visible lists are not built and their readers see all fields.
  bool Loading() const { return loading_; }
  bool Updating() const { return updating_; }

 protected:
  void Notification(TComponent* component) override;
  // Visible without refreshing anything.
  void SetVisibleFlag(bool value) { visible_ = value; }
  // RefreshControls of every field, as RefreshViews does for a negative
  // index (the field-owning record walks its entries without asking
  // GetField: a record refreshes all its fields on every link).
  virtual void RefreshAllFieldControls();
  // Set while the owning module builds the record (until Loaded).
  bool loading_ = false;
  bool updating_ = false;
  bool linking_ = false;
  // Set while the record goes away: field nodes are no longer attached.
  bool destroying_ = false;

 private:
  void ApplyShare(TCustomQKField& field, int32_t share, int32_t& rest);
  int CompareByText(TStreamableObject* a, TStreamableObject* b, TCustomQKField* field, bool display);

  std::vector<IRecordViewer*> viewers_;       // not owned
  std::vector<TCustomQKDBRecord*> children_;  // not owned
  std::vector<TStreamableObject*> stack_;     // not owned
  std::unique_ptr<TVisibleItemsCollections<TCustomQKField>> visibleFields_;
  std::unique_ptr<TVisibleItemsCollections<TCustomQKField>> visibleColumns_;
  std::unique_ptr<TDBRecordViewFormat> viewFormat_;  // null unless HasViewFormat
  bool visible_ = true;
  TStreamableObject* linkedObject_ = nullptr;  // not owned
  std::string hint_;
};

// Saves the linked object of a record (and of its children, with Children)
// for its lifetime and links it back at the end, also when an exception passes.
class TLinkedObjectSave {
 public:
  TLinkedObjectSave(TCustomQKDBRecord& record, bool children) : record_(record), children_(children) {
    if (children_)
      record_.PushLinkedObject();
    else
      record_.PushLinkedObjectLocal();
  }
  ~TLinkedObjectSave() {
    if (children_)
      record_.PopLinkedObject();
    else
      record_.PopLinkedObjectLocal();
  }
  TLinkedObjectSave(const TLinkedObjectSave&) = delete;
  TLinkedObjectSave& operator=(const TLinkedObjectSave&) = delete;

 private:
  TCustomQKDBRecord& record_;
  bool children_;
};

// A template, so that the many checks and recalculations that go through it
// call the action directly.
template <class F>
void TCustomQKDBRecord::DoFor(TStreamableObject* obj, F&& action) {
  TLinkedObjectSave save(*this, true);
  SetLinkedObject(obj);
  action();
}

// The record that owns its list of field entries (fields and containers).
class TQKDBRecord0 : public TCustomQKDBRecord {
  HQZ_CLASS(TQKDBRecord0)
 public:
  static void Publish(TPropertyTable& t);

  TQKDBRecord0() = default;
  // Unhooks its entries (the last first); their owners free them.
  ~TQKDBRecord0() override;

  // Inline, so that a caller that knows the record's class reads without a call.
  TCustomQKField* GetField(int32_t index) const override { return entries_.at(static_cast<size_t>(index))->AsField(); }
  int32_t GetFieldCount() const override { return static_cast<int32_t>(entries_.size()); }
  TQKField0* GetItem(int32_t index) const override { return entries_.at(static_cast<size_t>(index)); }
  TQKDBRecord0* AsEntryRecord() override { return this; }
  // The first entry of the name (without case), through an index of the
  // entries' names; a record with containers (whose fields belong to other
  // records and are renamed there) searches its entries.
  TCustomQKField* FindField(std::string_view name) const override;
  // An index outside the entries raises EListError.
  void SetField(int32_t index, const TStreamableObject* value) override;

  // A second entry of the same name (without case) shows message 1409 and
  // stays outside the record.
  void RegisterRecordField(TQKField0* field);
  void UnregisterRecordField(TQKField0* field);
  // The record of a container's field follows this record's links.
  void AdoptContainerSource(TQKFieldContainer* container);
  // After the owning module has built the record and its fields.
  void Loaded();
  void DetachFieldFormats() override;
  // Throws the visible lists away; with a view format (not while loading or
  // going away) the nodes of the fields become its children in field order.
  void AttachFieldFormats() override;
  // Moves an entry to another position.
  void MoveEntry(TQKField0* field, int32_t index);
  int32_t IndexOfEntry(const TQKField0* field) const;
  // Unhooks every entry, the last first.
  void FreeFields();
  // RecalculateFormula of every entry that may hold a formula: the fields
  // in formula mode and every container (its field's mode is another
  // record's), in entry order.
  void RecalculateEntryFormulas();

 protected:
  void Notification(TComponent* component) override;
  // Nothing while no entry has a control and none is a container (whose
  // field belongs to another record).
  void RefreshAllFieldControls() override;

 private:
  // The index is made again on the next search after an entry leaves,
  // moves or is renamed.
  void ForgetNameIndex() { nameIndexValid_ = false; }
  // The list of formula entries is made again before the next recalculation
  // after an entry joins, leaves or moves, or a field switches formula mode.
  void ForgetFormulaEntries() { formulaEntriesValid_ = false; }
  void MakeFormulaEntries();
  // Adds a field entry under its name unless a field of it is there. The
  // index serves records without containers only, so it never holds a
  // container's field (which may go away while the container stays).
  void IndexName(TQKField0* entry) const;

  // Makes the index when it is not valid.
  void EnsureNameIndex() const;
  // False when a field of the entry's name is in the record already. A
  // field entry joins the index in the same look-up.
  bool ClaimName(TQKField0* entry);

  friend class TQKField0;
  std::vector<TQKField0*> entries_;  // not owned: fields belong to their owner component
  int32_t entryControls_ = 0;        // controls registered with the entries
  // The field entries with a name, the first field of each name; valid
  // while nameIndexValid_.
  mutable TFieldNameIndex byName_;
  mutable bool nameIndexValid_ = false;
  int32_t containers_ = 0;           // entries that are containers (at most counted too many)
  // The entries RecalculateEntryFormulas walks (a recalculation reaches a
  // record for every object it changes, and most fields hold no formula);
  // valid while formulaEntriesValid_.
  std::vector<TQKField0*> formulaEntries_;
  bool formulaEntriesValid_ = false;
};

// The record of data modules; nothing derives from it, so calls through it
// need no virtual dispatch.
class TQKDBRecord final : public TQKDBRecord0 {
  HQZ_CLASS(TQKDBRecord)
};

}  // namespace hqz

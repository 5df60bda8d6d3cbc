#pragma once
// Fields: non-visual components that each stand for one value of the object
// linked to their record. TQKField0 gives record membership, the controls
// that show the field and the visibility flags; TQKFieldContainer puts a
// field of another record into a record; TCustomQKField is the typed-field
// base with identity, options, display properties, inheritance from a source
// field, change notification, the typed value access that every typed field
// overrides, and the texts and checks; TQKField publishes its properties.
//
// Where a field keeps its value is the typed field's business: in itself, in
// a published property of the linked object (through TPropertyLink, the one
// property registry), or behind event handlers.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/drawing/canvas.h"
#include "core/objects/component.h"
#include "core/objects/properties.h"
#include "records/base/field_kinds.h"
#include "records/lookups/lookup_item.h"
#include "records/views/view_format.h"

namespace hqz {

class ICrcSymbolCatalogue;
class IFieldControl;
class IVariablesCatalogue;
class TBitmap;
class TCustomLookUp;
class TCustomQKDBRecord;
class TCustomQKField;
class TObjectStream;
class TQKDBRecord0;
class TQKField0;
class TQKFieldContainer;
class TQKFieldViewVisibilityFormat;
class TObjectXMLStream;

using TQKFieldControlEvent = std::function<void(TQKField0& sender, IFieldControl* control)>;
using TQKFieldNotifyEvent = std::function<void(TCustomQKField& sender)>;
using TQKFieldCehckTextEvent = std::function<void(TCustomQKField& sender, bool showErrMsg, bool validateStric,
                                                  const std::string& text, uint8_t& result, bool& useDefaultProc)>;
// A table cell of the field is painted: the handler paints Rect itself, or
// sets UseDefaultProc for the table's own drawing.
using TQKFieldDrawEvent = std::function<void(TCustomQKField& sender, TCanvas& canvas, const TRect& rect,
                                             uint16_t style, bool& useDefaultProc)>;
using TQKFieldGetTextEvent =
    std::function<void(TCustomQKField& sender, std::string& text, bool displayText, bool& useDefaultProc)>;
using TQKFieldSetTextEvent = std::function<void(TCustomQKField& sender, const std::string& text, bool& useDefaultProc)>;
using TQKFieldGetText2Event = std::function<void(TCustomQKField& sender, std::string& text, bool& useDefaultProc)>;
using TQKFieldGetValueFromFormulaEvent =
    std::function<void(TCustomQKField& sender, const std::string& text, double& resValue, bool& result,
                       bool& useDefaultProc, bool& dontSetValue)>;
using TQKFieldTextEvent = std::function<void(TCustomQKField& sender, const std::string& text)>;
using TQKFieldSetTextCallback =
    std::function<void(TStreamableObject* sender, const std::string& newText, const std::string& textPrefix)>;
using TQKPullDownEvent = std::function<void(TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText,
                                            const std::string& text, int32_t x, int32_t y, int32_t w, int32_t h)>;
using TQKHelpEvent =
    std::function<void(TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText, const std::string& text)>;
using TQKFieldGettabCellStyleEvent = std::function<void(TCustomQKField& sender, char& style)>;
// The cell style of a table cell that does not apply to its row (hatched, without its text).
inline constexpr char kNotApplicableCellStyle = 45;
using TQKFieldGetGlyphEvent =
    std::function<void(TCustomQKField& sender, bool onlyId, const TBitmap*& glyph, int64_t& id, bool& useDefaultProc)>;
using TQKFieldGetPictureEvent =
    std::function<void(TCustomQKField& sender, bool onlyId, TItemPicture& picture, int64_t& id, bool& useDefaultProc)>;

// Record membership, controls and the visibility flags of every field entry.
class TQKField0 : public TComponent {
  HQZ_CLASS(TQKField0)
 public:
  static void Publish(TPropertyTable& t);

  TQKField0();
  // Leaves its record; every control still registered forgets the field.
  ~TQKField0() override;

  // Renaming changes the field's ids (they are computed anew on next use).
  void SetName(const std::string& name);

  // The entry as a typed field: itself, or a container's field. Records ask
  // it for every field they read, so it is a stored pointer, not a virtual.
  TCustomQKField* AsField() const { return asField_; }
  // The entry as a container; null for every other entry.
  virtual TQKFieldContainer* AsContainer() { return nullptr; }

  // ---- virtual operations ----
  virtual void SetCaption(const std::string& /*text*/) {}
  virtual std::string GetCaption() const { return {}; }
  virtual bool IsCaptionStored() const { return false; }
  // Index in the record's entries; -1 without record.
  virtual int32_t GetIndex() const;
  virtual void SetIndex(int32_t index);
  virtual void SetVisible(bool value);
  virtual void SetVisibleQuiet(bool value);
  // The own flag and (no record or the record is Visible).
  virtual bool GetVisible() const;
  virtual void SetColumnVisible(bool value);
  virtual bool GetColumnVisible() const;
  // The record's linked object; null without record. Inline and not
  // virtual: property fields ask it on every read.
  TStreamableObject* GetLinkedObject() const { return linkedObject_ ? *linkedObject_ : nullptr; }
  // True for fields that keep their value in a published property of the linked object.
  virtual bool IsPropertyBound() const { return false; }
  // A field entry takes over the state of no other object: EConvertError
  // "Cannot assign a <source class> to a <entry class>" ("nil" for none).
  virtual void Assign(const TStreamableObject* source);
  // A hook for entries of later kinds; nothing here.
  virtual void EntryHook() {}

  // ---- record membership ----
  TCustomQKDBRecord* Record() const { return record_; }
  // Leaves the old record and joins the new one (nothing when unchanged).
  void SetRecord(TCustomQKDBRecord* record);

  // ---- controls ----
  void AddControl(IFieldControl* control);
  void RemoveControl(IFieldControl* control);
  int32_t ControlCount() const { return static_cast<int32_t>(controls_.size()); }
  IFieldControl* Control(int32_t index) const { return controls_.at(static_cast<size_t>(index)); }
  // The first control that has a window; null when none.
  IFieldControl* FirstWinControl() const;
  // The first registered control of class T (or derived from it); null when none.
  template <class T>
  T* ControlOfClass() const {
    for (IFieldControl* c : controls_)
      if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  bool FocusFirstControl() const;
  // Nothing while refreshes are suspended or values load.
  void RefreshControls(bool appearanceOnly, bool sendRefreshMessage) const {
    if (!controls_.empty()) ShowInControls(appearanceOnly, sendRefreshMessage);
  }
  void DoControlEnter(IFieldControl* control);
  void DoControlExit(IFieldControl* control);
  // A control hands in what the user typed. A read-only field answers true
  // and changes nothing. A text that fails the field's check is refused
  // (false) and the value stays; the check shows its message once.
  bool SetTextFromControl(const std::string& text, bool showErrMsg);
  // The same on LinkedQKField; false without one.
  bool SetTextToLinkedField(const std::string& text, bool showErrMsg);
  // The target is enabled exactly when this field is not empty for checks.
  void UpdateEnabledFrom(TCustomQKField& target);

  TCustomQKField* GetLinkedQKField() const { return linkedQKField_; }
  void SetLinkedQKField(TCustomQKField* field);

  TQKFieldControlEvent OnControlEnter;
  TQKFieldControlEvent OnControlExit;

  // ---- flags ----
  uint32_t Options() const { return options_; }
  bool HasOption(uint32_t bit) const { return (options_ & bit) != 0; }
  void SetOption(uint32_t bit, bool on);

  // Option bits.
  static constexpr uint32_t kOptVisible = 1u << 0;
  static constexpr uint32_t kOptTabEditStretch = 1u << 1;
  static constexpr uint32_t kOptEnabled = 1u << 2;
  static constexpr uint32_t kOptReadOnly = 1u << 3;
  static constexpr uint32_t kOptRequired = 1u << 4;
  static constexpr uint32_t kOptCalculated = 1u << 5;
  static constexpr uint32_t kOptLenCompare = 1u << 6;
  static constexpr uint32_t kOptStoreEnabled = 1u << 7;
  static constexpr uint32_t kOptUseDisplayFormatWhenEditing = 1u << 8;
  static constexpr uint32_t kOptStoreForResEnabled = 1u << 9;
  static constexpr uint32_t kOptColumnVisible = 1u << 10;
  static constexpr uint32_t kOptDontCheckIsEmpty = 1u << 11;
  static constexpr uint32_t kOptSetDefaultValueAfterClear = 1u << 12;
  static constexpr uint32_t kOptDontExitControlIfWrongData = 1u << 13;
  static constexpr uint32_t kOptHideContrtolsIfEmpty = 1u << 14;
  static constexpr uint32_t kOptHideContrtolsIfDefaultValue = 1u << 15;
  static constexpr uint32_t kOptBuildingItemNoCompare = 1u << 16;

  // State bits.
  static constexpr uint8_t kStateDefaultGuard = 1;
  static constexpr uint8_t kStateDefaultShown = 2;
  static constexpr uint8_t kStateBusy = 4;
  static constexpr uint8_t kStateInheriting = 8;
  static constexpr uint8_t kStateLoading = 16;
  // The last read showed a default: the value shows in the default-value
  // colour (also set by widths that do not set kStateDefaultShown).
  static constexpr uint8_t kStateDefaultColour = 32;
  bool HasState(uint8_t bit) const { return (state_ & bit) != 0; }
  void SetState(uint8_t bit, bool on) const;
  // The ids of a field are kept until its name changes.
  virtual void NameChanged() {}

 protected:
  void Notification(TComponent* component) override;
  // For the record: the entry joins or leaves without re-registering.
  friend class TQKDBRecord0;
  // The field's record makes its list of formula entries again.
  void FormulaModeChanged() const;
  // The record counts the controls of its entries, so that a record none
  // of whose fields is shown refreshes nothing on a link.
  void AttachRecord(TQKDBRecord0* record);

  uint32_t options_ = kOptVisible | kOptColumnVisible;
  mutable uint8_t state_ = 0;
  // The typed field of the entry (not owned): the field itself while it is
  // one, a container's field.
  TCustomQKField* asField_ = nullptr;

 private:
  void ShowInControls(bool appearanceOnly, bool sendRefreshMessage) const;
  // Only a field-owning record attaches its entries, so the record is one.
  TQKDBRecord0* EntryRecord() const;

  TCustomQKDBRecord* record_ = nullptr;  // not owned
  // Where the record keeps its linked object, while there is a record.
  TStreamableObject* const* linkedObject_ = nullptr;
  std::vector<IFieldControl*> controls_;     // not owned
  TCustomQKField* linkedQKField_ = nullptr;  // not owned
};

// Sets the busy state of a field for its lifetime (no OnChange meanwhile).
class TFieldBusy {
 public:
  explicit TFieldBusy(const TQKField0& field) : field_(field) { field_.SetState(TQKField0::kStateBusy, true); }
  ~TFieldBusy() { field_.SetState(TQKField0::kStateBusy, false); }
  TFieldBusy(const TFieldBusy&) = delete;
  TFieldBusy& operator=(const TFieldBusy&) = delete;

 private:
  const TQKField0& field_;
};

// A place in a record's entries for a field of another record.
class TQKFieldContainer : public TQKField0 {
  HQZ_CLASS(TQKFieldContainer)
 public:
  static void Publish(TPropertyTable& t);

  TQKFieldContainer* AsContainer() override { return this; }
  std::string GetCaption() const override;
  int32_t GetIndex() const override;
  void SetVisible(bool value) override;
  void SetVisibleQuiet(bool value) override;
  bool GetVisible() const override;
  void SetColumnVisible(bool value) override;
  bool GetColumnVisible() const override;

  TCustomQKField* GetQKField() const { return asField_; }
  void SetQKField(TCustomQKField* field);
  bool GetParentVisibility() const { return parentVisibility_; }
  void SetParentVisibility(bool on);
  bool GetParentColumnVisibility() const { return parentColumnVisibility_; }
  void SetParentColumnVisibility(bool on);

 protected:
  void Notification(TComponent* component) override;

 private:
  bool parentVisibility_ = true;
  bool parentColumnVisibility_ = true;
};

// What a catalogue offers to the hint of a field that takes its values from
// it (the catalogue framework implements it): the item named by a text.
class IFieldCatalogue {
 public:
  struct TItem {
    std::string Symbol;
    std::string DisplaySymbol;
    std::string ProdDescription;
  };
  virtual bool FindItemForHint(const std::string& text, TItem& item) = 0;

 protected:
  ~IFieldCatalogue() = default;
};

// What a replacer catalogue does to a text typed into a field (the
// catalogue framework implements it): the text to store, which may hold
// several values separated by TAB characters.
class IFieldReplacer {
 public:
  virtual std::string ReplaceText(const std::string& text) = 0;

 protected:
  ~IFieldReplacer() = default;
};

// The typed-field base. It keeps its value in view-format nodes for an
// object through IViewFormatValueField.
class TCustomQKField : public TQKField0, public IViewFormatValueField {
  HQZ_CLASS(TCustomQKField)
 public:
  TCustomQKField();
  ~TCustomQKField() override;

  void SetVisible(bool value) override;
  void SetColumnVisible(bool value) override;
  void NameChanged() override;

  // ---- identity ----
  // CRC-32 of the name (kNoValueInt for an empty name), computed once.
  uint32_t GetId() const;
  // CRC-32 of the owner's class name followed by the name.
  uint32_t GetGlobalId() const;
  uint32_t GetGlobalId2() const { return GetGlobalId(); }

  // ---- value access (typed fields override) ----
  virtual void SetLookUp(TCustomLookUp* lookUp);
  virtual uint8_t GetValueKind() const { return fvkNone; }
  virtual void SetStoreEnabled(bool on);
  virtual void SetStoreForResEnabled(bool on);
  virtual bool GetStoreEnabled() const { return HasOption(kOptStoreEnabled); }
  virtual bool GetStoreForResEnabled() const { return HasOption(kOptStoreForResEnabled); }
  virtual void GetAsVariant(TPropValue& value) const;
  virtual void GetStoredAsVariant(TPropValue& value) const { GetAsVariant(value); }
  virtual void SetAsBoolean(bool b);
  virtual void SetAsBooleanExt(int8_t b);
  virtual void SetAsFloat(double x);
  virtual void SetAsInteger(int32_t i);
  virtual void SetAsWord(uint16_t w);
  virtual void SetAsByte(uint8_t b);
  virtual void SetAsString(const std::string& text);
  // SetValueFromFormula, then DoChange and the refresh.
  virtual bool EvaluateText(const std::string& text);
  // An empty variant resets the field; a value that cannot be converted
  // shows message 1407.
  virtual void SetAsVariant(const TPropValue& value);
  virtual void SetVariantValue(const TPropValue& value);
  bool IsEmpty() const override { return true; }
  virtual bool IsEmptyForCheck() const { return IsEmpty(); }
  // True when the value shown is a default rather than a stored value.
  virtual bool IsDefaultValue() const;
  virtual bool CanAccessValue() const { return true; }
  // Clears a non-empty, writable field with an empty text.
  virtual void Reset();
  virtual bool GetAsBoolean() const;
  virtual int8_t GetAsBooleanExt() const;
  virtual double GetAsFloat() const;
  virtual int32_t GetAsInteger() const;
  virtual uint16_t GetAsWord() const;
  virtual uint8_t GetAsByte() const;
  virtual std::string GetAsString() const;
  virtual bool GetStoredBoolean() const { return GetAsBoolean(); }
  virtual int8_t GetStoredBooleanExt() const { return GetAsBooleanExt(); }
  virtual double GetStoredFloat() const { return GetAsFloat(); }
  virtual int32_t GetStoredInteger() const { return GetAsInteger(); }
  virtual uint16_t GetStoredWord() const { return GetAsWord(); }
  virtual uint8_t GetStoredByte() const { return GetAsByte(); }
  virtual std::string GetStoredString() const { return GetAsString(); }
  virtual bool SetValueFromFormula(const std::string& /*text*/) { return true; }
  virtual void ReassignValue() {}
  virtual double GetMinValue() const { return -1.1e17; }
  virtual double GetMaxValue() const { return 1.7e38; }
  virtual double GetIncrement() const { return 1.0; }
  virtual int32_t GetNumFp() const { return 0; }
  virtual std::string GetMinText() const { return {}; }
  virtual std::string GetMaxText() const { return {}; }
  // The glyph and picture of the value (field_colours.cpp): the event first,
  // else the current lookup item; none without item.
  virtual const TBitmap* GetGlyph() const;
  virtual TItemPicture GetPicture() const;
  virtual int64_t GetGlyphId() const;
  virtual int64_t GetPictureId() const;
  // A text chosen in a pull-down (field_pull_down.cpp): the extra text
  // followed by the chosen one when the chosen text contains it, else the
  // chosen text, set as typed.
  virtual void SetTextFromPullDown(const std::string& text, const std::string& extra);
  // Formula fields (typed fields) answer their formula state and text. The
  // state is read for every field at each recalculation, so it is a stored
  // flag (set by the formula fields), not a virtual.
  bool FormulaEnabled() const { return formulaEnabled_; }
  virtual std::string GetFormula() const { return {}; }
  virtual void SetFormula(const std::string& /*text*/) {}

  // ---- value stream and settings (record_value_stream.cpp) ----
  // Reads one tag and value and sets the field; an error while setting is
  // swallowed (the field keeps its value), a damaged stream raises.
  void LoadValue(TObjectStream& stream);
  // Reads one tag and its value and drops them.
  static void SkipFieldValue(TObjectStream& stream);
  virtual void StoreValue(TObjectStream& stream) const;
  virtual void StoreResultText(TObjectStream& stream) const;
  virtual void LoadSetting(const std::string& keyPath, int store);
  virtual void SaveSetting(const std::string& keyPath, int store) const;
  // A typed string element named after the field holding its text (empty
  // while a default is shown), under the stream's current element.
  virtual void StoreValueToXML(TObjectXMLStream& xml) const;
  // With Obj linked to the field's record for the call; nothing without record.
  void LoadValueFor(TObjectStream& stream, TStreamableObject* obj) override;
  void StoreValueFor(TObjectStream& stream, TStreamableObject* obj) override;

  // ---- texts (field_texts.cpp) ----
  std::string GetText() const;
  void SetText(const std::string& text);
  std::string GetDisplayText() const;
  std::string GetDisplayTextByStyle(TDisplayStyle style) const;
  virtual void ValueToText(std::string& text, bool display) const;
  void SetTextValue(const std::string& text);
  bool SetTextAndFormula(const std::string& text);
  std::string ComposeText(bool display, uint8_t style, const std::string& separator) const;
  std::string ComposeTabText(bool display, uint8_t style, const std::string& separator) const;
  std::string GetTabText() const;
  std::string GetTabTextUnpadded() const;
  std::string GetTabTextEscaped() const;
  std::string GetTabEditText() const;
  void SetCaption(const std::string& text) override;
  std::string GetCaption() const override;
  bool IsCaptionStored() const override { return !InheritsOption(io_Caption); }
  std::string GetTabCaption() const;
  void SetTabCaption(const std::string& text);
  bool IsTabCaptionStored() const;
  std::string GetUnits() const;
  void SetUnits(const std::string& text);
  bool IsUnitsStored() const { return !InheritsOption(io_Units); }
  std::string GetCaptionForError() const { return GetCaption() + "!_"; }
  virtual std::string GetDisplayFormat() const { return displayFormat_; }
  void SetDisplayFormat(const std::string& text);
  virtual std::string GetEditFormat() const;
  void SetEditFormat(const std::string& text);
  bool IsDisplayFormatStored() const { return !displayFormat_.empty(); }
  bool IsEditFormatStored() const;
  std::string GetOwnHint() const;
  std::string GetHint() const;
  void SetHint(const std::string& text);
  bool IsHintStored() const;
  std::string GetValueHint() const;
  std::string GetHintOrCaption() const;
  std::string GetHintText() const;
  std::string GetRangeText() const;
  // The lookup item that stands for the current value; -1 when none.
  int32_t GetLookUpIndex() const;
  // That item; null without lookup or item.
  TCustomLookUpItem* CurrentLookUpItem() const;
  std::string GetLookUpCaption() const;
  std::string GetLookUpIdStr() const;
  int32_t GetLookUpId() const;
  static TAlignment AlignmentExToAlignment(TAlignmentEx alignment);
  uint8_t GetCellAlignment() const;
  static uint8_t GetHeaderCellAlignment() { return 2; }

  // ---- checks (field_checks.cpp) ----
  // 0 passes; a failure fills CheckResult(). Typed fields parse and check ranges.
  virtual uint8_t CheckText(const std::string& text, bool validateStrict, bool showErrMsg);
  virtual uint8_t CheckTextEx(const std::string& text, bool validateStrict, bool showErrMsg, int32_t& extra);
  virtual uint8_t DefaultCheckText(const std::string& text, bool validateStrict, bool showErrMsg);
  // Posts an error item for a wrong or missing value; false then.
  virtual bool AddCheckErrors(uint16_t errorType, int32_t messageId, const std::string& prefix);
  virtual bool CheckCurrentText(bool showErrMsg);
  // CheckCurrentText on Text, the GetText the caller read already.
  bool CheckCurrentTextAs(const std::string& text, bool showErrMsg);
  virtual bool IsValid() { return CheckCurrentText(false); }
  uint8_t CheckTextRequired(const std::string& text, bool showErrMsg);
  bool IsCurrentTextAcceptable();
  bool IsCheckActive() const { return checkDepth_ > 0; }
  void BeginCheck() { ++checkDepth_; }
  void EndCheck() { --checkDepth_; }

  // The text in the letter case of CharCase.
  std::string ApplyCharCaseTo(const std::string& text) const;

  // ---- notification ----
  // Fires OnChange unless changes are muted, the field is busy or loading,
  // or no handler is set.
  void DoChange();
  void SetDefaultValueShown(bool b) const;

  // ---- formulas ----
  bool RecalculateFormula();
  bool RecalculateFormulaFor(TStreamableObject* obj);

  // ---- controls ----
  bool ControlsAcceptInput(bool flag) const;
  void PostControlInput();

  // ---- view format ----
  // The field's node; row fields answer their source's.
  virtual TQKFieldViewVisibilityFormat* GetViewFormat() const { return viewFormat_.get(); }
  // The node the field owns.
  TQKFieldViewVisibilityFormat* OwnViewFormat() const { return viewFormat_.get(); }
  bool HasViewFormat() const { return GetViewFormat() != nullptr; }
  // True makes the field's own node, false frees it; the record attaches
  // its field nodes anew.
  void SetHasViewFormat(bool on);

  // ---- visibility and widths ----
  // Visible, and on the device of the view format when there is one.
  bool IsVisibleNow() const;
  // Visible on a display device (its view format decides, when it has one).
  bool IsVisibleOnDevice(TDisplayDevice device) const;
  bool IsVisibleColumnNow() const { return GetColumnVisible() && IsVisibleNow(); }
  // Without a view format Visible; with one, its current device joins or
  // leaves the node's devices.
  void SetVisibleOnDevices(bool b);
  int32_t GetTabWidth() const;
  int32_t GetColumnWidth() const;
  void SetTabDisplayLength(int32_t n);
  // The stored tab width (no inheritance); the record's width spreading sets it.
  void SetColumnWidth(int32_t n) { columnWidth_ = n < 0 ? 0 : n; }

  // ---- inheritance ----
  bool InheritsOption(TInherOption option) const;
  void CopyInheritedProperties();
  TCustomQKField* GetSourceField() const { return sourceField_; }
  // A source whose chain of sources leads back to this field is refused (the
  // old source stays): the inherited getters would recurse without end.
  void SetSourceField(TCustomQKField* field);
  // Whether this field is Field or one of Field's sources.
  bool IsSourceOf(const TCustomQKField* field) const;
  TInherOptions GetInherOptions() const { return inherOptions_; }
  void SetInherOptions(TInherOptions options);
  TInherEventOptions GetInherEventOptions() const { return inherEventOptions_; }
  void SetInherEventOptions(TInherEventOptions options);
  TInherNumOptions GetInherNumOptions() const { return inherNumOptions_; }
  void SetInherNumOptions(TInherNumOptions options);

  // The owning module builds the field from here until Loaded; meanwhile
  // no OnChange fires.
  void BeginLoading() { SetState(kStateLoading, true); }
  bool Loading() const { return HasState(kStateLoading); }
  // After the owning module has built the field: design colours, inheritance,
  // and a tab caption that starts with "!B" loses the two characters.
  void Loaded();

  // ---- properties ----
  bool GetEnabled() const { return HasOption(kOptEnabled); }
  void SetEnabled(bool on) { SetAppearanceOption(kOptEnabled, on); }
  bool GetReadOnly() const { return HasOption(kOptReadOnly); }
  void SetReadOnly(bool on) { SetAppearanceOption(kOptReadOnly, on); }
  bool GetRequired() const { return HasOption(kOptRequired); }
  void SetRequired(bool on) { SetAppearanceOption(kOptRequired, on); }
  bool GetCalculated() const { return HasOption(kOptCalculated); }
  void SetCalculated(bool on) { SetAppearanceOption(kOptCalculated, on); }
  bool GetTabEditStretch() const { return HasOption(kOptTabEditStretch); }
  void SetTabEditStretch(bool on) { SetOption(kOptTabEditStretch, on); }
  bool GetLenCompare() const { return HasOption(kOptLenCompare); }
  void SetLenCompare(bool on) { SetOption(kOptLenCompare, on); }
  bool GetBuildingItemNoCompare() const { return HasOption(kOptBuildingItemNoCompare); }
  void SetBuildingItemNoCompare(bool on) { SetOption(kOptBuildingItemNoCompare, on); }
  bool GetUseDisplayFormatWhenEditing() const { return HasOption(kOptUseDisplayFormatWhenEditing); }
  void SetUseDisplayFormatWhenEditing(bool on) { SetOption(kOptUseDisplayFormatWhenEditing, on); }
  bool GetDontCheckIsEmpty() const { return HasOption(kOptDontCheckIsEmpty); }
  void SetDontCheckIsEmpty(bool on) { SetOption(kOptDontCheckIsEmpty, on); }
  // Published by the fields whose Reset takes their DefaultValue as their own value.
  bool GetSetDefaultValueAfterClear() const { return HasOption(kOptSetDefaultValueAfterClear); }
  void SetSetDefaultValueAfterClear(bool on) { SetOption(kOptSetDefaultValueAfterClear, on); }

  TAlignmentEx GetAlignment() const { return alignment_; }
  void SetAlignment(TAlignmentEx a) { SetValueLook(alignment_, a); }
  TEditCharCase GetCharCase() const { return charCase_; }
  // Rewrites the current text in the new case.
  void SetCharCase(TEditCharCase c);
  int32_t GetMaxLength() const { return maxLength_; }
  // At most 1024 for numeric kinds.
  void SetMaxLength(int32_t n);
  int32_t GetDisplayLength() const { return displayLength_; }
  void SetDisplayLength(int32_t n) { SetValueLook(displayLength_, n < 0 ? 0 : n); }
  int32_t GetTreeDisplayLength() const { return treeDisplayLength_ > 0 ? treeDisplayLength_ : GetTabWidth(); }
  void SetTreeDisplayLength(int32_t n) { SetValueLook(treeDisplayLength_, n < 0 ? 0 : n); }
  int32_t GetTabPictureWidth() const { return tabPictureWidth_; }
  void SetTabPictureWidth(int32_t n) { SetValueLook(tabPictureWidth_, n < 0 ? 0 : n); }
  TTextExtDisplayStyle GetTabTextDisplayStyle() const { return tabTextDisplayStyle_; }
  void SetTabTextDisplayStyle(TTextExtDisplayStyle s) { SetValueLook(tabTextDisplayStyle_, s); }
  TDisplayStyle GetDisplayStyle() const { return displayStyle_; }
  void SetDisplayStyle(TDisplayStyle s) { SetValueLook(displayStyle_, s); }
  TCustomLookUp* GetLookUp() const { return lookUp_; }
  TValueMode GetValueMode() const { return valueMode_; }
  // A lookup field refuses vmDefault.
  void SetValueMode(TValueMode mode) {
    if (mode != vmDefault || GetValueKind() != fvkLookUp) valueMode_ = mode;
  }
  TReturnStr LookUpReturnStr = rsCaption;
  TSetTextMode SetTextMode = stmReplace;
  TPullDownDisplayStyle PullDownDisplayStyle = pdsStandard;
  TMsgLevel RequiredMsgLevel = msglFatalError;
  TBtnStyle GetBtnStyle() const { return btnStyle_; }
  void SetBtnStyle(TBtnStyle s) { SetLook(btnStyle_, s); }
  const std::string& GetErrorMsg() const { return errorMsg_; }
  void SetErrorMsg(const std::string& text) { SetLook(errorMsg_, text); }
  TColor GetErrorColor() const { return errorColor_; }
  void SetErrorColor(TColor c) { SetLook(errorColor_, c); }
  // ---- colours (field_colours.cpp) ----
  // The record's colour when it has one, else the field's own.
  TColor GetBackGroundColor() const;
  // clNone on a field designed with a colour keeps the design colour.
  void SetBackGroundColor(TColor c);
  TColor GetFontColor() const;
  void SetFontColor(TColor c) { SetLook(fontColor_, c); }
  // The font colour a value is shown in before the value styles: the
  // record's, else the default-value colour while the field shows a default,
  // else the field's own.
  TColor GetShownFontColor() const;
  TColor DesignBackColor() const { return designBackColor_; }
  TColor DesignFontColor() const { return designFontColor_; }
  void ResetDefaultColor() { SetBackGroundColor(designBackColor_); }
  void ResetDefaultFontColor() { SetFontColor(designFontColor_); }
  // What controls and cells paint: the own (or record's) colour, else the
  // style of calculated, required or not required values (and of a shown
  // default for the text).
  TColor GetEffectiveBackColor() const;
  TColor GetEffectiveFontColor() const;
  TColor GetDesignBackColor() const;
  TColor GetDesignFontColor() const;
  std::string SampleText;
  int32_t HelpContext = 0;
  // The catalogue that supplies values (not owned); an IFieldCatalogue gives hints.
  TComponent* GetCat() const { return cat_; }
  void SetCat(TComponent* cat);
  // The catalogue that rewrites typed texts (not owned); it acts when it is an IFieldReplacer.
  TComponent* GetReplacerCat() const { return replacerCat_; }
  void SetReplacerCat(TComponent* cat);
  // Text through the replacer catalogue; unchanged without one.
  std::string ReplaceTyped(const std::string& text) const;

  TQKFieldNotifyEvent OnChange;
  TQKFieldCehckTextEvent OnCheckText;
  TQKFieldDrawEvent OnDraw;
  TQKFieldGetTextEvent OnGetText;
  TQKFieldSetTextEvent OnSetText;
  TQKFieldGetText2Event OnGetHint;
  TQKFieldGetText2Event OnGetValueHint;
  TQKFieldGetValueFromFormulaEvent OnGetValueFromFormula;
  TQKPullDownEvent OnPullDown;
  TQKFieldGettabCellStyleEvent OnGetTabCellStyle;
  TQKFieldGetGlyphEvent OnGetGlyph;
  TQKFieldGetPictureEvent OnGetPicture;  // not published
  TQKFieldTextEvent OnBeforePullDown;
  TQKFieldTextEvent OnBeforeHelp;
  TQKHelpEvent OnHelp;

 protected:
  void Notification(TComponent* component) override;
  // Shows message 1408 naming the field and TypeWord.
  void WrongType(const char* typeWord) const;
  // The published properties a field shares with its source by name.
  void CopyPublishedFromSource(const char* name);

  // Formula mode; only the formula fields switch it on.
  bool formulaEnabled_ = false;

 private:
  template <class T>
  void SetLook(T& member, const T& value) {
    if (member == value) return;
    member = value;
    RefreshControls(true, false);
  }
  template <class T>
  void SetValueLook(T& member, const T& value) {
    if (member == value) return;
    member = value;
    RefreshControls(false, false);
  }
  void SetAppearanceOption(uint32_t bit, bool on);
  std::string ReplaceUnitsPlaceholder(const std::string& text, bool plainUnits) const;
  std::string PadByAlignment(const std::string& text, int32_t width, bool cut) const;

  int32_t checkDepth_ = 0;
  TTextExtDisplayStyle tabTextDisplayStyle_ = texds_Text;
  TAlignmentEx alignment_ = taLeftJustify;
  TEditCharCase charCase_ = ecNormal;
  int32_t maxLength_ = 0;
  int32_t displayLength_ = 0;
  int32_t columnWidth_ = 0;
  int32_t tabDisplayLength_ = 0;
  int32_t treeDisplayLength_ = 0;
  int32_t tabPictureWidth_ = 0;
  TDisplayStyle displayStyle_ = dsCaption;
  std::string caption_, tabCaption_, displayFormat_, editFormat_, hint_, units_, errorMsg_;
  TColor errorColor_ = 0x0000FF;
  TColor backColor_ = clNone, fontColor_ = clNone, designFontColor_ = clNone, designBackColor_ = clNone;
  TBtnStyle btnStyle_ = btnsNo;
  TComponent* cat_ = nullptr;          // not owned

 protected:
  // cat_ seen through one of its interfaces, cast once per catalogue: checks,
  // formulas and whole-number reads ask for it on every value, and the cross
  // cast is dear.
  template <class I>
  struct TCatAs {
    mutable I* Cat = nullptr;
    mutable bool Known = false;
    I* Of(TComponent* cat) const {
      if (!Known) Cat = dynamic_cast<I*>(cat), Known = true;
      return Cat;
    }
  };
  TCatAs<IVariablesCatalogue> varCat_;
  TCatAs<ICrcSymbolCatalogue> crcCat_;
  // A new catalogue (or none): both casts are made again.
  void ForgetCatCasts() { varCat_.Known = crcCat_.Known = false; }

 private:
  friend IVariablesCatalogue* GetVarCat(const TCustomQKField& field);
  TComponent* replacerCat_ = nullptr;  // not owned
  TValueMode valueMode_ = vmDefault;
  TInherOptions inherOptions_ = 0;
  TInherNumOptions inherNumOptions_ = 0;
  TInherEventOptions inherEventOptions_ = 0;
  TCustomQKField* sourceField_ = nullptr;  // not owned
  mutable uint32_t id_ = 0;                // 0: not yet computed
  mutable uint32_t globalId_ = 0;
  TCustomLookUp* lookUp_ = nullptr;  // not owned
  std::unique_ptr<TQKFieldViewVisibilityFormat> viewFormat_;
};

// The parent of all typed fields: publishes the common properties.
// Bit of a check verdict that came from an OnCheckText handler.
inline constexpr uint8_t kHandlerVerdict = 0x40;

// Marks a field as being checked for as long as it lives (checks nest).
class TCheckDepth {
 public:
  explicit TCheckDepth(TCustomQKField& field) : field_(field) { field_.BeginCheck(); }
  ~TCheckDepth() { field_.EndCheck(); }
  TCheckDepth(const TCheckDepth&) = delete;
  TCheckDepth& operator=(const TCheckDepth&) = delete;

 private:
  TCustomQKField& field_;
};

class TQKField : public TCustomQKField {
  HQZ_CLASS(TQKField)
 public:
  static void Publish(TPropertyTable& t);
};

}  // namespace hqz

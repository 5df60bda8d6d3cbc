/*
 * Turns failures found by checks into error items and hands them to the current writer, whose
 * pointer sits in CoreGlobals beside the collecting flag. The AddErrorItem forms build an item and
 * end in PostItem, which stamps the writer's settings on it, completes it from CheckResult() when
 * asked and calls the virtual Post. RunCheck makes a writer current and sets the flag for the
 * length of a check, so code deep inside finds the right writer through ErrorsWriter(). The
 * collecting writer's Post applies the overrides, raises the maximum level and then keeps or shows
 * the item.
 */
#include "core/checks/error_writer.h"

#include <algorithm>

#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/collections/object_collection.h"
#include "core/drawing/markup.h"
#include "core/messages/message_box.h"
#include "core/objects/dat_object.h"

namespace hqz {

// ---- program-wide state ----

TCustomErrorsWriter* ErrorsWriter() { return CoreGlobals().ErrorsWriter; }

// Ownership does not move. A caller that switches writers for a while needs the answer to put the
// earlier one back.
TCustomErrorsWriter* SetErrorsWriter(TCustomErrorsWriter* writer) {
  TCustomErrorsWriter* previous = CoreGlobals().ErrorsWriter;
  CoreGlobals().ErrorsWriter = writer;
  return previous;
}

bool CollectingErrors() { return CoreGlobals().CollectingErrors; }
void SetCollectingErrors(bool collecting) { CoreGlobals().CollectingErrors = collecting; }
int32_t RunMode() { return CoreGlobals().RunMode; }
void SetRunMode(int32_t mode) { CoreGlobals().RunMode = mode; }

// ---- completing from the check result ----

namespace {

void AppendArguments(TErrorItem& item, const TCheckResult& result) {
  item.Texts.insert(item.Texts.end(), result.Texts.begin(), result.Texts.end());
  item.Ints.insert(item.Ints.end(), result.Ints.begin(), result.Ints.end());
  item.Floats.insert(item.Floats.end(), result.Floats.begin(), result.Floats.end());
  item.ItemRefs.insert(item.ItemRefs.end(), result.ItemRefs.begin(), result.ItemRefs.end());
}

// Value kinds without a case of their own are treated as numbers.
int32_t MissingValueId(uint8_t valueKind) {
  switch (valueKind) {
    case 0:
    case 1:
    case vkLookup: return kMsgEmptyField;
    case vkBoolean: return kMsgMissingBoolean;
    case 8:
    case 9: return kMsgNoSymbol;
    default: return kMsgMissingNumber;
  }
}

// Here vkLookup has a message of its own, whereas MissingValueId puts it with kinds 0 and 1.
int32_t WrongTextId(uint8_t valueKind) {
  switch (valueKind) {
    case 0:
    case 1: return kMsgWrongValue;
    case vkBoolean: return kMsgNotABoolean;
    case 8:
    case 9: return kMsgInvalidSymbol;
    case vkLookup: return kMsgNotInList;
    default: return kMsgNotANumberExpression;
  }
}

}  // namespace

void CompleteFromCheckResult(TErrorItem& item, const TCheckResult& result) {
  // Set before the kind is looked at, so the result's level counts even for a kind that adds no
  // second message. A level of 0 leaves the item with the level of its main message id.
  item.OwnLevel = result.Level;
  const int32_t kind = result.Kind();
  // Kinds from here on are message ids themselves: a kind of 200 gives MsgId2 200, with the
  // result's arguments taken over as they are. Smaller kinds are codes that the switch translates.
  if (kind >= ckFirstMessageId) {
    item.MsgId2 = kind;
    AppendArguments(item, result);
    return;
  }
  auto second = [&](int32_t id, std::initializer_list<std::string> texts) {
    item.MsgId2 = id;
    for (const std::string& text : texts) item.AddText(text);
  };
  switch (kind) {
    case ckMissingValue: second(MissingValueId(result.ValueKind), {}); break;
    case ckNoCatalogueElement: second(kMsgNoCatalogueElement, {result.CatalogueName, result.EnteredText}); break;
    case ckElementNotAllowed: second(kMsgElementNotAllowed, {result.EnteredText}); break;
    case ckInvalidSymbol: second(kMsgInvalidSymbol, {result.EnteredText}); break;
    case ckWrongText: second(WrongTextId(result.ValueKind), {result.EnteredText}); break;
    // Arguments carry no names, so their order counts: a value of 12 with limits 0 and 10 adds the
    // floats 12, 0, 10 and then the units as text.
    case ckOutOfRange:
      item.MsgId2 = kMsgOutOfRange;
      item.AddFloatParam(result.Value);
      item.AddFloatParam(result.MinValue);
      item.AddFloatParam(result.MaxValue);
      item.AddText(result.Units);
      break;
    case ckUnknownVariable: second(kMsgUnknownVariable, {result.VarSymbol}); break;
    case ckFreeText: second(kMsgFreeText, {result.FreeText}); break;
    case ckVariableWithoutValue: second(kMsgVariableWithoutValue, {result.VarSymbol}); break;
    case ckNotInList: second(kMsgNotInList, {result.EnteredText}); break;
    case ckMessage: second(kMsgFreeText, {result.MessageText}); break;
    default: break;  // no failure, or a kind without a wording of its own
  }
}

// ---- the writer base ----

TCustomErrorsWriter::~TCustomErrorsWriter() {
  // Another writer may be current by now and must stay so. Only a pointer to this object is
  // cleared, which ErrorsWriter() would otherwise still hand out.
  if (CoreGlobals().ErrorsWriter == this) CoreGlobals().ErrorsWriter = nullptr;
}

// Enabled, ShowNumber and CheckBox are left alone, so a caller's settings survive the reset at the
// start of a check.
void TCustomErrorsWriter::Reset() {
  MaxLevel = 0;
  Written = false;
  FromCheckResult = false;
  TreeLevel = 0;
  ErrorTypeOverride = 0;
  ObjectRefOverride = -1;
  SubRefOverride = -1;
  MsgIdOverride = -1;
}

void TCustomErrorsWriter::SetDefaults() {
  // The qualified call bypasses virtual dispatch, so a derived Reset, such as the one that frees
  // collected items, does not run here.
  TCustomErrorsWriter::Reset();
  ShowNumber = true;
  CheckBox = true;
  Enabled = true;
}

// The off values cannot be forced on an item: an ErrorType of 0 or a reference of -1 means that
// the item keeps its own.
void TCustomErrorsWriter::ApplyOverrides(TErrorItem& item) const {
  if (MsgIdOverride != -1) item.SetId(MsgIdOverride);
  if (ObjectRefOverride != -1) item.ObjectRef = ObjectRefOverride;
  if (ErrorTypeOverride != 0) item.ErrorType = ErrorTypeOverride;
  if (SubRefOverride != -1) item.SubRef = SubRefOverride;
}

void TCustomErrorsWriter::RaiseMaxLevel(const TErrorItem& item) { MaxLevel = std::max(MaxLevel, item.GetLevel()); }

void TCustomErrorsWriter::PostItem(std::unique_ptr<TErrorItem> item) {
  item->SetShowNumber(ShowNumber);
  item->SetHasCheckBox(CheckBox);
  item->TreeLevel = TreeLevel;
  // Completion has to precede Post, which reads the item's level for the maximum. The flag is
  // cleared first, so it does not leak into the next item if the completion raises.
  if (FromCheckResult) {
    FromCheckResult = false;
    CompleteFromCheckResult(*item, CheckResult());
  }
  Post(std::move(item));
}

void TCustomErrorsWriter::AddErrorItemId(int32_t msgId) { PostItem(TErrorItem::CreateId(msgId)); }

void TCustomErrorsWriter::AddErrorItem(uint16_t errorType, int32_t objectRef, int32_t subRef, int32_t fieldId,
                                       int32_t msgId, std::initializer_list<TErrorArg> values) {
  auto item = TErrorItem::CreateFull(errorType, objectRef, subRef, fieldId, msgId);
  for (const TErrorArg& value : values) {
    switch (value.kind()) {
      case TErrorArg::Kind::Int: item->AddIntParam(value.AsInt()); break;
      case TErrorArg::Kind::Text: item->AddText(value.AsText()); break;
      case TErrorArg::Kind::Float: item->AddFloatParam(value.AsFloat()); break;
      // An ignored value leaves no gap: {true, 5} adds the single integer 5.
      case TErrorArg::Kind::Ignored: break;
    }
  }
  PostItem(std::move(item));
}

// The fixed forms pass their arguments in order to the open list.
void TCustomErrorsWriter::AddErrorItemText(uint16_t errorType, int32_t objectRef, int32_t subRef, int32_t fieldId,
                                           int32_t msgId, const std::string& text) {
  AddErrorItem(errorType, objectRef, subRef, fieldId, msgId, {text});
}

void TCustomErrorsWriter::AddErrorItemTexts(uint16_t errorType, int32_t objectRef, int32_t subRef, int32_t fieldId,
                                            int32_t msgId, const std::string& text1, const std::string& text2) {
  AddErrorItem(errorType, objectRef, subRef, fieldId, msgId, {text1, text2});
}

void TCustomErrorsWriter::AddErrorItemTextValue(uint16_t errorType, int32_t objectRef, int32_t subRef, int32_t fieldId,
                                                int32_t msgId, const std::string& text, double value) {
  AddErrorItem(errorType, objectRef, subRef, fieldId, msgId, {text, value});
}

void TCustomErrorsWriter::AddErrorItemTextValues(uint16_t errorType, int32_t objectRef, int32_t subRef, int32_t fieldId,
                                                 int32_t msgId, const std::string& text, double value1, double value2,
                                                 double value3) {
  AddErrorItem(errorType, objectRef, subRef, fieldId, msgId, {text, value1, value2, value3});
}

void TCustomErrorsWriter::AddErrorItemValues(uint16_t errorType, int32_t objectRef, int32_t subRef, int32_t fieldId,
                                             int32_t msgId, const std::string& text1, const std::string& text2,
                                             double value1, double value2, double value3) {
  AddErrorItem(errorType, objectRef, subRef, fieldId, msgId, {text1, text2, value1, value2, value3});
}

void TCustomErrorsWriter::AddCheckErrorItem(uint16_t errorType, int32_t objectRef, int32_t subRef, int32_t fieldId,
                                            int32_t msgId, const std::string& text1, const std::string& text2) {
  // PostItem consumes the flag at the end of the call below, when text1 and text2 are already in
  // the item, so the result's arguments come after them.
  FromCheckResult = true;
  AddErrorItemTexts(errorType, objectRef, subRef, fieldId, msgId, text1, text2);
}

// ---- running checks ----

uint8_t TCustomErrorsWriter::RunCheck(bool doReset, const std::function<void()>& check) {
  // Null both when no writer was current and when this one already was, as in a nested check. In
  // either case TRestore leaves this writer current.
  TCustomErrorsWriter* const previous = ErrorsWriter() == this ? nullptr : ErrorsWriter();
  const bool collecting = CollectingErrors();
  SetErrorsWriter(this);
  SetCollectingErrors(true);
  // Restoring in a destructor covers a check that raises as well. On a normal return it runs after
  // GetMaxLevel has been evaluated.
  struct TRestore {
    TCustomErrorsWriter* previous;
    bool collecting;
    ~TRestore() {
      SetCollectingErrors(collecting);
      if (previous) SetErrorsWriter(previous);
    }
  } restore{previous, collecting};
  // The call is virtual, so a TErrorsWriter also frees the items of the previous check. Without
  // the reset the answer covers those too: a collected level 3 outlasts a new check that posts at
  // most level 2.
  if (doReset) Reset();
  check();
  return GetMaxLevel();
}

uint8_t TCustomErrorsWriter::CheckDatObject(TDatObject& obj, bool doReset) {
  const uint8_t level = RunCheck(doReset, [&] {
    obj.CalcValue();
    obj.AddErrors(this);
  });
  // Skipped when the check raises, since the exception leaves through RunCheck.
  obj.SetErrorLevel(ErrorLevelOfByte(level));
  return level;
}

uint8_t TCustomErrorsWriter::CheckLinesItem(TLinesItem& item, bool doReset) {
  const uint8_t level = RunCheck(doReset, [&] {
    item.CalcValue2();
    item.AddErrors(this);
  });
  item.SetErrorLevel(ErrorLevelOfByte(level));
  return level;
}

uint8_t TCustomErrorsWriter::CheckWith(bool doReset, const TCheckProc& proc, TStreamableObject* Obj) {
  // The object goes to proc as given, and unlike the two checks above no error level is stored in
  // it.
  return RunCheck(doReset, [&] { proc(Obj, *this); });
}

// ---- the collecting writer ----

TErrorsWriter::TErrorsWriter() : items_(std::make_unique<TObjectCollection>()) {}

TErrorsWriter::~TErrorsWriter() = default;

// Items shown as boxes raise MaxLevel without entering the list, so an empty list answers 0
// whatever was shown.
uint8_t TErrorsWriter::GetMaxLevel() const { return items_->Count() == 0 ? 0 : MaxLevel; }

void TErrorsWriter::Post(std::unique_ptr<TErrorItem> item) {
  // Leaves Written and MaxLevel untouched; the item is freed with its unique_ptr.
  if (!Enabled) return;
  // The overrides come before the level is read, because MsgIdOverride can change the message id
  // that supplies the level when OwnLevel is 0.
  ApplyOverrides(*item);
  RaiseMaxLevel(*item);
  Written = true;
  if (!CollectingErrors())
    ShowError(item->GetText());
  else
    items_->Insert(std::move(item));
}

void TErrorsWriter::Reset() {
  TCustomErrorsWriter::Reset();
  items_->FreeAll();
}

int32_t TErrorsWriter::Count() const { return items_->Count(); }

// Null for an element that is not a TErrorItem. The collection keeps ownership, so the pointer
// must not be used after a Reset.
TErrorItem* TErrorsWriter::Item(int32_t index) const { return dynamic_cast<TErrorItem*>(items_->At(index)); }

}  // namespace hqz

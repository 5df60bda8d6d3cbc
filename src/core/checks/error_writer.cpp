#include "core/checks/error_writer.h"

#include <algorithm>

#include "core/checks/check_result.h"
#include "core/base/core_globals.h"
#include "core/objects/dat_object.h"
#include "core/drawing/markup.h"
#include "core/messages/message_box.h"
#include "core/collections/object_collection.h"

namespace hqz {

// ---- program-wide state ----

TCustomErrorsWriter* ErrorsWriter() { return CoreGlobals().ErrorsWriter; }

TCustomErrorsWriter* SetErrorsWriter(TCustomErrorsWriter* Writer) {
  TCustomErrorsWriter* previous = CoreGlobals().ErrorsWriter;
  CoreGlobals().ErrorsWriter = Writer;
  return previous;
}

bool CollectingErrors() { return CoreGlobals().CollectingErrors; }
void SetCollectingErrors(bool Collecting) { CoreGlobals().CollectingErrors = Collecting; }
int32_t RunMode() { return CoreGlobals().RunMode; }
void SetRunMode(int32_t Mode) { CoreGlobals().RunMode = Mode; }

// ---- completing from the check result ----

namespace {

void AppendArguments(TErrorItem& item, const TCheckResult& result) {
  item.Texts.insert(item.Texts.end(), result.Texts.begin(), result.Texts.end());
  item.Ints.insert(item.Ints.end(), result.Ints.begin(), result.Ints.end());
  item.Floats.insert(item.Floats.end(), result.Floats.begin(), result.Floats.end());
  item.ItemRefs.insert(item.ItemRefs.end(), result.ItemRefs.begin(), result.ItemRefs.end());
}

int32_t MissingValueId(uint8_t valueKind) {
  switch (valueKind) {
    case 0:
    case 1:
    case vkLookup:
      return 0x305D9;
    case vkBoolean:
      return 0x305D7;
    case 8:
    case 9:
      return 0x305C7;
    default:
      return 0x305D5;
  }
}

int32_t WrongTextId(uint8_t valueKind) {
  switch (valueKind) {
    case 0:
    case 1:
      return 0x305DB;
    case vkBoolean:
      return 0x305CB;
    case 8:
    case 9:
      return 0x105CF;
    case vkLookup:
      return 0x305DD;
    default:
      return 0x305C9;
  }
}

}  // namespace

void CompleteFromCheckResult(TErrorItem& Item, const TCheckResult& Result) {
  Item.OwnLevel = Result.Level;
  const int32_t kind = Result.Kind();
  if (kind >= ckFirstMessageId) {
    Item.MsgId2 = kind;
    AppendArguments(Item, Result);
    return;
  }
  auto second = [&](int32_t id, std::initializer_list<std::string> texts) {
    Item.MsgId2 = id;
    for (const std::string& text : texts) Item.AddText(text);
  };
  switch (kind) {
    case ckMissingValue:
      second(MissingValueId(Result.ValueKind), {});
      break;
    case ckNoCatalogueElement:
      second(0x3081B, {Result.CatalogueName, Result.EnteredText});
      break;
    case ckElementNotAllowed:
      second(0x3081D, {Result.EnteredText});
      break;
    case ckInvalidSymbol:
      second(0x105CF, {Result.EnteredText});
      break;
    case ckWrongText:
      second(WrongTextId(Result.ValueKind), {Result.EnteredText});
      break;
    case ckOutOfRange:
      Item.MsgId2 = 0x305D3;
      Item.AddFloatParam(Result.Value);
      Item.AddFloatParam(Result.MinValue);
      Item.AddFloatParam(Result.MaxValue);
      Item.AddText(Result.Units);
      break;
    case ckUnknownVariable:
      second(0x30604, {Result.VarSymbol});
      break;
    case ckFreeText:
      second(0x10705, {Result.FreeText});
      break;
    case ckVariableWithoutValue:
      second(0x30606, {Result.VarSymbol});
      break;
    case ckNotInList:
      second(0x305DD, {Result.EnteredText});
      break;
    case ckMessage:
      second(0x10705, {Result.MessageText});
      break;
    default:
      break;  // no failure, or a kind without a wording of its own
  }
}

// ---- the writer base ----

TCustomErrorsWriter::~TCustomErrorsWriter() {
  if (CoreGlobals().ErrorsWriter == this) CoreGlobals().ErrorsWriter = nullptr;
}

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
  TCustomErrorsWriter::Reset();
  ShowNumber = true;
  CheckBox = true;
  Enabled = true;
}

void TCustomErrorsWriter::ApplyOverrides(TErrorItem& Item) const {
  if (MsgIdOverride != -1) Item.SetId(MsgIdOverride);
  if (ObjectRefOverride != -1) Item.ObjectRef = ObjectRefOverride;
  if (ErrorTypeOverride != 0) Item.ErrorType = ErrorTypeOverride;
  if (SubRefOverride != -1) Item.SubRef = SubRefOverride;
}

void TCustomErrorsWriter::RaiseMaxLevel(const TErrorItem& Item) { MaxLevel = std::max(MaxLevel, Item.GetLevel()); }

void TCustomErrorsWriter::PostItem(std::unique_ptr<TErrorItem> Item) {
  Item->SetShowNumber(ShowNumber);
  Item->SetHasCheckBox(CheckBox);
  Item->TreeLevel = TreeLevel;
  if (FromCheckResult) {
    FromCheckResult = false;
    CompleteFromCheckResult(*Item, CheckResult());
  }
  Post(std::move(Item));
}

void TCustomErrorsWriter::AddErrorItemId(int32_t MsgId) { PostItem(TErrorItem::CreateId(MsgId)); }

void TCustomErrorsWriter::AddErrorItem(uint16_t ErrorType, int32_t ObjectRef, int32_t SubRef, int32_t FieldId,
                                       int32_t MsgId, std::initializer_list<TErrorArg> Values) {
  auto item = TErrorItem::CreateFull(ErrorType, ObjectRef, SubRef, FieldId, MsgId);
  for (const TErrorArg& value : Values) {
    switch (value.kind()) {
      case TErrorArg::Kind::Int:
        item->AddIntParam(value.AsInt());
        break;
      case TErrorArg::Kind::Text:
        item->AddText(value.AsText());
        break;
      case TErrorArg::Kind::Float:
        item->AddFloatParam(value.AsFloat());
        break;
      case TErrorArg::Kind::Ignored:
        break;
    }
  }
  PostItem(std::move(item));
}

void TCustomErrorsWriter::AddErrorItemText(uint16_t ErrorType, int32_t ObjectRef, int32_t SubRef, int32_t FieldId,
                                           int32_t MsgId, const std::string& Text) {
  auto item = TErrorItem::CreateFull(ErrorType, ObjectRef, SubRef, FieldId, MsgId);
  item->AddText(Text);
  PostItem(std::move(item));
}

void TCustomErrorsWriter::AddErrorItemTexts(uint16_t ErrorType, int32_t ObjectRef, int32_t SubRef, int32_t FieldId,
                                            int32_t MsgId, const std::string& Text1, const std::string& Text2) {
  auto item = TErrorItem::CreateFull(ErrorType, ObjectRef, SubRef, FieldId, MsgId);
  item->AddText(Text1);
  item->AddText(Text2);
  PostItem(std::move(item));
}

void TCustomErrorsWriter::AddErrorItemTextValue(uint16_t ErrorType, int32_t ObjectRef, int32_t SubRef,
                                                int32_t FieldId, int32_t MsgId, const std::string& Text,
                                                double Value) {
  auto item = TErrorItem::CreateFull(ErrorType, ObjectRef, SubRef, FieldId, MsgId);
  item->AddText(Text);
  item->AddFloatParam(Value);
  PostItem(std::move(item));
}

void TCustomErrorsWriter::AddErrorItemTextValues(uint16_t ErrorType, int32_t ObjectRef, int32_t SubRef,
                                                 int32_t FieldId, int32_t MsgId, const std::string& Text,
                                                 double Value1, double Value2, double Value3) {
  auto item = TErrorItem::CreateFull(ErrorType, ObjectRef, SubRef, FieldId, MsgId);
  item->AddText(Text);
  item->AddFloatParam(Value1);
  item->AddFloatParam(Value2);
  item->AddFloatParam(Value3);
  PostItem(std::move(item));
}

void TCustomErrorsWriter::AddErrorItemValues(uint16_t ErrorType, int32_t ObjectRef, int32_t SubRef,
                                             int32_t FieldId, int32_t MsgId, const std::string& Text1,
                                             const std::string& Text2, double Value1, double Value2,
                                             double Value3) {
  auto item = TErrorItem::CreateFull(ErrorType, ObjectRef, SubRef, FieldId, MsgId);
  item->AddText(Text1);
  item->AddText(Text2);
  item->AddFloatParam(Value1);
  item->AddFloatParam(Value2);
  item->AddFloatParam(Value3);
  PostItem(std::move(item));
}

void TCustomErrorsWriter::AddCheckErrorItem(uint16_t ErrorType, int32_t ObjectRef, int32_t SubRef,
                                            int32_t FieldId, int32_t MsgId, const std::string& Text1,
                                            const std::string& Text2) {
  FromCheckResult = true;
  AddErrorItemTexts(ErrorType, ObjectRef, SubRef, FieldId, MsgId, Text1, Text2);
}

// ---- running checks ----

uint8_t TCustomErrorsWriter::RunCheck(bool DoReset, const std::function<void()>& Check) {
  TCustomErrorsWriter* const previous = ErrorsWriter() == this ? nullptr : ErrorsWriter();
  const bool collecting = CollectingErrors();
  SetErrorsWriter(this);
  SetCollectingErrors(true);
  struct TRestore {
    TCustomErrorsWriter* previous;
    bool collecting;
    ~TRestore() {
      SetCollectingErrors(collecting);
      if (previous) SetErrorsWriter(previous);
    }
  } restore{previous, collecting};
  if (DoReset) Reset();
  Check();
  return GetMaxLevel();
}

uint8_t TCustomErrorsWriter::CheckDatObject(TDatObject& Obj, bool DoReset) {
  const uint8_t level = RunCheck(DoReset, [&] {
    Obj.CalcValue();
    Obj.AddErrors(this);
  });
  Obj.SetErrorLevel(ErrorLevelOfByte(level));
  return level;
}

uint8_t TCustomErrorsWriter::CheckLinesItem(TLinesItem& Item, bool DoReset) {
  const uint8_t level = RunCheck(DoReset, [&] {
    Item.CalcValue2();
    Item.AddErrors(this);
  });
  Item.SetErrorLevel(ErrorLevelOfByte(level));
  return level;
}

uint8_t TCustomErrorsWriter::CheckWith(bool DoReset, const TCheckProc& Proc, TStreamableObject* Obj) {
  return RunCheck(DoReset, [&] { Proc(Obj, *this); });
}

// ---- the collecting writer ----

TErrorsWriter::TErrorsWriter() : items_(std::make_unique<TObjectCollection>()) {}

TErrorsWriter::~TErrorsWriter() = default;

uint8_t TErrorsWriter::GetMaxLevel() const { return items_->Count() == 0 ? 0 : MaxLevel; }

void TErrorsWriter::Post(std::unique_ptr<TErrorItem> Item) {
  if (!Enabled) return;
  ApplyOverrides(*Item);
  RaiseMaxLevel(*Item);
  Written = true;
  if (!CollectingErrors())
    ShowError(Item->GetText());
  else
    items_->Insert(Item.release());  // the collection owns it from the call on
}

void TErrorsWriter::Reset() {
  TCustomErrorsWriter::Reset();
  items_->FreeAll();
}

int32_t TErrorsWriter::Count() const { return items_->Count(); }

TErrorItem* TErrorsWriter::Item(int32_t Index) const { return dynamic_cast<TErrorItem*>(items_->At(Index)); }

}  // namespace hqz

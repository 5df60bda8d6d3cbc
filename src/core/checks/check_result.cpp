#include "core/checks/check_result.h"

#include "core/base/core_globals.h"
#include "core/messages/message_box.h"
#include "core/messages/message_ids.h"
#include "core/text/string_table.h"

namespace hqz {
namespace {

enum class TWording { EmptyLike, Boolean, Symbol, Number };

TWording WordingOf(uint8_t valueKind) {
  switch (valueKind) {
    case 0:
    case 1:
    case vkLookup: return TWording::EmptyLike;
    case vkBoolean: return TWording::Boolean;
    case 8:
    case 9: return TWording::Symbol;
    default: return TWording::Number;
  }
}

}  // namespace

TCheckResult::TCheckResult() = default;

void TCheckResult::ClearFields() {
  TParamsObject::Clear();
  ValueKind = 0;
  Value = MinValue = MaxValue = kNoValueFloat;
  EnteredText.clear();
  VarSymbol.clear();
  CatalogueName.clear();
  FieldCaption.clear();
  Units.clear();
  FreeText.clear();
  Level = 0;
}

void TCheckResult::SetId(int32_t kind) {
  if (kind == MsgId) return;
  ClearFields();
  MessageText.clear();
  MsgId = kind;
}

void TCheckResult::Clear() {
  if (MsgId == ckNone) return;
  ClearFields();
  MsgId = ckNone;
}

void TCheckResult::SetMessageId(uint8_t kind, uint32_t id) {
  SetId(ckMessage);
  ValueKind = kind;
  MessageText = LoadStr(MessageStrId(id));
  Level = LevelOfMessageId(id);
}

void TCheckResult::SetMessageId(uint8_t kind, uint32_t id, std::initializer_list<TFormatArg> args) {
  SetId(ckMessage);
  ValueKind = kind;
  MessageText = FormatMessageId(id, args);
  Level = LevelOfMessageId(id);
}

void TCheckResult::CopyTo(TCheckResult& dest) const {
  dest.ValueKind = ValueKind;
  dest.MsgId = MsgId;
  dest.FreeText = FreeText;
  dest.Value = Value;
  dest.MinValue = MinValue;
  dest.MaxValue = MaxValue;
  dest.EnteredText = EnteredText;
  dest.VarSymbol = VarSymbol;
  dest.CatalogueName = CatalogueName;
  dest.FieldCaption = FieldCaption;
  dest.Units = Units;
  dest.Level = Level;
}

void TCheckResult::CopyTo(std::unique_ptr<TParamsObject>& dest) const {
  if (!dest) dest = std::make_unique<TCheckResult>();
  if (auto* result = dynamic_cast<TCheckResult*>(dest.get()))
    CopyTo(*result);
  else
    TParamsObject::CopyTo(dest);
}

std::string TCheckResult::GetText() const {
  if (MsgId >= ckFirstMessageId) return TParamsObject::GetText();
  const bool named = !FieldCaption.empty();
  const std::string caption = FieldCaption + "!_";
  const std::string& entered = EnteredText;
  // The text of one id with the field caption as first argument, or of the
  // other id without it.
  auto text = [&](uint32_t plainId, uint32_t namedId, const std::string& arg) {
    return named ? FormatMessageId(namedId, {caption, arg}) : FormatMessageId(plainId, {arg});
  };
  // Lookup wording: the entered text first, the caption after it.
  auto listText = [&] {
    return named ? FormatMessageId(kMsgNotInListNamed, {entered, caption}) : FormatMessageId(kMsgNotInList, {entered});
  };
  switch (MsgId) {
    case ckMissingValue: {
      static constexpr uint32_t kIds[4][2] = {{kMsgEmptyField, kMsgEmptyFieldNamed},
                                              {kMsgMissingBoolean, kMsgMissingBooleanNamed},
                                              {kMsgNoSymbol, kMsgNoSymbolNamed},
                                              {kMsgMissingNumber, kMsgMissingNumberNamed}};
      const auto& ids = kIds[static_cast<int>(WordingOf(ValueKind))];
      return named ? FormatMessageId(ids[1], {caption}) : FormatMessageId(ids[0], {});
    }
    case ckNoCatalogueElement:
      return named ? FormatMessageId(kMsgNoCatalogueElementNamed, {caption, CatalogueName, entered})
                   : FormatMessageId(kMsgNoCatalogueElement, {CatalogueName, entered});
    case ckElementNotAllowed: return text(kMsgElementNotAllowed, kMsgElementNotAllowedNamed, entered);
    case ckInvalidSymbol: return text(kMsgInvalidSymbol, kMsgInvalidSymbolNamed, entered);
    case ckWrongText:
      if (ValueKind == vkLookup) return listText();
      switch (WordingOf(ValueKind)) {
        case TWording::EmptyLike: return text(kMsgWrongValue, kMsgWrongValueNamed, entered);
        case TWording::Boolean: return text(kMsgNotABoolean, kMsgNotABooleanNamed, entered);
        case TWording::Symbol: return text(kMsgInvalidSymbol, kMsgInvalidSymbolNamed, entered);
        case TWording::Number: return text(kMsgNotANumberExpression, kMsgNotANumberExpressionNamed, entered);
      }
      return {};
    case ckOutOfRange:
      return named ? FormatMessageId(kMsgOutOfRangeNamed, {caption, Value, MinValue, MaxValue, Units})
                   : FormatMessageId(kMsgOutOfRange, {Value, MinValue, MaxValue, Units});
    case ckUnknownVariable: return text(kMsgUnknownVariable, kMsgUnknownVariableNamed, VarSymbol);
    case ckFreeText: return text(kMsgFreeText, kMsgFreeTextNamed, FreeText);
    case ckVariableWithoutValue: return text(kMsgVariableWithoutValue, kMsgVariableWithoutValueNamed, VarSymbol);
    case ckNotInList: return listText();
    case ckMessage: return MessageText;
    case ckNotADate: return text(kMsgNotADate, kMsgNotADateNamed, entered);
    default: return {};
  }
}

TCheckResult& CheckResult() {
  auto& shared = CoreGlobals().SharedCheckResult;
  if (!shared) shared = std::make_shared<TCheckResult>();
  return *shared;
}

int ShowCheckResult() {
  const TCheckResult& result = CheckResult();
  const std::string text = result.GetText();
  switch (result.Level) {
    case 0:
    case 4:
    case 8: return ShowError(text);
    case 1:
    case 5: return ShowInfo(text);
    case 2: return ShowHelp(text);
    case 3:
    case 6: return ConfirmWarning(text);
    case 7: return ConfirmSeriousWarning(text);
    default: return idOK;
  }
}

}  // namespace hqz

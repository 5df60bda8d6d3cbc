#pragma once
// The result of a value check. Checks do not raise: a failing check describes
// the failure in the program-wide CheckResult() and returns false; the caller
// shows it (ShowCheckResult), turns it into an error item, or raises.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/base/format.h"
#include "core/messages/message_ids.h"
#include "core/messages/params_object.h"

namespace hqz {

// The texts of the check kinds; each ...Named form takes the field caption
// as its first argument.
inline constexpr uint32_t kMsgNoSymbol = MakeMessageId(kLevelCodeProgramError, 1479);
inline constexpr uint32_t kMsgNoSymbolNamed = MakeMessageId(kLevelCodeProgramError, 1480);
inline constexpr uint32_t kMsgNotANumberExpression = MakeMessageId(kLevelCodeProgramError, 1481);
inline constexpr uint32_t kMsgNotANumberExpressionNamed = MakeMessageId(kLevelCodeProgramError, 1482);
inline constexpr uint32_t kMsgNotABoolean = MakeMessageId(kLevelCodeProgramError, 1483);
inline constexpr uint32_t kMsgNotABooleanNamed = MakeMessageId(kLevelCodeProgramError, 1484);
inline constexpr uint32_t kMsgNotADate = MakeMessageId(kLevelCodeProgramError, 1485);
inline constexpr uint32_t kMsgNotADateNamed = MakeMessageId(kLevelCodeProgramError, 1486);
inline constexpr uint32_t kMsgInvalidSymbol = MakeMessageId(kLevelCodeProgram, 1487);
inline constexpr uint32_t kMsgInvalidSymbolNamed = MakeMessageId(kLevelCodeProgram, 1488);
inline constexpr uint32_t kMsgOutOfRange = MakeMessageId(kLevelCodeProgramError, 1491);
inline constexpr uint32_t kMsgOutOfRangeNamed = MakeMessageId(kLevelCodeProgram, 1492);
inline constexpr uint32_t kMsgMissingNumber = MakeMessageId(kLevelCodeProgramError, 1493);
inline constexpr uint32_t kMsgMissingNumberNamed = MakeMessageId(kLevelCodeProgramError, 1494);
inline constexpr uint32_t kMsgMissingBoolean = MakeMessageId(kLevelCodeProgramError, 1495);
inline constexpr uint32_t kMsgMissingBooleanNamed = MakeMessageId(kLevelCodeProgramError, 1496);
inline constexpr uint32_t kMsgEmptyField = MakeMessageId(kLevelCodeProgramError, 1497);
inline constexpr uint32_t kMsgEmptyFieldNamed = MakeMessageId(kLevelCodeProgramError, 1498);
inline constexpr uint32_t kMsgWrongValue = MakeMessageId(kLevelCodeProgramError, 1499);
inline constexpr uint32_t kMsgWrongValueNamed = MakeMessageId(kLevelCodeProgramError, 1500);
inline constexpr uint32_t kMsgNotInList = MakeMessageId(kLevelCodeProgramError, 1501);
inline constexpr uint32_t kMsgNotInListNamed = MakeMessageId(kLevelCodeProgramError, 1502);
inline constexpr uint32_t kMsgUnknownVariable = MakeMessageId(kLevelCodeProgramError, 1540);
inline constexpr uint32_t kMsgUnknownVariableNamed = MakeMessageId(kLevelCodeProgramError, 1541);
inline constexpr uint32_t kMsgVariableWithoutValue = MakeMessageId(kLevelCodeProgramError, 1542);
inline constexpr uint32_t kMsgVariableWithoutValueNamed = MakeMessageId(kLevelCodeProgramError, 1543);
inline constexpr uint32_t kMsgFreeText = MakeMessageId(kLevelCodeProgram, 1797);
inline constexpr uint32_t kMsgFreeTextNamed = MakeMessageId(kLevelCodeProgram, 1798);
inline constexpr uint32_t kMsgNoCatalogueElement = MakeMessageId(kLevelCodeProgramError, 2075);
inline constexpr uint32_t kMsgNoCatalogueElementNamed = MakeMessageId(kLevelCodeProgramError, 2076);
inline constexpr uint32_t kMsgElementNotAllowed = MakeMessageId(kLevelCodeProgramError, 2077);
inline constexpr uint32_t kMsgElementNotAllowedNamed = MakeMessageId(kLevelCodeProgramError, 2078);

// Check kinds. Kinds from 128 on are message ids formatted with the parameter
// lists of TParamsObject.
enum : int32_t {
  ckNone = 0,
  ckMissingValue = 1,
  ckNoCatalogueElement = 2,
  ckElementNotAllowed = 3,
  ckInvalidSymbol = 4,
  ckWrongText = 5,
  ckOutOfRange = 6,
  ckUnknownVariable = 7,
  ckFreeText = 8,
  ckVariableWithoutValue = 9,
  ckNotInList = 10,
  ckMessage = 11,
  ckNotADate = 13,
  ckFirstMessageId = 128,
};

// The value kinds of checked fields that choose the wording of kinds 1 and 5:
// 0, 1 and 11 (lookup) empty-like, 6 boolean, 8 and 9 symbol, others numbers.
enum : uint8_t {
  vkBoolean = 6,
  vkFloat = 7,
  vkLookup = 11,
};

class TCheckResult : public TParamsObject {
 public:
  TCheckResult();

  // Another kind than the current one clears every field first; the same
  // kind again keeps them.
  void SetId(int32_t kind) override;
  // The finished text of the failure (empty for no failure and for kinds
  // without a text).
  std::string GetText() const override;
  // Copies the description (not the parameter lists or the message text)
  // into Dest, a TCheckResult, creating it when empty. A Dest of another
  // class gets the copy of TParamsObject.
  void CopyTo(std::unique_ptr<TParamsObject>& dest) const override;
  void CopyTo(TCheckResult& dest) const;

  // When there is a failure: forgets it (the message text stays; every
  // SetMessageId writes it anew).
  void Clear();
  // A failure of kind 11 described by a message id with its arguments.
  void SetMessageId(uint8_t valueKind, uint32_t msgId);
  void SetMessageId(uint8_t valueKind, uint32_t msgId, std::initializer_list<TFormatArg> args);

  int32_t Kind() const { return MsgId; }

  uint8_t ValueKind = 0;
  // The number and allowed range of kind 6; NoValueFloat when unset.
  double Value = kNoValueFloat;
  double MinValue = kNoValueFloat;
  double MaxValue = kNoValueFloat;
  std::string EnteredText;
  std::string VarSymbol;
  std::string CatalogueName;
  // Selects the wording that names the field.
  std::string FieldCaption;
  std::string Units;
  std::string MessageText;
  std::string FreeText;
  // Message level 0..8 of the failure; decides the box that shows it.
  uint8_t Level = 0;

 private:
  void ClearFields();
};

// The program-wide check result (created on first use; ResetCoreGlobals drops it).
TCheckResult& CheckResult();

// Shows the text of CheckResult() in the box of its level: error for 0, 4 and
// 8, information for 1 and 5, help for 2, warning for 3 and 6, serious
// warning for 7, nothing from 9 on. Answers the box result (1 when nothing is shown).
int ShowCheckResult();

}  // namespace hqz

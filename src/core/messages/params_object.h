#pragma once
// A message id with typed parameters, turned into the final message text by
// the program's own format language (distinct from Format):
//   %S next text, %D next integer, %F and %G next double, %I next item
//   reference, %% a percent sign; a width and decimals ("5", "0.1", always
//   starting with a digit) may stand between "%" and the letter, or for D and
//   F right after it ("%F0.1"). Any other "%" sequence stays as written.
// Each letter takes its parameter from its own list; a list that is used up
// gives the no-value of its kind, never anything beyond the list.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/messages/message_ids.h"
#include "core/values/no_value.h"

namespace hqz {

// A reference to a riser and an item, shown as "[caption riser/item]".
struct TItemRef {
  int32_t CaptionId = 0;          // string-table id naming the kind of item; 0 or less: none
  uint16_t Riser = kNoValueWord;  // NoValueWord: none
  int32_t ItemNo = kNoValueInt;   // NoValueInt: none
};

class TParamsObject {
 public:
  // The message id whose text is the next text parameter.
  static constexpr int32_t kTextParamId = 12;
  // The text shown, followed by the id, for an id without a text.
  static constexpr int kMsgUnknownError = 1507;

  TParamsObject() = default;
  TParamsObject(const TParamsObject&) = default;
  TParamsObject& operator=(const TParamsObject&) = default;
  virtual ~TParamsObject() = default;

  virtual void SetId(int32_t id);
  // The formatted message: the text of MsgId, then (when not 0) a blank and
  // the text of MsgId2, reading on in the same parameter lists; then every
  // text parameter left unused, each after one blank.
  virtual std::string GetText() const;
  // Copies the ids and the four lists into Dest, which is cleared first or,
  // when empty, created as a TParamsObject.
  virtual void CopyTo(std::unique_ptr<TParamsObject>& dest) const;

  // Empties the four parameter lists; the ids stay.
  void Clear();
  void AddParamStr(std::string s) { Texts.push_back(std::move(s)); }
  void AddIntParam(int32_t i) { Ints.push_back(i); }
  void AddFloatParam(double x) { Floats.push_back(x); }
  void AddItemRef(const TItemRef& ref) { ItemRefs.push_back(ref); }

  int TextCount() const { return static_cast<int>(Texts.size()); }
  // Beyond its list: empty text, NoValueInt, NoValueFloat, a reference to nothing.
  std::string GetTextParam(int i) const;
  int32_t GetIntParam(int i) const;
  double GetFloatParam(int i) const;
  TItemRef GetItemRef(int i) const;

  // Low word the string-table id, high word the level code; see kTextParamId.
  int32_t MsgId = 0;
  // A second message appended after a blank; 0: none.
  int32_t MsgId2 = 0;
  std::vector<std::string> Texts;
  std::vector<int32_t> Ints;
  std::vector<double> Floats;
  std::vector<TItemRef> ItemRefs;

 protected:
  // How far GetText has read each list.
  struct TReadCounters {
    size_t Texts = 0, Ints = 0, Floats = 0, ItemRefs = 0;
  };
  // The text of one message id with its conversions filled in.
  std::string FormatId(int32_t id, TReadCounters& read) const;
  std::string FormatTemplate(std::string_view Template, TReadCounters& read) const;
};

}  // namespace hqz

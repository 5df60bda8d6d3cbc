#pragma once
// Error writers: code that checks data builds error items and hands them to
// the current writer (ErrorsWriter), never deciding itself where they go. A
// TErrorsWriter collects them for the error list, or shows each at once as
// an error box while nothing collects; the diagnostics-file writer of a
// calculation run is TCalcErrorsWriter (core/diagnostics_file.h).
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "core/checks/error_item.h"

namespace hqz {

class TCheckResult;
class TDatObject;
class TLinesItem;
class TObjectCollection;

// One value of AddErrorItem's open list: integers of up to 32 bits (unsigned
// ones up to 16) become integer arguments, characters and strings text
// arguments, floating values and the wider integers double arguments;
// Booleans and pointers are ignored.
class TErrorArg {
 public:
  enum class Kind { Int, Text, Float, Ignored };

  template <std::integral T>
  TErrorArg(T v) {  // NOLINT: converts implicitly, as an open list does
    if constexpr (std::same_as<T, bool>) {
      kind_ = Kind::Ignored;
    } else if constexpr (std::same_as<T, char>) {
      kind_ = Kind::Text;
      text_.assign(1, v);
    } else if constexpr (sizeof(T) < 4 || (sizeof(T) == 4 && std::signed_integral<T>)) {
      kind_ = Kind::Int;
      int_ = static_cast<int32_t>(v);
    } else {
      kind_ = Kind::Float;
      float_ = static_cast<double>(v);
    }
  }
  template <std::floating_point T>
  TErrorArg(T v) : kind_(Kind::Float), float_(static_cast<double>(v)) {}  // NOLINT
  TErrorArg(const char* s) : kind_(Kind::Text), text_(s ? s : "") {}      // NOLINT
  TErrorArg(std::string_view s) : kind_(Kind::Text), text_(s) {}          // NOLINT
  TErrorArg(const std::string& s) : kind_(Kind::Text), text_(s) {}        // NOLINT
  TErrorArg(const void*) : kind_(Kind::Ignored) {}                        // NOLINT

  Kind kind() const { return kind_; }
  int32_t AsInt() const { return int_; }
  double AsFloat() const { return float_; }
  const std::string& AsText() const { return text_; }

 private:
  Kind kind_ = Kind::Ignored;
  int32_t int_ = 0;
  double float_ = 0;
  std::string text_;
};

class TCustomErrorsWriter {
 public:
  TCustomErrorsWriter() = default;
  // A writer that ends while current leaves no writer current.
  virtual ~TCustomErrorsWriter();
  TCustomErrorsWriter(const TCustomErrorsWriter&) = delete;
  TCustomErrorsWriter& operator=(const TCustomErrorsWriter&) = delete;

  // The highest level posted since the last reset.
  virtual uint8_t GetMaxLevel() const { return MaxLevel; }
  // Takes the item over: shows, stores or keeps it, or frees it.
  virtual void Post(std::unique_ptr<TErrorItem> item) = 0;
  // A writer on a file opens it here; the others have none.
  virtual void Open(const std::string& /*FileName*/) {}
  // Answers whether the writer's file was put in place; false without a file.
  virtual bool Close(bool /*KeepBackup*/) { return false; }
  // Maximum level 0, nothing written, no completion from the check result,
  // tree level 0, every override off.
  virtual void Reset();

  // Gives the item the writer's tree level and number and check-box bits,
  // completes it from CheckResult() when FromCheckResult is set (which clears
  // it), and posts it.
  void PostItem(std::unique_ptr<TErrorItem> item);

  // Each creates an item, adds the arguments in the order given and posts it.
  void AddErrorItemId(int32_t msgId);
  void AddErrorItem(uint16_t errorType, int32_t objectRef, int32_t subRef, int32_t fieldId, int32_t msgId,
                    std::initializer_list<TErrorArg> values);
  void AddErrorItemText(uint16_t errorType, int32_t objectRef, int32_t subRef, int32_t fieldId, int32_t msgId,
                        const std::string& text);
  void AddErrorItemTexts(uint16_t errorType, int32_t objectRef, int32_t subRef, int32_t fieldId, int32_t msgId,
                         const std::string& text1, const std::string& text2);
  void AddErrorItemTextValue(uint16_t errorType, int32_t objectRef, int32_t subRef, int32_t fieldId, int32_t msgId,
                             const std::string& text, double value);
  void AddErrorItemTextValues(uint16_t errorType, int32_t objectRef, int32_t subRef, int32_t fieldId, int32_t msgId,
                              const std::string& text, double value1, double value2, double value3);
  void AddErrorItemValues(uint16_t errorType, int32_t objectRef, int32_t subRef, int32_t fieldId, int32_t msgId,
                          const std::string& text1, const std::string& text2, double value1, double value2,
                          double value3);
  // As AddErrorItemTexts; the item is completed from CheckResult().
  void AddCheckErrorItem(uint16_t errorType, int32_t objectRef, int32_t subRef, int32_t fieldId, int32_t msgId,
                         const std::string& text1, const std::string& text2);

  // Runs a check with this writer current and CollectingErrors set (both put
  // back afterwards, also when the check raises; a writer that was current
  // before becomes current again), after Reset when DoReset is set, and
  // answers GetMaxLevel. CheckDatObject: the object computes its values and
  // adds its errors; CheckLinesItem: the same with the second calculation.
  // Both store the result as the object's error level.
  uint8_t CheckDatObject(TDatObject& obj, bool doReset);
  uint8_t CheckLinesItem(TLinesItem& item, bool doReset);
  using TCheckProc = std::function<void(TStreamableObject* obj, TCustomErrorsWriter& writer)>;
  uint8_t CheckWith(bool doReset, const TCheckProc& proc, TStreamableObject* obj);

  // Copied into every posted item.
  uint16_t TreeLevel = 0;
  bool ShowNumber = true;
  bool CheckBox = true;
  // A disabled writer drops every item.
  bool Enabled = true;
  // An item was shown, stored or collected.
  bool Written = false;
  uint8_t MaxLevel = 0;
  // One-shot: the next posted item is completed from CheckResult().
  bool FromCheckResult = false;
  // Each, when set (not 0, resp. not -1), replaces the field of every posted item.
  uint16_t ErrorTypeOverride = 0;
  int32_t ObjectRefOverride = -1;
  int32_t SubRefOverride = -1;
  int32_t MsgIdOverride = -1;

 protected:
  // The start of every Post.
  void ApplyOverrides(TErrorItem& item) const;
  void RaiseMaxLevel(const TErrorItem& item);
  // Every field back to its start value.
  void SetDefaults();

 private:
  uint8_t RunCheck(bool doReset, const std::function<void()>& check);
};

// Collects the posted items while CollectingErrors is set; otherwise shows
// each at once as an error box and keeps none.
class TErrorsWriter : public TCustomErrorsWriter {
 public:
  TErrorsWriter();
  ~TErrorsWriter() override;

  // 0 when the list is empty.
  uint8_t GetMaxLevel() const override;
  void Post(std::unique_ptr<TErrorItem> item) override;
  // Also frees the collected items.
  void Reset() override;

  // Holds error items only.
  TObjectCollection& Items() const { return *items_; }
  int32_t Count() const;
  TErrorItem* Item(int32_t index) const;

 private:
  std::unique_ptr<TObjectCollection> items_;
};

// Completes an item from a check result: its own level becomes the result's
// level; a kind from 128 on becomes the second message id and the result's
// arguments follow the item's; the other kinds give the second message and
// the arguments of their wording without a field caption.
void CompleteFromCheckResult(TErrorItem& item, const TCheckResult& result);

// The current writer (not owned); none at start.
TCustomErrorsWriter* ErrorsWriter();

// While it lives, every item the current writer posts names the object Key
// (the CRC-32 of the symbol of the item being checked); then the writer goes
// back to no override, also when the check raises. Without a writer: nothing.
class TObjectKeyScope {
 public:
  explicit TObjectKeyScope(int32_t key) : writer_(ErrorsWriter()) {
    if (writer_) writer_->ObjectRefOverride = key;
  }
  ~TObjectKeyScope() {
    if (writer_) writer_->ObjectRefOverride = -1;
  }
  TObjectKeyScope(const TObjectKeyScope&) = delete;
  TObjectKeyScope& operator=(const TObjectKeyScope&) = delete;

 private:
  TCustomErrorsWriter* writer_;
};
// Makes Writer current (none allowed) and answers the one before.
TCustomErrorsWriter* SetErrorsWriter(TCustomErrorsWriter* writer);
// Set while a check collects its items into a list.
bool CollectingErrors();
void SetCollectingErrors(bool collecting);
// 1 while a calculation run writes its diagnostics file, else 0.
int32_t RunMode();
void SetRunMode(int32_t mode);

}  // namespace hqz

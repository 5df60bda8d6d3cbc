#pragma once
// An error list: the error items a check or a calculation produced, kept in
// the list's own collecting writer, and the list views (TErrListData) that
// show them. Every change tells the views, unless the program-wide update
// lock (ShellGlobals().ErrListUpdateLock) holds them back.
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/exception.h"
#include "core/checks/error_writer.h"
#include "core/views/line_data_source.h"

namespace hqz {

class TErrListData;
class TLinesItem;

HQZ_EXCEPTION(EErrListError, Exception);

// The clipboard refuses a copy of more bytes than this.
inline constexpr int64_t kMaxErrClipboardSize = 0x40000000;

// The clipboard size of an error list grown by one item: its number, a tab,
// its text and CR LF (the list's size starts at 1, the closing zero byte).
int64_t ErrClipboardSizeWith(int64_t size, int32_t number, int64_t textLength);
// Raises EErrListError "Zaznaczony fragment tabeli jest zbyt duży…" above kMaxErrClipboardSize.
void CheckErrClipboardSize(int64_t size);

class TErrData : public TLinesDataSource {
  HQZ_CLASS(TErrData)
 public:
  static void Publish(TPropertyTable& t);

  TErrData();
  // The views forget the list (free notification).
  ~TErrData() override;

  // ---- published ----
  // The own caption when one was set, else the base caption.
  std::string GetCaption() const override;
  void SetCaption(const std::string& caption) override;
  // The own hint, else the base hint; a hint equal to the caption clears the own hint.
  std::string GetHint() const override;
  void SetHint(const std::string& hint) override;
  bool IsHintStored() const override { return !hint_.empty(); }
  // The four switches of the views; a change tells them.
  bool GetShowCheckBox() const { return showCheckBox_; }
  void SetShowCheckBox(bool on) { SetSwitch(showCheckBox_, on); }
  bool GetShowHelpBtn() const { return showHelpBtn_; }
  void SetShowHelpBtn(bool on) { SetSwitch(showHelpBtn_, on); }
  bool GetShowUnderline() const { return showUnderline_; }
  void SetShowUnderline(bool on) { SetSwitch(showUnderline_, on); }
  bool GetShowErrNumber() const { return showErrNumber_; }
  void SetShowErrNumber(bool on) { SetSwitch(showErrNumber_, on); }
  // The object whose check filled the list last (not owned). Its owner
  // clears the list (Clear) before it frees the object.
  TLinesItem* GetCheckedItem() const { return checkedItem_; }
  void SetCheckedItem(TLinesItem* item) { checkedItem_ = item; }

  // ---- the items ----
  // The writer the list's checks write into; it holds the items.
  TErrorsWriter& Writer() { return writer_; }
  const TErrorsWriter& Writer() const { return writer_; }
  int32_t Count() const { return writer_.Count(); }
  // Null outside 0..Count-1.
  TErrorItem* GetItem(int32_t index) const;
  // Takes the item over at the end of the list (readers of stored lists).
  void AddItem(std::unique_ptr<TErrorItem> item);

  // Runs the data check of a data object (any other object, and none, has
  // no check) into the list, emptied first with ClearFirst; the object
  // becomes CheckedItem; the views are told. Answers the writer's maximum level.
  uint8_t CheckObject(TStreamableObject* obj, bool clearFirst);
  // The same with the result check of an item.
  uint8_t CheckLinesItem(TLinesItem* item, bool clearFirst);
  // Runs Proc with the list's writer; the views are told.
  uint8_t RunCheck(bool clearFirst, const TCustomErrorsWriter::TCheckProc& proc, TStreamableObject* obj);
  // Empties the list and forgets CheckedItem; the views are told.
  void Clear();
  // Each item as a line of its number, a tab, its text without markup and
  // CR LF, to the clipboard (with the wait cursor). EErrListError for more
  // than 1 GiB; false when the list is empty or there is no clipboard.
  bool CopyToClipboard();
  // The clipboard text of the items (what CopyToClipboard puts there).
  std::string ClipboardText() const;
  // The clipboard size of the items, closing zero byte included.
  int64_t ClipboardSize() const;
  // Every linked view rebuilds, unless the update lock is above 0 (a
  // negative lock is put back to 0 first).
  void NotifyChanged();

  // ---- the data source ----
  int32_t GetCount() override { return Count(); }
  std::string GetLine(int32_t index) override;

  // ---- the views (TErrListData links and unlinks itself) ----
  void LinkView(TErrListData* view);
  void UnlinkView(TErrListData* view);
  const std::vector<TErrListData*>& Views() const { return views_; }

 protected:
  void Notification(TComponent* component) override;

 private:
  void SetSwitch(bool& value, bool on);

  TErrorsWriter writer_;
  std::vector<TErrListData*> views_;   // not owned
  TLinesItem* checkedItem_ = nullptr;  // not owned
  std::string caption_, hint_;
  bool showCheckBox_ = true;
  bool showHelpBtn_ = true;
  bool showUnderline_ = true;
  bool showErrNumber_ = true;
};

}  // namespace hqz

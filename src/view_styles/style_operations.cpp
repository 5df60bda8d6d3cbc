// The operations of the style catalogue on one view: preparing the
// catalogue for the view, choosing and applying a format, saving the
// present one, and the check of the edit dialog.
#include <exception>
#include <filesystem>
#include <system_error>

#include "catalog/base/catalog_messages.h"
#include "catalog/base/catalogue_paths.h"
#include "catalog/cats/custom_cat.h"
#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/files/file_ops.h"
#include "core/messages/message_box.h"
#include "core/stream/object_stream.h"
#include "core/text/cp1250_literal.h"
#include "core/text/markup_text.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "records/binding/record.h"
#include "view_styles/cat_styles.h"
#include "view_styles/style_items.h"
#include "view_styles/view_styles_messages.h"

namespace hqz {
namespace {

IStyleItemEditDialog*& EditDialog() {
  static IStyleItemEditDialog* dialog = nullptr;
  return dialog;
}

// Unlinks the record when the edit ends, also after an exception.
class TRecordLink {
 public:
  TRecordLink(TCustomQKDBRecord& record, TStreamableObject* object) : record_(record) { record_.LinkObject(object); }
  ~TRecordLink() { record_.LinkObject(nullptr); }
  TRecordLink(const TRecordLink&) = delete;
  TRecordLink& operator=(const TRecordLink&) = delete;

 private:
  TCustomQKDBRecord& record_;
};

// The second sentence of the box of a style file read with damage.
constexpr const char* kDamagedFileKept = "Plik formatów nie zostanie zmieniony.";

}  // namespace

IStyleItemEditDialog* InstallStyleItemEditDialog(IStyleItemEditDialog* dialog) {
  IStyleItemEditDialog* previous = EditDialog();
  EditDialog() = dialog;
  return previous;
}

bool TDM_CatStyles::PrepareFor(const TCustomItemViewFormat& node) {
  ready_ = false;
  filePath_.clear();
  TCat& cat = *catViewFormatStyle_;
  cat.Caption = LoadStr(MessageStrId(kMsgStylesCaption)) + " - " + MarkupToPlainText(node.GetCaption());
  const std::string fileName = StyleFileName(node);
  if (fileName.empty()) return false;
  const std::string path = CatalogueFilePath(TCatalogueFolder::Formats, fileName);
  if (path.empty()) return false;
  try {
    filePath_ = path;
    cat.Reset();
    indCatViewFormatStyle_->Reset();
    if (cat.IsEmpty()) LoadStyles(true);
    ready_ = true;
  } catch (const std::exception&) {
    filePath_.clear();
  }
  return ready_;
}

void TDM_CatStyles::LoadStyles(bool report) {
  // A view whose formats were never saved has no file yet: that is no failure.
  uint32_t attr = 0;
  const bool exists = GetFileAttr(filePath_, attr);
  TCat& cat = *catViewFormatStyle_;
  cat.LoadFromFile(filePath_, signatures_, true, false);
  readWhole_ = true;
  if (!exists) return;
  // The reader skips a record it cannot read: what it read is compared with
  // the count the file gives, so that a file that lost records is known.
  std::string reason;
  try {
    const int32_t stored = TObjectStream::CreateVersionedNoFlag(0, filePath_, signatures_, fmOpenRead)->ReadInteger();
    if (cat.GetCount() < stored)
      reason = Format("Odczytano %d z %d formatów."_cp,
                      {static_cast<int64_t>(cat.GetCount()), static_cast<int64_t>(stored)});
  } catch (const Exception& e) {
    reason = e.Message();
  } catch (const std::exception& e) {
    reason = e.what();
  }
  if (reason.empty()) return;
  readWhole_ = false;
  if (report) ShowErrorId(kMsgCatLoadError, {filePath_, reason + " " + ToCp1250(kDamagedFileKept)});
}

void TDM_CatStyles::StoreStylesAndReset() {
  TCat& cat = *catViewFormatStyle_;
  // A file read with damage is left as it is, with its backup, so that what
  // could not be read is not lost: writing the rest back would drop it.
  if (cat.GetCount() > 0 && readWhole_) {
    std::error_code ignored;  // a folder that cannot be made fails the store, which reports it
    std::filesystem::create_directories(std::filesystem::path(ToUtf8(filePath_)).parent_path(), ignored);
    cat.SaveToFile(filePath_, signatures_);
  }
  cat.Reset();
}

bool TDM_CatStyles::ChooseAndApplyStyle(TCustomItemViewFormat& node, const std::string& preset) {
  if (!PrepareFor(node)) return false;
  TCat& cat = *catViewFormatStyle_;
  if (cat.IsEmpty()) LoadStyles(false);
  const std::string symbol = cat.EditItems(preset);
  bool applied = false;
  if (symbol != kCatDialogCancelled) {
    if (auto* style = dynamic_cast<TCatViewFormatStyleItem*>(FindStyle(symbol))) {
      try {
        TObjectStream& settings = style->Settings();
        settings.SetPosition(0);
        if (settings.GetSize() > 0) node.LoadFormatValues(settings);
        applied = true;
      } catch (const std::exception&) {
        applied = false;
      }
    }
  }
  StoreStylesAndReset();
  return applied;
}

void TDM_CatStyles::SaveAsStyle(TCustomItemViewFormat& node) {
  if (!PrepareFor(node)) return;
  // Its file cannot take the new format (reported by PrepareFor).
  if (!readWhole_) {
    catViewFormatStyle_->Reset();
    return;
  }
  TCat& cat = *catViewFormatStyle_;
  auto item = std::make_unique<TCatViewFormatStyleItem>();
  item->ClearSettings();
  node.SaveFormatValues(item->Settings());
  item->SetSymbol(cat.MakeNumberedSymbol(LoadStr(MessageStrId(kMsgStyleSymbol)) + " "));
  item->SetDescription(item->GetSymbol());
  bool accepted = false;
  if (IStyleItemEditDialog* dialog = EditDialog()) {
    TRecordLink link(*record_, item.get());
    accepted = dialog->EditStyleItem(*this, *item);
  }
  if (accepted) cat.InsertItem(std::move(item));
  StoreStylesAndReset();
}

TStyleEditVerdict TDM_CatStyles::CheckEditedItem(const TCatItem& item) {
  const std::string symbol = TrimStr(item.GetSymbol());
  if (symbol.empty()) {
    ShowErrorId(kMsgNoStyleSymbol);
    return TStyleEditVerdict::BlankSymbol;
  }
  TCat& cat = *catViewFormatStyle_;
  if (cat.FindOtherByDisplaySymbol(symbol, &item)) {
    ShowErrorId(kMsgDuplicateSymbol, {cat.Caption, symbol});
    return TStyleEditVerdict::DuplicateSymbol;
  }
  return TStyleEditVerdict::Close;
}

}  // namespace hqz

/*
 * Moves a catalogue's items between memory, files and streams, and fetches single texts or items
 * for index stubs, leaving the record layout to TCatCollection. File loads run inside ReadFile,
 * which takes their errors; stream loads let an error that the record guard does not take through
 * to the caller. Current-form data may stand behind two check words, put there by WriteProtected
 * and tested by CheckProtection before the first record is read. Stub reads depend on the file
 * name and signatures kept in the list and on the catalogue's 16-bit flag.
 */
#include <algorithm>

#include "catalog/base/catalog_globals.h"
#include "catalog/base/catalog_messages.h"
#include "catalog/cats/custom_cat.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/files/file_ops.h"
#include "core/files/safe_file.h"
#include "core/messages/message_box.h"
#include "core/stream/object_stream.h"
#include "core/text/crc32.h"
#include "core/text/text_utils.h"

namespace hqz {
namespace {

// The check words of a protected block: a CRC-32 of the protection byte and
// the block, and the block's length.
uint32_t BlockCheckWord(std::string_view block, uint8_t protectionByte) {
  // The protection byte goes in first, so the same block under another byte gives another word.
  const uint32_t crc = Crc32Update(protectionByte, 0xFFFFFFFFu);
  return ~Crc32Update(reinterpret_cast<const uint8_t*>(block.data()), block.size(), crc);
}

}  // namespace

// ---- protection ----

void TCustomCat::WriteProtected(TObjectStream& s, const std::function<void(TObjectStream&)>& write) {
  const TCatalogGlobals& g = CatalogGlobals();
  // Nothing in the stream tells that the words are absent: a reader must run with the same two
  // switches, or it takes them for the list's count and limit.
  if (!g.ProtectionCheck || !dataProtected_) {
    write(s);
    return;
  }
  // Records store absolute positions, so the block is built in memory where it will finally stand,
  // behind two 4-byte words: with the stream at 100, it starts at 108.
  const int64_t blockStart = s.GetPosition() + 8;
  auto mem = PositionedMemoryStream(blockStart, s);
  write(*mem);
  const std::string block = mem->MemoryData().substr(static_cast<size_t>(blockStart));
  s.WriteCardinal(BlockCheckWord(block, g.ProtectionByte));
  s.WriteCardinal(static_cast<uint32_t>(block.size()));
  s.Write(block.data(), block.size());
}

// True only when the caller must read the records from Block; false means they are read from the
// stream itself, whether unprotected or tested. A failed test throws.
bool TCustomCat::CheckProtection(TObjectStream& s, std::string& block, int64_t& blockStart, TCatFileBody* body) {
  const TCatalogGlobals& g = CatalogGlobals();
  if (!g.ProtectionCheck || !dataProtected_) return false;
  if (body) body->FeedTo(s.GetPosition() + 8);
  const uint32_t check = s.ReadCardinal();
  const uint32_t length = s.ReadCardinal();
  blockStart = s.GetPosition();
  auto refuse = [&] { throw EObjectStream(Format("Can't read cat \"%S\" protected data.", {Caption})); };
  if (body) {
    // Tested where it stands; the records are then fed one at a time.
    if (length > body->End() - blockStart) refuse();
    // End is only a bound while a body inflates, so fewer bytes than Length may come. The stream
    // itself stays at the first record.
    const std::string_view bytes = body->BytesAt(blockStart, length);
    if (bytes.size() != length || BlockCheckWord(bytes, g.ProtectionByte) != check) refuse();
    return false;
  }
  // A negative size leaves the length untested here; a read that falls short is then refused
  // below.
  const int64_t size = s.GetSize();
  if (size >= 0 && length > size - blockStart) refuse();
  block.resize(length);
  try {
    s.Read(block.data(), length);
  } catch (const EReadError&) {
    refuse();
  }
  if (BlockCheckWord(block, g.ProtectionByte) != check) refuse();
  if (s.Decompressing()) return true;
  s.SetPosition(blockStart);
  block.clear();
  return false;
}

void TCustomCat::LoadItemsFromStream(TObjectStream& s, TCatCollection::TRecordForm form, TCatFileBody* body) {
  TCatCollection& items = GetItems();
  std::string block;
  int64_t blockStart = 0;
  if (form == TCatCollection::TRecordForm::Current && CheckProtection(s, block, blockStart, body)) {
    // A decompressing stream cannot go back: the tested block is read from memory.
    auto mem = PositionedMemoryStream(blockStart, s);
    mem->Write(block.data(), block.size());
    mem->SetPosition(blockStart);
    items.ReadRecords(*mem, form, true);
    return;
  }
  items.ReadRecords(s, form, true, body);
}

// ---- files and streams ----

void TCustomCat::LoadFromFile(const std::string& fileName, TFileVerInfo& info, bool sorted, bool showError) {
  sorted_ = sorted;
  is16Bit_ = false;
  Reset();
  notLoaded_ = false;
  // KeepOnError is true: items read before an error stay in the list, and ReadWhole turns false.
  GetItems().ReadFile(fileName, info, showError, true, [&] {
    TCatFileBody body(fileName, info);
    // Reached only once the file is open, so a failed open does not clear the modified state here.
    SetModified(false);
    LoadItemsFromStream(body.Stream(), TCatCollection::TRecordForm::Current, &body);
  });
}

void TCustomCat::LoadFromFile16(const std::string& fileName, TFileVerInfo& info, bool sorted, bool showError) {
  sorted_ = sorted;
  Reset();
  is16Bit_ = true;
  notLoaded_ = false;
  GetItems().ReadFile(fileName, info, showError, true, [&] {
    TCatFileBody body(fileName, info);
    LoadItemsFromStream(body.Stream(), TCatCollection::TRecordForm::Old, &body);
  });
}

void TCustomCat::LoadFromStream(TObjectStream& s) {
  SetModified(false);
  notLoaded_ = false;
  LoadItemsFromStream(s, TCatCollection::TRecordForm::Current);
}

// Unguarded: the first bad record ends the load with its exception.
void TCustomCat::LoadFromStreamExt(TObjectStream& s) {
  SetModified(false);
  notLoaded_ = false;
  GetItems().ReadRecords(s, TCatCollection::TRecordForm::Ext, false);
}

void TCustomCat::ReadItems(TObjectStream& s) {
  notLoaded_ = false;
  GetItems().ReadRecords(s, TCatCollection::TRecordForm::Old, true);
}

void TCustomCat::StoreToStream(TObjectStream& s) {
  SetModified(false);
  WriteProtected(s, [this](TObjectStream& out) { GetItems().Store(out); });
}

// The modified state stays, as a selection may leave items unwritten.
void TCustomCat::StoreMaskedToStream(TObjectStream& s, uint32_t mask) {
  WriteProtected(s, [this, mask](TObjectStream& out) { GetItems().StoreMasked(out, mask); });
}

// Written without check words, as LoadItemsFromStream tests them only in the current form.
void TCustomCat::StoreToStream16(TObjectStream& s) {
  SetModified(false);
  GetItems().Store16(s);
}

void TCustomCat::StoreToStreamExt(TObjectStream& s) { GetItems().StoreExt(s); }

bool TCustomCat::SaveToFile(const std::string& fileName, TFileVerInfo& info) {
  if (CheckFileWritable(fileName)) return false;
  // A backup that cannot be made would lose the previous file: the save fails first.
  const std::string backup = BackupFileName(fileName);
  uint32_t attr = 0;
  if (GetFileAttr(fileName, attr) && IsReadOnlyFile(backup)) {
    ShowErrorId(kMsgFileNotWritable, {backup});
    return false;
  }
  TCatCollection& items = GetItems();
  // Set before writing and kept even if the save fails; Info is held by pointer and must outlive
  // its use by the list.
  items.FileName = fileName;
  items.VerInfo = &info;
  // Message 67123 names the file; the reason (a full disk, say) is its second line.
  auto failed = [&](const std::exception& e) {
    ShowError(FormatMessageId(kMsgCatStoreError, {fileName}) + "|" + CatalogueErrorText(e));
    return false;
  };
  TSafeFileWriter writer(fileName, true);
  if (!writer.Open()) return false;
  try {
    bool compressed = false;
    auto s = TObjectStream::CreateVersioned(0, writer.TempName(), info, fmCreate, compressed);
    StoreToStream(*s);
    // Closed inside the try, so that an error in closing discards the temporary file instead of
    // reaching Commit.
    s->Close();
  } catch (const std::exception& e) {
    writer.Discard();
    return failed(e);
  }
  try {
    return writer.Commit();
  } catch (const std::exception& e) {
    return failed(e);
  }
}

// ---- stubs ----

std::string TCustomCat::ReadStubDescription(const TIndCatItem& stub) {
  TCatCollection& items = GetItems();
  TObjectStream& s = items.OpenStream();
  std::string description;
  try {
    // The symbol starts 4 bytes into a 16-bit item and 18 into a current one: for a stub at 200,
    // at 204 or 218. It must be read to reach the description behind it.
    s.SetPosition(stub.StreamPosition() + (is16Bit_ ? 4 : 18));
    s.ReadStr();  // the symbol
    description = s.ReadStr();
  } catch (...) {
    items.CloseStream();
    throw;
  }
  items.CloseStream();
  return description;
}

// The caller owns the item; the stub stays in the list. The file is closed on both paths unless
// KeepStreamOpen is set, which saves reopening it for each stub.
std::unique_ptr<TCatItem> TCustomCat::ReadFullItem(const TIndCatItem& stub) {
  TCatCollection& items = GetItems();
  TObjectStream& s = items.OpenStream();
  std::unique_ptr<TCatItem> full;
  try {
    s.SetPosition(stub.StreamPosition());
    full = s.Checked<TCatItem>(is16Bit_ ? s.Get16() : s.Get());
  } catch (...) {
    items.CloseStream();
    throw;
  }
  items.CloseStream();
  return full;
}
}  // namespace hqz

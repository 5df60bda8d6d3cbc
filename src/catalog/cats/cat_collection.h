#pragma once
// The owning, sorted list of the items of one catalogue, and the collection
// stream of every catalogue file: Count, Limit and 10, then per item the
// position just behind its record, its class id and its fields. Catalogue
// files are outside input: every count and position is bounded by the data,
// and an item whose class is unknown or whose data is damaged costs only that
// item, found again by the next position.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/collections/sorted_collection.h"

namespace hqz {

class TCatFileBody;
class TCustomCat;
class TCatItem;
class TCompare;
class TFileVerInfo;
class TObjectStream;
class TViewStream;

class TCatCollection : public TCompareObjectSortedCollection {
  HQZ_CLASS(TCatCollection)
 public:
  // The stream forms of the records.
  enum class TRecordForm { Current, Old, Ext };

  explicit TCatCollection(int32_t limit = 20);
  ~TCatCollection() override;

  // Told when an item joins or leaves the list and when a key of one of
  // its items (symbol, display symbol, type) changed; set by the catalogue
  // that owns the list.
  enum class TItemChange { Added, Removed, Keys };
  std::function<void(TCatItem& item, TItemChange change)> OnKeysChanged;
  // An item of the list tells that one of its keys changed.
  void ItemKeysChanged(TCatItem& item);
  // The file the collection was last read from or written to, and its signatures (not owned).
  std::string FileName;
  TFileVerInfo* VerInfo = nullptr;
  // The file stays open after a read that needed it.
  bool KeepStreamOpen = false;
  // False after a file read that an error ended or that skipped a record
  // (the list holds less than the file); true again with the next read.
  bool ReadWhole = true;

  // A sorted collection with the compare object (not owned) and the sorted switch.
  void Configure(TCompare* compare, bool sorted);
  // Inserts in order when sorted; the collection owns the item.
  int32_t InsertItem(std::unique_ptr<TCatItem> item);
  // The insert of the readers: when sorted, behind the last item that does
  // not sort after it, so that items of equal keys keep their stored order
  // (Insert puts an item before its equals). The collection owns the item.
  int32_t InsertStored(std::unique_ptr<TCatItem> item);
  TCatItem* ItemAt(int32_t index) const;

  // Items by the compare object, else by display symbol (locale order with case).
  int32_t Compare(const TStreamableObject* key1, const TStreamableObject* key2) const override;
  // Every catalogue item of the list knows the list (SetList).
  void Notify(TStreamableObject* item, bool removed) override;

  // ---- the collection streams ----
  // Frees the items, then reads records in Form; with Guard an item that
  // cannot be read or inserted is skipped by its next position. A next
  // position that is not behind its record's class id or beyond the data ends
  // the reading with the stream's damaged-data error; what was read stays.
  // An item whose reading ends past its next position is damaged. With Body
  // (S is its stream) every record sees only the bytes up to its end.
  void ReadRecords(TObjectStream& s, TRecordForm form, bool guard, TCatFileBody* body = nullptr);
  // The same for the stubs of the indexed catalogue Owner, always guarded.
  void ReadStubs(TObjectStream& s, TRecordForm form, TCustomCat* owner);
  // Writes the records of the items whose object state word contains every
  // bit of Mask (0: all), with the capacity as Limit or, with CountAsLimit,
  // the number of records written. Inside a compressing stream the records
  // are gathered first, so that their next positions are right.
  void WriteRecords(TObjectStream& s, TRecordForm form, uint32_t mask, bool countAsLimit = false) const;

  void Load(TObjectStream& s) override;
  void Load16(TObjectStream& s) override;
  void LoadExt(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void Store16(TObjectStream& s) const override;
  void StoreExt(TObjectStream& s) const override;
  // The selection's number of records is its Limit, also for Mask 0.
  void StoreMasked(TObjectStream& s, uint32_t mask) const { WriteRecords(s, TRecordForm::Current, mask, true); }

  // ---- catalogue files ----
  // Full loads of a catalogue file in the current and in the 16-bit form,
  // ordered by Compare (not owned) when Sorted. A blank name leaves the list
  // empty. An error that the per-record guard does not take (a missing or
  // foreign file, a damaged count or next position) empties the list, and
  // with ShowError message 67122 names the file and the error.
  void LoadFromFile(const std::string& fileName, TCompare* compare, bool sorted, bool showError, TFileVerInfo& info);
  void LoadFromFile16(const std::string& fileName, TCompare* compare, bool sorted, bool showError, TFileVerInfo& info);
  // Index loads: the stubs of the file's records, linked to Owner (not
  // owned); the file stays the source of their descriptions and full items.
  // CheckWords (current form only) tests the check words of a protected
  // catalogue. Errors as for the full loads; a damaged record is skipped.
  using TCheckWords = std::function<void(TObjectStream&)>;
  void LoadIndexFromFile(const std::string& fileName, TCustomCat* owner, const TCheckWords& checkWords,
                         TCompare* compare, bool sorted, bool showError, TFileVerInfo& info);
  void LoadIndexFromFile16(const std::string& fileName, TCustomCat* owner, TCompare* compare, bool sorted,
                           bool showError, TFileVerInfo& info);
  // The frame of every file load: keeps the name and signatures, shows the
  // wait cursor while Read runs, and on an error that escapes it empties the
  // list unless KeepOnError (the catalogue's own loads keep what was read).
  // Nothing is read for a blank name.
  void ReadFile(const std::string& fileName, TFileVerInfo& info, bool showError, bool keepOnError,
                const std::function<void()>& read);

  // ---- the file of an indexed catalogue ----
  // Opened for reading with the kept name and signatures when it is closed.
  TObjectStream& OpenStream();
  // Closed unless KeepStreamOpen.
  void CloseStream();
  // Closed whatever KeepStreamOpen says.
  void ForceCloseStream();
  bool StreamOpen() const { return stream_ != nullptr; }
  // The open stream of a load (the loaders hand it over while they read).
  void SetStream(std::unique_ptr<TObjectStream> stream);

  // Calls every item's ProcessItem with the arguments, reporting progress;
  // stops when the progress report asks to.
  void ForEachWithProgress(TProcessArgs& args);

 private:
  std::unique_ptr<TObjectStream> stream_;
};

// The list of the index stubs of an indexed catalogue: a catalogue
// collection of its own class, adding nothing.
class TIndCatCollection : public TCatCollection {
  HQZ_CLASS(TIndCatCollection)
 public:
  using TCatCollection::TCatCollection;
};

// The memory stream of bytes that stand at Position of another stream, with
// that stream's version: positions read or written in it are those of the
// other stream. Its first Position bytes are zero.
std::unique_ptr<TObjectStream> PositionedMemoryStream(int64_t position, const TObjectStream& like);

// The body of a catalogue file behind its header, handed to its reader a
// record at a time: the stream reads the bytes fed so far where the body
// holds them, at their file positions, so that no record can read, or make
// the reader allocate for, more than the bytes it spans. A plain body is read
// whole; a compressed one is inflated only as far as its records are fed,
// and data behind its last record is an error of the file, so that it costs
// memory for no more than the records span.
class TCatFileBody {
 public:
  TCatFileBody(const std::string& fileName, TFileVerInfo& info);
  ~TCatFileBody();
  TObjectStream& Stream() { return *stream_; }
  // The position behind the body's last byte; for a compressed body not yet
  // inflated to its end, the furthest its inflate bound lets it reach.
  int64_t End() const;
  // The stream holds every byte before Pos (at most the whole body).
  void FeedTo(int64_t pos);
  // The bytes of the body from Pos on, Count of them (fewer at its end).
  std::string_view BytesAt(int64_t pos, size_t count);
  // Raises EReadError naming the file when a compressed body goes on behind
  // the bytes fed: its records end there.
  void CheckEnd();
  // The position the file has been read to: for a compressed body, the
  // count of bytes inflated.
  int64_t ReadPosition() const;

 private:
  // The position behind the bytes read or inflated so far.
  int64_t HeldEnd() const;
  // A compressed body is inflated up to Pos, or to its end before it; true
  // when the held bytes grew, which moves them under the stream.
  bool InflateTo(int64_t pos);
  // The stream shows the bytes fed, where they are now.
  void ShowFed();

  std::unique_ptr<TObjectStream> file_;
  std::string bytes_;
  int64_t start_ = 0;
  int64_t fed_ = 0;
  bool inflating_ = false;  // a compressed body not yet inflated to its end
  std::unique_ptr<TObjectStream> stream_;
  TViewStream* view_ = nullptr;  // the byte stream under stream_
};
// The text of an error as the boxes show it (the program's own in code page 1250).
std::string CatalogueErrorText(const std::exception& e);
// Message 67122 with the file name and the error's text.
void ShowCatalogueLoadError(const std::string& fileName, const std::exception& e);

}  // namespace hqz

#pragma once
// Copying and pasting of program objects (catalogue items, rooms, drawing
// objects) between windows and between running copies of the program. A copy
// is a payload of a registered data type: a collection of objects or a raw
// object stream. The program-wide clipboard owns the current payload, writes
// it to the desktop clipboard as one block in the program's own format and
// reads a block put there by another copy lazily, when it is pasted.
//
// Block layout (little-endian): four 32-bit integers 1, the payload kind (1
// collection, 2 stream), the data type code (32-bit unsigned), then the
// content: the collection's binary form (count, limit, delta, each object with
// its class id) or the bytes of the payload's stream.
//
// A block on the desktop clipboard may come from any program, so it is read as
// untrusted file input: every count is bounded by the bytes present, only
// registered classes are created, and a short, damaged or foreign block gives
// no payload instead of failing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/objects/lines_item.h"

namespace hqz {

class TObjectCollection;
class TObjectStream;

// ---- the desktop clipboard ----

// The formats the program exchanges with the desktop clipboard.
enum class TClipboardFormat {
  // The program's own format for program objects (the system's "CF_VANTREL").
  Objects,
  // Plain text (code page 1250 in the engine), as blocks of table cells
  // travel to and from other programs.
  Text,
};

// The desktop clipboard as the engine sees it. The gui implements it over the
// system clipboard and installs it at start-up; tests install a recording one.
class IClipboard {
 public:
  virtual ~IClipboard() = default;
  // True when the desktop clipboard holds data in Format.
  virtual bool HasFormat(TClipboardFormat format) const = 0;
  // The bytes held in Format; none when it holds none or they cannot be read.
  virtual std::optional<std::string> GetData(TClipboardFormat format) const = 0;
  // Empties the desktop clipboard of every format and puts Bytes there in Format.
  virtual void SetData(TClipboardFormat format, const std::string& bytes) = 0;
};

// Installs the desktop clipboard (not owned; none is allowed: copies then stay
// inside the program) and returns the previous one.
IClipboard* InstallClipboard(IClipboard* clipboard);
IClipboard* InstalledClipboard();

// ---- data types ----

struct TClipboardFormatRec {
  uint32_t Code = 0;
  std::string Name;
  std::string Hint;
};

// Each catalogue registers its own code with its caption and hint. The same
// code with the same name again changes nothing; with another name it raises
// EObjectStream "Attempt to register %s and %s under the same clipboard format
// registration code %D".
void RegisterClipboardDataType(uint32_t code, const std::string& name, const std::string& hint);
// The record of Code, or none.
const TClipboardFormatRec* FindClipboardDataType(uint32_t code);
// The registered name; an unregistered code raises EObjectStream "Not register
// clipbord data type %D".
std::string ClipboardDataTypeName(uint32_t code);
// The registered hint, or the name when the hint is blank; the same error.
std::string ClipboardDataTypeHint(uint32_t code);
// Forgets every registered type (tests).
void ClearClipboardDataTypes();

// ---- payloads ----

// The payload kinds as the block stores them.
enum class TClipboardDataKind : int32_t { Collection = 1, Stream = 2 };

class TCustomClipboardData : public TLinesItem {
  HQZ_CLASS(TCustomClipboardData)
 public:
  explicit TCustomClipboardData(uint32_t code = 0) : Code(code) {}

  // The data type; 0 means none.
  uint32_t Code = 0;
  // The payload is on the desktop clipboard and has not been read yet.
  bool Pending = false;

  virtual TClipboardDataKind Kind() const = 0;
  // Writes kind, code and content.
  virtual void StoreTo(TObjectStream& stream) const;
  // Reads kind and code, then the content in place of the present one. A kind
  // or a code other than this payload's is a damaged block (the block changed
  // after its head was read).
  virtual void LoadFrom(TObjectStream& stream);

  // The registered name and hint of Code; code 0 raises EObjectStream "No data
  // type assigned", an unregistered code the registry's error.
  std::string GetCaption() const override;
  std::string GetHint() const override;
};

class TCollectionClipboardData : public TCustomClipboardData {
  HQZ_CLASS(TCollectionClipboardData)
 public:
  explicit TCollectionClipboardData(uint32_t code = 0);
  ~TCollectionClipboardData() override;

  TClipboardDataKind Kind() const override { return TClipboardDataKind::Collection; }
  // Takes the object over; gives it back as a plain pointer.
  TStreamableObject* Add(std::unique_ptr<TStreamableObject> object);
  // The index of the object, -1 when absent.
  int32_t IndexOf(const TStreamableObject* object) const;
  const TObjectCollection& Collection() const { return *collection_; }

  void StoreTo(TObjectStream& stream) const override;
  void LoadFrom(TObjectStream& stream) override;

 private:
  std::unique_ptr<TObjectCollection> collection_;
};

class TStreamClipboardData : public TCustomClipboardData {
  HQZ_CLASS(TStreamClipboardData)
 public:
  explicit TStreamClipboardData(uint32_t code = 0);
  ~TStreamClipboardData() override;

  TClipboardDataKind Kind() const override { return TClipboardDataKind::Stream; }
  // Empties the stream.
  void Clear();
  // A memory stream: the copying window writes into it; after a paste it holds
  // the block's content, positioned at its start.
  TObjectStream& Stream() { return *stream_; }

  // The content is the whole stream, wherever its position stands.
  void StoreTo(TObjectStream& stream) const override;
  void LoadFrom(TObjectStream& stream) override;

 private:
  std::unique_ptr<TObjectStream> stream_;
};

// ---- the program-wide clipboard ----

class TCustomClipboard : public TLinesItem {
  HQZ_CLASS(TCustomClipboard)
 public:
  TCustomClipboard();
  ~TCustomClipboard() override;

  // Makes D the current payload (the previous one is freed) and copies it to
  // the desktop clipboard; D already current changes nothing. A failed copy
  // raises, leaving D current.
  void SetData(std::unique_ptr<TCustomClipboardData> d);
  // The current payload (not owned), a pending one read first; none when
  // there is none or reading it failed (the payload is then freed).
  TCustomClipboardData* GetData();
  // The current payload as it stands, a pending one unread.
  const TCustomClipboardData* Data() const { return data_.get(); }
  // The payload put aside, or none.
  const TCustomClipboardData* Stored() const { return stored_.get(); }
  // The code of the current payload, 0 when there is none.
  uint32_t CurrentCode() const;
  // True when CurrentCode equals Code; otherwise, when ShowMessage, the error
  // box 1868 with the names of the two types (an empty name for no payload or
  // an unregistered type).
  bool CheckType(uint32_t code, bool showMessage) const;
  // Puts the current payload aside without touching the desktop clipboard; a
  // pending payload is read first, so that what comes back holds its objects.
  // A payload already put aside raises "ClipboardData has been stored before.".
  using TLinesItem::Store;
  void Store();
  // Makes the payload put aside current again (copying it to the desktop
  // clipboard); with nothing put aside the current payload is freed.
  void Restore();
  // Frees the current payload.
  void Clear();
  // The desktop clipboard changed. Ignored while the program writes to it;
  // when it holds the program's format the current payload is replaced by a
  // pending one of the block's kind and code (a block of no known kind shows
  // "Unknown clipborad data format." and leaves none); other data only leave
  // the current payload alone.
  void ClipboardChanged();

 private:
  void CopyToClipboard(const TCustomClipboardData& d) const;
  bool ReadPending(TCustomClipboardData& d) const;

  std::unique_ptr<TCustomClipboardData> data_;
  std::unique_ptr<TCustomClipboardData> stored_;
};

// The program-wide clipboard (created on first use; ResetCoreGlobals drops it).
TCustomClipboard& ObjectClipboard();

// The block's head: four marks, kind and code.
inline constexpr int64_t kClipboardBlockHeadSize = 24;

}  // namespace hqz

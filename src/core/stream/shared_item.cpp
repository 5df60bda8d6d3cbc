/*
 * Counts the holders of shared contents and loads, stores and copies the byte buffers built on
 * that count. Each class calls its parent first and then handles its own field, so the stream
 * holds size, bytes, name and time in that order. Load and Store must keep the same order.
 */
#include "core/stream/shared_item.h"

#include <algorithm>
#include <array>
#include <new>

#include "core/base/exception.h"
#include "core/stream/object_stream.h"

namespace hqz {

HQZ_DEFINE_CLASS(TSharedItem, TStreamableObject)
HQZ_DEFINE_CLASS(TSharedBuffer, TSharedItem)
HQZ_DEFINE_CLASS(TSharedBufferWithName, TSharedBuffer)
HQZ_DEFINE_CLASS(TSharedBufferWithNameTimeDate, TSharedBufferWithName)

void TSharedItem::ReleaseRef() {
  // One release too many takes the count to -1; it is put back to 0 and Discard runs again. The
  // object itself is not deleted here.
  --refCount_;
  if (refCount_ < 1) {
    refCount_ = 0;
    Discard();
  }
}

// ---- TSharedBuffer ----

void TSharedBuffer::SetBuffer(const void* bytes, int32_t length) {
  // Null bytes with length 0 are accepted and empty the buffer.
  if (length < 0 || (length > 0 && !bytes)) RaiseRangeError();
  const auto* p = static_cast<const uint8_t*>(bytes);
  std::vector<uint8_t> copy(p, p + length);  // before the old bytes go: Bytes may point into them
  data_ = std::move(copy);
}

void TSharedBuffer::Discard() { data_ = {}; }

void TSharedBuffer::Load(TObjectStream& stream) {
  TSharedItem::Load(stream);
  data_ = {};
  const int32_t size = stream.ReadInteger();
  if (size < 0) stream.RaiseDamaged();
  stream.CheckCount(size, 1);
  // Read in steps, so that a size from damaged data behind a decompressing
  // layer (which cannot tell the bytes left) allocates only what arrives.
  constexpr size_t kStep = size_t{1} << 20;
  const auto total = static_cast<size_t>(size);
  std::vector<uint8_t> bytes;
  bool noMemory = false;
  // A size of 2.5 MiB is read in steps of 1, 1 and 0.5 MiB.
  for (size_t done = 0; done < total;) {
    const size_t n = std::min(kStep, total - done);
    if (!noMemory) {
      try {
        bytes.resize(done + n);
      } catch (const std::bad_alloc&) {
        // The flag stays set, so the remaining steps are skipped as well and the stream ends up
        // behind the last byte.
        noMemory = true;
        bytes = {};
      }
    }
    if (noMemory) {
      // Too large to keep: the bytes are passed over so that the owner's
      // following data still reads, and the buffer stays empty.
      std::array<uint8_t, 4096> scratch;
      for (size_t left = n; left > 0;) {
        const size_t k = std::min(left, scratch.size());
        stream.Read(scratch.data(), k);
        left -= k;
      }
    } else {
      stream.Read(bytes.data() + done, n);
    }
    done += n;
  }
  // Assigned only after the last step: when a read raises, the buffer stays empty as set above.
  data_ = std::move(bytes);
}

void TSharedBuffer::Store(TObjectStream& stream) const {
  TSharedItem::Store(stream);
  stream.WriteInteger(Size());
  stream.Write(data_.data(), data_.size());
}

// The subclasses cast Dest to their own type after this call, so an existing Dest must already be
// of the copied object's class or one derived from it.
void TSharedBuffer::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (dest.get() == this) return;
  if (!dest) dest = ClassType().CreateInstance();
  TSharedItem::GetCopy(dest);
  if (!dest) return;
  auto& d = static_cast<TSharedBuffer&>(*dest);
  // Discard is virtual and clears the name and time of Dest too, which is why the subclasses copy
  // those fields only after this call returns.
  d.Discard();
  d.SetRefCount(0);
  d.data_ = data_;
}

// ---- TSharedBufferWithName ----

void TSharedBufferWithName::Discard() {
  TSharedBuffer::Discard();
  name_.clear();
}

void TSharedBufferWithName::Load(TObjectStream& stream) {
  // When reading the name fails, the bytes are already in place; Discard removes them, so no
  // half-loaded buffer remains.
  try {
    TSharedBuffer::Load(stream);
    name_ = stream.ReadStr();
  } catch (...) {
    Discard();
    throw;
  }
}

void TSharedBufferWithName::Store(TObjectStream& stream) const {
  TSharedBuffer::Store(stream);
  stream.WriteStr(name_);
}

void TSharedBufferWithName::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (dest.get() == this) return;
  TSharedBuffer::GetCopy(dest);
  if (dest) static_cast<TSharedBufferWithName&>(*dest).name_ = name_;
}

// ---- TSharedBufferWithNameTimeDate ----

void TSharedBufferWithNameTimeDate::Discard() {
  TSharedBufferWithName::Discard();
  timeDate_ = 0;
}

void TSharedBufferWithNameTimeDate::Load(TObjectStream& stream) {
  // A failure at the time value likewise drops the bytes and the name already loaded.
  try {
    TSharedBufferWithName::Load(stream);
    timeDate_ = stream.ReadDouble();
  } catch (...) {
    Discard();
    throw;
  }
}

void TSharedBufferWithNameTimeDate::Store(TObjectStream& stream) const {
  TSharedBufferWithName::Store(stream);
  stream.WriteDouble(timeDate_);
}

void TSharedBufferWithNameTimeDate::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (dest.get() == this) return;
  TSharedBufferWithName::GetCopy(dest);
  if (dest) static_cast<TSharedBufferWithNameTimeDate&>(*dest).timeDate_ = timeDate_;
}

}  // namespace hqz

#pragma once
// Objects held by several users at once, and the byte buffers built on them
// (the raster and CAD pictures keep the bytes of their files in such
// buffers). They have no class id: their owners write them inside their own
// data with Store and read them with Load.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/streamable.h"

namespace hqz {

class TSharedItem : public TStreamableObject {
  HQZ_CLASS(TSharedItem)
 public:
  int32_t RefCount() const { return refCount_; }
  void AddRef() { ++refCount_; }
  // The last holder letting go discards the contents; the count stays at 0.
  void ReleaseRef();
  // Drops the contents.
  virtual void Discard() {}
  // No holder left.
  bool IsEmpty() const override { return refCount_ < 1; }

 protected:
  void SetRefCount(int32_t n) { refCount_ = n; }

 private:
  int32_t refCount_ = 0;
};

class TSharedBuffer : public TSharedItem {
  HQZ_CLASS(TSharedBuffer)
 public:
  int32_t Size() const { return static_cast<int32_t>(data_.size()); }
  // The bytes, null when there are none.
  const uint8_t* Data() const { return data_.empty() ? nullptr : data_.data(); }
  bool IsBufferEmpty() const { return data_.empty(); }
  // Replaces the bytes by a copy of Length bytes at Bytes (which may lie in
  // this buffer); a negative length is a range error.
  void SetBuffer(const void* bytes, int32_t length);

  void Discard() override;
  // Size (32-bit) and the bytes. A cut or damaged stream raises EReadError
  // and leaves the buffer empty; bytes that do not fit into memory are
  // skipped and leave it empty too.
  void Load(TObjectStream& stream) override;
  void Store(TObjectStream& stream) const override;
  // A null Dest becomes a new object of this class; an existing one is
  // discarded and its count set to 0 before it gets a copy of the contents.
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  std::vector<uint8_t> data_;
};

class TSharedBufferWithName : public TSharedBuffer {
  HQZ_CLASS(TSharedBufferWithName)
 public:
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  void Discard() override;
  void Load(TObjectStream& stream) override;
  void Store(TObjectStream& stream) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  std::string name_;
};

class TSharedBufferWithNameTimeDate : public TSharedBufferWithName {
  HQZ_CLASS(TSharedBufferWithNameTimeDate)
 public:
  // A date-and-time value.
  double TimeDate() const { return timeDate_; }
  void SetTimeDate(double t) { timeDate_ = t; }

  void Discard() override;
  void Load(TObjectStream& stream) override;
  void Store(TObjectStream& stream) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  double timeDate_ = 0;
};

}  // namespace hqz

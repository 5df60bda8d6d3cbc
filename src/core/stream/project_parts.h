#pragma once
// The directory of parts of a project file, as the project document keeps
// it while it reads or writes one: the modules enter their sub-parts and
// find them through it.
#include <cstdint>

namespace hqz {

class TObjectStream;

class IProjectParts {
 public:
  // Records that Part begins at the stream's position (raises when the
  // directory is full).
  virtual void WritePartPosition(TObjectStream& stream, int32_t part) = 0;
  // Positions the stream at Part; false, or an error raised, when the file
  // has no such part.
  virtual bool SeekPart(TObjectStream& stream, int32_t part) = 0;

 protected:
  ~IProjectParts() = default;
};

}  // namespace hqz

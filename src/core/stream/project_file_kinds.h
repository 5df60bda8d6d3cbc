#pragma once
// The kinds of project files: the signature lists of the project data,
// results and diagnostics files, and the header values every file of the
// program is written with.
#include "core/stream/object_stream.h"

namespace hqz {

// Each list accepts only the signatures it names (newest first); files are
// written with the newest.
struct TProjectFileKinds {
  TProjectFileKinds();
  TProjectFileKinds(const TProjectFileKinds&) = delete;
  TProjectFileKinds& operator=(const TProjectFileKinds&) = delete;

  // "HQZA-DAT3.00", the format before the current one; read by a loader of its own.
  TFileVerInfo OldData;
  // "HQZ__DAT4.70" .. "HQZ__DAT4.00"; Older is OldData.
  TFileVerInfo Data;
  // "HQZ__RES4.70" .. "HQZ__RES4.00".
  TFileVerInfo Results;
  // "HQZ__ERR4.00".
  TFileVerInfo Diagnostics;
};

TProjectFileKinds& ProjectFileKinds();

// Header version 2 (every header carries the compressed flag), the fifth
// header id ">=2000" padded to 15 characters, and the signature lists
// created anew.
void InitProjectFileKinds();

}  // namespace hqz

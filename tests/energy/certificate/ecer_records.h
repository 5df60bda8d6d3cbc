#pragma once
// Certificate records as the project files of each version hold them,
// written field by field for the tests of the objects and of their parts.
#include <cstdint>

#include "core/stream/object_stream.h"
#include "core/values/no_value.h"
#include "energy/certificate/stored_picture.h"

namespace hqz::test {

// A system without items, rows or devices as the file of Version holds
// it: the common part, the auxiliaries' part, then the system's own.
enum class TKind { H, W, V, E, C, L };
inline void SystemRecord(TObjectStream& s, int version, TKind kind) {
  const auto none = [&](int doubles) {
    for (int i = 0; i < doubles; ++i) s.WriteDouble(kNoValueFloat);
  };
  const auto devices = [&](int count) {
    for (int d = 0; d < count; ++d) {
      s.WriteInteger(kNoValueInt);
      s.WriteStr("");
      s.WriteStr("");
    }
  };
  s.WriteBoolean(true);
  s.WriteByte(kNoValueByte);
  s.WriteByte(kNoValueByte);
  if (version >= -1) s.WriteBoolean(false);
  s.WriteStr("");
  s.WriteStr("");
  none(3);
  s.WriteInteger(0);
  if (kind == TKind::E) return;
  none(1);
  s.WriteInteger(0);
  if (version >= 0) {
    s.WriteInteger(0);
    s.WriteBoolean(false);
  }
  switch (kind) {
    case TKind::H: devices(5); break;
    case TKind::V: devices(1); break;
    case TKind::W:
      none(1);
      s.WriteStr("");
      s.WriteInteger(kNoValueInt);
      none(3);
      for (int i = 0; i < 5; ++i) s.WriteStr("");
      devices(5);
      break;
    case TKind::L:
      none(1);
      s.WriteInteger(kNoValueInt);
      s.WriteStr("");
      none(2);
      s.WriteInteger(kNoValueInt);
      s.WriteStr("");
      s.WriteStr("");
      for (int i = 0; i < 2; ++i) {
        s.WriteInteger(kNoValueInt);
        none(1);
      }
      s.WriteInteger(kNoValueInt);
      for (int i = 0; i < (version >= -1 ? 3 : 1); ++i) s.WriteStr("");
      s.WriteStr("");
      s.WriteStr("");
      break;
    default: break;
  }
}

// The record of a zone's or room group's certificate object with nothing
// stored: systems without items, blank texts, no values.
inline void BlankECerRecord(TObjectStream& s, int version) {
  SystemRecord(s, version, TKind::L);
  s.WriteInteger(kNoValueInt);
  s.WriteStr("");
  s.WriteDouble(kNoValueFloat);
  s.WriteDouble(kNoValueFloat);
  for (int i = 0; i < 4; ++i) s.WriteStr("");
  s.WriteInteger(kNoValueInt);
  s.WriteInteger(kNoValueInt);
  s.WriteStr("");
  if (version >= -1) s.WriteInteger(0);
  for (int i = 0; i < 10; ++i) s.WriteStr("");
  s.WriteInteger(kNoValueInt);
  for (int i = 0; i < 7; ++i) s.WriteStr("");
  for (int i = 0; i < 3; ++i) s.WriteDouble(kNoValueFloat);
  for (TKind kind : {TKind::H, TKind::W, TKind::V, TKind::E}) SystemRecord(s, version, kind);
  if (version >= 0) SystemRecord(s, version, TKind::C);
  s.WriteInteger(1);
  s.WriteInteger(0);
  TStoredVectPicture().Store(s);
  if (version >= -1) s.WriteInteger(kNoValueInt);
}

}  // namespace hqz::test

#pragma once
// The glyphs of the program's commands in the shared glyph list: the edit,
// window, help and error-list commands at the places the program-wide actions
// name, and the main window's own commands at places of their own.
#include <span>

#include "records/lookups/lookup_glyphs.h"

namespace hqz {

inline constexpr int kGlyphFileNew = 57;
inline constexpr int kGlyphFileOpen = 58;
inline constexpr int kGlyphFileSave = 59;
inline constexpr int kGlyphFileSaveAs = 60;
inline constexpr int kGlyphPrintPreview = 61;
inline constexpr int kGlyphPrintFormat = 16;
inline constexpr int kGlyphGlobalData = 80;
inline constexpr int kGlyphMaterials = 81;
inline constexpr int kGlyphComponents = 82;
inline constexpr int kGlyphRooms = 83;
inline constexpr int kGlyphSchedules = 84;
inline constexpr int kGlyphCalculation = 85;
inline constexpr int kGlyphDiagnostics = 86;
inline constexpr int kGlyphWebPage = 87;
inline constexpr int kGlyphMail = 88;
inline constexpr int kGlyphAbout = 89;

struct TCommandGlyph {
  int Index;
  TGlyphPattern Rows;
};

// Every command glyph, by rising index.
std::span<const TCommandGlyph> CommandGlyphs();

}  // namespace hqz

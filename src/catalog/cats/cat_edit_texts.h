#pragma once
// Ids of the texts that the catalogue's edit lists and edit trees show.
namespace hqz {

// "Czy chcesz usunąć z katalogu zaznaczone elementy?"
inline constexpr int kTextDeleteSelectedItems = 4803;
// "Nie podany symbol katalogowy definiowanego elementu."
inline constexpr int kTextNoItemSymbol = 4804;
// Replace the listed item of the symbol by the one read from the file? (Yes/No/Cancel): symbol.
inline constexpr int kTextReplaceByLoadedItem = 4805;

}  // namespace hqz

#pragma once
// Start-up of the catalogue framework: registers its stream classes and
// creates its program-wide values (calling it again changes nothing).

namespace hqz {

// TSeriesItem (304), TSymbol (356), TReplacerItem (378), TCatReplaceItem
// (387), TCatSeriesItem (396) and TCatDocItem (355), in that order.
void RegisterCatalogClasses();
// The classes, the document-list signatures, the shared type set, and the
// protection check switched on with the protection byte values of the
// settings (store 0, section "Cat").
void StartCatalog();

}  // namespace hqz

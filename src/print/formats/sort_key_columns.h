#pragma once
// The sort keys a table offers, as lookup items: what the sort-key field of
// the visibility-format module lists for the table format its record is
// linked to.
namespace hqz {

class TLookUp0;
class TStreamableObject;

// Empties LookUp; for a table format (TTabViewFormat) of a table fills it
// with one item per sort title when the table takes its sort titles from
// its list of them, else one per column with the column's sort title. An
// item's caption is the title up to the first "|", its hint what follows;
// its id is the id of the column's field, or the column number for a
// column without a field. Anything else linked leaves the lookup empty.
void FillSortKeyColumns(TLookUp0& lookUp, TStreamableObject* linked);

}  // namespace hqz

#pragma once
// The rows of a radiator type as one editable text each: its sizes, the b0
// and b1 values of its hydraulic rows and the β3 and kv corrections of its
// connection rows. Entries end at ";" or a line break; a part in single or
// double quotes may hold either. Numbers are read with the program's number
// reader (comma or point, expressions allowed).
#include <cstdint>
#include <string>
#include <vector>

namespace hqz {

class TCatRadItem;

// The entries of a text: cut at ";" and line breaks outside quotes, the
// quotes dropped, leading blanks skipped, empty entries left out.
std::vector<std::string> SplitRadEntries(const std::string& text);

// Per size: Nel|Symbol|CatSymbol|valve index|Qcor|need order|withdrawn; (the
// flags "T" or empty, the valve index empty for none, Qcor with 4 decimals).
std::string RadSizesText(const TCatRadItem& rad);
// Whether the text can stand for sizes; false (the check result filled with
// kMsgRadSizeNotACount) when an entry without "|" is no element count.
bool CheckRadSizesText(const std::string& text);
// The sizes of the text replace all sizes and are packed; a text that
// CheckRadSizesText refuses changes nothing (false).
bool SetRadSizesText(TCatRadItem& rad, const std::string& text);

// b0 (or with B1 b1) of every hydraulic row with 5 decimals, each followed by
// ";", "_;" for a missing value.
std::string RadKvDnText(const TCatRadItem& rad, bool b1);
// Entry k sets row k ("_" no value; rows added as needed; trailing "_"
// dropped), rows past the entries lose the value; the rows are packed.
void SetRadKvDnText(TCatRadItem& rad, bool b1, const std::string& text);

// β3 (or with KvCor the kv correction) of every connection row with 3
// decimals, "_;" for none.
std::string RadConnText(const TCatRadItem& rad, bool kvCor);
// Entry k sets row k; "_", a missing entry or a row past the entries give no
// value; no rows are added.
void SetRadConnText(TCatRadItem& rad, bool kvCor, const std::string& text);

}  // namespace hqz

#pragma once
// The fallback evaluator of texts with variables: it decides the texts the
// tree parser (var_express.h) does not take. It reads the text as given, cut
// to 1024 characters, without blanks, with "," as decimal point and upper
// case letters, as a chain of operands and operators: "*" and "/" bind
// tighter than "+" and "-", the powers of a right operand are taken first,
// and a "*" or "/" after a "^" operator belongs to the exponent (2^3*2 is
// 2^6). Operands beginning with a capital letter (Polish ones included) are
// variables of the catalogue.
//
// Every error is shown at once (nothing while message boxes are off) and
// left in the check result: the kind (9 a variable without value, 7 an
// unknown variable, 5 a text that is no number, 8 the others with the
// message as free text), the message and its level, the text, for the
// variable errors the symbol and the catalogue's caption, value kind 7.
#include <cstdint>
#include <string>
#include <string_view>

namespace hqz {

class TVarCat;

// True with Value (no value for a blank text); false with no value and the
// message in MsgId after the error was shown and described.
bool VarFallbackValue(std::string_view text, TVarCat* cat, double& value, uint32_t& msgId);

// A capital letter of the program's code page, Polish ones included: what
// a variable's symbol begins with.
bool IsVarSymbolLetter(char c);

// Describes a failed text in the check result as the fallback evaluator
// does (no box): the kind by MsgId, Message, its level, Text, value kind 7,
// and for the variable errors Symbol and the caption of Cat (may be null).
void DescribeVarError(uint32_t msgId, const std::string& message, std::string_view text, const std::string& symbol,
                      const TVarCat* cat);
// The same for the errors of the tree's evaluation: a division by zero
// (198143), a negative Base raised to a power (198144) or a result that is
// no finite number (198139, naming Text).
void DescribeCalculationError(uint32_t msgId, double base, std::string_view text);

}  // namespace hqz

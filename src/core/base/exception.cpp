/*
 * Builds the texts of the engine's errors and throws the standard ones. Numeric codes select a
 * format text, which is filled from the arguments and handed to the base class together with the
 * code. The exception then holds the text in both encodings.
 */
#include "core/base/exception.h"

#include "core/base/codepage.h"
#include "core/base/format.h"

namespace hqz {

// The UTF-8 copy is made here so that what() can return a pointer without converting or throwing.
// It reads message_, not the moved-from parameter, and so relies on message_ being declared before
// utf8_.
Exception::Exception(std::string message, int code)
    : message_(std::move(message)), utf8_(ToUtf8(message_)), code_(code) {}

namespace {

std::string ObjectStreamText(int code) {
  static const char* const kTexts[] = {
      "Attempt to register %s with registration code 0",
      "Attempt to register a NIL class with registration code %D",
      "Attempt to register non streamable class %s with registration code %D",
      "Attempt to register %s and %s under the same registration code %D",
      "Attempt to read from stream, but no registered classes",
      "Attempt to read unregistered class %D from stream",
      "Attempt to read invalid class %s from stream",
      "Attempt to write to stream, but no registered classes",
      "Attempt to write unregistered class %s to stream",
      "Attempt to write invalid class %s to stream",
      "%s returned an invalid registration code in WriteParentCode",
      "Got %s but expected %s",
  };
  // Code -1 takes entry 0 and -12 entry 11. The caller must have checked the range, as nothing
  // here does.
  return kTexts[-code - 1];
}

std::string CollectionErrorText(int code, std::initializer_list<TFormatArg> args) {
  switch (code) {
    // Only the literal is converted, before formatting, so the bytes of the arguments are not
    // converted again.
    case -1: return Format(ToCp1250("Próba wstawienia NIL pointer do %s"), args);
    case -2: return Format(ToCp1250("Przepełnienie stosu."), args);
    case -3: return Format(ToCp1250("%s: kolekcja %s jest pełna."), args);
    // An unknown code is itself the argument; args is ignored.
    default: return Format(ToCp1250("Nieznany błąd %D w obiekcie TCollection."), {code});
  }
}

}  // namespace

// The range test keeps the table lookup within its twelve texts; a code such as 0 or -13 gets the
// general text instead.
EObjectStream::EObjectStream(int code, std::initializer_list<TFormatArg> args)
    : EStreamError(code <= -1 && code >= -12 ? Format(ObjectStreamText(code), args)
                                             : Format(ToCp1250("Nieznany błąd %D w obiekcie TObjectStream."), {code}),
                   code) {}

// Code() stays 0 here, the default of Exception.
EObjectStream::EObjectStream(std::string message) : EStreamError(std::move(message)) {}

ECollectionError::ECollectionError(int code, std::initializer_list<TFormatArg> args)
    : EListError(CollectionErrorText(code, args), code) {}

void RaiseRangeError() { throw ERangeError("Range check error"); }
void RaiseIntOverflow() { throw EIntOverflow("Integer overflow"); }
void RaiseMathError() { throw EMathError("Invalid floating point operation"); }
void RaiseListIndexError(int64_t index) { throw EListError(Format("List index out of bounds (%d)", {index})); }

}  // namespace hqz

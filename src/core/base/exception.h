#pragma once
// The program's exception hierarchy. Every error the engine raises is an
// Exception carrying its text in code page 1250 (as shown to the user) and,
// where one exists, a numeric code.
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>

namespace hqz {

class TFormatArg;

class Exception : public std::exception {
 public:
  explicit Exception(std::string message, int code = 0);
  // The text in code page 1250.
  const std::string& Message() const noexcept { return message_; }
  int Code() const noexcept { return code_; }
  // The text in UTF-8, for logs and test output.
  const char* what() const noexcept override { return utf8_.c_str(); }

 private:
  std::string message_;
  std::string utf8_;
  int code_;
};

#define HQZ_EXCEPTION(Name, Base) \
  class Name : public Base {      \
   public:                        \
    using Base::Base;             \
  }

// A value outside the range of its target type ("Range check error").
HQZ_EXCEPTION(ERangeError, Exception);
// An integer sum or product left the 32-bit range ("Integer overflow").
HQZ_EXCEPTION(EIntOverflow, Exception);
// A floating-point domain or range error ("Invalid floating point operation").
HQZ_EXCEPTION(EMathError, Exception);
// A text that does not convert, or a format that does not fit its arguments.
HQZ_EXCEPTION(EConvertError, Exception);
// A byte stream that cannot be opened, read or written.
HQZ_EXCEPTION(EStreamError, Exception);
// A cut or damaged stream: reading would go past the data, or a count or a
// length read from it cannot be right.
HQZ_EXCEPTION(EReadError, EStreamError);
// A stream that could not be written (disk full, closed file).
HQZ_EXCEPTION(EWriteError, EStreamError);
// The signature a file does not have.
HQZ_EXCEPTION(EFVersionError, EStreamError);

// The object stream's error: a code with the texts of the table below, or a
// plain text.
class EObjectStream : public EStreamError {
 public:
  // Codes -1 .. -12 have texts of their own, formatted with Args; any other
  // code gives "Nieznany błąd %D w obiekcie TObjectStream.".
  EObjectStream(int code, std::initializer_list<TFormatArg> args);
  explicit EObjectStream(std::string message);
  int ErrorCode() const { return Code(); }
};

// The list error of the class library: an index, capacity or count out of bounds.
HQZ_EXCEPTION(EListError, Exception);
// A collection error with its code: -1 a null item given to an indexed
// insertion (argument: the collection's class name), -2 stack overflow, -3 a
// full collection on Push (arguments: "Stos" and the class name).
class ECollectionError : public EListError {
 public:
  ECollectionError(int code, std::initializer_list<TFormatArg> args);
  int ErrorCode() const { return Code(); }
};
// A sorted integer list that does not allow duplicates was given one.
HQZ_EXCEPTION(EIntListError, Exception);
// A string list refused an operation.
HQZ_EXCEPTION(EStringListError, Exception);
// An integer set given a bad value or damaged data.
HQZ_EXCEPTION(EIntSetError, Exception);
// Raised for every error of the calculator; the code is the message id.
HQZ_EXCEPTION(EFormulaException, Exception);
// A component given a name that another component of its owner has.
HQZ_EXCEPTION(EComponentError, Exception);

// The standard texts of the errors above.
[[noreturn]] void RaiseRangeError();
[[noreturn]] void RaiseIntOverflow();
[[noreturn]] void RaiseMathError();
// EListError "List index out of bounds (Index)".
[[noreturn]] void RaiseListIndexError(int64_t index);

}  // namespace hqz

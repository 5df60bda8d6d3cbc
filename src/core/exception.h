#pragma once
// The program's exception hierarchy. Every error the engine raises is an
// Exception carrying its text in code page 1250 (as shown to the user) and,
// where one exists, a numeric code.
#include <exception>
#include <string>

namespace hqz {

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

#define HQZ_EXCEPTION(Name, Base)                           \
  class Name : public Base {                                \
   public:                                                  \
    using Base::Base;                                       \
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

// The standard texts of the errors above.
[[noreturn]] void RaiseRangeError();
[[noreturn]] void RaiseIntOverflow();
[[noreturn]] void RaiseMathError();

}  // namespace hqz

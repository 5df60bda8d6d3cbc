#include "core/exception.h"

#include "core/codepage.h"

namespace hqz {

Exception::Exception(std::string message, int code)
    : message_(std::move(message)), utf8_(ToUtf8(message_)), code_(code) {}

void RaiseRangeError() { throw ERangeError("Range check error"); }
void RaiseIntOverflow() { throw EIntOverflow("Integer overflow"); }
void RaiseMathError() { throw EMathError("Invalid floating point operation"); }

}  // namespace hqz

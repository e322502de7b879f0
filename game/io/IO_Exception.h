// The one exception of the stream family, thrown by value. Its code says what went wrong:
// -1 the source ran out of bytes (or none is attached), 2 malformed UTF-8, 3 a write the
// destination did not take, 4 an unsupported text encoding or a failed character codec.
#pragma once

#include <exception>

class IO_Exception : public std::exception {
public:
    explicit IO_Exception(int code_) : code(code_) {}
    const char* what() const noexcept override { return "IO_Exception"; }

    int code;
};

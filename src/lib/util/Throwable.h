#pragma once

#include <string>
#include <vector>

namespace dunmerrow::lib::util {

// Mixin of the program's own error types: records the call stack where the error is made
// so that a problem report can show where it was thrown.
class Throwable {
public:
    virtual ~Throwable() = default;

    // Name of the error type as written in stack-trace texts.
    virtual const char* typeName() const noexcept = 0;

    // One entry per captured frame, innermost first, symbolised where the symbol is known.
    std::vector<std::string> frames() const;

protected:
    Throwable();
    Throwable(const Throwable&) = default;
    Throwable& operator=(const Throwable&) = default;

private:
    static constexpr int MAX_FRAMES = 48;
    std::vector<void*> addresses_;
};

// Symbolised text of one code address: "function+0xoff (module)" or the bare address.
std::string symbolise(void* address);

}  // namespace dunmerrow::lib::util

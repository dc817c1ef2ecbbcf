// A cell or list value: nothing, an int, a 64-bit int or a String.
#pragma once

#include "upp/core/string.h"
#include "upp/core/types.h"

#include <limits>
#include <variant>

namespace Upp {

inline constexpr int64 INT64_NULL = std::numeric_limits<int64>::min();

class Value {
public:
    Value() = default;
    Value(int v) : v_(v) {}
    Value(int64 v) : v_(v) {}
    Value(const String& v) : v_(v) {}
    Value(const char* v) : v_(String(v)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsInt() const { return std::holds_alternative<int>(v_); }
    bool IsInt64() const { return std::holds_alternative<int64>(v_); }
    bool IsNumber() const { return IsInt() || IsInt64(); }
    bool IsString() const { return std::holds_alternative<String>(v_); }

    // A 64-bit int as it is, an int sign-extended; anything else is the 64-bit null.
    int64 ToInt64() const;
    // An int as it is, a 64-bit int cut to int; anything else is 0.
    int ToInt() const;
    // A String as it is, a number as its decimal digits, nothing as the empty text.
    String ToString() const;
    // The String held, without a copy; null when the value holds something else.
    const String* GetString() const { return std::get_if<String>(&v_); }

    friend bool operator==(const Value&, const Value&) = default;

private:
    std::variant<std::monostate, int, int64, String> v_;
};

} // namespace Upp

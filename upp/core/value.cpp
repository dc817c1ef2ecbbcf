// Reading a Value as a number or as text.
#include "upp/core/value.h"

#include <string>

namespace Upp {

int64 Value::ToInt64() const {
    // int64 is checked first; a String is never parsed, so "5" also gives INT64_NULL.
    if (const int64* v = std::get_if<int64>(&v_)) return *v;
    if (const int* v = std::get_if<int>(&v_)) return *v;
    return INT64_NULL;
}

int Value::ToInt() const {
    if (const int* v = std::get_if<int>(&v_)) return *v;
    // A value outside the int range is narrowed, not clamped.
    if (const int64* v = std::get_if<int64>(&v_)) return static_cast<int>(*v);
    return 0;
}

String Value::ToString() const {
    if (const String* v = std::get_if<String>(&v_)) return *v;
    if (const int* v = std::get_if<int>(&v_)) return String(std::to_string(*v));
    if (const int64* v = std::get_if<int64>(&v_)) return String(std::to_string(*v));
    // A null value has no digits and yields the empty String.
    return String();
}

} // namespace Upp

// The 8-bit string of the program: bytes as stored, no character set of its own.
#pragma once

#include <string>
#include <string_view>

namespace Upp {

// Wraps a std::string by value: copies are independent, and comparison is byte by byte.
class String {
public:
    String() = default;
    // A null pointer gives an empty string.
    String(const char* text) : text_(text ? text : "") {}
    // Copies exactly length bytes from text, zero bytes included.
    String(const char* text, int length) : text_(text, static_cast<std::size_t>(length)) {}
    String(std::string_view text) : text_(text) {}
    String(std::string text) : text_(std::move(text)) {}

    int GetCount() const { return static_cast<int>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }
    // Begin and End point into the stored bytes and hold only until the string is next changed.
    const char* Begin() const { return text_.data(); }
    const char* End() const { return text_.data() + text_.size(); }
    // The byte at i, as 0 to 255.
    int operator[](int i) const { return static_cast<unsigned char>(text_[static_cast<std::size_t>(i)]); }

    std::string_view View() const { return text_; }
    const std::string& ToStd() const { return text_; }
    // The pointer is zero-terminated and holds only until the string is next changed.
    const char* operator~() const { return text_.c_str(); }

    // Position of the first occurrence of what at or after from, or -1.
    int Find(std::string_view what, int from = 0) const;
    bool StartsWith(std::string_view prefix) const { return View().starts_with(prefix); }
    String Mid(int pos, int count) const;
    // Takes everything from pos to the end; the clamping in Mid(pos, count) covers a pos outside
    // the string.
    String Mid(int pos) const { return Mid(pos, GetCount() - pos); }

    String& Cat(char c) { text_.push_back(c); return *this; }
    String& Cat(std::string_view s) { text_.append(s); return *this; }
    String& operator+=(char c) { return Cat(c); }
    String& operator+=(std::string_view s) { return Cat(s); }
    String& operator+=(const String& s) { return Cat(s.View()); }
    void Clear() { text_.clear(); }
    void Reserve(int n) { text_.reserve(static_cast<std::size_t>(n)); }

    friend bool operator==(const String& a, const String& b) { return a.text_ == b.text_; }
    // std::string compares its chars as unsigned bytes, so a byte of 0x80 or more sorts after
    // every ASCII byte.
    friend auto operator<=>(const String& a, const String& b) { return a.text_ <=> b.text_; }
    // a is taken by value, so the left operand is copied once and b is appended to that copy.
    friend String operator+(String a, const String& b) { return a += b; }

private:
    std::string text_;
};

} // namespace Upp

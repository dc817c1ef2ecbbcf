// The converter between a stored value and the value shown; the base changes nothing.
#pragma once

#include "upp/core/value.h"

namespace Upp {

class Convert {
public:
    virtual ~Convert() = default;
    // Stored value to shown value.
    virtual Value Format(const Value& q) const { return q; }
    // Typed text to stored value.
    virtual Value Scan(const Value& text) const { return text; }
    // Typed character to accepted character.
    virtual int Filter(int chr) const { return chr; }
};

} // namespace Upp

// Interface texts: no translations are registered, so only a context prefix is removed.
#include "upp/core/translate.h"

#include <cstring>

namespace Upp {

const char* t_(const char* key) {
    if (!key) return "";
    const char* context = std::strchr(key, '\v');
    return context ? context + 1 : key;
}

} // namespace Upp

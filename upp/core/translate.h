// User-interface texts. No translations are registered, so a key comes back as itself,
// less a translation context that ends in a vertical tab: t_("\vSearch") is "Search".
#pragma once

namespace Upp {

const char* t_(const char* key);

} // namespace Upp

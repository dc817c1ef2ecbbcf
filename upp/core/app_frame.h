// Exceptions of the platform layer that the application runner treats.
#pragma once

#include "upp/core/string.h"

namespace Upp {

// A quiet end of the application: caught by the runner, nothing reported.
struct ExitExc {};

// A fatal error with a message: the runner reports it and aborts.
struct Exc {
    String message;
};

} // namespace Upp

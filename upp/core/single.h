// One shared instance of a type per process, made on first request, destroyed at exit.
#pragma once

namespace Upp {

template <class T>
T& Single() {
    static T* instance = nullptr;
    static bool made = false;
    if (!made) {
        static T object;
        instance = &object;
        made = true;
    }
    return *instance;
}

} // namespace Upp

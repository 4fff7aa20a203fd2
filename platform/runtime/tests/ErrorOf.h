#pragma once
#include "rtError.h"

#include <functional>

// The number of the run-time error the call raises; 0 when it raises none.
inline int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const rt::Error& e) {
        return e.number();
    }
    return 0;
}

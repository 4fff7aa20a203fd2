#pragma once
#include "rtVariant.h"

#include <cstdint>

// The observer interface of the library's public interface. Nothing in the system
// registers or notifies observers; the operation does nothing.
class iObserver {
public:
    virtual ~iObserver() = default;
    virtual void obsUpdate(const rt::Variant& p_varDatos = std::int16_t{0}) { (void)p_varDatos; }
};

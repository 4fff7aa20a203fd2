#pragma once
#include <memory>

namespace rt {

// Base of every class whose instances travel inside a Variant or a Collection.
class Object {
public:
    virtual ~Object() = default;
};

using ObjectPtr = std::shared_ptr<Object>;

}  // namespace rt

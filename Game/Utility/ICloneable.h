#pragma once
// An object that makes a full copy of itself, of its own concrete class, through a base pointer
// (inventory items are cloned when an inventory passes them on or a unit is made from its
// definition).
#include <memory>

namespace Utility {

template <class T>
class ICloneable {
public:
    virtual ~ICloneable() = default;
    // A new object of the same concrete class holding all of this one's values.
    virtual std::unique_ptr<T> Clone() const = 0;
};

}  // namespace Utility

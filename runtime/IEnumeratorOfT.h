#pragma once

#include "runtime/IEnumerator.h"

#include <any>

namespace System::Collections::Generic {

template <typename T>
class IEnumerator : public Collections::IEnumerator {
public:
    virtual const T& Current() const = 0;

    // Whatever Current throws passes through.
    std::any getCurrentProperty() const override { return std::any(Current()); }
};

}  // namespace System::Collections::Generic

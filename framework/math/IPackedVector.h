#pragma once

#include "framework/math/Vector4.h"

namespace Microsoft::Xna::Framework::Graphics::PackedVector {

// A value stored in a packed form that converts to and from four floats.
class IPackedVector {
public:
    virtual void PackFromVector4(const Vector4& vector) = 0;
    virtual Vector4 ToVector4() const = 0;
    virtual ~IPackedVector() = default;
};

}  // namespace Microsoft::Xna::Framework::Graphics::PackedVector

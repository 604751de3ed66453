#pragma once

#include "framework/math/IPackedVector.h"

namespace Microsoft::Xna::Framework::Graphics::PackedVector {

// A packed vector whose packed form is a `TPacked`.
template <typename TPacked>
class IPackedVectorT : public IPackedVector {
public:
    virtual TPacked getPackedValueProperty() const = 0;
    virtual void setPackedValueProperty(TPacked value) = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics::PackedVector

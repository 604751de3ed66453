#pragma once

namespace System {

template <typename T>
class IEquatable {
public:
    virtual ~IEquatable() = default;
    virtual bool Equals(const T& other) const = 0;
};

}  // namespace System

#pragma once

namespace System {

template <typename T>
class IComparable {
public:
    virtual ~IComparable() = default;
    virtual int CompareTo(const T& other) const = 0;
};

}  // namespace System

#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <type_traits>

namespace System::Collections::Generic {

template <typename T>
class EqualityComparer {
public:
    virtual ~EqualityComparer() = default;
    virtual bool Equals(const T& a, const T& b) const = 0;
    virtual std::size_t GetHashCode(const T& value) const = 0;

    // One stateless comparer per element type, made on first use. Floating-point
    // elements compare as values, except that every NaN equals every other;
    // other types use their == and std::hash.
    static const EqualityComparer& Default();

private:
    class DefaultImpl;
};

template <typename T>
class EqualityComparer<T>::DefaultImpl : public EqualityComparer<T> {
public:
    bool Equals(const T& a, const T& b) const override
    {
        if constexpr (std::is_floating_point_v<T>) {
            return a == b || (std::isnan(a) && std::isnan(b));
        } else {
            return a == b;
        }
    }

    // Values that Equals calls equal hash alike: both zeros give 0, every NaN
    // the hash of the canonical quiet NaN.
    std::size_t GetHashCode(const T& value) const override
    {
        if constexpr (std::is_floating_point_v<T>) {
            if (value == 0) {
                return 0;
            }
            return std::hash<T>{}(std::isnan(value) ? std::numeric_limits<T>::quiet_NaN() : value);
        } else {
            return std::hash<T>{}(value);
        }
    }
};

template <typename T>
const EqualityComparer<T>& EqualityComparer<T>::Default()
{
    static const DefaultImpl instance;
    return instance;
}

}  // namespace System::Collections::Generic

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace VRA::Internal::Math {

// Throws ArgumentException or IndexOutOfRangeException when a ranged array
// transform would leave either vector; end positions are formed in 64 bits.
void CheckArrayRange(std::uint64_t sourceSize, int sourceIndex, std::uint64_t destinationSize,
    int destinationIndex, int length);

// Applies `transform` to `length` elements after the range check; each source
// element is read before its result is stored, so both vectors may be one.
template <typename T, typename Transform>
void TransformArray(const std::vector<T>& source, int sourceIndex, std::vector<T>& destination,
    int destinationIndex, int length, Transform transform)
{
    CheckArrayRange(source.size(), sourceIndex, destination.size(), destinationIndex, length);
    if (length < 1) {
        return;
    }
    const T* from = source.data() + sourceIndex;
    T* to = destination.data() + destinationIndex;
    for (std::ptrdiff_t i = 0; i < length; ++i) {
        const T value = from[i];
        to[i] = transform(value);
    }
}

template <typename T, typename Transform>
void TransformArray(const std::vector<T>& source, std::vector<T>& destination, Transform transform)
{
    TransformArray(source, 0, destination, 0, static_cast<int>(source.size()), transform);
}

}  // namespace VRA::Internal::Math

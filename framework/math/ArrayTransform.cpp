#include "framework/math/ArrayTransform.h"

#include "runtime/ArgumentException.h"
#include "runtime/IndexOutOfRangeException.h"

namespace VRA::Internal::Math {

void CheckArrayRange(std::uint64_t sourceSize, int sourceIndex, std::uint64_t destinationSize,
    int destinationIndex, int length)
{
    const std::int64_t sourceEnd = std::int64_t{sourceIndex} + length;
    const std::int64_t destinationEnd = std::int64_t{destinationIndex} + length;
    if (sourceEnd > 0 && sourceSize < static_cast<std::uint64_t>(sourceEnd)) {
        throw System::ArgumentException("source range exceeds source array size");
    }
    if (destinationEnd > 0 && destinationSize < static_cast<std::uint64_t>(destinationEnd)) {
        throw System::ArgumentException("destination range exceeds destination array size");
    }
    if (length > 0 && (sourceIndex < 0 || destinationIndex < 0)) {
        throw System::IndexOutOfRangeException();
    }
}

}  // namespace VRA::Internal::Math

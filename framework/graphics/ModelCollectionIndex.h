#pragma once

#include "runtime/ArgumentOutOfRangeException.h"

#include <string>

namespace VRA::Internal::Graphics {

// Index checks shared by the model's collections.
inline void ThrowIfOutsideModelCollection(int index, int count)
{
    System::ArgumentOutOfRangeException::ThrowIfNegative(index, "index");
    System::ArgumentOutOfRangeException::ThrowIfGreaterThanOrEqual(index, count, "index");
}

}  // namespace VRA::Internal::Graphics

#pragma once

#include "framework/platform/ContentSizeLimit.h"

#include <cstdint>

namespace VRA::Internal::Xnb {

// The bounds of one compiled-asset read; every count and size a file declares
// is checked against one of them.
struct XnbReadLimits {
    std::int32_t maxFileBytes;
    std::int32_t maxDecodedBytes;
    std::int32_t maxStringBytes;
    std::int32_t maxTypeReaders;
    std::int32_t maxSharedResources;
    std::int32_t maxCollectionElements;
    std::int32_t maxNestingDepth;
};

inline const XnbReadLimits& DefaultXnbReadLimits()
{
    static const XnbReadLimits limits{static_cast<std::int32_t>(VRA::Internal::kContentFileSizeLimit), 268435456, 1048576, 4096, 1000000, 10000000, 256};
    return limits;
}

}  // namespace VRA::Internal::Xnb

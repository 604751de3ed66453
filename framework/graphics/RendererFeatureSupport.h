#pragma once

#include <cstdint>

namespace VRA {

enum class RendererFeatureSupport : std::uint8_t {
    Unknown = 0,
    Unsupported = 1,
    Supported = 2,
    Restricted = 3,
};

}  // namespace VRA

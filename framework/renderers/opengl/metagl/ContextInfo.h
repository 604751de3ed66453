#pragma once

#include "framework/renderers/opengl/metagl/ContextApi.h"
#include "framework/renderers/opengl/metagl/ContextStatus.h"

#include <cstdint>

namespace metagl {

struct ContextInfo {
    ContextApi api = ContextApi::None;
    std::int32_t major = 0;
    std::int32_t minor = 0;
    // Grows with every successful load; GL names are valid only for the generation they were made in.
    std::uint64_t generation = 0;
    ContextStatus status = ContextStatus::None;

    friend bool operator==(const ContextInfo&, const ContextInfo&) = default;
};

}  // namespace metagl

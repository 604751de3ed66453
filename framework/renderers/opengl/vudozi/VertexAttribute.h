#pragma once

#include "framework/renderers/opengl/metagl/GlEnums.h"

#include <cstdint>

namespace vudozi {

// One vertex attribute read from the bound array buffer.
struct VertexAttribute {
    unsigned location = 0;
    std::int32_t components = 4;
    metagl::DataType type = metagl::DataType::FLOAT;
    bool normalized = false;
    std::uint64_t stride = 0;
    std::uintptr_t offset = 0;
    bool enabled = true;
};

}  // namespace vudozi

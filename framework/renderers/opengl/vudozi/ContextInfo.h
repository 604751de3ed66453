#pragma once

#include "framework/renderers/opengl/vudozi/Api.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vudozi {

// Who the device's context is: API family, version and what the driver says of itself.
struct ContextInfo {
    Api api = Api::Unspecified;
    std::int32_t major_version = 0;
    std::int32_t minor_version = 0;
    std::string vendor;
    std::string renderer;
    std::string version;
    std::string shading_language_version;
    std::vector<std::string> extensions;
};

}  // namespace vudozi

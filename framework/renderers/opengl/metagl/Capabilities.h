#pragma once

#include <string>
#include <vector>

namespace metagl {

// What the loaded context said about itself.
struct Capabilities {
    std::string version;
    std::string vendor;
    std::string renderer;
    std::string shading_language_version;
    std::vector<std::string> extensions;
    bool supports_gles20 = false;
    bool supports_gles30 = false;
    bool supports_gles31 = false;
    bool supports_gles32 = false;
    bool supports_webgl1 = false;
    bool supports_webgl2 = false;
    bool supports_desktop_gl = false;
    bool is_angle = false;
};

}  // namespace metagl

#pragma once

#include "framework/renderers/opengl/vudozi/ContextInfo.h"
#include "framework/renderers/opengl/vudozi/Feature.h"

#include <string>
#include <unordered_map>

namespace vudozi {

// What a device's context can do; plain data, no GL calls. A feature never
// written reads false, a limit never written reads 0.
class Capabilities {
public:
    void set_context_info(ContextInfo info);
    void set_webgl(bool webgl1, bool webgl2) noexcept;
    [[nodiscard]] const ContextInfo& context_info() const noexcept;

    [[nodiscard]] bool supports(Feature feature) const;
    void set_feature(Feature feature, bool value);
    [[nodiscard]] bool supports_extension(const std::string& name) const;
    [[nodiscard]] int get_limit(const std::string& name) const;
    void set_limit(const std::string& name, int value);

    [[nodiscard]] bool is_opengl() const noexcept;
    [[nodiscard]] bool is_opengles() const noexcept;
    [[nodiscard]] bool is_webgl() const noexcept;
    [[nodiscard]] bool is_webgl1() const noexcept;
    [[nodiscard]] bool is_webgl2() const noexcept;
    [[nodiscard]] bool is_at_least(int major, int minor) const noexcept;

    // Writes the feature entries the context's version and extensions imply.
    void detect_common_features();

private:
    void detect_desktop_features();
    void detect_embedded_features();
    [[nodiscard]] bool version_or_extension(int major, int minor, const char* extension) const;

    ContextInfo info_;
    std::unordered_map<Feature, bool> features_;
    std::unordered_map<std::string, int> limits_;
    bool webgl1_ = false;
    bool webgl2_ = false;
};

}  // namespace vudozi

#pragma once

#include "framework/renderers/opengl/vudozi/GenerationTracked.h"

#include "framework/renderers/opengl/metagl/GlEnums.h"

namespace vudozi {

// Owns one GL sampler object; create() throws UnsupportedFeatureException
// when the context has no sampler objects.
class Sampler final : public detail::GenerationTracked {
public:
    Sampler() = default;
    ~Sampler();
    Sampler(Sampler&& other) noexcept;
    Sampler& operator=(Sampler&& other) noexcept;

    void create();
    void destroy();
    [[nodiscard]] bool is_valid_gl_object() const;

    void bind(unsigned unit) const;
    static void unbind(unsigned unit);
    void set_parameter(metagl::SamplerParameter parameter, int value) const;
    void set_parameter(metagl::SamplerParameter parameter, float value) const;
    void get_parameter_fv(metagl::SamplerParameter parameter, float* values) const;
    void get_parameter_iv(metagl::SamplerParameter parameter, int* values) const;

    // New samplers with MIN, MAG, WRAP_S and WRAP_T set, in that order.
    [[nodiscard]] static Sampler create_linear_clamp();
    [[nodiscard]] static Sampler create_nearest_clamp();
    [[nodiscard]] static Sampler create_linear_repeat();
    [[nodiscard]] static Sampler create_mipmap_linear();

private:
    [[nodiscard]] static Sampler create_preset(int minFilter, int magFilter, int wrap);
};

}  // namespace vudozi

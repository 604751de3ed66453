#include "framework/renderers/opengl/vudozi/Sampler.h"

#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include "framework/renderers/opengl/metagl/Loader.h"
#include "framework/renderers/opengl/vudozi/UnsupportedFeatureException.h"

#include <utility>

namespace vudozi {

Sampler::~Sampler()
{
    destroy();
}

Sampler::Sampler(Sampler&& other) noexcept : GenerationTracked(std::move(other)) {}

Sampler& Sampler::operator=(Sampler&& other) noexcept
{
    if (this != &other) {
        destroy();
        take_from(other);
    }
    return *this;
}

void Sampler::create()
{
    if (is_created()) {
        return;
    }
    if (!metagl::IsFunctionAvailable("glGenSamplers")) {
        throw UnsupportedFeatureException("Sampler objects are not supported by the current context.");
    }
    metagl::SamplerId name;
    metagl::glGenSamplers(1, &name);
    adopt_name(name.value());
}

void Sampler::destroy()
{
    if (!is_created()) {
        return;
    }
    const metagl::SamplerId name{take_name()};
    metagl::glDeleteSamplers(1, &name);
}

bool Sampler::is_valid_gl_object() const
{
    return is_created() && metagl::glIsSampler(metagl::SamplerId{native_handle()});
}

namespace {

constexpr int kSamplerNearest = 0x2600;
constexpr int kSamplerLinear = 0x2601;
constexpr int kSamplerLinearMipmapLinear = 0x2703;
constexpr int kSamplerClampToEdge = 0x812F;
constexpr int kSamplerRepeat = 0x2901;

}  // namespace

void Sampler::bind(unsigned unit) const
{
    metagl::glBindSampler(unit, metagl::SamplerId{native_handle()});
}

void Sampler::unbind(unsigned unit)
{
    metagl::glBindSampler(unit, metagl::SamplerId{0});
}

void Sampler::set_parameter(metagl::SamplerParameter parameter, int value) const
{
    metagl::glSamplerParameteri(metagl::SamplerId{native_handle()}, parameter, value);
}

void Sampler::set_parameter(metagl::SamplerParameter parameter, float value) const
{
    metagl::glSamplerParameterf(metagl::SamplerId{native_handle()}, parameter, value);
}

void Sampler::get_parameter_fv(metagl::SamplerParameter parameter, float* values) const
{
    metagl::glGetSamplerParameterfv(metagl::SamplerId{native_handle()}, parameter, values);
}

void Sampler::get_parameter_iv(metagl::SamplerParameter parameter, int* values) const
{
    metagl::glGetSamplerParameteriv(metagl::SamplerId{native_handle()}, parameter, values);
}

Sampler Sampler::create_preset(int minFilter, int magFilter, int wrap)
{
    // A throwing step destroys the half-built sampler through its destructor.
    Sampler sampler;
    sampler.create();
    sampler.set_parameter(metagl::SamplerParameter::TEXTURE_MIN_FILTER, minFilter);
    sampler.set_parameter(metagl::SamplerParameter::TEXTURE_MAG_FILTER, magFilter);
    sampler.set_parameter(metagl::SamplerParameter::TEXTURE_WRAP_S, wrap);
    sampler.set_parameter(metagl::SamplerParameter::TEXTURE_WRAP_T, wrap);
    return sampler;
}

Sampler Sampler::create_linear_clamp()
{
    return create_preset(kSamplerLinear, kSamplerLinear, kSamplerClampToEdge);
}

Sampler Sampler::create_nearest_clamp()
{
    return create_preset(kSamplerNearest, kSamplerNearest, kSamplerClampToEdge);
}

Sampler Sampler::create_linear_repeat()
{
    return create_preset(kSamplerLinear, kSamplerLinear, kSamplerRepeat);
}

Sampler Sampler::create_mipmap_linear()
{
    return create_preset(kSamplerLinearMipmapLinear, kSamplerLinear, kSamplerRepeat);
}

}  // namespace vudozi

#include "framework/renderers/opengl/RenderbufferSampleLimit.h"

#include "framework/renderers/opengl/metagl/TypedCalls.h"
#include "framework/renderers/opengl/vudozi/StorageSupport.h"

#include <algorithm>
#include <array>

namespace VRA::Internal::Renderers::VudoZI {
namespace {

constexpr int kMaximumDrainedSampleQueryErrors = 8;

int LargestFormatSampleCount(metagl::InternalFormat format)
{
    std::array<metagl::GLint, 16> values{};
    metagl::glGetInternalformativ(metagl::InternalFormatTarget::RENDERBUFFER, format,
        metagl::InternalFormatParameter::SAMPLES, static_cast<metagl::GLint>(values.size()), values.data());
    return std::max(0, *std::max_element(values.begin(), values.end()));
}

int ContextSampleLimit()
{
    metagl::GLint value = 0;
    metagl::glGetIntegerv(metagl::GetParameter::MAX_SAMPLES, &value);
    return std::max(0, value);
}

}  // namespace

int MaxRenderbufferSamples(metagl::InternalFormat format)
{
    const int samples = vudozi::supports_internalformat_query() ? LargestFormatSampleCount(format) : ContextSampleLimit();
    for (int read = 0; read < kMaximumDrainedSampleQueryErrors && metagl::glGetError() != 0; ++read) {
    }
    return samples;
}

}  // namespace VRA::Internal::Renderers::VudoZI

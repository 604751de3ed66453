// Shader bytecode parsing through every profile name the translator knows.
// Input: a profile byte, an option byte (bit 0: a caller swizzle, bit 1: a
// sampler map), then the bytecode.
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRequire.h"
#include "framework/shader_translator/vrashader.h"

#include <cstring>
#include <vector>

namespace {

using VRA::Fuzz::requireThat;

const char* const profileNames[] = {"bytecode", "hlsl", "glsl", "spirv", "glsles3", "glsl120",
                                    "glsles", "glspirv", "nv2", "arb1"};

void checkErrors(const VRASHADER_parseData* data, size_t length)
{
    for (int i = 0; i < data->error_count; ++i) {
        const int position = data->errors[i].error_position;
        requireThat(data->errors[i].error != nullptr);
        // A token's offset (the end itself for truncation), or a reserved negative.
        requireThat(position >= -3 && (position < 0 || static_cast<size_t>(position) <= length));
    }
}

bool isGlslProfile(const char* profile)
{
    return std::strncmp(profile, "glsl", 4) == 0;
}

// A translated GLSL program is one terminated text that starts with its version line.
void checkGlslSuccess(const VRASHADER_parseData* data)
{
    requireThat(data->output != nullptr && data->output_len > 0);
    requireThat(std::strlen(data->output) == static_cast<size_t>(data->output_len));
    requireThat(std::strncmp(data->output, "#version ", 9) == 0);
}

void checkSuccess(const VRASHADER_parseData* data, const char* profile, const std::vector<unsigned char>& shader)
{
    if (data->error_count != 0) {
        return;
    }
    if (isGlslProfile(profile)) {
        checkGlslSuccess(data);
        return;
    }
    if (std::strcmp(profile, "bytecode") != 0) {
        return;
    }
    // The bytecode profile's output is the shader through its END token.
    requireThat(data->output != nullptr);
    requireThat(static_cast<size_t>(data->output_len) <= shader.size());
    requireThat(std::memcmp(data->output, shader.data(), static_cast<size_t>(data->output_len)) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VRA::Fuzz::FuzzInput input(data, size);
    const char* profile = profileNames[input.takeByte() % (sizeof(profileNames) / sizeof(profileNames[0]))];
    const std::uint8_t options = input.takeByte();
    const std::string rest = input.takeRest();
    const std::vector<unsigned char> shader(rest.begin(), rest.end());

    const VRASHADER_swizzle swizzle{VRASHADER_USAGE_TEXCOORD, 0, {2, 1, 0, 3}};
    const VRASHADER_samplerMap samplerMap{0, VRASHADER_SAMPLER_CUBE};
    const bool withSwizzle = (options & 1) != 0;
    const bool withSamplerMap = (options & 2) != 0;
    const VRASHADER_parseData* parsed =
        VRASHADER_parse(profile, nullptr, shader.empty() ? nullptr : shader.data(),
                        static_cast<unsigned int>(shader.size()), withSwizzle ? &swizzle : nullptr, withSwizzle ? 1 : 0,
                        withSamplerMap ? &samplerMap : nullptr, withSamplerMap ? 1 : 0, nullptr, nullptr, nullptr);
    requireThat(parsed != nullptr);
    checkErrors(parsed, shader.size());
    checkSuccess(parsed, profile, shader);
    VRASHADER_freeParseData(parsed);
    return 0;
}

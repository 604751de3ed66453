#include "framework/renderers/opengl/CompiledEffectFlippedSources.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using VRA::Internal::Renderers::VudoZI::CompiledEffectFlippedSources;
namespace gl = metagl;

TEST(FlippedCopyStorage, CopiesKeepTheTargetStorageAndRefuseFormatsTargetsCannotHold)
{
    struct Case {
        const char* name;
        int surfaceFormat;
        std::optional<gl::InternalFormat> expected;
    };
    const Case cases[] = {
        {"Color", 0, gl::InternalFormat::RGBA8},
        {"Bgr565 is held as Color", 1, gl::InternalFormat::RGBA8},
        {"Rgba1010102", 9, gl::InternalFormat::RGB10_A2},
        {"Single", 13, gl::InternalFormat::R32F},
        {"HdrBlendable", 19, gl::InternalFormat::RGBA16F},
        {"Dxt1", 4, std::nullopt},
        {"Alpha8", 12, std::nullopt},
        {"past the last format", 20, std::nullopt},
        {"negative", -1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto storage = CompiledEffectFlippedSources::StorageFor(c.surfaceFormat);
        ASSERT_EQ(storage.has_value(), c.expected.has_value());
        if (storage) {
            EXPECT_EQ(storage->internalFormat, *c.expected);
        }
    }
}

}  // namespace

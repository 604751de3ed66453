#include "framework/graphics/Effect.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/tests/DeviceTestSupport.h"
#include "framework/graphics/tests/EffectTestSupport.h"
#include "runtime/ArgumentException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using namespace Microsoft::Xna::Framework::Graphics;
using VraTest::RecordingEffectRuntime;

// The smallest structurally valid effect: one technique of one pass.
std::vector<std::uint8_t> smallestEffect()
{
    const std::uint32_t words[] = {0xFEFF0901u, 4, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    std::vector<std::uint8_t> bytes;
    for (const std::uint32_t w : words) {
        for (int b = 0; b < 4; ++b) {
            bytes.push_back(static_cast<std::uint8_t>(w >> (8 * b)));
        }
    }
    return bytes;
}

class EffectBytecodeFixture : public VraTest::DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        device = MakeDevice();
    }

    template <typename Exception>
    void ExpectRefused(const std::vector<std::uint8_t>& bytes, const char* message, const char* paramName = nullptr)
    {
        try {
            Effect effect(*device, bytes);
            ADD_FAILURE() << "no exception for: " << message;
        } catch (const Exception& error) {
            // The runtime appends the parameter name to the message.
            EXPECT_EQ(error.getMessageProperty().rfind(message, 0), 0u) << error.getMessageProperty();
            if constexpr (std::is_base_of_v<System::ArgumentException, Exception>) {
                EXPECT_EQ(error.getParamNameProperty(), paramName != nullptr ? paramName : "");
            }
        }
    }

    std::unique_ptr<GraphicsDevice> device;
};

TEST_F(EffectBytecodeFixture, BadInputIsRefusedBeforeTheRenderer)
{
    const char* const structural =
        "Compiled effect bytecode does not contain a structurally valid XNA Direct3D 9 Effect Framework header.";
    ExpectRefused<System::ArgumentException>({}, "Compiled effect bytecode must not be empty.", "effectCode");
    ExpectRefused<System::ArgumentException>({1, 2, 3}, structural, "effectCode");
    std::vector<std::uint8_t> mgfx = {'M', 'G', 'F', 'X', 0xFF};
    ExpectRefused<System::NotSupportedException>(
        mgfx, "The supplied bytes are an MGFX effect. Effect(GraphicsDevice, byte[]) currently accepts XNA Direct3D 9 "
              "Effect Framework bytecode (.fxb/XNB), not the distinct MGFX container format.");
    std::vector<std::uint8_t> broken = smallestEffect();
    broken[16] = 0;  // no technique
    ExpectRefused<System::ArgumentException>(broken, structural, "effectCode");
}

TEST_F(EffectBytecodeFixture, SizeLimitIsSixtyFourMebibytes)
{
    std::vector<std::uint8_t> atLimit(64u * 1024 * 1024, 0);
    ExpectRefused<System::ArgumentException>(
        atLimit, "Compiled effect bytecode does not contain a structurally valid XNA Direct3D 9 Effect Framework header.",
        "effectCode");
    atLimit.push_back(0);
    ExpectRefused<System::ArgumentException>(atLimit, "Compiled effect bytecode exceeds VRA's 64 MiB safety limit.",
                                             "effectCode");
}

TEST_F(EffectBytecodeFixture, RendererAnswersDecideTheOutcome)
{
    ExpectRefused<System::NotSupportedException>(
        smallestEffect(), "The active graphics renderer does not support compiled XNA Effect Framework bytecode "
                          "(GraphicsCapability::CompiledEffects is false).");
    renderer_->compiledEffects = true;
    ExpectRefused<System::InvalidOperationException>(
        smallestEffect(),
        "The active graphics renderer advertised compiled effects but failed to create a compiled-effect runtime.");
    renderer_->createCompiledEffect = []() -> std::unique_ptr<VRA::Internal::Renderers::ICompiledEffectRuntime> {
        throw std::runtime_error("translator said no");
    };
    ExpectRefused<System::InvalidOperationException>(smallestEffect(), "translator said no");

    std::size_t seenLength = 0;
    renderer_->createCompiledEffect = [&]() -> std::unique_ptr<VRA::Internal::Renderers::ICompiledEffectRuntime> {
        seenLength = renderer_->lastCompiledEffectLength;
        VRA::Internal::Renderers::CompiledEffectDescription description;
        description.techniques.push_back(VraTest::DescribeTechnique("Only", 1));
        return std::make_unique<RecordingEffectRuntime>(std::move(description));
    };
    Effect effect(*device, smallestEffect());
    EXPECT_EQ(seenLength, smallestEffect().size()) << "the renderer gets the whole input";
    ASSERT_NE(effect.getCurrentTechniqueProperty(), nullptr);
    EXPECT_EQ(effect.getCurrentTechniqueProperty()->getNameProperty(), "Only");
}

}  // namespace

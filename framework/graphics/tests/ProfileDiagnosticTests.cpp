#include "framework/graphics/ProfileDiagnostic.h"

#include "runtime/NotSupportedException.h"

#include <gtest/gtest.h>

using Microsoft::Xna::Framework::Graphics::GraphicsProfile;
using Microsoft::Xna::Framework::Graphics::SurfaceFormat;
using namespace VRA::Internal::Graphics;

namespace {

TEST(ProfileDiagnostic, NamesReachAndCountsEveryOtherProfileAsHiDef)
{
    const char* rule = "supports a maximum vertex stride of 255.";
    EXPECT_EQ(ProfileDiagnostic(GraphicsProfile::Reach, rule),
        "XNA Framework Reach profile supports a maximum vertex stride of 255.");
    EXPECT_EQ(ProfileDiagnostic(static_cast<GraphicsProfile>(5), rule),
        "XNA Framework HiDef profile supports a maximum vertex stride of 255.");
}

TEST(ProfileDiagnostic, FormatNames)
{
    struct Case {
        int format;
        const char* name;
    };
    for (const Case c : {Case{0, "Color"}, Case{4, "Dxt1"}, Case{9, "Rgba1010102"}, Case{19, "HdrBlendable"},
             Case{20, "20"}, Case{-3, "-3"}}) {
        EXPECT_EQ(ProfileFormatName(static_cast<SurfaceFormat>(c.format)), c.name);
    }
}

TEST(ProfileDiagnostic, SeparateAlphaBlendRefusal)
{
    try {
        ThrowSeparateAlphaBlendNotSupported(GraphicsProfile::Reach, "ColorSourceBlend", "AlphaSourceBlend");
        FAIL();
    } catch (const System::NotSupportedException& e) {
        EXPECT_EQ(e.getMessageProperty(),
            "XNA Framework Reach profile does not support separate alpha blend. BlendState.ColorSourceBlend and "
            "AlphaSourceBlend must be set to the same value.");
    }
}

}  // namespace

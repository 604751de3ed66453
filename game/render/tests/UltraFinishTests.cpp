#include "game/render/GlslPreamble.h"
#include "game/render/PostProcess.h"
#include "game/render/UltraFinishProgramTexts.h"
#include "testsupport/GlslangValidator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using OmbrixDravlin::Game::GlslPreamble;
using OmbrixDravlin::Game::PostProcess;
namespace UltraTexts = OmbrixDravlin::Game::UltraFinishProgramTexts;

TEST(UltraFinishProgramTextsTest, EveryPassCompilesAndLinksInBothDialects)
{
    struct Case {
        const char* name;
        std::string fragment;
    };
    const std::vector<Case> cases = {
        {"luminance", UltraTexts::LuminanceFragment()},
        {"reduction", UltraTexts::ReductionFragment()},
        {"adaptation", UltraTexts::AdaptationFragment()},
        {"bright", UltraTexts::BrightFragment()},
        {"down", UltraTexts::DownFragment()},
        {"up", UltraTexts::UpFragment()},
        {"tonemap", UltraTexts::TonemapFragment()},
        {"occlusion", UltraTexts::OcclusionFragment()},
        {"occlusion blur", UltraTexts::OcclusionBlurFragment()},
        {"reflection", UltraTexts::ReflectionFragment()},
        {"fog", UltraTexts::FogFragment()},
        {"temporal", UltraTexts::TemporalFragment()},
        {"lens", UltraTexts::LensFragment()},
    };
    for (int dialect : {1, 2}) {
        const std::string preamble = GlslPreamble(dialect);
        for (const Case& c : cases) {
            EXPECT_EQ(VraTest::GlslangValidator::Errors(
                          {{preamble + "invariant gl_Position;\n" + PostProcess::PostVertexSource(), "vert"},
                              {preamble + c.fragment, "frag"}},
                          true),
                "")
                << c.name << ", dialect " << dialect;
        }
    }
}

} // namespace

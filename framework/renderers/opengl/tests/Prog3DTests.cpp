#include "framework/renderers/opengl/Prog3D.h"

#include "framework/renderers/opengl/testsupport/RecordingGl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

using VRA::Internal::Renderers::VudoZI::Prog3D;
using VraTest::CountOf;

class Prog3DTest : public VraTest::RecordingGlTest {
protected:
    void SetUp() override { Load(); }

    [[nodiscard]] static std::size_t UniformCalls()
    {
        std::size_t total = 0;
        for (const char* name : {"glUniform1f", "glUniform2f", "glUniform3f", "glUniform4f", "glUniform1i",
                 "glUniform4fv", "glUniformMatrix3fv", "glUniformMatrix4fv"}) {
            total += CountOf(name);
        }
        return total;
    }

    Prog3D program;
};

TEST_F(Prog3DTest, SecondWriteIsSentOnlyWhenItsBitsOrKindDiffer)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void(Prog3D&)> first;
        std::function<void(Prog3D&)> second;
        std::size_t sent;
    };
    const std::vector<Case> cases = {
        {"same vec4", [](Prog3D& p) { p.SetUniform(3, 1.0f, 2.0f, 3.0f, 4.0f); },
            [](Prog3D& p) { p.SetUniform(3, 1.0f, 2.0f, 3.0f, 4.0f); }, 1},
        {"one component changed", [](Prog3D& p) { p.SetUniform(3, 1.0f, 2.0f, 3.0f, 4.0f); },
            [](Prog3D& p) { p.SetUniform(3, 1.0f, 2.0f, 3.0f, 5.0f); }, 2},
        {"vec3 after vec4 with the same leading values", [](Prog3D& p) { p.SetUniform(3, 1.0f, 2.0f, 3.0f, 4.0f); },
            [](Prog3D& p) { p.SetUniform(3, 1.0f, 2.0f, 3.0f); }, 2},
        {"zero after negative zero", [](Prog3D& p) { p.SetUniform(3, -0.0f); },
            [](Prog3D& p) { p.SetUniform(3, 0.0f); }, 2},
        {"the same NaN", [nan](Prog3D& p) { p.SetUniform(3, nan); }, [nan](Prog3D& p) { p.SetUniform(3, nan); }, 1},
        {"int after float of the same bits", [](Prog3D& p) { p.SetUniform(3, 0.0f); },
            [](Prog3D& p) { p.SetUniform(3, 0); }, 2},
        {"negative location", [](Prog3D& p) { p.SetUniform(-1, 1.0f); }, [](Prog3D& p) { p.SetUniform(-1, 1.0f); }, 0},
        {"location past the cache", [](Prog3D& p) { p.SetUniform(2000, 1.0f); },
            [](Prog3D& p) { p.SetUniform(2000, 1.0f); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Prog3D fresh;
        ClearCalls();
        c.first(fresh);
        c.second(fresh);
        EXPECT_EQ(UniformCalls(), c.sent);
        EXPECT_EQ(fresh.UploadCount(), c.sent);
    }
}

TEST_F(Prog3DTest, ArraysAreComparedWhole)
{
    std::vector<float> bones(72 * 12, 0.5f);
    program.SetUniformVector4Array(7, 0, bones.data());
    EXPECT_EQ(CountOf("glUniform4fv"), 0u);

    program.SetUniformVector4Array(7, 216, bones.data());
    program.SetUniformVector4Array(7, 216, bones.data());
    EXPECT_EQ(CountOf("glUniform4fv"), 1u);

    bones.back() = 0.25f;
    program.SetUniformVector4Array(7, 216, bones.data());
    // Fewer rows than before is a change even when they match.
    program.SetUniformVector4Array(7, 3, bones.data());
    EXPECT_EQ(CountOf("glUniform4fv"), 3u);

    const std::vector<float> matrices(4 * 16, 1.0f);
    program.SetUniformMatrix4Array(9, 4, matrices.data());
    program.SetUniformMatrix4Array(9, 4, matrices.data());
    ASSERT_EQ(CountOf("glUniformMatrix4fv"), 1u);
    // One call for the whole array.
    EXPECT_EQ(VraTest::CallsNamed({"glUniformMatrix4fv"})[0].args[1], 4.0);
    EXPECT_EQ(program.UploadCount(), 4u);
}

TEST_F(Prog3DTest, ContextLossForgetsTheValuesButNotTheCount)
{
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    program.SetUniformMatrix4(0, identity);
    program.SetUniform(1, 2.0f);
    program.ForgetAfterContextLoss();
    EXPECT_FALSE(program.ready);
    program.SetUniformMatrix4(0, identity);
    program.SetUniform(1, 2.0f);
    EXPECT_EQ(UniformCalls(), 4u);
    EXPECT_EQ(program.UploadCount(), 4u);
}

}  // namespace

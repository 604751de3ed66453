#include "framework/renderers/opengl/VudoZITextureBindingState.h"
#include "framework/renderers/opengl/VudoZITrackedTexture.h"

#include "framework/renderers/opengl/metagl/TextureUnitToken.h"
#include "framework/renderers/opengl/testsupport/RecordingGl.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace {

using metagl::TextureTarget;
using metagl::texture_unit;
using VRA::Internal::Renderers::VudoZI::VudoZITextureBindingState;
using VRA::Internal::Renderers::VudoZI::VudoZITrackedTexture;
using VraTest::CountOf;
using VraTest::Recorded;

class TextureBindingTest : public VraTest::RecordingGlTest {
protected:
    TextureBindingTest() { Load(); }

    std::shared_ptr<VudoZITextureBindingState> state = std::make_shared<VudoZITextureBindingState>();
};

TEST_F(TextureBindingTest, RepeatedBindIsSkipped)
{
    state->Bind(texture_unit(3), TextureTarget::TEXTURE_2D, 5);
    state->Bind(texture_unit(3), TextureTarget::TEXTURE_2D, 5);
    EXPECT_EQ(1u, CountOf("glBindTexture"));
    EXPECT_EQ(1u, CountOf("glActiveTexture"));
    EXPECT_EQ(1u, state->BindCount());

    state->Bind(texture_unit(3), TextureTarget::TEXTURE_CUBE_MAP, 5);
    state->Bind(texture_unit(4), TextureTarget::TEXTURE_2D, 5);
    state->Bind(texture_unit(3), TextureTarget::TEXTURE_2D, 0);
    state->Bind(texture_unit(3), TextureTarget::TEXTURE_2D, 0);
    EXPECT_EQ(4u, CountOf("glBindTexture"));
}

TEST_F(TextureBindingTest, ActiveUnitIsSelectedOnlyWhenItChangesOrIsUnknown)
{
    struct Step {
        const char* name;
        std::function<void()> run;
        std::size_t activations;
    };
    const std::vector<Step> steps = {
        {"first bind selects", [&] { state->Bind(texture_unit(2), TextureTarget::TEXTURE_2D, 5); }, 1},
        {"other target, same unit", [&] { state->Bind(texture_unit(2), TextureTarget::TEXTURE_CUBE_MAP, 6); }, 0},
        {"other unit", [&] { state->Bind(texture_unit(0), TextureTarget::TEXTURE_2D, 7); }, 1},
        {"activating the active unit", [&] { state->Activate(texture_unit(0)); }, 0},
        {"after an untracked bind the unit is unknown",
            [&] {
                state->UntrackedBindSent();
                state->Bind(texture_unit(0), TextureTarget::TEXTURE_2D, 7);
            },
            1},
        {"after invalidation too",
            [&] {
                state->Invalidate();
                state->Activate(texture_unit(0));
            },
            1},
        {"a unit outside the record", [&] { state->Bind(texture_unit(25), TextureTarget::TEXTURE_2D, 8); }, 1},
        {"and back", [&] { state->Bind(texture_unit(0), TextureTarget::TEXTURE_2D, 7); }, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        ClearCalls();
        step.run();
        EXPECT_EQ(step.activations, CountOf("glActiveTexture"));
    }
}

TEST_F(TextureBindingTest, UntrackedUnitsAndTargetsClearTheRecord)
{
    struct UntrackedCase {
        metagl::TextureUnit unit;
        TextureTarget target;
    };
    for (const UntrackedCase& c : {UntrackedCase{texture_unit(20), TextureTarget::TEXTURE_2D},
             UntrackedCase{texture_unit(0), TextureTarget::TEXTURE_2D_ARRAY}}) {
        ClearCalls();
        state->Invalidate();
        const std::uint64_t before = state->BindCount();
        state->Bind(texture_unit(1), TextureTarget::TEXTURE_3D, 8);
        state->Bind(c.unit, c.target, 9);
        state->Bind(c.unit, c.target, 9);
        state->Bind(texture_unit(1), TextureTarget::TEXTURE_3D, 8);
        EXPECT_EQ(4u, CountOf("glBindTexture"));
        EXPECT_EQ(before + 4, state->BindCount());
    }
}

TEST_F(TextureBindingTest, ForgetAndUntrackedBinds)
{
    state->Bind(texture_unit(0), TextureTarget::TEXTURE_2D, 6);
    state->Bind(texture_unit(2), TextureTarget::TEXTURE_2D, 6);
    state->Forget(0);
    state->Bind(texture_unit(0), TextureTarget::TEXTURE_2D, 6);
    EXPECT_EQ(2u, CountOf("glBindTexture"));
    state->Forget(6);
    state->Bind(texture_unit(2), TextureTarget::TEXTURE_2D, 6);
    EXPECT_EQ(3u, CountOf("glBindTexture"));

    state->UntrackedBindSent();
    EXPECT_EQ(4u, state->BindCount());
    state->Bind(texture_unit(2), TextureTarget::TEXTURE_2D, 6);
    EXPECT_EQ(4u, CountOf("glBindTexture"));
    state->Invalidate();
    EXPECT_EQ(5u, state->BindCount());
}

TEST_F(TextureBindingTest, DestroyedTextureNameIsBoundAgainWhenReused)
{
    VudoZITrackedTexture first(state);
    first.create();
    const unsigned name = first.native_handle();
    first.active_bind(texture_unit(1));
    first.destroy();
    // A fresh texture that GL hands the same name.
    Recorded().nextName = name;
    VudoZITrackedTexture second(state);
    second.create();
    ASSERT_EQ(name, second.native_handle());
    second.active_bind(texture_unit(1));
    EXPECT_EQ(2u, CountOf("glBindTexture"));
}

TEST_F(TextureBindingTest, TrackedUploadReportsItsOwnBind)
{
    VudoZITrackedTexture texture(state);
    texture.create();
    texture.bind(TextureTarget::TEXTURE_2D);
    const std::array<unsigned char, 4> pixel{};
    texture.set_image_2d(TextureTarget::TEXTURE_2D, 0, 1, 1, pixel.data());
    EXPECT_EQ(2u, state->BindCount());
    texture.bind(TextureTarget::TEXTURE_2D);
    EXPECT_EQ(3u, CountOf("glBindTexture"));
}

TEST_F(TextureBindingTest, LossAndMovesClearTheNamesTheyDrop)
{
    VudoZITrackedTexture lost(state);
    lost.create();
    lost.bind(TextureTarget::TEXTURE_2D);
    lost.reset_handle_no_gl();
    EXPECT_EQ(0u, CountOf("glDeleteTextures"));

    VudoZITrackedTexture source(state);
    source.create();
    VudoZITrackedTexture target(state);
    target.create();
    target.bind(TextureTarget::TEXTURE_2D);
    const unsigned dropped = target.native_handle();
    target = std::move(source);
    EXPECT_EQ(1u, CountOf("glDeleteTextures"));
    EXPECT_EQ(nullptr, source.BindingState());  // NOLINT(bugprone-use-after-move): moved-from state is specified
    Recorded().nextName = dropped;
    VudoZITrackedTexture reused(state);
    reused.create();
    reused.bind(TextureTarget::TEXTURE_2D);
    EXPECT_EQ(3u, CountOf("glBindTexture"));
}

TEST_F(TextureBindingTest, WithoutARecordItBindsLikeAPlainTexture)
{
    VudoZITrackedTexture texture(nullptr);
    texture.create();
    texture.bind(TextureTarget::TEXTURE_2D);
    texture.bind(TextureTarget::TEXTURE_2D);
    EXPECT_EQ(2u, CountOf("glBindTexture"));
    texture.SetBindingState(state);
    texture.bind(TextureTarget::TEXTURE_2D);
    texture.bind(TextureTarget::TEXTURE_2D);
    EXPECT_EQ(3u, CountOf("glBindTexture"));
}

}  // namespace

#include "framework/shader_translator/tests/RuntimeBackend.h"
#include "framework/shader_translator/tests/RuntimeEffects.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using VraShaderTest::DrawingEffectLayout;
using VraShaderTest::OwnedEffect;
using VraShaderTest::RuntimeBackend;
using VraShaderTest::SelectorEffectLayout;
using BoundShaderPair = std::pair<void*, void*>;

std::vector<float> runtimeIdentity()
{
    std::vector<float> identity(16, 0.0f);
    for (int i = 0; i < 4; ++i) {
        identity[i * 5] = 1.0f;
    }
    return identity;
}

TEST(EffectRuntime, TechniquesAreChosenOnlyAmongTheEffectsOwn)
{
    RuntimeBackend backend;
    const OwnedEffect effect(VraShaderTest::drawingEffectBytes(), backend.context());
    const OwnedEffect other(VraShaderTest::drawingEffectBytes(), backend.context());
    ASSERT_EQ(effect->error_count, 0) << effect.firstError();
    const VRASHADER_effectTechnique* main = &effect->techniques[0];
    const VRASHADER_effectTechnique* second = &effect->techniques[1];

    EXPECT_EQ(VRASHADER_effectFindNextValidTechnique(effect.get(), nullptr), main);
    EXPECT_EQ(VRASHADER_effectFindNextValidTechnique(effect.get(), main), second);
    EXPECT_EQ(VRASHADER_effectFindNextValidTechnique(effect.get(), second), nullptr);
    EXPECT_EQ(VRASHADER_effectFindNextValidTechnique(effect.get(), &other->techniques[0]), nullptr);

    VRASHADER_effectSetTechnique(effect.get(), second);
    EXPECT_EQ(VRASHADER_effectGetCurrentTechnique(effect.get()), second);
    VRASHADER_effectSetTechnique(effect.get(), &other->techniques[0]);
    EXPECT_EQ(VRASHADER_effectGetCurrentTechnique(effect.get()), second);

    for (const VRASHADER_effect* fixed : {&VRASHADER_out_of_mem_effect, &VRASHADER_not_an_effect_effect}) {
        auto* none = const_cast<VRASHADER_effect*>(fixed);
        unsigned int passes = 9;
        VRASHADER_effectBegin(none, &passes, 1, nullptr);
        VRASHADER_effectBeginPass(none, 0);
        VRASHADER_effectEnd(none);
        EXPECT_EQ(passes, 0u);
        EXPECT_EQ(VRASHADER_effectFindNextValidTechnique(none, nullptr), nullptr);
    }
}

TEST(EffectRuntime, PassBindsReportsAndUploads)
{
    RuntimeBackend backend;
    int outsideVertex = 0;
    int outsidePixel = 0;
    backend.boundVertex = &outsideVertex;
    backend.boundPixel = &outsidePixel;
    const OwnedEffect effect(VraShaderTest::drawingEffectBytes(), backend.context());
    ASSERT_EQ(effect->error_count, 0) << effect.firstError();
    void* vertex = effect.handle(DrawingEffectLayout::vertexSlot);
    void* pixel = effect.handle(DrawingEffectLayout::pixelSlot);

    VRASHADER_effectStateChanges changes{};
    unsigned int passes = 0;
    VRASHADER_effectBegin(effect.get(), &passes, 1, &changes);
    ASSERT_EQ(passes, 1u);
    VRASHADER_effectBeginPass(effect.get(), 0);
    EXPECT_EQ(effect->current_pass, 0);
    EXPECT_EQ(backend.binds, (std::vector<BoundShaderPair>{{vertex, pixel}}));
    const VRASHADER_effectPass& pass = effect->techniques[0].passes[0];
    EXPECT_EQ(changes.render_state_changes, pass.states);
    EXPECT_EQ(changes.render_state_change_count, 3u);
    ASSERT_EQ(changes.sampler_state_change_count, 1u);
    EXPECT_STREQ(changes.sampler_state_changes[0].sampler_name, "DiffuseSampler");
    EXPECT_EQ(changes.sampler_state_changes[0].sampler_register, 0u);
    EXPECT_EQ(changes.sampler_state_changes[0].sampler_states,
              effect->params[DrawingEffectLayout::samplerParameter].value.valuesSS);
    EXPECT_EQ(changes.vertex_sampler_state_change_count, 0u);
    EXPECT_EQ(std::vector<float>(backend.vertexFloats.begin(), backend.vertexFloats.begin() + 16), runtimeIdentity());
    EXPECT_EQ(backend.maps, 1);
    EXPECT_EQ(backend.unmaps, 1);

    std::vector<float> doubled = runtimeIdentity();
    doubled[0] = 2.0f;
    effect.setFloats("World", doubled);
    effect.setFloats("World", {7.0f, 7.0f}, 60);  // past the 16 floats: ignored
    effect.setFloats("NoSuchParameter", {7.0f});
    VRASHADER_effectCommitChanges(effect.get());
    EXPECT_EQ(std::vector<float>(backend.vertexFloats.begin(), backend.vertexFloats.begin() + 16), doubled);
    EXPECT_EQ(backend.binds.size(), 1u) << "commit binds only for selectors";

    VRASHADER_effectEndPass(effect.get());
    EXPECT_EQ(effect->current_pass, -1);
    VRASHADER_effectEnd(effect.get());
    EXPECT_EQ(backend.binds.back(), (BoundShaderPair{&outsideVertex, &outsidePixel}));
    EXPECT_EQ(effect->state_changes, nullptr);

    // Without the save flag, End leaves the pass's shaders bound.
    VRASHADER_effectBegin(effect.get(), &passes, 0, &changes);
    VRASHADER_effectBeginPass(effect.get(), 0);
    VRASHADER_effectEndPass(effect.get());
    VRASHADER_effectEnd(effect.get());
    EXPECT_EQ(backend.binds.back(), (BoundShaderPair{vertex, pixel}));
}

TEST(EffectRuntime, PassIndexOutsideTheTechniqueIsIgnored)
{
    RuntimeBackend backend;
    const OwnedEffect effect(VraShaderTest::drawingEffectBytes(), backend.context());
    VRASHADER_effectStateChanges changes{};
    unsigned int passes = 0;
    VRASHADER_effectBeginPass(effect.get(), 0);  // before Begin
    VRASHADER_effectBegin(effect.get(), &passes, 0, &changes);
    VRASHADER_effectBeginPass(effect.get(), passes);
    EXPECT_TRUE(backend.binds.empty());
    EXPECT_EQ(effect->current_pass, -1);
    EXPECT_EQ(changes.render_state_changes, nullptr);
}

TEST(EffectRuntime, SelectorChoosesTheShaderAtCommit)
{
    RuntimeBackend backend;
    const OwnedEffect effect(VraShaderTest::selectorEffectBytes(1.0f), backend.context());
    ASSERT_EQ(effect->error_count, 0) << effect.firstError();
    void* first = effect.handle(SelectorEffectLayout::firstShaderSlot);
    void* second = effect.handle(SelectorEffectLayout::firstShaderSlot + 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    VRASHADER_effectStateChanges changes{};
    unsigned int passes = 0;
    VRASHADER_effectBegin(effect.get(), &passes, 0, &changes);
    VRASHADER_effectBeginPass(effect.get(), 0);
    // Only commit's bind: BeginPass does not bind a selector's stage itself.
    EXPECT_EQ(backend.binds, (std::vector<BoundShaderPair>{{second, nullptr}}));
    EXPECT_EQ(effect->current_vert_raw, &effect->objects[SelectorEffectLayout::selectorSlot].shader);

    struct Case {
        float index;
        void* bound;  // null: nothing bound or uploaded
    };
    const Case cases[] = {{0.0f, first}, {1.9f, second}, {-1.0f, nullptr}, {2.0f, nullptr}};
    for (const Case& c : cases) {
        const size_t binds = backend.binds.size();
        const int maps = backend.maps;
        effect.setFloats("Index", {c.index});
        VRASHADER_effectCommitChanges(effect.get());
        if (c.bound == nullptr) {
            EXPECT_EQ(backend.binds.size(), binds) << c.index;
            EXPECT_EQ(backend.maps, maps) << c.index;
        } else {
            ASSERT_EQ(backend.binds.size(), binds + 1) << c.index;
            EXPECT_EQ(backend.binds.back().first, c.bound) << c.index;
            EXPECT_EQ(backend.maps, maps + 1) << c.index;
        }
    }
    VRASHADER_effectEnd(effect.get());
}

}  // namespace

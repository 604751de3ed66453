#include "framework/shader_translator/tests/RecordingAllocator.h"
#include "framework/shader_translator/tests/RuntimeBackend.h"
#include "framework/shader_translator/tests/RuntimeEffects.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using VraShaderTest::DrawingEffectLayout;
using VraShaderTest::OwnedEffect;
using VraShaderTest::RecordingAllocator;
using VraShaderTest::RuntimeBackend;
using VraShaderTest::SelectorEffectLayout;

std::vector<float> worldOf(const VRASHADER_effect* effect)
{
    const VRASHADER_effectValue& world = effect->params[DrawingEffectLayout::worldParameter].value;
    return std::vector<float>(world.valuesF, world.valuesF + world.value_count);
}

void runFirstPass(VRASHADER_effect* effect)
{
    VRASHADER_effectStateChanges changes{};
    unsigned int passes = 0;
    VRASHADER_effectBegin(effect, &passes, 0, &changes);
    VRASHADER_effectBeginPass(effect, 0);
    VRASHADER_effectEndPass(effect);
    VRASHADER_effectEnd(effect);
}

TEST(EffectClone, NothingToCloneGivesNull)
{
    EXPECT_EQ(VRASHADER_cloneEffect(nullptr), nullptr);
    for (const VRASHADER_effect* fixed : {&VRASHADER_out_of_mem_effect, &VRASHADER_need_a_backend_effect,
                                          &VRASHADER_unexpected_eof_effect, &VRASHADER_not_an_effect_effect}) {
        EXPECT_EQ(VRASHADER_cloneEffect(fixed), nullptr);
    }
}

TEST(EffectClone, CloneOwnsItsValuesAndSharesItsShaders)
{
    RuntimeBackend backend;
    const OwnedEffect source(VraShaderTest::drawingEffectBytes(), backend.context());
    ASSERT_EQ(source->error_count, 0) << source.firstError();
    VRASHADER_effectSetTechnique(source.get(), &source->techniques[1]);
    const std::vector<float> sourceWorld = worldOf(source.get());
    {
        const OwnedEffect clone(VRASHADER_cloneEffect(source.get()));
        ASSERT_NE(clone.get(), nullptr);
        EXPECT_EQ(backend.addRefs, 2);
        EXPECT_EQ(clone->current_technique, &clone->techniques[1]);
        EXPECT_EQ(clone->current_pass, -1);
        EXPECT_STREQ(clone->techniques[0].passes[0].name, "P0");
        EXPECT_EQ(clone.handle(DrawingEffectLayout::vertexSlot), source.handle(DrawingEffectLayout::vertexSlot));

        const VRASHADER_effectShader& pixel = clone->objects[DrawingEffectLayout::pixelSlot].shader;
        const VRASHADER_effectValue& sampler = clone->params[DrawingEffectLayout::samplerParameter].value;
        ASSERT_EQ(pixel.sampler_count, 1u);
        EXPECT_EQ(pixel.samplers[0].sampler_name, sampler.name);
        EXPECT_EQ(pixel.samplers[0].sampler_states, sampler.valuesSS);
        EXPECT_EQ(pixel.samplers[0].sampler_register, 0u);
        ASSERT_EQ(sampler.value_count, 1u);
        // The texture object behind the sampler keeps the name that finds its texture parameter.
        const int textureSlot = sampler.valuesSS[0].value.valuesI[0];
        EXPECT_STREQ(clone->objects[textureSlot].mapping.name, "Diffuse");
        EXPECT_NE(clone->objects[textureSlot].mapping.name, source->objects[textureSlot].mapping.name);

        std::vector<float> scaled(16, 3.0f);
        clone.setFloats("World", scaled);
        EXPECT_EQ(worldOf(clone.get()), scaled);
        EXPECT_EQ(worldOf(source.get()), sourceWorld);

        VRASHADER_effectSetTechnique(clone.get(), &clone->techniques[0]);
        runFirstPass(clone.get());
        EXPECT_EQ(std::vector<float>(backend.vertexFloats.begin(), backend.vertexFloats.begin() + 16), scaled);
    }
    // The clone's release left the source's shaders alive.
    EXPECT_EQ(backend.live, 2);
    VRASHADER_effectSetTechnique(source.get(), &source->techniques[0]);
    runFirstPass(source.get());
    EXPECT_EQ(std::vector<float>(backend.vertexFloats.begin(), backend.vertexFloats.begin() + 16), sourceWorld);
}

TEST(EffectClone, SourceDeletedFirstLeavesTheCloneWorking)
{
    RuntimeBackend backend;
    auto source = std::make_unique<OwnedEffect>(VraShaderTest::selectorEffectBytes(0.0f), backend.context());
    ASSERT_EQ((*source)->error_count, 0) << source->firstError();
    const OwnedEffect clone(VRASHADER_cloneEffect(source->get()));
    ASSERT_NE(clone.get(), nullptr);
    const VRASHADER_effectShader& selector = clone->objects[SelectorEffectLayout::selectorSlot].shader;
    ASSERT_EQ(selector.is_preshader, 1u);
    EXPECT_NE(selector.preshader, (*source)->objects[SelectorEffectLayout::selectorSlot].shader.preshader);
    void* second = clone.handle(SelectorEffectLayout::firstShaderSlot + 1);
    source.reset();
    EXPECT_EQ(backend.live, 2);

    clone.setFloats("Index", {1.0f});
    runFirstPass(clone.get());
    ASSERT_FALSE(backend.binds.empty());
    EXPECT_EQ(backend.binds.back().first, second);
}

TEST(EffectClone, EveryFailedAllocationReleasesThePartialCopy)
{
    for (const auto& bytes : {VraShaderTest::drawingEffectBytes(), VraShaderTest::selectorEffectBytes(1.0f)}) {
        RecordingAllocator allocator;
        RuntimeBackend backend;
        VRASHADER_effectShaderContext ctx = backend.context();
        ctx.m = RecordingAllocator::allocate;
        ctx.f = RecordingAllocator::release;
        ctx.malloc_data = &allocator;
        const OwnedEffect source(bytes, ctx);
        ASSERT_EQ(source->error_count, 0) << source.firstError();
        const std::set<void*> sourceBlocks = allocator.live;
        const int sourceShaders = backend.live;
        bool cloned = false;
        for (int refused = 0; !cloned && refused < 1000; ++refused) {
            allocator.refuseFrom = static_cast<int>(allocator.requests.size()) + refused;
            VRASHADER_effect* clone = VRASHADER_cloneEffect(source.get());
            cloned = clone != nullptr;
            VRASHADER_deleteEffect(clone);
            EXPECT_EQ(allocator.live, sourceBlocks) << refused;
            EXPECT_EQ(backend.live, sourceShaders) << refused;
        }
        EXPECT_TRUE(cloned);
        allocator.refuseFrom = -1;
    }
}

}  // namespace

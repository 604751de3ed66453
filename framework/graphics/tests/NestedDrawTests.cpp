#include "framework/graphics/VertexPositionColor.h"
#include "framework/graphics/tests/DrawTestSupport.h"
#include "runtime/InvalidOperationException.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace Microsoft::Xna::Framework::Graphics;
using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Vector3;
using VRA::Internal::Renderers::GpuDrawParams;

const char* const kNested = "A draw cannot be issued from inside another draw.";

// Draws issued from inside another draw of the same device: from the effect's
// fill or from a renderer callback. The running draw holds the draw record and
// pointers into the user-draw scratch, so the inner draw must be refused.
class NestedDrawTests : public VraTest::DrawFixture {
protected:
    struct Named {
        const char* name;
        std::function<void()> draw;
    };

    void SetUp() override
    {
        DrawFixture::SetUp();
        for (int i = 0; i < 12; ++i) {
            outer.emplace_back(Vector3(static_cast<float>(i), 0, 0), Color(i, 1, 2, 3));
            inner.emplace_back(Vector3(static_cast<float>(100 + i), 0, 0), Color(i, 4, 5, 6));
        }
        effect->fill = [this](GpuDrawParams& params) {
            params.vertexColorEnabled = false;
            fromFill();
        };
        bound = Buffer(12);
        boundIndices = Indices(3);
    }

    static const VertexDeclaration& Stream() { return VertexPositionColor::getVertexDeclarationStatic(); }

    void BindScene()
    {
        device->SetVertexBuffer(bound);
        device->SetIndexBuffer(boundIndices);
    }

    // Runs `draw` where a nested draw would be issued and keeps what stopped it.
    // An inner draw that went ahead does not try again from inside itself.
    void Attempt(const std::function<void()>& draw)
    {
        if (attempting) {
            return;
        }
        attempting = true;
        try {
            draw();
            refusals.emplace_back("drawn");
        } catch (const System::InvalidOperationException& error) {
            refusals.emplace_back(error.getMessageProperty());
        } catch (const System::Exception& error) {
            refusals.emplace_back(std::string("other: ") + error.getMessageProperty());
        }
        attempting = false;
    }

    // Every draw form, each drawing data other than the outer draw's. The
    // larger user draw would reallocate the scratch, the smaller one write
    // over it in place.
    std::vector<Named> InnerDraws()
    {
        static const std::uint16_t indices16[] = {0, 1, 2};
        static const std::uint32_t indices32[] = {0, 1, 2};
        return {
            {"bound", [this] { device->DrawPrimitives(PrimitiveType::TriangleList, 0, 1); }},
            {"bound indexed", [this] { device->DrawIndexedPrimitives(PrimitiveType::TriangleList, 0, 0, 3, 0, 1); }},
            {"instanced",
             [this] { device->DrawInstancedPrimitives(PrimitiveType::TriangleList, 0, 0, 3, 0, 1, 2); }},
            {"base instance",
             [this] { device->DrawInstancedPrimitivesBaseInstanceEXT(PrimitiveType::TriangleList, 0, 0, 3, 0, 1, 2, 0); }},
            {"larger user draw", [this] { device->DrawUserPrimitives(PrimitiveType::TriangleList, inner.data(), 0, 4); }},
            {"smaller user draw", [this] { device->DrawUserPrimitives(PrimitiveType::TriangleList, inner.data(), 0, 1); }},
            {"user indexed",
             [this] {
                 device->DrawUserIndexedPrimitives(PrimitiveType::TriangleList, inner.data(), 0, 12, indices16, 0, 1);
             }},
            {"objects with a declaration",
             [this] {
                 device->DrawUserIndexedPrimitives(PrimitiveType::TriangleList, inner.data(), 0, 12, indices32, 0, 1,
                                                   Stream());
             }},
            {"raw bytes",
             [this] {
                 device->DrawUserPrimitives(PrimitiveType::TriangleList, static_cast<const void*>(inner.data()), 0, 1,
                                            Stream());
             }},
            {"array", [this] {
                 device->DrawUserPrimitives(PrimitiveType::TriangleList, std::span<const VertexPositionColor>(inner), 0,
                                            4);
             }},
        };
    }

    // Outer draws with what each must still hand the renderer.
    struct Outer {
        const char* name;
        std::function<void()> draw;
        std::vector<float> xs;  // empty: drawn from the bound buffer
    };

    std::vector<Outer> OuterDraws()
    {
        static const std::uint16_t indices[] = {2, 1, 0};
        return {
            {"bound", [this] { device->DrawPrimitives(PrimitiveType::TriangleList, 0, 1); }, {}},
            {"user", [this] { device->DrawUserPrimitives(PrimitiveType::TriangleList, outer.data(), 1, 1); }, {1, 2, 3}},
            {"user indexed",
             [this] { device->DrawUserIndexedPrimitives(PrimitiveType::TriangleList, outer.data(), 2, 3, indices, 0, 1); },
             {2, 3, 4}},
            {"objects with a declaration",
             [this] {
                 device->DrawUserPrimitives(PrimitiveType::TriangleList, outer.data(), 0, 1, Stream());
             },
             {0, 1, 2}},
        };
    }

    // Runs every inner draw from `install`ed hooks around every outer draw.
    void ExpectRefusedInside(const std::function<void(std::function<void()>)>& install, bool userDrawsOnly)
    {
        for (const Outer& outerDraw : OuterDraws()) {
            if (userDrawsOnly && outerDraw.xs.empty()) {
                continue;
            }
            for (const Named& innerDraw : InnerDraws()) {
                SCOPED_TRACE(std::string(outerDraw.name) + " around " + innerDraw.name);
                BindScene();
                renderer().draws.clear();
                refusals.clear();
                install(innerDraw.draw);
                EXPECT_NO_THROW(outerDraw.draw());
                install(nullptr);

                ASSERT_FALSE(refusals.empty());
                for (const std::string& refusal : refusals) {
                    EXPECT_EQ(refusal, kNested);
                }
                EXPECT_EQ(DrawCount(), 1u);
                ASSERT_GE(DrawCount(), 1u);
                if (outerDraw.xs.empty()) {
                    EXPECT_EQ(LastDraw().vertices, bound->GetRendererInternal());
                } else {
                    EXPECT_EQ(UploadedXs(), outerDraw.xs);
                }

                // The device draws normally afterwards.
                EXPECT_NO_THROW(device->DrawUserPrimitives(PrimitiveType::TriangleList, inner.data(), 3, 1));
                EXPECT_EQ(UploadedXs(), (std::vector<float>{103, 104, 105}));
            }
        }
    }

    std::function<void()> fromFill = [] {};
    std::vector<VertexPositionColor> outer;
    std::vector<VertexPositionColor> inner;
    std::vector<std::string> refusals;
    bool attempting = false;
    VertexBuffer* bound = nullptr;
    IndexBuffer* boundIndices = nullptr;
};

TEST_F(NestedDrawTests, DrawFromTheEffectFillIsRefused)
{
    ExpectRefusedInside(
        [this](std::function<void()> draw) {
            fromFill = draw ? std::function<void()>([this, draw] { Attempt(draw); }) : std::function<void()>([] {});
        },
        false);
}

TEST_F(NestedDrawTests, DrawFromARendererCallbackIsRefused)
{
    const auto during = [this](std::function<void()> draw) {
        return draw ? std::function<void()>([this, draw] { Attempt(draw); }) : std::function<void()>();
    };
    // Inside the renderer's draw.
    ExpectRefusedInside([&](std::function<void()> draw) { renderer().duringDraw = during(draw); }, false);
    // Inside the creation of a user draw's buffer, while the packed vertices wait in the scratch.
    ExpectRefusedInside([&](std::function<void()> draw) { renderer().duringCreateVertexBuffer = during(draw); },
                        true);
}

// A refusal that leaves the fill ends the outer draw, and the next draw goes ahead.
TEST_F(NestedDrawTests, RefusalPassedOutEndsTheOuterDraw)
{
    fromFill = [this] { device->DrawUserPrimitives(PrimitiveType::TriangleList, inner.data(), 0, 1); };
    try {
        device->DrawUserPrimitives(PrimitiveType::TriangleList, outer.data(), 0, 1);
        ADD_FAILURE() << "no exception";
    } catch (const System::InvalidOperationException& error) {
        EXPECT_EQ(error.getMessageProperty(), kNested);
    }
    EXPECT_EQ(DrawCount(), 0u);

    fromFill = [] {};
    device->DrawUserPrimitives(PrimitiveType::TriangleList, outer.data(), 0, 1);
    EXPECT_EQ(UploadedXs(), (std::vector<float>{0, 1, 2}));
}

}  // namespace

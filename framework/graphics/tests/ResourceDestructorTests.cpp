#include "framework/graphics/IndexBuffer.h"
#include "framework/graphics/RenderTarget2D.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/VertexBuffer.h"
#include "framework/graphics/VertexPositionColor.h"
#include "framework/graphics/tests/DrawTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using namespace Microsoft::Xna::Framework::Graphics;

class ResourceDestructors : public VraTest::DrawFixture {};

// A throwing ResourceDestroyed handler must not end the program when a
// resource goes out of scope undisposed.
TEST_F(ResourceDestructors, AThrowingDestroyedHandlerDoesNotEscapeADestructor)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<GraphicsResource>(GraphicsDevice&)> make;
    };
    const Case cases[] = {
        {"VertexBuffer",
         [](GraphicsDevice& device) {
             return std::make_unique<VertexBuffer>(device, VertexPositionColor::getVertexDeclarationStatic(), 3,
                                                   BufferUsage::None);
         }},
        {"IndexBuffer",
         [](GraphicsDevice& device) {
             return std::make_unique<IndexBuffer>(device, IndexElementSize::SixteenBits, 3, BufferUsage::None);
         }},
        {"Texture2D", [](GraphicsDevice& device) { return std::make_unique<Texture2D>(device, 4, 4); }},
        {"RenderTarget2D", [](GraphicsDevice& device) { return std::make_unique<RenderTarget2D>(device, 4, 4); }},
        {"Effect", [](GraphicsDevice& device) { return std::make_unique<VraTest::TestEffect>(device); }},
    };
    // The handler outlives this body: the fixture's own resources raise it
    // when the fixture is torn down.
    auto raised = std::make_shared<int>(0);
    device->ResourceDestroyed += [raised](System::Object*, const ResourceDestroyedEventArgs&) {
        ++*raised;
        throw std::runtime_error("handler failed");
    };
    for (const Case& c : cases) {
        const int before = *raised;
        auto resource = c.make(*device);
        resource.reset();
        EXPECT_EQ(*raised, before + 1) << c.name;
    }
}

}  // namespace

#include "framework/graphics/VertexTypeRegistryEXT.h"

#include "framework/graphics/VertexPositionColor.h"
#include "framework/graphics/VertexPositionTexture.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

using namespace Microsoft::Xna::Framework::Graphics;
using VRA::Graphics::VertexTypeRegistryEXT;

namespace Game {

struct GameVertex : IVertexType {
    static inline int stride = 8;
    const VertexDeclaration& getVertexDeclarationProperty() const override
    {
        static const VertexDeclaration first(
            8, {VertexElement(0, VertexElementFormat::Vector2, VertexElementUsage::Position, 0)});
        static const VertexDeclaration second(
            16, {VertexElement(0, VertexElementFormat::Vector4, VertexElementUsage::Position, 0)});
        return stride == 8 ? first : second;
    }
};

struct NeverRegistered {};
struct RacedVertex {};
struct ReRegisteredVertex {};

}  // namespace Game

namespace {

// Only before the first lookup can it show that the lookup puts the stock
// declaration back, and tests share a process in any order: it runs in a fresh
// one, where nothing has looked a type up yet.
TEST(VertexTypeRegistryFirstLookup, RestoresStockTypesRegisteredBeforeIt)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const VertexDeclaration custom(
                32, {VertexElement(0, VertexElementFormat::Vector4, VertexElementUsage::Position, 0)});
            VertexTypeRegistryEXT::RegisterResolved(System::Type::Of<VertexPositionTexture>(), custom);
            EXPECT_EQ(
                VertexTypeRegistryEXT::Resolve(System::Type::Of<VertexPositionTexture>()).getVertexStrideProperty(),
                20);

            // After the first lookup a game's registration of a stock type sticks.
            VertexTypeRegistryEXT::RegisterResolved(System::Type::Of<VertexPositionTexture>(), custom);
            EXPECT_EQ(
                VertexTypeRegistryEXT::Resolve(System::Type::Of<VertexPositionTexture>()).getVertexStrideProperty(),
                32);
            std::exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(VertexTypeRegistry, ResolvesStockTypesWithoutRegistration)
{
    const VertexDeclaration& declaration = VertexTypeRegistryEXT::Resolve(System::Type::Of<VertexPositionColor>());
    EXPECT_EQ(declaration.getVertexStrideProperty(), 16);
    EXPECT_EQ(declaration.getNameProperty(), "VertexPositionColor.VertexDeclaration");
}

TEST(VertexTypeRegistry, UnknownAndEmptyTypes)
{
    EXPECT_EQ(VertexTypeRegistryEXT::TryResolve(System::Type::Of<Game::NeverRegistered>()), nullptr);
    EXPECT_EQ(VertexTypeRegistryEXT::TryResolve(System::Type()), nullptr);
    try {
        VertexTypeRegistryEXT::Resolve(System::Type::Of<Game::NeverRegistered>());
        FAIL();
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(e.getParamNameProperty(), "vertexType");
        EXPECT_TRUE(e.getMessageProperty().starts_with(
            "The vertex type 'Game::NeverRegistered' is not a registered IVertexType structure."))
            << e.getMessageProperty();
    }
    try {
        VertexTypeRegistryEXT::Resolve(System::Type());
        FAIL();
    } catch (const System::ArgumentNullException& e) {
        EXPECT_EQ(e.getParamNameProperty(), "vertexType");
    }
    VertexTypeRegistryEXT::RegisterResolved(System::Type(), VertexPositionColor::getVertexDeclarationStatic());
}

TEST(VertexTypeRegistry, ReRegistrationPublishesANewDeclaration)
{
    Game::GameVertex::stride = 8;
    VertexTypeRegistryEXT::Register<Game::GameVertex>();
    const VertexDeclaration& first = VertexTypeRegistryEXT::Resolve(System::Type::Of<Game::GameVertex>());
    Game::GameVertex::stride = 16;
    VertexTypeRegistryEXT::Register<Game::GameVertex>();

    EXPECT_EQ(VertexTypeRegistryEXT::Resolve(System::Type::Of<Game::GameVertex>()).getVertexStrideProperty(), 16);
    // What a reader already holds is never changed under it.
    EXPECT_EQ(first.getVertexStrideProperty(), 8);
    EXPECT_EQ(first.GetVertexElements()[0].Format, VertexElementFormat::Vector2);
}

TEST(VertexTypeRegistry, RegisteringTheSameDeclarationAgainReusesItsEntry)
{
    const VertexDeclaration narrow(8, {VertexElement(0, VertexElementFormat::Vector2, VertexElementUsage::Position, 0)});
    const VertexDeclaration wide(16, {VertexElement(0, VertexElementFormat::Vector4, VertexElementUsage::Position, 0)});
    const System::Type type = System::Type::Of<Game::ReRegisteredVertex>();
    const auto registerAndResolve = [&](const VertexDeclaration& declaration) {
        VertexTypeRegistryEXT::RegisterResolved(type, declaration);
        return &VertexTypeRegistryEXT::Resolve(type);
    };

    const VertexDeclaration* first = registerAndResolve(narrow);
    EXPECT_EQ(registerAndResolve(narrow), first);
    const VertexDeclaration* second = registerAndResolve(wide);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->getVertexStrideProperty(), 16);
    // Switching back and forth keeps two entries, not one per call.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(registerAndResolve(narrow), first);
        EXPECT_EQ(registerAndResolve(wide), second);
    }
    // Another declaration object with the same layout is published on its own.
    const VertexDeclaration lookalike(
        8, {VertexElement(0, VertexElementFormat::Vector2, VertexElementUsage::Position, 0)});
    EXPECT_NE(registerAndResolve(lookalike), first);
}

TEST(VertexTypeRegistry, ReadersAndWritersDoNotRace)
{
    const VertexDeclaration narrow(8, {VertexElement(0, VertexElementFormat::Vector2, VertexElementUsage::Position, 0)});
    const VertexDeclaration wide(16, {VertexElement(0, VertexElementFormat::Vector4, VertexElementUsage::Position, 0)});
    const System::Type type = System::Type::Of<Game::RacedVertex>();
    VertexTypeRegistryEXT::RegisterResolved(type, narrow);
    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    std::thread reader([&] {
        while (!stop.load()) {
            const int stride = VertexTypeRegistryEXT::Resolve(type).getVertexStrideProperty();
            if (stride != 8 && stride != 16) {
                ++bad;
            }
        }
    });
    for (int i = 0; i < 200; ++i) {
        VertexTypeRegistryEXT::RegisterResolved(type, i % 2 == 0 ? wide : narrow);
    }
    stop = true;
    reader.join();
    EXPECT_EQ(bad.load(), 0);
}

}  // namespace

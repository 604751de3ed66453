#include "framework/graphics/RendererEnvironment.h"

#include "testsupport/ScopedEnvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(RendererEnvironmentTests, ItemsAreTrimmedOfSpacesAndCompareWithoutCase)
{
    struct Case {
        const char* value;
        bool listed;
    };
    const Case cases[] = {
        {"OPENGL33", true},   {" opengl33 ,x", true}, {"x, OpenGL33", true}, {"x,,opengl33", true},
        {"opengl3", false},   {"opengl33x", false},   {"\topengl33", false}, {"", false},
        {" , ", false},       {"opengl33;x", false},  {"*", false},
    };
    VraTest::ScopedEnvironment environment;
    for (const auto& c : cases) {
        environment.Set("VRA_TEST_RENDERER_LIST", c.value);
        EXPECT_EQ(VRA::Internal::Graphics::isRendererListedIn("VRA_TEST_RENDERER_LIST", "OPENGL33"), c.listed)
            << '"' << c.value << '"';
    }
    environment.Unset("VRA_TEST_RENDERER_LIST");
    EXPECT_FALSE(VRA::Internal::Graphics::isRendererListedIn("VRA_TEST_RENDERER_LIST", "OPENGL33"));
}

}  // namespace

#pragma once

#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/metagl/EntryPoints.h"
#include "framework/renderers/opengl/metagl/FunctionAvailability.h"
#include "framework/renderers/opengl/metagl/Loader.h"
#include "framework/renderers/opengl/testsupport/FakeGlContext.h"
#include "framework/renderers/opengl/testsupport/ScopedMetaglThreadState.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

namespace MetaglTest {

inline constexpr metagl::GLenum kVersion = 0x1F02;
inline constexpr metagl::GLenum kVendor = 0x1F00;
inline constexpr metagl::GLenum kRenderer = 0x1F01;
inline constexpr metagl::GLenum kExtensions = 0x1F03;
inline constexpr metagl::GLenum kMajorVersion = 0x821B;
inline constexpr metagl::GLenum kMinorVersion = 0x821C;

inline void WithholdAll(VraTest::FakeGlContext& fake, std::span<const std::string_view> names)
{
    for (const std::string_view name : names) {
        fake.Withhold(name);
    }
}

// Every entry point and the given version text.
inline void ScriptContext(VraTest::FakeGlContext& fake, const std::string& version)
{
    fake.ProvideAll();
    fake.SetString(kVersion, version);
}

// A fake GL context for each test, on a thread whose metagl state starts new and is cleared after.
class MetaglFakeContextTest : public ::testing::Test {
protected:
    VraTest::ScopedMetaglThreadState threadState;
    VraTest::FakeGlContext fake;
};

}  // namespace MetaglTest

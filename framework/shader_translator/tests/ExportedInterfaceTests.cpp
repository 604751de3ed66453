#include "framework/shader_translator/Profile.h"
#include "framework/shader_translator/tests/ParsedShader.h"
#include "framework/shader_translator/tests/RecordingAllocator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using VRA::Tools::ShaderAssembler;
using VraShaderTest::ParsedShader;
using VraShaderTest::RecordingAllocator;

const char* const minimalVertexShader = R"(
    vs_2_0
    dcl_position0 v0
    mov oPos, v0
)";

TEST(ExportedInterface, FixedAnswers)
{
    EXPECT_EQ(VRASHADER_version(), -1);
    EXPECT_STREQ(VRASHADER_changeset(), "???");
    struct ModelCase {
        const char* profile;
        int model;
    };
    const ModelCase cases[] = {{"glsles", 3}, {"glsles3", -1}, {"glsl120", 3}, {"bytecode", 3}, {"spirv", 3},
                               {"nv2", 2},    {"arb1", 2},     {"GLSL", -1},   {"", -1}};
    for (const ModelCase& c : cases) {
        EXPECT_EQ(VRASHADER_maxShaderModel(c.profile), c.model) << c.profile;
    }
    EXPECT_EQ(VRASHADER_maxShaderModel(nullptr), -1);
}

TEST(ExportedInterface, ProfileNamesAndAliasesFindTheirRows)
{
    struct ProfileCase {
        const char* name;
        int row;
    };
    const ProfileCase cases[] = {{"bytecode", 0}, {"hlsl", 1}, {"glsl", 2},    {"glsles3", 2}, {"glsl120", 2},
                                 {"glsles", 2},   {"spirv", 3}, {"glspirv", 3}, {"nv3", -1},   {"arb1", -1},
                                 {"d3d", -1}};
    for (const ProfileCase& c : cases) {
        EXPECT_EQ(VRA::Shader::find_profile(c.name), c.row) << c.name;
    }
}

TEST(ExportedInterface, ArgumentErrorsComeBeforeTheVersionToken)
{
    const auto bytes = ShaderAssembler::bytes(ShaderAssembler::assemble(minimalVertexShader));
    struct ArgumentCase {
        const char* profile;
        const char* mainfn;
        std::string error;
    };
    const std::string name56(56, 'f');
    const ArgumentCase cases[] = {
        {nullptr, nullptr, "Profile name is NULL"},
        {"nv3", nullptr, "Profile 'nv3' is unknown or unsupported"},
        {"bytecode", name56.c_str(), "Main function name '" + name56 + "' is too big"},
    };
    for (const ArgumentCase& c : cases) {
        const VRASHADER_parseData* data = VRASHADER_parse(c.profile, c.mainfn, bytes.data(),
                                                          static_cast<unsigned>(bytes.size()), nullptr, 0, nullptr,
                                                          0, nullptr, nullptr, nullptr);
        ASSERT_EQ(data->error_count, 1);
        EXPECT_EQ(data->errors[0].error, c.error);
        EXPECT_EQ(data->errors[0].error_position, -2);
        EXPECT_EQ(data->output, nullptr);
        EXPECT_EQ(data->profile, nullptr);
        VRASHADER_freeParseData(data);
    }
}

TEST(ExportedInterface, MainFunctionNameOfFiftyFiveCharactersIsKept)
{
    const auto bytes = ShaderAssembler::bytes(ShaderAssembler::assemble(minimalVertexShader));
    const std::string name55(55, 'f');
    const VRASHADER_parseData* data = VRASHADER_parse("bytecode", name55.c_str(), bytes.data(),
                                                      static_cast<unsigned>(bytes.size()), nullptr, 0, nullptr, 0,
                                                      nullptr, nullptr, nullptr);
    ASSERT_EQ(data->error_count, 0);
    EXPECT_EQ(data->mainfn, name55);
    VRASHADER_freeParseData(data);
}

// Without a length the stream could only end at some END token, wherever
// that lies in memory: a zero length is refused before any token is read.
TEST(ExportedInterface, ZeroLengthIsRefused)
{
    const auto bytes = ShaderAssembler::bytes(ShaderAssembler::assemble(minimalVertexShader));
    const VRASHADER_parseData* data =
        VRASHADER_parse("bytecode", nullptr, bytes.data(), 0, nullptr, 0, nullptr, 0, nullptr, nullptr, nullptr);
    ASSERT_EQ(data->error_count, 1);
    EXPECT_STREQ(data->errors[0].error, "Shader byte length is zero");
    EXPECT_EQ(data->errors[0].error_position, -2);
    VRASHADER_freeParseData(data);

    data = VRASHADER_parse("bytecode", nullptr, nullptr, 16, nullptr, 0, nullptr, 0, nullptr, nullptr, nullptr);
    ASSERT_EQ(data->error_count, 1);
    EXPECT_STREQ(data->errors[0].error, "Shader bytecode is NULL");
    VRASHADER_freeParseData(data);
}

TEST(ExportedInterface, UnbuiltProfileRowsAreRefused)
{
    const ParsedShader shader(minimalVertexShader, "hlsl");
    EXPECT_EQ(shader.errors(), std::vector<std::string>{"Profile 'hlsl' is unknown or unsupported"});
}

TEST(ExportedInterface, InvalidSwizzleFailsEvenWhenUnread)
{
    VRASHADER_swizzle swizzle{VRASHADER_USAGE_TEXCOORD, 0, {0, 1, 4, 3}};
    const ParsedShader shader(ShaderAssembler::assemble(minimalVertexShader), "bytecode", {swizzle});
    EXPECT_EQ(shader.errors(), std::vector<std::string>{"invalid swizzle"});
}

TEST(ExportedInterface, HalfAnAllocatorPairGivesTheOutOfMemoryData)
{
    const auto bytes = ShaderAssembler::bytes(ShaderAssembler::assemble(minimalVertexShader));
    RecordingAllocator allocator;
    const VRASHADER_parseData* data =
        VRASHADER_parse("bytecode", nullptr, bytes.data(), static_cast<unsigned>(bytes.size()), nullptr, 0, nullptr,
                        0, RecordingAllocator::allocate, nullptr, &allocator);
    ASSERT_EQ(data->error_count, 1);
    EXPECT_STREQ(data->errors[0].error, "Out of memory");
    EXPECT_EQ(data->errors[0].error_position, -3);
    EXPECT_TRUE(allocator.requests.empty());
    VRASHADER_freeParseData(data);
    VRASHADER_freeParseData(data);
    VRASHADER_freeParseData(nullptr);
}

TEST(ExportedInterface, CallersAllocatorIsUsedAndReported)
{
    const auto bytes = ShaderAssembler::bytes(ShaderAssembler::assemble(minimalVertexShader));
    RecordingAllocator allocator;
    const VRASHADER_parseData* data =
        VRASHADER_parse("bytecode", nullptr, bytes.data(), static_cast<unsigned>(bytes.size()), nullptr, 0, nullptr,
                        0, RecordingAllocator::allocate, RecordingAllocator::release, &allocator);
    ASSERT_EQ(data->error_count, 0);
    EXPECT_EQ(data->malloc, RecordingAllocator::allocate);
    EXPECT_EQ(data->free, RecordingAllocator::release);
    EXPECT_EQ(data->malloc_data, &allocator);
    EXPECT_FALSE(allocator.live.empty());
    VRASHADER_freeParseData(data);
    EXPECT_TRUE(allocator.live.empty());
}

// Refusing each allocation in turn must give either a whole result or the
// shared out-of-memory data, and leave nothing allocated.
TEST(ExportedInterface, RunningOutOfMemoryAnywhereLeaksNothing)
{
    const auto bytes = ShaderAssembler::bytes(ShaderAssembler::assemble(R"(
        vs_3_0
        dcl_position0 v0
        dcl_texcoord0 o1.xy
        dcl_texcoord1 o1.zw
        dcl_position0 o0
        defi i0, 4, 0, 1, 0
        def c10, 1, 2, 3, 4
        def c11, 1, 2, 3, 4
        loop aL, i0
        add r0, v0, c[aL]
        endloop
        mov o0, r0
        mov o1, c10
    )"));
    const ParsedShader whole(std::vector<uint32_t>(reinterpret_cast<const uint32_t*>(bytes.data()),
                                                   reinterpret_cast<const uint32_t*>(bytes.data() + bytes.size())));
    ASSERT_EQ(whole.data().error_count, 0) << whole.allErrors();
    for (int refuseFrom = 0; refuseFrom < 200; ++refuseFrom) {
        RecordingAllocator allocator;
        allocator.refuseFrom = refuseFrom;
        const VRASHADER_parseData* data =
            VRASHADER_parse("bytecode", nullptr, bytes.data(), static_cast<unsigned>(bytes.size()), nullptr, 0,
                            nullptr, 0, RecordingAllocator::allocate, RecordingAllocator::release, &allocator);
        ASSERT_NE(data, nullptr);
        if (data->error_count == 1 && std::strcmp(data->errors[0].error, "Out of memory") == 0) {
            EXPECT_EQ(data->malloc, nullptr);
        }
        VRASHADER_freeParseData(data);
        EXPECT_TRUE(allocator.live.empty()) << "refused from " << refuseFrom;
    }
}

}  // namespace

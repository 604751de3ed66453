#include "framework/renderers/opengl/vudozi/Exception.h"
#include "framework/renderers/opengl/vudozi/Program.h"
#include "framework/renderers/opengl/vudozi/Shader.h"
#include "framework/renderers/opengl/testsupport/RecordingGl.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using VraTest::CallsNamed;
using VraTest::CountOf;
using VraTest::GlCall;
using VraTest::Recorded;

class VudoziProgramTest : public VraTest::RecordingGlTest {
protected:
    VudoziProgramTest() { Load(); }
};

std::string program_error_text(const std::function<void()>& action)
{
    try {
        action();
    } catch (const vudozi::Exception& error) {
        return error.what();
    }
    return "<nothing thrown>";
}

TEST_F(VudoziProgramTest, FailedVertexStageStopsBeforeTheFragmentStage)
{
    Recorded().failingShaders = {1};
    Recorded().shaderLog = "0:1: syntax error";
    vudozi::Program program;
    EXPECT_EQ("Vertex shader compilation failed:\n0:1: syntax error",
        program_error_text([&] { program.compile_from_sources("bad", "fine"); }));
    EXPECT_EQ(1u, CountOf("glCreateShader"));
    EXPECT_EQ((std::vector<GlCall>{{"glDeleteShader", {1}}}), CallsNamed({"glDeleteShader"}));
    EXPECT_FALSE(program.is_created());
}

TEST_F(VudoziProgramTest, FailedFragmentStageDeletesBothShaders)
{
    Recorded().failingShaders = {2};
    vudozi::Program program;
    EXPECT_EQ("Fragment shader compilation failed:\n",
        program_error_text([&] { program.compile_from_sources("fine", "bad"); }));
    EXPECT_EQ(2u, CountOf("glDeleteShader"));
    EXPECT_EQ(0u, CountOf("glCreateProgram"));
}

TEST_F(VudoziProgramTest, LinkFailureLeavesNothingBehind)
{
    Recorded().linkSucceeds = false;
    Recorded().programLog = "missing main";
    vudozi::Program program;
    EXPECT_EQ("Program linking failed:\nmissing main",
        program_error_text([&] { program.compile_from_sources("v", "f"); }));
    EXPECT_FALSE(program.is_linked());
    EXPECT_FALSE(program.is_created());
    EXPECT_EQ(2u, CountOf("glDeleteShader"));
    EXPECT_EQ(1u, CountOf("glDeleteProgram"));
    EXPECT_EQ(CountOf("glAttachShader"), CountOf("glDetachShader"));
}

TEST_F(VudoziProgramTest, SuccessfulLinkReleasesTheOwnedShaders)
{
    vudozi::Shader vertex(metagl::ShaderType::VERTEX_SHADER);
    vertex.compile_from_source("v");
    vudozi::Shader fragment(metagl::ShaderType::FRAGMENT_SHADER);
    fragment.compile_from_source("f");
    vudozi::Program program;
    program.attach_owned(vertex);
    program.attach_owned(fragment);
    EXPECT_EQ(2u, program.owned_shaders().size());
    EXPECT_FALSE(vertex.is_created());
    program.link();
    EXPECT_TRUE(program.is_linked());
    EXPECT_TRUE(program.owned_shaders().empty());
    EXPECT_EQ(2u, CountOf("glDetachShader"));
    EXPECT_EQ(2u, CountOf("glDeleteShader"));
}

TEST_F(VudoziProgramTest, OwnedShaderNamesStayUnique)
{
    vudozi::Shader shader(metagl::ShaderType::VERTEX_SHADER);
    shader.create();
    const unsigned name = shader.native_handle();
    vudozi::Program program;
    program.attach_owned(shader);
    vudozi::Shader empty(metagl::ShaderType::VERTEX_SHADER);
    EXPECT_EQ(0u, empty.release_native_handle());
    program.attach_owned(empty);
    EXPECT_EQ(std::vector<unsigned>{name}, program.owned_shaders());
}

TEST_F(VudoziProgramTest, NeverCreatedObjectsMakeNoGlCalls)
{
    vudozi::Program program;
    program.link();
    EXPECT_EQ(-1, program.uniform_location("u"));
    EXPECT_EQ(-1, program.attrib_location("a"));
    EXPECT_FALSE(program.uniform_block_index("B").has_value());
    EXPECT_EQ("", program.info_log());
    const vudozi::Shader shader(metagl::ShaderType::VERTEX_SHADER);
    EXPECT_EQ("", shader.info_log());
    EXPECT_TRUE(Recorded().calls.empty());
}

TEST_F(VudoziProgramTest, UniformArraysSendWholeVectorsOnly)
{
    const vudozi::Program program;
    const std::array<float, 10> values{};
    program.set_uniform_fv(4, values, 3);
    program.set_uniform_fv(4, values, 1);
    program.set_uniform_fv(4, values, 5);
    program.set_uniform_fv(4, values, 0);
    EXPECT_EQ((std::vector<GlCall>{{"glUniform3fv", {4, 3}}, {"glUniform1fv", {4, 10}}}), Recorded().calls);
}

TEST_F(VudoziProgramTest, InvalidBlockIndexIsEmpty)
{
    vudozi::Program program;
    program.create();
    EXPECT_FALSE(program.uniform_block_index("Missing").has_value());
    Recorded().uniformBlockIndex = 2;
    EXPECT_EQ(2u, program.uniform_block_index("Lights").value_or(99));
}

TEST_F(VudoziProgramTest, SeparableProgramIsMarkedBeforeLinking)
{
    const vudozi::Program program = vudozi::Program::create_separable(metagl::ShaderType::VERTEX_SHADER, "v");
    EXPECT_TRUE(program.is_linked());
    const std::vector<GlCall> calls = CallsNamed({"glProgramParameteri", "glAttachShader", "glLinkProgram"});
    ASSERT_EQ(3u, calls.size());
    EXPECT_EQ((GlCall{"glProgramParameteri", {double(program.native_handle()), 0x8258, 1}}), calls[0]);
    EXPECT_EQ("glLinkProgram", calls[2].name);

    Recorded().failingShaders = {Recorded().nextName};
    Recorded().shaderLog = "bad";
    EXPECT_EQ("Shader compilation failed:\nbad",
        program_error_text([] { (void)vudozi::Program::create_separable(metagl::ShaderType::VERTEX_SHADER, "x"); }));
}

TEST_F(VudoziProgramTest, ResetForgetsEverythingWithoutGl)
{
    vudozi::Program program = vudozi::Program::from_sources("v", "f");
    ClearCalls();
    program.reset_handle_no_gl();
    EXPECT_FALSE(program.is_created());
    EXPECT_FALSE(program.is_linked());
    EXPECT_EQ(0u, program.creation_generation());
    { vudozi::Program moved(std::move(program)); }
    EXPECT_TRUE(Recorded().calls.empty());
}

}  // namespace

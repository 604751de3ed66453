#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/IEffectRenderer.h"
#include "framework/graphics/ShaderEffect.h"
#include "framework/graphics/tests/DeviceTestSupport.h"
#include "framework/platform/tests/LogCapture.h"
#include "runtime/ObjectDisposedException.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using VRA::ShaderDiagnosticEXT;
using VRA::ShaderDiagnosticSeverityEXT;
using VRA::ShaderStageEXT;
using VRA::Internal::Renderers::GpuDrawParams;

// A program that writes every call it gets into a shared list.
class ScriptedProgram : public VRA::Internal::Renderers::IEffectRenderer {
public:
    ScriptedProgram(std::vector<std::string>& calls, bool valid, std::string error)
        : calls_(calls), valid_(valid), error_(std::move(error))
    {
    }
    ~ScriptedProgram() override { calls_.push_back("destroy"); }

    bool CompileProgram(const std::string&, const std::string&) override { return valid_; }
    void Bind() override { calls_.push_back("Bind"); }
    void Unbind() override { calls_.push_back("Unbind"); }
    bool IsValid() const override { return valid_; }
    std::string GetCompileError() const override { return error_; }
    void SetUniformFloat(const char* name, float value) override
    {
        calls_.push_back(std::string("Float ") + name + " " + std::to_string(value));
    }
    void SetUniformVec3(const char* name, float x, float y, float z) override
    {
        calls_.push_back(std::string("Vec3 ") + name + " " + std::to_string(x) + " " + std::to_string(y) + " " +
                         std::to_string(z));
    }
    void SetUniformMat4Array(const char* name, const float* values, int count) override
    {
        calls_.push_back(std::string("Mat4Array ") + name + " " + std::to_string(values[0]) + " " +
                         std::to_string(count));
    }
    void DeclareUniformBlockEXT(int binding, const char* const*, const int*, int count) override
    {
        calls_.push_back("Block " + std::to_string(binding) + " " + std::to_string(count));
    }

private:
    std::vector<std::string>& calls_;
    bool valid_;
    std::string error_;
};

struct ProgramScript {
    bool offersPrograms = true;
    bool valid = true;
    std::string error;
    std::vector<std::string> calls;
    std::vector<std::string> sources;
};

class ProgramRenderer : public VraTest::TestRenderer {
public:
    explicit ProgramRenderer(ProgramScript& script) : script_(script) {}

    std::unique_ptr<VRA::Internal::Renderers::IEffectRenderer> CreateEffectRenderer(
        const std::string& vertexSource, const std::string& fragmentSource) override
    {
        if (!script_.offersPrograms) {
            return IGraphicsRenderer::CreateEffectRenderer(vertexSource, fragmentSource);
        }
        script_.sources.push_back(vertexSource + "|" + fragmentSource);
        return std::make_unique<ScriptedProgram>(script_.calls, script_.valid, script_.error);
    }

private:
    ProgramScript& script_;
};

class ShaderEffectFixture : public VraTest::DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        Descriptor descriptor = MakeDescriptor(VRA::GraphicsRendererType::OPENGL33);
        descriptor.factory = [this](const VRA::Internal::Renderers::GraphicsRendererCreateArgs&) {
            return std::unique_ptr<VRA::Internal::Renderers::IGraphicsRenderer>(
                std::make_unique<ProgramRenderer>(script));
        };
        Publish({descriptor});
        device = MakeDevice();
    }

    std::unique_ptr<ShaderEffect> Make() { return std::make_unique<ShaderEffect>(*device, "vs", "fs"); }

    ProgramScript script;
    std::unique_ptr<GraphicsDevice> device;
};

TEST_F(ShaderEffectFixture, ValidProgramBindsOnApplyAndGoesIntoTheDrawRecord)
{
    VraTest::LogCapture log;
    auto effect = Make();
    EXPECT_EQ(script.sources, std::vector<std::string>{"vs|fs"});
    EXPECT_TRUE(effect->IsEffectValid());
    EXPECT_EQ(effect->GetCompileErrorEXT(), "");
    EXPECT_TRUE(effect->GetShaderDiagnosticsEXT().empty());
    EXPECT_EQ(effect->GetTypeName(), "VRA.ShaderEffect");
    EXPECT_FALSE(effect->IsStockEffectEXT());
    EXPECT_EQ(effect->GetStockEffectKindInternal(), 0);

    effect->Apply();
    EXPECT_EQ(script.calls, std::vector<std::string>{"Bind"});
    EXPECT_EQ(device->GetCurrentEffect(), effect.get());

    GpuDrawParams record;
    effect->FillGpuDrawParams(record);
    EXPECT_TRUE(record.isShaderEffect);
    EXPECT_EQ(record.shaderProgram, effect->GetEffectRendererPtr());
    // Nothing of the stock block is touched.
    EXPECT_EQ(std::memcmp(record.diffuseColor, GpuDrawParams::Defaults().diffuseColor, sizeof record.diffuseColor), 0);
    EXPECT_TRUE(record.vertexColorEnabled);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ShaderEffectFixture, UniformsAndBlocksGoStraightToTheProgram)
{
    auto effect = Make();
    effect->SetUniformFloat("time", 1.5f);
    effect->SetUniformVec3("tint", 1, 2, 3);
    const float palette[32] = {7};
    effect->SetUniformMat4Array("bones", palette, 2);
    effect->DeclareUniformBlockEXT(3, nullptr, nullptr, 4);
    EXPECT_EQ(script.calls, (std::vector<std::string>{"Float time 1.500000", "Vec3 tint 1.000000 2.000000 3.000000",
                                                      "Mat4Array bones 7.000000 2", "Block 3 4"}));
}

TEST_F(ShaderEffectFixture, MatricesAreStoredOnly)
{
    auto effect = Make();
    EXPECT_EQ(effect->getWorldProperty(), Matrix::getIdentityProperty());
    const Matrix world = Matrix::CreateTranslation(1, 2, 3);
    effect->setWorldProperty(world);
    effect->setProjectionProperty(world);
    EXPECT_EQ(effect->getWorldProperty(), world);
    EXPECT_EQ(effect->getViewProperty(), Matrix::getIdentityProperty());
    EXPECT_TRUE(script.calls.empty());
}

TEST_F(ShaderEffectFixture, FailedCompileIsLoggedOnceAndReportedAsDiagnostics)
{
    script.valid = false;
    script.error = "VS: 0:3(7): error: undeclared\nFS: 0:9: error: bad\nlink note";
    VraTest::LogCapture log;
    auto effect = Make();
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].level, VRA::LogLevel::ERROR);
    EXPECT_EQ(log.Records()[0].category, VRA::LogCategory::RENDER);
    EXPECT_NE(log.Lines()[0].find("[ShaderEffect] Compile error: VS: 0:3(7)"), std::string::npos);
    EXPECT_FALSE(effect->IsEffectValid());
    EXPECT_EQ(effect->GetCompileErrorEXT(), script.error);

    const auto diagnostics = effect->GetShaderDiagnosticsEXT();
    ASSERT_EQ(diagnostics.size(), 3u);
    EXPECT_EQ(diagnostics[0].getStage(), ShaderStageEXT::Vertex);
    EXPECT_EQ(diagnostics[0].getLine(), 3);
    EXPECT_EQ(diagnostics[0].getColumn(), 7);
    EXPECT_EQ(diagnostics[1].getStage(), ShaderStageEXT::Fragment);
    EXPECT_EQ(diagnostics[1].getLine(), 9);
    EXPECT_EQ(diagnostics[2].getStage(), ShaderStageEXT::Unknown);
    EXPECT_EQ(diagnostics[2].getSourceLabel(), "");

    VRA::Logger::SetMinimumLevel(VRA::LogLevel::DEBUG);
    effect->Apply();
    effect->Apply();
    EXPECT_TRUE(script.calls.empty()) << "a failed program is never bound";
    const auto records = log.Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2].level, VRA::LogLevel::DEBUG);
    EXPECT_EQ(records[2].category, VRA::LogCategory::APPLICATION);
    EXPECT_NE(records[2].line.find("ShaderEffect::OnApply() \xE2\x80\x94 no renderer or compile failed."),
              std::string::npos);

    auto copy = effect->Clone();
    EXPECT_EQ(log.Records().size(), 4u) << "the copy compiles and fails again";
    EXPECT_FALSE(dynamic_cast<ShaderEffect&>(*copy).IsEffectValid());
}

TEST_F(ShaderEffectFixture, BlankCompileErrorFallsBackToOneDiagnostic)
{
    script.valid = false;
    script.error = " \n\r\n";
    auto effect = Make();
    const auto diagnostics = effect->GetShaderDiagnosticsEXT();
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].getSeverity(), ShaderDiagnosticSeverityEXT::Error);
    EXPECT_EQ(diagnostics[0].getMessage(), "renderer did not provide compiler diagnostic text");
}

TEST_F(ShaderEffectFixture, RendererWithoutProgramsLeavesTheEffectUnavailable)
{
    script.offersPrograms = false;
    VraTest::LogCapture log;
    auto effect = Make();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(effect->GetEffectRendererPtr(), nullptr);
    EXPECT_FALSE(effect->IsEffectValid());
    EXPECT_EQ(effect->GetCompileErrorEXT(), "");
    const auto diagnostics = effect->GetShaderDiagnosticsEXT();
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].getStage(), ShaderStageEXT::Unknown);
    EXPECT_EQ(diagnostics[0].getLine(), 0);
    EXPECT_EQ(diagnostics[0].getMessage(), "renderer did not provide compiler diagnostic text");

    effect->SetUniformFloat("x", 1);
    effect->SetUniformMat4("m", nullptr);
    GpuDrawParams record;
    effect->FillGpuDrawParams(record);
    EXPECT_TRUE(record.isShaderEffect);
    EXPECT_EQ(record.shaderProgram, nullptr);
}

TEST_F(ShaderEffectFixture, CloneCompilesAgainAndKeepsMatrices)
{
    auto effect = Make();
    effect->setViewProperty(Matrix::CreateScale(2));
    auto copy = effect->Clone();
    auto& shader = dynamic_cast<ShaderEffect&>(*copy);
    EXPECT_EQ(script.sources.size(), 2u);
    EXPECT_NE(shader.GetEffectRendererPtr(), effect->GetEffectRendererPtr());
    EXPECT_EQ(shader.getViewProperty(), Matrix::CreateScale(2));
    EXPECT_EQ(shader.getFragmentSourceProperty(), "fs");
}

TEST_F(ShaderEffectFixture, DisposeDestroysTheProgramAndForbidsClone)
{
    auto effect = Make();
    effect->Dispose();
    EXPECT_EQ(script.calls, std::vector<std::string>{"destroy"});
    EXPECT_EQ(effect->GetEffectRendererPtr(), nullptr);
    effect->SetUniformFloat("x", 1);
    EXPECT_EQ(script.calls.size(), 1u);
    EXPECT_THROW(effect->Clone(), System::ObjectDisposedException);
}

}  // namespace

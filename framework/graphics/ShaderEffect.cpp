#include "framework/graphics/ShaderEffect.h"

#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/IEffectRenderer.h"
#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/Texture3D.h"
#include "framework/graphics/TextureCube.h"
#include "framework/platform/Logger.h"

namespace Microsoft::Xna::Framework::Graphics {

ShaderEffect::ShaderEffect(GraphicsDevice& device, const std::string& vertexSource, const std::string& fragmentSource)
    : Effect(device), vertexSource_(vertexSource), fragmentSource_(fragmentSource)
{
    compile();
}

ShaderEffect::~ShaderEffect() = default;

void ShaderEffect::compile()
{
    GraphicsDevice* device = getGraphicsDeviceProperty();
    VRA::Internal::Renderers::IGraphicsRenderer* renderer = device != nullptr ? device->GetRenderer() : nullptr;
    if (renderer == nullptr) {
        return;
    }
    effectRenderer_ = renderer->CreateEffectRenderer(vertexSource_, fragmentSource_);
    if (effectRenderer_ && !effectRenderer_->IsValid()) {
        VRA::Logger::Error("[ShaderEffect] Compile error: " + effectRenderer_->GetCompileError(),
                           VRA::LogCategory::RENDER);
    }
}

const std::string& ShaderEffect::GetTypeName() const
{
    static const std::string name = "VRA.ShaderEffect";
    return name;
}

void ShaderEffect::Dispose(bool disposing)
{
    // Out of the member first, so nothing reaches a program being destroyed.
    std::unique_ptr<VRA::Internal::Renderers::IEffectRenderer> program = std::move(effectRenderer_);
    program.reset();
    Effect::Dispose(disposing);
}

std::unique_ptr<Effect> ShaderEffect::Clone() const
{
    ThrowIfDisposedForCloneInternal();
    auto copy = std::make_unique<ShaderEffect>(*getGraphicsDeviceProperty(), vertexSource_, fragmentSource_);
    copy->vertexSourceLabel_ = vertexSourceLabel_;
    copy->fragmentSourceLabel_ = fragmentSourceLabel_;
    copy->selectedShaderLanguage_ = selectedShaderLanguage_;
    copy->world_ = world_;
    copy->view_ = view_;
    copy->projection_ = projection_;
    return copy;
}

void ShaderEffect::FillGpuDrawParams(VRA::Internal::Renderers::GpuDrawParams& params) const
{
    params.isShaderEffect = true;
    params.shaderProgram = effectRenderer_.get();
}

bool ShaderEffect::IsEffectValid() const
{
    return effectRenderer_ && effectRenderer_->IsValid();
}

std::string ShaderEffect::GetCompileErrorEXT() const
{
    if (!effectRenderer_ || effectRenderer_->IsValid()) {
        return {};
    }
    return effectRenderer_->GetCompileError();
}

std::vector<VRA::ShaderDiagnosticEXT> ShaderEffect::GetShaderDiagnosticsEXT() const
{
    using VRA::ShaderDiagnosticEXT;
    using VRA::ShaderStageEXT;
    if (IsEffectValid()) {
        return {};
    }
    const std::vector<ShaderDiagnosticEXT> parsed =
        ShaderDiagnosticEXT::parseCompilerLog(GetCompileErrorEXT(), ShaderStageEXT::Unknown, "");
    if (parsed.empty()) {
        return {ShaderDiagnosticEXT(VRA::ShaderDiagnosticSeverityEXT::Error, ShaderStageEXT::Unknown, "", 0, 0,
                                    "renderer did not provide compiler diagnostic text")};
    }
    std::vector<ShaderDiagnosticEXT> labelled;
    labelled.reserve(parsed.size());
    for (const ShaderDiagnosticEXT& diagnostic : parsed) {
        const ShaderStageEXT stage = diagnostic.getStage();
        const std::string& label = stage == ShaderStageEXT::Vertex     ? vertexSourceLabel_
                                   : stage == ShaderStageEXT::Fragment ? fragmentSourceLabel_
                                                                       : std::string();
        labelled.emplace_back(diagnostic.getSeverity(), stage, label, diagnostic.getLine(), diagnostic.getColumn(),
                              diagnostic.getMessage());
    }
    return labelled;
}

void ShaderEffect::OnApply()
{
    if (!IsEffectValid()) {
        VRA::Logger::Debug("ShaderEffect::OnApply() \u2014 no renderer or compile failed.",
                           VRA::LogCategory::APPLICATION);
        return;
    }
    effectRenderer_->Bind();
}

void ShaderEffect::SetUniformFloat(const char* name, float value)
{
    if (effectRenderer_) {
        effectRenderer_->SetUniformFloat(name, value);
    }
}

void ShaderEffect::SetUniformInt(const char* name, int value)
{
    if (effectRenderer_) {
        effectRenderer_->SetUniformInt(name, value);
    }
}

void ShaderEffect::SetUniformVec2(const char* name, float x, float y)
{
    if (effectRenderer_) {
        effectRenderer_->SetUniformVec2(name, x, y);
    }
}

void ShaderEffect::SetUniformVec3(const char* name, float x, float y, float z)
{
    if (effectRenderer_) {
        effectRenderer_->SetUniformVec3(name, x, y, z);
    }
}

void ShaderEffect::SetUniformVec4(const char* name, float x, float y, float z, float w)
{
    if (effectRenderer_) {
        effectRenderer_->SetUniformVec4(name, x, y, z, w);
    }
}

void ShaderEffect::SetUniformMat4(const char* name, const float* sixteen)
{
    if (effectRenderer_) {
        effectRenderer_->SetUniformMat4(name, sixteen);
    }
}

void ShaderEffect::SetUniformFloatArray(const char* name, const float* values, int count)
{
    if (effectRenderer_) {
        effectRenderer_->SetUniformFloatArray(name, values, count);
    }
}

void ShaderEffect::SetUniformVec2Array(const char* name, const float* values, int count)
{
    if (effectRenderer_) {
        effectRenderer_->SetUniformVec2Array(name, values, count);
    }
}

void ShaderEffect::SetUniformVec3Array(const char* name, const float* values, int count)
{
    if (effectRenderer_) {
        effectRenderer_->SetUniformVec3Array(name, values, count);
    }
}

void ShaderEffect::SetUniformMat4Array(const char* name, const float* values, int count)
{
    if (effectRenderer_) {
        effectRenderer_->SetUniformMat4Array(name, values, count);
    }
}

void ShaderEffect::SetTexture(int unit, Texture2D& texture)
{
    if (effectRenderer_) {
        effectRenderer_->BindTexture(unit, texture.GetTextureRendererInternal().get());
    }
}

void ShaderEffect::SetTexture(int unit, TextureCube& texture)
{
    if (effectRenderer_) {
        effectRenderer_->BindTextureCube(unit, texture.GetCubeRendererInternal().get());
    }
}

void ShaderEffect::SetTexture(int unit, Texture3D& texture)
{
    if (effectRenderer_) {
        effectRenderer_->BindTexture3D(unit, texture.GetVolumeRendererInternal().get());
    }
}

void ShaderEffect::DeclareUniformBlockEXT(int binding, const char* const* names, const int* offsets, int count)
{
    if (effectRenderer_) {
        effectRenderer_->DeclareUniformBlockEXT(binding, names, offsets, count);
    }
}

}  // namespace Microsoft::Xna::Framework::Graphics

#pragma once

#include "framework/graphics/Effect.h"
#include "framework/graphics/IEffectMatrices.h"
#include "framework/graphics/ShaderDiagnosticEXT.h"
#include "framework/math/Matrix.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace VRA::Internal::Renderers {
class IEffectRenderer;
}

namespace Microsoft::Xna::Framework::Graphics {

class Texture2D;
class Texture3D;
class TextureCube;

// An effect over a vertex and a fragment shader written in GLSL. The device's
// renderer compiles them once; uniforms and textures then go straight to that
// program. A program that fails to compile does not throw: the effect stays
// usable, draws nothing of its own and reports why.
class ShaderEffect : public Effect, public IEffectMatrices {
public:
    ShaderEffect(GraphicsDevice& device, const std::string& vertexSource, const std::string& fragmentSource);
    ShaderEffect(const ShaderEffect&) = delete;
    ShaderEffect& operator=(const ShaderEffect&) = delete;
    ~ShaderEffect() override;

    const std::string& GetTypeName() const override;
    void Dispose(bool disposing) override;
    using Effect::Dispose;
    // Compiles the same sources again into a program of its own; uniform
    // values and textures set on this effect stay behind.
    std::unique_ptr<Effect> Clone() const override;
    void FillGpuDrawParams(VRA::Internal::Renderers::GpuDrawParams& params) const override;

    const std::string& getVertexSourceProperty() const { return vertexSource_; }
    const std::string& getFragmentSourceProperty() const { return fragmentSource_; }
    const std::string& GetVertexSource() const { return vertexSource_; }
    const std::string& GetFragmentSource() const { return fragmentSource_; }
    VRA::Internal::Renderers::IEffectRenderer* GetEffectRendererPtr() const { return effectRenderer_.get(); }

    bool IsEffectValid() const;
    std::string GetCompileErrorEXT() const;
    std::uint32_t GetSelectedShaderLanguageEXT() const { return selectedShaderLanguage_; }
    std::vector<VRA::ShaderDiagnosticEXT> GetShaderDiagnosticsEXT() const;

    void SetUniformFloat(const char* name, float value);
    void SetUniformInt(const char* name, int value);
    void SetUniformVec2(const char* name, float x, float y);
    void SetUniformVec3(const char* name, float x, float y, float z);
    void SetUniformVec4(const char* name, float x, float y, float z, float w);
    void SetUniformMat4(const char* name, const float* sixteen);
    void SetUniformFloatArray(const char* name, const float* values, int count);
    void SetUniformVec2Array(const char* name, const float* values, int count);
    void SetUniformVec3Array(const char* name, const float* values, int count);
    void SetUniformMat4Array(const char* name, const float* values, int count);
    void SetTexture(int unit, Texture2D& texture);
    void SetTexture(int unit, TextureCube& texture);
    void SetTexture(int unit, Texture3D& texture);
    void DeclareUniformBlockEXT(int binding, const char* const* names, const int* offsets, int count);

    // Plain stored values: nothing reaches the program unless the caller sets it as a uniform.
    Matrix getWorldProperty() const override { return world_; }
    void setWorldProperty(const Matrix& value) override { world_ = value; }
    Matrix getViewProperty() const override { return view_; }
    void setViewProperty(const Matrix& value) override { view_ = value; }
    Matrix getProjectionProperty() const override { return projection_; }
    void setProjectionProperty(const Matrix& value) override { projection_ = value; }

protected:
    void OnApply() override;

private:
    void compile();

    std::string vertexSource_;
    std::string fragmentSource_;
    std::string vertexSourceLabel_;
    std::string fragmentSourceLabel_;
    std::uint32_t selectedShaderLanguage_ = 0;
    std::unique_ptr<VRA::Internal::Renderers::IEffectRenderer> effectRenderer_;
    Matrix world_ = Matrix::getIdentityProperty();
    Matrix view_ = Matrix::getIdentityProperty();
    Matrix projection_ = Matrix::getIdentityProperty();
};

}  // namespace Microsoft::Xna::Framework::Graphics

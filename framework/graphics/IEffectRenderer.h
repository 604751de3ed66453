#pragma once

#include <string>

namespace VRA::Internal::Renderers {

class ITextureRenderer;
class ITextureCubeRenderer;
class ITexture3DRenderer;

// The program of a shader effect written by the game.
class IEffectRenderer {
public:
    virtual ~IEffectRenderer() = default;

    virtual bool CompileProgram(const std::string& vertexSource, const std::string& fragmentSource) = 0;
    virtual void Bind() = 0;
    virtual void Unbind() = 0;
    virtual bool IsValid() const = 0;
    virtual std::string GetCompileError() const = 0;
    virtual void DeclareUniformBlockEXT(int binding, const char* const* names, const int* offsets, int count);
    virtual void SetUniformFloat(const char* name, float value);
    virtual void SetUniformInt(const char* name, int value);
    virtual void SetUniformVec2(const char* name, float x, float y);
    virtual void SetUniformVec3(const char* name, float x, float y, float z);
    virtual void SetUniformVec4(const char* name, float x, float y, float z, float w);
    virtual void SetUniformMat4(const char* name, const float* sixteen);
    virtual void SetUniformFloatArray(const char* name, const float* values, int count);
    virtual void SetUniformVec2Array(const char* name, const float* values, int count);
    virtual void SetUniformVec3Array(const char* name, const float* values, int count);
    virtual void SetUniformMat4Array(const char* name, const float* values, int count);
    virtual void BindTexture(int unit, ITextureRenderer* texture);
    virtual void BindTextureCube(int unit, ITextureCubeRenderer* texture);
    virtual void BindTexture3D(int unit, ITexture3DRenderer* texture);
};

}  // namespace VRA::Internal::Renderers

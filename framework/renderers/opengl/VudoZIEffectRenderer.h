#pragma once

#include "framework/graphics/IEffectRenderer.h"
#include "framework/renderers/opengl/metagl/TransparentStringHash.h"
#include "framework/renderers/opengl/vudozi/Program.h"
#include "framework/renderers/opengl/vudozi/RecoverableResource.h"
#include "framework/renderers/opengl/vudozi/ResourceRegistry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

// The GL program of a shader effect written by the game. Uniforms are set by
// name; every value written since the last build is kept, so that a lost
// context gets the program and its values back. Used on the thread that holds
// the renderer's context.
class VudoZIEffectRenderer final : public IEffectRenderer, public vudozi::RecoverableResource {
public:
    // One uniform write as it can be replayed.
    struct RecordedUniform {
        enum Kind : std::int32_t { Float = 0, Int = 1, FloatVector = 2, Matrix = 3, FloatArray = 4, MatrixArray = 5 };

        std::int32_t kind = Float;
        bool array = false;
        std::int32_t components = 1;
        std::int32_t count = 1;
        std::int32_t intValue = 0;
        std::vector<float> values;
        std::string name;
        std::int32_t location = -1;
    };

    explicit VudoZIEffectRenderer(std::shared_ptr<vudozi::ResourceRegistry> registry);
    ~VudoZIEffectRenderer() override;
    VudoZIEffectRenderer(const VudoZIEffectRenderer&) = delete;
    VudoZIEffectRenderer& operator=(const VudoZIEffectRenderer&) = delete;

    // False on a failed build, which keeps the previous program, sources and values.
    bool CompileProgram(const std::string& vertexSource, const std::string& fragmentSource) override;
    void Bind() override;
    void Unbind() override;
    [[nodiscard]] bool IsValid() const override;
    [[nodiscard]] std::string GetCompileError() const override;

    // Names the program does not declare are ignored and not recorded.
    void SetUniformFloat(const char* name, float value) override;
    void SetUniformInt(const char* name, int value) override;
    void SetUniformVec2(const char* name, float x, float y) override;
    void SetUniformVec3(const char* name, float x, float y, float z) override;
    void SetUniformVec4(const char* name, float x, float y, float z, float w) override;
    void SetUniformMat4(const char* name, const float* sixteen) override;
    void SetUniformFloatArray(const char* name, const float* values, int count) override;
    void SetUniformVec2Array(const char* name, const float* values, int count) override;
    void SetUniformVec3Array(const char* name, const float* values, int count) override;
    void SetUniformMat4Array(const char* name, const float* values, int count) override;
    // Units 0 to 3 also tell the program, through "uRtFlipV" and
    // "uRtCubeFlipV", which of them sample a render target.
    void BindTexture(int unit, ITextureRenderer* texture) override;
    void BindTextureCube(int unit, ITextureCubeRenderer* texture) override;
    void BindTexture3D(int unit, ITexture3DRenderer* texture) override;
    // For the sprite batcher, with the program already current; not recorded.
    void SetSpriteBatchUniforms(const float* matrix16, const float* channelMask4, const float* channelFill4);

    [[nodiscard]] int UniformLocation(std::string_view name);
    [[nodiscard]] int ArrayUniformLocation(const char* name);
    [[nodiscard]] const std::vector<RecordedUniform>& RecordedUniforms() const noexcept { return recorded_; }
    [[nodiscard]] std::uint64_t LocationQueryCount() const noexcept { return locationQueries_; }
    [[nodiscard]] unsigned NativeProgram() const noexcept { return program_.native_handle(); }

    void release_gl_handle_only() override;
    void recreate_gl_resource() override;

private:
    using LocationMap = std::unordered_map<std::string, int, metagl::detail::TransparentStringHash, std::equal_to<>>;

    struct RenderTargetFlags {
        std::array<float, 4> units{};
        bool sent = false;
    };

    bool Link(const std::string& vertexSource, const std::string& fragmentSource);
    void UseWhenLinked() const;
    [[nodiscard]] int QueryLocation(std::string_view name);
    void SetSingle(const char* name, RecordedUniform value);
    void SetArray(const char* name, RecordedUniform value, const float* source, int floatsPerElement, int count);
    void WriteAndRecord(const char* name, int location, RecordedUniform value);
    void WriteRecorded(const RecordedUniform& record, int location) const;
    void ForgetProgramState();
    void UpdateRenderTargetFlag(RenderTargetFlags& flags, int unit, bool renderTarget, const char* uniform);

    vudozi::Program program_;
    std::string compileError_;
    std::string vertexSource_;
    std::string fragmentSource_;
    LocationMap locations_;
    LocationMap arrayLocations_;
    std::vector<RecordedUniform> recorded_;
    std::weak_ptr<vudozi::ResourceRegistry> registry_;
    RenderTargetFlags targetFlags2D_;
    RenderTargetFlags targetFlagsCube_;
    std::uint64_t locationQueries_ = 0;
};

}  // namespace VRA::Internal::Renderers::VudoZI

#pragma once

#include "framework/graphics/CompiledEffectDescription.h"
#include "framework/graphics/ICompiledEffectRuntime.h"
#include "framework/graphics/SamplerState.h"
#include "framework/renderers/opengl/ResolvedSamplerTextureEXT.h"
#include "framework/renderers/opengl/vrashader_effect/SamplerTextureParameterMap.h"
#include "framework/shader_translator/vrashader_effects.h"
#include "framework/shader_translator/vrashader_gl.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

class VudoZIRenderer;

// A Direct3D 9 effect binary run through the translator on its renderer's GL
// context. It keeps its bytes and written values so that it can be rebuilt
// after a context loss.
class VudoZICompiledEffect final : public ICompiledEffectRuntime {
public:
    static constexpr unsigned kSlotCount = 16;

    VudoZICompiledEffect(VudoZIRenderer& renderer, const unsigned char* bytes, std::size_t size);
    VudoZICompiledEffect(VudoZIRenderer& renderer, const VudoZICompiledEffect& source);
    ~VudoZICompiledEffect() override;
    VudoZICompiledEffect(const VudoZICompiledEffect&) = delete;
    VudoZICompiledEffect& operator=(const VudoZICompiledEffect&) = delete;

    std::unique_ptr<ICompiledEffectRuntime> Clone() const override;
    const CompiledEffectDescription& GetDescription() const override;
    void SetTechnique(unsigned technique) override;
    void SetParameterValue(unsigned parameter, const void* data, std::size_t bytes) override;
    void SetParameterTexture(unsigned parameter, Microsoft::Xna::Framework::Graphics::Texture* texture) override;
    void ApplyPass(
        unsigned pass, const CompiledEffectDeviceState& device, CompiledEffectPassStateChanges& changes) override;

    void GetBoundSamplerEXT(unsigned slot, bool vertex, Microsoft::Xna::Framework::Graphics::Texture*& texture,
        Microsoft::Xna::Framework::Graphics::SamplerState& state, bool& assigned) const;
    void ReleaseForContextLossEXT() noexcept;
    // Called by a renderer that dies first: the effect then refuses every call.
    void DetachFromRendererEXT() noexcept;
    void RecreateAfterContextLossEXT();
    // Throws when the effect has no native effect (released, or its rebuild failed)
    // or its renderer is gone.
    void RequireLiveEXT() const;
    [[nodiscard]] bool HasNativeEffectEXT() const noexcept { return nativeEffect_ != nullptr; }
    [[nodiscard]] unsigned CurrentTechniqueEXT() const noexcept { return currentTechnique_; }
    // The native value as the last write left it; empty when never written.
    [[nodiscard]] const std::vector<unsigned char>& StoredValueEXT(unsigned parameter) const;

    static ResolvedSamplerTextureEXT ResolveSamplerTexture(Microsoft::Xna::Framework::Graphics::Texture* texture);

private:
    using TexturePointers = std::array<Microsoft::Xna::Framework::Graphics::Texture*, kSlotCount>;
    using SamplerStates = std::array<Microsoft::Xna::Framework::Graphics::SamplerState, kSlotCount>;

    struct SlotRenderers {
        std::array<std::shared_ptr<ITextureRenderer>, kSlotCount> texture2D;
        std::array<std::shared_ptr<ITexture3DRenderer>, kSlotCount> texture3D;
        std::array<std::shared_ptr<ITextureCubeRenderer>, kSlotCount> textureCube;
    };

    void CreateNativeEffectEXT();
    void DeleteNativeEffect() noexcept;
    void EndActivePass() noexcept;
    void RestoreValuesAndTechnique();
    void CopySlotStateFrom(const VudoZICompiledEffect& source);
    [[nodiscard]] unsigned NativeParameterCount() const noexcept;
    [[nodiscard]] unsigned NativeTechniqueCount() const noexcept;
    void CheckPassStateChangeLimits() const;
    void RecordSamplerChanges(const CompiledEffectPassStateChanges& changes);

    VudoZIRenderer* renderer_;
    bool registered_ = false;
    VRASHADER_glContext* vraShaderContext_ = nullptr;
    VRASHADER_effect* nativeEffect_ = nullptr;
    std::shared_ptr<const std::vector<unsigned char>> bytecode_;
    std::vector<std::vector<unsigned char>> parameterValues_;
    VRASHADER_effectStateChanges stateChanges_{};
    CompiledEffectDescription description_;
    VraShaderEffect::SamplerTextureParameterMap samplerTextureParameters_;
    std::vector<Microsoft::Xna::Framework::Graphics::Texture*> parameterTextures_;
    unsigned currentTechnique_ = 0;
    bool passActive_ = false;
    TexturePointers pixelSlotTextures_{};
    TexturePointers vertexSlotTextures_{};
    SlotRenderers pixelRenderers_;
    SlotRenderers vertexRenderers_;
    SamplerStates pixelSlotSamplerStates_;
    SamplerStates vertexSlotSamplerStates_;
    std::array<bool, kSlotCount> pixelSlotSamplerStateAssigned_{};
    std::array<bool, kSlotCount> vertexSlotSamplerStateAssigned_{};
};

}  // namespace VRA::Internal::Renderers::VudoZI

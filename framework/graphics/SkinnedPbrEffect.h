#pragma once

#include "framework/graphics/IEffectBonesEXT.h"
#include "framework/graphics/PbrEffectBase.h"

#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

// The physically based material on a mesh deformed by up to MaxBones bone
// matrices. The palette lives only in the "Bones" parameter and holds exactly
// as many matrices as were last given.
class SkinnedPbrEffect : public VRA::Internal::Graphics::PbrEffectBase, public IEffectBonesEXT {
public:
    static constexpr int MaxBones = 72;

    // Starts with MaxBones identity bones.
    explicit SkinnedPbrEffect(GraphicsDevice& device);
    // Copies the palette as it is, with as many bones as the source holds.
    SkinnedPbrEffect(const SkinnedPbrEffect& source);
    SkinnedPbrEffect& operator=(const SkinnedPbrEffect&) = delete;
    ~SkinnedPbrEffect() override;

    const std::string& GetTypeName() const override;
    std::unique_ptr<Effect> Clone() const override;
    void FillGpuDrawParams(VRA::Internal::Renderers::GpuDrawParams& params) const override;

    int getWeightsPerVertexProperty() const { return weightsPerVertex_; }
    // 1, 2 or 4.
    void setWeightsPerVertexProperty(int value);

    // Replaces the whole palette: bones past the list no longer exist.
    void SetBoneTransforms(const std::vector<Matrix>& boneTransforms) override;
    // The first `count` bones (fewer when fewer are held), M44 forced to 1.
    std::vector<Matrix> GetBoneTransforms(int count) const override;

private:
    int weightsPerVertex_ = 4;
};

}  // namespace Microsoft::Xna::Framework::Graphics

#include "framework/graphics/SkinnedPbrEffect.h"

#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/GpuDrawParams.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"

#include <algorithm>
#include <string>

namespace Microsoft::Xna::Framework::Graphics {

SkinnedPbrEffect::SkinnedPbrEffect(GraphicsDevice& device) : PbrEffectBase(device, true)
{
    SetBoneTransforms(std::vector<Matrix>(MaxBones, Matrix::getIdentityProperty()));
}

SkinnedPbrEffect::SkinnedPbrEffect(const SkinnedPbrEffect& source)
    : PbrEffectBase(source, true), IEffectBonesEXT(), weightsPerVertex_(source.weightsPerVertex_)
{
    if (bonesParameter() != nullptr && source.bonesParameter() != nullptr) {
        bonesParameter()->SetValue(source.bonesParameter()->GetValueMatrixArray(MaxBones));
    }
}

SkinnedPbrEffect::~SkinnedPbrEffect() = default;

const std::string& SkinnedPbrEffect::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.SkinnedPbrEffect";
    return name;
}

std::unique_ptr<Effect> SkinnedPbrEffect::Clone() const
{
    ThrowIfDisposedForCloneInternal();
    return std::make_unique<SkinnedPbrEffect>(*this);
}

void SkinnedPbrEffect::setWeightsPerVertexProperty(int value)
{
    if (value != 1 && value != 2 && value != 4) {
        throw System::ArgumentOutOfRangeException(std::string("value"),
                                                  std::string("WeightsPerVertex must be 1, 2, or 4."));
    }
    weightsPerVertex_ = value;
}

void SkinnedPbrEffect::SetBoneTransforms(const std::vector<Matrix>& boneTransforms)
{
    if (boneTransforms.empty()) {
        throw System::ArgumentException("boneTransforms must not be empty.");
    }
    if (boneTransforms.size() > static_cast<std::size_t>(MaxBones)) {
        throw System::ArgumentException("boneTransforms exceeds MaxBones.");
    }
    if (bonesParameter() != nullptr) {
        bonesParameter()->SetValue(boneTransforms);
    }
}

std::vector<Matrix> SkinnedPbrEffect::GetBoneTransforms(int count) const
{
    if (static_cast<unsigned>(count - 1) > static_cast<unsigned>(MaxBones - 1)) {
        throw System::ArgumentOutOfRangeException(std::string("count"),
                                                  std::string("count must be in range [1, MaxBones]."));
    }
    std::vector<Matrix> bones(static_cast<std::size_t>(count), Matrix::getIdentityProperty());
    if (bonesParameter() != nullptr) {
        bones = bonesParameter()->GetValueMatrixArray(count);
    }
    for (Matrix& bone : bones) {
        bone.M44 = 1;
    }
    return bones;
}

void SkinnedPbrEffect::FillGpuDrawParams(VRA::Internal::Renderers::GpuDrawParams& params) const
{
    PbrEffectBase::FillGpuDrawParams(params);
    params.skinningEnabled = true;
    const std::vector<Matrix> bones = GetBoneTransforms(MaxBones);
    params.boneCount = static_cast<std::int32_t>(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        bones[i].ToColumnMajor(params.bones[i]);
    }
    params.weightsPerVertex = weightsPerVertex_;
}

}  // namespace Microsoft::Xna::Framework::Graphics

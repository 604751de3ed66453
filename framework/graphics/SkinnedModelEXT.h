#pragma once

#include "framework/graphics/AnimationClipEXT.h"
#include "framework/graphics/IndexBuffer.h"
#include "framework/graphics/ModelMeshPart.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/VertexBuffer.h"
#include "framework/math/Matrix.h"
#include "framework/math/Vector4.h"
#include "runtime/TimeSpan.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

// Named parts that all bend with one indexed skeleton. Owned resource i of
// each of the three per-part lists belongs to part i.
class SkinnedModelEXT {
public:
    struct PartEXT {
        std::string Name;
        ModelMeshPart* MeshPart = nullptr;
        Texture2D* Texture = nullptr;
        Vector4 DiffuseColor = Vector4(1.0f, 1.0f, 1.0f, 1.0f);
    };

    SkinnedModelEXT() = default;
    SkinnedModelEXT(SkinnedModelEXT&&) noexcept = default;
    SkinnedModelEXT& operator=(SkinnedModelEXT&&) noexcept = default;
    SkinnedModelEXT(const SkinnedModelEXT&) = delete;
    SkinnedModelEXT& operator=(const SkinnedModelEXT&) = delete;

    void AddPartEXT(std::string name, std::unique_ptr<VertexBuffer> vertices, std::unique_ptr<IndexBuffer> indices,
                    std::unique_ptr<ModelMeshPart> meshPart, Texture2D texture);
    // Removes every part of exactly that name with its resources.
    void RemovePartEXT(const std::string& name);
    // Takes over all of other's parts; parts of the same name here are replaced.
    // Nothing changes in either model when a check fails.
    void AttachPartEXT(SkinnedModelEXT&& other);
    // Skin matrices of a named clip at `time`; fails before touching the list.
    void ComputeBoneTransformsEXT(const std::string& clipName, System::TimeSpan time, bool loop,
                                  std::vector<Matrix>& skinTransforms) const;

    static void ValidateSkeleton(const SkinnedModelEXT& model);

    int BoneCount = 0;
    std::vector<int> SkeletonHierarchy;
    std::vector<Matrix> BindPose;
    std::vector<Matrix> InverseBindPose;
    std::vector<PartEXT> Parts;
    std::map<std::string, AnimationClipEXT> Clips;
    std::vector<std::unique_ptr<VertexBuffer>> OwnedVertexBuffers;
    std::vector<std::unique_ptr<IndexBuffer>> OwnedIndexBuffers;
    std::vector<std::unique_ptr<ModelMeshPart>> OwnedMeshParts;
    std::vector<std::unique_ptr<Texture2D>> OwnedTextures;

private:
    void removePartAt(std::size_t index);
    bool sameSkeletonAs(const SkinnedModelEXT& other) const;
    void checkResourcesAligned() const;
    void collectDevices(std::vector<const GraphicsDevice*>& devices) const;
};

}  // namespace Microsoft::Xna::Framework::Graphics

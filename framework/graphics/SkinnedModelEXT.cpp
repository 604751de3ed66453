#include "framework/graphics/SkinnedModelEXT.h"

#include "framework/graphics/AnimationClipSampling.h"
#include "runtime/ArgumentException.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

bool SkinnedMatrixFinite(const Matrix& m)
{
    float values[16];
    m.ToColumnMajor(values);
    return std::all_of(std::begin(values), std::end(values), [](float value) { return std::isfinite(value); });
}

void AddSkinnedResourceDevice(const GraphicsResource* resource, std::vector<const GraphicsDevice*>& devices)
{
    if (resource != nullptr && resource->getGraphicsDeviceProperty() != nullptr) {
        devices.push_back(resource->getGraphicsDeviceProperty());
    }
}

template <typename T>
void EraseSkinnedEntry(std::vector<T>& list, std::size_t index)
{
    if (index < list.size()) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

template <typename T>
void MoveSkinnedEntries(std::vector<T>& from, std::vector<T>& to)
{
    std::move(from.begin(), from.end(), std::back_inserter(to));
    from.clear();
}

}  // namespace

void SkinnedModelEXT::AddPartEXT(std::string name, std::unique_ptr<VertexBuffer> vertices,
                                 std::unique_ptr<IndexBuffer> indices, std::unique_ptr<ModelMeshPart> meshPart,
                                 Texture2D texture)
{
    Texture2D* ownedTexture = nullptr;
    if (texture.GetTextureRendererInternal() != nullptr) {
        OwnedTextures.push_back(std::make_unique<Texture2D>(std::move(texture)));
        ownedTexture = OwnedTextures.back().get();
    }
    Parts.push_back(PartEXT{std::move(name), meshPart.get(), ownedTexture, Vector4(1.0f, 1.0f, 1.0f, 1.0f)});
    OwnedVertexBuffers.push_back(std::move(vertices));
    OwnedIndexBuffers.push_back(std::move(indices));
    OwnedMeshParts.push_back(std::move(meshPart));
}

void SkinnedModelEXT::removePartAt(std::size_t index)
{
    if (Texture2D* texture = Parts[index].Texture) {
        const auto owned = std::find_if(OwnedTextures.begin(), OwnedTextures.end(),
                                        [texture](const auto& entry) { return entry.get() == texture; });
        if (owned != OwnedTextures.end()) {
            OwnedTextures.erase(owned);
        }
    }
    // The lists may have been misaligned through the public members; never reach past an end.
    EraseSkinnedEntry(Parts, index);
    EraseSkinnedEntry(OwnedVertexBuffers, index);
    EraseSkinnedEntry(OwnedIndexBuffers, index);
    EraseSkinnedEntry(OwnedMeshParts, index);
}

void SkinnedModelEXT::RemovePartEXT(const std::string& name)
{
    std::size_t index = 0;
    while (index < Parts.size()) {
        if (Parts[index].Name == name) {
            removePartAt(index);
        } else {
            ++index;
        }
    }
}

void SkinnedModelEXT::ValidateSkeleton(const SkinnedModelEXT& model)
{
    const int n = model.BoneCount;
    if (n < 0 || static_cast<std::size_t>(n) != model.SkeletonHierarchy.size() ||
        static_cast<std::size_t>(n) != model.BindPose.size() ||
        static_cast<std::size_t>(n) != model.InverseBindPose.size()) {
        throw System::ArgumentException("SkinnedModelEXT skeleton arrays must match a nonnegative BoneCount.");
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        if (model.SkeletonHierarchy[i] >= static_cast<int>(i) || !SkinnedMatrixFinite(model.BindPose[i]) ||
            !SkinnedMatrixFinite(model.InverseBindPose[i])) {
            throw System::ArgumentException(
                "SkinnedModelEXT requires topologically ordered parents and finite bind poses.");
        }
    }
}

bool SkinnedModelEXT::sameSkeletonAs(const SkinnedModelEXT& other) const
{
    return SkeletonHierarchy == other.SkeletonHierarchy && BindPose == other.BindPose &&
        InverseBindPose == other.InverseBindPose;
}

void SkinnedModelEXT::checkResourcesAligned() const
{
    if (OwnedVertexBuffers.size() != Parts.size() || OwnedIndexBuffers.size() != OwnedVertexBuffers.size() ||
        OwnedMeshParts.size() != OwnedVertexBuffers.size()) {
        throw System::ArgumentException("SkinnedModelEXT public parts no longer match their owned resources.");
    }
}

void SkinnedModelEXT::collectDevices(std::vector<const GraphicsDevice*>& devices) const
{
    for (const auto& buffer : OwnedVertexBuffers) {
        AddSkinnedResourceDevice(buffer.get(), devices);
    }
    for (const auto& buffer : OwnedIndexBuffers) {
        AddSkinnedResourceDevice(buffer.get(), devices);
    }
    for (const auto& texture : OwnedTextures) {
        AddSkinnedResourceDevice(texture.get(), devices);
    }
    for (const PartEXT& part : Parts) {
        AddSkinnedResourceDevice(part.Texture, devices);
        if (part.MeshPart != nullptr) {
            AddSkinnedResourceDevice(part.MeshPart->getVertexBufferProperty(), devices);
            AddSkinnedResourceDevice(part.MeshPart->getIndexBufferProperty(), devices);
        }
    }
}

void SkinnedModelEXT::AttachPartEXT(SkinnedModelEXT&& other)
{
    if (&other == this) {
        throw System::ArgumentException("A SkinnedModelEXT cannot attach its own parts.");
    }
    if (other.BoneCount != BoneCount) {
        throw System::ArgumentException("AttachPartEXT: other.BoneCount (" + std::to_string(other.BoneCount) +
                                            ") does not match this model's BoneCount (" +
                                            std::to_string(BoneCount) + ")",
                                        "other");
    }
    if (other.Parts.empty()) {
        return;
    }
    ValidateSkeleton(*this);
    ValidateSkeleton(other);
    if (!sameSkeletonAs(other)) {
        throw System::ArgumentException("Attached SkinnedModelEXT parts require identical indexed skeletons.");
    }
    checkResourcesAligned();
    other.checkResourcesAligned();
    std::vector<const GraphicsDevice*> devices;
    collectDevices(devices);
    other.collectDevices(devices);
    if (std::adjacent_find(devices.begin(), devices.end(), std::not_equal_to<>()) != devices.end()) {
        throw System::ArgumentException("Attached SkinnedModelEXT resources must belong to one graphics device.");
    }

    for (const PartEXT& part : other.Parts) {
        RemovePartEXT(part.Name);
    }
    MoveSkinnedEntries(other.Parts, Parts);
    MoveSkinnedEntries(other.OwnedVertexBuffers, OwnedVertexBuffers);
    MoveSkinnedEntries(other.OwnedIndexBuffers, OwnedIndexBuffers);
    MoveSkinnedEntries(other.OwnedMeshParts, OwnedMeshParts);
    MoveSkinnedEntries(other.OwnedTextures, OwnedTextures);
}

void SkinnedModelEXT::ComputeBoneTransformsEXT(const std::string& clipName, System::TimeSpan time, bool loop,
                                               std::vector<Matrix>& skinTransforms) const
{
    const auto found = Clips.find(clipName);
    if (found == Clips.end()) {
        throw System::ArgumentException("Unknown animation clip: " + clipName, "clipName");
    }
    const AnimationClipEXT& clip = found->second;
    ValidateSkeleton(*this);
    VRA::Internal::ValidateAnimationClip(clip, ClipTargetSpaceEXT::JointPalette);
    const System::TimeSpan at = VRA::Internal::ClipPlaybackTime(clip, time, loop);

    std::vector<Matrix> locals = BindPose;
    VRA::Internal::PoseClipTracks(clip, at, locals);
    std::vector<Matrix> world;
    VRA::Internal::SkinFromLocals(locals, SkeletonHierarchy, {}, InverseBindPose, world, skinTransforms);
}

}  // namespace Microsoft::Xna::Framework::Graphics

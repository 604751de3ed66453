#pragma once

// Model graphs built in memory, the way a loader builds them.

#include "framework/graphics/Effect.h"
#include "framework/graphics/IEffectBonesEXT.h"
#include "framework/graphics/Model.h"
#include "framework/graphics/ModelBone.h"
#include "framework/graphics/ModelMesh.h"
#include "framework/graphics/ModelMeshPart.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace VraTest {

// Keeps the graph objects alive, as a loader's holder does.
struct ModelGraphParts {
    using Matrix = Microsoft::Xna::Framework::Matrix;
    using ModelBone = Microsoft::Xna::Framework::Graphics::ModelBone;
    using ModelMesh = Microsoft::Xna::Framework::Graphics::ModelMesh;
    using ModelMeshPart = Microsoft::Xna::Framework::Graphics::ModelMeshPart;

    ModelBone* Bone(const std::string& name, ModelBone* parent = nullptr)
    {
        bones.push_back(std::make_unique<ModelBone>(static_cast<int>(bones.size()), name));
        if (parent != nullptr) {
            parent->AddChild(bones.back().get());
        }
        return bones.back().get();
    }

    ModelMeshPart* Part(Microsoft::Xna::Framework::Graphics::Effect* effect = nullptr)
    {
        parts.push_back(std::make_unique<ModelMeshPart>(nullptr, nullptr, 0, 0, 0, 0));
        parts.back()->setEffectProperty(effect);
        return parts.back().get();
    }

    ModelMesh* Mesh(std::vector<ModelMeshPart*> meshParts, ModelBone* parent, const std::string& name = "")
    {
        meshes.push_back(std::make_unique<ModelMesh>(nullptr, name, std::move(meshParts)));
        meshes.back()->setParentBoneProperty(parent);
        return meshes.back().get();
    }

    std::vector<ModelBone*> BoneList() const
    {
        std::vector<ModelBone*> list;
        for (const auto& bone : bones) {
            list.push_back(bone.get());
        }
        return list;
    }

    std::vector<ModelMesh*> MeshList() const
    {
        std::vector<ModelMesh*> list;
        for (const auto& mesh : meshes) {
            list.push_back(mesh.get());
        }
        return list;
    }

    Microsoft::Xna::Framework::Graphics::Model MakeModel() const { return {nullptr, BoneList(), MeshList()}; }

    std::vector<std::unique_ptr<ModelBone>> bones;
    std::vector<std::unique_ptr<ModelMeshPart>> parts;
    std::vector<std::unique_ptr<ModelMesh>> meshes;
};

// An effect with a bone palette, standing in for the skinned stock effects.
class FakeBonesEffect : public Microsoft::Xna::Framework::Graphics::Effect,
                        public Microsoft::Xna::Framework::Graphics::IEffectBonesEXT {
public:
    using Matrix = Microsoft::Xna::Framework::Matrix;

    explicit FakeBonesEffect(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device) : Effect(device) {}

    std::vector<Matrix> GetBoneTransforms(int count) const override
    {
        std::vector<Matrix> result(palette.begin(), palette.begin() + std::min<std::size_t>(palette.size(),
                                                                                            static_cast<std::size_t>(count)));
        return result;
    }
    void SetBoneTransforms(const std::vector<Matrix>& boneTransforms) override
    {
        palette = boneTransforms;
        ++sets;
    }

    std::vector<Matrix> palette;
    int sets = 0;
};

}  // namespace VraTest

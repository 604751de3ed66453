#include "framework/graphics/SkinnedModelEXT.h"
#include "framework/graphics/tests/DrawTestSupport.h"
#include "runtime/ArgumentException.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using System::TimeSpan;

class SkinnedModelTest : public VraTest::DrawFixture {
protected:
    SkinnedModelEXT TwoBoneModel()
    {
        SkinnedModelEXT model;
        model.BoneCount = 2;
        model.SkeletonHierarchy = {-1, 0};
        model.BindPose = {Matrix::CreateTranslation(0.0f, 1.0f, 0.0f), Matrix::CreateTranslation(0.0f, 1.0f, 0.0f)};
        model.InverseBindPose = {Matrix::CreateTranslation(0.0f, -1.0f, 0.0f),
                                 Matrix::CreateTranslation(0.0f, -2.0f, 0.0f)};
        AnimationClipEXT clip;
        clip.Duration = TimeSpan::FromTicks(10);
        BoneKeyframeEXT start;
        BoneKeyframeEXT end;
        end.Time = clip.Duration;
        end.Translation = Vector3(4.0f, 0.0f, 0.0f);
        clip.Tracks.push_back(BoneTrackEXT{1, {start, end}});
        model.Clips["walk"] = clip;
        return model;
    }

    void AddPart(SkinnedModelEXT& model, const std::string& name, GraphicsDevice& on, bool textured = false)
    {
        auto vertices = std::make_unique<VertexBuffer>(on, 3);
        auto indices = std::make_unique<IndexBuffer>(on, 3);
        auto part = std::make_unique<ModelMeshPart>(vertices.get(), indices.get(), 3, 1, 0, 0);
        model.AddPartEXT(name, std::move(vertices), std::move(indices), std::move(part),
                         textured ? Texture2D(on, 2, 2) : Texture2D());
    }

    std::string AttachMessage(SkinnedModelEXT& into, SkinnedModelEXT& from)
    {
        try {
            into.AttachPartEXT(std::move(from));
        } catch (const System::ArgumentException& e) {
            return e.getMessageProperty();
        }
        return "(no exception)";
    }
};

TEST_F(SkinnedModelTest, ComputesSkinMatricesOfAClipAtATime)
{
    const SkinnedModelEXT model = TwoBoneModel();
    struct Case {
        long long ticks;
        bool loop;
        float x;
    };
    for (const Case& c : {Case{5, false, 2.0f}, Case{25, false, 4.0f}, Case{10, true, 0.0f}, Case{-3, true, 2.8f}}) {
        std::vector<Matrix> skin;
        model.ComputeBoneTransformsEXT("walk", TimeSpan::FromTicks(c.ticks), c.loop, skin);
        ASSERT_EQ(skin.size(), 2u);
        const Matrix local = Matrix::CreateTranslation(c.x, 0.0f, 0.0f);
        EXPECT_EQ(skin[0], model.InverseBindPose[0] * model.BindPose[0]);
        EXPECT_EQ(skin[1], model.InverseBindPose[1] * (local * model.BindPose[0])) << c.ticks;
    }
}

TEST_F(SkinnedModelTest, UnknownOrForeignClipsFailBeforeTouchingTheList)
{
    SkinnedModelEXT model = TwoBoneModel();
    model.Clips["bones"].TargetSpace = ClipTargetSpaceEXT::ModelBones;
    const std::vector<Matrix> before(5, Matrix::CreateScale(3.0f));
    std::vector<Matrix> skin = before;
    try {
        model.ComputeBoneTransformsEXT("Walk", TimeSpan::Zero, false, skin);
        ADD_FAILURE();
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(std::string(e.getMessageProperty()).rfind("Unknown animation clip: Walk", 0), 0u);
        EXPECT_EQ(e.getParamNameProperty(), "clipName");
    }
    EXPECT_THROW(model.ComputeBoneTransformsEXT("bones", TimeSpan::Zero, false, skin), System::ArgumentException);
    model.SkeletonHierarchy[1] = 1;
    EXPECT_THROW(model.ComputeBoneTransformsEXT("walk", TimeSpan::Zero, false, skin), System::ArgumentException);
    EXPECT_EQ(skin, before);

    SkinnedModelEXT empty;
    empty.Clips["idle"] = AnimationClipEXT();
    empty.ComputeBoneTransformsEXT("idle", TimeSpan::Zero, false, skin);
    EXPECT_TRUE(skin.empty());
}

TEST_F(SkinnedModelTest, RemovingANameRemovesEveryPartAndItsResources)
{
    SkinnedModelEXT model = TwoBoneModel();
    AddPart(model, "arm", *device, true);
    AddPart(model, "leg", *device);
    AddPart(model, "arm", *device);
    ASSERT_EQ(model.OwnedTextures.size(), 1u);
    EXPECT_EQ(model.Parts[0].Texture, model.OwnedTextures[0].get());
    EXPECT_EQ(model.Parts[1].Texture, nullptr);

    model.RemovePartEXT("nobody");
    EXPECT_EQ(model.Parts.size(), 3u);
    model.RemovePartEXT("arm");
    ASSERT_EQ(model.Parts.size(), 1u);
    EXPECT_EQ(model.Parts[0].Name, "leg");
    EXPECT_EQ(model.Parts[0].MeshPart, model.OwnedMeshParts[0].get());
    EXPECT_EQ(model.OwnedVertexBuffers.size(), 1u);
    EXPECT_TRUE(model.OwnedTextures.empty());
}

TEST_F(SkinnedModelTest, RemovalStaysInsideMisalignedLists)
{
    SkinnedModelEXT model = TwoBoneModel();
    AddPart(model, "arm", *device);
    model.OwnedVertexBuffers.clear();
    model.RemovePartEXT("arm");
    EXPECT_TRUE(model.Parts.empty());
    EXPECT_TRUE(model.OwnedMeshParts.empty());
}

TEST_F(SkinnedModelTest, AttachReplacesPartsOfTheSameName)
{
    SkinnedModelEXT model = TwoBoneModel();
    SkinnedModelEXT other = TwoBoneModel();
    AddPart(model, "hat", *device);
    AddPart(model, "body", *device);
    AddPart(other, "hat", *device, true);
    ModelMeshPart* newHat = other.Parts[0].MeshPart;
    other.BindPose[0].M12 = -0.0f;

    model.AttachPartEXT(std::move(other));
    ASSERT_EQ(model.Parts.size(), 2u);
    EXPECT_EQ(model.Parts[0].Name, "body");
    EXPECT_EQ(model.Parts[1].MeshPart, newHat);
    EXPECT_EQ(model.OwnedMeshParts[1].get(), newHat);
    EXPECT_EQ(model.OwnedTextures.size(), 1u);
    EXPECT_TRUE(other.Parts.empty());
    EXPECT_TRUE(other.OwnedVertexBuffers.empty());
    EXPECT_TRUE(other.OwnedTextures.empty());
    EXPECT_EQ(other.Clips.size(), 1u);
}

TEST_F(SkinnedModelTest, RefusedAttachLeavesBothModelsAlone)
{
    auto secondDevice = MakeDevice();
    struct Case {
        std::string name;
        std::function<void(SkinnedModelEXT&)> spoil;
        std::string message;
    };
    const Case cases[] = {
        {"bone count", [](SkinnedModelEXT& m) { m.BoneCount = 3; },
         "AttachPartEXT: other.BoneCount (3) does not match this model's BoneCount (2)"},
        {"bind pose", [](SkinnedModelEXT& m) { m.BindPose[1].M41 = 0.5f; },
         "Attached SkinnedModelEXT parts require identical indexed skeletons."},
        {"skeleton arrays", [](SkinnedModelEXT& m) { m.InverseBindPose.pop_back(); },
         "SkinnedModelEXT skeleton arrays must match a nonnegative BoneCount."},
        {"resources", [](SkinnedModelEXT& m) { m.OwnedIndexBuffers.pop_back(); },
         "SkinnedModelEXT public parts no longer match their owned resources."},
        {"devices", [&](SkinnedModelEXT& m) { AddPart(m, "other device", *secondDevice); },
         "Attached SkinnedModelEXT resources must belong to one graphics device."},
    };
    for (const Case& c : cases) {
        SkinnedModelEXT model = TwoBoneModel();
        SkinnedModelEXT other = TwoBoneModel();
        AddPart(model, "hat", *device);
        AddPart(other, "hat", *device);
        c.spoil(other);
        const std::size_t otherParts = other.Parts.size();
        EXPECT_EQ(AttachMessage(model, other).rfind(c.message, 0), 0u) << c.name;
        EXPECT_EQ(model.Parts.size(), 1u) << c.name;
        EXPECT_EQ(other.Parts.size(), otherParts) << c.name;
    }
    SkinnedModelEXT model = TwoBoneModel();
    EXPECT_EQ(AttachMessage(model, model), "A SkinnedModelEXT cannot attach its own parts.");
}

TEST_F(SkinnedModelTest, AttachingNoPartsSkipsTheOtherChecks)
{
    SkinnedModelEXT model = TwoBoneModel();
    SkinnedModelEXT other = TwoBoneModel();
    other.SkeletonHierarchy = {5, 5};
    EXPECT_EQ(AttachMessage(model, other), "(no exception)");
}

}  // namespace

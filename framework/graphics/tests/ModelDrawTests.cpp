#include "framework/graphics/Model.h"
#include "framework/graphics/SkinningData.h"
#include "framework/graphics/tests/DrawTestSupport.h"
#include "framework/graphics/tests/ModelGraphTestSupport.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NullReferenceException.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using VraTest::ModelGraphParts;

class ModelDrawTest : public VraTest::DrawFixture {
protected:
    ModelMeshPart* DrawablePart(Effect* drawWith)
    {
        ModelMeshPart* part = graph.Part(drawWith);
        part->SetVertexBuffer(Buffer(3));
        part->SetIndexBuffer(Indices(3));
        part->SetNumVertices(3);
        part->SetPrimitiveCount(1);
        return part;
    }

    ModelGraphParts graph;
};

TEST_F(ModelDrawTest, EachMeshDrawsWithItsBoneTimesWorld)
{
    ModelBone* root = graph.Bone("root");
    ModelBone* arm = graph.Bone("arm", root);
    root->setTransformProperty(Matrix::CreateTranslation(1.0f, 0.0f, 0.0f));
    arm->setTransformProperty(Matrix::CreateTranslation(0.0f, 2.0f, 0.0f));
    graph.Mesh({DrawablePart(effect.get())}, arm);
    Model model = graph.MakeModel();

    const Matrix world = Matrix::CreateScale(2.0f);
    const Matrix view = Matrix::CreateTranslation(0.0f, 0.0f, -5.0f);
    const Matrix projection = Matrix::CreateScale(0.5f);
    model.Draw(world, view, projection);

    ASSERT_EQ(DrawCount(), 1u);
    const Matrix expectedWorld = (arm->getTransformProperty() * root->getTransformProperty()) * world;
    EXPECT_EQ(effect->world, expectedWorld);
    EXPECT_EQ(LastDraw().world, expectedWorld);
    EXPECT_EQ(LastDraw().view, view);
    EXPECT_EQ(LastDraw().projection, projection);
    EXPECT_EQ(LastDraw().primitiveCount, 1);
}

TEST_F(ModelDrawTest, PartsWithoutVerticesApplyButDrawNothing)
{
    ModelMeshPart* part = DrawablePart(effect.get());
    part->SetNumVertices(0);
    part->SetVertexBuffer(nullptr);
    graph.Mesh({part}, graph.Bone("root"));
    graph.MakeModel().Draw(Matrix::getIdentityProperty(), Matrix::getIdentityProperty(),
                           Matrix::getIdentityProperty());
    EXPECT_EQ(DrawCount(), 0u);
}

TEST_F(ModelDrawTest, RefusesWhatCannotBeDrawn)
{
    Effect plain(*device);
    struct Case {
        std::string name;
        std::function<void(ModelGraphParts&, ModelBone*)> build;
        std::string message;
    };
    const Case cases[] = {
        {"effect without matrices",
         [&](ModelGraphParts& g, ModelBone* bone) { g.Mesh({DrawablePart(&plain)}, bone); },
         "This model contains a custom effect which does not implement the IEffectMatrices interface, so it "
         "cannot be drawn using Model.Draw. Instead, call ModelMesh.Draw after setting the appropriate effect "
         "parameters."},
        {"part without effect", [&](ModelGraphParts& g, ModelBone* bone) { g.Mesh({DrawablePart(nullptr)}, bone); },
         "ModelMeshPart has a null Effect."},
    };
    for (const Case& c : cases) {
        ModelGraphParts local;
        ModelBone* bone = local.Bone("root");
        c.build(local, bone);
        try {
            local.MakeModel().Draw(Matrix::getIdentityProperty(), Matrix::getIdentityProperty(),
                                   Matrix::getIdentityProperty());
            ADD_FAILURE() << c.name;
        } catch (const System::InvalidOperationException& e) {
            EXPECT_EQ(e.getMessageProperty(), c.message) << c.name;
        }
    }
    EXPECT_EQ(DrawCount(), 0u);
}

TEST_F(ModelDrawTest, MeshesBeforeAFailureStayDrawn)
{
    ModelBone* root = graph.Bone("root");
    graph.Mesh({DrawablePart(effect.get())}, root);
    graph.Mesh({DrawablePart(effect.get())}, nullptr);
    EXPECT_THROW(graph.MakeModel().Draw(Matrix::getIdentityProperty(), Matrix::getIdentityProperty(),
                                        Matrix::getIdentityProperty()),
                 System::NullReferenceException);
    EXPECT_EQ(DrawCount(), 1u);
}

TEST_F(ModelDrawTest, MeshDrawRefusesAPartWithoutVertexBuffer)
{
    ModelMeshPart* part = DrawablePart(effect.get());
    part->SetVertexBuffer(nullptr);
    EXPECT_THROW(graph.Mesh({part}, nullptr)->Draw(), System::NullReferenceException);
}

TEST_F(ModelDrawTest, EffectListFollowsThePartsEffects)
{
    VraTest::TestEffect second(*device);
    ModelMeshPart* first = DrawablePart(effect.get());
    ModelMeshPart* other = DrawablePart(effect.get());
    ModelMesh* mesh = graph.Mesh({first, other}, nullptr);
    ASSERT_EQ(mesh->getEffectsProperty().getCountProperty(), 1);
    EXPECT_EQ(first->getParentMeshInternal(), mesh);

    first->setEffectProperty(&second);
    EXPECT_TRUE(mesh->getEffectsProperty().Contains(effect.get()));
    EXPECT_EQ(mesh->getEffectsProperty()[1], &second);

    other->setEffectProperty(&second);
    EXPECT_FALSE(mesh->getEffectsProperty().Contains(effect.get()));
    EXPECT_EQ(mesh->getEffectsProperty().getCountProperty(), 1);
}

TEST_F(ModelDrawTest, EffectEnumeratorNoticesChanges)
{
    ModelMesh* mesh = graph.Mesh({DrawablePart(effect.get())}, nullptr);
    ModelEffectCollection& effects = mesh->getEffectsPropertyMutable();
    auto walk = effects.GetEnumerator();
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current(), effect.get());
    EXPECT_FALSE(walk.MoveNext());
    EXPECT_EQ(walk.Current(), nullptr);

    effects.Add(effect.get());
    effects.Add(effect.get());
    EXPECT_EQ(effects.getCountProperty(), 3);
    try {
        walk.MoveNext();
        ADD_FAILURE();
    } catch (const System::InvalidOperationException& e) {
        EXPECT_EQ(e.getMessageProperty(), "Collection was modified during enumeration.");
    }
    EXPECT_THROW(walk.Reset(), System::InvalidOperationException);
    EXPECT_FALSE(effects.Remove(nullptr));
    auto fresh = effects.GetEnumerator();
    EXPECT_TRUE(fresh.MoveNext());
}

TEST_F(ModelDrawTest, SkinnedMeshesAreBoundedByEveryBoneOfTheirPalette)
{
    VraTest::FakeBonesEffect skinned(*device);
    skinned.palette = {Matrix::CreateTranslation(10.0f, 0.0f, 0.0f), Matrix::CreateTranslation(-10.0f, 0.0f, 0.0f)};
    ModelBone* root = graph.Bone("root");
    ModelMesh* mesh = graph.Mesh({DrawablePart(&skinned)}, root);
    mesh->setBoundingSphereProperty(BoundingSphere(Vector3(), 1.0f));
    Model model = graph.MakeModel();

    SkinningData data;
    data.BoneCount = 2;
    struct Case {
        const SkinningData* skeleton;
        int boneCount;
        float radius;
    };
    const Case cases[] = {{&data, 2, 11.0f}, {&data, 0, 1.0f}, {&data, 73, 1.0f}, {nullptr, 2, 1.0f}};
    for (const Case& c : cases) {
        data.BoneCount = c.boneCount;
        model.setSkinsEXTProperty({ModelSkinEXT{"skin", c.skeleton, {mesh}}});
        const auto sphere = model.getBoundingSphereEXTProperty();
        ASSERT_TRUE(sphere.has_value());
        EXPECT_EQ(sphere->Radius, c.radius) << c.boneCount;
    }

    skinned.palette.clear();
    data.BoneCount = 2;
    model.setSkinsEXTProperty({ModelSkinEXT{"skin", &data, {mesh}}});
    EXPECT_FALSE(model.getBoundingSphereEXTProperty().has_value());
}

TEST_F(ModelDrawTest, CopiesShareTheGraphAndKeepTheHolderAlive)
{
    auto holder = std::make_shared<int>(1);
    std::weak_ptr<int> watch = holder;
    ModelBone* root = graph.Bone("root");
    auto model = std::make_unique<Model>(graph.MakeModel());
    model->setOwnedResources(std::move(holder));
    const Model copy(*model);
    model.reset();
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(copy.getRootProperty(), root);
}

}  // namespace

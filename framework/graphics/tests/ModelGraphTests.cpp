#include "framework/graphics/Model.h"
#include "framework/graphics/SamplerState.h"
#include "framework/graphics/tests/ModelGraphTestSupport.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/IndexOutOfRangeException.h"
#include "runtime/KeyNotFoundException.h"
#include "runtime/NullReferenceException.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using VraTest::ModelGraphParts;

TEST(ModelCollectionTest, IndexOutsideTheCollectionNamesTheIndex)
{
    ModelGraphParts graph;
    graph.Bone("a");
    graph.Bone("b");
    graph.Bone("c");
    const Model model = graph.MakeModel();
    struct Case {
        int index;
        const char* message;
    };
    for (const Case& c : {Case{3, "'index' must be less than 3."}, Case{-1, "'index' must be a non-negative value."}}) {
        try {
            (void)model.getBonesProperty()[c.index];
            ADD_FAILURE() << c.index;
        } catch (const System::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.getParamNameProperty(), "index");
            EXPECT_EQ(e.getActualValueProperty(), std::to_string(c.index));
            EXPECT_NE(std::string(e.getMessageProperty()).find(c.message), std::string::npos)
                << e.getMessageProperty();
        }
    }
}

TEST(ModelCollectionTest, NameLookupFindsTheEarliestExactMatch)
{
    ModelGraphParts graph;
    ModelBone* first = graph.Bone("arm");
    graph.Bone("arm");
    graph.Bone("Leg");
    const Model model = graph.MakeModel();
    EXPECT_EQ(model.getBonesProperty()["arm"], first);

    ModelBone* found = first;
    EXPECT_FALSE(model.getBonesProperty().TryGetValue("leg", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_THROW((void)model.getBonesProperty()["leg"], System::Collections::Generic::KeyNotFoundException);
    try {
        (void)model.getMeshesProperty()[""];
        ADD_FAILURE();
    } catch (const System::ArgumentNullException& e) {
        EXPECT_EQ(e.getParamNameProperty(), "meshName");
    }
}

TEST(ModelCollectionTest, EachNamedCollectionReportsItsOwnArgument)
{
    ModelGraphParts graph;
    ModelBone* bone = graph.Bone("hip");
    ModelMesh* mesh = graph.Mesh({}, bone, "body");
    const Model model = graph.MakeModel();
    EXPECT_EQ(model.getMeshesProperty()["body"], mesh);
    EXPECT_EQ(model.getBonesProperty()["hip"], bone);

    struct Case {
        const char* paramName;
        std::function<void()> lookUp;
    };
    ModelBone* foundBone = nullptr;
    ModelMesh* foundMesh = nullptr;
    const Case cases[] = {
        {"boneName", [&] { (void)model.getBonesProperty()[""]; }},
        {"boneName", [&] { (void)model.getBonesProperty().TryGetValue("", foundBone); }},
        {"meshName", [&] { (void)model.getMeshesProperty()[""]; }},
        {"meshName", [&] { (void)model.getMeshesProperty().TryGetValue("", foundMesh); }},
    };
    for (const Case& c : cases) {
        try {
            c.lookUp();
            ADD_FAILURE() << c.paramName;
        } catch (const System::ArgumentNullException& e) {
            EXPECT_EQ(e.getParamNameProperty(), c.paramName);
        }
    }
}

TEST(ModelCollectionTest, EnumeratorWalksItsCountSnapshot)
{
    ModelGraphParts graph;
    ModelBone* root = graph.Bone("root");
    ModelBone* child = graph.Bone("child", root);
    auto walk = root->getChildrenProperty().GetEnumerator();
    EXPECT_THROW((void)walk.Current(), System::IndexOutOfRangeException);
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current(), child);
    EXPECT_EQ(std::any_cast<ModelBone*>(walk.getCurrentProperty()), child);
    EXPECT_FALSE(walk.MoveNext());
    EXPECT_FALSE(walk.MoveNext());
    EXPECT_THROW((void)walk.Current(), System::IndexOutOfRangeException);
    walk.Reset();
    EXPECT_TRUE(walk.MoveNext());

    ModelBoneCollection::Enumerator detached(nullptr);
    EXPECT_THROW(detached.MoveNext(), System::NullReferenceException);
}

TEST(ModelConstructionTest, RootFollowsTheRootIndex)
{
    ModelGraphParts graph;
    ModelBone* b0 = graph.Bone("b0");
    ModelBone* b1 = graph.Bone("b1");
    EXPECT_EQ(Model(nullptr, graph.BoneList(), {}).getRootProperty(), b0);
    EXPECT_EQ(Model(nullptr, graph.BoneList(), {}, {}, 1).getRootProperty(), b1);
    try {
        Model(nullptr, graph.BoneList(), {}, {}, 2);
        ADD_FAILURE();
    } catch (const System::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.getParamNameProperty(), "rootBoneIndex");
    }
    EXPECT_EQ(Model(nullptr, {}, {}, {}, 7).getRootProperty(), nullptr);
}

TEST(ModelConstructionTest, MeshParentBonesNeedOneEntryPerMesh)
{
    ModelGraphParts graph;
    ModelBone* b0 = graph.Bone("b0");
    ModelBone* b1 = graph.Bone("b1");
    ModelMesh* mesh = graph.Mesh({}, b0);
    const Model model(nullptr, graph.BoneList(), graph.MeshList(), {b1}, 0);
    EXPECT_EQ(mesh->getParentBoneProperty(), b1);
    try {
        Model(nullptr, graph.BoneList(), graph.MeshList(), {b0, b1}, 0);
        ADD_FAILURE();
    } catch (const System::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.getParamNameProperty(), "meshParentBones");
    }
}

TEST(ModelBoneTransformTest, AbsoluteTransformsComposeChildThenParent)
{
    ModelGraphParts graph;
    ModelBone* parent = graph.Bone("parent");
    ModelBone* child = graph.Bone("child", parent);
    parent->setTransformProperty(Matrix::CreateTranslation(1.0f, 0.0f, 0.0f));
    child->setTransformProperty(Matrix::CreateRotationZ(1.5707964f) * Matrix::CreateTranslation(0.0f, 2.0f, 0.0f));
    const Model model = graph.MakeModel();

    const Matrix marker = Matrix::CreateScale(7.0f);
    std::vector<Matrix> absolute(4, marker);
    model.CopyAbsoluteBoneTransformsTo(absolute);
    EXPECT_EQ(absolute[0], parent->getTransformProperty());
    EXPECT_EQ(absolute[1], child->getTransformProperty() * parent->getTransformProperty());
    EXPECT_EQ(absolute[1].getTranslationProperty(), Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(absolute[2], marker);
    EXPECT_EQ(absolute[3], marker);
}

TEST(ModelBoneTransformTest, ShortListsFailBeforeAnythingIsWritten)
{
    ModelGraphParts graph;
    graph.Bone("a");
    graph.Bone("b");
    Model model = graph.MakeModel();
    const Matrix marker = Matrix::CreateScale(7.0f);
    std::vector<Matrix> shortList(1, marker);
    struct Case {
        const char* paramName;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"destinationBoneTransforms", [&] { model.CopyAbsoluteBoneTransformsTo(shortList); }},
        {"destinationBoneTransforms", [&] { model.CopyBoneTransformsTo(shortList); }},
        {"sourceBoneTransforms", [&] { model.CopyBoneTransformsFrom(shortList); }},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.paramName;
        } catch (const System::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.getParamNameProperty(), c.paramName);
        }
    }
    EXPECT_EQ(shortList[0], marker);
    EXPECT_EQ(graph.bones[0]->getTransformProperty(), Matrix::getIdentityProperty());
}

TEST(ModelBoneTransformTest, CopiesRoundTripThroughTheBones)
{
    ModelGraphParts graph;
    graph.Bone("a");
    graph.Bone("b");
    Model model = graph.MakeModel();
    const std::vector<Matrix> source{Matrix::CreateScale(2.0f), Matrix::CreateTranslation(1.0f, 2.0f, 3.0f),
                                     Matrix::CreateScale(9.0f)};
    model.CopyBoneTransformsFrom(source);
    std::vector<Matrix> copy(2);
    model.CopyBoneTransformsTo(copy);
    EXPECT_EQ(copy, std::vector<Matrix>(source.begin(), source.begin() + 2));
}

TEST(ModelBoneTransformTest, AParentOutsideTheBoneListIsRefused)
{
    // A file may name any index for a parent; it must never be read past the list.
    ModelGraphParts graph;
    ModelBone stranger(5, "stranger");
    graph.Bone("a");
    ModelBone* b = graph.Bone("b");
    b->SetParentAndChildren(&stranger, {});
    ModelMesh* mesh = graph.Mesh({}, graph.bones[0].get());
    Model model = graph.MakeModel();
    const Matrix marker = Matrix::CreateScale(7.0f);
    std::vector<Matrix> absolute(2, marker);
    try {
        model.CopyAbsoluteBoneTransformsTo(absolute);
        ADD_FAILURE();
    } catch (const System::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.getParamNameProperty(), "parentBone");
        EXPECT_EQ(e.getActualValueProperty(), "5");
    }
    EXPECT_EQ(absolute, std::vector<Matrix>(2, marker));
    EXPECT_THROW(model.Draw(Matrix::getIdentityProperty(), Matrix::getIdentityProperty(),
                            Matrix::getIdentityProperty()),
                 System::ArgumentOutOfRangeException);

    b->SetParentAndChildren(nullptr, {});
    ModelBone negative(-1, "negative");
    mesh->setParentBoneProperty(&negative);
    EXPECT_THROW(model.getBoundingSphereEXTProperty(), System::ArgumentOutOfRangeException);
    EXPECT_THROW(model.Draw(Matrix::getIdentityProperty(), Matrix::getIdentityProperty(),
                            Matrix::getIdentityProperty()),
                 System::ArgumentOutOfRangeException);
}

TEST(ModelBoundingSphereTest, EmptyWithoutMeshes)
{
    ModelGraphParts graph;
    graph.Bone("a");
    EXPECT_FALSE(graph.MakeModel().getBoundingSphereEXTProperty().has_value());
}

TEST(ModelBoundingSphereTest, RadiusFollowsTheLargestScaleOfTheParentBone)
{
    struct Case {
        Matrix bone;
        Vector3 center;
        float radius;
    };
    const Case cases[] = {
        {Matrix::CreateScale(3.0f), Vector3(3.0f, 0.0f, 0.0f), 3.0f},
        {Matrix::CreateScale(2.0f, 1.0f, 1.0f), Vector3(2.0f, 0.0f, 0.0f), 2.0f},
        {Matrix::CreateTranslation(0.0f, 5.0f, 0.0f), Vector3(1.0f, 5.0f, 0.0f), 1.0f},
    };
    for (const Case& c : cases) {
        ModelGraphParts graph;
        ModelBone* bone = graph.Bone("a");
        bone->setTransformProperty(c.bone);
        graph.Mesh({}, bone)->setBoundingSphereProperty(BoundingSphere(Vector3(1.0f, 0.0f, 0.0f), 1.0f));
        const auto sphere = graph.MakeModel().getBoundingSphereEXTProperty();
        ASSERT_TRUE(sphere.has_value());
        EXPECT_EQ(sphere->Center, c.center);
        EXPECT_EQ(sphere->Radius, c.radius);
    }
}

TEST(ModelBoundingSphereTest, ShearIsStillEnclosed)
{
    ModelGraphParts graph;
    ModelBone* bone = graph.Bone("a");
    Matrix shear = Matrix::getIdentityProperty();
    shear.M21 = 1.0f;
    bone->setTransformProperty(shear);
    graph.Mesh({}, bone)->setBoundingSphereProperty(BoundingSphere(Vector3(), 1.0f));
    const auto sphere = graph.MakeModel().getBoundingSphereEXTProperty();
    ASSERT_TRUE(sphere.has_value());
    // The unit sphere's farthest image under this shear lies at the golden ratio.
    EXPECT_GE(sphere->Radius, 1.618034f);
}

TEST(ModelBoundingSphereTest, MeshesWithoutBonesUseTheIdentityAndMerge)
{
    ModelGraphParts graph;
    graph.Mesh({}, nullptr)->setBoundingSphereProperty(BoundingSphere(Vector3(-1.0f, 0.0f, 0.0f), 1.0f));
    graph.Mesh({}, nullptr)->setBoundingSphereProperty(BoundingSphere(Vector3(1.0f, 0.0f, 0.0f), 1.0f));
    const auto sphere = graph.MakeModel().getBoundingSphereEXTProperty();
    ASSERT_TRUE(sphere.has_value());
    EXPECT_EQ(sphere->Center, Vector3());
    EXPECT_EQ(sphere->Radius, 2.0f);
}

TEST(ModelMeshPartTest, SamplerSlotsOutsideTheRangeAreIgnored)
{
    ModelMeshPart part(nullptr, nullptr, 0, 0, 0, 0);
    SamplerState point;
    point.setFilterProperty(TextureFilter::Point);
    part.setSamplerStateEXTProperty(5, point);
    part.setSamplerStateEXTProperty(-1, point);
    part.setSpecularSamplerStateEXTProperty(-1, point);
    part.setSpecularSamplerStateEXTProperty(2, point);
    for (const SamplerState& state : part.getSamplerStatesEXTProperty()) {
        EXPECT_NE(state.getFilterProperty(), TextureFilter::Point);
    }
    for (const SamplerState& state : part.getSpecularSamplerStatesEXTProperty()) {
        EXPECT_NE(state.getFilterProperty(), TextureFilter::Point);
    }
    part.setSamplerStateEXTProperty(4, point);
    part.setSpecularSamplerStateEXTProperty(1, point);
    EXPECT_EQ(part.getSamplerStatesEXTProperty()[4].getFilterProperty(), TextureFilter::Point);
    EXPECT_EQ(part.getSpecularSamplerStatesEXTProperty()[1].getFilterProperty(), TextureFilter::Point);
}

}  // namespace

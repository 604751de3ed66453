#include "framework/graphics/AnimationClipSampling.h"
#include "framework/graphics/AnimationPlayer.h"
#include "framework/graphics/ModelClipPosing.h"
#include "framework/graphics/SkinningData.h"
#include "framework/graphics/tests/DrawTestSupport.h"
#include "framework/graphics/tests/ModelGraphTestSupport.h"
#include "runtime/ArgumentException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <functional>
#include <string>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using System::TimeSpan;

BoneKeyframeEXT TranslationKey(long long ticks, float x)
{
    BoneKeyframeEXT key;
    key.Time = TimeSpan::FromTicks(ticks);
    key.Translation = Vector3(x, 0.0f, 0.0f);
    return key;
}

AnimationClipEXT SlideClip(int bone, long long durationTicks, ClipTargetSpaceEXT space = ClipTargetSpaceEXT::JointPalette)
{
    AnimationClipEXT clip;
    clip.Duration = TimeSpan::FromTicks(durationTicks);
    clip.TargetSpace = space;
    clip.Tracks.push_back(BoneTrackEXT{bone, {TranslationKey(0, 0.0f), TranslationKey(durationTicks, 10.0f)}});
    return clip;
}

SkinningData ChainSkeleton(int bones)
{
    SkinningData data;
    data.BoneCount = bones;
    for (int i = 0; i < bones; ++i) {
        data.SkeletonHierarchy.push_back(i - 1);
        data.BindPose.push_back(Matrix::CreateTranslation(0.0f, 1.0f, 0.0f));
        data.InverseBindPose.push_back(Matrix::CreateTranslation(0.0f, -1.0f * static_cast<float>(i + 1), 0.0f));
    }
    return data;
}

std::string AnimationArgumentMessage(const std::function<void()>& call)
{
    try {
        call();
    } catch (const System::ArgumentException& e) {
        return e.getMessageProperty();
    }
    return "(no exception)";
}

TEST(AnimationTrackSamplingTest, InterpolatesBetweenTheSurroundingKeyframes)
{
    BoneTrackEXT track{0, {TranslationKey(0, 0.0f), TranslationKey(10, 4.0f), TranslationKey(20, 8.0f)}};
    struct Case {
        long long ticks;
        float x;
    };
    // Before the first and after the last key hold them; a key's own time reaches it with amount 1.
    for (const Case& c : {Case{-5, 0.0f}, Case{5, 2.0f}, Case{10, 4.0f}, Case{15, 6.0f}, Case{99, 8.0f}}) {
        EXPECT_EQ(VRA::Internal::SampleAnimationTrack(track, TimeSpan::FromTicks(c.ticks)).getTranslationProperty(),
                  Vector3(c.x, 0.0f, 0.0f))
            << c.ticks;
    }
    BoneTrackEXT single{0, {TranslationKey(50, 3.0f)}};
    EXPECT_EQ(VRA::Internal::SampleAnimationTrack(single, TimeSpan::FromTicks(0)).getTranslationProperty().X, 3.0f);
    EXPECT_EQ(VRA::Internal::SampleAnimationTrack(single, TimeSpan::FromTicks(90)).getTranslationProperty().X, 3.0f);
}

TEST(AnimationTrackSamplingTest, KeyframeMatrixIsScaleThenRotationThenTranslation)
{
    BoneKeyframeEXT key;
    key.Scale = Vector3(2.0f, 3.0f, 4.0f);
    key.Rotation = Quaternion::CreateFromAxisAngle(Vector3(0.0f, 0.0f, 1.0f), 0.5f);
    key.Translation = Vector3(1.0f, 2.0f, 3.0f);
    const Matrix expected = Matrix::CreateScale(key.Scale) * Matrix::CreateFromQuaternion(key.Rotation) *
        Matrix::CreateTranslation(key.Translation);
    EXPECT_EQ(VRA::Internal::SampleAnimationTrack(BoneTrackEXT{0, {key}}, TimeSpan::Zero), expected);
}

TEST(AnimationClipValidationTest, RefusesBadClips)
{
    struct Case {
        std::string name;
        std::function<void(AnimationClipEXT&)> spoil;
        std::string message;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"wrong space", [](AnimationClipEXT& c) { c.TargetSpace = ClipTargetSpaceEXT::ModelBones; },
         "Animation clip targets the wrong index space."},
        {"NaN on a bone no skeleton has",
         [nan](AnimationClipEXT& c) { c.Tracks.push_back(BoneTrackEXT{400, {TranslationKey(0, nan)}}); },
         "Animation keyframe transforms must be finite."},
        {"infinite scale",
         [infinity](AnimationClipEXT& c) { c.Tracks[0].Keyframes[1].Scale.Y = infinity; },
         "Animation keyframe transforms must be finite."},
        {"time going back", [](AnimationClipEXT& c) { c.Tracks[0].Keyframes[1].Time = TimeSpan::FromTicks(-1); },
         "Animation keyframe times must be nondecreasing."},
    };
    for (const Case& c : cases) {
        AnimationClipEXT clip = SlideClip(0, 10);
        c.spoil(clip);
        EXPECT_EQ(AnimationArgumentMessage([&] { VRA::Internal::ValidateAnimationClip(clip, ClipTargetSpaceEXT::JointPalette); }),
                  c.message)
            << c.name;
    }
    AnimationClipEXT repeated = SlideClip(0, 10);
    repeated.Tracks[0].Keyframes.insert(repeated.Tracks[0].Keyframes.begin(), TranslationKey(0, 0.0f));
    EXPECT_NO_THROW(VRA::Internal::ValidateAnimationClip(repeated, ClipTargetSpaceEXT::JointPalette));
}

TEST(AnimationPlayerTest, UpdateWrapsOrClampsIntoTheClip)
{
    const SkinningData data = ChainSkeleton(1);
    const AnimationClipEXT clip = SlideClip(0, 10);
    const AnimationClipEXT still = SlideClip(0, 0);
    struct Case {
        const AnimationClipEXT* clip;
        long long ticks;
        bool loop;
        long long expected;
    };
    const Case cases[] = {
        {&clip, -1, true, 9}, {&clip, 10, true, 0}, {&clip, 23, true, 3},
        {&clip, 15, false, 10}, {&clip, -4, false, 0}, {&still, 7, true, 0},
    };
    for (const Case& c : cases) {
        AnimationPlayer player(data);
        player.StartClip(*c.clip);
        player.Update(TimeSpan::FromTicks(c.ticks), false, c.loop);
        EXPECT_EQ(player.getCurrentTimeProperty().getTicksProperty(), c.expected) << c.ticks;
    }
}

TEST(AnimationPlayerTest, RelativeUpdatesAdvanceFromTheCurrentTime)
{
    const SkinningData data = ChainSkeleton(1);
    const AnimationClipEXT clip = SlideClip(0, 10);
    AnimationPlayer player(data);
    player.StartClip(clip);
    player.Update(TimeSpan::FromTicks(4), true, true);
    player.Update(TimeSpan::FromTicks(4), true, true);
    player.Update(TimeSpan::FromTicks(4), true, true);
    EXPECT_EQ(player.getCurrentTimeProperty().getTicksProperty(), 2);
    EXPECT_EQ(player.GetBoneTransforms()[0].getTranslationProperty().X, 2.0f);
}

TEST(AnimationPlayerTest, PosesBonesWorldAndSkinTransforms)
{
    SkinningData data = ChainSkeleton(2);
    data.SkeletonRootPrefix = {Matrix::CreateScale(2.0f), Matrix::CreateScale(5.0f)};
    const AnimationClipEXT clip = SlideClip(1, 10);
    AnimationPlayer player(data);
    player.StartClip(clip);
    player.Update(TimeSpan::FromTicks(5), false, false);

    const Matrix local1 = Matrix::CreateTranslation(5.0f, 0.0f, 0.0f);
    EXPECT_EQ(player.GetBoneTransforms()[0], data.BindPose[0]);
    EXPECT_EQ(player.GetBoneTransforms()[1], local1);
    const Matrix world0 = data.BindPose[0] * data.SkeletonRootPrefix[0];
    EXPECT_EQ(player.GetWorldTransforms()[0], world0);
    EXPECT_EQ(player.GetWorldTransforms()[1], local1 * world0);
    EXPECT_EQ(player.GetSkinTransforms()[1], data.InverseBindPose[1] * (local1 * world0));
}

TEST(AnimationPlayerTest, RefusesInconsistentSkeletons)
{
    struct Case {
        std::string name;
        std::function<void(SkinningData&)> spoil;
        std::string message;
    };
    const Case cases[] = {
        {"short bind pose", [](SkinningData& d) { d.BindPose.pop_back(); },
         "AnimationPlayer's SkinningData BoneCount (3) does not match SkeletonHierarchy.size() (3), "
         "BindPose.size() (2), or InverseBindPose.size() (3)"},
        {"one prefix for three bones", [](SkinningData& d) { d.SkeletonRootPrefix.resize(1); },
         "AnimationPlayer's SkinningData SkeletonRootPrefix must be empty or hold BoneCount (3) entries; it holds 1"},
        {"bone is its own parent", [](SkinningData& d) { d.SkeletonHierarchy[2] = 2; },
         "SkinningData::SkeletonHierarchy is not topologically ordered: bone 2 has parent index 2, which must be "
         "less than the bone's own index"},
    };
    for (const Case& c : cases) {
        SkinningData data = ChainSkeleton(3);
        c.spoil(data);
        try {
            AnimationPlayer player(data);
            ADD_FAILURE() << c.name;
        } catch (const System::ArgumentException& e) {
            EXPECT_EQ(e.getParamNameProperty(), "skinningData") << c.name;
            EXPECT_NE(std::string(e.getMessageProperty()).find(c.message), std::string::npos) << e.getMessageProperty();
        }
    }
}

TEST(AnimationPlayerTest, EmptySkeletonGivesEmptyLists)
{
    const SkinningData data;
    AnimationPlayer player(data);
    player.Update(TimeSpan::FromTicks(3), false, true);
    EXPECT_TRUE(player.GetWorldTransforms().empty());
    EXPECT_TRUE(player.GetSkinTransforms().empty());
}

TEST(AnimationPlayerTest, ClipChangedAfterStartIsCaughtAtTheNextUpdate)
{
    const SkinningData data = ChainSkeleton(1);
    AnimationClipEXT clip = SlideClip(0, 10);
    AnimationPlayer player(data);
    player.StartClip(clip);
    clip.Tracks[0].Keyframes[0].Translation.X = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(AnimationArgumentMessage([&] { player.Update(TimeSpan::FromTicks(1), false, false); }),
              "Animation keyframe transforms must be finite.");
}

TEST(ApplyClipToBonesTest, PosesModelBonesAndSkipsMissingOnes)
{
    VraTest::ModelGraphParts graph;
    graph.Bone("a");
    graph.Bone("b");
    Model model = graph.MakeModel();
    AnimationClipEXT clip = SlideClip(1, 10, ClipTargetSpaceEXT::ModelBones);
    clip.Tracks.push_back(BoneTrackEXT{40, {TranslationKey(0, 1.0f)}});
    ApplyClipToBonesEXT(model, clip, TimeSpan::FromTicks(99));
    EXPECT_EQ(graph.bones[0]->getTransformProperty(), Matrix::getIdentityProperty());
    EXPECT_EQ(graph.bones[1]->getTransformProperty(), Matrix::CreateTranslation(10.0f, 0.0f, 0.0f));

    Model withEmptySlot(nullptr, std::vector<ModelBone*>{nullptr, graph.bones[0].get()}, std::vector<ModelMesh*>{});
    ApplyClipToBonesEXT(withEmptySlot, SlideClip(1, 10, ClipTargetSpaceEXT::ModelBones), TimeSpan::FromTicks(5));
    EXPECT_EQ(graph.bones[0]->getTransformProperty(), Matrix::CreateTranslation(5.0f, 0.0f, 0.0f));

    EXPECT_EQ(AnimationArgumentMessage([&] { ApplyClipToBonesEXT(model, SlideClip(0, 10), TimeSpan::Zero); }),
              "ApplyClipToBonesEXT: this clip's tracks index a joint palette, not Model::Bones. Play it through "
              "AnimationPlayer instead -- applying palette indices to bones would pose the wrong bones silently.");
}

class BindPoseTest : public VraTest::DrawFixture {};

TEST_F(BindPoseTest, ReachesOnlyTheMeshesOfItsSkin)
{
    VraTest::ModelGraphParts graph;
    VraTest::FakeBonesEffect first(*device);
    VraTest::FakeBonesEffect second(*device);
    ModelBone* root = graph.Bone("root");
    ModelMesh* skinnedMesh = graph.Mesh({graph.Part(&first), graph.Part(effect.get())}, root);
    graph.Mesh({graph.Part(&second)}, root);
    Model model = graph.MakeModel();
    const SkinningData data = ChainSkeleton(2);
    const SkinningData otherData = ChainSkeleton(2);

    EXPECT_EQ(ApplyBindPoseBoneTransformsEXT(model, data), 2u);
    EXPECT_EQ(first.palette.size(), 2u);
    EXPECT_EQ(first.palette[1], data.InverseBindPose[1] * (data.BindPose[1] * data.BindPose[0]));

    model.setSkinsEXTProperty({ModelSkinEXT{"", &data, {skinnedMesh}}});
    EXPECT_EQ(ApplyBindPoseBoneTransformsEXT(model, data), 1u);
    EXPECT_EQ(first.sets, 2);
    EXPECT_EQ(second.sets, 1);
    EXPECT_EQ(ApplyBindPoseBoneTransformsEXT(model, otherData), 0u);
    EXPECT_EQ(ApplyBindPoseBoneTransformsEXT(model, SkinningData()), 0u);
}

}  // namespace

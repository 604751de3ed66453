#include "framework/graphics/tests/TextureTestSupport.h"

#include "framework/graphics/Texture2D.h"
#include "framework/graphics/TextureCube.h"

#include <memory>

namespace {

using namespace Microsoft::Xna::Framework::Graphics;

template <typename T>
T MakeOwnedTexture(GraphicsDevice& device);

template <>
Texture2D MakeOwnedTexture<Texture2D>(GraphicsDevice& device)
{
    return Texture2D(device, 2, 2);
}

template <>
TextureCube MakeOwnedTexture<TextureCube>(GraphicsDevice& device)
{
    return TextureCube(device, 2, false, SurfaceFormat::Color);
}

template <typename T>
class TextureContentOwnershipTest : public VraTest::TextureFixture {};

using OwnedTextureTypes = ::testing::Types<Texture2D, TextureCube>;
TYPED_TEST_SUITE(TextureContentOwnershipTest, OwnedTextureTypes);

TYPED_TEST(TextureContentOwnershipTest, DisposingTheRecordDisposesEveryCopyOfTheLoadedTexture)
{
    auto device = this->MakeDevice();
    TypeParam loaded = MakeOwnedTexture<TypeParam>(*device);
    const std::shared_ptr<System::IDisposable> record = loaded.GetContentDisposalRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(loaded.GetContentDisposalRecord(), record) << "one record per group";
    TypeParam copy = loaded;
    TypeParam moved = std::move(copy);

    record->Dispose();

    EXPECT_TRUE(loaded.getIsDisposedProperty());
    EXPECT_TRUE(moved.getIsDisposedProperty()) << "a moved copy stays in the group";
    EXPECT_TRUE(dynamic_cast<TypeParam&>(*record).getIsDisposedProperty());
}

TYPED_TEST(TextureContentOwnershipTest, TheLastCopyToBeDisposedDisposesTheRecord)
{
    auto device = this->MakeDevice();
    TypeParam loaded = MakeOwnedTexture<TypeParam>(*device);
    const std::shared_ptr<System::IDisposable> record = loaded.GetContentDisposalRecord();
    TypeParam copy = loaded;
    auto& representative = dynamic_cast<TypeParam&>(*record);

    copy.Dispose();
    EXPECT_FALSE(loaded.getIsDisposedProperty()) << "a copy disposed on its own leaves the group";
    EXPECT_FALSE(representative.getIsDisposedProperty());

    loaded.Dispose();
    EXPECT_TRUE(representative.getIsDisposedProperty());
}

TYPED_TEST(TextureContentOwnershipTest, ADetachedCopyOutlivesItsGroup)
{
    auto device = this->MakeDevice();
    TypeParam loaded = MakeOwnedTexture<TypeParam>(*device);
    const std::shared_ptr<System::IDisposable> record = loaded.GetContentDisposalRecord();
    TypeParam kept = loaded;
    kept.DetachContentOwnership();

    record->Dispose();

    EXPECT_TRUE(loaded.getIsDisposedProperty());
    EXPECT_FALSE(kept.getIsDisposedProperty());
    EXPECT_NE(kept.GetContentDisposalRecord(), record) << "a detached copy starts a group of its own";
}

TYPED_TEST(TextureContentOwnershipTest, CopiesOutsideAGroupAreDisposedOneByOne)
{
    auto device = this->MakeDevice();
    TypeParam first = MakeOwnedTexture<TypeParam>(*device);
    TypeParam second = first;

    first.Dispose();

    EXPECT_TRUE(first.getIsDisposedProperty());
    EXPECT_FALSE(second.getIsDisposedProperty());
}

}  // namespace

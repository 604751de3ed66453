#include "framework/graphics/GraphicsResource.h"
#include "framework/graphics/IRendererThreadContextLease.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Graphics::GraphicsResource;

class TestResource : public GraphicsResource {
public:
    TestResource() : GraphicsResource(nullptr) {}

    const std::string& GetTypeName() const override
    {
        static const std::string name = "Test.Resource";
        return name;
    }
};

class TagObject : public System::Object {
public:
    const std::string& GetTypeName() const override
    {
        static const std::string name = "Test.Tag";
        return name;
    }
};

// Records every Disposing call of a resource with its sender.
struct DisposingLog {
    std::vector<System::Object*> senders;

    void Watch(GraphicsResource& resource)
    {
        resource.Disposing += [this](System::Object* sender, const System::EventArgs&) { senders.push_back(sender); };
    }
};

TEST(GraphicsResourceTests, DevicelessResourceDisposesOnceAndRaisesDisposing)
{
    TestResource resource;
    DisposingLog log;
    log.Watch(resource);
    EXPECT_EQ(resource.getGraphicsDeviceProperty(), nullptr);
    EXPECT_FALSE(resource.getIsDisposedProperty());

    resource.Dispose();
    resource.Dispose();
    EXPECT_TRUE(resource.getIsDisposedProperty());
    EXPECT_EQ(log.senders, std::vector<System::Object*>{&resource});

    TestResource quiet;
    DisposingLog quietLog;
    quietLog.Watch(quiet);
    quiet.Dispose(false);
    EXPECT_TRUE(quiet.getIsDisposedProperty());
    EXPECT_TRUE(quietLog.senders.empty());
}

TEST(GraphicsResourceTests, ToStringIsTheNameElseTheTypeName)
{
    TestResource resource;
    EXPECT_EQ(resource.ToString(), "Test.Resource");
    resource.setNameProperty("hero");
    EXPECT_EQ(resource.ToString(), "hero");
}

TEST(GraphicsResourceTests, CopyIsIndependentAndStartsUndisposed)
{
    TagObject tag;
    TestResource original;
    original.setNameProperty("a");
    original.setTagProperty(&tag);
    original.Dispose();

    TestResource copy(original);
    EXPECT_EQ(copy.getNameProperty(), "a");
    EXPECT_EQ(copy.getTagProperty(), &tag);
    EXPECT_FALSE(copy.getIsDisposedProperty());
    copy.setNameProperty("b");
    EXPECT_EQ(original.getNameProperty(), "a");
}

TEST(GraphicsResourceTests, SharedIdentityMembersActAsOne)
{
    TestResource owner;
    TestResource member;
    owner.setNameProperty("before");
    member.ShareResourceIdentityWith(owner);
    EXPECT_EQ(member.getNameProperty(), "before");

    member.setNameProperty("shared");
    EXPECT_EQ(owner.ToString(), "shared");

    DisposingLog ownerLog;
    DisposingLog memberLog;
    ownerLog.Watch(owner);
    memberLog.Watch(member);
    member.Dispose();
    EXPECT_TRUE(owner.getIsDisposedProperty());
    EXPECT_EQ(ownerLog.senders, std::vector<System::Object*>{&owner});
    EXPECT_EQ(memberLog.senders, std::vector<System::Object*>{&owner});

    owner.Dispose();
    EXPECT_EQ(ownerLog.senders.size(), 1u);

    member.DetachSharedIdentity();
    owner.setNameProperty("after");
    EXPECT_EQ(member.getNameProperty(), "shared");
    EXPECT_TRUE(member.getIsDisposedProperty());
}

TEST(GraphicsResourceTests, CopyAssignmentLeavesTheIdentityAndClearsDisposed)
{
    TestResource first;
    TestResource second;
    second.ShareResourceIdentityWith(first);
    first.Dispose();
    ASSERT_TRUE(second.getIsDisposedProperty());

    TestResource fresh;
    fresh.setNameProperty("fresh");
    second = fresh;
    EXPECT_FALSE(second.getIsDisposedProperty());
    EXPECT_EQ(second.getNameProperty(), "fresh");
    second.setNameProperty("own");
    EXPECT_EQ(first.getNameProperty(), "");
    EXPECT_EQ(fresh.getNameProperty(), "fresh");
}

TEST(GraphicsResourceTests, MoveTakesTheIdentityPlaceAndLeavesSourceDisposedAndEmpty)
{
    TestResource owner;
    owner.setNameProperty("shared");
    TestResource member;
    member.ShareResourceIdentityWith(owner);

    TestResource moved(std::move(owner));
    EXPECT_TRUE(owner.getIsDisposedProperty());
    EXPECT_EQ(owner.getNameProperty(), "");
    EXPECT_EQ(moved.getNameProperty(), "shared");

    DisposingLog log;
    log.Watch(member);
    member.Dispose();
    EXPECT_TRUE(moved.getIsDisposedProperty());
    // The identity's owner followed the move.
    EXPECT_EQ(log.senders, std::vector<System::Object*>{&moved});
}

TEST(GraphicsResourceTests, DestroyedMemberLeavesIdentityAndOwnershipPasses)
{
    TestResource survivor;
    DisposingLog log;
    {
        TestResource owner;
        survivor.ShareResourceIdentityWith(owner);
        log.Watch(survivor);
    }
    EXPECT_FALSE(survivor.getIsDisposedProperty());
    survivor.Dispose();
    EXPECT_EQ(log.senders, std::vector<System::Object*>{&survivor});
}

TEST(GraphicsResourceTests, SharedMetadataIsSeenByCopiesUntilDetached)
{
    TestResource original;
    original.setNameProperty("texture");
    original.EnableSharedContentMetadata();
    TestResource copy(original);
    copy.setNameProperty("renamed");
    EXPECT_EQ(original.getNameProperty(), "renamed");

    copy.DetachSharedContentMetadata();
    copy.setNameProperty("private");
    EXPECT_EQ(original.getNameProperty(), "renamed");
    EXPECT_EQ(copy.getNameProperty(), "private");
}

TEST(GraphicsResourceTests, DevicelessLeasesAreEmpty)
{
    TestResource resource;
    EXPECT_EQ(resource.LeaseRendererContext(), nullptr);
    EXPECT_EQ(resource.TryLeaseRendererContext(), nullptr);
    EXPECT_EQ(GraphicsResource::LeaseRendererContext(nullptr), nullptr);
}

}  // namespace

#include "framework/graphics/tests/DeviceTestSupport.h"

#include "framework/graphics/IContentLosable.h"

#include <optional>

namespace {

using namespace Microsoft::Xna::Framework::Graphics;

class DeviceResource : public GraphicsResource {
public:
    explicit DeviceResource(GraphicsDevice* device) : GraphicsResource(device) {}

    const std::string& GetTypeName() const override
    {
        static const std::string name = "Test.DeviceResource";
        return name;
    }
};

class LosableResource : public DeviceResource, public VRA::Internal::Graphics::IContentLosable {
public:
    explicit LosableResource(GraphicsDevice* device, std::function<void()> onLost = {})
        : DeviceResource(device), onLost_(std::move(onLost))
    {
    }

    void NotifyContentLostEXT() override
    {
        contentLost = true;
        if (onLost_) {
            onLost_();
        }
    }
    void ClearContentLostEXT() override { contentLost = false; }

    bool contentLost = false;

private:
    std::function<void()> onLost_;
};

// Records the device's resource events.
struct ResourceEvents {
    std::vector<System::Object*> created;
    std::vector<std::string> destroyed;

    void Watch(GraphicsDevice& device)
    {
        device.ResourceCreated += [this](System::Object*, const ResourceCreatedEventArgs& args) {
            created.push_back(args.Resource);
        };
        device.ResourceDestroyed += [this](System::Object*, const ResourceDestroyedEventArgs& args) {
            destroyed.push_back(args.Name);
        };
    }
};

class DeviceResourceTests : public VraTest::DeviceFixture {};

TEST_F(DeviceResourceTests, ResourceIsRegisteredAnnouncedAndReportedDestroyed)
{
    auto device = MakeDevice();
    ResourceEvents events;
    events.Watch(*device);
    DeviceResource resource(device.get());
    resource.setNameProperty("mesh");
    EXPECT_EQ(events.created, std::vector<System::Object*>{&resource});
    EXPECT_TRUE(device->IsResourceRegisteredInternal(&resource));
    EXPECT_EQ(resource.getGraphicsDeviceProperty(), device.get());

    resource.Dispose();
    EXPECT_EQ(events.destroyed, std::vector<std::string>{"mesh"});
    EXPECT_FALSE(device->IsResourceRegisteredInternal(&resource));
    EXPECT_EQ(resource.getGraphicsDeviceProperty(), device.get());
}

TEST_F(DeviceResourceTests, DeferredAnnouncementWaitsForPublishAndDiesWithEarlyDisposal)
{
    auto device = MakeDevice();
    ResourceEvents events;
    events.Watch(*device);

    DeviceResource deferred(VRA::Internal::Graphics::DeferResourceCreated(device.get()));
    EXPECT_TRUE(events.created.empty());
    EXPECT_TRUE(device->IsResourceRegisteredInternal(&deferred));
    VRA::Internal::Graphics::PublishResourceCreated(deferred);
    VRA::Internal::Graphics::PublishResourceCreated(deferred);
    EXPECT_EQ(events.created, std::vector<System::Object*>{&deferred});

    DeviceResource early(VRA::Internal::Graphics::DeferResourceCreated(device.get()));
    early.Dispose();
    VRA::Internal::Graphics::PublishResourceCreated(early);
    EXPECT_EQ(events.created.size(), 1u);
    EXPECT_TRUE(events.destroyed.empty());
}

TEST_F(DeviceResourceTests, DeferralForAnotherDeviceIsClearedByTheNextConstruction)
{
    auto first = MakeDevice();
    auto second = MakeDevice();
    ResourceEvents events;
    events.Watch(*second);
    VRA::Internal::Graphics::DeferResourceCreated(first.get());
    DeviceResource announced(second.get());
    EXPECT_EQ(events.created.size(), 1u);
    DeviceResource next(first.get());
    VRA::Internal::Graphics::PublishResourceCreated(next);
    EXPECT_EQ(events.created.size(), 1u);
}

TEST_F(DeviceResourceTests, MovesKeepOneRegistryEntryForTheTarget)
{
    auto device = MakeDevice();
    DeviceResource source(device.get());
    DeviceResource moved(std::move(source));
    EXPECT_TRUE(device->IsResourceRegisteredInternal(&moved));
    EXPECT_FALSE(device->IsResourceRegisteredInternal(&source));
    EXPECT_TRUE(source.getIsDisposedProperty());
    EXPECT_EQ(source.getGraphicsDeviceProperty(), nullptr);

    DeviceResource target(device.get());
    target = std::move(moved);
    EXPECT_TRUE(device->IsResourceRegisteredInternal(&target));
    EXPECT_FALSE(device->IsResourceRegisteredInternal(&moved));
}

TEST_F(DeviceResourceTests, ResourceOutlivingItsDeviceNeverTouchesIt)
{
    auto device = MakeDevice();
    DeviceResource resource(device.get());
    ResourceEvents events;
    events.Watch(*device);
    device.reset();
    EXPECT_EQ(resource.getGraphicsDeviceProperty(), nullptr);
    EXPECT_EQ(resource.LeaseRendererContext(), nullptr);
    EXPECT_TRUE(resource.getIsDisposedProperty());
}

TEST_F(DeviceResourceTests, ANewDeviceAtTheOldAddressIsNotTheOldDevice)
{
    std::optional<GraphicsDevice> slot;
    slot.emplace(*GraphicsAdapter::getDefaultAdapterProperty(), GraphicsProfile::HiDef, Windowed());
    GraphicsDevice* const address = &*slot;
    BlendState state;
    slot->setBlendStateProperty(state);
    VRA::Internal::Graphics::DeferResourceCreated(address);
    slot.reset();

    slot.emplace(*GraphicsAdapter::getDefaultAdapterProperty(), GraphicsProfile::HiDef, Windowed());
    ASSERT_EQ(&*slot, address);
    ResourceEvents events;
    events.Watch(*slot);
    EXPECT_EQ(state.getGraphicsDeviceProperty(), nullptr);

    // The stale deferral is not honoured for the new device.
    DeviceResource resource(&*slot);
    EXPECT_EQ(events.created.size(), 1u);

    // Binding again ties the state to the new device.
    state.BindForUse(&*slot);
    EXPECT_EQ(state.getGraphicsDeviceProperty(), &*slot);
}

TEST_F(DeviceResourceTests, DisposingTheDeviceReachesOnlyLiveResources)
{
    auto device = MakeDevice();
    auto first = std::make_unique<DeviceResource>(device.get());
    auto second = std::make_unique<DeviceResource>(device.get());
    int disposed = 0;
    first->Disposing += [&](System::Object*, const System::EventArgs&) {
        ++disposed;
        second.reset();
    };
    device->Dispose();
    EXPECT_EQ(disposed, 1);
    EXPECT_TRUE(first->getIsDisposedProperty());
    EXPECT_EQ(second, nullptr);
}

TEST_F(DeviceResourceTests, ContentLossReachesOnlyLiveLosableResources)
{
    auto device = MakeDevice();
    std::unique_ptr<LosableResource> later;
    LosableResource first(device.get(), [&later] { later.reset(); });
    DeviceResource plain(device.get());
    later = std::make_unique<LosableResource>(device.get());
    LosableResource last(device.get());

    device->NotifyContentLostResourcesEXT();
    EXPECT_TRUE(first.contentLost);
    EXPECT_EQ(later, nullptr);
    EXPECT_TRUE(last.contentLost);
}

TEST_F(DeviceResourceTests, FailingDestroyedHandlerStillUnregisters)
{
    auto device = MakeDevice();
    device->ResourceDestroyed += [](System::Object*, const ResourceDestroyedEventArgs&) {
        throw std::runtime_error("handler failed");
    };
    DeviceResource resource(device.get());
    EXPECT_THROW(resource.Dispose(), std::runtime_error);
    EXPECT_TRUE(resource.getIsDisposedProperty());
    EXPECT_FALSE(device->IsResourceRegisteredInternal(&resource));
}

TEST_F(DeviceResourceTests, FailingCreatedHandlerUndoesTheRegistration)
{
    auto device = MakeDevice();
    GraphicsResource* seen = nullptr;
    device->ResourceCreated += [&seen](System::Object*, const ResourceCreatedEventArgs& args) {
        seen = static_cast<GraphicsResource*>(args.Resource);
        throw std::runtime_error("handler failed");
    };
    EXPECT_THROW(DeviceResource resource(device.get()), std::runtime_error);
    EXPECT_FALSE(device->IsResourceRegisteredInternal(seen));
}

TEST_F(DeviceResourceTests, RegisteredIdentityMembersNeverLeaveAStaleAddress)
{
    auto device = MakeDevice();
    {
        DeviceResource shared(device.get());
        shared.BindSharedResourceIdentityToDevice(device.get());
        DeviceResource moved(std::move(shared));
        EXPECT_TRUE(device->IsResourceRegisteredInternal(&moved));
        EXPECT_FALSE(device->IsResourceRegisteredInternal(&shared));
    }
    // Both objects are gone; disposing the device must reach neither.
    device->Dispose();
    EXPECT_TRUE(device->getIsDisposedProperty());
}

TEST_F(DeviceResourceTests, RestoredContextMarksContentLostAndResendsState)
{
    auto device = MakeDevice();
    LosableResource target(device.get());
    int resets = 0;
    device->DeviceReset += [&resets](System::Object*, const System::EventArgs&) { ++resets; };
    renderer().clearCalls();
    lastArgs.deviceEvents(VRA::Internal::Renderers::RendererDeviceEvent{
        VRA::Internal::Renderers::RendererDeviceEvent::Kind::ContextRestored});
    EXPECT_TRUE(target.contentLost);
    EXPECT_EQ(resets, 1);
    device->setDepthStencilStateProperty(device->getDepthStencilStateProperty());
    EXPECT_EQ(CallsStartingWith("ApplyDepthStencilState").size(), 1u);
}

}  // namespace

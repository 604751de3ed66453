#pragma once

#include "runtime/EventArgs.h"
#include "runtime/EventHandler.h"
#include "runtime/IDisposable.h"
#include "runtime/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace VRA::Internal::Renderers {
class IRendererThreadContextLease;
}

namespace Microsoft::Xna::Framework::Graphics {

class GraphicsDevice;
struct GraphicsDeviceLifetime;

// Base of every object that belongs to a graphics device: name, tag, the
// dispose pattern, registration with the device, and two ways for several
// objects to act as one logical resource (a shared identity for value-like
// classes, shared content metadata for content-loaded textures).
class GraphicsResource : public System::Object, public System::IDisposable {
public:
    using Lease = std::unique_ptr<VRA::Internal::Renderers::IRendererThreadContextLease>;

    struct SharedIdentity;
    struct SharedMetadata;

    explicit GraphicsResource(GraphicsDevice* device);
    GraphicsResource(const GraphicsResource& other);
    GraphicsResource& operator=(const GraphicsResource& other);
    GraphicsResource(GraphicsResource&& other) noexcept;
    GraphicsResource& operator=(GraphicsResource&& other) noexcept;
    ~GraphicsResource() override;

    std::string ToString() const override;

    virtual std::string getNameProperty() const;
    virtual void setNameProperty(const std::string& name);
    System::Object* getTagProperty() const;
    void setTagProperty(System::Object* tag);
    // Null once the device has been destroyed.
    GraphicsDevice* getGraphicsDeviceProperty() const;
    bool getIsDisposedProperty() const;

    void Dispose() override;
    virtual void Dispose(bool disposing);
    virtual void ReleaseNativeResourcesForDeviceTeardown();
    virtual bool RaisesDisposingEventInternal() const;

    static Lease LeaseRendererContext(GraphicsDevice* device);
    Lease LeaseRendererContext() const;
    Lease TryLeaseRendererContext() const noexcept;

    std::shared_ptr<SharedIdentity> EnsureSharedIdentity() const;
    void ShareResourceIdentityWith(const GraphicsResource& other);
    void DetachSharedIdentity();
    void BindSharedResourceIdentityToDevice(GraphicsDevice* device) const;
    void EnableSharedContentMetadata() const;
    void DetachSharedContentMetadata() const;

    // Lets every member of every identity bound to the device release its
    // native objects; empties the device's identity list.
    static void ReleaseDeviceNativeResources(GraphicsDevice& device);

    System::EventHandler<System::EventArgs> Disposing;

protected:
    // For destructors: runs the most-derived Dispose(false) still alive and
    // swallows a failing ResourceDestroyed handler, which would otherwise end
    // the program.
    void DisposeFromDestructor() noexcept;
    // Binds to the device without entering its registry; the lifetime token
    // still clears the link when the device goes.
    void BindDeviceUnregisteredInternal(GraphicsDevice* device) { link_ = DeviceLink::To(device); }

public:
    // A device pointer paired with the device's lifetime token.
    struct DeviceLink {
        GraphicsDevice* device = nullptr;
        std::weak_ptr<const GraphicsDeviceLifetime> lifetime;

        static DeviceLink To(GraphicsDevice* device);
        bool IsAlive() const;
        // True only for the live device `other`, never for a later device at its address.
        bool Is(const GraphicsDevice* other) const;
        GraphicsDevice* LiveDevice() const { return IsAlive() ? device : nullptr; }
    };

private:
    friend void PublishResourceCreatedForResource(GraphicsResource& resource);

    DeviceLink currentLink() const;
    void adoptIdentityFields(const SharedIdentity& identity);
    void disposeOwn(bool disposing);
    void disposeShared(bool disposing);
    void leaveIdentityLocked();
    void releaseLinks() noexcept;

    DeviceLink link_;
    std::string name_;
    System::Object* tag_ = nullptr;
    bool disposed_ = false;
    mutable std::shared_ptr<SharedIdentity> identity_;
    mutable std::shared_ptr<SharedMetadata> metadata_;
};

struct GraphicsResource::SharedIdentity {
    DeviceLink link;
    std::string name;
    System::Object* tag = nullptr;
    bool disposed = false;
    std::vector<GraphicsResource*> members;
    GraphicsResource* owner = nullptr;
};

struct GraphicsResource::SharedMetadata {
    std::string name;
    System::Object* tag = nullptr;
};

}  // namespace Microsoft::Xna::Framework::Graphics

namespace VRA::Internal::Graphics {

// The next resource constructed on `device` on this thread registers without
// announcing itself; its constructor announces it last, through
// PublishResourceCreated, so handlers see a finished object.
Microsoft::Xna::Framework::Graphics::GraphicsDevice* DeferResourceCreated(
    Microsoft::Xna::Framework::Graphics::GraphicsDevice* device);
void PublishResourceCreated(Microsoft::Xna::Framework::Graphics::GraphicsResource& resource);

}  // namespace VRA::Internal::Graphics

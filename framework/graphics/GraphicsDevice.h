#pragma once

#include "framework/graphics/GraphicsDeviceLifetime.h"
#include "framework/graphics/GraphicsResource.h"
#include "framework/graphics/ResourceCreatedEventArgs.h"
#include "framework/graphics/ResourceDestroyedEventArgs.h"
#include "runtime/EventHandler.h"
#include "runtime/IDisposable.h"
#include "runtime/Object.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace VRA::Internal::Renderers {
class IGraphicsRenderer;
class IRendererThreadContextLease;
}  // namespace VRA::Internal::Renderers

namespace Microsoft::Xna::Framework::Graphics {

// The device: one renderer, its window, the bound state and the registry of
// the resources made on it.
class GraphicsDevice : public System::Object, public System::IDisposable {
public:
    using Lease = std::unique_ptr<VRA::Internal::Renderers::IRendererThreadContextLease>;

    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    const std::string& GetTypeName() const override;

    // Resource registry; safe from any thread.
    void AddResourceReference(GraphicsResource* resource);
    void RemoveResourceReference(GraphicsResource* resource);
    void TransferResourceReference(GraphicsResource* from, GraphicsResource* to) noexcept;
    // True while the resource is registered with this device.
    bool IsResourceRegisteredInternal(const GraphicsResource* resource) const;
    void OnResourceCreated(System::Object* resource);
    void OnResourceDestroyed(const std::string& name, System::Object* tag);

    Lease AcquireRendererThreadContextLease();
    Lease AcquireRendererThreadContextLeaseForFrame();

    // A process-unique id that no later device reuses.
    std::uint64_t getDeviceIdInternal() const { return lifetime_ ? lifetime_->deviceId : 0; }
    std::weak_ptr<const GraphicsDeviceLifetime> getLifetimeTokenInternal() const { return lifetime_; }

    System::EventHandler<ResourceCreatedEventArgs> ResourceCreated;
    System::EventHandler<ResourceDestroyedEventArgs> ResourceDestroyed;

private:
    friend class GraphicsResource;

    std::shared_ptr<const GraphicsDeviceLifetime> lifetime_;
    VRA::Internal::Renderers::IGraphicsRenderer* renderer_ = nullptr;
    mutable std::mutex registryMutex_;
    std::vector<GraphicsResource*> resources_;
    std::vector<std::weak_ptr<GraphicsResource::SharedIdentity>> sharedIdentities_;
};

}  // namespace Microsoft::Xna::Framework::Graphics

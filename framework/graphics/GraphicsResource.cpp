#include "framework/graphics/GraphicsResource.h"

#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/GraphicsDeviceLifetime.h"
#include "framework/graphics/IRendererThreadContextLease.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <unordered_set>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

std::recursive_mutex& IdentityMutex()
{
    static auto* mutex = new std::recursive_mutex;
    return *mutex;
}

std::mutex& UnannouncedMutex()
{
    static auto* mutex = new std::mutex;
    return *mutex;
}

std::unordered_set<const void*>& Unannounced()
{
    static auto* set = new std::unordered_set<const void*>;
    return *set;
}

// The id of the device whose next resource on this thread is announced later; 0 for none.
// An id, not an address, so a deferral for a destroyed device never matches its successor.
std::uint64_t& PendingDeferral()
{
    thread_local std::uint64_t deviceId = 0;
    return deviceId;
}

std::uint64_t TakePendingDeferral()
{
    return std::exchange(PendingDeferral(), 0);
}

void MarkUnannounced(const void* resource)
{
    std::lock_guard lock(UnannouncedMutex());
    Unannounced().insert(resource);
}

void PendingDeferralFor(const GraphicsDevice* device)
{
    PendingDeferral() = device == nullptr ? 0 : device->getDeviceIdInternal();
}

bool TakeUnannounced(const void* resource)
{
    std::lock_guard lock(UnannouncedMutex());
    return Unannounced().erase(resource) != 0;
}

void ReplaceFirstMember(GraphicsResource::SharedIdentity& identity, const GraphicsResource* from, GraphicsResource* to)
{
    const auto found = std::find(identity.members.begin(), identity.members.end(), from);
    if (found != identity.members.end()) {
        *found = to;
    }
    if (identity.owner == from) {
        identity.owner = to;
    }
}

bool SameLiveDevice(const GraphicsResource::DeviceLink& a, const GraphicsResource::DeviceLink& b)
{
    const auto lifetime = a.lifetime.lock();
    return lifetime != nullptr && lifetime == b.lifetime.lock();
}

}  // namespace

GraphicsResource::DeviceLink GraphicsResource::DeviceLink::To(GraphicsDevice* device)
{
    DeviceLink link;
    link.device = device;
    if (device != nullptr) {
        link.lifetime = device->getLifetimeTokenInternal();
    }
    return link;
}

bool GraphicsResource::DeviceLink::IsAlive() const
{
    return device != nullptr && !lifetime.expired();
}

bool GraphicsResource::DeviceLink::Is(const GraphicsDevice* other) const
{
    if (device != other || other == nullptr) {
        return false;
    }
    const auto lifetime = this->lifetime.lock();
    return lifetime != nullptr && lifetime == other->getLifetimeTokenInternal().lock();
}

GraphicsResource::GraphicsResource(GraphicsDevice* device) : link_(DeviceLink::To(device))
{
    const std::uint64_t pending = TakePendingDeferral();
    if (device == nullptr) {
        return;
    }
    device->AddResourceReference(this);
    if (pending != 0 && pending == device->getDeviceIdInternal()) {
        try {
            MarkUnannounced(this);
        } catch (...) {
            device->RemoveResourceReference(this);
            throw;
        }
        return;
    }
    try {
        device->OnResourceCreated(this);
    } catch (...) {
        if (link_.IsAlive()) {
            device->RemoveResourceReference(this);
        }
        throw;
    }
}

GraphicsResource::GraphicsResource(const GraphicsResource& other)
    : System::Object(other),
      System::IDisposable(other),
      link_(other.currentLink()),
      name_(other.getNameProperty()),
      tag_(other.getTagProperty())
{
    std::lock_guard lock(IdentityMutex());
    metadata_ = other.metadata_;
}

GraphicsResource& GraphicsResource::operator=(const GraphicsResource& other)
{
    if (&other == this) {
        return *this;
    }
    std::lock_guard lock(IdentityMutex());
    DetachSharedIdentity();
    const DeviceLink newLink = other.currentLink();
    // Leave the old device's registry, or it would keep a pointer to this object
    // after this object is destroyed on the new device's watch.
    if (link_.IsAlive() && !SameLiveDevice(link_, newLink)) {
        link_.device->RemoveResourceReference(this);
    }
    link_ = newLink;
    name_ = other.getNameProperty();
    tag_ = other.getTagProperty();
    metadata_ = other.metadata_;
    disposed_ = false;
    return *this;
}

GraphicsResource::GraphicsResource(GraphicsResource&& other) noexcept
    : Disposing(std::move(other.Disposing)),
      link_(other.link_),
      name_(std::move(other.name_)),
      tag_(other.tag_),
      disposed_(other.disposed_),
      metadata_(std::move(other.metadata_))
{
    if (other.identity_) {
        std::lock_guard lock(IdentityMutex());
        identity_ = std::move(other.identity_);
        ReplaceFirstMember(*identity_, &other, this);
    }
    // An identity member may be registered too (a sprite batch is); the entry
    // must follow the object, or the registry would keep the moved-from address.
    if (link_.IsAlive()) {
        link_.device->TransferResourceReference(&other, this);
    }
    other.releaseLinks();
}

GraphicsResource& GraphicsResource::operator=(GraphicsResource&& other) noexcept
{
    if (&other == this) {
        return *this;
    }
    std::lock_guard lock(IdentityMutex());
    metadata_ = std::move(other.metadata_);
    if (!other.identity_) {
        leaveIdentityLocked();
        if (link_.IsAlive() && !SameLiveDevice(link_, other.link_)) {
            link_.device->RemoveResourceReference(this);
        }
        link_ = other.link_;
        name_ = std::move(other.name_);
        tag_ = other.tag_;
        disposed_ = other.disposed_;
        Disposing = std::move(other.Disposing);
        if (link_.IsAlive()) {
            link_.device->TransferResourceReference(&other, this);
        }
    } else {
        if (!identity_ && link_.IsAlive()) {
            link_.device->RemoveResourceReference(this);
        } else {
            leaveIdentityLocked();
        }
        link_ = other.link_;
        name_ = std::move(other.name_);
        tag_ = other.tag_;
        disposed_ = other.disposed_;
        Disposing = std::move(other.Disposing);
        identity_ = std::move(other.identity_);
        ReplaceFirstMember(*identity_, &other, this);
        if (link_.IsAlive()) {
            link_.device->TransferResourceReference(&other, this);
        }
    }
    other.releaseLinks();
    return *this;
}

void GraphicsResource::DisposeFromDestructor() noexcept
{
    try {
        Dispose(false);
    } catch (...) {
        // A destructor has nobody to report the failure to.
    }
}

GraphicsResource::~GraphicsResource()
{
    if (identity_) {
        std::lock_guard lock(IdentityMutex());
        leaveIdentityLocked();
        // A registered identity member must not leave its address behind.
        if (auto* device = link_.LiveDevice()) {
            device->RemoveResourceReference(this);
        }
    } else {
        try {
            disposeOwn(false);
        } catch (...) {
            // A destructor cannot report a failing ResourceDestroyed handler.
        }
        TakeUnannounced(this);
    }
}

void GraphicsResource::releaseLinks() noexcept
{
    link_ = DeviceLink{};
    name_.clear();
    tag_ = nullptr;
    disposed_ = true;
}

GraphicsResource::DeviceLink GraphicsResource::currentLink() const
{
    if (identity_) {
        std::lock_guard lock(IdentityMutex());
        return identity_->link;
    }
    return link_;
}

std::string GraphicsResource::ToString() const
{
    std::string name = getNameProperty();
    return name.empty() ? System::Object::ToString() : name;
}

std::string GraphicsResource::getNameProperty() const
{
    if (identity_ || metadata_) {
        std::lock_guard lock(IdentityMutex());
        return identity_ ? identity_->name : metadata_->name;
    }
    return name_;
}

void GraphicsResource::setNameProperty(const std::string& name)
{
    if (identity_ || metadata_) {
        std::lock_guard lock(IdentityMutex());
        if (identity_) {
            identity_->name = name;
            for (auto* member : identity_->members) {
                member->name_ = name;
            }
        } else {
            metadata_->name = name;
        }
        return;
    }
    name_ = name;
}

System::Object* GraphicsResource::getTagProperty() const
{
    if (identity_ || metadata_) {
        std::lock_guard lock(IdentityMutex());
        return identity_ ? identity_->tag : metadata_->tag;
    }
    return tag_;
}

void GraphicsResource::setTagProperty(System::Object* tag)
{
    if (identity_ || metadata_) {
        std::lock_guard lock(IdentityMutex());
        if (identity_) {
            identity_->tag = tag;
            for (auto* member : identity_->members) {
                member->tag_ = tag;
            }
        } else {
            metadata_->tag = tag;
        }
        return;
    }
    tag_ = tag;
}

GraphicsDevice* GraphicsResource::getGraphicsDeviceProperty() const
{
    return currentLink().LiveDevice();
}

bool GraphicsResource::getIsDisposedProperty() const
{
    if (identity_) {
        std::lock_guard lock(IdentityMutex());
        return identity_->disposed;
    }
    return disposed_;
}

void GraphicsResource::Dispose()
{
    Dispose(true);
}

void GraphicsResource::Dispose(bool disposing)
{
    if (identity_) {
        disposeShared(disposing);
    } else {
        disposeOwn(disposing);
    }
}

void GraphicsResource::disposeOwn(bool disposing)
{
    if (disposed_) {
        return;
    }
    disposed_ = true;
    const bool wasUnannounced = TakeUnannounced(this);

    std::exception_ptr destroyedFailure;
    if (auto* device = link_.LiveDevice(); device != nullptr && !wasUnannounced) {
        try {
            System::Object* tag = getTagProperty();
            device->OnResourceDestroyed(getNameProperty(), tag);
        } catch (...) {
            destroyedFailure = std::current_exception();
        }
    }
    const auto unregister = [this] {
        if (auto* device = link_.LiveDevice()) {
            device->RemoveResourceReference(this);
        }
    };
    if (disposing && RaisesDisposingEventInternal()) {
        try {
            Disposing.Raise(this, System::EventArgs::Empty);
        } catch (...) {
            unregister();
            throw;
        }
    }
    unregister();
    if (destroyedFailure) {
        std::rethrow_exception(destroyedFailure);
    }
}

void GraphicsResource::disposeShared(bool disposing)
{
    std::lock_guard lock(IdentityMutex());
    const std::shared_ptr<SharedIdentity> identity = identity_;
    if (identity->disposed) {
        return;
    }
    identity->disposed = true;
    for (auto* member : identity->members) {
        member->disposed_ = true;
    }
    if (!disposing) {
        return;
    }
    const std::vector<GraphicsResource*> snapshot = identity->members;
    for (auto* member : snapshot) {
        const bool stillMember =
            std::find(identity->members.begin(), identity->members.end(), member) != identity->members.end();
        if (stillMember && member->RaisesDisposingEventInternal()) {
            member->Disposing.Raise(identity->owner, System::EventArgs::Empty);
        }
    }
}

void GraphicsResource::ReleaseNativeResourcesForDeviceTeardown()
{
}

bool GraphicsResource::RaisesDisposingEventInternal() const
{
    return true;
}

GraphicsResource::Lease GraphicsResource::LeaseRendererContext(GraphicsDevice* device)
{
    return device == nullptr ? nullptr : device->AcquireRendererThreadContextLease();
}

GraphicsResource::Lease GraphicsResource::LeaseRendererContext() const
{
    return LeaseRendererContext(link_.LiveDevice());
}

GraphicsResource::Lease GraphicsResource::TryLeaseRendererContext() const noexcept
{
    try {
        return LeaseRendererContext();
    } catch (...) {
        return nullptr;
    }
}

std::shared_ptr<GraphicsResource::SharedIdentity> GraphicsResource::EnsureSharedIdentity() const
{
    std::lock_guard lock(IdentityMutex());
    if (!identity_) {
        auto identity = std::make_shared<SharedIdentity>();
        identity->link = link_;
        identity->name = getNameProperty();
        identity->tag = getTagProperty();
        identity->disposed = disposed_;
        auto* self = const_cast<GraphicsResource*>(this);
        identity->members.push_back(self);
        identity->owner = self;
        identity_ = std::move(identity);
    }
    return identity_;
}

void GraphicsResource::ShareResourceIdentityWith(const GraphicsResource& other)
{
    if (&other == this) {
        return;
    }
    std::lock_guard lock(IdentityMutex());
    auto identity = other.EnsureSharedIdentity();
    if (identity_ == identity) {
        return;
    }
    leaveIdentityLocked();
    identity->members.push_back(this);
    identity_ = identity;
    adoptIdentityFields(*identity);
}

void GraphicsResource::adoptIdentityFields(const SharedIdentity& identity)
{
    link_ = identity.link;
    name_ = identity.name;
    tag_ = identity.tag;
    disposed_ = identity.disposed;
}

void GraphicsResource::DetachSharedIdentity()
{
    std::lock_guard lock(IdentityMutex());
    leaveIdentityLocked();
}

void GraphicsResource::leaveIdentityLocked()
{
    if (!identity_) {
        return;
    }
    auto& members = identity_->members;
    std::erase(members, this);
    if (identity_->owner == this) {
        identity_->owner = members.empty() ? nullptr : members.front();
    }
    identity_.reset();
}

void GraphicsResource::BindSharedResourceIdentityToDevice(GraphicsDevice* device) const
{
    std::lock_guard lock(IdentityMutex());
    const auto identity = EnsureSharedIdentity();
    if (device == identity->link.device && (device == nullptr || identity->link.Is(device))) {
        return;
    }
    if (device == nullptr) {
        identity->link = DeviceLink{};
    } else {
        auto& bound = device->sharedIdentities_;
        std::erase_if(bound, [&identity](const std::weak_ptr<SharedIdentity>& entry) {
            const auto locked = entry.lock();
            return locked == nullptr || locked == identity;
        });
        bound.push_back(identity);
        identity->link = DeviceLink::To(device);
    }
    for (auto* member : identity->members) {
        member->link_ = identity->link;
    }
}

void GraphicsResource::EnableSharedContentMetadata() const
{
    std::lock_guard lock(IdentityMutex());
    if (!metadata_) {
        auto metadata = std::make_shared<SharedMetadata>();
        metadata->name = getNameProperty();
        metadata->tag = getTagProperty();
        metadata_ = std::move(metadata);
    }
}

void GraphicsResource::DetachSharedContentMetadata() const
{
    std::lock_guard lock(IdentityMutex());
    if (metadata_) {
        metadata_ = std::make_shared<SharedMetadata>(*metadata_);
    }
}

void GraphicsResource::ReleaseDeviceNativeResources(GraphicsDevice& device)
{
    std::exception_ptr failure;
    {
        std::lock_guard lock(IdentityMutex());
        const auto taken = std::exchange(device.sharedIdentities_, {});
        for (const auto& entry : taken) {
            const auto identity = entry.lock();
            if (identity == nullptr || !identity->link.Is(&device)) {
                continue;
            }
            try {
                const std::vector<GraphicsResource*> members = identity->members;
                for (auto* member : members) {
                    member->ReleaseNativeResourcesForDeviceTeardown();
                }
            } catch (...) {
                failure = std::current_exception();
                break;
            }
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void PublishResourceCreatedForResource(GraphicsResource& resource)
{
    if (!TakeUnannounced(&resource)) {
        return;
    }
    if (auto* device = resource.currentLink().LiveDevice()) {
        device->OnResourceCreated(&resource);
    }
}

}  // namespace Microsoft::Xna::Framework::Graphics

namespace VRA::Internal::Graphics {

using Microsoft::Xna::Framework::Graphics::GraphicsDevice;
using Microsoft::Xna::Framework::Graphics::GraphicsResource;

GraphicsDevice* DeferResourceCreated(GraphicsDevice* device)
{
    Microsoft::Xna::Framework::Graphics::PendingDeferralFor(device);
    return device;
}

void PublishResourceCreated(GraphicsResource& resource)
{
    Microsoft::Xna::Framework::Graphics::PublishResourceCreatedForResource(resource);
}

}  // namespace VRA::Internal::Graphics

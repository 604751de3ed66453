#include "framework/graphics/GraphicsDevice.h"

#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/graphics/IRendererThreadContextLease.h"

#include <algorithm>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

using VRA::Internal::Renderers::RendererThreadContextLeaseRelease;

}  // namespace

const std::string& GraphicsDevice::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.GraphicsDevice";
    return name;
}

void GraphicsDevice::AddResourceReference(GraphicsResource* resource)
{
    std::lock_guard lock(registryMutex_);
    resources_.push_back(resource);
}

void GraphicsDevice::RemoveResourceReference(GraphicsResource* resource)
{
    std::lock_guard lock(registryMutex_);
    const auto found = std::find(resources_.begin(), resources_.end(), resource);
    if (found == resources_.end()) {
        return;
    }
    *found = resources_.back();
    resources_.pop_back();
}

void GraphicsDevice::TransferResourceReference(GraphicsResource* from, GraphicsResource* to) noexcept
{
    std::lock_guard lock(registryMutex_);
    const auto last = [this](const GraphicsResource* resource) {
        const auto found = std::find(resources_.rbegin(), resources_.rend(), resource);
        return found == resources_.rend() ? resources_.end() : std::prev(found.base());
    };
    const auto fromEntry = last(from);
    if (fromEntry == resources_.end()) {
        return;
    }
    if (last(to) != resources_.end()) {
        *fromEntry = resources_.back();
        resources_.pop_back();
        return;
    }
    *fromEntry = to;
}

bool GraphicsDevice::IsResourceRegisteredInternal(const GraphicsResource* resource) const
{
    std::lock_guard lock(registryMutex_);
    return std::find(resources_.begin(), resources_.end(), resource) != resources_.end();
}

void GraphicsDevice::OnResourceCreated(System::Object* resource)
{
    ResourceCreated.Raise(this, ResourceCreatedEventArgs(resource));
}

void GraphicsDevice::OnResourceDestroyed(const std::string& name, System::Object* tag)
{
    ResourceDestroyed.Raise(this, ResourceDestroyedEventArgs(name, tag));
}

GraphicsDevice::Lease GraphicsDevice::AcquireRendererThreadContextLease()
{
    return renderer_ == nullptr ? nullptr : renderer_->AcquireThreadContextLeaseEXT(RendererThreadContextLeaseRelease::Resource);
}

GraphicsDevice::Lease GraphicsDevice::AcquireRendererThreadContextLeaseForFrame()
{
    return renderer_ == nullptr ? nullptr : renderer_->AcquireThreadContextLeaseEXT(RendererThreadContextLeaseRelease::Frame);
}

}  // namespace Microsoft::Xna::Framework::Graphics

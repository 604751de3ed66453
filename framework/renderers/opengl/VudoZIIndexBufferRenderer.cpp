#include "framework/renderers/opengl/VudoZIIndexBufferRenderer.h"

#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"

#include <algorithm>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

using Microsoft::Xna::Framework::Graphics::SetDataOptions;

constexpr std::uint64_t kShortIndexBytes = 2;
constexpr std::uint64_t kIntIndexBytes = 4;

}  // namespace

VudoZIIndexBufferRenderer::VudoZIIndexBufferRenderer(
    int indexCount, bool thirtyTwoBit, const std::shared_ptr<vudozi::ResourceRegistry>& registry)
    : capacity_(indexCount), thirtyTwoBit_(thirtyTwoBit), registry_(registry)
{
    if (indexCount < 0) {
        throw System::ArgumentOutOfRangeException("indexCount", "The index count must not be negative.");
    }
    buffer_.create();
    if (registry) {
        registry->add(this);
    }
}

VudoZIIndexBufferRenderer::~VudoZIIndexBufferRenderer()
{
    if (const auto registry = registry_.lock()) {
        registry->remove(this);
    }
}

void VudoZIIndexBufferRenderer::SetData16(const void* data, int indexCount)
{
    Upload(data, indexCount, kShortIndexBytes, false, SetDataOptions::None);
}

void VudoZIIndexBufferRenderer::SetData32(const void* data, int indexCount)
{
    Upload(data, indexCount, kIntIndexBytes, false, SetDataOptions::None);
}

void VudoZIIndexBufferRenderer::SetData16WithOptions(const void* data, int indexCount, SetDataOptions options)
{
    Upload(data, indexCount, kShortIndexBytes, true, options);
}

void VudoZIIndexBufferRenderer::SetData32WithOptions(const void* data, int indexCount, SetDataOptions options)
{
    Upload(data, indexCount, kIntIndexBytes, true, options);
}

void VudoZIIndexBufferRenderer::Upload(
    const void* data, int count, std::uint64_t elementSize, bool withOptions, SetDataOptions options)
{
    if (count < 0) {
        throw System::ArgumentOutOfRangeException("count", "The index count must not be negative.");
    }
    const std::uint64_t byteCount = static_cast<std::uint64_t>(count) * elementSize;
    if (data == nullptr && byteCount > 0) {
        throw System::ArgumentException("Index data is required for a non-empty upload.", "data");
    }
    const bool storeSpecified = !cpuCopy_.empty();
    indexCount_ = count;
    if (!registry_.expired()) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        cpuCopy_.assign(bytes, bytes + byteCount);
    }
    if (!withOptions) {
        Specify(data, byteCount, metagl::BufferUsage::STATIC_DRAW);
        return;
    }
    if (options == SetDataOptions::Discard) {
        const std::uint64_t capacityBytes = static_cast<std::uint64_t>(capacity_) * elementSize;
        // Never smaller than the data, so that the write below always fits.
        Specify(nullptr, std::max(capacityBytes, byteCount), metagl::BufferUsage::DYNAMIC_DRAW);
        WriteInPlace(data, byteCount);
        return;
    }
    if (options == SetDataOptions::NoOverwrite && storeSpecified && byteCount <= storeBytes_) {
        WriteInPlace(data, byteCount);
        return;
    }
    Specify(data, byteCount, metagl::BufferUsage::DYNAMIC_DRAW);
}

void VudoZIIndexBufferRenderer::Specify(const void* data, std::uint64_t byteCount, metagl::BufferUsage usage)
{
    buffer_.set_data(metagl::BufferTarget::ELEMENT_ARRAY_BUFFER, data, byteCount, usage);
    storeBytes_ = byteCount;
}

void VudoZIIndexBufferRenderer::WriteInPlace(const void* data, std::uint64_t byteCount)
{
    buffer_.set_sub_data(metagl::BufferTarget::ELEMENT_ARRAY_BUFFER, data, byteCount, 0);
}

void VudoZIIndexBufferRenderer::release_gl_handle_only()
{
    buffer_.reset_handle_no_gl();
    storeBytes_ = 0;
}

void VudoZIIndexBufferRenderer::recreate_gl_resource()
{
    buffer_.create();
    if (!cpuCopy_.empty()) {
        Specify(cpuCopy_.data(), cpuCopy_.size(), metagl::BufferUsage::STATIC_DRAW);
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI

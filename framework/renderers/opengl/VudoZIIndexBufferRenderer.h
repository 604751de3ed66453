#pragma once

#include "framework/graphics/IIndexBufferRenderer.h"
#include "framework/renderers/opengl/vudozi/Buffer.h"
#include "framework/renderers/opengl/vudozi/RecoverableResource.h"
#include "framework/renderers/opengl/vudozi/ResourceRegistry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

// One GL element buffer of 16- or 32-bit indices. Keeps a CPU copy of the last
// upload, for rebuilding after a context loss and for rebasing indices on the
// CPU. Runs on the thread of the GL context.
class VudoZIIndexBufferRenderer final : public IIndexBufferRenderer, public vudozi::RecoverableResource {
public:
    VudoZIIndexBufferRenderer(
        int indexCount, bool thirtyTwoBit, const std::shared_ptr<vudozi::ResourceRegistry>& registry);
    ~VudoZIIndexBufferRenderer() override;
    VudoZIIndexBufferRenderer(const VudoZIIndexBufferRenderer&) = delete;
    VudoZIIndexBufferRenderer& operator=(const VudoZIIndexBufferRenderer&) = delete;

    void SetData16(const void* data, int indexCount) override;
    void SetData32(const void* data, int indexCount) override;
    void SetData16WithOptions(
        const void* data, int indexCount, Microsoft::Xna::Framework::Graphics::SetDataOptions options) override;
    void SetData32WithOptions(
        const void* data, int indexCount, Microsoft::Xna::Framework::Graphics::SetDataOptions options) override;
    [[nodiscard]] int GetIndexCount() const override { return indexCount_; }
    [[nodiscard]] bool IsThirtyTwoBit() const override { return thirtyTwoBit_; }

    // Without options the store is sized to the data.
    void Upload(const void* data, int count, std::uint64_t elementSize, bool withOptions,
        Microsoft::Xna::Framework::Graphics::SetDataOptions options);

    void release_gl_handle_only() override;
    void recreate_gl_resource() override;

    [[nodiscard]] int Capacity() const noexcept { return capacity_; }
    [[nodiscard]] const std::vector<std::uint8_t>& CpuCopy() const noexcept { return cpuCopy_; }
    [[nodiscard]] const vudozi::Buffer& GlBuffer() const noexcept { return buffer_; }

private:
    void Specify(const void* data, std::uint64_t byteCount, metagl::BufferUsage usage);
    void WriteInPlace(const void* data, std::uint64_t byteCount);

    vudozi::Buffer buffer_;
    int indexCount_ = 0;
    int capacity_ = 0;
    bool thirtyTwoBit_ = false;
    std::weak_ptr<vudozi::ResourceRegistry> registry_;
    std::vector<std::uint8_t> cpuCopy_;
    // Bytes of the GL store: in-place writes must fit in it.
    std::uint64_t storeBytes_ = 0;
};

}  // namespace VRA::Internal::Renderers::VudoZI

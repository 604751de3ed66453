#pragma once

#include "framework/graphics/IVertexBufferRenderer.h"
#include "framework/graphics/VertexElement.h"
#include "framework/renderers/opengl/StockAttributeRecord.h"
#include "framework/renderers/opengl/vudozi/Buffer.h"
#include "framework/renderers/opengl/vudozi/RecoverableResource.h"
#include "framework/renderers/opengl/vudozi/ResourceRegistry.h"
#include "framework/renderers/opengl/vudozi/VertexArray.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

// One GL vertex buffer and the vertex array that describes it, so that a
// single-stream draw only binds the array. Keeps a CPU copy of the last upload
// to rebuild both after a context loss. Runs on the thread of the GL context.
class VudoZIVertexBufferRenderer final : public IVertexBufferRenderer, public vudozi::RecoverableResource {
public:
    // What the vertex array currently describes.
    enum LayoutState : int { LayoutStale = 0, LayoutOwn = 1, LayoutStockProgram = 2 };

    VudoZIVertexBufferRenderer(int vertexCapacity, const std::shared_ptr<vudozi::ResourceRegistry>& registry,
        std::shared_ptr<std::uint64_t> layoutCounter);
    ~VudoZIVertexBufferRenderer() override;
    VudoZIVertexBufferRenderer(const VudoZIVertexBufferRenderer&) = delete;
    VudoZIVertexBufferRenderer& operator=(const VudoZIVertexBufferRenderer&) = delete;

    void SetData(const void* data, int vertexCount, std::size_t stride) override;
    void SetDataWithOptions(const void* data, int vertexCount, std::size_t stride,
        Microsoft::Xna::Framework::Graphics::SetDataOptions options) override;
    void SetVertexDeclaration(const Microsoft::Xna::Framework::Graphics::VertexDeclaration& declaration) override;
    [[nodiscard]] int GetVertexCount() const override { return vertexCount_; }

    // Rebuilds the vertex array from the declaration, or from the stock layout of the stride.
    void ApplyLayout(std::uint64_t stride);
    // New GL buffer and vertex array under a new layout generation.
    void InitializeLayout();
    void InvalidateVertexLayoutEXT() noexcept { layoutState_ = LayoutStale; }
    void MarkStockProgramLayoutEXT() noexcept { layoutState_ = LayoutStockProgram; }
    // What a stock program's layout last told GL; valid while the layout state says so.
    [[nodiscard]] const StockAttributeRecords& StockAttributes() const noexcept { return stockAttributes_; }
    void RememberStockAttributes(const StockAttributeRecords& records) noexcept
    {
        stockAttributes_ = records;
        layoutState_ = LayoutStockProgram;
    }
    [[nodiscard]] int GetVertexLayoutCacheSizeEXT() const noexcept { return layoutState_ == LayoutStockProgram ? 1 : 0; }
    void BindForDraw() const;
    static void UnbindAfterDraw();
    // The GL part of an upload: no CPU copy, no layout.
    void uploadWithOptions(const void* data, std::uint64_t byteCount,
        Microsoft::Xna::Framework::Graphics::SetDataOptions options);

    void release_gl_handle_only() override;
    void recreate_gl_resource() override;

    [[nodiscard]] int Capacity() const noexcept { return capacity_; }
    [[nodiscard]] std::uint64_t Stride() const noexcept { return stride_; }
    [[nodiscard]] int GetLayoutState() const noexcept { return layoutState_; }
    [[nodiscard]] std::uint64_t LayoutGeneration() const noexcept { return layoutGeneration_; }
    [[nodiscard]] bool StorageAllocated() const noexcept { return storageAllocated_; }
    [[nodiscard]] const std::vector<Microsoft::Xna::Framework::Graphics::VertexElement>& Declaration() const noexcept
    {
        return declaration_;
    }
    [[nodiscard]] const std::vector<std::uint8_t>& CpuCopy() const noexcept { return cpuCopy_; }
    [[nodiscard]] const vudozi::Buffer& GlBuffer() const noexcept { return buffer_; }
    [[nodiscard]] const vudozi::VertexArray& GlVertexArray() const noexcept { return vertexArray_; }

private:
    // Counts, stride and CPU copy of an upload; returns its size in bytes.
    std::uint64_t Record(const void* data, int vertexCount, std::uint64_t stride);
    void StoreAtCapacity(const void* data, std::uint64_t byteCount);
    void PointAtDeclaration(std::uint64_t stride) const;
    void PointAtStockLayout(std::uint64_t stride) const;
    [[nodiscard]] std::uint64_t CapacityBytes() const noexcept;

    vudozi::Buffer buffer_;
    vudozi::VertexArray vertexArray_;
    int vertexCount_ = 0;
    int capacity_ = 0;
    int layoutState_ = LayoutStale;
    std::uint64_t layoutGeneration_ = 0;
    std::shared_ptr<std::uint64_t> layoutCounter_;
    std::weak_ptr<vudozi::ResourceRegistry> registry_;
    std::vector<std::uint8_t> cpuCopy_;
    std::uint64_t stride_ = 0;
    bool storageAllocated_ = false;
    // Bytes of the GL store: in-place writes must fit in it.
    std::uint64_t storeBytes_ = 0;
    std::vector<Microsoft::Xna::Framework::Graphics::VertexElement> declaration_;
    StockAttributeRecords stockAttributes_{};
};

}  // namespace VRA::Internal::Renderers::VudoZI

#pragma once

#include "framework/graphics/BufferUsage.h"
#include "framework/graphics/GraphicsResource.h"
#include "framework/graphics/IndexElementSize.h"
#include "framework/graphics/SetDataOptions.h"
#include "runtime/Type.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace VRA::Internal::Renderers {
class IIndexBufferRenderer;
}

namespace Microsoft::Xna::Framework::Graphics {

class GraphicsDevice;

// A fixed number of 16- or 32-bit vertex indices. As with vertex buffers the
// CPU copy is authoritative and every change hands all of it to the renderer.
class IndexBuffer : public GraphicsResource {
public:
    using IIndexBufferRenderer = VRA::Internal::Renderers::IIndexBufferRenderer;

    IndexBuffer(GraphicsDevice& device, int indexCount);
    IndexBuffer(GraphicsDevice& device, IndexElementSize elementSize, int indexCount, BufferUsage usage);
    // Element types of 2 bytes make 16-bit buffers; int, unsigned, float and bool 32-bit ones.
    IndexBuffer(GraphicsDevice& device, const System::Type& indexType, int indexCount, BufferUsage usage);
    IndexBuffer(IndexBuffer&& other) noexcept;
    IndexBuffer& operator=(IndexBuffer&& other) noexcept;
    IndexBuffer(const IndexBuffer&) = delete;
    IndexBuffer& operator=(const IndexBuffer&) = delete;
    ~IndexBuffer() override;

    const std::string& GetTypeName() const override;
    void Dispose(bool disposing) override;
    using GraphicsResource::Dispose;

    int getIndexCountProperty() const { return indexCount_; }
    IndexElementSize getIndexElementSizeProperty() const { return elementSize_; }
    BufferUsage getBufferUsageProperty() const { return usage_; }
    // Null once disposed.
    const IIndexBufferRenderer* GetRendererInternal() const { return renderer_.get(); }

    // Plain uploads copy bytes whatever the buffer's index width; only byte
    // counts are checked.
    void SetData(const std::uint16_t* data, int elementCount);
    void SetData(const std::uint32_t* data, int elementCount);
    void SetData(const std::uint16_t* data, int startIndex, int elementCount);
    void SetData(const std::uint32_t* data, int startIndex, int elementCount);
    void SetDataWithOptions(const std::uint16_t* data, int startIndex, int elementCount, SetDataOptions options);
    void SetDataWithOptions(const std::uint32_t* data, int startIndex, int elementCount, SetDataOptions options);
    void SetDataInternal(const void* data, int startIndex, int elementCount, IndexElementSize size,
                         SetDataOptions options, bool withOptions);
    // Writes at a byte offset; the data's width must be the buffer's.
    void SetDataAtEXT(int offsetInBytes, const std::uint16_t* data, int startIndex, int elementCount);
    void SetDataAtEXT(int offsetInBytes, const std::uint32_t* data, int startIndex, int elementCount);
    void SetDataAtInternal(int offsetInBytes, const void* data, int startIndex, int elementCount,
                           IndexElementSize size);

    void GetData(std::uint16_t* data, int elementCount) const;
    void GetData(std::uint32_t* data, int elementCount) const;
    void GetData(std::uint16_t* data, int startIndex, int elementCount) const;
    void GetData(std::uint32_t* data, int startIndex, int elementCount) const;
    void GetDataInternal(void* data, int startIndex, int elementCount, IndexElementSize size) const;

protected:
    struct DynamicTag {};
    IndexBuffer(DynamicTag, GraphicsDevice& device, IndexElementSize elementSize, int indexCount, BufferUsage usage);
    static IndexElementSize ElementSizeOf(const System::Type& indexType, int indexCount);

private:
    IndexBuffer(GraphicsDevice& device, IndexElementSize elementSize, int indexCount, BufferUsage usage,
                bool announce);

    static std::unique_ptr<IIndexBufferRenderer> CreateRenderer(
        GraphicsDevice& device, IndexElementSize elementSize, int indexCount);
    std::size_t IndexSize() const { return elementSize_ == IndexElementSize::ThirtyTwoBits ? 4 : 2; }
    void ThrowIfDisposed() const;
    void SetDataBytesAtInternal(int offsetInBytes, const void* data, int startIndex, int elementCount,
                                std::size_t indexSize, SetDataOptions options, bool withOptions);
    void GetDataBytes(void* data, int elementCount, std::size_t indexSize) const;
    void GetDataBytesAtInternal(int offsetInBytes, void* data, int startIndex, int elementCount,
                                std::size_t indexSize) const;
    void HandToRenderer(SetDataOptions options, bool withOptions);

    std::unique_ptr<IIndexBufferRenderer> renderer_;
    IndexElementSize elementSize_;
    BufferUsage usage_;
    int indexCount_;
    std::vector<std::uint8_t> data_;
};

}  // namespace Microsoft::Xna::Framework::Graphics

#pragma once

#include "framework/graphics/BufferUsage.h"
#include "framework/graphics/GraphicsResource.h"
#include "framework/graphics/SetDataOptions.h"
#include "framework/graphics/VertexDeclaration.h"
#include "runtime/Type.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace VRA::Internal::Renderers {
class IVertexBufferRenderer;
}

namespace Microsoft::Xna::Framework::Graphics {

class GraphicsDevice;
class VertexPositionColor;
class VertexPositionColorTexture;
class VertexPositionNormalTexture;
class VertexPositionTexture;
class VertexPositionNormalTextureSkinned;
class VertexPositionNormalTangentTexture;
class VertexPositionNormalTangentTextureSkinned;

// Stock types whose uploads take options and whose worker takes a byte offset.
template <typename T>
inline constexpr bool IsClassicStockVertex = std::is_same_v<T, VertexPositionColor> ||
    std::is_same_v<T, VertexPositionColorTexture> || std::is_same_v<T, VertexPositionNormalTexture> ||
    std::is_same_v<T, VertexPositionTexture>;

template <typename T>
inline constexpr bool IsStockVertex = IsClassicStockVertex<T> ||
    std::is_same_v<T, VertexPositionNormalTextureSkinned> || std::is_same_v<T, VertexPositionNormalTangentTexture> ||
    std::is_same_v<T, VertexPositionNormalTangentTextureSkinned>;

// A fixed number of vertices laid out by one declaration. The CPU copy is the
// authoritative one: every change hands the whole copy to the renderer, and
// readbacks read the copy without asking the renderer.
class VertexBuffer : public GraphicsResource {
public:
    using IVertexBufferRenderer = VRA::Internal::Renderers::IVertexBufferRenderer;

    VertexBuffer(GraphicsDevice& device, const VertexDeclaration& declaration, int vertexCount, BufferUsage usage);
    VertexBuffer(GraphicsDevice& device, const System::Type& vertexType, int vertexCount, BufferUsage usage);
    // A raw buffer: its stride comes from the first raw upload.
    VertexBuffer(GraphicsDevice& device, int vertexCount);
    VertexBuffer(VertexBuffer&& other) noexcept;
    VertexBuffer& operator=(VertexBuffer&& other) noexcept;
    VertexBuffer(const VertexBuffer&) = delete;
    VertexBuffer& operator=(const VertexBuffer&) = delete;
    ~VertexBuffer() override;

    const std::string& GetTypeName() const override;
    void Dispose(bool disposing) override;
    using GraphicsResource::Dispose;

    int getVertexCountProperty() const { return vertexCount_; }
    const VertexDeclaration& getVertexDeclarationProperty() const { return declaration_; }
    BufferUsage getBufferUsageProperty() const { return usage_; }
    // Null once disposed.
    const IVertexBufferRenderer* GetRendererInternal() const { return renderer_.get(); }

    // Typed uploads and readbacks of the stock vertex types.
    template <typename T>
    void SetData(const T* data, int elementCount)
    {
        SetData(data, 0, elementCount);
    }
    template <typename T>
    void SetData(const T* data, int startIndex, int elementCount);
    template <typename T>
    void SetDataWithOptions(const T* data, int startIndex, int elementCount, SetDataOptions options);
    template <typename T>
    void SetDataInternal(const T* data, int startIndex, int elementCount, SetDataOptions options, bool withOptions);
    template <typename T>
    void SetDataAtInternal(int offsetInBytes, const T* data, int startIndex, int elementCount, int vertexStride,
                           SetDataOptions options, bool withOptions);
    template <typename T>
    void GetData(T* data, int elementCount) const
    {
        GetData(data, 0, elementCount);
    }
    template <typename T>
    void GetData(T* data, int startIndex, int elementCount) const;
    template <typename T>
    void GetDataAtInternal(int offsetInBytes, T* data, int startIndex, int elementCount, int vertexStride) const;

    // Raw byte uploads; stride is the bytes of one vertex in data.
    void SetDataRaw(const void* data, int elementCount, int stride);
    void SetDataRawWithOptions(const void* data, int startIndex, int elementCount, int stride,
                               SetDataOptions options);
    // Writes count whole vertices at a byte offset and keeps the rest.
    void SetDataRawAtEXT(int offsetInBytes, const void* data, int count, int stride);
    void SetDataRawAtWithOptions(int offsetInBytes, const void* data, int startIndex, int elementCount, int stride,
                                 SetDataOptions options);
    void SetDataElementsAtInternal(int offsetInBytes, const void* data, int startIndex, int elementCount,
                                   std::size_t elementSize, int vertexStride, SetDataOptions options,
                                   bool withOptions);
    void GetDataElementsAtInternal(int offsetInBytes, void* data, int startIndex, int elementCount,
                                   std::size_t elementSize, int vertexStride) const;
    void GetDataRawEXT(int offsetInBytes, void* destination, int count, int stride) const;

protected:
    struct DynamicTag {};
    VertexBuffer(DynamicTag, GraphicsDevice& device, const VertexDeclaration& declaration, int vertexCount,
                 BufferUsage usage);

private:
    VertexBuffer(GraphicsDevice& device, const VertexDeclaration& declaration, int vertexCount, BufferUsage usage,
                 bool announce);

    static std::unique_ptr<IVertexBufferRenderer> CreateRenderer(
        GraphicsDevice& device, const VertexDeclaration& declaration, int vertexCount);
    void ThrowIfDisposed() const;
    void ThrowIfSetDataResourceInUse(SetDataOptions options, bool withOptions) const;
    bool ValidateSetDataRange(const void* data, int startIndex, int elementCount, std::size_t objectSize,
                              std::size_t elementSize, bool raw, SetDataOptions options, bool withOptions,
                              int vertexStride) const;
    void UploadValidatedData(const void* source, int elementCount, std::size_t elementSize, SetDataOptions options,
                             bool withOptions);
    void SetDataRawAtInternal(int offsetInBytes, const void* data, int count, int stride, SetDataOptions options,
                              bool withOptions);
    // Typed uploads convert through a packed array; readbacks through the copy.
    void UploadPacked(const std::vector<std::uint8_t>& packed, int elementCount, std::size_t packedSize,
                      int offsetInBytes, int vertexStride, SetDataOptions options, bool withOptions);
    std::uint64_t DeclaredStrideOr(std::uint64_t stride) const;
    void ClearContentLost();
    void HandToRenderer(std::uint64_t stride, SetDataOptions options, bool withOptions);

    std::unique_ptr<IVertexBufferRenderer> renderer_;
    VertexDeclaration declaration_;
    BufferUsage usage_;
    int vertexCount_;
    std::vector<std::uint8_t> data_;
};

}  // namespace Microsoft::Xna::Framework::Graphics

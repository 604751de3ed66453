// The user-memory draws of GraphicsDevice: vertices and indices from the
// caller's memory, uploaded into renderer buffers made for the one draw.

#include "framework/graphics/Effect.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/GraphicsDeviceDrawRecord.h"
#include "framework/graphics/GraphicsDeviceDrawScope.h"
#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/graphics/IIndexBufferRenderer.h"
#include "framework/graphics/IVertexBufferRenderer.h"
#include "framework/graphics/StockVertexPacking.h"
#include "framework/graphics/UserDrawValidation.h"
#include "framework/graphics/VertexDeclaration.h"
#include "runtime/ArgumentException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"

#include <cstring>

namespace Microsoft::Xna::Framework::Graphics {

// What one user draw uploads: vertexCount vertices from `vertices`, and for an
// indexed draw indexCount indices of indexSize bytes from `indices`.
struct GraphicsDevice::UserDrawSource {
    PrimitiveType primitiveType;
    int primitiveCount;
    const void* vertices;
    int vertexCount;
    int stride;
    const VertexDeclaration* declaration;
    const void* indices = nullptr;
    int indexCount = 0;
    int indexSize = 0;
};

namespace {

using namespace VRA::Internal::Graphics;

constexpr const char* kDrawUserPrimitives = "GraphicsDevice::DrawUserPrimitives";
constexpr const char* kDrawUserIndexedPrimitives = "GraphicsDevice::DrawUserIndexedPrimitives";

template <typename T>
const std::uint8_t* Bytes(const T* data, int offset, std::uint64_t elementSize)
{
    return static_cast<const std::uint8_t*>(static_cast<const void*>(data)) +
           static_cast<std::uint64_t>(offset) * elementSize;
}

template <typename T>
int PackedStride()
{
    return T::getVertexDeclarationStatic().getVertexStrideProperty();
}

template <typename T>
void RequirePackedStride(int stride)
{
    if (stride != PackedStride<T>()) {
        throw System::ArgumentException(
            "The VertexDeclaration's VertexStride is not the GPU vertex stream stride of the supplied vertex type.",
            "vertexDeclaration");
    }
}

template <typename T>
void RequireRendererObject(const std::unique_ptr<T>& object)
{
    if (!object) {
        throw System::InvalidOperationException("The renderer could not create a buffer for the user draw.");
    }
}

}  // namespace

std::uint8_t* GraphicsDevice::AcquireUserVertexScratch(std::uint64_t bytes)
{
    if (userVertexScratch_.size() < bytes) {
        userVertexScratch_.resize(bytes);
    }
    return userVertexScratch_.data();
}

std::uint8_t* GraphicsDevice::AcquireUserIndexScratch(std::uint64_t bytes)
{
    if (userIndexScratch_.size() < bytes) {
        userIndexScratch_.resize(bytes);
    }
    return userIndexScratch_.data();
}

void GraphicsDevice::ThrowUnconvertibleUserVertexType() const
{
    throw System::NotSupportedException(
        "This vertex type derives from IVertexType but is not one of the four built-in vertex structures, so VRA has "
        "no conversion from its object form into a GPU stream -- C++ cannot derive one from a VertexDeclaration "
        "without reflection, and the structure's own bytes are not a stream because it carries a vtable pointer. "
        "Define the vertex structure as a plain one and pass its VertexDeclaration explicitly.");
}

// A user draw leaves no vertex stream bound, also when it then fails.
void GraphicsDevice::unbindStreamsForUserDraw()
{
    vertexBindings_.clear();
    currentVertexBuffer_ = nullptr;
    ClearBoundRenderTargetsContentLostInternal();
    requireCurrentEffect();
}

// The steps every user draw shares once its arguments have passed.
void GraphicsDevice::drawUser(const UserDrawSource& source)
{
    unbindStreamsForUserDraw();
    DrawRecordLease lease(*this);
    GpuDrawParams& record = buildDrawRecord(lease);
    validateDrawState(&record);

    auto vertices = renderer_->CreateVertexBuffer(source.vertexCount);
    RequireRendererObject(vertices);
    vertices->SetVertexDeclaration(*source.declaration);
    vertices->SetData(source.vertices, source.vertexCount, static_cast<std::size_t>(source.stride));
    std::unique_ptr<VRA::Internal::Renderers::IIndexBufferRenderer> indices;
    if (source.indices != nullptr) {
        const std::uint64_t bytes = static_cast<std::uint64_t>(source.indexCount) * source.indexSize;
        std::uint8_t* scratch = AcquireUserIndexScratch(bytes);
        std::memcpy(scratch, source.indices, bytes);
        const bool wide = source.indexSize == 4;
        indices = wide ? renderer_->CreateIndexBuffer32(source.indexCount)
                       : renderer_->CreateIndexBuffer16(source.indexCount);
        RequireRendererObject(indices);
        if (wide) {
            indices->SetData32(scratch, source.indexCount);
        } else {
            indices->SetData16(scratch, source.indexCount);
        }
    }

    const DrawMatrices matrices = currentDrawMatrices();
    RequireStockEffectInputs(record, *source.declaration);
    if (indices) {
        indexBuffer_ = nullptr;
    }
    sendRasterizerAndSamplerStates(0);
    if (indices) {
        renderer_->DrawIndexedPrimitivesEx(*vertices, *indices, matrices.world, matrices.view, matrices.projection,
                                           source.primitiveType, source.primitiveCount, record);
    } else {
        renderer_->DrawPrimitivesEx(*vertices, matrices.world, matrices.view, matrices.projection,
                                    source.primitiveType, source.primitiveCount, record);
    }
}

// ---- Raw bytes with a declaration ----------------------------------------------------------
// The public entries hold the draw scope; the object draws, which hold it
// already, hand over to the bodies.

void GraphicsDevice::DrawUserPrimitives(PrimitiveType primitiveType, const void* vertexData, int vertexOffset,
                                        int primitiveCount, const VertexDeclaration& vertexDeclaration)
{
    const DrawScope scope(*this);
    drawUserBytes(primitiveType, vertexData, vertexOffset, primitiveCount, vertexDeclaration);
}

void GraphicsDevice::drawUserBytes(PrimitiveType primitiveType, const void* vertexData, int vertexOffset,
                                   int primitiveCount, const VertexDeclaration& vertexDeclaration)
{
    if (!beginDrawCall(kDrawUserPrimitives)) {
        return;
    }
    vertexDeclaration.ValidateForProfile(graphicsProfile_);
    const int stride = ValidateUserVertexDeclaration(vertexDeclaration);
    const int vertexCount =
        ValidateUserPrimitiveArguments(vertexData, vertexOffset, primitiveType, primitiveCount, stride, graphicsProfile_);
    drawUser({primitiveType, primitiveCount, Bytes(vertexData, vertexOffset, stride), vertexCount, stride,
              &vertexDeclaration});
}

void GraphicsDevice::drawUserIndexedBytes(PrimitiveType primitiveType, const void* vertexData, int vertexOffset,
                                          int numVertices, const void* indexData, int indexOffset, int primitiveCount,
                                          const VertexDeclaration& vertexDeclaration, int indexSize)
{
    if (!beginDrawCall(kDrawUserIndexedPrimitives)) {
        return;
    }
    vertexDeclaration.ValidateForProfile(graphicsProfile_);
    const int stride = ValidateUserVertexDeclaration(vertexDeclaration);
    const int indexCount = ValidateUserIndexedArguments(vertexData, vertexOffset, numVertices, indexData, indexOffset,
                                                        primitiveType, primitiveCount, stride, indexSize,
                                                        graphicsProfile_);
    ValidateUserIndexValues(indexData, indexOffset, indexCount, indexSize, numVertices);
    drawUser({primitiveType, primitiveCount, Bytes(vertexData, vertexOffset, stride), numVertices, stride,
              &vertexDeclaration, Bytes(indexData, indexOffset, indexSize), indexCount, indexSize});
}

void GraphicsDevice::DrawUserIndexedPrimitives(PrimitiveType primitiveType, const void* vertexData, int vertexOffset,
                                               int numVertices, const std::uint16_t* indexData, int indexOffset,
                                               int primitiveCount, const VertexDeclaration& vertexDeclaration)
{
    const DrawScope scope(*this);
    drawUserIndexedBytes(primitiveType, vertexData, vertexOffset, numVertices, indexData, indexOffset, primitiveCount,
                         vertexDeclaration, 2);
}

void GraphicsDevice::DrawUserIndexedPrimitives(PrimitiveType primitiveType, const void* vertexData, int vertexOffset,
                                               int numVertices, const std::uint32_t* indexData, int indexOffset,
                                               int primitiveCount, const VertexDeclaration& vertexDeclaration)
{
    const DrawScope scope(*this);
    drawUserIndexedBytes(primitiveType, vertexData, vertexOffset, numVertices, indexData, indexOffset, primitiveCount,
                         vertexDeclaration, 4);
}

// ---- Raw bytes with their length -------------------------------------------------------------
// Checked as arrays of whole vertices, then drawn as the raw bytes.

std::uint64_t GraphicsDevice::userVertexCapacity(std::span<const std::byte> vertexData,
                                                 const VertexDeclaration& vertexDeclaration) const
{
    ThrowIfDisposed();
    // The stride is checked first: the division needs a positive one.
    return vertexData.size() / static_cast<std::uint64_t>(ValidateUserVertexDeclaration(vertexDeclaration));
}

void GraphicsDevice::DrawUserPrimitives(PrimitiveType primitiveType, std::span<const std::byte> vertexData,
                                        int vertexOffset, int primitiveCount,
                                        const VertexDeclaration& vertexDeclaration)
{
    const DrawScope scope(*this);
    CheckUserVertexArrayRange(userVertexCapacity(vertexData, vertexDeclaration), vertexOffset, primitiveType,
                              primitiveCount);
    drawUserBytes(primitiveType, vertexData.data(), vertexOffset, primitiveCount, vertexDeclaration);
}

void GraphicsDevice::DrawUserIndexedPrimitives(PrimitiveType primitiveType, std::span<const std::byte> vertexData,
                                               int vertexOffset, int numVertices,
                                               std::span<const std::uint16_t> indexData, int indexOffset,
                                               int primitiveCount, const VertexDeclaration& vertexDeclaration)
{
    const DrawScope scope(*this);
    CheckUserIndexedArrayRanges(userVertexCapacity(vertexData, vertexDeclaration), vertexOffset, numVertices,
                                indexData.size(), indexOffset, primitiveType, primitiveCount, 2);
    drawUserIndexedBytes(primitiveType, vertexData.data(), vertexOffset, numVertices, indexData.data(), indexOffset,
                         primitiveCount, vertexDeclaration, 2);
}

void GraphicsDevice::DrawUserIndexedPrimitives(PrimitiveType primitiveType, std::span<const std::byte> vertexData,
                                               int vertexOffset, int numVertices,
                                               std::span<const std::uint32_t> indexData, int indexOffset,
                                               int primitiveCount, const VertexDeclaration& vertexDeclaration)
{
    const DrawScope scope(*this);
    CheckUserIndexedArrayRanges(userVertexCapacity(vertexData, vertexDeclaration), vertexOffset, numVertices,
                                indexData.size(), indexOffset, primitiveType, primitiveCount, 4);
    drawUserIndexedBytes(primitiveType, vertexData.data(), vertexOffset, numVertices, indexData.data(), indexOffset,
                         primitiveCount, vertexDeclaration, 4);
}

// ---- Stock vertex objects ----------------------------------------------------------------------

void GraphicsDevice::DrawUserPrimitives(PrimitiveType primitiveType, const void* vertexData, int vertexOffset,
                                        int primitiveCount)
{
    DrawUserPrimitives(primitiveType, static_cast<const VertexPositionColor*>(vertexData), vertexOffset,
                       primitiveCount);
}

void GraphicsDevice::DrawUserIndexedPrimitives(PrimitiveType primitiveType, const void* vertexData, int vertexOffset,
                                               int numVertices, const void* indexData, int indexOffset,
                                               int primitiveCount)
{
    DrawUserIndexedPrimitives(primitiveType, static_cast<const VertexPositionColor*>(vertexData), vertexOffset,
                              numVertices, static_cast<const std::uint16_t*>(indexData), indexOffset, primitiveCount);
}

template <StockUserVertex T>
void GraphicsDevice::DrawUserPrimitives(PrimitiveType primitiveType, const T* vertexData, int vertexOffset,
                                        int primitiveCount)
{
    const DrawScope scope(*this);
    if (!beginDrawCall(kDrawUserPrimitives)) {
        return;
    }
    const int vertexCount = ValidateUserPrimitiveArguments(vertexData, vertexOffset, primitiveType, primitiveCount,
                                                           sizeof(T), graphicsProfile_);
    const int stride = PackedStride<T>();
    std::uint8_t* packed = AcquireUserVertexScratch(static_cast<std::uint64_t>(vertexCount) * stride);
    PackInto(vertexData + vertexOffset, vertexCount, packed);
    drawUser({primitiveType, primitiveCount, packed, vertexCount, stride, &T::getVertexDeclarationStatic()});
}

template <StockUserVertex T, UserIndex TIndex>
void GraphicsDevice::DrawUserIndexedPrimitives(PrimitiveType primitiveType, const T* vertexData, int vertexOffset,
                                               int numVertices, const TIndex* indexData, int indexOffset,
                                               int primitiveCount)
{
    const DrawScope scope(*this);
    if (!beginDrawCall(kDrawUserIndexedPrimitives)) {
        return;
    }
    const int indexCount =
        ValidateUserIndexedArguments(vertexData, vertexOffset, numVertices, indexData, indexOffset, primitiveType,
                                     primitiveCount, sizeof(T), sizeof(TIndex), graphicsProfile_);
    ValidateUserIndexValues(indexData, indexOffset, indexCount, sizeof(TIndex), numVertices);
    const int stride = PackedStride<T>();
    std::uint8_t* packed = AcquireUserVertexScratch(static_cast<std::uint64_t>(numVertices) * stride);
    PackInto(vertexData + vertexOffset, numVertices, packed);
    drawUser({primitiveType, primitiveCount, packed, numVertices, stride, &T::getVertexDeclarationStatic(),
              indexData + indexOffset, indexCount, static_cast<int>(sizeof(TIndex))});
}

// The object arrays with a declaration convert into the scratch and draw as
// raw bytes, which checks everything again. The scope covers both, so no
// other draw can move the scratch under the packed vertices.
template <StockUserVertex T>
void GraphicsDevice::DrawUserPrimitivesFromObjects(PrimitiveType primitiveType, const T* vertexData, int vertexOffset,
                                                   int primitiveCount, const VertexDeclaration& vertexDeclaration)
{
    const DrawScope scope(*this);
    if (!beginDrawCall(kDrawUserPrimitives)) {
        return;
    }
    vertexDeclaration.ValidateForProfile(graphicsProfile_);
    RequirePackedStride<T>(ValidateUserVertexDeclaration(vertexDeclaration));
    const int vertexCount = ValidateUserPrimitiveArguments(vertexData, vertexOffset, primitiveType, primitiveCount,
                                                           sizeof(T), graphicsProfile_);
    unbindStreamsForUserDraw();
    validateDrawState(nullptr);
    std::uint8_t* packed = AcquireUserVertexScratch(static_cast<std::uint64_t>(vertexCount) * PackedStride<T>());
    PackInto(vertexData + vertexOffset, vertexCount, packed);
    drawUserBytes(primitiveType, packed, 0, primitiveCount, vertexDeclaration);
}

template <StockUserVertex T, UserIndex TIndex>
void GraphicsDevice::DrawUserIndexedPrimitivesFromObjects(PrimitiveType primitiveType, const T* vertexData,
                                                          int vertexOffset, int numVertices, const TIndex* indexData,
                                                          int indexOffset, int primitiveCount,
                                                          const VertexDeclaration& vertexDeclaration)
{
    const DrawScope scope(*this);
    if (!beginDrawCall(kDrawUserIndexedPrimitives)) {
        return;
    }
    vertexDeclaration.ValidateForProfile(graphicsProfile_);
    RequirePackedStride<T>(ValidateUserVertexDeclaration(vertexDeclaration));
    const int indexCount =
        ValidateUserIndexedArguments(vertexData, vertexOffset, numVertices, indexData, indexOffset, primitiveType,
                                     primitiveCount, sizeof(T), sizeof(TIndex), graphicsProfile_);
    ValidateUserIndexValues(indexData, indexOffset, indexCount, sizeof(TIndex), numVertices);
    unbindStreamsForUserDraw();
    validateDrawState(nullptr);
    std::uint8_t* packed = AcquireUserVertexScratch(static_cast<std::uint64_t>(numVertices) * PackedStride<T>());
    PackInto(vertexData + vertexOffset, numVertices, packed);
    drawUserIndexedBytes(primitiveType, packed, 0, numVertices, indexData, indexOffset, primitiveCount,
                         vertexDeclaration, static_cast<int>(sizeof(TIndex)));
}

#define VRA_USER_DRAWS_OF(T)                                                                                        \
    template void GraphicsDevice::DrawUserPrimitives<T>(PrimitiveType, const T*, int, int);                          \
    template void GraphicsDevice::DrawUserIndexedPrimitives<T, std::uint16_t>(PrimitiveType, const T*, int, int,    \
                                                                              const std::uint16_t*, int, int);      \
    template void GraphicsDevice::DrawUserIndexedPrimitives<T, std::uint32_t>(PrimitiveType, const T*, int, int,    \
                                                                              const std::uint32_t*, int, int);      \
    template void GraphicsDevice::DrawUserPrimitivesFromObjects<T>(PrimitiveType, const T*, int, int,               \
                                                                   const VertexDeclaration&);                       \
    template void GraphicsDevice::DrawUserIndexedPrimitivesFromObjects<T, std::uint16_t>(                           \
        PrimitiveType, const T*, int, int, const std::uint16_t*, int, int, const VertexDeclaration&);               \
    template void GraphicsDevice::DrawUserIndexedPrimitivesFromObjects<T, std::uint32_t>(                           \
        PrimitiveType, const T*, int, int, const std::uint32_t*, int, int, const VertexDeclaration&);

VRA_USER_DRAWS_OF(VertexPositionColor)
VRA_USER_DRAWS_OF(VertexPositionTexture)
VRA_USER_DRAWS_OF(VertexPositionColorTexture)
VRA_USER_DRAWS_OF(VertexPositionNormalTexture)

#undef VRA_USER_DRAWS_OF

}  // namespace Microsoft::Xna::Framework::Graphics

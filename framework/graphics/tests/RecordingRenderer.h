#pragma once

// Fake renderers for tests of the device layer: MinimalRenderer implements only
// the operations without a default (doing nothing), so every default of the
// interface stays in force; RecordingRenderer also writes every state, clear,
// target and draw call it receives to a call log.

#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/graphics/IIndexBufferRenderer.h"
#include "framework/graphics/IRenderTargetRenderer.h"
#include "framework/graphics/ImageData.h"
#include "framework/graphics/ISpriteBatchRenderer.h"
#include "framework/graphics/ITexture3DRenderer.h"
#include "framework/graphics/ITextureCubeRenderer.h"
#include "framework/graphics/ITextureRenderer.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/IVertexBufferRenderer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace VRA::Testing {

class RecordingVertexBufferRenderer : public VRA::Internal::Renderers::IVertexBufferRenderer {
public:
    explicit RecordingVertexBufferRenderer(int vertexCount) : vertexCount_(vertexCount) {}

    void SetData(const void* data, int vertexCount, std::size_t vertexStride) override
    {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        const std::size_t size = vertexCount > 0 ? static_cast<std::size_t>(vertexCount) * vertexStride : 0;
        bytes_.assign(bytes, bytes + (bytes != nullptr ? size : 0));
        vertexCount_ = vertexCount;
        stride_ = vertexStride;
        ++uploads_;
    }

    void SetDataWithOptions(const void* data, int vertexCount, std::size_t vertexStride,
        Microsoft::Xna::Framework::Graphics::SetDataOptions options) override
    {
        lastOptions_ = options;
        SetData(data, vertexCount, vertexStride);
    }

    void SetVertexDeclaration(const Microsoft::Xna::Framework::Graphics::VertexDeclaration& declaration) override
    {
        declaration_ = &declaration;
    }

    int GetVertexCount() const override { return vertexCount_; }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::size_t stride() const { return stride_; }
    int uploads() const { return uploads_; }
    Microsoft::Xna::Framework::Graphics::SetDataOptions lastOptions() const { return lastOptions_; }
    const Microsoft::Xna::Framework::Graphics::VertexDeclaration* declaration() const { return declaration_; }

private:
    int vertexCount_;
    std::size_t stride_ = 0;
    int uploads_ = 0;
    std::vector<std::uint8_t> bytes_;
    Microsoft::Xna::Framework::Graphics::SetDataOptions lastOptions_ =
        Microsoft::Xna::Framework::Graphics::SetDataOptions::None;
    const Microsoft::Xna::Framework::Graphics::VertexDeclaration* declaration_ = nullptr;
};

class RecordingIndexBufferRenderer : public VRA::Internal::Renderers::IIndexBufferRenderer {
public:
    RecordingIndexBufferRenderer(int indexCount, bool thirtyTwoBit)
        : indexCount_(indexCount), thirtyTwoBit_(thirtyTwoBit)
    {
    }

    void SetData16(const void* data, int indexCount) override { Store(data, indexCount, 2); }
    void SetData32(const void* data, int indexCount) override { Store(data, indexCount, 4); }
    int GetIndexCount() const override { return indexCount_; }
    bool IsThirtyTwoBit() const override { return thirtyTwoBit_; }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    int uploads() const { return uploads_; }

private:
    void Store(const void* data, int indexCount, std::size_t size)
    {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        const std::size_t total = indexCount > 0 ? static_cast<std::size_t>(indexCount) * size : 0;
        bytes_.assign(bytes, bytes + (bytes != nullptr ? total : 0));
        indexCount_ = indexCount;
        ++uploads_;
    }

    int indexCount_;
    bool thirtyTwoBit_;
    int uploads_ = 0;
    std::vector<std::uint8_t> bytes_;
};

class FakeTextureRenderer : public VRA::Internal::Renderers::ITextureRenderer {
public:
    FakeTextureRenderer(int width, int height, int format = 0) : width_(width), height_(height), format_(format) {}
    int GetWidth() const override { return width_; }
    int GetHeight() const override { return height_; }
    int GetSurfaceFormatEXT() const override { return format_; }

    void UpdatePixels(const std::uint8_t* pixels, int rowPitch) override
    {
        const std::size_t size = static_cast<std::size_t>(rowPitch) * static_cast<std::size_t>(height_);
        updated.assign(pixels, pixels + size);
        ++updates;
    }
    void ShareCpuPixels(std::shared_ptr<std::vector<std::uint8_t>> pixels) override { shared = std::move(pixels); }
    void UpdatePixelsLevel(int level, const std::uint8_t* pixels, int width, int height, std::size_t byteCount) override
    {
        const std::size_t size = blockBytes > 0
            ? static_cast<std::size_t>((width + 3) / 4) * ((height + 3) / 4) * blockBytes
            : static_cast<std::size_t>(width) * height * texelBytes;
        if (byteCount < size) {
            throw std::invalid_argument("recorded UpdatePixelsLevel: the buffer is shorter than the level");
        }
        levelBytes[level].assign(pixels, pixels + size);
        updatedLevels.push_back(level);
    }
    bool HasDefinedMipLevel(int level) const override { return definedLevels.count(level) != 0; }
    // Answers with the rows of levelBytes, texelBytes per texel, or blockBytes per 4x4 block when set.
    bool GetData(int level, int x, int y, int width, int height, void* out, int byteCount) const override
    {
        reads.push_back({level, x, y, width, height, byteCount});
        const auto found = levelBytes.find(level);
        if (!readable || found == levelBytes.end()) {
            return false;
        }
        const int levelWidth = std::max(1, width_ >> level);
        auto* destination = static_cast<std::uint8_t*>(out);
        if (blockBytes > 0) {
            const std::size_t rowBytes = static_cast<std::size_t>((width + 3) / 4) * blockBytes;
            const std::size_t levelRowBytes = static_cast<std::size_t>((levelWidth + 3) / 4) * blockBytes;
            for (int row = 0; row < (height + 3) / 4; ++row) {
                std::memcpy(destination + row * rowBytes,
                    found->second.data() + (y / 4 + row) * levelRowBytes + (x / 4) * blockBytes, rowBytes);
            }
            return true;
        }
        const std::size_t rowBytes = static_cast<std::size_t>(width) * texelBytes;
        for (int row = 0; row < height; ++row) {
            std::memcpy(destination + row * rowBytes,
                found->second.data() + (static_cast<std::size_t>(y + row) * levelWidth + x) * texelBytes, rowBytes);
        }
        return true;
    }

    struct Read {
        int level, x, y, width, height, byteCount;
    };

    // What the device layer handed over.
    std::shared_ptr<std::vector<std::uint8_t>> shared;
    std::vector<std::uint8_t> updated;
    int updates = 0;
    std::map<int, std::vector<std::uint8_t>> levelBytes;
    std::vector<int> updatedLevels;
    std::set<int> definedLevels;
    bool readable = true;
    int texelBytes = 4;
    int blockBytes = 0;
    mutable std::vector<Read> reads;

private:
    int width_;
    int height_;
    int format_;
};

// One draw as the renderer received it, with copies of what it would read.
struct RecordedDraw {
    const VRA::Internal::Renderers::IVertexBufferRenderer* vertices = nullptr;
    const VRA::Internal::Renderers::IIndexBufferRenderer* indices = nullptr;
    Microsoft::Xna::Framework::Matrix world;
    Microsoft::Xna::Framework::Matrix view;
    Microsoft::Xna::Framework::Matrix projection;
    int primitiveCount = 0;
    int instanceCount = 0;
    VRA::Internal::Renderers::GpuDrawParams params;
    std::vector<std::uint8_t> vertexBytes;
    std::vector<std::uint8_t> indexBytes;
    std::size_t vertexStride = 0;
    const Microsoft::Xna::Framework::Graphics::VertexDeclaration* declaration = nullptr;
};

// A cube texture that keeps each face level as packed bytes and answers
// every region transfer from them.
class FakeCubeRenderer : public VRA::Internal::Renderers::ITextureCubeRenderer {
public:
    FakeCubeRenderer(int size, int texelBytes) : size_(size), texelBytes_(texelBytes) {}

    bool SetData(int face, int level, int x, int y, int width, int height, const void* data, int byteCount) override
    {
        return copyRegion(face, level, x, y, width, height, static_cast<const std::uint8_t*>(data), nullptr, byteCount);
    }
    bool SetDataBytesEXT(int face, int level, int x, int y, int width, int height, const void* data,
        int byteCount) override
    {
        return SetData(face, level, x, y, width, height, data, byteCount);
    }
    bool SetCompressedDataEXT(int face, int level, int, int, int, int, const void* data, int byteCount) override
    {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        blocks[{face, level}].assign(bytes, bytes + byteCount);
        return accepts;
    }
    bool GetData(int face, int level, int x, int y, int width, int height, void* out, int byteCount) const override
    {
        return const_cast<FakeCubeRenderer*>(this)->copyRegion(
            face, level, x, y, width, height, nullptr, static_cast<std::uint8_t*>(out), byteCount);
    }
    bool GetDataBytesEXT(int face, int level, int x, int y, int width, int height, void* out,
        int byteCount) const override
    {
        return GetData(face, level, x, y, width, height, out, byteCount);
    }
    void ShareCpuPixels(int face, std::shared_ptr<std::vector<std::uint8_t>> pixels) override
    {
        shared[face] = std::move(pixels);
    }

    bool accepts = true;
    std::map<std::pair<int, int>, std::vector<std::uint8_t>> levels;
    std::map<std::pair<int, int>, std::vector<std::uint8_t>> blocks;
    std::map<int, std::shared_ptr<std::vector<std::uint8_t>>> shared;

private:
    bool copyRegion(int face, int level, int x, int y, int width, int height, const std::uint8_t* in,
        std::uint8_t* out, int byteCount)
    {
        if (!accepts || byteCount != width * height * texelBytes_) {
            return false;
        }
        const int edge = std::max(1, size_ >> level);
        auto& stored = levels[{face, level}];
        stored.resize(static_cast<std::size_t>(edge) * edge * texelBytes_);
        const std::size_t rowBytes = static_cast<std::size_t>(width) * texelBytes_;
        for (int row = 0; row < height; ++row) {
            std::uint8_t* texel = stored.data() + (static_cast<std::size_t>(y + row) * edge + x) * texelBytes_;
            if (in != nullptr) {
                std::memcpy(texel, in + row * rowBytes, rowBytes);
            } else {
                std::memcpy(out + row * rowBytes, texel, rowBytes);
            }
        }
        return true;
    }

    int size_;
    int texelBytes_;
};

// A volume texture that keeps the last box written to each level, whole.
class FakeVolumeRenderer : public VRA::Internal::Renderers::ITexture3DRenderer {
public:
    bool SetData(int level, int, int, int, int, int, int, const void* data, int byteCount) override
    {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        levels[level].assign(bytes, bytes + byteCount);
        return accepts;
    }
    bool SetDataBytesEXT(int level, int left, int top, int front, int width, int height, int depth, const void* data,
        int byteCount) override
    {
        return SetData(level, left, top, front, width, height, depth, data, byteCount);
    }
    bool GetData(int level, int, int, int, int, int, int, void* out, int byteCount) const override
    {
        const auto found = levels.find(level);
        if (!accepts || found == levels.end() || found->second.size() != static_cast<std::size_t>(byteCount)) {
            return false;
        }
        std::memcpy(out, found->second.data(), found->second.size());
        return true;
    }
    bool GetDataBytesEXT(int level, int left, int top, int front, int width, int height, int depth, void* out,
        int byteCount) const override
    {
        return GetData(level, left, top, front, width, height, depth, out, byteCount);
    }

    bool accepts = true;
    std::map<int, std::vector<std::uint8_t>> levels;
};

// A render target's renderer object; the depth and stencil answers are scripted.
class FakeRenderTargetRenderer : public VRA::Internal::Renderers::IRenderTargetRenderer {
public:
    struct Script {
        bool realDepth = true;
        bool realStencil = true;
        // Negative: report the sample count that was asked for.
        int multiSampleCount = -1;
        // Negative: apply the requested depth format.
        int appliedDepthFormat = -1;
    };

    FakeRenderTargetRenderer(int width, int height, int multiSampleCount, const Script& script)
        : width_(width), height_(height), multiSampleCount_(multiSampleCount), script_(script)
    {
    }

    int GetWidth() const override { return width_; }
    int GetHeight() const override { return height_; }
    void BindAsRenderTarget() override {}
    void UnbindAsRenderTarget() override {}
    unsigned GetColorGLHandle() const override { return 0; }
    int DepthBufferBitsEXT() const override { return 24; }
    int GetMultiSampleCount() const override
    {
        return script_.multiSampleCount < 0 ? multiSampleCount_ : script_.multiSampleCount;
    }
    int GetAppliedDepthStencilFormatEXT(int requested) const override
    {
        return script_.appliedDepthFormat < 0 ? requested : script_.appliedDepthFormat;
    }
    bool HasRealDepthBuffer(bool requested) const override { return requested && script_.realDepth; }
    bool HasRealStencilBuffer(bool requested) const override { return requested && script_.realStencil; }

private:
    int width_;
    int height_;
    int multiSampleCount_;
    Script script_;
};

// Every required operation does nothing; every optional one keeps its default.
class MinimalRenderer : public VRA::Internal::Renderers::IGraphicsRenderer {
public:
    int viewportWidth = 800;
    int viewportHeight = 480;

    void Clear(float, float, float, float) override {}
    void Present() override {}
    void GetViewportSize(int& width, int& height) override
    {
        width = viewportWidth;
        height = viewportHeight;
    }
    void SetVirtualResolution(int, int) override {}
    void SetPresentationMode(int) override {}
    std::unique_ptr<VRA::Internal::Renderers::ITextureRenderer> CreateTexture(
        const VRA::Internal::Graphics::ImageData&) override
    {
        return nullptr;
    }
    std::unique_ptr<VRA::Internal::Renderers::ISpriteBatchRenderer> CreateSpriteBatch() override { return nullptr; }
    void SetRenderTargets(const VRA::Internal::Renderers::RenderTargetBindingDescriptor*, int) override {}
    void ClearColorAndDepth(float, float, float, float, float) override {}
    void ClearDepth(float) override {}
    void ClearStencil(int) override {}
    void ClearDepthAndStencil(float, int) override {}
    void ClearColorAndStencil(float, float, float, float, int) override {}
    void ClearColorDepthAndStencil(float, float, float, float, float, int) override {}
    void SetDepthTestEnabled(bool) override {}
    void SetDepthWriteEnabled(bool) override {}
    // Buffers made so far, to check that steady frames make none.
    int vertexBuffersCreated = 0;
    int indexBuffersCreated = 0;
    std::unique_ptr<VRA::Internal::Renderers::IVertexBufferRenderer> CreateVertexBuffer(int vertexCount) override
    {
        ++vertexBuffersCreated;
        return std::make_unique<RecordingVertexBufferRenderer>(vertexCount);
    }
    std::unique_ptr<VRA::Internal::Renderers::IIndexBufferRenderer> CreateIndexBuffer16(int indexCount) override
    {
        ++indexBuffersCreated;
        return std::make_unique<RecordingIndexBufferRenderer>(indexCount, false);
    }
    void DrawColoredPrimitives(const VRA::Internal::Renderers::IVertexBufferRenderer&, const Matrix&, const Matrix&,
        const Matrix&, PrimitiveType, int) override
    {
    }
    void DrawIndexedColoredPrimitives(const VRA::Internal::Renderers::IVertexBufferRenderer&,
        const VRA::Internal::Renderers::IIndexBufferRenderer&, const Matrix&, const Matrix&, const Matrix&,
        PrimitiveType, int) override
    {
    }
};

// Writes each call it receives to `calls`, one line per call: the operation's
// name followed by its arguments separated by blanks.
class RecordingRenderer : public MinimalRenderer {
public:
    std::vector<std::string> calls;

    void clearCalls() { calls.clear(); }

    void Clear(float r, float g, float b, float a) override { Record("Clear", r, g, b, a); }
    void Present() override { Record("Present"); }
    void SetVirtualResolution(int width, int height) override { Record("SetVirtualResolution", width, height); }
    void SetPresentationMode(int mode) override { Record("SetPresentationMode", mode); }
    bool failSetRenderTargets = false;
    void SetRenderTargets(const VRA::Internal::Renderers::RenderTargetBindingDescriptor* bindings, int count) override
    {
        if (failSetRenderTargets) {
            throw std::runtime_error("scripted SetRenderTargets failure");
        }
        std::ostringstream line;
        line << "SetRenderTargets " << count;
        for (int i = 0; i < count && bindings != nullptr; ++i) {
            line << ' ' << bindings[i].width << 'x' << bindings[i].height;
        }
        calls.push_back(line.str());
    }
    void SetRenderTarget2D(VRA::Internal::Renderers::IRenderTargetRenderer* target) override
    {
        Record("SetRenderTarget2D", target == nullptr ? "null" : "target");
    }
    void ClearColorAndDepth(float r, float g, float b, float a, float depth) override
    {
        Record("ClearColorAndDepth", r, g, b, a, depth);
    }
    void ClearDepth(float depth) override { Record("ClearDepth", depth); }
    void ClearStencil(int stencil) override { Record("ClearStencil", stencil); }
    void ClearDepthAndStencil(float depth, int stencil) override { Record("ClearDepthAndStencil", depth, stencil); }
    void ClearColorAndStencil(float r, float g, float b, float a, int stencil) override
    {
        Record("ClearColorAndStencil", r, g, b, a, stencil);
    }
    void ClearColorDepthAndStencil(float r, float g, float b, float a, float depth, int stencil) override
    {
        Record("ClearColorDepthAndStencil", r, g, b, a, depth, stencil);
    }
    void SetDepthTestEnabled(bool enabled) override { Record("SetDepthTestEnabled", enabled); }
    void SetDepthWriteEnabled(bool enabled) override { Record("SetDepthWriteEnabled", enabled); }
    void ApplyBlendState(int colorSourceBlend, int alphaSourceBlend, int colorDestinationBlend,
        int alphaDestinationBlend, int colorBlendFunction, int alphaBlendFunction,
        const VRA::Internal::Renderers::BlendWriteState& write) override
    {
        Record("ApplyBlendState", colorSourceBlend, alphaSourceBlend, colorDestinationBlend, alphaDestinationBlend,
            colorBlendFunction, alphaBlendFunction, write.ColorWriteChannels, write.ColorWriteChannels1,
            write.ColorWriteChannels2, write.ColorWriteChannels3, write.MultiSampleMask);
    }
    void ApplyDepthStencilState(bool depthBufferEnable, bool depthBufferWriteEnable, int depthBufferFunction,
        bool stencilEnable, int stencilFunction, int stencilPass, int stencilFail, int stencilDepthBufferFail,
        int stencilMask, int stencilWriteMask, int referenceStencil, bool twoSidedStencilMode,
        int counterClockwiseStencilFunction, int counterClockwiseStencilPass, int counterClockwiseStencilFail,
        int counterClockwiseStencilDepthBufferFail) override
    {
        Record("ApplyDepthStencilState", depthBufferEnable, depthBufferWriteEnable, depthBufferFunction, stencilEnable,
            stencilFunction, stencilPass, stencilFail, stencilDepthBufferFail, stencilMask, stencilWriteMask,
            referenceStencil, twoSidedStencilMode, counterClockwiseStencilFunction, counterClockwiseStencilPass,
            counterClockwiseStencilFail, counterClockwiseStencilDepthBufferFail);
    }
    void ApplyRasterizerState(
        int cullMode, int wireframe, bool scissorTestEnable, float depthBias, float slopeScaleDepthBias) override
    {
        Record("ApplyRasterizerState", cullMode, wireframe, scissorTestEnable, depthBias, slopeScaleDepthBias);
    }
    void ApplyRasterizerMultiSampleState(bool multiSampleAntiAlias) override
    {
        Record("ApplyRasterizerMultiSampleState", multiSampleAntiAlias);
    }
    void ApplySamplerState(int index, int filter, int addressU, int addressV, int maxAnisotropy) override
    {
        Record("ApplySamplerState", index, filter, addressU, addressV, maxAnisotropy);
    }
    void ApplySamplerMipState(int index, int maxMipLevel, float bias) override
    {
        Record("ApplySamplerMipState", index, maxMipLevel, bias);
    }
    void ApplySamplerAddressW(int index, int addressW) override { Record("ApplySamplerAddressW", index, addressW); }
    void SetBlendFactor(float r, float g, float b, float a) override { Record("SetBlendFactor", r, g, b, a); }
    void SetReferenceStencil(int value) override { Record("SetReferenceStencil", value); }
    void SetScissorRect(int x, int y, int width, int height) override { Record("SetScissorRect", x, y, width, height); }
    void SetViewport(int x, int y, int width, int height, float minDepth, float maxDepth) override
    {
        Record("SetViewport", x, y, width, height, minDepth, maxDepth);
    }
    std::vector<RecordedDraw> draws;
    // Runs inside each draw call, before the draw is kept.
    std::function<void()> duringDraw;

    void DrawPrimitivesEx(const VRA::Internal::Renderers::IVertexBufferRenderer& vertices, const Matrix& world,
        const Matrix& view, const Matrix& projection, PrimitiveType type, int primitiveCount,
        const VRA::Internal::Renderers::GpuDrawParams& params) override
    {
        Record("DrawPrimitivesEx", static_cast<int>(type), primitiveCount);
        if (duringDraw) {
            duringDraw();
        }
        KeepDraw(vertices, nullptr, world, view, projection, primitiveCount, 0, params);
    }
    void DrawIndexedPrimitivesEx(const VRA::Internal::Renderers::IVertexBufferRenderer& vertices,
        const VRA::Internal::Renderers::IIndexBufferRenderer& indices, const Matrix& world, const Matrix& view,
        const Matrix& projection, PrimitiveType type, int primitiveCount,
        const VRA::Internal::Renderers::GpuDrawParams& params) override
    {
        Record("DrawIndexedPrimitivesEx", static_cast<int>(type), primitiveCount);
        if (duringDraw) {
            duringDraw();
        }
        KeepDraw(vertices, &indices, world, view, projection, primitiveCount, 0, params);
    }
    void DrawInstancedPrimitivesEx(const VRA::Internal::Renderers::IVertexBufferRenderer& vertices,
        const VRA::Internal::Renderers::IIndexBufferRenderer& indices, const Matrix& world, const Matrix& view,
        const Matrix& projection, PrimitiveType type, int primitiveCount, int instanceCount,
        const VRA::Internal::Renderers::GpuDrawParams& params) override
    {
        Record("DrawInstancedPrimitivesEx", static_cast<int>(type), primitiveCount, instanceCount);
        if (duringDraw) {
            duringDraw();
        }
        KeepDraw(vertices, &indices, world, view, projection, primitiveCount, instanceCount, params);
    }
    std::unique_ptr<VRA::Internal::Renderers::IIndexBufferRenderer> CreateIndexBuffer32(int indexCount) override
    {
        ++indexBuffersCreated;
        return std::make_unique<RecordingIndexBufferRenderer>(indexCount, true);
    }

    // Textures and render targets. Format classes default to "no opinion".
    std::map<int, int> surfaceFormatClasses;
    std::map<int, int> renderTargetFormatClasses;
    bool makesRenderTargets = true;
    bool discardsColors = true;
    // Negative keeps the interface's answer.
    int maxRenderTargets = -1;
    int maxTextureDimension = 16384;
    FakeRenderTargetRenderer::Script renderTargetScript;
    std::vector<VRA::Internal::Graphics::ImageData> createdTextures;
    std::vector<FakeTextureRenderer*> textures;

    // Formats whose bytes the renderer moves as raw blocks.
    std::set<int> blockTransferFormats;

    bool loadsCompressedContentNatively = false;

    bool makesCubes = true;
    std::set<int> cubeBlockTransferFormats;
    std::vector<FakeCubeRenderer*> cubes;

    std::unique_ptr<VRA::Internal::Renderers::ITextureCubeRenderer> CreateTextureCube(
        int size, bool mipMap, int format) override
    {
        Record("CreateTextureCube", size, mipMap, format);
        if (!makesCubes) {
            return nullptr;
        }
        const auto surface = static_cast<Microsoft::Xna::Framework::Graphics::SurfaceFormat>(format);
        auto cube = std::make_unique<FakeCubeRenderer>(
            size, Microsoft::Xna::Framework::Graphics::Texture::GetFormatSizeEXT(surface));
        cubes.push_back(cube.get());
        return cube;
    }
    std::unique_ptr<VRA::Internal::Renderers::ITexture3DRenderer> CreateTexture3D(
        int width, int height, int depth, bool mipMap, int format) override
    {
        Record("CreateTexture3D", width, height, depth, mipMap, format);
        auto volume = std::make_unique<FakeVolumeRenderer>();
        volumes.push_back(volume.get());
        return volume;
    }
    std::vector<FakeVolumeRenderer*> volumes;
    std::map<int, int> volumeFormatClasses;
    int ClassifyTexture3DFormatEXT(int format) override { return ClassOf(volumeFormatClasses, format); }

    bool IsCompressedCubeTransferFormatEXT(int format) override
    {
        return cubeBlockTransferFormats.count(format) != 0;
    }
    bool IsCompressedTransferFormatEXT(int format) override { return blockTransferFormats.count(format) != 0; }
    bool LoadsCompressedContentNativelyEXT() override { return loadsCompressedContentNatively; }
    int ClassifySurfaceFormatEXT(int format) override { return ClassOf(surfaceFormatClasses, format); }
    int ClassifyRenderTargetFormatEXT(int format) override { return ClassOf(renderTargetFormatClasses, format); }
    int GetMaxTextureDimension() override { return maxTextureDimension; }
    int GetMaxRenderTargetsForProfileEXT(int profile) override
    {
        return maxRenderTargets < 0 ? MinimalRenderer::GetMaxRenderTargetsForProfileEXT(profile) : maxRenderTargets;
    }
    std::unique_ptr<VRA::Internal::Renderers::ITextureRenderer> CreateTexture(
        const VRA::Internal::Graphics::ImageData& image) override
    {
        createdTextures.push_back(image);
        auto texture = std::make_unique<FakeTextureRenderer>(image.width, image.height);
        const auto format = static_cast<Microsoft::Xna::Framework::Graphics::SurfaceFormat>(image.format);
        if (Microsoft::Xna::Framework::Graphics::Texture::GetBlockSizeSquaredEXT(format) != 1) {
            texture->blockBytes = Microsoft::Xna::Framework::Graphics::Texture::GetFormatSizeEXT(format);
        } else {
            texture->texelBytes = Microsoft::Xna::Framework::Graphics::Texture::GetFormatSizeEXT(format);
        }
        textures.push_back(texture.get());
        return texture;
    }
    std::unique_ptr<VRA::Internal::Renderers::IRenderTargetRenderer> CreateRenderTarget2DEXT(int width, int height,
        int depthFormat, bool preserveContents, bool mipMap, int multiSampleCount, int surfaceFormat) override
    {
        Record("CreateRenderTarget2DEXT", width, height, depthFormat, preserveContents, mipMap, multiSampleCount,
            surfaceFormat);
        if (!makesRenderTargets) {
            return nullptr;
        }
        return std::make_unique<FakeRenderTargetRenderer>(width, height, multiSampleCount, renderTargetScript);
    }
    void DiscardRenderTargetColorsEXT(unsigned mask, float r, float g, float b, float a) override
    {
        if (!discardsColors) {
            MinimalRenderer::DiscardRenderTargetColorsEXT(mask, r, g, b, a);
            return;
        }
        Record("DiscardRenderTargetColorsEXT", mask, r, g, b, a);
    }

private:
    static int ClassOf(const std::map<int, int>& classes, int format)
    {
        const auto found = classes.find(format);
        return found == classes.end() ? 0 : found->second;
    }

    void KeepDraw(const VRA::Internal::Renderers::IVertexBufferRenderer& vertices,
        const VRA::Internal::Renderers::IIndexBufferRenderer* indices, const Matrix& world, const Matrix& view,
        const Matrix& projection, int primitiveCount, int instanceCount,
        const VRA::Internal::Renderers::GpuDrawParams& params)
    {
        RecordedDraw& draw = draws.emplace_back();
        draw.vertices = &vertices;
        draw.indices = indices;
        draw.world = world;
        draw.view = view;
        draw.projection = projection;
        draw.primitiveCount = primitiveCount;
        draw.instanceCount = instanceCount;
        draw.params = params;
        if (const auto* recorded = dynamic_cast<const RecordingVertexBufferRenderer*>(&vertices)) {
            draw.vertexBytes = recorded->bytes();
            draw.vertexStride = recorded->stride();
            draw.declaration = recorded->declaration();
        }
        if (const auto* recorded = dynamic_cast<const RecordingIndexBufferRenderer*>(indices)) {
            draw.indexBytes = recorded->bytes();
        }
    }

    template <typename... Args>
    void Record(const char* name, const Args&... args)
    {
        std::ostringstream line;
        line << name;
        ((line << ' ' << args), ...);
        calls.push_back(line.str());
    }
};

}  // namespace VRA::Testing

#pragma once

// Internal to the device's draw sources: the lease on the draw record that
// the device reuses, and the usage-index table of one draw.

#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/VertexElementUsage.h"
#include "framework/math/Matrix.h"

#include <memory>

namespace Microsoft::Xna::Framework::Graphics {

// The device's own record, or a fresh one when that is already in use (a
// draw-state check made from inside a draw), so a check never writes over the
// record the renderer is reading.
class GraphicsDevice::DrawRecordLease {
public:
    explicit DrawRecordLease(const GraphicsDevice& device);
    DrawRecordLease(const DrawRecordLease&) = delete;
    DrawRecordLease& operator=(const DrawRecordLease&) = delete;
    ~DrawRecordLease();

    GpuDrawParams& record() { return *record_; }

private:
    const GraphicsDevice& device_;
    std::unique_ptr<GpuDrawParams> own_;
    GpuDrawParams* record_;
};

struct GraphicsDevice::DrawMatrices {
    Matrix world;
    Matrix view;
    Matrix projection;
};

// What the device's record was last built from. While the current effect
// counts its changes and none happened, a draw reuses the effect's part and
// the matrices; while the vertex bindings are also the same, the stream
// description and the checks made on it.
struct GraphicsDevice::DrawRecordCache {
    static constexpr int MaxBindings = 16;

    bool recordReusable = false;
    const Effect* effect = nullptr;
    std::uint64_t effectVersion = 0;
    DrawMatrices matrices;

    bool streamsReusable = false;
    std::uint64_t resourceEpoch = 0;
    const VRA::Internal::Renderers::IGraphicsRenderer* renderer = nullptr;
    const VertexBuffer* currentVertexBuffer = nullptr;
    int foldedOffset = 0;
    bool allowEmptyDeclaration = false;
    int bindingCount = 0;
    VertexBufferBinding bindings[MaxBindings];
    const VRA::Internal::Renderers::IVertexBufferRenderer* rendererObjects[MaxBindings] = {};
    const VRA::Internal::Renderers::IVertexBufferRenderer* currentRendererObject = nullptr;
    std::int32_t streamCount = 0;
    std::int32_t perVertexStride = 0;
    bool streamsChecked = false;
    bool matricesReusable = false;
};

// Which (usage, usage index) pairs the elements of a draw have claimed. A
// pair claimed twice moves to the lowest free index of its usage.
class UsageIndexTable {
public:
    static constexpr int UsageCount = 13;
    static constexpr int IndexCount = 16;

    // Sets index to the element's effective index; false when every index of
    // its usage is claimed. Usages and indices outside the table keep their
    // index and claim nothing.
    bool Claim(VertexElementUsage usage, int& index)
    {
        const int u = static_cast<int>(usage);
        if (u < 0 || u >= UsageCount || index < 0 || index >= IndexCount) {
            return true;
        }
        int effective = index;
        if (taken_[u][effective]) {
            effective = 0;
            while (effective < IndexCount && taken_[u][effective]) {
                ++effective;
            }
            if (effective == IndexCount) {
                return false;
            }
        }
        taken_[u][effective] = true;
        index = effective;
        return true;
    }

    bool Has(VertexElementUsage usage, int index) const { return taken_[static_cast<int>(usage)][index]; }

private:
    bool taken_[UsageCount][IndexCount] = {};
};

}  // namespace Microsoft::Xna::Framework::Graphics

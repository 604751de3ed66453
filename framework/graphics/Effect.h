#pragma once

#include "framework/graphics/GraphicsResource.h"

#include <cstdint>
#include <string>

namespace VRA::Internal::Renderers {
struct GpuDrawParams;
}

namespace Microsoft::Xna::Framework {
struct Matrix;
}

namespace Microsoft::Xna::Framework::Graphics {

// A way of drawing. Applying it makes it the device's current effect; every
// later draw asks it for its part of the draw record.
class Effect : public GraphicsResource {
public:
    explicit Effect(GraphicsDevice& device);
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;
    ~Effect() override;

    const std::string& GetTypeName() const override;
    void Dispose(bool disposing) override;
    using GraphicsResource::Dispose;
    // Effects never raise the resource's Disposing event.
    bool RaisesDisposingEventInternal() const override { return false; }

    void Apply();
    void ApplyPassInternal(unsigned pass);

    // Writes this effect's part of a record that holds the device defaults.
    virtual void FillGpuDrawParams(VRA::Internal::Renderers::GpuDrawParams& params) const;
    // True when the effect supplies its own draw matrices.
    virtual bool GetStockCloneDrawMatricesInternal(Matrix& world, Matrix& view, Matrix& projection) const;

    // Effects that count the changes of what they fill let the device reuse
    // its last draw record until the count moves; the others are asked again
    // on every draw.
    bool TracksDrawParamChangesInternal() const { return tracksDrawParamChanges_; }
    std::uint64_t getDrawParamsVersionInternal() const { return drawParamsVersion_; }

protected:
    virtual void OnApply() {}

    // For an effect whose fill and matrices depend only on its own state and
    // which calls MarkDrawParamsChanged whenever that state changes.
    void TrackDrawParamChanges() noexcept { tracksDrawParamChanges_ = true; }
    void MarkDrawParamsChanged() noexcept { ++drawParamsVersion_; }

private:
    void leaveDevice() noexcept;

    bool tracksDrawParamChanges_ = false;
    std::uint64_t drawParamsVersion_ = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics

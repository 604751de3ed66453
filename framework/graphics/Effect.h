#pragma once

#include "framework/graphics/EffectParameterClass.h"
#include "framework/graphics/EffectParameterCollection.h"
#include "framework/graphics/EffectParameterType.h"
#include "framework/graphics/EffectTechniqueCollection.h"
#include "framework/graphics/GraphicsResource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace VRA::Internal::Renderers {
struct CompiledEffectParameterDescription;
struct CompiledEffectValueDescription;
class ICompiledEffectRuntime;
struct GpuDrawParams;
}  // namespace VRA::Internal::Renderers

namespace VRA::Internal::Graphics {
struct StockCloneParameterSnapshot;
}

namespace Microsoft::Xna::Framework {
struct Matrix;
}

namespace Microsoft::Xna::Framework::Graphics {

class EffectAnnotation;
class EffectParameter;
class Texture;

// A way of drawing: typed parameters and named techniques of passes.
// Applying a pass makes it the device's current effect; every later draw asks
// it for its part of the draw record.
class Effect : public GraphicsResource {
public:
    using ICompiledEffectRuntime = VRA::Internal::Renderers::ICompiledEffectRuntime;

    // One technique "Default" of one pass "P0".
    explicit Effect(GraphicsDevice& device);
    // One technique of that name whose one pass has an empty name.
    Effect(GraphicsDevice& device, const std::string& techniqueName);
    // A compiled effect from Direct3D 9 effect bytecode, checked structurally
    // before the renderer makes its runtime from the same bytes.
    Effect(GraphicsDevice& device, const std::vector<std::uint8_t>& effectCode);
    // An effect around a compiled runtime: parameters, techniques and passes
    // follow the runtime's description; values are copied from `source` when given.
    Effect(GraphicsDevice& device, std::unique_ptr<ICompiledEffectRuntime> runtime, const Effect* source);
    // A copy of the parameters with their values, techniques and passes; a
    // copy of a stock effect remembers its stock kind.
    Effect(const Effect& source);
    Effect& operator=(const Effect&) = delete;
    ~Effect() override;

    const std::string& GetTypeName() const override;
    virtual std::unique_ptr<Effect> Clone() const;
    // True for the stock effects and for plain copies of them.
    virtual bool IsStockEffectEXT() const;
    void Dispose(bool disposing) override;
    using GraphicsResource::Dispose;
    // Effects never raise the resource's Disposing event.
    bool RaisesDisposingEventInternal() const override { return false; }

    EffectParameterCollection& getParametersProperty() { return parameters_; }
    const EffectParameterCollection& getParametersProperty() const { return parameters_; }
    EffectTechniqueCollection& getTechniquesProperty() { return techniques_; }
    const EffectTechniqueCollection& getTechniquesProperty() const { return techniques_; }
    EffectTechnique* getCurrentTechniqueProperty() const { return currentTechnique_; }
    void setCurrentTechniqueProperty(EffectTechnique* value);

    // Applies pass 0 of the current technique.
    void Apply();
    void ApplyPassInternal(unsigned pass);

    // Writes this effect's part of a record that holds the device defaults.
    virtual void FillGpuDrawParams(VRA::Internal::Renderers::GpuDrawParams& params) const;
    // True when the effect supplies its own draw matrices.
    virtual bool GetStockCloneDrawMatricesInternal(Matrix& world, Matrix& view, Matrix& projection) const;
    // 0 for effects that are not one of the stock kinds.
    virtual std::uint8_t GetStockEffectKindInternal() const { return 0; }
    // The stock kind a plain copy of a stock effect remembers, else 0.
    std::uint8_t getStockCloneKindInternal() const { return stockCloneKind_; }

    // ---- Stock machinery shared by the stock effects.
    // Appends a held parameter whose accessors enforce its class, shape and type.
    static void AddStockParameterInternal(EffectParameterCollection& target, const std::string& name, int rows,
                                          int columns, EffectParameterClass parameterClass, EffectParameterType type);
    // Appends a matrix array stored one column per register, as the stock bone palettes are.
    void AddStockMatrixArrayInternal(const std::string& name, int rows, int columns, int elementCount);
    // Computes and keeps this effect's draw record and matrices as they are now.
    void LatchStockClassDrawInternal();
    // Copies the latched record, its textures refreshed from the device's
    // slots while this effect is current; false when nothing is latched.
    bool FillLatchedStockDrawParamsInternal(VRA::Internal::Renderers::GpuDrawParams& params) const;
    void BindStockTextureInternal(int slot, Texture* texture);

    // ---- Stock clones: plain copies of stock effects, drawn from their
    // parameters as the stock kind they came from would draw.
    VRA::Internal::Graphics::StockCloneParameterSnapshot ReadStockCloneParametersInternal() const;
    void ApplyStockClonePassInternal();
    void FillStockCloneDrawParamsInternal(VRA::Internal::Renderers::GpuDrawParams& params) const;
    // The texture in the device's slot while this effect is current, else `own`.
    Texture* SampledStockTextureInternal(int slot, Texture* own) const;
    static Texture* ParameterTextureInternal(const EffectParameter& parameter);
    static void CopyParameterTextureInternal(EffectParameter& target, const EffectParameter& source);

    // Effects that count the changes of what they fill let the device reuse
    // its last draw record until the count moves; the others are asked again
    // on every draw.
    bool TracksDrawParamChangesInternal() const { return tracksDrawParamChanges_; }
    std::uint64_t getDrawParamsVersionInternal() const { return drawParamsVersion_; }

    GraphicsDevice* getGraphicsDeviceInternal() const { return getGraphicsDeviceProperty(); }
    ICompiledEffectRuntime* getCompiledRuntimeInternal() const { return compiledRuntime_.get(); }
    // Throws ObjectDisposedException named after the short type name.
    void ThrowIfDisposedInternal() const;
    void ThrowIfDisposedForCloneInternal() const { ThrowIfDisposedInternal(); }
    // Copies each parameter's value from the parameter at the same position in `source`.
    void AdoptCloneState(const Effect& source);

protected:
    virtual void OnApply() {}

    // For an effect whose fill and matrices depend only on its own state and
    // which calls MarkDrawParamsChanged whenever that state changes.
    void TrackDrawParamChanges() noexcept { tracksDrawParamChanges_ = true; }
    void MarkDrawParamsChanged() noexcept { ++drawParamsVersion_; }

private:
    void leaveDevice() noexcept;
    void addSingleTechnique(const std::string& techniqueName, const std::string& passName);
    void buildCompiledObjectGraph();
    void copyUncompiledObjectGraph(const Effect& source);
    static EffectParameter cloneUncompiledParameter(const EffectParameter& source);
    static EffectParameter buildCompiledParameter(
        const VRA::Internal::Renderers::CompiledEffectParameterDescription& description);
    void syncCompiledParameters();
    void applyCompiledPassState(unsigned pass);
    bool stockCloneDrawMatrices(Matrix& world, Matrix& view, Matrix& projection) const;

    EffectParameterCollection parameters_;
    EffectTechniqueCollection techniques_;
    EffectTechnique* currentTechnique_ = nullptr;
    std::unique_ptr<ICompiledEffectRuntime> compiledRuntime_;
    std::uint8_t stockCloneKind_ = 0;
    std::unique_ptr<VRA::Internal::Graphics::StockCloneParameterSnapshot> stockCloneSnapshot_;
    bool tracksDrawParamChanges_ = false;
    std::uint64_t drawParamsVersion_ = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics

#include "framework/graphics/Effect.h"

#include "framework/graphics/BufferDataChecks.h"
#include "framework/graphics/GraphicsDevice.h"
#include "runtime/ObjectDisposedException.h"

namespace Microsoft::Xna::Framework::Graphics {

Effect::Effect(GraphicsDevice& device) : GraphicsResource(&device)
{
}

Effect::~Effect()
{
    DisposeFromDestructor();
}

const std::string& Effect::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.Effect";
    return name;
}

void Effect::Dispose(bool disposing)
{
    if (!getIsDisposedProperty()) {
        leaveDevice();
    }
    GraphicsResource::Dispose(disposing);
}

void Effect::Apply()
{
    ApplyPassInternal(0);
}

void Effect::ApplyPassInternal(unsigned)
{
    if (getIsDisposedProperty()) {
        throw System::ObjectDisposedException(VRA::Internal::Graphics::DisposedObjectName(GetTypeName()));
    }
    OnApply();
    if (GraphicsDevice* device = getGraphicsDeviceProperty()) {
        device->SetCurrentEffect(this);
    }
}

void Effect::FillGpuDrawParams(VRA::Internal::Renderers::GpuDrawParams&) const
{
}

bool Effect::GetStockCloneDrawMatricesInternal(Matrix&, Matrix&, Matrix&) const
{
    return false;
}

void Effect::leaveDevice() noexcept
{
    // A draw must never reach an effect that is gone.
    if (GraphicsDevice* device = getGraphicsDeviceProperty()) {
        device->ClearCurrentEffectIf(this);
    }
}

}  // namespace Microsoft::Xna::Framework::Graphics

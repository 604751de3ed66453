#include "framework/graphics/RenderTargetBinding.h"

#include "framework/graphics/RenderTarget2D.h"
#include "runtime/ArgumentNullException.h"

namespace Microsoft::Xna::Framework::Graphics {

namespace {

Texture* RequireTarget(Texture* target)
{
    if (target == nullptr) {
        throw System::ArgumentNullException("renderTarget");
    }
    return target;
}

}  // namespace

RenderTargetBinding::RenderTargetBinding(RenderTarget2D* target) : target_(RequireTarget(target)) {}

RenderTargetBinding::RenderTargetBinding(Texture* target, int arraySlice)
    : target_(RequireTarget(target)), arraySlice_(arraySlice)
{
}

RenderTargetBinding::RenderTargetBinding(Texture* target, CubeMapFace face)
    : target_(RequireTarget(target)), cubeMapFace_(face)
{
}

void RenderTargetBinding::ReplaceRenderTargetAfterMove(const Texture* from, Texture* to)
{
    if (target_ == from) {
        target_ = to;
    }
}

}  // namespace Microsoft::Xna::Framework::Graphics

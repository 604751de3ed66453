#pragma once

#include "framework/graphics/CubeMapFace.h"

namespace Microsoft::Xna::Framework::Graphics {

class RenderTarget2D;
class RenderTargetCube;
class Texture;

// One target of GraphicsDevice::SetRenderTargets: a 2D target, a cube face or
// an array slice. Names the texture without owning it.
class RenderTargetBinding {
public:
    RenderTargetBinding() = default;
    // Every constructor with a target throws ArgumentNullException "renderTarget" for null.
    // Implicit, so that a list of targets reads as one.
    RenderTargetBinding(RenderTarget2D* target);
    RenderTargetBinding(Texture* target, int arraySlice);
    RenderTargetBinding(Texture* target, CubeMapFace face);

    Texture* getRenderTargetProperty() const { return target_; }
    int getArraySliceProperty() const { return arraySlice_; }
    CubeMapFace getCubeMapFaceProperty() const { return cubeMapFace_; }

    // Follows a bound texture object that was moved to another address.
    void ReplaceRenderTargetAfterMove(const Texture* from, Texture* to);

    // Same target, slice and face.
    bool operator==(const RenderTargetBinding& other) const = default;

private:
    Texture* target_ = nullptr;
    int arraySlice_ = 0;
    CubeMapFace cubeMapFace_ = CubeMapFace::PositiveX;
};

}  // namespace Microsoft::Xna::Framework::Graphics

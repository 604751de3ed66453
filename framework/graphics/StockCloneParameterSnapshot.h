#pragma once

#include "framework/graphics/GpuDrawParams.h"
#include "framework/math/Matrix.h"
#include "framework/math/Vector3.h"
#include "framework/math/Vector4.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {
class Texture;
}

namespace VRA::Internal::Graphics {

// The stock parameter values an effect last read, and the draw record a stock
// effect latched at its last Apply with the matrices that go beside it.
struct StockCloneParameterSnapshot {
    using Matrix = Microsoft::Xna::Framework::Matrix;
    using Vector3 = Microsoft::Xna::Framework::Vector3;
    using Vector4 = Microsoft::Xna::Framework::Vector4;

    std::int32_t shaderIndex = 0;
    Vector4 diffuseColor{0, 0, 0, 1};
    Vector3 emissiveColor{};
    Vector3 specularColor{};
    float specularPower = 0;
    std::array<Vector3, 3> lightDirections{};
    std::array<Vector3, 3> lightDiffuseColors{};
    std::array<Vector3, 3> lightSpecularColors{};
    Vector3 eyePosition{};
    Vector3 fogColor{};
    Vector4 fogVector{};
    Vector4 alphaTest{};
    Vector3 envMapSpecular{};
    float envMapAmount = 0;
    float fresnelFactor = 0;
    Matrix world = Matrix::getIdentityProperty();
    Matrix worldInverseTranspose = Matrix::getIdentityProperty();
    Matrix worldViewProj = Matrix::getIdentityProperty();
    std::vector<Matrix> bones;
    Microsoft::Xna::Framework::Graphics::Texture* texture = nullptr;
    Microsoft::Xna::Framework::Graphics::Texture* texture2 = nullptr;

    // Set when drawParams holds a complete record to be used as it is.
    bool latched = false;
    VRA::Internal::Renderers::GpuDrawParams drawParams;
    Matrix drawWorld;
    Matrix drawView;
    Matrix drawProjection;
};

}  // namespace VRA::Internal::Graphics

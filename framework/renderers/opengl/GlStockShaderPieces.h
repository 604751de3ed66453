#pragma once

#include <string_view>

// GLSL ES 3.00 text that several stock programs share, written once so that
// they agree on instancing, fog, the alpha test and the lighting arithmetic.
namespace VRA::Internal::Renderers::GlStockShaders::Pieces {

// Version line, instance columns at 12 to 15, uWVP, fog factor and the
// vraInstancePosition / vraInstanceDirection / vraFogFactor helpers.
[[nodiscard]] std::string_view VertexPrelude() noexcept;
// Version line, FragColor, vFogFactor, vraAlphaTest and vraFog.
[[nodiscard]] std::string_view FragmentPrelude() noexcept;
// Closes a fragment main whose colour is in c: alpha test, then fog.
[[nodiscard]] std::string_view FragmentEnd() noexcept;
// uRtFlipV and vraSampleUV: render targets hold their rows bottom-up.
[[nodiscard]] std::string_view RenderTargetOrientation() noexcept;
// The three directional lights' directions and diffuse colours, vraDiffuseSum.
[[nodiscard]] std::string_view DirectionalLights() noexcept;
// Their specular colours and the material's, vraSpecularSum; needs DirectionalLights.
[[nodiscard]] std::string_view SpecularLights() noexcept;
// Shadow map, cascades and the debug tint: vraShadowFactor, vraCascadeDebugTint.
[[nodiscard]] std::string_view Shadows() noexcept;
// One point or spot light with its shadow: vraPunctualLight.
[[nodiscard]] std::string_view PunctualLight() noexcept;
// vraCubeDir: sampling a render-target cube, whose faces are stored upside down.
[[nodiscard]] std::string_view CubeDirection() noexcept;
// uBones, uWeightsPerVertex, vraSkinMatrix and vraBoneNormal.
[[nodiscard]] std::string_view Skinning() noexcept;

}  // namespace VRA::Internal::Renderers::GlStockShaders::Pieces

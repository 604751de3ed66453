#pragma once

#include <memory>

namespace Microsoft::Xna::Framework::Graphics {
class GraphicsDevice;
class ShaderEffect;
} // namespace Microsoft::Xna::Framework::Graphics

namespace OmbrixDravlin::Game {

// The fourteen programs of the finishing pass, compiled together: either all
// stand, with their extra samplers bound to their units, or none does.
struct UltraFinishPrograms {
    using ShaderEffect = Microsoft::Xna::Framework::Graphics::ShaderEffect;

    UltraFinishPrograms();
    UltraFinishPrograms(const UltraFinishPrograms&) = delete;
    UltraFinishPrograms& operator=(const UltraFinishPrograms&) = delete;
    ~UltraFinishPrograms();

    // Compiles every program (each failure writes its own line); false and
    // nothing kept when any one failed.
    bool Compile(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device);
    bool Ready() const { return tonemap != nullptr; }
    void Release();

    std::unique_ptr<ShaderEffect> luminance;
    std::unique_ptr<ShaderEffect> reduction;
    std::unique_ptr<ShaderEffect> adaptation;
    std::unique_ptr<ShaderEffect> bright;
    std::unique_ptr<ShaderEffect> down;
    std::unique_ptr<ShaderEffect> up;
    std::unique_ptr<ShaderEffect> tonemap;
    std::unique_ptr<ShaderEffect> fxaa;
    std::unique_ptr<ShaderEffect> occlusion;
    std::unique_ptr<ShaderEffect> occlusionBlur;
    std::unique_ptr<ShaderEffect> reflection;
    std::unique_ptr<ShaderEffect> fog;
    std::unique_ptr<ShaderEffect> temporal;
    std::unique_ptr<ShaderEffect> lens;
};

} // namespace OmbrixDravlin::Game

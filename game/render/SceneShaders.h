#pragma once

#include "framework/graphics/SamplerState.h"
#include "framework/graphics/Viewport.h"
#include "framework/math/Matrix.h"
#include "framework/math/Vector3.h"

#include <array>
#include <memory>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {
class BasicEffect;
class GraphicsDevice;
class RenderTarget2D;
class ShaderEffect;
class SkinnedEffect;
class Texture2D;
} // namespace Microsoft::Xna::Framework::Graphics

namespace OmbrixDravlin::Game {

struct ProceduralMaterial;
struct SceneFrame;
struct UltraSceneAssets;

// The game's own scene programs: a two-cascade sun shadow map with its three
// depth programs, and the main-pass programs for terrain, relief meshes,
// cutouts, skinned models and sprites, with the uniforms they share set once
// per frame. Until the first Prepare has compiled all eight, nothing here
// draws and the callers use the stock effects. At Ultra a second set draws in
// linear light with the sky, surface maps and screen occlusion, and six more
// programs write the geometry pass (SceneShadersUltra.cpp).
class SceneShaders {
public:
    using BasicEffect = Microsoft::Xna::Framework::Graphics::BasicEffect;
    using GraphicsDevice = Microsoft::Xna::Framework::Graphics::GraphicsDevice;
    using Matrix = Microsoft::Xna::Framework::Matrix;
    using RenderTarget2D = Microsoft::Xna::Framework::Graphics::RenderTarget2D;
    using ShaderEffect = Microsoft::Xna::Framework::Graphics::ShaderEffect;
    using SkinnedEffect = Microsoft::Xna::Framework::Graphics::SkinnedEffect;
    using Texture2D = Microsoft::Xna::Framework::Graphics::Texture2D;
    using Vector3 = Microsoft::Xna::Framework::Vector3;

    // The size of the model program's bone palette.
    static constexpr int MaxBones = 56;
    // Texture units of the Ultra programs; 0 to 2 are the object's texture and the two shadow maps.
    static constexpr int SkyUnit = 3;
    static constexpr int SurfaceMapUnit = 4;
    static constexpr int NormalMapUnit = 5;
    static constexpr int ScreenOcclusionUnit = 6;
    static constexpr int ReliefGiUnit = 7;

    SceneShaders();
    SceneShaders(const SceneShaders&) = delete;
    SceneShaders& operator=(const SceneShaders&) = delete;
    ~SceneShaders();

    // The first call compiles the programs and makes the shadow maps; every call returns Ready().
    bool Prepare(GraphicsDevice& device);
    // The unit direction in which the sun's light travels.
    static Vector3 SunDirection();

    // cascade 0 near, 1 far; the far pass is begun while the near one is still open.
    void BeginShadowPass(GraphicsDevice& device, const SceneFrame& frame, int cascade);
    void EndShadowPass(GraphicsDevice& device);
    // The model depth program with world and bones loaded, or null outside a shadow pass or for a bad bone count.
    ShaderEffect* SkinnedCaster(const std::vector<Matrix>& bones, const Matrix& world);
    static void SetBones(ShaderEffect& effect, const std::vector<Matrix>& bones);

    void SetFrame(
        GraphicsDevice& device, const SceneFrame& frame, const BasicEffect& basic, const UltraSceneAssets* ultraAssets);
    // The per-frame uniforms every main-pass program shares, from the latest SetFrame's frame.
    void SetCommon(ShaderEffect& program);
    // False when the draw must use the stock effect.
    bool PrepareModel(SkinnedEffect& effect, const std::vector<Matrix>& bones, const Matrix& world, float alpha,
        bool useTint, const Vector3& tint);
    // One model part's material; null shows the plain texture.
    void SetPartMaterial(const ProceduralMaterial* material);
    // A null texture keeps the one bound.
    ShaderEffect* SpriteWith(Texture2D* texture, float alpha, float glow, const Vector3& indirectLight);
    ShaderEffect* LitWith(Texture2D* texture, const Matrix& world);

    bool Ready() const { return ready_; }
    bool ShadowMapsValid() const { return shadowMapsValid_; }
    // Only the shadow-map pass clears these, when it draws no shadows.
    void ClearShadows();
    bool InShadowPass() const { return inShadowPass_; }
    bool FarCascadeDrawn() const { return farCascadeDrawn_; }
    int ShadowMapSize() const { return shadowMapSize_; }
    float DebugView() const { return debugView_; }
    const Matrix& LightViewProj(int cascade) const { return lightViewProj_[cascade]; }
    float CascadeExtent(int cascade) const { return cascadeExtent_[cascade]; }
    RenderTarget2D* ShadowMap(int cascade) const { return shadowMaps_[cascade].get(); }

    ShaderEffect* ShadowSolid() const { return shadowSolid_.get(); }
    ShaderEffect* ShadowCutout() const { return shadowCutout_.get(); }
    ShaderEffect* ShadowModel() const { return shadowModel_.get(); }
    ShaderEffect* Terrain() const { return terrain_.get(); }
    ShaderEffect* Relief() const { return relief_.get(); }
    ShaderEffect* Cutout() const { return cutout_.get(); }
    ShaderEffect* Model() const { return model_.get(); }
    ShaderEffect* Sprite() const { return sprite_.get(); }

    // Compiles the Ultra and geometry programs once (never before Prepare has
    // succeeded); every call returns UltraReady().
    bool PrepareUltra(GraphicsDevice& device);
    // The Ultra programs' per-frame uniforms, maps and samplers; SetFrame calls it.
    void SetUltra(GraphicsDevice& device, const UltraSceneAssets& assets);
    // A relief chunk's indirect-light texture with the chunk's lowest corner; null switches it off.
    void SetReliefGi(Texture2D* texture, const Vector3& corner);
    // Null unless Ultra is active and the particle program exists.
    ShaderEffect* UltraParticleWith(
        Texture2D* texture, float glow, const Vector3& indirectLight, bool colourIsIndirect, float alpha);
    // The given Ultra billboard program with texture, shadow maps and glow; null unless Ultra is active.
    ShaderEffect* UltraSprite(ShaderEffect* program, Texture2D* texture, float glow);

    // Both program sets ready and the frame's matrices loaded; false when either set is unavailable.
    bool BeginGeometry(GraphicsDevice& device, const SceneFrame& frame);
    // The geometry model program with world and bones loaded, or null.
    ShaderEffect* SkinnedGeometry(const std::vector<Matrix>& bones, const Matrix& world);

    // The Ultra programs are drawn with only while UltraActive(), which each
    // SetFrame decides.
    bool UltraPrepared() const { return ultraPrepared_; }
    bool UltraReady() const { return ultraReady_; }
    bool UltraActive() const { return ultraActive_; }
    ShaderEffect* UltraTerrain() const { return ultraTerrain_.get(); }
    ShaderEffect* UltraRelief() const { return ultraRelief_.get(); }
    ShaderEffect* UltraModel() const { return ultraModel_.get(); }
    ShaderEffect* GeometrySolid() const { return geometrySolid_.get(); }
    ShaderEffect* GeometryCutout() const { return geometryCutout_.get(); }
    ShaderEffect* GeometryModel() const { return geometryModel_.get(); }
    ShaderEffect* GeometryTerrain() const { return geometryTerrain_.get(); }
    ShaderEffect* GeometryRelief() const { return geometryRelief_.get(); }
    // May be null while the others exist; the solid program stands in.
    ShaderEffect* GeometryWater() const { return geometryWater_.get(); }
    ShaderEffect* UltraSpriteProgram() const { return ultraSprite_.get(); }
    ShaderEffect* UltraParticleProgram() const { return ultraParticle_.get(); }
    Texture2D* WhitePixel() const { return whitePixel_.get(); }
    const Microsoft::Xna::Framework::Graphics::SamplerState& SurfaceSampler() const { return surfaceSampler_; }
    // Roughness, metalness and specular level of model parts without surface values.
    const Vector3& ModelSurface() const { return modelSurface_; }
    bool ScreenOcclusionOn() const { return screenOcclusionOn_; }

private:
    void CompilePrograms(GraphicsDevice& device);
    void CompileUltraPrograms(GraphicsDevice& device);
    void MakeShadowMaps(GraphicsDevice& device);
    void SetUltraFrame(GraphicsDevice& device, const BasicEffect& basic, const UltraSceneAssets& assets);
    void BindShadowMaps(ShaderEffect& program);
    // The model program of this frame's tier.
    ShaderEffect& TierModel() const;

    bool prepared_ = false;
    bool ready_ = false;
    bool shadowMapsValid_ = false;
    int shadowMapSize_ = 2048;
    float debugView_ = 0.0f;
    bool inShadowPass_ = false;
    bool farCascadeDrawn_ = false;
    std::array<Matrix, 2> lightViewProj_{};
    std::array<float, 2> cascadeExtent_{};
    Microsoft::Xna::Framework::Graphics::Viewport savedViewport_;
    const SceneFrame* frame_ = nullptr;
    std::array<std::unique_ptr<RenderTarget2D>, 2> shadowMaps_;
    std::unique_ptr<ShaderEffect> shadowSolid_;
    std::unique_ptr<ShaderEffect> shadowCutout_;
    std::unique_ptr<ShaderEffect> shadowModel_;
    std::unique_ptr<ShaderEffect> terrain_;
    std::unique_ptr<ShaderEffect> relief_;
    std::unique_ptr<ShaderEffect> cutout_;
    std::unique_ptr<ShaderEffect> model_;
    std::unique_ptr<ShaderEffect> sprite_;
    bool ultraPrepared_ = false;
    bool ultraReady_ = false;
    bool ultraActive_ = false;
    std::unique_ptr<ShaderEffect> ultraTerrain_;
    std::unique_ptr<ShaderEffect> ultraRelief_;
    std::unique_ptr<ShaderEffect> ultraModel_;
    std::unique_ptr<ShaderEffect> geometrySolid_;
    std::unique_ptr<ShaderEffect> geometryCutout_;
    std::unique_ptr<ShaderEffect> geometryModel_;
    std::unique_ptr<ShaderEffect> geometryTerrain_;
    std::unique_ptr<ShaderEffect> geometryRelief_;
    std::unique_ptr<ShaderEffect> geometryWater_;
    std::unique_ptr<ShaderEffect> ultraSprite_;
    std::unique_ptr<ShaderEffect> ultraParticle_;
    std::unique_ptr<Texture2D> whitePixel_;
    Microsoft::Xna::Framework::Graphics::SamplerState surfaceSampler_;
    Vector3 modelSurface_{0.55f, 0.0f, 1.0f};
    bool screenOcclusionOn_ = false;
};

} // namespace OmbrixDravlin::Game

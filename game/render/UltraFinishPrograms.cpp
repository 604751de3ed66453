#include "game/render/UltraFinishPrograms.h"

#include "framework/graphics/ShaderEffect.h"
#include "game/render/CompileShaderEffect.h"
#include "game/render/PostProcess.h"
#include "game/render/UltraFinishProgramTexts.h"

#include <string>

namespace OmbrixDravlin::Game {

UltraFinishPrograms::UltraFinishPrograms() = default;

UltraFinishPrograms::~UltraFinishPrograms() = default;

bool UltraFinishPrograms::Compile(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device)
{
    namespace Texts = UltraFinishProgramTexts;
    const std::string vertex = PostProcess::PostVertexSource();
    const auto compile = [&](const char* name, const std::string& fragment) {
        return CompileShaderEffect(device, name, vertex, fragment);
    };
    luminance = compile("the exposure's luminance", Texts::LuminanceFragment());
    reduction = compile("the exposure's reduction", Texts::ReductionFragment());
    adaptation = compile("the exposure's adaptation", Texts::AdaptationFragment());
    bright = compile("the HDR glow's bright pass", Texts::BrightFragment());
    down = compile("the HDR glow's down pass", Texts::DownFragment());
    up = compile("the HDR glow's up pass", Texts::UpFragment());
    tonemap = compile("the tonemapping", Texts::TonemapFragment());
    occlusion = compile("the screen's occlusion", Texts::OcclusionFragment());
    occlusionBlur = compile("the occlusion's blur", Texts::OcclusionBlurFragment());
    reflection = compile("the screen-space reflections", Texts::ReflectionFragment());
    fog = compile("the volumetric fog", Texts::FogFragment());
    temporal = compile("the temporal anti-aliasing", Texts::TemporalFragment());
    lens = compile("the lens (depth of field, motion blur, grain)", Texts::LensFragment());
    fxaa = compile("the Ultra edge smoothing (FXAA)", PostProcess::FxaaFragmentSource());

    for (const auto* program : {&luminance, &reduction, &adaptation, &bright, &down, &up, &tonemap, &fxaa,
             &occlusion, &occlusionBlur, &reflection, &fog, &temporal, &lens}) {
        if (*program == nullptr) {
            Release();
            return false;
        }
    }
    adaptation->SetUniformInt("uPrevious", 1);
    bright->SetUniformInt("uExposure", 1);
    tonemap->SetUniformInt("uBloom", 1);
    tonemap->SetUniformInt("uExposure", 2);
    tonemap->SetUniformInt("uGrade", 3);
    tonemap->SetUniformInt("uReflection", 4);
    tonemap->SetUniformInt("uOcclusion", 5);
    tonemap->SetUniformInt("uFog", 6);
    temporal->SetUniformInt("uHistory", 1);
    temporal->SetUniformInt("uGeometry", 2);
    lens->SetUniformInt("uGeometry", 1);
    fog->SetUniformInt("uShadowNear", 1);
    fog->SetUniformInt("uShadowFar", 2);
    occlusionBlur->SetUniformInt("uGeometry", 1);
    reflection->SetUniformInt("uGeometry", 1);
    return true;
}

void UltraFinishPrograms::Release()
{
    lens.reset();
    temporal.reset();
    fog.reset();
    reflection.reset();
    occlusionBlur.reset();
    occlusion.reset();
    fxaa.reset();
    tonemap.reset();
    up.reset();
    down.reset();
    bright.reset();
    adaptation.reset();
    reduction.reset();
    luminance.reset();
}

} // namespace OmbrixDravlin::Game

#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/platform/Logger.h"
#include "framework/renderers/opengl/VraShaderGlLoader.h"
#include "framework/renderers/opengl/VudoZICompiledEffect.h"
#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/vudozi/Shader.h"
#include "framework/shader_translator/vrashader_gl.h"
#include "runtime/NotSupportedException.h"

#include <algorithm>
#include <exception>
#include <string>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

constexpr const char* kGlsl120Probe = "#version 120\nvoid main() { gl_Position = vec4(0.0); }\n";

// A core context that refuses GLSL 1.20 runs the ES 3.00 output instead.
bool DesktopContextCompilesGlsl120()
{
    vudozi::Shader probe(metagl::ShaderType::VERTEX_SHADER);
    probe.compile_from_source(kGlsl120Probe);
    return probe.is_compiled();
}

}  // namespace

VRASHADER_glContext* VudoZIRenderer::GetVraShaderContextEXT()
{
    // The translator makes its own programs current.
    registry_->program_in_use().forget();
    if (vraShaderContext_ != nullptr) {
        return vraShaderContext_;
    }
    const Platform::GlProcedureLoader loader = GetProcAddressLoaderEXT();
    const char* profile = "glsles3";
    VRASHADER_glGetProcAddress lookup = &GlProcAddressTrampoline;
    bool esOnDesktop = false;
    if (profile_ == GlProfile::OpenGL33Core) {
        if (DesktopContextCompilesGlsl120()) {
            profile = "glsl120";
        } else {
            lookup = &GlProcAddressTrampolineEsOnDesktopCore;
            esOnDesktop = true;
        }
    }
    VRASHADER_glContext* context = VRASHADER_glCreateContext(
        profile, lookup, reinterpret_cast<void*>(loader), nullptr, nullptr, nullptr);
    vraShaderEsOnDesktopCore_ = esOnDesktop;
    vraShaderContext_ = context;
    if (context == nullptr) {
        return nullptr;
    }
    VRASHADER_glMakeContextCurrent(context);
    vraShaderContextGeneration_ = metagl::GetContextGeneration();
    return context;
}

void VudoZIRenderer::RequireCompiledEffectContextEXT(const char* operation) const
{
    if (vraShaderContext_ == nullptr || vraShaderContextGeneration_ == metagl::GetContextGeneration()) {
        return;
    }
    throw System::NotSupportedException(std::string("VRA VudoZI: ") + operation
        + " cannot run after the GL context was recreated because its VraShader state was not restored for the "
          "active context.");
}

std::unique_ptr<ICompiledEffectRuntime> VudoZIRenderer::CreateCompiledEffect(
    const std::uint8_t* bytes, std::size_t length)
{
    RequireCompiledEffectContextEXT("creating a compiled Effect");
    return std::make_unique<VudoZICompiledEffect>(*this, bytes, length);
}

bool VudoZIRenderer::SupportsCompiledEffects()
{
    return true;
}

void VudoZIRenderer::RegisterCompiledEffectEXT(VudoZICompiledEffect* effect)
{
    if (std::find(compiledEffects_.begin(), compiledEffects_.end(), effect) != compiledEffects_.end()) {
        return;
    }
    compiledEffects_.push_back(effect);
}

void VudoZIRenderer::UnregisterCompiledEffectEXT(VudoZICompiledEffect* effect)
{
    compiledEffects_.erase(
        std::remove(compiledEffects_.begin(), compiledEffects_.end(), effect), compiledEffects_.end());
}

void VudoZIRenderer::ReleaseCompiledEffectsForContextLossEXT()
{
    Logger::Info("VudoZI context recovery: releasing " + std::to_string(compiledEffects_.size()) + " compiled effects",
        LogCategory::RENDER);
    for (VudoZICompiledEffect* effect : compiledEffects_) {
        effect->ReleaseForContextLossEXT();
    }
    if (vraShaderContext_ != nullptr) {
        VRASHADER_glMakeContextCurrent(nullptr);
        VRASHADER_glDestroyContext(vraShaderContext_);
        vraShaderContext_ = nullptr;
        vraShaderContextGeneration_ = 0;
    }
}

void VudoZIRenderer::DetachCompiledEffectsEXT() noexcept
{
    for (VudoZICompiledEffect* effect : compiledEffects_) {
        effect->DetachFromRendererEXT();
    }
    compiledEffects_.clear();
}

void VudoZIRenderer::RecreateCompiledEffectsAfterContextLossEXT()
{
    Logger::Info("VudoZI context recovery: recreating " + std::to_string(compiledEffects_.size()) + " compiled effects",
        LogCategory::RENDER);
    for (std::size_t j = 0; j < compiledEffects_.size(); ++j) {
        try {
            compiledEffects_[j]->RecreateAfterContextLossEXT();
        } catch (const std::exception& failure) {
            Logger::Error(
                "VudoZI context recovery: compiled effect " + std::to_string(j) + " failed: " + failure.what(),
                LogCategory::RENDER);
            throw;
        }
    }
}

const vudozi::VertexArray& VudoZIRenderer::EnsureCompiledEffectVaoEXT()
{
    if (!compiledEffectVaoCreated_) {
        compiledEffectVao_.create();
        compiledEffectVaoCreated_ = true;
    }
    return compiledEffectVao_;
}

}  // namespace VRA::Internal::Renderers::VudoZI

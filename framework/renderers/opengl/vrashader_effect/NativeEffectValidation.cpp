#include "framework/renderers/opengl/vrashader_effect/NativeEffectValidation.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace VRA::Internal::Renderers::VraShaderEffect {

namespace {

constexpr int reportedErrorLimit = 8;

std::string ReportedErrors(const VRASHADER_effect& effect, const char* verb)
{
    std::string message = "Compiled effect: VraShader reported " + std::to_string(effect.error_count) +
                          " error(s) while attempting to " + verb + " the bytecode";
    if (effect.errors == nullptr) {
        return message;
    }
    const int listed = std::min(effect.error_count, reportedErrorLimit);
    for (int i = 0; i < listed; ++i) {
        message += i == 0 ? ": " : "; ";
        const char* text = effect.errors[i].error;
        message += text != nullptr ? text : "";
    }
    return message;
}

bool TableFits(int count, const void* table)
{
    const auto unsignedCount = static_cast<unsigned>(count);
    return unsignedCount <= NativeTableLimit && (unsignedCount == 0 || table != nullptr);
}

}  // namespace

void ValidateNativeEffect(const VRASHADER_effect* effect, const char* verb)
{
    if (effect == nullptr) {
        throw std::runtime_error(std::string("Compiled effect: VraShader failed to ") + verb +
                                 " the Effect Framework bytecode.");
    }
    if (effect->error_count > 0) {
        throw std::runtime_error(ReportedErrors(*effect, verb));
    }
    if (!TableFits(effect->param_count, effect->params)) {
        throw std::runtime_error("Compiled effect: parameter table is invalid or exceeds the safety limit.");
    }
    if (!TableFits(effect->object_count, effect->objects)) {
        throw std::runtime_error("Compiled effect: object table is invalid or exceeds the safety limit.");
    }
    const auto techniques = static_cast<unsigned>(effect->technique_count);
    if (techniques == 0 || techniques > NativeTableLimit || effect->techniques == nullptr) {
        throw std::runtime_error("Compiled effect: technique table is invalid or exceeds the safety limit.");
    }
}

bool CanSafelyDeleteNativeEffect(const VRASHADER_effect* effect)
{
    return effect != nullptr && effect->ctx.f != nullptr;
}

}  // namespace VRA::Internal::Renderers::VraShaderEffect

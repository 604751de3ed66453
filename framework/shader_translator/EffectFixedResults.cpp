#include "framework/shader_translator/vrashader_effects.h"

namespace {

const VRASHADER_error effectOutOfMemoryError{"Out of memory", nullptr, -3};
const VRASHADER_error effectNeedBackendError{"Need a VRASHADER_effectShaderContext", nullptr, -3};
const VRASHADER_error effectUnexpectedEofError{"Unexpected EOF", nullptr, -3};
const VRASHADER_error effectNotAnEffectError{"Not an Effects Framework binary", nullptr, -3};

constexpr VRASHADER_effect fixedEffect(const VRASHADER_error* error)
{
    VRASHADER_effect effect{};
    effect.error_count = 1;
    effect.errors = const_cast<VRASHADER_error*>(error);
    effect.current_pass = -1;
    return effect;
}

}  // namespace

extern "C" {
const VRASHADER_effect VRASHADER_out_of_mem_effect = fixedEffect(&effectOutOfMemoryError);
const VRASHADER_effect VRASHADER_need_a_backend_effect = fixedEffect(&effectNeedBackendError);
const VRASHADER_effect VRASHADER_unexpected_eof_effect = fixedEffect(&effectUnexpectedEofError);
const VRASHADER_effect VRASHADER_not_an_effect_effect = fixedEffect(&effectNotAnEffectError);
}

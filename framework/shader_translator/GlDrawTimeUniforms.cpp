#include "framework/shader_translator/GlState.h"

using namespace VRA::Shader::Gl;

namespace {

// The bound program when it has the uniform at location member, else null.
VRASHADER_glProgram* programWith(GLint VRASHADER_glProgram::*location)
{
    VRASHADER_glContext* context = currentContext();
    VRASHADER_glProgram* program = context != nullptr ? context->bound_program : nullptr;
    return program != nullptr && program->*location != -1 ? program : nullptr;
}

const Functions& gl()
{
    return currentContext()->gl;
}

}  // namespace

extern "C" void VRASHADER_glProgramViewportInfo(int, int, int, int backbufferH, int renderTargetBound)
{
    if (VRASHADER_glProgram* program = programWith(&VRASHADER_glProgram::vposFlipLocation)) {
        const float flip[2] = {renderTargetBound ? 1.0f : -1.0f,
                               renderTargetBound ? 0.0f : static_cast<float>(backbufferH)};
        if (flip[0] != program->vposFlip[0] || flip[1] != program->vposFlip[1]) {
            gl().Uniform2f(program->vposFlipLocation, flip[0], flip[1]);
            program->vposFlip[0] = flip[0];
            program->vposFlip[1] = flip[1];
        }
    }
    if (VRASHADER_glProgram* program = programWith(&VRASHADER_glProgram::vpFlipLocation)) {
        const float flip = renderTargetBound ? -1.0f : 1.0f;
        if (flip != program->vpFlip) {
            gl().Uniform1f(program->vpFlipLocation, flip);
            program->vpFlip = flip;
        }
    }
}

extern "C" void VRASHADER_glProgramPixelCenterInfo(float x, float y)
{
    VRASHADER_glProgram* program = programWith(&VRASHADER_glProgram::pixelCenterLocation);
    if (program != nullptr && (x != program->pixelCenter[0] || y != program->pixelCenter[1])) {
        gl().Uniform2f(program->pixelCenterLocation, x, y);
        program->pixelCenter[0] = x;
        program->pixelCenter[1] = y;
    }
}

extern "C" void VRASHADER_glProgramVFaceFlipInfo(int flip)
{
    VRASHADER_glProgram* program = programWith(&VRASHADER_glProgram::vfaceFlipLocation);
    const float value = static_cast<float>(flip);
    if (program != nullptr && value != program->vfaceFlip) {
        gl().Uniform1f(program->vfaceFlipLocation, value);
        program->vfaceFlip = value;
    }
}

extern "C" void VRASHADER_glProgramVertexSamplerLodBiasInfo(unsigned int sampler, float bias)
{
    VRASHADER_glProgram* program = programWith(&VRASHADER_glProgram::lodBiasLocation);
    if (program == nullptr || sampler > 3 || program->lodBias[sampler] == bias) {
        return;
    }
    program->lodBias[sampler] = bias;
    gl().Uniform4fv(program->lodBiasLocation, 1, program->lodBias);
}

#include "framework/renderers/opengl/VudoZIRenderer.h"

namespace VRA::Internal::Renderers::VudoZI {

void VudoZIRenderer::ApplySamplerState(int index, int filter, int addressU, int addressV, int maxAnisotropy)
{
    TakeContextIfElsewhere();
    samplers_.ApplySamplerState(index, filter, addressU, addressV, maxAnisotropy);
}

void VudoZIRenderer::ApplySamplerMipState(int index, int maxMipLevel, float mipMapLevelOfDetailBias)
{
    samplers_.ApplySamplerMipState(index, maxMipLevel, mipMapLevelOfDetailBias);
}

void VudoZIRenderer::ApplySamplerAddressW(int index, int addressW)
{
    samplers_.ApplySamplerAddressW(index, addressW);
}

}  // namespace VRA::Internal::Renderers::VudoZI

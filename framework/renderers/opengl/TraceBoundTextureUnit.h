#pragma once

namespace VRA::Internal::Renderers::VudoZI {

// A sampler-channel line telling what the active texture unit will sample
// with: its 2D texture, its sampler object, the filters in effect and whether
// the mip chain they need is there. Nothing when the channel is off.
void TraceBoundTextureUnit(const char* event, int unit);

}  // namespace VRA::Internal::Renderers::VudoZI

#include "framework/renderers/opengl/GlAddressMode.h"

namespace VRA::Internal::Renderers::VudoZI {

int ToGlAddressMode(int addressMode) noexcept
{
    constexpr int kClampToEdge = 0x812F;
    constexpr int kMirroredRepeat = 0x8370;
    constexpr int kRepeat = 0x2901;
    switch (addressMode) {
    case 1: return kClampToEdge;
    case 2: return kMirroredRepeat;
    default: return kRepeat;
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI

#include "framework/renderers/opengl/vudozi/PixelTransfer.h"

namespace vudozi {

PixelTransfer pixel_transfer_for(metagl::SizedInternalFormat format) noexcept
{
    using F = metagl::SizedInternalFormat;
    using P = metagl::PixelFormat;
    using T = metagl::PixelType;
    switch (format) {
    case F::R8: return {P::RED, T::UNSIGNED_BYTE};
    case F::R8_SNORM: return {P::RED, T::BYTE};
    case F::R16: return {P::RED, T::UNSIGNED_SHORT};
    case F::R16_SNORM: return {P::RED, T::SHORT};
    case F::R16F: return {P::RED, T::HALF_FLOAT};
    case F::R32F: return {P::RED, T::FLOAT};
    case F::R8UI: return {P::RED_INTEGER, T::UNSIGNED_BYTE};
    case F::R8I: return {P::RED_INTEGER, T::BYTE};
    case F::R16UI: return {P::RED_INTEGER, T::UNSIGNED_SHORT};
    case F::R16I: return {P::RED_INTEGER, T::SHORT};
    case F::R32UI: return {P::RED_INTEGER, T::UNSIGNED_INT};
    case F::R32I: return {P::RED_INTEGER, T::INT};
    case F::RG8: return {P::RG, T::UNSIGNED_BYTE};
    case F::RG8_SNORM: return {P::RG, T::BYTE};
    case F::RG16: return {P::RG, T::UNSIGNED_SHORT};
    case F::RG16_SNORM: return {P::RG, T::SHORT};
    case F::RG16F: return {P::RG, T::HALF_FLOAT};
    case F::RG32F: return {P::RG, T::FLOAT};
    case F::RG8UI: return {P::RG_INTEGER, T::UNSIGNED_BYTE};
    case F::RG8I: return {P::RG_INTEGER, T::BYTE};
    case F::RG16UI: return {P::RG_INTEGER, T::UNSIGNED_SHORT};
    case F::RG16I: return {P::RG_INTEGER, T::SHORT};
    case F::RG32UI: return {P::RG_INTEGER, T::UNSIGNED_INT};
    case F::RG32I: return {P::RG_INTEGER, T::INT};
    case F::RGB8: return {P::RGB, T::UNSIGNED_BYTE};
    case F::SRGB8: return {P::RGB, T::UNSIGNED_BYTE};
    case F::RGB565: return {P::RGB, T::UNSIGNED_SHORT_5_6_5};
    case F::RGB8_SNORM: return {P::RGB, T::BYTE};
    case F::R11F_G11F_B10F: return {P::RGB, T::UNSIGNED_INT_10F_11F_11F_REV};
    case F::RGB9_E5: return {P::RGB, T::UNSIGNED_INT_5_9_9_9_REV};
    case F::RGB16: return {P::RGB, T::UNSIGNED_SHORT};
    case F::RGB16F: return {P::RGB, T::HALF_FLOAT};
    case F::RGB32F: return {P::RGB, T::FLOAT};
    case F::RGB8UI: return {P::RGB_INTEGER, T::UNSIGNED_BYTE};
    case F::RGB8I: return {P::RGB_INTEGER, T::BYTE};
    case F::RGB16UI: return {P::RGB_INTEGER, T::UNSIGNED_SHORT};
    case F::RGB16I: return {P::RGB_INTEGER, T::SHORT};
    case F::RGB32UI: return {P::RGB_INTEGER, T::UNSIGNED_INT};
    case F::RGB32I: return {P::RGB_INTEGER, T::INT};
    case F::RGBA8: return {P::RGBA, T::UNSIGNED_BYTE};
    case F::SRGB8_ALPHA8: return {P::RGBA, T::UNSIGNED_BYTE};
    case F::RGBA8_SNORM: return {P::RGBA, T::BYTE};
    case F::RGB5_A1: return {P::RGBA, T::UNSIGNED_SHORT_5_5_5_1};
    case F::RGBA4: return {P::RGBA, T::UNSIGNED_SHORT_4_4_4_4};
    case F::RGB10_A2: return {P::RGBA, T::UNSIGNED_INT_2_10_10_10_REV};
    case F::RGBA16: return {P::RGBA, T::UNSIGNED_SHORT};
    case F::RGBA16_SNORM: return {P::RGBA, T::SHORT};
    case F::RGBA16F: return {P::RGBA, T::HALF_FLOAT};
    case F::RGBA32F: return {P::RGBA, T::FLOAT};
    case F::RGBA8UI: return {P::RGBA_INTEGER, T::UNSIGNED_BYTE};
    case F::RGBA8I: return {P::RGBA_INTEGER, T::BYTE};
    case F::RGB10_A2UI: return {P::RGBA_INTEGER, T::UNSIGNED_INT_2_10_10_10_REV};
    case F::RGBA16UI: return {P::RGBA_INTEGER, T::UNSIGNED_SHORT};
    case F::RGBA16I: return {P::RGBA_INTEGER, T::SHORT};
    case F::RGBA32I: return {P::RGBA_INTEGER, T::INT};
    case F::RGBA32UI: return {P::RGBA_INTEGER, T::UNSIGNED_INT};
    case F::DEPTH_COMPONENT16: return {P::DEPTH_COMPONENT, T::UNSIGNED_SHORT};
    case F::DEPTH_COMPONENT24: return {P::DEPTH_COMPONENT, T::UNSIGNED_INT};
    case F::DEPTH_COMPONENT32F: return {P::DEPTH_COMPONENT, T::FLOAT};
    case F::DEPTH24_STENCIL8: return {P::DEPTH_STENCIL, T::UNSIGNED_INT_24_8};
    case F::DEPTH32F_STENCIL8: return {P::DEPTH_STENCIL, T::FLOAT_32_UNSIGNED_INT_24_8_REV};
    case F::STENCIL_INDEX8: return {P::STENCIL_INDEX, T::UNSIGNED_BYTE};
    }
    return {};
}

}  // namespace vudozi

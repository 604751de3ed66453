#include "framework/renderers/opengl/XnaTextureFilter.h"

#include "framework/renderers/opengl/GlTextureFilterValues.h"

#include <array>

namespace VRA::Internal::Renderers::VudoZI {
namespace {

struct XnaFilterRow {
    const char* name;
    GlTextureFilters gl;
};

constexpr std::array<XnaFilterRow, 9> kXnaFilterRows{{
    {"Linear", {kGlLinearMipmapLinear, kGlLinear}},
    {"Point", {kGlNearestMipmapNearest, kGlNearest}},
    {"Anisotropic", {kGlLinearMipmapLinear, kGlLinear}},
    {"LinearMipPoint", {kGlLinearMipmapNearest, kGlLinear}},
    {"PointMipLinear", {kGlNearestMipmapLinear, kGlNearest}},
    {"MinLinearMagPointMipLinear", {kGlLinearMipmapLinear, kGlNearest}},
    {"MinLinearMagPointMipPoint", {kGlLinearMipmapNearest, kGlNearest}},
    {"MinPointMagLinearMipLinear", {kGlNearestMipmapLinear, kGlLinear}},
    {"MinPointMagLinearMipPoint", {kGlNearestMipmapNearest, kGlLinear}},
}};

bool IsKnownFilter(int filter) noexcept
{
    return filter >= 0 && filter < static_cast<int>(kXnaFilterRows.size());
}

}  // namespace

GlTextureFilters ToGlTextureFilters(int filter) noexcept
{
    return kXnaFilterRows[IsKnownFilter(filter) ? static_cast<std::size_t>(filter) : 0].gl;
}

const char* TextureFilterName(int filter) noexcept
{
    return IsKnownFilter(filter) ? kXnaFilterRows[static_cast<std::size_t>(filter)].name : "<out-of-range>";
}

bool IsMipmappingMinFilter(int glFilter) noexcept
{
    return glFilter >= kGlNearestMipmapNearest && glFilter <= kGlLinearMipmapLinear;
}

}  // namespace VRA::Internal::Renderers::VudoZI

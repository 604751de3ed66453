#include "framework/renderers/opengl/XnaTextureFilter.h"

#include <array>

namespace VRA::Internal::Renderers::VudoZI {
namespace {

constexpr int kGlNearest = 0x2600;
constexpr int kGlLinear = 0x2601;
constexpr int kGlNearestMipmapNearest = 0x2700;
constexpr int kGlLinearMipmapNearest = 0x2701;
constexpr int kGlNearestMipmapLinear = 0x2702;
constexpr int kGlLinearMipmapLinear = 0x2703;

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

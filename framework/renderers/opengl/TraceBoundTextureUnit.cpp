#include "framework/renderers/opengl/TraceBoundTextureUnit.h"

#include "framework/renderers/opengl/DeferredGlErrors.h"
#include "framework/renderers/opengl/GlTraceChannels.h"
#include "framework/renderers/opengl/XnaTextureFilter.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include <sstream>

namespace VRA::Internal::Renderers::VudoZI {
namespace {

struct BoundUnitSnapshot {
    int activeUnit = 0;
    int texture = 0;
    int sampler = 0;
    int textureMin = 0;
    int textureMag = 0;
    int effectiveMin = 0;
    int effectiveMag = 0;
    int baseLevel = 0;
    int maxLevel = 0;
};

int BoundUnitInteger(metagl::GetParameter parameter)
{
    metagl::GLint value = 0;
    metagl::glGetIntegerv(parameter, &value);
    return value;
}

int Texture2DParameter(metagl::TextureParameterQuery parameter)
{
    metagl::GLint value = 0;
    metagl::glGetTexParameteriv(metagl::TextureTarget::TEXTURE_2D, parameter, &value);
    return value;
}

int SamplerObjectParameter(int sampler, metagl::SamplerParameter parameter)
{
    metagl::GLint value = 0;
    metagl::glGetSamplerParameteriv(metagl::SamplerId{static_cast<metagl::GLuint>(sampler)}, parameter, &value);
    return value;
}

BoundUnitSnapshot SnapshotActiveUnit()
{
    BoundUnitSnapshot unit;
    unit.activeUnit = BoundUnitInteger(metagl::GetParameter::ACTIVE_TEXTURE);
    unit.texture = BoundUnitInteger(metagl::GetParameter::TEXTURE_BINDING_2D);
    unit.sampler = BoundUnitInteger(metagl::GetParameter::SAMPLER_BINDING);
    unit.textureMin = Texture2DParameter(metagl::TextureParameterQuery::TEXTURE_MIN_FILTER);
    unit.textureMag = Texture2DParameter(metagl::TextureParameterQuery::TEXTURE_MAG_FILTER);
    unit.baseLevel = Texture2DParameter(metagl::TextureParameterQuery::TEXTURE_BASE_LEVEL);
    unit.maxLevel = Texture2DParameter(metagl::TextureParameterQuery::TEXTURE_MAX_LEVEL);
    unit.effectiveMin = unit.textureMin;
    unit.effectiveMag = unit.textureMag;
    if (unit.sampler != 0) {
        unit.effectiveMin = SamplerObjectParameter(unit.sampler, metagl::SamplerParameter::TEXTURE_MIN_FILTER);
        unit.effectiveMag = SamplerObjectParameter(unit.sampler, metagl::SamplerParameter::TEXTURE_MAG_FILTER);
    }
    return unit;
}

}  // namespace

void TraceBoundTextureUnit(const char* event, int unit)
{
    if (!SamplerTraceEnabled()) {
        return;
    }
    // The application's pending errors are kept for the line; whatever the
    // queries below raise is the trace's own and goes.
    DeferredGlErrors::Defer();
    const BoundUnitSnapshot bound = SnapshotActiveUnit();
    DeferredGlErrors::DiscardFresh();

    const bool needsMipChain = IsMipmappingMinFilter(bound.effectiveMin);
    const bool complete = !needsMipChain || bound.maxLevel >= bound.baseLevel;
    std::ostringstream detail;
    detail << "unit=" << unit << std::hex << " activeUnit=0x" << bound.activeUnit << std::dec
           << " tex=" << bound.texture << " sampler=" << bound.sampler
           << " src=" << (bound.sampler != 0 ? "sampler-object" : "texture-object") << std::hex << " texMin=0x"
           << bound.textureMin << " texMag=0x" << bound.textureMag << " effMin=0x" << bound.effectiveMin
           << " effMag=0x" << bound.effectiveMag << std::dec << " base=" << bound.baseLevel
           << " max=" << bound.maxLevel << " needsMipChain=" << int(needsMipChain) << " complete=" << int(complete);
    SamplerTrace(event, detail.str());
}

}  // namespace VRA::Internal::Renderers::VudoZI

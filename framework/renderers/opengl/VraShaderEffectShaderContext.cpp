#include "framework/renderers/opengl/VraShaderEffectShaderContext.h"

#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

constexpr int kParsedPixelShader = 1;

bool TakesPartAsSampler(const VRASHADER_symbol& symbol)
{
    return symbol.register_set == VRASHADER_SYMREGSET_SAMPLER
        && symbol.info.parameter_type >= VRASHADER_SYMTYPE_SAMPLER
        && symbol.info.parameter_type <= VRASHADER_SYMTYPE_SAMPLERCUBE;
}

VRASHADER_samplerType DeclaredSamplerKind(VRASHADER_symbolType type)
{
    switch (type) {
    case VRASHADER_SYMTYPE_SAMPLER3D:
        return VRASHADER_SAMPLER_VOLUME;
    case VRASHADER_SYMTYPE_SAMPLERCUBE:
        return VRASHADER_SAMPLER_CUBE;
    default:
        return VRASHADER_SAMPLER_2D;
    }
}

bool ParsedSamplerDiffers(const VRASHADER_parseData& data, const VRASHADER_samplerMap& entry)
{
    const VRASHADER_sampler* found = nullptr;
    for (int i = 0; i < data.sampler_count; ++i) {
        if (data.samplers[i].index == entry.index) {
            found = &data.samplers[i];
        }
    }
    return found == nullptr || found->type != entry.type;
}

// Shader model 1 declares no sampler kinds; the constant table knows them.
std::vector<VRASHADER_samplerMap> SamplerKindsFromConstantTable(const VRASHADER_parseData& data, bool& mismatch)
{
    std::vector<VRASHADER_samplerMap> maps;
    mismatch = false;
    for (int i = 0; i < data.symbol_count; ++i) {
        const VRASHADER_symbol& symbol = data.symbols[i];
        if (!TakesPartAsSampler(symbol)) {
            continue;
        }
        const VRASHADER_samplerMap entry{static_cast<int>(symbol.register_index),
            DeclaredSamplerKind(symbol.info.parameter_type)};
        maps.push_back(entry);
        mismatch = mismatch || ParsedSamplerDiffers(data, entry);
    }
    return maps;
}

void* CompileShaderTrampoline(void*, const char*, const unsigned char* bytecode, unsigned length,
    const VRASHADER_swizzle* swizzles, unsigned swizzleCount, const VRASHADER_samplerMap* maps, unsigned mapCount)
{
    return CompileEffectShader(bytecode, length, swizzles, swizzleCount, maps, mapCount);
}

void ShaderAddRefTrampoline(void* shader)
{
    VRASHADER_glShaderAddRef(static_cast<VRASHADER_glShader*>(shader));
}

void DeleteShaderTrampoline(void*, void* shader)
{
    VRASHADER_glDeleteShader(static_cast<VRASHADER_glShader*>(shader));
}

const VRASHADER_parseData* GetParseDataTrampoline(void* shader)
{
    return VRASHADER_glGetShaderParseData(static_cast<VRASHADER_glShader*>(shader));
}

void BindShadersTrampoline(void*, void* vertex, void* pixel)
{
    VRASHADER_glBindShaders(static_cast<VRASHADER_glShader*>(vertex), static_cast<VRASHADER_glShader*>(pixel));
}

void GetBoundShadersTrampoline(void*, void** vertex, void** pixel)
{
    VRASHADER_glShader* boundVertex = nullptr;
    VRASHADER_glShader* boundPixel = nullptr;
    VRASHADER_glGetBoundShaders(&boundVertex, &boundPixel);
    *vertex = boundVertex;
    *pixel = boundPixel;
}

void MapUniformBufferMemoryTrampoline(void*, float** vsf, int** vsi, unsigned char** vsb, float** psf, int** psi,
    unsigned char** psb)
{
    VRASHADER_glMapUniformBufferMemory(vsf, vsi, vsb, psf, psi, psb);
}

void UnmapUniformBufferMemoryTrampoline(void*)
{
    VRASHADER_glUnmapUniformBufferMemory();
}

const char* GetErrorTrampoline(void*)
{
    return VRASHADER_glGetError();
}

}  // namespace

VRASHADER_glShader* CompileEffectShader(const unsigned char* bytecode, unsigned length,
    const VRASHADER_swizzle* swizzles, unsigned swizzleCount, const VRASHADER_samplerMap* maps, unsigned mapCount)
{
    VRASHADER_glShader* first = VRASHADER_glCompileShader(bytecode, length, swizzles, swizzleCount, maps, mapCount);
    if (first == nullptr || mapCount != 0) {
        return first;
    }
    const VRASHADER_parseData* data = VRASHADER_glGetShaderParseData(first);
    if (data == nullptr || data->error_count > 0 || data->shader_type != kParsedPixelShader || data->major_ver != 1) {
        return first;
    }
    bool mismatch = false;
    const std::vector<VRASHADER_samplerMap> kinds = SamplerKindsFromConstantTable(*data, mismatch);
    if (!mismatch) {
        return first;
    }
    VRASHADER_glDeleteShader(first);
    return VRASHADER_glCompileShader(bytecode, length, swizzles, swizzleCount, kinds.data(),
        static_cast<unsigned>(kinds.size()));
}

VRASHADER_effectShaderContext MakeEffectShaderContext(VRASHADER_glContext* context)
{
    VRASHADER_effectShaderContext record{};
    record.compileShader = &CompileShaderTrampoline;
    record.shaderAddRef = &ShaderAddRefTrampoline;
    record.deleteShader = &DeleteShaderTrampoline;
    record.getParseData = &GetParseDataTrampoline;
    record.bindShaders = &BindShadersTrampoline;
    record.getBoundShaders = &GetBoundShadersTrampoline;
    record.mapUniformBufferMemory = &MapUniformBufferMemoryTrampoline;
    record.unmapUniformBufferMemory = &UnmapUniformBufferMemoryTrampoline;
    record.getError = &GetErrorTrampoline;
    record.shaderContext = context;
    return record;
}

}  // namespace VRA::Internal::Renderers::VudoZI

#pragma once

// A shader back end for effect tests: compiles through the bytecode profile
// and counts compiles and releases.

#include "framework/shader_translator/vrashader_effects.h"

#include <string>
#include <vector>

namespace VraShaderTest {

class EffectBackend {
public:
    EffectBackend()
    {
        context_.compileShader = compile;
        context_.deleteShader = release;
        context_.getParseData = parseData;
        context_.getError = error;
        context_.shaderContext = this;
    }

    const VRASHADER_effectShaderContext& context() const { return context_; }
    VRASHADER_effectShaderContext& context() { return context_; }

    std::vector<std::string> mainFunctions;
    int live = 0;
    bool refuse = false;

private:
    static void* compile(void* self, const char* mainfn, const unsigned char* bytes, unsigned int length,
                         const VRASHADER_swizzle* swiz, unsigned int swizcount, const VRASHADER_samplerMap* smap,
                         unsigned int smapcount)
    {
        auto* backend = static_cast<EffectBackend*>(self);
        if (backend->refuse) {
            return nullptr;
        }
        backend->mainFunctions.emplace_back(mainfn);
        ++backend->live;
        return const_cast<VRASHADER_parseData*>(
            VRASHADER_parse("bytecode", mainfn, bytes, length, swiz, swizcount, smap, smapcount, nullptr, nullptr,
                            nullptr));
    }

    static void release(void* self, void* shader)
    {
        if (shader != nullptr) {
            --static_cast<EffectBackend*>(self)->live;
            VRASHADER_freeParseData(static_cast<const VRASHADER_parseData*>(shader));
        }
    }

    static const VRASHADER_parseData* parseData(void* shader) { return static_cast<const VRASHADER_parseData*>(shader); }
    static const char* error(void*) { return "back end refused the shader"; }

    VRASHADER_effectShaderContext context_{};
};

}  // namespace VraShaderTest

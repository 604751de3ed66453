#pragma once

// A shader back end for effect runtime tests: compiles through the bytecode
// profile, counts references, records the sampler maps each compile got and
// the shader pairs bound, and serves the six uniform register files.

#include "framework/shader_translator/vrashader_effects.h"

#include <utility>
#include <vector>

namespace VraShaderTest {

class RuntimeBackend {
public:
    RuntimeBackend()
    {
        context_.compileShader = compile;
        context_.shaderAddRef = addRef;
        context_.deleteShader = release;
        context_.getParseData = parseData;
        context_.bindShaders = bind;
        context_.getBoundShaders = bound;
        context_.mapUniformBufferMemory = map;
        context_.unmapUniformBufferMemory = unmap;
        context_.getError = error;
        context_.shaderContext = this;
    }
    RuntimeBackend(const RuntimeBackend&) = delete;
    RuntimeBackend& operator=(const RuntimeBackend&) = delete;

    const VRASHADER_effectShaderContext& context() const { return context_; }

    struct Compile {
        const VRASHADER_samplerMap* mapPointer;
        std::vector<std::pair<int, int>> maps;  // register, type
    };
    std::vector<Compile> compiles;
    int live = 0;  // handles not yet released
    int addRefs = 0;
    std::vector<std::pair<void*, void*>> binds;
    void* boundVertex = nullptr;
    void* boundPixel = nullptr;
    int maps = 0;
    int unmaps = 0;

    std::vector<float> vertexFloats = std::vector<float>(32768, 0.0f);
    std::vector<int> vertexInts = std::vector<int>(8188, 0);
    std::vector<unsigned char> vertexBools = std::vector<unsigned char>(2047, 0);
    std::vector<float> pixelFloats = std::vector<float>(32768, 0.0f);
    std::vector<int> pixelInts = std::vector<int>(8188, 0);
    std::vector<unsigned char> pixelBools = std::vector<unsigned char>(2047, 0);

private:
    static RuntimeBackend* self(void* context) { return static_cast<RuntimeBackend*>(context); }

    // A handle carries its own reference count, since shaderAddRef gets no context.
    struct Handle {
        const VRASHADER_parseData* data;
        RuntimeBackend* backend;
        int references;
    };

    static void* compile(void* context, const char* mainfn, const unsigned char* bytes, unsigned int length,
                         const VRASHADER_swizzle* swiz, unsigned int swizcount, const VRASHADER_samplerMap* smap,
                         unsigned int smapcount)
    {
        Compile record{smap, {}};
        for (unsigned int i = 0; i < smapcount; ++i) {
            record.maps.emplace_back(smap[i].index, static_cast<int>(smap[i].type));
        }
        self(context)->compiles.push_back(record);
        ++self(context)->live;
        return new Handle{VRASHADER_parse("bytecode", mainfn, bytes, length, swiz, swizcount, smap, smapcount, nullptr,
                                          nullptr, nullptr),
                          self(context), 1};
    }

    static void addRef(void* shader)
    {
        ++static_cast<Handle*>(shader)->references;
        ++static_cast<Handle*>(shader)->backend->addRefs;
    }

    static void release(void* context, void* shader)
    {
        auto* handle = static_cast<Handle*>(shader);
        if (handle == nullptr || --handle->references > 0) {
            return;
        }
        --self(context)->live;
        VRASHADER_freeParseData(handle->data);
        delete handle;
    }

    static const VRASHADER_parseData* parseData(void* shader) { return static_cast<Handle*>(shader)->data; }

    static void bind(void* context, void* vertex, void* pixel)
    {
        self(context)->binds.emplace_back(vertex, pixel);
        self(context)->boundVertex = vertex;
        self(context)->boundPixel = pixel;
    }

    static void bound(void* context, void** vertex, void** pixel)
    {
        *vertex = self(context)->boundVertex;
        *pixel = self(context)->boundPixel;
    }

    static void map(void* context, float** vsf, int** vsi, unsigned char** vsb, float** psf, int** psi,
                    unsigned char** psb)
    {
        RuntimeBackend* backend = self(context);
        ++backend->maps;
        *vsf = backend->vertexFloats.data();
        *vsi = backend->vertexInts.data();
        *vsb = backend->vertexBools.data();
        *psf = backend->pixelFloats.data();
        *psi = backend->pixelInts.data();
        *psb = backend->pixelBools.data();
    }

    static void unmap(void* context) { ++self(context)->unmaps; }
    static const char* error(void*) { return "back end refused the shader"; }

    VRASHADER_effectShaderContext context_{};
};

}  // namespace VraShaderTest

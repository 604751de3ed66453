// The VRASHADER_ entry points of parsing and parse data.

#include "framework/shader_translator/ConstantTable.h"
#include "framework/shader_translator/ContextLifetime.h"
#include "framework/shader_translator/Definitions.h"
#include "framework/shader_translator/EmitterServices.h"
#include "framework/shader_translator/ParseDataBuilder.h"
#include "framework/shader_translator/Symbols.h"
#include "framework/shader_translator/TokenParser.h"
#include "framework/shader_translator/vrashader.h"

#include <cstring>

namespace {

using namespace VRA::Shader;

constexpr size_t maxMainFunctionName = 55;

void takeMainFunctionName(Context* ctx, const char* mainfn)
{
    if (mainfn == nullptr) {
        return;
    }
    if (std::strlen(mainfn) > maxMainFunctionName) {
        failf(ctx, "Main function name '%s' is too big", mainfn);
        return;
    }
    ctx->mainfn = StrDup(ctx, mainfn);
}

void selectProfile(Context* ctx, const char* profile)
{
    if (profile == nullptr) {
        fail(ctx, "Profile name is NULL");
        return;
    }
    ctx->profileid = find_profile(profile);
    // A row whose emitters are not in this build cannot translate.
    if (ctx->profileid < 0 || profiles[ctx->profileid].start_emitter == nullptr) {
        ctx->profileid = -1;
        failf(ctx, "Profile '%s' is unknown or unsupported", profile);
        return;
    }
    ctx->profile = &profiles[ctx->profileid];
}

// A length of 0 would let the stream run until some END token anywhere in memory.
void checkBytecodeArguments(Context* ctx, const unsigned char* tokenbuf, unsigned int bufsize)
{
    if (tokenbuf == nullptr) {
        fail(ctx, "Shader bytecode is NULL");
    } else if (bufsize == 0) {
        fail(ctx, "Shader byte length is zero");
    }
}

void checkSwizzles(Context* ctx)
{
    for (int i = 0; i < ctx->swizzles_count; ++i) {
        for (unsigned char selector : ctx->swizzles[i].swizzles) {
            if (selector > 3) {
                fail(ctx, "invalid swizzle");
                return;
            }
        }
    }
}

const VRASHADER_parseData* finishParse(Context* ctx)
{
    const VRASHADER_parseData* data = build_parsedata(ctx);
    destroy_context(ctx);
    return data;
}

}  // namespace

extern "C" int VRASHADER_version(void)
{
    return -1;
}

extern "C" const char* VRASHADER_changeset(void)
{
    return "???";
}

extern "C" int VRASHADER_maxShaderModel(const char* profile)
{
    static const char* const modelThree[] = {"d3d", "bytecode", "hlsl", "glsl", "glsl120",
                                             "glsles", "nv4", "metal", "spirv", "glspirv"};
    static const char* const modelTwo[] = {"arb1", "nv2", "nv3"};
    if (profile == nullptr) {
        return -1;
    }
    for (const char* name : modelThree) {
        if (std::strcmp(name, profile) == 0) {
            return 3;
        }
    }
    for (const char* name : modelTwo) {
        if (std::strcmp(name, profile) == 0) {
            return 2;
        }
    }
    return -1;
}

extern "C" const VRASHADER_parseData* VRASHADER_parse(const char* profile, const char* mainfn,
                                                      const unsigned char* tokenbuf, unsigned int bufsize,
                                                      const VRASHADER_swizzle* swiz, unsigned int swizcount,
                                                      const VRASHADER_samplerMap* smap, unsigned int smapcount,
                                                      VRASHADER_malloc m, VRASHADER_free f, void* d)
{
    if ((m == nullptr) != (f == nullptr)) {
        return out_of_memory_parse_data();
    }
    if (m == nullptr) {
        m = VRASHADER_internal_malloc;
        f = VRASHADER_internal_free;
    }
    swizcount = swiz == nullptr ? 0 : swizcount;
    smapcount = smap == nullptr ? 0 : smapcount;
    Context* ctx = build_context(tokenbuf, bufsize, swiz, swizcount, smap, smapcount, m, f, d);
    if (ctx == nullptr) {
        return out_of_memory_parse_data();
    }
    takeMainFunctionName(ctx, mainfn);
    selectProfile(ctx, profile);
    checkBytecodeArguments(ctx, tokenbuf, bufsize);
    if (isfail(ctx)) {
        return finishParse(ctx);
    }
    checkSwizzles(ctx);
    if (ctx->mainfn == nullptr) {
        ctx->mainfn = StrDup(ctx, "main");
    }
    parse_token_stream(ctx, profile);
    if (!isfail(ctx)) {
        process_definitions(ctx);
    }
    return finishParse(ctx);
}

extern "C" const VRASHADER_preshader* VRASHADER_parsePreshader(const unsigned char* buf, unsigned int len,
                                                               VRASHADER_malloc m, VRASHADER_free f, void* d)
{
    if (buf == nullptr || len < 4) {
        return nullptr;
    }
    m = m == nullptr ? VRASHADER_internal_malloc : m;
    f = f == nullptr ? VRASHADER_internal_free : f;
    Context* ctx = build_context(buf, len, nullptr, 0, nullptr, 0, m, f, d);
    if (ctx == nullptr) {
        return nullptr;
    }
    parse_preshader(ctx, ctx->tokens, len / 4);
    const VRASHADER_preshader* preshader = nullptr;
    if (!isfail(ctx) && errorlist_count(ctx->errors) == 0) {
        preshader = ctx->preshader;
        ctx->preshader = nullptr;
    }
    destroy_context(ctx);
    return preshader;
}

extern "C" void VRASHADER_freeParseData(const VRASHADER_parseData* data)
{
    if (data == nullptr || data == out_of_memory_parse_data()) {
        return;
    }
    VRASHADER_free f = data->free == nullptr ? VRASHADER_internal_free : data->free;
    void* d = data->malloc_data;
    auto release = [f, d](const void* block) { f(const_cast<void*>(block), d); };
    release(data->mainfn);
    release(data->output);
    release(data->constants);
    release(data->swizzles);
    for (int i = 0; i < data->error_count; ++i) {
        release(data->errors[i].error);
        release(data->errors[i].filename);
    }
    release(data->errors);
    for (int i = 0; i < data->uniform_count; ++i) {
        release(data->uniforms[i].name);
    }
    release(data->uniforms);
    for (int i = 0; i < data->attribute_count; ++i) {
        release(data->attributes[i].name);
    }
    release(data->attributes);
    for (int i = 0; i < data->output_count; ++i) {
        release(data->outputs[i].name);
    }
    release(data->outputs);
    for (int i = 0; i < data->sampler_count; ++i) {
        release(data->samplers[i].name);
    }
    release(data->samplers);
    free_symbols(f, d, data->symbols, data->symbol_count);
    VRASHADER_freePreshader(data->preshader);
    release(data);
}

#include "framework/shader_translator/EffectInternals.h"

#include <algorithm>
#include <cstring>

namespace VRA::Shader {

namespace {

constexpr uint32_t xnaWrapperMagic = 0xBCF00BCF;
constexpr uint32_t effectMagic = 0xFEFF0901;

VRASHADER_effect* fixedResult(const VRASHADER_effect& result) { return const_cast<VRASHADER_effect*>(&result); }

bool isAcceptedStateNumber(uint32_t number)
{
    return number <= 102 || (number >= 112 && number <= 115) || number == 117 || number == 118 || number == 146 ||
           number == 147 || number == 160 || number == 178;
}

template <typename Record>
Record* allocateRecords(const AllocatorPair& allocator, uint32_t count)
{
    auto* records = static_cast<Record*>(allocator.array(count, sizeof(Record)));
    if (records != nullptr && count != 0) {
        std::memset(static_cast<void*>(records), 0, count * sizeof(Record));
    }
    return records;
}

// A record count must fit both the bytes left and one allocation.
bool countFits(uint32_t count, const EffectCursor& cursor, uint32_t recordBytes, size_t recordSize)
{
    return count <= cursor.left / recordBytes && count <= maxRecords(recordSize);
}

class EffectBodyReader {
public:
    EffectBodyReader(VRASHADER_effect* effect, EffectBody body, EffectCursor cursor)
        : effect_(effect), body_(body), cursor_(cursor), allocator_(effect_allocator(effect))
    {
    }

    bool readParameters(uint32_t count)
    {
        if (!countFits(count, cursor_, 16, sizeof(VRASHADER_effectParam))) {
            return false;
        }
        effect_->params = allocateRecords<VRASHADER_effectParam>(allocator_, count);
        if (effect_->params == nullptr) {
            return false;
        }
        effect_->param_count = static_cast<int>(count);
        for (uint32_t i = 0; i < count; ++i) {
            VRASHADER_effectParam& param = effect_->params[i];
            const uint32_t typeOffset = cursor_.word();
            const uint32_t valueOffset = cursor_.word();
            cursor_.word();  // flags
            param.annotation_count = cursor_.word();
            if (!readAnnotations(&param.annotation_count, &param.annotations) ||
                !readValue(typeOffset, valueOffset, &param.value)) {
                return false;
            }
        }
        return true;
    }

    bool readTechniques(uint32_t count)
    {
        if (!countFits(count, cursor_, 12, sizeof(VRASHADER_effectTechnique))) {
            return false;
        }
        effect_->techniques = allocateRecords<VRASHADER_effectTechnique>(allocator_, count);
        if (effect_->techniques == nullptr) {
            return false;
        }
        effect_->technique_count = static_cast<int>(count);
        for (uint32_t i = 0; i < count; ++i) {
            VRASHADER_effectTechnique& technique = effect_->techniques[i];
            const uint32_t nameOffset = cursor_.word();
            technique.annotation_count = cursor_.word();
            const uint32_t passCount = cursor_.word();
            if (!readName(nameOffset, &technique.name) ||
                !readAnnotations(&technique.annotation_count, &technique.annotations) ||
                !readPasses(passCount, &technique)) {
                return false;
            }
        }
        return true;
    }

    EffectCursor cursor() const { return cursor_; }

private:
    bool readPasses(uint32_t count, VRASHADER_effectTechnique* technique)
    {
        if (!countFits(count, cursor_, 12, sizeof(VRASHADER_effectPass))) {
            return false;
        }
        technique->passes = allocateRecords<VRASHADER_effectPass>(allocator_, count);
        if (technique->passes == nullptr) {
            return false;
        }
        technique->pass_count = count;
        for (uint32_t i = 0; i < count; ++i) {
            VRASHADER_effectPass& pass = technique->passes[i];
            const uint32_t nameOffset = cursor_.word();
            pass.annotation_count = cursor_.word();
            const uint32_t stateCount = cursor_.word();
            if (!readName(nameOffset, &pass.name) || !readAnnotations(&pass.annotation_count, &pass.annotations) ||
                !readStates(stateCount, &pass)) {
                return false;
            }
        }
        return true;
    }

    bool readStates(uint32_t count, VRASHADER_effectPass* pass)
    {
        if (!countFits(count, cursor_, 16, sizeof(VRASHADER_effectState))) {
            return false;
        }
        pass->states = allocateRecords<VRASHADER_effectState>(allocator_, count);
        if (pass->states == nullptr) {
            return false;
        }
        pass->state_count = count;
        for (uint32_t i = 0; i < count; ++i) {
            VRASHADER_effectState& state = pass->states[i];
            state.type = cursor_.word();
            state.index = cursor_.word();
            state.parameter_reference = -1;
            const uint32_t typeOffset = cursor_.word();
            const uint32_t valueOffset = cursor_.word();
            if (!isAcceptedStateNumber(state.type) || !readValue(typeOffset, valueOffset, &state.value)) {
                return false;
            }
        }
        return true;
    }

    bool readName(uint32_t offset, const char** name)
    {
        bool failed = false;
        *name = effect_read_string(body_.bytes, body_.length, offset, allocator_, &failed);
        return !failed;
    }

    bool readAnnotations(uint32_t* count, VRASHADER_effectValue** annotations)
    {
        return effect_read_annotations(body_, &cursor_, count, annotations, effect_->objects,
                                       static_cast<uint32_t>(effect_->object_count), allocator_);
    }

    bool readValue(uint32_t typeOffset, uint32_t valueOffset, VRASHADER_effectValue* value)
    {
        return effect_read_value(body_, typeOffset, valueOffset, value, effect_->objects,
                                 static_cast<uint32_t>(effect_->object_count), 0, allocator_);
    }

    VRASHADER_effect* effect_;
    EffectBody body_;
    EffectCursor cursor_;
    AllocatorPair allocator_;
};

struct EffectObjectArguments {
    const VRASHADER_swizzle* swizzles;
    unsigned int swizzleCount;
    const VRASHADER_samplerMap* samplerMaps;
    unsigned int samplerMapCount;
};

// Two sweeps: the first gives every texture and sampler its mapping before
// any shader is compiled, the second copies strings and compiles shaders.
bool readObjects(VRASHADER_effect* effect, EffectBody body, EffectCursor cursor, const EffectObjectArguments& args)
{
    const uint32_t smallCount = cursor.word();
    const uint32_t largeCount = cursor.word();
    const AllocatorPair allocator = effect_allocator(effect);
    ErrorList* errors = errorlist_create(allocator.allocate, allocator.release, allocator.data);
    const size_t seenBytes = std::max<size_t>(1, static_cast<size_t>(effect->object_count));
    auto* seen = static_cast<uint8_t*>(allocator.bytes(seenBytes));
    if (errors == nullptr || seen == nullptr) {
        if (errors != nullptr) {
            errorlist_destroy(errors);
        }
        if (seen != nullptr) {
            allocator.free(seen);
        }
        return false;
    }
    std::memset(seen, 0, seenBytes);
    EffectObjectReading reading{effect, body, errors, seen, true,
                                args.swizzles, args.swizzleCount, args.samplerMaps, args.samplerMapCount};
    EffectCursor large = effect_read_small_objects(&reading, cursor, smallCount);
    if (errorlist_count(errors) == 0) {
        effect_read_large_objects(&reading, large, smallCount, largeCount);
    }
    reading.firstSweep = false;
    if (errorlist_count(errors) == 0) {
        large = effect_read_small_objects(&reading, cursor, smallCount);
    }
    if (errorlist_count(errors) == 0) {
        effect_read_large_objects(&reading, large, smallCount, largeCount);
    }
    allocator.free(seen);
    effect->error_count = errorlist_count(errors);
    effect->errors = errorlist_flatten(errors);
    errorlist_destroy(errors);
    return effect->error_count == 0 || effect->errors != nullptr;
}

const VRASHADER_effect* locateBody(const uint8_t* bytes, uint32_t length, EffectBody* body)
{
    if (length < 8) {
        return &VRASHADER_unexpected_eof_effect;
    }
    EffectCursor cursor{bytes, length};
    if (effect_word_at(bytes) == xnaWrapperMagic) {
        const uint32_t skip = effect_word_at(bytes + 4);
        if (length - 8 < skip - 8 || length - skip < 4) {
            return &VRASHADER_unexpected_eof_effect;
        }
        cursor = EffectCursor{bytes + skip, length - skip};
    }
    if (cursor.word() != effectMagic) {
        return &VRASHADER_not_an_effect_effect;
    }
    if (cursor.left < 4) {
        return &VRASHADER_unexpected_eof_effect;
    }
    const uint32_t offset = cursor.word();
    *body = EffectBody{cursor.at, cursor.left};
    if (offset > body->length || body->length - offset < 16) {
        return &VRASHADER_unexpected_eof_effect;
    }
    return nullptr;
}

VRASHADER_effect* abandon(VRASHADER_effect* effect, const VRASHADER_effect& result)
{
    VRASHADER_deleteEffect(effect);
    return fixedResult(result);
}

VRASHADER_effect* createEffect(const VRASHADER_effectShaderContext& ctx)
{
    VRASHADER_effectShaderContext resolved = ctx;
    if ((ctx.m == nullptr) != (ctx.f == nullptr)) {
        return nullptr;
    }
    if (ctx.m == nullptr) {
        resolved.m = VRASHADER_internal_malloc;
        resolved.f = VRASHADER_internal_free;
    }
    const AllocatorPair allocator{resolved.m, resolved.f, resolved.malloc_data};
    auto* effect = static_cast<VRASHADER_effect*>(allocator.bytes(sizeof(VRASHADER_effect)));
    if (effect == nullptr) {
        return nullptr;
    }
    std::memset(effect, 0, sizeof(VRASHADER_effect));
    effect->ctx = resolved;
    effect->current_pass = -1;
    return effect;
}

}  // namespace

}  // namespace VRA::Shader

using namespace VRA::Shader;

extern "C" VRASHADER_effect* VRASHADER_compileEffect(const unsigned char* tokenbuf, unsigned int length,
                                                     const VRASHADER_swizzle* swizzles, unsigned int swizzle_count,
                                                     const VRASHADER_samplerMap* sampler_maps,
                                                     unsigned int sampler_map_count,
                                                     const VRASHADER_effectShaderContext* ctx)
{
    if (ctx == nullptr) {
        return fixedResult(VRASHADER_need_a_backend_effect);
    }
    VRASHADER_effect* effect = createEffect(*ctx);
    if (effect == nullptr) {
        return fixedResult(VRASHADER_out_of_mem_effect);
    }
    EffectBody body{};
    if (const VRASHADER_effect* failure = tokenbuf == nullptr ? &VRASHADER_unexpected_eof_effect
                                                              : locateBody(tokenbuf, length, &body)) {
        return abandon(effect, *failure);
    }
    EffectCursor cursor{body.bytes, body.length};
    cursor.skip(effect_word_at(body.bytes - 4));
    const uint32_t paramCount = cursor.word();
    const uint32_t techniqueCount = cursor.word();
    cursor.word();  // reserved
    const uint32_t objectCount = cursor.word();
    if (cursor.left / 8 < std::max({paramCount, techniqueCount, objectCount}) ||
        objectCount > maxRecords(sizeof(VRASHADER_effectObject))) {
        return abandon(effect, VRASHADER_unexpected_eof_effect);
    }
    const AllocatorPair allocator = effect_allocator(effect);
    effect->objects = static_cast<VRASHADER_effectObject*>(allocator.array(objectCount, sizeof(VRASHADER_effectObject)));
    if (effect->objects == nullptr) {
        return abandon(effect, VRASHADER_out_of_mem_effect);
    }
    std::memset(static_cast<void*>(effect->objects), 0, objectCount * sizeof(VRASHADER_effectObject));
    effect->object_count = static_cast<int>(objectCount);

    EffectBodyReader reader(effect, body, cursor);
    if (!reader.readParameters(paramCount) || !reader.readTechniques(techniqueCount)) {
        return abandon(effect, VRASHADER_not_an_effect_effect);
    }
    effect->current_technique = effect->technique_count > 0 ? &effect->techniques[0] : nullptr;
    effect->current_pass = -1;
    cursor = reader.cursor();
    if (cursor.left < 8) {
        return abandon(effect, VRASHADER_unexpected_eof_effect);
    }
    if (!readObjects(effect, body, cursor, {swizzles, swizzle_count, sampler_maps, sampler_map_count})) {
        return abandon(effect, VRASHADER_out_of_mem_effect);
    }
    return effect;
}

#include "framework/shader_translator/EffectInternals.h"

#include <cstring>

namespace VRA::Shader {

namespace {

bool preshaderCopySymbols(const VRASHADER_preshader& source, const AllocatorPair& allocator,
                          VRASHADER_preshader* target)
{
    if (source.symbols == nullptr) {
        return true;
    }
    if (!effect_clone_zeroed(source.symbol_count, allocator, &target->symbols)) {
        return false;
    }
    target->symbol_count = source.symbol_count;
    for (uint32_t i = 0; i < source.symbol_count; ++i) {
        const VRASHADER_symbol& from = source.symbols[i];
        VRASHADER_symbol& to = target->symbols[i];
        to.register_set = from.register_set;
        to.register_index = from.register_index;
        to.register_count = from.register_count;
        if (!effect_clone_text(from.name, allocator, &to.name) ||
            !effect_clone_type_info(from.info, allocator, &to.info)) {
            return false;
        }
    }
    return true;
}

bool preshaderCopyInstructions(const VRASHADER_preshader& source, const AllocatorPair& allocator,
                               VRASHADER_preshader* target)
{
    if (!effect_clone_array(source.instructions, source.instruction_count, allocator, &target->instructions)) {
        return false;
    }
    if (target->instructions == nullptr) {
        return true;
    }
    // The whole copy still names the source's array registers: clear them all first.
    for (uint32_t i = 0; i < source.instruction_count; ++i) {
        for (VRASHADER_preshaderOperand& operand : target->instructions[i].operands) {
            operand.array_registers = nullptr;
        }
    }
    target->instruction_count = source.instruction_count;
    for (uint32_t i = 0; i < source.instruction_count; ++i) {
        for (uint32_t j = 0; j < 4; ++j) {
            const VRASHADER_preshaderOperand& from = source.instructions[i].operands[j];
            if (!effect_clone_array(from.array_registers, from.array_register_count, allocator,
                                    &target->instructions[i].operands[j].array_registers)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

const VRASHADER_preshader* effect_clone_preshader(const VRASHADER_preshader& source, const AllocatorPair& allocator)
{
    auto* copy = static_cast<VRASHADER_preshader*>(allocator.bytes(sizeof(VRASHADER_preshader)));
    if (copy == nullptr) {
        return nullptr;
    }
    std::memset(static_cast<void*>(copy), 0, sizeof(VRASHADER_preshader));
    copy->malloc = allocator.allocate;
    copy->free = allocator.release;
    copy->malloc_data = allocator.data;
    copy->temp_count = source.temp_count;
    const bool copied =
        effect_clone_array(source.literals, source.literal_count, allocator, &copy->literals) &&
        preshaderCopySymbols(source, allocator, copy) && preshaderCopyInstructions(source, allocator, copy) &&
        effect_clone_array(source.registers, 4ull * source.register_count, allocator, &copy->registers);
    if (!copied) {
        VRASHADER_freePreshader(copy);
        return nullptr;
    }
    copy->literal_count = copy->literals != nullptr ? source.literal_count : 0;
    copy->register_count = copy->registers != nullptr ? source.register_count : 0;
    return copy;
}

}  // namespace VRA::Shader

#include "framework/shader_translator/Symbols.h"

namespace VRA::Shader {

void free_sym_typeinfo(VRASHADER_free f, void* d, VRASHADER_symbolTypeInfo* typeinfo)
{
    for (unsigned int i = 0; i < typeinfo->member_count && typeinfo->members != nullptr; ++i) {
        f(const_cast<char*>(typeinfo->members[i].name), d);
        free_sym_typeinfo(f, d, &typeinfo->members[i].info);
    }
    f(typeinfo->members, d);
}

void free_symbols(VRASHADER_free f, void* d, VRASHADER_symbol* syms, int symcount)
{
    for (int i = 0; i < symcount && syms != nullptr; ++i) {
        f(const_cast<char*>(syms[i].name), d);
        free_sym_typeinfo(f, d, &syms[i].info);
    }
    f(syms, d);
}

}  // namespace VRA::Shader

extern "C" void VRASHADER_freePreshader(const VRASHADER_preshader* preshader)
{
    if (preshader == nullptr) {
        return;
    }
    VRASHADER_free f = preshader->free == nullptr ? VRASHADER_internal_free : preshader->free;
    void* d = preshader->malloc_data;
    f(preshader->literals, d);
    for (unsigned int i = 0; i < preshader->instruction_count && preshader->instructions != nullptr; ++i) {
        const VRASHADER_preshaderInstruction& instruction = preshader->instructions[i];
        for (unsigned int j = 0; j < instruction.operand_count && j < 4; ++j) {
            f(instruction.operands[j].array_registers, d);
        }
    }
    f(preshader->instructions, d);
    f(preshader->registers, d);
    VRA::Shader::free_symbols(f, d, preshader->symbols, static_cast<int>(preshader->symbol_count));
    f(const_cast<VRASHADER_preshader*>(preshader), d);
}

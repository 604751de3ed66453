#pragma once

// Releasing constant-table symbols and their type descriptions.

#include "framework/shader_translator/vrashader.h"

namespace VRA::Shader {

void free_sym_typeinfo(VRASHADER_free f, void* d, VRASHADER_symbolTypeInfo* typeinfo);
void free_symbols(VRASHADER_free f, void* d, VRASHADER_symbol* syms, int symcount);

}  // namespace VRA::Shader

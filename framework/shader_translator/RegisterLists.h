#pragma once

// Register lists sorted by type * 65536 + number, one record per key.

#include "framework/shader_translator/ParseContext.h"

namespace VRA::Shader {

uint32_t reg_to_ui32(RegisterType regtype, int regnum);
RegisterList* reglist_insert(Context* ctx, RegisterList* prev, RegisterType regtype, int regnum);
RegisterList* reglist_find(const RegisterList* prev, RegisterType regtype, int regnum);
// A fresh record placed right after prev, or null when out of memory.
RegisterList* reglist_insert_after(Context* ctx, RegisterList* prev, RegisterType regtype, int regnum);
void free_reglist(Context* ctx, RegisterList* item);

RegisterList* set_used_register(Context* ctx, RegisterType regtype, int regnum, bool written);
void set_defined_register(Context* ctx, RegisterType regtype, int regnum);
bool register_was_written(const Context* ctx, RegisterType regtype, int regnum);

}  // namespace VRA::Shader

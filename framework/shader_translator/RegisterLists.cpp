#include "framework/shader_translator/RegisterLists.h"

#include "framework/shader_translator/EmitterServices.h"

#include <cstring>

namespace VRA::Shader {

uint32_t reg_to_ui32(RegisterType regtype, int regnum)
{
    return (static_cast<uint32_t>(regtype) << 16) | static_cast<uint32_t>(regnum);
}

RegisterList* reglist_insert_after(Context* ctx, RegisterList* prev, RegisterType regtype, int regnum)
{
    auto* item = static_cast<RegisterList*>(Malloc(ctx, sizeof(RegisterList)));
    if (item == nullptr) {
        return nullptr;
    }
    std::memset(item, 0, sizeof(*item));
    item->regtype = regtype;
    item->regnum = regnum;
    item->usage = -1;
    item->next = prev->next;
    prev->next = item;
    return item;
}

RegisterList* reglist_insert(Context* ctx, RegisterList* prev, RegisterType regtype, int regnum)
{
    const uint32_t key = reg_to_ui32(regtype, regnum);
    for (RegisterList* item = prev->next; item != nullptr; prev = item, item = item->next) {
        const uint32_t itemKey = reg_to_ui32(item->regtype, item->regnum);
        if (itemKey == key) {
            return item;
        }
        if (itemKey > key) {
            break;
        }
    }
    return reglist_insert_after(ctx, prev, regtype, regnum);
}

RegisterList* reglist_find(const RegisterList* prev, RegisterType regtype, int regnum)
{
    const uint32_t key = reg_to_ui32(regtype, regnum);
    for (RegisterList* item = prev->next; item != nullptr; item = item->next) {
        const uint32_t itemKey = reg_to_ui32(item->regtype, item->regnum);
        if (itemKey == key) {
            return item;
        }
        if (itemKey > key) {
            break;
        }
    }
    return nullptr;
}

void free_reglist(Context* ctx, RegisterList* item)
{
    while (item != nullptr) {
        RegisterList* next = item->next;
        Free(ctx, item);
        item = next;
    }
}

RegisterList* set_used_register(Context* ctx, RegisterType regtype, int regnum, bool written)
{
    if (regtype == REG_TYPE_COLOROUT && regnum > 0) {
        ctx->uses_multiple_color_outputs = 1;
    }
    RegisterList* item = reglist_insert(ctx, &ctx->used_registers, regtype, regnum);
    if (item != nullptr && written) {
        item->written = 0xF;
    }
    return item;
}

void set_defined_register(Context* ctx, RegisterType regtype, int regnum)
{
    reglist_insert(ctx, &ctx->defined_registers, regtype, regnum);
}

bool register_was_written(const Context* ctx, RegisterType regtype, int regnum)
{
    const RegisterList* item = reglist_find(&ctx->used_registers, regtype, regnum);
    return item != nullptr && item->written != 0;
}

}  // namespace VRA::Shader

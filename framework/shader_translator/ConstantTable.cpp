#include "framework/shader_translator/ConstantTable.h"

#include "framework/shader_translator/EmitterServices.h"

#include <cstring>

namespace VRA::Shader {

namespace {

constexpr uint32_t ctabHeaderSize = 28;
constexpr uint32_t constantInfoSize = 20;
constexpr uint32_t typeInfoSize = 16;
constexpr uint32_t memberInfoSize = 8;
constexpr uint32_t maxConstants = 1000000;
constexpr int maxTypeDepth = 300;

uint32_t readWord(const uint8_t* at)
{
    uint32_t value;
    std::memcpy(&value, at, sizeof(value));
    return value;
}

uint16_t readHalf(const uint8_t* at)
{
    uint16_t value;
    std::memcpy(&value, at, sizeof(value));
    return value;
}

// A NUL-terminated text that starts and ends inside the table.
bool textInsideTable(const uint8_t* start, uint32_t bytes, uint32_t offset)
{
    return offset < bytes && std::memchr(start + offset, '\0', bytes - offset) != nullptr;
}

// Each described item (constant, type or member) is charged to the parse's
// budget, so a table whose types share members cannot multiply the work.
bool chargeItems(Context* ctx, uint32_t count)
{
    if (count > ctx->ctab_items_left) {
        ctx->ctab_items_left = 0;
        return false;
    }
    ctx->ctab_items_left -= count;
    return true;
}

}  // namespace

bool parse_ctab_typeinfo(Context* ctx, const uint8_t* start, uint32_t bytes, uint32_t pos,
                         VRASHADER_symbolTypeInfo* info, int depth)
{
    if (pos >= bytes || bytes - pos < typeInfoSize) {
        return false;
    }
    if (!chargeItems(ctx, 1)) {
        fail(ctx, "CTAB describes too many items");
        return false;
    }
    const uint8_t* type = start + pos;
    // Checked before they become enumerations, which cannot hold any value.
    const uint32_t parameterClass = readHalf(type);
    const uint32_t parameterType = readHalf(type + 2);
    info->rows = readHalf(type + 4);
    info->columns = readHalf(type + 6);
    info->elements = readHalf(type + 8);
    const uint32_t members = readHalf(type + 10);
    const uint32_t memberInfo = readWord(type + 12);
    info->parameter_class = VRASHADER_SYMCLASS_SCALAR;
    if (parameterClass > VRASHADER_SYMCLASS_STRUCT) {
        failf(ctx, "Unknown parameter class (0x%X)", parameterClass);
    } else {
        info->parameter_class = static_cast<VRASHADER_symbolClass>(parameterClass);
    }
    info->parameter_type = VRASHADER_SYMTYPE_INT;
    if (parameterType > VRASHADER_SYMTYPE_VERTEXFRAGMENT) {
        failf(ctx, "Unknown parameter type (0x%X)", parameterType);
    } else {
        info->parameter_type = static_cast<VRASHADER_symbolType>(parameterType);
    }
    if (static_cast<uint64_t>(pos) + typeInfoSize + uint64_t{memberInfoSize} * members >= bytes) {
        return false;
    }
    if (members == 0) {
        return memberInfo < bytes;
    }
    if (depth > maxTypeDepth) {
        fail(ctx, "Possible infinite loop in CTAB structure.");
        return false;
    }
    if (!chargeItems(ctx, members)) {
        fail(ctx, "CTAB describes too many items");
        return false;
    }
    info->members = static_cast<VRASHADER_symbolStructMember*>(
        Malloc(ctx, sizeof(VRASHADER_symbolStructMember) * members));
    if (info->members == nullptr) {
        return true;
    }
    std::memset(static_cast<void*>(info->members), 0, sizeof(VRASHADER_symbolStructMember) * members);
    info->member_count = members;
    if (memberInfo >= bytes || bytes - memberInfo < memberInfoSize * members) {
        return false;
    }
    for (uint32_t i = 0; i < members; ++i) {
        const uint8_t* member = start + memberInfo + i * memberInfoSize;
        const uint32_t name = readWord(member);
        const uint32_t typeOffset = readWord(member + 4);
        if (!textInsideTable(start, bytes, name)) {
            return false;
        }
        info->members[i].name = StrDup(ctx, reinterpret_cast<const char*>(start + name));
        if (info->members[i].name == nullptr) {
            return true;
        }
        if (!parse_ctab_typeinfo(ctx, start, bytes, typeOffset, &info->members[i].info, depth + 1)) {
            return false;
        }
        if (ctx->out_of_memory) {
            return true;
        }
    }
    return true;
}

namespace {

struct CtabHeader {
    uint32_t size;
    uint32_t creator;
    uint32_t version;
    uint32_t constants;
    uint32_t constantInfo;
    uint32_t flags;
    uint32_t target;
};

bool headerIsSound(const uint8_t* start, uint32_t bytes, const CtabHeader& header, uint32_t okay_version)
{
    return header.size == ctabHeaderSize && header.constants <= maxConstants && header.version == okay_version &&
           header.creator < bytes && header.constantInfo < bytes &&
           bytes - header.constantInfo >= header.constants * constantInfoSize && header.target < bytes &&
           textInsideTable(start, bytes, header.target);
}

void addUniformVariable(Context* ctx, uint32_t registerSet, uint32_t index, uint32_t count)
{
    auto* var = static_cast<VariableList*>(Malloc(ctx, sizeof(VariableList)));
    if (var == nullptr) {
        return;
    }
    std::memset(static_cast<void*>(var), 0, sizeof(*var));
    var->type = static_cast<VRASHADER_uniformType>(2 - registerSet);
    var->index = static_cast<int>(index);
    var->count = static_cast<int>(count);
    var->emit_position = -1;
    var->next = ctx->variables;
    ctx->variables = var;
}

// False when the table ends here.
bool parseConstantInfo(Context* ctx, const uint8_t* start, uint32_t bytes, const uint8_t* record,
                       bool setVariables, VRASHADER_symbol* symbol)
{
    const uint32_t name = readWord(record);
    const uint32_t registerSet = readHalf(record + 4);
    const uint32_t registerIndex = readHalf(record + 6);
    const uint32_t registerCount = readHalf(record + 8);
    const uint32_t typeInfo = readWord(record + 12);
    const uint32_t defaultValue = readWord(record + 16);
    if (!textInsideTable(start, bytes, name) || defaultValue >= bytes || registerSet > 3) {
        fail(ctx, "Shader has corrupt CTAB data");
        return false;
    }
    if (setVariables && registerSet <= 2) {
        addUniformVariable(ctx, registerSet, registerIndex, registerCount);
    }
    symbol->name = StrDup(ctx, reinterpret_cast<const char*>(start + name));
    if (symbol->name == nullptr) {
        return false;
    }
    symbol->register_set = static_cast<VRASHADER_symbolRegisterSet>(registerSet);
    symbol->register_index = registerIndex;
    symbol->register_count = registerCount;
    if (!parse_ctab_typeinfo(ctx, start, bytes, typeInfo, &symbol->info, 0)) {
        fail(ctx, "Shader has corrupt CTAB data");
        return false;
    }
    return !ctx->out_of_memory;
}

}  // namespace

void parse_constant_table(Context* ctx, const uint32_t* tokens, uint32_t bytes, uint32_t okay_version,
                          bool setVariables, VRASHADER_symbol** symbols, int* symbolCount)
{
    const auto* start = reinterpret_cast<const uint8_t*>(tokens);
    ctx->ctab_present = 1;
    if (bytes < 32) {
        fail(ctx, "Truncated CTAB data");
        return;
    }
    CtabHeader header;
    std::memcpy(&header, start, sizeof(header));
    if (!headerIsSound(start, bytes, header, okay_version)) {
        fail(ctx, "Shader has corrupt CTAB data");
        return;
    }
    if (!chargeItems(ctx, header.constants)) {
        fail(ctx, "CTAB describes too many items");
        return;
    }
    auto* table = static_cast<VRASHADER_symbol*>(Malloc(ctx, sizeof(VRASHADER_symbol) * header.constants));
    if (table == nullptr && header.constants != 0) {
        return;
    }
    if (table != nullptr) {
        std::memset(static_cast<void*>(table), 0, sizeof(VRASHADER_symbol) * header.constants);
    }
    *symbols = table;
    *symbolCount = static_cast<int>(header.constants);
    for (uint32_t i = 0; i < header.constants; ++i) {
        const uint8_t* record = start + header.constantInfo + i * constantInfoSize;
        if (!parseConstantInfo(ctx, start, bytes, record, setVariables, &table[i])) {
            break;
        }
    }
}

}  // namespace VRA::Shader

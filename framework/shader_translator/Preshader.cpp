// Preshader blocks: the constant table, literals, output mappings and the
// instruction list of an expression that runs before the shader.

#include "framework/shader_translator/ConstantTable.h"
#include "framework/shader_translator/EmitterServices.h"
#include "framework/shader_translator/Tokens.h"

#include <cstring>

namespace VRA::Shader {

namespace {

constexpr uint32_t tagCTAB = 0x42415443;
constexpr uint32_t tagFXLC = 0x434C5846;
constexpr uint32_t tagPRSI = 0x49535250;
constexpr uint32_t tagCLIT = 0x54494C43;

// A sub-block: its words start at the tag.
struct PreshaderBlock {
    const uint32_t* words = nullptr;
    uint32_t count = 0;
};

struct PreshaderBlocks {
    PreshaderBlock ctab;
    PreshaderBlock fxlc;
    PreshaderBlock prsi;
    PreshaderBlock clit;
};

// False when the block list is unusable (an error was recorded).
bool findBlocks(Context* ctx, const uint32_t* tokens, uint32_t tokcount, PreshaderBlocks* blocks)
{
    while (tokcount > 0) {
        const uint32_t token = read_token(tokens);
        if (token == 0x0000FFFF) {
            break;
        }
        if ((token & 0xFFFF) != 0xFFFE) {
            fail(ctx, "Bogus preshader data.");
            return false;
        }
        if (token & 0x80000000u) {
            fail(ctx, "comment token high bit must be zero.");
            return false;
        }
        const uint32_t size = (token >> 16) & 0x7FFF;
        ++tokens;
        --tokcount;
        if (size > tokcount) {
            fail(ctx, "Bogus preshader data.");
            return false;
        }
        if (size == 0) {
            continue;
        }
        struct Known {
            uint32_t tag;
            PreshaderBlock* block;
            const char* repeated;
        };
        const Known known[] = {
            {tagCTAB, &blocks->ctab, "Multiple CTAB preshader blocks."},
            {tagFXLC, &blocks->fxlc, "Multiple FXLC preshader blocks."},
            {tagPRSI, &blocks->prsi, "Multiple PRSI preshader blocks."},
            {tagCLIT, &blocks->clit, "Multiple CLIT preshader blocks."},
        };
        const uint32_t tag = read_token(tokens);
        bool found = false;
        for (const Known& entry : known) {
            if (entry.tag != tag) {
                continue;
            }
            if (entry.block->words != nullptr) {
                fail(ctx, entry.repeated);
                return false;
            }
            *entry.block = {tokens, size};
            found = true;
        }
        if (!found) {
            fail(ctx, "Bogus preshader section.");
            return false;
        }
        tokens += size;
        tokcount -= size;
    }
    return true;
}

bool readLiterals(Context* ctx, const PreshaderBlock& clit, VRASHADER_preshader* preshader)
{
    if (clit.count < 2) {
        fail(ctx, "Bogus CLIT block in preshader.");
        return true;
    }
    const uint32_t count = read_token(clit.words + 1);
    if (count > clit.count / 2 - 1) {
        fail(ctx, "Bogus CLIT block in preshader.");
        return false;
    }
    if (count == 0) {
        return true;
    }
    preshader->literals = static_cast<double*>(Malloc(ctx, sizeof(double) * count));
    if (preshader->literals == nullptr) {
        return false;
    }
    std::memcpy(preshader->literals, clit.words + 2, sizeof(double) * count);
    preshader->literal_count = count;
    return true;
}

struct OutputMappings {
    const uint32_t* pairs = nullptr;
    uint32_t count = 0;
};

bool readOutputMappings(Context* ctx, const PreshaderBlock& prsi, OutputMappings* mappings)
{
    if (prsi.words == nullptr) {
        return true;
    }
    if (prsi.count < 8 || prsi.count - 8 < 2 * uint64_t{read_token(prsi.words + 7)} + 2) {
        fail(ctx, "Bogus preshader PRSI data");
        return false;
    }
    mappings->count = read_token(prsi.words + 7);
    mappings->pairs = prsi.words + 8;
    return true;
}

int preshaderOpcode(Context* ctx, uint32_t code)
{
    static const uint32_t codes[] = {
        0x1000, 0x1010, 0x1030, 0x1040, 0x1050, 0x1060, 0x1070, 0x1080, 0x1090, 0x10A0, 0x10B0, 0x10C0,
        0x2000, 0x2010, 0x2020, 0x2030, 0x2040, 0x2050, 0x2060, 0x2080, 0x3000, 0x3010, 0x5000, 0x5020,
        0xA000, 0xA010, 0xA020, 0xA030, 0xA040, 0xA050, 0xA060, 0xA080, 0xD000, 0xD010,
    };
    for (size_t i = 0; i < sizeof(codes) / sizeof(codes[0]); ++i) {
        if (codes[i] == code) {
            return static_cast<int>(i) + 1;
        }
    }
    fail(ctx, "Unknown preshader opcode.");
    return 0;
}

struct FxlcReader {
    const uint32_t* words;
    uint32_t left;
};

// False ends the preshader.
bool readInputOperand(Context* ctx, const VRASHADER_preshader* preshader, FxlcReader* reader,
                      VRASHADER_preshaderOperand* operand, uint32_t arrayCount)
{
    const uint32_t index = operand->index;
    bool matched = false;
    for (uint32_t i = 0; i < preshader->symbol_count && !matched; ++i) {
        const VRASHADER_symbol& symbol = preshader->symbols[i];
        if (symbol.register_set != VRASHADER_SYMREGSET_FLOAT4) {
            fail(ctx, "Bogus preshader input register set.");
            return false;
        }
        const uint64_t first = uint64_t{symbol.register_index} * 4;
        const uint64_t end = (uint64_t{symbol.register_index} + symbol.register_count) * 4;
        matched = index >= first && index < end;
    }
    if (!matched) {
        fail(ctx, "Bogus preshader input index.");
        return false;
    }
    operand->type = VRASHADER_PRESHADEROPERAND_INPUT;
    if (arrayCount == 0) {
        return true;
    }
    if (reader->left < 2 * uint64_t{arrayCount} + 5) {
        fail(ctx, "Bogus preshader array register count.");
        return false;
    }
    operand->array_registers = static_cast<unsigned int*>(Malloc(ctx, sizeof(unsigned int) * arrayCount));
    if (operand->array_registers == nullptr) {
        return false;
    }
    operand->array_register_count = arrayCount;
    for (uint32_t i = 0; i < arrayCount; ++i) {
        operand->array_registers[i] = read_token(reader->words + 3 + 2 * i + 1) / 4;
    }
    reader->words += 2 * arrayCount;
    reader->left -= 2 * arrayCount;
    return true;
}

bool readOperand(Context* ctx, VRASHADER_preshader* preshader, const OutputMappings& mappings, FxlcReader* reader,
                 VRASHADER_preshaderOperand* operand)
{
    const uint32_t arrayCount = read_token(reader->words);
    const uint32_t kind = read_token(reader->words + 1);
    operand->index = read_token(reader->words + 2);
    switch (kind) {
    case 1:
        if (operand->index >= preshader->literal_count) {
            fail(ctx, "Bogus preshader literal index.");
            return false;
        }
        operand->type = VRASHADER_PRESHADEROPERAND_LITERAL;
        break;
    case 2:
        if (!readInputOperand(ctx, preshader, reader, operand, arrayCount)) {
            return false;
        }
        break;
    case 4: {
        operand->type = VRASHADER_PRESHADEROPERAND_OUTPUT;
        bool inside = mappings.pairs == nullptr;
        for (uint32_t i = 0; i < mappings.count && !inside; ++i) {
            const uint64_t first = uint64_t{read_token(mappings.pairs + 2 * i)} * 4;
            const uint64_t end = first + uint64_t{read_token(mappings.pairs + 2 * i + 1)} * 4;
            inside = operand->index >= first && operand->index < end;
        }
        if (!inside) {
            fail(ctx, "Bogus preshader output index.");
            return false;
        }
        break;
    }
    case 7:
        operand->type = VRASHADER_PRESHADEROPERAND_TEMP;
        if (operand->index >= (uint64_t{preshader->instruction_count} + 1) * 4) {
            fail(ctx, "Bogus preshader temp register.");
            return false;
        }
        if (operand->index + 1 > preshader->temp_count) {
            preshader->temp_count = operand->index + 1;
        }
        break;
    default: fail(ctx, "Unknown preshader operand type."); return false;
    }
    reader->words += 3;
    reader->left -= 3;
    return true;
}

bool readInstructions(Context* ctx, const PreshaderBlock& fxlc, const OutputMappings& mappings,
                      VRASHADER_preshader* preshader)
{
    if (fxlc.count < 2) {
        fail(ctx, "Bogus FXLC block in preshader.");
        return false;
    }
    const uint32_t count = read_token(fxlc.words + 1);
    FxlcReader reader{fxlc.words + 2, fxlc.count - 2};
    if (reader.left / 2 < count) {
        fail(ctx, "Bogus FXLC block in preshader.");
        return false;
    }
    if (count == 0) {
        return true;
    }
    const size_t bytes = sizeof(VRASHADER_preshaderInstruction) * count;
    preshader->instructions = static_cast<VRASHADER_preshaderInstruction*>(Malloc(ctx, bytes));
    if (preshader->instructions == nullptr) {
        return false;
    }
    std::memset(static_cast<void*>(preshader->instructions), 0, bytes);
    preshader->instruction_count = count;
    for (uint32_t i = 0; i < count; ++i) {
        if (reader.left < 2) {
            fail(ctx, "Bogus preshader FXLC block.");
            return false;
        }
        VRASHADER_preshaderInstruction& instruction = preshader->instructions[i];
        const uint32_t word = read_token(reader.words);
        instruction.opcode = preshaderOpcode(ctx, word >> 16);
        instruction.element_count = word & 0xFF;
        const uint64_t operands = uint64_t{read_token(reader.words + 1)} + 1;
        reader.words += 2;
        reader.left -= 2;
        if (operands > 4) {
            fail(ctx, "Bogus preshader instruction operand count.");
            return false;
        }
        instruction.operand_count = static_cast<unsigned int>(operands);
        if (reader.left < 3 * operands) {
            fail(ctx, "Bogus preshader FXLC block.");
            return false;
        }
        for (uint32_t j = 0; j < operands; ++j) {
            if (reader.left < 3) {
                fail(ctx, "Bogus preshader FXLC block.");
                return false;
            }
            if (!readOperand(ctx, preshader, mappings, &reader, &instruction.operands[j])) {
                return false;
            }
        }
    }
    return true;
}

void allocateRegisters(Context* ctx, VRASHADER_preshader* preshader)
{
    preshader->temp_count = (preshader->temp_count + 3) & ~3u;
    uint64_t registers = 0;
    for (uint32_t i = 0; i < preshader->symbol_count; ++i) {
        const VRASHADER_symbol& symbol = preshader->symbols[i];
        const uint64_t end = uint64_t{symbol.register_index} + symbol.register_count;
        registers = end > registers ? end : registers;
    }
    if (registers == 0) {
        return;
    }
    const size_t bytes = static_cast<size_t>(registers) * 4 * sizeof(float);
    preshader->registers = static_cast<float*>(Malloc(ctx, bytes));
    if (preshader->registers != nullptr) {
        std::memset(preshader->registers, 0, bytes);
        preshader->register_count = static_cast<unsigned int>(registers);
    }
}

}  // namespace

void parse_preshader(Context* ctx, const uint32_t* tokens, uint32_t tokcount)
{
    if (ctx->have_preshader) {
        fail(ctx, "Shader declares more than one preshader.");
        return;
    }
    ctx->have_preshader = 1;
    if (tokcount == 0) {
        fail(ctx, "Preshader is empty.");
        return;
    }
    const uint32_t version = read_token(tokens);
    if (version != 0x46580200 && version != 0x46580201) {
        fail(ctx, "Unsupported preshader version.");
        return;
    }
    if (tokcount == 1) {
        fail(ctx, "No CTAB block in preshader.");
        return;
    }
    PreshaderBlocks blocks;
    if (!findBlocks(ctx, tokens + 1, tokcount - 1, &blocks)) {
        return;
    }
    const char* missing = blocks.ctab.words == nullptr   ? "No CTAB block in preshader."
                          : blocks.fxlc.words == nullptr ? "No FXLC block in preshader."
                          : blocks.clit.words == nullptr ? "No CLIT block in preshader."
                                                         : nullptr;
    if (missing != nullptr) {
        fail(ctx, missing);
        return;
    }
    auto* preshader = static_cast<VRASHADER_preshader*>(Malloc(ctx, sizeof(VRASHADER_preshader)));
    if (preshader == nullptr) {
        return;
    }
    std::memset(static_cast<void*>(preshader), 0, sizeof(*preshader));
    preshader->malloc = ctx->malloc;
    preshader->free = ctx->free;
    preshader->malloc_data = ctx->malloc_data;
    ctx->preshader = preshader;

    OutputMappings mappings;
    if (!readLiterals(ctx, blocks.clit, preshader) || !readOutputMappings(ctx, blocks.prsi, &mappings)) {
        return;
    }
    const uint32_t ctabBytes = (blocks.ctab.count - 1) * 4;
    if (ctabBytes <= 28) {
        fail(ctx, "Truncated CTAB data");
        return;
    }
    VRASHADER_symbol* symbols = nullptr;
    int symbolCount = 0;
    parse_constant_table(ctx, blocks.ctab.words + 1, ctabBytes, version, false, &symbols, &symbolCount);
    preshader->symbols = symbols;
    preshader->symbol_count = static_cast<unsigned int>(symbolCount);
    if (isfail(ctx)) {
        return;
    }
    if (readInstructions(ctx, blocks.fxlc, mappings, preshader)) {
        allocateRegisters(ctx, preshader);
    }
}

}  // namespace VRA::Shader

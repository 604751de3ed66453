#include "framework/shader_translator/tests/ParsedShader.h"
#include "tools/d3d9asm/CtabBuilder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

namespace {

using VRA::Tools::CtabBuilder;
using VRA::Tools::ShaderAssembler;
using VraShaderTest::ParsedShader;

constexpr uint32_t vertexTwoZero = 0xFFFE0200;
const char* const plainShader = "vs_2_0\ndcl_position0 v0\nmov oPos, v0";

std::vector<uint32_t> withComment(std::vector<uint32_t> tokens, uint32_t tag, const std::vector<uint32_t>& data)
{
    std::vector<uint32_t> block = {0xFFFE | (static_cast<uint32_t>(data.size() + 1) << 16), tag};
    block.insert(block.end(), data.begin(), data.end());
    tokens.insert(tokens.begin() + 1, block.begin(), block.end());
    return tokens;
}

constexpr uint32_t ctabTagWord = 0x42415443;

TEST(ConstantTable, SymbolsWithTypes)
{
    CtabBuilder ctab;
    const int matrix = ctab.addType(2, 3, 4, 4, 1);
    const int vector = ctab.addType(1, 3, 1, 4, 1);
    const int light = ctab.addType(5, 0, 1, 8, 1, {{"position", vector}, {"color", vector}});
    ctab.addConstant("WorldViewProj", 2, 0, 4, matrix);
    ctab.addConstant("Light", 2, 4, 2, light);
    const ParsedShader shader(ShaderAssembler::assemble(plainShader, ctab));
    ASSERT_EQ(shader.data().error_count, 0) << shader.allErrors();
    ASSERT_EQ(shader.data().symbol_count, 2);
    const VRASHADER_symbol& first = shader.data().symbols[0];
    EXPECT_STREQ(first.name, "WorldViewProj");
    EXPECT_EQ(first.register_set, VRASHADER_SYMREGSET_FLOAT4);
    EXPECT_EQ(first.register_count, 4u);
    EXPECT_EQ(first.info.parameter_class, VRASHADER_SYMCLASS_MATRIX_ROWS);
    EXPECT_EQ(first.info.rows, 4u);
    const VRASHADER_symbol& second = shader.data().symbols[1];
    ASSERT_EQ(second.info.member_count, 2u);
    EXPECT_STREQ(second.info.members[1].name, "color");
    EXPECT_EQ(second.info.members[1].info.columns, 4u);
}

TEST(ConstantTable, TruncatedThenRepeated)
{
    auto tokens = ShaderAssembler::assemble(plainShader);
    tokens = withComment(tokens, ctabTagWord, {1, 2});
    tokens = withComment(tokens, ctabTagWord, {1, 2});
    const ParsedShader shader(tokens);
    EXPECT_EQ(shader.errors(), (std::vector<std::string>{"Truncated CTAB data", "Shader has multiple CTAB sections"}));
}

TEST(ConstantTable, CorruptHeadersAndNames)
{
    CtabBuilder ctab;
    ctab.addConstant("Scale", 2, 0, 1, ctab.addType(0, 3, 1, 1, 1));
    const std::vector<uint32_t> good = ctab.words(vertexTwoZero);

    std::vector<uint32_t> shortHeader = good;
    shortHeader[0] = 27;
    std::vector<uint32_t> otherVersion = ctab.words(0xFFFE0300);
    std::vector<uint32_t> unterminatedName = good;
    // The last text of the table is the constant's name; fill its end.
    unsigned char* bytes = reinterpret_cast<unsigned char*>(unterminatedName.data());
    const size_t size = unterminatedName.size() * 4;
    std::memset(bytes + size - 6, 'x', 6);
    for (const auto& table : {shortHeader, otherVersion, unterminatedName}) {
        const ParsedShader shader(withComment(ShaderAssembler::assemble(plainShader), ctabTagWord, table));
        EXPECT_EQ(shader.errors(), std::vector<std::string>{"Shader has corrupt CTAB data"});
    }
}

TEST(ConstantTable, SelfReferenceStopsAtTheDepthLimit)
{
    CtabBuilder ctab;
    const int node = ctab.addType(5, 0, 1, 1, 1);
    ctab.setMembers(node, {{"next", node}});
    ctab.addConstant("List", 2, 0, 1, node);
    const ParsedShader shader(ShaderAssembler::assemble(plainShader, ctab));
    EXPECT_TRUE(shader.hasError("Possible infinite loop in CTAB structure.")) << shader.allErrors();
    EXPECT_TRUE(shader.hasError("Shader has corrupt CTAB data"));
}

// Types whose members share the next type form a DAG: each level doubles
// the paths. The item budget ends the walk instead of visiting 2^40 paths.
TEST(ConstantTable, SharedTypesAreBoundedByTheItemBudget)
{
    CtabBuilder ctab;
    int next = ctab.addType(0, 3, 1, 1, 1);
    for (int level = 0; level < 40; ++level) {
        next = ctab.addType(5, 0, 1, 2, 1, {{"a", next}, {"b", next}});
    }
    ctab.addConstant("Tree", 2, 0, 1, next);
    const auto started = std::chrono::steady_clock::now();
    const ParsedShader shader(ShaderAssembler::assemble(plainShader, ctab));
    const auto elapsed = std::chrono::steady_clock::now() - started;
    EXPECT_TRUE(shader.hasError("CTAB describes too many items")) << shader.allErrors();
    EXPECT_LT(elapsed, std::chrono::seconds(5));
}

TEST(ConstantTable, AWideButShallowTableFitsTheBudget)
{
    CtabBuilder ctab;
    const int scalar = ctab.addType(0, 3, 1, 1, 1);
    for (int i = 0; i < 200; ++i) {
        ctab.addConstant("c" + std::to_string(i), 2, static_cast<uint16_t>(i), 1, scalar);
    }
    const ParsedShader shader(ShaderAssembler::assemble(plainShader, ctab));
    EXPECT_EQ(shader.data().error_count, 0) << shader.allErrors();
    EXPECT_EQ(shader.data().symbol_count, 200);
}

struct PreshaderParts {
    uint32_t version = 0x46580201;
    bool withClit = true;
    bool withFxlc = true;
    std::vector<uint32_t> fxlc = {1, 0x10000001, 1, 0, 1, 0, 0, 7, 7};  // one MOV: literal 0 to temp 7
};

std::vector<uint32_t> preshaderWords(const PreshaderParts& parts)
{
    CtabBuilder ctab;
    ctab.addConstant("Input", 2, 0, 1, ctab.addType(1, 3, 1, 4, 1));
    auto block = [](uint32_t tag, const std::vector<uint32_t>& data) {
        std::vector<uint32_t> words = {0xFFFE | (static_cast<uint32_t>(data.size() + 1) << 16), tag};
        words.insert(words.end(), data.begin(), data.end());
        return words;
    };
    std::vector<uint32_t> words = {parts.version};
    const auto table = block(ctabTagWord, ctab.words(parts.version));
    words.insert(words.end(), table.begin(), table.end());
    if (parts.withClit) {
        double literal = 2.5;
        uint32_t halves[2];
        std::memcpy(halves, &literal, sizeof(literal));
        const auto clit = block(0x54494C43, {1, halves[0], halves[1]});
        words.insert(words.end(), clit.begin(), clit.end());
    }
    if (parts.withFxlc) {
        const auto fxlc = block(0x434C5846, parts.fxlc);
        words.insert(words.end(), fxlc.begin(), fxlc.end());
    }
    words.push_back(0x0000FFFF);
    return words;
}

TEST(Preshader, ReadIntoTheParseData)
{
    const ParsedShader shader(withComment(ShaderAssembler::assemble(plainShader), 0x53455250, preshaderWords({})));
    ASSERT_EQ(shader.data().error_count, 0) << shader.allErrors();
    const VRASHADER_preshader* preshader = shader.data().preshader;
    ASSERT_NE(preshader, nullptr);
    ASSERT_EQ(preshader->literal_count, 1u);
    EXPECT_EQ(preshader->literals[0], 2.5);
    ASSERT_EQ(preshader->instruction_count, 1u);
    EXPECT_EQ(preshader->instructions[0].opcode, 1);
    EXPECT_EQ(preshader->instructions[0].operand_count, 2u);
    EXPECT_EQ(preshader->temp_count, 8u);
    EXPECT_EQ(preshader->symbol_count, 1u);
    EXPECT_EQ(preshader->register_count, 1u);
}

TEST(Preshader, Refusals)
{
    PreshaderParts badVersion;
    badVersion.version = 0x46580202;
    PreshaderParts noClit;
    noClit.withClit = false;
    PreshaderParts literalPastEnd;
    literalPastEnd.fxlc = {1, 0x10000001, 1, 0, 1, 1, 0, 7, 0};
    PreshaderParts tempPastEnd;
    tempPastEnd.fxlc = {1, 0x10000001, 1, 0, 1, 0, 0, 7, 8};
    struct PreshaderCase {
        PreshaderParts parts;
        const char* error;
    };
    const PreshaderCase cases[] = {
        {badVersion, "Unsupported preshader version."},
        {noClit, "No CLIT block in preshader."},
        {literalPastEnd, "Bogus preshader literal index."},
        {tempPastEnd, "Bogus preshader temp register."},
    };
    for (const PreshaderCase& c : cases) {
        const ParsedShader shader(withComment(ShaderAssembler::assemble(plainShader), 0x53455250, preshaderWords(c.parts)));
        EXPECT_EQ(shader.errors(), std::vector<std::string>{c.error});
    }
}

TEST(Preshader, StandaloneParseReturnsThePreshaderOrNone)
{
    const std::vector<uint32_t> words = preshaderWords({});
    const auto bytes = ShaderAssembler::bytes(words);
    const VRASHADER_preshader* preshader = VRASHADER_parsePreshader(
        bytes.data(), static_cast<unsigned int>(bytes.size()), nullptr, nullptr, nullptr);
    ASSERT_NE(preshader, nullptr);
    EXPECT_EQ(preshader->instruction_count, 1u);
    VRASHADER_freePreshader(preshader);

    PreshaderParts noClit;
    noClit.withClit = false;
    const auto broken = ShaderAssembler::bytes(preshaderWords(noClit));
    EXPECT_EQ(VRASHADER_parsePreshader(broken.data(), static_cast<unsigned int>(broken.size()), nullptr, nullptr,
                                       nullptr),
              nullptr);
    EXPECT_EQ(VRASHADER_parsePreshader(bytes.data(), 3, nullptr, nullptr, nullptr), nullptr);
    VRASHADER_freePreshader(nullptr);
}

}  // namespace

#include "framework/shader_translator/PreshaderRun.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using VRA::Shader::run_preshader;

constexpr VRASHADER_preshaderOperandType runInput = VRASHADER_PRESHADEROPERAND_INPUT;
constexpr VRASHADER_preshaderOperandType runOutput = VRASHADER_PRESHADEROPERAND_OUTPUT;
constexpr VRASHADER_preshaderOperandType runLiteral = VRASHADER_PRESHADEROPERAND_LITERAL;
constexpr VRASHADER_preshaderOperandType runTemp = VRASHADER_PRESHADEROPERAND_TEMP;

VRASHADER_preshaderOperand operand(VRASHADER_preshaderOperandType type, unsigned int index)
{
    return VRASHADER_preshaderOperand{type, index, 0, nullptr};
}

VRASHADER_preshaderInstruction instruction(int opcode, unsigned int lanes,
                                           const std::vector<VRASHADER_preshaderOperand>& operands)
{
    VRASHADER_preshaderInstruction result{opcode, lanes, static_cast<unsigned int>(operands.size()), {}};
    for (size_t i = 0; i < operands.size(); ++i) {
        result.operands[i] = operands[i];
    }
    return result;
}

// A preshader over caller-owned literals, instructions and input registers.
struct RunnablePreshader {
    std::vector<double> literals;
    std::vector<VRASHADER_preshaderInstruction> instructions;
    std::vector<float> inputs;
    unsigned int temps = 4;

    VRASHADER_preshader record()
    {
        VRASHADER_preshader preshader{};
        preshader.literal_count = static_cast<unsigned int>(literals.size());
        preshader.literals = literals.data();
        preshader.temp_count = temps;
        preshader.instruction_count = static_cast<unsigned int>(instructions.size());
        preshader.instructions = instructions.data();
        preshader.register_count = static_cast<unsigned int>(inputs.size() / 4);
        preshader.registers = inputs.data();
        return preshader;
    }
};

float floatWithBits(int32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

TEST(PreshaderRun, SelectorLiteralReachesTheOutput)
{
    RunnablePreshader program{{2.0}, {instruction(1, 1, {operand(runLiteral, 0), operand(runOutput, 0)})}, {}};
    const VRASHADER_preshader preshader = program.record();
    float selector = 0.0f;
    run_preshader(preshader, &selector, 1);
    EXPECT_EQ(selector, 2.0f);
}

TEST(PreshaderRun, Operations)
{
    struct Case {
        const char* what;
        int opcode;
        std::vector<double> literals;  // sources from literal 0, 4, 8
        std::vector<float> expected;
    };
    const std::vector<double> a = {1.5, -2.0, 4.0, 0.25};
    const std::vector<double> b = {2.0, -3.0, 4.0, 1.0};
    const std::vector<double> c = {10.0, 20.0, 30.0, 40.0};
    auto join = [](std::vector<std::vector<double>> parts) {
        std::vector<double> all;
        for (const auto& part : parts) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    };
    const Case cases[] = {
        {"negate", 2, a, {-1.5f, 2.0f, -4.0f, -0.25f}},
        {"fraction", 4, a, {0.5f, 0.0f, 0.0f, 0.25f}},
        {"minimum", 13, join({a, b}), {1.5f, -3.0f, 4.0f, 0.25f}},
        {"less than", 15, join({a, b}), {1.0f, 0.0f, 0.0f, 1.0f}},
        {"at least", 16, join({a, b}), {0.0f, 1.0f, 1.0f, 0.0f}},
        {"multiply", 18, join({a, b}), {3.0f, 6.0f, 16.0f, 0.25f}},
        {"select by sign", 21, join({b, a, c}), {1.5f, 20.0f, 4.0f, 0.25f}},
        {"dot", 23, join({a, b}), {25.25f, 25.25f, 25.25f, 25.25f}},
        {"scalar add", 29, join({a, b}), {3.5f, -1.5f, 5.5f, 2.5f}},
    };
    for (const Case& k : cases) {
        std::vector<VRASHADER_preshaderOperand> operands = {operand(runLiteral, 0)};
        const size_t sources = k.literals.size() / 4;
        for (size_t s = 1; s < sources; ++s) {
            operands.push_back(operand(runLiteral, static_cast<unsigned int>(4 * s)));
        }
        operands.push_back(operand(runOutput, 0));
        RunnablePreshader program{k.literals, {instruction(k.opcode, 4, operands)}, {}};
        const VRASHADER_preshader preshader = program.record();
        std::vector<float> out(4, -99.0f);
        run_preshader(preshader, out.data(), 4);
        EXPECT_EQ(out, k.expected) << k.what;
    }
}

TEST(PreshaderRun, FaultsStopTheRunAndBadInstructionsAreSkipped)
{
    const auto literalToOutput = [](unsigned int lanes, unsigned int out) {
        return instruction(1, lanes, {operand(runLiteral, 0), operand(runOutput, out)});
    };
    struct Case {
        const char* what;
        std::vector<VRASHADER_preshaderInstruction> instructions;
        uint32_t outputSize;
        std::vector<float> expected;  // the first four outputs
    };
    const Case cases[] = {
        {"five lanes are skipped", {literalToOutput(5, 0), literalToOutput(1, 1)}, 4, {0, 7, 0, 0}},
        {"no operands are skipped", {instruction(1, 1, {}), literalToOutput(1, 2)}, 4, {0, 0, 7, 0}},
        {"opcode 22 ends the run", {instruction(22, 1, {operand(runLiteral, 0), operand(runOutput, 0)}),
                                    literalToOutput(1, 1)}, 4, {0, 0, 0, 0}},
        {"four lanes past the output end", {literalToOutput(4, 0x7FFE), literalToOutput(1, 0)}, 0x8000,
         {0, 0, 0, 0}},
        {"literal past the end", {instruction(1, 2, {operand(runLiteral, 3), operand(runOutput, 0)}),
                                  literalToOutput(1, 1)}, 4, {0, 0, 0, 0}},
        {"temp round trip", {instruction(1, 1, {operand(runLiteral, 0), operand(runTemp, 3)}),
                             instruction(1, 1, {operand(runTemp, 3), operand(runOutput, 3)})}, 4, {0, 0, 0, 7}},
        {"temp past the end", {instruction(1, 1, {operand(runLiteral, 0), operand(runTemp, 4)}),
                               literalToOutput(1, 0)}, 4, {0, 0, 0, 0}},
    };
    for (const Case& k : cases) {
        RunnablePreshader program{{7.0, 7.0, 7.0, 7.0}, k.instructions, {}};
        const VRASHADER_preshader preshader = program.record();
        std::vector<float> out(k.outputSize, 0.0f);
        run_preshader(preshader, out.data(), k.outputSize);
        EXPECT_EQ(std::vector<float>(out.begin(), out.begin() + 4), k.expected) << k.what;
    }
}

TEST(PreshaderRun, ArrayRegistersIndexTheInputsAsIntegers)
{
    struct Case {
        const char* what;
        int32_t storedIndex;  // held in input float 0
        unsigned int arrayRegister;
        float expected;  // output 0, 0.5 when the run was stopped
    };
    // Input floats: 0 holds the start, 5 holds 42, 7 holds the value 9.
    const Case cases[] = {
        {"redirects through the stored integer", 3, 2, 42.0f},
        {"negative position is refused", -4, 1, 0.5f},
        {"position past the inputs is refused", 6, 2, 0.5f},
        {"position wrapping 32 bits is refused", -1, 0xFFFFFFFF, 0.5f},
    };
    for (const Case& k : cases) {
        unsigned int arrayRegisters[] = {k.arrayRegister};
        VRASHADER_preshaderOperand indexed{runInput, 0, 1, arrayRegisters};
        RunnablePreshader program{{}, {instruction(1, 1, {indexed, operand(runOutput, 0)})}, std::vector<float>(8, 0.0f)};
        program.inputs[0] = floatWithBits(k.storedIndex);
        program.inputs[5] = floatWithBits(42);
        program.inputs[7] = 9.0f;
        const VRASHADER_preshader preshader = program.record();
        float out = 0.5f;
        run_preshader(preshader, &out, 1);
        EXPECT_EQ(out, k.expected) << k.what;
    }
}

}  // namespace

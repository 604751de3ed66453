#include "framework/shader_translator/PreshaderRun.h"

#include <cmath>
#include <cstring>

namespace VRA::Shader {

namespace {

constexpr uint32_t maxPreshaderTemps = 8192;
constexpr int firstScalarOpcode = 25;

using Lanes = double[4];

struct PreshaderMachine {
    const VRASHADER_preshader& preshader;
    float* output;
    uint32_t outputSize;
    double* temps;
};

// True when count values from index lie inside a store of size values.
bool fits(uint64_t index, uint64_t count, uint64_t size) { return index < size && index + count <= size; }

int32_t integerBits(float value)
{
    int32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

// Each array register adds the integer stored at the running position; an
// index that leaves the input registers on either side ends the run.
bool loadIndexedInput(const PreshaderMachine& machine, const VRASHADER_preshaderOperand& operand, Lanes lanes)
{
    const uint64_t inputFloats = static_cast<uint64_t>(machine.preshader.register_count) * 4;
    const uint32_t first = operand.index / 4;
    if (first >= inputFloats) {
        return false;
    }
    int64_t running = integerBits(machine.preshader.registers[first]);
    for (uint32_t i = 0; i < operand.array_register_count; ++i) {
        const int64_t at = static_cast<int64_t>(operand.array_registers[i]) + running;
        if (at < 0 || static_cast<uint64_t>(at) >= inputFloats) {
            return false;
        }
        running = integerBits(machine.preshader.registers[at]);
    }
    lanes[0] = static_cast<double>(running);
    return true;
}

bool loadSource(const PreshaderMachine& machine, const VRASHADER_preshaderOperand& operand, uint32_t count,
                Lanes lanes)
{
    const VRASHADER_preshader& preshader = machine.preshader;
    switch (operand.type) {
    case VRASHADER_PRESHADEROPERAND_LITERAL:
        if (!fits(operand.index, count, preshader.literal_count)) {
            return false;
        }
        if (count == 1) {
            lanes[0] = lanes[1] = lanes[2] = lanes[3] = preshader.literals[operand.index];
        } else {
            std::memcpy(lanes, preshader.literals + operand.index, sizeof(double) * count);
        }
        return true;
    case VRASHADER_PRESHADEROPERAND_TEMP:
        if (preshader.temp_count == 0) {
            return true;
        }
        if (!fits(operand.index, count, preshader.temp_count)) {
            return false;
        }
        std::memcpy(lanes, machine.temps + operand.index, sizeof(double) * count);
        return true;
    case VRASHADER_PRESHADEROPERAND_INPUT:
        if (operand.array_register_count > 0) {
            return loadIndexedInput(machine, operand, lanes);
        }
        if (!fits(operand.index, count, static_cast<uint64_t>(preshader.register_count) * 4)) {
            return false;
        }
        for (uint32_t i = 0; i < count; ++i) {
            lanes[i] = preshader.registers[operand.index + i];
        }
        return true;
    case VRASHADER_PRESHADEROPERAND_OUTPUT:
        if (!fits(operand.index, count, machine.outputSize)) {
            return false;
        }
        for (uint32_t i = 0; i < count; ++i) {
            lanes[i] = machine.output[operand.index + i];
        }
        return true;
    }
    return false;
}

double applyBinary(int opcode, double a, double b)
{
    switch (opcode) {
    case 13: return a < b ? a : b;
    case 14: return a > b ? a : b;
    case 15: return a < b ? 1.0 : 0.0;
    case 16: return a >= b ? 1.0 : 0.0;
    case 17: return a + b;
    case 18: return a * b;
    case 19: return std::atan2(a, b);
    default: return a / b;  // 20
    }
}

double applyUnary(int opcode, double a)
{
    switch (opcode) {
    case 1: return a;
    case 2: return -a;
    case 3: return 1.0 / a;
    case 4: return a - std::floor(a);
    case 5: return std::exp(a);
    case 6: return std::log(a);
    case 7: return 1.0 / std::sqrt(a);
    case 8: return std::sin(a);
    case 9: return std::cos(a);
    case 10: return std::asin(a);
    case 11: return std::acos(a);
    default: return std::atan(a);  // 12
    }
}

// False for the opcodes that end the run.
bool compute(int opcode, uint32_t count, const Lanes s0, const Lanes s1, const Lanes s2, Lanes result)
{
    if (opcode >= 1 && opcode <= 12) {
        for (uint32_t i = 0; i < count; ++i) {
            result[i] = applyUnary(opcode, s0[i]);
        }
    } else if (opcode >= 13 && opcode <= 20) {
        for (uint32_t i = 0; i < count; ++i) {
            result[i] = applyBinary(opcode, s0[i], s1[i]);
        }
    } else if (opcode == 21) {
        for (uint32_t i = 0; i < count; ++i) {
            result[i] = s0[i] < 0.0 ? s2[i] : s1[i];
        }
    } else if (opcode == 23) {
        double sum = 0.0;
        for (uint32_t i = 0; i < count; ++i) {
            sum += s0[i] * s1[i];
        }
        for (uint32_t i = 0; i < count; ++i) {
            result[i] = sum;
        }
    } else if (opcode >= firstScalarOpcode && opcode <= 32) {
        for (uint32_t i = 0; i < count; ++i) {
            result[i] = applyBinary(opcode - 12, s0[0], s1[i]);
        }
    } else {
        return false;
    }
    return true;
}

bool store(const PreshaderMachine& machine, const VRASHADER_preshaderOperand& operand, uint32_t count,
           const Lanes result)
{
    if (operand.type == VRASHADER_PRESHADEROPERAND_TEMP) {
        if (machine.preshader.temp_count == 0 || !fits(operand.index, count, machine.preshader.temp_count)) {
            return false;
        }
        std::memcpy(machine.temps + operand.index, result, sizeof(double) * count);
        return true;
    }
    if (operand.type == VRASHADER_PRESHADEROPERAND_OUTPUT && fits(operand.index, count, machine.outputSize)) {
        for (uint32_t i = 0; i < count; ++i) {
            machine.output[operand.index + i] = static_cast<float>(result[i]);
        }
        return true;
    }
    return false;
}

}  // namespace

void run_preshader(const VRASHADER_preshader& preshader, float* output, uint32_t outputSize)
{
    if (preshader.temp_count > maxPreshaderTemps) {
        return;
    }
    double temps[maxPreshaderTemps] = {};
    const PreshaderMachine machine{preshader, output, outputSize, temps};
    Lanes sources[3] = {};
    Lanes result = {};
    for (uint32_t n = 0; n < preshader.instruction_count; ++n) {
        const VRASHADER_preshaderInstruction& instruction = preshader.instructions[n];
        const uint32_t count = instruction.element_count;
        if (count > 4 || instruction.operand_count == 0 || instruction.operand_count > 4) {
            continue;
        }
        const uint32_t sourceCount = instruction.operand_count - 1;
        for (uint32_t s = 0; s < sourceCount; ++s) {
            const uint32_t lanes = s == 0 && instruction.opcode >= firstScalarOpcode ? 1 : count;
            if (!loadSource(machine, instruction.operands[s], lanes, sources[s])) {
                return;
            }
        }
        if (!compute(instruction.opcode, count, sources[0], sources[1], sources[2], result) ||
            !store(machine, instruction.operands[sourceCount], count, result)) {
            return;
        }
    }
}

}  // namespace VRA::Shader

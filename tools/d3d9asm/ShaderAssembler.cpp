#include "tools/d3d9asm/ShaderAssembler.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace VRA::Tools {

namespace {

const char* const opcodeNames[] = {
    "nop", "mov", "add", "sub", "mad", "mul", "rcp", "rsq", "dp3", "dp4", "min", "max", "slt", "sge", "exp",
    "log", "lit", "dst", "lrp", "frc", "m4x4", "m4x3", "m3x4", "m3x3", "m3x2", "call", "callnz", "loop", "ret",
    "endloop", "label", "dcl", "pow", "crs", "sgn", "abs", "nrm", "sincos", "rep", "endrep", "if", "ifc",
    "else", "endif", "break", "breakc", "mova", "defb", "defi",
};

const std::map<std::string, uint32_t>& opcodeTable()
{
    static const std::map<std::string, uint32_t> table = [] {
        std::map<std::string, uint32_t> names;
        for (uint32_t i = 0; i < sizeof(opcodeNames) / sizeof(opcodeNames[0]); ++i) {
            names[opcodeNames[i]] = i;
        }
        const char* const texture[] = {"texcoord", "texkill", "tex", "texbem", "texbeml", "texreg2ar",
                                       "texreg2gb", "texm3x2pad", "texm3x2tex", "texm3x3pad", "texm3x3tex",
                                       nullptr, "texm3x3spec", "texm3x3vspec", "expp", "logp", "cnd", "def",
                                       "texreg2rgb", "texdp3tex", "texm3x2depth", "texdp3", "texm3x3",
                                       "texdepth", "cmp", "bem", "dp2add", "dsx", "dsy", "texldd", "setp",
                                       "texldl", "breakp"};
        for (uint32_t i = 0; i < sizeof(texture) / sizeof(texture[0]); ++i) {
            if (texture[i] != nullptr) {
                names[texture[i]] = 64 + i;
            }
        }
        names["texcrd"] = 64;
        names["texld"] = 66;
        return names;
    }();
    return table;
}

const std::map<std::string, uint32_t> usageNames = {
    {"position", 0}, {"blendweight", 1}, {"blendindices", 2}, {"normal", 3}, {"psize", 4},
    {"texcoord", 5}, {"tangent", 6},     {"binormal", 7},     {"tessfactor", 8}, {"positiont", 9},
    {"color", 10},   {"fog", 11},        {"depth", 12},       {"sample", 13},
};

const std::map<std::string, uint32_t> comparisonNames = {
    {"gt", 1}, {"eq", 2}, {"ge", 3}, {"lt", 4}, {"ne", 5}, {"le", 6},
};

std::string trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return "";
    }
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> splitOperands(const std::string& text)
{
    std::vector<std::string> parts;
    std::string current;
    int depth = 0;
    for (char c : text) {
        if (c == '[') {
            ++depth;
        } else if (c == ']') {
            --depth;
        }
        if (c == ',' && depth == 0) {
            parts.push_back(trim(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!trim(current).empty()) {
        parts.push_back(trim(current));
    }
    return parts;
}

uint32_t parseNumber(const std::string& text)
{
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 0);
    if (end == text.c_str() || *end != '\0') {
        const long long signedValue = std::strtoll(text.c_str(), &end, 0);
        if (end == text.c_str() || *end != '\0') {
            throw std::runtime_error("not a number: " + text);
        }
        return static_cast<uint32_t>(signedValue);
    }
    return static_cast<uint32_t>(value);
}

uint32_t floatBits(const std::string& text)
{
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0') {
        throw std::runtime_error("not a float: " + text);
    }
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

struct Register {
    uint32_t type;
    uint32_t number;
};

struct RegisterName {
    const char* prefix;
    uint32_t type;
    bool numbered;
    uint32_t fixedNumber;
};

// Longest prefixes first, so that "oPos" is not read as "o" and "Pos".
const RegisterName registerNames[] = {
    {"oDepth", 9, false, 0}, {"oPos", 4, false, 0}, {"oFog", 4, false, 1}, {"oPts", 4, false, 2},
    {"vFace", 17, false, 1}, {"vPos", 17, false, 0}, {"oD", 5, true, 0},   {"oT", 6, true, 0},
    {"oC", 8, true, 0},      {"aL", 15, false, 0},   {"o", 6, true, 0},    {"r", 0, true, 0},
    {"v", 1, true, 0},       {"c", 2, true, 0},      {"a", 3, true, 0},    {"t", 3, true, 0},
    {"i", 7, true, 0},       {"s", 10, true, 0},     {"b", 14, true, 0},   {"l", 18, true, 0},
    {"p", 19, true, 0},
};

// A register name with an optional number; a missing number reads as 0.
Register parseRegister(const std::string& text)
{
    for (const RegisterName& name : registerNames) {
        const size_t length = std::strlen(name.prefix);
        if (text.compare(0, length, name.prefix) != 0) {
            continue;
        }
        const std::string rest = text.substr(length);
        if (!name.numbered) {
            if (!rest.empty()) {
                continue;
            }
            return {name.type, name.fixedNumber};
        }
        if (rest.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        return {name.type, rest.empty() ? 0 : parseNumber(rest)};
    }
    throw std::runtime_error("unknown register: " + text);
}

uint32_t registerBits(Register reg)
{
    if (reg.type == 2 && reg.number >= 2048) {
        reg.type = 11 + (reg.number / 2048) - 1;
        reg.number %= 2048;
    }
    return (reg.number & 0x7FF) | ((reg.type & 7) << 28) | ((reg.type & 0x18) << 8);
}

int componentIndex(char c)
{
    switch (c) {
    case 'x': case 'r': return 0;
    case 'y': case 'g': return 1;
    case 'z': case 'b': return 2;
    case 'w': case 'a': return 3;
    default: throw std::runtime_error(std::string("bad component: ") + c);
    }
}

uint32_t writeMask(const std::string& components)
{
    uint32_t mask = 0;
    for (char c : components) {
        mask |= 1u << componentIndex(c);
    }
    return mask;
}

uint32_t swizzleBits(const std::string& components)
{
    uint32_t swizzle = 0;
    for (size_t i = 0; i < 4; ++i) {
        const char c = components[i < components.size() ? i : components.size() - 1];
        swizzle |= static_cast<uint32_t>(componentIndex(c)) << (2 * i);
    }
    return swizzle;
}

class Assembly {
public:
    std::vector<uint32_t> tokens;
    uint32_t major = 0;
    uint32_t minor = 0;
    bool appendEnd = true;
    bool haveVersion = false;
    CtabBuilder constants;
    bool haveConstants = false;

    // The .ctab lines become one CTAB block right after the version token.
    void insertConstantTable()
    {
        if (!haveConstants) {
            return;
        }
        const std::vector<uint32_t> data = constants.words(tokens.front());
        std::vector<uint32_t> block = {0xFFFE | (static_cast<uint32_t>(data.size() + 1) << 16), 0x42415443};
        block.insert(block.end(), data.begin(), data.end());
        tokens.insert(tokens.begin() + 1, block.begin(), block.end());
    }

    void line(const std::string& raw, const CtabBuilder* ctab)
    {
        std::string text = raw.substr(0, raw.find(';'));
        text = trim(text.substr(0, text.find("//")));
        if (text.empty()) {
            return;
        }
        if (!haveVersion) {
            version(text, ctab);
        } else if (text[0] == '.') {
            directive(text);
        } else if (text == "phase") {
            tokens.push_back(0x0000FFFD);
        } else if (text == "end") {
            tokens.push_back(0x0000FFFF);
            appendEnd = false;
        } else {
            instruction(text);
        }
    }

private:
    bool modelAtLeastTwo() const { return major >= 2; }

    void version(const std::string& text, const CtabBuilder* ctab)
    {
        const bool vertex = text.rfind("vs_", 0) == 0;
        if (!vertex && text.rfind("ps_", 0) != 0) {
            throw std::runtime_error("expected a version such as vs_2_0: " + text);
        }
        const size_t second = text.find('_', 3);
        major = parseNumber(text.substr(3, second - 3));
        const std::string minorText = text.substr(second + 1);
        minor = minorText == "x" ? 1 : parseNumber(minorText);
        tokens.push_back((vertex ? 0xFFFE0000u : 0xFFFF0000u) | (major << 8) | minor);
        haveVersion = true;
        if (ctab != nullptr) {
            comment(0x42415443, ctab->words(tokens.back()));
        }
    }

    void comment(uint32_t tag, const std::vector<uint32_t>& data)
    {
        tokens.push_back(0xFFFE | (static_cast<uint32_t>(data.size() + 1) << 16));
        tokens.push_back(tag);
        tokens.insert(tokens.end(), data.begin(), data.end());
    }

    void directive(const std::string& text)
    {
        const size_t space = text.find_first_of(" \t");
        const std::string name = text.substr(0, space);
        const std::vector<std::string> args =
            space == std::string::npos ? std::vector<std::string>{} : splitOperands(text.substr(space + 1));
        if (name == ".word") {
            for (const std::string& arg : args) {
                tokens.push_back(parseNumber(arg));
            }
        } else if (name == ".comment") {
            if (args.empty() || args[0].size() != 4) {
                throw std::runtime_error(".comment needs a four-letter tag");
            }
            uint32_t tag;
            std::memcpy(&tag, args[0].data(), 4);
            std::vector<uint32_t> data;
            for (size_t i = 1; i < args.size(); ++i) {
                data.push_back(parseNumber(args[i]));
            }
            comment(tag, data);
        } else if (name == ".ctab") {
            // .ctab name, register set, index, count, class, type, rows, columns
            if (args.size() != 8) {
                throw std::runtime_error(".ctab needs name, set, index, count, class, type, rows, columns");
            }
            auto half = [&args](size_t i) { return static_cast<uint16_t>(parseNumber(args[i])); };
            const int type = constants.addType(half(4), half(5), half(6), half(7), 1);
            constants.addConstant(args[0], half(1), half(2), half(3), type);
            haveConstants = true;
        } else if (name == ".noend") {
            appendEnd = false;
        } else {
            throw std::runtime_error("unknown directive: " + name);
        }
    }

    struct Mnemonic {
        uint32_t opcode = 0;
        uint32_t controls = 0;
        uint32_t resultModifiers = 0;
        uint32_t shift = 0;
        std::optional<uint32_t> declaration;
    };

    Mnemonic mnemonic(const std::string& word)
    {
        std::vector<std::string> parts;
        std::stringstream stream(word);
        std::string part;
        while (std::getline(stream, part, '_')) {
            parts.push_back(part);
        }
        Mnemonic result;
        size_t next = 1;
        if (parts[0] == "dcl") {
            result.opcode = 31;
            result.declaration = declarationWord(parts.size() > 1 ? parts[1] : "");
            next = parts.size() > 1 && parts[1] != "sat" && parts[1] != "pp" && parts[1] != "centroid" ? 2 : 1;
        } else if (parts[0] == "texldp" || parts[0] == "texldb") {
            result.opcode = 66;
            result.controls = parts[0] == "texldp" ? 1 : 2;
        } else {
            const auto found = opcodeTable().find(parts[0]);
            if (found == opcodeTable().end()) {
                throw std::runtime_error("unknown opcode: " + parts[0]);
            }
            result.opcode = found->second;
        }
        for (; next < parts.size(); ++next) {
            const std::string& suffix = parts[next];
            if (comparisonNames.count(suffix) != 0) {
                result.controls = comparisonNames.at(suffix);
                if (result.opcode == 40) {
                    result.opcode = 41;
                } else if (result.opcode == 44) {
                    result.opcode = 45;
                }
            } else if (suffix == "sat") {
                result.resultModifiers |= 1;
            } else if (suffix == "pp") {
                result.resultModifiers |= 2;
            } else if (suffix == "centroid") {
                result.resultModifiers |= 4;
            } else if (suffix == "x2" || suffix == "x4" || suffix == "x8") {
                result.shift = suffix == "x2" ? 1 : (suffix == "x4" ? 2 : 3);
            } else if (suffix == "d2" || suffix == "d4" || suffix == "d8") {
                result.shift = suffix == "d2" ? 15 : (suffix == "d4" ? 14 : 13);
            } else if (suffix.rfind("shift", 0) == 0) {
                result.shift = parseNumber(suffix.substr(5));
            } else if (suffix.rfind("ctl", 0) == 0) {
                result.controls = parseNumber(suffix.substr(3));
            } else {
                throw std::runtime_error("unknown suffix: " + suffix);
            }
        }
        return result;
    }

    static uint32_t declarationWord(const std::string& usage)
    {
        if (usage == "2d" || usage == "cube" || usage == "volume") {
            const uint32_t type = usage == "2d" ? 2 : (usage == "cube" ? 3 : 4);
            return 0x80000000u | (type << 27);
        }
        if (usage.rfind("type", 0) == 0) {
            return 0x80000000u | (parseNumber(usage.substr(4)) << 27);
        }
        size_t digits = usage.find_first_of("0123456789");
        const std::string name = usage.substr(0, digits);
        const auto found = usageNames.find(name);
        if (found == usageNames.end()) {
            return 0x80000000u;
        }
        const uint32_t index = digits == std::string::npos ? 0 : parseNumber(usage.substr(digits));
        return 0x80000000u | found->second | (index << 16);
    }

    uint32_t destination(const std::string& text, const Mnemonic& m)
    {
        const size_t dot = text.find('.');
        const Register reg = parseRegister(text.substr(0, dot));
        const uint32_t mask = dot == std::string::npos ? 0xF : writeMask(text.substr(dot + 1));
        return 0x80000000u | registerBits(reg) | (mask << 16) | (m.resultModifiers << 20) | (m.shift << 24);
    }

    // Source modifiers as prefix and suffix spellings.
    static uint32_t sourceModifier(std::string& text)
    {
        struct Suffix {
            const char* text;
            uint32_t plain;
            uint32_t negated;
        };
        const Suffix suffixes[] = {{"_bias", 2, 3}, {"_bx2", 4, 5}, {"_x2", 7, 8}, {"_dz", 9, 9},
                                   {"_db", 9, 9},   {"_dw", 10, 10}, {"_da", 10, 10}, {"_abs", 11, 12}};
        bool negate = false;
        if (text.rfind("1-", 0) == 0) {
            text = text.substr(2);
            return 6;
        }
        if (!text.empty() && text[0] == '!') {
            text = text.substr(1);
            return 13;
        }
        if (!text.empty() && text[0] == '-') {
            negate = true;
            text = text.substr(1);
        }
        for (const Suffix& suffix : suffixes) {
            const size_t at = text.find(suffix.text);
            if (at != std::string::npos) {
                text.erase(at, std::strlen(suffix.text));
                return negate ? suffix.negated : suffix.plain;
            }
        }
        return negate ? 1 : 0;
    }

    void source(const std::string& operand, std::vector<uint32_t>& out)
    {
        std::string text = operand;
        const uint32_t modifier = sourceModifier(text);
        std::string swizzle = "xyzw";
        const size_t close = text.rfind(']');
        const size_t dot = text.find('.', close == std::string::npos ? 0 : close);
        if (dot != std::string::npos) {
            swizzle = text.substr(dot + 1);
            text = text.substr(0, dot);
        }
        std::optional<Register> relative;
        uint32_t relativeComponent = 0;
        const size_t open = text.find('[');
        if (open != std::string::npos) {
            std::string inside = text.substr(open + 1, text.find(']') - open - 1);
            std::string base = text.substr(0, open);
            const size_t plus = inside.find('+');
            uint32_t offset = 0;
            if (plus != std::string::npos) {
                offset = parseNumber(trim(inside.substr(plus + 1)));
                inside = trim(inside.substr(0, plus));
            }
            const size_t relativeDot = inside.find('.');
            if (relativeDot != std::string::npos) {
                relativeComponent = static_cast<uint32_t>(componentIndex(inside[relativeDot + 1]));
                inside = inside.substr(0, relativeDot);
            }
            relative = parseRegister(inside);
            Register reg = parseRegister(base);
            reg.number += offset;
            text.clear();
            out.push_back(0x80000000u | registerBits(reg) | (1u << 13) | (swizzleBits(swizzle) << 16) |
                          (modifier << 24));
        } else {
            out.push_back(0x80000000u | registerBits(parseRegister(text)) | (swizzleBits(swizzle) << 16) |
                          (modifier << 24));
        }
        if (relative && modelAtLeastTwo()) {
            const uint32_t replicate = relativeComponent * 0x55;
            out.push_back(0x80000000u | registerBits(*relative) | (replicate << 16));
        }
    }

    void instruction(const std::string& line)
    {
        std::string text = line;
        uint32_t flags = 0;
        if (text[0] == '+') {
            flags |= 1u << 30;
            text = trim(text.substr(1));
        }
        std::optional<std::string> predicate;
        if (text[0] == '(') {
            const size_t close = text.find(')');
            predicate = text.substr(1, close - 1);
            text = trim(text.substr(close + 1));
            flags |= 1u << 28;
        }
        const size_t space = text.find_first_of(" \t");
        const Mnemonic m = mnemonic(text.substr(0, space));
        const std::vector<std::string> operands =
            space == std::string::npos ? std::vector<std::string>{} : splitOperands(text.substr(space + 1));

        std::vector<uint32_t> body;
        if (m.declaration) {
            body.push_back(*m.declaration);
        }
        if (m.opcode == 81 || m.opcode == 48 || m.opcode == 47) {
            definition(m, operands, body);
        } else {
            for (size_t i = 0; i < operands.size(); ++i) {
                if (i == 0 && hasDestination(m.opcode)) {
                    body.push_back(destination(operands[i], m));
                } else {
                    source(operands[i], body);
                }
            }
        }
        if (predicate) {
            source(*predicate, body);
        }
        const uint32_t count = modelAtLeastTwo() ? static_cast<uint32_t>(body.size()) : 0;
        tokens.push_back(m.opcode | (m.controls << 16) | ((count & 0xF) << 24) | flags);
        tokens.insert(tokens.end(), body.begin(), body.end());
    }

    void definition(const Mnemonic& m, const std::vector<std::string>& operands, std::vector<uint32_t>& body)
    {
        if (operands.empty()) {
            throw std::runtime_error("definition without a register");
        }
        body.push_back(destination(operands[0], m));
        for (size_t i = 1; i < operands.size(); ++i) {
            const std::string& value = operands[i];
            if (m.opcode == 81) {
                body.push_back(floatBits(value));
            } else if (value == "true" || value == "false") {
                body.push_back(value == "true" ? 1 : 0);
            } else {
                body.push_back(parseNumber(value));
            }
        }
    }

    static bool hasDestination(uint32_t opcode)
    {
        switch (opcode) {
        case 0: case 25: case 26: case 27: case 28: case 29: case 30: case 38: case 39: case 40: case 41:
        case 42: case 43: case 44: case 45: case 96:
            return false;
        default: return true;
        }
    }
};

std::vector<uint32_t> assembleText(const std::string& text, const CtabBuilder* ctab)
{
    Assembly assembly;
    std::stringstream stream(text);
    std::string line;
    int number = 0;
    while (std::getline(stream, line)) {
        ++number;
        try {
            assembly.line(line, ctab);
        } catch (const std::exception& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
    if (assembly.appendEnd) {
        assembly.tokens.push_back(0x0000FFFF);
    }
    assembly.insertConstantTable();
    return assembly.tokens;
}

}  // namespace

std::vector<uint32_t> ShaderAssembler::assemble(const std::string& text)
{
    return assembleText(text, nullptr);
}

std::vector<uint32_t> ShaderAssembler::assemble(const std::string& text, const CtabBuilder& ctab)
{
    return assembleText(text, &ctab);
}

std::vector<unsigned char> ShaderAssembler::bytes(const std::vector<uint32_t>& tokens)
{
    std::vector<unsigned char> result(tokens.size() * 4);
    std::memcpy(result.data(), tokens.data(), result.size());
    return result;
}

}  // namespace VRA::Tools

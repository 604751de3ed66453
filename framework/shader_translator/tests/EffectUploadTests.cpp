#include "framework/shader_translator/EffectUpload.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using VRA::Shader::effect_fill_preshader_input;
using VRA::Shader::effect_upload_parameter;
using VRA::Shader::UniformFiles;

struct UploadFiles {
    std::vector<float> floats = std::vector<float>(VRA::Shader::uniformFloatCount, -1.0f);
    std::vector<int> ints = std::vector<int>(VRA::Shader::uniformIntCount, -1);
    std::vector<unsigned char> bools = std::vector<unsigned char>(VRA::Shader::uniformBoolCount, 0xEE);

    UniformFiles files() { return UniformFiles{floats.data(), ints.data(), bools.data()}; }
};

VRASHADER_symbol uploadSymbol(VRASHADER_symbolRegisterSet set, unsigned int index, unsigned int count)
{
    VRASHADER_symbol symbol{};
    symbol.name = "P";
    symbol.register_set = set;
    symbol.register_index = index;
    symbol.register_count = count;
    return symbol;
}

// A value over caller-owned lanes (ints or float bits).
VRASHADER_effectValue uploadValue(VRASHADER_symbolClass parameterClass, VRASHADER_symbolType type, unsigned int columns,
                                  std::vector<int>& lanes)
{
    VRASHADER_effectValue value{};
    value.type.parameter_class = parameterClass;
    value.type.parameter_type = type;
    value.type.columns = columns;
    value.type.rows = static_cast<unsigned int>(lanes.size() / 4);
    value.value_count = static_cast<unsigned int>(lanes.size());
    value.valuesI = lanes.data();
    return value;
}

std::vector<int> countingLanes(int count)
{
    std::vector<int> lanes;
    for (int i = 0; i < count; ++i) {
        lanes.push_back(i + 1);
    }
    return lanes;
}

TEST(EffectUpload, FloatParametersCopyTheSmallerCount)
{
    std::vector<float> floats = {1, 2, 3, 4, 5, 6, 7, 8};
    VRASHADER_effectValue value{};
    value.type.parameter_class = VRASHADER_SYMCLASS_VECTOR;
    value.type.parameter_type = VRASHADER_SYMTYPE_FLOAT;
    value.type.columns = 4;
    value.value_count = 8;
    value.valuesF = floats.data();
    struct Case {
        const char* what;
        VRASHADER_symbol symbol;
        size_t firstFloat;
        size_t written;
    };
    const Case cases[] = {
        {"three registers, eight lanes", uploadSymbol(VRASHADER_SYMREGSET_FLOAT4, 2, 3), 8, 8},
        {"one register", uploadSymbol(VRASHADER_SYMREGSET_FLOAT4, 0, 1), 0, 4},
        {"float parameter in an int register set", uploadSymbol(VRASHADER_SYMREGSET_INT4, 1, 2), 4, 8},
        {"clipped at the last register", uploadSymbol(VRASHADER_SYMREGSET_FLOAT4, 8191, 2), 32764, 4},
        {"beyond the file", uploadSymbol(VRASHADER_SYMREGSET_FLOAT4, 8192, 2), 0, 0},
    };
    for (const Case& c : cases) {
        UploadFiles files;
        effect_upload_parameter(c.symbol, value, files.files());
        for (size_t i = 0; i < files.floats.size(); ++i) {
            const bool inside = i >= c.firstFloat && i < c.firstFloat + c.written;
            ASSERT_EQ(files.floats[i], inside ? floats[i - c.firstFloat] : -1.0f) << c.what << " at " << i;
        }
        EXPECT_EQ(files.ints, std::vector<int>(VRA::Shader::uniformIntCount, -1)) << c.what;
    }
}

TEST(EffectUpload, IntsAndBools)
{
    std::vector<int> rows = countingLanes(12);
    {
        // Bools take the first columns of each row: lanes 0, 4 and 8.
        UploadFiles files;
        effect_upload_parameter(uploadSymbol(VRASHADER_SYMREGSET_BOOL, 5, 3),
                                uploadValue(VRASHADER_SYMCLASS_SCALAR, VRASHADER_SYMTYPE_BOOL, 1, rows), files.files());
        EXPECT_EQ(std::vector<unsigned char>(files.bools.begin() + 4, files.bools.begin() + 9),
                  (std::vector<unsigned char>{0xEE, 1, 5, 9, 0xEE}));
    }
    {
        // Clipped to the bool file: only the last bool is written.
        UploadFiles files;
        effect_upload_parameter(uploadSymbol(VRASHADER_SYMREGSET_BOOL, 2046, 3),
                                uploadValue(VRASHADER_SYMCLASS_SCALAR, VRASHADER_SYMTYPE_BOOL, 1, rows), files.files());
        EXPECT_EQ(files.bools[2046], 1);
        EXPECT_EQ(files.bools[2045], 0xEE);
    }
    {
        UploadFiles files;
        effect_upload_parameter(uploadSymbol(VRASHADER_SYMREGSET_INT4, 2046, 3),
                                uploadValue(VRASHADER_SYMCLASS_VECTOR, VRASHADER_SYMTYPE_INT, 4, rows), files.files());
        EXPECT_EQ(std::vector<int>(files.ints.begin() + 8183, files.ints.end()),
                  (std::vector<int>{-1, 1, 2, 3, 4}));
    }
    {
        // An int vector in float registers is converted, its unused lanes untouched.
        std::vector<int> two = countingLanes(8);
        UploadFiles files;
        effect_upload_parameter(uploadSymbol(VRASHADER_SYMREGSET_FLOAT4, 1, 2),
                                uploadValue(VRASHADER_SYMCLASS_VECTOR, VRASHADER_SYMTYPE_INT, 3, two), files.files());
        EXPECT_EQ(std::vector<float>(files.floats.begin() + 4, files.floats.begin() + 12),
                  (std::vector<float>{1, 2, 3, -1, 5, 6, 7, -1}));
    }
    {
        UploadFiles files;
        effect_upload_parameter(uploadSymbol(VRASHADER_SYMREGSET_SAMPLER, 0, 1),
                                uploadValue(VRASHADER_SYMCLASS_SCALAR, VRASHADER_SYMTYPE_INT, 1, rows), files.files());
        EXPECT_EQ(files.ints[0], -1);
        EXPECT_EQ(files.floats[0], -1.0f);
    }
}

TEST(EffectUpload, PreshaderInputsStopAtTheirLastRegister)
{
    std::vector<float> inputs(8, -1.0f);
    VRASHADER_preshader preshader{};
    preshader.register_count = 2;
    preshader.registers = inputs.data();
    std::vector<int> lanes = countingLanes(12);
    VRASHADER_effectValue ints = uploadValue(VRASHADER_SYMCLASS_VECTOR, VRASHADER_SYMTYPE_INT, 4, lanes);
    effect_fill_preshader_input(uploadSymbol(VRASHADER_SYMREGSET_FLOAT4, 1, 3), ints, preshader);
    EXPECT_EQ(inputs, (std::vector<float>{-1, -1, -1, -1, 1, 2, 3, 4}));

    std::fill(inputs.begin(), inputs.end(), -1.0f);
    effect_fill_preshader_input(uploadSymbol(VRASHADER_SYMREGSET_INT4, 0, 3), ints, preshader);
    EXPECT_EQ(inputs, std::vector<float>(8, -1.0f)) << "only float registers feed a preshader";
}

}  // namespace

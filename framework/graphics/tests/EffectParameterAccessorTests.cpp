#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/tests/DeviceTestSupport.h"
#include "framework/graphics/tests/EffectTestSupport.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidCastException.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using VraTest::CompiledArray;
using VraTest::CompiledParameter;
using VraTest::FloatCell;
using Kind = EffectParameterClass;
using Type = EffectParameterType;

EffectParameter Strict(Kind kind, Type type, int rows, int columns)
{
    EffectParameter parameter("s", "", rows, columns, kind, type);
    parameter.setStrictShapeInternal(true);
    return parameter;
}

EffectParameter StrictArray(Kind kind, Type type, int rows, int columns, int count)
{
    EffectParameter parameter = Strict(kind, type, rows, columns);
    for (int k = 0; k < count; ++k) {
        parameter.getElementsProperty().Add(EffectParameter("", "", rows, columns, kind, type));
    }
    return parameter;
}

EffectParameter Loose(Kind kind = Kind::Scalar, Type type = Type::Single)
{
    return EffectParameter("l", "", 1, 1, kind, type);
}

// The parameters every accessor is tried on.
EffectParameter MakeShape(const std::string& shape)
{
    static const std::map<std::string, std::function<EffectParameter()>> makers = {
        {"compiled float", [] { return CompiledParameter(Kind::Scalar, Type::Single, 1, 1, 16); }},
        {"compiled float3", [] { return CompiledParameter(Kind::Vector, Type::Single, 1, 3, 16); }},
        {"compiled float4", [] { return CompiledParameter(Kind::Vector, Type::Single, 1, 4, 16); }},
        {"compiled float1 vector", [] { return CompiledParameter(Kind::Vector, Type::Single, 1, 1, 16); }},
        {"compiled float4x4", [] { return CompiledParameter(Kind::Matrix, Type::Single, 4, 4, 64); }},
        {"compiled float4x4[4]", [] { return CompiledArray(Kind::Matrix, Type::Single, 4, 4, 4, 64); }},
        {"compiled float4[2]", [] { return CompiledArray(Kind::Vector, Type::Single, 1, 4, 2, 16); }},
        {"compiled texture2D", [] { return CompiledParameter(Kind::Object, Type::Texture2D, 0, 0, 4); }},
        {"compiled string", [] { return CompiledParameter(Kind::Object, Type::String, 0, 0, 4); }},
        {"strict float", [] { return Strict(Kind::Scalar, Type::Single, 1, 1); }},
        {"strict float3", [] { return Strict(Kind::Vector, Type::Single, 1, 3); }},
        {"strict float4x4", [] { return Strict(Kind::Matrix, Type::Single, 4, 4); }},
        {"strict float4x4[4]", [] { return StrictArray(Kind::Matrix, Type::Single, 4, 4, 4); }},
        {"strict float4[2]", [] { return StrictArray(Kind::Vector, Type::Single, 1, 4, 2); }},
        {"strict texture2D", [] { return Strict(Kind::Object, Type::Texture2D, 0, 0); }},
        {"loose float", [] { return Loose(); }},
    };
    return makers.at(shape)();
}

using Accessor = std::function<void(EffectParameter&)>;

const std::map<std::string, Accessor>& Accessors()
{
    static const std::map<std::string, Accessor> accessors = {
        {"GetValueBoolean", [](EffectParameter& p) { (void)p.GetValueBoolean(); }},
        {"GetValueSingle", [](EffectParameter& p) { (void)p.GetValueSingle(); }},
        {"GetValueVector3", [](EffectParameter& p) { (void)p.GetValueVector3(); }},
        {"GetValueVector4", [](EffectParameter& p) { (void)p.GetValueVector4(); }},
        {"GetValueMatrix", [](EffectParameter& p) { (void)p.GetValueMatrix(); }},
        {"GetValueString", [](EffectParameter& p) { (void)p.GetValueString(); }},
        {"GetValueTexture2D", [](EffectParameter& p) { (void)p.GetValueTexture2D(); }},
        {"GetValueTextureCube", [](EffectParameter& p) { (void)p.GetValueTextureCube(); }},
        {"GetValueSingleArray", [](EffectParameter& p) { (void)p.GetValueSingleArray(4); }},
        {"GetValueMatrixArray", [](EffectParameter& p) { (void)p.GetValueMatrixArray(4); }},
        {"SetValue(float)", [](EffectParameter& p) { p.SetValue(1.0f); }},
        {"SetValue(Vector3)", [](EffectParameter& p) { p.SetValue(Vector3(1, 2, 3)); }},
        {"SetValue(Vector4)", [](EffectParameter& p) { p.SetValue(Vector4(1, 2, 3, 4)); }},
        {"SetValue(Matrix)", [](EffectParameter& p) { p.SetValue(Matrix::getIdentityProperty()); }},
        {"SetValue(string)", [](EffectParameter& p) { p.SetValue(std::string("s")); }},
        {"SetValue(Texture2D*)", [](EffectParameter& p) { p.SetValue(static_cast<Texture2D*>(nullptr)); }},
        {"SetValue(float[])", [](EffectParameter& p) { p.SetValue(std::vector<float>{1, 2}); }},
        {"SetValue(Vector4[])", [](EffectParameter& p) { p.SetValue(std::vector<Vector4>{Vector4(1)}); }},
        {"SetValue(Matrix[] of 4)", [](EffectParameter& p) { p.SetValue(std::vector<Matrix>(4)); }},
        {"SetValue(Matrix[] of 5)", [](EffectParameter& p) { p.SetValue(std::vector<Matrix>(5)); }},
    };
    return accessors;
}

struct ShapeCase {
    const char* shape;
    const char* accessor;
    bool refused;
};

TEST(EffectParameterAccessorShapes, EachAccessorAcceptsOrRefusesEachShape)
{
    const ShapeCase cases[] = {
        // Scalar getters: a scalar or any array.
        {"compiled float", "GetValueSingle", false},
        {"compiled float3", "GetValueSingle", true},
        {"compiled float4[2]", "GetValueBoolean", false},
        {"strict float3", "GetValueSingle", true},
        {"loose float", "GetValueBoolean", false},
        {"compiled texture2D", "GetValueSingle", true},
        // Vector getters: a scalar, an array, or a vector of that width.
        {"compiled float", "GetValueVector3", false},
        {"compiled float3", "GetValueVector3", false},
        {"compiled float4", "GetValueVector3", true},
        {"compiled float4x4", "GetValueVector4", true},
        {"strict float3", "GetValueVector4", true},
        {"strict float4[2]", "GetValueVector4", false},
        // Matrix getters: a scalar, a matrix or an array.
        {"compiled float4x4", "GetValueMatrix", false},
        {"compiled float3", "GetValueMatrix", true},
        {"compiled float4[2]", "GetValueMatrix", false},
        {"strict float3", "GetValueMatrix", true},
        // Strings and textures by type.
        {"compiled string", "GetValueString", false},
        {"compiled float", "GetValueString", true},
        {"strict float", "GetValueString", true},
        {"loose float", "GetValueString", false},
        {"compiled texture2D", "GetValueTexture2D", false},
        {"compiled texture2D", "GetValueTextureCube", true},
        {"compiled float", "GetValueTexture2D", true},
        {"strict float", "GetValueTexture2D", false},
        // Matrix array getters need a matrix array; element counts do not matter.
        {"compiled float4x4[4]", "GetValueMatrixArray", false},
        {"compiled float4x4", "GetValueMatrixArray", true},
        {"strict float4x4", "GetValueMatrixArray", true},
        {"loose float", "GetValueMatrixArray", false},
        {"compiled texture2D", "GetValueSingleArray", true},
        // Scalar setters fill scalars, vectors of 2 to 4 and matrices.
        {"compiled float4", "SetValue(float)", false},
        {"compiled float4x4", "SetValue(float)", false},
        {"compiled float1 vector", "SetValue(float)", true},
        {"compiled float4[2]", "SetValue(float)", true},
        {"compiled texture2D", "SetValue(float)", true},
        {"strict float3", "SetValue(float)", false},
        // Vector setters need a one-row vector of exactly that width.
        {"compiled float3", "SetValue(Vector3)", false},
        {"compiled float4", "SetValue(Vector3)", true},
        {"strict float3", "SetValue(Vector4)", true},
        {"strict float4[2]", "SetValue(Vector4)", true},
        {"loose float", "SetValue(Vector3)", false},
        // Matrix setters need a single matrix.
        {"compiled float4x4", "SetValue(Matrix)", false},
        {"compiled float4x4[4]", "SetValue(Matrix)", true},
        {"strict float3", "SetValue(Matrix)", true},
        {"compiled string", "SetValue(string)", false},
        {"compiled float", "SetValue(string)", true},
        // Texture setters by type, null texture included.
        {"compiled texture2D", "SetValue(Texture2D*)", false},
        {"compiled string", "SetValue(Texture2D*)", true},
        {"strict float", "SetValue(Texture2D*)", true},
        {"loose float", "SetValue(Texture2D*)", false},
        // Flat arrays go to numeric classes; vector arrays to vector arrays.
        {"compiled float4x4", "SetValue(float[])", false},
        {"compiled texture2D", "SetValue(float[])", true},
        {"compiled float4[2]", "SetValue(Vector4[])", false},
        {"compiled float4", "SetValue(Vector4[])", true},
        {"strict float3", "SetValue(Vector4[])", true},
        // Matrix arrays must not hold more matrices than the parameter has elements.
        {"compiled float4x4[4]", "SetValue(Matrix[] of 4)", false},
        {"compiled float4x4[4]", "SetValue(Matrix[] of 5)", true},
        {"strict float4x4[4]", "SetValue(Matrix[] of 5)", true},
        {"loose float", "SetValue(Matrix[] of 5)", false},
    };
    for (const ShapeCase& c : cases) {
        EffectParameter parameter = MakeShape(c.shape);
        const Accessor& accessor = Accessors().at(c.accessor);
        if (c.refused) {
            EXPECT_THROW(accessor(parameter), System::InvalidCastException) << c.accessor << " on " << c.shape;
        } else {
            EXPECT_NO_THROW(accessor(parameter)) << c.accessor << " on " << c.shape;
        }
    }
}

TEST(EffectParameterAccessorShapes, RefusedSettersLeaveValueAndDirtyFlagAlone)
{
    EffectParameter parameter = CompiledParameter(Kind::Vector, Type::Single, 1, 4, 16);
    parameter.SetValue(Vector4(1, 2, 3, 4));
    parameter.MarkCleanInternal();
    EXPECT_THROW(parameter.SetValue(Vector3(9, 9, 9)), System::InvalidCastException);
    EXPECT_THROW(parameter.SetValue(Matrix()), System::InvalidCastException);
    EXPECT_EQ(parameter.GetValueVector4(), Vector4(1, 2, 3, 4));
    EXPECT_FALSE(parameter.IsDirtyInternal());
}

TEST(EffectParameterAccessorErrors, ArrayGettersCheckTheCountFirst)
{
    EffectParameter texture = CompiledParameter(Kind::Object, Type::Texture2D, 0, 0, 4);
    EXPECT_THROW((void)texture.GetValueSingleArray(0), System::ArgumentOutOfRangeException);
    EXPECT_THROW((void)Loose().GetValueVector3Array(-1), System::ArgumentOutOfRangeException);
}

TEST(EffectParameterAccessorErrors, FlatArrayGettersExplainObjectParameters)
{
    EffectParameter texture("DiffuseMap", "", 0, 0, Kind::Object, Type::Texture2D);
    try {
        (void)texture.GetValueSingleArray(4);
        FAIL() << "an object parameter read as floats";
    } catch (const System::InvalidCastException& e) {
        EXPECT_STREQ(e.what(),
                     "EffectParameter::GetValueSingleArray requires a numeric parameter; 'DiffuseMap' is an object "
                     "parameter (Texture2D), whose value storage is an effect object-table index rather than a "
                     "number.");
    }
    for (const Accessor& plain : {Accessor([](EffectParameter& p) { (void)p.GetValueMatrixArray(4); }),
                                  Accessor([](EffectParameter& p) { (void)p.GetValueSingle(); })}) {
        try {
            plain(texture);
            FAIL() << "an object parameter read as a number";
        } catch (const System::InvalidCastException& e) {
            EXPECT_STREQ(e.what(), "Specified cast is not valid.");
        }
    }
    EffectParameter other("Thing", "", 0, 0, Kind::Object, Type::Void);
    try {
        (void)other.GetValueVector4Array(1);
        FAIL() << "a void object parameter read as vectors";
    } catch (const System::InvalidCastException& e) {
        EXPECT_NE(std::string(e.what()).find("(an object)"), std::string::npos);
    }
}

TEST(EffectParameterAccessorValues, CompiledScalarsConvertBetweenCellKinds)
{
    EffectParameter integer = CompiledParameter(Kind::Scalar, Type::Int32, 1, 1, 16);
    integer.SetValue(2.5f);
    EXPECT_EQ(integer.GetValueSingle(), 2.0f);
    integer.SetValue(true);
    EXPECT_EQ(integer.GetValueInt32(), 1);

    EffectParameter matrix = CompiledParameter(Kind::Matrix, Type::Single, 4, 4, 64);
    matrix.SetValue(1.0f);
    for (std::size_t cell = 0; cell < 64; cell += 4) {
        EXPECT_EQ(FloatCell(matrix, cell), 1.0f) << cell;
    }

    EffectParameter scalar = CompiledParameter(Kind::Scalar, Type::Single, 1, 1, 16);
    scalar.SetValue(2.0f);
    EXPECT_EQ(scalar.GetValueVector3(), Vector3(2, 2, 2));
    EXPECT_EQ(scalar.GetValueMatrix().M34, 2.0f);
}

TEST(EffectParameterAccessorValues, HeldListsDoNotConvertIntoEachOther)
{
    EffectParameter strict = Strict(Kind::Scalar, Type::Single, 1, 1);
    strict.SetValue(2.0f);
    EXPECT_EQ(strict.GetValueVector3(), Vector3(0, 0, 0)) << "one value is no vector";
    EXPECT_EQ(strict.GetValueInt32(), 0) << "a float is not seen by the int getter";

    EffectParameter loose = Loose();
    loose.SetValue(Vector3(1, 2, 3));
    EXPECT_EQ(loose.GetValueVector4(), Vector4(0, 0, 0, 1));
    EXPECT_EQ(loose.GetValueQuaternion(), Quaternion(0, 0, 0, 1));
    EXPECT_EQ(Loose().GetValueMatrix(), Matrix::getIdentityProperty());
    EXPECT_TRUE(Loose().GetValueMatrixArray(3).empty());

    loose.SetValue(std::vector<bool>{true, false, true});
    EXPECT_EQ(loose.getIntValuesInternal(), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(loose.GetValueBooleanArray(5), (std::vector<bool>{true, false, true}));
}

TEST(EffectParameterAccessorValues, HeldMatricesAreStoredColumnByColumn)
{
    const Matrix m(11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34, 41, 42, 43, 44);
    EffectParameter loose = Loose(Kind::Matrix);
    loose.SetValue(m);
    EXPECT_EQ(loose.getFloatValuesInternal()[1], 21.0f);
    EXPECT_EQ(loose.GetValueMatrix(), m);
    loose.SetValueTranspose(m);
    EXPECT_EQ(loose.getFloatValuesInternal()[1], 12.0f);
    EXPECT_EQ(loose.GetValueMatrixTranspose(), m);
}

TEST(EffectParameterAccessorValues, FloatListOnAStrictMatrixMergesIntoItsRows)
{
    EffectParameter strict = Strict(Kind::Matrix, Type::Single, 4, 4);
    strict.SetValue(Matrix::getIdentityProperty());
    strict.SetValue(std::vector<float>{1, 2});
    Matrix expected = Matrix::getIdentityProperty();
    expected.M12 = 2;
    EXPECT_EQ(strict.GetValueMatrix(), expected);
    strict.SetValue(std::vector<float>{});
    EXPECT_EQ(strict.GetValueMatrix(), expected);
    EXPECT_EQ(strict.GetValueSingleArray(3), (std::vector<float>{1, 2, 0}));
}

TEST(EffectParameterAccessorValues, MatrixArraysArePaddedOrCutToTheirElements)
{
    EffectParameter compiled = CompiledArray(Kind::Matrix, Type::Single, 4, 4, 4, 64);
    const Matrix seven(7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7);
    compiled.SetValue(std::vector<Matrix>(4, seven));
    compiled.SetValue(std::vector<Matrix>(3, Matrix::getIdentityProperty()));
    const std::vector<Matrix> read = compiled.GetValueMatrixArray(10);
    ASSERT_EQ(read.size(), 10u);
    EXPECT_EQ(read[2], Matrix::getIdentityProperty());
    EXPECT_EQ(read[3], seven) << "element 3 was not left alone";
    EXPECT_EQ(read[4], Matrix());
    EXPECT_EQ(read[9], Matrix());
}

TEST(EffectParameterAccessorValues, VectorArraysFollowTheFlatCellRule)
{
    EffectParameter packed = CompiledArray(Kind::Vector, Type::Single, 1, 4, 2, 16);
    packed.SetValue(std::vector<Vector3>{{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(FloatCell(packed, 12), 4.0f) << "4-column vectors take the components four to a register";
    const std::vector<Vector3> read = packed.GetValueVector3Array(3);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[1], Vector3(4, 5, 6));
    EXPECT_EQ(read[2], Vector3(0, 0, 0));

    EffectParameter loose = Loose();
    loose.SetValue(std::vector<float>{1, 2, 3, 4, 5});
    EXPECT_EQ(loose.GetValueVector2Array(9).size(), 2u);
}

class EffectTextureAccessorFixture : public VraTest::DeviceFixture {};

TEST_F(EffectTextureAccessorFixture, TextureViewsFollowTheStoredKind)
{
    auto device = MakeDevice();
    Texture2D texture(*device, 2, 2);

    EffectParameter cube = CompiledParameter(Kind::Object, Type::TextureCube, 0, 0, 4);
    cube.SetValue(&texture);
    EXPECT_EQ(cube.GetValueTextureCube(), nullptr);
    EXPECT_EQ(cube.GetTextureInternal(), &texture);
    EXPECT_TRUE(cube.IsDirtyInternal());

    EffectParameter loose("t", "", 0, 0, Kind::Object, Type::Texture);
    loose.SetValue(static_cast<Texture*>(&texture));
    EXPECT_EQ(loose.GetValueTexture2D(), &texture);
    loose.SetValue(static_cast<Texture*>(nullptr));
    EXPECT_EQ(loose.GetValueTexture2D(), nullptr);
}

}  // namespace

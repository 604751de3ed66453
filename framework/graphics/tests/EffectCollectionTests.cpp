#include "framework/graphics/EffectAnnotationCollection.h"
#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/EffectParameterCollection.h"
#include "runtime/InvalidCastException.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;

EffectParameter Held(const std::string& name, const std::string& semantic)
{
    return EffectParameter(name, semantic, 1, 1, EffectParameterClass::Scalar, EffectParameterType::Single);
}

float IntBits(int value)
{
    float cell = 0;
    std::memcpy(&cell, &value, sizeof cell);
    return cell;
}

EffectAnnotation Annotation(EffectParameterClass parameterClass, EffectParameterType type, int rows, int columns,
                            std::vector<float> values, std::string text = "")
{
    return EffectAnnotation("a", "", rows, columns, parameterClass, type, std::move(values), std::move(text));
}

TEST(EffectParameterCollectionLookups, NamesMatchExactlySemanticsIgnoreCaseFirstWins)
{
    EffectParameterCollection parameters;
    parameters.Add(Held("World", "WORLD"));
    parameters.Add(Held("World", "Other"));
    const EffectParameter* first = parameters[0];

    EXPECT_EQ(parameters["World"], first);
    EXPECT_EQ(parameters["world"], nullptr);
    EXPECT_EQ(parameters.GetParameterBySemantic("world"), first);
    EXPECT_EQ(parameters.GetParameterBySemantic("worl"), nullptr);
    EXPECT_EQ(parameters[-1], nullptr);
    EXPECT_EQ(parameters[2], nullptr);
}

TEST(EffectParameterCollectionLookups, ParametersKeepTheirAddressesAsTheCollectionGrows)
{
    EffectParameterCollection parameters;
    parameters.Add(Held("Kept", ""));
    EffectParameter* kept = parameters["Kept"];
    kept->SetValue(3.0f);
    for (int i = 0; i < 64; ++i) {
        parameters.Add(Held("P" + std::to_string(i), ""));
    }
    EXPECT_EQ(parameters[0], kept);
    EXPECT_EQ(kept->GetValueSingle(), 3.0f);
    int visited = 0;
    for (const EffectParameter* parameter : parameters) {
        EXPECT_NE(parameter, nullptr);
        ++visited;
    }
    EXPECT_EQ(visited, parameters.getCountProperty());
}

TEST(EffectAnnotationCollectionLookups, MissesReturnNull)
{
    EffectAnnotationCollection annotations;
    annotations.Add(EffectAnnotation("Name", "", 1, 1, EffectParameterClass::Scalar, EffectParameterType::Int32, {}, ""));
    EXPECT_NE(annotations["Name"], nullptr);
    EXPECT_EQ(annotations["name"], nullptr);
    EXPECT_EQ(annotations[-1], nullptr);
    EXPECT_EQ(annotations[1], nullptr);
}

TEST(EffectAnnotationValues, ScalarsConvertBetweenCellKinds)
{
    const EffectAnnotation seven = Annotation(EffectParameterClass::Scalar, EffectParameterType::Int32, 1, 1, {IntBits(7)});
    EXPECT_EQ(seven.GetValueInt32(), 7);
    EXPECT_EQ(seven.GetValueSingle(), 7.0f);
    EXPECT_TRUE(seven.GetValueBoolean());

    const EffectAnnotation single = Annotation(EffectParameterClass::Scalar, EffectParameterType::Single, 1, 1, {2.75f});
    EXPECT_EQ(single.GetValueInt32(), 2);
    const EffectAnnotation notANumber = Annotation(EffectParameterClass::Scalar, EffectParameterType::Single, 1, 1,
                                                   {std::numeric_limits<float>::quiet_NaN()});
    EXPECT_TRUE(notANumber.GetValueBoolean());
    EXPECT_EQ(notANumber.GetValueInt32(), -2147483647 - 1);

    const EffectAnnotation empty = Annotation(EffectParameterClass::Scalar, EffectParameterType::Int32, 1, 1, {});
    EXPECT_FALSE(empty.GetValueBoolean());
    EXPECT_EQ(empty.GetValueSingle(), 0.0f);
}

TEST(EffectAnnotationValues, ScalarsSpreadOverVectorsAndMatrices)
{
    const EffectAnnotation two = Annotation(EffectParameterClass::Scalar, EffectParameterType::Single, 1, 1, {2.0f});
    EXPECT_EQ(two.GetValueVector3(), Vector3(2, 2, 2));
    const Matrix all = two.GetValueMatrix();
    EXPECT_EQ(all.M11, 2.0f);
    EXPECT_EQ(all.M44, 2.0f);
    EXPECT_EQ(all.M23, 2.0f);
}

TEST(EffectAnnotationValues, ShapesThatDoNotFitAreRefused)
{
    const EffectAnnotation vector3 =
        Annotation(EffectParameterClass::Vector, EffectParameterType::Single, 1, 3, {1.0f, 2.0f, 3.0f});
    EXPECT_EQ(vector3.GetValueVector3(), Vector3(1, 2, 3));
    EXPECT_THROW(vector3.GetValueVector2(), System::InvalidCastException);
    EXPECT_THROW(vector3.GetValueVector4(), System::InvalidCastException);
    EXPECT_THROW(vector3.GetValueSingle(), System::InvalidCastException);
    EXPECT_THROW(vector3.GetValueMatrix(), System::InvalidCastException);
    EXPECT_THROW(vector3.GetValueString(), System::InvalidCastException);
}

TEST(EffectAnnotationValues, ShortCellListsGiveTheDefaults)
{
    const EffectAnnotation shortVector =
        Annotation(EffectParameterClass::Vector, EffectParameterType::Single, 1, 4, {1.0f, 2.0f, 3.0f});
    EXPECT_EQ(shortVector.GetValueVector4(), Vector4(0, 0, 0, 0));
    const EffectAnnotation shortMatrix =
        Annotation(EffectParameterClass::Matrix, EffectParameterType::Single, 4, 4, std::vector<float>(15, 5.0f));
    EXPECT_EQ(shortMatrix.GetValueMatrix(), Matrix::getIdentityProperty());
}

TEST(EffectAnnotationValues, MatrixCellsAreReadColumnByColumn)
{
    std::vector<float> cells;
    for (int i = 0; i < 16; ++i) {
        cells.push_back(static_cast<float>(i));
    }
    const Matrix m = Annotation(EffectParameterClass::Matrix, EffectParameterType::Single, 4, 4, cells).GetValueMatrix();
    EXPECT_EQ(m.M11, 0.0f);
    EXPECT_EQ(m.M12, 4.0f);
    EXPECT_EQ(m.M21, 1.0f);
    EXPECT_EQ(m.M44, 15.0f);
}

TEST(EffectAnnotationValues, StringsOfAnyClassReadBack)
{
    EXPECT_EQ(Annotation(EffectParameterClass::Object, EffectParameterType::String, 0, 0, {}, "x").GetValueString(), "x");
    EXPECT_EQ(Annotation(EffectParameterClass::Scalar, EffectParameterType::String, 1, 1, {}, "y").GetValueString(), "y");
}

}  // namespace

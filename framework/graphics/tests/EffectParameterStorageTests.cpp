#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/RenderTarget2D.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/tests/DeviceTestSupport.h"
#include "framework/graphics/tests/EffectTestSupport.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using VraTest::CompiledArray;
using VraTest::CompiledParameter;
using VraTest::FloatCell;
using VraTest::IntCell;

Matrix TensMatrix()
{
    return Matrix(11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34, 41, 42, 43, 44);
}

TEST(EffectParameterStorage, FloatsStoredInIntCellsTruncateAndSaturateToIntMinimum)
{
    struct Case {
        float value;
        int stored;
    };
    const Case cases[] = {{3.9f, 3},
                          {-3.9f, -3},
                          {std::numeric_limits<float>::quiet_NaN(), -2147483647 - 1},
                          {3.0e9f, -2147483647 - 1},
                          {-3.0e9f, -2147483647 - 1}};
    for (const Case& c : cases) {
        EffectParameter parameter = CompiledParameter(EffectParameterClass::Scalar, EffectParameterType::Int32, 1, 1, 16);
        parameter.SetValue(c.value);
        EXPECT_EQ(parameter.GetValueInt32(), c.stored) << c.value;
    }
}

TEST(EffectParameterStorage, MatrixColumnAndRowFormsFillTheFirstRegisterDifferently)
{
    EffectParameter parameter = CompiledParameter(EffectParameterClass::Matrix, EffectParameterType::Single, 4, 4, 64);
    parameter.SetValue(TensMatrix());
    EXPECT_EQ(FloatCell(parameter, 0), 11.0f);
    EXPECT_EQ(FloatCell(parameter, 4), 21.0f);
    EXPECT_EQ(FloatCell(parameter, 12), 41.0f);
    EXPECT_EQ(parameter.GetValueMatrix(), TensMatrix());

    parameter.SetValueTranspose(TensMatrix());
    EXPECT_EQ(FloatCell(parameter, 4), 12.0f);
    EXPECT_EQ(FloatCell(parameter, 12), 14.0f);
    EXPECT_EQ(parameter.GetValueMatrixTranspose(), TensMatrix());
}

TEST(EffectParameterStorage, ThreeRowMatrixKeepsNoFourthRowAndReadsItFromTheIdentity)
{
    EffectParameter parameter = CompiledParameter(EffectParameterClass::Matrix, EffectParameterType::Single, 4, 3, 64);
    parameter.SetValue(TensMatrix());
    const Matrix read = parameter.GetValueMatrix();
    EXPECT_EQ(read.M11, 11.0f);
    EXPECT_EQ(read.M33, 33.0f);
    EXPECT_EQ(read.M41, 0.0f);
    EXPECT_EQ(read.M43, 0.0f);
    EXPECT_EQ(read.M44, 1.0f);
}

TEST(EffectParameterStorage, ColumnMajorBonePaletteStoresThreeRegistersPerBone)
{
    EffectParameter palette = CompiledArray(EffectParameterClass::Matrix, EffectParameterType::Single, 4, 3, 2, 48, true);
    palette.SetValue(std::vector<Matrix>{Matrix::getIdentityProperty(), TensMatrix()});
    EXPECT_EQ(FloatCell(palette, 48), 11.0f);
    EXPECT_EQ(FloatCell(palette, 48 + 12), 41.0f);
    EXPECT_EQ(FloatCell(palette, 48 + 16), 12.0f);
    EXPECT_EQ(FloatCell(palette, 48 + 32), 13.0f);

    const Matrix bone = palette.GetValueMatrixArray(2)[1];
    EXPECT_EQ(bone.M43, 43.0f);
    EXPECT_EQ(bone.M14, 0.0f);
    EXPECT_EQ(bone.M44, 0.0f);
}

TEST(EffectParameterStorage, FlatValuesStartANewRegisterPerElementOfNarrowArrays)
{
    EffectParameter floats = CompiledArray(EffectParameterClass::Scalar, EffectParameterType::Single, 1, 1, 3, 16);
    floats.SetValue(std::vector<float>{1, 2, 3});
    EXPECT_EQ(FloatCell(floats, 0), 1.0f);
    EXPECT_EQ(FloatCell(floats, 16), 2.0f);
    EXPECT_EQ(FloatCell(floats, 32), 3.0f);

    EffectParameter vectors = CompiledArray(EffectParameterClass::Vector, EffectParameterType::Single, 1, 3, 2, 16);
    vectors.SetValue(std::vector<Vector3>{{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(FloatCell(vectors, 12), 0.0f) << "the fourth cell of a 3-column element was written";
    EXPECT_EQ(FloatCell(vectors, 16), 4.0f);
}

TEST(EffectParameterStorage, WritesStopAtTheParameterSizeAndStillMarkItDirty)
{
    EffectParameter vector = CompiledParameter(EffectParameterClass::Vector, EffectParameterType::Single, 1, 4, 16);
    vector.SetValue(std::vector<float>{1, 2, 3, 4, 5});
    EXPECT_EQ(FloatCell(vector, 12), 4.0f);
    EXPECT_TRUE(vector.IsDirtyInternal());

    EffectParameter scalar = CompiledParameter(EffectParameterClass::Scalar, EffectParameterType::Single, 1, 1, 16);
    scalar.SetValue(std::vector<float>{7, 8});
    EXPECT_EQ(FloatCell(scalar, 0), 7.0f);
    EXPECT_EQ(FloatCell(scalar, 4), 0.0f) << "the second value would start a new register";

    EffectParameter empty = CompiledParameter(EffectParameterClass::Scalar, EffectParameterType::Single, 1, 1, 16);
    empty.SetValue(std::vector<float>{});
    EXPECT_TRUE(empty.IsDirtyInternal());
}

TEST(EffectParameterStorage, ElementsShareTheirParentsCellsAndDirtyFlag)
{
    EffectParameter array = CompiledArray(EffectParameterClass::Matrix, EffectParameterType::Single, 4, 4, 2, 64);
    EffectParameter* second = array.getElementsProperty()[1];
    second->SetValue(TensMatrix());
    EXPECT_TRUE(array.IsDirtyInternal());
    EXPECT_TRUE(array.getElementsProperty()[0]->IsDirtyInternal());
    EXPECT_EQ(array.GetValueMatrixArray(2)[1], TensMatrix());
    EXPECT_EQ(array.GetValueMatrixArray(2)[0], Matrix()) << "element 0 was written through element 1";

    array.MarkCleanInternal();
    EXPECT_FALSE(second->IsDirtyInternal());
}

TEST(EffectParameterStorage, CellsBeyondTheByteBlockAreNeverTouched)
{
    // A view that claims more than its block holds, as a damaged description could give.
    auto storage = std::make_shared<EffectParameter::CompiledStorage>();
    storage->bytes.assign(8, 0);
    EffectParameter parameter("v", "", 1, 4, 0, EffectParameterClass::Vector, EffectParameterType::Single, storage, 0, 16);
    parameter.SetValue(std::vector<float>{1, 2, 3, 4});
    EXPECT_EQ(storage->bytes.size(), 8u);
    const std::vector<float> read = parameter.GetValueSingleArray(4);
    EXPECT_EQ(read, (std::vector<float>{1, 2, 0, 0}));
    parameter.SetValue(1.0f);
    EXPECT_EQ(parameter.GetValueVector4(), Vector4(1, 1, 0, 0));
}

TEST(EffectParameterStorage, FrameworkHeldParametersReportNoRawValue)
{
    EffectParameter held("h", "", 1, 1, EffectParameterClass::Scalar, EffectParameterType::Single);
    held.SetValue(2.0f);
    EXPECT_EQ(held.GetRawValueInternal(), nullptr);
    EXPECT_EQ(held.GetRawValueSizeInternal(), 0u);
    EXPECT_FALSE(held.IsDirtyInternal());
    EXPECT_EQ(held.GetRuntimeIndexInternal(), 0u);
}

TEST(EffectParameterStorage, CopyingAValueCopiesWholeBlocksIntoAnotherStorage)
{
    EffectParameter from = CompiledParameter(EffectParameterClass::Vector, EffectParameterType::Single, 1, 4, 32);
    EffectParameter to = CompiledParameter(EffectParameterClass::Vector, EffectParameterType::Single, 1, 4, 16);
    from.SetValue(Vector4(1, 2, 3, 4));
    from.SetValue(std::vector<float>{9, 9, 9, 9, 5});
    to.CopyMutableValueFromInternal(from);
    EXPECT_EQ(to.GetValueVector4(), Vector4(9, 9, 9, 9));
    EXPECT_TRUE(to.IsDirtyInternal());

    to.SetValue(Vector4(0, 0, 0, 0));
    EXPECT_EQ(from.GetValueVector4(), Vector4(9, 9, 9, 9)) << "the copy still shares the source's cells";
}

TEST(EffectParameterStorage, ScalarWriteIntoAnIntVectorFillsEveryCell)
{
    EffectParameter parameter = CompiledParameter(EffectParameterClass::Vector, EffectParameterType::Int32, 1, 3, 16);
    parameter.SetValue(2.5f);
    EXPECT_EQ(IntCell(parameter, 0), 2);
    EXPECT_EQ(IntCell(parameter, 8), 2);
    EXPECT_EQ(IntCell(parameter, 12), 0);
}

class EffectTextureUsabilityFixture : public VraTest::DeviceFixture {};

TEST_F(EffectTextureUsabilityFixture, DisposedAndBoundRenderTargetTexturesAreRefusedAndNothingIsStored)
{
    auto device = MakeDevice();
    Texture2D kept(*device, 4, 4);
    Texture2D gone(*device, 4, 4);
    gone.Dispose();
    RenderTarget2D target(*device, 4, 4);
    device->SetRenderTarget(&target);

    EffectParameter compiled = CompiledParameter(EffectParameterClass::Object, EffectParameterType::Texture2D, 0, 0, 4);
    compiled.SetValue(&kept);
    compiled.MarkCleanInternal();
    try {
        compiled.SetValue(&gone);
        FAIL() << "a disposed texture was accepted";
    } catch (const System::ObjectDisposedException& e) {
        EXPECT_NE(std::string(e.what()).find("Texture2D"), std::string::npos);
    }
    try {
        compiled.SetValue(static_cast<Texture2D*>(&target));
        FAIL() << "a bound render target was accepted";
    } catch (const System::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "The render target must not be set on the device when it is used as a texture.");
    }
    EXPECT_EQ(compiled.GetValueTexture2D(), &kept);
    EXPECT_FALSE(compiled.IsDirtyInternal());

    EffectParameter loose("t", "", 0, 0, EffectParameterClass::Object, EffectParameterType::Texture2D);
    loose.SetValue(&gone);
    EXPECT_EQ(loose.GetValueTexture2D(), &gone) << "held parameters without a shape check store anything";
    device->SetRenderTarget(nullptr);
}

}  // namespace

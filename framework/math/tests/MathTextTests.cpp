#include "framework/math/FormatXnaSingle.h"
#include "framework/math/Matrix.h"
#include "framework/math/Plane.h"
#include "framework/math/Quaternion.h"
#include "framework/math/Ray.h"
#include "framework/math/Vector2.h"
#include "framework/math/Vector3.h"
#include "framework/math/Vector4.h"
#include "runtime/CultureInfo.h"
#include "runtime/NumberFormatInfo.h"

#include "framework/math/tests/MathTestSupport.h"

#include <limits>
#include <memory>
#include <string>
#include <thread>

using namespace Microsoft::Xna::Framework;
using namespace MathTests;
using System::Globalization::CultureInfo;
using System::Globalization::NumberFormatInfo;
using VRA::Internal::Math::FormatXnaSingle;

namespace {

// A culture whose number symbols are all unusual, to see each one replaced.
class OddSymbolsCulture : public CultureInfo {
public:
    OddSymbolsCulture() : CultureInfo("en-US")
    {
        info_.setNumberDecimalSeparatorProperty("'");
        info_.setNegativeSignProperty("~");
        info_.setPositiveSignProperty("#");
        info_.setNaNSymbolProperty("NotANumber");
        info_.setPositiveInfinitySymbolProperty("Inf");
        info_.setNegativeInfinitySymbolProperty("MinusInf");
    }

    const void* GetFormat(const std::type_info& type) const override
    {
        return type == typeid(NumberFormatInfo) ? &info_ : nullptr;
    }

private:
    NumberFormatInfo info_;
};

// A culture that hands out no number format at all.
class NoNumbersCulture : public CultureInfo {
public:
    NoNumbersCulture() : CultureInfo("de-DE") {}
    const void* GetFormat(const std::type_info&) const override { return nullptr; }
};

// The current and default cultures are thread and process state: every test
// starts and ends with neither set.
class MathText : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static void reset()
    {
        CultureInfo::setCurrentCultureProperty(nullptr);
        CultureInfo::setDefaultThreadCurrentCultureProperty(nullptr);
    }
};

TEST_F(MathText, InvariantNumbersUseSevenDigitsAndAnUpperCaseExponent)
{
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {1.0f, "1"},
        {-2.5f, "-2.5"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.3333333"},
        {1234567.0f, "1234567"},
        {10000000.0f, "1E+07"},
        {12345678.0f, "1.234568E+07"},
        {10000005.0f, "1E+07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
        {NaN, "NaN"},
        {Inf, "Infinity"},
        {-Inf, "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatXnaSingle(c.value), c.text) << c.value;
    }
}

TEST_F(MathText, CultureSymbolsReplaceSeparatorsSignsAndWords)
{
    CultureInfo::setCurrentCultureProperty(std::make_shared<const CultureInfo>("de-DE"));
    EXPECT_EQ(FormatXnaSingle(2.5f), "2,5");
    EXPECT_EQ(FormatXnaSingle(1.5e-05f), "1,5E-05");
    EXPECT_EQ(FormatXnaSingle(12345678.0f), "1,234568E+07");  // no group separator in this form

    CultureInfo::setCurrentCultureProperty(std::make_shared<const OddSymbolsCulture>());
    EXPECT_EQ(FormatXnaSingle(-1.5e-05f), "~1'5E~05");
    EXPECT_EQ(FormatXnaSingle(1e7f), "1E#07");
    EXPECT_EQ(FormatXnaSingle(NaN), "NotANumber");
    EXPECT_EQ(FormatXnaSingle(Inf), "Inf");
    EXPECT_EQ(FormatXnaSingle(-Inf), "MinusInf");  // one word, not a sign and "Inf"

    CultureInfo::setCurrentCultureProperty(std::make_shared<const NoNumbersCulture>());
    EXPECT_EQ(FormatXnaSingle(2.5f), "2.5");
}

TEST_F(MathText, TheProcessDefaultCultureReachesEveryThread)
{
    CultureInfo::setDefaultThreadCurrentCultureProperty(std::make_shared<const CultureInfo>("de-DE"));
    std::string fromOtherThread;
    std::thread([&fromOtherThread] { fromOtherThread = Vector2(2.5f, -1.25f).ToString(); }).join();
    EXPECT_EQ(fromOtherThread, "{X:2,5 Y:-1,25}");

    // The thread's own culture wins over the default.
    CultureInfo::setCurrentCultureProperty(std::make_shared<const CultureInfo>("en-US"));
    EXPECT_EQ(FormatXnaSingle(2.5f), "2.5");
}

TEST_F(MathText, ValueTypesFrameTheirComponents)
{
    EXPECT_EQ(Vector2(0, -0.0f).ToString(), "{X:0 Y:0}");
    EXPECT_EQ(Vector2(1, -2.5f).ToString(), "{X:1 Y:-2.5}");
    EXPECT_EQ(Vector3(0.5f, -0.0f, 1e7f).ToString(), "{X:0.5 Y:0 Z:1E+07}");
    EXPECT_EQ(Vector3(1, 2.5f, -3).ToString(), "{X:1 Y:2.5 Z:-3}");
    EXPECT_EQ(Vector4(0, -0.0f, 1, 2).ToString(), "{X:0 Y:0 Z:1 W:2}");
    EXPECT_EQ(Quaternion::Identity.ToString(), "{X:0 Y:0 Z:0 W:1}");
    EXPECT_EQ(Matrix::getIdentityProperty().ToString(),
        "{ {M11:1 M12:0 M13:0 M14:0} {M21:0 M22:1 M23:0 M24:0} {M31:0 M32:0 M33:1 M34:0} {M41:0 M42:0 M43:0 M44:1} }");
    EXPECT_EQ(Ray(Vector3(), Vector3::UnitZ).ToString(), "{Position:{X:0 Y:0 Z:0} Direction:{X:0 Y:0 Z:1}}");
    EXPECT_EQ(Plane(0, 1, 0, -2.5f).ToString(), "{Normal:{X:0 Y:1 Z:0} D:-2.5}");
    EXPECT_EQ(Plane(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)).ToString(),
        "{Normal:{X:0 Y:0 Z:1} D:0}");  // D is a negative zero
}

TEST_F(MathText, OnlyTheComponentTextFollowsTheCulture)
{
    CultureInfo::setDefaultThreadCurrentCultureProperty(std::make_shared<const CultureInfo>("de-DE"));
    EXPECT_EQ(Vector3(0.5f, 1.0f / 3.0f, 1234567.0f).ToString(), "{X:0,5 Y:0,3333333 Z:1234567}");
    EXPECT_EQ(Vector3(0.5f, 1.0f / 3.0f, 1234567.0f).getDebugDisplayStringProperty(), "0.5 0.333333 1.23457e+06");
    EXPECT_EQ(Plane(0, 1, 0, -2.5f).ToString(), "{Normal:{X:0 Y:1 Z:0} D:-2.5}");
    EXPECT_EQ(Quaternion(0.5f, 0, 0, 1).getDebugDisplayStringProperty(), "0.5 0 0 1");
}

}  // namespace

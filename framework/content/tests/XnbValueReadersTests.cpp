#include "framework/content/ContentLoadException.h"
#include "framework/content/tests/XnbReaderTestSupport.h"
#include "framework/content/xnb/XnbBuiltInReaders.h"
#include "framework/math/BoundingBox.h"
#include "framework/math/BoundingFrustum.h"
#include "framework/math/Plane.h"
#include "framework/math/Point.h"
#include "framework/math/Ray.h"
#include "framework/math/Rectangle.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/DateTime.h"
#include "runtime/Decimal.h"
#include "runtime/EndOfStreamException.h"
#include "runtime/FormatException.h"
#include "runtime/IOException.h"
#include "runtime/TimeSpan.h"
#include "runtime/TimeZone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

namespace Xna = Microsoft::Xna::Framework;
namespace Content = Microsoft::Xna::Framework::Content;
using VraContentTest::FailureOf;
using VraContentTest::Int32s;
using VraContentTest::Join;
using VraContentTest::LittleEndian;
using VraContentTest::Singles;

std::string Reader(const std::string& className)
{
    return "Microsoft.Xna.Framework.Content." + className;
}

std::string NullableOf(const std::string& typeName)
{
    return "Microsoft.Xna.Framework.Content.NullableReader`1[[" + typeName + "]]";
}

template <typename T>
std::function<void(const std::any&)> Is(T expected)
{
    return [expected](const std::any& value) {
        const T* held = std::any_cast<T>(&value);
        ASSERT_NE(held, nullptr) << "holds " << value.type().name();
        EXPECT_TRUE(*held == expected);
    };
}

struct ValueCase {
    std::string label;
    std::string reader;
    std::vector<std::uint8_t> bytes;
    std::function<void(const std::any&)> check;
};

class XnbValueReaders : public VraContentTest::XnbReaderTest {
protected:
    XnbValueReaders() { VRA::Internal::Xnb::RegisterAllBuiltInXnbReaders(); }

    void ExpectReads(const std::vector<ValueCase>& cases)
    {
        for (const ValueCase& valueCase : cases) {
            SCOPED_TRACE(valueCase.label);
            valueCase.check(ReadWholeRoot({valueCase.reader}, valueCase.bytes));
        }
    }
};

TEST_F(XnbValueReaders, PrimitivesReadTheirWireLayouts)
{
    ExpectReads({
        {"any nonzero byte is true", Reader("BooleanReader"), {0x02}, Is(true)},
        {"zero is false", Reader("BooleanReader"), {0x00}, Is(false)},
        {"byte", Reader("ByteReader"), {0xFF}, Is<unsigned char>(255)},
        {"sbyte", Reader("SByteReader"), {0xFF}, Is<signed char>(-1)},
        {"int16", Reader("Int16Reader"), {0xFF, 0xFF}, Is<short>(-1)},
        {"uint16", Reader("UInt16Reader"), {0xFF, 0xFF}, Is<unsigned short>(65535)},
        {"int32", Reader("Int32Reader"), {0x01, 0, 0, 0}, Is(1)},
        {"uint32", Reader("UInt32Reader"), {0xFF, 0xFF, 0xFF, 0xFF}, Is(4294967295u)},
        {"int64", Reader("Int64Reader"), LittleEndian(0x8000000000000001ull, 8), Is<long long>(-9223372036854775807LL)},
        {"uint64", Reader("UInt64Reader"), LittleEndian(0x0102030405060708ull, 8), Is<unsigned long long>(0x0102030405060708ull)},
        {"single", Reader("SingleReader"), {0x00, 0x00, 0x80, 0x3F}, Is(1.0f)},
        {"double", Reader("DoubleReader"), LittleEndian(0xC000000000000000ull, 8), Is(-2.0)},
        {"one-byte char", Reader("CharReader"), {0x41}, Is(u'A')},
        {"two-byte char", Reader("CharReader"), {0xC3, 0xA9}, Is(u'\u00E9')},
        {"three-byte char", Reader("CharReader"), {0xE2, 0x82, 0xAC}, Is(u'\u20AC')},
        {"stray continuation char", Reader("CharReader"), {0x80}, Is(u'\uFFFD')},
        {"empty string", Reader("StringReader"), {0x00}, Is(std::string())},
        {"malformed byte replaced", Reader("StringReader"), {0x03, 0x41, 0xFF, 0x42}, Is(std::string("A\xEF\xBF\xBD" "B"))},
    });
}

TEST_F(XnbValueReaders, SingleKeepsNaNBits)
{
    const std::any value = ReadWholeRoot({Reader("SingleReader")}, {0x00, 0x00, 0xC0, 0x7F});
    EXPECT_TRUE(std::isnan(std::any_cast<float>(value)));
}

TEST_F(XnbValueReaders, MathValuesReadFieldsInDeclarationOrder)
{
    Xna::Matrix matrix;
    float* fields[] = {&matrix.M11, &matrix.M12, &matrix.M13, &matrix.M14, &matrix.M21, &matrix.M22, &matrix.M23,
        &matrix.M24, &matrix.M31, &matrix.M32, &matrix.M33, &matrix.M34, &matrix.M41, &matrix.M42, &matrix.M43, &matrix.M44};
    for (int index = 0; index < 16; ++index) {
        *fields[index] = static_cast<float>(index + 1);
    }
    const std::vector<std::uint8_t> matrixBytes
        = Singles({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    ExpectReads({
        {"vector2", Reader("Vector2Reader"), Singles({1, 2}), Is(Xna::Vector2(1, 2))},
        {"vector3", Reader("Vector3Reader"), Singles({1, 2, 3}), Is(Xna::Vector3(1, 2, 3))},
        {"vector4", Reader("Vector4Reader"), Singles({1, 2, 3, 4}), Is(Xna::Vector4(1, 2, 3, 4))},
        {"quaternion is not normalised", Reader("QuaternionReader"), Singles({1, 2, 3, 4}), Is(Xna::Quaternion(1, 2, 3, 4))},
        {"matrix row by row, translation 13th to 15th", Reader("MatrixReader"), matrixBytes, Is(matrix)},
        {"colour bytes R G B A", Reader("ColorReader"), {0x10, 0x20, 0x30, 0x40}, Is(Xna::Color(0x40302010u))},
        {"plane is not normalised", Reader("PlaneReader"), Singles({0, 2, 0, -5}), Is(Xna::Plane(0, 2, 0, -5))},
        {"point", Reader("PointReader"), Int32s({-7, 9}), Is(Xna::Point(-7, 9))},
        {"rectangle with negative width", Reader("RectangleReader"), Int32s({1, 2, -3, 4}), Is(Xna::Rectangle(1, 2, -3, 4))},
        {"box with min above max", Reader("BoundingBoxReader"), Singles({5, 5, 5, 1, 1, 1}),
            Is(Xna::BoundingBox(Xna::Vector3(5, 5, 5), Xna::Vector3(1, 1, 1)))},
        {"sphere", Reader("BoundingSphereReader"), Singles({1, 2, 3, 4}), Is(Xna::BoundingSphere(Xna::Vector3(1, 2, 3), 4))},
        {"sphere of radius -0", Reader("BoundingSphereReader"), Singles({0, 0, 0, -0.0f}),
            Is(Xna::BoundingSphere(Xna::Vector3(), -0.0f))},
        {"frustum from its matrix", Reader("BoundingFrustumReader"), matrixBytes, Is(Xna::BoundingFrustum(matrix))},
        {"ray direction not normalised", Reader("RayReader"), Singles({1, 2, 3, 0, 0, 9}),
            Is(Xna::Ray(Xna::Vector3(1, 2, 3), Xna::Vector3(0, 0, 9)))},
    });
}

TEST_F(XnbValueReaders, DecimalDateTimeAndTimeSpan)
{
    constexpr std::uint64_t maxTicks = 3155378975999999999ull;
    ExpectReads({
        {"decimal -0.01", Reader("DecimalReader"), Int32s({1, 0, 0, static_cast<std::int32_t>(0x80020000u)}),
            Is(System::Decimal(1, 0, 0, true, 2))},
        {"decimal at scale 28", Reader("DecimalReader"), Int32s({5, 0, 0, 0x001C0000}), Is(System::Decimal(5, 0, 0, false, 28))},
        {"decimal negative zero", Reader("DecimalReader"), Int32s({0, 0, 0, static_cast<std::int32_t>(0x80000000u)}),
            Is(System::Decimal(0, 0, 0, true, 0))},
        {"date-time of ticks 0", Reader("DateTimeReader"), LittleEndian(0, 8), Is(System::DateTime(0, System::DateTimeKind::Unspecified))},
        {"latest instant", Reader("DateTimeReader"), LittleEndian(maxTicks, 8),
            Is(System::DateTime(static_cast<long long>(maxTicks), System::DateTimeKind::Unspecified))},
        {"time span -1 tick", Reader("TimeSpanReader"), LittleEndian(~0ull, 8), Is(System::TimeSpan(-1))},
        {"most negative time span", Reader("TimeSpanReader"), LittleEndian(0x8000000000000000ull, 8),
            Is(System::TimeSpan(static_cast<long long>(0x8000000000000000ull)))},
    });
}

TEST_F(XnbValueReaders, DecimalKeepsItsSignAndScale)
{
    const auto value = std::any_cast<System::Decimal>(
        ReadWholeRoot({Reader("DecimalReader")}, Int32s({1, 0, 0, static_cast<std::int32_t>(0x80020000u)})));
    int lo = 0;
    int mid = 0;
    int hi = 0;
    int flags = 0;
    System::Decimal::GetBits(value, lo, mid, hi, flags);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(static_cast<std::uint32_t>(flags), 0x80020000u);
}

TEST_F(XnbValueReaders, DateTimeKindComesFromTheTopBits)
{
    const auto utc = std::any_cast<System::DateTime>(ReadWholeRoot({Reader("DateTimeReader")}, LittleEndian(0x4000000000000000ull + 5, 8)));
    EXPECT_EQ(utc.getTicksProperty(), 5);
    EXPECT_EQ(utc.getKindProperty(), System::DateTimeKind::Utc);

    // A local value is stored as universal time.
    constexpr long long ticks = 630000000000000000LL;
    const auto local = std::any_cast<System::DateTime>(
        ReadWholeRoot({Reader("DateTimeReader")}, LittleEndian(0x8000000000000000ull + ticks, 8)));
    const System::DateTime expected
        = System::DateTime(ticks, System::DateTimeKind::Utc).ToLocalTime(*System::TimeZone::CurrentTimeZone());
    EXPECT_EQ(local.getKindProperty(), System::DateTimeKind::Local);
    EXPECT_EQ(local.getTicksProperty(), expected.getTicksProperty());
}

TEST_F(XnbValueReaders, NullablesReadAPresenceByteThenTheValueInline)
{
    ExpectReads({
        {"absent int32 is one byte", NullableOf("System.Int32"), {0x00}, Is(std::optional<int>())},
        {"present int32", NullableOf("System.Int32"), {0x01, 0x2A, 0, 0, 0}, Is(std::optional<int>(42))},
        {"any nonzero flag is present", NullableOf("System.Int32"), {0x02, 0x2A, 0, 0, 0}, Is(std::optional<int>(42))},
        {"present false", NullableOf("System.Boolean"), {0x01, 0x00}, Is(std::optional<bool>(false))},
        {"present vector3 is 13 bytes", NullableOf("Microsoft.Xna.Framework.Vector3"), Join({{0x01}, Singles({1, 2, 3})}),
            Is(std::optional<Xna::Vector3>(Xna::Vector3(1, 2, 3)))},
        {"absent date-time", NullableOf("System.DateTime"), {0x00}, Is(std::optional<System::DateTime>())},
        {"present decimal", NullableOf("System.Decimal"), Join({{0x01}, Int32s({7, 0, 0, 0})}),
            Is(std::optional<System::Decimal>(System::Decimal(7)))},
        {"present plane", NullableOf("Microsoft.Xna.Framework.Plane"), Join({{0x01}, Singles({1, 0, 0, 2})}),
            Is(std::optional<Xna::Plane>(Xna::Plane(1, 0, 0, 2)))},
    });
}

TEST_F(XnbValueReaders, TwoStringsShareAnUnfinishedSequence)
{
    auto& reader = OpenRoot({Reader("StringReader")}, {0x01, 0xC3, 0x01, 0x01, 0xA9});
    EXPECT_EQ(std::any_cast<std::string>(reader.InnerReadObjectAny()), "");
    EXPECT_EQ(std::any_cast<std::string>(reader.InnerReadObjectAny()), "\xC3\xA9");
}

struct FailureCase {
    std::string label;
    std::string reader;
    std::vector<std::uint8_t> bytes;
    const std::type_info& type;
    std::string message;
    std::string paramName;
};

TEST_F(XnbValueReaders, ReadFailuresPassThroughWithTheirOwnMessages)
{
    const std::string badDecimal
        = "Decimal byte array constructor requires an array of length four containing valid decimal bytes.";
    const std::string endOfStream = "Attempted to read past the end of the stream.";
    const std::vector<FailureCase> cases = {
        {"negative string length", Reader("StringReader"), {0x80, 0x80, 0x80, 0x80, 0x08}, typeid(System::IO::IOException),
            "BinaryReader encountered an invalid string length of -2147483648 characters.", ""},
        {"string length in six bytes", Reader("StringReader"), {0x80, 0x80, 0x80, 0x80, 0x80}, typeid(System::FormatException),
            "Too many bytes in what should have been a 7 bit encoded Int32.", ""},
        {"char beyond one code unit", Reader("CharReader"), {0xF0, 0x9F, 0x98, 0x80}, typeid(System::ArgumentException),
            "The output char buffer is too small to contain the decoded characters, encoding 'Unicode (UTF-8)' fallback "
            "'System.Text.DecoderReplacementFallback'.",
            "chars"},
        {"truncated int64", Reader("Int64Reader"), {1, 2, 3}, typeid(System::IO::EndOfStreamException), endOfStream, ""},
        {"truncated matrix", Reader("MatrixReader"), Singles({1, 2, 3}), typeid(System::IO::EndOfStreamException), endOfStream, ""},
        {"decimal scale 29", Reader("DecimalReader"), Int32s({1, 0, 0, 0x001D0000}), typeid(System::ArgumentException), badDecimal, ""},
        {"decimal flag bit 0", Reader("DecimalReader"), Int32s({1, 0, 0, 1}), typeid(System::ArgumentException), badDecimal, ""},
        {"decimal flag bit 24", Reader("DecimalReader"), Int32s({1, 0, 0, 0x01000000}), typeid(System::ArgumentException), badDecimal, ""},
        {"ticks past the latest instant", Reader("DateTimeReader"), LittleEndian(3155378976000000000ull, 8),
            typeid(System::ArgumentOutOfRangeException), "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.",
            "ticks"},
        {"kind 3", Reader("DateTimeReader"), LittleEndian(0xC000000000000000ull, 8), typeid(System::ArgumentException),
            "Invalid DateTimeKind value.", "kind"},
        {"kind 3 with bad ticks names the ticks", Reader("DateTimeReader"), LittleEndian(0xFFFFFFFFFFFFFFFFull, 8),
            typeid(System::ArgumentOutOfRangeException), "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.",
            "ticks"},
        {"nullable date-time of kind 3", NullableOf("System.DateTime"), Join({{0x01}, LittleEndian(0xC000000000000000ull, 8)}),
            typeid(System::ArgumentException), "Invalid DateTimeKind value.", "kind"},
        {"nullable char beyond one code unit", NullableOf("System.Char"), {0x01, 0xF0, 0x9F, 0x98, 0x80},
            typeid(System::ArgumentException),
            "The output char buffer is too small to contain the decoded characters, encoding 'Unicode (UTF-8)' fallback "
            "'System.Text.DecoderReplacementFallback'.",
            "chars"},
        {"negative sphere radius", Reader("BoundingSphereReader"), Singles({0, 0, 0, -1}), typeid(System::ArgumentException),
            "radius must not be negative", ""},
    };
    for (const FailureCase& failureCase : cases) {
        SCOPED_TRACE(failureCase.label);
        auto& reader = OpenRoot({failureCase.reader}, failureCase.bytes);
        const VraContentTest::Failure failure
            = FailureOf<System::ArgumentException>([&] { reader.InnerReadObjectAny(); });
        ASSERT_NE(failure.type, nullptr);
        EXPECT_EQ(*failure.type, failureCase.type) << failure.type->name();
        // The runtime appends the parameter name to the message.
        EXPECT_EQ(failure.message.rfind(failureCase.message, 0), 0u) << failure.message;
        EXPECT_EQ(failure.paramName, failureCase.paramName);
    }
}

TEST_F(XnbValueReaders, DecimalFailureConsumesAllSixteenBytes)
{
    auto& reader = OpenRoot({Reader("DecimalReader")}, Join({Int32s({1, 0, 0, 0x001D0000}), {0x2A}}));
    EXPECT_THROW(reader.InnerReadObjectAny(), System::ArgumentException);
    EXPECT_EQ(RemainingBytes(), 1);
}

TEST_F(XnbValueReaders, ExistingInstanceOfAnotherTypeIsRefusedBeforeReading)
{
    auto& reader = OpenRoot({Reader("Vector3Reader")}, Singles({1, 2, 3}));
    const auto vector3 = Content::detail::CreateRegisteredReader(Reader("Vector3Reader"));
    const VraContentTest::Failure failure
        = FailureOf<System::ArgumentException>([&] { vector3->ReadUntyped(reader, std::any(5)); });
    EXPECT_EQ(failure.message,
        "Error loading \"hero\". File contains Microsoft.Xna.Framework.Vector3 but trying to load as System.Int32.");

    const auto nullable = Content::detail::CreateRegisteredReader(NullableOf("System.Int32"));
    EXPECT_EQ(FailureOf<System::ArgumentException>([&] { nullable->ReadUntyped(reader, std::any(5)); }).message,
        "Error loading \"hero\". File contains System.Nullable`1[[System.Int32]] but trying to load as System.Int32.");
    EXPECT_EQ(RemainingBytes(), 13);
}

TEST_F(XnbValueReaders, PlainReadersIgnoreAnExistingValue)
{
    auto& reader = OpenRoot({Reader("Vector3Reader")}, Singles({1, 2, 3}));
    const auto vector3 = Content::detail::CreateRegisteredReader(Reader("Vector3Reader"));
    reader.Read7BitEncodedInt();
    EXPECT_EQ(std::any_cast<Xna::Vector3>(vector3->ReadUntyped(reader, std::any(Xna::Vector3(9, 9, 9)))),
        Xna::Vector3(1, 2, 3));
}

}  // namespace

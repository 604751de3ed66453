#include "framework/graphics/VertexDeclaration.h"

#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

using namespace Microsoft::Xna::Framework::Graphics;
using F = VertexElementFormat;
using U = VertexElementUsage;

namespace {

struct Failure {
    std::string type;
    std::string message;
    std::string paramName;
};

template <typename Action>
Failure FailureOf(Action action)
{
    try {
        action();
    } catch (const System::ArgumentOutOfRangeException& e) {
        return {"ArgumentOutOfRangeException", e.getMessageProperty(), e.getParamNameProperty()};
    } catch (const System::ArgumentNullException& e) {
        return {"ArgumentNullException", e.getMessageProperty(), e.getParamNameProperty()};
    } catch (const System::ArgumentException& e) {
        return {"ArgumentException", e.getMessageProperty(), e.getParamNameProperty()};
    } catch (const System::NotSupportedException& e) {
        return {"NotSupportedException", e.getMessageProperty(), ""};
    } catch (const System::ObjectDisposedException& e) {
        return {"ObjectDisposedException", e.getMessageProperty(), ""};
    }
    return {"none", "", ""};
}

TEST(VertexDeclaration, StrideIsDerivedFromTheFurthestElementEnd)
{
    const VertexDeclaration derived{VertexElement(0, F::Vector3, U::Position, 0), VertexElement(12, F::Color, U::Color, 0)};
    EXPECT_EQ(derived.getVertexStrideProperty(), 16);
    EXPECT_EQ(derived.GetVertexElements().size(), 2u);
    EXPECT_EQ(derived.GetVertexElements()[1], VertexElement(12, F::Color, U::Color, 0));

    const VertexDeclaration given(20, {VertexElement(0, F::Vector3, U::Position, 0), VertexElement(12, F::Color, U::Color, 0)});
    EXPECT_EQ(given.getVertexStrideProperty(), 20);

    const VertexDeclaration unordered(std::vector<VertexElement>{
        VertexElement(16, F::Vector2, U::TextureCoordinate, 0), VertexElement(0, F::Vector4, U::Position, 0)});
    EXPECT_EQ(unordered.getVertexStrideProperty(), 24);
}

struct InvalidCase {
    const char* name;
    std::function<void()> construct;
    const char* type;
    const char* message;
};

class InvalidDeclaration : public ::testing::TestWithParam<InvalidCase> {};

TEST_P(InvalidDeclaration, IsRefusedWithTheFirstFailingRule)
{
    const Failure failure = FailureOf(GetParam().construct);
    EXPECT_EQ(failure.type, GetParam().type);
    EXPECT_EQ(failure.message, GetParam().message);
}

const char* const NotAligned = "Invalid VertexDeclaration. Vertex stride and VertexElement.Offset must be multiples of four.";

INSTANTIATE_TEST_SUITE_P(Construction, InvalidDeclaration,
    ::testing::Values(
        InvalidCase{"EmptyListWithStride", [] { VertexDeclaration(16, std::vector<VertexElement>{}); },
            "ArgumentNullException", "This method does not accept null for this parameter. (Parameter 'elements')"},
        InvalidCase{"UnknownFormatDerivesZeroStride",
            [] { VertexDeclaration{VertexElement(0, static_cast<F>(12), U::Position, 0)}; },
            "ArgumentOutOfRangeException", "Specified argument was out of the range of valid values. (Parameter 'vertexStride')"},
        InvalidCase{"StrideNotMultipleOfFour",
            [] { VertexDeclaration(18, {VertexElement(0, F::Single, U::Position, 0)}); }, "ArgumentException", NotAligned},
        // The fit check runs before the alignment check.
        InvalidCase{"ElementPastStride", [] { VertexDeclaration(8, {VertexElement(6, F::Single, U::Position, 0)}); },
            "ArgumentException",
            "Invalid VertexDeclaration. Element Position0 does not fit within the specified vertex stride."},
        InvalidCase{"OffsetNotMultipleOfFour",
            [] { VertexDeclaration(8, {VertexElement(2, F::Single, U::Position, 0)}); }, "ArgumentException", NotAligned},
        InvalidCase{"NegativeOffset",
            [] { VertexDeclaration(8, {VertexElement(-4, F::Single, U::Normal, 1)}); }, "ArgumentException",
            "Invalid VertexDeclaration. Element Normal1 does not fit within the specified vertex stride."},
        InvalidCase{"EndBeyondInt32NeverFits",
            [] { VertexDeclaration(8, {VertexElement(2147483644, F::Vector4, U::Position, 0)}); }, "ArgumentException",
            "Invalid VertexDeclaration. Element Position0 does not fit within the specified vertex stride."},
        InvalidCase{"Overlap",
            [] {
                VertexDeclaration(16, {VertexElement(0, F::Vector4, U::Position, 0),
                                          VertexElement(8, F::Vector2, U::TextureCoordinate, 0)});
            },
            "ArgumentException", "Invalid VertexDeclaration. Elements Position0 and TextureCoordinate0 are overlapping."},
        // The duplicate check comes before the overlap check.
        InvalidCase{"DuplicateThatAlsoOverlaps",
            [] {
                VertexDeclaration(16, {VertexElement(0, F::Vector2, U::TextureCoordinate, 0),
                                          VertexElement(4, F::Vector2, U::TextureCoordinate, 0)});
            },
            "ArgumentException", "Invalid VertexDeclaration. Duplicate element TextureCoordinate0."},
        InvalidCase{"UsageOutOfRange",
            [] { VertexDeclaration(4, {VertexElement(0, F::Single, static_cast<U>(13), 0)}); }, "ArgumentException",
            "Invalid VertexDeclaration. Usage 13 is out of range."},
        InvalidCase{"NegativeUsage",
            [] { VertexDeclaration(4, {VertexElement(0, F::Single, static_cast<U>(-1), 0)}); }, "ArgumentException",
            "Invalid VertexDeclaration. Usage -1 is out of range."}),
    [](const auto& info) { return info.param.name; });

struct ProfileCase {
    const char* name;
    int stride;
    std::vector<VertexElement> elements;
    const char* reachType;
    const char* reachMessage;
    const char* hiDefType;
    const char* hiDefMessage;
};

class ProfileValidation : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(ProfileValidation, ChecksLimitsOfEachProfile)
{
    const ProfileCase& c = GetParam();
    const VertexDeclaration declaration(c.stride, c.elements);
    const Failure reach = FailureOf([&] { declaration.ValidateForProfile(GraphicsProfile::Reach); });
    EXPECT_EQ(reach.type, c.reachType);
    EXPECT_EQ(reach.message, c.reachMessage);
    const Failure hiDef = FailureOf([&] { declaration.ValidateForProfile(GraphicsProfile::HiDef); });
    EXPECT_EQ(hiDef.type, c.hiDefType);
    EXPECT_EQ(hiDef.message, c.hiDefMessage);
}

std::vector<VertexElement> SeventeenElements()
{
    std::vector<VertexElement> elements;
    for (int i = 0; i < 17; ++i) {
        elements.emplace_back(i * 4, F::Single, U::TextureCoordinate, i % 16 + (i / 16) * 0);
    }
    elements.back().Usage = U::Fog;
    return elements;
}

INSTANTIATE_TEST_SUITE_P(Profiles, ProfileValidation,
    ::testing::Values(
        ProfileCase{"Accepted", 16, {VertexElement(0, F::Vector3, U::Position, 0)}, "none", "", "none", ""},
        ProfileCase{"Stride300", 300, {VertexElement(0, F::Vector3, U::Position, 0)}, "NotSupportedException",
            "XNA Framework Reach profile supports a maximum vertex stride of 255.", "NotSupportedException",
            "XNA Framework HiDef profile supports a maximum vertex stride of 255."},
        ProfileCase{"Stride256", 256, {VertexElement(0, F::Vector3, U::Position, 0)}, "NotSupportedException",
            "XNA Framework Reach profile supports a maximum vertex stride of 255.", "NotSupportedException",
            "XNA Framework HiDef profile supports a maximum vertex stride of 255."},
        ProfileCase{"SeventeenElements", 68, SeventeenElements(), "NotSupportedException",
            "XNA Framework Reach profile supports a maximum of 16 simultaneous vertex elements.",
            "NotSupportedException", "XNA Framework HiDef profile supports a maximum of 16 simultaneous vertex elements."},
        ProfileCase{"HalfVector2OnlyOnHiDef", 8, {VertexElement(0, F::HalfVector2, U::Position, 0)},
            "NotSupportedException", "XNA Framework Reach profile does not support VertexElement format HalfVector2.",
            "none", ""},
        ProfileCase{"HalfVector4OnlyOnHiDef", 8, {VertexElement(0, F::HalfVector4, U::Position, 0)},
            "NotSupportedException", "XNA Framework Reach profile does not support VertexElement format HalfVector4.",
            "none", ""},
        ProfileCase{"UnknownFormatOnBoth", 4, {VertexElement(0, static_cast<F>(12), U::Position, 0)},
            "NotSupportedException", "XNA Framework Reach profile does not support VertexElement format 12.",
            "NotSupportedException", "XNA Framework HiDef profile does not support VertexElement format 12."},
        ProfileCase{"UsageIndex16IsAnArgumentError", 8, {VertexElement(0, F::Vector2, U::TextureCoordinate, 16)},
            "ArgumentException", "Invalid VertexDeclaration. Usage TextureCoordinate16 is out of range.",
            "ArgumentException", "Invalid VertexDeclaration. Usage TextureCoordinate16 is out of range."},
        ProfileCase{"NegativeUsageIndex", 8, {VertexElement(0, F::Vector2, U::Color, -1)}, "ArgumentException",
            "Invalid VertexDeclaration. Usage Color-1 is out of range.", "ArgumentException",
            "Invalid VertexDeclaration. Usage Color-1 is out of range."}),
    [](const auto& info) { return info.param.name; });

TEST(VertexDeclaration, CopiesShareNameAndDisposal)
{
    VertexDeclaration original(16, {VertexElement(0, F::Vector4, U::Position, 0)});
    original.setNameProperty("Terrain");
    const VertexDeclaration copy(original);
    EXPECT_EQ(copy.getNameProperty(), "Terrain");
    EXPECT_EQ(copy.ToString(), "Terrain");
    EXPECT_EQ(copy.getVertexStrideProperty(), 16);

    VertexDeclaration assigned{VertexElement(0, F::Single, U::Fog, 0)};
    assigned = original;
    EXPECT_EQ(assigned.getNameProperty(), "Terrain");
    EXPECT_EQ(assigned.GetVertexElements(), original.GetVertexElements());
    assigned = assigned;
    EXPECT_EQ(assigned.getVertexStrideProperty(), 16);

    original.Dispose();
    EXPECT_TRUE(copy.getIsDisposedProperty());
    // Disposal is looked at before any limit.
    const VertexDeclaration tooWide(300, {VertexElement(0, F::HalfVector4, U::Position, 0)});
    VertexDeclaration doomed(tooWide);
    doomed.Dispose();
    EXPECT_EQ(FailureOf([&] { doomed.ValidateForProfile(GraphicsProfile::Reach); }).type, "ObjectDisposedException");
    EXPECT_EQ(FailureOf([&] { copy.ValidateForProfile(GraphicsProfile::HiDef); }).type, "ObjectDisposedException");
    EXPECT_EQ(copy.GetVertexElements().size(), 1u);
}

TEST(VertexDeclaration, UnnamedDeclarationPrintsItsTypeName)
{
    const VertexDeclaration declaration{VertexElement(0, F::Vector3, U::Position, 0)};
    EXPECT_EQ(declaration.ToString(), "Microsoft.Xna.Framework.Graphics.VertexDeclaration");
}

}  // namespace

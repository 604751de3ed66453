#include "framework/graphics/CompiledEffectDescriptionChecks.h"
#include "framework/graphics/Effect.h"
#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/tests/DeviceTestSupport.h"
#include "framework/graphics/tests/EffectTestSupport.h"
#include "runtime/ArgumentException.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using VRA::Internal::Renderers::CompiledEffectDescription;
using VRA::Internal::Renderers::CompiledEffectParameterDescription;
using VRA::Internal::Renderers::CompiledEffectValueDescription;
using VraTest::DescribeParameter;
using VraTest::DescribeTechnique;
using VraTest::RecordingEffectRuntime;

constexpr std::size_t kMiB64 = 64ull * 1024 * 1024;

const char* const kCountMessage = "The compiled effect contains an invalid number of parameters or techniques.";
const char* const kGraphMessage = "The compiled effect parameter graph exceeds VRA's reflection limits.";
const char* const kMetadataMessage = "The compiled effect contains invalid or oversized reflection metadata.";
const char* const kAnnotationMessage = "The compiled effect contains too many reflected annotations.";
const char* const kLayoutMessage = "The compiled effect parameter storage does not match its reflected layout.";
const char* const kStructMessage = "The compiled effect structure storage exceeds VRA's safety limit.";
const char* const kStorageMessage = "The compiled effect parameter storage exceeds VRA's safety limit.";
const char* const kPassGraphMessage = "The compiled effect pass graph exceeds VRA's reflection limits.";
const char* const kPassCountMessage = "The compiled effect contains too many reflected passes.";
const char* const kPassNameMessage = "The compiled effect contains oversized pass metadata.";

CompiledEffectDescription OneTechnique()
{
    CompiledEffectDescription description;
    description.techniques.push_back(DescribeTechnique("T", 1));
    return description;
}

CompiledEffectParameterDescription Float4(std::string name = "v")
{
    return DescribeParameter(std::move(name), EffectParameterClass::Vector, EffectParameterType::Single, 1, 4, 0, 16);
}

CompiledEffectParameterDescription Struct(std::vector<CompiledEffectParameterDescription> members,
                                          std::uint32_t elements, std::size_t bytes)
{
    auto parameter = DescribeParameter("s", EffectParameterClass::Struct, EffectParameterType::Void, 1, 1, elements,
                                       bytes);
    parameter.members = std::move(members);
    return parameter;
}

CompiledEffectValueDescription IntAnnotation()
{
    return {"a", "", 1, 1, 0, static_cast<std::uint32_t>(EffectParameterClass::Scalar),
            static_cast<std::uint32_t>(EffectParameterType::Int32), {}, ""};
}

std::string MessageWithoutParameterName(const System::ArgumentException& e)
{
    const std::string text = e.what();
    const std::string suffix = " (Parameter 'effectCode')";
    if (text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0) {
        return text.substr(0, text.size() - suffix.size());
    }
    return text;
}

// The message a description is refused with, or "" when it passes.
std::string DescriptionRefusal(const CompiledEffectDescription& description)
{
    try {
        VRA::Internal::Graphics::ValidateCompiledEffectDescription(description);
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(e.getParamNameProperty(), "effectCode");
        return MessageWithoutParameterName(e);
    }
    return "";
}

struct LimitCase {
    const char* name;
    std::function<void(CompiledEffectDescription&)> shape;
    const char* refusal;
};

// Nested structures `levels` deep, the innermost one holding a float4.
CompiledEffectParameterDescription Nested(int levels)
{
    CompiledEffectParameterDescription inner = Float4();
    inner.data.clear();
    for (int i = 0; i < levels; ++i) {
        inner = Struct({inner}, 0, 0);
    }
    inner.data.assign(16, 0);
    return inner;
}

// A structure of `count` members of 4 MiB each (float4x4[65536]).
CompiledEffectParameterDescription LargeMembers(int count)
{
    std::vector<CompiledEffectParameterDescription> members(
        count, DescribeParameter("m", EffectParameterClass::Matrix, EffectParameterType::Single, 4, 4, 65536, 0));
    return Struct(std::move(members), 0, 0);
}

// A structure array of 65536 elements whose one member takes `bytes` per element.
CompiledEffectParameterDescription WideStructArray(std::uint32_t memberElements)
{
    return Struct({DescribeParameter("m", EffectParameterClass::Matrix, EffectParameterType::Single, 4, 4,
                                     memberElements, 0)},
                  65536, 0);
}

const LimitCase kLimitCases[] = {
    {"no techniques", [](auto& d) { d.techniques.clear(); }, kCountMessage},
    {"4096 techniques", [](auto& d) { d.techniques.assign(4096, DescribeTechnique("T", 1)); }, ""},
    {"4097 techniques", [](auto& d) { d.techniques.assign(4097, DescribeTechnique("T", 1)); }, kCountMessage},
    {"16384 parameters", [](auto& d) { d.parameters.assign(16384, Float4()); }, ""},
    {"16385 parameters", [](auto& d) { d.parameters.assign(16385, Float4()); }, kCountMessage},
    {"float4 of 12 bytes", [](auto& d) { d.parameters.push_back(Float4()); d.parameters[0].data.resize(12); },
     kLayoutMessage},
    {"texture of one cell",
     [](auto& d) {
         d.parameters.push_back(
             DescribeParameter("t", EffectParameterClass::Object, EffectParameterType::Texture2D, 0, 0, 0, 4));
     },
     ""},
    {"matrix of 5 rows",
     [](auto& d) {
         d.parameters.push_back(
             DescribeParameter("m", EffectParameterClass::Matrix, EffectParameterType::Single, 5, 4, 0, 80));
     },
     kMetadataMessage},
    {"vector of 5 columns", [](auto& d) { d.parameters.push_back(Float4()); d.parameters[0].columns = 5; },
     kMetadataMessage},
    {"65536 elements",
     [](auto& d) {
         d.parameters.push_back(DescribeParameter("f", EffectParameterClass::Scalar, EffectParameterType::Single, 1,
                                                  1, 65536, 16 * 65536));
     },
     ""},
    {"65537 elements",
     [](auto& d) {
         d.parameters.push_back(DescribeParameter("f", EffectParameterClass::Scalar, EffectParameterType::Single, 1,
                                                  1, 65537, 16 * 65537));
     },
     kMetadataMessage},
    {"struct of 2 rows", [](auto& d) { d.parameters.push_back(Struct({Float4()}, 0, 16)); d.parameters[0].rows = 2; },
     kMetadataMessage},
    {"struct of 16777217 columns",
     [](auto& d) { d.parameters.push_back(Struct({Float4()}, 0, 16)); d.parameters[0].columns = 16777217; },
     kMetadataMessage},
    {"struct of no storage", [](auto& d) { d.parameters.push_back(Struct({}, 4, 0)); }, ""},
    {"32 levels deep", [](auto& d) { d.parameters.push_back(Nested(31)); }, ""},
    {"33 levels deep", [](auto& d) { d.parameters.push_back(Nested(32)); }, kGraphMessage},
    // The parameter, its annotations, the technique and its pass share 65536 nodes.
    {"65533 annotations on one parameter",
     [](auto& d) { d.parameters.push_back(Float4()); d.parameters[0].annotations.assign(65533, IntAnnotation()); }, ""},
    {"65534 annotations leave the pass no node",
     [](auto& d) { d.parameters.push_back(Float4()); d.parameters[0].annotations.assign(65534, IntAnnotation()); },
     kPassCountMessage},
    {"65535 annotations leave the technique no node",
     [](auto& d) { d.parameters.push_back(Float4()); d.parameters[0].annotations.assign(65535, IntAnnotation()); },
     kPassGraphMessage},
    {"65536 annotations on one parameter",
     [](auto& d) { d.parameters.push_back(Float4()); d.parameters[0].annotations.assign(65536, IntAnnotation()); },
     kAnnotationMessage},
    {"members of 64 MiB in all", [](auto& d) { d.parameters.push_back(LargeMembers(16)); }, kLayoutMessage},
    {"members past 64 MiB", [](auto& d) { d.parameters.push_back(LargeMembers(17)); }, kStructMessage},
    {"struct array of 64 MiB", [](auto& d) { d.parameters.push_back(WideStructArray(16)); }, kLayoutMessage},
    {"struct array past 64 MiB", [](auto& d) { d.parameters.push_back(WideStructArray(17)); }, kStorageMessage},
    {"technique without passes", [](auto& d) { d.techniques[0].passes.clear(); }, kPassGraphMessage},
    {"65535 passes", [](auto& d) { d.techniques[0] = DescribeTechnique("T", 65535); }, ""},
    {"65536 passes", [](auto& d) { d.techniques[0] = DescribeTechnique("T", 65536); }, kPassCountMessage},
    // One parameter, 32768 annotations and one technique leave room for 32766 passes.
    {"passes filling the node budget shared with annotations",
     [](auto& d) {
         d.parameters.push_back(Float4());
         d.parameters[0].annotations.assign(32768, IntAnnotation());
         d.techniques[0] = DescribeTechnique("T", 32766);
     },
     ""},
    {"passes past the node budget shared with annotations",
     [](auto& d) {
         d.parameters.push_back(Float4());
         d.parameters[0].annotations.assign(32768, IntAnnotation());
         d.techniques[0] = DescribeTechnique("T", 32767);
     },
     kPassCountMessage},
};

TEST(CompiledEffectLimits, EachBoundAcceptsItsLimitAndRefusesOneMore)
{
    for (const LimitCase& limit : kLimitCases) {
        CompiledEffectDescription description = OneTechnique();
        limit.shape(description);
        EXPECT_EQ(DescriptionRefusal(description), limit.refusal) << limit.name;
    }
}

TEST(CompiledEffectLimits, TextAndValueBytesStopAt64MiB)
{
    struct TextCase {
        const char* name;
        std::function<std::string&(CompiledEffectDescription&)> field;
        const char* refusal;
    };
    const TextCase cases[] = {
        {"parameter name", [](auto& d) -> std::string& { return d.parameters[0].name; }, kMetadataMessage},
        {"annotation text", [](auto& d) -> std::string& { return d.parameters[0].annotations[0].stringValue; },
         kMetadataMessage},
        {"technique name", [](auto& d) -> std::string& { return d.techniques[0].name; }, kPassGraphMessage},
        {"pass name", [](auto& d) -> std::string& { return d.techniques[0].passes[0].name; }, kPassNameMessage},
    };
    for (const TextCase& c : cases) {
        CompiledEffectDescription description = OneTechnique();
        description.parameters.push_back(Float4());
        description.parameters[0].annotations.push_back(IntAnnotation());
        std::string& text = c.field(description);
        text.assign(kMiB64, 'x');
        EXPECT_EQ(DescriptionRefusal(description), "") << c.name;
        text.push_back('x');
        EXPECT_EQ(DescriptionRefusal(description), c.refusal) << c.name;
    }

    // Annotation data follows no layout, so only the budget bounds it.
    CompiledEffectDescription values = OneTechnique();
    values.parameters.push_back(Float4());
    values.parameters[0].annotations.push_back(IntAnnotation());
    values.parameters[0].annotations[0].data.assign(kMiB64 - 16, 0);
    EXPECT_EQ(DescriptionRefusal(values), "");
    values.parameters[0].annotations[0].data.push_back(0);
    EXPECT_EQ(DescriptionRefusal(values), kMetadataMessage);
}

class CompiledGraphFixture : public VraTest::DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        device = MakeDevice();
    }

    std::unique_ptr<Effect> Build(CompiledEffectDescription description)
    {
        auto runtime = std::make_unique<RecordingEffectRuntime>(std::move(description));
        runtimePtr = runtime.get();
        return std::make_unique<Effect>(*device, std::move(runtime), nullptr);
    }

    std::unique_ptr<GraphicsDevice> device;
    RecordingEffectRuntime* runtimePtr = nullptr;
};

TEST_F(CompiledGraphFixture, RefusedDescriptionFailsTheConstructor)
{
    CompiledEffectDescription description = OneTechnique();
    description.parameters.push_back(Float4());
    description.parameters.push_back(Float4());
    description.parameters[1].data.resize(12);
    try {
        Effect effect(*device, std::make_unique<RecordingEffectRuntime>(description), nullptr);
        FAIL() << "a float4 of 12 bytes was accepted";
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(MessageWithoutParameterName(e), kLayoutMessage);
        EXPECT_EQ(e.getParamNameProperty(), "effectCode");
    }
}

TEST_F(CompiledGraphFixture, FirstTechniqueIsCurrentEvenWhenALaterOneIsNamedDefault)
{
    CompiledEffectDescription description;
    description.techniques.push_back(DescribeTechnique("Glow", 1));
    description.techniques.push_back(DescribeTechnique("Default", 1));
    auto effect = Build(std::move(description));
    EXPECT_EQ(effect->getCurrentTechniqueProperty(), effect->getTechniquesProperty()[0]);
    EXPECT_EQ(runtimePtr->techniqueCalls, std::vector<unsigned>{0});
}

TEST_F(CompiledGraphFixture, ObjectsAndStructMembersTakeTheirReflectedSlices)
{
    CompiledEffectDescription description = OneTechnique();
    description.parameters.push_back(
        DescribeParameter("Map", EffectParameterClass::Object, EffectParameterType::Texture2D, 0, 0, 0, 4));
    description.parameters.push_back(
        Struct({DescribeParameter("Power", EffectParameterClass::Scalar, EffectParameterType::Single, 1, 1, 0, 0),
                DescribeParameter("Colour", EffectParameterClass::Vector, EffectParameterType::Single, 1, 4, 0, 0)},
               0, 32));
    auto effect = Build(std::move(description));

    EXPECT_EQ(effect->getParametersProperty()["Map"]->GetRawValueSizeInternal(), 4u);
    const EffectParameter* light = effect->getParametersProperty()["s"];
    const EffectParameter* power = light->getStructureMembersProperty()["Power"];
    const EffectParameter* colour = light->getStructureMembersProperty()["Colour"];
    EXPECT_EQ(power->GetRawValueInternal(), light->GetRawValueInternal());
    EXPECT_EQ(colour->GetRawValueInternal(), light->GetRawValueInternal() + 16);
    EXPECT_EQ(colour->GetRawValueSizeInternal(), 16u);
}

// Distinct lanes of a description: value k (from 1) in each used lane, zero in
// the unused lanes of a register.
std::vector<std::uint8_t> RegisterBytes(int registers, int usedLanes)
{
    std::vector<std::uint8_t> bytes(16 * static_cast<std::size_t>(registers), 0);
    float next = 1.0f;
    for (int r = 0; r < registers; ++r) {
        for (int lane = 0; lane < usedLanes; ++lane) {
            std::memcpy(bytes.data() + 16 * r + 4 * lane, &next, sizeof next);
            next += 1.0f;
        }
    }
    return bytes;
}

struct RoundTripCase {
    const char* name;
    CompiledEffectParameterDescription parameter;
    // Reads the value through a typed getter of the first effect and writes
    // it through the matching setter of the second.
    std::function<void(const EffectParameter&, EffectParameter&)> carry;
};

TEST_F(CompiledGraphFixture, DescribedValuesReadBackAndReachTheRuntimeInTheDescribedLayout)
{
    auto shaped = [](EffectParameterClass c, EffectParameterType t, std::uint32_t rows, std::uint32_t columns,
                     std::uint32_t elements, int usedLanes) {
        const int registers = static_cast<int>(std::max(rows, 1u) * std::max(elements, 1u));
        auto parameter = DescribeParameter("p", c, t, rows, columns, elements, 0, 5);
        parameter.data = RegisterBytes(registers, usedLanes);
        return parameter;
    };
    const auto single = EffectParameterType::Single;
    std::vector<RoundTripCase> cases = {
        {"float", shaped(EffectParameterClass::Scalar, single, 1, 1, 0, 1),
         [](const EffectParameter& from, EffectParameter& to) { to.SetValue(from.GetValueSingle()); }},
        {"float3", shaped(EffectParameterClass::Vector, single, 1, 3, 0, 3),
         [](const EffectParameter& from, EffectParameter& to) { to.SetValue(from.GetValueVector3()); }},
        {"float4x4", shaped(EffectParameterClass::Matrix, single, 4, 4, 0, 4),
         [](const EffectParameter& from, EffectParameter& to) { to.SetValue(from.GetValueMatrix()); }},
        {"float4x3", shaped(EffectParameterClass::Matrix, single, 4, 3, 0, 3),
         [](const EffectParameter& from, EffectParameter& to) { to.SetValue(from.GetValueMatrix()); }},
        {"float[3]", shaped(EffectParameterClass::Scalar, single, 1, 1, 3, 1),
         [](const EffectParameter& from, EffectParameter& to) { to.SetValue(from.GetValueSingleArray(3)); }},
        {"float2[2]", shaped(EffectParameterClass::Vector, single, 1, 2, 2, 2),
         [](const EffectParameter& from, EffectParameter& to) { to.SetValue(from.GetValueVector2Array(2)); }},
        {"float4x4[2]", shaped(EffectParameterClass::Matrix, single, 4, 4, 2, 4),
         [](const EffectParameter& from, EffectParameter& to) { to.SetValue(from.GetValueMatrixArray(2)); }},
    };
    for (RoundTripCase& c : cases) {
        CompiledEffectDescription described = OneTechnique();
        described.parameters.push_back(c.parameter);
        auto source = Build(described);
        CompiledEffectDescription blank = described;
        std::fill(blank.parameters[0].data.begin(), blank.parameters[0].data.end(), 0);
        auto target = Build(blank);

        c.carry(*source->getParametersProperty()[0], *target->getParametersProperty()[0]);
        target->Apply();
        ASSERT_EQ(runtimePtr->valueCalls.size(), 1u) << c.name;
        EXPECT_EQ(runtimePtr->valueCalls[0].index, 5u) << c.name;
        EXPECT_EQ(runtimePtr->valueCalls[0].bytes, c.parameter.data) << c.name;
    }
}

TEST_F(CompiledGraphFixture, DescribedFloatsLandInTheirLanes)
{
    CompiledEffectDescription description = OneTechnique();
    description.parameters.push_back(
        DescribeParameter("Colour", EffectParameterClass::Vector, EffectParameterType::Single, 1, 3, 0, 0));
    description.parameters[0].data = RegisterBytes(1, 3);
    description.parameters.push_back(
        DescribeParameter("Weights", EffectParameterClass::Scalar, EffectParameterType::Single, 1, 1, 2, 0));
    description.parameters[1].data = RegisterBytes(2, 1);
    auto effect = Build(std::move(description));

    EXPECT_EQ(effect->getParametersProperty()["Colour"]->GetValueVector3(), Vector3(1, 2, 3));
    EXPECT_EQ(effect->getParametersProperty()["Weights"]->GetValueSingleArray(2), (std::vector<float>{1, 2}));
    EXPECT_EQ(effect->getParametersProperty()["Weights"]->getElementsProperty()[1]->GetValueSingle(), 2.0f);
}

TEST_F(CompiledGraphFixture, AMemberWriteSendsItsWholeTopLevelParameterOnce)
{
    CompiledEffectDescription description = OneTechnique();
    auto light = Struct(
        {DescribeParameter("Power", EffectParameterClass::Scalar, EffectParameterType::Single, 1, 1, 0, 0),
         DescribeParameter("Colour", EffectParameterClass::Vector, EffectParameterType::Single, 1, 3, 0, 0)},
        0, 32);
    light.nativeIndex = 9;
    description.parameters.push_back(light);
    auto effect = Build(std::move(description));

    effect->getParametersProperty()["s"]->getStructureMembersProperty()["Colour"]->SetValue(Vector3(4, 5, 6));
    effect->Apply();
    ASSERT_EQ(runtimePtr->valueCalls.size(), 1u);
    EXPECT_EQ(runtimePtr->valueCalls[0].index, 9u);
    ASSERT_EQ(runtimePtr->valueCalls[0].bytes.size(), 32u);
    float sent[8] = {};
    std::memcpy(sent, runtimePtr->valueCalls[0].bytes.data(), sizeof sent);
    EXPECT_EQ(std::vector<float>(sent, sent + 8), (std::vector<float>{0, 0, 0, 0, 4, 5, 6, 0}));
}

}  // namespace

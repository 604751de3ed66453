#include "framework/renderers/opengl/StreamAttributes.h"
#include "framework/renderers/opengl/VudoZIIndexBufferRenderer.h"
#include "framework/renderers/opengl/VudoZIIndexedDraw.h"
#include "framework/renderers/opengl/VudoZIVertexBufferRenderer.h"

#include "framework/graphics/VertexDeclaration.h"
#include "framework/renderers/opengl/testsupport/RecordingGl.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Graphics::SetDataOptions;
using Microsoft::Xna::Framework::Graphics::VertexDeclaration;
using Microsoft::Xna::Framework::Graphics::VertexElement;
using Microsoft::Xna::Framework::Graphics::VertexElementFormat;
using Microsoft::Xna::Framework::Graphics::VertexElementUsage;
using VRA::Internal::Renderers::GpuDrawParams;
using VRA::Internal::Renderers::VudoZI::ConfigureDeclarationAttributes;
using VRA::Internal::Renderers::VudoZI::ConfigureMultiStreamAttributes;
using VRA::Internal::Renderers::VudoZI::GlProfile;
using VRA::Internal::Renderers::VudoZI::VudoZIIndexBufferRenderer;
using VRA::Internal::Renderers::VudoZI::VudoZIIndexedDraw;
using VRA::Internal::Renderers::VudoZI::VudoZIVertexBufferRenderer;
using VraTest::CallsNamed;
using VraTest::CountOf;
using VraTest::GlCall;
using VraTest::Recorded;

constexpr double kArrayBuffer = 0x8892;
constexpr double kElementBuffer = 0x8893;
constexpr double kDynamicDraw = 0x88E8;
constexpr double kStaticDraw = 0x88E4;
constexpr double kStreamDraw = 0x88E0;
constexpr double kFloat = 0x1406;
constexpr double kUnsignedByte = 0x1401;
constexpr double kUnsignedShort = 0x1403;
constexpr double kUnsignedInt = 0x1405;

void Record(const char* name, std::vector<double> args)
{
    Recorded().calls.push_back({name, std::move(args)});
}

void METAGL_APIENTRY RecordBufferData(metagl::GLenum target, metagl::GLsizeiptr size, const void* data, metagl::GLenum usage)
{
    Record("glBufferData", {double(target), double(size), data == nullptr ? 0.0 : 1.0, double(usage)});
}
void METAGL_APIENTRY RecordGenVertexArrays(metagl::GLint n, metagl::GLuint* names)
{
    for (metagl::GLint i = 0; i < n; ++i) {
        names[i] = Recorded().nextName++;
    }
    Record("glGenVertexArrays", {double(n)});
}
void METAGL_APIENTRY RecordBindVertexArray(metagl::GLuint name) { Record("glBindVertexArray", {double(name)}); }
void METAGL_APIENTRY RecordEnableAttribute(metagl::GLuint index) { Record("glEnableVertexAttribArray", {double(index)}); }
void METAGL_APIENTRY RecordAttributePointer(
    metagl::GLuint index, metagl::GLint size, metagl::GLenum type, metagl::GLboolean normalized, metagl::GLint stride, const void* pointer)
{
    Record("glVertexAttribPointer", {double(index), double(size), double(type), double(normalized), double(stride),
                                        double(reinterpret_cast<std::uintptr_t>(pointer))});
}
void METAGL_APIENTRY RecordAttributeDivisor(metagl::GLuint index, metagl::GLuint divisor)
{
    Record("glVertexAttribDivisor", {double(index), double(divisor)});
}
void METAGL_APIENTRY RecordDrawElements(metagl::GLenum mode, metagl::GLint count, metagl::GLenum type, const void* offset)
{
    Record("glDrawElements", {double(mode), double(count), double(type), double(reinterpret_cast<std::uintptr_t>(offset))});
}
void METAGL_APIENTRY RecordDrawElementsBaseVertex(
    metagl::GLenum mode, metagl::GLint count, metagl::GLenum type, const void* offset, metagl::GLint baseVertex)
{
    Record("glDrawElementsBaseVertex", {double(mode), double(count), double(type),
                                           double(reinterpret_cast<std::uintptr_t>(offset)), double(baseVertex)});
}

template <typename Function>
metagl::GlProcedure AsProcedure(Function* function)
{
    return reinterpret_cast<metagl::GlProcedure>(function);
}

// Buffers on a recording context, with the buffer and vertex-array calls seen too.
class BufferRendererTest : public VraTest::RecordingGlTest {
protected:
    BufferRendererTest()
    {
        fake.Override("glBufferData", AsProcedure(&RecordBufferData));
        fake.Override("glGenVertexArrays", AsProcedure(&RecordGenVertexArrays));
        fake.Override("glBindVertexArray", AsProcedure(&RecordBindVertexArray));
        fake.Override("glEnableVertexAttribArray", AsProcedure(&RecordEnableAttribute));
        fake.Override("glVertexAttribPointer", AsProcedure(&RecordAttributePointer));
        fake.Override("glVertexAttribDivisor", AsProcedure(&RecordAttributeDivisor));
        fake.Override("glDrawElements", AsProcedure(&RecordDrawElements));
        fake.Override("glDrawElementsBaseVertex", AsProcedure(&RecordDrawElementsBaseVertex));
        Load();
    }

    std::unique_ptr<VudoZIVertexBufferRenderer> MakeVertices(int capacity)
    {
        auto buffer = std::make_unique<VudoZIVertexBufferRenderer>(capacity, registry, counter);
        ClearCalls();
        return buffer;
    }

    // (size, has data, usage) of each glBufferData and (offset, size) of each glBufferSubData.
    static std::vector<std::vector<double>> StoreCalls()
    {
        std::vector<std::vector<double>> result;
        for (const GlCall& call : CallsNamed({"glBufferData", "glBufferSubData"})) {
            if (call.name == "glBufferData") {
                result.push_back({call.args[1], call.args[2], call.args[3]});
            } else {
                result.push_back({call.args[1], call.args[2]});
            }
        }
        return result;
    }

    std::shared_ptr<vudozi::ResourceRegistry> registry = std::make_shared<vudozi::ResourceRegistry>();
    std::shared_ptr<std::uint64_t> counter = std::make_shared<std::uint64_t>(0);
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(4096, 7);
};

TEST_F(BufferRendererTest, VertexStoresKeepRoomForTheWholeCapacity)
{
    struct UploadCase {
        const char* name;
        int capacity;
        std::vector<SetDataOptions> uploads;
        int vertices;
        std::vector<std::vector<double>> expected;
    };
    const std::vector<UploadCase> cases{
        {"fewer than capacity", 100, {SetDataOptions::None}, 10, {{3200, 0, kDynamicDraw}, {0, 320}}},
        {"whole capacity", 10, {SetDataOptions::None}, 10, {{320, 1, kDynamicDraw}}},
        {"first NoOverwrite allocates", 100, {SetDataOptions::NoOverwrite}, 10,
            {{3200, 0, kDynamicDraw}, {0, 320}}},
        {"later NoOverwrite writes in place", 100, {SetDataOptions::None, SetDataOptions::NoOverwrite}, 10,
            {{3200, 0, kDynamicDraw}, {0, 320}, {0, 320}}},
        {"Discard reallocates the capacity", 100, {SetDataOptions::None, SetDataOptions::Discard}, 10,
            {{3200, 0, kDynamicDraw}, {0, 320}, {3200, 0, kDynamicDraw}, {0, 320}}},
        {"Discard at capacity 0 takes the data's size", 0, {SetDataOptions::Discard}, 10,
            {{320, 0, kDynamicDraw}, {0, 320}}},
    };
    for (const UploadCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto buffer = MakeVertices(c.capacity);
        for (const SetDataOptions options : c.uploads) {
            buffer->SetDataWithOptions(bytes.data(), c.vertices, 32, options);
        }
        EXPECT_EQ(StoreCalls(), c.expected);
        for (const GlCall& call : CallsNamed({"glBufferData", "glBufferSubData"})) {
            EXPECT_EQ(call.args[0], kArrayBuffer);
        }
        EXPECT_EQ(buffer->GetVertexCount(), c.vertices);
        EXPECT_EQ(buffer->CpuCopy().size(), static_cast<std::size_t>(c.vertices) * 32);
    }
}

TEST_F(BufferRendererTest, RecoveredVertexStoreTakesALargerInPlaceUpload)
{
    auto buffer = MakeVertices(100);
    buffer->SetData(bytes.data(), 10, 32);
    registry->OnContextLost();
    registry->OnContextRestored();
    ClearCalls();
    buffer->SetDataWithOptions(bytes.data(), 50, 32, SetDataOptions::NoOverwrite);
    EXPECT_EQ(StoreCalls(), (std::vector<std::vector<double>>{{0, 1600}}));

    // Re-specified at the capacity, not at the 320 bytes of the copy.
    ClearCalls();
    registry->OnContextLost();
    registry->OnContextRestored();
    EXPECT_EQ(StoreCalls(), (std::vector<std::vector<double>>{{3200, 0, kDynamicDraw}, {0, 1600}}));
}

TEST_F(BufferRendererTest, InPlaceUploadPastTheStoreSpecifiesItAnew)
{
    // A stride change makes the earlier store too small for the new data.
    auto buffer = MakeVertices(4);
    buffer->SetData(bytes.data(), 4, 16);
    ClearCalls();
    buffer->SetDataWithOptions(bytes.data(), 4, 32, SetDataOptions::NoOverwrite);
    EXPECT_EQ(StoreCalls(), (std::vector<std::vector<double>>{{128, 1, kDynamicDraw}}));

    VudoZIIndexBufferRenderer indices(6, false, registry);
    indices.SetData16(bytes.data(), 3);
    ClearCalls();
    indices.SetData16WithOptions(bytes.data(), 6, SetDataOptions::NoOverwrite);
    EXPECT_EQ(StoreCalls(), (std::vector<std::vector<double>>{{12, 1, kDynamicDraw}}));
}

TEST_F(BufferRendererTest, IndexUploadsDecideNoOverwriteOnAnEarlierStore)
{
    VudoZIIndexBufferRenderer indices(8, true, registry);
    ClearCalls();
    indices.SetData32WithOptions(bytes.data(), 4, SetDataOptions::NoOverwrite);
    indices.SetData32WithOptions(bytes.data(), 4, SetDataOptions::NoOverwrite);
    indices.SetData32WithOptions(bytes.data(), 2, SetDataOptions::Discard);
    indices.SetData32(bytes.data(), 3);
    EXPECT_EQ(StoreCalls(), (std::vector<std::vector<double>>{
                                {16, 1, kDynamicDraw}, {0, 16}, {32, 0, kDynamicDraw}, {0, 8}, {12, 1, kStaticDraw}}));
    for (const GlCall& call : CallsNamed({"glBindBuffer"})) {
        EXPECT_EQ(call.args[0], kElementBuffer);
    }
    EXPECT_EQ(indices.GetIndexCount(), 3);
    EXPECT_TRUE(indices.IsThirtyTwoBit());

    registry->OnContextLost();
    ClearCalls();
    registry->OnContextRestored();
    EXPECT_EQ(StoreCalls(), (std::vector<std::vector<double>>{{12, 1, kStaticDraw}}));
}

TEST_F(BufferRendererTest, WithoutRegistryNothingIsKeptOrRecreated)
{
    auto buffer = MakeVertices(4);
    VudoZIIndexBufferRenderer indices(4, false, registry);
    registry.reset();
    buffer->SetData(bytes.data(), 4, 16);
    indices.SetData16(bytes.data(), 4);
    EXPECT_TRUE(buffer->CpuCopy().empty());
    EXPECT_TRUE(indices.CpuCopy().empty());
    // No copy, so every NoOverwrite index upload specifies the store.
    ClearCalls();
    indices.SetData16WithOptions(bytes.data(), 4, SetDataOptions::NoOverwrite);
    EXPECT_EQ(CountOf("glBufferData"), 1u);
}

TEST_F(BufferRendererTest, StockLayoutsFollowTheStride)
{
    auto buffer = MakeVertices(1);
    buffer->SetData(bytes.data(), 1, 52);
    const auto pointers = CallsNamed({"glVertexAttribPointer"});
    ASSERT_EQ(pointers.size(), 5u);
    EXPECT_EQ(pointers[4].args, (std::vector<double>{4, 4, kUnsignedByte, 0, 52, 48}));
    EXPECT_EQ(pointers[3].args, (std::vector<double>{3, 4, kFloat, 0, 52, 32}));
    EXPECT_EQ(buffer->GetLayoutState(), VudoZIVertexBufferRenderer::LayoutOwn);
    EXPECT_EQ(*counter, 1u);

    ClearCalls();
    buffer->SetData(bytes.data(), 1, 80);
    const auto colour = CallsNamed({"glVertexAttribPointer"}).back();
    EXPECT_EQ(colour.args, (std::vector<double>{7, 4, kUnsignedByte, 1, 80, 76}));
}

TEST_F(BufferRendererTest, RefusedLayoutsLeaveTheArrayUnboundAndStale)
{
    struct RefusedCase {
        const char* name;
        std::vector<VertexElement> elements;
        std::string message;
    };
    const std::vector<RefusedCase> cases{
        {"stride without stock layout", {}, "unsupported vertex stride 36 without a VertexDeclaration"},
        {"unknown element format",
            {VertexElement(0, VertexElementFormat::Vector3, VertexElementUsage::Position, 0),
                VertexElement(12, static_cast<VertexElementFormat>(12), VertexElementUsage::Color, 0)},
            "unknown VertexElementFormat"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto buffer = MakeVertices(2);
        if (!c.elements.empty()) {
            buffer->SetVertexDeclaration(VertexDeclaration(36, c.elements));
        }
        try {
            buffer->SetData(bytes.data(), 2, 36);
            ADD_FAILURE() << "no exception";
        } catch (const System::NotSupportedException& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        EXPECT_EQ(buffer->GetLayoutState(), VudoZIVertexBufferRenderer::LayoutStale);
        EXPECT_EQ(CallsNamed({"glBindVertexArray"}).back().args, std::vector<double>{0});
        // The bytes were stored before the layout was refused.
        EXPECT_EQ(buffer->CpuCopy().size(), 72u);
    }
}

TEST_F(BufferRendererTest, RefusedLayoutDoesNotStopTheRecoveryOfLaterResources)
{
    auto refused = MakeVertices(2);
    EXPECT_THROW(refused->SetData(bytes.data(), 2, 36), System::NotSupportedException);
    VudoZIIndexBufferRenderer indices(3, false, registry);
    indices.SetData16(bytes.data(), 3);
    registry->OnContextLost();
    ClearCalls();
    EXPECT_NO_THROW(registry->OnContextRestored());
    EXPECT_TRUE(indices.GlBuffer().is_created());
    EXPECT_EQ(refused->GetLayoutState(), VudoZIVertexBufferRenderer::LayoutStale);
}

TEST_F(BufferRendererTest, RecoveryGivesNewObjectsAndANewGeneration)
{
    auto uploaded = MakeVertices(3);
    uploaded->SetData(bytes.data(), 3, 16);
    auto empty = MakeVertices(3);
    const std::uint64_t before = uploaded->LayoutGeneration();
    registry->OnContextLost();
    EXPECT_EQ(uploaded->LayoutGeneration(), 0u);
    EXPECT_FALSE(uploaded->GlBuffer().is_created());
    ClearCalls();
    registry->OnContextRestored();
    EXPECT_GT(uploaded->LayoutGeneration(), before);
    EXPECT_NE(empty->LayoutGeneration(), uploaded->LayoutGeneration());
    EXPECT_EQ(uploaded->GetLayoutState(), VudoZIVertexBufferRenderer::LayoutOwn);
    // The never-uploaded buffer gets its objects back, but no data and no layout.
    EXPECT_TRUE(empty->GlBuffer().is_created());
    EXPECT_EQ(empty->GetLayoutState(), VudoZIVertexBufferRenderer::LayoutStale);
    EXPECT_EQ(CountOf("glBufferData"), 1u);
    EXPECT_EQ(CountOf("glGenVertexArrays"), 2u);
}

VertexDeclaration DeclarationOf(int elements)
{
    std::vector<VertexElement> list;
    for (int i = 0; i < elements; ++i) {
        list.emplace_back(4 * i, VertexElementFormat::Single, VertexElementUsage::TextureCoordinate, i);
    }
    return VertexDeclaration(4 * elements, list);
}

TEST_F(BufferRendererTest, StreamsTakeConsecutiveAttributes)
{
    auto first = MakeVertices(8);
    auto second = MakeVertices(8);
    first->SetVertexDeclaration(DeclarationOf(4));
    second->SetVertexDeclaration(DeclarationOf(3));
    first->SetData(bytes.data(), 8, 16);
    second->SetData(bytes.data(), 8, 12);
    GpuDrawParams params;
    params.streamCount = 2;
    params.streams[0].vertexBuffer = first.get();
    params.streams[1].vertexBuffer = second.get();
    params.streams[1].vertexOffset = 2;
    ClearCalls();
    ASSERT_TRUE(ConfigureMultiStreamAttributes(first->GlVertexArray(), params));
    std::vector<std::vector<double>> pointers;
    for (const GlCall& call : CallsNamed({"glVertexAttribPointer"})) {
        pointers.push_back({call.args[0], call.args[4], call.args[5]});
    }
    // The first stream at offset 0 is the array's own layout already.
    EXPECT_EQ(pointers, (std::vector<std::vector<double>>{{4, 12, 24}, {5, 12, 28}, {6, 12, 32}}));

    const auto undeclared = MakeVertices(1);
    params.streams[1].vertexBuffer = undeclared.get();
    EXPECT_FALSE(ConfigureMultiStreamAttributes(first->GlVertexArray(), params));
}

TEST_F(BufferRendererTest, DeclarationAttributesStayWithinSixteen)
{
    auto buffer = MakeVertices(2);
    buffer->SetVertexDeclaration(DeclarationOf(3));
    buffer->SetData(bytes.data(), 2, 12);
    const char* message = "VudoZI instanced drawing requires a complete vertex declaration within the 16-attribute XNA profile limit.";
    for (const auto& [first, count] : {std::pair<unsigned, std::uint64_t>{0, 4}, {14, 3}}) {
        try {
            ConfigureDeclarationAttributes(buffer->GlVertexArray(), *buffer, first, 0, 1, count);
            ADD_FAILURE() << first << " " << count;
        } catch (const System::InvalidOperationException& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
    ClearCalls();
    ConfigureDeclarationAttributes(buffer->GlVertexArray(), *buffer, 13, 1, 2, 3);
    EXPECT_EQ(CallsNamed({"glVertexAttribDivisor"}).back().args, (std::vector<double>{15, 2}));
    EXPECT_EQ(CallsNamed({"glVertexAttribPointer"}).front().args, (std::vector<double>{13, 1, kFloat, 0, 12, 12}));
}

class IndexedDrawTest : public BufferRendererTest {
protected:
    IndexedDrawTest()
    {
        const std::vector<std::uint16_t> values{10, 11, 12, 5, 7};
        indices.SetData16(values.data(), static_cast<int>(values.size()));
        ClearCalls();
    }

    VudoZIIndexBufferRenderer indices{5, false, registry};
    VudoZIIndexedDraw draw;
};

TEST_F(IndexedDrawTest, EachProfileAppliesAPositiveBaseVertexItsOwnWay)
{
    VudoZIIndexedDraw::Call call;
    call.indexCount = 3;
    call.byteOffset = reinterpret_cast<const void*>(std::uintptr_t{2});
    call.startIndex = 1;
    call.baseVertex = 1000;

    draw.Draw(indices, call, GlProfile::OpenGL33Core, true);
    EXPECT_EQ(CallsNamed({"glDrawElements", "glDrawElementsBaseVertex"}),
        (std::vector<GlCall>{{"glDrawElementsBaseVertex", {4, 3, kUnsignedShort, 2, 1000}}}));

    ClearCalls();
    draw.Draw(indices, call, GlProfile::OpenGLES30, false);
    EXPECT_EQ(CallsNamed({"glDrawElements", "glDrawElementsBaseVertex", "glBufferData"}),
        (std::vector<GlCall>{{"glBufferData", {kElementBuffer, 12, 1, kStreamDraw}},
            {"glDrawElements", {4, 3, kUnsignedInt, 0}}}));
}

TEST_F(IndexedDrawTest, IndicesPastTheBufferRefuseTheDraw)
{
    struct OutsideCase {
        int startIndex;
        int count;
        int baseVertex;
        bool gpuBaseVertex;
    };
    for (const OutsideCase& c : {OutsideCase{4, 2, -1, true}, OutsideCase{6, 1, -1, true}, OutsideCase{0, 6, 3, false},
             OutsideCase{-1, 2, -1, true}}) {
        SCOPED_TRACE(c.startIndex);
        ClearCalls();
        VudoZIIndexedDraw::Call call;
        call.indexCount = c.count;
        call.startIndex = c.startIndex;
        call.baseVertex = c.baseVertex;
        EXPECT_THROW(draw.Draw(indices, call, GlProfile::OpenGLES30, c.gpuBaseVertex), System::InvalidOperationException);
        EXPECT_EQ(CountOf("glDrawElements"), 0u);
    }
    EXPECT_THROW(draw.BindNegativeBaseVertexIndices(indices, 0, 1, 0), System::InvalidOperationException);
}

}  // namespace

#include "framework/graphics/tests/DeviceTestSupport.h"

#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"

namespace {

using namespace Microsoft::Xna::Framework::Graphics;

class UserArrayRangeTests : public VraTest::DeviceFixture {
protected:
    // The parameter a refused call names, or "" when it passes.
    template <typename F>
    static std::string RefusedParameter(F&& call)
    {
        try {
            call();
        } catch (const System::ArgumentException& error) {
            return error.getParamNameProperty();
        }
        return "";
    }
};

TEST_F(UserArrayRangeTests, VertexArrayMustHoldTheWholeRun)
{
    auto device = MakeDevice();
    EXPECT_EQ(device->CheckUserVertexArrayRange(6, 0, PrimitiveType::TriangleList, 2), 6);
    EXPECT_EQ(RefusedParameter([&] { device->CheckUserVertexArrayRange(5, 0, PrimitiveType::TriangleList, 2); }),
              "primitiveCount");
    EXPECT_EQ(RefusedParameter([&] { device->CheckUserVertexArrayRange(6, 6, PrimitiveType::PointListEXT, 1); }),
              "vertexOffset");
    EXPECT_EQ(RefusedParameter([&] { device->CheckUserVertexArrayRange(6, 0, PrimitiveType::PointListEXT, 0); }),
              "primitiveCount");
    device->Dispose();
    EXPECT_THROW(device->CheckUserVertexArrayRange(6, 0, PrimitiveType::TriangleList, 2), System::ObjectDisposedException);
}

TEST_F(UserArrayRangeTests, IndexedArraysAreCheckedInOrder)
{
    auto device = MakeDevice();
    const auto check = [&](std::uint64_t vertices, int vertexOffset, int numVertices, std::uint64_t indices,
                           int indexOffset) {
        return device->CheckUserIndexedArrayRanges(vertices, vertexOffset, numVertices, indices, indexOffset,
                                                   PrimitiveType::TriangleList, 1, 2);
    };
    EXPECT_EQ(check(4, 1, 3, 3, 0), 3);
    EXPECT_THROW(check(0, 0, 3, 3, 0), System::ArgumentNullException);
    EXPECT_EQ(RefusedParameter([&] { check(4, 0, 3, 3, 1); }), "primitiveCount");
    EXPECT_EQ(RefusedParameter([&] { check(4, 2, 3, 3, 0); }), "vertexData");
    EXPECT_EQ(RefusedParameter([&] { check(4, 0, 3, 3, 3); }), "indexOffset");
    EXPECT_EQ(RefusedParameter([&] { check(4, 0, 0, 3, 0); }), "numVertices");

    auto reach = MakeDevice(Windowed(), GraphicsProfile::Reach);
    EXPECT_THROW(reach->CheckUserIndexedArrayRanges(0, 0, 0, 0, 0, PrimitiveType::TriangleList, 1, 4),
                 System::NotSupportedException);
}

}  // namespace

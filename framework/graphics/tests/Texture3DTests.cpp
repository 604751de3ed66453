#include "framework/graphics/tests/TextureTestSupport.h"

#include "framework/graphics/Texture3D.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"

#include <functional>

namespace {

using namespace Microsoft::Xna::Framework::Graphics;
using Microsoft::Xna::Framework::Color;
using VraTest::FailsWith;

std::string VolumeOutcome(const std::function<void()>& call)
{
    try {
        call();
    } catch (const System::ArgumentOutOfRangeException& error) {
        return "OutOfRange(" + error.getParamNameProperty() + ")";
    } catch (const System::ArgumentException& error) {
        const std::string message = error.getMessageProperty();
        return "Argument " + message.substr(0, message.find(" (Parameter"));
    } catch (const System::NotSupportedException& error) {
        return "NotSupported " + error.getMessageProperty();
    } catch (const System::InvalidOperationException& error) {
        return "InvalidOperation " + error.getMessageProperty();
    }
    return "ok";
}

class Texture3DTest : public VraTest::TextureFixture {};

TEST_F(Texture3DTest, VolumesExistOnHiDefWithinTheExtentAndCountLevelsByTheLongestEdge)
{
    const auto hiDef = GraphicsProfile::HiDef;
    const auto reach = GraphicsProfile::Reach;
    const struct {
        GraphicsProfile profile;
        int width, height, depth;
        bool mipMap;
        SurfaceFormat format;
        std::string expected;
    } rows[] = {
        {hiDef, 256, 256, 256, false, SurfaceFormat::Color, "ok 1"},
        {hiDef, 16, 4, 1, true, SurfaceFormat::Color, "ok 5"},
        {hiDef, 257, 1, 1, false, SurfaceFormat::Color,
         "NotSupported XNA Framework HiDef profile supports a maximum Texture3D size of 256."},
        {hiDef, 4, 4, 4, false, SurfaceFormat::Dxt1,
         "NotSupported XNA Framework HiDef profile does not support Texture3D format Dxt1."},
        {reach, 4, 4, 4, false, SurfaceFormat::Color,
         "NotSupported XNA Framework Reach profile does not support Texture3D."},
        {reach, 0, 4, 4, false, SurfaceFormat::Color, "OutOfRange(width)"},
        {hiDef, 4, 4, 0, false, SurfaceFormat::Color, "OutOfRange(depth)"},
    };
    for (const auto& row : rows) {
        auto device = MakeDeviceFor(row.profile);
        std::string outcome = VolumeOutcome([&] {
            const Texture3D volume(*device, row.width, row.height, row.depth, row.mipMap, row.format);
            throw System::InvalidOperationException("ok " + std::to_string(volume.getLevelCountProperty()));
        });
        if (outcome.rfind("InvalidOperation ok", 0) == 0) {
            outcome = outcome.substr(17);
        }
        EXPECT_EQ(outcome, row.expected) << row.width << "x" << row.height << "x" << row.depth;
    }
}

TEST_F(Texture3DTest, BoxesAndCountsAreCheckedAgainstTheLevel)
{
    auto device = MakeDevice();
    renderer().volumeFormatClasses[static_cast<int>(SurfaceFormat::Vector4)] = 1;
    renderer().volumeFormatClasses[static_cast<int>(SurfaceFormat::Bgr565)] = 1;
    Texture3D volume(*device, 16, 4, 1, true, SurfaceFormat::Color);
    Texture3D vectors(*device, 2, 2, 2, false, SurfaceFormat::Vector4);
    Texture3D packed(*device, 2, 2, 2, false, SurfaceFormat::Bgr565);
    const std::vector<Color> colors(32);
    const struct {
        const char* what;
        std::function<void()> call;
        std::string expected;
    } rows[] = {
        {"empty box", [&] { volume.SetData(0, 1, 0, 1, 1, 0, 1, colors.data(), 0, 1); },
         "Argument The box position or size is invalid."},
        {"past level 2", [&] { volume.SetData(2, 0, 0, 5, 1, 0, 1, colors.data(), 0, 5); },
         "Argument The box is outside the mip level."},
        {"level 2 whole", [&] { volume.SetData(2, 0, 0, 4, 1, 0, 1, colors.data(), 0, 4); }, "ok"},
        {"vector4 count", [&] { vectors.SetData(colors.data(), 8); },
         "Argument The data size does not match the requested volume."},
        {"vector4", [&] { vectors.SetData(colors.data(), 32); }, "ok"},
        {"bgr565", [&] { packed.SetData(colors.data(), 8); },
         "Argument Texture3D::SetData: element width does not divide the uncompressed volume format."},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(VolumeOutcome(row.call), row.expected) << row.what;
    }
}

TEST_F(Texture3DTest, ColorBoxesRoundTripAndLoaderWritesSkipTheSlotGuard)
{
    auto device = MakeDevice();
    Texture3D volume(*device, 2, 1, 2, false, SurfaceFormat::Color);
    const std::vector<Color> colors = {Color(1, 2, 3, 4), Color(5, 6, 7, 8), Color(9, 10, 11, 12),
                                       Color(13, 14, 15, 16)};
    volume.SetData(colors.data(), 4);
    std::vector<Color> read(4);
    volume.GetData(read.data(), 4);
    EXPECT_EQ(read, colors);

    device->getTexturesProperty()(0, &volume);
    EXPECT_THROW(volume.SetData(colors.data(), 4), System::InvalidOperationException);
    const std::vector<std::uint8_t> bytes(16, 3);
    EXPECT_NO_THROW(volume.SetTypedDataBytesEXT(0, 0, 0, 2, 1, 0, 2, bytes.data()));
    device->getTexturesProperty()(0, nullptr);

    Texture3D moved(std::move(volume));
    EXPECT_EQ(volume.getWidthProperty() + volume.getHeightProperty() + volume.getDepthProperty(), 0);
    EXPECT_EQ(moved.getDepthProperty(), 2);
}

TEST_F(Texture3DTest, PointerWritesCheckDisposalThenNull)
{
    auto device = MakeDevice();
    Texture3D volume(*device, 1, 1, 1, false, SurfaceFormat::Color);
    EXPECT_TRUE(FailsWith<System::ArgumentNullException>(
        [&] { volume.SetDataPointerEXT(0, 0, 0, 1, 1, 0, 1, nullptr, 4); }, "data",
        "Texture3D::SetDataPointerEXT: data must not be null"));
    volume.Dispose();
    EXPECT_TRUE(FailsWith<System::ObjectDisposedException>(
        [&] { volume.SetDataPointerEXT(0, 0, 0, 1, 1, 0, 1, nullptr, 4); }, "Texture3D", ""));
}

}  // namespace

#include "framework/renderers/opengl/devicetestsupport/ExpectMatchesGolden.h"

#include "framework/graphics/ImageLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace VraTest {

namespace {

// Empty when no channel differs by more than the tolerance; otherwise how the pictures differ.
std::string DescribeDifference(
    const std::vector<std::uint8_t>& expected, const std::vector<std::uint8_t>& actual, int width, int tolerance)
{
    int differing = 0;
    int largest = 0;
    int firstIndex = -1;
    for (std::size_t pixel = 0; pixel * 4 < actual.size(); ++pixel) {
        int pixelLargest = 0;
        for (std::size_t channel = 0; channel < 4; ++channel) {
            const int delta = std::abs(int(expected[pixel * 4 + channel]) - int(actual[pixel * 4 + channel]));
            pixelLargest = std::max(pixelLargest, delta);
        }
        if (pixelLargest > tolerance) {
            ++differing;
            largest = std::max(largest, pixelLargest);
            if (firstIndex < 0) {
                firstIndex = static_cast<int>(pixel);
            }
        }
    }
    if (differing == 0) {
        return {};
    }
    std::ostringstream text;
    text << differing << " pixels differ by more than " << tolerance << ", by up to " << largest
         << " in a channel; the first at (" << firstIndex % width << ", " << firstIndex / width << ")";
    return text.str();
}

}  // namespace

bool UpdatingGoldens()
{
    const char* value = std::getenv("VRA_UPDATE_GOLDEN");
    return value != nullptr && std::string(value) == "1";
}

void ExpectMatchesGolden(const std::filesystem::path& golden, const std::string& actualName, int width, int height,
    const std::vector<std::uint8_t>& pixels, int tolerance, bool writesReference)
{
    using VRA::Internal::Graphics::ImageLoader;
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (UpdatingGoldens() && writesReference) {
        ImageLoader::SavePng(pixels.data(), width, height, golden.string());
    }
    ASSERT_TRUE(std::filesystem::exists(golden)) << golden << " is missing; VRA_UPDATE_GOLDEN=1 writes it";
    const auto reference = ImageLoader::Load(golden.string());
    ASSERT_EQ(reference.width, width);
    ASSERT_EQ(reference.height, height);
    const std::string difference = DescribeDifference(reference.pixels, pixels, width, tolerance);
    if (!difference.empty()) {
        const std::filesystem::path actual = std::filesystem::path(::testing::TempDir()) / (actualName + ".actual.png");
        ImageLoader::SavePng(pixels.data(), width, height, actual.string());
        ADD_FAILURE() << actualName << ": " << difference << "; the picture drawn is in " << actual;
    }
}

}  // namespace VraTest

#include "framework/app/DeviceRanking.h"

#include "framework/graphics/DisplayMode.h"
#include "framework/graphics/GraphicsAdapter.h"
#include "runtime/ArgumentException.h"
#include "runtime/Exception.h"
#include "runtime/IndexOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/OverflowException.h"

#include <climits>
#include <cmath>
#include <exception>
#include <utility>

namespace VRA::Internal {

namespace {

using Microsoft::Xna::Framework::GraphicsDeviceInformation;
using Microsoft::Xna::Framework::Graphics::GraphicsAdapter;
using Microsoft::Xna::Framework::Graphics::SurfaceFormat;

int FormatClass(SurfaceFormat format)
{
    switch (format) {
    case SurfaceFormat::Color:
    case SurfaceFormat::Rgba1010102:
        return 0;
    case SurfaceFormat::Bgr565:
    case SurfaceFormat::Bgra5551:
    case SurfaceFormat::Bgra4444:
        return 1;
    default:
        return 2;
    }
}

std::int32_t FormatRank(SurfaceFormat format, SurfaceFormat preferred)
{
    if (format == preferred) {
        return 0;
    }
    return FormatClass(format) == FormatClass(preferred) ? 1 : INT32_MAX;
}

// The 32-bit wrapping arithmetic of the ranking, done in unsigned types so
// that nothing overflows; only the magnitude of the most negative value is
// refused, as it has no positive counterpart.
std::int32_t WrappingProduct(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

std::int32_t AreaDistance(std::int32_t area, std::int32_t target)
{
    const auto difference =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(area) - static_cast<std::uint32_t>(target));
    if (difference == INT32_MIN) {
        throw System::OverflowException();
    }
    return difference < 0 ? -difference : difference;
}

// A description without an adapter is measured against the default size.
std::int32_t DisplayArea(GraphicsAdapter* adapter)
{
    if (!adapter) {
        return 384000;
    }
    const auto mode = adapter->getCurrentDisplayModeProperty();
    return WrappingProduct(mode.getWidthProperty(), mode.getHeightProperty());
}

float AspectRatio(std::int32_t width, std::int32_t height)
{
    return static_cast<float>(width) / static_cast<float>(height);
}

}  // namespace

int compareDevices(const DeviceRankingPreferences& preferences, const GraphicsDeviceInformation& a,
                   const GraphicsDeviceInformation& b)
{
    const auto profileA = a.getGraphicsProfileProperty();
    const auto profileB = b.getGraphicsProfileProperty();
    if (profileA != profileB) {
        return profileA > profileB ? -1 : 1;
    }
    const auto& pa = a.getPresentationParametersProperty();
    const auto& pb = b.getPresentationParametersProperty();
    if (pa.getIsFullScreenProperty() != pb.getIsFullScreenProperty()) {
        return pa.getIsFullScreenProperty() == preferences.isFullScreen ? -1 : 1;
    }
    const std::int32_t rankA = FormatRank(pa.getBackBufferFormatProperty(), preferences.backBufferFormat);
    const std::int32_t rankB = FormatRank(pb.getBackBufferFormatProperty(), preferences.backBufferFormat);
    if (rankA != rankB) {
        return rankA < rankB ? -1 : 1;
    }
    if (pa.getMultiSampleCountProperty() != pb.getMultiSampleCountProperty()) {
        return pa.getMultiSampleCountProperty() > pb.getMultiSampleCountProperty() ? -1 : 1;
    }

    const bool preferredSize = preferences.backBufferWidth != 0 && preferences.backBufferHeight != 0;
    const float targetAspect =
        preferredSize ? AspectRatio(preferences.backBufferWidth, preferences.backBufferHeight) : 1.6666666f;
    const float da = std::fabs(AspectRatio(pa.getBackBufferWidthProperty(), pa.getBackBufferHeightProperty()) - targetAspect);
    const float db = std::fabs(AspectRatio(pb.getBackBufferWidthProperty(), pb.getBackBufferHeightProperty()) - targetAspect);
    if (std::fabs(da - db) > 0.2f) {
        return db > da ? -1 : 1;
    }

    std::int32_t targetA = 384000;
    std::int32_t targetB = 384000;
    if (preferredSize) {
        targetA = targetB = WrappingProduct(preferences.backBufferWidth, preferences.backBufferHeight);
    } else if (preferences.isFullScreen) {
        targetA = DisplayArea(a.getAdapterProperty());
        targetB = DisplayArea(b.getAdapterProperty());
    }
    const std::int32_t distanceA =
        AreaDistance(WrappingProduct(pa.getBackBufferWidthProperty(), pa.getBackBufferHeightProperty()), targetA);
    const std::int32_t distanceB =
        AreaDistance(WrappingProduct(pb.getBackBufferWidthProperty(), pb.getBackBufferHeightProperty()), targetB);
    if (distanceA != distanceB) {
        return distanceA < distanceB ? -1 : 1;
    }

    if (a.getAdapterProperty() == b.getAdapterProperty()) {
        return 0;
    }
    if (a.getAdapterProperty() && a.getAdapterProperty()->getIsDefaultAdapterProperty()) {
        return -1;
    }
    if (b.getAdapterProperty() && b.getAdapterProperty()->getIsDefaultAdapterProperty()) {
        return 1;
    }
    return 0;
}

void sortDevices(const DeviceRankingPreferences& preferences, std::vector<GraphicsDeviceInformation>& list,
                 std::int64_t left, std::int64_t right)
{
    const auto compare = [&](std::int64_t x, const GraphicsDeviceInformation& y) {
        return compareDevices(preferences, list[static_cast<std::size_t>(x)], y);
    };
    const auto at = [&](std::int64_t index) -> GraphicsDeviceInformation& { return list[static_cast<std::size_t>(index)]; };
    while (left < right) {
        std::int64_t i = left;
        std::int64_t j = right;
        const std::int64_t mid = left + ((right - left) >> 1);
        if (mid != left && compare(left, at(mid)) == 1) {
            std::swap(at(left), at(mid));
        }
        if (compare(left, at(right)) == 1) {
            std::swap(at(left), at(right));
        }
        if (mid != right && compare(mid, at(right)) == 1) {
            std::swap(at(mid), at(right));
        }
        const GraphicsDeviceInformation pivot = at(mid);
        while (i <= j) {
            while (i <= right && compare(i, pivot) == -1) {
                ++i;
            }
            while (j >= left && compareDevices(preferences, pivot, at(j)) == -1) {
                --j;
            }
            if (i > right || j < left) {
                throw System::IndexOutOfRangeException();
            }
            if (i <= j) {
                if (i != j) {
                    std::swap(at(i), at(j));
                }
                ++i;
                --j;
            }
        }
        if (j - left > right - i) {
            if (i < right) {
                sortDevices(preferences, list, i, right);
            }
            right = j;
        } else {
            if (left < j) {
                sortDevices(preferences, list, left, j);
            }
            left = i;
        }
    }
}

void rankDevices(const DeviceRankingPreferences& preferences, std::vector<GraphicsDeviceInformation>& candidates)
{
    if (candidates.size() < 2) {
        return;
    }
    try {
        sortDevices(preferences, candidates, 0, static_cast<std::int64_t>(candidates.size()) - 1);
    } catch (const System::IndexOutOfRangeException&) {
        throw System::ArgumentException("Unable to sort because the comparer is inconsistent.");
    } catch (const System::Exception&) {
        throw System::InvalidOperationException("Failed to compare two elements in the array.", std::current_exception());
    }
}

}  // namespace VRA::Internal

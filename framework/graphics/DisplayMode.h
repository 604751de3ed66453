#pragma once

#include "framework/graphics/SurfaceFormat.h"
#include "framework/math/Rectangle.h"
#include "runtime/Object.h"

#include <cstdint>
#include <string>

namespace Microsoft::Xna::Framework::Graphics {

// One screen resolution and its pixel format.
class DisplayMode : public System::Object {
public:
    DisplayMode() = default;
    DisplayMode(std::int32_t width, std::int32_t height, SurfaceFormat format)
        : width_(width), height_(height), format_(format)
    {
    }

    std::int32_t getWidthProperty() const { return width_; }
    std::int32_t getHeightProperty() const { return height_; }
    SurfaceFormat getFormatProperty() const { return format_; }
    // Zero when either side is zero.
    float getAspectRatioProperty() const;
    Rectangle getTitleSafeAreaProperty() const { return Rectangle(0, 0, width_, height_); }

    bool operator==(const DisplayMode& other) const
    {
        return width_ == other.width_ && height_ == other.height_ && format_ == other.format_;
    }
    bool operator!=(const DisplayMode& other) const { return !(*this == other); }

    std::string ToString() const override;
    bool Equals(const System::Object* other) const override;
    std::int32_t GetHashCode() const override;
    const std::string& GetTypeName() const override;

private:
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    SurfaceFormat format_ = SurfaceFormat::Color;
};

// The enumerator name of a format, or its decimal value outside the enumeration.
std::string SurfaceFormatName(SurfaceFormat format);

}  // namespace Microsoft::Xna::Framework::Graphics

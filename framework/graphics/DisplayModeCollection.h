#pragma once

#include "framework/graphics/DisplayMode.h"
#include "framework/graphics/SurfaceFormat.h"
#include "runtime/Object.h"

#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

// The display modes an adapter reports, in the adapter's order.
class DisplayModeCollection : public System::Object {
public:
    DisplayModeCollection() = default;
    explicit DisplayModeCollection(std::vector<DisplayMode> modes) : modes_(std::move(modes)) {}

    int getCountProperty() const { return static_cast<int>(modes_.size()); }

    // Throws ArgumentOutOfRangeException "index" outside the collection.
    const DisplayMode& operator[](int index) const;
    // Copies of the modes of that format, in collection order; empty when none.
    std::vector<DisplayMode> operator[](SurfaceFormat format) const;

    std::vector<DisplayMode>::const_iterator begin() const { return modes_.begin(); }
    std::vector<DisplayMode>::const_iterator end() const { return modes_.end(); }

    const std::string& GetTypeName() const override;

private:
    std::vector<DisplayMode> modes_;
};

}  // namespace Microsoft::Xna::Framework::Graphics

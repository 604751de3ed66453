#pragma once

#include "framework/graphics/DisplayMode.h"

#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

// Minimal stand-in for the adapter's mode list: the modes in the order given.
class DisplayModeCollection {
public:
    DisplayModeCollection() = default;
    explicit DisplayModeCollection(std::vector<DisplayMode> modes) : modes_(std::move(modes)) {}

    int getCountProperty() const { return static_cast<int>(modes_.size()); }
    auto begin() const { return modes_.begin(); }
    auto end() const { return modes_.end(); }

private:
    std::vector<DisplayMode> modes_;
};

}  // namespace Microsoft::Xna::Framework::Graphics

#pragma once

#include <array>

namespace VRA::Internal::Renderers::VudoZI {

// Client memory moves exactly as laid out only with tightly packed pixel
// store values and no pixel buffer bound: this scope sets alignment 1, every
// other pack and unpack value 0, unbinds both pixel buffers, and puts all of
// it back when it ends, also while an exception unwinds.
class GlPixelStoreScope {
public:
    GlPixelStoreScope();
    ~GlPixelStoreScope();
    GlPixelStoreScope(const GlPixelStoreScope&) = delete;
    GlPixelStoreScope& operator=(const GlPixelStoreScope&) = delete;

private:
    std::array<int, 10> values_{};
    unsigned packBuffer_ = 0;
    unsigned unpackBuffer_ = 0;
};

}  // namespace VRA::Internal::Renderers::VudoZI

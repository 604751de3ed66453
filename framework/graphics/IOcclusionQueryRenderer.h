#pragma once

namespace VRA::Internal::Renderers {

class IOcclusionQueryRenderer {
public:
    virtual ~IOcclusionQueryRenderer() = default;

    virtual void Begin() = 0;
    virtual void End() = 0;
    virtual bool IsComplete() const = 0;
    virtual int PixelCount() const = 0;
    // False when the context can only tell whether any sample passed.
    virtual bool PixelCountIsPreciseEXT() const = 0;
};

}  // namespace VRA::Internal::Renderers

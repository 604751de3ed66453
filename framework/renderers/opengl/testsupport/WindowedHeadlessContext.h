#pragma once

#include "framework/renderers/opengl/testsupport/EglHeadlessContext.h"

#include <cstdint>
#include <vector>

namespace VraTest {

// The headless platform knows no windows; this one draws every window into
// its pbuffers and remembers what the renderer asked of it. With hideS3tc its
// loader gives contexts that list none of the DXT extensions, so the
// decoding paths run on drivers that have S3TC. hideBaseVertexDraws does the
// same for the draws that take a base vertex.
class WindowedHeadlessContext final : public VRA::Platform::IPlatformGlContext {
public:
    VRA::Platform::GlContextHandle CreateContext(
        std::uint32_t windowId, const VRA::Platform::GlContextDescription& description) override;
    void DestroyContext(VRA::Platform::GlContextHandle context) override;
    void MakeCurrent(std::uint32_t windowId, VRA::Platform::GlContextHandle context) override;
    VRA::Platform::GlContextBinding GetCurrentBinding() const override;
    void SwapBuffers(std::uint32_t windowId) override;
    bool SetSwapInterval(std::int32_t interval) override;
    VRA::Platform::GlProcedure GetProcAddress(const std::string& name) const override;
    VRA::Platform::GlProcedureLoader GetProcAddressLoader() const override;
    VRA::Platform::GlContextDescription GetContextAttributes(VRA::Platform::GlContextHandle context) const override;

    EglHeadlessContext headless;
    std::vector<VRA::Platform::GlContextDescription> requested;
    std::vector<int> swapIntervals;
    // Window ids in the order their buffers were swapped.
    std::vector<std::uint32_t> swaps;
    // Makes the next context creations fail, as a lost device may.
    bool refuseCreate = false;
    bool hideS3tc = false;
    // Gives contexts without the base-vertex draw entry points, as GL ES 3.0 has none.
    bool hideBaseVertexDraws = false;
};

}  // namespace VraTest

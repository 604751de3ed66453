#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/renderers/opengl/XnaToGlState.h"
#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"
#include "runtime/NotSupportedException.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

constexpr int kAllChannels = 15;

void SetGlColorMask(const vudozi::Device& device, int mask)
{
    device.set_color_mask((mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0, (mask & 8) != 0);
}

void SetGlColorMask(const vudozi::Device& device, unsigned drawBuffer, int mask)
{
    device.set_color_mask(drawBuffer, (mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0, (mask & 8) != 0);
}

bool IsTriangleType(Microsoft::Xna::Framework::Graphics::PrimitiveType type)
{
    const int code = static_cast<int>(type);
    return code == 0 || code == 1;
}

}  // namespace

bool VudoZIRenderer::TargetHasDepth() const noexcept
{
    return boundTarget_->depthFormat != 0;
}

bool VudoZIRenderer::TargetHasStencil() const noexcept
{
    return boundTarget_->depthFormat == 3;
}

int VudoZIRenderer::TargetHeightForFlip() const noexcept
{
    return boundTarget_->height != 0 ? boundTarget_->height : surface_.getPixelHeightProperty();
}

void VudoZIRenderer::ApplyDepthStencilState(bool depthEnable, bool depthWrite, int depthFunction, bool stencilEnable,
    int stencilFunction, int stencilPass, int stencilFail, int stencilDepthFail, int stencilMask,
    int stencilWriteMask, int referenceStencil, bool twoSided, int ccwFunction, int ccwPass, int ccwFail,
    int ccwDepthFail)
{
    TakeContextIfElsewhere();
    if (metagl::IsContextLost()) {
        return;
    }
    state_.depthEnable = depthEnable;
    state_.depthWrite = depthWrite;
    device_.set_depth_test_enabled(depthEnable && TargetHasDepth());
    device_.set_depth_mask(depthWrite && TargetHasDepth());
    if (depthEnable) {
        device_.set_depth_func(GlCompareFunction(depthFunction));
    }

    state_.stencilEnable = stencilEnable;
    state_.stencilReadMask = stencilMask;
    state_.referenceStencil = referenceStencil;
    state_.stencilWriteMask = stencilWriteMask;
    state_.clockwise = {stencilFunction, stencilPass, stencilFail, stencilDepthFail};
    state_.counterClockwise = {ccwFunction, ccwPass, ccwFail, ccwDepthFail};
    state_.twoSidedConfigured = twoSided;
    state_.twoSidedApplied = twoSided;
    if (!stencilEnable) {
        device_.set_stencil_test_enabled(false);
        return;
    }
    device_.set_stencil_test_enabled(TargetHasStencil());
    SendStencilState(twoSided);
}

// Clockwise faces are GL's back faces, matching the cull-mode mapping.
void VudoZIRenderer::SendStencilState(bool twoSided) const
{
    const auto readMask = static_cast<unsigned>(state_.stencilReadMask);
    const auto writeMask = static_cast<unsigned>(state_.stencilWriteMask);
    const VudoZIFixedFunctionState::StencilSide& cw = state_.clockwise;
    if (!twoSided) {
        device_.set_stencil_func(GlCompareFunction(cw.function), state_.referenceStencil, readMask);
        device_.set_stencil_op(
            GlStencilOperation(cw.fail), GlStencilOperation(cw.depthFail), GlStencilOperation(cw.pass));
        device_.set_stencil_mask(writeMask);
        return;
    }
    const VudoZIFixedFunctionState::StencilSide& ccw = state_.counterClockwise;
    device_.set_stencil_func_separate(
        metagl::CullFace::BACK, GlCompareFunction(cw.function), state_.referenceStencil, readMask);
    device_.set_stencil_op_separate(metagl::CullFace::BACK, GlStencilOperation(cw.fail),
        GlStencilOperation(cw.depthFail), GlStencilOperation(cw.pass));
    device_.set_stencil_mask_separate(metagl::CullFace::BACK, writeMask);
    device_.set_stencil_func_separate(
        metagl::CullFace::FRONT, GlCompareFunction(ccw.function), state_.referenceStencil, readMask);
    device_.set_stencil_op_separate(metagl::CullFace::FRONT, GlStencilOperation(ccw.fail),
        GlStencilOperation(ccw.depthFail), GlStencilOperation(ccw.pass));
    device_.set_stencil_mask_separate(metagl::CullFace::FRONT, writeMask);
}

void VudoZIRenderer::ApplyCurrentDepthStencilAvailability()
{
    if (!metagl::IsContextLost()) {
        ApplyCurrentDepthStencilAvailabilityNoLossCheck();
    }
}

void VudoZIRenderer::ApplyCurrentDepthStencilAvailabilityNoLossCheck()
{
    device_.set_depth_test_enabled(state_.depthEnable && TargetHasDepth());
    device_.set_depth_mask(state_.depthWrite && TargetHasDepth());
    device_.set_stencil_test_enabled(state_.stencilEnable && TargetHasStencil());
}

void VudoZIRenderer::SetDepthTestEnabled(bool enabled)
{
    state_.depthEnable = enabled;
    if (!enabled) {
        device_.set_depth_test_enabled(false);
        return;
    }
    device_.set_depth_test_enabled(TargetHasDepth());
    device_.set_depth_func(metagl::CompareFunc::LEQUAL);
    state_.depthWrite = true;
    device_.set_depth_mask(true);
}

void VudoZIRenderer::SetDepthWriteEnabled(bool enabled)
{
    state_.depthWrite = enabled;
    device_.set_depth_mask(enabled && TargetHasDepth());
}

void VudoZIRenderer::ApplyStencilPrimitiveTopology(PrimitiveType type, bool drawnAsLineLoops)
{
    const int code = static_cast<int>(type);
    state_.lineTopology = code == 2 || code == 3;
    if (metagl::IsContextLost()) {
        return;
    }
    if (!drawnAsLineLoops) {
        RequireSupportedFillModeEXT(type);
    }
    if (!state_.stencilEnable || !state_.twoSidedConfigured) {
        return;
    }
    const bool separateFaces = IsTriangleType(type);
    if (state_.twoSidedApplied == separateFaces) {
        return;
    }
    state_.twoSidedApplied = separateFaces;
    SendStencilState(separateFaces);
}

void VudoZIRenderer::SetReferenceStencil(int value)
{
    if (metagl::IsContextLost()) {
        return;
    }
    state_.referenceStencil = value;
    if (!state_.stencilEnable) {
        return;
    }
    const auto readMask = static_cast<unsigned>(state_.stencilReadMask);
    if (state_.twoSidedApplied) {
        device_.set_stencil_func_separate(
            metagl::CullFace::BACK, GlCompareFunction(state_.clockwise.function), value, readMask);
        device_.set_stencil_func_separate(
            metagl::CullFace::FRONT, GlCompareFunction(state_.counterClockwise.function), value, readMask);
    } else {
        device_.set_stencil_func(GlCompareFunction(state_.clockwise.function), value, readMask);
    }
}

void VudoZIRenderer::ApplyBlendState(int colorSource, int alphaSource, int colorDestination, int alphaDestination,
    int colorFunction, int alphaFunction, const BlendWriteState& write)
{
    TakeContextIfElsewhere();
    if (metagl::IsContextLost()) {
        return;
    }
    const std::array<std::int32_t, 4> masks{
        write.ColorWriteChannels, write.ColorWriteChannels1, write.ColorWriteChannels2, write.ColorWriteChannels3};
    const int activeSlots = boundTarget_->attachmentCount;
    if (activeSlots >= 2 && !indexedColorMasks_) {
        for (int slot = 1; slot < activeSlots && slot < 4; ++slot) {
            if (masks[static_cast<std::size_t>(slot)] != masks[0]) {
                throw std::runtime_error("VudoZI ApplyBlendState: this GL profile cannot express distinct "
                                         "ColorWriteChannels values for active MRT slots.");
            }
        }
    }
    const bool opaque = colorSource == 0 && alphaSource == 0 && colorDestination == 1 && alphaDestination == 1
        && colorFunction == 0 && alphaFunction == 0;
    if (opaque) {
        device_.set_blend_enabled(false);
    } else {
        device_.set_blend_enabled(true);
        device_.set_blend_func_separate(GlBlendFactor(colorSource), GlBlendFactor(colorDestination),
            GlBlendFactor(alphaSource), GlBlendFactor(alphaDestination));
        device_.set_blend_equation_separate(GlBlendEquation(colorFunction), GlBlendEquation(alphaFunction));
    }
    state_.colorWriteMasks = masks;
    ApplyCurrentColorWriteMasks();
    if (sampleMask_) {
        metagl::glEnable(metagl::Capability::SAMPLE_MASK);
        device_.set_sample_mask(0, static_cast<unsigned>(write.MultiSampleMask));
    } else if (write.MultiSampleMask != -1) {
        throw System::NotSupportedException(
            "VudoZI: BlendState.MultiSampleMask requires desktop GL 3.2 or OpenGL ES 3.1.");
    }
}

void VudoZIRenderer::SetBlendFactor(float r, float g, float b, float a)
{
    if (!metagl::IsContextLost()) {
        device_.set_blend_color(r, g, b, a);
    }
}

void VudoZIRenderer::ApplyCurrentColorWriteMasks() const
{
    SetGlColorMask(device_, state_.colorWriteMasks[0]);
    if (!indexedColorMasks_) {
        return;
    }
    for (int i = 0; i < colorAttachmentLimit_ && i < 4; ++i) {
        SetGlColorMask(device_, static_cast<unsigned>(i), state_.colorWriteMasks[static_cast<std::size_t>(i)]);
    }
}

void VudoZIRenderer::ForceAllColorWriteMasks() const
{
    SetGlColorMask(device_, kAllChannels);
    if (!indexedColorMasks_) {
        return;
    }
    for (int i = 0; i < colorAttachmentLimit_ && i < 4; ++i) {
        SetGlColorMask(device_, static_cast<unsigned>(i), kAllChannels);
    }
}

bool VudoZIRenderer::HasRestrictedActiveColorWriteMask() const noexcept
{
    if (state_.colorWriteMasks[0] != kAllChannels) {
        return true;
    }
    for (int slot = 1; slot < boundTarget_->attachmentCount && slot < 4; ++slot) {
        if (state_.colorWriteMasks[static_cast<std::size_t>(slot)] != kAllChannels) {
            return true;
        }
    }
    return false;
}

void VudoZIRenderer::ApplyRasterizerState(
    int cullMode, int fillMode, bool scissorEnable, float depthBias, float slopeScaleDepthBias)
{
    TakeContextIfElsewhere();
    if (metagl::IsContextLost()) {
        return;
    }
    if (cullMode == 0) {
        device_.set_cull_face_enabled(false);
    } else {
        device_.set_cull_face_enabled(true);
        device_.set_cull_face(cullMode == 1 ? metagl::CullFace::BACK : metagl::CullFace::FRONT);
    }
    device_.set_scissor_test_enabled(scissorEnable);
    state_.cullMode = cullMode;
    state_.scissorEnable = scissorEnable;
    state_.wireframeRequested = fillMode == 1;
    SetNativePolygonMode(state_.wireframeRequested);
    state_.depthBias = depthBias;
    state_.slopeScaleDepthBias = slopeScaleDepthBias;
    ApplyCurrentDepthBiasNoLossCheck();
}

void VudoZIRenderer::ApplyCurrentDepthBias()
{
    if (!metagl::IsContextLost()) {
        ApplyCurrentDepthBiasNoLossCheck();
    }
}

void VudoZIRenderer::ApplyCurrentDepthBiasNoLossCheck()
{
    float scale = 0.0f;
    if (boundTarget_->depthFormat == 1) {
        scale = 65535.0f;
    } else if (boundTarget_->depthFormat == 2 || boundTarget_->depthFormat == 3) {
        scale = 16777215.0f;
    }
    const bool biased = state_.depthBias != 0.0f || state_.slopeScaleDepthBias != 0.0f;
    device_.set_polygon_offset_fill_enabled(biased);
    if (nativeWireframeApi_ != 0) {
        if (biased) {
            metagl::glEnable(metagl::Capability::POLYGON_OFFSET_LINE);
        } else {
            metagl::glDisable(metagl::Capability::POLYGON_OFFSET_LINE);
        }
    }
    device_.set_polygon_offset(state_.slopeScaleDepthBias, state_.depthBias * scale);
}

void VudoZIRenderer::ApplyRasterizerMultiSampleState(bool enabled)
{
    if (metagl::IsContextLost() || profile_ != GlProfile::OpenGL33Core) {
        return;
    }
    if (enabled) {
        metagl::glEnable(metagl::Capability::MULTISAMPLE);
    } else {
        metagl::glDisable(metagl::Capability::MULTISAMPLE);
    }
}

void VudoZIRenderer::SetNativePolygonMode(bool wireframe)
{
    if (nativeWireframeApi_ == 0 || metagl::IsContextLost()) {
        return;
    }
    if (polygonModeValid_ && polygonModeWireframe_ == wireframe) {
        return;
    }
    const char* entryName = nativeWireframeApi_ == 2 ? "glPolygonModeNV" : "glPolygonMode";
    using PolygonModeFunction = void (*)(unsigned face, unsigned mode);
    const auto polygonMode = reinterpret_cast<PolygonModeFunction>(platformContext_->loader(entryName));
    if (polygonMode == nullptr) {
        throw std::runtime_error(std::string("VudoZI context lost its ") + entryName + " polygon-mode entry point");
    }
    constexpr unsigned kFrontAndBack = 0x408;
    polygonMode(kFrontAndBack, wireframe ? 0x1B01u : 0x1B02u);
    polygonModeWireframe_ = wireframe;
    polygonModeValid_ = true;
}

void VudoZIRenderer::SetScissorRect(int x, int y, int width, int height)
{
    TakeContextIfElsewhere();
    if (metagl::IsContextLost() || width < 0 || height < 0) {
        return;
    }
    device_.set_scissor(x, TargetHeightForFlip() - y - height, width, height);
}

void VudoZIRenderer::SetViewport(int x, int y, int width, int height, float minDepth, float maxDepth)
{
    TakeContextIfElsewhere();
    if (metagl::IsContextLost() || width < 1 || height < 1) {
        return;
    }
    SetGlViewport(x, TargetHeightForFlip() - y - height, width, height);
    device_.set_depth_range(minDepth, maxDepth);
    if (boundTarget_->height != 0) {
        state_.viewportIsFull = x == 0 && y == 0 && width == boundTarget_->width && height == boundTarget_->height;
    } else {
        int dx = 0;
        int dy = 0;
        int dw = 0;
        int dh = 0;
        surface_.GetDefaultViewportRect(dx, dy, dw, dh);
        state_.viewportIsFull = dw > 0 && dh > 0 && x == dx && y == dy && width == dw && height == dh;
    }
    state_.minDepth = minDepth;
    state_.maxDepth = maxDepth;
}

void VudoZIRenderer::SetGlViewport(int x, int y, int width, int height)
{
    device_.set_viewport(x, y, width, height);
    glViewport_ = {x, y, width, height};
    viewportKnown_ = true;
    viewportGeneration_ = metagl::GetContextGeneration();
}

void VudoZIRenderer::GetGlViewport(int& x, int& y, int& width, int& height)
{
    if (!viewportKnown_ || viewportGeneration_ != metagl::GetContextGeneration()) {
        device_.get_viewport(glViewport_[0], glViewport_[1], glViewport_[2], glViewport_[3]);
        viewportKnown_ = true;
        viewportGeneration_ = metagl::GetContextGeneration();
    }
    x = glViewport_[0];
    y = glViewport_[1];
    width = glViewport_[2];
    height = glViewport_[3];
}

}  // namespace VRA::Internal::Renderers::VudoZI

#include "framework/graphics/GraphicsDevice.h"

#include "framework/graphics/DiscardColor.h"
#include "framework/platform/DefaultWindowTitle.h"
#include "framework/graphics/GraphicsRendererSelection.h"
#include "framework/graphics/GraphicsRendererSelectionAccessEXT.h"
#include "framework/platform/Logger.h"
#include "framework/graphics/DeviceLostException.h"
#include "framework/graphics/GraphicsAdapter.h"
#include "framework/graphics/GraphicsRendererCreateArgs.h"
#include "framework/graphics/GraphicsRendererRegistry.h"
#include "framework/graphics/IContentLosable.h"
#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/graphics/IRendererThreadContextLease.h"
#include "framework/graphics/NoSuitableGraphicsDeviceException.h"
#include "framework/graphics/ProfileDiagnostic.h"
#include "framework/graphics/RendererEnvironment.h"
#include "framework/graphics/SurfaceFormatRules.h"
#include "framework/graphics/UserDrawValidation.h"
#include "framework/graphics/DisplayMode.h"
#include "framework/input/Mouse.h"
#include "framework/input/TextInputEXT.h"
#include "framework/input/TouchPanel.h"
#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/IPlatform.h"
#include "framework/platform/IPlatformGlContext.h"
#include "framework/platform/IPlatformSurfacePresenter.h"
#include "framework/platform/IPlatformWindow.h"
#include "framework/platform/NativeWindowHandle.h"
#include "framework/platform/WindowDescription.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <atomic>
#include <optional>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

using VRA::GraphicsRendererFallbackReason;
using VRA::GraphicsRendererSelection;
using VRA::GraphicsRendererSelectionAccessEXT;
using VRA::Internal::Graphics::isRendererListedIn;
using VRA::Internal::Renderers::GraphicsRendererCreateArgs;
using VRA::Internal::Renderers::IGraphicsRenderer;
using VRA::Internal::Renderers::RendererDeviceEvent;
using VRA::Internal::Renderers::RendererThreadContextLeaseRelease;
namespace Registry = VRA::Internal::Renderers::GraphicsRendererRegistry;

using Descriptor = VRA::Internal::Renderers::GraphicsRendererDescriptor;

// A renderer that draws into a window needs the platform's Video subsystem for it.
bool NeedsVideoSubsystem(const Descriptor& descriptor)
{
    return descriptor.usesWindow;
}

// Serialises renderer creation and teardown across every device of the process.
std::mutex& NativeDeviceLifecycleMutex()
{
    static auto* mutex = new std::mutex;
    return *mutex;
}

std::shared_ptr<const GraphicsDeviceLifetime> NewLifetimeToken()
{
    static std::atomic<std::uint64_t> nextId{1};
    auto token = std::make_shared<GraphicsDeviceLifetime>();
    token->deviceId = nextId.fetch_add(1);
    return token;
}

int SwapIntervalFor(PresentInterval interval)
{
    switch (interval) {
    case PresentInterval::Two:
        return 2;
    case PresentInterval::Immediate:
        return 0;
    default:
        return 1;
    }
}

bool IsValidOrientation(DisplayOrientation orientation)
{
    switch (static_cast<std::int32_t>(orientation)) {
    case 0:
    case 1:
    case 2:
    case 4:
        return true;
    default:
        return false;
    }
}

std::uint64_t WindowHandleOf(const VRA::Platform::IPlatformWindow& window)
{
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(window.GetWindowHandle()));
}

// Text input and the mouse follow the device's window.
void HookInput(const VRA::Platform::IPlatformWindow& window)
{
    const std::uint64_t handle = WindowHandleOf(window);
    Input::TextInputEXT::setWindowHandleProperty(handle);
    Input::TextInputEXT::INTERNAL_setWindowId(window.GetId());
    Input::Mouse::INTERNAL_setWindow(handle, window.GetId());
}

// Detaches text input and the mouse from a window that is going away, when they follow it.
void UnhookInput(const VRA::Platform::IPlatformWindow& window)
{
    const std::uint64_t handle = WindowHandleOf(window);
    if (handle == Input::TextInputEXT::getWindowHandleProperty()) {
        Input::TextInputEXT::setWindowHandleProperty(0);
    }
    if (handle == Input::Mouse::getWindowHandleProperty()) {
        Input::Mouse::INTERNAL_setWindow(0, 0);
    }
}

void SetTouchDisplaySize(int width, int height)
{
    Input::Touch::TouchPanel::setDisplayWidthProperty(width);
    Input::Touch::TouchPanel::setDisplayHeightProperty(height);
}

void RecordFallback(VRA::GraphicsRendererType type, GraphicsRendererFallbackReason reason, std::string message)
{
    GraphicsRendererSelectionAccessEXT::RecordFallback({type, reason, std::move(message)});
}

std::string FallbackReport()
{
    std::string report;
    for (const auto& record : GraphicsRendererSelection::GetFallbackHistory()) {
        report += "\n  - ";
        report += VRA::getGraphicsRendererName(record.type);
        report += " (";
        report += VRA::getGraphicsRendererFallbackReasonName(record.reason);
        report += "): ";
        report += record.message;
    }
    return report;
}

// Blend values outside the enumerations reach the renderer as the default.
int BlendCode(Blend blend)
{
    return static_cast<std::uint32_t>(blend) > 12 ? 1 : static_cast<int>(blend);
}

int FunctionCode(BlendFunction function)
{
    return static_cast<std::uint32_t>(function) > 4 ? 0 : static_cast<int>(function);
}

template <typename Enum>
int UpToSevenOrZero(Enum value)
{
    return static_cast<std::uint32_t>(value) >= 8 ? 0 : static_cast<int>(value);
}

int MappedToAlpha(Blend blend)
{
    switch (blend) {
    case Blend::SourceColor:
        return 4;
    case Blend::InverseSourceColor:
        return 5;
    case Blend::DestinationColor:
        return 8;
    case Blend::InverseDestinationColor:
        return 9;
    default:
        return static_cast<int>(blend);
    }
}

using VRA::Internal::Graphics::ProfileDiagnostic;

void ThrowSeparateAlpha(const char* colorField, const char* alphaField)
{
    VRA::Internal::Graphics::ThrowSeparateAlphaBlendNotSupported(GraphicsProfile::Reach, colorField, alphaField);
}

void ValidateBlendStateForProfile(const BlendState& state, GraphicsProfile profile)
{
    if (profile == GraphicsProfile::Reach) {
        if (MappedToAlpha(state.getColorSourceBlendProperty()) != MappedToAlpha(state.getAlphaSourceBlendProperty())) {
            ThrowSeparateAlpha("ColorSourceBlend", "AlphaSourceBlend");
        }
        if (MappedToAlpha(state.getColorDestinationBlendProperty()) !=
            MappedToAlpha(state.getAlphaDestinationBlendProperty())) {
            ThrowSeparateAlpha("ColorDestinationBlend", "AlphaDestinationBlend");
        }
        if (state.getColorBlendFunctionProperty() != state.getAlphaBlendFunctionProperty()) {
            ThrowSeparateAlpha("ColorBlendFunction", "AlphaBlendFunction");
        }
        if (state.getColorDestinationBlendProperty() == Blend::SourceAlphaSaturation) {
            throw System::NotSupportedException(
                ProfileDiagnostic(profile, "does not support ColorDestinationBlend = Blend.SourceAlphaSaturation."));
        }
        if (state.getAlphaDestinationBlendProperty() == Blend::SourceAlphaSaturation) {
            throw System::NotSupportedException(
                ProfileDiagnostic(profile, "does not support AlphaDestinationBlend = Blend.SourceAlphaSaturation."));
        }
    }
    const auto isMinOrMax = [](BlendFunction function) {
        return function == BlendFunction::Min || function == BlendFunction::Max;
    };
    if (isMinOrMax(state.getColorBlendFunctionProperty()) &&
        (state.getColorSourceBlendProperty() != Blend::One || state.getColorDestinationBlendProperty() != Blend::One)) {
        throw System::NotSupportedException(ProfileDiagnostic(
            profile, "requires ColorSourceBlend and ColorDestinationBlend to be One when using ColorBlendFunction Min or Max."));
    }
    if (isMinOrMax(state.getAlphaBlendFunctionProperty()) &&
        (state.getAlphaSourceBlendProperty() != Blend::One || state.getAlphaDestinationBlendProperty() != Blend::One)) {
        throw System::NotSupportedException(ProfileDiagnostic(
            profile, "requires AlphaSourceBlend and AlphaDestinationBlend to be One when using AlphaBlendFunction Min or Max."));
    }
}

VRA::Internal::Renderers::BlendWriteState WriteStateOf(const BlendState& state, std::int32_t multiSampleMask)
{
    return VRA::Internal::Renderers::BlendWriteState{
        static_cast<std::int32_t>(state.getColorWriteChannelsProperty()),
        static_cast<std::int32_t>(state.getColorWriteChannels1Property()),
        static_cast<std::int32_t>(state.getColorWriteChannels2Property()),
        static_cast<std::int32_t>(state.getColorWriteChannels3Property()),
        multiSampleMask,
    };
}

void SendBlendFactor(IGraphicsRenderer& renderer, const Color& color)
{
    renderer.SetBlendFactor(static_cast<float>(color.getRProperty()) / 255.0f,
                            static_cast<float>(color.getGProperty()) / 255.0f,
                            static_cast<float>(color.getBProperty()) / 255.0f,
                            static_cast<float>(color.getAProperty()) / 255.0f);
}

int RoundHalfAwayFromZero(double value)
{
    return static_cast<int>(std::round(value));
}

bool EndsWithin(std::int64_t offset, std::int64_t extent, std::int64_t limit)
{
    return offset + extent <= limit;
}

std::string JoinFeatures(bool source, bool destination, bool overrideWindow)
{
    std::string text;
    const auto add = [&text](bool wanted, const char* feature) {
        if (wanted) {
            text += text.empty() ? "" : ", ";
            text += feature;
        }
    };
    add(source, "a source rectangle");
    add(destination, "a destination rectangle");
    add(overrideWindow, "an override window");
    return text;
}

}  // namespace

GraphicsDevice::GraphicsDevice()
    : GraphicsDevice(*GraphicsAdapter::getDefaultAdapterProperty(), GraphicsProfile::Reach,
                     PresentationParameters::CreateWindowedEXT(800, 480))
{
}

GraphicsDevice::GraphicsDevice(GraphicsAdapter& adapter, GraphicsProfile graphicsProfile,
                               const PresentationParameters& presentationParameters)
    : platform_(VRA::Platform::GetCurrentPlatform()),
      backBufferWidth_(presentationParameters.getBackBufferWidthProperty()),
      backBufferHeight_(presentationParameters.getBackBufferHeightProperty()),
      adapter_(&adapter),
      graphicsProfile_(graphicsProfile),
      parameters_(presentationParameters.Clone()),
      presentationParameters_(presentationParameters.Clone()),
      lifetime_(NewLifetimeToken()),
      blendState_(BlendState::Opaque),
      depthStencilState_(DepthStencilState::Default),
      rasterizerState_(RasterizerState::CullCounterClockwise),
      samplerStates_(this, false),
      vertexSamplerStates_(this, true)
{
    if (static_cast<std::int32_t>(graphicsProfile) > 1) {
        throw System::ArgumentOutOfRangeException("graphicsProfile");
    }
    construct();
}

void GraphicsDevice::construct()
{
    auto* glContext = platform_->GetGlContext();
    std::optional<VRA::Platform::GlContextBinding> previousBinding;
    if (glContext != nullptr) {
        previousBinding = glContext->GetCurrentBinding();
    }
    const auto restoreBinding = [&] {
        if (glContext == nullptr || !previousBinding || previousBinding->context == nullptr) {
            return;
        }
        const auto current = glContext->GetCurrentBinding();
        if (current.windowId != previousBinding->windowId || current.context != previousBinding->context) {
            glContext->MakeCurrent(previousBinding->windowId, previousBinding->context);
        }
    };
    SetTouchDisplaySize(backBufferWidth_, backBufferHeight_);
    try {
        resolveRenderer();
        presentationParameters_ = parameters_.Clone();
        UpdateViewportFromWindow();
        bindStockStates();
    } catch (...) {
        destroyNativeResources();
        setVideoSubsystemAcquired(false);
        restoreBinding();
        throw;
    }
    restoreBinding();
}

GraphicsDevice::~GraphicsDevice()
{
    try {
        Dispose(true);
    } catch (...) {
        // Teardown goes on; a destructor has nobody to report to.
    }
    lifetime_.reset();
}

const std::string& GraphicsDevice::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.GraphicsDevice";
    return name;
}

void GraphicsDevice::ThrowIfDisposed() const
{
    if (isDisposed_) {
        throw System::ObjectDisposedException("GraphicsDevice");
    }
}

GraphicsAdapter* GraphicsDevice::getAdapterProperty() const
{
    return adapter_ != nullptr ? adapter_ : GraphicsAdapter::getDefaultAdapterProperty();
}

GraphicsDeviceStatus GraphicsDevice::getGraphicsDeviceStatusProperty() const
{
    ThrowIfDisposed();
    return graphicsDeviceStatus_;
}

DisplayMode GraphicsDevice::getDisplayModeProperty() const
{
    ThrowIfDisposed();
    if (parameters_.getIsFullScreenProperty()) {
        int width = 0;
        int height = 0;
        if (renderer_) {
            renderer_->GetViewportSize(width, height);
        }
        return DisplayMode(width, height, SurfaceFormat::Color);
    }
    return getAdapterProperty()->getCurrentDisplayModeProperty();
}

GraphicsDevice::Lease GraphicsDevice::AcquireRendererThreadContextLease()
{
    return renderer_ ? renderer_->AcquireThreadContextLeaseEXT(RendererThreadContextLeaseRelease::Resource) : nullptr;
}

GraphicsDevice::Lease GraphicsDevice::AcquireRendererThreadContextLeaseForFrame()
{
    return renderer_ ? renderer_->AcquireThreadContextLeaseEXT(RendererThreadContextLeaseRelease::Frame) : nullptr;
}

void GraphicsDevice::SetGraphicsProfileEXT(GraphicsProfile profile)
{
    if (profile != graphicsProfile_) {
        capabilityProfile_.reset();
    }
    graphicsProfile_ = profile;
}

void GraphicsDevice::SetPresentationParameters(const PresentationParameters& parameters)
{
    PresentationParameters applied = parameters.Clone();
    if (renderer_) {
        applied.setBackBufferFormatProperty(static_cast<SurfaceFormat>(
            renderer_->GetAppliedBackBufferFormatEXT(static_cast<int>(applied.getBackBufferFormatProperty()))));
        applied.setDepthStencilFormatProperty(static_cast<DepthFormat>(
            renderer_->GetAppliedDepthStencilFormatEXT(static_cast<int>(applied.getDepthStencilFormatProperty()))));
        applied.setMultiSampleCountProperty(
            renderer_->GetAppliedMultiSampleCountEXT(applied.getMultiSampleCountProperty()));
        renderer_->SetSwapInterval(SwapIntervalFor(parameters.getPresentationIntervalProperty()));
    }
    parameters_ = applied;
    presentationParameters_ = parameters_.Clone();
}

// ---- Renderer resolution -------------------------------------------------------------------

void GraphicsDevice::resolveRenderer()
{
    std::lock_guard lock(NativeDeviceLifecycleMutex());

    const auto required = GraphicsAdapter::GetRequiredRendererEXT();
    const std::string flag = GraphicsAdapter::getUseNullDeviceProperty() ? "UseNullDevice" : "UseReferenceDevice";
    const std::string requiredName = required ? std::string(VRA::getGraphicsRendererName(*required)) : "";
    if (required) {
        if (!GraphicsRendererSelection::IsAvailable(*required)) {
            throw NoSuitableGraphicsDeviceException("GraphicsAdapter." + flag + " requires the " + requiredName +
                                                    " renderer, which is not compiled into this build.");
        }
        if (*required != GraphicsRendererSelection::GetSelected()) {
            if (GraphicsRendererSelection::IsLatched()) {
                throw NoSuitableGraphicsDeviceException(
                    "GraphicsAdapter." + flag + " requires the " + requiredName +
                    " renderer, but the renderer selection is already latched to " +
                    std::string(VRA::getGraphicsRendererName(GraphicsRendererSelection::GetActive())) +
                    ". Set the flag before the first GraphicsDevice is created.");
            }
            GraphicsRendererSelection::SetPreferred(*required);
        }
    }

    const auto attempts = GraphicsRendererSelectionAccessEXT::GetAttemptOrder();
    const std::vector<VRA::GraphicsRendererType> order(attempts.begin(), attempts.end());
    const bool requestedHeadless = parameters_.getHeadlessEXTProperty();
    std::optional<std::string> firstFailure;

    for (const auto type : order) {
        const auto* descriptor = Registry::Find(type);
        if (descriptor == nullptr) {
            RecordFallback(type, GraphicsRendererFallbackReason::NotCompiledIn, "not compiled into this build");
            continue;
        }
        if (required && type != *required) {
            RecordFallback(type, GraphicsRendererFallbackReason::ProbeUnavailable,
                           "GraphicsAdapter." + flag + " requires the " + requiredName + " renderer");
            continue;
        }
        if (window_ && descriptor->windowKind != 0 && (windowKind_ == 0 || windowKind_ != descriptor->windowKind)) {
            if (!ownsWindow_) {
                RecordFallback(type, GraphicsRendererFallbackReason::WindowKindConflict,
                               "needs a different window kind, and the window was supplied by the caller through "
                               "PresentationParameters.DeviceWindowHandle, so VRA may not destroy and recreate it");
                continue;
            }
            discardOwnedWindow();
        }
        const std::string name(descriptor->rendererName);
        if (isRendererListedIn("VRA_DEBUG_UNAVAILABLE_RENDERERS", name)) {
            RecordFallback(type, GraphicsRendererFallbackReason::ProbeUnavailable,
                           "forced unavailable by VRA_DEBUG_UNAVAILABLE_RENDERERS");
            continue;
        }
        if (descriptor->probeAvailable && !descriptor->probeAvailable()) {
            RecordFallback(type, GraphicsRendererFallbackReason::ProbeUnavailable,
                           "the renderer reported it cannot run on this machine");
            continue;
        }
        const bool wantHeadless = requestedHeadless || isRendererListedIn("VRA_FORCE_HEADLESS_DEVICE_EXT", name);
        if (wantHeadless != parameters_.getHeadlessEXTProperty()) {
            parameters_.setHeadlessEXTProperty(wantHeadless);
            if (wantHeadless) {
                VRA::Logger::Info("VRA: creating a windowless (HeadlessEXT) device for " + name +
                                      " because VRA_FORCE_HEADLESS_DEVICE_EXT names it",
                                  VRA::LogCategory::RENDER);
            }
        }

        rendererDescriptor_ = descriptor;
        try {
            if ((NeedsVideoSubsystem(*descriptor) && !parameters_.getHeadlessEXTProperty()) || window_) {
                setVideoSubsystemAcquired(true);
            } else if (!window_) {
                setVideoSubsystemAcquired(false);
            }
            if (!window_) {
                windowKind_ = descriptor->windowKind;
                createOrAttachWindow();
                if (window_) {
                    applyPresentationParametersToWindow();
                }
            }
            if (isRendererListedIn("VRA_DEBUG_FAIL_RENDERER_INIT", name)) {
                throw System::InvalidOperationException(
                    name + ": initialization failed (forced by VRA_DEBUG_FAIL_RENDERER_INIT)");
            }
            createRenderer();
            GraphicsRendererSelectionAccessEXT::Latch(descriptor->rendererType);
            return;
        } catch (const std::exception& error) {
            rendererDescriptor_ = nullptr;
            renderer_.reset();
            if (!firstFailure) {
                firstFailure = name + ": " + error.what();
            }
            if (order.size() == 1) {
                throw;
            }
            RecordFallback(type, GraphicsRendererFallbackReason::InitializationFailed, error.what());
            if (ownsWindow_) {
                discardOwnedWindow();
            }
        }
    }

    std::string message = "VRA: no graphics renderer could be created.";
    if (firstFailure) {
        message += "\n  first failure -- " + *firstFailure;
    }
    message += "\n  attempted:" + FallbackReport();
    throw System::InvalidOperationException(message);
}

void GraphicsDevice::createRenderer()
{
    noteDrawResourcesChanged();
    capabilityProfile_.reset();
    const Descriptor* descriptor = rendererDescriptor_;
    if (descriptor == nullptr) {
        descriptor = Registry::Find(GraphicsRendererSelection::GetSelected());
    }
    if (descriptor == nullptr) {
        descriptor = Registry::Default();
    }

    GraphicsRendererCreateArgs args;
    if (window_) {
        const auto [pixelWidth, pixelHeight] = window_->GetPixelSize();
        args.surfaceInfo.windowId = window_->GetId();
        args.surfaceInfo.nativeWindow = window_->GetNativeHandle();
        args.surfaceInfo.pixelWidth = pixelWidth;
        args.surfaceInfo.pixelHeight = pixelHeight;
        args.surfaceInfo.displayScale = window_->GetDisplayScale();
    }
    if (descriptor->needsGlContext) {
        args.glContext = platform_->GetGlContext();
    }
    if (descriptor->usesSurfacePresenter && window_) {
        if (!surfacePresenter_) {
            surfacePresenter_ = platform_->CreateSurfacePresenter(*window_);
        }
        args.surfacePresenter = surfacePresenter_.get();
    }
    args.virtualWidth = backBufferWidth_;
    args.virtualHeight = backBufferHeight_;
    args.contextRecoveryEnabled = contextRecoveryEnabled_;
    args.multiSampleCount = parameters_.getMultiSampleCountProperty();
    args.swapInterval = SwapIntervalFor(parameters_.getPresentationIntervalProperty());
    args.backBufferFormat = static_cast<std::int32_t>(parameters_.getBackBufferFormatProperty());
    args.depthStencilFormat = static_cast<std::int32_t>(parameters_.getDepthStencilFormatProperty());
    args.isFullScreen = parameters_.getIsFullScreenProperty();
    args.graphicsProfile = static_cast<std::int32_t>(graphicsProfile_);
    // The renderer is owned by this device, so the pointer outlives every call.
    args.deviceEvents = [this](const RendererDeviceEvent& event) { onRendererDeviceEvent(static_cast<std::int32_t>(event.kind)); };

    auto created = descriptor->factory(args);
    std::swap(renderer_, created);
    created.reset();
    if (!renderer_) {
        return;
    }
    renderer_->SetVirtualResolution(backBufferWidth_, backBufferHeight_);
    parameters_.setBackBufferFormatProperty(static_cast<SurfaceFormat>(
        renderer_->GetAppliedBackBufferFormatEXT(static_cast<int>(parameters_.getBackBufferFormatProperty()))));
    parameters_.setDepthStencilFormatProperty(static_cast<DepthFormat>(
        renderer_->GetAppliedDepthStencilFormatEXT(static_cast<int>(parameters_.getDepthStencilFormatProperty()))));
    parameters_.setMultiSampleCountProperty(
        renderer_->GetAppliedMultiSampleCountEXT(parameters_.getMultiSampleCountProperty()));
    if (!rendererLogged_) {
        std::string line = "VRA: graphics renderer: " + std::string(descriptor->rendererName);
        const auto available = GraphicsRendererSelection::GetAvailable().size();
        if (available > 1) {
            line += " (selected at runtime from " + std::to_string(available) + " compiled in)";
        }
        VRA::Logger::Info(line, VRA::LogCategory::RENDER);
        rendererLogged_ = true;
    }
}

void GraphicsDevice::onRendererDeviceEvent(std::int32_t kind)
{
    switch (kind) {
    case 0:
        graphicsDeviceStatus_ = GraphicsDeviceStatus::Lost;
        DeviceLost.Raise(this, System::EventArgs::Empty);
        break;
    case 1:
        graphicsDeviceStatus_ = GraphicsDeviceStatus::NotReset;
        DeviceResetting.Raise(this, System::EventArgs::Empty);
        break;
    case 2:
        blendStateDirty_ = true;
        depthStencilStateDirty_ = true;
        graphicsDeviceStatus_ = GraphicsDeviceStatus::Normal;
        rasterizerStateDirty_ = true;
        NotifyContentLostResourcesEXT();
        DeviceReset.Raise(this, System::EventArgs::Empty);
        break;
    case 3:
        blendStateDirty_ = true;
        depthStencilStateDirty_ = true;
        rasterizerStateDirty_ = true;
        NotifyContentLostResourcesEXT();
        break;
    default:
        break;
    }
}

// ---- Window binding ------------------------------------------------------------------------

const GraphicsDevice::Descriptor* GraphicsDevice::windowDescriptor() const
{
    if (rendererDescriptor_ != nullptr) {
        return rendererDescriptor_;
    }
    if (const auto* selected = Registry::Find(GraphicsRendererSelection::GetSelected())) {
        return selected;
    }
    return Registry::Default();
}

void GraphicsDevice::createOrAttachWindow()
{
    const Descriptor* descriptor = windowDescriptor();
    const bool presentsThroughSurface = descriptor != nullptr && descriptor->usesSurfacePresenter;
    const bool needsWindow = descriptor == nullptr || descriptor->usesWindow;
    const bool needsVideo = descriptor == nullptr || NeedsVideoSubsystem(*descriptor);
    const std::uint64_t handle = parameters_.getDeviceWindowHandleProperty();
    const bool surfacePresentation = platform_->Supports(VRA::Platform::PlatformCapability::SurfacePresentation);
    const bool nativeHandles = platform_->Supports(VRA::Platform::PlatformCapability::NativeWindowHandle);

    bool windowWanted = needsWindow;
    bool surfaceMode = false;
    if (presentsThroughSurface && surfacePresentation) {
        if (handle != 0) {
            windowWanted = true;
            surfaceMode = true;
        } else if (!nativeHandles) {
            windowWanted = true;
        }
    }
    if (!windowWanted) {
        destroyWindow();
        ownsWindow_ = false;
        return;
    }
    if (parameters_.getHeadlessEXTProperty()) {
        destroyWindow();
        return;
    }
    if (needsVideo || (surfaceMode && nativeHandles)) {
        setVideoSubsystemAcquired(true);
    }
    if (handle != 0) {
        window_ = platform_->AdoptWindowHandle(handle);
        ownsWindow_ = false;
        if (window_) {
            HookInput(*window_);
        }
        return;
    }
    if (descriptor != nullptr && !descriptor->createsOwnWindow) {
        return;
    }

    VRA::Platform::WindowDescription description;
    description.title = VRA::Internal::GetDefaultWindowTitle();
    const int width = parameters_.getBackBufferWidthProperty();
    const int height = parameters_.getBackBufferHeightProperty();
    description.width = width < 1 ? 1024 : width;
    description.height = height < 1 ? 768 : height;
    description.resizable = false;
    if (descriptor != nullptr) {
        if (descriptor->windowKind == Descriptor::OpenGlWindowKind) {
            description.graphicsApi = VRA::Platform::WindowGraphicsApi::OpenGl;
        }
        description.depthBits = descriptor->windowDepthBits;
        description.stencilBits = descriptor->windowStencilBits;
        description.doubleBuffer = descriptor->windowDoubleBuffer;
        if (descriptor->windowTakesMultiSampleCount) {
            description.sampleCount = parameters_.getMultiSampleCountProperty();
        }
    }
    auto created = platform_->CreateWindow(description);
    if (!created) {
        throw System::InvalidOperationException("platform returned a null window");
    }
    window_ = std::move(created);
    ownsWindow_ = true;
    if (nativeHandles) {
        parameters_.setDeviceWindowHandleProperty(WindowHandleOf(*window_));
    }
    HookInput(*window_);
}

void GraphicsDevice::destroyWindow()
{
    surfacePresenter_.reset();
    window_.reset();
}

std::unique_ptr<VRA::Platform::IPlatformWindow> GraphicsDevice::TransferWindowOwnershipInternal(
    std::unique_ptr<VRA::Platform::IPlatformWindow> adopted, bool& videoSubsystemAcquired)
{
    std::unique_ptr<VRA::Platform::IPlatformWindow> owned = std::move(window_);
    window_ = std::move(adopted);
    videoSubsystemAcquired = videoSubsystemAcquired_;
    videoSubsystemAcquired_ = false;
    ownsWindow_ = false;
    return owned;
}

void GraphicsDevice::discardOwnedWindow()
{
    if (!window_) {
        return;
    }
    if (ownsWindow_) {
        UnhookInput(*window_);
    }
    destroyWindow();
    ownsWindow_ = false;
    parameters_.setDeviceWindowHandleProperty(0);
}

void GraphicsDevice::applyPresentationParametersToWindow()
{
    if (!window_) {
        return;
    }
    window_->SetFullscreenMode(parameters_.getIsFullScreenProperty()
                                   ? VRA::Platform::WindowFullscreenMode::ExclusiveFullscreen
                                   : VRA::Platform::WindowFullscreenMode::Windowed);
    const int width = parameters_.getBackBufferWidthProperty();
    const int height = parameters_.getBackBufferHeightProperty();
    if (width > 0 && height > 0) {
        window_->SetSize(width, height);
        window_->Sync();
    }
}

void GraphicsDevice::setVideoSubsystemAcquired(bool acquired)
{
    if (acquired == videoSubsystemAcquired_) {
        return;
    }
    if (acquired) {
        platform_->AcquireSubsystem(VRA::Platform::PlatformSubsystem::Video);
    } else {
        platform_->ReleaseSubsystem(VRA::Platform::PlatformSubsystem::Video);
    }
    videoSubsystemAcquired_ = acquired;
}

// ---- Reset, re-creation, disposal -------------------------------------------------------------

void GraphicsDevice::Reset()
{
    Reset(parameters_.Clone(), adapter_);
}

void GraphicsDevice::Reset(const PresentationParameters& parameters)
{
    Reset(parameters, adapter_);
}

void GraphicsDevice::Reset(const PresentationParameters& parameters, GraphicsAdapter& adapter)
{
    Reset(parameters, &adapter);
}

void GraphicsDevice::Reset(const PresentationParameters& parameters, GraphicsAdapter* adapter)
{
    ThrowIfDisposed();
    // Refused before anyone is told a reset is under way.
    if (!IsValidOrientation(parameters.getDisplayOrientationProperty())) {
        throw System::ArgumentException("The specified DisplayOrientation is invalid.");
    }
    const Lease lease = AcquireRendererThreadContextLease();
    const PresentationParameters previous = parameters_.Clone();
    GraphicsAdapter* const previousAdapter = adapter_;
    const int previousWidth = backBufferWidth_;
    const int previousHeight = backBufferHeight_;

    DeviceResetting.Raise(this, System::EventArgs::Empty);
    if (renderTargetActive_ || renderTargetsDetached_) {
        // The full unbind, viewport and scissor included: with unchanged
        // parameters nothing later moves them off the target's size.
        unbindRenderTargets();
    }

    PresentationParameters applied = parameters.Clone();
    if (renderer_) {
        applied.setBackBufferFormatProperty(static_cast<SurfaceFormat>(
            renderer_->GetAppliedBackBufferFormatEXT(static_cast<int>(applied.getBackBufferFormatProperty()))));
        applied.setDepthStencilFormatProperty(static_cast<DepthFormat>(
            renderer_->GetAppliedDepthStencilFormatEXT(static_cast<int>(applied.getDepthStencilFormatProperty()))));
    }
    parameters_ = applied;
    if (adapter != nullptr) {
        adapter_ = adapter;
    }
    backBufferWidth_ = parameters_.getBackBufferWidthProperty();
    backBufferHeight_ = parameters_.getBackBufferHeightProperty();
    SetTouchDisplaySize(backBufferWidth_, backBufferHeight_);
    try {
        applyPresentationParametersToWindow();
        if (renderer_) {
            renderer_->SetVirtualResolution(backBufferWidth_, backBufferHeight_);
        }
    } catch (...) {
        parameters_ = previous;
        adapter_ = previousAdapter;
        backBufferWidth_ = previousWidth;
        backBufferHeight_ = previousHeight;
        SetTouchDisplaySize(previousWidth, previousHeight);
        try {
            applyPresentationParametersToWindow();
        } catch (...) {
            // The original failure is the one worth reporting.
        }
        throw;
    }

    if (renderer_) {
        renderer_->UpdatePresentationFormatEXT(static_cast<int>(parameters_.getBackBufferFormatProperty()),
                                               static_cast<int>(parameters_.getDepthStencilFormatProperty()),
                                               parameters_.getIsFullScreenProperty());
        parameters_.setMultiSampleCountProperty(
            renderer_->ApplyMultiSampleCount(parameters_.getMultiSampleCountProperty()));
        capabilityProfile_.reset();
        renderer_->SetSwapInterval(SwapIntervalFor(parameters_.getPresentationIntervalProperty()));
        if (!renderer_->CanBeginDrawEXT()) {
            // What was applied is visible; the caller learns the reset is not complete.
            presentationParameters_ = parameters_.Clone();
            throw DeviceLostException(
                "The graphics device cannot draw at the moment, so the reset was not completed. Reset the device "
                "again once it can draw.");
        }
    }
    presentationParameters_ = parameters_.Clone();
    UpdateViewportFromWindow();
    blendStateDirty_ = true;
    depthStencilStateDirty_ = true;
    rasterizerStateDirty_ = true;
    DeviceReset.Raise(this, System::EventArgs::Empty);
}

void GraphicsDevice::RecreateRendererForMultiSampleCount(int count)
{
    std::lock_guard lock(NativeDeviceLifecycleMutex());
    parameters_.setMultiSampleCountProperty(count);
    capabilityProfile_.reset();
    renderer_.reset();
    presentWindowBindings_.clear();
    createRenderer();
    presentationParameters_ = parameters_.Clone();
    UpdateViewportFromWindow();
}

void GraphicsDevice::Dispose()
{
    Dispose(true);
}

void GraphicsDevice::Dispose(bool disposing)
{
    if (isDisposed_) {
        return;
    }
    isDisposed_ = true;
    if (disposing) {
        Disposing.Raise(this, System::EventArgs::Empty);
    }
    // One resource at a time, taken out before it is disposed: a handler that
    // destroys other resources takes them out of the registry itself, so no
    // destroyed resource is ever reached.
    while (true) {
        GraphicsResource* resource = nullptr;
        {
            std::lock_guard lock(registryMutex_);
            if (resources_.empty()) {
                break;
            }
            resource = resources_.front();
            resources_.erase(resources_.begin());
        }
        static_cast<System::IDisposable*>(resource)->Dispose();
    }
    destroyNativeResources();
    setVideoSubsystemAcquired(false);
}

void GraphicsDevice::destroyNativeResources()
{
    std::lock_guard lock(NativeDeviceLifecycleMutex());
    capabilityProfile_.reset();
    Lease lease = AcquireRendererThreadContextLease();
    GraphicsResource::ReleaseDeviceNativeResources(*this);
    auto renderer = std::move(renderer_);
    renderer.reset();
    lease.reset();
    presentWindowBindings_.clear();
    surfacePresenter_.reset();
    if (window_) {
        UnhookInput(*window_);
    }
    window_.reset();
}

// ---- Registry and content loss -------------------------------------------------------------

void GraphicsDevice::AddResourceReference(GraphicsResource* resource)
{
    std::lock_guard lock(registryMutex_);
    resources_.push_back(resource);
}

void GraphicsDevice::RemoveResourceReference(GraphicsResource* resource)
{
    noteDrawResourcesChanged();
    std::lock_guard lock(registryMutex_);
    const auto found = std::find(resources_.begin(), resources_.end(), resource);
    if (found == resources_.end()) {
        return;
    }
    *found = resources_.back();
    resources_.pop_back();
}

void GraphicsDevice::TransferResourceReference(GraphicsResource* from, GraphicsResource* to) noexcept
{
    noteDrawResourcesChanged();
    std::lock_guard lock(registryMutex_);
    const auto lastEntryOf = [this](const GraphicsResource* resource) {
        const auto found = std::find(resources_.rbegin(), resources_.rend(), resource);
        return found == resources_.rend() ? resources_.end() : std::prev(found.base());
    };
    const auto fromEntry = lastEntryOf(from);
    if (fromEntry == resources_.end()) {
        return;
    }
    if (lastEntryOf(to) != resources_.end()) {
        *fromEntry = resources_.back();
        resources_.pop_back();
        return;
    }
    *fromEntry = to;
}

bool GraphicsDevice::IsResourceRegisteredInternal(const GraphicsResource* resource) const
{
    std::lock_guard lock(registryMutex_);
    return std::find(resources_.begin(), resources_.end(), resource) != resources_.end();
}

void GraphicsDevice::OnResourceCreated(System::Object* resource)
{
    ResourceCreated.Raise(this, ResourceCreatedEventArgs(resource));
}

void GraphicsDevice::OnResourceDestroyed(const std::string& name, System::Object* tag)
{
    ResourceDestroyed.Raise(this, ResourceDestroyedEventArgs(name, tag));
}

void GraphicsDevice::NotifyContentLostResourcesEXT()
{
    std::vector<GraphicsResource*> snapshot;
    {
        std::lock_guard lock(registryMutex_);
        snapshot = resources_;
    }
    for (auto* resource : snapshot) {
        // A handler may have destroyed a later resource of the snapshot; only
        // the ones still registered are alive.
        if (resource == nullptr || !IsResourceRegisteredInternal(resource)) {
            continue;
        }
        if (auto* losable = dynamic_cast<VRA::Internal::Graphics::IContentLosable*>(resource)) {
            losable->NotifyContentLostEXT();
        }
    }
}

// ---- Capability queries ------------------------------------------------------------------------

IGraphicsRenderer& GraphicsDevice::RequireRenderer() const
{
    if (!renderer_) {
        throw System::InvalidOperationException("GraphicsDevice renderer is not available.");
    }
    return *renderer_;
}

VRA::GraphicsRendererType GraphicsDevice::GetGraphicsRendererType() const
{
    return rendererDescriptor_ != nullptr ? rendererDescriptor_->rendererType : VRA::GraphicsRendererType::OPENGL33;
}

std::string_view GraphicsDevice::GetGraphicsRendererName() const
{
    return VRA::getGraphicsRendererName(GetGraphicsRendererType());
}

bool GraphicsDevice::SupportsCapability(VRA::GraphicsCapability capability) const
{
    const int value = static_cast<int>(capability);
    const int profile = static_cast<int>(graphicsProfile_);
    switch (value) {
    case 3:
        return RequireRenderer().SupportsCapability(capability) &&
               renderer_->GetMaxRenderTargetsForProfileEXT(profile) > 1;
    case 8:
        return RequireRenderer().SupportsCapability(capability) &&
               renderer_->GetMaxVolumeExtentForProfileEXT(profile) > 0;
    case 13:
        return RequireRenderer().SupportsCompiledEffects();
    case 14:
        return SupportsSurfaceFormatAsRenderTargetEXT(SurfaceFormat::Vector4);
    case 15:
        return SupportsSurfaceFormatAsRenderTargetEXT(SurfaceFormat::HdrBlendable);
    case 16:
        return RequireRenderer().SupportsHalfFloatTextureLinearFilteringEXT();
    default:
        return RequireRenderer().SupportsCapability(capability);
    }
}

int GraphicsDevice::GetShaderDialectEXT() const
{
    return renderer_ ? renderer_->GetShaderDialectEXT() : 0;
}

bool GraphicsDevice::SupportsShaderLanguageEXT(int language, int stage) const
{
    if (!renderer_ || language < 1 || language > 8 || stage < 1 || stage > 2) {
        return false;
    }
    return renderer_->SupportsShaderLanguageEXT(language, stage);
}

bool GraphicsDevice::ExecutesShaderEffectSourceEXT() const
{
    return RequireRenderer().ExecutesShaderEffectSourceEXT();
}

bool GraphicsDevice::SupportsShadowSamplingEXT() const
{
    return RequireRenderer().SupportsShadowSamplingEXT();
}

bool GraphicsDevice::SupportsImageBasedLightingEXT() const
{
    return RequireRenderer().SupportsImageBasedLightingEXT();
}

VRA::DisplayColorSpace GraphicsDevice::GetDisplayColorSpaceEXT() const
{
    return RequireRenderer().GetDisplayColorSpaceEXT();
}

bool GraphicsDevice::SetDisplayColorSpaceEXT(VRA::DisplayColorSpace space)
{
    return RequireRenderer().SetDisplayColorSpaceEXT(space);
}

bool GraphicsDevice::SupportsDisplayColorSpaceEXT(VRA::DisplayColorSpace space) const
{
    auto& renderer = RequireRenderer();
    const auto current = renderer.GetDisplayColorSpaceEXT();
    if (current == space) {
        return true;
    }
    // Probe by switching, then put the current space back.
    if (!renderer.SetDisplayColorSpaceEXT(space)) {
        return false;
    }
    renderer.SetDisplayColorSpaceEXT(current);
    return true;
}

bool GraphicsDevice::SupportsSurfaceFormatAsRenderTargetEXT(SurfaceFormat format) const
{
    if (!VRA::Internal::Graphics::IsRenderTargetFormatAllowedByProfile(graphicsProfile_, format)) {
        return false;
    }
    switch (RequireRenderer().ClassifyRenderTargetFormatEXT(static_cast<int>(format))) {
    case 1:
        return true;
    case 2:
        return false;
    default:
        return format == SurfaceFormat::Color;
    }
}

int GraphicsDevice::GetMaxTextureDimension() const
{
    return RequireRenderer().GetMaxTextureDimension();
}

void GraphicsDevice::SetUnsupported3DGraphicsCallBehavior(VRA::Unsupported3DGraphicsCallBehavior behavior) const
{
    RequireRenderer().SetUnsupported3DGraphicsCallBehavior(behavior);
}

VRA::Unsupported3DGraphicsCallBehavior GraphicsDevice::GetUnsupported3DGraphicsCallBehavior() const
{
    return RequireRenderer().GetUnsupported3DGraphicsCallBehavior();
}

void GraphicsDevice::SetContextRecoveryEnabled(bool enabled)
{
    contextRecoveryEnabled_ = enabled;
    if (renderer_) {
        renderer_->SetContextRecoveryEnabled(enabled);
    }
}

void GraphicsDevice::SetStringMarkerEXT(const std::string& text)
{
    if (renderer_) {
        renderer_->SetStringMarkerEXT(text.c_str());
    }
}

const VRA::RendererCapabilityProfile& GraphicsDevice::GetRendererCapabilityProfileEXT() const
{
    if (!capabilityProfile_) {
        capabilityProfile_ = BuildRendererCapabilityProfileEXT();
    }
    return *capabilityProfile_;
}

void GraphicsDevice::InvalidateRendererCapabilityProfileEXT() const
{
    capabilityProfile_.reset();
}

VRA::RendererFeatureSupport GraphicsDevice::GetRendererFeatureSupportEXT(VRA::RendererFeature feature) const
{
    return GetRendererCapabilityProfileEXT().GetFeature(feature).support;
}

bool GraphicsDevice::SupportsRendererFeatureEXT(VRA::RendererFeature feature) const
{
    return GetRendererCapabilityProfileEXT().Supports(feature);
}

VRA::RendererLimitValue GraphicsDevice::GetRendererLimitEXT(VRA::RendererLimit limit) const
{
    return GetRendererCapabilityProfileEXT().GetLimit(limit);
}

std::optional<VRA::RendererFormatSupport> GraphicsDevice::GetRendererSurfaceFormatSupportEXT(SurfaceFormat format) const
{
    if (static_cast<int>(format) < 0) {
        return std::nullopt;
    }
    return GetRendererCapabilityProfileEXT().GetSurfaceFormatSupport(static_cast<unsigned>(format));
}

std::string_view GraphicsDevice::GetRendererCapabilityReportEXT() const
{
    return GetRendererCapabilityProfileEXT().GetEnglishReport();
}

VRA::RendererCapabilityProfile GraphicsDevice::BuildRendererCapabilityProfileEXT() const
{
    using VRA::RendererFeature;
    using VRA::RendererFeatureSupport;
    using VRA::RendererLimit;
    auto& renderer = RequireRenderer();
    const auto rendererCap = [&renderer](int value) {
        return renderer.SupportsCapability(static_cast<VRA::GraphicsCapability>(value));
    };
    const auto deviceCap = [this](int value) { return SupportsCapability(static_cast<VRA::GraphicsCapability>(value)); };
    const auto support = [](bool supported) {
        return supported ? RendererFeatureSupport::Supported : RendererFeatureSupport::Unsupported;
    };

    VRA::RendererCapabilityProfile profile;
    profile.SetRendererName(std::string(GetGraphicsRendererName()));
    const bool executesSource = rendererCap(7) && renderer.ExecutesShaderEffectSourceEXT();
    const bool volumes = deviceCap(8);
    profile.SetFeature(RendererFeature::ThreeDimensionalPipeline, support(rendererCap(0)), "");
    profile.SetFeature(RendererFeature::DepthStencilBuffer, support(rendererCap(1)), "");
    profile.SetFeature(RendererFeature::MultiSampleAntiAliasing, support(rendererCap(2)), "");
    profile.SetFeature(RendererFeature::MultipleRenderTargets, support(deviceCap(3)), "");
    profile.SetFeature(RendererFeature::AnisotropicFiltering, support(rendererCap(4)), "");
    profile.SetFeature(RendererFeature::WireFrameRasterization, support(rendererCap(5)), "");
    profile.SetFeature(RendererFeature::OcclusionQueries, support(rendererCap(6)), "");
    profile.SetFeature(RendererFeature::ShaderEffects, support(rendererCap(7)),
                       "This states that a ShaderEffect object is accepted; source execution is a separate feature.");
    profile.SetFeature(RendererFeature::ShaderEffectSourceExecution, support(executesSource),
                       "False is intentional when a renderer accepts the object but uses a fixed shader path or a "
                       "different payload representation.");
    profile.SetFeature(RendererFeature::Texture3DStorage, support(volumes),
                       "Storage and transfer only; general shader sampling is not implied.");
    profile.SetFeature(RendererFeature::Texture3DSampling, support(volumes && renderer.SupportsTexture3DSamplingEXT()),
                       "A volume bound to a custom effect is read by that shader. Separate from storage because a "
                       "renderer can carry Texture3D data faithfully and have no sampler3D path.");
    profile.SetFeature(RendererFeature::MultiStreamVertexInput, support(rendererCap(9)), "");
    profile.SetFeature(RendererFeature::InstancedDrawing, support(rendererCap(10)), "");
    profile.SetFeature(RendererFeature::StencilBuffer, support(deviceCap(11)), "");
    profile.SetFeature(RendererFeature::AdditiveBlending, support(rendererCap(12)), "");
    profile.SetFeature(RendererFeature::CompiledXnaEffects, support(renderer.SupportsCompiledEffects()), "");
    profile.SetFeature(RendererFeature::Float32RenderTargets,
                       support(SupportsSurfaceFormatAsRenderTargetEXT(SurfaceFormat::Vector4)), "");
    profile.SetFeature(RendererFeature::Float16RenderTargets,
                       support(SupportsSurfaceFormatAsRenderTargetEXT(SurfaceFormat::HdrBlendable)), "");
    profile.SetFeature(RendererFeature::Float16TextureLinearFiltering,
                       support(renderer.SupportsHalfFloatTextureLinearFilteringEXT()),
                       "The renderer can filter half-float textures, while XNA draws retain their point-filter-only "
                       "rule for these formats.");
    profile.SetFeature(RendererFeature::BaseInstanceDrawing, support(renderer.SupportsBaseInstanceDrawingEXT()), "");
    profile.SetFeature(RendererFeature::ShadowSampling, support(renderer.SupportsShadowSamplingEXT()), "");
    profile.SetFeature(RendererFeature::ImageBasedLighting, support(renderer.SupportsImageBasedLightingEXT()), "");
    profile.SetFeature(RendererFeature::SamplerLevelOfDetailBias,
                       support(renderer.AppliesSamplerLevelOfDetailBiasEXT()),
                       "Unsupported here means the bias is accepted and has no effect, never refused.");
    profile.SetFeature(RendererFeature::PbrEffectShading, support(renderer.ShadesPbrEffectEXT()),
                       "Unsupported here means PbrEffect draws an untextured, unlit fallback.");
    profile.SetFeature(RendererFeature::SkinnedPbrEffectShading, support(renderer.ShadesSkinnedPbrEffectEXT()),
                       "Unsupported here means SkinnedPbrEffect draws an untextured, unlit fallback.");
    const auto maskSupport = renderer.MultiSampleMaskSupportEXT();
    profile.SetFeature(RendererFeature::MultiSampleMask, maskSupport,
                       maskSupport == RendererFeatureSupport::Restricted
                           ? "Only a mask that keeps every sample or none of the target's samples is applied; any "
                             "other mask is refused with NotSupportedException."
                           : "");
    profile.SetFeature(RendererFeature::RenderTargetReadback, support(renderer.ReadsBackRenderTargetsEXT()),
                       "Unsupported here means RenderTarget2D.GetData throws NotSupportedException.");
    const RendererFeature dialects[] = {RendererFeature::ShaderDialectGlslDesktop, RendererFeature::ShaderDialectGlslEs,
                                        RendererFeature::ShaderDialectGlslVulkan, RendererFeature::ShaderDialectHlsl,
                                        RendererFeature::ShaderDialectMsl, RendererFeature::ShaderDialectWgsl};
    const int dialect = renderer.GetShaderDialectEXT();
    for (int i = 0; i < 6; ++i) {
        profile.SetFeature(dialects[i], support(executesSource && dialect == i + 1), "");
    }

    const auto setSigned = [&profile](RendererLimit limit, std::int64_t value) {
        profile.SetLimit(limit, value >= 0, value >= 0 ? static_cast<std::uint64_t>(value) : 0);
    };
    setSigned(RendererLimit::MaxTextureDimension, renderer.GetMaxTextureDimension());
    const int streams = !rendererCap(0) ? 0 : (rendererCap(9) ? renderer.GetMaxVertexStreams() : 1);
    setSigned(RendererLimit::MaxVertexStreams, streams);
    profile.SetLimit(RendererLimit::MaxUniformBufferBytes, true,
                     static_cast<std::uint64_t>(renderer.GetMaxUniformBufferBytesEXT()));
    setSigned(RendererLimit::MaxSampledTexturesPerShaderStage, renderer.GetMaxSampledTexturesPerShaderStageEXT());
    setSigned(RendererLimit::MaxVertexInputBindings, renderer.GetMaxVertexInputBindingsEXT());
    setSigned(RendererLimit::MaxVertexInputAttributes, renderer.GetMaxVertexInputAttributesEXT());
    setSigned(RendererLimit::MaxColorAttachments, renderer.GetMaxColorAttachmentsEXT());
    profile.SetLimit(RendererLimit::MinUniformBufferOffsetAlignment, true,
                     static_cast<std::uint64_t>(renderer.GetMinUniformBufferOffsetAlignmentEXT()));

    constexpr auto kStorage = static_cast<std::uint32_t>(VRA::RendererFormatUsage::TextureStorage);
    constexpr auto kRenderTarget = static_cast<std::uint32_t>(VRA::RendererFormatUsage::RenderTarget);
    constexpr auto kColorTransfer = static_cast<std::uint32_t>(VRA::RendererFormatUsage::ColorTransfer);
    for (int value = 0; value < 27; ++value) {
        const auto format = static_cast<SurfaceFormat>(value);
        const bool isColor = format == SurfaceFormat::Color;
        VRA::RendererFormatSupport formatSupport;
        formatSupport.known = kStorage | kRenderTarget | kColorTransfer;
        const int storage = renderer.ClassifySurfaceFormatEXT(value);
        if (storage == 1 || (storage == 0 && isColor)) {
            formatSupport.supported |= kStorage;
        }
        if (VRA::Internal::Graphics::IsRenderTargetFormatAllowedByProfile(graphicsProfile_, format)) {
            const int target = renderer.ClassifyRenderTargetFormatEXT(value);
            if (target == 1 || (target != 2 && isColor)) {
                formatSupport.supported |= kRenderTarget;
            }
        }
        const int bytes = VRA::Internal::Graphics::SurfaceFormatSize(format);
        const int transfer = renderer.ClassifyColorTransferFormatEXT(value);
        if (transfer == 1 || (transfer == 0 && bytes % 4 == 0)) {
            formatSupport.supported |= kColorTransfer;
        }
        const auto reported = renderer.GetSurfaceFormatUsageSupportEXT(value);
        formatSupport.known |= reported.known;
        formatSupport.supported = (formatSupport.supported & ~reported.known) | (reported.supported & reported.known);
        profile.SetSurfaceFormat(static_cast<unsigned>(value), SurfaceFormatName(format), formatSupport);
    }

    std::string limitations =
        "Machine-readable entries describe individual observable VRA contracts. They do not promise that every "
        "arbitrary combination of otherwise supported features is valid; a combination is guaranteed only where its "
        "public API documents and validates it. Unknown format-usage bits are deliberately not treated as "
        "unsupported. Runtime-probed answers belong to this GraphicsDevice and may change after renderer/device "
        "reconstruction. Native versus emulated delivery and performance are not inferred when the renderer has no "
        "measured structured distinction. Testing evidence on one driver or compatibility layer is not certification "
        "of untested hardware.";
    if (!rendererCap(0)) {
        limitations += " This renderer reports no complete 3D pipeline; resource bookkeeping or narrow storage "
                       "extensions do not turn it into a rasterizing 3D renderer.";
    }
    if (rendererCap(7) && !renderer.ExecutesShaderEffectSourceEXT()) {
        limitations += " ShaderEffect objects are accepted, but the supplied source text does not determine rendered "
                       "pixels on this renderer.";
    }
    if (const auto note = renderer.GetAdditionalLimitationsTextEXT(); !note.empty()) {
        limitations += " Renderer-specific note: ";
        limitations += note;
    }
    profile.SetAdditionalLimitationsText(std::move(limitations));
    profile.BuildEnglishReport();
    return profile;
}

// ---- Presentation ----------------------------------------------------------------------------

void GraphicsDevice::Present()
{
    ThrowIfDisposed();
    if (renderTargetActive_) {
        throw System::InvalidOperationException("Cannot call Present when a render target is active.");
    }
    if (!renderer_) {
        return;
    }
    const Lease lease = AcquireRendererThreadContextLease();
    renderer_->Present();
    UpdateViewportFromWindow();
}

void GraphicsDevice::UpdateViewportFromWindow()
{
    if (renderer_ && window_) {
        try {
            IGraphicsRenderer::RendererSurfaceInfo info;
            info.windowId = window_->GetId();
            info.nativeWindow = window_->GetNativeHandle();
            const auto [pixelWidth, pixelHeight] = window_->GetPixelSize();
            info.pixelWidth = pixelWidth;
            info.pixelHeight = pixelHeight;
            info.displayScale = window_->GetDisplayScale();
            renderer_->OnSurfaceChanged(info);
        } catch (const std::exception& error) {
            VRA::Logger::Warn(std::string("VRA: the platform window refused a surface query, so the renderer keeps "
                                          "its previous surface for this update: ") +
                                  error.what(),
                              VRA::LogCategory::APPLICATION);
        }
    }
    int logicalWidth = 0;
    int logicalHeight = 0;
    if (renderer_) {
        if (!renderer_->CanBeginDrawEXT()) {
            return;
        }
        renderer_->GetViewportSize(logicalWidth, logicalHeight);
    }
    if (!renderer_ || logicalWidth < 1 || logicalHeight < 1) {
        if (!window_) {
            return;
        }
        const auto bounds = window_->GetClientBounds();
        logicalWidth = bounds.Width;
        logicalHeight = bounds.Height;
        if (logicalWidth < 1 || logicalHeight < 1) {
            return;
        }
    }
    int x = 0;
    int y = 0;
    int width = logicalWidth;
    int height = logicalHeight;
    if (renderer_) {
        renderer_->GetDefaultViewportRect(x, y, width, height);
    }
    const std::int32_t cache[6] = {logicalWidth, logicalHeight, x, y, width, height};
    if (std::equal(std::begin(cache), std::end(cache), std::begin(viewportCache_))) {
        return;
    }
    std::copy(std::begin(cache), std::end(cache), std::begin(viewportCache_));
    viewport_ = Viewport(0, 0, logicalWidth, logicalHeight);
    if (renderer_) {
        renderer_->SetViewport(x, y, width, height, 0.0f, 1.0f);
    }
    setScissorRectangleProperty(Rectangle(0, 0, logicalWidth, logicalHeight));
}

void GraphicsDevice::Present(const std::optional<Rectangle>& sourceRectangle,
                             const std::optional<Rectangle>& destinationRectangle, std::uint64_t overrideWindowHandle)
{
    if (!sourceRectangle && !destinationRectangle && overrideWindowHandle == 0) {
        Present();
        return;
    }
    ThrowIfDisposed();
    if (renderTargetActive_) {
        throw System::InvalidOperationException("Cannot call Present when a render target is active.");
    }
    IGraphicsRenderer::RendererPresentRegionEXT region;
    if (sourceRectangle) {
        const Rectangle& source = *sourceRectangle;
        if (source.Width < 1 || source.Height < 1) {
            throw System::ArgumentException("The source rectangle has a non-positive extent, so it names no pixels.",
                                            "sourceRectangle");
        }
        int width = 0;
        int height = 0;
        GetActiveRenderDimensions(width, height);
        const std::int64_t left = std::max<std::int64_t>(source.X, 0);
        const std::int64_t top = std::max<std::int64_t>(source.Y, 0);
        const std::int64_t right = std::min<std::int64_t>(std::int64_t{source.X} + source.Width, width);
        const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{source.Y} + source.Height, height);
        if (right <= left || bottom <= top) {
            throw System::ArgumentException("The source rectangle lies entirely outside the " + std::to_string(width) +
                                                "x" + std::to_string(height) +
                                                " backbuffer, so clipping it leaves nothing to present.",
                                            "sourceRectangle");
        }
        region.source = Rectangle(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                                  static_cast<int>(bottom - top));
    }
    if (destinationRectangle && (destinationRectangle->Width < 1 || destinationRectangle->Height < 1)) {
        throw System::ArgumentException("The destination rectangle has a non-positive extent, so it names no pixels.",
                                        "destinationRectangle");
    }

    VRA::Platform::IPlatformWindow* target = nullptr;
    VRA::Platform::IPlatformSurfacePresenter* presenter = surfacePresenter_.get();
    const auto rendererType = rendererDescriptor_ != nullptr ? rendererDescriptor_->rendererType
                                                             : VRA::GraphicsRendererType::OPENGL33;
    if (overrideWindowHandle == 0) {
        target = window_.get();
    } else if (rendererType == VRA::GraphicsRendererType::LEGACY3D) {
        throw System::NotSupportedException(
            "The LEGACY3D renderer cannot present to an override window because of dependency defect LEGACY3D-8. "
            "Present to the device's own window.");
    } else if (window_) {
        const auto own = window_->GetNativeHandle();
        if (!VRA::Platform::HasNativeWindow(own)) {
            throw System::NotSupportedException("The selected platform has no native presentation targets.");
        }
        const std::uint64_t ownValue = own.windowId != 0 ? own.windowId
                                                         : static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(
                                                               own.window != nullptr ? own.window : own.surface));
        if (overrideWindowHandle == ownValue) {
            target = window_.get();
        } else {
            auto found = presentWindowBindings_.find(overrideWindowHandle);
            if (found == presentWindowBindings_.end()) {
                PresentWindowBinding binding;
                binding.window = platform_->AdoptNativeWindowHandle(overrideWindowHandle);
                if (!binding.window) {
                    throw System::InvalidOperationException("Native presentation target adoption returned no window.");
                }
                const auto type = static_cast<std::int32_t>(rendererType);
                if (rendererDescriptor_ == nullptr || rendererDescriptor_->usesSurfacePresenter ||
                    rendererType == VRA::GraphicsRendererType::SDLGPU || (type >= 0 && type <= 3)) {
                    binding.presenter = platform_->CreateSurfacePresenter(*binding.window);
                }
                found = presentWindowBindings_.emplace(overrideWindowHandle, std::move(binding)).first;
            }
            target = found->second.window.get();
            presenter = found->second.presenter.get();
        }
    }
    region.overrideWindowHandle = overrideWindowHandle;
    region.surfacePresenter = presenter;
    int clientWidth = parameters_.getBackBufferWidthProperty();
    int clientHeight = parameters_.getBackBufferHeightProperty();
    if (target != nullptr) {
        region.windowId = target->GetId();
        region.nativeWindow = target->GetNativeHandle();
        std::tie(region.pixelWidth, region.pixelHeight) = target->GetPixelSize();
        clientWidth = region.pixelWidth;
        clientHeight = region.pixelHeight;
    }
    if (destinationRectangle) {
        const Rectangle& destination = *destinationRectangle;
        const bool outside =
            std::max<std::int64_t>(destination.X, 0) >= std::min<std::int64_t>(std::int64_t{destination.X} + destination.Width, clientWidth) ||
            std::max<std::int64_t>(destination.Y, 0) >= std::min<std::int64_t>(std::int64_t{destination.Y} + destination.Height, clientHeight);
        if (outside) {
            throw System::ArgumentException("The destination rectangle lies entirely outside the " +
                                                std::to_string(clientWidth) + "x" + std::to_string(clientHeight) +
                                                " client area, so clipping it leaves nowhere to present to.",
                                            "destinationRectangle");
        }
        region.destination = destination;
    }
    if (!renderer_) {
        return;
    }
    const Lease lease = AcquireRendererThreadContextLease();
    if (renderer_->PresentRegionEXT(region)) {
        UpdateViewportFromWindow();
        return;
    }
    throw System::NotSupportedException(
        "The " + std::string(VRA::getGraphicsRendererName(rendererType)) + " renderer cannot present with " +
        JoinFeatures(sourceRectangle.has_value(), destinationRectangle.has_value(), overrideWindowHandle != 0) +
        ". Present() with no arguments presents the whole backbuffer to the device's own window, which every "
        "renderer supports.");
}

void GraphicsDevice::MapLogicalRectToPresentation(int& x, int& y, int& width, int& height) const
{
    if (!renderer_ || renderTargetActive_) {
        return;
    }
    int logicalWidth = 0;
    int logicalHeight = 0;
    renderer_->GetViewportSize(logicalWidth, logicalHeight);
    int px = 0;
    int py = 0;
    int pw = 0;
    int ph = 0;
    renderer_->GetDefaultViewportRect(px, py, pw, ph);
    if (logicalWidth < 1 || logicalHeight < 1 || pw < 1 || ph < 1) {
        return;
    }
    if (logicalWidth == pw && logicalHeight == ph && px == 0 && py == 0) {
        return;
    }
    const double sx = static_cast<double>(pw) / logicalWidth;
    const double sy = static_cast<double>(ph) / logicalHeight;
    const int left = RoundHalfAwayFromZero(x * sx + px);
    const int top = RoundHalfAwayFromZero(y * sy + py);
    const int right = RoundHalfAwayFromZero((static_cast<double>(x) + width) * sx + px);
    const int bottom = RoundHalfAwayFromZero((static_cast<double>(y) + height) * sy + py);
    x = left;
    y = top;
    width = right - left;
    height = bottom - top;
}

bool GraphicsDevice::GetLogicalSizeEXT(int& width, int& height) const
{
    width = 0;
    height = 0;
    if (renderer_) {
        renderer_->GetViewportSize(width, height);
    }
    return width > 0 && height > 0;
}

void GraphicsDevice::GetActiveRenderDimensions(int& width, int& height) const
{
    if (renderTargetActive_ ? firstRenderTargetSize(width, height) : GetLogicalSizeEXT(width, height)) {
        return;
    }
    width = parameters_.getBackBufferWidthProperty();
    height = parameters_.getBackBufferHeightProperty();
}

void GraphicsDevice::SetVirtualResolution(int width, int height)
{
    if (width < 1 || height < 1) {
        return;
    }
    if (renderer_) {
        renderer_->SetVirtualResolution(width, height);
    }
    backBufferWidth_ = width;
    backBufferHeight_ = height;
    parameters_.setBackBufferWidthProperty(width);
    parameters_.setBackBufferHeightProperty(height);
    UpdateViewportFromWindow();
}

void GraphicsDevice::SetPresentationMode(int mode)
{
    if (renderer_) {
        renderer_->SetPresentationMode(mode);
    }
}

void GraphicsDevice::GetBackBufferData(const Rectangle* rect, Color* data, int startIndex, int elementCount)
{
    GetBackBufferDataCore(rect, data, startIndex, elementCount, 4, true);
}

void GraphicsDevice::GetBackBufferData(Color* data, int elementCount)
{
    GetBackBufferDataCore(nullptr, data, 0, elementCount, 4, true);
}

void GraphicsDevice::GetBackBufferData(Color* data, int startIndex, int elementCount)
{
    GetBackBufferDataCore(nullptr, data, startIndex, elementCount, 4, true);
}

void GraphicsDevice::GetBackBufferDataCore(const Rectangle* rect, void* data, int startIndex, int elementCount,
                                           std::uint64_t elementSize, bool asColor)
{
    ThrowIfDisposed();
    if (graphicsProfile_ == GraphicsProfile::Reach) {
        throw System::NotSupportedException(ProfileDiagnostic(GraphicsProfile::Reach, "does not support GetBackBufferData."));
    }
    if (data == nullptr) {
        throw System::ArgumentNullException("data", "This method does not accept null for this parameter.");
    }
    if (startIndex < 0) {
        throw System::ArgumentOutOfRangeException("dataIndex", "This parameter must be a valid index within the array.");
    }
    if (elementCount < 1) {
        throw System::ArgumentOutOfRangeException("elementCount",
                                                  "This parameter must be a valid index within the array.");
    }
    if (std::int64_t{startIndex} + elementCount > 2147483647) {
        throw System::ArgumentOutOfRangeException("elementCount");
    }
    if (!renderTargetBindings_.empty()) {
        throw System::InvalidOperationException("Cannot use GetBackBufferData when a render target is active.");
    }
    const int backWidth = parameters_.getBackBufferWidthProperty();
    const int backHeight = parameters_.getBackBufferHeightProperty();
    const std::uint64_t bytesPerPixel = static_cast<std::uint64_t>(VRA::Internal::Graphics::SurfaceFormatSize(parameters_.getBackBufferFormatProperty()));
    if (elementSize == 0 || elementSize > 2147483647 || bytesPerPixel % elementSize != 0) {
        throw System::ArgumentException("The type you are using for T in this method is an invalid size for this resource.");
    }
    Rectangle region(0, 0, backWidth, backHeight);
    if (rect != nullptr) {
        region = *rect;
        if (region.Width < 1 || region.Height < 1 || region.X < 0 || region.Y < 0 || region.Width > backWidth ||
            region.Height > backHeight || region.X > backWidth - region.Width || region.Y > backHeight - region.Height) {
            throw System::ArgumentException("The rectangle is too large or too small for this resource.", "rect");
        }
    }
    if (const char* trace = std::getenv("VRA_BACKBUFFER_READ_TRACE"); trace != nullptr && *trace != '\0') {
        int logicalWidth = -1;
        int logicalHeight = -1;
        if (renderer_) {
            renderer_->GetViewportSize(logicalWidth, logicalHeight);
        }
        std::fprintf(stderr,
                     "[GFX-165] GetBackBufferData rect=%d backbuffer=%dx%d viewport=%dx%d region=(%d,%d,%dx%d) "
                     "elementCount=%d startIndex=%d\n",
                     rect != nullptr ? 1 : 0, backWidth, backHeight, logicalWidth, logicalHeight, region.X, region.Y,
                     region.Width, region.Height, elementCount, startIndex);
        std::fflush(stderr);
    }
    const std::uint64_t pixels = static_cast<std::uint64_t>(region.Width) * static_cast<std::uint64_t>(region.Height);
    const std::uint64_t requested = static_cast<std::uint64_t>(elementCount) * elementSize;
    if (requested != pixels * (asColor ? 4 : bytesPerPixel)) {
        throw System::ArgumentException("The size of the data passed in is too large or too small for this resource.");
    }
    if (!asColor && bytesPerPixel != 4) {
        throw System::NotSupportedException(
            "GetBackBufferData: generic reads of non-Color backbuffers require a native declared-format readback path");
    }
    if (!renderer_) {
        return;
    }

    std::vector<std::uint8_t> rgba(pixels * 4, 0);
    {
        const Lease lease = AcquireRendererThreadContextLease();
        int logicalWidth = 0;
        int logicalHeight = 0;
        renderer_->GetViewportSize(logicalWidth, logicalHeight);
        int px = 0;
        int py = 0;
        int pw = 0;
        int ph = 0;
        renderer_->GetDefaultViewportRect(px, py, pw, ph);
        const bool scaled = logicalWidth >= 1 && logicalHeight >= 1 && pw >= 1 && ph >= 1 &&
                            (px != 0 || py != 0 || pw != logicalWidth || ph != logicalHeight);
        if (!scaled) {
            renderer_->ReadBackbuffer(region.X, region.Y, region.Width, region.Height, rgba.data());
        } else {
            int windowWidth = 0;
            int windowHeight = 0;
            if (window_) {
                std::tie(windowWidth, windowHeight) = window_->GetPixelSize();
            }
            const auto sample = [](int index, int offset, int presented, int logical, int limit) {
                std::int64_t mapped = (offset == 0 && presented == logical)
                                          ? index
                                          : offset + static_cast<std::int64_t>(std::floor(
                                                         (index + 0.5) * presented / static_cast<double>(logical)));
                mapped = std::max<std::int64_t>(mapped, 0);
                if (limit > 0) {
                    mapped = std::min<std::int64_t>(mapped, limit - 1);
                }
                return static_cast<int>(mapped);
            };
            std::vector<int> columns(static_cast<std::size_t>(region.Width));
            std::vector<int> rows(static_cast<std::size_t>(region.Height));
            for (int i = 0; i < region.Width; ++i) {
                columns[static_cast<std::size_t>(i)] = sample(region.X + i, px, pw, logicalWidth, windowWidth);
            }
            for (int j = 0; j < region.Height; ++j) {
                rows[static_cast<std::size_t>(j)] = sample(region.Y + j, py, ph, logicalHeight, windowHeight);
            }
            const auto [minColumn, maxColumn] = std::minmax_element(columns.begin(), columns.end());
            const auto [minRow, maxRow] = std::minmax_element(rows.begin(), rows.end());
            const int spanWidth = *maxColumn - *minColumn + 1;
            const int spanHeight = *maxRow - *minRow + 1;
            std::vector<std::uint8_t> span(static_cast<std::size_t>(spanWidth) * static_cast<std::size_t>(spanHeight) * 4, 0);
            renderer_->ReadBackbuffer(*minColumn, *minRow, spanWidth, spanHeight, span.data());
            for (int j = 0; j < region.Height; ++j) {
                for (int i = 0; i < region.Width; ++i) {
                    const std::size_t from = (static_cast<std::size_t>(rows[static_cast<std::size_t>(j)] - *minRow) *
                                                  static_cast<std::size_t>(spanWidth) +
                                              static_cast<std::size_t>(columns[static_cast<std::size_t>(i)] - *minColumn)) * 4;
                    const std::size_t to = (static_cast<std::size_t>(j) * static_cast<std::size_t>(region.Width) +
                                            static_cast<std::size_t>(i)) * 4;
                    std::memcpy(&rgba[to], &span[from], 4);
                }
            }
        }
    }
    if (asColor) {
        auto* colors = static_cast<Color*>(data) + startIndex;
        for (std::uint64_t k = 0; k < pixels; ++k) {
            colors[k] = Color(rgba[k * 4], rgba[k * 4 + 1], rgba[k * 4 + 2], rgba[k * 4 + 3]);
        }
    } else {
        std::memcpy(static_cast<std::uint8_t*>(data) + static_cast<std::uint64_t>(startIndex) * elementSize, rgba.data(),
                    rgba.size());
    }
}

// ---- Clears, viewport and scissor --------------------------------------------------------------

ClearOptions GraphicsDevice::GetDefaultClearOptions() const
{
    if (!renderTargetBindings_.empty()) {
        return boundRenderTargetClearOptions();
    }
    ClearOptions options = ClearOptions::Target;
    if (!renderer_) {
        return options;
    }
    const DepthFormat depth = parameters_.getDepthStencilFormatProperty();
    if (renderer_->HasRealBackBufferDepthBuffer(depth != DepthFormat::None)) {
        options = options | ClearOptions::DepthBuffer;
    }
    if (renderer_->HasRealBackBufferStencilBuffer(depth == DepthFormat::Depth24Stencil8)) {
        options = options | ClearOptions::Stencil;
    }
    return options;
}

bool GraphicsDevice::ClearSurfacesInternal(ClearOptions options, const Color& color, float depth, int stencil)
{
    ThrowIfDisposed();
    if (!renderer_) {
        return false;
    }
    const Lease lease = AcquireRendererThreadContextLease();
    const ClearOptions available = GetDefaultClearOptions();
    const bool target = HasClearOption(options, ClearOptions::Target);
    const bool depthWanted = HasClearOption(options, ClearOptions::DepthBuffer);
    const bool stencilWanted = HasClearOption(options, ClearOptions::Stencil);
    if ((depthWanted && !HasClearOption(available, ClearOptions::DepthBuffer)) ||
        (stencilWanted && !HasClearOption(available, ClearOptions::Stencil))) {
        throw System::InvalidOperationException(
            "Cannot clear depth or stencil because the device does not have an active depth or stencil buffer.");
    }
    const Vector4 c = color.ToVector4();
    if (depthWanted) {
        depth = std::isnan(depth) ? 0.0f : std::clamp(depth, 0.0f, 1.0f);
    }
    if (target && depthWanted && stencilWanted) {
        renderer_->ClearColorDepthAndStencil(c.X, c.Y, c.Z, c.W, depth, stencil);
    } else if (target && depthWanted) {
        renderer_->ClearColorAndDepth(c.X, c.Y, c.Z, c.W, depth);
    } else if (depthWanted && stencilWanted) {
        renderer_->ClearDepthAndStencil(depth, stencil);
    } else if (depthWanted) {
        renderer_->ClearDepth(depth);
    } else if (target && stencilWanted) {
        renderer_->ClearColorAndStencil(c.X, c.Y, c.Z, c.W, stencil);
    } else if (target) {
        renderer_->Clear(c.X, c.Y, c.Z, c.W);
    } else if (stencilWanted) {
        renderer_->ClearStencil(stencil);
    }
    return true;
}

void GraphicsDevice::clearAndMarkTargets(ClearOptions options, const Color& color, float depth, int stencil)
{
    if (ClearSurfacesInternal(options, color, depth, stencil)) {
        ClearBoundRenderTargetsContentLostInternal();
    }
}

void GraphicsDevice::Clear(const Color& color)
{
    ThrowIfDisposed();
    clearAndMarkTargets(GetDefaultClearOptions(), color, 1.0f, 0);
}

void GraphicsDevice::Clear(const Color& color, float depth)
{
    clearAndMarkTargets(ClearOptions::Target | ClearOptions::DepthBuffer, color, depth, 0);
}

void GraphicsDevice::Clear(ClearOptions options, const Color& color, float depth, int stencil)
{
    clearAndMarkTargets(options, color, depth, stencil);
}

void GraphicsDevice::Clear(ClearOptions options, const Vector4& color, float depth, int stencil)
{
    clearAndMarkTargets(options, Color(color), depth, stencil);
}

void GraphicsDevice::Clear(float r, float g, float b, float a)
{
    ThrowIfDisposed();
    if (!renderer_) {
        return;
    }
    {
        const Lease lease = AcquireRendererThreadContextLease();
        renderer_->Clear(r, g, b, a);
    }
    ClearBoundRenderTargetsContentLostInternal();
}

const Viewport& GraphicsDevice::getViewportProperty() const
{
    ThrowIfDisposed();
    return viewport_;
}

void GraphicsDevice::setViewportProperty(const Viewport& viewport)
{
    ThrowIfDisposed();
    int width = 0;
    int height = 0;
    GetActiveRenderDimensions(width, height);
    const float minDepth = viewport.getMinDepthProperty();
    const float maxDepth = viewport.getMaxDepthProperty();
    const bool valid = viewport.getXProperty() >= 0 && viewport.getYProperty() >= 0 && viewport.getWidthProperty() > 0 &&
                       viewport.getHeightProperty() > 0 &&
                       EndsWithin(viewport.getXProperty(), viewport.getWidthProperty(), width) &&
                       EndsWithin(viewport.getYProperty(), viewport.getHeightProperty(), height) && minDepth >= 0.0f &&
                       minDepth <= 1.0f && maxDepth >= 0.0f && maxDepth <= 1.0f && minDepth <= maxDepth;
    if (!valid) {
        throw System::ArgumentException(
            "The viewport is invalid. The viewport cannot be larger than or outside of the current render target "
            "bounds. The MinDepth and MaxDepth must be between 0 and 1.",
            "value");
    }
    if (renderer_) {
        int x = viewport.getXProperty();
        int y = viewport.getYProperty();
        int w = viewport.getWidthProperty();
        int h = viewport.getHeightProperty();
        MapLogicalRectToPresentation(x, y, w, h);
        renderer_->SetViewport(x, y, w, h, minDepth, maxDepth);
    }
    viewport_ = viewport;
}

const Rectangle& GraphicsDevice::getScissorRectangleProperty() const
{
    ThrowIfDisposed();
    return scissorRectangle_;
}

void GraphicsDevice::setScissorRectangleProperty(const Rectangle& rectangle)
{
    ThrowIfDisposed();
    int width = 0;
    int height = 0;
    GetActiveRenderDimensions(width, height);
    const bool valid = rectangle.X >= 0 && rectangle.Y >= 0 && rectangle.Width >= 0 && rectangle.Height >= 0 &&
                       EndsWithin(rectangle.X, rectangle.Width, width) && EndsWithin(rectangle.Y, rectangle.Height, height);
    if (!valid) {
        throw System::ArgumentException(
            "The scissor rectangle is invalid. The scissor rectangle cannot be larger than or outside of the current "
            "render target bounds.",
            "value");
    }
    if (renderer_) {
        int x = rectangle.X;
        int y = rectangle.Y;
        int w = rectangle.Width;
        int h = rectangle.Height;
        MapLogicalRectToPresentation(x, y, w, h);
        renderer_->SetScissorRect(x, y, w, h);
    }
    scissorRectangle_ = rectangle;
}

void GraphicsDevice::ResetViewportAndScissorForRenderTarget(int width, int height)
{
    setViewportProperty(Viewport(0, 0, width, height));
    setScissorRectangleProperty(Rectangle(0, 0, width, height));
}

// ---- User-draw array checks ----------------------------------------------------------------------

int GraphicsDevice::CheckUserVertexArrayRange(std::uint64_t arrayLength, int vertexOffset, PrimitiveType primitiveType,
                                              int primitiveCount) const
{
    ThrowIfDisposed();
    if (primitiveCount <= 0) {
        throw System::ArgumentOutOfRangeException("primitiveCount", "When drawing, at least one primitive must be drawn.");
    }
    VRA::Internal::Graphics::ValidateProfilePrimitiveCount(graphicsProfile_, primitiveCount);
    if (vertexOffset < 0 || static_cast<std::uint64_t>(vertexOffset) >= arrayLength) {
        throw System::ArgumentOutOfRangeException("vertexOffset", "The offset must be within the valid range for this resource.");
    }
    const int count = VRA::Internal::Graphics::CheckedPrimitiveElementCount(primitiveType, primitiveCount);
    if (arrayLength < static_cast<std::uint64_t>(vertexOffset) + static_cast<std::uint64_t>(count)) {
        throw System::ArgumentOutOfRangeException("primitiveCount", "This parameter must be a valid index within the array.");
    }
    return count;
}

int GraphicsDevice::CheckUserIndexedArrayRanges(std::uint64_t vertexArrayLength, int vertexOffset, int numVertices,
                                                std::uint64_t indexArrayLength, int indexOffset,
                                                PrimitiveType primitiveType, int primitiveCount,
                                                std::uint64_t indexSize) const
{
    if (graphicsProfile_ == GraphicsProfile::Reach && indexSize == 4) {
        throw System::NotSupportedException(ProfileDiagnostic(
            GraphicsProfile::Reach,
            "does not support 32 bit indices. Use IndexElementSize.SixteenBits or a type that has a size of two bytes."));
    }
    ThrowIfDisposed();
    if (vertexArrayLength == 0) {
        throw System::ArgumentNullException("vertexData", "This method does not accept null for this parameter.");
    }
    if (indexArrayLength == 0) {
        throw System::ArgumentNullException("indexData", "This method does not accept null for this parameter.");
    }
    if (numVertices <= 0) {
        throw System::ArgumentOutOfRangeException(
            "numVertices", "When drawing indexed primitives, the number of vertices passed in must be greater than zero.");
    }
    if (primitiveCount <= 0) {
        throw System::ArgumentOutOfRangeException("primitiveCount", "When drawing, at least one primitive must be drawn.");
    }
    VRA::Internal::Graphics::ValidateProfilePrimitiveCount(graphicsProfile_, primitiveCount);
    const auto outside = [](int offset, std::uint64_t length) {
        return offset < 0 || static_cast<std::uint64_t>(offset) >= length;
    };
    if (outside(vertexOffset, vertexArrayLength)) {
        throw System::ArgumentOutOfRangeException("vertexOffset", "The offset must be within the valid range for this resource.");
    }
    if (outside(indexOffset, indexArrayLength)) {
        throw System::ArgumentOutOfRangeException("indexOffset", "The offset must be within the valid range for this resource.");
    }
    const int indexCount = VRA::Internal::Graphics::CheckedPrimitiveElementCount(primitiveType, primitiveCount);
    if (indexArrayLength < static_cast<std::uint64_t>(indexOffset) + static_cast<std::uint64_t>(indexCount)) {
        throw System::ArgumentOutOfRangeException("primitiveCount", "This parameter must be a valid index within the array.");
    }
    if (vertexArrayLength < static_cast<std::uint64_t>(vertexOffset) + static_cast<std::uint64_t>(numVertices)) {
        throw System::ArgumentOutOfRangeException("vertexData", "This parameter must be a valid index within the array.");
    }
    return indexCount;
}

void GraphicsDevice::ThrowUnsupportedUserVertexType(bool hasLayout) const
{
    if (!hasLayout) {
        throw System::NotSupportedException("This vertex type implements no IVertexType, so nothing describes its "
                                            "layout. Pass a VertexDeclaration to the overload that takes one.");
    }
}

// ---- Pipeline state --------------------------------------------------------------------------

void GraphicsDevice::bindStockStates()
{
    setBlendStateProperty(BlendState::Opaque);
    if (renderer_ && !renderer_->SupportsCapability(static_cast<VRA::GraphicsCapability>(0))) {
        DepthStencilState::Default.BindForUse(this);
        depthStencilState_ = DepthStencilState::Default;
    } else {
        setDepthStencilStateProperty(DepthStencilState::Default);
    }
    setRasterizerStateProperty(RasterizerState::CullCounterClockwise);
}

void GraphicsDevice::sendBlendState(const BlendState& state, std::int32_t multiSampleMask)
{
    renderer_->ApplyBlendState(BlendCode(state.getColorSourceBlendProperty()),
                               BlendCode(state.getAlphaSourceBlendProperty()),
                               BlendCode(state.getColorDestinationBlendProperty()),
                               BlendCode(state.getAlphaDestinationBlendProperty()),
                               FunctionCode(state.getColorBlendFunctionProperty()),
                               FunctionCode(state.getAlphaBlendFunctionProperty()), WriteStateOf(state, multiSampleMask));
}

void GraphicsDevice::setBlendStateProperty(const BlendState& state)
{
    ThrowIfDisposed();
    if (state.SharesSettingsWith(blendState_) && !blendStateDirty_) {
        return;
    }
    if (state.getIsDisposedProperty()) {
        throw System::ObjectDisposedException("BlendState");
    }
    ValidateBlendStateForProfile(state, graphicsProfile_);
    state.BindForUse(this);
    if (renderer_) {
        sendBlendState(state, state.getMultiSampleMaskProperty());
        SendBlendFactor(*renderer_, state.getBlendFactorProperty());
    }
    blendState_ = state;
    blendFactor_ = state.getBlendFactorProperty();
    multiSampleMask_ = state.getMultiSampleMaskProperty();
    blendStateDirty_ = false;
}

void GraphicsDevice::setDepthStencilStateProperty(const DepthStencilState& state)
{
    ThrowIfDisposed();
    if (state.SharesSettingsWith(depthStencilState_) && !depthStencilStateDirty_) {
        return;
    }
    state.BindForUse(this);
    if (renderer_) {
        const int reference = state.getReferenceStencilProperty() & 0xFF;
        renderer_->ApplyDepthStencilState(
            state.getDepthBufferEnableProperty(), state.getDepthBufferWriteEnableProperty(),
            UpToSevenOrZero(state.getDepthBufferFunctionProperty()), state.getStencilEnableProperty(),
            UpToSevenOrZero(state.getStencilFunctionProperty()), UpToSevenOrZero(state.getStencilPassProperty()),
            UpToSevenOrZero(state.getStencilFailProperty()), UpToSevenOrZero(state.getStencilDepthBufferFailProperty()),
            state.getStencilMaskProperty(), state.getStencilWriteMaskProperty(), reference,
            state.getTwoSidedStencilModeProperty(), UpToSevenOrZero(state.getCounterClockwiseStencilFunctionProperty()),
            UpToSevenOrZero(state.getCounterClockwiseStencilPassProperty()),
            UpToSevenOrZero(state.getCounterClockwiseStencilFailProperty()),
            UpToSevenOrZero(state.getCounterClockwiseStencilDepthBufferFailProperty()));
        renderer_->SetReferenceStencil(reference);
    }
    depthStencilState_ = state;
    referenceStencil_ = state.getReferenceStencilProperty();
    depthStencilStateDirty_ = false;
}

void GraphicsDevice::setRasterizerStateProperty(const RasterizerState& state)
{
    ThrowIfDisposed();
    if (state.SharesSettingsWith(rasterizerState_) && !rasterizerStateDirty_) {
        return;
    }
    state.BindForUse(this);
    if (renderer_) {
        const auto cull = static_cast<std::uint32_t>(state.getCullModeProperty());
        renderer_->ApplyRasterizerState(cull >= 3 ? 0 : static_cast<int>(cull),
                                        state.getFillModeProperty() == FillMode::WireFrame ? 1 : 0,
                                        state.getScissorTestEnableProperty(), state.getDepthBiasProperty(),
                                        state.getSlopeScaleDepthBiasProperty());
        renderer_->ApplyRasterizerMultiSampleState(state.getMultiSampleAntiAliasProperty());
    }
    rasterizerState_ = state;
    rasterizerStateDirty_ = false;
}

void GraphicsDevice::setBlendFactorProperty(const Color& color)
{
    ThrowIfDisposed();
    if (renderer_) {
        SendBlendFactor(*renderer_, color);
    }
    blendFactor_ = color;
    blendStateDirty_ = true;
}

void GraphicsDevice::setMultiSampleMaskProperty(std::int32_t mask)
{
    ThrowIfDisposed();
    if (renderer_) {
        sendBlendState(blendState_, mask);
    }
    multiSampleMask_ = mask;
    blendStateDirty_ = true;
}

void GraphicsDevice::setReferenceStencilProperty(std::int32_t value)
{
    ThrowIfDisposed();
    if (renderer_) {
        renderer_->SetReferenceStencil(value & 0xFF);
    }
    referenceStencil_ = value;
    depthStencilStateDirty_ = true;
}

void GraphicsDevice::SetDepthTestEnabled(bool enabled)
{
    if (renderer_) {
        renderer_->SetDepthTestEnabled(enabled);
    }
}

void GraphicsDevice::SetDepthWriteEnabled(bool enabled)
{
    if (renderer_) {
        renderer_->SetDepthWriteEnabled(enabled);
    }
}

void GraphicsDevice::SetBlendEnabled(bool enabled)
{
    if (!renderer_) {
        return;
    }
    const int source = enabled ? 4 : 0;
    const int destination = enabled ? 5 : 1;
    renderer_->ApplyBlendState(source, source, destination, destination, 0, 0,
                               WriteStateOf(blendState_, multiSampleMask_));
    blendStateDirty_ = true;
}

}  // namespace Microsoft::Xna::Framework::Graphics

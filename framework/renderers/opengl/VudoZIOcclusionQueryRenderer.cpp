#include "framework/renderers/opengl/VudoZIOcclusionQueryRenderer.h"

#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"
#include "runtime/InvalidOperationException.h"

#include <mutex>
#include <unordered_map>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

// -1 not yet probed, 1 GL_SAMPLES_PASSED works, 0 only GL_ANY_SAMPLES_PASSED.
int g_preciseOcclusionTarget = -1;
// Renderer (by its registry's address) -> the query running on it. Never held across GL calls.
std::unordered_map<const void*, const VudoZIOcclusionQueryRenderer*> g_occlusionTargetOwners;
std::mutex g_occlusionTargetOwnersMutex;

constexpr int kMaxPendingGlErrors = 64;

metagl::QueryTarget ChosenOcclusionTarget() noexcept
{
    return g_preciseOcclusionTarget == 1 ? metagl::QueryTarget::SAMPLES_PASSED
                                         : metagl::QueryTarget::ANY_SAMPLES_PASSED;
}

void DiscardPendingOcclusionGlErrors()
{
    for (int i = 0; i < kMaxPendingGlErrors && metagl::glGetError() != 0; ++i) {
    }
}

void ProbePreciseOcclusionTarget(const vudozi::Query& query)
{
    DiscardPendingOcclusionGlErrors();
    query.begin(metagl::QueryTarget::SAMPLES_PASSED);
    if (metagl::glGetError() != 0) {
        DiscardPendingOcclusionGlErrors();
        g_preciseOcclusionTarget = 0;
        return;
    }
    query.end(metagl::QueryTarget::SAMPLES_PASSED);
    g_preciseOcclusionTarget = 1;
}

}  // namespace

VudoZIOcclusionQueryRenderer::VudoZIOcclusionQueryRenderer(const std::shared_ptr<vudozi::ResourceRegistry>& registry)
    : registry_(registry)
{
    query_.create();
    if (registry != nullptr) {
        registry->add(this);
    }
}

VudoZIOcclusionQueryRenderer::~VudoZIOcclusionQueryRenderer()
{
    if (const auto registry = registry_.lock()) {
        registry->remove(this);
    }
    if (running_ && UsableInCurrentContext()) {
        query_.end(ChosenOcclusionTarget());
    }
    ReleaseOwnershipIfHeld();
    if (!metagl::IsContextLost() && query_.is_valid_for_current_generation()) {
        query_.destroy();
    } else {
        query_.reset_handle_no_gl();
    }
}

void VudoZIOcclusionQueryRenderer::Begin()
{
    const void* key = KeyForBegin();
    {
        const std::lock_guard lock(g_occlusionTargetOwnersMutex);
        if (key != nullptr && g_occlusionTargetOwners.contains(key)) {
            throw System::InvalidOperationException(
                "VudoZI occlusion query: Begin was called while a query is already running on this renderer; "
                "call End on that query first.");
        }
    }
    if (!UsableInCurrentContext()) {
        return;
    }
    if (begun_ && !query_.is_result_available()) {
        // The old measurement is abandoned; a fresh object keeps the new one from waiting behind it.
        query_.destroy();
        query_.create();
    }
    begun_ = true;
    if (g_preciseOcclusionTarget == -1) {
        ProbePreciseOcclusionTarget(query_);
    }
    query_.begin(ChosenOcclusionTarget());
    running_ = true;
    ownerKey_ = key;
    if (ownerKey_ != nullptr) {
        const std::lock_guard lock(g_occlusionTargetOwnersMutex);
        g_occlusionTargetOwners.emplace(ownerKey_, this);
    }
}

void VudoZIOcclusionQueryRenderer::End()
{
    if (!running_ || !UsableInCurrentContext()) {
        return;
    }
    query_.end(ChosenOcclusionTarget());
    running_ = false;
    ReleaseOwnershipIfHeld();
}

bool VudoZIOcclusionQueryRenderer::IsComplete() const
{
    if (!begun_ || running_ || !UsableInCurrentContext()) {
        return false;
    }
    return query_.is_result_available();
}

int VudoZIOcclusionQueryRenderer::PixelCount() const
{
    if (!IsComplete()) {
        return 0;
    }
    return static_cast<int>(query_.result());
}

bool VudoZIOcclusionQueryRenderer::PixelCountIsPreciseEXT() const
{
    return g_preciseOcclusionTarget == 1;
}

void VudoZIOcclusionQueryRenderer::release_gl_handle_only()
{
    query_.reset_handle_no_gl();
    running_ = false;
    ReleaseOwnershipIfHeld();
}

void VudoZIOcclusionQueryRenderer::recreate_gl_resource()
{
    query_.reset_handle_no_gl();
    query_.create();
    begun_ = false;
    running_ = false;
}

void VudoZIOcclusionQueryRenderer::ForgetTargetProbeForTestingEXT() noexcept
{
    g_preciseOcclusionTarget = -1;
}

bool VudoZIOcclusionQueryRenderer::UsableInCurrentContext() const noexcept
{
    return !metagl::IsContextLost() && query_.is_valid_for_current_generation();
}

const void* VudoZIOcclusionQueryRenderer::KeyForBegin() const noexcept
{
    if (const auto registry = registry_.lock()) {
        return registry.get();
    }
    return ownerKey_;
}

void VudoZIOcclusionQueryRenderer::ReleaseOwnershipIfHeld() noexcept
{
    const std::lock_guard lock(g_occlusionTargetOwnersMutex);
    const auto found = g_occlusionTargetOwners.find(ownerKey_);
    if (found != g_occlusionTargetOwners.end() && found->second == this) {
        g_occlusionTargetOwners.erase(found);
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI

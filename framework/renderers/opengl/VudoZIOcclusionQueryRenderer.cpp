#include "framework/renderers/opengl/VudoZIOcclusionQueryRenderer.h"

#include "framework/renderers/opengl/DeferredGlErrors.h"
#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"
#include "runtime/InvalidOperationException.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

using RendererKey = std::weak_ptr<vudozi::ResourceRegistry>;

// Both maps are guarded by the mutex, which is never held across GL calls.
// Renderer (by its registry's address) -> the query running on it.
std::unordered_map<const void*, const VudoZIOcclusionQueryRenderer*> g_occlusionTargetOwners;
// Renderer -> whether GL_SAMPLES_PASSED works on its context (desktop and ES
// renderers can share the process). Keyed by ownership, so a new renderer at
// a dead one's address does not inherit its answer.
std::map<RendererKey, bool, std::owner_less<RendererKey>> g_preciseTargetByRenderer;
std::mutex g_occlusionTargetOwnersMutex;

std::optional<bool> KnownPreciseTarget(const RendererKey& renderer)
{
    const std::lock_guard lock(g_occlusionTargetOwnersMutex);
    const auto found = g_preciseTargetByRenderer.find(renderer);
    if (found == g_preciseTargetByRenderer.end()) {
        return std::nullopt;
    }
    return found->second;
}

void RememberPreciseTarget(const RendererKey& renderer, bool precise)
{
    const std::lock_guard lock(g_occlusionTargetOwnersMutex);
    std::erase_if(g_preciseTargetByRenderer, [](const auto& entry) { return entry.first.expired(); });
    g_preciseTargetByRenderer[renderer] = precise;
}

metagl::QueryTarget OcclusionTarget(bool precise) noexcept
{
    return precise ? metagl::QueryTarget::SAMPLES_PASSED : metagl::QueryTarget::ANY_SAMPLES_PASSED;
}

// Errors the game left pending are kept for its own checks, not taken for the probe's.
bool ProbePreciseOcclusionTarget(const vudozi::Query& query)
{
    DeferredGlErrors::Defer();
    query.begin(metagl::QueryTarget::SAMPLES_PASSED);
    const bool precise = metagl::glGetError() == 0;
    if (precise) {
        query.end(metagl::QueryTarget::SAMPLES_PASSED);
    }
    DeferredGlErrors::DiscardFresh();
    return precise;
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
        query_.end(OcclusionTarget(precise_));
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
    precise_ = PreciseTargetForBegin();
    query_.begin(OcclusionTarget(precise_));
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
    query_.end(OcclusionTarget(precise_));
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
    if (begun_) {
        return precise_;
    }
    return KnownPreciseTarget(registry_).value_or(false);
}

bool VudoZIOcclusionQueryRenderer::PreciseTargetForBegin() const
{
    if (const std::optional<bool> known = KnownPreciseTarget(registry_)) {
        return *known;
    }
    const bool precise = ProbePreciseOcclusionTarget(query_);
    if (!registry_.expired()) {
        RememberPreciseTarget(registry_, precise);
    }
    return precise;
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

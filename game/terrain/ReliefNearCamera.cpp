#include "game/terrain/ReliefNearCamera.h"

#include "game/terrain/ReliefMeshBuild.h"
#include "game/terrain/TerrainMeshUpload.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <unordered_map>
#include <utility>

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::GraphicsDevice;

void LogReliefLine(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

float AxisExcess(float value, float low, float high)
{
    return std::max({low - value, 0.0f, value - high});
}

// 0 inside the box, its boundary included.
float DistanceToBox(const Vector3& point, const Vector3& boxMin, const Vector3& boxMax)
{
    const float dx = AxisExcess(point.X, boxMin.X, boxMax.X);
    const float dy = AxisExcess(point.Y, boxMin.Y, boxMax.Y);
    const float dz = AxisExcess(point.Z, boxMin.Z, boxMax.Z);
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool HasTriangles(const VraEngine::Graphics::MeshData& mesh)
{
    return mesh.indices.size() >= 3;
}

std::int64_t PartsPrimitives(const GpuMeshParts* parts)
{
    std::int64_t sum = 0;
    if (parts != nullptr) {
        for (const auto& mesh : *parts) {
            sum += mesh.PrimitiveCount();
        }
    }
    return sum;
}

// Boxes are matched by exact coordinates; +0 and -0 count as equal.
struct ReliefBoxKey {
    float x, y, z;
    bool operator==(const ReliefBoxKey& other) const { return x == other.x && y == other.y && z == other.z; }
};

struct ReliefBoxKeyHash {
    std::size_t operator()(const ReliefBoxKey& key) const
    {
        const std::hash<float> h;
        return h(key.x + 0.0f) ^ (h(key.y + 0.0f) * 31u) ^ (h(key.z + 0.0f) * 961u);
    }
};

} // namespace

ReliefNearCamera::ReliefNearCamera() : ReliefNearCamera(BuildReliefMesh, LogReliefLine) {}

ReliefNearCamera::ReliefNearCamera(BuildFunction build, LogFunction log)
    : build_(std::move(build)), log_(std::move(log))
{
}

void ReliefNearCamera::SetTable(const TerrainReliefTable* table, const TileAtlas* atlas)
{
    table_ = table;
    atlas_ = atlas;
}

void ReliefNearCamera::Update(GraphicsDevice& device, const Vector3& centre, float radius, int mode)
{
    retired_.Reap();
    if (table_ == nullptr || atlas_ == nullptr || chunks_.empty()) {
        return;
    }
    candidates_.clear();
    int inFlight = 0;
    for (std::size_t i = 0; i < chunks_.size(); ++i) {
        ReliefChunk& chunk = chunks_[i];
        const float distance = DistanceToBox(centre, chunk.boxMin, chunk.boxMax);
        chunk.near = distance <= radius;
        if (chunk.pending.valid()) {
            if (!ReliefRetiredBuilds::Finished(chunk.pending)) {
                ++inFlight;
                continue;
            }
            Finish(device, chunk, chunk.pending, distance <= radius + kKeepMargin);
        }
        if (chunk.near) {
            if (!chunk.meshes && !chunk.cells.empty() && !chunk.buildFailed) {
                candidates_.push_back({distance, i});
            }
        } else if (chunk.meshes && distance > radius + kKeepMargin) {
            chunk.meshes.reset();
        }
    }
    if (candidates_.empty()) {
        return;
    }
    std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.index < b.index;
    });
    if (mode < 0) {
        BuildNow(device, candidates_);
    } else {
        StartInBackground(candidates_, inFlight);
    }
}

void ReliefNearCamera::BuildNow(GraphicsDevice& device, const std::vector<Candidate>& candidates)
{
    std::vector<std::future<ReliefMeshData>> batch;
    batch.reserve(kBatchSize);
    for (std::size_t first = 0; first < candidates.size(); first += kBatchSize) {
        const std::size_t end = std::min(first + kBatchSize, candidates.size());
        batch.clear();
        // The cells go by reference: every build is waited for below.
        for (std::size_t c = first; c < end; ++c) {
            batch.push_back(std::async(std::launch::async, build_, std::cref(*table_), std::cref(*atlas_),
                                       overhang_, std::cref(chunks_[candidates[c].index].cells)));
        }
        for (std::size_t c = first; c < end; ++c) {
            batch[c - first].wait();
            Finish(device, chunks_[candidates[c].index], batch[c - first], true);
        }
    }
}

void ReliefNearCamera::StartInBackground(const std::vector<Candidate>& candidates, int inFlight)
{
    for (const Candidate& candidate : candidates) {
        if (inFlight >= kMaxInFlight) {
            return;
        }
        ReliefChunk& chunk = chunks_[candidate.index];
        // Its own copy of the cells: the chunk may be re-uploaded meanwhile.
        chunk.pending = std::async(std::launch::async, build_, std::cref(*table_), std::cref(*atlas_), overhang_,
                                   chunk.cells);
        ++inFlight;
    }
}

// A build that threw leaves the chunk as it was: the exception is logged
// once and the same cells are not built again.
void ReliefNearCamera::Finish(GraphicsDevice& device, ReliefChunk& chunk, std::future<ReliefMeshData>& build,
                              bool keep)
{
    ReliefMeshData data;
    try {
        data = build.get();
    } catch (const std::exception& error) {
        chunk.buildFailed = true;
        log_(std::string("OmbrixDravlinVRA: relief: a build failed (") + error.what() + ").");
        return;
    } catch (...) {
        chunk.buildFailed = true;
        log_("OmbrixDravlinVRA: relief: a build failed (unknown error).");
        return;
    }
    if (keep) {
        Upload(device, chunk, std::move(data));
    }
}

void ReliefNearCamera::Upload(GraphicsDevice& device, ReliefChunk& chunk, ReliefMeshData data) const
{
    auto meshes = std::make_unique<ReliefMeshes>();
    if (HasTriangles(data.opaque)) {
        meshes->lit = UploadLitTexturedMeshParts(device, data.opaque);
    }
    if (HasTriangles(data.cutout)) {
        meshes->baked = UploadBakedLitTexturedMeshParts(device, std::move(data.cutout));
    }
    chunk.meshes = std::move(meshes);
}

void ReliefNearCamera::Adopt(ReliefNearCamera& previous)
{
    retired_.TakeOver(previous.retired_);
    if (table_ != nullptr && table_ == previous.table_ && overhang_ == previous.overhang_
        && !previous.chunks_.empty()) {
        std::unordered_map<ReliefBoxKey, std::size_t, ReliefBoxKeyHash> firstAt;
        for (std::size_t i = 0; i < previous.chunks_.size(); ++i) {
            const Vector3& min = previous.chunks_[i].boxMin;
            firstAt.try_emplace(ReliefBoxKey{min.X, min.Y, min.Z}, i);
        }
        for (ReliefChunk& chunk : chunks_) {
            const auto match = firstAt.find(ReliefBoxKey{chunk.boxMin.X, chunk.boxMin.Y, chunk.boxMin.Z});
            if (match == firstAt.end()) {
                continue;
            }
            ReliefChunk& old = previous.chunks_[match->second];
            if (old.signature != chunk.signature) {
                continue;
            }
            chunk.meshes = std::move(old.meshes);
            retired_.Keep(std::move(chunk.pending));
            chunk.pending = std::move(old.pending);
            chunk.buildFailed = old.buildFailed;
        }
    }
    // Builds left behind would stall the previous renderer's end.
    for (ReliefChunk& old : previous.chunks_) {
        retired_.Keep(std::move(old.pending));
    }
}

void ReliefNearCamera::Release(ReliefChunk& chunk)
{
    chunk.meshes.reset();
    retired_.Keep(std::move(chunk.pending));
    chunk.buildFailed = false;
}

int ReliefNearCamera::ChunksShown() const
{
    return static_cast<int>(std::count_if(chunks_.begin(), chunks_.end(), [](const ReliefChunk& chunk) {
        return chunk.near && chunk.meshes != nullptr;
    }));
}

int ReliefNearCamera::PrimitiveCount() const
{
    std::int64_t sum = 0;
    for (const ReliefChunk& chunk : chunks_) {
        if (chunk.near && chunk.meshes) {
            sum += PartsPrimitives(chunk.meshes->lit.get()) + PartsPrimitives(chunk.meshes->baked.get());
        }
    }
    return static_cast<int>(sum);
}

} // namespace OmbrixDravlin::Game

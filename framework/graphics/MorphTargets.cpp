#include "framework/graphics/MorphTargets.h"

#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/ModelMeshPart.h"
#include "framework/graphics/MorphVertexLayout.h"
#include "framework/graphics/VertexBuffer.h"
#include "framework/graphics/VertexBufferBinding.h"
#include "runtime/ArgumentException.h"
#include "runtime/InvalidOperationException.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

using VRA::Internal::Graphics::MorphVertexLayout;

void ThrowIfMorphListShort(std::size_t size, std::size_t needed, const char* what)
{
    if (size < needed) {
        throw System::ArgumentException(std::string("EvaluateMorphWeightsEXT: a keyframe's ") + what + " holds " +
                                        std::to_string(size) + " value(s) where " + std::to_string(needed) +
                                        " are needed.");
    }
}

std::vector<float> InterpolateMorphKeys(const MorphWeightTrackEXT& track, const MorphWeightKeyframeEXT& a,
                                        const MorphWeightKeyframeEXT& b, double x, double ta, double d)
{
    const float s = static_cast<float>(d > 0.0 ? (x - ta) / d : 0.0);
    const std::size_t n = a.weights.size();
    ThrowIfMorphListShort(b.weights.size(), n, "weights");
    std::vector<float> result(n);
    if (track.cubicSpline && !a.outTangent.empty() && !b.inTangent.empty()) {
        ThrowIfMorphListShort(a.outTangent.size(), n, "out-tangent");
        ThrowIfMorphListShort(b.inTangent.size(), n, "in-tangent");
        const float s2 = s * s;
        const float s3 = s2 * s;
        const float dt = static_cast<float>(d);
        for (std::size_t j = 0; j < n; ++j) {
            result[j] = (2.0f * s3 - 3.0f * s2 + 1.0f) * a.weights[j] + (s3 - 2.0f * s2 + s) * dt * a.outTangent[j] +
                (3.0f * s2 - 2.0f * s3) * b.weights[j] + (s3 - s2) * dt * b.inTangent[j];
        }
        return result;
    }
    for (std::size_t j = 0; j < n; ++j) {
        result[j] = a.weights[j] + (b.weights[j] - a.weights[j]) * s;
    }
    return result;
}

Vector3 ReadMorphVector(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    Vector3 value;
    std::memcpy(&value.X, bytes.data() + at, sizeof(float));
    std::memcpy(&value.Y, bytes.data() + at + 4, sizeof(float));
    std::memcpy(&value.Z, bytes.data() + at + 8, sizeof(float));
    return value;
}

void WriteMorphVector(std::vector<std::uint8_t>& bytes, std::size_t at, const Vector3& value)
{
    std::memcpy(bytes.data() + at, &value.X, sizeof(float));
    std::memcpy(bytes.data() + at + 4, &value.Y, sizeof(float));
    std::memcpy(bytes.data() + at + 8, &value.Z, sizeof(float));
}

Vector3 NormalizedIfLong(const Vector3& value, float threshold)
{
    return value.LengthSquared() > threshold ? Vector3::Normalize(value) : value;
}

std::size_t MorphVertexCount(const MorphTargetDataEXT& data)
{
    return data.vertexStride > 0 ? data.baseVertices.size() / static_cast<std::size_t>(data.vertexStride) : 0;
}

const std::vector<Vector3>* MorphDeltaList(const std::vector<std::vector<Vector3>>& lists, std::size_t target)
{
    return target < lists.size() && !lists[target].empty() ? &lists[target] : nullptr;
}

// Delta lists come from files: every list the blend reads must cover every vertex.
void CheckMorphInputs(const MorphTargetDataEXT& data, const std::vector<float>& weights, std::size_t vertexCount)
{
    if (vertexCount > 0 && data.vertexStride < 12) {
        throw System::ArgumentException("BlendMorphTargetsEXT: a vertex stride of " +
                                        std::to_string(data.vertexStride) + " cannot hold a position.");
    }
    const std::pair<const std::vector<std::vector<Vector3>>*, const char*> kinds[] = {
        {&data.positionDeltas, "position"}, {&data.normalDeltas, "normal"}, {&data.tangentDeltas, "tangent"}};
    for (std::size_t k = 0; k < weights.size(); ++k) {
        if (weights[k] == 0.0f) {
            continue;
        }
        for (const auto& [lists, name] : kinds) {
            const auto* list = MorphDeltaList(*lists, k);
            if (list != nullptr && list->size() < vertexCount) {
                throw System::ArgumentException("BlendMorphTargetsEXT: target " + std::to_string(k) + " holds " +
                                                std::to_string(list->size()) + " " + name + " delta(s) for " +
                                                std::to_string(vertexCount) + " vertices.");
            }
        }
    }
}

void BuildFlatMorphNormals(const MorphTargetDataEXT& data, const MorphVertexLayout& layout, std::size_t vertexCount,
                           std::vector<std::uint8_t>& vertices)
{
    const std::size_t stride = static_cast<std::size_t>(data.vertexStride);
    std::vector<Vector3> faces(vertexCount);
    for (std::size_t i = 0; i + 3 <= data.indices.size(); i += 3) {
        const std::uint32_t corner[3] = {data.indices[i], data.indices[i + 1], data.indices[i + 2]};
        if (std::max({corner[0], corner[1], corner[2]}) >= vertexCount) {
            continue;
        }
        const Vector3 p0 = ReadMorphVector(vertices, corner[0] * stride);
        const Vector3 p1 = ReadMorphVector(vertices, corner[1] * stride);
        const Vector3 p2 = ReadMorphVector(vertices, corner[2] * stride);
        const Vector3 face = Vector3::Cross(p1 - p0, p2 - p0);
        for (std::uint32_t index : corner) {
            faces[index] += face;
        }
    }
    for (std::size_t v = 0; v < vertexCount; ++v) {
        if (!(faces[v].LengthSquared() > 1e-24f)) {
            continue;
        }
        const Vector3 n = faces[v] / faces[v].Length();
        WriteMorphVector(vertices, v * stride + static_cast<std::size_t>(*layout.normalOffset), n);
        if (layout.tangentOffset) {
            const std::size_t at = v * stride + static_cast<std::size_t>(*layout.tangentOffset);
            const Vector3 t = ReadMorphVector(vertices, at);
            const Vector3 orthogonal = t - n * Vector3::Dot(n, t);
            if (orthogonal.LengthSquared() > 1e-24f) {
                WriteMorphVector(vertices, at, Vector3::Normalize(orthogonal));
            }
        }
    }
}

// Unbinds the part's buffer for the upload and puts the device's bindings back
// afterwards, also when the upload fails.
class MorphUploadBindings {
public:
    explicit MorphUploadBindings(VertexBuffer& buffer) : device_(buffer.getGraphicsDeviceProperty())
    {
        if (device_ == nullptr) {
            return;
        }
        std::vector<VertexBufferBinding> bindings = device_->GetVertexBuffers();
        const bool bound = std::any_of(bindings.begin(), bindings.end(), [&](const VertexBufferBinding& binding) {
            return binding.getVertexBufferProperty() == &buffer;
        });
        if (bound) {
            device_->SetVertexBuffer(nullptr);
            kept_ = std::move(bindings);
        }
    }
    MorphUploadBindings(const MorphUploadBindings&) = delete;
    MorphUploadBindings& operator=(const MorphUploadBindings&) = delete;

    void Restore()
    {
        if (kept_) {
            device_->SetVertexBuffers(*std::exchange(kept_, std::nullopt));
        }
    }
    ~MorphUploadBindings()
    {
        try {
            Restore();
        } catch (...) {
            // Already unwinding from the upload's own error, which is the one to report.
        }
    }

private:
    GraphicsDevice* device_;
    std::optional<std::vector<VertexBufferBinding>> kept_;
};

}  // namespace

std::vector<float> EvaluateMorphWeightsEXT(const MorphWeightTrackEXT& track, double seconds)
{
    const auto& keys = track.keys;
    if (keys.empty()) {
        return {};
    }
    const auto t = [&keys](std::size_t i) { return keys[i].time.getTotalSecondsProperty(); };
    if (keys.size() == 1 || t(0) >= seconds) {
        return keys.front().weights;
    }
    if (seconds >= t(keys.size() - 1)) {
        return keys.back().weights;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t(i - 1) <= seconds && seconds <= t(i)) {
            if (track.stepInterpolation) {
                return seconds == t(i) ? keys[i].weights : keys[i - 1].weights;
            }
            return InterpolateMorphKeys(track, keys[i - 1], keys[i], seconds, t(i - 1), t(i) - t(i - 1));
        }
    }
    return keys.back().weights;
}

std::vector<std::uint8_t> BlendMorphTargetsEXT(const MorphTargetDataEXT& data, const std::vector<float>& weights)
{
    const std::size_t targets = data.positionDeltas.size();
    if (weights.size() != targets) {
        throw System::ArgumentException("BlendMorphTargetsEXT: expected " + std::to_string(targets) +
                                        " weight(s), got " + std::to_string(weights.size()) + ".");
    }
    const MorphVertexLayout layout = MorphVertexLayout::ForStride(data.vertexStride);
    const std::size_t vertexCount = MorphVertexCount(data);
    CheckMorphInputs(data, weights, vertexCount);

    std::vector<std::uint8_t> result = data.baseVertices;
    const std::size_t stride = static_cast<std::size_t>(std::max(data.vertexStride, 0));
    for (std::size_t v = 0; v < vertexCount; ++v) {
        Vector3 dp;
        Vector3 dn;
        Vector3 dt;
        bool normalMet = false;
        bool tangentMet = false;
        for (std::size_t k = 0; k < targets; ++k) {
            const float w = weights[k];
            if (w == 0.0f) {
                continue;
            }
            if (const auto* list = MorphDeltaList(data.positionDeltas, k)) {
                dp += (*list)[v] * w;
            }
            if (const auto* list = MorphDeltaList(data.normalDeltas, k)) {
                dn += (*list)[v] * w;
                normalMet = true;
            }
            if (const auto* list = MorphDeltaList(data.tangentDeltas, k)) {
                dt += (*list)[v] * w;
                tangentMet = true;
            }
        }
        const std::size_t at = v * stride;
        WriteMorphVector(result, at, ReadMorphVector(result, at) + dp);
        if (layout.normalOffset && normalMet) {
            const std::size_t normalAt = at + static_cast<std::size_t>(*layout.normalOffset);
            WriteMorphVector(result, normalAt, NormalizedIfLong(ReadMorphVector(result, normalAt) + dn, 1e-12f));
        }
        if (layout.tangentOffset && tangentMet) {
            const std::size_t tangentAt = at + static_cast<std::size_t>(*layout.tangentOffset);
            WriteMorphVector(result, tangentAt, NormalizedIfLong(ReadMorphVector(result, tangentAt) + dt, 1e-12f));
        }
    }
    if (data.flatNormals && layout.normalOffset) {
        BuildFlatMorphNormals(data, layout, vertexCount, result);
    }
    return result;
}

void SetMorphWeightsEXT(ModelMeshPart& part, const std::vector<float>& weights)
{
    auto* data = dynamic_cast<MorphTargetDataEXT*>(part.getTagProperty());
    if (data == nullptr) {
        throw System::InvalidOperationException("SetMorphWeightsEXT: the given ModelMeshPart has no "
                                                "MorphTargetDataEXT attached via its own Tag property.");
    }
    const std::vector<std::uint8_t> blended = BlendMorphTargetsEXT(*data, weights);
    VertexBuffer* buffer = part.getVertexBufferProperty();
    if (buffer == nullptr) {
        throw System::InvalidOperationException("SetMorphWeightsEXT: the given ModelMeshPart has no VertexBuffer.");
    }
    const int vertexCount = static_cast<int>(MorphVertexCount(*data));
    MorphUploadBindings bindings(*buffer);
    buffer->SetDataRaw(blended.data(), vertexCount, data->vertexStride);
    bindings.Restore();
    data->weights = weights;
}

}  // namespace Microsoft::Xna::Framework::Graphics

#include "framework/audio/Audio3DMath.h"

#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"

#include <algorithm>
#include <cmath>

namespace VRA::Internal::Audio {

namespace {

// A pan that is not a number would turn the voice's crossfeed output into NaN.
float ClampPan(float pan)
{
    return std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
}

float DistanceGain(float distance, float distanceScale)
{
    const float scaled = distanceScale > 0.0f ? distance / distanceScale : distance;
    return scaled >= 1.0f ? 1.0f / scaled : 1.0f;
}

float DopplerFactor(const AudioListener& listener, const AudioEmitter& emitter, const Vector3& offset,
                    float distance, const Audio3DScales& scales)
{
    const float scale = scales.dopplerScale * emitter.getDopplerScaleProperty();
    if (!(scale > 0.0f)) {
        return 1.0f;
    }
    const float c = scales.speedOfSound;
    float listenerSpeed = 0.0f;
    float emitterSpeed = 0.0f;
    if (distance != 0.0f) {
        const Vector3 towardListener = Vector3::Divide(Vector3::Negate(offset), distance);
        listenerSpeed = Vector3::Dot(listener.getVelocityProperty(), towardListener);
        emitterSpeed = Vector3::Dot(emitter.getVelocityProperty(), towardListener);
    }
    const float limit = c / scale;
    const float ratio = (c - scale * std::min(limit, listenerSpeed)) / (c - scale * std::min(limit, emitterSpeed));
    return std::isnan(ratio) ? 1.0f : std::clamp(ratio, 0.5f, 4.0f);
}

}  // namespace

Vector3 CalculateListenerRight(const Vector3& forward, const Vector3& up)
{
    const Vector3 cross = Vector3::Cross(forward, up);
    const float length = cross.Length();
    if (length > 0.000001f) {
        return Vector3::Divide(cross, length);
    }
    return Vector3::Right;
}

float CalculatePan(float lateral, float range)
{
    if (!(range > 0.0f)) {
        return 0.0f;
    }
    return ClampPan(lateral / range);
}

Audio3DValues Calculate3D(const AudioListener& listener, const AudioEmitter& emitter, const Audio3DScales& scales)
{
    const Vector3 offset = Vector3::Subtract(emitter.getPositionProperty(), listener.getPositionProperty());
    const float distance = offset.Length();
    Audio3DValues values;
    values.gain = DistanceGain(distance, scales.distanceScale);
    if (distance != 0.0f) {
        const Vector3 right = CalculateListenerRight(listener.getForwardProperty(), listener.getUpProperty());
        values.pan = ClampPan(Vector3::Dot(right, offset) / distance);
    }
    values.dopplerFactor = DopplerFactor(listener, emitter, offset, distance, scales);
    return values;
}

const AudioListener& SelectNearestListener(const AudioListener* listeners, int listenerCount,
                                           const AudioEmitter& emitter)
{
    if (listenerCount < 0) {
        throw System::ArgumentOutOfRangeException("listenerCount", "The listener count cannot be negative.");
    }
    if (listeners == nullptr) {
        throw System::ArgumentNullException("listeners");
    }
    if (listenerCount == 0) {
        throw System::ArgumentOutOfRangeException("listenerCount", "At least one AudioListener is required.");
    }
    const Vector3& source = emitter.getPositionProperty();
    const AudioListener* nearest = &listeners[0];
    float nearestDistance = Vector3::DistanceSquared(nearest->getPositionProperty(), source);
    for (int i = 1; i < listenerCount; ++i) {
        const float distance = Vector3::DistanceSquared(listeners[i].getPositionProperty(), source);
        if (distance < nearestDistance) {
            nearest = &listeners[i];
            nearestDistance = distance;
        }
    }
    return *nearest;
}

const AudioListener& SelectNearestListener(const std::vector<AudioListener>& listeners, const AudioEmitter& emitter)
{
    if (listeners.empty()) {
        throw System::ArgumentOutOfRangeException("listeners", "At least one AudioListener is required.");
    }
    return SelectNearestListener(listeners.data(), static_cast<int>(listeners.size()), emitter);
}

}  // namespace VRA::Internal::Audio

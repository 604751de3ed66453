#pragma once

#include "framework/math/Vector3.h"

namespace Microsoft::Xna::Framework::Audio {

// Where a 3D sound is heard from.
class AudioListener {
public:
    const Vector3& getForwardProperty() const { return forward_; }
    void setForwardProperty(const Vector3& value) { forward_ = value; }
    const Vector3& getPositionProperty() const { return position_; }
    void setPositionProperty(const Vector3& value) { position_ = value; }
    const Vector3& getUpProperty() const { return up_; }
    void setUpProperty(const Vector3& value) { up_ = value; }
    const Vector3& getVelocityProperty() const { return velocity_; }
    void setVelocityProperty(const Vector3& value) { velocity_ = value; }

private:
    Vector3 forward_ = Vector3::Forward;
    Vector3 position_ = Vector3::Zero;
    Vector3 up_ = Vector3::Up;
    Vector3 velocity_ = Vector3::Zero;
};

}  // namespace Microsoft::Xna::Framework::Audio

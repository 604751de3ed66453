#pragma once

#include "engine/ProjectionKind.h"
#include "framework/math/BoundingFrustum.h"
#include "framework/math/Matrix.h"
#include "framework/math/Quaternion.h"
#include "framework/math/Vector3.h"

#include <cstdint>

namespace VraEngine::Graphics {

// Position, orientation and projection, with the view, projection and
// frustum derived lazily on the first read after a change. Setters validate
// first and leave the camera untouched when they throw.
class Camera {
public:
    using Vector3 = Microsoft::Xna::Framework::Vector3;
    using Quaternion = Microsoft::Xna::Framework::Quaternion;
    using Matrix = Microsoft::Xna::Framework::Matrix;
    using BoundingFrustum = Microsoft::Xna::Framework::BoundingFrustum;

    Camera();

    const Vector3& Position() const { return position_; }
    const Quaternion& Orientation() const { return orientation_; }
    ProjectionKind Kind() const { return projectionKind_; }
    float FieldOfView() const { return fieldOfView_; }
    float AspectRatio() const { return aspectRatio_; }
    float OrthographicWidth() const { return orthographicWidth_; }
    float OrthographicHeight() const { return orthographicHeight_; }
    float NearPlane() const { return nearPlane_; }
    float FarPlane() const { return farPlane_; }
    bool Mirrored() const { return mirrored_; }
    bool HasCustomView() const { return hasCustomView_; }
    std::uint64_t Version() const { return version_; }

    void SetPosition(const Vector3& position);
    void SetOrientation(const Quaternion& orientation);
    void SetYawPitchRoll(float yaw, float pitch, float roll);
    void LookAt(const Vector3& target, const Vector3& up);
    void SetLookAt(const Vector3& position, const Vector3& target, const Vector3& up);
    void SetPerspective(float fieldOfView, float aspectRatio, float nearPlane, float farPlane);
    void SetOrthographic(float width, float height, float nearPlane, float farPlane);
    void SetAspectRatio(float aspectRatio);
    void SetMatrices(const Matrix& view, const Matrix& projection);
    void SetMirrored(bool mirrored);
    void Invalidate();

    const Matrix& View() const;
    const Matrix& Projection() const;
    const Matrix& ViewProjection() const;
    const BoundingFrustum& Frustum() const;
    void UpdateDerived() const;

    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;

private:
    void MarkChanged();
    void RecoverPerspectiveParameters(const Matrix& projection);

    Vector3 position_;
    Quaternion orientation_;
    ProjectionKind projectionKind_ = ProjectionKind::Perspective;
    float fieldOfView_;
    float aspectRatio_;
    float orthographicWidth_ = 0.0f;
    float orthographicHeight_ = 0.0f;
    float nearPlane_ = 0.1f;
    float farPlane_ = 1000.0f;
    bool mirrored_ = false;
    bool hasCustomView_ = false;
    Matrix customView_;
    Matrix customProjection_;
    std::uint64_t version_ = 0;

    mutable bool dirty_ = true;
    mutable Matrix view_;
    mutable Matrix projection_;
    mutable Matrix viewProjection_;
    mutable BoundingFrustum frustum_;
};

}  // namespace VraEngine::Graphics

#include "engine/Camera.h"

#include "engine/Finite.h"

#include <cmath>
#include <stdexcept>

namespace VraEngine::Graphics {

using Microsoft::Xna::Framework::BoundingFrustum;
using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Quaternion;
using Microsoft::Xna::Framework::Vector3;

namespace {

constexpr float kCameraPi = 3.1415927f;

bool IsUsableOrientation(const Quaternion& q)
{
    const float lengthSquared = q.LengthSquared();
    return IsFinite(lengthSquared) && lengthSquared >= 1e-12f;
}

void RequireUsableOrientation(const Quaternion& q)
{
    if (!IsUsableOrientation(q)) {
        throw std::invalid_argument("Camera: orientation must be a finite non-zero quaternion");
    }
}

Matrix RotationFromRows(const Vector3& right, const Vector3& up, const Vector3& back)
{
    Matrix m = Matrix::getIdentityProperty();
    m.M11 = right.X;
    m.M12 = right.Y;
    m.M13 = right.Z;
    m.M21 = up.X;
    m.M22 = up.Y;
    m.M23 = up.Z;
    m.M31 = back.X;
    m.M32 = back.Y;
    m.M33 = back.Z;
    return m;
}

Quaternion LookAtOrientation(const Vector3& position, const Vector3& target, const Vector3& up)
{
    const Vector3 d = target - position;
    if (!IsFinite(target) || d.LengthSquared() < 1e-12f) {
        throw std::invalid_argument("Camera: LookAt target must be finite and differ from the position");
    }
    const Vector3 forward = Vector3::Normalize(d);
    Vector3 u = up.LengthSquared() > 1e-12f ? Vector3::Normalize(up) : Vector3::UnitY;
    if (std::fabs(Vector3::Dot(forward, u)) > 0.9999f) {
        if (std::fabs(forward.Y) > 0.5f) {
            u = forward.Y > 0.0f ? Vector3(0.0f, 0.0f, 1.0f) : Vector3(0.0f, 0.0f, -1.0f);
        } else {
            u = Vector3::UnitY;
        }
    }
    const Vector3 right = Vector3::Normalize(Vector3::Cross(forward, u));
    const Vector3 trueUp = Vector3::Cross(right, forward);
    return Quaternion::CreateFromRotationMatrix(RotationFromRows(right, trueUp, -forward));
}

bool Invertible(const Matrix& m)
{
    if (!IsFinite(m)) {
        return false;
    }
    const float determinant = m.Determinant();
    return IsFinite(determinant) && determinant != 0.0f;
}

bool IsPositiveFinite(float value) { return IsFinite(value) && value > 0.0f; }

}  // namespace

Camera::Camera()
    : position_(Vector3::Zero)
    , orientation_(Quaternion::Identity)
    , fieldOfView_(0.7853982f)
    , aspectRatio_(16.0f / 9.0f)
    , view_(Matrix::getIdentityProperty())
    , projection_(Matrix::getIdentityProperty())
    , viewProjection_(Matrix::getIdentityProperty())
    , frustum_(Matrix::getIdentityProperty())
{
}

void Camera::MarkChanged()
{
    ++version_;
    dirty_ = true;
}

void Camera::SetPosition(const Vector3& position)
{
    if (!IsFinite(position)) {
        throw std::invalid_argument("Camera: position must be finite");
    }
    position_ = position;
    hasCustomView_ = false;
    MarkChanged();
}

void Camera::SetOrientation(const Quaternion& orientation)
{
    RequireUsableOrientation(orientation);
    orientation_ = Quaternion::Normalize(orientation);
    hasCustomView_ = false;
    MarkChanged();
}

void Camera::SetYawPitchRoll(float yaw, float pitch, float roll)
{
    SetOrientation(Quaternion::CreateFromYawPitchRoll(yaw, pitch, roll));
}

void Camera::LookAt(const Vector3& target, const Vector3& up)
{
    SetOrientation(LookAtOrientation(position_, target, up));
}

void Camera::SetLookAt(const Vector3& position, const Vector3& target, const Vector3& up)
{
    if (!IsFinite(position) || !IsFinite(up)) {
        throw std::invalid_argument("Camera: SetLookAt needs a finite position and up vector");
    }
    const Quaternion orientation = LookAtOrientation(position, target, up);
    // The caller's own up vector: the exact matrix is kept only when it is sound.
    const Matrix view = Matrix::CreateLookAt(position, target, up);
    position_ = position;
    orientation_ = Quaternion::Normalize(orientation);
    hasCustomView_ = Invertible(view);
    customView_ = view;
    MarkChanged();
}

void Camera::SetPerspective(float fieldOfView, float aspectRatio, float nearPlane, float farPlane)
{
    if (!IsFinite(fieldOfView) || fieldOfView <= 0.0f || fieldOfView >= kCameraPi) {
        throw std::invalid_argument("Camera: field of view must be within (0, pi)");
    }
    if (!IsPositiveFinite(aspectRatio)) {
        throw std::invalid_argument("Camera: aspect ratio must be positive");
    }
    if (!IsFinite(nearPlane) || !IsFinite(farPlane) || nearPlane >= farPlane || nearPlane <= 0.0f) {
        throw std::invalid_argument("Camera: invalid near/far planes");
    }
    fieldOfView_ = fieldOfView;
    aspectRatio_ = aspectRatio;
    nearPlane_ = nearPlane;
    farPlane_ = farPlane;
    projectionKind_ = ProjectionKind::Perspective;
    MarkChanged();
}

void Camera::SetOrthographic(float width, float height, float nearPlane, float farPlane)
{
    if (!IsPositiveFinite(width)) {
        throw std::invalid_argument("Camera: orthographic width must be positive");
    }
    if (!IsPositiveFinite(height)) {
        throw std::invalid_argument("Camera: orthographic height must be positive");
    }
    if (!IsFinite(nearPlane) || !IsFinite(farPlane) || nearPlane >= farPlane || nearPlane < 0.0f) {
        throw std::invalid_argument("Camera: invalid near/far planes");
    }
    orthographicWidth_ = width;
    orthographicHeight_ = height;
    aspectRatio_ = width / height;
    nearPlane_ = nearPlane;
    farPlane_ = farPlane;
    projectionKind_ = ProjectionKind::Orthographic;
    MarkChanged();
}

void Camera::SetAspectRatio(float aspectRatio)
{
    if (projectionKind_ == ProjectionKind::Custom) {
        throw std::invalid_argument("Camera: a custom projection has no aspect ratio to change");
    }
    if (!IsPositiveFinite(aspectRatio)) {
        throw std::invalid_argument("Camera: aspect ratio must be positive");
    }
    aspectRatio_ = aspectRatio;
    if (projectionKind_ == ProjectionKind::Orthographic) {
        orthographicWidth_ = aspectRatio * orthographicHeight_;
    }
    MarkChanged();
}

void Camera::SetMatrices(const Matrix& view, const Matrix& projection)
{
    if (!Invertible(view) || !Invertible(projection)) {
        throw std::invalid_argument("Camera: custom matrices must be finite and invertible");
    }
    const Matrix world = Matrix::Invert(view);
    const Vector3 right = Vector3::Normalize(Vector3(world.M11, world.M12, world.M13));
    const Vector3 up = Vector3::Normalize(Vector3(world.M21, world.M22, world.M23));
    const Vector3 back = Vector3::Normalize(Vector3(world.M31, world.M32, world.M33));
    position_ = world.getTranslationProperty();
    orientation_ = Quaternion::Normalize(Quaternion::CreateFromRotationMatrix(RotationFromRows(right, up, back)));
    customView_ = view;
    customProjection_ = projection;
    hasCustomView_ = true;
    projectionKind_ = ProjectionKind::Custom;
    RecoverPerspectiveParameters(projection);
    orthographicWidth_ = 0.0f;
    orthographicHeight_ = 0.0f;
    MarkChanged();
}

void Camera::RecoverPerspectiveParameters(const Matrix& p)
{
    const bool standardPerspective = p.M34 == -1.0f && p.M44 == 0.0f && p.M12 == 0.0f && p.M21 == 0.0f
        && p.M31 == 0.0f && p.M32 == 0.0f && p.M11 > 0.0f && p.M22 > 0.0f && p.M33 < 0.0f;
    if (!standardPerspective) {
        fieldOfView_ = 0.0f;
        aspectRatio_ = 0.0f;
        nearPlane_ = 0.0f;
        farPlane_ = 0.0f;
        return;
    }
    fieldOfView_ = 2.0f * std::atan(1.0f / p.M22);
    aspectRatio_ = p.M22 / p.M11;
    nearPlane_ = p.M43 / p.M33;
    // M33 of exactly -1 is an infinite far plane, recorded as 0.
    farPlane_ = p.M33 == -1.0f ? 0.0f : p.M43 / (p.M33 + 1.0f);
}

void Camera::SetMirrored(bool mirrored)
{
    mirrored_ = mirrored;
    MarkChanged();
}

void Camera::Invalidate() { MarkChanged(); }

const Matrix& Camera::View() const
{
    UpdateDerived();
    return view_;
}

const Matrix& Camera::Projection() const
{
    UpdateDerived();
    return projection_;
}

const Matrix& Camera::ViewProjection() const
{
    UpdateDerived();
    return viewProjection_;
}

const BoundingFrustum& Camera::Frustum() const
{
    UpdateDerived();
    return frustum_;
}

void Camera::UpdateDerived() const
{
    if (!dirty_) {
        return;
    }
    if (hasCustomView_) {
        view_ = customView_;
    } else {
        view_ = Matrix::CreateLookAt(position_, position_ + Forward(), Up());
    }
    switch (projectionKind_) {
    case ProjectionKind::Perspective:
        projection_ = Matrix::CreatePerspectiveFieldOfView(fieldOfView_, aspectRatio_, nearPlane_, farPlane_);
        break;
    case ProjectionKind::Orthographic:
        projection_ = Matrix::CreateOrthographic(orthographicWidth_, orthographicHeight_, nearPlane_, farPlane_);
        break;
    case ProjectionKind::Custom:
        projection_ = customProjection_;
        break;
    }
    // Culling must not depend on the mirror, so the frustum is taken first.
    frustum_ = BoundingFrustum(view_ * projection_);
    if (mirrored_) {
        projection_ = projection_ * Matrix::CreateScale(-1.0f, 1.0f, 1.0f);
    }
    viewProjection_ = view_ * projection_;
    dirty_ = false;
}

Vector3 Camera::Forward() const { return Vector3::Normalize(Vector3::Transform(Vector3(0.0f, 0.0f, -1.0f), orientation_)); }

Vector3 Camera::Right() const { return Vector3::Normalize(Vector3::Transform(Vector3(1.0f, 0.0f, 0.0f), orientation_)); }

Vector3 Camera::Up() const { return Vector3::Normalize(Vector3::Transform(Vector3(0.0f, 1.0f, 0.0f), orientation_)); }

}  // namespace VraEngine::Graphics

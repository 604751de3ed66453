#include "framework/graphics/Viewport.h"

#include "framework/math/MathHelper.h"

#include <sstream>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

// The w a point gets from the matrix; Vector3::Transform leaves it out.
float HomogeneousW(const Vector3& point, const Matrix& matrix)
{
    return point.X * matrix.M14 + point.Y * matrix.M24 + point.Z * matrix.M34 + matrix.M44;
}

Vector3 TransformPoint(const Vector3& point, const Matrix& matrix)
{
    Vector3 transformed = Vector3::Transform(point, matrix);
    const float w = HomogeneousW(point, matrix);
    if (!MathHelper::WithinEpsilon(w, 1.0f)) {
        transformed = transformed / w;
    }
    return transformed;
}

}  // namespace

float Viewport::getAspectRatioProperty() const
{
    if (width_ == 0 || height_ == 0) {
        return 0.0f;
    }
    return static_cast<float>(width_) / static_cast<float>(height_);
}

void Viewport::setBoundsProperty(const Rectangle& bounds)
{
    x_ = bounds.X;
    y_ = bounds.Y;
    width_ = bounds.Width;
    height_ = bounds.Height;
}

Vector3 Viewport::Project(Vector3 source, const Matrix& projection, const Matrix& view, const Matrix& world) const
{
    const Vector3 v = TransformPoint(source, world * view * projection);
    return Vector3((v.X + 1.0f) * 0.5f * static_cast<float>(width_) + static_cast<float>(x_),
        (1.0f - v.Y) * 0.5f * static_cast<float>(height_) + static_cast<float>(y_),
        v.Z * (maxDepth_ - minDepth_) + minDepth_);
}

Vector3 Viewport::Unproject(Vector3 source, const Matrix& projection, const Matrix& view, const Matrix& world) const
{
    const Matrix inverse = Matrix::Invert(world * view * projection);
    const Vector3 normalised((source.X - static_cast<float>(x_)) / static_cast<float>(width_) * 2.0f - 1.0f,
        -((source.Y - static_cast<float>(y_)) / static_cast<float>(height_) * 2.0f - 1.0f),
        (source.Z - minDepth_) / (maxDepth_ - minDepth_));
    return TransformPoint(normalised, inverse);
}

std::string Viewport::ToString() const
{
    std::ostringstream text;
    text.precision(7);
    text << "{X:" << x_ << " Y:" << y_ << " Width:" << width_ << " Height:" << height_ << " MinDepth:" << minDepth_
         << " MaxDepth:" << maxDepth_ << "}";
    return text.str();
}

}  // namespace Microsoft::Xna::Framework::Graphics

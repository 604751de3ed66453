#pragma once

#include "framework/content/ContentReader.h"
#include "framework/content/xnb/ValueReader.h"
#include "framework/math/BoundingBox.h"
#include "framework/math/BoundingFrustum.h"
#include "framework/math/Plane.h"
#include "framework/math/Point.h"
#include "framework/math/Ray.h"
#include "framework/math/Rectangle.h"

namespace VRA::Internal::Xnb {

// Layouts that the content reader has no read of its own for; fields in
// declaration order, nothing normalised or checked beyond the constructors.
Microsoft::Xna::Framework::Plane ReadXnbPlane(Microsoft::Xna::Framework::Content::ContentReader& input);
Microsoft::Xna::Framework::Point ReadXnbPoint(Microsoft::Xna::Framework::Content::ContentReader& input);
Microsoft::Xna::Framework::Rectangle ReadXnbRectangle(Microsoft::Xna::Framework::Content::ContentReader& input);
Microsoft::Xna::Framework::BoundingBox ReadXnbBoundingBox(Microsoft::Xna::Framework::Content::ContentReader& input);
Microsoft::Xna::Framework::BoundingFrustum ReadXnbBoundingFrustum(Microsoft::Xna::Framework::Content::ContentReader& input);
Microsoft::Xna::Framework::Ray ReadXnbRay(Microsoft::Xna::Framework::Content::ContentReader& input);

using Vector2Reader = ValueReader<Microsoft::Xna::Framework::Vector2,
    &Microsoft::Xna::Framework::Content::ContentReader::ReadVector2>;
using Vector3Reader = ValueReader<Microsoft::Xna::Framework::Vector3,
    &Microsoft::Xna::Framework::Content::ContentReader::ReadVector3>;
using Vector4Reader = ValueReader<Microsoft::Xna::Framework::Vector4,
    &Microsoft::Xna::Framework::Content::ContentReader::ReadVector4>;
using MatrixReader = ValueReader<Microsoft::Xna::Framework::Matrix,
    &Microsoft::Xna::Framework::Content::ContentReader::ReadMatrix>;
using QuaternionReader = ValueReader<Microsoft::Xna::Framework::Quaternion,
    &Microsoft::Xna::Framework::Content::ContentReader::ReadQuaternion>;
using ColorReader = ValueReader<Microsoft::Xna::Framework::Color,
    &Microsoft::Xna::Framework::Content::ContentReader::ReadColor>;
using PlaneReader = ValueReader<Microsoft::Xna::Framework::Plane, &ReadXnbPlane>;
using PointReader = ValueReader<Microsoft::Xna::Framework::Point, &ReadXnbPoint>;
using RectangleReader = ValueReader<Microsoft::Xna::Framework::Rectangle, &ReadXnbRectangle>;
using BoundingBoxReader = ValueReader<Microsoft::Xna::Framework::BoundingBox, &ReadXnbBoundingBox>;
using BoundingSphereReader = ValueReader<Microsoft::Xna::Framework::BoundingSphere,
    &Microsoft::Xna::Framework::Content::ContentReader::ReadBoundingSphere>;
using BoundingFrustumReader = ValueReader<Microsoft::Xna::Framework::BoundingFrustum, &ReadXnbBoundingFrustum>;
using RayReader = ValueReader<Microsoft::Xna::Framework::Ray, &ReadXnbRay>;

// The thirteen math readers, the array of Vector3, the list of Matrix, and
// the nullable readers of every math value type but the frustum.
void RegisterMathXnbReaders();

}  // namespace VRA::Internal::Xnb

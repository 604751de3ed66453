#include "framework/content/xnb/MathContentTypeReaders.h"

#include "framework/content/xnb/ArrayReader.h"
#include "framework/content/xnb/ListReader.h"
#include "framework/content/xnb/NullableReader.h"

namespace VRA::Internal::Xnb {

namespace Xna = Microsoft::Xna::Framework;

Xna::Plane ReadXnbPlane(Xna::Content::ContentReader& input)
{
    const Xna::Vector3 normal = input.ReadVector3();
    const float d = input.ReadSingle();
    return Xna::Plane(normal, d);
}

Xna::Point ReadXnbPoint(Xna::Content::ContentReader& input)
{
    const int x = input.ReadInt32();
    const int y = input.ReadInt32();
    return Xna::Point(x, y);
}

Xna::Rectangle ReadXnbRectangle(Xna::Content::ContentReader& input)
{
    const int x = input.ReadInt32();
    const int y = input.ReadInt32();
    const int width = input.ReadInt32();
    const int height = input.ReadInt32();
    return Xna::Rectangle(x, y, width, height);
}

Xna::BoundingBox ReadXnbBoundingBox(Xna::Content::ContentReader& input)
{
    const Xna::Vector3 min = input.ReadVector3();
    const Xna::Vector3 max = input.ReadVector3();
    return Xna::BoundingBox(min, max);
}

Xna::BoundingFrustum ReadXnbBoundingFrustum(Xna::Content::ContentReader& input)
{
    return Xna::BoundingFrustum(input.ReadMatrix());
}

Xna::Ray ReadXnbRay(Xna::Content::ContentReader& input)
{
    const Xna::Vector3 position = input.ReadVector3();
    const Xna::Vector3 direction = input.ReadVector3();
    return Xna::Ray(position, direction);
}

namespace {

const std::string kFrameworkTypes = "Microsoft.Xna.Framework.";

// Registers the plain reader of a math type and returns its reader name.
template <typename Reader>
std::string RegisterMathValueReader(const std::string& typeName)
{
    std::string readerName = BuiltInReaderName(typeName + "Reader");
    RegisterValueReader<Reader>(readerName, kFrameworkTypes + typeName);
    return readerName;
}

template <typename T>
void RegisterNullableMathReader(const std::string& typeName)
{
    RegisterNullableXnbReader<T>(kFrameworkTypes + typeName, BuiltInReaderName(typeName + "Reader"));
}

}  // namespace

void RegisterMathXnbReaders()
{
    RegisterMathValueReader<Vector2Reader>("Vector2");
    const std::string vector3Reader = RegisterMathValueReader<Vector3Reader>("Vector3");
    RegisterMathValueReader<Vector4Reader>("Vector4");
    const std::string matrixReader = RegisterMathValueReader<MatrixReader>("Matrix");
    RegisterMathValueReader<QuaternionReader>("Quaternion");
    RegisterMathValueReader<ColorReader>("Color");
    RegisterMathValueReader<PlaneReader>("Plane");
    RegisterMathValueReader<PointReader>("Point");
    RegisterMathValueReader<RectangleReader>("Rectangle");
    RegisterMathValueReader<BoundingBoxReader>("BoundingBox");
    RegisterMathValueReader<BoundingSphereReader>("BoundingSphere");
    RegisterMathValueReader<BoundingFrustumReader>("BoundingFrustum");
    RegisterMathValueReader<RayReader>("Ray");

    const std::string vector3 = kFrameworkTypes + "Vector3";
    Xna::Content::ContentTypeReaderManager::AddTypeCreator(ArrayReaderName(vector3), [vector3, vector3Reader] {
        return std::make_unique<ArrayReader<Xna::Vector3>>(vector3 + "[]", vector3Reader);
    });
    RegisterListXnbReader<Xna::Matrix>(kFrameworkTypes + "Matrix", matrixReader);

    RegisterNullableMathReader<Xna::Vector2>("Vector2");
    RegisterNullableMathReader<Xna::Vector3>("Vector3");
    RegisterNullableMathReader<Xna::Vector4>("Vector4");
    RegisterNullableMathReader<Xna::Matrix>("Matrix");
    RegisterNullableMathReader<Xna::Quaternion>("Quaternion");
    RegisterNullableMathReader<Xna::Color>("Color");
    RegisterNullableMathReader<Xna::Point>("Point");
    RegisterNullableMathReader<Xna::Rectangle>("Rectangle");
    RegisterNullableMathReader<Xna::BoundingBox>("BoundingBox");
    RegisterNullableMathReader<Xna::BoundingSphere>("BoundingSphere");
    RegisterNullableMathReader<Xna::Ray>("Ray");
    RegisterNullableMathReader<Xna::Plane>("Plane");
}

}  // namespace VRA::Internal::Xnb

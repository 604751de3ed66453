#include "framework/content/ContentReader.h"

#include "framework/content/ContentManager.h"
#include "framework/content/ContentTypeReaderManager.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/platform/ContentOwnedResource.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/EndOfStreamException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NullReferenceException.h"

#include <algorithm>
#include <utility>

namespace Microsoft::Xna::Framework::Content {

namespace {

std::unique_ptr<VRA::Internal::Renderers::IRendererThreadContextLease> LeaseOwnDevice(ContentManager* manager)
{
    if (manager == nullptr || manager->getGraphicsDevice() == nullptr) {
        return nullptr;
    }
    return manager->getGraphicsDevice()->AcquireRendererThreadContextLease();
}

std::string QuotedAsset(const std::string& assetName)
{
    return "'" + assetName + "'";
}

}  // namespace

namespace detail {

void ThrowContentReaderErrorLoading(const std::string& assetName)
{
    throw ContentLoadException("Error loading \"" + assetName + "\".");
}

void ThrowReadTypeMismatch(const std::string& assetName, const std::string& contained, const std::type_info& requested)
{
    throw ContentLoadException("Error loading \"" + assetName + "\". File contains " + contained + " but trying to load as "
        + VRA::Internal::Xnb::ContentReaderTypeName(requested) + ".");
}

void ThrowNewInstanceFromReader(const ContentTypeReaderBase& reader)
{
    throw System::InvalidOperationException("ContentTypeReader " + VRA::Internal::Xnb::ContentReaderTypeName(typeid(reader))
        + " returned a new object instance from its Read method. This should have loaded data into the existingInstance "
          "parameter.");
}

}  // namespace detail

ContentReader::ContentReader(ContentManager* manager, System::IO::Stream* stream, std::string assetName, int xnbVersion,
    char targetPlatform, Recorder recorder, const VRA::Internal::Xnb::XnbReadLimits& limits)
    : System::IO::BinaryReader(stream, false)
    , manager_(manager)
    , contextLease_(LeaseOwnDevice(manager))
    , assetName_(std::move(assetName))
    , xnbVersion_(xnbVersion)
    , targetPlatform_(targetPlatform)
    , recorder_(std::move(recorder))
    , limits_(limits)
{
}

// The type readers go first, while the context lease is still held.
ContentReader::~ContentReader() = default;

ContentReader::NestedReadScope::NestedReadScope(ContentReader& reader)
    : reader_(reader)
{
    if (reader_.nestingDepth_ > reader_.limits_.maxNestingDepth) {
        throw ContentLoadException(QuotedAsset(reader_.assetName_) + " exceeds the maximum object nesting depth ("
            + std::to_string(reader_.limits_.maxNestingDepth) + ").");
    }
    ++reader_.nestingDepth_;
}

ContentReader::NestedReadScope::~NestedReadScope()
{
    --reader_.nestingDepth_;
}

void ContentReader::InitializeTypeReaders()
{
    table_ = VRA::Internal::Xnb::ParseXnbTypeReaderTable(*this, assetName_, limits_);
    typeReaders_.clear();
    for (const VRA::Internal::Xnb::XnbTypeReaderTableEntry& entry : table_) {
        std::unique_ptr<ContentTypeReaderBase> reader = detail::CreateRegisteredReader(entry.canonicalName);
        if (reader == nullptr) {
            throw ContentLoadException(QuotedAsset(assetName_) + " references an unregistered .xnb content type reader '"
                + entry.canonicalName + "'.");
        }
        if (!reader->SupportsVersion(entry.version)) {
            throw ContentLoadException(QuotedAsset(assetName_) + " uses reader '" + entry.canonicalName
                + "' at an unsupported version (" + std::to_string(entry.version) + ").");
        }
        typeReaders_.push_back(std::move(reader));
    }
    ContentTypeReaderManager registry;
    for (const std::unique_ptr<ContentTypeReaderBase>& reader : typeReaders_) {
        reader->Initialize(registry);
    }
    const int count = std::max(Read7BitEncodedInt(), 0);
    if (count > limits_.maxSharedResources) {
        throw ContentLoadException(
            QuotedAsset(assetName_) + " has an invalid shared-resource count (" + std::to_string(count) + ").");
    }
    sharedResourceCount_ = count;
    sharedResources_.assign(static_cast<std::size_t>(count), std::any());
    fixups_.assign(static_cast<std::size_t>(count), {});
}

void ContentReader::InitializeCanonicalTypeReadersEXT()
{
    table_ = VRA::Internal::Xnb::ParseXnbTypeReaderTable(*this, assetName_, limits_);
    typeReaders_.clear();
    const int count = std::max(Read7BitEncodedInt(), 0);
    if (count > limits_.maxSharedResources) {
        throw ContentLoadException(
            QuotedAsset(assetName_) + " has an invalid shared-resource count (" + std::to_string(count) + ").");
    }
    sharedResourceCount_ = count;
    sharedResources_.clear();
    fixups_.clear();
}

ContentTypeReaderBase& ContentReader::TypeReaderAt(int index)
{
    if (index < 1 || index > static_cast<int>(typeReaders_.size())) {
        ThrowErrorLoading();
    }
    return *typeReaders_[static_cast<std::size_t>(index - 1)];
}

std::any ContentReader::InnerReadObjectAny()
{
    const NestedReadScope nested(*this);
    const int index = Read7BitEncodedInt();
    if (index == 0) {
        return {};
    }
    ContentTypeReaderBase& reader = TypeReaderAt(index);
    std::any value = reader.ReadUntyped(*this, std::any());
    if (reader.TargetIsValueType()) {
        return value;
    }
    if (std::shared_ptr<System::IDisposable> disposable = reader.DisposableResult(value)) {
        const auto* owned = dynamic_cast<const VRA::Internal::ContentOwnedResource*>(disposable.get());
        std::shared_ptr<System::IDisposable> record = owned != nullptr ? owned->GetContentDisposalRecord() : nullptr;
        RecordDisposableObject(record != nullptr ? std::move(record) : std::move(disposable));
    }
    return value;
}

// Every resource is read before any fix-up runs, so fix-ups see resources
// that refer to later ones complete.
void ContentReader::ReadSharedResources()
{
    if (sharedResourceCount_ < 1) {
        return;
    }
    if (sharedResources_.size() != static_cast<std::size_t>(sharedResourceCount_)) {
        throw ContentLoadException(QuotedAsset(assetName_) + " was opened for its reader table only; its shared resources cannot be read.");
    }
    for (std::any& slot : sharedResources_) {
        slot = InnerReadObjectAny();
    }
    for (std::size_t index = 0; index < fixups_.size(); ++index) {
        for (const Fixup& fixup : fixups_[index]) {
            fixup(sharedResources_[index]);
        }
    }
}

std::vector<ContentReader::Fixup>* ContentReader::ReadSharedResourceReferenceEXT(bool hasFixup)
{
    if (!hasFixup) {
        throw System::ArgumentNullException("fixup");
    }
    const int index = Read7BitEncodedInt();
    if (index == 0) {
        return nullptr;
    }
    if (sharedResourceCount_ == 0) {
        throw System::NullReferenceException(QuotedAsset(assetName_) + " references shared resource "
            + std::to_string(index) + " but declares no shared resources.");
    }
    if (index < 0 || index > sharedResourceCount_ || static_cast<std::size_t>(index) > fixups_.size()) {
        ThrowErrorLoading();
    }
    return &fixups_[static_cast<std::size_t>(index - 1)];
}

void ContentReader::RecordDisposableObject(std::shared_ptr<System::IDisposable> object)
{
    if (recorder_) {
        recorder_(std::move(object));
    } else if (manager_ != nullptr) {
        manager_->RecordDisposableObject(std::move(object));
    }
}

const VRA::Internal::Xnb::XnbTypeReaderTableEntry* ContentReader::ReadCanonicalTypeReaderReferenceEXT()
{
    const VRA::Internal::Xnb::XnbTypeReaderTableEntry* entry = ReadOptionalCanonicalTypeReaderReferenceEXT();
    if (entry == nullptr) {
        throw ContentLoadException(QuotedAsset(assetName_) + " has a null object where canonical XNB data is required.");
    }
    return entry;
}

const VRA::Internal::Xnb::XnbTypeReaderTableEntry* ContentReader::ReadOptionalCanonicalTypeReaderReferenceEXT()
{
    const int index = Read7BitEncodedInt();
    if (index == 0) {
        return nullptr;
    }
    if (index < 0 || index > static_cast<int>(table_.size())) {
        ThrowErrorLoading();
    }
    return &table_[static_cast<std::size_t>(index - 1)];
}

std::vector<std::uint8_t> ContentReader::ReadBytesExactOrThrow(int count, const std::string& what)
{
    if (count < 0) {
        throw ContentLoadException(QuotedAsset(assetName_) + ": " + what + " declares a negative byte count ("
            + std::to_string(count) + ").");
    }
    std::vector<std::uint8_t> bytes = ReadBytes(count);
    if (bytes.size() < static_cast<std::size_t>(count)) {
        // A pending decode failure of the body surfaces on this read.
        std::uint8_t probe = 0;
        Read(&probe, 0, 1);
        throw System::IO::EndOfStreamException(QuotedAsset(assetName_) + ": " + what + " declared "
            + std::to_string(count) + " bytes but the stream ended after " + std::to_string(bytes.size()) + ".");
    }
    return bytes;
}

void ContentReader::CheckDecodedByteSize(long long size, const std::string& what) const
{
    if (size < 0 || size > limits_.maxDecodedBytes) {
        throw ContentLoadException(QuotedAsset(assetName_) + ": " + what
            + " declares dimensions requiring an invalid decoded byte size (" + std::to_string(size) + ").");
    }
}

void ContentReader::CheckCollectionElementCount(long long count, const std::string& what) const
{
    if (count < 0 || count > limits_.maxCollectionElements) {
        throw ContentLoadException(QuotedAsset(assetName_) + ": " + what + " declares an invalid element count ("
            + std::to_string(count) + ").");
    }
}

Vector2 ContentReader::ReadVector2()
{
    Vector2 value;
    value.X = ReadSingle();
    value.Y = ReadSingle();
    return value;
}

Vector3 ContentReader::ReadVector3()
{
    Vector3 value;
    value.X = ReadSingle();
    value.Y = ReadSingle();
    value.Z = ReadSingle();
    return value;
}

Vector4 ContentReader::ReadVector4()
{
    Vector4 value;
    value.X = ReadSingle();
    value.Y = ReadSingle();
    value.Z = ReadSingle();
    value.W = ReadSingle();
    return value;
}

Quaternion ContentReader::ReadQuaternion()
{
    const float x = ReadSingle();
    const float y = ReadSingle();
    const float z = ReadSingle();
    const float w = ReadSingle();
    return Quaternion(x, y, z, w);
}

Matrix ContentReader::ReadMatrix()
{
    Matrix value;
    for (float* field : {&value.M11, &value.M12, &value.M13, &value.M14, &value.M21, &value.M22, &value.M23, &value.M24,
             &value.M31, &value.M32, &value.M33, &value.M34, &value.M41, &value.M42, &value.M43, &value.M44}) {
        *field = ReadSingle();
    }
    return value;
}

Color ContentReader::ReadColor()
{
    const unsigned char r = ReadByte();
    const unsigned char g = ReadByte();
    const unsigned char b = ReadByte();
    const unsigned char a = ReadByte();
    return Color(r, g, b, a);
}

BoundingSphere ContentReader::ReadBoundingSphere()
{
    const Vector3 center = ReadVector3();
    const float radius = ReadSingle();
    return BoundingSphere(center, radius);
}

void ContentReader::ThrowErrorLoading() const
{
    detail::ThrowContentReaderErrorLoading(assetName_);
}

}  // namespace Microsoft::Xna::Framework::Content

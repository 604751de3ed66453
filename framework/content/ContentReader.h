#pragma once

#include "framework/content/ContentDisposal.h"
#include "framework/content/ContentTypeReaderBase.h"
#include "framework/content/ContentTypeReaderManager.h"
#include "framework/content/ContentLoadException.h"
#include "framework/content/XnbReadLimits.h"
#include "framework/content/XnbTypeReaderTable.h"
#include "framework/graphics/IRendererThreadContextLease.h"
#include "framework/math/BoundingSphere.h"
#include "framework/math/Color.h"
#include "framework/math/Matrix.h"
#include "framework/math/Quaternion.h"
#include "framework/math/Vector2.h"
#include "framework/math/Vector3.h"
#include "framework/math/Vector4.h"
#include "runtime/BinaryReader.h"
#include "runtime/IDisposable.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Content {

class ContentManager;

// Reads the object graph of one compiled asset: its type-reader table, objects
// by reader index (0 is null), shared resources with their deferred fix-ups,
// and the limits on every declared count. One reader per load.
class ContentReader : public System::IO::BinaryReader {
public:
    using Recorder = std::function<void(std::shared_ptr<System::IDisposable>)>;
    using Fixup = std::function<void(const std::any&)>;

    // Holds the renderer's context lease for its whole life when the manager
    // has a device of its own.
    ContentReader(ContentManager* manager, System::IO::Stream* stream, std::string assetName, int xnbVersion,
        char targetPlatform, Recorder recorder, const VRA::Internal::Xnb::XnbReadLimits& limits);
    ~ContentReader() override;

    // Opens one object read for as long as it lives; refuses a read past the nesting limit.
    class NestedReadScope {
    public:
        explicit NestedReadScope(ContentReader& reader);
        NestedReadScope(const NestedReadScope&) = delete;
        NestedReadScope& operator=(const NestedReadScope&) = delete;
        ~NestedReadScope();

    private:
        ContentReader& reader_;
    };

    void InitializeTypeReaders();
    void InitializeCanonicalTypeReadersEXT();

    // Empty for a null object.
    std::any InnerReadObjectAny();
    // One object read as T: a null object gives T's default value.
    template <typename T>
    T InnerReadObject(std::optional<T> existingInstance);
    // Runs one reader and takes its result as exactly T. With an existing
    // instance the reader must fill that one; otherwise a disposable result
    // is recorded for the manager.
    template <typename T>
    T InvokeReader(ContentTypeReaderBase& reader, std::optional<T> existingInstance);
    void ReadSharedResources();
    // Null for reference 0; `hasFixup` false is refused before anything is read.
    std::vector<Fixup>* ReadSharedResourceReferenceEXT(bool hasFixup);
    // The value arrives through `fixup` once every shared resource is read.
    template <typename T>
    void ReadSharedResource(std::function<void(T)> fixup);
    void RecordDisposableObject(std::shared_ptr<System::IDisposable> object);
    // A reference to another asset, loaded through the owning manager; empty
    // when the data holds none. The typed form is defined with the manager.
    template <typename T>
    std::optional<T> ReadExternalReference();
    std::any ReadExternalReference();
    // The reader at a 1-based table index; "Error loading" past the table.
    ContentTypeReaderBase& TypeReaderAt(int index);

    int getCanonicalTypeReaderCountEXT() const { return static_cast<int>(table_.size()); }
    const VRA::Internal::Xnb::XnbTypeReaderTableEntry* ReadCanonicalTypeReaderReferenceEXT();
    const VRA::Internal::Xnb::XnbTypeReaderTableEntry* ReadOptionalCanonicalTypeReaderReferenceEXT();

    std::vector<std::uint8_t> ReadBytesExactOrThrow(int count, const std::string& what);
    void CheckDecodedByteSize(long long size, const std::string& what) const;
    void CheckCollectionElementCount(long long count, const std::string& what) const;

    Vector2 ReadVector2();
    Vector3 ReadVector3();
    Vector4 ReadVector4();
    Quaternion ReadQuaternion();
    Matrix ReadMatrix();
    Color ReadColor();
    BoundingSphere ReadBoundingSphere();

    ContentManager* getContentManagerProperty() const { return manager_; }
    const std::string& getAssetNameProperty() const { return assetName_; }
    int getXnbVersionProperty() const { return xnbVersion_; }
    char getTargetPlatformProperty() const { return targetPlatform_; }
    const VRA::Internal::Xnb::XnbReadLimits& getReadLimitsProperty() const { return limits_; }

private:
    [[noreturn]] void ThrowErrorLoading() const;
    ContentManager& RequireOwningManager(const std::string& reference) const;
    template <typename T>
    T TakeReaderResult(const ContentTypeReaderBase& reader, std::any result) const;
    template <typename T>
    static void CheckFilledExistingInstance(const ContentTypeReaderBase& reader, const T& existing, const T& result);

    ContentManager* manager_;
    std::unique_ptr<VRA::Internal::Renderers::IRendererThreadContextLease> contextLease_;
    std::string assetName_;
    int xnbVersion_;
    char targetPlatform_;
    Recorder recorder_;
    VRA::Internal::Xnb::XnbReadLimits limits_;
    std::vector<std::unique_ptr<ContentTypeReaderBase>> typeReaders_;
    std::vector<VRA::Internal::Xnb::XnbTypeReaderTableEntry> table_;
    int sharedResourceCount_ = 0;
    std::vector<std::any> sharedResources_;
    std::vector<std::vector<Fixup>> fixups_;
    int nestingDepth_ = 0;
};

namespace detail {

[[noreturn]] void ThrowContentReaderErrorLoading(const std::string& assetName);
[[noreturn]] void ThrowReadTypeMismatch(
    const std::string& assetName, const std::string& contained, const std::type_info& requested);
[[noreturn]] void ThrowNewInstanceFromReader(const ContentTypeReaderBase& reader);

}  // namespace detail

template <typename T>
T ContentReader::InnerReadObject(std::optional<T> existingInstance)
{
    const NestedReadScope nested(*this);
    const int index = Read7BitEncodedInt();
    if (index == 0) {
        return T();
    }
    return InvokeReader<T>(TypeReaderAt(index), std::move(existingInstance));
}

template <typename T>
T ContentReader::InvokeReader(ContentTypeReaderBase& reader, std::optional<T> existingInstance)
{
    if constexpr (detail::IsSharedPointer<T>::value) {
        if (existingInstance && *existingInstance == nullptr) {
            existingInstance.reset();
        }
    }
    std::any argument = existingInstance ? std::any(*existingInstance) : std::any();
    T value = TakeReaderResult<T>(reader, reader.ReadUntyped(*this, std::move(argument)));
    if (existingInstance) {
        CheckFilledExistingInstance(reader, *existingInstance, value);
        return value;
    }
    if (!reader.TargetIsValueType()) {
        if (std::shared_ptr<System::IDisposable> record = detail::DisposalRecordOf(value)) {
            RecordDisposableObject(std::move(record));
        }
    }
    return value;
}

// Exactly T: a derived or convertible value is another type. A type without a
// default value (a cube texture) cannot stand for an empty result.
template <typename T>
T ContentReader::TakeReaderResult(const ContentTypeReaderBase& reader, std::any result) const
{
    if (T* value = std::any_cast<T>(&result)) {
        return std::move(*value);
    }
    if (result.has_value()) {
        detail::ThrowReadTypeMismatch(assetName_, VRA::Internal::Xnb::ContentReaderTypeName(result.type()), typeid(T));
    }
    if constexpr (std::is_default_constructible_v<T>) {
        return T();
    } else {
        detail::ThrowReadTypeMismatch(assetName_, reader.getTargetTypeNameProperty(), typeid(T));
    }
}

template <typename T>
void ContentReader::CheckFilledExistingInstance(const ContentTypeReaderBase& reader, const T& existing, const T& result)
{
    if constexpr (detail::IsSharedPointer<T>::value) {
        if (result == nullptr || result.get() != existing.get()) {
            detail::ThrowNewInstanceFromReader(reader);
        }
    } else if (reader.TargetIsValueType()) {
        detail::ThrowNewInstanceFromReader(reader);
    }
}

template <typename T>
void ContentReader::ReadSharedResource(std::function<void(T)> fixup)
{
    std::vector<Fixup>* list = ReadSharedResourceReferenceEXT(static_cast<bool>(fixup));
    if (list == nullptr) {
        return;
    }
    list->push_back([fixup, name = assetName_](const std::any& value) {
        const T* resource = std::any_cast<T>(&value);
        if (resource == nullptr || *resource == nullptr) {
            detail::ThrowContentReaderErrorLoading(name);
        }
        fixup(*resource);
    });
}

}  // namespace Microsoft::Xna::Framework::Content

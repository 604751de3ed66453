#pragma once

#include "framework/content/AssetDecoders.h"
#include "framework/content/ContentDisposal.h"
#include "framework/content/ContentLoadException.h"
#include "framework/content/ContentManifestEntry.h"
#include "framework/content/ContentReader.h"
#include "framework/content/ExternalReferencePath.h"
#include "framework/content/LooseFileContentTypeReader.h"
#include "framework/content/StreamReadState.h"
#include "framework/content/xnb/XnbContainerBody.h"
#include "framework/platform/ContentSizeLimit.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/IDisposable.h"
#include "runtime/IOException.h"
#include "runtime/NullReferenceException.h"
#include "runtime/IServiceProvider.h"
#include "runtime/Stream.h"

#include <any>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {
class GraphicsDevice;
}  // namespace Microsoft::Xna::Framework::Graphics

namespace Microsoft::Xna::Framework::Content {


// Loads assets by name: from its cache, else from "<root>/<name>.xnb", then
// "<root>/<name>.vrb", then the loose source file that the asset type's reader
// accepts. Records everything with native resources and disposes it on Unload.
// Used by one thread at a time; loaders may call back into it while it loads.
class ContentManager : public System::IDisposable {
public:
    using RecordCallback = std::function<void(std::shared_ptr<System::IDisposable>)>;
    using StreamReadState = Content::StreamReadState;

    // Marks one asset as being read by this manager for as long as it lives;
    // refuses an asset that is already being read, so that a cycle of
    // references fails instead of recursing without end.
    class XnbReadScope {
    public:
        XnbReadScope(ContentManager& manager, const std::string& assetName);
        XnbReadScope(const XnbReadScope&) = delete;
        XnbReadScope& operator=(const XnbReadScope&) = delete;
        ~XnbReadScope();

    private:
        ContentManager& manager_;
    };

    static constexpr std::uint64_t kCompiledFileLimit = VRA::Internal::kContentFileSizeLimit;

    ContentManager();
    explicit ContentManager(System::IServiceProvider* serviceProvider);
    ContentManager(System::IServiceProvider* serviceProvider, const std::string& rootDirectory);
    ContentManager(const ContentManager&) = default;
    ContentManager& operator=(const ContentManager&) = default;
    // Disposes nothing: objects only this manager referenced end by their own destructors.
    ~ContentManager() override = default;

    void Dispose() override;
    virtual void Dispose(bool disposing);
    // The compiled (".xnb") file of an asset, read whole into a read-only stream.
    virtual std::unique_ptr<System::IO::Stream> OpenStream(const std::string& assetName);
    virtual void Unload();

    const std::string& getRootDirectoryProperty() const { return rootDirectory_; }
    void setRootDirectoryProperty(const std::string& value);
    void setRootDirectoryProperty(std::string&& value);
    System::IServiceProvider* getServiceProviderProperty() const { return serviceProvider_; }

    void setGraphicsDevice(Graphics::GraphicsDevice& device) { graphicsDevice_ = &device; }
    // The device set on this manager, null until setGraphicsDevice.
    Graphics::GraphicsDevice* getGraphicsDevice() const { return graphicsDevice_; }
    // The manager's own device, else the service provider's; may be null.
    Graphics::GraphicsDevice* FindGraphicsDevice() const;
    // As FindGraphicsDevice, but never null: throws ContentLoadException.
    Graphics::GraphicsDevice* getGraphicsDeviceInternal() const;

    template <typename T>
    T Load(const std::string& assetName);
    // Reads one asset through OpenStream; leaves the cache alone.
    template <typename T>
    T ReadAsset(const std::string& assetName, RecordCallback recordDisposableObject);
    // Reads the stream whole, decodes it and closes it on every path.
    template <typename Decode>
    static auto ReadThenCloseStream(System::IO::Stream& stream, const std::string& assetName, Decode&& decode);

    void RecordDisposableObject(std::shared_ptr<System::IDisposable> object);
    template <typename T>
    void RecordLoadedAsset(const T& asset);
    // For BuiltinContent<T>::Register: an existing entry is kept, whatever it holds.
    template <typename T>
    void AddLooseFileReaderIfAbsent(std::shared_ptr<LooseFileContentTypeReader<T>> reader);

    static std::string CleanAssetName(std::string name);
    std::string NormalizeKey(const std::string& name) const;
    std::string TitleRootedDirectory() const;
    std::string BuildAssetPath(const std::string& name) const;
    std::string ResolveExistingAssetPath(const std::string& path) const;
    template <typename T>
    std::string ResolveAssetPath(const std::string& cleanName, const LooseFileContentTypeReader<T>& reader) const;

    // Null when the manager's own OpenStream reported this asset's compiled file missing.
    std::unique_ptr<System::IO::Stream> TryOpenCompiledStream(const std::string& assetName);
    static void RequireOpenedStream(const System::IO::Stream* stream);
    static void RequireReadableStream(const System::IO::Stream& stream);
    static std::vector<unsigned char> ReadStreamToEnd(
        System::IO::Stream& stream, const std::string& assetName, bool checkLength);
    static void CloseReadStream(System::IO::Stream& stream, int closeCount, std::exception_ptr pending);
    bool TryReadAssetBytes(const std::string& path, std::vector<unsigned char>& bytes, std::uint64_t maximum) const;

    // `bytes` must stay unchanged until the call returns: an uncompressed body is read in place.
    template <typename T>
    T LoadXnbAsset(const std::vector<unsigned char>& bytes, const std::string& assetName, StreamReadState& state,
        RecordCallback recordDisposableObject);
    std::any LoadXnbAssetUntyped(
        const std::vector<unsigned char>& bytes, StreamReadState& state, const std::string& assetName);
    // The untyped twin of Load for references in compiled data: shares the
    // cache, reads compiled files only.
    std::any LoadUntypedXnbReference(const std::string& assetName);
    template <typename T>
    T LoadVrbAsset(std::vector<unsigned char> bytes, const std::string& path, const std::string& assetName);

    // What the content root holds, scanned on first use and kept until refreshed.
    const std::vector<ContentManifestEntry>& GetContentManifest();
    void RefreshContentManifest();
    // Empty when the file cannot be read or decoded.
    std::vector<std::string> ScanXnbReaderNames(const std::filesystem::path& path) const;

protected:
    // Makes uncached loads read through OpenStream alone (no .vrb or loose source).
    void setRouteThroughOpenStream(bool value) { routeThroughOpenStream_ = value; }

private:
    // A decoded body with the stream over it; the stream outlives no reader.
    struct OpenedXnbBody {
        VRA::Internal::Xnb::XnbContainerBody container;
        std::unique_ptr<System::IO::Stream> stream;
    };

    struct AssetNames {
        std::string clean;
        std::string key;
    };

    void ThrowIfDisposed() const;
    AssetNames NamesForLoad(const std::string& assetName) const;
    template <typename T>
    std::optional<T> FindCached(const AssetNames& names) const;
    void LogLoading(const std::string& cleanName) const;
    // The .vrb beside the asset, else the name itself when it ends in ".vrb".
    bool TryReadVrbSource(const std::string& cleanName, std::vector<unsigned char>& bytes, std::string& path) const;
    template <typename T>
    T LoadFromSources(const AssetNames& names);
    template <typename T>
    T ReadLooseFile(const std::string& cleanName);
    bool EntryExists(const std::string& path) const;
    void ReleaseEverything();
    static OpenedXnbBody OpenXnbBody(
        const std::vector<unsigned char>& bytes, const std::string& assetName, StreamReadState& state);
    template <typename T>
    static T ReadXnbRoot(ContentReader& reader, const std::string& assetName);

    std::string rootDirectory_;
    Graphics::GraphicsDevice* graphicsDevice_ = nullptr;
    System::IServiceProvider* serviceProvider_ = nullptr;
    bool isDisposed_ = false;
    bool routeThroughOpenStream_ = false;
    std::unordered_map<std::string, std::any> assetCache_;
    std::vector<std::shared_ptr<System::IDisposable>> disposalRecords_;
    std::uint64_t disposalGeneration_ = 0;
    std::unordered_map<std::type_index, std::any> looseFileReaders_;
    std::vector<std::string> xnbReadStack_;
    std::vector<ContentManifestEntry> manifest_;
    bool manifestLoaded_ = false;
};

namespace detail {

[[noreturn]] void ThrowCachedTypeMismatch(
    const std::string& cleanName, const std::type_info& stored, const std::type_info& requested);
[[noreturn]] void ThrowNoLooseFileReader(const std::string& cleanName);
[[noreturn]] void ThrowNullLooseFileReader(const std::string& cleanName);
[[noreturn]] void ThrowLooseFileFailure(const std::string& cleanName);
[[noreturn]] void ThrowErrorLoading(const std::string& assetName);
[[noreturn]] void ThrowNullRootWithoutDefault(const std::string& assetName);

// A null reference or null argument out of a compiled read is a content
// failure like any other: callers catch ContentLoadException, not these.
template <typename Read>
auto WithNullFailuresWrapped(const std::string& assetName, Read&& read)
{
    try {
        return read();
    } catch (const System::NullReferenceException&) {
        ThrowErrorLoading(assetName);
    } catch (const System::ArgumentNullException&) {
        ThrowErrorLoading(assetName);
    }
}

template <typename T>
T TakeDecodedAsset(std::any decoded, const std::string& assetName)
{
    if (T* value = std::any_cast<T>(&decoded)) {
        return std::move(*value);
    }
    ThrowDecodedTypeMismatch(assetName, decoded.type(), typeid(T));
}

}  // namespace detail

template <typename T>
T ContentManager::Load(const std::string& assetName)
{
    const AssetNames names = NamesForLoad(assetName);
    if (std::optional<T> cached = FindCached<T>(names)) {
        return std::move(*cached);
    }
    if (names.clean.empty()) {
        throw System::ArgumentNullException("assetName");
    }
    LogLoading(names.clean);
    T value = routeThroughOpenStream_ ? ReadAsset<T>(names.clean, RecordCallback()) : LoadFromSources<T>(names);
    assetCache_.insert_or_assign(names.key, std::any(value));
    return value;
}

template <typename T>
std::optional<T> ContentManager::FindCached(const AssetNames& names) const
{
    const auto found = assetCache_.find(names.key);
    if (found == assetCache_.end()) {
        return std::nullopt;
    }
    if (const T* held = std::any_cast<T>(&found->second)) {
        return *held;
    }
    detail::ThrowCachedTypeMismatch(names.clean, found->second.type(), typeid(T));
}

template <typename T>
T ContentManager::LoadFromSources(const AssetNames& names)
{
    BuiltinContent<T>::Register(*this);
    if (std::unique_ptr<System::IO::Stream> stream = TryOpenCompiledStream(names.clean)) {
        return detail::WithNullFailuresWrapped(names.clean, [&] {
            return ReadThenCloseStream(*stream, names.clean, [&](std::vector<unsigned char> bytes, StreamReadState& state) {
                return LoadXnbAsset<T>(bytes, names.clean, state, RecordCallback());
            });
        });
    }
    // The other sources take part in the cycle guard too: a descriptor or
    // container that leads back to itself would otherwise recurse until the
    // stack overflows.
    const XnbReadScope readScope(*this, names.clean);
    std::vector<unsigned char> bytes;
    std::string path;
    if (TryReadVrbSource(names.clean, bytes, path)) {
        T value = LoadVrbAsset<T>(std::move(bytes), path, names.clean);
        RecordLoadedAsset(value);
        return value;
    }
    T value = ReadLooseFile<T>(names.clean);
    RecordLoadedAsset(value);
    return value;
}

template <typename T>
T ContentManager::ReadLooseFile(const std::string& cleanName)
{
    const auto entry = looseFileReaders_.find(std::type_index(typeid(T)));
    if (entry == looseFileReaders_.end()) {
        detail::ThrowNoLooseFileReader(cleanName);
    }
    using ReaderPointer = std::shared_ptr<LooseFileContentTypeReader<T>>;
    const ReaderPointer* held = std::any_cast<ReaderPointer>(&entry->second);
    if (held == nullptr || *held == nullptr) {
        detail::ThrowNullLooseFileReader(cleanName);
    }
    // A copy: a nested load may add entries while this reader runs.
    const ReaderPointer reader = *held;
    try {
        return reader->Read(ResolveAssetPath<T>(cleanName, *reader), *this);
    } catch (const ContentLoadException&) {
        throw;
    } catch (const std::exception&) {
        detail::ThrowLooseFileFailure(cleanName);
    }
}

template <typename T>
T ContentManager::ReadAsset(const std::string& assetName, RecordCallback recordDisposableObject)
{
    ThrowIfDisposed();
    if (assetName.empty()) {
        throw System::ArgumentNullException("assetName");
    }
    std::unique_ptr<System::IO::Stream> stream = OpenStream(assetName);
    RequireOpenedStream(stream.get());
    return detail::WithNullFailuresWrapped(assetName, [&] {
        return ReadThenCloseStream(*stream, assetName, [&](std::vector<unsigned char> bytes, StreamReadState& state) {
            BuiltinContent<T>::Register(*this);
            return LoadXnbAsset<T>(bytes, assetName, state, recordDisposableObject);
        });
    });
}

template <typename Decode>
auto ContentManager::ReadThenCloseStream(System::IO::Stream& stream, const std::string& assetName, Decode&& decode)
{
    using Result = decltype(decode(std::vector<unsigned char>(), std::declval<StreamReadState&>()));
    StreamReadState state;
    std::exception_ptr pending;
    std::optional<Result> result;
    try {
        try {
            RequireReadableStream(stream);
            state.sourceCanSeek = stream.getCanSeekProperty();
        } catch (const System::IO::IOException&) {
            detail::ThrowErrorLoading(assetName);
        }
        std::vector<unsigned char> bytes = ReadStreamToEnd(stream, assetName, state.sourceCanSeek);
        result.emplace(decode(std::move(bytes), state));
    } catch (...) {
        pending = std::current_exception();
    }
    CloseReadStream(stream, 1 + (state.bodyUncompressed ? 1 : 0), pending);
    return std::move(*result);
}

template <typename T>
void ContentManager::RecordLoadedAsset(const T& asset)
{
    if (std::shared_ptr<System::IDisposable> record = detail::DisposalRecordOf(asset)) {
        RecordDisposableObject(std::move(record));
    }
}

template <typename T>
void ContentManager::AddLooseFileReaderIfAbsent(std::shared_ptr<LooseFileContentTypeReader<T>> reader)
{
    looseFileReaders_.try_emplace(std::type_index(typeid(T)), std::move(reader));
}

template <typename T>
std::string ContentManager::ResolveAssetPath(
    const std::string& cleanName, const LooseFileContentTypeReader<T>& reader) const
{
    const std::string base = BuildAssetPath(cleanName);
    std::vector<std::string> candidates = {"", ".vrq"};
    for (std::string& extension : reader.GetExtensions()) {
        candidates.push_back(std::move(extension));
    }
    for (const std::string& extension : candidates) {
        std::string path = ResolveExistingAssetPath(base + extension);
        if (EntryExists(path)) {
            return path;
        }
    }
    return base;
}

template <typename T>
T ContentManager::LoadXnbAsset(const std::vector<unsigned char>& bytes, const std::string& assetName,
    StreamReadState& state, RecordCallback recordDisposableObject)
{
    const XnbReadScope readScope(*this, assetName);
    const OpenedXnbBody body = OpenXnbBody(bytes, assetName, state);
    ContentReader reader(this, body.stream.get(), assetName, body.container.header.version,
        static_cast<char>(body.container.header.platform), std::move(recordDisposableObject),
        VRA::Internal::Xnb::DefaultXnbReadLimits());
    std::optional<T> root;
    try {
        reader.InitializeTypeReaders();
        root.emplace(ReadXnbRoot<T>(reader, assetName));
        reader.ReadSharedResources();
    } catch (const System::IO::IOException&) {
        detail::ThrowErrorLoading(assetName);
    }
    return std::move(*root);
}

template <typename T>
T ContentManager::ReadXnbRoot(ContentReader& reader, const std::string& assetName)
{
    const ContentReader::NestedReadScope nested(reader);
    const int index = reader.Read7BitEncodedInt();
    if (index == 0) {
        if constexpr (std::is_default_constructible_v<T>) {
            return T();
        } else {
            detail::ThrowNullRootWithoutDefault(assetName);
        }
    }
    return reader.InvokeReader<T>(reader.TypeReaderAt(index), std::nullopt);
}

template <typename T>
T ContentManager::LoadVrbAsset(std::vector<unsigned char> bytes, const std::string& path, const std::string& assetName)
{
    return detail::TakeDecodedAsset<T>(
        detail::DecodeVrbAsset(*this, std::move(bytes), path, assetName, typeid(T)), assetName);
}

// Here rather than beside the reader: it loads through the manager.
template <typename T>
std::optional<T> ContentReader::ReadExternalReference()
{
    const std::string reference = ReadString();
    if (reference.empty()) {
        return std::nullopt;
    }
    return RequireOwningManager(reference).Load<T>(detail::ResolveExternalReferencePath(assetName_, reference));
}

}  // namespace Microsoft::Xna::Framework::Content

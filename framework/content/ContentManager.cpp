#include "framework/content/ContentManager.h"

#include "framework/content/AssetNameRules.h"
#include "framework/content/ReadableTypeName.h"
#include "framework/graphics/IGraphicsDeviceService.h"
#include "framework/platform/Logger.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NullReferenceException.h"
#include "runtime/ObjectDisposedException.h"

#include <algorithm>

namespace Microsoft::Xna::Framework::Content {

namespace {

constexpr const char* kManagerObjectName = "Microsoft.Xna.Framework.Content.ContentManager";

System::IServiceProvider* RequireServiceProvider(System::IServiceProvider* serviceProvider)
{
    if (serviceProvider == nullptr) {
        throw System::ArgumentNullException("serviceProvider");
    }
    return serviceProvider;
}

}  // namespace

ContentManager::ContentManager()
    : rootDirectory_("Content")
{
}

ContentManager::ContentManager(System::IServiceProvider* serviceProvider)
    : serviceProvider_(RequireServiceProvider(serviceProvider))
{
}

ContentManager::ContentManager(System::IServiceProvider* serviceProvider, const std::string& rootDirectory)
    : rootDirectory_(rootDirectory)
    , serviceProvider_(RequireServiceProvider(serviceProvider))
{
}

void ContentManager::Dispose()
{
    Dispose(true);
}

void ContentManager::Dispose(bool disposing)
{
    if (isDisposed_) {
        return;
    }
    if (disposing) {
        try {
            Unload();
        } catch (...) {
            ReleaseEverything();
            isDisposed_ = true;
            throw;
        }
    }
    ReleaseEverything();
    isDisposed_ = true;
}

// Indexes afresh after each Dispose and stops as soon as the records moved:
// a Dispose that loads or records through this manager would otherwise make
// the walk dispose the wrong objects or skip some.
void ContentManager::Unload()
{
    ThrowIfDisposed();
    const std::uint64_t generation = disposalGeneration_;
    const std::size_t count = disposalRecords_.size();
    try {
        for (std::size_t index = 0; index < count; ++index) {
            const std::shared_ptr<System::IDisposable> record = disposalRecords_[index];
            record->Dispose();
            if (disposalGeneration_ != generation) {
                throw System::InvalidOperationException("Content disposal records changed during Unload.");
            }
        }
    } catch (...) {
        ReleaseEverything();
        throw;
    }
    ReleaseEverything();
}

void ContentManager::ReleaseEverything()
{
    assetCache_.clear();
    disposalRecords_.clear();
    ++disposalGeneration_;
}

void ContentManager::setRootDirectoryProperty(const std::string& value)
{
    setRootDirectoryProperty(std::string(value));
}

void ContentManager::setRootDirectoryProperty(std::string&& value)
{
    if (isDisposed_) {
        throw System::NullReferenceException();
    }
    if (!assetCache_.empty()) {
        throw System::InvalidOperationException("RootDirectory cannot be changed while content is loaded.");
    }
    rootDirectory_ = std::move(value);
}

Graphics::GraphicsDevice* ContentManager::FindGraphicsDevice() const
{
    if (graphicsDevice_ != nullptr) {
        return graphicsDevice_;
    }
    if (serviceProvider_ == nullptr) {
        return nullptr;
    }
    auto* service = static_cast<Graphics::IGraphicsDeviceService*>(
        serviceProvider_->GetService(typeid(Graphics::IGraphicsDeviceService)));
    return service != nullptr ? service->getGraphicsDeviceProperty() : nullptr;
}

Graphics::GraphicsDevice* ContentManager::getGraphicsDeviceInternal() const
{
    if (Graphics::GraphicsDevice* device = FindGraphicsDevice()) {
        return device;
    }
    throw ContentLoadException("ContentManager: no GraphicsDevice is available from the service provider.");
}

void ContentManager::RecordDisposableObject(std::shared_ptr<System::IDisposable> object)
{
    disposalRecords_.push_back(std::move(object));
    ++disposalGeneration_;
}

void ContentManager::ThrowIfDisposed() const
{
    if (isDisposed_) {
        throw System::ObjectDisposedException(kManagerObjectName);
    }
}

// The key comes from the caller's name, not the cleaned one.
ContentManager::AssetNames ContentManager::NamesForLoad(const std::string& assetName) const
{
    ThrowIfDisposed();
    if (assetName.empty()) {
        throw System::ArgumentNullException("assetName");
    }
    return {CleanAssetName(assetName), NormalizeKey(assetName)};
}

void ContentManager::LogLoading(const std::string& cleanName) const
{
    VRA::Logger::Debug("Loading asset: " + cleanName, VRA::LogCategory::APPLICATION);
}

ContentManager::XnbReadScope::XnbReadScope(ContentManager& manager, const std::string& assetName)
    : manager_(manager)
{
    std::string key = manager_.NormalizeKey(assetName);
    const std::vector<std::string>& reading = manager_.xnbReadStack_;
    if (std::find(reading.begin(), reading.end(), key) != reading.end()) {
        throw ContentLoadException("ContentManager: '" + assetName
            + "' is already being read; its external references form a cycle, which is refused rather than followed.");
    }
    manager_.xnbReadStack_.push_back(std::move(key));
}

// Scopes nest strictly on one thread, so the last entry is this scope's own.
ContentManager::XnbReadScope::~XnbReadScope()
{
    manager_.xnbReadStack_.pop_back();
}

bool ContentManager::TryReadVrbSource(
    const std::string& cleanName, std::vector<unsigned char>& bytes, std::string& path) const
{
    constexpr std::uint64_t kNoExtraLimit = ~std::uint64_t{0};
    path = ResolveExistingAssetPath(BuildAssetPath(cleanName + ".vrb"));
    if (TryReadAssetBytes(path, bytes, kNoExtraLimit)) {
        return true;
    }
    const bool namesAVrbFile = cleanName.size() > 4 && cleanName.compare(cleanName.size() - 4, 4, ".vrb") == 0;
    if (!namesAVrbFile) {
        return false;
    }
    path = ResolveExistingAssetPath(BuildAssetPath(cleanName));
    return TryReadAssetBytes(path, bytes, kNoExtraLimit);
}

namespace detail {

void ThrowCachedTypeMismatch(const std::string& cleanName, const std::type_info& stored, const std::type_info& requested)
{
    throw ContentLoadException("ContentManager: cached asset '" + cleanName + "' contains "
        + VRA::Internal::ReadableTypeName(stored) + " but was requested as " + VRA::Internal::ReadableTypeName(requested)
        + ".");
}

void ThrowNoLooseFileReader(const std::string& cleanName)
{
    throw ContentLoadException("ContentManager::Load<T>(): No reader registered for type, asset '" + cleanName + "'.");
}

void ThrowNullLooseFileReader(const std::string& cleanName)
{
    throw ContentLoadException("ContentManager::Load<T>(): Reader is null for asset '" + cleanName + "'.");
}

// Called inside a handler: the caught exception becomes the inner one.
void ThrowLooseFileFailure(const std::string& cleanName)
{
    throw ContentLoadException("ContentManager: could not load asset '" + cleanName + "'.", std::current_exception());
}

void ThrowErrorLoading(const std::string& assetName)
{
    throw ContentLoadException("Error loading \"" + assetName + "\".", std::current_exception());
}

}  // namespace detail

}  // namespace Microsoft::Xna::Framework::Content

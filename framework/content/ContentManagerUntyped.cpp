#include "framework/content/ContentManager.h"

#include "framework/content/xnb/XnbBuiltInReaders.h"
#include "runtime/ObjectDisposedException.h"

namespace Microsoft::Xna::Framework::Content {

ContentManager::OpenedXnbBody ContentManager::OpenXnbBody(
    const std::vector<unsigned char>& bytes, const std::string& assetName, StreamReadState& state)
{
    OpenedXnbBody body{VRA::Internal::Xnb::DecodeXnbContainerBody(
                           bytes, assetName, VRA::Internal::Xnb::DefaultXnbReadLimits(), state.sourceCanSeek),
        nullptr};
    state.bodyUncompressed = body.container.header.compression == VRA::Internal::Xnb::XnbCompression::None;
    body.stream = body.container.OpenBodyStream();
    return body;
}

std::any ContentManager::LoadXnbAssetUntyped(
    const std::vector<unsigned char>& bytes, StreamReadState& state, const std::string& assetName)
{
    const XnbReadScope readScope(*this, assetName);
    const OpenedXnbBody body = OpenXnbBody(bytes, assetName, state);
    ContentReader reader(this, body.stream.get(), assetName, body.container.header.version,
        static_cast<char>(body.container.header.platform), RecordCallback(),
        VRA::Internal::Xnb::DefaultXnbReadLimits());
    std::any root;
    try {
        reader.InitializeTypeReaders();
        root = reader.InnerReadObjectAny();
        reader.ReadSharedResources();
    } catch (const System::IO::IOException&) {
        detail::ThrowErrorLoading(assetName);
    }
    return root;
}

std::any ContentManager::LoadUntypedXnbReference(const std::string& assetName)
{
    ThrowIfDisposed();
    if (assetName.empty()) {
        throw System::ArgumentNullException("assetName");
    }
    const std::string cleaned = CleanAssetName(assetName);
    const std::string key = NormalizeKey(assetName);
    if (const auto cached = assetCache_.find(key); cached != assetCache_.end()) {
        return cached->second;
    }
    const std::unique_ptr<System::IO::Stream> stream = OpenStream(cleaned);
    RequireOpenedStream(stream.get());
    std::any value = ReadThenCloseStream(*stream, cleaned, [&](std::vector<unsigned char> bytes, StreamReadState& state) {
        // With no type asked for, any built-in reader may be named.
        detail::RegisterEveryBuiltinXnbReader();
        return LoadXnbAssetUntyped(bytes, state, cleaned);
    });
    assetCache_.insert_or_assign(key, value);
    return value;
}

std::any ContentReader::ReadExternalReference()
{
    const std::string reference = ReadString();
    if (reference.empty()) {
        return {};
    }
    return RequireOwningManager(reference).LoadUntypedXnbReference(
        detail::ResolveExternalReferencePath(assetName_, reference));
}

ContentManager& ContentReader::RequireOwningManager(const std::string& reference) const
{
    if (manager_ == nullptr) {
        throw ContentLoadException("'" + assetName_ + "' references external asset '" + reference
            + "', but this ContentReader has no owning ContentManager to load it through.");
    }
    return *manager_;
}

namespace detail {

void ThrowNullRootWithoutDefault(const std::string& assetName)
{
    throw ContentLoadException("'" + assetName + "' has a null object of a type with no default constructor.");
}

}  // namespace detail

}  // namespace Microsoft::Xna::Framework::Content

#include "framework/content/ContentManager.h"

#include "framework/content/AssetNameRules.h"
#include "framework/content/ContentRoot.h"
#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/IPlatformFileSystem.h"
#include "framework/platform/NativePaths.h"
#include "runtime/ArgumentException.h"
#include "runtime/DirectoryNotFoundException.h"
#include "runtime/FileNotFoundException.h"
#include "runtime/MemoryStream.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <limits>
#include <system_error>

namespace Microsoft::Xna::Framework::Content {

namespace {

constexpr int kStreamReadChunk = 65536;
constexpr std::uint64_t kLargestDirectRead = 2147483647;

// One TryOpenCompiledStream on this thread: lets the manager's own OpenStream
// mark its "file not found" report so that Load can fall back to other sources,
// while every other failure still reaches the caller.
struct CompiledStreamAttempt {
    const ContentManager* manager;
    const std::string* assetName;
    std::exception_ptr notFoundInner;
    std::string notFoundMessage;
    CompiledStreamAttempt* previous;

    static thread_local CompiledStreamAttempt* active;
};

thread_local CompiledStreamAttempt* CompiledStreamAttempt::active = nullptr;

class ActiveAttemptScope {
public:
    explicit ActiveAttemptScope(CompiledStreamAttempt& attempt)
        : attempt_(attempt)
    {
        CompiledStreamAttempt::active = &attempt_;
    }
    ActiveAttemptScope(const ActiveAttemptScope&) = delete;
    ActiveAttemptScope& operator=(const ActiveAttemptScope&) = delete;
    ~ActiveAttemptScope() { CompiledStreamAttempt::active = attempt_.previous; }

private:
    CompiledStreamAttempt& attempt_;
};

std::string QuotedLoadError(const std::string& assetName, const char* reason)
{
    return "Error loading \"" + assetName + "\"" + reason;
}

std::string XnbSizeMessage(const std::string& assetName)
{
    return "ContentManager: asset '" + assetName + "' exceeds the maximum XNB file size ("
        + std::to_string(ContentManager::kCompiledFileLimit) + " bytes).";
}

// Names must stay inside the title folder when the root itself is relative.
void CheckTitleRelativeName(const std::string& rootDirectory, const std::string& assetName)
{
    const std::string root = ContentManager::CleanAssetName(rootDirectory);
    if (detail::IsXnaAbsoluteCleanPath(root)) {
        return;
    }
    const std::string cleaned = ContentManager::CleanAssetName(assetName);
    const std::string titleName = !cleaned.empty() && cleaned.front() == '\\'
        ? cleaned + ".xnb"
        : root + (root.empty() ? "" : "\\") + assetName + ".xnb";
    if (detail::IsXnaAbsoluteCleanPath(ContentManager::CleanAssetName(titleName))) {
        throw System::ArgumentException("The title file name must be a valid relative path.");
    }
}

bool IsMissingPathError(const std::error_code& error)
{
    return error.category() == std::generic_category() && (error.value() == ENOENT || error.value() == ENOTDIR);
}

// For an absolute root whose asset folder is missing the report names the folder.
std::exception_ptr NotFoundInner(const std::string& rootDirectory, const std::string& path)
{
    const std::optional<std::filesystem::path> root = VRA::Internal::TryPathFromUtf8(rootDirectory);
    const std::optional<std::filesystem::path> file = VRA::Internal::TryPathFromUtf8(path);
    if (root && root->is_absolute() && file) {
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(file->parent_path(), error);
        const bool queried = !error || IsMissingPathError(error);
        if (queried && !std::filesystem::is_directory(status)) {
            return std::make_exception_ptr(System::IO::DirectoryNotFoundException("Could not find a part of the path."));
        }
    }
    return std::make_exception_ptr(System::IO::FileNotFoundException("Unable to find the specified file.", path));
}

[[noreturn]] void ThrowAssetLoadError(const std::string& path, const char* what)
{
    throw ContentLoadException("ContentManager: " + std::string(what) + " '" + path + "'.");
}

[[noreturn]] void ThrowOverLoadLimit(const std::string& path)
{
    throw ContentLoadException("ContentManager: '" + path + "' exceeds its maximum load size.");
}

// The case-tolerant route reads the whole file, so its size is checked on the
// file it will find before anything is read.
void CheckCaseTolerantSize(const std::filesystem::path& native, const std::string& path, std::uint64_t maximum)
{
    const std::filesystem::path found = VRA::Internal::ResolveExistingNativePath(native);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(found, error);
    if (!error && size > maximum) {
        ThrowOverLoadLimit(path);
    }
}

bool TryLoadCaseTolerant(
    const std::filesystem::path& native, const std::string& path, std::vector<unsigned char>& bytes, std::uint64_t maximum)
{
    CheckCaseTolerantSize(native, path, maximum);
    std::vector<std::uint8_t> loaded;
    if (!VRA::Platform::GetCurrentPlatform()->GetFileSystem()->TryLoadFileIgnoringCase(path, loaded)) {
        return false;
    }
    if (loaded.size() > maximum) {
        ThrowOverLoadLimit(path);
    }
    bytes.assign(loaded.begin(), loaded.end());
    return true;
}

void ReadExistingFile(
    const std::filesystem::path& native, const std::string& path, std::vector<unsigned char>& bytes, std::uint64_t maximum)
{
    std::ifstream in(native, std::ios::binary | std::ios::ate);
    if (!in.is_open()) {
        ThrowAssetLoadError(path, "cannot open");
    }
    const std::streamoff size = in.tellg();
    if (size < 0) {
        ThrowAssetLoadError(path, "cannot determine the size of");
    }
    const auto length = static_cast<std::uint64_t>(size);
    if (length > kLargestDirectRead) {
        throw ContentLoadException("ContentManager: '" + path + "' is too large to load.");
    }
    if (length > maximum) {
        ThrowOverLoadLimit(path);
    }
    bytes.assign(static_cast<std::size_t>(length), 0);
    in.seekg(0);
    if (length == 0) {
        return;
    }
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(length));
    if (in.fail() || in.bad()) {
        ThrowAssetLoadError(path, "cannot read");
    }
}

}  // namespace

std::unique_ptr<System::IO::Stream> ContentManager::OpenStream(const std::string& assetName)
{
    std::vector<unsigned char> bytes;
    try {
        CheckTitleRelativeName(rootDirectory_, assetName);
        const std::string path = ResolveExistingAssetPath(BuildAssetPath(assetName) + ".xnb");
        if (!TryReadAssetBytes(path, bytes, kCompiledFileLimit)) {
            const std::exception_ptr inner = NotFoundInner(rootDirectory_, path);
            const ContentLoadException missing(QuotedLoadError(assetName, ". File not found."), inner);
            CompiledStreamAttempt* attempt = CompiledStreamAttempt::active;
            if (attempt != nullptr && attempt->manager == this && *attempt->assetName == assetName) {
                attempt->notFoundInner = inner;
                attempt->notFoundMessage = missing.getMessageProperty();
            }
            throw missing;
        }
    } catch (const ContentLoadException&) {
        throw;
    } catch (const std::exception&) {
        throw ContentLoadException(QuotedLoadError(assetName, ". Cannot open file."), std::current_exception());
    }
    return std::make_unique<System::IO::MemoryStream>(bytes.data(), static_cast<int>(bytes.size()), false);
}

std::unique_ptr<System::IO::Stream> ContentManager::TryOpenCompiledStream(const std::string& assetName)
{
    CompiledStreamAttempt attempt{this, &assetName, nullptr, {}, CompiledStreamAttempt::active};
    const ActiveAttemptScope scope(attempt);
    try {
        std::unique_ptr<System::IO::Stream> stream = OpenStream(assetName);
        if (stream == nullptr) {
            throw System::ArgumentNullException("input");
        }
        return stream;
    } catch (const ContentLoadException& e) {
        const bool ownNotFoundReport = attempt.notFoundInner != nullptr
            && e.getInnerExceptionProperty() == attempt.notFoundInner
            && e.getMessageProperty() == attempt.notFoundMessage;
        if (ownNotFoundReport) {
            return nullptr;
        }
        throw;
    }
}

void ContentManager::RequireOpenedStream(const System::IO::Stream* stream)
{
    if (stream == nullptr) {
        throw System::ArgumentNullException("input");
    }
}

void ContentManager::RequireReadableStream(const System::IO::Stream& stream)
{
    if (!stream.getCanReadProperty()) {
        throw System::ArgumentException("Stream was not readable.");
    }
}

std::vector<unsigned char> ContentManager::ReadStreamToEnd(
    System::IO::Stream& stream, const std::string& assetName, bool checkLength)
{
    try {
        if (checkLength && static_cast<std::int64_t>(stream.getLengthProperty()) > static_cast<std::int64_t>(kCompiledFileLimit)) {
            throw ContentLoadException(XnbSizeMessage(assetName));
        }
        std::vector<unsigned char> bytes;
        std::vector<std::uint8_t> buffer(kStreamReadChunk, 0);
        while (true) {
            const int count = stream.Read(buffer.data(), 0, kStreamReadChunk);
            if (count <= 0) {
                return bytes;
            }
            if (bytes.size() + static_cast<std::size_t>(count) > kCompiledFileLimit) {
                throw ContentLoadException(XnbSizeMessage(assetName));
            }
            bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + count);
        }
    } catch (const System::IO::IOException&) {
        throw ContentLoadException(QuotedLoadError(assetName, "."), std::current_exception());
    }
}

// Closes on every path and reports the first failure, never a later close failure.
void ContentManager::CloseReadStream(System::IO::Stream& stream, int closeCount, std::exception_ptr pending)
{
    for (int index = 0; index < closeCount; ++index) {
        try {
            stream.Close();
        } catch (...) {
            if (pending == nullptr) {
                pending = std::current_exception();
            }
        }
    }
    if (pending != nullptr) {
        std::rethrow_exception(pending);
    }
}

bool ContentManager::TryReadAssetBytes(
    const std::string& path, std::vector<unsigned char>& bytes, std::uint64_t maximum) const
{
    const std::optional<std::filesystem::path> native = VRA::Internal::TryPathFromUtf8(path);
    if (!native) {
        return false;
    }
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(*native, error);
    if (error || !std::filesystem::exists(status)) {
        return TryLoadCaseTolerant(*native, path, bytes, maximum);
    }
    ReadExistingFile(*native, path, bytes, maximum);
    return true;
}

}  // namespace Microsoft::Xna::Framework::Content

#include "framework/app/TitleContainer.h"

#include "framework/platform/Logger.h"
#include "framework/app/TitleFileName.h"
#include "framework/app/TitleLocation.h"
#include "framework/app/TitlePath.h"
#include "framework/platform/NativePaths.h"
#include "framework/platform/RegularFileReader.h"

#include "runtime/ArgumentException.h"
#include "runtime/DirectoryNotFoundException.h"
#include "runtime/FileNotFoundException.h"
#include "runtime/FileStream.h"
#include "runtime/IOException.h"
#include "runtime/InvalidOperationException.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <new>

namespace Microsoft::Xna::Framework {

namespace {

namespace fs = std::filesystem;

std::unique_ptr<System::IO::Stream> OpenResolved(const std::string& cleaned, std::string_view requested)
{
    const std::string fullPath = TitleContainer::ResolveRealPath(cleaned);
    VRA::Logger::Info("[TitleContainer] OpenStream requested: " + std::string(requested), VRA::LogCategory::APPLICATION);
    VRA::Logger::Info("[TitleContainer] Resolved path: " + fullPath, VRA::LogCategory::APPLICATION);
    return std::make_unique<System::IO::FileStream>(fullPath, System::IO::FileMode::Open, System::IO::FileAccess::Read);
}

std::string NotFoundMessage(const std::string& cleaned)
{
    return "Could not find title file '" + cleaned + "'.";
}

}  // namespace

std::unique_ptr<System::IO::Stream> TitleContainer::OpenStream(std::string_view name)
{
    const std::string cleaned = VRA::Internal::RequireTitleFileName(name);
    try {
        return OpenResolved(cleaned, name);
    } catch (const System::IO::FileNotFoundException&) {
        throw;
    } catch (const System::IO::DirectoryNotFoundException&) {
        throw System::IO::FileNotFoundException(NotFoundMessage(cleaned), cleaned);
    } catch (const System::ArgumentException&) {
        throw System::IO::FileNotFoundException(NotFoundMessage(cleaned));
    } catch (...) {
        throw System::InvalidOperationException(
            "Could not open title file '" + cleaned + "'.", std::current_exception());
    }
}

void* TitleContainer::ReadToPointer(std::string_view name, std::uint64_t& size)
{
    // Names come from content: the same rules as OpenStream keep them inside the title folder.
    const std::string fullPath = ResolveRealPath(VRA::Internal::RequireTitleFileName(name));
    size = 0;
    VRA::Internal::RegularFileReader reader(VRA::Internal::PathFromUtf8(fullPath));
    switch (reader.getRefusal()) {
    case VRA::Internal::RegularFileReader::Refusal::None:
        break;
    case VRA::Internal::RegularFileReader::Refusal::TooLarge:
        throw System::IO::IOException("[TitleContainer] File too large to read whole: " + fullPath);
    case VRA::Internal::RegularFileReader::Refusal::CannotOpen:
        throw System::IO::FileNotFoundException("Could not find file '" + fullPath + "'.", fullPath);
    }
    const auto count = static_cast<std::size_t>(reader.getSize());
    void* block = std::malloc(count);
    if (block == nullptr && count > 0) {
        throw std::bad_alloc();
    }
    if (!reader.ReadInto(block)) {
        std::free(block);
        throw System::IO::IOException("[TitleContainer] Failed to read file: " + fullPath);
    }
    size = count;
    return block;
}

void TitleContainer::FreePointer(void* pointer)
{
    std::free(pointer);
}

std::string TitleContainer::NormalizeFilePathSeparators(std::string_view text)
{
    std::string normalized(text);
    std::replace(normalized.begin(), normalized.end(), '\\', '/');
    return normalized;
}

bool TitleContainer::IsPathRooted(std::string_view text)
{
    if (text.empty()) {
        return false;
    }
    if (text[0] == '/') {
        return true;
    }
    const bool driveLetter = (text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z');
    return text.size() >= 3 && driveLetter && text[1] == ':' && (text[2] == '/' || text[2] == '\\');
}

std::string TitleContainer::CombineTitlePath(std::string_view name)
{
    const std::string& folder = TitleLocation::getPathProperty();
    const fs::path combined = VRA::Internal::PathFromUtf8(folder) / VRA::Internal::PathFromUtf8(name);
    return VRA::Internal::PathToGenericUtf8(combined.lexically_normal());
}

std::string TitleContainer::ResolveRealPath(std::string_view name)
{
    if (IsPathRooted(name)) {
        const fs::path rooted = VRA::Internal::PathFromUtf8(name);
        return VRA::Internal::ResolveExistingXnaPath(VRA::Internal::PathToGenericUtf8(rooted.lexically_normal()));
    }
    return VRA::Internal::ResolveExistingXnaPath(CombineTitlePath(name));
}

}  // namespace Microsoft::Xna::Framework

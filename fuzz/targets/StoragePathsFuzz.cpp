// The storage container's path rules: names and search patterns must never
// reach past the container folder, through ".." or a symbolic link. Input: a
// byte choosing the operation, then the name or pattern.
#include "framework/platform/StorageContainer.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRequire.h"
#include "fuzz/StorageFuzzFixture.h"
#include "runtime/ArgumentException.h"
#include "runtime/IOException.h"
#include "runtime/UnauthorizedAccessException.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using VRA::Fuzz::requireThat;

namespace fs = std::filesystem;
using Microsoft::Xna::Framework::Storage::StorageContainer;

const VRA::Fuzz::StorageFuzzFixture& fixture()
{
    static const VRA::Fuzz::StorageFuzzFixture instance;
    return instance;
}

// Opened on the fixture's container folder; it only reads in this target.
const StorageContainer& container()
{
    static const auto instance =
        std::make_unique<StorageContainer>(nullptr, "Title", fixture().saveRoot().string(), 0);
    return *instance;
}

void resolve(const std::string& name)
{
    try {
        const fs::path resolved = container().ResolveNativePath(name, "file");
        requireThat(fixture().strictlyBelowRoot(resolved));
        (void)container().FileExists(name);
        (void)container().DirectoryExists(name);
    } catch (const System::ArgumentException&) {
    }
}

void split(const std::string& pattern)
{
    try {
        const auto parts = StorageContainer::SplitSearchPattern(pattern);
        requireThat(parts.valid || (!parts.hasDirectory && parts.pattern.empty()));
        requireThat(parts.pattern.find('/') == std::string::npos);
        requireThat(parts.directory.find('\\') == std::string::npos);
    } catch (const System::ArgumentException&) {
    }
}

void list(const std::string& pattern, bool files)
{
    try {
        const auto names = files ? container().GetFileNames(pattern) : container().GetDirectoryNames(pattern);
        // A listed entry may itself be a link to anywhere; the folder it sits in may not.
        for (const std::string& name : names) {
            const fs::path entry = fs::path(name).lexically_normal();
            requireThat(!entry.empty() && entry.is_relative() && *entry.begin() != "..");
            const fs::path folder = (fixture().root() / entry).parent_path();
            requireThat(folder == fixture().root() || fixture().strictlyBelowRoot(folder));
        }
    } catch (const System::ArgumentException&) {
        // Climbing or malformed patterns.
    } catch (const System::IO::IOException&) {
        // A folder that does not exist, or a file named as a folder.
    } catch (const System::UnauthorizedAccessException&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    (void)container();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VRA::Fuzz::FuzzInput input(data, size);
    const std::uint8_t choice = input.takeByte();
    const std::string text = input.takeRest();
    try {
        StorageContainer::RequireValidPathChars(text);
    } catch (const System::ArgumentException&) {
    }
    switch (choice % 4) {
    case 0: resolve(text); break;
    case 1: split(text); break;
    case 2: list(text, true); break;
    default: list(text, false); break;
    }
    return 0;
}

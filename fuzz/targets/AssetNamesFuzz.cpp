// Asset names and the paths that content files name: cleaning, cache keys,
// the relative-name rule and the contained-path checks. Whatever a rule
// accepts must stay inside the folder it was checked against.
#include "framework/content/AssetNameRules.h"
#include "framework/content/ContentLoadException.h"
#include "framework/content/ExternalReferencePath.h"
#include "framework/content/VrqSourceFile.h"
#include "framework/platform/ContainedNativePath.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRequire.h"
#include "fuzz/FuzzTempFolder.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
namespace ContentDetail = Microsoft::Xna::Framework::Content::detail;
using VRA::Fuzz::requireThat;

// A content folder with a descriptor, a sibling descriptor and a folder outside it.
class AssetNamesFuzzFixture {
public:
    AssetNamesFuzzFixture()
    {
        content_ = folder_.path() / "Title" / "Content";
        fs::create_directories(content_ / "textures");
        fs::create_directories(folder_.path() / "Title" / "Outside");
        for (const char* name : {"textures/rock.vrq", "textures/rock.png", "textures/rock.png.vrq"}) {
            std::ofstream(content_ / name) << "{}";
        }
    }

    const fs::path& content() const { return content_; }

private:
    VRA::Fuzz::FuzzTempFolder folder_;
    fs::path content_;
};

const AssetNamesFuzzFixture& fixture()
{
    static const AssetNamesFuzzFixture instance;
    return instance;
}

bool LexicallyWithin(const fs::path& root, const fs::path& candidate, bool rootItselfCounts)
{
    const fs::path relative = candidate.lexically_normal().lexically_relative(root.lexically_normal());
    if (relative.empty() || *relative.begin() == "..") {
        return false;
    }
    return rootItselfCounts || relative != ".";
}

std::string WithAsciiCaseFlipped(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

void CheckNameRules(const std::string& name)
{
    const std::string cleaned = ContentDetail::CleanAssetName(name);
    requireThat(cleaned.find('/') == std::string::npos);
    const std::string key = ContentDetail::NormalizeAssetKey(name);
    requireThat(key.find('\\') == std::string::npos);
    requireThat(std::none_of(key.begin(), key.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
    requireThat(ContentDetail::NormalizeAssetKey(WithAsciiCaseFlipped(name)) == key);
    if (System::detail::IsWellFormedUtf8(name)) {
        requireThat(System::detail::IsWellFormedUtf8(key));
    }
    if (!ContentDetail::IsXnaAbsoluteCleanPath(cleaned) && System::detail::IsWellFormedUtf8(cleaned)) {
        std::string relative = cleaned;
        std::replace(relative.begin(), relative.end(), '\\', '/');
        requireThat(LexicallyWithin(fixture().content(), fixture().content() / fs::path(relative), true));
    }
}

void CheckContainedPath(const std::string& text)
{
    const fs::path base = fixture().content() / "textures";
    const VRA::Internal::ContainedNativePathResult result
        = VRA::Internal::ResolveContainedNativePathFromBase(fixture().content(), base, text, false);
    if (result.contained) {
        requireThat(LexicallyWithin(fixture().content(), result.path, false));
    }
}

void CheckSourceFile(const std::string& sourceFile)
{
    const std::string descriptor = (fixture().content() / "textures" / "rock.vrq").string();
    std::string name;
    try {
        name = VRA::Internal::ResolveVrqSourceFileSafely(descriptor, fixture().content().string(), sourceFile);
    } catch (const Microsoft::Xna::Framework::Content::ContentLoadException&) {
        return;
    } catch (const fs::filesystem_error&) {
        return;  // text that is not UTF-8
    }
    requireThat(LexicallyWithin(fixture().content(), fixture().content() / fs::path(name), true));
    requireThat(fs::path(name).extension() != ".vrq");
}

void CheckExternalReference(const std::string& referring, const std::string& reference)
{
    std::string name;
    try {
        name = ContentDetail::ResolveExternalReferencePath(referring, reference);
    } catch (const Microsoft::Xna::Framework::Content::ContentLoadException&) {
        return;
    } catch (const fs::filesystem_error&) {
        return;  // text that is not UTF-8
    }
    requireThat(!name.empty() && name != ".." && !name.starts_with("../"));
    if (!referring.empty() && (referring.front() == '/' || referring.front() == '\\')) {
        return;  // a rooted referring name keeps its root
    }
    requireThat(LexicallyWithin(fixture().content(), fixture().content() / fs::path(name), true));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    (void)fixture();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VRA::Fuzz::FuzzInput input(data, size);
    const std::string name = input.takeLine();
    const std::string path = input.takeRest();
    CheckNameRules(name);
    CheckContainedPath(path);
    CheckSourceFile(path);
    CheckExternalReference(name, path);
    return 0;
}

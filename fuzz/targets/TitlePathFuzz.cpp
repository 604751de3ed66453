// Title file names: cleaning, the relative-path rule, and resolution against
// a title folder of its own. A name the rule accepts must never lead out of
// the title folder, however its case is repaired.
#include "framework/app/TitleContainer.h"
#include "framework/app/TitleFileName.h"
#include "framework/app/TitleLocation.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRequire.h"
#include "fuzz/FuzzTempFolder.h"
#include "runtime/ArgumentException.h"
#include "runtime/IOException.h"
#include "runtime/UnauthorizedAccessException.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using VRA::Fuzz::requireThat;

namespace fs = std::filesystem;
using Microsoft::Xna::Framework::TitleContainer;

// A title folder with mixed-case names, and a sibling that must stay out of reach.
class TitlePathFuzzFixture {
public:
    TitlePathFuzzFixture()
    {
        const fs::path title = folder_.path() / "Title";
        fs::create_directories(title / "Content" / "Textures");
        fs::create_directories(title / "Content" / "Sounds");
        fs::create_directories(folder_.path() / "Outside");
        for (const char* name : {"Content/Textures/Hero.png", "Content/Sounds/jump.WAV", "Readme.txt",
                 "Content/a b.txt"}) {
            std::ofstream(title / name) << name;
        }
        std::ofstream(folder_.path() / "Outside" / "secret.txt") << "secret";
        titlePrefix_ = title.generic_string() + "/";
        Microsoft::Xna::Framework::TitleLocation::setPathProperty(title.generic_string());
    }

    // The folder itself counts: "." names it, and opening it fails as a missing file.
    bool insideTitle(const std::string& path) const { return (path + "/").starts_with(titlePrefix_); }

private:
    VRA::Fuzz::FuzzTempFolder folder_;
    std::string titlePrefix_;
};

const TitlePathFuzzFixture& fixture()
{
    static const TitlePathFuzzFixture instance;
    return instance;
}

void readAccepted(const std::string& name, const std::string& accepted)
{
    requireThat(fixture().insideTitle(TitleContainer::CombineTitlePath(accepted)));
    requireThat(fixture().insideTitle(TitleContainer::ResolveRealPath(accepted)));
    try {
        std::uint64_t size = 0;
        void* contents = TitleContainer::ReadToPointer(name, size);
        TitleContainer::FreePointer(contents);
    } catch (const System::IO::IOException&) {
        // Missing files and folders.
    } catch (const System::UnauthorizedAccessException&) {
    }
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
    const std::string name = input.takeRest();

    const std::string cleaned = VRA::Internal::CleanTitleFileName(name);
    requireThat(cleaned.find('\\') == std::string::npos);
    (void)TitleContainer::IsPathRooted(name);
    std::string accepted;
    try {
        accepted = VRA::Internal::RequireTitleFileName(name);
    } catch (const System::ArgumentException&) {
        return 0;
    }
    requireThat(accepted == cleaned && !TitleContainer::IsPathRooted(accepted));
    readAccepted(name, accepted);
    return 0;
}

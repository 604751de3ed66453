#include "fuzz/FuzzTempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace VRA::Fuzz {

FuzzTempFolder::FuzzTempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vra-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder for the fuzz target");
    }
    // Canonical, so that containment checks compare like with like.
    path_ = std::filesystem::canonical(pattern);
}

FuzzTempFolder::~FuzzTempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace VRA::Fuzz

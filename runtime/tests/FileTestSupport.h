#pragma once

#include "runtime/Exception.h"
#include "runtime/IOException.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

#include <unistd.h>

namespace VraTest {

// A fresh folder under the system's temporary folder, removed with all it
// holds (permissions restored first) when the test ends.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vra-files-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        root_ = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder()
    {
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(root_, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (it->is_directory(error) && !it->is_symlink(error)) {
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                    std::filesystem::perm_options::add, error);
            }
        }
        std::filesystem::remove_all(root_, error);
    }

    const std::filesystem::path& Root() const { return root_; }
    std::string Path(const std::string& name) const { return (root_ / name).string(); }

private:
    std::filesystem::path root_;
};

inline void WriteFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Permission checks do not apply to the superuser.
inline bool RunningAsRoot()
{
    return ::geteuid() == 0;
}

constexpr int FileNotFoundCode = static_cast<int>(0x80070002);
constexpr int DirectoryNotFoundCode = static_cast<int>(0x80070003);
constexpr int AccessDeniedCode = static_cast<int>(0x80070005);
constexpr int IoErrorCode = static_cast<int>(0x80131620);
constexpr int ArgumentErrorCode = static_cast<int>(0x80070057);
constexpr int ArgumentOutOfRangeCode = static_cast<int>(0x80131502);

// The HResult tells the exception class apart.
inline void ExpectFailure(const std::function<void()>& call, int hresult, const std::string& message)
{
    try {
        call();
        ADD_FAILURE() << "expected a throw with " << message;
    } catch (const System::Exception& e) {
        EXPECT_EQ(e.getHResultProperty(), hresult) << e.getMessageProperty();
        EXPECT_EQ(e.getMessageProperty(), message);
    }
}

// For messages that end with the operating system's own text.
inline void ExpectIoFailureStartingWith(const std::function<void()>& call, const std::string& prefix)
{
    try {
        call();
        ADD_FAILURE() << "expected a throw starting with " << prefix;
    } catch (const System::IO::IOException& e) {
        EXPECT_EQ(e.getHResultProperty(), IoErrorCode);
        EXPECT_EQ(e.getMessageProperty().rfind(prefix, 0), 0u) << e.getMessageProperty();
    }
}

}  // namespace VraTest

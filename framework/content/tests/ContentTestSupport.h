#pragma once

#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/tests/FakeTitlePlatform.h"
#include "runtime/Exception.h"
#include "runtime/tests/FileTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace VraContentTest {

// A file system whose case-tolerant load reads the file for real and counts
// how often it was asked.
class CountingFileSystem : public VraTest::FakeBasePathFileSystem {
public:
    bool TryLoadFileIgnoringCase(const std::string& path, std::vector<std::uint8_t>& bytes) const override
    {
        ++caseTolerantLoads;
        std::error_code error;
        const std::filesystem::path found = std::filesystem::path(path);
        if (!std::filesystem::is_regular_file(found, error)) {
            return false;
        }
        const std::string text = VraTest::ReadFile(path);
        bytes.assign(text.begin(), text.end());
        return true;
    }

    mutable int caseTolerantLoads = 0;
};

class CountingPlatform : public VraTest::FakeTitlePlatform {
public:
    VRA::Platform::IPlatformFileSystem* GetFileSystem() override { return &files; }
    CountingFileSystem files;
};

// Installs a fake platform (so that no real one is created) for one test.
class ScopedContentPlatform {
public:
    ScopedContentPlatform() { VRA::Platform::SetCurrentPlatform(&platform); }
    ScopedContentPlatform(const ScopedContentPlatform&) = delete;
    ScopedContentPlatform& operator=(const ScopedContentPlatform&) = delete;
    ~ScopedContentPlatform() { VRA::Platform::SetCurrentPlatform(nullptr); }

    CountingPlatform platform;
};

// A temporary folder with a "Content" tree inside, and a fake platform.
class ContentTree {
public:
    std::string Root() const { return folder.Root().generic_string(); }
    std::string ContentRoot() const { return Root() + "/Content"; }

    // Creates parents; `relative` is below the Content folder.
    std::string Write(const std::string& relative, const std::string& text) const
    {
        const std::filesystem::path path = folder.Root() / "Content" / relative;
        std::filesystem::create_directories(path.parent_path());
        VraTest::WriteFile(path.string(), text);
        return path.generic_string();
    }

    // A sparse file of the given size, so that size limits test quickly.
    std::string WriteSized(const std::string& relative, std::uintmax_t size) const
    {
        const std::string path = Write(relative, "");
        std::filesystem::resize_file(path, size);
        return path;
    }

    VraTest::TemporaryFolder folder;
    ScopedContentPlatform platform;
};

template <typename E>
std::string MessageOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const E& e) {
        return e.what();
    }
    ADD_FAILURE() << "expected an exception";
    return {};
}

template <typename Inner>
bool InnerIs(const System::Exception& outer)
{
    try {
        if (outer.getInnerExceptionProperty()) {
            std::rethrow_exception(outer.getInnerExceptionProperty());
        }
    } catch (const Inner&) {
        return true;
    } catch (...) {
        return false;
    }
    return false;
}

}  // namespace VraContentTest

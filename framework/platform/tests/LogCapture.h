#pragma once

#include "framework/platform/Logger.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace VraTest {

struct LogRecord {
    VRA::LogLevel level;
    VRA::LogCategory category;
    std::string line;
};

// Installs a sink that keeps every line, at the default minimum level, and
// restores the default sink and level afterwards.
class LogCapture {
public:
    LogCapture()
    {
        VRA::Logger::SetMinimumLevel(VRA::LogLevel::INFO);
        VRA::Logger::SetSink([this](VRA::LogLevel level, VRA::LogCategory category, std::string_view line) {
            const std::lock_guard<std::mutex> lock(mutex_);
            records_.push_back({level, category, std::string(line)});
        });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture()
    {
        VRA::Logger::ResetSink();
        VRA::Logger::SetMinimumLevel(VRA::LogLevel::INFO);
    }

    std::vector<LogRecord> Records() const
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return records_;
    }

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const LogRecord& record : Records()) {
            lines.push_back(record.line);
        }
        return lines;
    }

private:
    mutable std::mutex mutex_;
    std::vector<LogRecord> records_;
};

// Sends file descriptor 2 to a temporary file while it lives; Text() reads
// what was written so far.
class StandardErrorCapture {
public:
    StandardErrorCapture()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vra-stderr-XXXXXX").string();
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0) {
            throw std::runtime_error("cannot create a capture file");
        }
        path_ = pattern;
        std::fflush(stderr);
        saved_ = ::dup(2);
        ::dup2(fd, 2);
        ::close(fd);
    }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;
    ~StandardErrorCapture()
    {
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        std::error_code error;
        std::filesystem::remove(path_, error);
    }

    std::string Text() const
    {
        std::fflush(stderr);
        std::ifstream in(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path path_;
    int saved_ = -1;
};

}  // namespace VraTest

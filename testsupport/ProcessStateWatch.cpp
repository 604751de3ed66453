#include "testsupport/ProcessStateWatch.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

extern char** environ;

namespace VraTest {

namespace {

std::string watchedEnvironment()
{
    std::vector<std::string> variables;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        variables.emplace_back(*entry);
    }
    std::sort(variables.begin(), variables.end());
    std::string text;
    for (const std::string& variable : variables) {
        text += variable;
        text += '\n';
    }
    return text;
}

std::string watchedWorkingDirectory()
{
    char buffer[PATH_MAX];
    return ::getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string("(unreadable)");
}

// A test that redirects stderr must put the original descriptor back.
std::string watchedStandardError()
{
    struct stat status {};
    if (::fstat(2, &status) != 0) {
        return std::string("closed: ") + std::strerror(errno);
    }
    return std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino);
}

}  // namespace

ProcessStateWatch::ProcessStateWatch(std::string name, Reader read)
{
    entries().push_back({std::move(name), std::move(read)});
}

std::vector<ProcessStateWatch::Reading> ProcessStateWatch::ReadAll()
{
    std::vector<Reading> readings{{"environment", watchedEnvironment()},
        {"working directory", watchedWorkingDirectory()}, {"standard error", watchedStandardError()}};
    for (const Entry& entry : entries()) {
        readings.push_back({entry.name, entry.read()});
    }
    return readings;
}

std::vector<ProcessStateWatch::Entry>& ProcessStateWatch::entries()
{
    static std::vector<Entry> registered;
    return registered;
}

}  // namespace VraTest

#include "game/render/tests/GlslLinkCheck.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace OmbrixDravlin::RenderTest {

namespace {

namespace fs = std::filesystem;

// Removes the scratch folder whatever way the check ends.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "vra_scene_glsl_XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        if (!path.empty())
            fs::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    fs::path path;
};

bool WriteGlslFile(const fs::path& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

std::string ReadGlslLog(const fs::path& file)
{
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// The exit status, or -1 when the validator could not start or ran out of time.
int RunValidator(std::vector<std::string> args, const fs::path& log, int timeoutSeconds)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

std::string GlslLinkErrors(const std::string& vertex, const std::string& fragment, int timeoutSeconds)
{
    const ScratchFolder scratch;
    if (scratch.path.empty())
        return "no scratch folder for the GLSL texts";
    const fs::path vertexFile = scratch.path / "program.vert";
    const fs::path fragmentFile = scratch.path / "program.frag";
    const fs::path log = scratch.path / "validator.log";
    if (!WriteGlslFile(vertexFile, vertex) || !WriteGlslFile(fragmentFile, fragment))
        return "could not write the GLSL texts";

    const int status =
        RunValidator({"glslangValidator", "-l", vertexFile.string(), fragmentFile.string()}, log, timeoutSeconds);
    if (status == 0)
        return {};
    const std::string report = ReadGlslLog(log);
    if (status < 0)
        return "glslangValidator did not finish (package glslang-tools)\n" + report;
    return report.empty() ? "glslangValidator failed without a log" : report;
}

} // namespace OmbrixDravlin::RenderTest

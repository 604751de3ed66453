#pragma once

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
#include <string>
#include <system_error>
#include <thread>
#include <vector>

extern char** environ;

namespace VraTest {

// Runs glslangValidator on GLSL texts written into a scratch folder of its
// own, and kills it when it runs past the time-out.
class GlslangValidator {
public:
    // The validator takes the stage from the file extension: "vert" or "frag".
    struct Stage {
        std::string text;
        std::string extension;
    };

    static bool Found()
    {
        for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
            if (access((std::string(dir) + "/glslangValidator").c_str(), X_OK) == 0)
                return true;
        }
        return false;
    }

    // Empty when every stage compiles (and, with link, the stages link);
    // otherwise the validator's log or the reason it could not run.
    static std::string Errors(const std::vector<Stage>& stages, bool link, int timeoutSeconds = 30)
    {
        const ScratchFolder scratch;
        if (scratch.path.empty())
            return "no scratch folder for the GLSL texts";
        std::vector<std::string> args{"glslangValidator"};
        if (link)
            args.emplace_back("-l");
        for (const Stage& stage : stages) {
            const Path file = scratch.path / ("stage" + std::to_string(args.size()) + "." + stage.extension);
            std::ofstream out(file, std::ios::binary);
            out << stage.text;
            if (!out)
                return "could not write the GLSL texts";
            args.push_back(file.string());
        }
        const Path log = scratch.path / "validator.log";
        const int status = Run(std::move(args), log, timeoutSeconds);
        if (status == 0)
            return {};
        std::stringstream report;
        report << std::ifstream(log).rdbuf();
        if (status < 0)
            return "glslangValidator did not finish (package glslang-tools)\n" + report.str();
        return report.str().empty() ? "glslangValidator failed without a log" : report.str();
    }

private:
    using Path = std::filesystem::path;

    // Removes the folder whatever way the run ends.
    class ScratchFolder {
    public:
        ScratchFolder()
        {
            std::string pattern = (std::filesystem::temp_directory_path() / "vra_glsl_XXXXXX").string();
            if (mkdtemp(pattern.data()) != nullptr)
                path = pattern;
        }
        ~ScratchFolder()
        {
            std::error_code ignored;
            if (!path.empty())
                std::filesystem::remove_all(path, ignored);
        }
        ScratchFolder(const ScratchFolder&) = delete;
        ScratchFolder& operator=(const ScratchFolder&) = delete;

        Path path;
    };

    // The exit status, or -1 when the validator could not start or ran out of time.
    static int Run(std::vector<std::string> args, const Path& log, int timeoutSeconds)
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
};

}  // namespace VraTest

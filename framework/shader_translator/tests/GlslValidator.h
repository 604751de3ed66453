#pragma once

// Compiles generated GLSL with glslangValidator: the stage comes from the
// file extension (".vert" or ".frag") of a temporary file.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

extern char** environ;

namespace VraShaderTest {

inline bool glslangValidatorFound()
{
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
        if (access((std::string(dir) + "/glslangValidator").c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

// Empty when the text compiles; else the validator's report.
inline std::string glslangErrors(const std::string& source, bool vertex)
{
    static std::atomic<int> counter{0};
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path() /
                          ("vra_glsl_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    const fs::path shader = base.string() + (vertex ? ".vert" : ".frag");
    const fs::path log = base.string() + ".log";
    std::ofstream(shader) << source;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::string program = "glslangValidator";
    std::string path = shader.string();
    char* argv[] = {program.data(), path.data(), nullptr};
    pid_t pid = 0;
    int status = -1;
    if (posix_spawnp(&pid, "glslangValidator", &actions, nullptr, argv, environ) == 0) {
        waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);

    std::stringstream report;
    report << std::ifstream(log).rdbuf();
    fs::remove(shader);
    fs::remove(log);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        return "";
    }
    return report.str().empty() ? "glslangValidator did not run" : report.str();
}

}  // namespace VraShaderTest

// Fails the test when the GLSL does not compile; skips when the tool is missing.
#define VRA_EXPECT_GLSL_COMPILES(source, vertex)                                              \
    do {                                                                                      \
        if (!::VraShaderTest::glslangValidatorFound()) {                                      \
            GTEST_SKIP() << "glslangValidator not installed (Debian package glslang-tools)"; \
        }                                                                                     \
        const std::string vraGlslText = (source);                                             \
        EXPECT_EQ(::VraShaderTest::glslangErrors(vraGlslText, (vertex)), "") << vraGlslText;  \
    } while (0)

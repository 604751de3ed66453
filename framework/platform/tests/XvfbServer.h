#pragma once

#include <csignal>
#include <cstdlib>
#include <string>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace VraTest {

// A private virtual X server for one test, started from the Xvfb binary when
// the machine has one. Display() is empty when it could not be started.
class XvfbServer {
public:
    XvfbServer()
    {
        const char* binary = "/usr/bin/Xvfb";
        int fds[2];
        if (::access(binary, X_OK) != 0 || ::pipe(fds) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            ::execl(binary, "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "640x480x24",
                static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        if (pid_ > 0) {
            display_ = readDisplayNumber(fds[0]);
        }
        ::close(fds[0]);
    }

    ~XvfbServer()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }

    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // For example ":3".
    const std::string& Display() const { return display_; }

private:
    // The server writes its display number and a line break once it accepts clients.
    static std::string readDisplayNumber(int fd)
    {
        std::string digits;
        for (;;) {
            pollfd ready{fd, POLLIN, 0};
            if (::poll(&ready, 1, 10000) != 1) {
                return {};
            }
            char c = 0;
            if (::read(fd, &c, 1) != 1) {
                return {};
            }
            if (c == '\n') {
                return digits.empty() ? std::string() : ":" + digits;
            }
            digits += c;
        }
    }

    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace VraTest

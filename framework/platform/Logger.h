#pragma once

#include "framework/platform/LogCategory.h"
#include "framework/platform/LogLevel.h"

#include <atomic>
#include <functional>
#include <string_view>

namespace VRA {

// The framework's one log: messages at or below the minimum level become one
// line "[LEVEL][CATEGORY] message" handed to a replaceable sink (standard
// error by default). Any thread may log; the sink never runs on two threads
// at once.
class Logger {
public:
    // Receives the finished line without a terminator.
    using Sink = std::function<void(LogLevel level, LogCategory category, std::string_view line)>;

    Logger() = delete;

    static void SetMinimumLevel(LogLevel level);
    static LogLevel GetMinimumLevel();
    static bool IsEnabled(LogLevel level);

    static const char* ToString(LogLevel level);
    static const char* ToString(LogCategory category);

    // An empty sink restores standard error. Refused from inside a running
    // sink, which would otherwise destroy itself mid-call.
    static void SetSink(Sink sink);
    static void ResetSink();

    static void Log(LogLevel level, std::string_view message, LogCategory category, bool enabled);

    static void Fatal(std::string_view message, LogCategory category);
    static void Error(std::string_view message, LogCategory category);
    static void Warn(std::string_view message, LogCategory category);
    static void Info(std::string_view message, LogCategory category);
    static void Debug(std::string_view message, LogCategory category);
    static void Trace(std::string_view message, LogCategory category);
    static void Experiment(std::string_view message, LogCategory category);

    static void FatalIf(std::string_view message, bool condition);
    static void ErrorIf(std::string_view message, bool condition);
    static void WarnIf(std::string_view message, bool condition);
    static void InfoIf(std::string_view message, bool condition);
    static void DebugIf(std::string_view message, bool condition);
    static void TraceIf(std::string_view message, bool condition);
    static void ExperimentIf(std::string_view message, bool condition);

private:
    static std::atomic<LogLevel> minimumLevel_;
};

}  // namespace VRA

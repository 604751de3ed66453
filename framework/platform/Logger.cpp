#include "framework/platform/Logger.h"

#include "runtime/InvalidOperationException.h"

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <mutex>
#include <string>
#include <utility>

namespace VRA {

std::atomic<LogLevel> Logger::minimumLevel_{LogLevel::INFO};

namespace {

Logger::Sink& CurrentSink()
{
    static Logger::Sink sink;
    return sink;
}

std::mutex& SinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Set while this thread runs the sink, so that it already holds the sink lock.
thread_local bool insideSink = false;

class InsideSinkScope {
public:
    InsideSinkScope() { insideSink = true; }
    InsideSinkScope(const InsideSinkScope&) = delete;
    InsideSinkScope& operator=(const InsideSinkScope&) = delete;
    ~InsideSinkScope() { insideSink = false; }
};

void WriteToStandardError(std::string_view line)
{
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

// Line breaks inside a message are written as the escapes \r and \n, so that
// one record is one line and a message cannot forge records of its own. The
// backslash is escaped too, or a message could spell a forged escape itself.
void AppendEscapingLineBreaks(std::string& line, std::string_view message)
{
    for (const char c : message) {
        if (c == '\\') {
            line += "\\\\";
        } else if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else {
            line += c;
        }
    }
}

std::string ComposeLine(LogLevel level, std::string_view message, LogCategory category)
{
    const char* levelName = Logger::ToString(level);
    const char* categoryName = Logger::ToString(category);
    std::string line;
    line.reserve(message.size() + 24);
    line += '[';
    line += levelName;
    line += "][";
    line += categoryName;
    line += "] ";
    AppendEscapingLineBreaks(line, message);
    return line;
}

void ThrowIfInsideSink()
{
    if (insideSink) {
        throw System::InvalidOperationException("The log sink cannot be replaced while it is running.");
    }
}

}  // namespace

void Logger::SetMinimumLevel(LogLevel level)
{
    minimumLevel_.store(level, std::memory_order_relaxed);
}

LogLevel Logger::GetMinimumLevel()
{
    return minimumLevel_.load(std::memory_order_relaxed);
}

bool Logger::IsEnabled(LogLevel level)
{
    return static_cast<std::int32_t>(level) <= static_cast<std::int32_t>(GetMinimumLevel());
}

const char* Logger::ToString(LogLevel level)
{
    switch (level) {
    case LogLevel::FATAL:
        return "FATAL";
    case LogLevel::ERROR:
        return "ERROR";
    case LogLevel::WARN:
        return "WARN";
    case LogLevel::INFO:
        return "INFO";
    case LogLevel::DEBUG:
        return "DEBUG";
    case LogLevel::TRACE:
        return "TRACE";
    case LogLevel::EXPERIMENT:
        return "EXPERIMENT";
    }
    return "UNKNOWN";
}

const char* Logger::ToString(LogCategory category)
{
    static constexpr const char* names[] = {
        "APPLICATION", "ERROR", "SYSTEM", "AUDIO", "VIDEO", "RENDER", "INPUT", "TEST", "GPU"};
    const auto index = static_cast<std::uint32_t>(category);
    return index < std::size(names) ? names[index] : "UNKNOWN";
}

void Logger::SetSink(Sink sink)
{
    ThrowIfInsideSink();
    const std::lock_guard<std::mutex> lock(SinkMutex());
    // The old sink is destroyed here, under the lock, so it never dies mid-call.
    CurrentSink() = std::move(sink);
}

void Logger::ResetSink()
{
    ThrowIfInsideSink();
    const std::lock_guard<std::mutex> lock(SinkMutex());
    CurrentSink() = nullptr;
}

void Logger::Log(LogLevel level, std::string_view message, LogCategory category, bool enabled)
{
    if (!enabled || !IsEnabled(level)) {
        return;
    }
    const std::string line = ComposeLine(level, message, category);
    if (insideSink) {
        // A sink that logs: this thread holds the lock already, and calling the
        // sink again could recurse without end, so the line goes to standard error.
        WriteToStandardError(line);
        return;
    }
    const std::lock_guard<std::mutex> lock(SinkMutex());
    Sink& sink = CurrentSink();
    if (!sink) {
        WriteToStandardError(line);
        return;
    }
    const InsideSinkScope scope;
    sink(level, category, line);
}

void Logger::Fatal(std::string_view message, LogCategory category)
{
    Log(LogLevel::FATAL, message, category, true);
}

void Logger::Error(std::string_view message, LogCategory category)
{
    Log(LogLevel::ERROR, message, category, true);
}

void Logger::Warn(std::string_view message, LogCategory category)
{
    Log(LogLevel::WARN, message, category, true);
}

void Logger::Info(std::string_view message, LogCategory category)
{
    Log(LogLevel::INFO, message, category, true);
}

void Logger::Debug(std::string_view message, LogCategory category)
{
    Log(LogLevel::DEBUG, message, category, true);
}

void Logger::Trace(std::string_view message, LogCategory category)
{
    Log(LogLevel::TRACE, message, category, true);
}

void Logger::Experiment(std::string_view message, LogCategory category)
{
    Log(LogLevel::EXPERIMENT, message, category, true);
}

void Logger::FatalIf(std::string_view message, bool condition)
{
    Log(LogLevel::FATAL, message, LogCategory::APPLICATION, condition);
}

void Logger::ErrorIf(std::string_view message, bool condition)
{
    Log(LogLevel::ERROR, message, LogCategory::APPLICATION, condition);
}

void Logger::WarnIf(std::string_view message, bool condition)
{
    Log(LogLevel::WARN, message, LogCategory::APPLICATION, condition);
}

void Logger::InfoIf(std::string_view message, bool condition)
{
    Log(LogLevel::INFO, message, LogCategory::APPLICATION, condition);
}

void Logger::DebugIf(std::string_view message, bool condition)
{
    Log(LogLevel::DEBUG, message, LogCategory::APPLICATION, condition);
}

void Logger::TraceIf(std::string_view message, bool condition)
{
    Log(LogLevel::TRACE, message, LogCategory::APPLICATION, condition);
}

void Logger::ExperimentIf(std::string_view message, bool condition)
{
    Log(LogLevel::EXPERIMENT, message, LogCategory::APPLICATION, condition);
}

}  // namespace VRA

#include "framework/platform/Logger.h"
#include "framework/platform/tests/LogCapture.h"

#include "runtime/InvalidOperationException.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using VRA::LogCategory;
using VRA::Logger;
using VRA::LogLevel;

namespace {

LogLevel Level(int value)
{
    return static_cast<LogLevel>(value);
}

struct LevelCase {
    int minimum;
    int level;
    bool written;
    const char* name;
};

class LoggerLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LoggerLevels, PassTheMinimumAndPrintTheirName)
{
    const LevelCase& c = GetParam();
    VraTest::LogCapture capture;
    Logger::SetMinimumLevel(Level(c.minimum));
    Logger::Log(Level(c.level), "m", LogCategory::TEST, true);
    const std::vector<std::string> lines = capture.Lines();
    if (c.written) {
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], std::string("[") + c.name + "][TEST] m");
    } else {
        EXPECT_TRUE(lines.empty());
    }
    EXPECT_EQ(Logger::IsEnabled(Level(c.level)), c.written);
}

INSTANTIATE_TEST_SUITE_P(Table, LoggerLevels,
    ::testing::Values(LevelCase{3, 0, true, "FATAL"}, LevelCase{3, 1, true, "ERROR"}, LevelCase{3, 2, true, "WARN"},
        LevelCase{3, 3, true, "INFO"}, LevelCase{3, 4, false, "DEBUG"}, LevelCase{3, 5, false, "TRACE"},
        LevelCase{3, 100, false, "EXPERIMENT"}, LevelCase{99, 100, false, "EXPERIMENT"},
        LevelCase{100, 100, true, "EXPERIMENT"}, LevelCase{5, 5, true, "TRACE"}, LevelCase{99, 6, true, "UNKNOWN"},
        LevelCase{99, 99, true, "UNKNOWN"}, LevelCase{200, 101, true, "UNKNOWN"}, LevelCase{0, -1, true, "UNKNOWN"},
        LevelCase{0, 0, true, "FATAL"}, LevelCase{0, 1, false, "ERROR"}));

TEST(LoggerCategories, PrintTheirNameAndUnknownOutsideTheTable)
{
    const std::vector<std::pair<int, const char*>> table = {{0, "APPLICATION"}, {1, "ERROR"}, {2, "SYSTEM"},
        {3, "AUDIO"}, {4, "VIDEO"}, {5, "RENDER"}, {6, "INPUT"}, {7, "TEST"}, {8, "GPU"}, {9, "UNKNOWN"},
        {-1, "UNKNOWN"}, {-2147483647 - 1, "UNKNOWN"}};
    for (const auto& [value, name] : table) {
        EXPECT_STREQ(Logger::ToString(static_cast<LogCategory>(value)), name) << value;
    }
}

TEST(LoggerShorthands, WriteTheirLevelAndCategory)
{
    VraTest::LogCapture capture;
    Logger::SetMinimumLevel(LogLevel::EXPERIMENT);
    Logger::Warn("abc", LogCategory::RENDER);
    Logger::Fatal("f", LogCategory::AUDIO);
    Logger::Error("e", LogCategory::GPU);
    Logger::Info("i", LogCategory::INPUT);
    Logger::Debug("d", LogCategory::VIDEO);
    Logger::Trace("t", LogCategory::SYSTEM);
    Logger::Experiment("x", LogCategory::ERROR);
    const std::vector<VraTest::LogRecord> records = capture.Records();
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[0].line, "[WARN][RENDER] abc");
    EXPECT_EQ(records[0].level, LogLevel::WARN);
    EXPECT_EQ(records[0].category, LogCategory::RENDER);
    EXPECT_EQ(records[1].line, "[FATAL][AUDIO] f");
    EXPECT_EQ(records[2].line, "[ERROR][GPU] e");
    EXPECT_EQ(records[3].line, "[INFO][INPUT] i");
    EXPECT_EQ(records[4].line, "[DEBUG][VIDEO] d");
    EXPECT_EQ(records[5].line, "[TRACE][SYSTEM] t");
    EXPECT_EQ(records[6].line, "[EXPERIMENT][ERROR] x");
}

TEST(LoggerShorthands, ConditionalFormsWriteOnlyWhenTrueAndAlwaysAsApplication)
{
    VraTest::LogCapture capture;
    Logger::SetMinimumLevel(LogLevel::EXPERIMENT);
    Logger::InfoIf("no", false);
    Logger::FatalIf("no", false);
    Logger::Log(LogLevel::FATAL, "no", LogCategory::RENDER, false);
    Logger::InfoIf("i", true);
    Logger::FatalIf("f", true);
    Logger::ErrorIf("e", true);
    Logger::WarnIf("w", true);
    Logger::DebugIf("d", true);
    Logger::TraceIf("t", true);
    Logger::ExperimentIf("x", true);
    EXPECT_EQ(capture.Lines(),
        (std::vector<std::string>{"[INFO][APPLICATION] i", "[FATAL][APPLICATION] f", "[ERROR][APPLICATION] e",
            "[WARN][APPLICATION] w", "[DEBUG][APPLICATION] d", "[TRACE][APPLICATION] t",
            "[EXPERIMENT][APPLICATION] x"}));
}

TEST(LoggerLines, EmptyMessageLeavesThePrefixWithItsBlank)
{
    VraTest::LogCapture capture;
    Logger::Info("", LogCategory::APPLICATION);
    EXPECT_EQ(capture.Lines(), std::vector<std::string>{"[INFO][APPLICATION] "});
}

TEST(LoggerLines, LineBreaksInAMessageCannotStartAnotherRecord)
{
    VraTest::LogCapture capture;
    Logger::Info("user said: hi\n[FATAL][SYSTEM] forged\r\nend", LogCategory::APPLICATION);
    EXPECT_EQ(capture.Lines(),
        std::vector<std::string>{"[INFO][APPLICATION] user said: hi\\n[FATAL][SYSTEM] forged\\r\\nend"});
}

TEST(LoggerLines, AnEscapedBreakCannotBeForgedWithABackslash)
{
    // A literal backslash-n and a real line break must not read alike.
    VraTest::LogCapture capture;
    Logger::Info("C:\\new\\dir", LogCategory::APPLICATION);
    Logger::Info("C:\new\\dir", LogCategory::APPLICATION);
    EXPECT_EQ(capture.Lines(), (std::vector<std::string>{
        "[INFO][APPLICATION] C:\\\\new\\\\dir", "[INFO][APPLICATION] C:\\new\\\\dir"}));
}

TEST(LoggerDefaultWriter, WritesOneTerminatedLinePerRecordToStandardError)
{
    Logger::ResetSink();
    Logger::SetMinimumLevel(LogLevel::INFO);
    VraTest::StandardErrorCapture err;
    Logger::Warn("abc", LogCategory::RENDER);
    Logger::Debug("hidden", LogCategory::RENDER);
    Logger::Error("two\nlines", LogCategory::GPU);
    EXPECT_EQ(err.Text(), "[WARN][RENDER] abc\n[ERROR][GPU] two\\nlines\n");
}

TEST(LoggerDefaultWriter, ComesBackAfterResetOrAnEmptySink)
{
    VraTest::StandardErrorCapture err;
    {
        VraTest::LogCapture capture;
        Logger::Info("to sink", LogCategory::TEST);
        Logger::ResetSink();
        Logger::Info("after reset", LogCategory::TEST);
        Logger::SetSink([](LogLevel, LogCategory, std::string_view) { FAIL() << "replaced sink was called"; });
        Logger::SetSink(nullptr);
        Logger::Info("after empty sink", LogCategory::TEST);
        EXPECT_EQ(capture.Lines(), std::vector<std::string>{"[INFO][TEST] to sink"});
    }
    EXPECT_EQ(err.Text(), "[INFO][TEST] after reset\n[INFO][TEST] after empty sink\n");
}

TEST(LoggerSink, ThatLogsItselfDoesNotDeadlockAndItsLineGoesToStandardError)
{
    VraTest::StandardErrorCapture err;
    std::vector<std::string> received;
    Logger::SetSink([&received](LogLevel, LogCategory, std::string_view line) {
        received.emplace_back(line);
        Logger::Warn("from inside", LogCategory::AUDIO);
    });
    Logger::Info("outer", LogCategory::TEST);
    Logger::ResetSink();
    EXPECT_EQ(received, std::vector<std::string>{"[INFO][TEST] outer"});
    EXPECT_EQ(err.Text(), "[WARN][AUDIO] from inside\n");
}

TEST(LoggerSink, CannotReplaceItselfWhileRunning)
{
    Logger::SetSink([](LogLevel, LogCategory, std::string_view) { Logger::ResetSink(); });
    EXPECT_THROW(Logger::Info("x", LogCategory::TEST), System::InvalidOperationException);
    Logger::SetSink([](LogLevel, LogCategory, std::string_view) { Logger::SetSink(nullptr); });
    EXPECT_THROW(Logger::Info("x", LogCategory::TEST), System::InvalidOperationException);
    // The lock was released and the thread left the sink: replacing works again.
    VraTest::LogCapture capture;
    Logger::Info("y", LogCategory::TEST);
    EXPECT_EQ(capture.Lines(), std::vector<std::string>{"[INFO][TEST] y"});
}

TEST(LoggerSink, ExceptionReachesTheCallerWithTheLockReleased)
{
    Logger::SetSink([](LogLevel, LogCategory, std::string_view) { throw std::runtime_error("sink failed"); });
    EXPECT_THROW(Logger::Error("x", LogCategory::TEST), std::runtime_error);
    VraTest::LogCapture capture;
    Logger::Error("after", LogCategory::TEST);
    EXPECT_EQ(capture.Lines(), std::vector<std::string>{"[ERROR][TEST] after"});
}

TEST(LoggerThreads, LinesFromTwoThreadsNeverInterleave)
{
    Logger::ResetSink();
    Logger::SetMinimumLevel(LogLevel::INFO);
    const std::string a(300, 'a');
    const std::string b(300, 'b');
    constexpr int perThread = 200;
    std::string text;
    {
        VraTest::StandardErrorCapture err;
        std::thread first([&a] {
            for (int i = 0; i < perThread; ++i) {
                Logger::Info(a, LogCategory::TEST);
            }
        });
        std::thread second([&b] {
            for (int i = 0; i < perThread; ++i) {
                Logger::Info(b, LogCategory::TEST);
            }
        });
        first.join();
        second.join();
        text = err.Text();
    }
    std::istringstream lines(text);
    std::string line;
    int as = 0;
    int bs = 0;
    while (std::getline(lines, line)) {
        if (line == "[INFO][TEST] " + a) {
            ++as;
        } else if (line == "[INFO][TEST] " + b) {
            ++bs;
        } else {
            ADD_FAILURE() << "mixed line: " << line.substr(0, 60);
        }
    }
    EXPECT_EQ(as, perThread);
    EXPECT_EQ(bs, perThread);
}

TEST(LoggerThreads, SinkIsNeverEnteredTwiceAtOnce)
{
    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};
    std::atomic<int> calls{0};
    Logger::SetMinimumLevel(LogLevel::INFO);
    Logger::SetSink([&](LogLevel, LogCategory, std::string_view) {
        if (inside.fetch_add(1) != 0) {
            overlapped = true;
        }
        std::this_thread::yield();
        inside.fetch_sub(1);
        calls.fetch_add(1);
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 500; ++i) {
                Logger::Info("m", LogCategory::TEST);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    Logger::ResetSink();
    EXPECT_FALSE(overlapped);
    EXPECT_EQ(calls, 2000);
}

}  // namespace

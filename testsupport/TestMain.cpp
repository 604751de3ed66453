#include "testsupport/ProcessStateWatch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// Fails the run when a test leaves watched process state changed, naming the
// test and the state, so order-dependent tests show up in any order.
class ProcessStateListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { before_ = VraTest::ProcessStateWatch::ReadAll(); }

    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        const std::vector<VraTest::ProcessStateWatch::Reading> after = VraTest::ProcessStateWatch::ReadAll();
        for (std::size_t i = 0; i < after.size() && i < before_.size(); ++i) {
            EXPECT_EQ(before_[i].value, after[i].value)
                << test.test_suite_name() << "." << test.name() << " left the " << after[i].name << " changed";
        }
    }

private:
    std::vector<VraTest::ProcessStateWatch::Reading> before_;
};

}  // namespace

// The leak checker guesses where each dynamically loaded library's thread-local
// block starts from a header older C libraries wrote in front of it. On this
// one the guess can read a stray word (a block 16 bytes past a page start) and
// the checker crashes at exit. Those blocks stay reachable for the checker
// through the thread's own TLS vector, so nothing is missed by not guessing.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

// Every test process runs headless: offscreen video, silent audio, no shader
// cache on disk. Values already set by the caller win.
int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateListener);
    return RUN_ALL_TESTS();
}

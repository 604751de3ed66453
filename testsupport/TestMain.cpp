#include <gtest/gtest.h>

#include <cstdlib>

// Every test process runs headless: offscreen video, silent audio, no shader
// cache on disk. Values already set by the caller win.
int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace VraTest {

// Whether VRA_UPDATE_GOLDEN=1 asks the golden-picture tests to rewrite their references.
[[nodiscard]] bool UpdatingGoldens();

// Fails the running test when a channel of `pixels` (RGBA, rows from the top)
// differs from the PNG at `golden` by more than `tolerance`, and keeps the
// picture drawn beside the test's temporary files as "<actualName>.actual.png".
// With `writesReference` and VRA_UPDATE_GOLDEN=1 the PNG is rewritten first.
void ExpectMatchesGolden(const std::filesystem::path& golden, const std::string& actualName, int width, int height,
    const std::vector<std::uint8_t>& pixels, int tolerance, bool writesReference);

}  // namespace VraTest

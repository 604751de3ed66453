#pragma once

#include <cstdint>

namespace OmbrixDravlin::Def {

// The screen the game is on. Lost comes before Win.
enum class GamePhase : std::uint8_t {
    None = 0,
    StartScreen = 2,
    MainMenu = 3,
    Play = 4,
    Pause = 5,
    Lost = 6,
    Win = 7,
    SettingsFromMenu = 9,
    SettingsFromGame = 10,
    ResumePrompt = 11,
    Editor = 13,
};

} // namespace OmbrixDravlin::Def

#pragma once

// The hero's body as the probes see it, in blocks above the feet.
namespace OmbrixDravlin::Game::HeroBody {

inline constexpr float kFeetHeight = 0.03125f;
inline constexpr float kHeadHeight = 0.765625f;
inline constexpr float kHalfWidth = 0.28125f;

}  // namespace OmbrixDravlin::Game::HeroBody

#pragma once

namespace OmbrixDravlin::Game {

// How often the sky picture repeats around the horizon, so that one copy
// fills about the horizontal field of view (vertical field in radians).
float SkyRepeats(float fieldOfView, float aspectRatio);

} // namespace OmbrixDravlin::Game

#pragma once

#include <string_view>

namespace OmbrixDravlin::Game {

struct SceneModel;

// Whether a part of the model is drawn: the saw's blade parts follow its
// phase, and blue-tagged parts ("_rd_rrggbb" with blue dominating) can be hidden.
bool PartShown(const SceneModel& model, std::string_view partName);

} // namespace OmbrixDravlin::Game

#pragma once

#include "framework/platform/CompletedAsyncResult.h"
#include "framework/platform/PlayerIndex.h"

#include <optional>

namespace Microsoft::Xna::Framework::Storage {

// A device selection: there is no selector to show, so it is done at once.
class SelectorResult : public CompletedAsyncResult {
public:
    SelectorResult(std::optional<PlayerIndex> player, void* state)
        : CompletedAsyncResult(state)
        , player_(player)
    {
    }

    const std::optional<PlayerIndex>& getPlayerProperty() const { return player_; }

private:
    std::optional<PlayerIndex> player_;
};

}  // namespace Microsoft::Xna::Framework::Storage

#pragma once

#include "game/text/CurrentLanguage.h"

namespace OmbrixDravlin::Game::Testing {

// Sets the process-wide language for one test and restores the previous one.
class ScopedLanguage {
public:
    explicit ScopedLanguage(Language language) : previous_(CurrentLanguage()) { SetLanguage(language); }
    ~ScopedLanguage() { SetLanguage(previous_); }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
    Language previous_;
};

}  // namespace OmbrixDravlin::Game::Testing

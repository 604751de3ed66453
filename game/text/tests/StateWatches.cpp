#include "game/text/CurrentLanguage.h"
#include "testsupport/ProcessStateWatch.h"

#include <string>

namespace {

const VraTest::ProcessStateWatch watchCurrentLanguage("current language", [] {
    return std::to_string(static_cast<int>(OmbrixDravlin::Game::CurrentLanguage()));
});

}  // namespace

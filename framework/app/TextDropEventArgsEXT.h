#pragma once

#include "runtime/EventArgs.h"

#include <string>
#include <utility>

namespace Microsoft::Xna::Framework {

// One text dropped on the window.
class TextDropEventArgsEXT : public System::EventArgs {
public:
    explicit TextDropEventArgsEXT(std::string text)
        : Text(std::move(text))
    {
    }

    const std::string& getTextProperty() const { return Text; }

    std::string Text;
};

}  // namespace Microsoft::Xna::Framework

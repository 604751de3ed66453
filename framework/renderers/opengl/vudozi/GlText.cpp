#include "framework/renderers/opengl/vudozi/GlText.h"

namespace vudozi::detail {

std::string read_gl_text(int length, const std::function<void(int length, char* buffer)>& fill)
{
    if (length < 1) {
        return {};
    }
    std::string text(static_cast<std::size_t>(length), '\0');
    fill(length, text.data());
    text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
    return text;
}

}  // namespace vudozi::detail

#include "framework/shader_translator/FloatText.h"

#include "framework/shader_translator/EmitterServices.h"

#include <cstdio>
#include <cstring>

namespace VRA::Shader {

namespace {

// "1.0" becomes "1" and "1.0e9" becomes "1e9"; other fractions stay.
void dropZeroFraction(char* text)
{
    char* point = std::strchr(text, '.');
    if (point == nullptr || point[1] != '0' || (point[2] != '\0' && point[2] != 'e')) {
        return;
    }
    std::memmove(point, point + 2, std::strlen(point + 2) + 1);
}

void failNonFinite(Context* ctx, uint32_t bits)
{
    const bool nan = (bits & 0x7FFFFF) != 0;
    const char* name = nan ? "NaN" : ((bits >> 31) != 0 ? "-inf" : "+inf");
    failf(ctx, "Float constant %s (0x%08x) cannot be written in this profile: its language defines no spelling for it",
          name, bits);
}

}  // namespace

char* floatstr(Context* ctx, char* buf, size_t bufsize, const uint32_t* bits, bool leavedecimal)
{
    const uint32_t pattern = *bits;
    if (((pattern >> 23) & 0xFF) != 0xFF) {
        float value;
        std::memcpy(&value, bits, sizeof(value));
        const size_t length = VRASHADER_printFloat(buf, bufsize, value);
        if (length >= bufsize) {
            fail(ctx, "BUG: internal buffer is too small");
        } else if (!leavedecimal) {
            dropZeroFraction(buf);
        }
        return buf;
    }
    if (bufsize > 0) {
        buf[0] = '\0';
    }
    int length = 0;
    if (ctx->float_bits_function != nullptr) {
        length = std::snprintf(buf, bufsize, "%s(0x%08xu)", ctx->float_bits_function, pattern);
    } else if (ctx->infinity_literal == nullptr || (pattern & 0x7FFFFF) != 0) {
        failNonFinite(ctx, pattern);
        return buf;
    } else {
        length = std::snprintf(buf, bufsize, "%s%s", (pattern >> 31) != 0 ? "-" : "", ctx->infinity_literal);
    }
    if (length < 0 || static_cast<size_t>(length) >= bufsize) {
        fail(ctx, "BUG: internal buffer is too small");
    }
    return buf;
}

}  // namespace VRA::Shader

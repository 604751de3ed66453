#include "framework/shader_translator/GlSourcePatches.h"

#include "framework/shader_translator/Buffer.h"
#include "framework/shader_translator/ParseRecords.h"

#include <cstdlib>
#include <cstring>

namespace VRA::Shader::Gl {

namespace {

constexpr int colorUsage = VRASHADER_USAGE_COLOR;

int vertexWrites(const VRASHADER_parseData& vertex, int usage, int index)
{
    for (int i = 0; i < vertex.output_count; ++i) {
        if (vertex.outputs[i].usage == usage && vertex.outputs[i].index == index) {
            return 1;
        }
    }
    return 0;
}

int isUnfedInput(const VRASHADER_parseData& vertex, const VRASHADER_parseData& pixel, int usage, int index)
{
    for (int i = 0; i < pixel.attribute_count; ++i) {
        const VRASHADER_attribute& input = pixel.attributes[i];
        if (input.usage == usage && input.index == index) {
            return !vertexWrites(vertex, usage, index);
        }
    }
    return 0;
}

int wantsCentroid(const VRASHADER_parseData& vertex, const VRASHADER_attribute& input)
{
    const int centroid = (input.flags & MOD_CENTROID) != 0 || input.usage == colorUsage;
    return centroid && vertexWrites(vertex, input.usage, input.index);
}

SourcePatch finish(Buffer* buffer, int ok, char** source)
{
    char* text = ok ? buffer_flatten(buffer) : nullptr;
    buffer_destroy(buffer);
    if (text == nullptr) {
        return SourcePatch::OutOfMemory;
    }
    *source = text;
    return SourcePatch::Patched;
}

// Reads "<prefix><usage>_<index>" exactly; 0 for anything else.
int parseVaryingName(const char* name, size_t length, int* usage, int* index)
{
    static const char* const prefixes[] = {"io_", "vra_centroid_"};
    for (const char* prefix : prefixes) {
        const size_t prefixLength = std::strlen(prefix);
        if (length <= prefixLength || std::strncmp(name, prefix, prefixLength) != 0) {
            continue;
        }
        const char* end = name + length;
        const char* cursor = name + prefixLength;
        int numbers[2] = {0, 0};
        for (int part = 0; part < 2; ++part) {
            const char* digits = cursor;
            long value = 0;
            while (cursor < end && *cursor >= '0' && *cursor <= '9' && value < 100000) {
                value = value * 10 + (*cursor - '0');
                ++cursor;
            }
            if (cursor == digits) {
                return 0;
            }
            numbers[part] = static_cast<int>(value);
            if (part == 0) {
                if (cursor >= end || *cursor != '_') {
                    return 0;
                }
                ++cursor;
            }
        }
        if (cursor != end) {
            return 0;
        }
        *usage = numbers[0];
        *index = numbers[1];
        return 1;
    }
    return 0;
}

const char* inputQualifier(const char* line, size_t length)
{
    static const char* const qualifiers[] = {"centroid in ", "centroid varying ", "in ", "varying "};
    for (const char* qualifier : qualifiers) {
        const size_t qualifierLength = std::strlen(qualifier);
        if (length >= qualifierLength && std::strncmp(line, qualifier, qualifierLength) == 0) {
            return line + qualifierLength;
        }
    }
    return nullptr;
}

struct UnfedDeclaration {
    const char* declaration;  // after the qualifier
    size_t declarationLength;  // up to the ';'
    const char* type;
    size_t typeLength;
};

int isWordCharacter(char c)
{
    return c != ' ' && c != '\t';
}

// Splits "... <type> <name>;" into its declaration; 0 for other lines.
int readDeclaration(const char* line, size_t length, UnfedDeclaration* out, int* usage, int* index)
{
    const char* start = inputQualifier(line, length);
    if (start == nullptr || length == 0 || line[length - 1] != ';') {
        return 0;
    }
    const char* semicolon = line + length - 1;
    const char* name = semicolon;
    while (name > start && isWordCharacter(name[-1])) {
        --name;
    }
    const size_t nameLength = static_cast<size_t>(semicolon - name);
    if (nameLength <= 4 || !parseVaryingName(name, nameLength, usage, index)) {
        return 0;
    }
    const char* typeEnd = name;
    while (typeEnd > start && !isWordCharacter(typeEnd[-1])) {
        --typeEnd;
    }
    const char* type = typeEnd;
    while (type > start && isWordCharacter(type[-1])) {
        --type;
    }
    if (type == typeEnd) {
        return 0;
    }
    *out = UnfedDeclaration{start, static_cast<size_t>(semicolon - start), type, static_cast<size_t>(typeEnd - type)};
    return 1;
}

int typeStartsWith(const UnfedDeclaration& d, const char* prefix)
{
    const size_t length = std::strlen(prefix);
    return d.typeLength >= length && std::strncmp(d.type, prefix, length) == 0;
}

int appendInitialized(Buffer* buffer, const UnfedDeclaration& d)
{
    const int typeLength = static_cast<int>(d.typeLength);
    if (!buffer_append(buffer, d.declaration, d.declarationLength)) {
        return 0;
    }
    if (d.typeLength == 5 && std::strncmp(d.type, "float", 5) == 0) {
        return buffer_append_fmt(buffer, " = 0.0;");
    }
    if (d.typeLength <= 4) {
        return buffer_append_fmt(buffer, " = %.*s(0.0);", typeLength, d.type);
    }
    if (typeStartsWith(d, "ivec")) {
        return buffer_append_fmt(buffer, " = %.*s(0);", typeLength, d.type);
    }
    if (typeStartsWith(d, "uvec")) {
        return buffer_append_fmt(buffer, " = %.*s(0u);", typeLength, d.type);
    }
    return buffer_append_fmt(buffer, " = %.*s(0.0);", typeLength, d.type);
}

int countUnfedInputs(const VRASHADER_parseData& vertex, const VRASHADER_parseData& pixel)
{
    int unfed = 0;
    for (int i = 0; i < pixel.attribute_count; ++i) {
        const VRASHADER_attribute& input = pixel.attributes[i];
        if (vertex.output_count == 0 || !vertexWrites(vertex, input.usage, input.index)) {
            ++unfed;
        }
    }
    return unfed;
}

}  // namespace

SourcePatch centroidVertexSource(const AllocatorPair& allocator, const VRASHADER_parseData& vertex,
                                 const VRASHADER_parseData& pixel, char** source)
{
    if (vertex.output == nullptr || pixel.output == nullptr || pixel.major_ver < 2) {
        return SourcePatch::Unchanged;
    }
    int wanted = 0;
    for (int i = 0; i < pixel.attribute_count; ++i) {
        wanted += wantsCentroid(vertex, pixel.attributes[i]);
    }
    const char* newline = std::strchr(vertex.output, '\n');
    if (wanted == 0 || newline == nullptr) {
        return SourcePatch::Unchanged;
    }
    Buffer* buffer = buffer_create(1024, allocator.allocate, allocator.release, allocator.data);
    if (buffer == nullptr) {
        return SourcePatch::OutOfMemory;
    }
    const size_t firstLine = static_cast<size_t>(newline - vertex.output) + 1;
    int ok = buffer_append(buffer, vertex.output, firstLine);
    for (int i = 0; ok && i < pixel.attribute_count; ++i) {
        const VRASHADER_attribute& input = pixel.attributes[i];
        if (wantsCentroid(vertex, input)) {
            ok = buffer_append_fmt(buffer, "#define VRA_CENTROID_%i_%i 1\n", input.usage, input.index);
        }
    }
    ok = ok && buffer_append(buffer, vertex.output + firstLine, std::strlen(vertex.output + firstLine));
    return finish(buffer, ok, source);
}

SourcePatch fedPixelSource(const AllocatorPair& allocator, const VRASHADER_parseData& vertex,
                           const VRASHADER_parseData& pixel, char** source)
{
    if (pixel.output == nullptr || pixel.attribute_count == 0 || countUnfedInputs(vertex, pixel) == 0) {
        return SourcePatch::Unchanged;
    }
    Buffer* buffer = buffer_create(1024, allocator.allocate, allocator.release, allocator.data);
    if (buffer == nullptr) {
        return SourcePatch::OutOfMemory;
    }
    int ok = 1;
    const char* line = pixel.output;
    while (ok && *line != '\0') {
        const char* newline = std::strchr(line, '\n');
        const size_t length = newline != nullptr ? static_cast<size_t>(newline - line) : std::strlen(line);
        UnfedDeclaration declaration{};
        int usage = 0;
        int index = 0;
        if (readDeclaration(line, length, &declaration, &usage, &index) && isUnfedInput(vertex, pixel, usage, index)) {
            ok = appendInitialized(buffer, declaration) && (newline == nullptr || buffer_append(buffer, "\n", 1));
        } else {
            ok = buffer_append(buffer, line, newline != nullptr ? length + 1 : length);
        }
        line += newline != nullptr ? length + 1 : length;
    }
    return finish(buffer, ok, source);
}

}  // namespace VRA::Shader::Gl

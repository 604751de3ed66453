// Command-line arguments read as launch parameters. Input: the arguments,
// separated by zero bytes as the system hands them over.
#include "framework/app/LaunchParameters.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRequire.h"
#include "runtime/ArgumentException.h"
#include "runtime/KeyNotFoundException.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using VRA::Fuzz::requireThat;
using Microsoft::Xna::Framework::LaunchParameters;

std::vector<std::string> splitArguments(const std::string& text)
{
    std::vector<std::string> args;
    std::size_t start = 0;
    for (std::size_t zero = text.find('\0'); zero != std::string::npos; zero = text.find('\0', start)) {
        args.push_back(text.substr(start, zero - start));
        start = zero + 1;
    }
    args.push_back(text.substr(start));
    return args;
}

// The first argument that names `key` decides its value.
void requireFirstOccurrenceWins(
    const LaunchParameters& parameters, const std::vector<std::string>& args, const std::string& key)
{
    for (const std::string& arg : args) {
        const std::string stripped = LaunchParameters::TrimStartFlags(arg);
        if (stripped.substr(0, stripped.find(':')) == key) {
            const std::size_t colon = stripped.find(':');
            requireThat(parameters[key] == (colon == std::string::npos ? "" : stripped.substr(colon + 1)));
            return;
        }
    }
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VRA::Fuzz::FuzzInput input(data, size);
    const std::vector<std::string> args = splitArguments(input.takeRest());
    LaunchParameters parameters(args);

    requireThat(parameters.getCountProperty() <= args.size());
    for (const auto& [key, value] : parameters) {
        requireThat(!key.empty() && key.find(':') == std::string::npos);
        requireThat(key.front() != '-' && key.front() != '/');
        std::string found;
        requireThat(parameters.TryGetValue(key, found) && found == value);
        requireFirstOccurrenceWins(parameters, args, key);
        try {
            parameters.Add(key, value);
            std::abort();
        } catch (const System::ArgumentException&) {
        }
    }
    try {
        (void)parameters[""];
        std::abort();
    } catch (const System::Collections::Generic::KeyNotFoundException&) {
    }
    return 0;
}

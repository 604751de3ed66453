// d3d9asm <input.asm> <output.bin>: assembles a shader fixture to a file.

#include "tools/d3d9asm/ShaderAssembler.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: d3d9asm <input.asm> <output.bin>\n";
        return 2;
    }
    std::ifstream input(argv[1]);
    if (!input) {
        std::cerr << "d3d9asm: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::stringstream text;
    text << input.rdbuf();
    try {
        const auto bytes = VRA::Tools::ShaderAssembler::bytes(VRA::Tools::ShaderAssembler::assemble(text.str()));
        const std::string temporary = std::string(argv[2]) + ".tmp";
        std::ofstream output(temporary, std::ios::binary);
        output.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        output.close();
        if (!output || std::rename(temporary.c_str(), argv[2]) != 0) {
            std::cerr << "d3d9asm: cannot write " << argv[2] << "\n";
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "d3d9asm: " << argv[1] << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}

#pragma once

// A scripted GL driver behind a translator loader: answers version and
// extension strings, integer limits and uniform/attribute locations from its
// script, keeps shader sources, and records the calls the GL layer makes.
// One instance is live at a time; the loader reaches it through a static.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace VraShaderTest {

struct ScriptedGlCall {
    std::string name;
    std::vector<double> args;
};

class ScriptedGl {
public:
    ScriptedGl();
    ~ScriptedGl();
    ScriptedGl(const ScriptedGl&) = delete;
    ScriptedGl& operator=(const ScriptedGl&) = delete;

    // The loader to hand to the translator, with this as its data.
    static void* lookup(const char* name, void* data);

    std::string version = "3.3.0 Scripted";
    std::string glslVersion = "3.30";
    std::vector<std::string> extensions;
    std::map<unsigned, int> integers;
    std::map<std::string, int> uniformLocations;
    std::map<std::string, int> attributeLocations;
    std::set<std::string> withheld;
    // A shader whose source contains one of these fails to compile with the text as its log.
    std::vector<std::string> failingSources;

    std::vector<ScriptedGlCall> calls;
    std::map<unsigned, std::string> sources;

    std::vector<ScriptedGlCall> callsNamed(const std::string& name) const;
    size_t countOf(const std::string& name) const { return callsNamed(name).size(); }
    void clearCalls() { calls.clear(); }

    static ScriptedGl& live();

    unsigned nextName = 1;
    std::set<unsigned> liveShaders;
    std::set<unsigned> livePrograms;
};

}  // namespace VraShaderTest

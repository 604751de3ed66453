#pragma once

// Lays out a Direct3D 9 effect binary for test fixtures and seed corpora:
// parameters with types and default values, annotations, techniques, passes,
// states and the object blocks (strings, texture mappings, shaders).
//
//   EffectWriter writer;
//   writer.setObjectCount(2);
//   writer.addParameter(EffectWriter::numeric("Tint", 3, 1, 1, 4, floatWords({1, 0, 0, 1})));
//   int t = writer.addTechnique("Main");
//   int p = writer.addPass(t, "P0");
//   writer.addState(t, p, 146, 0, EffectWriter::objects("", 16, {1}));
//   writer.addLargeObject(t, p, 0, 0, ShaderAssembler::bytes(tokens));
//   std::vector<unsigned char> effect = writer.bytes();

#include <cstdint>
#include <string>
#include <vector>

namespace VRA::Tools {

class EffectWriter {
public:
    struct Value;

    struct SamplerState {
        uint32_t state;
        std::vector<Value> value;  // exactly one
    };

    struct Value {
        uint32_t type = 0;
        uint32_t parameterClass = 0;
        std::string name;
        std::string semantic;
        uint32_t elements = 0;
        uint32_t columns = 0;
        uint32_t rows = 0;
        std::vector<uint32_t> data;  // packed lanes, object indices, or struct lanes
        std::vector<Value> members;  // struct members (their data is not used)
        std::vector<SamplerState> samplerStates;
    };

    static Value numeric(const std::string& name, uint32_t type, uint32_t parameterClass, uint32_t rows,
                         uint32_t columns, const std::vector<uint32_t>& data, uint32_t elements = 0);
    static Value objects(const std::string& name, uint32_t type, const std::vector<uint32_t>& slots,
                         uint32_t elements = 0);
    static Value sampler(const std::string& name, uint32_t type, const std::vector<SamplerState>& states);
    static std::vector<uint32_t> floatWords(const std::vector<float>& values);

    void setObjectCount(uint32_t count) { objectCount_ = count; }
    int addParameter(const Value& value, const std::vector<Value>& annotations = {});
    int addTechnique(const std::string& name, const std::vector<Value>& annotations = {});
    int addPass(int technique, const std::string& name, const std::vector<Value>& annotations = {});
    int addState(int technique, int pass, uint32_t number, uint32_t index, const Value& value);
    void addSmallObject(uint32_t slot, const std::vector<unsigned char>& payload);
    void addLargeObject(uint32_t technique, uint32_t passOrParameter, uint32_t state, uint32_t kind,
                        const std::vector<unsigned char>& payload);

    // The effect header, body offset and body; with a wrapper, the XNA
    // wrapper's magic and size come first.
    std::vector<unsigned char> bytes(bool xnaWrapper = false) const;

private:
    struct State {
        uint32_t number, index;
        Value value;
    };
    struct Pass {
        std::string name;
        std::vector<Value> annotations;
        std::vector<State> states;
    };
    struct Technique {
        std::string name;
        std::vector<Value> annotations;
        std::vector<Pass> passes;
    };
    struct Parameter {
        Value value;
        std::vector<Value> annotations;
    };
    struct Block {
        std::vector<uint32_t> header;
        std::vector<unsigned char> payload;
    };

    uint32_t objectCount_ = 0;
    std::vector<Parameter> parameters_;
    std::vector<Technique> techniques_;
    std::vector<Block> smallObjects_;
    std::vector<Block> largeObjects_;
};

}  // namespace VRA::Tools

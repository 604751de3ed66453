#include "tools/d3d9asm/EffectWriter.h"

#include <cstring>
#include <stdexcept>

namespace VRA::Tools {

namespace {

constexpr uint32_t effectHeaderMagic = 0xFEFF0901;
constexpr uint32_t xnaMagic = 0xBCF00BCF;
constexpr uint32_t structClass = 5;
constexpr uint32_t objectClass = 4;

bool isSamplerValue(const EffectWriter::Value& value)
{
    return value.parameterClass == objectClass && value.type >= 10 && value.type <= 14;
}

// The data area of the body: types, values and texts, addressed by offset.
class EffectDataArea {
public:
    uint32_t text(const std::string& value)
    {
        if (value.empty()) {
            return emptyText();
        }
        const uint32_t at = offset();
        words_.push_back(static_cast<uint32_t>(value.size() + 1));
        std::vector<uint32_t> packed((value.size() + 4) / 4, 0);
        std::memcpy(packed.data(), value.data(), value.size());
        words_.insert(words_.end(), packed.begin(), packed.end());
        return at;
    }

    // Returns the type and value offsets.
    std::pair<uint32_t, uint32_t> value(const EffectWriter::Value& value)
    {
        const uint32_t name = value.name.empty() ? emptyText() : text(value.name);
        const uint32_t semantic = value.semantic.empty() ? emptyText() : text(value.semantic);
        std::vector<std::pair<uint32_t, uint32_t>> nested;
        for (const auto& state : value.samplerStates) {
            if (state.value.size() != 1) {
                throw std::invalid_argument("a sampler state holds exactly one value");
            }
            nested.push_back(this->value(state.value[0]));
        }
        std::vector<uint32_t> memberNames;
        for (const auto& member : value.members) {
            memberNames.push_back(text(member.name));
        }
        const uint32_t type = offset();
        words_.insert(words_.end(), {value.type, value.parameterClass, name, semantic, value.elements});
        if (value.parameterClass == structClass) {
            words_.push_back(static_cast<uint32_t>(value.members.size()));
            for (size_t i = 0; i < value.members.size(); ++i) {
                const auto& member = value.members[i];
                words_.insert(words_.end(), {member.type, member.parameterClass, memberNames[i], emptyText(),
                                             member.elements, member.columns, member.rows});
            }
            words_.insert(words_.end(), value.data.begin(), value.data.end());
            return {type, type};
        }
        if (value.parameterClass < objectClass) {
            words_.insert(words_.end(), {value.columns, value.rows});
        }
        const uint32_t data = offset();
        if (isSamplerValue(value)) {
            words_.push_back(static_cast<uint32_t>(value.samplerStates.size()));
            for (size_t i = 0; i < value.samplerStates.size(); ++i) {
                words_.insert(words_.end(), {value.samplerStates[i].state, 0, nested[i].first, nested[i].second});
            }
        } else {
            words_.insert(words_.end(), value.data.begin(), value.data.end());
        }
        return {type, data};
    }

    uint32_t offset() const { return static_cast<uint32_t>(words_.size() * 4); }
    const std::vector<uint32_t>& words() const { return words_; }

private:
    // A zero length word: reads back as no text.
    uint32_t emptyText()
    {
        if (emptyText_ == 0xFFFFFFFF) {
            emptyText_ = offset();
            words_.push_back(0);
        }
        return emptyText_;
    }

    std::vector<uint32_t> words_;
    uint32_t emptyText_ = 0xFFFFFFFF;
};

void appendWord(std::vector<unsigned char>* out, uint32_t word)
{
    for (int shift = 0; shift < 32; shift += 8) {
        out->push_back(static_cast<unsigned char>(word >> shift));
    }
}

}  // namespace

EffectWriter::Value EffectWriter::numeric(const std::string& name, uint32_t type, uint32_t parameterClass,
                                          uint32_t rows, uint32_t columns, const std::vector<uint32_t>& data,
                                          uint32_t elements)
{
    Value value;
    value.name = name;
    value.type = type;
    value.parameterClass = parameterClass;
    value.rows = rows;
    value.columns = columns;
    value.data = data;
    value.elements = elements;
    return value;
}

EffectWriter::Value EffectWriter::objects(const std::string& name, uint32_t type, const std::vector<uint32_t>& slots,
                                          uint32_t elements)
{
    Value value;
    value.name = name;
    value.type = type;
    value.parameterClass = objectClass;
    value.data = slots;
    value.elements = elements;
    return value;
}

EffectWriter::Value EffectWriter::sampler(
    const std::string& name, uint32_t type, const std::vector<SamplerState>& states)
{
    Value value;
    value.name = name;
    value.type = type;
    value.parameterClass = objectClass;
    value.samplerStates = states;
    return value;
}

std::vector<uint32_t> EffectWriter::floatWords(const std::vector<float>& values)
{
    std::vector<uint32_t> words(values.size());
    std::memcpy(words.data(), values.data(), values.size() * sizeof(float));
    return words;
}

int EffectWriter::addParameter(const Value& value, const std::vector<Value>& annotations)
{
    parameters_.push_back({value, annotations});
    return static_cast<int>(parameters_.size() - 1);
}

int EffectWriter::addTechnique(const std::string& name, const std::vector<Value>& annotations)
{
    techniques_.push_back({name, annotations, {}});
    return static_cast<int>(techniques_.size() - 1);
}

int EffectWriter::addPass(int technique, const std::string& name, const std::vector<Value>& annotations)
{
    auto& passes = techniques_.at(static_cast<size_t>(technique)).passes;
    passes.push_back({name, annotations, {}});
    return static_cast<int>(passes.size() - 1);
}

int EffectWriter::addState(int technique, int pass, uint32_t number, uint32_t index, const Value& value)
{
    auto& states = techniques_.at(static_cast<size_t>(technique)).passes.at(static_cast<size_t>(pass)).states;
    states.push_back({number, index, value});
    return static_cast<int>(states.size() - 1);
}

void EffectWriter::addSmallObject(uint32_t slot, const std::vector<unsigned char>& payload)
{
    smallObjects_.push_back({{slot, static_cast<uint32_t>(payload.size())}, payload});
}

void EffectWriter::addLargeObject(uint32_t technique, uint32_t passOrParameter, uint32_t state, uint32_t kind,
                                  const std::vector<unsigned char>& payload)
{
    largeObjects_.push_back(
        {{technique, passOrParameter, 0, state, kind, static_cast<uint32_t>(payload.size())}, payload});
}

std::vector<unsigned char> EffectWriter::bytes(bool xnaWrapper) const
{
    EffectDataArea data;
    std::vector<uint32_t> records;
    auto annotate = [&](const std::vector<Value>& annotations) {
        for (const auto& annotation : annotations) {
            const auto offsets = data.value(annotation);
            records.insert(records.end(), {offsets.first, offsets.second});
        }
    };
    records.insert(records.end(), {static_cast<uint32_t>(parameters_.size()),
                                   static_cast<uint32_t>(techniques_.size()), 0, objectCount_});
    for (const auto& parameter : parameters_) {
        const auto offsets = data.value(parameter.value);
        records.insert(records.end(),
                       {offsets.first, offsets.second, 0, static_cast<uint32_t>(parameter.annotations.size())});
        annotate(parameter.annotations);
    }
    for (const auto& technique : techniques_) {
        records.insert(records.end(), {data.text(technique.name), static_cast<uint32_t>(technique.annotations.size()),
                                       static_cast<uint32_t>(technique.passes.size())});
        annotate(technique.annotations);
        for (const auto& pass : technique.passes) {
            records.insert(records.end(), {data.text(pass.name), static_cast<uint32_t>(pass.annotations.size()),
                                           static_cast<uint32_t>(pass.states.size())});
            annotate(pass.annotations);
            for (const auto& state : pass.states) {
                const auto offsets = data.value(state.value);
                records.insert(records.end(), {state.number, state.index, offsets.first, offsets.second});
            }
        }
    }
    records.insert(records.end(),
                   {static_cast<uint32_t>(smallObjects_.size()), static_cast<uint32_t>(largeObjects_.size())});

    std::vector<unsigned char> out;
    if (xnaWrapper) {
        appendWord(&out, xnaMagic);
        appendWord(&out, 12);
        appendWord(&out, 0);  // wrapper payload the reader skips
    }
    appendWord(&out, effectHeaderMagic);
    appendWord(&out, data.offset());
    for (const uint32_t word : data.words()) {
        appendWord(&out, word);
    }
    for (const uint32_t word : records) {
        appendWord(&out, word);
    }
    for (const auto* blocks : {&smallObjects_, &largeObjects_}) {
        for (const auto& block : *blocks) {
            for (const uint32_t word : block.header) {
                appendWord(&out, word);
            }
            out.insert(out.end(), block.payload.begin(), block.payload.end());
            out.resize(out.size() + (4 - block.payload.size() % 4) % 4, 0);
        }
    }
    return out;
}

}  // namespace VRA::Tools

#pragma once

#include "runtime/CultureInfo.h"
#include "runtime/NumberFormatInfo.h"
#include "runtime/NumberFormatText.h"
#include "runtime/Single.h"

#include <initializer_list>
#include <string>
#include <typeinfo>
#include <utility>

namespace VRA::Internal::Math {

// The text of one float component of a math value: seven significant digits,
// an upper-case exponent letter, never a minus on zero, and the symbols of the
// calling thread's current culture.
inline std::string FormatXnaSingle(float value)
{
    std::string text = System::Single::ToString(value == 0.0f ? 0.0f : value, "G7");
    if (const auto exponent = text.find('e'); exponent != std::string::npos) {
        text[exponent] = 'E';
    }
    using System::Globalization::NumberFormatInfo;
    const auto culture = System::Globalization::CultureInfo::getCurrentCultureProperty();
    const auto* info = static_cast<const NumberFormatInfo*>(culture->GetFormat(typeid(NumberFormatInfo)));
    if (info == nullptr) {
        info = &NumberFormatInfo::getInvariantInfoProperty();
    }
    return System::detail::NumberFormatText::LocalizeFormatted(text, *info);
}

// "{X:1 Y:2.5}": each component as its label, a colon and its text, one blank
// between components and none next to the braces.
inline std::string FormatXnaComponents(std::initializer_list<std::pair<const char*, float>> components)
{
    std::string text = "{";
    const char* separator = "";
    for (const auto& [label, value] : components) {
        text += separator;
        text += label;
        text += ':';
        text += FormatXnaSingle(value);
        separator = " ";
    }
    text += '}';
    return text;
}

}  // namespace VRA::Internal::Math

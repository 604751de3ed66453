#!/usr/bin/env python3
"""Writes a translation table for every language whose rows all show the English
text, so the text library links before the translated tables exist.

    tools/placeholder-translations.py [language code ...]   (default: all nineteen)

Existing files are overwritten; the keys come from game/text/SourceTexts.cpp."""
import os
import re
import sys

LANGUAGES = [
    ("Fr", "French"), ("De", "German"), ("Cs", "Czech"), ("Sk", "Slovak"),
    ("Es", "Spanish"), ("It", "Italian"), ("Pl", "Polish"), ("Pt", "Portuguese"),
    ("Nl", "Dutch"), ("Hu", "Hungarian"), ("Ro", "Romanian"), ("Sv", "Swedish"),
    ("Ru", "Russian"), ("Uk", "Ukrainian"), ("Fi", "Finnish"), ("Da", "Danish"),
    ("Nb", "Norwegian"), ("Tr", "Turkish"), ("El", "Greek"),
]
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TEXT_FOLDER = os.path.join(ROOT, "game", "text")


def read_keys():
    with open(os.path.join(TEXT_FOLDER, "SourceTexts.cpp"), encoding="utf-8") as source:
        keys = re.findall(r'^    ("(?:[^"\\]|\\.)*"),  // \d+$', source.read(), re.MULTILINE)
    if len(keys) != 409:
        sys.exit(f"expected 409 source texts, found {len(keys)}")
    return keys


def write_table(suffix, language, keys):
    lines = [
        "// Placeholder: every row still shows the English text.",
        '#include "game/text/TranslationTables.h"',
        "",
        "namespace OmbrixDravlin::Game {",
        "",
        f"const TranslationRow k{language}Translations[kTranslationRowCount] = {{",
    ]
    lines += [f"    {{{key}, {key}}},  // {row}" for row, key in enumerate(keys)]
    lines += [
        "};",
        f"const std::uint64_t k{language}TranslationCount = kTranslationRowCount;",
        "",
        "}  // namespace OmbrixDravlin::Game",
        "",
    ]
    path = os.path.join(TEXT_FOLDER, f"Translations{suffix}.cpp")
    with open(path + ".tmp", "w", encoding="utf-8") as table:
        table.write("\n".join(lines))
    os.replace(path + ".tmp", path)


def main():
    wanted = {code.lower() for code in sys.argv[1:]}
    unknown = wanted - {suffix.lower() for suffix, _ in LANGUAGES}
    if unknown:
        sys.exit(f"unknown language code: {', '.join(sorted(unknown))}")
    keys = read_keys()
    for suffix, language in LANGUAGES:
        if not wanted or suffix.lower() in wanted:
            write_table(suffix, language, keys)


if __name__ == "__main__":
    main()

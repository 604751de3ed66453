#!/usr/bin/env python3
"""Writes game/worlds/BlockDefinitionTable.cpp from BlockDefinitionData.txt.

    tools/generate-block-definitions.py           write the table
    tools/generate-block-definitions.py --check   fail when the table is stale
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "game/worlds/BlockDefinitionData.txt"
OUTPUT = ROOT / "game/worlds/BlockDefinitionTable.cpp"

LAST_TYPE = 440
MAX_FRAMES = 100
SHAPES = ["None", "Cube", "DirectionalCube", "Pillar", "Bar", "Plate", "CrossedPlates", "Model"]
HAZARDS = ["None", "Lava", "DeadlyFloor", "Crusher", "SawBlade", "Lightning", "Pulse", "Fan"]
FLAGS = ["nonOccluding", "doubleSided", "water", "noReliefModel", "teleporterPad",
         "passable", "invisible", "placedAsAir"]
NUMBER_FIELDS = {  # field: (lowest, highest)
    "quarterMask": (0, 0xFFFF),
    "animationBase": (0, LAST_TYPE),
    "fanDirection": (0, 255),
    "doorKey": (-128, 127),
    "teleporterIndex": (-128, 127),
    "worldNumber": (-32768, 32767),
}


class DataError(Exception):
    pass


def parse_types(text):
    types = []
    for item in text.split():
        match = re.fullmatch(r"(\d+)(?:-(\d+))?", item)
        if not match:
            raise DataError(f"bad type or range '{item}'")
        first = int(match.group(1))
        last = int(match.group(2) or first)
        if first > last or last > LAST_TYPE:
            raise DataError(f"range '{item}' is not within 0-{LAST_TYPE}")
        types.append(range(first, last + 1))
    if not types:
        raise DataError("no types listed")
    return types


def parse_number(text, field):
    try:
        value = int(text, 0)
    except ValueError:
        raise DataError(f"bad number '{text}' for {field}") from None
    lowest, highest = NUMBER_FIELDS[field]
    if not lowest <= value <= highest:
        raise DataError(f"{field} {value} is out of range")
    return value


def parse_frames(text):
    frames = []
    words = text.split()
    for index, word in enumerate(words):
        repeat = re.fullmatch(r"x(\d+)", word)
        if repeat:
            if index == 0:
                raise DataError("a repeat needs a frame before it")
            frames.extend([frames[-1]] * (int(repeat.group(1)) - 1))
        elif re.fullmatch(r"-1|\d+", word) and -1 <= int(word) <= LAST_TYPE:
            frames.append(int(word))
        else:
            raise DataError(f"bad frame '{word}'")
    if not 1 <= len(frames) <= MAX_FRAMES:
        raise DataError(f"{len(frames)} frames; 1 to {MAX_FRAMES} allowed")
    return frames


class Table:
    def __init__(self):
        self.rows = [self.starting_row(t) for t in range(LAST_TYPE + 1)]
        self.assigned = set()  # (field, type)
        self.animations = []

    @staticmethod
    def starting_row(block_type):
        return {
            "type": block_type, "shape": "Cube", "quarterMask": None,
            "animationBase": block_type, "flags": [], "hazardKind": "None",
            "fanDirection": 0, "doorKey": -1, "teleporterIndex": -1, "worldNumber": -1,
        }

    def mark(self, field, block_type):
        if (field, block_type) in self.assigned:
            raise DataError(f"type {block_type} gets {field} twice")
        self.assigned.add((field, block_type))

    def assign(self, field, block_type, value):
        self.mark(field, block_type)
        self.rows[block_type][field] = value

    def apply(self, line):
        head, separator, body = line.partition(":")
        if not separator:
            raise DataError("missing ':'")
        words = head.split()
        if len(words) < 2:
            raise DataError("missing field or value")
        field = words[0]
        if field == "animation":
            self.apply_animation(words[1:], body)
        elif field == "worldNumber" and words[1] == "from" and len(words) == 3:
            first = parse_number(words[2], field)
            for types in parse_types(body):
                for offset, block_type in enumerate(types):
                    self.assign(field, block_type, parse_number(str(first + offset), field))
        elif len(words) != 2:
            raise DataError(f"'{head}' is not '<field> <value>'")
        elif field == "shape":
            self.assign_each(field, parse_types(body), self.name(words[1], SHAPES, field))
        elif field == "hazardKind":
            self.assign_each(field, parse_types(body), self.name(words[1], HAZARDS, field))
        elif field == "flag":
            flag = self.name(words[1], FLAGS, field)
            for types in parse_types(body):
                for block_type in types:
                    self.mark(flag, block_type)
                    self.rows[block_type]["flags"].append(flag)
        elif field in NUMBER_FIELDS:
            self.assign_each(field, parse_types(body), parse_number(words[1], field))
        else:
            raise DataError(f"unknown field '{field}'")

    def assign_each(self, field, ranges, value):
        for types in ranges:
            for block_type in types:
                self.assign(field, block_type, value)

    @staticmethod
    def name(word, names, field):
        if word not in names:
            raise DataError(f"unknown {field} '{word}'")
        return word

    def apply_animation(self, words, body):
        if len(words) < 3 or words[-2] != "divisor":
            raise DataError("expected 'animation <types> divisor <d>'")
        types = [t for r in parse_types(" ".join(words[:-2])) for t in r]
        divisor = int(words[-1]) if words[-1].isdigit() else 0
        if not 1 <= divisor <= 255:
            raise DataError(f"bad divisor '{words[-1]}'")
        for block_type in types:
            self.mark("animation", block_type)
        lightning = body.strip() == "lightning"
        frames = [] if lightning else parse_frames(body)
        self.animations.append({"types": types, "frames": frames, "divisor": divisor,
                                "lightning": lightning})

    def check_complete(self):
        missing = [r["type"] for r in self.rows if r["quarterMask"] is None]
        if missing:
            raise DataError(f"types without a quarterMask: {missing}")


def read_table(path):
    table = Table()
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        try:
            table.apply(line)
        except DataError as error:
            raise DataError(f"{path.name}:{number}: {error}") from None
    table.check_complete()
    return table


def row_text(row):
    flags = " | ".join("k" + f[0].upper() + f[1:] for f in row["flags"]) or "0"
    return (f"    {{ {row['type']:3}, S::{row['shape'] + ',':16} 0x{row['quarterMask']:04X}, "
            f"{row['animationBase']:3}, H::{row['hazardKind'] + ',':12} "
            f"{row['fanDirection']}, {row['doorKey']:2}, {row['teleporterIndex']:2}, "
            f"{row['worldNumber']:3}, {flags} }},")


def number_list(values):
    lines, line = [], "   "
    for value in values:
        item = f" {value},"
        if len(line) + len(item) > 88:
            lines.append(line)
            line = "   "
        line += item
    lines.append(line)
    return "\n".join(lines)


def render(table):
    out = [
        "// Generated by tools/generate-block-definitions.py from",
        "// game/worlds/BlockDefinitionData.txt. Do not edit: change the data file",
        "// and run the script again.",
        '#include "game/worlds/BlockDefinitionTable.h"',
        "",
        "namespace OmbrixDravlin::BlockDefinitionTable {",
        "namespace {",
        "",
        "using S = BlockShape;",
        "using H = HazardKind;",
        "",
        "// clang-format off",
        "constexpr Row kBlockDefinitionRows[] = {",
        "    // type, shape, quarterMask, animationBase, hazardKind, fanDirection, doorKey,",
        "    // teleporterIndex, worldNumber, flags",
    ]
    out += [row_text(row) for row in table.rows]
    out += ["};", ""]
    for index, animation in enumerate(table.animations):
        out.append(f"constexpr std::uint16_t kBlockAnimationTypes{index}[] = {{")
        out.append(number_list(animation["types"]))
        out.append("};")
        if animation["frames"]:
            out.append(f"constexpr std::int16_t kBlockAnimationFrames{index}[] = {{")
            out.append(number_list(animation["frames"]))
            out.append("};")
    out += ["", "constexpr Animation kBlockAnimations[] = {"]
    for index, animation in enumerate(table.animations):
        frames = f"kBlockAnimationFrames{index}" if animation["frames"] else "{}"
        lightning = "true" if animation["lightning"] else "false"
        out.append(f"    {{ kBlockAnimationTypes{index}, {frames}, "
                   f"{animation['divisor']}, {lightning} }},")
    out += [
        "};",
        "// clang-format on",
        "",
        "} // namespace",
        "",
        "std::span<const Row> Rows() { return kBlockDefinitionRows; }",
        "",
        "std::span<const Animation> Animations() { return kBlockAnimations; }",
        "",
        "} // namespace OmbrixDravlin::BlockDefinitionTable",
        "",
    ]
    return "\n".join(out)


def main(arguments):
    try:
        text = render(read_table(DATA))
    except (DataError, OSError) as error:
        print(f"generate-block-definitions: {error}", file=sys.stderr)
        return 1
    if arguments == ["--check"]:
        if not OUTPUT.exists() or OUTPUT.read_text(encoding="utf-8") != text:
            print(f"{OUTPUT.relative_to(ROOT)} is stale: run {sys.argv[0]}", file=sys.stderr)
            return 1
        return 0
    if arguments:
        print(__doc__, file=sys.stderr)
        return 2
    temporary = OUTPUT.with_name(OUTPUT.name + ".tmp")
    temporary.write_text(text, encoding="utf-8")
    temporary.replace(OUTPUT)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

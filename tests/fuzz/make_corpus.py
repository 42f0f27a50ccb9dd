#!/usr/bin/env python3
"""Writes the seed corpus of the entry fuzz target into corpus/, byte for byte reproducibly.

Each seed is five texts (sunrise hour, sunrise minutes, sunset hour, sunset minutes, weekday)
in the target's encoding: texts end with 0xFF, and a code unit that is 0xFE, 0xFF or above
0xFF is written as 0xFE, low byte, high byte; every other unit is the byte of its value.
Reproducers of fixed findings are listed here too, so that the whole corpus comes from this file.
Run it from anywhere: python3 tests/fuzz/make_corpus.py
"""

from pathlib import Path

FIELD_END = 0xFF
RAW_UNIT = 0xFE


def encode_text(text: str) -> bytes:
    out = bytearray()
    units = text.encode("utf-16-le", "surrogatepass")
    for i in range(0, len(units), 2):
        unit = units[i] | (units[i + 1] << 8)
        if unit in (RAW_UNIT, FIELD_END) or unit > 0xFF:
            out += bytes([RAW_UNIT, unit & 0xFF, unit >> 8])
        else:
            out.append(unit)
    return bytes(out)


def encode(*fields: str) -> bytes:
    assert len(fields) == 5, fields
    return bytes([FIELD_END]).join(encode_text(f) for f in fields)


NBSP = "\u00a0"
RLM = "\u200f"
LONE_SURROGATE = "\ud800"

SEEDS = {
    # the two worked examples
    "worked-example-1": ("06", "30", "19", "00", "Lundi"),
    "worked-example-2": ("07", "10", "16", "45", "Dimanche"),
    # edges of the hour table
    "sunset-before-sunrise": ("12", "30", "12", "10", "Mardi"),
    "day-length-minus-one": ("12", "10", "12", "00", "Mercredi"),
    "sunset-at-24": ("2", "00", "24", "00", "Jeudi"),
    "sunset-24-55-carry-past-midnight": ("2", "00", "24", "55", "Vendredi"),
    "every-field-at-limit": ("12", "60", "24", "60", "Samedi"),
    "minutes-typed-05": ("6", "05", "19", "05", "Lundi"),
    "fraction-with-point": ("6", "30.5", "19", "00", "Lundi"),
    "fraction-with-comma": ("6", "30,1", "19", "00", "Mardi"),
    "fraction-in-every-field": ("6,25", "0.125", "18.75", ",5", "Jeudi"),
    # edges of the entry check
    "all-empty": ("", "", "", "", "Lundi"),
    "empty-minutes-letters-in-hour": ("6", "", "abc", "00", "Lundi"),
    "empty-weekday": ("6", "30", "19", "00", ""),
    "weekday-lower-case": ("6", "30", "19", "00", "lundi"),
    "weekday-upper-case": ("6", "30", "19", "00", "LUNDI"),
    "weekday-trailing-blank": ("6", "30", "19", "00", "Lundi "),
    "weekday-trailing-nul": ("6", "30", "19", "00", "Lundi\0"),
    "weekday-10000-characters": ("6", "30", "19", "00", "Lundi" * 2000),
    "sunrise-hour-1": ("1", "30", "19", "00", "Lundi"),
    "sunrise-hour-1.99": ("1.99", "30", "19", "00", "Lundi"),
    "sunrise-hour-12.5": ("12.5", "30", "19", "00", "Lundi"),
    "sunrise-hour-13-unknown-day": ("13", "30", "19", "00", "Lundii"),
    "sunrise-hour-2.0": ("2.0", "0", "12", "0", "Lundi"),
    "minutes-60.5": ("6", "60.5", "19", "00", "Lundi"),
    "minutes-61": ("6", "30", "19", "61", "Lundi"),
    "minutes-minus-1": ("6", "-1", "19", "00", "Lundi"),
    "sunset-hour-11": ("6", "30", "11", "00", "Lundi"),
    "sunset-hour-25": ("6", "30", "25", "00", "Lundi"),
    # the number grammar
    "blanks-and-signs": (" 6", "+30\t", "\t19 ", "-0", "Lundi"),
    "separator-without-digits-after": ("6.", "30,", "19", "0", "Lundi"),
    "letters-after-number": ("6h", "30", "19", "00", "Lundi"),
    "exponent": ("6", "1e1", "19", "00", "Lundi"),
    "digit-grouping": ("6", "30", "19", "1 000", "Lundi"),
    "nan-and-inf": ("nan", "inf", "19", "00", "Lundi"),
    "hexadecimal": ("0x6", "30", "19", "00", "Lundi"),
    "lone-blank": (" ", "30", "19", "00", "Lundi"),
    "lone-separators": (".", ",", "19", "00", "Lundi"),
    "sign-then-blank": ("+ 6", "30", "19", "00", "Lundi"),
    "arabic-indic-digit": ("\u0666", "30", "19", "00", "Lundi"),
    "fullwidth-digit": ("\uff16", "30", "19", "00", "Lundi"),
    "no-break-space-around-number": (NBSP + "6" + NBSP, "30", "19", "00", "Lundi"),
    "nul-in-number": ("6\0", "30", "19", "00", "Lundi"),
    "right-to-left-mark": (RLM + "6", "30", "19", "00", "Lundi"),
    "lone-surrogate": ("6", LONE_SURROGATE, "19", "00", "Lundi" + LONE_SURROGATE),
    # numbers of extreme size
    "400-digits": ("9" * 400, "30", "19", "00", "Lundi"),
    "thousand-zeros-then-one": ("6", "0," + "0" * 1000 + "1", "19", "00", "Lundi"),
    "subnormal-fraction": ("6", "0," + "0" * 309 + "1", "19", "00", "Lundi"),
    "largest-double": ("6", "30", "19", "1797693134862315" + "0" * 293, "Lundi"),
    "many-leading-zeros": ("0" * 500 + "6", "30," + "0" * 500, "19", "00", "Lundi"),
    "fifteen-significant-digits": ("6", "30,1234567890123", "19", "59,9999999999999", "Lundi"),
    "sixteen-significant-digits": ("6", "30,12345678901234", "19", "0,0000000000000001", "Lundi"),
    "seventeen-digit-fraction": ("6", "30,12345678901234567", "19", "0,00000000000000001", "Lundi"),
}

# Inputs that once made the target fail, byte for byte as libFuzzer wrote them, named after the
# fault they showed; each stays as a regression test once the engine is fixed.
REPRODUCERS: dict[str, bytes] = {}


def main() -> None:
    corpus = Path(__file__).resolve().parent / "corpus"
    corpus.mkdir(exist_ok=True)
    for name, fields in SEEDS.items():
        (corpus / name).write_bytes(encode(*fields))
    for name, data in REPRODUCERS.items():
        (corpus / ("regress-" + name)).write_bytes(data)


if __name__ == "__main__":
    main()

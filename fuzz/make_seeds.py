#!/usr/bin/env python3
"""Writes the hand-made seeds of the fuzz corpus: a few ordinary cases and the hostile
values that matter. Run from anywhere; it rewrites the seed-* files of corpus/<target>/."""

import struct
from pathlib import Path

CORPUS = Path(__file__).resolve().parent / "corpus"

FRESH = ("[Settings]\nMarkColor=255\nLeft=0\nTop=0\nWidth=477\nHeight=51\nPPI=96\nDivision=16\nTick=1\n"
         "HorzVert=0\nFontName=Arial\nFontSize=7\nFontColor=8421504\nInch=1\nCM=0\nPixels=0\nCustom=0\n"
         "Scale100=1\nScale75=0\nScale50=0\nScale25=0\nScaleCustom=0\nScale=100\n")
HOSTILE = ["0", "-1", "-2147483648", "2147483647", "99999999999", "$FFFFFFFF", "0x80000000", "junk", "",
           "\x01\x02\x7f", "\xff\xfe"]


def settings():
    seeds = {
        "fresh": FRESH.encode(),
        "crlf-bom-comments": ("\ufeff; mine\r\n[Settings]\r\nWidth = 600\r\n  Left=\"-1280\"\r\nExtra=1\r\n"
                              "[Other]\r\nx=y\r\n").encode(),
        "vertical-custom": b"[Settings]\nHorzVert=1\nWidth=51\nHeight=477\nCustom=1\nPPI=250\nDivision=20\n"
                           b"Tick=40\nScale100=0\nScaleCustom=1\nScale=33\nFontName=Times New Roman\n",
        "utf16": "[Settings]\r\nLeft=100\r\nFontName=文泉驿\r\n".encode("utf-16"),
        "windows-1252": b"[Settings]\nFontName=Caf\xe9\nLeft=5\n",
        "nul-and-duplicates": b"[Settings]\nLeft\x00x=5\nLeft=7\nFontName=a\x00b\n[settings]\nTop=9\n[Settings\n",
        "many-sections": "".join(f"[S{i}]\nk=v\n" for i in range(300)).encode() + b"[Settings]\nTop=3\n",
        "long-name": b"[Settings]\nFontName=" + b"N" * 3000 + b"\n",
    }
    for i, value in enumerate(HOSTILE):
        lines = "".join(f"{key}={value}\n" for key in ("Width", "Height", "Left", "Top", "PPI", "Division", "Tick",
                                                      "HorzVert", "FontSize", "Scale", "Custom", "FontName"))
        seeds[f"hostile-{i}"] = ("[Settings]\n" + lines).encode("latin-1")
    return seeds


def strip(width, height, vertical, units, ppi=96, zoom=1.0, unit_px=96, divisions=16, label_step=1, font_pt=7,
          marks=(), skip_outside=True):
    data = struct.pack("<HHBBifiiiiIIB", width, height, vertical, units, ppi, zoom, unit_px, divisions, label_step,
                       font_pt, 0x808080, 255, 0 if skip_outside else 1)
    return data + struct.pack("<B", len(marks)) + b"".join(struct.pack("<i", m) for m in marks)


def graduation():
    return {
        "inches": strip(477, 27, 0, 1),
        "pixels-half": strip(477, 27, 0, 2, zoom=0.5),
        "cm-vertical": strip(27, 477, 1, 4, marks=(10, 200, -5)),
        "custom": strip(1920, 27, 0, 8, unit_px=250, divisions=20, label_step=40),
        "all-units": strip(4000, 4000, 0, 15, zoom=3.3),
        "custom-zero": strip(477, 27, 0, 8, unit_px=0, divisions=0, label_step=0),
        "custom-negative": strip(477, 27, 1, 8, unit_px=-96, divisions=-7, label_step=-1, zoom=-1.0),
        "nan-zoom": strip(477, 27, 0, 15, zoom=float("nan")),
        "tiny-zoom": strip(477, 27, 0, 2, zoom=1e-3),
        "everything-recorded": strip(300, 27, 0, 1, skip_outside=False),
    }


def readout(ppi, zoom, unit_px, units, vertical, left, top, width, height, x, y, comma):
    return struct.pack("<ifiBBiiiiiiB", ppi, zoom, unit_px, units, vertical, left, top, width, height, x, y, comma)


def readouts():
    return {
        "inches": readout(96, 1.0, 96, 1, 0, 0, 500, 477, 51, 192, 10, 0),
        "pixels-half": readout(96, 0.5, 96, 2, 0, 0, 500, 477, 51, 100, 0, 1),
        "cm-vertical": readout(96, 1.0, 96, 4, 1, 300, 0, 51, 477, 10, 96, 0),
        "custom-zero": readout(96, 1.0, 0, 8, 0, 0, 0, 477, 51, -1, 0, 0),
        "no-unit-extremes": readout(-2147483648, 0.0, 2147483647, 0, 1, -2147483648, 2147483647,
                                    2147483647, -2147483648, 2147483647, -2147483648, 1),
        "huge-zoom": readout(2147483647, 3.4e38, 1, 8, 0, 0, 0, 1, 1, -2147483648, 0, 0),
        "tiny-zoom": readout(1, 1e-45, 1, 1, 0, 0, 0, 1, 1, 2147483647, 0, 0),
    }


for target, seeds in (("settings", settings()), ("graduation", graduation()), ("readout", readouts())):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("seed-*"):
        old.unlink()
    for name, data in seeds.items():
        (folder / f"seed-{name}").write_bytes(data)

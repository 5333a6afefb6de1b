#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The Debian package's build has the faces of every language that the form's faces cannot draw,
as the game's list of languages names them, so that the window tests run in each of them.

Usage: debian_faces_check.py LANGUAGES DEBIAN_CONTROL
"""
import re
import sys


def main(languages, control):
    with open(languages, encoding="utf-8") as file:
        faces = {line.split()[2] for line in file
                 if not line.startswith("#") and len(line.split()) > 2}
    with open(control, encoding="utf-8") as file:
        source = file.read().split("\n\n")[0]
    build_depends = re.search(r"^Build-Depends:(.*?)(?=^\S)", source, re.M | re.S).group(1)
    wanted = {re.sub(r"\s+", " ", entry.strip()).split()[0]
              for entry in build_depends.split(",") if entry.strip()}
    missing = sorted(faces - wanted)
    for package in missing:
        print(f"debian/control: Build-Depends lacks {package}, the faces of a language listed")
    if not missing:
        print(f"debian/control builds with the faces of the languages listed: {sorted(faces)}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

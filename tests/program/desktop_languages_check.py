#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The launcher entry and the AppStream metainfo speak every language the game has a catalogue
for: the name the launcher shows is the window's title in that language, and the entry's
generic name, comment and keywords, the metainfo's name, summary and description are there too;
the metainfo lists the language.

Usage: desktop_languages_check.py DESKTOP_ENTRY METAINFO CATALOGUE...
"""
import re
import sys
import xml.etree.ElementTree as ElementTree

LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def language_of(catalogue):
    """The code of a catalogue's file name, krestiki-noliki_<code>.ts, and its window title."""
    code = re.search(r"_([a-z]{2}(?:_[A-Z]{2})?)\.ts$", catalogue).group(1)
    root = ElementTree.parse(catalogue).getroot()
    for context in root.iter("context"):
        if context.findtext("name") == "Project1":
            return code, context.find("message").findtext("translation")
    raise SystemExit(f"{catalogue}: no title")


def main(desktop, metainfo, *catalogues):
    entry, group = {}, None
    with open(desktop, encoding="utf-8") as file:
        for line in file:
            line = line.rstrip("\n")
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and "=" in line:
                key, value = line.split("=", 1)
                entry[key] = value
    meta = ElementTree.parse(metainfo).getroot()
    listed = {lang.text for lang in meta.iter("lang")}
    faults = []
    for catalogue in catalogues:
        code, title = language_of(catalogue)
        if entry.get(f"Name[{code}]") != title:
            faults.append(f"{code}: the launcher's Name[{code}] is {entry.get(f'Name[{code}]')!r}, "
                          f"the window's title {title!r}")
        for key in ("GenericName", "Comment", "Keywords"):
            if not entry.get(f"{key}[{code}]"):
                faults.append(f"{code}: the launcher entry has no {key}[{code}]")
        for tag in ("name", "summary", "description/p", "developer_name"):
            if not any(element.get(LANG) == code and (element.text or "").strip()
                       for element in meta.findall(tag)):
                faults.append(f"{code}: the metainfo has no {tag} in it")
        if code not in listed:
            faults.append(f"{code}: the metainfo's languages do not list it")
    for fault in faults:
        print(fault)
    if not faults:
        print(f"launcher entry and metainfo: each of {len(catalogues)} catalogues' languages")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The launcher entry and the AppStream metainfo speak the languages of the game's list, and
only those: the name the launcher shows is the window's title in that language, and the entry's
generic name, comment and keywords, the metainfo's name, summary and description are there too;
the metainfo lists the language. The entry's untranslated texts are those of the language the
game falls back to where it speaks none of the desktop's, so that a menu in such a language
(nl_NL, zh_TW, C) names the game as the window does; the source language is listed as any other.

Usage: desktop_languages_check.py DESKTOP_ENTRY METAINFO LANGUAGES SOURCE FALLBACK CATALOGUE...
LANGUAGES the game's list of languages (app/languages/languages.txt), SOURCE the language its
texts are written in, which has no catalogue.
"""
import re
import sys
import xml.etree.ElementTree as ElementTree

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
KEYS = ("Name", "GenericName", "Comment", "Keywords")
# The catalogue the game speaks in the other territories of a language, which a menu finds by
# the language alone: Portuguese from Portugal reads the Brazilian one. Chinese of Taiwan is
# written in another script, and gets the fallback.
BY_LANGUAGE_ALONE = {"pt": "pt_BR"}


def language_of(catalogue):
    """The code of a catalogue's file name, krestiki-noliki_<code>.ts, its window title, and the
    source language's code and title."""
    code = re.search(r"_([a-z]{2}(?:_[A-Z]{2})?)\.ts$", catalogue).group(1)
    root = ElementTree.parse(catalogue).getroot()
    for context in root.iter("context"):
        if context.findtext("name") == "Project1":
            message = context.find("message")
            return (code, message.findtext("translation"), root.get("sourcelanguage"),
                    message.findtext("source"))
    raise SystemExit(f"{catalogue}: no title")


def catalogue_codes(catalogues):
    return {re.search(r"_([a-z]{2}(?:_[A-Z]{2})?)\.ts$", catalogue).group(1)
            for catalogue in catalogues}


def listed_languages(path):
    with open(path, encoding="utf-8") as file:
        return [line.split()[0] for line in file if line.strip() and not line.startswith("#")]


def main(desktop, metainfo, languages, source_language, fallback, *catalogues):
    languages = listed_languages(languages)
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
    titles = {}
    for catalogue in catalogues:
        code, title, source, source_title = language_of(catalogue)
        titles[code] = title
        titles[source] = source_title
    if set(titles) != set(languages) or source_language not in titles:
        faults.append(f"the catalogues' languages {sorted(titles)} are not the list's "
                      f"{sorted(languages)}, with {source_language} as the source")
    translated = {key[key.index("[") + 1:-1] for key in entry if key.startswith("Name[")}
    translated -= set(BY_LANGUAGE_ALONE)
    if translated != set(languages):
        faults.append(f"the launcher entry's names are in {sorted(translated)}, the game "
                      f"speaks {sorted(languages)}")
    if listed != set(languages):
        faults.append(f"the metainfo's languages are {sorted(listed)}, the game speaks "
                      f"{sorted(languages)}")
    for code, title in titles.items():
        if entry.get(f"Name[{code}]") != title:
            faults.append(f"{code}: the launcher's Name[{code}] is {entry.get(f'Name[{code}]')!r}, "
                          f"the window's title {title!r}")
        for key in KEYS:
            if not entry.get(f"{key}[{code}]"):
                faults.append(f"{code}: the launcher entry has no {key}[{code}]")
        if code not in catalogue_codes(catalogues):
            continue
        for tag in ("name", "summary", "description/p", "developer_name"):
            if not any(element.get(LANG) == code and (element.text or "").strip()
                       for element in meta.findall(tag)):
                faults.append(f"{code}: the metainfo has no {tag} in it")
        if code not in listed:
            faults.append(f"{code}: the metainfo's languages do not list it")
    if fallback not in titles:
        faults.append(f"the fallback {fallback!r} has no catalogue")
    for key in KEYS:
        if entry.get(key) != entry.get(f"{key}[{fallback}]"):
            faults.append(f"the launcher's untranslated {key} is {entry.get(key)!r}, the game "
                          f"falls back to {fallback}: {entry.get(f'{key}[{fallback}]')!r}")
        for language, code in BY_LANGUAGE_ALONE.items():
            if entry.get(f"{key}[{language}]") != entry.get(f"{key}[{code}]"):
                faults.append(f"{language}: the launcher's {key}[{language}] is "
                              f"{entry.get(f'{key}[{language}]')!r}, the game speaks {code}")
    for fault in faults:
        print(fault)
    if not faults:
        print(f"launcher entry and metainfo: each of {len(catalogues)} catalogues' languages")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Plays whole games with the keys while Orca speaks at its default settings, and reads what
reaches the synthesiser, line by line, as a player's desktop would have it spoken.

Usage: speech_check.py GAME LANGUAGE, LANGUAGE one of the scenario's. The session runs in that language's
real locale, as every session does (harness.py), where speech-dispatcher applies its
punctuation rules. A PulseAudio with a null sink, for speech-dispatcher loads no
speech module without a sound server; speech-dispatcher with Debian's own configuration, from a
folder of the session's own, with one module added, speech_capture.conf, which writes down each
text it is given; Orca at its default settings, through orca_driver.py. Then a game won, one
lost and one drawn, and a game that the computer opens.

After each key the game's news must reach the synthesiser as the scenario's "synthesiser"
texts, the sentences one after the other as the language joins them ("then"), in order, and
nowhere a role named before the news. The synthesiser may cut the news into lines where it
likes. In what it receives of the game there is no word that speech-dispatcher's table of the
language puts for a symbol at Orca's default punctuation level, and, in a language written
without spaces between words, no space. The game may write nothing to stderr.
  KN_SPEECH_LOG=FILE   keeps what reached the synthesiser in FILE, with Orca's debug log, its
                       output, speech-dispatcher's and the game's stderr beside it
"""
import gettext
import glob
import os
import re
import shutil
import subprocess
import sys

from findings import Failed, FollowedFile, main, until_quiet, wait_for
from harness import Session
from scenario import Scenario, fill

HERE = os.path.dirname(os.path.abspath(__file__))
SYMBOLS = "/usr/share/speech-dispatcher/locale"
# The levels that read a symbol out at Orca's default, "most".
READ_AT_MOST = ("none", "some", "most")
# Written without spaces between words.
UNSPACED = ("zh", "ja")


class Box:
    """The message box, heard as its role and its name, the result: a reader says a box's
    name whatever its number of words, which it would ask of a label in it."""

    def __init__(self, result):
        self.result = result

    def __repr__(self):
        return f"the box {self.result!r}"


def steps(scenario):
    """Each key, and the groups of sentences that must reach the synthesiser after it: each
    group one sentence after another, or the box, the groups in order."""
    heard = scenario.synthesiser

    def turn_lines(click, answer):
        lines = [fill(heard["person's cell"], click)]
        return lines if answer is None else lines + [fill(heard["computer's cell"], answer)]
    said = []
    score = [0, 0, 0]
    for name in ("won", "lost", "draw"):
        game = scenario.games[name]
        said.append(("Return", [[heard["new game, person opens"]]]))
        for click, answer in game.turns[:-1]:
            said.append((str(click), [turn_lines(click, answer)]))
        # The last move, then the box with the result.
        said.append((str(game.clicks[-1]), [turn_lines(*game.turns[-1]),
                                            Box(heard["results"][game.result])]))
        score[("won", "lost", "draw").index(name)] += 1
        # Once the box has gone, the last move again, the result and the score.
        said.append(("Return", [turn_lines(*game.turns[-1]) + [
            heard["results"][game.result], fill(heard["score"], *score)]]))
    # The computer opens: Tab to the choice of who opens, choose it, and back, past the board.
    opens = scenario.games["computer opens"]
    said += [("Tab", []), ("Down", []), ("shift+Tab", [])]
    said.append(("Return", [[heard["new game, computer opens"],
                             fill(heard["computer's cell"], opens.opening)]]))
    said.append((str(opens.clicks[0]), [turn_lines(*opens.turns[0])]))
    return said


class Synthesiser:
    """The lines that the capture module has written, as they come."""

    def __init__(self, path):
        self.spoken = FollowedFile(path)
        self.lines = []

    def read(self):
        for line in self.spoken.new_lines():
            try:
                _, text = line.decode("utf-8").split("|", 1)
            except (UnicodeDecodeError, ValueError):
                # speech-dispatcher 0.12 hands the module a few bytes that are no text between
                # messages; no synthesiser speaks them.
                continue
            if text.strip():
                self.lines.append(text.strip())

    def wait(self, what, condition, timeout=10):
        def met():
            self.read()
            return condition()
        wait_for(what, met, timeout=timeout)

    def settle(self):
        """Reads on until nothing more has come for a moment."""
        until_quiet(lambda: self.read() or len(self.lines), timeout=5)


def find_groups(lines, groups, then, pauses, alert):
    """Each group's sentences joined as the language joins them, where they stand in whole
    lines one after another, the groups in order; None where one is missing. Orca 43 ends an
    utterance that ends in a letter with a full stop for a pause (speech.py), which a table may
    read out (ja: "ピリオド"): that stop, one of pauses, is Orca's, not the game's."""
    found = []
    position = 0
    for group in groups:
        said = group.result if isinstance(group, Box) else then(*group)
        whole = [f"{alert} {said}", f"{said} {alert}"] if isinstance(group, Box) else [said]
        heard = whole + [line + pause for line in whole for pause in pauses
                         if line[-1:].isalnum()]
        for start in range(position, len(lines)):
            end = next((end for end in range(start + 1, len(lines) + 1)
                        if " ".join(lines[start:end]) in heard or
                        "".join(lines[start:end]) in heard), None)
            if end is not None:
                break
        else:
            return None
        found.append(said)
        position = end
    return found


def tables(language):
    """speech-dispatcher's tables of symbols for the language: its own and its territory's."""
    folders = [language.split("_")[0], language] if "_" in language else [language]
    return [table for folder in folders
            for table in glob.glob(os.path.join(SYMBOLS, folder, "symbols.dic"))]


def entries(language):
    """The symbols of the language's tables: identifier, word and level."""
    for table in tables(language):
        with open(table, encoding="utf-8-sig") as file:
            section = None
            for line in file:
                line = line.rstrip("\n")
                if line.endswith(":") and "\t" not in line:
                    section = line[:-1]
                    continue
                fields = line.split("\t")
                if section == "symbols" and not line.startswith("#") and len(fields) >= 3:
                    yield fields[0], fields[1].strip(), fields[2]


def stop_words(language):
    return {word for symbol, word, _ in entries(language)
            if symbol in (".", ". sentence ending") and word}


def read_out(language):
    """What speech-dispatcher's tables of the language, its own and its territory's (zh and
    zh_CN), read out at Orca's default level: the symbols, and the words put for them."""
    symbols, words = set(), set()
    for symbol, word, level in entries(language):
        if level not in READ_AT_MOST:
            continue
        if len(symbol) == 1:
            symbols.add(symbol)
        # Some tables say a circled digit as the digit: only words are words here.
        if any(c.isalpha() for c in word):
            words.add(word)
    return symbols, words


def heard_faults(language, lines):
    """What of the game's news, as the synthesiser received it, it reads out as symbols, or
    where it is sent a space that the language does not write."""
    faults = []
    symbols, words = read_out(language)
    if not words:
        faults.append(f"speech-dispatcher has no table of symbols for {language}")
    unspaced = language.split("_")[0] in UNSPACED
    for line in lines:
        if unspaced:
            # A word for a symbol may be the language's own: "分" for a prime is also in
            # "比分". A symbol that either table reads out may not be sent at all, for a
            # release may use the other (zh_CN's reads out "。", zh's does not).
            read = sorted(symbol for symbol in symbols if symbol in line)
        else:
            # Read out as a whole word only: "and" in "sandy" is not.
            read = sorted(word for word in words
                          if re.search(rf"(?<!\w){re.escape(word)}(?!\w)", line))
        if read:
            faults.append(f"{line!r} reads out {read}")
        if unspaced and " " in line:
            faults.append(f"{line!r} has a space put into it")
    return faults


def check():
    game, language = sys.argv[1], sys.argv[2]
    scenario = Scenario(language)
    kept = os.environ.get("KN_SPEECH_LOG")
    with Session(home=True, language=language) as session:
        try:
            failures, written = run(session, scenario, game)
        finally:
            if kept:
                for name, suffix in (("spoken.txt", ""), ("orca-debug.log", ".orca-debug"),
                                     ("orca.log", ".orca-output"),
                                     ("speech-dispatcher.log", ".speech-dispatcher-output"),
                                     ("game.log", ".game-stderr")):
                    if os.path.exists(session.path(name)):
                        shutil.copy(session.path(name), kept + suffix)
    if written:
        failures.append(f"the game wrote {len(written)} lines to stderr under Orca, first:\n" +
                        "\n".join(written[:10]))
    if failures:
        raise Failed("\n".join(failures))
    print("every move, result and score reached the synthesiser in words")


def sound_server(session):
    """A PulseAudio of the session's own, with a null sink."""
    server = session.start("pulseaudio", [
        "pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n", "--load=module-null-sink",
        "--load=module-native-protocol-unix"], group=True)
    session.await_socket("pulseaudio", os.path.join(session.env["XDG_RUNTIME_DIR"], "pulse",
                                                    "native"), server)


def speech_server(session, spoken):
    """speech-dispatcher as Debian configures it, from a copy of its configuration with the
    capture module added and made the default, which writes what it receives to spoken."""
    config = session.path("speech-dispatcher")
    shutil.copytree("/etc/speech-dispatcher", config)
    with open(os.path.join(HERE, "speech_capture.conf"), encoding="utf-8") as module:
        text = module.read().replace("SPOKEN", spoken)
    with open(os.path.join(config, "modules", "capture.conf"), "w", encoding="utf-8") as module:
        module.write(text)
    with open(os.path.join(config, "speechd.conf"), "a", encoding="utf-8") as conf:
        conf.write('\nAddModule "capture" "sd_generic" "capture.conf"\nDefaultModule capture\n')
    server = session.start("speech-dispatcher", ["speech-dispatcher", "-C", config, "-s", "-t",
                                                 "0"], group=True)
    session.await_socket("speech-dispatcher", os.path.join(
        session.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock"), server)


def role_name(language, role):
    """What a screen reader says for a role, in the language, from at-spi2-core's catalogue."""
    return gettext.translation("at-spi2-core", languages=[language], fallback=True).gettext(role)


def role_names(language):
    """What a screen reader says for the roles that could carry the news: none of them may
    stand before it."""
    return tuple(role_name(language, role).lower() for role in ("notification", "status bar"))


def play(session, scenario, synthesiser):
    failures = []
    news = []
    pauses = ["."] + [" " + word for word in stop_words(scenario.language)]
    alert = role_name(scenario.language, "alert")
    for key, groups in steps(scenario):
        since = len(synthesiser.lines)
        subprocess.run(["xdotool", "key", key], check=True, env=session.env)
        try:
            synthesiser.wait(f"{groups} after {key}", lambda: find_groups(
                synthesiser.lines[since:], groups, scenario.then, pauses, alert) is not None)
            news += find_groups(synthesiser.lines[since:], groups, scenario.then, pauses, alert)
        except Failed as failure:
            failures.append(f"{failure}; the synthesiser got {synthesiser.lines[since:]}")
        synthesiser.settle()
        print(f"{key}: " + " | ".join(synthesiser.lines[since:]))
        if failures:
            # The steps after a miss would each wait in vain: stop here.
            break
    named = [line for line in synthesiser.lines if line.lower().startswith(
        role_names(scenario.language))]
    if named:
        failures.append(f"a role was named before the news: {named}")
    return failures + heard_faults(scenario.language, news)


def run(session, scenario, game):
    session.x_server()
    session.session_bus()
    session.accessibility_bus()
    session.window_manager("openbox")
    sound_server(session)
    spoken = session.path("spoken.txt")
    speech_server(session, spoken)
    orca = session.start("orca", ["/usr/bin/python3", os.path.join(HERE, "orca_driver.py"),
                                  session.path("orca-debug.log"), "--speech"])
    synthesiser = Synthesiser(spoken)
    # Orca greets the listener once it speaks; the words depend on the release and language.
    try:
        synthesiser.wait("Orca's first words", lambda: synthesiser.lines or orca.poll() is not None,
                         timeout=30)
    except Failed as failure:
        raise Failed(f"{failure}; Orca wrote:\n{session.output('orca')}")
    if orca.poll() is not None:
        raise Failed(f"Orca ended; it wrote:\n{session.output('orca')}")
    since = len(synthesiser.lines)
    with open(session.path("game.log"), "w") as errors:
        process = session.start("game", [game], stdout=subprocess.DEVNULL, stderr=errors)
    synthesiser.wait("Orca to present the game's window",
                     lambda: any(scenario.new_game in line for line in synthesiser.lines[since:]),
                     timeout=20)
    synthesiser.settle()
    failures = play(session, scenario, synthesiser)
    session.stop(process)
    with open(session.path("game.log"), encoding="utf-8", errors="replace") as errors:
        return failures, errors.read().splitlines()


if __name__ == "__main__":
    main(check)

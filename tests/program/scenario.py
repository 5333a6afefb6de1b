# SPDX-License-Identifier: MIT
"""The tests' scenario, tests/scenario.json, with the games it picks from tests/games/: what the
window shows and says, where its controls are, and the games to play with it. The texts of a
language other than Russian are the scenario's Russian ones as the game's catalogue of it,
app/languages/translations/, translates them."""
import json
import os
import xml.etree.ElementTree as ElementTree

TESTS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CATALOGUES = os.path.join(os.path.dirname(TESTS), "app", "languages", "translations")
RESULTS = {"HumanWon": "won", "ComputerWon": "lost", "Draw": "draw"}


def fill(template, *values):
    """The template with %1, %2, ... replaced by the values."""
    for number in range(len(values), 0, -1):
        template = template.replace(f"%{number}", str(values[number - 1]))
    return template


class Game:
    """A recorded game: its marks in order, the first mover's first, and how it ended."""

    def __init__(self, marks, result, computer_first):
        self.marks = marks
        self.result = RESULTS[result]
        self.computer_first = computer_first
        self.opening = marks[0] if computer_first else None
        rest = marks[1:] if computer_first else marks
        # Each click of the person, and the computer's answer, or None on a full board.
        self.turns = [(rest[i], rest[i + 1] if i + 1 < len(rest) else None)
                      for i in range(0, len(rest), 2)]
        self.clicks = [click for click, _ in self.turns]

    def board(self, turns):
        """Cell number to "X" or "0" after the opening and that many turns."""
        marks = {} if self.opening is None else {self.opening: "0"}
        for click, answer in self.turns[:turns]:
            marks[click] = "X"
            if answer is not None:
                marks[answer] = "0"
        return marks


def read_games(name):
    path = os.path.join(TESTS, "games", name)
    with open(path, encoding="utf-8") as file:
        for line in file:
            if line.strip() and not line.startswith("#"):
                *marks, result = line.split()
                yield Game([int(cell) for cell in marks], result, name == "computer_first.txt")


def pick(rule):
    """The first recorded game that the rule names."""
    for game in read_games(rule["file"]):
        if "result" in rule and RESULTS[rule["result"]] != game.result:
            continue
        if rule.get("cell left free") and len(game.marks) == 9:
            continue
        return game
    raise LookupError(f"no recorded game is {rule}")


def read_catalogue(language):
    """The translation of each text of a catalogue, by its context and its Russian source."""
    path = os.path.join(CATALOGUES, f"krestiki-noliki_{language}.ts")
    if not os.path.isfile(path):
        raise LookupError(f"the game has no catalogue of {language}: {path}")
    texts = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") is None and translation.text:
                texts[context.findtext("name"), message.findtext("source")] = translation.text
    return texts


class Scenario:
    def __init__(self, language="ru"):
        """The texts of one of the languages the game speaks, ru unless named."""
        with open(os.path.join(TESTS, "scenario.json"), encoding="utf-8") as file:
            data = json.load(file)
        self.language = language
        texts = data["languages"]
        own = texts[language]
        catalogue = {} if language == "ru" else read_catalogue(language)
        untranslated = texts["not in the catalogues"]

        def translated(value, context="TForm1"):
            if isinstance(value, dict):
                return {key: translated(text, context) for key, text in value.items()}
            if isinstance(value, list):
                return [translated(text, context) for text in value]
            if language == "ru":
                return value
            if (context, value) not in catalogue:
                raise LookupError(f"the catalogue of {language} does not translate {value!r}")
            return catalogue[context, value]

        self.translated = translated
        self.window = {key: value if key in untranslated else translated(value)
                       for key, value in texts["ru"]["window"].items() if key != "cell"}
        self.window["message button"] = own["Qt"]["message button"]
        self.cell_pattern = texts["ru"]["window"]["cell"]
        self.right_to_left = own.get("direction") == "right to left"
        # The game's name, as a reader hears it, is the program's text; the others the form's.
        self.speech = {key: translated(value, "Project1" if key == "title" else "TForm1")
                       for key, value in texts["ru"]["screen reader"].items()}
        self.speech.update(own.get("screen reader", {}))
        # What reaches a synthesiser is what the screen reader is told, word for word.
        self.synthesiser = self.speech
        self.layout = data["layout"]
        self.tab_stops = data["tab order"]["stops"]
        self.board_start = data["tab order"]["board starts on"]
        self.contrast = data["contrast"]
        self.games = {name: pick(rule) for name, rule in data["games"].items()}
        self.title = self.window["title"]
        # What a screen reader hears them as, where that is not the text shown.
        self.heard_title = self.speech["title"]
        self.new_game = self.speech.get("new game", self.window["new game"].replace("&", ""))
        self.items = self.window["first move items"]

    def cell_name(self, cell, mark=None):
        """What a screen reader is told of a cell that shows mark, X or 0, or none; with mark
        "", what each cell's name starts with."""
        word = self.speech["cell marks"].get(mark, mark)
        return fill(self.window["cell and mark"], self.translated(fill(self.cell_pattern, cell)),
                    self.window["empty cell"] if mark is None else word)

    def score(self, person=0, computer=0, draws=0):
        return [fill(line, count)
                for line, count in zip(self.window["score lines"], (person, computer, draws))]

    def message(self, game):
        return self.window["messages"][game.result]

    def centre(self, control, cell=None, form_width=None):
        """The middle of a control, or of a cell, in the form's pixels; right to left, mirrored
        in the form's width."""
        x, y, width, height = (self.layout["cells"][cell - 1] if cell else self.layout[control])
        if self.right_to_left:
            x = form_width - x - width
        return x + width // 2, y + height // 2

    def controls_room(self):
        """How far the controls, the layout's rectangles, reach from the form's corner: its
        least width and height."""
        controls = self.layout["cells"] + [
            value for value in self.layout.values() if isinstance(value, list) and
            len(value) == 4 and all(isinstance(number, int) for number in value)]
        return (max(x + width for x, _, width, _ in controls),
                max(y + height for _, y, _, height in controls))

    def then(self, first, *more):
        """Sentences of news one after the other, as the language writes them."""
        for sentence in more:
            first = fill(self.speech["then"], first, sentence)
        return first

    def said_at_new_game(self, game):
        if game.opening is None:
            return self.speech["new game, person opens"]
        return self.then(self.speech["new game, computer opens"],
                         fill(self.speech["computer's cell"], game.opening))

    def said_after(self, click, answer):
        said = fill(self.speech["person's cell"], click)
        if answer is not None:
            said = self.then(said, fill(self.speech["computer's cell"], answer))
        return said

    def said_of_message(self, game):
        """What a screen reader is told of the message box's text: the result in words."""
        return self.speech["results"][game.result]

    def said_result(self, game, score):
        """The result and the score, score the three counts after the game."""
        return self.then(self.speech["results"][game.result], fill(self.speech["score"], *score))

    def said_at_end(self, game, score):
        """Once the box has gone: the news of the last turn again, the result and the score."""
        return self.then(self.said_after(*game.turns[-1]), self.said_result(game, score))

    def stop_name(self, stop, chosen=0):
        """What a screen reader hears at a stop of Tab on a new board: on the board, the cell
        where the cursor starts."""
        if stop == "board":
            return self.cell_name(self.board_start)
        return self.new_game if stop == "new game" else self.items[chosen]

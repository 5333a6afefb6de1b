<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="ru">
<context>
    <name>HelpViewer</name>
    <message>
        <source>нет программы справки (yelp или khelpcenter), чтобы показать руководство: man krestiki-noliki
</source>
        <extracomment>said on stderr where F1 finds no help viewer; the programs&apos; names stay as they are</extracomment>
        <translation>kein Hilfeprogramm (yelp oder khelpcenter), um das Handbuch zu zeigen: man krestiki-noliki
</translation>
    </message>
</context>
<context>
    <name>Project1</name>
    <message>
        <source>Крестики-нолики</source>
        <translation>Tic-Tac-Toe</translation>
    </message>
    <message>
        <source>Крестики нолики</source>
        <extracomment>the game&apos;s name as a screen reader says it: without a hyphen or another sign that a reader would name as a word</extracomment>
        <translation>Tic Tac Toe</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Использование: %1 [ПАРАМЕТР]...
</source>
        <translation>Aufruf: %1 [OPTION]...
</translation>
    </message>
    <message>
        <source>не заданы ни DISPLAY, ни WAYLAND_DISPLAY</source>
        <translation>weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
    <message>
        <source>DISPLAY не задан</source>
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>X-сервер на %1 не отвечает</source>
        <translation>unter %1 antwortet kein X-Server</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY не задан, и на wayland-0 нет Wayland-композитора</source>
        <translation>WAYLAND_DISPLAY ist nicht gesetzt, und unter wayland-0 antwortet kein Wayland-Compositor</translation>
    </message>
    <message>
        <source>на WAYLAND_DISPLAY=%1 нет Wayland-композитора</source>
        <translation>unter WAYLAND_DISPLAY=%1 antwortet kein Wayland-Compositor</translation>
    </message>
    <message>
        <source>модуль платформы «%1» не загружается</source>
        <translation>das Plattform-Plugin „%1“ lässt sich nicht laden</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM не задан</source>
        <translation>QT_QPA_PLATFORM ist nicht gesetzt</translation>
    </message>
    <message>
        <source>нет дисплея, на котором показать окно: %1 (%2)</source>
        <translation>keine Anzeige, auf der das Fenster erscheinen kann: %1 (%2)</translation>
    </message>
    <message>
        <source>окно не показать: %1 (%2)</source>
        <translation>das Fenster lässt sich nicht anzeigen: %1 (%2)</translation>
    </message>
    <message>
        <source>Крестики-нолики против компьютера, в одном окне.

      --help     показать эту справку и выйти
      --version  показать версию и выйти

Принимаются и параметры Qt, например -platform ИМЯ, -style СТИЛЬ, -reverse,
-geometry ШИРИНАxВЫСОТА+X+Y. Подробнее: man krestiki-noliki.
</source>
        <translation>Tic-Tac-Toe gegen den Computer, in einem Fenster.

      --help     diese Hilfe anzeigen und beenden
      --version  Versionsinformation anzeigen und beenden

Qt-Optionen werden ebenfalls angenommen, etwa -platform NAME, -style STIL,
-reverse, -geometry BREITExHÖHE+X+Y. Mehr dazu: man krestiki-noliki.
</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Крестики-нолики developers
Лицензия MIT: &lt;https://opensource.org/licenses/MIT&gt;.
Это свободная программа: её можно изменять и распространять.
Нет НИКАКИХ ГАРАНТИЙ, насколько это допускает закон.
</source>
        <translation>Copyright (c) 2026 Die Entwickler von Tic-Tac-Toe
Lizenz MIT: &lt;https://opensource.org/licenses/MIT&gt;.
Dies ist freie Software: Ändern und Weitergeben sind erlaubt.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.
</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 — не масштаб (нужно число больше нуля): окно в масштабе рабочего стола
</source>
        <translation>QT_SCALE_FACTOR=%1 ist kein Skalierungsfaktor (nötig ist eine Zahl größer als null): das Fenster übernimmt die Skalierung des Desktops
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»
</source>
        <translation>unbekannte Option „%1“
</translation>
    </message>
    <message>
        <source>Подробнее: %1 --help
</source>
        <translation>„%1 --help“ liefert weitere Informationen.
</translation>
    </message>
    <message>
        <source>сеансовая шина D-Bus на %1 не отвечает: игра идёт без неё, без экранного диктора и настроек портала
</source>
        <translation>unter %1 antwortet kein D-Bus-Sitzungsbus: das Spiel läuft ohne ihn, ohne Bildschirmleser und ohne die Einstellungen des Portals
</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Крестики-нолики</source>
        <translation>Tic-Tac-Toe</translation>
    </message>
    <message>
        <source>Клетка 1</source>
        <translation>Feld 1</translation>
    </message>
    <message>
        <source>Клетка 2</source>
        <translation>Feld 2</translation>
    </message>
    <message>
        <source>Клетка 3</source>
        <translation>Feld 3</translation>
    </message>
    <message>
        <source>Клетка 4</source>
        <translation>Feld 4</translation>
    </message>
    <message>
        <source>Клетка 5</source>
        <translation>Feld 5</translation>
    </message>
    <message>
        <source>Клетка 6</source>
        <translation>Feld 6</translation>
    </message>
    <message>
        <source>Клетка 7</source>
        <translation>Feld 7</translation>
    </message>
    <message>
        <source>Клетка 8</source>
        <translation>Feld 8</translation>
    </message>
    <message>
        <source>Клетка 9</source>
        <translation>Feld 9</translation>
    </message>
    <message>
        <source>&amp;Новая игра</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>Первый ход</source>
        <translation>Erster Zug</translation>
    </message>
    <message>
        <source>Человек</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Компьютер</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>Человек:</source>
        <translation>Du:</translation>
    </message>
    <message>
        <source>Компьютер:</source>
        <translation>Computer:</translation>
    </message>
    <message>
        <source>Ничья:</source>
        <translation>Unentschieden:</translation>
    </message>
    <message>
        <source>пусто</source>
        <extracomment>what a screen reader says of an empty cell, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>Новая игра, первый ход компьютера.</source>
        <translation>Neues Spiel, der Computer fängt an.</translation>
    </message>
    <message>
        <source>Новая игра, первый ход ваш.</source>
        <translation>Neues Spiel, du fängst an.</translation>
    </message>
    <message>
        <source>!!! Ты выиграл :( !!!</source>
        <translation>!!! Du hast mich besiegt :( !!!</translation>
    </message>
    <message>
        <source>!!! КОМП выиграл :) !!!</source>
        <translation>!!! Ich habe gewonnen :) !!!</translation>
    </message>
    <message>
        <source>!!! НИЧЬЯ !!!</source>
        <translation>!!! UNENTSCHIEDEN !!!</translation>
    </message>
    <message>
        <source>Человек: %1</source>
        <extracomment>a score line: the games the person has won</extracomment>
        <translation>Du: %1</translation>
    </message>
    <message>
        <source>Компьютер: %1</source>
        <extracomment>a score line: the games the computer has won</extracomment>
        <translation>Computer: %1</translation>
    </message>
    <message>
        <source>Ничья: %1</source>
        <extracomment>a score line: the games drawn</extracomment>
        <translation>Unentschieden: %1</translation>
    </message>
    <message>
        <source>крестик</source>
        <extracomment>what a screen reader says of a cell that holds the person&apos;s &quot;X&quot;, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>нолик</source>
        <extracomment>what a screen reader says of a cell that holds the computer&apos;s &quot;0&quot;, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Вы заняли клетку %1.</source>
        <extracomment>the person&apos;s move, for a screen reader; %1 is the cell&apos;s number</extracomment>
        <translation>Du hast Feld %1 besetzt.</translation>
    </message>
    <message>
        <source>Компьютер занял клетку %1.</source>
        <extracomment>the computer&apos;s move, said after the person&apos;s</extracomment>
        <translation>Der Computer hat Feld %1 besetzt.</translation>
    </message>
    <message>
        <source>Побед у вас %1, у компьютера %2, ничьих %3.</source>
        <extracomment>the score, for a screen reader: the person&apos;s wins, the computer&apos;s wins, the draws</extracomment>
        <translation>Du %1, der Computer %2, Unentschieden %3.</translation>
    </message>
    <message>
        <source>Вы выиграли партию.</source>
        <extracomment>the result, for a screen reader, also the message box&apos;s name</extracomment>
        <translation>Du hast das Spiel gewonnen.</translation>
    </message>
    <message>
        <source>Компьютер выиграл партию.</source>
        <translation>Der Computer hat das Spiel gewonnen.</translation>
    </message>
    <message>
        <source>Партия сыграна вничью.</source>
        <extracomment>the result, for a screen reader, also the message box&apos;s name</extracomment>
        <translation>Das Spiel endet unentschieden.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a cell to a screen reader, one phrase: %1 its name (&quot;Клетка 1&quot;), %2 what it holds (&quot;пусто&quot;, &quot;крестик&quot;, &quot;нолик&quot;)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>two sentences of news for a screen reader, one after the other: how the language separates them, with nothing a reader would read out as a symbol</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1
Версия %2

Лицензия MIT
%3</source>
        <extracomment>the About box: %1 the game&apos;s name, %2 its version, %3 the address of the licence&apos;s text</extracomment>
        <translation>%1
Version %2

MIT-Lizenz
%3</translation>
    </message>
    <message>
        <source>%1, версия %2, лицензия MIT, %3</source>
        <extracomment>the About box to a screen reader, as one sentence: %1 the game&apos;s name as a reader says it, %2 its version, %3 the address of the licence&apos;s text</extracomment>
        <translation>%1, Version %2, MIT-Lizenz, %3</translation>
    </message>
</context>
</TS>

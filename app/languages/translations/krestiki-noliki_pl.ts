<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="ru">
<context>
    <name>HelpViewer</name>
    <message>
        <source>нет программы справки (yelp или khelpcenter), чтобы показать руководство: man krestiki-noliki
</source>
        <extracomment>said on stderr where F1 finds no help viewer; the programs&apos; names stay as they are</extracomment>
        <translation>brak przeglądarki pomocy (yelp lub khelpcenter), która pokazałaby podręcznik: man krestiki-noliki
</translation>
    </message>
</context>
<context>
    <name>Project1</name>
    <message>
        <source>Крестики-нолики</source>
        <translation>Kółko i krzyżyk</translation>
    </message>
    <message>
        <source>Крестики нолики</source>
        <extracomment>the game&apos;s name as a screen reader says it: without a hyphen or another sign that a reader would name as a word</extracomment>
        <translation>Kółko i krzyżyk</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Использование: %1 [ПАРАМЕТР]...
</source>
        <translation>Składnia: %1 [OPCJA]...
</translation>
    </message>
    <message>
        <source>не заданы ни DISPLAY, ни WAYLAND_DISPLAY</source>
        <translation>nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>DISPLAY не задан</source>
        <translation>nie ustawiono DISPLAY</translation>
    </message>
    <message>
        <source>X-сервер на %1 не отвечает</source>
        <translation>żaden serwer X nie odpowiada pod %1</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY не задан, и на wayland-0 нет Wayland-композитора</source>
        <translation>nie ustawiono WAYLAND_DISPLAY, a pod wayland-0 nie odpowiada żaden kompozytor Wayland</translation>
    </message>
    <message>
        <source>на WAYLAND_DISPLAY=%1 нет Wayland-композитора</source>
        <translation>pod WAYLAND_DISPLAY=%1 nie odpowiada żaden kompozytor Wayland</translation>
    </message>
    <message>
        <source>модуль платформы «%1» не загружается</source>
        <translation>nie można wczytać wtyczki platformy „%1”</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM не задан</source>
        <translation>nie ustawiono QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>нет дисплея, на котором показать окно: %1 (%2)</source>
        <translation>brak ekranu, na którym można pokazać okno: %1 (%2)</translation>
    </message>
    <message>
        <source>окно не показать: %1 (%2)</source>
        <translation>nie można pokazać okna: %1 (%2)</translation>
    </message>
    <message>
        <source>Крестики-нолики против компьютера, в одном окне.

      --help     показать эту справку и выйти
      --version  показать версию и выйти

Принимаются и параметры Qt, например -platform ИМЯ, -style СТИЛЬ, -reverse,
-geometry ШИРИНАxВЫСОТА+X+Y. Подробнее: man krestiki-noliki.
</source>
        <translation>Kółko i krzyżyk z komputerem, w jednym oknie.

      --help     wyświetlenie tego opisu i zakończenie
      --version  wyświetlenie informacji o wersji i zakończenie

Działają też opcje Qt, np. -platform NAZWA, -style STYL, -reverse,
-geometry SZEROKOŚĆxWYSOKOŚĆ+X+Y. Więcej: man krestiki-noliki.
</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Крестики-нолики developers
Лицензия MIT: &lt;https://opensource.org/licenses/MIT&gt;.
Это свободная программа: её можно изменять и распространять.
Нет НИКАКИХ ГАРАНТИЙ, насколько это допускает закон.
</source>
        <translation>Copyright (c) 2026 Twórcy gry Kółko i krzyżyk
Licencja MIT: &lt;https://opensource.org/licenses/MIT&gt;.
To jest wolne oprogramowanie: masz prawo je zmieniać i rozpowszechniać.
Autorzy nie dają ŻADNYCH GWARANCJI w granicach dozwolonych prawem.
</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 — не масштаб (нужно число больше нуля): окно в масштабе рабочего стола
</source>
        <translation>QT_SCALE_FACTOR=%1 to nie współczynnik skalowania (potrzebna liczba większa od zera): okno przyjmuje skalowanie pulpitu
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»
</source>
        <translation>nierozpoznana opcja „%1”
</translation>
    </message>
    <message>
        <source>Подробнее: %1 --help
</source>
        <translation>Napisz „%1 --help” dla uzyskania informacji.
</translation>
    </message>
    <message>
        <source>сеансовая шина D-Bus на %1 не отвечает: игра идёт без неё, без экранного диктора и настроек портала
</source>
        <translation>żadna magistrala sesji D-Bus nie odpowiada pod %1: gra działa bez niej, bez czytnika ekranu i bez ustawień portalu
</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Крестики-нолики</source>
        <translation>Kółko i krzyżyk</translation>
    </message>
    <message>
        <source>Клетка 1</source>
        <translation>Pole 1</translation>
    </message>
    <message>
        <source>Клетка 2</source>
        <translation>Pole 2</translation>
    </message>
    <message>
        <source>Клетка 3</source>
        <translation>Pole 3</translation>
    </message>
    <message>
        <source>Клетка 4</source>
        <translation>Pole 4</translation>
    </message>
    <message>
        <source>Клетка 5</source>
        <translation>Pole 5</translation>
    </message>
    <message>
        <source>Клетка 6</source>
        <translation>Pole 6</translation>
    </message>
    <message>
        <source>Клетка 7</source>
        <translation>Pole 7</translation>
    </message>
    <message>
        <source>Клетка 8</source>
        <translation>Pole 8</translation>
    </message>
    <message>
        <source>Клетка 9</source>
        <translation>Pole 9</translation>
    </message>
    <message>
        <source>&amp;Новая игра</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>Первый ход</source>
        <translation>Pierwszy ruch</translation>
    </message>
    <message>
        <source>Человек</source>
        <translation>Ty</translation>
    </message>
    <message>
        <source>Компьютер</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Человек:</source>
        <translation>Ty:</translation>
    </message>
    <message>
        <source>Компьютер:</source>
        <translation>Komputer:</translation>
    </message>
    <message>
        <source>Ничья:</source>
        <translation>Remisy:</translation>
    </message>
    <message>
        <source>пусто</source>
        <extracomment>what a screen reader says of an empty cell, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>puste</translation>
    </message>
    <message>
        <source>Новая игра, первый ход компьютера.</source>
        <translation>Nowa gra, zaczyna komputer.</translation>
    </message>
    <message>
        <source>Новая игра, первый ход ваш.</source>
        <translation>Nowa gra, zaczynasz.</translation>
    </message>
    <message>
        <source>!!! Ты выиграл :( !!!</source>
        <translation>!!! Przegrałem :( !!!</translation>
    </message>
    <message>
        <source>!!! КОМП выиграл :) !!!</source>
        <translation>!!! Wygrałem :) !!!</translation>
    </message>
    <message>
        <source>!!! НИЧЬЯ !!!</source>
        <translation>!!! REMIS !!!</translation>
    </message>
    <message>
        <source>Человек: %1</source>
        <extracomment>a score line: the games the person has won</extracomment>
        <translation>Ty: %1</translation>
    </message>
    <message>
        <source>Компьютер: %1</source>
        <extracomment>a score line: the games the computer has won</extracomment>
        <translation>Komputer: %1</translation>
    </message>
    <message>
        <source>Ничья: %1</source>
        <extracomment>a score line: the games drawn</extracomment>
        <translation>Remisy: %1</translation>
    </message>
    <message>
        <source>крестик</source>
        <extracomment>what a screen reader says of a cell that holds the person&apos;s &quot;X&quot;, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>krzyżyk</translation>
    </message>
    <message>
        <source>нолик</source>
        <extracomment>what a screen reader says of a cell that holds the computer&apos;s &quot;0&quot;, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>kółko</translation>
    </message>
    <message>
        <source>Вы заняли клетку %1.</source>
        <extracomment>the person&apos;s move, for a screen reader; %1 is the cell&apos;s number</extracomment>
        <translation>Zajmujesz pole %1.</translation>
    </message>
    <message>
        <source>Компьютер занял клетку %1.</source>
        <extracomment>the computer&apos;s move, said after the person&apos;s</extracomment>
        <translation>Komputer zajmuje pole %1.</translation>
    </message>
    <message>
        <source>Побед у вас %1, у компьютера %2, ничьих %3.</source>
        <extracomment>the score, for a screen reader: the person&apos;s wins, the computer&apos;s wins, the draws</extracomment>
        <translation>Ty %1, komputer %2, remisy %3.</translation>
    </message>
    <message>
        <source>Вы выиграли партию.</source>
        <extracomment>the result, for a screen reader, also the message box&apos;s name</extracomment>
        <translation>Wygrywasz tę partię.</translation>
    </message>
    <message>
        <source>Компьютер выиграл партию.</source>
        <translation>Komputer wygrywa partię.</translation>
    </message>
    <message>
        <source>Партия сыграна вничью.</source>
        <extracomment>the result, for a screen reader, also the message box&apos;s name</extracomment>
        <translation>Partia kończy się remisem.</translation>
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
Wersja %2

Licencja MIT
%3</translation>
    </message>
    <message>
        <source>%1, версия %2, лицензия MIT, %3</source>
        <extracomment>the About box to a screen reader, as one sentence: %1 the game&apos;s name as a reader says it, %2 its version, %3 the address of the licence&apos;s text</extracomment>
        <translation>%1, wersja %2, licencja MIT, %3</translation>
    </message>
</context>
</TS>

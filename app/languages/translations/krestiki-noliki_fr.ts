<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="ru">
<context>
    <name>HelpViewer</name>
    <message>
        <source>нет программы справки (yelp или khelpcenter), чтобы показать руководство: man krestiki-noliki
</source>
        <extracomment>said on stderr where F1 finds no help viewer; the programs&apos; names stay as they are</extracomment>
        <translation>aucun visualiseur d’aide (yelp ou khelpcenter) pour afficher le manuel&#xa0;: man krestiki-noliki
</translation>
    </message>
</context>
<context>
    <name>Project1</name>
    <message>
        <source>Крестики-нолики</source>
        <translation>Morpion</translation>
    </message>
    <message>
        <source>Крестики нолики</source>
        <extracomment>the game&apos;s name as a screen reader says it: without a hyphen or another sign that a reader would name as a word</extracomment>
        <translation>Morpion</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Использование: %1 [ПАРАМЕТР]...
</source>
        <translation>Utilisation&#xa0;: %1 [OPTION]...
</translation>
    </message>
    <message>
        <source>не заданы ни DISPLAY, ни WAYLAND_DISPLAY</source>
        <translation>ni DISPLAY ni WAYLAND_DISPLAY n’est défini</translation>
    </message>
    <message>
        <source>DISPLAY не задан</source>
        <translation>DISPLAY n’est pas défini</translation>
    </message>
    <message>
        <source>X-сервер на %1 не отвечает</source>
        <translation>aucun serveur X ne répond sur %1</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY не задан, и на wayland-0 нет Wayland-композитора</source>
        <translation>WAYLAND_DISPLAY n’est pas défini, et aucun compositeur Wayland ne répond sur wayland-0</translation>
    </message>
    <message>
        <source>на WAYLAND_DISPLAY=%1 нет Wayland-композитора</source>
        <translation>aucun compositeur Wayland ne répond sur WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <source>модуль платформы «%1» не загружается</source>
        <translation>impossible de charger le module de plateforme «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM не задан</source>
        <translation>QT_QPA_PLATFORM n’est pas défini</translation>
    </message>
    <message>
        <source>нет дисплея, на котором показать окно: %1 (%2)</source>
        <translation>aucun écran où afficher la fenêtre&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>окно не показать: %1 (%2)</source>
        <translation>impossible d’afficher la fenêtre&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Крестики-нолики против компьютера, в одном окне.

      --help     показать эту справку и выйти
      --version  показать версию и выйти

Принимаются и параметры Qt, например -platform ИМЯ, -style СТИЛЬ, -reverse,
-geometry ШИРИНАxВЫСОТА+X+Y. Подробнее: man krestiki-noliki.
</source>
        <translation>Morpion contre l’ordinateur, dans une seule fenêtre.

      --help     afficher l’aide et quitter
      --version  afficher des informations de version et quitter

Les options de Qt sont aussi acceptées, comme -platform NOM, -style STYLE,
-reverse, -geometry LARGEURxHAUTEUR+X+Y. Plus de détails&#xa0;: man krestiki-noliki.
</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Крестики-нолики developers
Лицензия MIT: &lt;https://opensource.org/licenses/MIT&gt;.
Это свободная программа: её можно изменять и распространять.
Нет НИКАКИХ ГАРАНТИЙ, насколько это допускает закон.
</source>
        <translation>Copyright (c) 2026 Les développeurs de Morpion
Licence MIT&#xa0;: &lt;https://opensource.org/licenses/MIT&gt;.
Ceci est un logiciel libre&#xa0;: vous pouvez le modifier et le redistribuer.
Il n’y a AUCUNE GARANTIE, dans les limites permises par la loi.
</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 — не масштаб (нужно число больше нуля): окно в масштабе рабочего стола
</source>
        <translation>QT_SCALE_FACTOR=%1 n’est pas un facteur d’échelle (il faut un nombre supérieur à zéro)&#xa0;: la fenêtre prend celui du bureau
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»
</source>
        <translation>option non reconnue «&#xa0;%1&#xa0;»
</translation>
    </message>
    <message>
        <source>Подробнее: %1 --help
</source>
        <translation>Saisissez «&#xa0;%1 --help&#xa0;» pour plus d’informations.
</translation>
    </message>
    <message>
        <source>сеансовая шина D-Bus на %1 не отвечает: игра идёт без неё, без экранного диктора и настроек портала
</source>
        <translation>aucun bus de session D-Bus ne répond sur %1&#xa0;: le jeu se passe de lui, sans lecteur d’écran ni réglages du portail
</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Крестики-нолики</source>
        <translation>Morpion</translation>
    </message>
    <message>
        <source>Клетка 1</source>
        <translation>Case 1</translation>
    </message>
    <message>
        <source>Клетка 2</source>
        <translation>Case 2</translation>
    </message>
    <message>
        <source>Клетка 3</source>
        <translation>Case 3</translation>
    </message>
    <message>
        <source>Клетка 4</source>
        <translation>Case 4</translation>
    </message>
    <message>
        <source>Клетка 5</source>
        <translation>Case 5</translation>
    </message>
    <message>
        <source>Клетка 6</source>
        <translation>Case 6</translation>
    </message>
    <message>
        <source>Клетка 7</source>
        <translation>Case 7</translation>
    </message>
    <message>
        <source>Клетка 8</source>
        <translation>Case 8</translation>
    </message>
    <message>
        <source>Клетка 9</source>
        <translation>Case 9</translation>
    </message>
    <message>
        <source>&amp;Новая игра</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>Первый ход</source>
        <translation>Qui commence&#xa0;?</translation>
    </message>
    <message>
        <source>Человек</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Компьютер</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Человек:</source>
        <translation>Vous&#xa0;:</translation>
    </message>
    <message>
        <source>Компьютер:</source>
        <translation>Ordinateur&#xa0;:</translation>
    </message>
    <message>
        <source>Ничья:</source>
        <translation>Nuls&#xa0;:</translation>
    </message>
    <message>
        <source>пусто</source>
        <extracomment>what a screen reader says of an empty cell, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>Новая игра, первый ход компьютера.</source>
        <translation>Nouvelle partie, l’ordinateur commence.</translation>
    </message>
    <message>
        <source>Новая игра, первый ход ваш.</source>
        <translation>Nouvelle partie, vous commencez.</translation>
    </message>
    <message>
        <source>!!! Ты выиграл :( !!!</source>
        <translation>!!! Vous m’avez battu :(&#x202f;!!!</translation>
    </message>
    <message>
        <source>!!! КОМП выиграл :) !!!</source>
        <translation>!!! J’ai gagné :)&#x202f;!!!</translation>
    </message>
    <message>
        <source>!!! НИЧЬЯ !!!</source>
        <translation>!!! MATCH NUL&#x202f;!!!</translation>
    </message>
    <message>
        <source>Человек: %1</source>
        <extracomment>a score line: the games the person has won</extracomment>
        <translation>Vous&#xa0;: %1</translation>
    </message>
    <message>
        <source>Компьютер: %1</source>
        <extracomment>a score line: the games the computer has won</extracomment>
        <translation>Ordinateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ничья: %1</source>
        <extracomment>a score line: the games drawn</extracomment>
        <translation>Nuls&#xa0;: %1</translation>
    </message>
    <message>
        <source>крестик</source>
        <extracomment>what a screen reader says of a cell that holds the person&apos;s &quot;X&quot;, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>croix</translation>
    </message>
    <message>
        <source>нолик</source>
        <extracomment>what a screen reader says of a cell that holds the computer&apos;s &quot;0&quot;, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>rond</translation>
    </message>
    <message>
        <source>Вы заняли клетку %1.</source>
        <extracomment>the person&apos;s move, for a screen reader; %1 is the cell&apos;s number</extracomment>
        <translation>Vous avez pris la case %1.</translation>
    </message>
    <message>
        <source>Компьютер занял клетку %1.</source>
        <extracomment>the computer&apos;s move, said after the person&apos;s</extracomment>
        <translation>L’ordinateur a pris la case %1.</translation>
    </message>
    <message>
        <source>Побед у вас %1, у компьютера %2, ничьих %3.</source>
        <extracomment>the score, for a screen reader: the person&apos;s wins, the computer&apos;s wins, the draws</extracomment>
        <translation>Vous %1, l’ordinateur %2, matchs nuls %3.</translation>
    </message>
    <message>
        <source>Вы выиграли партию.</source>
        <extracomment>the result, for a screen reader, also the message box&apos;s name</extracomment>
        <translation>Vous avez gagné la partie.</translation>
    </message>
    <message>
        <source>Компьютер выиграл партию.</source>
        <translation>L’ordinateur a gagné la partie.</translation>
    </message>
    <message>
        <source>Партия сыграна вничью.</source>
        <extracomment>the result, for a screen reader, also the message box&apos;s name</extracomment>
        <translation>La partie se termine par un match nul.</translation>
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

Licence MIT
%3</translation>
    </message>
    <message>
        <source>%1, версия %2, лицензия MIT, %3</source>
        <extracomment>the About box to a screen reader, as one sentence: %1 the game&apos;s name as a reader says it, %2 its version, %3 the address of the licence&apos;s text</extracomment>
        <translation>%1, version %2, licence MIT, %3</translation>
    </message>
</context>
</TS>

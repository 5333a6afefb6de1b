<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="ru">
<context>
    <name>HelpViewer</name>
    <message>
        <source>нет программы справки (yelp или khelpcenter), чтобы показать руководство: man krestiki-noliki
</source>
        <extracomment>said on stderr where F1 finds no help viewer; the programs&apos; names stay as they are</extracomment>
        <translation>немає програми довідки (yelp або khelpcenter), щоб показати посібник: man krestiki-noliki
</translation>
    </message>
</context>
<context>
    <name>Project1</name>
    <message>
        <source>Крестики-нолики</source>
        <translation>Хрестики-нулики</translation>
    </message>
    <message>
        <source>Крестики нолики</source>
        <extracomment>the game&apos;s name as a screen reader says it: without a hyphen or another sign that a reader would name as a word</extracomment>
        <translation>Хрестики нулики</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Использование: %1 [ПАРАМЕТР]...
</source>
        <translation>Використання: %1 [ПАРАМЕТР]...
</translation>
    </message>
    <message>
        <source>не заданы ни DISPLAY, ни WAYLAND_DISPLAY</source>
        <translation>не задано ні DISPLAY, ні WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>DISPLAY не задан</source>
        <translation>DISPLAY не задано</translation>
    </message>
    <message>
        <source>X-сервер на %1 не отвечает</source>
        <translation>X-сервер на %1 не відповідає</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY не задан, и на wayland-0 нет Wayland-композитора</source>
        <translation>WAYLAND_DISPLAY не задано, і на wayland-0 немає Wayland-композитора</translation>
    </message>
    <message>
        <source>на WAYLAND_DISPLAY=%1 нет Wayland-композитора</source>
        <translation>на WAYLAND_DISPLAY=%1 немає Wayland-композитора</translation>
    </message>
    <message>
        <source>модуль платформы «%1» не загружается</source>
        <translation>модуль платформи «%1» не завантажується</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM не задан</source>
        <translation>QT_QPA_PLATFORM не задано</translation>
    </message>
    <message>
        <source>нет дисплея, на котором показать окно: %1 (%2)</source>
        <translation>немає дисплея, на якому показати вікно: %1 (%2)</translation>
    </message>
    <message>
        <source>окно не показать: %1 (%2)</source>
        <translation>не вдалося показати вікно: %1 (%2)</translation>
    </message>
    <message>
        <source>Крестики-нолики против компьютера, в одном окне.

      --help     показать эту справку и выйти
      --version  показать версию и выйти

Принимаются и параметры Qt, например -platform ИМЯ, -style СТИЛЬ, -reverse,
-geometry ШИРИНАxВЫСОТА+X+Y. Подробнее: man krestiki-noliki.
</source>
        <translation>Хрестики-нулики проти комп’ютера, в одному вікні.

      --help     вивести цю довідку та вийти
      --version  вивести інформацію про версію та вийти

Приймаються й параметри Qt, наприклад -platform НАЗВА, -style СТИЛЬ, -reverse,
-geometry ШИРИНАxВИСОТА+X+Y. Докладніше: man krestiki-noliki.
</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Крестики-нолики developers
Лицензия MIT: &lt;https://opensource.org/licenses/MIT&gt;.
Это свободная программа: её можно изменять и распространять.
Нет НИКАКИХ ГАРАНТИЙ, насколько это допускает закон.
</source>
        <translation>Copyright (c) 2026 Розробники гри «Хрестики-нулики»
Ліцензія MIT: &lt;https://opensource.org/licenses/MIT&gt;.
Це вільне програмне забезпечення: ви можете вільно змінювати і поширювати його.
НЕМАЄ ЖОДНИХ ГАРАНТІЙ, наскільки це дозволяє закон.
</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 — не масштаб (нужно число больше нуля): окно в масштабе рабочего стола
</source>
        <translation>QT_SCALE_FACTOR=%1 — не масштаб (потрібне число, більше за нуль): вікно в масштабі робочого столу
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»
</source>
        <translation>невідомий параметр «%1»
</translation>
    </message>
    <message>
        <source>Подробнее: %1 --help
</source>
        <translation>Спробуйте «%1 --help» для одержання додаткової інформації.
</translation>
    </message>
    <message>
        <source>сеансовая шина D-Bus на %1 не отвечает: игра идёт без неё, без экранного диктора и настроек портала
</source>
        <translation>сеансова шина D-Bus на %1 не відповідає: гра йде без неї, без екранного диктора й налаштувань порталу
</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Крестики-нолики</source>
        <translation>Хрестики-нулики</translation>
    </message>
    <message>
        <source>Клетка 1</source>
        <translation>Клітинка 1</translation>
    </message>
    <message>
        <source>Клетка 2</source>
        <translation>Клітинка 2</translation>
    </message>
    <message>
        <source>Клетка 3</source>
        <translation>Клітинка 3</translation>
    </message>
    <message>
        <source>Клетка 4</source>
        <translation>Клітинка 4</translation>
    </message>
    <message>
        <source>Клетка 5</source>
        <translation>Клітинка 5</translation>
    </message>
    <message>
        <source>Клетка 6</source>
        <translation>Клітинка 6</translation>
    </message>
    <message>
        <source>Клетка 7</source>
        <translation>Клітинка 7</translation>
    </message>
    <message>
        <source>Клетка 8</source>
        <translation>Клітинка 8</translation>
    </message>
    <message>
        <source>Клетка 9</source>
        <translation>Клітинка 9</translation>
    </message>
    <message>
        <source>&amp;Новая игра</source>
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <source>Первый ход</source>
        <translation>Перший хід</translation>
    </message>
    <message>
        <source>Человек</source>
        <translation>Ви</translation>
    </message>
    <message>
        <source>Компьютер</source>
        <translation>Комп’ютер</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Рахунок</translation>
    </message>
    <message>
        <source>Человек:</source>
        <translation>Ви:</translation>
    </message>
    <message>
        <source>Компьютер:</source>
        <translation>Комп’ютер:</translation>
    </message>
    <message>
        <source>Ничья:</source>
        <translation>Нічиї:</translation>
    </message>
    <message>
        <source>пусто</source>
        <extracomment>what a screen reader says of an empty cell, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>порожня</translation>
    </message>
    <message>
        <source>Новая игра, первый ход компьютера.</source>
        <translation>Нова гра, перший хід комп’ютера.</translation>
    </message>
    <message>
        <source>Новая игра, первый ход ваш.</source>
        <translation>Нова гра, перший хід ваш.</translation>
    </message>
    <message>
        <source>!!! Ты выиграл :( !!!</source>
        <translation>!!! Ви мене перемогли :( !!!</translation>
    </message>
    <message>
        <source>!!! КОМП выиграл :) !!!</source>
        <translation>!!! Я виграв :) !!!</translation>
    </message>
    <message>
        <source>!!! НИЧЬЯ !!!</source>
        <translation>!!! НІЧИЯ !!!</translation>
    </message>
    <message>
        <source>Человек: %1</source>
        <extracomment>a score line: the games the person has won</extracomment>
        <translation>Ви: %1</translation>
    </message>
    <message>
        <source>Компьютер: %1</source>
        <extracomment>a score line: the games the computer has won</extracomment>
        <translation>Комп’ютер: %1</translation>
    </message>
    <message>
        <source>Ничья: %1</source>
        <extracomment>a score line: the games drawn</extracomment>
        <translation>Нічиї: %1</translation>
    </message>
    <message>
        <source>крестик</source>
        <extracomment>what a screen reader says of a cell that holds the person&apos;s &quot;X&quot;, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>хрестик</translation>
    </message>
    <message>
        <source>нолик</source>
        <extracomment>what a screen reader says of a cell that holds the computer&apos;s &quot;0&quot;, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>нулик</translation>
    </message>
    <message>
        <source>Вы заняли клетку %1.</source>
        <extracomment>the person&apos;s move, for a screen reader; %1 is the cell&apos;s number</extracomment>
        <translation>Ви зайняли клітинку %1.</translation>
    </message>
    <message>
        <source>Компьютер занял клетку %1.</source>
        <extracomment>the computer&apos;s move, said after the person&apos;s</extracomment>
        <translation>Комп’ютер зайняв клітинку %1.</translation>
    </message>
    <message>
        <source>Побед у вас %1, у компьютера %2, ничьих %3.</source>
        <extracomment>the score, for a screen reader: the person&apos;s wins, the computer&apos;s wins, the draws</extracomment>
        <translation>Ви %1, комп’ютер %2, нічиї %3.</translation>
    </message>
    <message>
        <source>Вы выиграли партию.</source>
        <extracomment>the result, for a screen reader, also the message box&apos;s name</extracomment>
        <translation>Ви виграли партію.</translation>
    </message>
    <message>
        <source>Компьютер выиграл партию.</source>
        <translation>Комп’ютер виграв партію.</translation>
    </message>
    <message>
        <source>Партия сыграна вничью.</source>
        <extracomment>the result, for a screen reader, also the message box&apos;s name</extracomment>
        <translation>Партія закінчилася внічию.</translation>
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
Версія %2

Ліцензія MIT
%3</translation>
    </message>
    <message>
        <source>%1, версия %2, лицензия MIT, %3</source>
        <extracomment>the About box to a screen reader, as one sentence: %1 the game&apos;s name as a reader says it, %2 its version, %3 the address of the licence&apos;s text</extracomment>
        <translation>%1, версія %2, ліцензія MIT, %3</translation>
    </message>
</context>
</TS>

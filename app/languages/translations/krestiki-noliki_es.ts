<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru">
<context>
    <name>HelpViewer</name>
    <message>
        <source>нет программы справки (yelp или khelpcenter), чтобы показать руководство: man krestiki-noliki
</source>
        <extracomment>said on stderr where F1 finds no help viewer; the programs&apos; names stay as they are</extracomment>
        <translation>no hay ningún visor de ayuda (yelp o khelpcenter) para mostrar el manual: man krestiki-noliki
</translation>
    </message>
</context>
<context>
    <name>Project1</name>
    <message>
        <source>Крестики-нолики</source>
        <translation>Tres en raya</translation>
    </message>
    <message>
        <source>Крестики нолики</source>
        <extracomment>the game&apos;s name as a screen reader says it: without a hyphen or another sign that a reader would name as a word</extracomment>
        <translation>Tres en raya</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Использование: %1 [ПАРАМЕТР]...
</source>
        <translation>Modo de empleo: %1 [OPCIÓN]...
</translation>
    </message>
    <message>
        <source>не заданы ни DISPLAY, ни WAYLAND_DISPLAY</source>
        <translation>no están definidas ni DISPLAY ni WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>DISPLAY не задан</source>
        <translation>DISPLAY no está definida</translation>
    </message>
    <message>
        <source>X-сервер на %1 не отвечает</source>
        <translation>ningún servidor X responde en %1</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY не задан, и на wayland-0 нет Wayland-композитора</source>
        <translation>WAYLAND_DISPLAY no está definida y ningún compositor Wayland responde en wayland-0</translation>
    </message>
    <message>
        <source>на WAYLAND_DISPLAY=%1 нет Wayland-композитора</source>
        <translation>ningún compositor Wayland responde en WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <source>модуль платформы «%1» не загружается</source>
        <translation>no se puede cargar el módulo de plataforma «%1»</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM не задан</source>
        <translation>QT_QPA_PLATFORM no está definida</translation>
    </message>
    <message>
        <source>нет дисплея, на котором показать окно: %1 (%2)</source>
        <translation>no hay ninguna pantalla donde mostrar la ventana: %1 (%2)</translation>
    </message>
    <message>
        <source>окно не показать: %1 (%2)</source>
        <translation>no se puede mostrar la ventana: %1 (%2)</translation>
    </message>
    <message>
        <source>Крестики-нолики против компьютера, в одном окне.

      --help     показать эту справку и выйти
      --version  показать версию и выйти

Принимаются и параметры Qt, например -platform ИМЯ, -style СТИЛЬ, -reverse,
-geometry ШИРИНАxВЫСОТА+X+Y. Подробнее: man krestiki-noliki.
</source>
        <translation>Tres en raya contra el ordenador, en una sola ventana.

      --help     muestra esta ayuda y finaliza
      --version  informa de la versión y finaliza

También se aceptan las opciones de Qt, como -platform NOMBRE, -style ESTILO,
-reverse, -geometry ANCHOxALTO+X+Y. Más información: man krestiki-noliki.
</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Крестики-нолики developers
Лицензия MIT: &lt;https://opensource.org/licenses/MIT&gt;.
Это свободная программа: её можно изменять и распространять.
Нет НИКАКИХ ГАРАНТИЙ, насколько это допускает закон.
</source>
        <translation>Copyright (c) 2026 Los desarrolladores de Tres en raya
Licencia MIT: &lt;https://opensource.org/licenses/MIT&gt;.
Esto es software libre: eres libre de cambiarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, hasta donde permite la ley.
</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 — не масштаб (нужно число больше нуля): окно в масштабе рабочего стола
</source>
        <translation>QT_SCALE_FACTOR=%1 no es un factor de escala (hace falta un número mayor que cero): la ventana usa el del escritorio
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»
</source>
        <translation>opción no reconocida «%1»
</translation>
    </message>
    <message>
        <source>Подробнее: %1 --help
</source>
        <translation>Prueba «%1 --help» para más información.
</translation>
    </message>
    <message>
        <source>сеансовая шина D-Bus на %1 не отвечает: игра идёт без неё, без экранного диктора и настроек портала
</source>
        <translation>ningún bus de sesión D-Bus responde en %1: el juego sigue sin él, sin lector de pantalla ni ajustes del portal
</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Крестики-нолики</source>
        <translation>Tres en raya</translation>
    </message>
    <message>
        <source>Клетка 1</source>
        <translation>Casilla 1</translation>
    </message>
    <message>
        <source>Клетка 2</source>
        <translation>Casilla 2</translation>
    </message>
    <message>
        <source>Клетка 3</source>
        <translation>Casilla 3</translation>
    </message>
    <message>
        <source>Клетка 4</source>
        <translation>Casilla 4</translation>
    </message>
    <message>
        <source>Клетка 5</source>
        <translation>Casilla 5</translation>
    </message>
    <message>
        <source>Клетка 6</source>
        <translation>Casilla 6</translation>
    </message>
    <message>
        <source>Клетка 7</source>
        <translation>Casilla 7</translation>
    </message>
    <message>
        <source>Клетка 8</source>
        <translation>Casilla 8</translation>
    </message>
    <message>
        <source>Клетка 9</source>
        <translation>Casilla 9</translation>
    </message>
    <message>
        <source>&amp;Новая игра</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>Первый ход</source>
        <translation>Primer turno</translation>
    </message>
    <message>
        <source>Человек</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>Компьютер</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Человек:</source>
        <translation>Tú:</translation>
    </message>
    <message>
        <source>Компьютер:</source>
        <translation>Ordenador:</translation>
    </message>
    <message>
        <source>Ничья:</source>
        <translation>Empates:</translation>
    </message>
    <message>
        <source>пусто</source>
        <extracomment>what a screen reader says of an empty cell, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Новая игра, первый ход компьютера.</source>
        <translation>Nueva partida, empieza el ordenador.</translation>
    </message>
    <message>
        <source>Новая игра, первый ход ваш.</source>
        <translation>Nueva partida, empiezas tú.</translation>
    </message>
    <message>
        <source>!!! Ты выиграл :( !!!</source>
        <translation>¡¡¡Me has ganado :(!!!</translation>
    </message>
    <message>
        <source>!!! КОМП выиграл :) !!!</source>
        <translation>¡¡¡Te he ganado :)!!!</translation>
    </message>
    <message>
        <source>!!! НИЧЬЯ !!!</source>
        <translation>¡¡¡EMPATE!!!</translation>
    </message>
    <message>
        <source>Человек: %1</source>
        <extracomment>a score line: the games the person has won</extracomment>
        <translation>Tú: %1</translation>
    </message>
    <message>
        <source>Компьютер: %1</source>
        <extracomment>a score line: the games the computer has won</extracomment>
        <translation>Ordenador: %1</translation>
    </message>
    <message>
        <source>Ничья: %1</source>
        <extracomment>a score line: the games drawn</extracomment>
        <translation>Empates: %1</translation>
    </message>
    <message>
        <source>крестик</source>
        <extracomment>what a screen reader says of a cell that holds the person&apos;s &quot;X&quot;, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>cruz</translation>
    </message>
    <message>
        <source>нолик</source>
        <extracomment>what a screen reader says of a cell that holds the computer&apos;s &quot;0&quot;, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>círculo</translation>
    </message>
    <message>
        <source>Вы заняли клетку %1.</source>
        <extracomment>the person&apos;s move, for a screen reader; %1 is the cell&apos;s number</extracomment>
        <translation>Has marcado la casilla %1.</translation>
    </message>
    <message>
        <source>Компьютер занял клетку %1.</source>
        <extracomment>the computer&apos;s move, said after the person&apos;s</extracomment>
        <translation>El ordenador ha marcado la casilla %1.</translation>
    </message>
    <message>
        <source>Побед у вас %1, у компьютера %2, ничьих %3.</source>
        <extracomment>the score, for a screen reader: the person&apos;s wins, the computer&apos;s wins, the draws</extracomment>
        <translation>Tú %1, el ordenador %2, empates %3.</translation>
    </message>
    <message>
        <source>Вы выиграли партию.</source>
        <extracomment>the result, for a screen reader, also the message box&apos;s name</extracomment>
        <translation>Has ganado la partida.</translation>
    </message>
    <message>
        <source>Компьютер выиграл партию.</source>
        <translation>El ordenador ha ganado la partida.</translation>
    </message>
    <message>
        <source>Партия сыграна вничью.</source>
        <extracomment>the result, for a screen reader, also the message box&apos;s name</extracomment>
        <translation>La partida ha terminado en empate.</translation>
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
Versión %2

Licencia MIT
%3</translation>
    </message>
    <message>
        <source>%1, версия %2, лицензия MIT, %3</source>
        <extracomment>the About box to a screen reader, as one sentence: %1 the game&apos;s name as a reader says it, %2 its version, %3 the address of the licence&apos;s text</extracomment>
        <translation>%1, versión %2, licencia MIT, %3</translation>
    </message>
</context>
</TS>

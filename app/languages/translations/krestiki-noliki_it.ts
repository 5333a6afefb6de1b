<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="ru">
<context>
    <name>HelpViewer</name>
    <message>
        <source>нет программы справки (yelp или khelpcenter), чтобы показать руководство: man krestiki-noliki
</source>
        <extracomment>said on stderr where F1 finds no help viewer; the programs&apos; names stay as they are</extracomment>
        <translation>nessun visualizzatore della guida (yelp o khelpcenter) per mostrare il manuale: man krestiki-noliki
</translation>
    </message>
</context>
<context>
    <name>Project1</name>
    <message>
        <source>Крестики-нолики</source>
        <translation>Tris</translation>
    </message>
    <message>
        <source>Крестики нолики</source>
        <extracomment>the game&apos;s name as a screen reader says it: without a hyphen or another sign that a reader would name as a word</extracomment>
        <translation>Tris</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Использование: %1 [ПАРАМЕТР]...
</source>
        <translation>Uso: %1 [OPZIONE]...
</translation>
    </message>
    <message>
        <source>не заданы ни DISPLAY, ни WAYLAND_DISPLAY</source>
        <translation>né DISPLAY né WAYLAND_DISPLAY sono impostate</translation>
    </message>
    <message>
        <source>DISPLAY не задан</source>
        <translation>DISPLAY non è impostata</translation>
    </message>
    <message>
        <source>X-сервер на %1 не отвечает</source>
        <translation>nessun server X risponde su %1</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY не задан, и на wayland-0 нет Wayland-композитора</source>
        <translation>WAYLAND_DISPLAY non è impostata e nessun compositor Wayland risponde su wayland-0</translation>
    </message>
    <message>
        <source>на WAYLAND_DISPLAY=%1 нет Wayland-композитора</source>
        <translation>nessun compositor Wayland risponde su WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <source>модуль платформы «%1» не загружается</source>
        <translation>impossibile caricare il plugin di piattaforma «%1»</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM не задан</source>
        <translation>QT_QPA_PLATFORM non è impostata</translation>
    </message>
    <message>
        <source>нет дисплея, на котором показать окно: %1 (%2)</source>
        <translation>nessuno schermo su cui mostrare la finestra: %1 (%2)</translation>
    </message>
    <message>
        <source>окно не показать: %1 (%2)</source>
        <translation>impossibile mostrare la finestra: %1 (%2)</translation>
    </message>
    <message>
        <source>Крестики-нолики против компьютера, в одном окне.

      --help     показать эту справку и выйти
      --version  показать версию и выйти

Принимаются и параметры Qt, например -platform ИМЯ, -style СТИЛЬ, -reverse,
-geometry ШИРИНАxВЫСОТА+X+Y. Подробнее: man krestiki-noliki.
</source>
        <translation>Tris contro il computer, in una sola finestra.

      --help     mostra questo aiuto ed esce
      --version  mostra le informazioni sulla versione ed esce

Sono accettate anche le opzioni di Qt, come -platform NOME, -style STILE,
-reverse, -geometry LARGHEZZAxALTEZZA+X+Y. Dettagli: man krestiki-noliki.
</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Крестики-нолики developers
Лицензия MIT: &lt;https://opensource.org/licenses/MIT&gt;.
Это свободная программа: её можно изменять и распространять.
Нет НИКАКИХ ГАРАНТИЙ, насколько это допускает закон.
</source>
        <translation>Copyright (c) 2026 Gli sviluppatori di Tris
Licenza MIT: &lt;https://opensource.org/licenses/MIT&gt;.
Questo è software libero: sei libero di modificarlo e ridistribuirlo.
NON c’è ALCUNA GARANZIA, nei limiti permessi dalla legge.
</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 — не масштаб (нужно число больше нуля): окно в масштабе рабочего стола
</source>
        <translation>QT_SCALE_FACTOR=%1 non è un fattore di scala (serve un numero maggiore di zero): la finestra usa quello del desktop
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»
</source>
        <translation>opzione non riconosciuta «%1»
</translation>
    </message>
    <message>
        <source>Подробнее: %1 --help
</source>
        <translation>Usa «%1 --help» per ulteriori informazioni.
</translation>
    </message>
    <message>
        <source>сеансовая шина D-Bus на %1 не отвечает: игра идёт без неё, без экранного диктора и настроек портала
</source>
        <translation>nessun bus di sessione D-Bus risponde su %1: il gioco prosegue senza, privo del lettore di schermo e delle impostazioni del portale
</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Крестики-нолики</source>
        <translation>Tris</translation>
    </message>
    <message>
        <source>Клетка 1</source>
        <translation>Casella 1</translation>
    </message>
    <message>
        <source>Клетка 2</source>
        <translation>Casella 2</translation>
    </message>
    <message>
        <source>Клетка 3</source>
        <translation>Casella 3</translation>
    </message>
    <message>
        <source>Клетка 4</source>
        <translation>Casella 4</translation>
    </message>
    <message>
        <source>Клетка 5</source>
        <translation>Casella 5</translation>
    </message>
    <message>
        <source>Клетка 6</source>
        <translation>Casella 6</translation>
    </message>
    <message>
        <source>Клетка 7</source>
        <translation>Casella 7</translation>
    </message>
    <message>
        <source>Клетка 8</source>
        <translation>Casella 8</translation>
    </message>
    <message>
        <source>Клетка 9</source>
        <translation>Casella 9</translation>
    </message>
    <message>
        <source>&amp;Новая игра</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>Первый ход</source>
        <translation>Prima mossa</translation>
    </message>
    <message>
        <source>Человек</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Компьютер</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Человек:</source>
        <translation>Tu:</translation>
    </message>
    <message>
        <source>Компьютер:</source>
        <translation>Computer:</translation>
    </message>
    <message>
        <source>Ничья:</source>
        <translation>Pareggi:</translation>
    </message>
    <message>
        <source>пусто</source>
        <extracomment>what a screen reader says of an empty cell, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>vuota</translation>
    </message>
    <message>
        <source>Новая игра, первый ход компьютера.</source>
        <translation>Nuova partita, inizia il computer.</translation>
    </message>
    <message>
        <source>Новая игра, первый ход ваш.</source>
        <translation>Nuova partita, inizi tu.</translation>
    </message>
    <message>
        <source>!!! Ты выиграл :( !!!</source>
        <translation>!!! Mi hai battuto :( !!!</translation>
    </message>
    <message>
        <source>!!! КОМП выиграл :) !!!</source>
        <translation>!!! Ho vinto io :) !!!</translation>
    </message>
    <message>
        <source>!!! НИЧЬЯ !!!</source>
        <translation>!!! PAREGGIO !!!</translation>
    </message>
    <message>
        <source>Человек: %1</source>
        <extracomment>a score line: the games the person has won</extracomment>
        <translation>Tu: %1</translation>
    </message>
    <message>
        <source>Компьютер: %1</source>
        <extracomment>a score line: the games the computer has won</extracomment>
        <translation>Computer: %1</translation>
    </message>
    <message>
        <source>Ничья: %1</source>
        <extracomment>a score line: the games drawn</extracomment>
        <translation>Pareggi: %1</translation>
    </message>
    <message>
        <source>крестик</source>
        <extracomment>what a screen reader says of a cell that holds the person&apos;s &quot;X&quot;, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>croce</translation>
    </message>
    <message>
        <source>нолик</source>
        <extracomment>what a screen reader says of a cell that holds the computer&apos;s &quot;0&quot;, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>cerchio</translation>
    </message>
    <message>
        <source>Вы заняли клетку %1.</source>
        <extracomment>the person&apos;s move, for a screen reader; %1 is the cell&apos;s number</extracomment>
        <translation>Hai preso la casella %1.</translation>
    </message>
    <message>
        <source>Компьютер занял клетку %1.</source>
        <extracomment>the computer&apos;s move, said after the person&apos;s</extracomment>
        <translation>Il computer ha preso la casella %1.</translation>
    </message>
    <message>
        <source>Побед у вас %1, у компьютера %2, ничьих %3.</source>
        <extracomment>the score, for a screen reader: the person&apos;s wins, the computer&apos;s wins, the draws</extracomment>
        <translation>Tu %1, il computer %2, pareggi %3.</translation>
    </message>
    <message>
        <source>Вы выиграли партию.</source>
        <extracomment>the result, for a screen reader, also the message box&apos;s name</extracomment>
        <translation>Hai vinto la partita.</translation>
    </message>
    <message>
        <source>Компьютер выиграл партию.</source>
        <translation>Il computer ha vinto la partita.</translation>
    </message>
    <message>
        <source>Партия сыграна вничью.</source>
        <extracomment>the result, for a screen reader, also the message box&apos;s name</extracomment>
        <translation>La partita è finita in pareggio.</translation>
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
Versione %2

Licenza MIT
%3</translation>
    </message>
    <message>
        <source>%1, версия %2, лицензия MIT, %3</source>
        <extracomment>the About box to a screen reader, as one sentence: %1 the game&apos;s name as a reader says it, %2 its version, %3 the address of the licence&apos;s text</extracomment>
        <translation>%1, versione %2, licenza MIT, %3</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ru">
<context>
    <name>HelpViewer</name>
    <message>
        <source>нет программы справки (yelp или khelpcenter), чтобы показать руководство: man krestiki-noliki
</source>
        <extracomment>said on stderr where F1 finds no help viewer; the programs&apos; names stay as they are</extracomment>
        <translation>nenhum visualizador de ajuda (yelp ou khelpcenter) para mostrar o manual: man krestiki-noliki
</translation>
    </message>
</context>
<context>
    <name>Project1</name>
    <message>
        <source>Крестики-нолики</source>
        <translation>Jogo da velha</translation>
    </message>
    <message>
        <source>Крестики нолики</source>
        <extracomment>the game&apos;s name as a screen reader says it: without a hyphen or another sign that a reader would name as a word</extracomment>
        <translation>Jogo da velha</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Использование: %1 [ПАРАМЕТР]...
</source>
        <translation>Uso: %1 [OPÇÃO]...
</translation>
    </message>
    <message>
        <source>не заданы ни DISPLAY, ни WAYLAND_DISPLAY</source>
        <translation>nem DISPLAY nem WAYLAND_DISPLAY estão definidas</translation>
    </message>
    <message>
        <source>DISPLAY не задан</source>
        <translation>DISPLAY não está definida</translation>
    </message>
    <message>
        <source>X-сервер на %1 не отвечает</source>
        <translation>nenhum servidor X responde em %1</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY не задан, и на wayland-0 нет Wayland-композитора</source>
        <translation>WAYLAND_DISPLAY não está definida, e nenhum compositor Wayland responde em wayland-0</translation>
    </message>
    <message>
        <source>на WAYLAND_DISPLAY=%1 нет Wayland-композитора</source>
        <translation>nenhum compositor Wayland responde em WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <source>модуль платформы «%1» не загружается</source>
        <translation>não foi possível carregar o plugin de plataforma “%1”</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM не задан</source>
        <translation>QT_QPA_PLATFORM não está definida</translation>
    </message>
    <message>
        <source>нет дисплея, на котором показать окно: %1 (%2)</source>
        <translation>nenhuma tela onde mostrar a janela: %1 (%2)</translation>
    </message>
    <message>
        <source>окно не показать: %1 (%2)</source>
        <translation>não foi possível mostrar a janela: %1 (%2)</translation>
    </message>
    <message>
        <source>Крестики-нолики против компьютера, в одном окне.

      --help     показать эту справку и выйти
      --version  показать версию и выйти

Принимаются и параметры Qt, например -platform ИМЯ, -style СТИЛЬ, -reverse,
-geometry ШИРИНАxВЫСОТА+X+Y. Подробнее: man krestiki-noliki.
</source>
        <translation>Jogo da velha contra o computador, em uma só janela.

      --help     mostra esta ajuda e sai
      --version  informa a versão e sai

As opções do Qt também são aceitas, como -platform NOME, -style ESTILO,
-reverse, -geometry LARGURAxALTURA+X+Y. Mais informações: man krestiki-noliki.
</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Крестики-нолики developers
Лицензия MIT: &lt;https://opensource.org/licenses/MIT&gt;.
Это свободная программа: её можно изменять и распространять.
Нет НИКАКИХ ГАРАНТИЙ, насколько это допускает закон.
</source>
        <translation>Copyright (c) 2026 Os desenvolvedores do Jogo da velha
Licença MIT: &lt;https://opensource.org/licenses/MIT&gt;.
Este é um software livre: você é livre para alterá-lo e redistribuí-lo.
NÃO HÁ QUALQUER GARANTIA, na máxima extensão permitida em lei.
</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 — не масштаб (нужно число больше нуля): окно в масштабе рабочего стола
</source>
        <translation>QT_SCALE_FACTOR=%1 não é um fator de escala (é preciso um número maior que zero): a janela usa o da área de trabalho
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»
</source>
        <translation>opção não reconhecida “%1”
</translation>
    </message>
    <message>
        <source>Подробнее: %1 --help
</source>
        <translation>Tente “%1 --help” para mais informações.
</translation>
    </message>
    <message>
        <source>сеансовая шина D-Bus на %1 не отвечает: игра идёт без неё, без экранного диктора и настроек портала
</source>
        <translation>nenhum barramento de sessão D-Bus responde em %1: o jogo segue sem ele, sem leitor de tela nem configurações do portal
</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Крестики-нолики</source>
        <translation>Jogo da velha</translation>
    </message>
    <message>
        <source>Клетка 1</source>
        <translation>Casa 1</translation>
    </message>
    <message>
        <source>Клетка 2</source>
        <translation>Casa 2</translation>
    </message>
    <message>
        <source>Клетка 3</source>
        <translation>Casa 3</translation>
    </message>
    <message>
        <source>Клетка 4</source>
        <translation>Casa 4</translation>
    </message>
    <message>
        <source>Клетка 5</source>
        <translation>Casa 5</translation>
    </message>
    <message>
        <source>Клетка 6</source>
        <translation>Casa 6</translation>
    </message>
    <message>
        <source>Клетка 7</source>
        <translation>Casa 7</translation>
    </message>
    <message>
        <source>Клетка 8</source>
        <translation>Casa 8</translation>
    </message>
    <message>
        <source>Клетка 9</source>
        <translation>Casa 9</translation>
    </message>
    <message>
        <source>&amp;Новая игра</source>
        <translation>&amp;Nova partida</translation>
    </message>
    <message>
        <source>Первый ход</source>
        <translation>Quem começa?</translation>
    </message>
    <message>
        <source>Человек</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>Компьютер</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Placar</translation>
    </message>
    <message>
        <source>Человек:</source>
        <translation>Você:</translation>
    </message>
    <message>
        <source>Компьютер:</source>
        <translation>Computador:</translation>
    </message>
    <message>
        <source>Ничья:</source>
        <translation>Empates:</translation>
    </message>
    <message>
        <source>пусто</source>
        <extracomment>what a screen reader says of an empty cell, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>vazia</translation>
    </message>
    <message>
        <source>Новая игра, первый ход компьютера.</source>
        <translation>Nova partida, o computador começa.</translation>
    </message>
    <message>
        <source>Новая игра, первый ход ваш.</source>
        <translation>Nova partida, você começa.</translation>
    </message>
    <message>
        <source>!!! Ты выиграл :( !!!</source>
        <translation>!!! Você me venceu :( !!!</translation>
    </message>
    <message>
        <source>!!! КОМП выиграл :) !!!</source>
        <translation>!!! Ganhei :) !!!</translation>
    </message>
    <message>
        <source>!!! НИЧЬЯ !!!</source>
        <translation>!!! DEU VELHA !!!</translation>
    </message>
    <message>
        <source>Человек: %1</source>
        <extracomment>a score line: the games the person has won</extracomment>
        <translation>Você: %1</translation>
    </message>
    <message>
        <source>Компьютер: %1</source>
        <extracomment>a score line: the games the computer has won</extracomment>
        <translation>Computador: %1</translation>
    </message>
    <message>
        <source>Ничья: %1</source>
        <extracomment>a score line: the games drawn</extracomment>
        <translation>Empates: %1</translation>
    </message>
    <message>
        <source>крестик</source>
        <extracomment>what a screen reader says of a cell that holds the person&apos;s &quot;X&quot;, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>xis</translation>
    </message>
    <message>
        <source>нолик</source>
        <extracomment>what a screen reader says of a cell that holds the computer&apos;s &quot;0&quot;, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>bolinha</translation>
    </message>
    <message>
        <source>Вы заняли клетку %1.</source>
        <extracomment>the person&apos;s move, for a screen reader; %1 is the cell&apos;s number</extracomment>
        <translation>Você marcou a casa %1.</translation>
    </message>
    <message>
        <source>Компьютер занял клетку %1.</source>
        <extracomment>the computer&apos;s move, said after the person&apos;s</extracomment>
        <translation>O computador marcou a casa %1.</translation>
    </message>
    <message>
        <source>Побед у вас %1, у компьютера %2, ничьих %3.</source>
        <extracomment>the score, for a screen reader: the person&apos;s wins, the computer&apos;s wins, the draws</extracomment>
        <translation>Você %1, o computador %2, empates %3.</translation>
    </message>
    <message>
        <source>Вы выиграли партию.</source>
        <extracomment>the result, for a screen reader, also the message box&apos;s name</extracomment>
        <translation>Você venceu a partida.</translation>
    </message>
    <message>
        <source>Компьютер выиграл партию.</source>
        <translation>O computador venceu a partida.</translation>
    </message>
    <message>
        <source>Партия сыграна вничью.</source>
        <extracomment>the result, for a screen reader, also the message box&apos;s name</extracomment>
        <translation>A partida terminou empatada.</translation>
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
Versão %2

Licença MIT
%3</translation>
    </message>
    <message>
        <source>%1, версия %2, лицензия MIT, %3</source>
        <extracomment>the About box to a screen reader, as one sentence: %1 the game&apos;s name as a reader says it, %2 its version, %3 the address of the licence&apos;s text</extracomment>
        <translation>%1, versão %2, licença MIT, %3</translation>
    </message>
</context>
</TS>

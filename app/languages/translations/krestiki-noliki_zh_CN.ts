<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ru">
<context>
    <name>HelpViewer</name>
    <message>
        <source>нет программы справки (yelp или khelpcenter), чтобы показать руководство: man krestiki-noliki
</source>
        <extracomment>said on stderr where F1 finds no help viewer; the programs&apos; names stay as they are</extracomment>
        <translation>没有可显示手册的帮助查看器（yelp 或 khelpcenter）：man krestiki-noliki
</translation>
    </message>
</context>
<context>
    <name>Project1</name>
    <message>
        <source>Крестики-нолики</source>
        <translation>井字棋</translation>
    </message>
    <message>
        <source>Крестики нолики</source>
        <extracomment>the game&apos;s name as a screen reader says it: without a hyphen or another sign that a reader would name as a word</extracomment>
        <translation>井字棋</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Использование: %1 [ПАРАМЕТР]...
</source>
        <translation>用法：%1 [选项]...
</translation>
    </message>
    <message>
        <source>не заданы ни DISPLAY, ни WAYLAND_DISPLAY</source>
        <translation>DISPLAY 和 WAYLAND_DISPLAY 均未设置</translation>
    </message>
    <message>
        <source>DISPLAY не задан</source>
        <translation>未设置 DISPLAY</translation>
    </message>
    <message>
        <source>X-сервер на %1 не отвечает</source>
        <translation>%1 上的 X 服务器没有响应</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY не задан, и на wayland-0 нет Wayland-композитора</source>
        <translation>未设置 WAYLAND_DISPLAY，且 wayland-0 上没有 Wayland 合成器</translation>
    </message>
    <message>
        <source>на WAYLAND_DISPLAY=%1 нет Wayland-композитора</source>
        <translation>WAYLAND_DISPLAY=%1 上没有 Wayland 合成器</translation>
    </message>
    <message>
        <source>модуль платформы «%1» не загружается</source>
        <translation>无法加载平台插件“%1”</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM не задан</source>
        <translation>未设置 QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>нет дисплея, на котором показать окно: %1 (%2)</source>
        <translation>没有可以显示窗口的显示器：%1（%2）</translation>
    </message>
    <message>
        <source>окно не показать: %1 (%2)</source>
        <translation>无法显示窗口：%1（%2）</translation>
    </message>
    <message>
        <source>Крестики-нолики против компьютера, в одном окне.

      --help     показать эту справку и выйти
      --version  показать версию и выйти

Принимаются и параметры Qt, например -platform ИМЯ, -style СТИЛЬ, -reverse,
-geometry ШИРИНАxВЫСОТА+X+Y. Подробнее: man krestiki-noliki.
</source>
        <translation>在一个窗口中与电脑对战井字棋。

      --help     显示此帮助信息并退出
      --version  显示版本信息并退出

也可以使用 Qt 的标准选项，例如 -platform 名称、-style 样式、-reverse、
-geometry 宽度x高度+X+Y。详情请参阅 man krestiki-noliki。
</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Крестики-нолики developers
Лицензия MIT: &lt;https://opensource.org/licenses/MIT&gt;.
Это свободная программа: её можно изменять и распространять.
Нет НИКАКИХ ГАРАНТИЙ, насколько это допускает закон.
</source>
        <translation>版权所有 (c) 2026 井字棋开发者
许可证 MIT：&lt;https://opensource.org/licenses/MIT&gt;。
本软件是自由软件：可以自由修改和重新发布。
在法律允许的范围内，不提供任何担保。
</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 — не масштаб (нужно число больше нуля): окно в масштабе рабочего стола
</source>
        <translation>QT_SCALE_FACTOR=%1 不是有效的缩放比例（须为大于零的数）：窗口将使用桌面的缩放比例
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»
</source>
        <translation>无法识别的选项“%1”
</translation>
    </message>
    <message>
        <source>Подробнее: %1 --help
</source>
        <translation>请尝试执行“%1 --help”来获取更多信息。
</translation>
    </message>
    <message>
        <source>сеансовая шина D-Bus на %1 не отвечает: игра идёт без неё, без экранного диктора и настроек портала
</source>
        <translation>%1 上的 D-Bus 会话总线没有响应：游戏将在没有它的情况下运行，没有屏幕阅读器，也没有门户设置
</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Крестики-нолики</source>
        <translation>井字棋</translation>
    </message>
    <message>
        <source>Клетка 1</source>
        <translation>第1格</translation>
    </message>
    <message>
        <source>Клетка 2</source>
        <translation>第2格</translation>
    </message>
    <message>
        <source>Клетка 3</source>
        <translation>第3格</translation>
    </message>
    <message>
        <source>Клетка 4</source>
        <translation>第4格</translation>
    </message>
    <message>
        <source>Клетка 5</source>
        <translation>第5格</translation>
    </message>
    <message>
        <source>Клетка 6</source>
        <translation>第6格</translation>
    </message>
    <message>
        <source>Клетка 7</source>
        <translation>第7格</translation>
    </message>
    <message>
        <source>Клетка 8</source>
        <translation>第8格</translation>
    </message>
    <message>
        <source>Клетка 9</source>
        <translation>第9格</translation>
    </message>
    <message>
        <source>&amp;Новая игра</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>Первый ход</source>
        <translation>先手</translation>
    </message>
    <message>
        <source>Человек</source>
        <translation>你</translation>
    </message>
    <message>
        <source>Компьютер</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>比分</translation>
    </message>
    <message>
        <source>Человек:</source>
        <translation>你：</translation>
    </message>
    <message>
        <source>Компьютер:</source>
        <translation>电脑：</translation>
    </message>
    <message>
        <source>Ничья:</source>
        <translation>平局：</translation>
    </message>
    <message>
        <source>пусто</source>
        <extracomment>what a screen reader says of an empty cell, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>空的</translation>
    </message>
    <message>
        <source>Новая игра, первый ход компьютера.</source>
        <translation>新的一局由电脑先走</translation>
    </message>
    <message>
        <source>Новая игра, первый ход ваш.</source>
        <translation>新的一局由你先走</translation>
    </message>
    <message>
        <source>!!! Ты выиграл :( !!!</source>
        <translation>！！！被你打败了 :(！！！</translation>
    </message>
    <message>
        <source>!!! КОМП выиграл :) !!!</source>
        <translation>！！！我赢了 :)！！！</translation>
    </message>
    <message>
        <source>!!! НИЧЬЯ !!!</source>
        <translation>！！！平局！！！</translation>
    </message>
    <message>
        <source>Человек: %1</source>
        <extracomment>a score line: the games the person has won</extracomment>
        <translation>你：%1</translation>
    </message>
    <message>
        <source>Компьютер: %1</source>
        <extracomment>a score line: the games the computer has won</extracomment>
        <translation>电脑：%1</translation>
    </message>
    <message>
        <source>Ничья: %1</source>
        <extracomment>a score line: the games drawn</extracomment>
        <translation>平局：%1</translation>
    </message>
    <message>
        <source>крестик</source>
        <extracomment>what a screen reader says of a cell that holds the person&apos;s &quot;X&quot;, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>叉</translation>
    </message>
    <message>
        <source>нолик</source>
        <extracomment>what a screen reader says of a cell that holds the computer&apos;s &quot;0&quot;, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>圈</translation>
    </message>
    <message>
        <source>Вы заняли клетку %1.</source>
        <extracomment>the person&apos;s move, for a screen reader; %1 is the cell&apos;s number</extracomment>
        <translation>你下在第%1格</translation>
    </message>
    <message>
        <source>Компьютер занял клетку %1.</source>
        <extracomment>the computer&apos;s move, said after the person&apos;s</extracomment>
        <translation>电脑下在第%1格</translation>
    </message>
    <message>
        <source>Побед у вас %1, у компьютера %2, ничьих %3.</source>
        <extracomment>the score, for a screen reader: the person&apos;s wins, the computer&apos;s wins, the draws</extracomment>
        <translation>比分是你赢%1局、电脑赢%2局、平%3局</translation>
    </message>
    <message>
        <source>Вы выиграли партию.</source>
        <extracomment>the result, for a screen reader, also the message box&apos;s name</extracomment>
        <translation>这一局你赢了</translation>
    </message>
    <message>
        <source>Компьютер выиграл партию.</source>
        <translation>这一局电脑赢了</translation>
    </message>
    <message>
        <source>Партия сыграна вничью.</source>
        <extracomment>the result, for a screen reader, also the message box&apos;s name</extracomment>
        <translation>这一局打成了平局</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a cell to a screen reader, one phrase: %1 its name (&quot;Клетка 1&quot;), %2 what it holds (&quot;пусто&quot;, &quot;крестик&quot;, &quot;нолик&quot;)</extracomment>
        <translation>%1是%2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>two sentences of news for a screen reader, one after the other: how the language separates them, with nothing a reader would read out as a symbol</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1
Версия %2

Лицензия MIT
%3</source>
        <extracomment>the About box: %1 the game&apos;s name, %2 its version, %3 the address of the licence&apos;s text</extracomment>
        <translation>%1
版本 %2

MIT 许可证
%3</translation>
    </message>
    <message>
        <source>%1, версия %2, лицензия MIT, %3</source>
        <extracomment>the About box to a screen reader, as one sentence: %1 the game&apos;s name as a reader says it, %2 its version, %3 the address of the licence&apos;s text</extracomment>
        <translation>%1，版本 %2，MIT 许可证，%3</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="ru">
<context>
    <name>HelpViewer</name>
    <message>
        <source>нет программы справки (yelp или khelpcenter), чтобы показать руководство: man krestiki-noliki
</source>
        <extracomment>said on stderr where F1 finds no help viewer; the programs&apos; names stay as they are</extracomment>
        <translation>マニュアルを表示するヘルプビューアー（yelp または khelpcenter）がありません: man krestiki-noliki
</translation>
    </message>
</context>
<context>
    <name>Project1</name>
    <message>
        <source>Крестики-нолики</source>
        <translation>三目並べ</translation>
    </message>
    <message>
        <source>Крестики нолики</source>
        <extracomment>the game&apos;s name as a screen reader says it: without a hyphen or another sign that a reader would name as a word</extracomment>
        <translation>三目並べ</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Использование: %1 [ПАРАМЕТР]...
</source>
        <translation>使用法: %1 [オプション]...
</translation>
    </message>
    <message>
        <source>не заданы ни DISPLAY, ни WAYLAND_DISPLAY</source>
        <translation>DISPLAY も WAYLAND_DISPLAY も設定されていません</translation>
    </message>
    <message>
        <source>DISPLAY не задан</source>
        <translation>DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>X-сервер на %1 не отвечает</source>
        <translation>%1 の X サーバーが応答しません</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY не задан, и на wayland-0 нет Wayland-композитора</source>
        <translation>WAYLAND_DISPLAY が設定されておらず、wayland-0 に Wayland コンポジターがありません</translation>
    </message>
    <message>
        <source>на WAYLAND_DISPLAY=%1 нет Wayland-композитора</source>
        <translation>WAYLAND_DISPLAY=%1 に Wayland コンポジターがありません</translation>
    </message>
    <message>
        <source>модуль платформы «%1» не загружается</source>
        <translation>プラットフォームプラグイン「%1」を読み込めません</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM не задан</source>
        <translation>QT_QPA_PLATFORM が設定されていません</translation>
    </message>
    <message>
        <source>нет дисплея, на котором показать окно: %1 (%2)</source>
        <translation>ウィンドウを表示するディスプレイがありません: %1 (%2)</translation>
    </message>
    <message>
        <source>окно не показать: %1 (%2)</source>
        <translation>ウィンドウを表示できません: %1 (%2)</translation>
    </message>
    <message>
        <source>Крестики-нолики против компьютера, в одном окне.

      --help     показать эту справку и выйти
      --version  показать версию и выйти

Принимаются и параметры Qt, например -platform ИМЯ, -style СТИЛЬ, -reverse,
-geometry ШИРИНАxВЫСОТА+X+Y. Подробнее: man krestiki-noliki.
</source>
        <translation>1 つのウィンドウでコンピューターと対戦する三目並べです。

      --help     この使い方を表示して終了する
      --version  バージョン情報を表示して終了する

Qt の標準オプションも使えます (例: -platform 名前、-style スタイル、-reverse、
-geometry 幅x高さ+X+Y)。詳しくは man krestiki-noliki を参照してください。
</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Крестики-нолики developers
Лицензия MIT: &lt;https://opensource.org/licenses/MIT&gt;.
Это свободная программа: её можно изменять и распространять.
Нет НИКАКИХ ГАРАНТИЙ, насколько это допускает закон.
</source>
        <translation>Copyright (c) 2026 三目並べの開発者
ライセンス MIT: &lt;https://opensource.org/licenses/MIT&gt;
これはフリーソフトウェアです: 自由に変更および再配布できます。
法律で認められる範囲で、一切の保証はありません。
</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 — не масштаб (нужно число больше нуля): окно в масштабе рабочего стола
</source>
        <translation>QT_SCALE_FACTOR=%1 は倍率として無効です (0 より大きい数値が必要です): ウィンドウはデスクトップの倍率で表示されます
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»
</source>
        <translation>オプション &apos;%1&apos; を認識できません
</translation>
    </message>
    <message>
        <source>Подробнее: %1 --help
</source>
        <translation>詳しくは &apos;%1 --help&apos; を実行してください。
</translation>
    </message>
    <message>
        <source>сеансовая шина D-Bus на %1 не отвечает: игра идёт без неё, без экранного диктора и настроек портала
</source>
        <translation>%1 の D-Bus セッションバスが応答しません: ゲームはこれなしで、スクリーンリーダーとポータルの設定なしで動作します
</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Крестики-нолики</source>
        <translation>三目並べ</translation>
    </message>
    <message>
        <source>Клетка 1</source>
        <translation>1番のマス</translation>
    </message>
    <message>
        <source>Клетка 2</source>
        <translation>2番のマス</translation>
    </message>
    <message>
        <source>Клетка 3</source>
        <translation>3番のマス</translation>
    </message>
    <message>
        <source>Клетка 4</source>
        <translation>4番のマス</translation>
    </message>
    <message>
        <source>Клетка 5</source>
        <translation>5番のマス</translation>
    </message>
    <message>
        <source>Клетка 6</source>
        <translation>6番のマス</translation>
    </message>
    <message>
        <source>Клетка 7</source>
        <translation>7番のマス</translation>
    </message>
    <message>
        <source>Клетка 8</source>
        <translation>8番のマス</translation>
    </message>
    <message>
        <source>Клетка 9</source>
        <translation>9番のマス</translation>
    </message>
    <message>
        <source>&amp;Новая игра</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>Первый ход</source>
        <translation>先手</translation>
    </message>
    <message>
        <source>Человек</source>
        <translation>あなた</translation>
    </message>
    <message>
        <source>Компьютер</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>戦績</translation>
    </message>
    <message>
        <source>Человек:</source>
        <translation>あなた：</translation>
    </message>
    <message>
        <source>Компьютер:</source>
        <translation>コンピューター：</translation>
    </message>
    <message>
        <source>Ничья:</source>
        <translation>引き分け：</translation>
    </message>
    <message>
        <source>пусто</source>
        <extracomment>what a screen reader says of an empty cell, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>空き</translation>
    </message>
    <message>
        <source>Новая игра, первый ход компьютера.</source>
        <translation>新しいゲームはコンピューターが先手です</translation>
    </message>
    <message>
        <source>Новая игра, первый ход ваш.</source>
        <translation>新しいゲームはあなたが先手です</translation>
    </message>
    <message>
        <source>!!! Ты выиграл :( !!!</source>
        <translation>！！！私の負けです :(！！！</translation>
    </message>
    <message>
        <source>!!! КОМП выиграл :) !!!</source>
        <translation>！！！私の勝ちです :)！！！</translation>
    </message>
    <message>
        <source>!!! НИЧЬЯ !!!</source>
        <translation>！！！引き分け！！！</translation>
    </message>
    <message>
        <source>Человек: %1</source>
        <extracomment>a score line: the games the person has won</extracomment>
        <translation>あなた：%1</translation>
    </message>
    <message>
        <source>Компьютер: %1</source>
        <extracomment>a score line: the games the computer has won</extracomment>
        <translation>コンピューター：%1</translation>
    </message>
    <message>
        <source>Ничья: %1</source>
        <extracomment>a score line: the games drawn</extracomment>
        <translation>引き分け：%1</translation>
    </message>
    <message>
        <source>крестик</source>
        <extracomment>what a screen reader says of a cell that holds the person&apos;s &quot;X&quot;, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>バツ</translation>
    </message>
    <message>
        <source>нолик</source>
        <extracomment>what a screen reader says of a cell that holds the computer&apos;s &quot;0&quot;, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>マル</translation>
    </message>
    <message>
        <source>Вы заняли клетку %1.</source>
        <extracomment>the person&apos;s move, for a screen reader; %1 is the cell&apos;s number</extracomment>
        <translation>あなたは%1番のマスに置きました</translation>
    </message>
    <message>
        <source>Компьютер занял клетку %1.</source>
        <extracomment>the computer&apos;s move, said after the person&apos;s</extracomment>
        <translation>コンピューターは%1番のマスに置きました</translation>
    </message>
    <message>
        <source>Побед у вас %1, у компьютера %2, ничьих %3.</source>
        <extracomment>the score, for a screen reader: the person&apos;s wins, the computer&apos;s wins, the draws</extracomment>
        <translation>戦績はあなたの勝ちが%1回でコンピューターの勝ちが%2回で引き分けが%3回です</translation>
    </message>
    <message>
        <source>Вы выиграли партию.</source>
        <extracomment>the result, for a screen reader, also the message box&apos;s name</extracomment>
        <translation>このゲームはあなたの勝ちです</translation>
    </message>
    <message>
        <source>Компьютер выиграл партию.</source>
        <translation>このゲームはコンピューターの勝ちです</translation>
    </message>
    <message>
        <source>Партия сыграна вничью.</source>
        <extracomment>the result, for a screen reader, also the message box&apos;s name</extracomment>
        <translation>このゲームは引き分けです</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a cell to a screen reader, one phrase: %1 its name (&quot;Клетка 1&quot;), %2 what it holds (&quot;пусто&quot;, &quot;крестик&quot;, &quot;нолик&quot;)</extracomment>
        <translation>%1は%2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>two sentences of news for a screen reader, one after the other: how the language separates them, with nothing a reader would read out as a symbol</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>%1
Версия %2

Лицензия MIT
%3</source>
        <extracomment>the About box: %1 the game&apos;s name, %2 its version, %3 the address of the licence&apos;s text</extracomment>
        <translation>%1
バージョン %2

MIT ライセンス
%3</translation>
    </message>
    <message>
        <source>%1, версия %2, лицензия MIT, %3</source>
        <extracomment>the About box to a screen reader, as one sentence: %1 the game&apos;s name as a reader says it, %2 its version, %3 the address of the licence&apos;s text</extracomment>
        <translation>%1、バージョン %2、MIT ライセンス、%3</translation>
    </message>
</context>
</TS>

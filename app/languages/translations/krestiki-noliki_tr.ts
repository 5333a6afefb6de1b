<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="ru">
<context>
    <name>HelpViewer</name>
    <message>
        <source>нет программы справки (yelp или khelpcenter), чтобы показать руководство: man krestiki-noliki
</source>
        <extracomment>said on stderr where F1 finds no help viewer; the programs&apos; names stay as they are</extracomment>
        <translation>kılavuzu gösterecek bir yardım görüntüleyicisi (yelp ya da khelpcenter) yok: man krestiki-noliki
</translation>
    </message>
</context>
<context>
    <name>Project1</name>
    <message>
        <source>Крестики-нолики</source>
        <translation>XOX</translation>
    </message>
    <message>
        <source>Крестики нолики</source>
        <extracomment>the game&apos;s name as a screen reader says it: without a hyphen or another sign that a reader would name as a word</extracomment>
        <translation>XOX</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Использование: %1 [ПАРАМЕТР]...
</source>
        <translation>Kullanım: %1 [SEÇENEK]...
</translation>
    </message>
    <message>
        <source>не заданы ни DISPLAY, ни WAYLAND_DISPLAY</source>
        <translation>ne DISPLAY ne de WAYLAND_DISPLAY ayarlı</translation>
    </message>
    <message>
        <source>DISPLAY не задан</source>
        <translation>DISPLAY ayarlı değil</translation>
    </message>
    <message>
        <source>X-сервер на %1 не отвечает</source>
        <translation>%1 üzerinde yanıt veren X sunucusu yok</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY не задан, и на wayland-0 нет Wayland-композитора</source>
        <translation>WAYLAND_DISPLAY ayarlı değil ve wayland-0 üzerinde yanıt veren Wayland bileşicisi yok</translation>
    </message>
    <message>
        <source>на WAYLAND_DISPLAY=%1 нет Wayland-композитора</source>
        <translation>WAYLAND_DISPLAY=%1 üzerinde yanıt veren Wayland bileşicisi yok</translation>
    </message>
    <message>
        <source>модуль платформы «%1» не загружается</source>
        <translation>“%1” platform eklentisi yüklenemiyor</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM не задан</source>
        <translation>QT_QPA_PLATFORM ayarlı değil</translation>
    </message>
    <message>
        <source>нет дисплея, на котором показать окно: %1 (%2)</source>
        <translation>pencerenin gösterileceği ekran yok: %1 (%2)</translation>
    </message>
    <message>
        <source>окно не показать: %1 (%2)</source>
        <translation>pencere gösterilemiyor: %1 (%2)</translation>
    </message>
    <message>
        <source>Крестики-нолики против компьютера, в одном окне.

      --help     показать эту справку и выйти
      --version  показать версию и выйти

Принимаются и параметры Qt, например -platform ИМЯ, -style СТИЛЬ, -reverse,
-geometry ШИРИНАxВЫСОТА+X+Y. Подробнее: man krestiki-noliki.
</source>
        <translation>Bilgisayara karşı XOX, tek pencerede.

      --help     bu yardımı göster ve çık
      --version  sürüm bilgisini göster ve çık

Qt seçenekleri de kabul edilir, örneğin -platform AD, -style STİL, -reverse,
-geometry GENİŞLİKxYÜKSEKLİK+X+Y. Ayrıntılar: man krestiki-noliki.
</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Крестики-нолики developers
Лицензия MIT: &lt;https://opensource.org/licenses/MIT&gt;.
Это свободная программа: её можно изменять и распространять.
Нет НИКАКИХ ГАРАНТИЙ, насколько это допускает закон.
</source>
        <translation>Copyright (c) 2026 XOX geliştiricileri
Lisans MIT: &lt;https://opensource.org/licenses/MIT&gt;.
Bu bir özgür yazılımdır: değiştirilip yeniden dağıtılabilir.
Yasaların izin verdiği ölçüde HİÇBİR GARANTİSİ YOKTUR.
</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 — не масштаб (нужно число больше нуля): окно в масштабе рабочего стола
</source>
        <translation>QT_SCALE_FACTOR=%1 bir ölçekleme çarpanı değil (sıfırdan büyük bir sayı gerekir): pencere masaüstünün ölçeğini kullanıyor
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»
</source>
        <translation>tanınmayan seçenek “%1”
</translation>
    </message>
    <message>
        <source>Подробнее: %1 --help
</source>
        <translation>Daha fazla bilgi için “%1 --help” komutunu dene.
</translation>
    </message>
    <message>
        <source>сеансовая шина D-Bus на %1 не отвечает: игра идёт без неё, без экранного диктора и настроек портала
</source>
        <translation>%1 üzerinde yanıt veren D-Bus oturum veri yolu yok: oyun onsuz, ekran okuyucu ve portal ayarları olmadan çalışıyor
</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Крестики-нолики</source>
        <translation>XOX</translation>
    </message>
    <message>
        <source>Клетка 1</source>
        <translation>Kare 1</translation>
    </message>
    <message>
        <source>Клетка 2</source>
        <translation>Kare 2</translation>
    </message>
    <message>
        <source>Клетка 3</source>
        <translation>Kare 3</translation>
    </message>
    <message>
        <source>Клетка 4</source>
        <translation>Kare 4</translation>
    </message>
    <message>
        <source>Клетка 5</source>
        <translation>Kare 5</translation>
    </message>
    <message>
        <source>Клетка 6</source>
        <translation>Kare 6</translation>
    </message>
    <message>
        <source>Клетка 7</source>
        <translation>Kare 7</translation>
    </message>
    <message>
        <source>Клетка 8</source>
        <translation>Kare 8</translation>
    </message>
    <message>
        <source>Клетка 9</source>
        <translation>Kare 9</translation>
    </message>
    <message>
        <source>&amp;Новая игра</source>
        <translation>&amp;Yeni oyun</translation>
    </message>
    <message>
        <source>Первый ход</source>
        <translation>İlk hamle</translation>
    </message>
    <message>
        <source>Человек</source>
        <translation>Sen</translation>
    </message>
    <message>
        <source>Компьютер</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Skor</translation>
    </message>
    <message>
        <source>Человек:</source>
        <translation>Sen:</translation>
    </message>
    <message>
        <source>Компьютер:</source>
        <translation>Bilgisayar:</translation>
    </message>
    <message>
        <source>Ничья:</source>
        <translation>Beraberlik:</translation>
    </message>
    <message>
        <source>пусто</source>
        <extracomment>what a screen reader says of an empty cell, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>boş</translation>
    </message>
    <message>
        <source>Новая игра, первый ход компьютера.</source>
        <translation>Yeni oyun, ilk hamle bilgisayarın.</translation>
    </message>
    <message>
        <source>Новая игра, первый ход ваш.</source>
        <translation>Yeni oyun, ilk hamle senin.</translation>
    </message>
    <message>
        <source>!!! Ты выиграл :( !!!</source>
        <translation>!!! Beni yendin :( !!!</translation>
    </message>
    <message>
        <source>!!! КОМП выиграл :) !!!</source>
        <translation>!!! Ben kazandım :) !!!</translation>
    </message>
    <message>
        <source>!!! НИЧЬЯ !!!</source>
        <translation>!!! BERABERE !!!</translation>
    </message>
    <message>
        <source>Человек: %1</source>
        <extracomment>a score line: the games the person has won</extracomment>
        <translation>Sen: %1</translation>
    </message>
    <message>
        <source>Компьютер: %1</source>
        <extracomment>a score line: the games the computer has won</extracomment>
        <translation>Bilgisayar: %1</translation>
    </message>
    <message>
        <source>Ничья: %1</source>
        <extracomment>a score line: the games drawn</extracomment>
        <translation>Beraberlik: %1</translation>
    </message>
    <message>
        <source>крестик</source>
        <extracomment>what a screen reader says of a cell that holds the person&apos;s &quot;X&quot;, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>çarpı</translation>
    </message>
    <message>
        <source>нолик</source>
        <extracomment>what a screen reader says of a cell that holds the computer&apos;s &quot;0&quot;, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>yuvarlak</translation>
    </message>
    <message>
        <source>Вы заняли клетку %1.</source>
        <extracomment>the person&apos;s move, for a screen reader; %1 is the cell&apos;s number</extracomment>
        <translation>%1 numaralı kareyi aldın.</translation>
    </message>
    <message>
        <source>Компьютер занял клетку %1.</source>
        <extracomment>the computer&apos;s move, said after the person&apos;s</extracomment>
        <translation>Bilgisayar %1 numaralı kareyi aldı.</translation>
    </message>
    <message>
        <source>Побед у вас %1, у компьютера %2, ничьих %3.</source>
        <extracomment>the score, for a screen reader: the person&apos;s wins, the computer&apos;s wins, the draws</extracomment>
        <translation>Sen %1, bilgisayar %2, beraberlik %3.</translation>
    </message>
    <message>
        <source>Вы выиграли партию.</source>
        <extracomment>the result, for a screen reader, also the message box&apos;s name</extracomment>
        <translation>Oyunu sen kazandın.</translation>
    </message>
    <message>
        <source>Компьютер выиграл партию.</source>
        <translation>Oyunu bilgisayar kazandı.</translation>
    </message>
    <message>
        <source>Партия сыграна вничью.</source>
        <extracomment>the result, for a screen reader, also the message box&apos;s name</extracomment>
        <translation>Oyun berabere bitti.</translation>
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
Sürüm %2

MIT Lisansı
%3</translation>
    </message>
    <message>
        <source>%1, версия %2, лицензия MIT, %3</source>
        <extracomment>the About box to a screen reader, as one sentence: %1 the game&apos;s name as a reader says it, %2 its version, %3 the address of the licence&apos;s text</extracomment>
        <translation>%1, sürüm %2, MIT Lisansı, %3</translation>
    </message>
</context>
</TS>

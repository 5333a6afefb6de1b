<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="ru">
<context>
    <name>HelpViewer</name>
    <message>
        <source>нет программы справки (yelp или khelpcenter), чтобы показать руководство: man krestiki-noliki
</source>
        <extracomment>said on stderr where F1 finds no help viewer; the programs&apos; names stay as they are</extracomment>
        <translation>لا يوجد عارض مساعدة (yelp أو khelpcenter) لعرض الدليل: man krestiki-noliki
</translation>
    </message>
</context>
<context>
    <name>Project1</name>
    <message>
        <source>Крестики-нолики</source>
        <translation>إكس أو</translation>
    </message>
    <message>
        <source>Крестики нолики</source>
        <extracomment>the game&apos;s name as a screen reader says it: without a hyphen or another sign that a reader would name as a word</extracomment>
        <translation>إكس أو</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Использование: %1 [ПАРАМЕТР]...
</source>
        <translation>الاستخدام: %1 [خيار]...
</translation>
    </message>
    <message>
        <source>не заданы ни DISPLAY, ни WAYLAND_DISPLAY</source>
        <translation>لم يُضبط DISPLAY ولا WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>DISPLAY не задан</source>
        <translation>لم يُضبط DISPLAY</translation>
    </message>
    <message>
        <source>X-сервер на %1 не отвечает</source>
        <translation>لا يستجيب خادم X على %1</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY не задан, и на wayland-0 нет Wayland-композитора</source>
        <translation>لم يُضبط WAYLAND_DISPLAY، ولا يوجد مُركِّب Wayland على wayland-0</translation>
    </message>
    <message>
        <source>на WAYLAND_DISPLAY=%1 нет Wayland-композитора</source>
        <translation>لا يوجد مُركِّب Wayland على WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <source>модуль платформы «%1» не загружается</source>
        <translation>تعذّر تحميل ملحق المنصة «%1»</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM не задан</source>
        <translation>لم يُضبط QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>нет дисплея, на котором показать окно: %1 (%2)</source>
        <translation>لا توجد شاشة تُعرض عليها النافذة: %1 (%2)</translation>
    </message>
    <message>
        <source>окно не показать: %1 (%2)</source>
        <translation>تعذّر عرض النافذة: %1 (%2)</translation>
    </message>
    <message>
        <source>Крестики-нолики против компьютера, в одном окне.

      --help     показать эту справку и выйти
      --version  показать версию и выйти

Принимаются и параметры Qt, например -platform ИМЯ, -style СТИЛЬ, -reverse,
-geometry ШИРИНАxВЫСОТА+X+Y. Подробнее: man krestiki-noliki.
</source>
        <translation>العب إكس أو ضد الحاسوب، في نافذة واحدة.

      --help     اعرض هذه المساعدة واخرج
      --version  اعرض معلومات الإصدار واخرج

تُقبل أيضًا خيارات Qt القياسية، مثل -platform الاسم، -style النمط، -reverse،
-geometry العرضxالارتفاع+X+Y. للتفاصيل راجع man krestiki-noliki.
</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Крестики-нолики developers
Лицензия MIT: &lt;https://opensource.org/licenses/MIT&gt;.
Это свободная программа: её можно изменять и распространять.
Нет НИКАКИХ ГАРАНТИЙ, насколько это допускает закон.
</source>
        <translation>حقوق النشر (c) 2026 مطوّرو إكس أو
الرخصة MIT: &lt;https://opensource.org/licenses/MIT&gt;.
هذا برنامج حر: يمكنك تعديله وإعادة توزيعه.
لا يوجد أي ضمان، إلى الحد الذي يسمح به القانون.
</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 — не масштаб (нужно число больше нуля): окно в масштабе рабочего стола
</source>
        <translation>القيمة QT_SCALE_FACTOR=%1 ليست مقياسًا صالحًا (يجب أن تكون عددًا أكبر من الصفر): تُعرض النافذة بمقياس سطح المكتب
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»
</source>
        <translation>خيار غير معروف «%1»
</translation>
    </message>
    <message>
        <source>Подробнее: %1 --help
</source>
        <translation>جرّب &apos;%1 --help&apos; لمزيد من المعلومات.
</translation>
    </message>
    <message>
        <source>сеансовая шина D-Bus на %1 не отвечает: игра идёт без неё, без экранного диктора и настроек портала
</source>
        <translation>لا يستجيب ناقل جلسة D-Bus على %1: تعمل اللعبة دونه، بلا قارئ شاشة وبلا إعدادات البوابة
</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Крестики-нолики</source>
        <translation>إكس أو</translation>
    </message>
    <message>
        <source>Клетка 1</source>
        <translation>الخانة 1</translation>
    </message>
    <message>
        <source>Клетка 2</source>
        <translation>الخانة 2</translation>
    </message>
    <message>
        <source>Клетка 3</source>
        <translation>الخانة 3</translation>
    </message>
    <message>
        <source>Клетка 4</source>
        <translation>الخانة 4</translation>
    </message>
    <message>
        <source>Клетка 5</source>
        <translation>الخانة 5</translation>
    </message>
    <message>
        <source>Клетка 6</source>
        <translation>الخانة 6</translation>
    </message>
    <message>
        <source>Клетка 7</source>
        <translation>الخانة 7</translation>
    </message>
    <message>
        <source>Клетка 8</source>
        <translation>الخانة 8</translation>
    </message>
    <message>
        <source>Клетка 9</source>
        <translation>الخانة 9</translation>
    </message>
    <message>
        <source>&amp;Новая игра</source>
        <translation>لعبة جديدة (&amp;N)</translation>
    </message>
    <message>
        <source>Первый ход</source>
        <translation>من يبدأ؟</translation>
    </message>
    <message>
        <source>Человек</source>
        <translation>أنت</translation>
    </message>
    <message>
        <source>Компьютер</source>
        <translation>الحاسوب</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Человек:</source>
        <translation>أنت:</translation>
    </message>
    <message>
        <source>Компьютер:</source>
        <translation>الحاسوب:</translation>
    </message>
    <message>
        <source>Ничья:</source>
        <translation>تعادل:</translation>
    </message>
    <message>
        <source>пусто</source>
        <extracomment>what a screen reader says of an empty cell, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>فارغة</translation>
    </message>
    <message>
        <source>Новая игра, первый ход компьютера.</source>
        <translation>لعبة جديدة، يبدأ الحاسوب.</translation>
    </message>
    <message>
        <source>Новая игра, первый ход ваш.</source>
        <translation>لعبة جديدة، أنت تبدأ.</translation>
    </message>
    <message>
        <source>!!! Ты выиграл :( !!!</source>
        <translation>!!! لقد غلبتني :( !!!</translation>
    </message>
    <message>
        <source>!!! КОМП выиграл :) !!!</source>
        <translation>!!! أنا الفائز :) !!!</translation>
    </message>
    <message>
        <source>!!! НИЧЬЯ !!!</source>
        <translation>!!! تعادل !!!</translation>
    </message>
    <message>
        <source>Человек: %1</source>
        <extracomment>a score line: the games the person has won</extracomment>
        <translation>أنت: %1</translation>
    </message>
    <message>
        <source>Компьютер: %1</source>
        <extracomment>a score line: the games the computer has won</extracomment>
        <translation>الحاسوب: %1</translation>
    </message>
    <message>
        <source>Ничья: %1</source>
        <extracomment>a score line: the games drawn</extracomment>
        <translation>تعادل: %1</translation>
    </message>
    <message>
        <source>крестик</source>
        <extracomment>what a screen reader says of a cell that holds the person&apos;s &quot;X&quot;, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>إكس</translation>
    </message>
    <message>
        <source>нолик</source>
        <extracomment>what a screen reader says of a cell that holds the computer&apos;s &quot;0&quot;, as %2 of &quot;%1, %2&quot;</extracomment>
        <translation>دائرة</translation>
    </message>
    <message>
        <source>Вы заняли клетку %1.</source>
        <extracomment>the person&apos;s move, for a screen reader; %1 is the cell&apos;s number</extracomment>
        <translation>أخذتَ الخانة %1.</translation>
    </message>
    <message>
        <source>Компьютер занял клетку %1.</source>
        <extracomment>the computer&apos;s move, said after the person&apos;s</extracomment>
        <translation>أخذ الحاسوب الخانة %1.</translation>
    </message>
    <message>
        <source>Побед у вас %1, у компьютера %2, ничьих %3.</source>
        <extracomment>the score, for a screen reader: the person&apos;s wins, the computer&apos;s wins, the draws</extracomment>
        <translation>أنت %1، والحاسوب %2، والتعادل %3.</translation>
    </message>
    <message>
        <source>Вы выиграли партию.</source>
        <extracomment>the result, for a screen reader, also the message box&apos;s name</extracomment>
        <translation>لقد فزتَ في هذه الجولة.</translation>
    </message>
    <message>
        <source>Компьютер выиграл партию.</source>
        <translation>فاز الحاسوب في هذه الجولة.</translation>
    </message>
    <message>
        <source>Партия сыграна вничью.</source>
        <extracomment>the result, for a screen reader, also the message box&apos;s name</extracomment>
        <translation>انتهت الجولة بالتعادل.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a cell to a screen reader, one phrase: %1 its name (&quot;Клетка 1&quot;), %2 what it holds (&quot;пусто&quot;, &quot;крестик&quot;, &quot;нолик&quot;)</extracomment>
        <translation>%1، %2</translation>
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
الإصدار %2

رخصة MIT
%3</translation>
    </message>
    <message>
        <source>%1, версия %2, лицензия MIT, %3</source>
        <extracomment>the About box to a screen reader, as one sentence: %1 the game&apos;s name as a reader says it, %2 its version, %3 the address of the licence&apos;s text</extracomment>
        <translation>%1، الإصدار %2، رخصة MIT، %3</translation>
    </message>
</context>
</TS>

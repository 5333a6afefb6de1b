<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="ru">
<context>
    <name>LanguageTest</name>
    <message>
        <source>Да</source>
        <translation>نعم</translation>
    </message>
</context>
</TS>

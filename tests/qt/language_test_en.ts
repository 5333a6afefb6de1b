<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>LanguageTest</name>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
</context>
</TS>

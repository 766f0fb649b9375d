<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>HighscoreScreen</name>
    <message>
        <source>Highscores</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

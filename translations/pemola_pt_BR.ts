<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutScreen</name>
    <message>
        <source>A game by Larkfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the countdown on each level you&apos;ll be asked to select which shape was in a given position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Number Keys (1-5) or Mouse to select a shape at the bottom of the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Space Bar to skip the countdown or load a new board of the same level.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessibleParts</name>
    <message>
        <source>row %1, column %2: %3, the cell asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board, %1 by %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a number key: its shape</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2, level %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a result, the day it was made</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels reached: median %1, best %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share in percent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a shape: its share of wrong answers</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>items of a list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong answers when the shape was a %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1, paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 second left</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds left</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>octagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys: 1 to 5 name the shape, Space ends the countdown or deals another board, P pauses, R reloads, H shows the highscores, I the help, S the statistics, Control N starts a new game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Pemola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any key goes back to the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About the game and how to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table of the best results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another board of this level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new game from level 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>which shape was here?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They answer once the board is hidden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never asked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Export History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <comment>A file dialog&apos;s filter: keep (*.csv)</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameAnnouncer</name>
    <message>
        <source>%1 %2</source>
        <comment>two sentences, one after the other</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <comment>the board&apos;s size</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong, it was a %1. Game over at level %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No shape has that number. The shapes are %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %2 board. Remember it: %3 seconds.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The board is hidden. Which shape was at row %1, column %2? %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a number key and its shape</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>items of a list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board grows to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new shape joins: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused. Press P to resume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resumed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Pemola and how to play. Any key goes back to the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highscores. Any key goes back to the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics. Any key goes back to the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the game, paused. Press P to resume.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameDialogs</name>
    <message>
        <source>Thank you for purchasing Pemola.

Please take a quick moment to let others know how you like the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You won&apos;t see this message again. You can always share later via the Help menu. Thank you!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share on Facebook</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameScreen</name>
    <message>
        <source>PAUSED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click or press P to Resume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HighscoreScreen</name>
    <message>
        <source>Highscores</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>The history could not be written to that file: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryNotice</name>
    <message>
        <source>Your game history could not be read, so a new one has been started. The old file was kept as &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your game history cannot be saved in its folder, so the games you play now may not be kept. Your game goes on as usual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your game history is in use by another program. Your games will be added to it once it is free.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your disk is full, so your last game could not be added to your history yet. It will be added once there is room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your game history was made by a newer version of Pemola, so this version leaves it as it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source>Critical err: Input Format unknown: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical error: UBounds don&apos;t match!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>Unmute</source>
        <comment>Game menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <comment>Game menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the Desktop</source>
        <comment>Game menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce Motion</source>
        <comment>Game menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Motion</source>
        <comment>Game menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>Game menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload this Level</source>
        <comment>Game menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Window</source>
        <comment>Game menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <comment>Game menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highscore</source>
        <comment>Game menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>Game menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export History...</source>
        <comment>Game menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <comment>Game menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>Game menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <comment>Game menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <comment>Game menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>Edit menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>Edit menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>Edit menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website...</source>
        <comment>Help menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Developer...</source>
        <comment>Help menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share on Facebook...</source>
        <comment>Help menu</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsScreen</name>
    <message>
        <source>%1%</source>
        <comment>a share in percent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <comment>seconds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 day</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level of the last game</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Level of the last %1 games</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>best of the day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>average of the day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up to level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels reached in all games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>median %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>best %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape that stood there, and the shape answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the share of wrong answers</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average answer time by level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up to %1</source>
        <comment>the longest average answer time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 played in %2  ·  days in a row: %3 now, %4 at most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 game</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 games</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Your history cannot be read just now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game yet: play one, and your progress shows here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WinHighscore</name>
    <message>
        <source>You made it to level %1! Add your name to the highscore list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highscore</source>
        <comment>the dialog&apos;s title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutScreen</name>
    <message>
        <source>A game by Larkfen</source>
        <translation>Ein Spiel von Larkfen</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>After the countdown on each level you&apos;ll be asked to select which shape was in a given position.</source>
        <translation>Nach dem Countdown in jedem Level wählst du, welche Form an einer bestimmten Stelle war.</translation>
    </message>
    <message>
        <source>Use Number Keys (1-5) or Mouse to select a shape at the bottom of the screen.</source>
        <translation>Wähle die Form unten am Bildschirm mit den Zifferntasten (1–5) oder der Maus.</translation>
    </message>
    <message>
        <source>Use Space Bar to skip the countdown or load a new board of the same level.</source>
        <translation>Mit der Leertaste überspringst du den Countdown oder lädst ein neues Spielfeld im selben Level.</translation>
    </message>
</context>
<context>
    <name>AccessibleParts</name>
    <message>
        <source>row %1, column %2: %3, the cell asked</source>
        <translation>Zeile %1, Spalte %2: %3, das markierte Feld</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>Board, %1 by %2</source>
        <translation>Spielfeld, %1 mal %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a number key: its shape</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>%1. %2, level %3</source>
        <translation>%1. %2, Level %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a result, the day it was made</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, new</source>
        <translation>%1, neu</translation>
    </message>
    <message>
        <source>Levels reached: median %1, best %2</source>
        <translation>Erreichte Level: Median %1, Bestwert %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share in percent</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a shape: its share of wrong answers</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>items of a list</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Wrong answers when the shape was a %1</source>
        <translation>Falsche Antworten je Form: %1</translation>
    </message>
    <message>
        <source>Level %1, paused</source>
        <translation>Level %1, pausiert</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>1 second left</source>
        <translation>noch 1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds left</source>
        <translation>
            <numerusform>noch %1 Sekunde</numerusform>
            <numerusform>noch %1 Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>Achteck</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 name the shape, Space ends the countdown or deals another board, P pauses, R reloads, H shows the highscores, I the help, S the statistics, Control N starts a new game.</source>
        <translation>Tasten: 1 bis 5 wählen die Form, die Leertaste beendet den Countdown oder gibt ein neues Spielfeld, P pausiert, R lädt neu, H zeigt die Bestenliste, I die Hilfe, S die Statistik, Strg+N startet ein neues Spiel.</translation>
    </message>
    <message>
        <source>About Pemola</source>
        <translation>Über Pemola</translation>
    </message>
    <message>
        <source>Any key goes back to the game.</source>
        <translation>Mit einer beliebigen Taste geht es zurück zum Spiel.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About the game and how to play</source>
        <translation>Über das Spiel und die Spielregeln</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>The table of the best results</source>
        <translation>Die Tabelle der besten Ergebnisse</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Another board of this level</source>
        <translation>Ein neues Spielfeld in diesem Level</translation>
    </message>
    <message>
        <source>A new game from level 1</source>
        <translation>Ein neues Spiel ab Level 1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>which shape was here?</source>
        <translation>Welche Form war hier?</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formen</translation>
    </message>
    <message>
        <source>They answer once the board is hidden.</source>
        <translation>Wählbar, sobald das Spielfeld verdeckt ist.</translation>
    </message>
    <message>
        <source>Back to the game</source>
        <translation>Zurück zum Spiel</translation>
    </message>
    <message>
        <source>The best results</source>
        <translation>Die besten Ergebnisse</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>nie gefragt</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Export History</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <comment>A file dialog&apos;s filter: keep (*.csv)</comment>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>GameAnnouncer</name>
    <message>
        <source>%1 %2</source>
        <comment>two sentences, one after the other</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <comment>the board&apos;s size</comment>
        <translation>%1 mal %2</translation>
    </message>
    <message>
        <source>Wrong, it was a %1. Game over at level %2.</source>
        <translation>Falsch, richtig war: %1. Spiel vorbei in Level %2.</translation>
    </message>
    <message>
        <source>No shape has that number. The shapes are %1.</source>
        <translation>Keine Form hat diese Nummer. Die Formen sind: %1.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Neues Spiel.</translation>
    </message>
    <message>
        <source>New board.</source>
        <translation>Neues Spielfeld.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %2 board. Remember it: %3 seconds.</source>
        <translation>
            <numerusform>Level %1, Spielfeld %2. Merk es dir: %3 Sekunde.</numerusform>
            <numerusform>Level %1, Spielfeld %2. Merk es dir: %3 Sekunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The board is hidden. Which shape was at row %1, column %2? %3.</source>
        <translation>Das Spielfeld ist verdeckt. Welche Form war in Zeile %1, Spalte %2? %3.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a number key and its shape</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>items of a list</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>The board grows to %1.</source>
        <translation>Das Spielfeld wächst auf %1.</translation>
    </message>
    <message>
        <source>A new shape joins: %1.</source>
        <translation>Neue Form: %1.</translation>
    </message>
    <message>
        <source>Paused. Press P to resume.</source>
        <translation>Pausiert. Drücke P zum Fortsetzen.</translation>
    </message>
    <message>
        <source>Resumed.</source>
        <translation>Fortgesetzt.</translation>
    </message>
    <message>
        <source>About Pemola and how to play. Any key goes back to the game.</source>
        <translation>Über Pemola und die Spielregeln. Mit einer beliebigen Taste geht es zurück zum Spiel.</translation>
    </message>
    <message>
        <source>Highscores. Any key goes back to the game.</source>
        <translation>Bestenliste. Mit einer beliebigen Taste geht es zurück zum Spiel.</translation>
    </message>
    <message>
        <source>Statistics. Any key goes back to the game.</source>
        <translation>Statistik. Mit einer beliebigen Taste geht es zurück zum Spiel.</translation>
    </message>
    <message>
        <source>Back to the game.</source>
        <translation>Zurück zum Spiel.</translation>
    </message>
    <message>
        <source>Back to the game, paused. Press P to resume.</source>
        <translation>Zurück zum Spiel, pausiert. Drücke P zum Fortsetzen.</translation>
    </message>
</context>
<context>
    <name>GameDialogs</name>
    <message>
        <source>Thank you for purchasing Pemola.

Please take a quick moment to let others know how you like the game.</source>
        <translation>Danke, dass du Pemola gekauft hast.

Nimm dir bitte kurz Zeit und erzähl anderen, wie dir das Spiel gefällt.</translation>
    </message>
    <message>
        <source>You won&apos;t see this message again. You can always share later via the Help menu. Thank you!</source>
        <translation>Diese Meldung erscheint nicht noch einmal. Teilen kannst du später jederzeit über das Menü „Hilfe“. Danke!</translation>
    </message>
    <message>
        <source>Share on Facebook</source>
        <translation>Auf Facebook teilen</translation>
    </message>
</context>
<context>
    <name>GameScreen</name>
    <message>
        <source>PAUSED</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>Click or press P to Resume</source>
        <translation>Zum Fortsetzen klicken oder P drücken</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
</context>
<context>
    <name>HighscoreScreen</name>
    <message>
        <source>Highscores</source>
        <translation>Bestenliste</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>The history could not be written to that file: %1.</source>
        <translation>Der Verlauf konnte nicht in diese Datei geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Der Export wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>Der Verlauf konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>HistoryNotice</name>
    <message>
        <source>Your game history could not be read, so a new one has been started. The old file was kept as &quot;%1&quot;.</source>
        <translation>Dein Spielverlauf konnte nicht gelesen werden, daher wurde ein neuer begonnen. Die alte Datei wurde als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>Your game history cannot be saved in its folder, so the games you play now may not be kept. Your game goes on as usual.</source>
        <translation>Dein Spielverlauf kann in seinem Ordner nicht gespeichert werden, daher bleiben deine jetzigen Spiele womöglich nicht erhalten. Dein Spiel läuft ganz normal weiter.</translation>
    </message>
    <message>
        <source>Your game history is in use by another program. Your games will be added to it once it is free.</source>
        <translation>Dein Spielverlauf wird von einem anderen Programm verwendet. Deine Spiele werden eingetragen, sobald er wieder frei ist.</translation>
    </message>
    <message>
        <source>Your disk is full, so your last game could not be added to your history yet. It will be added once there is room.</source>
        <translation>Dein Datenträger ist voll, daher konnte dein letztes Spiel noch nicht in den Verlauf eingetragen werden. Das geschieht, sobald wieder Platz ist.</translation>
    </message>
    <message>
        <source>Your game history was made by a newer version of Pemola, so this version leaves it as it is.</source>
        <translation>Dein Spielverlauf stammt von einer neueren Version von Pemola, daher lässt diese Version ihn unverändert.</translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source>Critical err: Input Format unknown: %1</source>
        <translation>Kritischer Fehler: Eingabeformat unbekannt: %1</translation>
    </message>
    <message>
        <source>Critical error: UBounds don&apos;t match!</source>
        <translation>Kritischer Fehler: UBounds stimmen nicht überein!</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>Unmute</source>
        <comment>Game menu</comment>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Mute</source>
        <comment>Game menu</comment>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Follow the Desktop</source>
        <comment>Game menu</comment>
        <translation>Wie im System</translation>
    </message>
    <message>
        <source>Reduce Motion</source>
        <comment>Game menu</comment>
        <translation>Weniger Animationen</translation>
    </message>
    <message>
        <source>Full Motion</source>
        <comment>Game menu</comment>
        <translation>Alle Animationen</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>Game menu</comment>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Reload this Level</source>
        <comment>Game menu</comment>
        <translation>Level neu laden</translation>
    </message>
    <message>
        <source>Close Window</source>
        <comment>Game menu</comment>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <comment>Game menu</comment>
        <translation>Pause/Fortsetzen</translation>
    </message>
    <message>
        <source>Highscore</source>
        <comment>Game menu</comment>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>Game menu</comment>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Export History...</source>
        <comment>Game menu</comment>
        <translation>Verlauf exportieren...</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <comment>Game menu</comment>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>Game menu</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Game menu</comment>
        <translation>Über Pemola</translation>
    </message>
    <message>
        <source>Motion</source>
        <comment>Game menu</comment>
        <translation>Animationen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>Edit menu</comment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>Edit menu</comment>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>Edit menu</comment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation>Alles aus&amp;wählen</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Website...</source>
        <comment>Help menu</comment>
        <translation>Website...</translation>
    </message>
    <message>
        <source>Contact Developer...</source>
        <comment>Help menu</comment>
        <translation>Entwickler kontaktieren...</translation>
    </message>
    <message>
        <source>Share on Facebook...</source>
        <comment>Help menu</comment>
        <translation>Auf Facebook teilen...</translation>
    </message>
</context>
<context>
    <name>StatisticsScreen</name>
    <message>
        <source>%1%</source>
        <comment>a share in percent</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 s</source>
        <comment>seconds</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <translation>
            <numerusform>%1 Tag</numerusform>
            <numerusform>%1 Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Level of the last game</source>
        <translation>Level des letzten Spiels</translation>
    </message>
    <message numerus="yes">
        <source>Level of the last %1 games</source>
        <translation>
            <numerusform>Level des letzten Spiels (%1)</numerusform>
            <numerusform>Level der letzten %1 Spiele</numerusform>
        </translation>
    </message>
    <message>
        <source>best of the day</source>
        <translation>Tagesbestwert</translation>
    </message>
    <message>
        <source>average of the day</source>
        <translation>Tagesdurchschnitt</translation>
    </message>
    <message>
        <source>up to level %1</source>
        <translation>bis Level %1</translation>
    </message>
    <message>
        <source>Levels reached in all games</source>
        <translation>Erreichte Level in allen Spielen</translation>
    </message>
    <message>
        <source>median %1</source>
        <translation>Median %1</translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>Bestwert %1</translation>
    </message>
    <message>
        <source>Shape that stood there, and the shape answered</source>
        <translation>Richtige Form und gewählte Form</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the share of wrong answers</comment>
        <translation>falsch</translation>
    </message>
    <message>
        <source>Average answer time by level</source>
        <translation>Durchschnittliche Antwortzeit je Level</translation>
    </message>
    <message>
        <source>up to %1</source>
        <comment>the longest average answer time</comment>
        <translation>bis %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>%1 played in %2  ·  days in a row: %3 now, %4 at most</source>
        <translation>%1 in %2 gespielt  ·  Tage in Folge: aktuell %3, höchstens %4</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 Spiel</translation>
    </message>
    <message numerus="yes">
        <source>%1 games</source>
        <translation>
            <numerusform>%1 Spiel</numerusform>
            <numerusform>%1 Spiele</numerusform>
        </translation>
    </message>
    <message>
        <source>Your history cannot be read just now.</source>
        <translation>Dein Verlauf kann gerade nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No game yet: play one, and your progress shows here.</source>
        <translation>Noch kein Spiel: Spiel eine Runde, dann siehst du hier deinen Fortschritt.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes</comment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes</comment>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>WinHighscore</name>
    <message>
        <source>You made it to level %1! Add your name to the highscore list?</source>
        <translation>Du hast Level %1 erreicht! Deinen Namen in die Bestenliste eintragen?</translation>
    </message>
    <message>
        <source>Highscore</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Eintragen</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AboutScreen</name>
    <message>
        <source>A game by Larkfen</source>
        <translation>Een spel van Larkfen</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Zo speel je</translation>
    </message>
    <message>
        <source>After the countdown on each level you&apos;ll be asked to select which shape was in a given position.</source>
        <translation>Na het aftellen kies je op elk level welke vorm er op een bepaalde plek stond.</translation>
    </message>
    <message>
        <source>Use Number Keys (1-5) or Mouse to select a shape at the bottom of the screen.</source>
        <translation>Kies met de cijfertoetsen (1-5) of de muis een vorm onder aan het scherm.</translation>
    </message>
    <message>
        <source>Use Space Bar to skip the countdown or load a new board of the same level.</source>
        <translation>Met de spatiebalk sla je het aftellen over of laad je een nieuw bord van hetzelfde level.</translation>
    </message>
</context>
<context>
    <name>AccessibleParts</name>
    <message>
        <source>row %1, column %2: %3, the cell asked</source>
        <translation>rij %1, kolom %2: %3, het gemarkeerde vak</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>rij %1, kolom %2: %3</translation>
    </message>
    <message>
        <source>Board, %1 by %2</source>
        <translation>Bord, %1 bij %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a number key: its shape</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>%1. %2, level %3</source>
        <translation>%1. %2, level %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a result, the day it was made</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, new</source>
        <translation>%1, nieuw</translation>
    </message>
    <message>
        <source>Levels reached: median %1, best %2</source>
        <translation>Bereikte levels: mediaan %1, beste %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share in percent</comment>
        <translation>%1%</translation>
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
        <translation>Foute antwoorden per vorm: %1</translation>
    </message>
    <message>
        <source>Level %1, paused</source>
        <translation>Level %1, gepauzeerd</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>1 second left</source>
        <translation>nog 1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds left</source>
        <translation>
            <numerusform>nog %1 seconde</numerusform>
            <numerusform>nog %1 seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>square</source>
        <translation>vierkant</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>cirkel</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>driehoek</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>ruit</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>achthoek</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 name the shape, Space ends the countdown or deals another board, P pauses, R reloads, H shows the highscores, I the help, S the statistics, Control N starts a new game.</source>
        <translation>Toetsen: 1 tot en met 5 kiezen de vorm, spatie stopt het aftellen of geeft een nieuw bord, P pauzeert, R laadt opnieuw, H toont de highscores, I de help, S de statistieken, Ctrl+N start een nieuw spel.</translation>
    </message>
    <message>
        <source>About Pemola</source>
        <translation>Over Pemola</translation>
    </message>
    <message>
        <source>Any key goes back to the game.</source>
        <translation>Druk op een willekeurige toets om terug te gaan naar het spel.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About the game and how to play</source>
        <translation>Over het spel en hoe je het speelt</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>Highscores</translation>
    </message>
    <message>
        <source>The table of the best results</source>
        <translation>De tabel met de beste resultaten</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>Another board of this level</source>
        <translation>Een ander bord van dit level</translation>
    </message>
    <message>
        <source>A new game from level 1</source>
        <translation>Een nieuw spel vanaf level 1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>which shape was here?</source>
        <translation>welke vorm stond hier?</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Vormen</translation>
    </message>
    <message>
        <source>They answer once the board is hidden.</source>
        <translation>Te kiezen zodra het bord verborgen is.</translation>
    </message>
    <message>
        <source>Back to the game</source>
        <translation>Terug naar het spel</translation>
    </message>
    <message>
        <source>The best results</source>
        <translation>De beste resultaten</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>nooit gevraagd</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Export History</source>
        <translation>Geschiedenis exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <comment>A file dialog&apos;s filter: keep (*.csv)</comment>
        <translation>CSV-bestanden (*.csv)</translation>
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
        <translation>%1 bij %2</translation>
    </message>
    <message>
        <source>Wrong, it was a %1. Game over at level %2.</source>
        <translation>Fout, het was een %1. Game over op level %2.</translation>
    </message>
    <message>
        <source>No shape has that number. The shapes are %1.</source>
        <translation>Geen enkele vorm heeft dat nummer. De vormen zijn: %1.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nieuw spel.</translation>
    </message>
    <message>
        <source>New board.</source>
        <translation>Nieuw bord.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %2 board. Remember it: %3 seconds.</source>
        <translation>
            <numerusform>Level %1, bord van %2. Onthoud het: %3 seconde.</numerusform>
            <numerusform>Level %1, bord van %2. Onthoud het: %3 seconden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The board is hidden. Which shape was at row %1, column %2? %3.</source>
        <translation>Het bord is verborgen. Welke vorm stond op rij %1, kolom %2? %3.</translation>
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
        <translation>Goed!</translation>
    </message>
    <message>
        <source>The board grows to %1.</source>
        <translation>Het bord wordt %1.</translation>
    </message>
    <message>
        <source>A new shape joins: %1.</source>
        <translation>Nieuwe vorm erbij: %1.</translation>
    </message>
    <message>
        <source>Paused. Press P to resume.</source>
        <translation>Gepauzeerd. Druk op P om verder te gaan.</translation>
    </message>
    <message>
        <source>Resumed.</source>
        <translation>Hervat.</translation>
    </message>
    <message>
        <source>About Pemola and how to play. Any key goes back to the game.</source>
        <translation>Over Pemola en hoe je het speelt. Druk op een willekeurige toets om terug te gaan naar het spel.</translation>
    </message>
    <message>
        <source>Highscores. Any key goes back to the game.</source>
        <translation>Highscores. Druk op een willekeurige toets om terug te gaan naar het spel.</translation>
    </message>
    <message>
        <source>Statistics. Any key goes back to the game.</source>
        <translation>Statistieken. Druk op een willekeurige toets om terug te gaan naar het spel.</translation>
    </message>
    <message>
        <source>Back to the game.</source>
        <translation>Terug naar het spel.</translation>
    </message>
    <message>
        <source>Back to the game, paused. Press P to resume.</source>
        <translation>Terug naar het spel, gepauzeerd. Druk op P om verder te gaan.</translation>
    </message>
</context>
<context>
    <name>GameDialogs</name>
    <message>
        <source>Thank you for purchasing Pemola.

Please take a quick moment to let others know how you like the game.</source>
        <translation>Bedankt voor het kopen van Pemola.

Neem even de tijd om anderen te laten weten wat je van het spel vindt.</translation>
    </message>
    <message>
        <source>You won&apos;t see this message again. You can always share later via the Help menu. Thank you!</source>
        <translation>Je ziet dit bericht niet meer. Je kunt later altijd nog delen via het menu Help. Bedankt!</translation>
    </message>
    <message>
        <source>Share on Facebook</source>
        <translation>Delen op Facebook</translation>
    </message>
</context>
<context>
    <name>GameScreen</name>
    <message>
        <source>PAUSED</source>
        <translation>PAUZE</translation>
    </message>
    <message>
        <source>Click or press P to Resume</source>
        <translation>Klik of druk op P om verder te gaan</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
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
        <translation>Highscores</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>The history could not be written to that file: %1.</source>
        <translation>De geschiedenis kon niet naar dat bestand worden geschreven: %1.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Het exporteren is afgebroken.</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>De geschiedenis kon niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>HistoryNotice</name>
    <message>
        <source>Your game history could not be read, so a new one has been started. The old file was kept as &quot;%1&quot;.</source>
        <translation>Je spelgeschiedenis kon niet worden gelezen, dus er is een nieuwe begonnen. Het oude bestand is bewaard als ‘%1’.</translation>
    </message>
    <message>
        <source>Your game history cannot be saved in its folder, so the games you play now may not be kept. Your game goes on as usual.</source>
        <translation>Je spelgeschiedenis kan niet in de map worden opgeslagen, dus de spellen die je nu speelt worden mogelijk niet bewaard. Je kunt gewoon verder spelen.</translation>
    </message>
    <message>
        <source>Your game history is in use by another program. Your games will be added to it once it is free.</source>
        <translation>Je spelgeschiedenis is in gebruik door een ander programma. Je spellen worden toegevoegd zodra die weer vrij is.</translation>
    </message>
    <message>
        <source>Your disk is full, so your last game could not be added to your history yet. It will be added once there is room.</source>
        <translation>Je schijf is vol, dus je laatste spel kon nog niet aan je geschiedenis worden toegevoegd. Dat gebeurt zodra er weer ruimte is.</translation>
    </message>
    <message>
        <source>Your game history was made by a newer version of Pemola, so this version leaves it as it is.</source>
        <translation>Je spelgeschiedenis is gemaakt door een nieuwere versie van Pemola, dus deze versie laat hem ongemoeid.</translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source>Critical err: Input Format unknown: %1</source>
        <translation>Kritieke fout: onbekende invoerindeling: %1</translation>
    </message>
    <message>
        <source>Critical error: UBounds don&apos;t match!</source>
        <translation>Kritieke fout: UBounds komen niet overeen!</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>Unmute</source>
        <comment>Game menu</comment>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Mute</source>
        <comment>Game menu</comment>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>Follow the Desktop</source>
        <comment>Game menu</comment>
        <translation>Zoals het systeem</translation>
    </message>
    <message>
        <source>Reduce Motion</source>
        <comment>Game menu</comment>
        <translation>Minder animaties</translation>
    </message>
    <message>
        <source>Full Motion</source>
        <comment>Game menu</comment>
        <translation>Alle animaties</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>Game menu</comment>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Reload this Level</source>
        <comment>Game menu</comment>
        <translation>Dit level opnieuw laden</translation>
    </message>
    <message>
        <source>Close Window</source>
        <comment>Game menu</comment>
        <translation>Venster sluiten</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <comment>Game menu</comment>
        <translation>Pauzeren/hervatten</translation>
    </message>
    <message>
        <source>Highscore</source>
        <comment>Game menu</comment>
        <translation>Highscores</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>Game menu</comment>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Export History...</source>
        <comment>Game menu</comment>
        <translation>Geschiedenis exporteren...</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <comment>Game menu</comment>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>Game menu</comment>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Game menu</comment>
        <translation>Over Pemola</translation>
    </message>
    <message>
        <source>Motion</source>
        <comment>Game menu</comment>
        <translation>Animaties</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>&amp;Bewerken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>Edit menu</comment>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>Edit menu</comment>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>Edit menu</comment>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>Help</translation>
    </message>
    <message>
        <source>Website...</source>
        <comment>Help menu</comment>
        <translation>Website...</translation>
    </message>
    <message>
        <source>Contact Developer...</source>
        <comment>Help menu</comment>
        <translation>Contact met de ontwikkelaar...</translation>
    </message>
    <message>
        <source>Share on Facebook...</source>
        <comment>Help menu</comment>
        <translation>Delen op Facebook...</translation>
    </message>
</context>
<context>
    <name>StatisticsScreen</name>
    <message>
        <source>%1%</source>
        <comment>a share in percent</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 s</source>
        <comment>seconds</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dag</translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <translation>
            <numerusform>%1 dag</numerusform>
            <numerusform>%1 dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>level %1</translation>
    </message>
    <message>
        <source>Level of the last game</source>
        <translation>Level van het laatste spel</translation>
    </message>
    <message numerus="yes">
        <source>Level of the last %1 games</source>
        <translation>
            <numerusform>Level van het laatste spel (%1)</numerusform>
            <numerusform>Level van de laatste %1 spellen</numerusform>
        </translation>
    </message>
    <message>
        <source>best of the day</source>
        <translation>beste van de dag</translation>
    </message>
    <message>
        <source>average of the day</source>
        <translation>gemiddelde van de dag</translation>
    </message>
    <message>
        <source>up to level %1</source>
        <translation>tot level %1</translation>
    </message>
    <message>
        <source>Levels reached in all games</source>
        <translation>Bereikte levels in alle spellen</translation>
    </message>
    <message>
        <source>median %1</source>
        <translation>mediaan %1</translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>beste %1</translation>
    </message>
    <message>
        <source>Shape that stood there, and the shape answered</source>
        <translation>Juiste vorm en gekozen vorm</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the share of wrong answers</comment>
        <translation>fout</translation>
    </message>
    <message>
        <source>Average answer time by level</source>
        <translation>Gemiddelde antwoordtijd per level</translation>
    </message>
    <message>
        <source>up to %1</source>
        <comment>the longest average answer time</comment>
        <translation>tot %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>%1 played in %2  ·  days in a row: %3 now, %4 at most</source>
        <translation>%1 gespeeld in %2  ·  dagen op rij: nu %3, hoogstens %4</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 spel</translation>
    </message>
    <message numerus="yes">
        <source>%1 games</source>
        <translation>
            <numerusform>%1 spel</numerusform>
            <numerusform>%1 spellen</numerusform>
        </translation>
    </message>
    <message>
        <source>Your history cannot be read just now.</source>
        <translation>Je geschiedenis kan nu niet worden gelezen.</translation>
    </message>
    <message>
        <source>No game yet: play one, and your progress shows here.</source>
        <translation>Nog geen spellen: speel er een en je voortgang verschijnt hier.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes</comment>
        <translation>%1 u %2 min</translation>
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
        <translation>Je hebt level %1 gehaald! Je naam toevoegen aan de highscores?</translation>
    </message>
    <message>
        <source>Highscore</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Highscores</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Je naam</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
</context>
</TS>

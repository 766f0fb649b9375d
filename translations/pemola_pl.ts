<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AboutScreen</name>
    <message>
        <source>A game by Larkfen</source>
        <translation>Gra autorstwa Larkfen</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>After the countdown on each level you&apos;ll be asked to select which shape was in a given position.</source>
        <translation>Po odliczaniu na każdym poziomie wybierasz, jaki kształt był we wskazanym miejscu.</translation>
    </message>
    <message>
        <source>Use Number Keys (1-5) or Mouse to select a shape at the bottom of the screen.</source>
        <translation>Wybierz kształt na dole ekranu klawiszami cyfr (1–5) lub myszą.</translation>
    </message>
    <message>
        <source>Use Space Bar to skip the countdown or load a new board of the same level.</source>
        <translation>Spacja pomija odliczanie lub wczytuje nową planszę na tym samym poziomie.</translation>
    </message>
</context>
<context>
    <name>AccessibleParts</name>
    <message>
        <source>row %1, column %2: %3, the cell asked</source>
        <translation>wiersz %1, kolumna %2: %3, zaznaczone pole</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>Board, %1 by %2</source>
        <translation>Plansza %1 na %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a number key: its shape</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>%1. %2, level %3</source>
        <translation>%1. %2, poziom %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a result, the day it was made</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, new</source>
        <translation>%1, nowy</translation>
    </message>
    <message>
        <source>Levels reached: median %1, best %2</source>
        <translation>Osiągnięte poziomy: mediana %1, najlepszy %2</translation>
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
        <translation>Błędne odpowiedzi według kształtu: %1</translation>
    </message>
    <message>
        <source>Level %1, paused</source>
        <translation>Poziom %1, pauza</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Poziom %1</translation>
    </message>
    <message>
        <source>1 second left</source>
        <translation>została 1 sekunda</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds left</source>
        <translation>
            <numerusform>została %1 sekunda</numerusform>
            <numerusform>zostały %1 sekundy</numerusform>
            <numerusform>zostało %1 sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>square</source>
        <translation>kwadrat</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>koło</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>trójkąt</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>romb</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>ośmiokąt</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 name the shape, Space ends the countdown or deals another board, P pauses, R reloads, H shows the highscores, I the help, S the statistics, Control N starts a new game.</source>
        <translation>Klawisze: od 1 do 5 wybierają kształt, spacja kończy odliczanie lub daje nową planszę, P włącza pauzę, R wczytuje ponownie, H pokazuje najlepsze wyniki, I pomoc, S statystyki, Ctrl+N zaczyna nową grę.</translation>
    </message>
    <message>
        <source>About Pemola</source>
        <translation>O grze Pemola</translation>
    </message>
    <message>
        <source>Any key goes back to the game.</source>
        <translation>Naciśnij dowolny klawisz, aby wrócić do gry.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About the game and how to play</source>
        <translation>O grze i zasadach</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>The table of the best results</source>
        <translation>Tabela najlepszych wyników</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Wczytaj ponownie</translation>
    </message>
    <message>
        <source>Another board of this level</source>
        <translation>Inna plansza na tym poziomie</translation>
    </message>
    <message>
        <source>A new game from level 1</source>
        <translation>Nowa gra od poziomu 1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>which shape was here?</source>
        <translation>jaki kształt tu był?</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Kształty</translation>
    </message>
    <message>
        <source>They answer once the board is hidden.</source>
        <translation>Można je wybrać, gdy plansza zostanie zakryta.</translation>
    </message>
    <message>
        <source>Back to the game</source>
        <translation>Powrót do gry</translation>
    </message>
    <message>
        <source>The best results</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>jeszcze nie pytano</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Export History</source>
        <translation>Eksportuj historię</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <comment>A file dialog&apos;s filter: keep (*.csv)</comment>
        <translation>Pliki CSV (*.csv)</translation>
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
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>Wrong, it was a %1. Game over at level %2.</source>
        <translation>Źle, właściwa odpowiedź: %1. Koniec gry na poziomie %2.</translation>
    </message>
    <message>
        <source>No shape has that number. The shapes are %1.</source>
        <translation>Żaden kształt nie ma tego numeru. Dostępne kształty: %1.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nowa gra.</translation>
    </message>
    <message>
        <source>New board.</source>
        <translation>Nowa plansza.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %2 board. Remember it: %3 seconds.</source>
        <translation>
            <numerusform>Poziom %1, plansza %2. Na zapamiętanie masz %3 sekundę.</numerusform>
            <numerusform>Poziom %1, plansza %2. Na zapamiętanie masz %3 sekundy.</numerusform>
            <numerusform>Poziom %1, plansza %2. Na zapamiętanie masz %3 sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>The board is hidden. Which shape was at row %1, column %2? %3.</source>
        <translation>Plansza jest zakryta. Jaki kształt był w wierszu %1, kolumnie %2? %3.</translation>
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
        <translation>Dobrze!</translation>
    </message>
    <message>
        <source>The board grows to %1.</source>
        <translation>Plansza rośnie do %1.</translation>
    </message>
    <message>
        <source>A new shape joins: %1.</source>
        <translation>Nowy kształt: %1.</translation>
    </message>
    <message>
        <source>Paused. Press P to resume.</source>
        <translation>Pauza. Naciśnij P, aby wznowić.</translation>
    </message>
    <message>
        <source>Resumed.</source>
        <translation>Wznowiono.</translation>
    </message>
    <message>
        <source>About Pemola and how to play. Any key goes back to the game.</source>
        <translation>O grze Pemola i zasadach. Naciśnij dowolny klawisz, aby wrócić do gry.</translation>
    </message>
    <message>
        <source>Highscores. Any key goes back to the game.</source>
        <translation>Najlepsze wyniki. Naciśnij dowolny klawisz, aby wrócić do gry.</translation>
    </message>
    <message>
        <source>Statistics. Any key goes back to the game.</source>
        <translation>Statystyki. Naciśnij dowolny klawisz, aby wrócić do gry.</translation>
    </message>
    <message>
        <source>Back to the game.</source>
        <translation>Powrót do gry.</translation>
    </message>
    <message>
        <source>Back to the game, paused. Press P to resume.</source>
        <translation>Powrót do gry, pauza. Naciśnij P, aby wznowić.</translation>
    </message>
</context>
<context>
    <name>GameDialogs</name>
    <message>
        <source>Thank you for purchasing Pemola.

Please take a quick moment to let others know how you like the game.</source>
        <translation>Dziękujemy za zakup gry Pemola.

Poświęć chwilę i daj innym znać, jak podoba ci się gra.</translation>
    </message>
    <message>
        <source>You won&apos;t see this message again. You can always share later via the Help menu. Thank you!</source>
        <translation>Ten komunikat już się nie pojawi. Udostępnić grę możesz zawsze później w menu Pomoc. Dziękujemy!</translation>
    </message>
    <message>
        <source>Share on Facebook</source>
        <translation>Udostępnij na Facebooku</translation>
    </message>
</context>
<context>
    <name>GameScreen</name>
    <message>
        <source>PAUSED</source>
        <translation>PAUZA</translation>
    </message>
    <message>
        <source>Click or press P to Resume</source>
        <translation>Kliknij lub naciśnij P, aby wznowić</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>New</source>
        <translation>Nowa</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Poziom %1</translation>
    </message>
</context>
<context>
    <name>HighscoreScreen</name>
    <message>
        <source>Highscores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>The history could not be written to that file: %1.</source>
        <translation>Nie udało się zapisać historii do tego pliku: %1.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Eksport został przerwany.</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>Nie udało się odczytać historii.</translation>
    </message>
</context>
<context>
    <name>HistoryNotice</name>
    <message>
        <source>Your game history could not be read, so a new one has been started. The old file was kept as &quot;%1&quot;.</source>
        <translation>Nie udało się odczytać historii gier, więc rozpoczęto nową. Stary plik zachowano jako „%1”.</translation>
    </message>
    <message>
        <source>Your game history cannot be saved in its folder, so the games you play now may not be kept. Your game goes on as usual.</source>
        <translation>Nie można zapisać historii gier w jej folderze, więc obecne gry mogą nie zostać zachowane. Gra toczy się dalej jak zwykle.</translation>
    </message>
    <message>
        <source>Your game history is in use by another program. Your games will be added to it once it is free.</source>
        <translation>Historia gier jest używana przez inny program. Twoje gry zostaną do niej dodane, gdy tylko się zwolni.</translation>
    </message>
    <message>
        <source>Your disk is full, so your last game could not be added to your history yet. It will be added once there is room.</source>
        <translation>Dysk jest pełny, więc ostatniej gry nie udało się jeszcze dodać do historii. Zostanie dodana, gdy zwolni się miejsce.</translation>
    </message>
    <message>
        <source>Your game history was made by a newer version of Pemola, so this version leaves it as it is.</source>
        <translation>Historia gier pochodzi z nowszej wersji gry Pemola, więc ta wersja pozostawia ją bez zmian.</translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source>Critical err: Input Format unknown: %1</source>
        <translation>Błąd krytyczny: nieznany format danych: %1</translation>
    </message>
    <message>
        <source>Critical error: UBounds don&apos;t match!</source>
        <translation>Błąd krytyczny: UBounds się nie zgadzają!</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>Unmute</source>
        <comment>Game menu</comment>
        <translation>Włącz dźwięk</translation>
    </message>
    <message>
        <source>Mute</source>
        <comment>Game menu</comment>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Follow the Desktop</source>
        <comment>Game menu</comment>
        <translation>Jak w systemie</translation>
    </message>
    <message>
        <source>Reduce Motion</source>
        <comment>Game menu</comment>
        <translation>Mniej animacji</translation>
    </message>
    <message>
        <source>Full Motion</source>
        <comment>Game menu</comment>
        <translation>Pełne animacje</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>Game menu</comment>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Reload this Level</source>
        <comment>Game menu</comment>
        <translation>Wczytaj poziom ponownie</translation>
    </message>
    <message>
        <source>Close Window</source>
        <comment>Game menu</comment>
        <translation>Zamknij okno</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <comment>Game menu</comment>
        <translation>Wstrzymaj/wznów</translation>
    </message>
    <message>
        <source>Highscore</source>
        <comment>Game menu</comment>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>Game menu</comment>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Export History...</source>
        <comment>Game menu</comment>
        <translation>Eksportuj historię...</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <comment>Game menu</comment>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>Game menu</comment>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Game menu</comment>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Motion</source>
        <comment>Game menu</comment>
        <translation>Animacje</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>Edit menu</comment>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>Edit menu</comment>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>Edit menu</comment>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation>&amp;Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Website...</source>
        <comment>Help menu</comment>
        <translation>Strona internetowa...</translation>
    </message>
    <message>
        <source>Contact Developer...</source>
        <comment>Help menu</comment>
        <translation>Kontakt z twórcą...</translation>
    </message>
    <message>
        <source>Share on Facebook...</source>
        <comment>Help menu</comment>
        <translation>Udostępnij na Facebooku...</translation>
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
        <translation>1 dzień</translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <translation>
            <numerusform>%1 dzień</numerusform>
            <numerusform>%1 dni</numerusform>
            <numerusform>%1 dni</numerusform>
        </translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>poziom %1</translation>
    </message>
    <message>
        <source>Level of the last game</source>
        <translation>Poziom w ostatniej grze</translation>
    </message>
    <message numerus="yes">
        <source>Level of the last %1 games</source>
        <translation>
            <numerusform>Poziom w ostatniej grze (%1)</numerusform>
            <numerusform>Poziom w ostatnich %1 grach</numerusform>
            <numerusform>Poziom w ostatnich %1 grach</numerusform>
        </translation>
    </message>
    <message>
        <source>best of the day</source>
        <translation>najlepszy z dnia</translation>
    </message>
    <message>
        <source>average of the day</source>
        <translation>średnia z dnia</translation>
    </message>
    <message>
        <source>up to level %1</source>
        <translation>do poziomu %1</translation>
    </message>
    <message>
        <source>Levels reached in all games</source>
        <translation>Osiągnięte poziomy we wszystkich grach</translation>
    </message>
    <message>
        <source>median %1</source>
        <translation>mediana %1</translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>najlepszy %1</translation>
    </message>
    <message>
        <source>Shape that stood there, and the shape answered</source>
        <translation>Kształt, który tam był, i wskazany kształt</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the share of wrong answers</comment>
        <translation>błędne</translation>
    </message>
    <message>
        <source>Average answer time by level</source>
        <translation>Średni czas odpowiedzi według poziomu</translation>
    </message>
    <message>
        <source>up to %1</source>
        <comment>the longest average answer time</comment>
        <translation>do %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>%1 played in %2  ·  days in a row: %3 now, %4 at most</source>
        <translation>%1, łącznie %2  ·  dni z rzędu: obecnie %3, najwięcej %4</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 gra</translation>
    </message>
    <message numerus="yes">
        <source>%1 games</source>
        <translation>
            <numerusform>%1 gra</numerusform>
            <numerusform>%1 gry</numerusform>
            <numerusform>%1 gier</numerusform>
        </translation>
    </message>
    <message>
        <source>Your history cannot be read just now.</source>
        <translation>Nie można teraz odczytać historii.</translation>
    </message>
    <message>
        <source>No game yet: play one, and your progress shows here.</source>
        <translation>Nie ma jeszcze żadnej gry: zagraj, a tutaj pojawią się twoje postępy.</translation>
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
        <translation>Udało ci się dojść do poziomu %1! Dopisać cię do listy najlepszych wyników?</translation>
    </message>
    <message>
        <source>Highscore</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
</context>
</TS>

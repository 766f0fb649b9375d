<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutScreen</name>
    <message>
        <source>A game by Larkfen</source>
        <translation>Un gioco di Larkfen</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>After the countdown on each level you&apos;ll be asked to select which shape was in a given position.</source>
        <translation>A ogni livello, dopo il conto alla rovescia, scegli quale forma c’era nella posizione indicata.</translation>
    </message>
    <message>
        <source>Use Number Keys (1-5) or Mouse to select a shape at the bottom of the screen.</source>
        <translation>Scegli una forma in fondo allo schermo con i tasti numerici (1-5) o con il mouse.</translation>
    </message>
    <message>
        <source>Use Space Bar to skip the countdown or load a new board of the same level.</source>
        <translation>Premi Spazio per saltare il conto alla rovescia o caricare un’altra griglia dello stesso livello.</translation>
    </message>
</context>
<context>
    <name>AccessibleParts</name>
    <message>
        <source>row %1, column %2: %3, the cell asked</source>
        <translation>riga %1, colonna %2: %3, la casella segnata</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <source>Board, %1 by %2</source>
        <translation>Griglia, %1 per %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a number key: its shape</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>%1. %2, level %3</source>
        <translation>%1. %2, livello %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a result, the day it was made</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, new</source>
        <translation>%1, nuovo</translation>
    </message>
    <message>
        <source>Levels reached: median %1, best %2</source>
        <translation>Livelli raggiunti: mediana %1, migliore %2</translation>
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
        <translation>Risposte sbagliate quando la forma era un %1</translation>
    </message>
    <message>
        <source>Level %1, paused</source>
        <translation>Livello %1, in pausa</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>1 second left</source>
        <translation>manca 1 secondo</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds left</source>
        <translation>
            <numerusform>manca %1 secondo</numerusform>
            <numerusform>mancano %1 secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>square</source>
        <translation>quadrato</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>cerchio</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>triangolo</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>rombo</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>ottagono</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 name the shape, Space ends the countdown or deals another board, P pauses, R reloads, H shows the highscores, I the help, S the statistics, Control N starts a new game.</source>
        <translation>Tasti: da 1 a 5 scelgono la forma, Spazio termina il conto alla rovescia o distribuisce un’altra griglia, P mette in pausa, R ricarica, H mostra la classifica, I l’aiuto, S le statistiche, Control N avvia una nuova partita.</translation>
    </message>
    <message>
        <source>About Pemola</source>
        <translation>Informazioni su Pemola</translation>
    </message>
    <message>
        <source>Any key goes back to the game.</source>
        <translation>Premi un tasto qualsiasi per tornare al gioco.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>About the game and how to play</source>
        <translation>Informazioni sul gioco e come si gioca</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>The table of the best results</source>
        <translation>La tabella dei migliori risultati</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Another board of this level</source>
        <translation>Un’altra griglia di questo livello</translation>
    </message>
    <message>
        <source>A new game from level 1</source>
        <translation>Una nuova partita dal livello 1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>which shape was here?</source>
        <translation>quale forma c’era qui?</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>They answer once the board is hidden.</source>
        <translation>Si attivano quando la griglia viene nascosta.</translation>
    </message>
    <message>
        <source>Back to the game</source>
        <translation>Torna al gioco</translation>
    </message>
    <message>
        <source>The best results</source>
        <translation>I migliori risultati</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>mai chiesto</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Export History</source>
        <translation>Esporta cronologia</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <comment>A file dialog&apos;s filter: keep (*.csv)</comment>
        <translation>File CSV (*.csv)</translation>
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
        <translation>%1 per %2</translation>
    </message>
    <message>
        <source>Wrong, it was a %1. Game over at level %2.</source>
        <translation>Sbagliato, era un %1. Partita finita al livello %2.</translation>
    </message>
    <message>
        <source>No shape has that number. The shapes are %1.</source>
        <translation>Nessuna forma ha quel numero. Le forme sono: %1.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nuova partita.</translation>
    </message>
    <message>
        <source>New board.</source>
        <translation>Nuova griglia.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %2 board. Remember it: %3 seconds.</source>
        <translation>
            <numerusform>Livello %1, griglia %2. Memorizzala: %3 secondo.</numerusform>
            <numerusform>Livello %1, griglia %2. Memorizzala: %3 secondi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The board is hidden. Which shape was at row %1, column %2? %3.</source>
        <translation>La griglia è nascosta. Quale forma c’era alla riga %1, colonna %2? %3.</translation>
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
        <translation>Giusto!</translation>
    </message>
    <message>
        <source>The board grows to %1.</source>
        <translation>La griglia passa a %1.</translation>
    </message>
    <message>
        <source>A new shape joins: %1.</source>
        <translation>Nuova forma: %1.</translation>
    </message>
    <message>
        <source>Paused. Press P to resume.</source>
        <translation>In pausa. Premi P per riprendere.</translation>
    </message>
    <message>
        <source>Resumed.</source>
        <translation>Gioco ripreso.</translation>
    </message>
    <message>
        <source>About Pemola and how to play. Any key goes back to the game.</source>
        <translation>Informazioni su Pemola e come si gioca. Premi un tasto qualsiasi per tornare al gioco.</translation>
    </message>
    <message>
        <source>Highscores. Any key goes back to the game.</source>
        <translation>Classifica. Premi un tasto qualsiasi per tornare al gioco.</translation>
    </message>
    <message>
        <source>Statistics. Any key goes back to the game.</source>
        <translation>Statistiche. Premi un tasto qualsiasi per tornare al gioco.</translation>
    </message>
    <message>
        <source>Back to the game.</source>
        <translation>Di nuovo in gioco.</translation>
    </message>
    <message>
        <source>Back to the game, paused. Press P to resume.</source>
        <translation>Di nuovo in gioco, in pausa. Premi P per riprendere.</translation>
    </message>
</context>
<context>
    <name>GameDialogs</name>
    <message>
        <source>Thank you for purchasing Pemola.

Please take a quick moment to let others know how you like the game.</source>
        <translation>Grazie per aver acquistato Pemola.

Prenditi un momento per far sapere agli altri cosa pensi del gioco.</translation>
    </message>
    <message>
        <source>You won&apos;t see this message again. You can always share later via the Help menu. Thank you!</source>
        <translation>Non vedrai più questo messaggio. Potrai sempre condividerlo più tardi dal menu Aiuto. Grazie!</translation>
    </message>
    <message>
        <source>Share on Facebook</source>
        <translation>Condividi su Facebook</translation>
    </message>
</context>
<context>
    <name>GameScreen</name>
    <message>
        <source>PAUSED</source>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>Click or press P to Resume</source>
        <translation>Fai clic o premi P per riprendere</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Livello %1</translation>
    </message>
</context>
<context>
    <name>HighscoreScreen</name>
    <message>
        <source>Highscores</source>
        <translation>Classifica</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>The history could not be written to that file: %1.</source>
        <translation>Impossibile scrivere la cronologia in quel file: %1.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>L’esportazione è stata interrotta.</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>Impossibile leggere la cronologia.</translation>
    </message>
</context>
<context>
    <name>HistoryNotice</name>
    <message>
        <source>Your game history could not be read, so a new one has been started. The old file was kept as &quot;%1&quot;.</source>
        <translation>Non è stato possibile leggere la tua cronologia di gioco, quindi ne è stata avviata una nuova. Il vecchio file è stato conservato come «%1».</translation>
    </message>
    <message>
        <source>Your game history cannot be saved in its folder, so the games you play now may not be kept. Your game goes on as usual.</source>
        <translation>Non è possibile salvare la tua cronologia di gioco nella sua cartella, quindi le partite che giochi ora potrebbero non essere conservate. Il gioco continua normalmente.</translation>
    </message>
    <message>
        <source>Your game history is in use by another program. Your games will be added to it once it is free.</source>
        <translation>La tua cronologia di gioco è in uso da parte di un altro programma. Le tue partite verranno aggiunte appena sarà libera.</translation>
    </message>
    <message>
        <source>Your disk is full, so your last game could not be added to your history yet. It will be added once there is room.</source>
        <translation>Il disco è pieno, quindi la tua ultima partita non è ancora stata aggiunta alla cronologia. Verrà aggiunta appena ci sarà spazio.</translation>
    </message>
    <message>
        <source>Your game history was made by a newer version of Pemola, so this version leaves it as it is.</source>
        <translation>La tua cronologia di gioco è stata creata da una versione più recente di Pemola, quindi questa versione la lascia com’è.</translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source>Critical err: Input Format unknown: %1</source>
        <translation>Errore critico: formato di input sconosciuto: %1</translation>
    </message>
    <message>
        <source>Critical error: UBounds don&apos;t match!</source>
        <translation>Errore critico: gli UBounds non corrispondono!</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>Unmute</source>
        <comment>Game menu</comment>
        <translation>Riattiva audio</translation>
    </message>
    <message>
        <source>Mute</source>
        <comment>Game menu</comment>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Follow the Desktop</source>
        <comment>Game menu</comment>
        <translation>Come il sistema</translation>
    </message>
    <message>
        <source>Reduce Motion</source>
        <comment>Game menu</comment>
        <translation>Movimento ridotto</translation>
    </message>
    <message>
        <source>Full Motion</source>
        <comment>Game menu</comment>
        <translation>Movimento completo</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>Game menu</comment>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Reload this Level</source>
        <comment>Game menu</comment>
        <translation>Ricarica questo livello</translation>
    </message>
    <message>
        <source>Close Window</source>
        <comment>Game menu</comment>
        <translation>Chiudi finestra</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <comment>Game menu</comment>
        <translation>Pausa/Riprendi</translation>
    </message>
    <message>
        <source>Highscore</source>
        <comment>Game menu</comment>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>Game menu</comment>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Export History...</source>
        <comment>Game menu</comment>
        <translation>Esporta cronologia...</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <comment>Game menu</comment>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>Game menu</comment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Game menu</comment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Motion</source>
        <comment>Game menu</comment>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>Edit menu</comment>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>Edit menu</comment>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>Edit menu</comment>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation>Seleziona t&amp;utto</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Website...</source>
        <comment>Help menu</comment>
        <translation>Sito web...</translation>
    </message>
    <message>
        <source>Contact Developer...</source>
        <comment>Help menu</comment>
        <translation>Contatta lo sviluppatore...</translation>
    </message>
    <message>
        <source>Share on Facebook...</source>
        <comment>Help menu</comment>
        <translation>Condividi su Facebook...</translation>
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
        <translation>1 giorno</translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <translation>
            <numerusform>%1 giorno</numerusform>
            <numerusform>%1 giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>livello %1</translation>
    </message>
    <message>
        <source>Level of the last game</source>
        <translation>Livello dell’ultima partita</translation>
    </message>
    <message numerus="yes">
        <source>Level of the last %1 games</source>
        <translation>
            <numerusform>Livello di %1 partita recente</numerusform>
            <numerusform>Livello delle ultime %1 partite</numerusform>
        </translation>
    </message>
    <message>
        <source>best of the day</source>
        <translation>migliore del giorno</translation>
    </message>
    <message>
        <source>average of the day</source>
        <translation>media del giorno</translation>
    </message>
    <message>
        <source>up to level %1</source>
        <translation>fino al livello %1</translation>
    </message>
    <message>
        <source>Levels reached in all games</source>
        <translation>Livelli raggiunti in tutte le partite</translation>
    </message>
    <message>
        <source>median %1</source>
        <translation>mediana %1</translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>migliore %1</translation>
    </message>
    <message>
        <source>Shape that stood there, and the shape answered</source>
        <translation>Forma che c’era e forma scelta</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the share of wrong answers</comment>
        <translation>errori</translation>
    </message>
    <message>
        <source>Average answer time by level</source>
        <translation>Tempo medio di risposta per livello</translation>
    </message>
    <message>
        <source>up to %1</source>
        <comment>the longest average answer time</comment>
        <translation>fino a %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>%1 played in %2  ·  days in a row: %3 now, %4 at most</source>
        <translation>%1 in %2  ·  serie attuale: %3, record: %4</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 partita</translation>
    </message>
    <message numerus="yes">
        <source>%1 games</source>
        <translation>
            <numerusform>%1 partita</numerusform>
            <numerusform>%1 partite</numerusform>
        </translation>
    </message>
    <message>
        <source>Your history cannot be read just now.</source>
        <translation>Al momento non è possibile leggere la cronologia.</translation>
    </message>
    <message>
        <source>No game yet: play one, and your progress shows here.</source>
        <translation>Ancora nessuna partita: giocane una e i tuoi progressi appariranno qui.</translation>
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
        <translation>Hai raggiunto il livello %1! Aggiungere il tuo nome alla classifica?</translation>
    </message>
    <message>
        <source>Highscore</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutScreen</name>
    <message>
        <source>A game by Larkfen</source>
        <translation>Un juego de Larkfen</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>After the countdown on each level you&apos;ll be asked to select which shape was in a given position.</source>
        <translation>En cada nivel, tras la cuenta atrás, elige qué forma había en la posición indicada.</translation>
    </message>
    <message>
        <source>Use Number Keys (1-5) or Mouse to select a shape at the bottom of the screen.</source>
        <translation>Elige una forma en la parte inferior de la pantalla con las teclas numéricas (1-5) o el ratón.</translation>
    </message>
    <message>
        <source>Use Space Bar to skip the countdown or load a new board of the same level.</source>
        <translation>Pulsa Espacio para saltar la cuenta atrás o cargar otro tablero del mismo nivel.</translation>
    </message>
</context>
<context>
    <name>AccessibleParts</name>
    <message>
        <source>row %1, column %2: %3, the cell asked</source>
        <translation>fila %1, columna %2: %3, la casilla marcada</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>fila %1, columna %2: %3</translation>
    </message>
    <message>
        <source>Board, %1 by %2</source>
        <translation>Tablero, %1 por %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a number key: its shape</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>%1. %2, level %3</source>
        <translation>%1. %2, nivel %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a result, the day it was made</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, new</source>
        <translation>%1, nuevo</translation>
    </message>
    <message>
        <source>Levels reached: median %1, best %2</source>
        <translation>Niveles alcanzados: mediana %1, mejor %2</translation>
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
        <translation>Respuestas incorrectas cuando la forma era un %1</translation>
    </message>
    <message>
        <source>Level %1, paused</source>
        <translation>Nivel %1, en pausa</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>1 second left</source>
        <translation>queda 1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds left</source>
        <translation>
            <numerusform>queda %1 segundo</numerusform>
            <numerusform>quedan %1 segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>square</source>
        <translation>cuadrado</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>círculo</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>triángulo</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>rombo</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>octágono</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 name the shape, Space ends the countdown or deals another board, P pauses, R reloads, H shows the highscores, I the help, S the statistics, Control N starts a new game.</source>
        <translation>Teclas: del 1 al 5 eligen la forma, Espacio termina la cuenta atrás o reparte otro tablero, P pausa, R recarga, H muestra los récords, I la ayuda, S las estadísticas, Control N empieza una nueva partida.</translation>
    </message>
    <message>
        <source>About Pemola</source>
        <translation>Acerca de Pemola</translation>
    </message>
    <message>
        <source>Any key goes back to the game.</source>
        <translation>Pulsa cualquier tecla para volver al juego.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About the game and how to play</source>
        <translation>Acerca del juego y cómo jugar</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>The table of the best results</source>
        <translation>La tabla de los mejores resultados</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Another board of this level</source>
        <translation>Otro tablero de este nivel</translation>
    </message>
    <message>
        <source>A new game from level 1</source>
        <translation>Una nueva partida desde el nivel 1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>which shape was here?</source>
        <translation>¿qué forma había aquí?</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>They answer once the board is hidden.</source>
        <translation>Se activan cuando el tablero se oculta.</translation>
    </message>
    <message>
        <source>Back to the game</source>
        <translation>Volver al juego</translation>
    </message>
    <message>
        <source>The best results</source>
        <translation>Los mejores resultados</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>nunca preguntado</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Export History</source>
        <translation>Exportar historial</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <comment>A file dialog&apos;s filter: keep (*.csv)</comment>
        <translation>Archivos CSV (*.csv)</translation>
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
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>Wrong, it was a %1. Game over at level %2.</source>
        <translation>Incorrecto, era un %1. Fin de la partida en el nivel %2.</translation>
    </message>
    <message>
        <source>No shape has that number. The shapes are %1.</source>
        <translation>Ninguna forma tiene ese número. Las formas son: %1.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nueva partida.</translation>
    </message>
    <message>
        <source>New board.</source>
        <translation>Nuevo tablero.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %2 board. Remember it: %3 seconds.</source>
        <translation>
            <numerusform>Nivel %1, tablero de %2. Memorízalo: %3 segundo.</numerusform>
            <numerusform>Nivel %1, tablero de %2. Memorízalo: %3 segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The board is hidden. Which shape was at row %1, column %2? %3.</source>
        <translation>El tablero está oculto. ¿Qué forma había en la fila %1, columna %2? %3.</translation>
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
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>The board grows to %1.</source>
        <translation>El tablero pasa a %1.</translation>
    </message>
    <message>
        <source>A new shape joins: %1.</source>
        <translation>Nueva forma: %1.</translation>
    </message>
    <message>
        <source>Paused. Press P to resume.</source>
        <translation>En pausa. Pulsa P para reanudar.</translation>
    </message>
    <message>
        <source>Resumed.</source>
        <translation>Reanudado.</translation>
    </message>
    <message>
        <source>About Pemola and how to play. Any key goes back to the game.</source>
        <translation>Acerca de Pemola y cómo jugar. Pulsa cualquier tecla para volver al juego.</translation>
    </message>
    <message>
        <source>Highscores. Any key goes back to the game.</source>
        <translation>Récords. Pulsa cualquier tecla para volver al juego.</translation>
    </message>
    <message>
        <source>Statistics. Any key goes back to the game.</source>
        <translation>Estadísticas. Pulsa cualquier tecla para volver al juego.</translation>
    </message>
    <message>
        <source>Back to the game.</source>
        <translation>De vuelta al juego.</translation>
    </message>
    <message>
        <source>Back to the game, paused. Press P to resume.</source>
        <translation>De vuelta al juego, en pausa. Pulsa P para reanudar.</translation>
    </message>
</context>
<context>
    <name>GameDialogs</name>
    <message>
        <source>Thank you for purchasing Pemola.

Please take a quick moment to let others know how you like the game.</source>
        <translation>Gracias por comprar Pemola.

Dedica un momento a contar a otros qué te parece el juego.</translation>
    </message>
    <message>
        <source>You won&apos;t see this message again. You can always share later via the Help menu. Thank you!</source>
        <translation>No volverás a ver este mensaje. Siempre podrás compartirlo más tarde desde el menú Ayuda. ¡Gracias!</translation>
    </message>
    <message>
        <source>Share on Facebook</source>
        <translation>Compartir en Facebook</translation>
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
        <translation>Haz clic o pulsa P para reanudar</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
</context>
<context>
    <name>HighscoreScreen</name>
    <message>
        <source>Highscores</source>
        <translation>Récords</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>The history could not be written to that file: %1.</source>
        <translation>No se pudo escribir el historial en ese archivo: %1.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Se ha detenido la exportación.</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>No se pudo leer el historial.</translation>
    </message>
</context>
<context>
    <name>HistoryNotice</name>
    <message>
        <source>Your game history could not be read, so a new one has been started. The old file was kept as &quot;%1&quot;.</source>
        <translation>No se pudo leer tu historial de partidas, así que se ha empezado uno nuevo. El archivo anterior se ha guardado como «%1».</translation>
    </message>
    <message>
        <source>Your game history cannot be saved in its folder, so the games you play now may not be kept. Your game goes on as usual.</source>
        <translation>Tu historial de partidas no se puede guardar en su carpeta, así que puede que las partidas que juegues ahora no se conserven. El juego sigue con normalidad.</translation>
    </message>
    <message>
        <source>Your game history is in use by another program. Your games will be added to it once it is free.</source>
        <translation>Otro programa está usando tu historial de partidas. Tus partidas se añadirán en cuanto quede libre.</translation>
    </message>
    <message>
        <source>Your disk is full, so your last game could not be added to your history yet. It will be added once there is room.</source>
        <translation>Tu disco está lleno, así que aún no se ha podido añadir tu última partida al historial. Se añadirá en cuanto haya espacio.</translation>
    </message>
    <message>
        <source>Your game history was made by a newer version of Pemola, so this version leaves it as it is.</source>
        <translation>Tu historial de partidas se creó con una versión más reciente de Pemola, así que esta versión lo deja tal como está.</translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source>Critical err: Input Format unknown: %1</source>
        <translation>Error crítico: formato de entrada desconocido: %1</translation>
    </message>
    <message>
        <source>Critical error: UBounds don&apos;t match!</source>
        <translation>Error crítico: ¡los UBounds no coinciden!</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>Unmute</source>
        <comment>Game menu</comment>
        <translation>Activar sonido</translation>
    </message>
    <message>
        <source>Mute</source>
        <comment>Game menu</comment>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Follow the Desktop</source>
        <comment>Game menu</comment>
        <translation>Según el sistema</translation>
    </message>
    <message>
        <source>Reduce Motion</source>
        <comment>Game menu</comment>
        <translation>Reducir movimiento</translation>
    </message>
    <message>
        <source>Full Motion</source>
        <comment>Game menu</comment>
        <translation>Movimiento completo</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>Game menu</comment>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Reload this Level</source>
        <comment>Game menu</comment>
        <translation>Recargar este nivel</translation>
    </message>
    <message>
        <source>Close Window</source>
        <comment>Game menu</comment>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <comment>Game menu</comment>
        <translation>Pausar/Reanudar</translation>
    </message>
    <message>
        <source>Highscore</source>
        <comment>Game menu</comment>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>Game menu</comment>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Export History...</source>
        <comment>Game menu</comment>
        <translation>Exportar historial...</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <comment>Game menu</comment>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>Game menu</comment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Game menu</comment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Motion</source>
        <comment>Game menu</comment>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>Edit menu</comment>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>Edit menu</comment>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>Edit menu</comment>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation>Seleccionar t&amp;odo</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Website...</source>
        <comment>Help menu</comment>
        <translation>Sitio web...</translation>
    </message>
    <message>
        <source>Contact Developer...</source>
        <comment>Help menu</comment>
        <translation>Contactar con el desarrollador...</translation>
    </message>
    <message>
        <source>Share on Facebook...</source>
        <comment>Help menu</comment>
        <translation>Compartir en Facebook...</translation>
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
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <translation>
            <numerusform>%1 día</numerusform>
            <numerusform>%1 días</numerusform>
        </translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>nivel %1</translation>
    </message>
    <message>
        <source>Level of the last game</source>
        <translation>Nivel de la última partida</translation>
    </message>
    <message numerus="yes">
        <source>Level of the last %1 games</source>
        <translation>
            <numerusform>Nivel de %1 partida reciente</numerusform>
            <numerusform>Nivel de las últimas %1 partidas</numerusform>
        </translation>
    </message>
    <message>
        <source>best of the day</source>
        <translation>mejor del día</translation>
    </message>
    <message>
        <source>average of the day</source>
        <translation>media del día</translation>
    </message>
    <message>
        <source>up to level %1</source>
        <translation>hasta el nivel %1</translation>
    </message>
    <message>
        <source>Levels reached in all games</source>
        <translation>Niveles alcanzados en todas las partidas</translation>
    </message>
    <message>
        <source>median %1</source>
        <translation>mediana %1</translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>mejor %1</translation>
    </message>
    <message>
        <source>Shape that stood there, and the shape answered</source>
        <translation>Forma que había y forma elegida</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the share of wrong answers</comment>
        <translation>fallos</translation>
    </message>
    <message>
        <source>Average answer time by level</source>
        <translation>Tiempo medio de respuesta por nivel</translation>
    </message>
    <message>
        <source>up to %1</source>
        <comment>the longest average answer time</comment>
        <translation>hasta %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>%1 played in %2  ·  days in a row: %3 now, %4 at most</source>
        <translation>%1 en %2  ·  racha actual: %3, máxima: %4</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 partida</translation>
    </message>
    <message numerus="yes">
        <source>%1 games</source>
        <translation>
            <numerusform>%1 partida</numerusform>
            <numerusform>%1 partidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Your history cannot be read just now.</source>
        <translation>Ahora mismo no se puede leer tu historial.</translation>
    </message>
    <message>
        <source>No game yet: play one, and your progress shows here.</source>
        <translation>Aún no hay partidas: juega una y tu progreso aparecerá aquí.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes</comment>
        <translation>%1&#xa0;h&#xa0;%2&#xa0;min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes</comment>
        <translation>%1&#xa0;min</translation>
    </message>
</context>
<context>
    <name>WinHighscore</name>
    <message>
        <source>You made it to level %1! Add your name to the highscore list?</source>
        <translation>¡Has llegado al nivel %1! ¿Añadir tu nombre a los récords?</translation>
    </message>
    <message>
        <source>Highscore</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Récord</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
</TS>

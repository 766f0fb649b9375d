<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AboutScreen</name>
    <message>
        <source>A game by Larkfen</source>
        <translation>Игра от Larkfen</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>After the countdown on each level you&apos;ll be asked to select which shape was in a given position.</source>
        <translation>На каждом уровне после обратного отсчёта нужно выбрать, какая фигура стояла в указанной клетке.</translation>
    </message>
    <message>
        <source>Use Number Keys (1-5) or Mouse to select a shape at the bottom of the screen.</source>
        <translation>Выбирайте фигуру внизу экрана цифровыми клавишами (1–5) или мышью.</translation>
    </message>
    <message>
        <source>Use Space Bar to skip the countdown or load a new board of the same level.</source>
        <translation>Пробел пропускает отсчёт или загружает новое поле того же уровня.</translation>
    </message>
</context>
<context>
    <name>AccessibleParts</name>
    <message>
        <source>row %1, column %2: %3, the cell asked</source>
        <translation>строка %1, столбец %2: %3, отмеченная клетка</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>Board, %1 by %2</source>
        <translation>Поле %1 на %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a number key: its shape</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>%1. %2, level %3</source>
        <translation>%1. %2, уровень %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a result, the day it was made</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, new</source>
        <translation>%1, новый</translation>
    </message>
    <message>
        <source>Levels reached: median %1, best %2</source>
        <translation>Достигнутые уровни: медиана %1, лучший %2</translation>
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
        <translation>Неверные ответы по фигурам: %1</translation>
    </message>
    <message>
        <source>Level %1, paused</source>
        <translation>Уровень %1, пауза</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Уровень %1</translation>
    </message>
    <message>
        <source>1 second left</source>
        <translation>осталась 1 секунда</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds left</source>
        <translation>
            <numerusform>осталась %1 секунда</numerusform>
            <numerusform>осталось %1 секунды</numerusform>
            <numerusform>осталось %1 секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>square</source>
        <translation>квадрат</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>круг</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>треугольник</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>ромб</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>восьмиугольник</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 name the shape, Space ends the countdown or deals another board, P pauses, R reloads, H shows the highscores, I the help, S the statistics, Control N starts a new game.</source>
        <translation>Клавиши: 1–5 — выбор фигуры, пробел — конец отсчёта или другое поле, P — пауза, R — обновить поле, H — рекорды, I — справка, S — статистика, Ctrl+N — новая игра.</translation>
    </message>
    <message>
        <source>About Pemola</source>
        <translation>Об игре Pemola</translation>
    </message>
    <message>
        <source>Any key goes back to the game.</source>
        <translation>Любая клавиша — возврат к игре.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About the game and how to play</source>
        <translation>Об игре и правила</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>The table of the best results</source>
        <translation>Таблица лучших результатов</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Another board of this level</source>
        <translation>Другое поле этого уровня</translation>
    </message>
    <message>
        <source>A new game from level 1</source>
        <translation>Новая игра с уровня 1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>which shape was here?</source>
        <translation>какая фигура была здесь?</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Фигуры</translation>
    </message>
    <message>
        <source>They answer once the board is hidden.</source>
        <translation>Доступны, когда поле скрыто.</translation>
    </message>
    <message>
        <source>Back to the game</source>
        <translation>Назад к игре</translation>
    </message>
    <message>
        <source>The best results</source>
        <translation>Лучшие результаты</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>ещё не загадывался</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Export History</source>
        <translation>Экспорт истории</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <comment>A file dialog&apos;s filter: keep (*.csv)</comment>
        <translation>Файлы CSV (*.csv)</translation>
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
        <translation>%1 на %2</translation>
    </message>
    <message>
        <source>Wrong, it was a %1. Game over at level %2.</source>
        <translation>Неверно, это был %1. Игра окончена на уровне %2.</translation>
    </message>
    <message>
        <source>No shape has that number. The shapes are %1.</source>
        <translation>Под этим номером фигуры нет. Фигуры: %1.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Новая игра.</translation>
    </message>
    <message>
        <source>New board.</source>
        <translation>Новое поле.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %2 board. Remember it: %3 seconds.</source>
        <translation>
            <numerusform>Уровень %1, поле %2. Запомните его за %3 секунду.</numerusform>
            <numerusform>Уровень %1, поле %2. Запомните его за %3 секунды.</numerusform>
            <numerusform>Уровень %1, поле %2. Запомните его за %3 секунд.</numerusform>
        </translation>
    </message>
    <message>
        <source>The board is hidden. Which shape was at row %1, column %2? %3.</source>
        <translation>Поле скрыто. Какая фигура была в строке %1, столбце %2? %3.</translation>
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
        <translation>Верно!</translation>
    </message>
    <message>
        <source>The board grows to %1.</source>
        <translation>Поле увеличено до %1.</translation>
    </message>
    <message>
        <source>A new shape joins: %1.</source>
        <translation>Новая фигура: %1.</translation>
    </message>
    <message>
        <source>Paused. Press P to resume.</source>
        <translation>Пауза. Нажмите P, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Resumed.</source>
        <translation>Игра продолжается.</translation>
    </message>
    <message>
        <source>About Pemola and how to play. Any key goes back to the game.</source>
        <translation>Об игре Pemola и правила. Любая клавиша — возврат к игре.</translation>
    </message>
    <message>
        <source>Highscores. Any key goes back to the game.</source>
        <translation>Рекорды. Любая клавиша — возврат к игре.</translation>
    </message>
    <message>
        <source>Statistics. Any key goes back to the game.</source>
        <translation>Статистика. Любая клавиша — возврат к игре.</translation>
    </message>
    <message>
        <source>Back to the game.</source>
        <translation>Возврат к игре.</translation>
    </message>
    <message>
        <source>Back to the game, paused. Press P to resume.</source>
        <translation>Возврат к игре, пауза. Нажмите P, чтобы продолжить.</translation>
    </message>
</context>
<context>
    <name>GameDialogs</name>
    <message>
        <source>Thank you for purchasing Pemola.

Please take a quick moment to let others know how you like the game.</source>
        <translation>Спасибо за покупку Pemola!

Уделите минутку и расскажите другим, как вам игра.</translation>
    </message>
    <message>
        <source>You won&apos;t see this message again. You can always share later via the Help menu. Thank you!</source>
        <translation>Это сообщение больше не появится. Поделиться можно и позже через меню «Справка». Спасибо!</translation>
    </message>
    <message>
        <source>Share on Facebook</source>
        <translation>Поделиться в Facebook</translation>
    </message>
</context>
<context>
    <name>GameScreen</name>
    <message>
        <source>PAUSED</source>
        <translation>ПАУЗА</translation>
    </message>
    <message>
        <source>Click or press P to Resume</source>
        <translation>Щелчок или P — продолжить</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>New</source>
        <translation>Новая</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Уровень %1</translation>
    </message>
</context>
<context>
    <name>HighscoreScreen</name>
    <message>
        <source>Highscores</source>
        <translation>Рекорды</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>The history could not be written to that file: %1.</source>
        <translation>Не удалось записать историю в этот файл: %1.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Экспорт остановлен.</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>Не удалось прочитать историю.</translation>
    </message>
</context>
<context>
    <name>HistoryNotice</name>
    <message>
        <source>Your game history could not be read, so a new one has been started. The old file was kept as &quot;%1&quot;.</source>
        <translation>Не удалось прочитать историю игр, поэтому начата новая. Старый файл сохранён как «%1».</translation>
    </message>
    <message>
        <source>Your game history cannot be saved in its folder, so the games you play now may not be kept. Your game goes on as usual.</source>
        <translation>Историю игр нельзя сохранить в её папке, поэтому текущие игры могут не сохраниться. Игра продолжается как обычно.</translation>
    </message>
    <message>
        <source>Your game history is in use by another program. Your games will be added to it once it is free.</source>
        <translation>История игр занята другой программой. Ваши игры будут добавлены в неё, как только она освободится.</translation>
    </message>
    <message>
        <source>Your disk is full, so your last game could not be added to your history yet. It will be added once there is room.</source>
        <translation>Диск заполнен, поэтому последнюю игру пока не удалось добавить в историю. Она будет добавлена, как только освободится место.</translation>
    </message>
    <message>
        <source>Your game history was made by a newer version of Pemola, so this version leaves it as it is.</source>
        <translation>История игр создана более новой версией Pemola, поэтому эта версия её не изменяет.</translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source>Critical err: Input Format unknown: %1</source>
        <translation>Критическая ошибка: неизвестный формат ввода: %1</translation>
    </message>
    <message>
        <source>Critical error: UBounds don&apos;t match!</source>
        <translation>Критическая ошибка: UBounds не совпадают!</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>Unmute</source>
        <comment>Game menu</comment>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Mute</source>
        <comment>Game menu</comment>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Follow the Desktop</source>
        <comment>Game menu</comment>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Reduce Motion</source>
        <comment>Game menu</comment>
        <translation>Меньше анимации</translation>
    </message>
    <message>
        <source>Full Motion</source>
        <comment>Game menu</comment>
        <translation>Полная анимация</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>Game menu</comment>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Reload this Level</source>
        <comment>Game menu</comment>
        <translation>Обновить уровень</translation>
    </message>
    <message>
        <source>Close Window</source>
        <comment>Game menu</comment>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <comment>Game menu</comment>
        <translation>Пауза/продолжить</translation>
    </message>
    <message>
        <source>Highscore</source>
        <comment>Game menu</comment>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>Game menu</comment>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Export History...</source>
        <comment>Game menu</comment>
        <translation>Экспорт истории...</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <comment>Game menu</comment>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>Game menu</comment>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Game menu</comment>
        <translation>Об игре</translation>
    </message>
    <message>
        <source>Motion</source>
        <comment>Game menu</comment>
        <translation>Анимация</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>Edit menu</comment>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>Edit menu</comment>
        <translation>Вы&amp;резать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation>&amp;Вставить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>Edit menu</comment>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation>Выделить в&amp;сё</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Website...</source>
        <comment>Help menu</comment>
        <translation>Сайт...</translation>
    </message>
    <message>
        <source>Contact Developer...</source>
        <comment>Help menu</comment>
        <translation>Написать разработчику...</translation>
    </message>
    <message>
        <source>Share on Facebook...</source>
        <comment>Help menu</comment>
        <translation>Поделиться в Facebook...</translation>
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
        <translation>%1 с</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 день</translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <translation>
            <numerusform>%1 день</numerusform>
            <numerusform>%1 дня</numerusform>
            <numerusform>%1 дней</numerusform>
        </translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>уровень %1</translation>
    </message>
    <message>
        <source>Level of the last game</source>
        <translation>Уровень в последней игре</translation>
    </message>
    <message numerus="yes">
        <source>Level of the last %1 games</source>
        <translation>
            <numerusform>Уровни за последнюю %1 игру</numerusform>
            <numerusform>Уровни за последние %1 игры</numerusform>
            <numerusform>Уровни за последние %1 игр</numerusform>
        </translation>
    </message>
    <message>
        <source>best of the day</source>
        <translation>лучший за день</translation>
    </message>
    <message>
        <source>average of the day</source>
        <translation>средний за день</translation>
    </message>
    <message>
        <source>up to level %1</source>
        <translation>до уровня %1</translation>
    </message>
    <message>
        <source>Levels reached in all games</source>
        <translation>Достигнутые уровни во всех играх</translation>
    </message>
    <message>
        <source>median %1</source>
        <translation>медиана %1</translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>лучший %1</translation>
    </message>
    <message>
        <source>Shape that stood there, and the shape answered</source>
        <translation>Фигура на поле и названная фигура</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the share of wrong answers</comment>
        <translation>ошибки</translation>
    </message>
    <message>
        <source>Average answer time by level</source>
        <translation>Среднее время ответа по уровням</translation>
    </message>
    <message>
        <source>up to %1</source>
        <comment>the longest average answer time</comment>
        <translation>до %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>%1 played in %2  ·  days in a row: %3 now, %4 at most</source>
        <translation>%1 за %2  ·  дни подряд: сейчас %3, максимум %4</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 игра</translation>
    </message>
    <message numerus="yes">
        <source>%1 games</source>
        <translation>
            <numerusform>%1 игра</numerusform>
            <numerusform>%1 игры</numerusform>
            <numerusform>%1 игр</numerusform>
        </translation>
    </message>
    <message>
        <source>Your history cannot be read just now.</source>
        <translation>Историю сейчас не удаётся прочитать.</translation>
    </message>
    <message>
        <source>No game yet: play one, and your progress shows here.</source>
        <translation>Пока нет ни одной игры: сыграйте, и здесь появится ваш прогресс.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes</comment>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes</comment>
        <translation>%1 мин</translation>
    </message>
</context>
<context>
    <name>WinHighscore</name>
    <message>
        <source>You made it to level %1! Add your name to the highscore list?</source>
        <translation>Вы дошли до уровня %1! Добавить ваше имя в таблицу рекордов?</translation>
    </message>
    <message>
        <source>Highscore</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
</context>
</TS>

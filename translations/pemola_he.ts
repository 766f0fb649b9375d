<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>AboutScreen</name>
    <message>
        <source>A game by Larkfen</source>
        <translation>משחק מאת Larkfen</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>איך משחקים</translation>
    </message>
    <message>
        <source>After the countdown on each level you&apos;ll be asked to select which shape was in a given position.</source>
        <translation>בכל שלב, אחרי הספירה לאחור, תתבקשו לבחור איזו צורה הייתה במיקום מסוים.</translation>
    </message>
    <message>
        <source>Use Number Keys (1-5) or Mouse to select a shape at the bottom of the screen.</source>
        <translation>בחרו צורה בתחתית המסך בעזרת מקשי המספרים (1-5) או העכבר.</translation>
    </message>
    <message>
        <source>Use Space Bar to skip the countdown or load a new board of the same level.</source>
        <translation>מקש הרווח מדלג על הספירה לאחור או טוען לוח חדש באותו שלב.</translation>
    </message>
</context>
<context>
    <name>AccessibleParts</name>
    <message>
        <source>row %1, column %2: %3, the cell asked</source>
        <translation>שורה %1, עמודה %2: %3, המשבצת המסומנת</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>שורה %1, עמודה %2: %3</translation>
    </message>
    <message>
        <source>Board, %1 by %2</source>
        <translation>לוח, %1 על %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a number key: its shape</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <source>%1. %2, level %3</source>
        <translation>%1. %2, שלב %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a result, the day it was made</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, new</source>
        <translation>%1, חדשה</translation>
    </message>
    <message>
        <source>Levels reached: median %1, best %2</source>
        <translation>שלבים שהושגו: חציון %1, הטוב ביותר %2</translation>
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
        <translation>תשובות שגויות לפי צורה: %1</translation>
    </message>
    <message>
        <source>Level %1, paused</source>
        <translation>שלב %1, מושהה</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>שלב %1</translation>
    </message>
    <message>
        <source>1 second left</source>
        <translation>נותרה שנייה אחת</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds left</source>
        <translation>
            <numerusform>נותרה %1 שנייה</numerusform>
            <numerusform>נותרו %1 שניות</numerusform>
        </translation>
    </message>
    <message>
        <source>square</source>
        <translation>ריבוע</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>עיגול</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>משולש</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>מעוין</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>מתומן</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 name the shape, Space ends the countdown or deals another board, P pauses, R reloads, H shows the highscores, I the help, S the statistics, Control N starts a new game.</source>
        <translation>מקשים: 1 עד 5 בוחרים צורה, רווח מסיים את הספירה לאחור או מחלק לוח אחר, P משהה, R טוען מחדש, H מציג את השיאים, I את העזרה, S את הסטטיסטיקה, Ctrl+N מתחיל משחק חדש.</translation>
    </message>
    <message>
        <source>About Pemola</source>
        <translation>אודות Pemola</translation>
    </message>
    <message>
        <source>Any key goes back to the game.</source>
        <translation>כל מקש מחזיר למשחק.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>About the game and how to play</source>
        <translation>על המשחק ואיך משחקים</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>שיאים</translation>
    </message>
    <message>
        <source>The table of the best results</source>
        <translation>טבלת התוצאות הטובות ביותר</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>טעינה מחדש</translation>
    </message>
    <message>
        <source>Another board of this level</source>
        <translation>לוח אחר בשלב הזה</translation>
    </message>
    <message>
        <source>A new game from level 1</source>
        <translation>משחק חדש משלב 1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>מושהה</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>ריקה</translation>
    </message>
    <message>
        <source>which shape was here?</source>
        <translation>איזו צורה הייתה כאן?</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>צורות</translation>
    </message>
    <message>
        <source>They answer once the board is hidden.</source>
        <translation>זמינות אחרי שהלוח מוסתר.</translation>
    </message>
    <message>
        <source>Back to the game</source>
        <translation>חזרה למשחק</translation>
    </message>
    <message>
        <source>The best results</source>
        <translation>התוצאות הטובות ביותר</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>עוד לא נשאל</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Export History</source>
        <translation>ייצוא היסטוריה</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <comment>A file dialog&apos;s filter: keep (*.csv)</comment>
        <translation>קובצי CSV (*.csv)</translation>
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
        <translation>%1 על %2</translation>
    </message>
    <message>
        <source>Wrong, it was a %1. Game over at level %2.</source>
        <translation>טעות, זה היה %1. המשחק נגמר בשלב %2.</translation>
    </message>
    <message>
        <source>No shape has that number. The shapes are %1.</source>
        <translation>אין צורה עם המספר הזה. הצורות הן: %1.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>משחק חדש.</translation>
    </message>
    <message>
        <source>New board.</source>
        <translation>לוח חדש.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %2 board. Remember it: %3 seconds.</source>
        <translation>
            <numerusform>שלב %1, לוח %2. זכרו אותו: %3 שנייה.</numerusform>
            <numerusform>שלב %1, לוח %2. זכרו אותו: %3 שניות.</numerusform>
        </translation>
    </message>
    <message>
        <source>The board is hidden. Which shape was at row %1, column %2? %3.</source>
        <translation>הלוח מוסתר. איזו צורה הייתה בשורה %1, עמודה %2? %3.</translation>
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
        <translation>נכון!</translation>
    </message>
    <message>
        <source>The board grows to %1.</source>
        <translation>הלוח גדל ל־%1.</translation>
    </message>
    <message>
        <source>A new shape joins: %1.</source>
        <translation>צורה חדשה נוספה: %1.</translation>
    </message>
    <message>
        <source>Paused. Press P to resume.</source>
        <translation>מושהה. הקישו P כדי להמשיך.</translation>
    </message>
    <message>
        <source>Resumed.</source>
        <translation>המשחק ממשיך.</translation>
    </message>
    <message>
        <source>About Pemola and how to play. Any key goes back to the game.</source>
        <translation>אודות Pemola ואיך משחקים. כל מקש מחזיר למשחק.</translation>
    </message>
    <message>
        <source>Highscores. Any key goes back to the game.</source>
        <translation>שיאים. כל מקש מחזיר למשחק.</translation>
    </message>
    <message>
        <source>Statistics. Any key goes back to the game.</source>
        <translation>סטטיסטיקה. כל מקש מחזיר למשחק.</translation>
    </message>
    <message>
        <source>Back to the game.</source>
        <translation>חזרה למשחק.</translation>
    </message>
    <message>
        <source>Back to the game, paused. Press P to resume.</source>
        <translation>חזרה למשחק, מושהה. הקישו P כדי להמשיך.</translation>
    </message>
</context>
<context>
    <name>GameDialogs</name>
    <message>
        <source>Thank you for purchasing Pemola.

Please take a quick moment to let others know how you like the game.</source>
        <translation>תודה על רכישת Pemola.

נשמח אם תקדישו רגע ותספרו לאחרים מה דעתכם על המשחק.</translation>
    </message>
    <message>
        <source>You won&apos;t see this message again. You can always share later via the Help menu. Thank you!</source>
        <translation>ההודעה הזו לא תוצג שוב. תמיד אפשר לשתף מאוחר יותר דרך תפריט העזרה. תודה!</translation>
    </message>
    <message>
        <source>Share on Facebook</source>
        <translation>שיתוף ב־Facebook</translation>
    </message>
</context>
<context>
    <name>GameScreen</name>
    <message>
        <source>PAUSED</source>
        <translation>מושהה</translation>
    </message>
    <message>
        <source>Click or press P to Resume</source>
        <translation>לחצו או הקישו P כדי להמשיך</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>New</source>
        <translation>חדש</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>שלב %1</translation>
    </message>
</context>
<context>
    <name>HighscoreScreen</name>
    <message>
        <source>Highscores</source>
        <translation>שיאים</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>The history could not be written to that file: %1.</source>
        <translation>לא ניתן היה לכתוב את ההיסטוריה לקובץ הזה: %1.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>הייצוא הופסק.</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>לא ניתן היה לקרוא את ההיסטוריה.</translation>
    </message>
</context>
<context>
    <name>HistoryNotice</name>
    <message>
        <source>Your game history could not be read, so a new one has been started. The old file was kept as &quot;%1&quot;.</source>
        <translation>לא ניתן היה לקרוא את היסטוריית המשחקים שלך, ולכן נפתחה היסטוריה חדשה. הקובץ הישן נשמר בשם &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Your game history cannot be saved in its folder, so the games you play now may not be kept. Your game goes on as usual.</source>
        <translation>לא ניתן לשמור את היסטוריית המשחקים בתיקייה שלה, ולכן ייתכן שהמשחקים הנוכחיים לא יישמרו. המשחק ממשיך כרגיל.</translation>
    </message>
    <message>
        <source>Your game history is in use by another program. Your games will be added to it once it is free.</source>
        <translation>היסטוריית המשחקים נמצאת בשימוש של תוכנה אחרת. המשחקים שלך יתווספו אליה כשהיא תתפנה.</translation>
    </message>
    <message>
        <source>Your disk is full, so your last game could not be added to your history yet. It will be added once there is room.</source>
        <translation>הדיסק מלא, ולכן המשחק האחרון עדיין לא נוסף להיסטוריה. הוא יתווסף כשיתפנה מקום.</translation>
    </message>
    <message>
        <source>Your game history was made by a newer version of Pemola, so this version leaves it as it is.</source>
        <translation>היסטוריית המשחקים נוצרה בגרסה חדשה יותר של Pemola, ולכן הגרסה הזו משאירה אותה כפי שהיא.</translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source>Critical err: Input Format unknown: %1</source>
        <translation>שגיאה קריטית: תבנית קלט לא ידועה: %1</translation>
    </message>
    <message>
        <source>Critical error: UBounds don&apos;t match!</source>
        <translation>שגיאה קריטית: ערכי UBounds אינם תואמים!</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>Unmute</source>
        <comment>Game menu</comment>
        <translation>ביטול השתקה</translation>
    </message>
    <message>
        <source>Mute</source>
        <comment>Game menu</comment>
        <translation>השתקה</translation>
    </message>
    <message>
        <source>Follow the Desktop</source>
        <comment>Game menu</comment>
        <translation>לפי הגדרות המערכת</translation>
    </message>
    <message>
        <source>Reduce Motion</source>
        <comment>Game menu</comment>
        <translation>הפחתת תנועה</translation>
    </message>
    <message>
        <source>Full Motion</source>
        <comment>Game menu</comment>
        <translation>תנועה מלאה</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>&amp;משחק</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>Game menu</comment>
        <translation>משחק חדש</translation>
    </message>
    <message>
        <source>Reload this Level</source>
        <comment>Game menu</comment>
        <translation>טעינה מחדש של השלב</translation>
    </message>
    <message>
        <source>Close Window</source>
        <comment>Game menu</comment>
        <translation>סגירת החלון</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <comment>Game menu</comment>
        <translation>השהיה/המשך</translation>
    </message>
    <message>
        <source>Highscore</source>
        <comment>Game menu</comment>
        <translation>שיאים</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>Game menu</comment>
        <translation>סטטיסטיקה</translation>
    </message>
    <message>
        <source>Export History...</source>
        <comment>Game menu</comment>
        <translation>ייצוא היסטוריה...</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <comment>Game menu</comment>
        <translation>מסך מלא</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>Game menu</comment>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Game menu</comment>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Motion</source>
        <comment>Game menu</comment>
        <translation>תנועה</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>&amp;עריכה</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>Edit menu</comment>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>Edit menu</comment>
        <translation>&amp;גזירה</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation>&amp;העתקה</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation>ה&amp;דבקה</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>Edit menu</comment>
        <translation>&amp;מחיקה</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation>בחירת ה&amp;כול</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Website...</source>
        <comment>Help menu</comment>
        <translation>אתר האינטרנט...</translation>
    </message>
    <message>
        <source>Contact Developer...</source>
        <comment>Help menu</comment>
        <translation>פנייה למפתח...</translation>
    </message>
    <message>
        <source>Share on Facebook...</source>
        <comment>Help menu</comment>
        <translation>שיתוף ב־Facebook...</translation>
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
        <translation>%1 שנ׳</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>יום אחד</translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <translation>
            <numerusform>%1 יום</numerusform>
            <numerusform>%1 ימים</numerusform>
        </translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>שלב %1</translation>
    </message>
    <message>
        <source>Level of the last game</source>
        <translation>השלב במשחק האחרון</translation>
    </message>
    <message numerus="yes">
        <source>Level of the last %1 games</source>
        <translation>
            <numerusform>השלבים ב־%1 המשחקים האחרונים</numerusform>
            <numerusform>השלבים ב־%1 המשחקים האחרונים</numerusform>
        </translation>
    </message>
    <message>
        <source>best of the day</source>
        <translation>הטוב ביותר ביום</translation>
    </message>
    <message>
        <source>average of the day</source>
        <translation>ממוצע יומי</translation>
    </message>
    <message>
        <source>up to level %1</source>
        <translation>עד שלב %1</translation>
    </message>
    <message>
        <source>Levels reached in all games</source>
        <translation>השלבים שהושגו בכל המשחקים</translation>
    </message>
    <message>
        <source>median %1</source>
        <translation>חציון %1</translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>הטוב ביותר %1</translation>
    </message>
    <message>
        <source>Shape that stood there, and the shape answered</source>
        <translation>הצורה שהייתה שם, והצורה שנבחרה</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the share of wrong answers</comment>
        <translation>שגיאות</translation>
    </message>
    <message>
        <source>Average answer time by level</source>
        <translation>זמן תשובה ממוצע לפי שלב</translation>
    </message>
    <message>
        <source>up to %1</source>
        <comment>the longest average answer time</comment>
        <translation>עד %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>סטטיסטיקה</translation>
    </message>
    <message>
        <source>%1 played in %2  ·  days in a row: %3 now, %4 at most</source>
        <translation>%1 ב־%2  ·  ימים ברצף: כעת %3, שיא %4</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>משחק אחד</translation>
    </message>
    <message numerus="yes">
        <source>%1 games</source>
        <translation>
            <numerusform>%1 משחק</numerusform>
            <numerusform>%1 משחקים</numerusform>
        </translation>
    </message>
    <message>
        <source>Your history cannot be read just now.</source>
        <translation>לא ניתן לקרוא את ההיסטוריה כרגע.</translation>
    </message>
    <message>
        <source>No game yet: play one, and your progress shows here.</source>
        <translation>עדיין אין משחקים: שחקו משחק, וההתקדמות שלך תופיע כאן.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes</comment>
        <translation>%1 שע׳ %2 דק׳</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes</comment>
        <translation>%1 דק׳</translation>
    </message>
</context>
<context>
    <name>WinHighscore</name>
    <message>
        <source>You made it to level %1! Add your name to the highscore list?</source>
        <translation>הגעת לשלב %1! להוסיף את שמך לטבלת השיאים?</translation>
    </message>
    <message>
        <source>Highscore</source>
        <comment>the dialog&apos;s title</comment>
        <translation>שיא</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>השם שלך</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>דילוג</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>הוספה</translation>
    </message>
</context>
</TS>

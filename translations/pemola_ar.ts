<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AboutScreen</name>
    <message>
        <source>A game by Larkfen</source>
        <translation>لعبة من Larkfen</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>طريقة اللعب</translation>
    </message>
    <message>
        <source>After the countdown on each level you&apos;ll be asked to select which shape was in a given position.</source>
        <translation>في كل مستوى، بعد انتهاء العد التنازلي، ستُسأل عن الشكل الذي كان في موضع محدد.</translation>
    </message>
    <message>
        <source>Use Number Keys (1-5) or Mouse to select a shape at the bottom of the screen.</source>
        <translation>استخدم مفاتيح الأرقام (1-5) أو الفأرة لاختيار شكل من أسفل الشاشة.</translation>
    </message>
    <message>
        <source>Use Space Bar to skip the countdown or load a new board of the same level.</source>
        <translation>استخدم مفتاح المسافة لتخطي العد التنازلي أو لتحميل لوحة جديدة من المستوى نفسه.</translation>
    </message>
</context>
<context>
    <name>AccessibleParts</name>
    <message>
        <source>row %1, column %2: %3, the cell asked</source>
        <translation>الصف %1، العمود %2: %3، الخانة المحددة</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>الصف %1، العمود %2: %3</translation>
    </message>
    <message>
        <source>Board, %1 by %2</source>
        <translation>اللوحة، %1 في %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a number key: its shape</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>%1. %2, level %3</source>
        <translation>%1. %2، المستوى %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a result, the day it was made</comment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1, new</source>
        <translation>%1، جديدة</translation>
    </message>
    <message>
        <source>Levels reached: median %1, best %2</source>
        <translation>المستويات التي بلغتها: الوسيط %1، الأفضل %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share in percent</comment>
        <translation>%1٪</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a shape: its share of wrong answers</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>items of a list</comment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>Wrong answers when the shape was a %1</source>
        <translation>الإجابات الخاطئة حسب الشكل: %1</translation>
    </message>
    <message>
        <source>Level %1, paused</source>
        <translation>المستوى %1، إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>المستوى %1</translation>
    </message>
    <message>
        <source>1 second left</source>
        <translation>بقيت ثانية واحدة</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds left</source>
        <translation>
            <numerusform>بقيت %1 ثانية</numerusform>
            <numerusform>بقيت %1 ثانية</numerusform>
            <numerusform>بقيت %1 ثانيتان</numerusform>
            <numerusform>بقيت %1 ثوانٍ</numerusform>
            <numerusform>بقيت %1 ثانية</numerusform>
            <numerusform>بقيت %1 ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>square</source>
        <translation>مربع</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>دائرة</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>مثلث</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>معيّن</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>مثمّن</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 name the shape, Space ends the countdown or deals another board, P pauses, R reloads, H shows the highscores, I the help, S the statistics, Control N starts a new game.</source>
        <translation>المفاتيح: من 1 إلى 5 لاختيار الشكل، والمسافة لإنهاء العد التنازلي أو لعرض لوحة أخرى، وP للإيقاف المؤقت، وR لإعادة التحميل، وH لأفضل النتائج، وI للمساعدة، وS للإحصاءات، وCtrl+N لبدء لعبة جديدة.</translation>
    </message>
    <message>
        <source>About Pemola</source>
        <translation>حول Pemola</translation>
    </message>
    <message>
        <source>Any key goes back to the game.</source>
        <translation>اضغط أي مفتاح للعودة إلى اللعبة.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>المساعدة</translation>
    </message>
    <message>
        <source>About the game and how to play</source>
        <translation>عن اللعبة وطريقة اللعب</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>أفضل النتائج</translation>
    </message>
    <message>
        <source>The table of the best results</source>
        <translation>جدول أفضل النتائج</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>إعادة تحميل</translation>
    </message>
    <message>
        <source>Another board of this level</source>
        <translation>لوحة أخرى من هذا المستوى</translation>
    </message>
    <message>
        <source>A new game from level 1</source>
        <translation>لعبة جديدة من المستوى 1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>فارغة</translation>
    </message>
    <message>
        <source>which shape was here?</source>
        <translation>ما الشكل الذي كان هنا؟</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>الأشكال</translation>
    </message>
    <message>
        <source>They answer once the board is hidden.</source>
        <translation>تصبح متاحة بعد إخفاء اللوحة.</translation>
    </message>
    <message>
        <source>Back to the game</source>
        <translation>العودة إلى اللعبة</translation>
    </message>
    <message>
        <source>The best results</source>
        <translation>أفضل النتائج</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>لا أسئلة بعد</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Export History</source>
        <translation>تصدير السجل</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <comment>A file dialog&apos;s filter: keep (*.csv)</comment>
        <translation>ملفات CSV (*.csv)</translation>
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
        <translation>%1 في %2</translation>
    </message>
    <message>
        <source>Wrong, it was a %1. Game over at level %2.</source>
        <translation>خطأ، كان الشكل %1. انتهت اللعبة في المستوى %2.</translation>
    </message>
    <message>
        <source>No shape has that number. The shapes are %1.</source>
        <translation>لا يوجد شكل بهذا الرقم. الأشكال هي: %1.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>لعبة جديدة.</translation>
    </message>
    <message>
        <source>New board.</source>
        <translation>لوحة جديدة.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %2 board. Remember it: %3 seconds.</source>
        <translation>
            <numerusform>المستوى %1، لوحة %2. احفظها خلال %3 ثانية.</numerusform>
            <numerusform>المستوى %1، لوحة %2. احفظها خلال %3 ثانية.</numerusform>
            <numerusform>المستوى %1، لوحة %2. احفظها خلال %3 ثانيتين.</numerusform>
            <numerusform>المستوى %1، لوحة %2. احفظها خلال %3 ثوانٍ.</numerusform>
            <numerusform>المستوى %1، لوحة %2. احفظها خلال %3 ثانية.</numerusform>
            <numerusform>المستوى %1، لوحة %2. احفظها خلال %3 ثانية.</numerusform>
        </translation>
    </message>
    <message>
        <source>The board is hidden. Which shape was at row %1, column %2? %3.</source>
        <translation>أُخفيت اللوحة. ما الشكل الذي كان في الصف %1، العمود %2؟ %3.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a number key and its shape</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>items of a list</comment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>صحيح!</translation>
    </message>
    <message>
        <source>The board grows to %1.</source>
        <translation>كبرت اللوحة إلى %1.</translation>
    </message>
    <message>
        <source>A new shape joins: %1.</source>
        <translation>شكل جديد: %1.</translation>
    </message>
    <message>
        <source>Paused. Press P to resume.</source>
        <translation>إيقاف مؤقت. اضغط P للاستئناف.</translation>
    </message>
    <message>
        <source>Resumed.</source>
        <translation>استُؤنفت اللعبة.</translation>
    </message>
    <message>
        <source>About Pemola and how to play. Any key goes back to the game.</source>
        <translation>حول Pemola وطريقة اللعب. اضغط أي مفتاح للعودة إلى اللعبة.</translation>
    </message>
    <message>
        <source>Highscores. Any key goes back to the game.</source>
        <translation>أفضل النتائج. اضغط أي مفتاح للعودة إلى اللعبة.</translation>
    </message>
    <message>
        <source>Statistics. Any key goes back to the game.</source>
        <translation>الإحصاءات. اضغط أي مفتاح للعودة إلى اللعبة.</translation>
    </message>
    <message>
        <source>Back to the game.</source>
        <translation>العودة إلى اللعبة.</translation>
    </message>
    <message>
        <source>Back to the game, paused. Press P to resume.</source>
        <translation>العودة إلى اللعبة، وهي متوقفة مؤقتًا. اضغط P للاستئناف.</translation>
    </message>
</context>
<context>
    <name>GameDialogs</name>
    <message>
        <source>Thank you for purchasing Pemola.

Please take a quick moment to let others know how you like the game.</source>
        <translation>شكرًا لشرائك Pemola.

نرجو أن تخصص لحظة لتخبر الآخرين برأيك في اللعبة.</translation>
    </message>
    <message>
        <source>You won&apos;t see this message again. You can always share later via the Help menu. Thank you!</source>
        <translation>لن ترى هذه الرسالة مرة أخرى. يمكنك دائمًا المشاركة لاحقًا من قائمة المساعدة. شكرًا لك!</translation>
    </message>
    <message>
        <source>Share on Facebook</source>
        <translation>المشاركة على Facebook</translation>
    </message>
</context>
<context>
    <name>GameScreen</name>
    <message>
        <source>PAUSED</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Click or press P to Resume</source>
        <translation>انقر أو اضغط P للاستئناف</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>New</source>
        <translation>جديدة</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>المستوى %1</translation>
    </message>
</context>
<context>
    <name>HighscoreScreen</name>
    <message>
        <source>Highscores</source>
        <translation>أفضل النتائج</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>The history could not be written to that file: %1.</source>
        <translation>تعذّرت كتابة السجل في هذا الملف: %1.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>أُوقف التصدير.</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>تعذّرت قراءة السجل.</translation>
    </message>
</context>
<context>
    <name>HistoryNotice</name>
    <message>
        <source>Your game history could not be read, so a new one has been started. The old file was kept as &quot;%1&quot;.</source>
        <translation>تعذّرت قراءة سجل ألعابك، لذا أُنشئ سجل جديد. وحُفظ الملف القديم باسم «%1».</translation>
    </message>
    <message>
        <source>Your game history cannot be saved in its folder, so the games you play now may not be kept. Your game goes on as usual.</source>
        <translation>لا يمكن حفظ سجل ألعابك في مجلده، لذا قد لا تُحفظ الألعاب التي تلعبها الآن. تستمر لعبتك كالمعتاد.</translation>
    </message>
    <message>
        <source>Your game history is in use by another program. Your games will be added to it once it is free.</source>
        <translation>سجل ألعابك قيد الاستخدام من برنامج آخر. ستُضاف ألعابك إليه حين يصبح متاحًا.</translation>
    </message>
    <message>
        <source>Your disk is full, so your last game could not be added to your history yet. It will be added once there is room.</source>
        <translation>القرص ممتلئ، لذا تعذّرت إضافة لعبتك الأخيرة إلى السجل حتى الآن. ستُضاف حين تتوفر مساحة.</translation>
    </message>
    <message>
        <source>Your game history was made by a newer version of Pemola, so this version leaves it as it is.</source>
        <translation>أُنشئ سجل ألعابك بإصدار أحدث من Pemola، لذا يتركه هذا الإصدار كما هو.</translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source>Critical err: Input Format unknown: %1</source>
        <translation>خطأ فادح: تنسيق إدخال غير معروف: %1</translation>
    </message>
    <message>
        <source>Critical error: UBounds don&apos;t match!</source>
        <translation>خطأ فادح: قيم UBounds غير متطابقة!</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>Unmute</source>
        <comment>Game menu</comment>
        <translation>إلغاء كتم الصوت</translation>
    </message>
    <message>
        <source>Mute</source>
        <comment>Game menu</comment>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Follow the Desktop</source>
        <comment>Game menu</comment>
        <translation>حسب إعدادات النظام</translation>
    </message>
    <message>
        <source>Reduce Motion</source>
        <comment>Game menu</comment>
        <translation>تقليل الحركة</translation>
    </message>
    <message>
        <source>Full Motion</source>
        <comment>Game menu</comment>
        <translation>حركة كاملة</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>&amp;اللعبة</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>Game menu</comment>
        <translation>لعبة جديدة</translation>
    </message>
    <message>
        <source>Reload this Level</source>
        <comment>Game menu</comment>
        <translation>إعادة تحميل هذا المستوى</translation>
    </message>
    <message>
        <source>Close Window</source>
        <comment>Game menu</comment>
        <translation>إغلاق النافذة</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <comment>Game menu</comment>
        <translation>إيقاف مؤقت/استئناف</translation>
    </message>
    <message>
        <source>Highscore</source>
        <comment>Game menu</comment>
        <translation>أفضل النتائج</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>Game menu</comment>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <source>Export History...</source>
        <comment>Game menu</comment>
        <translation>تصدير السجل...</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <comment>Game menu</comment>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>Game menu</comment>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Game menu</comment>
        <translation>حول اللعبة</translation>
    </message>
    <message>
        <source>Motion</source>
        <comment>Game menu</comment>
        <translation>الحركة</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>Edit menu</comment>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>Edit menu</comment>
        <translation>&amp;قص</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation>&amp;لصق</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>Edit menu</comment>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation>تحديد ال&amp;كل</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Website...</source>
        <comment>Help menu</comment>
        <translation>الموقع الإلكتروني...</translation>
    </message>
    <message>
        <source>Contact Developer...</source>
        <comment>Help menu</comment>
        <translation>مراسلة المطوّر...</translation>
    </message>
    <message>
        <source>Share on Facebook...</source>
        <comment>Help menu</comment>
        <translation>المشاركة على Facebook...</translation>
    </message>
</context>
<context>
    <name>StatisticsScreen</name>
    <message>
        <source>%1%</source>
        <comment>a share in percent</comment>
        <translation>%1٪</translation>
    </message>
    <message>
        <source>%1 s</source>
        <comment>seconds</comment>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>يوم واحد</translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <translation>
            <numerusform>%1 يوم</numerusform>
            <numerusform>%1 يوم</numerusform>
            <numerusform>%1 يومان</numerusform>
            <numerusform>%1 أيام</numerusform>
            <numerusform>%1 يومًا</numerusform>
            <numerusform>%1 يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>المستوى %1</translation>
    </message>
    <message>
        <source>Level of the last game</source>
        <translation>المستوى في آخر لعبة</translation>
    </message>
    <message numerus="yes">
        <source>Level of the last %1 games</source>
        <translation>
            <numerusform>المستوى في آخر %1 من الألعاب</numerusform>
            <numerusform>المستوى في آخر %1 لعبة</numerusform>
            <numerusform>المستوى في آخر %1 من الألعاب</numerusform>
            <numerusform>المستوى في آخر %1 ألعاب</numerusform>
            <numerusform>المستوى في آخر %1 لعبة</numerusform>
            <numerusform>المستوى في آخر %1 لعبة</numerusform>
        </translation>
    </message>
    <message>
        <source>best of the day</source>
        <translation>أفضل نتيجة في اليوم</translation>
    </message>
    <message>
        <source>average of the day</source>
        <translation>متوسط اليوم</translation>
    </message>
    <message>
        <source>up to level %1</source>
        <translation>حتى المستوى %1</translation>
    </message>
    <message>
        <source>Levels reached in all games</source>
        <translation>المستويات التي بلغتها في كل الألعاب</translation>
    </message>
    <message>
        <source>median %1</source>
        <translation>الوسيط %1</translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>الأفضل %1</translation>
    </message>
    <message>
        <source>Shape that stood there, and the shape answered</source>
        <translation>الشكل الذي كان هناك، والشكل الذي اخترته</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the share of wrong answers</comment>
        <translation>الأخطاء</translation>
    </message>
    <message>
        <source>Average answer time by level</source>
        <translation>متوسط زمن الإجابة حسب المستوى</translation>
    </message>
    <message>
        <source>up to %1</source>
        <comment>the longest average answer time</comment>
        <translation>حتى %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <source>%1 played in %2  ·  days in a row: %3 now, %4 at most</source>
        <translation>%1 خلال %2  ·  الأيام المتتالية: الآن %3، والأقصى %4</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>لعبة واحدة</translation>
    </message>
    <message numerus="yes">
        <source>%1 games</source>
        <translation>
            <numerusform>%1 لعبة</numerusform>
            <numerusform>%1 لعبة</numerusform>
            <numerusform>%1 لعبتان</numerusform>
            <numerusform>%1 ألعاب</numerusform>
            <numerusform>%1 لعبة</numerusform>
            <numerusform>%1 لعبة</numerusform>
        </translation>
    </message>
    <message>
        <source>Your history cannot be read just now.</source>
        <translation>تتعذّر قراءة سجلك الآن.</translation>
    </message>
    <message>
        <source>No game yet: play one, and your progress shows here.</source>
        <translation>لا ألعاب بعد: العب لعبة، وسيظهر تقدمك هنا.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes</comment>
        <translation>%1 س %2 د</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes</comment>
        <translation>%1 د</translation>
    </message>
</context>
<context>
    <name>WinHighscore</name>
    <message>
        <source>You made it to level %1! Add your name to the highscore list?</source>
        <translation>وصلت إلى المستوى %1! هل تريد إضافة اسمك إلى قائمة أفضل النتائج؟</translation>
    </message>
    <message>
        <source>Highscore</source>
        <comment>the dialog&apos;s title</comment>
        <translation>أفضل النتائج</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطٍّ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutScreen</name>
    <message>
        <source>A game by Larkfen</source>
        <translation>Larkfen 出品</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>玩法</translation>
    </message>
    <message>
        <source>After the countdown on each level you&apos;ll be asked to select which shape was in a given position.</source>
        <translation>每关倒计时结束后，你需要选出指定位置上原来的图形。</translation>
    </message>
    <message>
        <source>Use Number Keys (1-5) or Mouse to select a shape at the bottom of the screen.</source>
        <translation>用数字键（1-5）或鼠标选择屏幕底部的图形。</translation>
    </message>
    <message>
        <source>Use Space Bar to skip the countdown or load a new board of the same level.</source>
        <translation>按空格键可跳过倒计时，或换一个同关的新盘面。</translation>
    </message>
</context>
<context>
    <name>AccessibleParts</name>
    <message>
        <source>row %1, column %2: %3, the cell asked</source>
        <translation>第%1行第%2列：%3，即所问的格子</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>第%1行第%2列：%3</translation>
    </message>
    <message>
        <source>Board, %1 by %2</source>
        <translation>盘面，%1×%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a number key: its shape</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>%1. %2, level %3</source>
        <translation>第%1名 %2，第%3关</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a result, the day it was made</comment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1, new</source>
        <translation>%1，新纪录</translation>
    </message>
    <message>
        <source>Levels reached: median %1, best %2</source>
        <translation>到达关卡：中位数%1，最高%2</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share in percent</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a shape: its share of wrong answers</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>items of a list</comment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Wrong answers when the shape was a %1</source>
        <translation>各图形的答错比例：%1</translation>
    </message>
    <message>
        <source>Level %1, paused</source>
        <translation>第%1关，已暂停</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>第%1关</translation>
    </message>
    <message>
        <source>1 second left</source>
        <translation>还剩1秒</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds left</source>
        <translation>
            <numerusform>还剩%1秒</numerusform>
        </translation>
    </message>
    <message>
        <source>square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>菱形</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>八边形</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 name the shape, Space ends the countdown or deals another board, P pauses, R reloads, H shows the highscores, I the help, S the statistics, Control N starts a new game.</source>
        <translation>按键：1 到 5 选择图形，空格键结束倒计时或换一个盘面，P 暂停，R 重来，H 显示高分榜，I 显示帮助，S 显示统计，Ctrl+N 开始新游戏。</translation>
    </message>
    <message>
        <source>About Pemola</source>
        <translation>关于 Pemola</translation>
    </message>
    <message>
        <source>Any key goes back to the game.</source>
        <translation>按任意键返回游戏。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About the game and how to play</source>
        <translation>游戏介绍和玩法</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>高分榜</translation>
    </message>
    <message>
        <source>The table of the best results</source>
        <translation>最佳成绩榜</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重来</translation>
    </message>
    <message>
        <source>Another board of this level</source>
        <translation>本关换一个盘面</translation>
    </message>
    <message>
        <source>A new game from level 1</source>
        <translation>从第1关开始新游戏</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>which shape was here?</source>
        <translation>这里原来是什么图形？</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>They answer once the board is hidden.</source>
        <translation>盘面隐藏后即可用来作答。</translation>
    </message>
    <message>
        <source>Back to the game</source>
        <translation>返回游戏</translation>
    </message>
    <message>
        <source>The best results</source>
        <translation>最佳成绩</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>从未问到</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Export History</source>
        <translation>导出历史记录</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <comment>A file dialog&apos;s filter: keep (*.csv)</comment>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
</context>
<context>
    <name>GameAnnouncer</name>
    <message>
        <source>%1 %2</source>
        <comment>two sentences, one after the other</comment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <comment>the board&apos;s size</comment>
        <translation>%1×%2</translation>
    </message>
    <message>
        <source>Wrong, it was a %1. Game over at level %2.</source>
        <translation>答错了，原来是%1。游戏在第%2关结束。</translation>
    </message>
    <message>
        <source>No shape has that number. The shapes are %1.</source>
        <translation>没有这个编号的图形。图形有：%1。</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>新游戏。</translation>
    </message>
    <message>
        <source>New board.</source>
        <translation>新盘面。</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %2 board. Remember it: %3 seconds.</source>
        <translation>
            <numerusform>第%1关，%2盘面。请在%3秒内记住。</numerusform>
        </translation>
    </message>
    <message>
        <source>The board is hidden. Which shape was at row %1, column %2? %3.</source>
        <translation>盘面已隐藏。第%1行第%2列原来是什么图形？%3。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a number key and its shape</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>items of a list</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>答对了！</translation>
    </message>
    <message>
        <source>The board grows to %1.</source>
        <translation>盘面扩大到%1。</translation>
    </message>
    <message>
        <source>A new shape joins: %1.</source>
        <translation>新图形加入：%1。</translation>
    </message>
    <message>
        <source>Paused. Press P to resume.</source>
        <translation>已暂停。按 P 继续。</translation>
    </message>
    <message>
        <source>Resumed.</source>
        <translation>已继续。</translation>
    </message>
    <message>
        <source>About Pemola and how to play. Any key goes back to the game.</source>
        <translation>关于 Pemola 及玩法。按任意键返回游戏。</translation>
    </message>
    <message>
        <source>Highscores. Any key goes back to the game.</source>
        <translation>高分榜。按任意键返回游戏。</translation>
    </message>
    <message>
        <source>Statistics. Any key goes back to the game.</source>
        <translation>统计。按任意键返回游戏。</translation>
    </message>
    <message>
        <source>Back to the game.</source>
        <translation>已返回游戏。</translation>
    </message>
    <message>
        <source>Back to the game, paused. Press P to resume.</source>
        <translation>已返回游戏，当前已暂停。按 P 继续。</translation>
    </message>
</context>
<context>
    <name>GameDialogs</name>
    <message>
        <source>Thank you for purchasing Pemola.

Please take a quick moment to let others know how you like the game.</source>
        <translation>感谢购买 Pemola。

请花一点时间，告诉大家你对这款游戏的看法。</translation>
    </message>
    <message>
        <source>You won&apos;t see this message again. You can always share later via the Help menu. Thank you!</source>
        <translation>此消息不会再显示。之后你随时可以通过“帮助”菜单分享。谢谢！</translation>
    </message>
    <message>
        <source>Share on Facebook</source>
        <translation>分享到 Facebook</translation>
    </message>
</context>
<context>
    <name>GameScreen</name>
    <message>
        <source>PAUSED</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Click or press P to Resume</source>
        <translation>点击或按 P 继续</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>New</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>第%1关</translation>
    </message>
</context>
<context>
    <name>HighscoreScreen</name>
    <message>
        <source>Highscores</source>
        <translation>高分榜</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>The history could not be written to that file: %1.</source>
        <translation>无法将历史记录写入该文件：%1。</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>导出已中止。</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>无法读取历史记录。</translation>
    </message>
</context>
<context>
    <name>HistoryNotice</name>
    <message>
        <source>Your game history could not be read, so a new one has been started. The old file was kept as &quot;%1&quot;.</source>
        <translation>无法读取你的游戏历史记录，因此已新建一份。旧文件已保留为“%1”。</translation>
    </message>
    <message>
        <source>Your game history cannot be saved in its folder, so the games you play now may not be kept. Your game goes on as usual.</source>
        <translation>游戏历史记录无法保存到其所在的文件夹，因此你现在玩的游戏可能不会被记录。游戏照常进行。</translation>
    </message>
    <message>
        <source>Your game history is in use by another program. Your games will be added to it once it is free.</source>
        <translation>游戏历史记录正被其他程序使用。待其空闲后，你的游戏记录将被添加进去。</translation>
    </message>
    <message>
        <source>Your disk is full, so your last game could not be added to your history yet. It will be added once there is room.</source>
        <translation>磁盘已满，上一局游戏暂时无法添加到历史记录中。有空间后将会添加。</translation>
    </message>
    <message>
        <source>Your game history was made by a newer version of Pemola, so this version leaves it as it is.</source>
        <translation>你的游戏历史记录由更新版本的 Pemola 创建，因此此版本不会改动它。</translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source>Critical err: Input Format unknown: %1</source>
        <translation>严重错误：未知的输入格式：%1</translation>
    </message>
    <message>
        <source>Critical error: UBounds don&apos;t match!</source>
        <translation>严重错误：UBounds 不匹配！</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>Unmute</source>
        <comment>Game menu</comment>
        <translation>取消静音</translation>
    </message>
    <message>
        <source>Mute</source>
        <comment>Game menu</comment>
        <translation>静音</translation>
    </message>
    <message>
        <source>Follow the Desktop</source>
        <comment>Game menu</comment>
        <translation>跟随桌面设置</translation>
    </message>
    <message>
        <source>Reduce Motion</source>
        <comment>Game menu</comment>
        <translation>减少动画</translation>
    </message>
    <message>
        <source>Full Motion</source>
        <comment>Game menu</comment>
        <translation>完整动画</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>Game menu</comment>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Reload this Level</source>
        <comment>Game menu</comment>
        <translation>重来本关</translation>
    </message>
    <message>
        <source>Close Window</source>
        <comment>Game menu</comment>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <comment>Game menu</comment>
        <translation>暂停/继续</translation>
    </message>
    <message>
        <source>Highscore</source>
        <comment>Game menu</comment>
        <translation>高分榜</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>Game menu</comment>
        <translation>统计</translation>
    </message>
    <message>
        <source>Export History...</source>
        <comment>Game menu</comment>
        <translation>导出历史记录...</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <comment>Game menu</comment>
        <translation>全屏</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>Game menu</comment>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Game menu</comment>
        <translation>关于 Pemola</translation>
    </message>
    <message>
        <source>Motion</source>
        <comment>Game menu</comment>
        <translation>动画</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>Edit menu</comment>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>Edit menu</comment>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>Edit menu</comment>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Website...</source>
        <comment>Help menu</comment>
        <translation>网站...</translation>
    </message>
    <message>
        <source>Contact Developer...</source>
        <comment>Help menu</comment>
        <translation>联系开发者...</translation>
    </message>
    <message>
        <source>Share on Facebook...</source>
        <comment>Help menu</comment>
        <translation>分享到 Facebook...</translation>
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
        <translation>%1秒</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1天</translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <translation>
            <numerusform>%1天</numerusform>
        </translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>第%1关</translation>
    </message>
    <message>
        <source>Level of the last game</source>
        <translation>上一局的关卡</translation>
    </message>
    <message numerus="yes">
        <source>Level of the last %1 games</source>
        <translation>
            <numerusform>最近%1局的关卡</numerusform>
        </translation>
    </message>
    <message>
        <source>best of the day</source>
        <translation>当日最佳</translation>
    </message>
    <message>
        <source>average of the day</source>
        <translation>当日平均</translation>
    </message>
    <message>
        <source>up to level %1</source>
        <translation>最高第%1关</translation>
    </message>
    <message>
        <source>Levels reached in all games</source>
        <translation>所有对局的到达关卡</translation>
    </message>
    <message>
        <source>median %1</source>
        <translation>中位数%1</translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>最高%1</translation>
    </message>
    <message>
        <source>Shape that stood there, and the shape answered</source>
        <translation>实际图形与所答图形</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the share of wrong answers</comment>
        <translation>答错</translation>
    </message>
    <message>
        <source>Average answer time by level</source>
        <translation>各关平均答题时间</translation>
    </message>
    <message>
        <source>up to %1</source>
        <comment>the longest average answer time</comment>
        <translation>最长%1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>%1 played in %2  ·  days in a row: %3 now, %4 at most</source>
        <translation>共玩%1，用时%2  ·  连续游玩天数：当前%3，最长%4</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1局</translation>
    </message>
    <message numerus="yes">
        <source>%1 games</source>
        <translation>
            <numerusform>%1局</numerusform>
        </translation>
    </message>
    <message>
        <source>Your history cannot be read just now.</source>
        <translation>暂时无法读取历史记录。</translation>
    </message>
    <message>
        <source>No game yet: play one, and your progress shows here.</source>
        <translation>还没有游戏记录：玩一局，你的进度就会显示在这里。</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes</comment>
        <translation>%1小时%2分钟</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes</comment>
        <translation>%1分钟</translation>
    </message>
</context>
<context>
    <name>WinHighscore</name>
    <message>
        <source>You made it to level %1! Add your name to the highscore list?</source>
        <translation>你到达了第%1关！要将你的名字加入高分榜吗？</translation>
    </message>
    <message>
        <source>Highscore</source>
        <comment>the dialog&apos;s title</comment>
        <translation>高分榜</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>你的名字</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
</TS>

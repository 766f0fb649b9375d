<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutScreen</name>
    <message>
        <source>A game by Larkfen</source>
        <translation>制作：Larkfen</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>After the countdown on each level you&apos;ll be asked to select which shape was in a given position.</source>
        <translation>各レベルのカウントダウンが終わったら、指定された位置にあった図形を選びます。</translation>
    </message>
    <message>
        <source>Use Number Keys (1-5) or Mouse to select a shape at the bottom of the screen.</source>
        <translation>数字キー（1～5）またはマウスで、画面下部の図形を選びます。</translation>
    </message>
    <message>
        <source>Use Space Bar to skip the countdown or load a new board of the same level.</source>
        <translation>スペースキーで、カウントダウンを飛ばしたり、同じレベルの新しい盤面を出したりできます。</translation>
    </message>
</context>
<context>
    <name>AccessibleParts</name>
    <message>
        <source>row %1, column %2: %3, the cell asked</source>
        <translation>%1行%2列：%3、出題されたマス</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>%1行%2列：%3</translation>
    </message>
    <message>
        <source>Board, %1 by %2</source>
        <translation>盤面、%1×%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a number key: its shape</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン%1</translation>
    </message>
    <message>
        <source>%1. %2, level %3</source>
        <translation>%1位 %2、レベル%3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a result, the day it was made</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1, new</source>
        <translation>%1、新記録</translation>
    </message>
    <message>
        <source>Levels reached: median %1, best %2</source>
        <translation>到達レベル：中央値%1、最高%2</translation>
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
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Wrong answers when the shape was a %1</source>
        <translation>図形別の誤答率：%1</translation>
    </message>
    <message>
        <source>Level %1, paused</source>
        <translation>レベル%1、一時停止中</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>レベル%1</translation>
    </message>
    <message>
        <source>1 second left</source>
        <translation>残り1秒</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds left</source>
        <translation>
            <numerusform>残り%1秒</numerusform>
        </translation>
    </message>
    <message>
        <source>square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>円</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>ひし形</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>八角形</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 name the shape, Space ends the countdown or deals another board, P pauses, R reloads, H shows the highscores, I the help, S the statistics, Control N starts a new game.</source>
        <translation>キー操作：1～5で図形を答える、スペースでカウントダウン終了または別の盤面、Pで一時停止、Rでやり直し、Hでハイスコア、Iでヘルプ、Sで統計、Ctrl+Nで新しいゲーム。</translation>
    </message>
    <message>
        <source>About Pemola</source>
        <translation>Pemolaについて</translation>
    </message>
    <message>
        <source>Any key goes back to the game.</source>
        <translation>いずれかのキーでゲームに戻ります。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About the game and how to play</source>
        <translation>ゲームの説明と遊び方</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>The table of the best results</source>
        <translation>最高記録の一覧</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Another board of this level</source>
        <translation>このレベルの別の盤面</translation>
    </message>
    <message>
        <source>A new game from level 1</source>
        <translation>レベル1から新しいゲーム</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>which shape was here?</source>
        <translation>ここにあった図形は？</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>図形</translation>
    </message>
    <message>
        <source>They answer once the board is hidden.</source>
        <translation>盤面が隠れると回答に使えます。</translation>
    </message>
    <message>
        <source>Back to the game</source>
        <translation>ゲームに戻る</translation>
    </message>
    <message>
        <source>The best results</source>
        <translation>最高記録</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>出題なし</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Export History</source>
        <translation>履歴をエクスポート</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <comment>A file dialog&apos;s filter: keep (*.csv)</comment>
        <translation>CSVファイル (*.csv)</translation>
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
        <translation>不正解、%1でした。レベル%2でゲームオーバーです。</translation>
    </message>
    <message>
        <source>No shape has that number. The shapes are %1.</source>
        <translation>その番号の図形はありません。図形は%1です。</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>新しいゲーム。</translation>
    </message>
    <message>
        <source>New board.</source>
        <translation>新しい盤面。</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %2 board. Remember it: %3 seconds.</source>
        <translation>
            <numerusform>レベル%1、%2の盤面。%3秒で覚えてください。</numerusform>
        </translation>
    </message>
    <message>
        <source>The board is hidden. Which shape was at row %1, column %2? %3.</source>
        <translation>盤面が隠れました。%1行%2列にあった図形は？%3。</translation>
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
        <translation>正解！</translation>
    </message>
    <message>
        <source>The board grows to %1.</source>
        <translation>盤面が%1に広がりました。</translation>
    </message>
    <message>
        <source>A new shape joins: %1.</source>
        <translation>新しい図形が加わりました：%1。</translation>
    </message>
    <message>
        <source>Paused. Press P to resume.</source>
        <translation>一時停止中。Pキーで再開します。</translation>
    </message>
    <message>
        <source>Resumed.</source>
        <translation>再開しました。</translation>
    </message>
    <message>
        <source>About Pemola and how to play. Any key goes back to the game.</source>
        <translation>Pemolaの説明と遊び方。いずれかのキーでゲームに戻ります。</translation>
    </message>
    <message>
        <source>Highscores. Any key goes back to the game.</source>
        <translation>ハイスコア。いずれかのキーでゲームに戻ります。</translation>
    </message>
    <message>
        <source>Statistics. Any key goes back to the game.</source>
        <translation>統計。いずれかのキーでゲームに戻ります。</translation>
    </message>
    <message>
        <source>Back to the game.</source>
        <translation>ゲームに戻りました。</translation>
    </message>
    <message>
        <source>Back to the game, paused. Press P to resume.</source>
        <translation>ゲームに戻りました（一時停止中）。Pキーで再開します。</translation>
    </message>
</context>
<context>
    <name>GameDialogs</name>
    <message>
        <source>Thank you for purchasing Pemola.

Please take a quick moment to let others know how you like the game.</source>
        <translation>Pemolaをお買い上げいただき、ありがとうございます。

よろしければ少しだけお時間をいただき、このゲームの感想をみんなに伝えてください。</translation>
    </message>
    <message>
        <source>You won&apos;t see this message again. You can always share later via the Help menu. Thank you!</source>
        <translation>このメッセージは今後表示されません。あとからでも「ヘルプ」メニューからいつでもシェアできます。ありがとうございました！</translation>
    </message>
    <message>
        <source>Share on Facebook</source>
        <translation>Facebookでシェア</translation>
    </message>
</context>
<context>
    <name>GameScreen</name>
    <message>
        <source>PAUSED</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Click or press P to Resume</source>
        <translation>クリックまたはPキーで再開</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>レベル%1</translation>
    </message>
</context>
<context>
    <name>HighscoreScreen</name>
    <message>
        <source>Highscores</source>
        <translation>ハイスコア</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>The history could not be written to that file: %1.</source>
        <translation>履歴をそのファイルに書き込めませんでした：%1。</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>エクスポートを中止しました。</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>履歴を読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>HistoryNotice</name>
    <message>
        <source>Your game history could not be read, so a new one has been started. The old file was kept as &quot;%1&quot;.</source>
        <translation>ゲーム履歴を読み込めなかったため、新しい履歴を作成しました。以前のファイルは「%1」として残してあります。</translation>
    </message>
    <message>
        <source>Your game history cannot be saved in its folder, so the games you play now may not be kept. Your game goes on as usual.</source>
        <translation>ゲーム履歴をそのフォルダーに保存できないため、これからプレイするゲームは記録されない可能性があります。ゲームはそのまま続けられます。</translation>
    </message>
    <message>
        <source>Your game history is in use by another program. Your games will be added to it once it is free.</source>
        <translation>ゲーム履歴がほかのプログラムで使用中です。使用が終わりしだい、ゲームが履歴に追加されます。</translation>
    </message>
    <message>
        <source>Your disk is full, so your last game could not be added to your history yet. It will be added once there is room.</source>
        <translation>ディスクがいっぱいのため、直前のゲームをまだ履歴に追加できていません。空き容量ができしだい追加されます。</translation>
    </message>
    <message>
        <source>Your game history was made by a newer version of Pemola, so this version leaves it as it is.</source>
        <translation>ゲーム履歴は新しいバージョンのPemolaで作成されたため、このバージョンでは変更しません。</translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source>Critical err: Input Format unknown: %1</source>
        <translation>重大なエラー：不明な入力形式：%1</translation>
    </message>
    <message>
        <source>Critical error: UBounds don&apos;t match!</source>
        <translation>重大なエラー：UBoundsが一致しません！</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>Unmute</source>
        <comment>Game menu</comment>
        <translation>ミュート解除</translation>
    </message>
    <message>
        <source>Mute</source>
        <comment>Game menu</comment>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Follow the Desktop</source>
        <comment>Game menu</comment>
        <translation>デスクトップの設定に従う</translation>
    </message>
    <message>
        <source>Reduce Motion</source>
        <comment>Game menu</comment>
        <translation>アニメーションを減らす</translation>
    </message>
    <message>
        <source>Full Motion</source>
        <comment>Game menu</comment>
        <translation>すべてのアニメーション</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>Game menu</comment>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Reload this Level</source>
        <comment>Game menu</comment>
        <translation>このレベルをやり直す</translation>
    </message>
    <message>
        <source>Close Window</source>
        <comment>Game menu</comment>
        <translation>ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <comment>Game menu</comment>
        <translation>一時停止/再開</translation>
    </message>
    <message>
        <source>Highscore</source>
        <comment>Game menu</comment>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>Game menu</comment>
        <translation>統計</translation>
    </message>
    <message>
        <source>Export History...</source>
        <comment>Game menu</comment>
        <translation>履歴をエクスポート...</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <comment>Game menu</comment>
        <translation>フルスクリーン</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>Game menu</comment>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Game menu</comment>
        <translation>Pemolaについて</translation>
    </message>
    <message>
        <source>Motion</source>
        <comment>Game menu</comment>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>Edit menu</comment>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>Edit menu</comment>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>Edit menu</comment>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Website...</source>
        <comment>Help menu</comment>
        <translation>ウェブサイト...</translation>
    </message>
    <message>
        <source>Contact Developer...</source>
        <comment>Help menu</comment>
        <translation>開発者に連絡...</translation>
    </message>
    <message>
        <source>Share on Facebook...</source>
        <comment>Help menu</comment>
        <translation>Facebookでシェア...</translation>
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
        <translation>1日</translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <translation>
            <numerusform>%1日</numerusform>
        </translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>レベル%1</translation>
    </message>
    <message>
        <source>Level of the last game</source>
        <translation>前回のゲームのレベル</translation>
    </message>
    <message numerus="yes">
        <source>Level of the last %1 games</source>
        <translation>
            <numerusform>直近%1ゲームのレベル</numerusform>
        </translation>
    </message>
    <message>
        <source>best of the day</source>
        <translation>その日の最高</translation>
    </message>
    <message>
        <source>average of the day</source>
        <translation>その日の平均</translation>
    </message>
    <message>
        <source>up to level %1</source>
        <translation>レベル%1まで</translation>
    </message>
    <message>
        <source>Levels reached in all games</source>
        <translation>全ゲームの到達レベル</translation>
    </message>
    <message>
        <source>median %1</source>
        <translation>中央値%1</translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>最高%1</translation>
    </message>
    <message>
        <source>Shape that stood there, and the shape answered</source>
        <translation>正解の図形と回答した図形</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the share of wrong answers</comment>
        <translation>誤答</translation>
    </message>
    <message>
        <source>Average answer time by level</source>
        <translation>レベル別の平均回答時間</translation>
    </message>
    <message>
        <source>up to %1</source>
        <comment>the longest average answer time</comment>
        <translation>最長%1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>%1 played in %2  ·  days in a row: %3 now, %4 at most</source>
        <translation>%1をプレイ（計%2）  ·  連続プレイ日数：現在%3、最長%4</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1ゲーム</translation>
    </message>
    <message numerus="yes">
        <source>%1 games</source>
        <translation>
            <numerusform>%1ゲーム</numerusform>
        </translation>
    </message>
    <message>
        <source>Your history cannot be read just now.</source>
        <translation>現在、履歴を読み込めません。</translation>
    </message>
    <message>
        <source>No game yet: play one, and your progress shows here.</source>
        <translation>まだ記録がありません。プレイすると、ここに成績が表示されます。</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes</comment>
        <translation>%1時間%2分</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes</comment>
        <translation>%1分</translation>
    </message>
</context>
<context>
    <name>WinHighscore</name>
    <message>
        <source>You made it to level %1! Add your name to the highscore list?</source>
        <translation>レベル%1に到達しました！ハイスコアに名前を登録しますか？</translation>
    </message>
    <message>
        <source>Highscore</source>
        <comment>the dialog&apos;s title</comment>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>登録</translation>
    </message>
</context>
</TS>

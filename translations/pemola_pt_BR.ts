<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutScreen</name>
    <message>
        <source>A game by Larkfen</source>
        <translation>Um jogo de Larkfen</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>After the countdown on each level you&apos;ll be asked to select which shape was in a given position.</source>
        <translation>Em cada nível, após a contagem regressiva, escolha qual forma estava na posição indicada.</translation>
    </message>
    <message>
        <source>Use Number Keys (1-5) or Mouse to select a shape at the bottom of the screen.</source>
        <translation>Escolha uma forma na parte de baixo da tela com as teclas numéricas (1-5) ou o mouse.</translation>
    </message>
    <message>
        <source>Use Space Bar to skip the countdown or load a new board of the same level.</source>
        <translation>Pressione Espaço para pular a contagem regressiva ou carregar outro tabuleiro do mesmo nível.</translation>
    </message>
</context>
<context>
    <name>AccessibleParts</name>
    <message>
        <source>row %1, column %2: %3, the cell asked</source>
        <translation>linha %1, coluna %2: %3, a casa marcada</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>Board, %1 by %2</source>
        <translation>Tabuleiro, %1 por %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a number key: its shape</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>%1. %2, level %3</source>
        <translation>%1. %2, nível %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a result, the day it was made</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, new</source>
        <translation>%1, novo</translation>
    </message>
    <message>
        <source>Levels reached: median %1, best %2</source>
        <translation>Níveis alcançados: mediana %1, melhor %2</translation>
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
        <translation>Respostas erradas quando a forma era um %1</translation>
    </message>
    <message>
        <source>Level %1, paused</source>
        <translation>Nível %1, pausado</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nível %1</translation>
    </message>
    <message>
        <source>1 second left</source>
        <translation>falta 1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds left</source>
        <translation>
            <numerusform>falta %1 segundo</numerusform>
            <numerusform>faltam %1 segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>square</source>
        <translation>quadrado</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>círculo</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>triângulo</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>losango</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>octógono</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 name the shape, Space ends the countdown or deals another board, P pauses, R reloads, H shows the highscores, I the help, S the statistics, Control N starts a new game.</source>
        <translation>Teclas: 1 a 5 escolhem a forma, Espaço encerra a contagem regressiva ou traz outro tabuleiro, P pausa, R recarrega, H mostra os recordes, I a ajuda, S as estatísticas, Control N inicia uma nova partida.</translation>
    </message>
    <message>
        <source>About Pemola</source>
        <translation>Sobre o Pemola</translation>
    </message>
    <message>
        <source>Any key goes back to the game.</source>
        <translation>Pressione qualquer tecla para voltar ao jogo.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About the game and how to play</source>
        <translation>Sobre o jogo e como jogar</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>The table of the best results</source>
        <translation>A tabela dos melhores resultados</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Another board of this level</source>
        <translation>Outro tabuleiro deste nível</translation>
    </message>
    <message>
        <source>A new game from level 1</source>
        <translation>Uma nova partida a partir do nível 1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>which shape was here?</source>
        <translation>qual forma estava aqui?</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>They answer once the board is hidden.</source>
        <translation>Ficam ativas quando o tabuleiro é ocultado.</translation>
    </message>
    <message>
        <source>Back to the game</source>
        <translation>Voltar ao jogo</translation>
    </message>
    <message>
        <source>The best results</source>
        <translation>Os melhores resultados</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>nunca perguntado</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Export History</source>
        <translation>Exportar histórico</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <comment>A file dialog&apos;s filter: keep (*.csv)</comment>
        <translation>Arquivos CSV (*.csv)</translation>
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
        <translation>Errado, era um %1. Fim de jogo no nível %2.</translation>
    </message>
    <message>
        <source>No shape has that number. The shapes are %1.</source>
        <translation>Nenhuma forma tem esse número. As formas são: %1.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nova partida.</translation>
    </message>
    <message>
        <source>New board.</source>
        <translation>Novo tabuleiro.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %2 board. Remember it: %3 seconds.</source>
        <translation>
            <numerusform>Nível %1, tabuleiro de %2. Memorize: %3 segundo.</numerusform>
            <numerusform>Nível %1, tabuleiro de %2. Memorize: %3 segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The board is hidden. Which shape was at row %1, column %2? %3.</source>
        <translation>O tabuleiro está oculto. Qual forma estava na linha %1, coluna %2? %3.</translation>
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
        <translation>Certo!</translation>
    </message>
    <message>
        <source>The board grows to %1.</source>
        <translation>O tabuleiro passa para %1.</translation>
    </message>
    <message>
        <source>A new shape joins: %1.</source>
        <translation>Nova forma: %1.</translation>
    </message>
    <message>
        <source>Paused. Press P to resume.</source>
        <translation>Pausado. Pressione P para retomar.</translation>
    </message>
    <message>
        <source>Resumed.</source>
        <translation>Retomado.</translation>
    </message>
    <message>
        <source>About Pemola and how to play. Any key goes back to the game.</source>
        <translation>Sobre o Pemola e como jogar. Pressione qualquer tecla para voltar ao jogo.</translation>
    </message>
    <message>
        <source>Highscores. Any key goes back to the game.</source>
        <translation>Recordes. Pressione qualquer tecla para voltar ao jogo.</translation>
    </message>
    <message>
        <source>Statistics. Any key goes back to the game.</source>
        <translation>Estatísticas. Pressione qualquer tecla para voltar ao jogo.</translation>
    </message>
    <message>
        <source>Back to the game.</source>
        <translation>De volta ao jogo.</translation>
    </message>
    <message>
        <source>Back to the game, paused. Press P to resume.</source>
        <translation>De volta ao jogo, pausado. Pressione P para retomar.</translation>
    </message>
</context>
<context>
    <name>GameDialogs</name>
    <message>
        <source>Thank you for purchasing Pemola.

Please take a quick moment to let others know how you like the game.</source>
        <translation>Obrigado por comprar o Pemola.

Reserve um momento para contar aos outros o que você achou do jogo.</translation>
    </message>
    <message>
        <source>You won&apos;t see this message again. You can always share later via the Help menu. Thank you!</source>
        <translation>Você não verá esta mensagem de novo. Você pode compartilhar depois pelo menu Ajuda quando quiser. Obrigado!</translation>
    </message>
    <message>
        <source>Share on Facebook</source>
        <translation>Compartilhar no Facebook</translation>
    </message>
</context>
<context>
    <name>GameScreen</name>
    <message>
        <source>PAUSED</source>
        <translation>PAUSADO</translation>
    </message>
    <message>
        <source>Click or press P to Resume</source>
        <translation>Clique ou pressione P para retomar</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nível %1</translation>
    </message>
</context>
<context>
    <name>HighscoreScreen</name>
    <message>
        <source>Highscores</source>
        <translation>Recordes</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>The history could not be written to that file: %1.</source>
        <translation>Não foi possível gravar o histórico nesse arquivo: %1.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>A exportação foi interrompida.</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>Não foi possível ler o histórico.</translation>
    </message>
</context>
<context>
    <name>HistoryNotice</name>
    <message>
        <source>Your game history could not be read, so a new one has been started. The old file was kept as &quot;%1&quot;.</source>
        <translation>Não foi possível ler seu histórico de jogo, então um novo foi iniciado. O arquivo antigo foi mantido como “%1”.</translation>
    </message>
    <message>
        <source>Your game history cannot be saved in its folder, so the games you play now may not be kept. Your game goes on as usual.</source>
        <translation>Não é possível salvar seu histórico de jogo na pasta dele, então as partidas que você jogar agora podem não ser guardadas. Seu jogo continua normalmente.</translation>
    </message>
    <message>
        <source>Your game history is in use by another program. Your games will be added to it once it is free.</source>
        <translation>Seu histórico de jogo está em uso por outro programa. Suas partidas serão adicionadas a ele assim que estiver livre.</translation>
    </message>
    <message>
        <source>Your disk is full, so your last game could not be added to your history yet. It will be added once there is room.</source>
        <translation>Seu disco está cheio, então sua última partida ainda não pôde ser adicionada ao histórico. Ela será adicionada assim que houver espaço.</translation>
    </message>
    <message>
        <source>Your game history was made by a newer version of Pemola, so this version leaves it as it is.</source>
        <translation>Seu histórico de jogo foi criado por uma versão mais recente do Pemola, então esta versão o mantém como está.</translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source>Critical err: Input Format unknown: %1</source>
        <translation>Erro crítico: formato de entrada desconhecido: %1</translation>
    </message>
    <message>
        <source>Critical error: UBounds don&apos;t match!</source>
        <translation>Erro crítico: os UBounds não correspondem!</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>Unmute</source>
        <comment>Game menu</comment>
        <translation>Ativar som</translation>
    </message>
    <message>
        <source>Mute</source>
        <comment>Game menu</comment>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Follow the Desktop</source>
        <comment>Game menu</comment>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Reduce Motion</source>
        <comment>Game menu</comment>
        <translation>Reduzir movimento</translation>
    </message>
    <message>
        <source>Full Motion</source>
        <comment>Game menu</comment>
        <translation>Movimento completo</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>Game menu</comment>
        <translation>Nova partida</translation>
    </message>
    <message>
        <source>Reload this Level</source>
        <comment>Game menu</comment>
        <translation>Recarregar este nível</translation>
    </message>
    <message>
        <source>Close Window</source>
        <comment>Game menu</comment>
        <translation>Fechar janela</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <comment>Game menu</comment>
        <translation>Pausar/Retomar</translation>
    </message>
    <message>
        <source>Highscore</source>
        <comment>Game menu</comment>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>Game menu</comment>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Export History...</source>
        <comment>Game menu</comment>
        <translation>Exportar histórico...</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <comment>Game menu</comment>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>Game menu</comment>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Game menu</comment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Motion</source>
        <comment>Game menu</comment>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>Edit menu</comment>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>Edit menu</comment>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>Edit menu</comment>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation>Selecionar t&amp;udo</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>The menu bar&apos;s menu</comment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Website...</source>
        <comment>Help menu</comment>
        <translation>Site...</translation>
    </message>
    <message>
        <source>Contact Developer...</source>
        <comment>Help menu</comment>
        <translation>Fale com o desenvolvedor...</translation>
    </message>
    <message>
        <source>Share on Facebook...</source>
        <comment>Help menu</comment>
        <translation>Compartilhar no Facebook...</translation>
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
        <translation>1 dia</translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <translation>
            <numerusform>%1 dia</numerusform>
            <numerusform>%1 dias</numerusform>
        </translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>nível %1</translation>
    </message>
    <message>
        <source>Level of the last game</source>
        <translation>Nível da última partida</translation>
    </message>
    <message numerus="yes">
        <source>Level of the last %1 games</source>
        <translation>
            <numerusform>Nível de %1 partida recente</numerusform>
            <numerusform>Nível das últimas %1 partidas</numerusform>
        </translation>
    </message>
    <message>
        <source>best of the day</source>
        <translation>melhor do dia</translation>
    </message>
    <message>
        <source>average of the day</source>
        <translation>média do dia</translation>
    </message>
    <message>
        <source>up to level %1</source>
        <translation>até o nível %1</translation>
    </message>
    <message>
        <source>Levels reached in all games</source>
        <translation>Níveis alcançados em todas as partidas</translation>
    </message>
    <message>
        <source>median %1</source>
        <translation>mediana %1</translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>melhor %1</translation>
    </message>
    <message>
        <source>Shape that stood there, and the shape answered</source>
        <translation>Forma que estava lá e forma escolhida</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the share of wrong answers</comment>
        <translation>erros</translation>
    </message>
    <message>
        <source>Average answer time by level</source>
        <translation>Tempo médio de resposta por nível</translation>
    </message>
    <message>
        <source>up to %1</source>
        <comment>the longest average answer time</comment>
        <translation>até %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>%1 played in %2  ·  days in a row: %3 now, %4 at most</source>
        <translation>%1 em %2  ·  sequência atual: %3, máxima: %4</translation>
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
        <translation>Não é possível ler seu histórico agora.</translation>
    </message>
    <message>
        <source>No game yet: play one, and your progress shows here.</source>
        <translation>Nenhuma partida ainda: jogue uma e seu progresso aparecerá aqui.</translation>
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
        <translation>Você chegou ao nível %1! Adicionar seu nome aos recordes?</translation>
    </message>
    <message>
        <source>Highscore</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
</context>
</TS>

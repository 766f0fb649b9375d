/*
 * Writes a finished game in one transaction. Record opens it and commits or rolls back. Write
 * updates the row of the game saved at the last quit, which ContinuedGame finds, or inserts a new
 * row, then inserts the answers, numbered on from the last stored seq. Each prepared statement in
 * Statements is bound, run and finished on every use.
 */
#include "store/GameHistory.h"

#include "platform/SqlDatabase.h"
#include "platform/SqlStatement.h"
#include "store/LocalDay.h"
#include "store/ShapeList.h"

struct GameHistory::Statements {
  explicit Statements(platform::SqlDatabase& db)
      : insertGame(db,
                   "INSERT INTO games (started_at, ended_at, utc_offset, end_day, played_ms, level, board_size,"
                   " shapes, ended_by) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id"),
        updateGame(db,
                   "UPDATE games SET ended_at = ?, utc_offset = ?, end_day = ?, played_ms = played_ms + ?,"
                   " level = ?, board_size = ?, shapes = ?, ended_by = ? WHERE id = ?"),
        lastQuit(db, "SELECT id, level FROM games WHERE ended_by = ? ORDER BY id DESC LIMIT 1"),
        nextSeq(db, "SELECT coalesce(max(seq) + 1, 0) FROM answers WHERE game_id = ?"),
        insertAnswer(db,
                     "INSERT INTO answers (game_id, seq, answered_at, level, board_size, shapes, cell, shown,"
                     " answered, answer_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)") {}
  platform::SqlStatement insertGame;
  platform::SqlStatement updateGame;
  platform::SqlStatement lastQuit;
  // One past the game's highest answer seq, or 0 through coalesce when it has no answer yet.
  platform::SqlStatement nextSeq;
  platform::SqlStatement insertAnswer;
};

GameHistory::GameHistory(platform::SqlDatabase& db) : db(db) {}

GameHistory::~GameHistory() = default;

bool GameHistory::Record(const GameRecord& game) {
  // No answer and no saved game to go on with: nothing is written, and that counts as success.
  if (game.answers.empty() && game.continuesLevel <= 0) return true;
  // Statements are prepared on first use, when the tables exist.
  if (!statements) statements = std::make_unique<Statements>(db);
  if (!db.Exec("BEGIN IMMEDIATE")) return false;
  if (Write(game) && db.Exec("COMMIT")) return true;
  // Any failed step, the COMMIT included, undoes every row this game wrote.
  db.RollBack();
  return false;
}

bool GameHistory::Write(const GameRecord& game) {
  const int64_t endDay = LocalDay::Of(game.endedAt, game.utcOffsetMinutes);
  const int64_t shapes = ShapeList::Encode(game.shapes);
  int64_t seq = 0;
  // seq stays 0 for a new row; ContinuedGame sets it to one past the old game's last answer.
  int64_t id = game.continuesLevel > 0 ? ContinuedGame(game.continuesLevel, seq) : 0;
  if (id < 0) return false;
  // The saved row keeps its started_at and adds this run's played time; every other column takes
  // the values at this end.
  if (id > 0) {
    auto& update = statements->updateGame;
    update.Bind(game.endedAt).Bind(game.utcOffsetMinutes).Bind(endDay).Bind(game.playedMs).Bind(game.level);
    update.Bind(game.boardSize).Bind(shapes).Bind(static_cast<int64_t>(game.endedBy)).Bind(id);
    if (!update.Run()) return false;
  } else {
    // Reached by a game with no matching row; without answers it gets no row, even when it was
    // restored.
    if (game.answers.empty()) return true;
    auto& insert = statements->insertGame;
    insert.Bind(game.startedAt).Bind(game.endedAt).Bind(game.utcOffsetMinutes).Bind(endDay).Bind(game.playedMs);
    insert.Bind(game.level).Bind(game.boardSize).Bind(shapes).Bind(static_cast<int64_t>(game.endedBy));
    // The new id comes back as a result row, through RETURNING.
    if (!insert.Run() || !insert.Next()) return false;
    id = insert.Integer(0);
    insert.Finish();
  }
  auto& answer = statements->insertAnswer;
  for (const AnswerRecord& a : game.answers) {
    // Answers are numbered from seq on, so after 5 stored answers (seq 0 to 4) the first new one
    // is 5.
    answer.Bind(id).Bind(seq++).Bind(a.answeredAt).Bind(a.level).Bind(a.boardSize);
    answer.Bind(ShapeList::Encode(a.shapes)).Bind(a.cell).Bind(a.shapeShown).Bind(a.shapeAnswered).Bind(a.answerMs);
    if (!answer.Run()) return false;
  }
  // Set once every row is written, before Record's COMMIT.
  lastGameId = id;
  return true;
}

// The row of the game saved at the last quit when it ended at this level:
// its id, and the order its next answer takes; 0 when there is none, -1
// when the file cannot be read.
int64_t GameHistory::ContinuedGame(int32_t level, int64_t& nextSeq) {
  // Only the newest game that ended by a quit is looked at: if it ended at another level, an older
  // quit at this level is not used.
  auto& find = statements->lastQuit;
  find.Bind(static_cast<int64_t>(EndedBy::Quit));
  if (!find.Run()) return -1;
  const bool found = find.Next();
  // A false Next means that no row was found only when the statement has not failed.
  if (find.Failed()) return -1;
  const int64_t id = found && find.Integer(1) == level ? find.Integer(0) : 0;
  find.Finish();
  // No matching game: nextSeq is left as it was, and Write inserts a new row.
  if (id == 0) return 0;
  auto& seq = statements->nextSeq;
  // The aggregate query always gives one row, so getting none is treated as a read failure.
  if (!seq.Bind(id).Run() || !seq.Next()) return -1;
  nextSeq = seq.Integer(0);
  seq.Finish();
  return id;
}

// The game window's commands on game records: "Uložit partii…", "Otevřít partii…",
// stepping through the game shown, and "Pokračovat odsud" from its position. The
// record format is records/GameRecord's, shared with tolvarine-match --records.
#include "game/CGameView.h"
#include "game/WindowSeats.h"
#include "platform/FileChoice.h"
#include "platform/MessageBox.h"
#include "records/GameRecordFile.h"
#include "referee/FailureText.h"
#include "referee/RecordCheck.h"

#include <QDateTime>
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>

namespace {
const QString kRecordFilter = QStringLiteral("Partie (*.txt);;Všechny soubory (*)");

RecordResult ResultOf(int winnerSide) {
  if (winnerSide == SIDE_X) return RecordResult::XWins;
  if (winnerSide == SIDE_O) return RecordResult::OWins;
  return RecordResult::Unfinished;
}
}  // namespace

bool CGameView::CanSaveGame() const {
  return m_shown.has_value() || (m_flow.FirstSeat() != nullptr && m_flow.SecondSeat() != nullptr);
}

GameRecord CGameView::CurrentRecord() const {
  GameRecord record;
  record.date = QDateTime::currentDateTimeUtc()
                    .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'"))
                    .toStdString();
  const CBoard& board = m_flow.Board();
  record.width = board.Width();
  record.height = board.Height();
  record.rule = m_flow.Ref().Settings().rule;
  const CPlayer* first = m_flow.FirstSeat();
  const CPlayer* second = m_flow.SecondSeat();
  // The name the seat has now (an engine's own), and the seat as it was chosen (an
  // engine by the program it was started with).
  record.x = {first->GetName(), RecordedKind(m_seatChoices[0])};
  record.o = {second->GetName(), RecordedKind(m_seatChoices[1])};
  const std::vector<MoveRecord>& moves = board.Moves();
  const std::vector<int>& times = m_flow.MoveTimes();
  record.xFirst = moves.empty() || moves.front().side == SIDE_X;
  for (std::size_t i = 0; i < moves.size(); ++i)
    record.moves.push_back({moves[i].x, moves[i].y, i < times.size() ? times[i] : 0});
  // A result only for a game over whose board still stands.
  const Referee& referee = m_flow.Ref();
  if (!m_flow.IsRunning() && referee.GameEnded()) {
    const GameResult& result = referee.LastResult();
    record.result = ResultOf(result.winnerSide);
    if (record.result != RecordResult::Unfinished) {
      record.reason = GameReasonName(result.reason);
      if (result.failure) record.detail = FailureInEnglish(*result.failure);
    }
  }
  return record;
}

void CGameView::OnSaveGame() {
  if (!CanSaveGame()) return;
  const GameRecord record = m_shown ? m_shown->record : CurrentRecord();
  const QString path =
      ChooseFile(this, {FileChoiceMode::Save, QStringLiteral("Uložit partii"), kRecordFilter});
  if (path.isEmpty()) return;
  std::string error;
  if (!WriteRecordFile(path, WriteGameRecord(record), &error)) ShowMessage(error, "Chyba");
}

void CGameView::OnOpenGame() {
  const QString path =
      ChooseFile(this, {FileChoiceMode::Open, QStringLiteral("Otevřít partii"), kRecordFilter});
  if (path.isEmpty()) return;
  std::string text;
  std::string error;
  if (!ReadRecordFile(path, &text, &error)) {
    ShowMessage(error + ": " + path.toStdString(), "Chyba");
    return;
  }
  OpenGameText(text, path);
}

bool CGameView::OpenGameText(const std::string& text, const QString& source) {
  std::vector<GameRecord> records;
  std::vector<RecordLines> lines;
  RecordError error;
  bool whole = ParseGameRecords(text, &records, &error, &lines);
  for (std::size_t i = 0; whole && i < records.size(); ++i)
    whole = CheckRecordedGame(records[i], lines[i], records[i].rule, &error);
  if (!whole) {
    ShowMessage("Chybný záznam partie v " + source.toStdString() + ", řádek " +
                    std::to_string(error.line) + ": " + error.text,
                "Chyba");
    return false;
  }
  if (records.empty()) {
    ShowMessage("V " + source.toStdString() + " není žádná partie", "Chyba");
    return false;
  }
  // The record is whole: only now does the game on the board give way.
  StopClockTimer();
  m_flow.EndSeats();
  m_bNetworkGame = false;
  m_shown = ShownGame{std::move(records.front()), {}};
  const GameRecord& record = m_shown->record;
  for (std::size_t i = 0; i < record.moves.size(); ++i) {
    const bool xMoves = (i % 2 == 0) == record.xFirst;
    m_shown->moves.push_back({record.moves[i].x, record.moves[i].y, xMoves ? SIDE_X : SIDE_O,
                              static_cast<std::int32_t>(i + 1)});
  }
  m_flow.Board().SetSize(record.width, record.height);
  LayOut();
  m_flow.Board().Clear();
  m_nShownStep = 0;
  std::vector<int> times;
  for (const RecordMove& move : record.moves) times.push_back(move.ms);
  FillMoveList(m_shown->moves, times);
  ShowStep(static_cast<int>(m_shown->moves.size()));
  UpdateHoverHighlight();
  emit CommandsChanged();
  return true;
}

void CGameView::ShowStep(int step) {
  if (!m_shown) return;
  const std::vector<MoveRecord>& moves = m_shown->moves;
  m_nShownStep = std::clamp(step, 0, static_cast<int>(moves.size()));
  // Stone by stone: each repaints its own square and the last stone's mark.
  CBoard& board = m_flow.Board();
  while (board.StoneCount() > m_nShownStep) board.RemoveLastStone();
  while (board.StoneCount() < m_nShownStep) {
    const MoveRecord& stone = moves[static_cast<std::size_t>(board.StoneCount())];
    board.PlaceStone(stone.x, stone.y, stone.side);
  }
  // The list is sorted by move number: row k is stone k + 1.
  if (m_nShownStep == 0)
    m_wndMoveList->setCurrentRow(-1);
  else
    m_wndMoveList->setCurrentRow(m_nShownStep - 1);
}

bool CGameView::StepKey(int key) {
  if (!m_shown) return false;
  switch (key) {
    case Qt::Key_Left: ShowStep(m_nShownStep - 1); return true;
    case Qt::Key_Right: ShowStep(m_nShownStep + 1); return true;
    case Qt::Key_Home: ShowStep(0); return true;
    case Qt::Key_End: ShowStep(static_cast<int>(m_shown->moves.size())); return true;
    default: return false;
  }
}

void CGameView::keyPressEvent(QKeyEvent* event) {
  if (!StepKey(event->key())) QWidget::keyPressEvent(event);
}

// The move list would move its selection with these keys; the game shown steps instead.
bool CGameView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_wndMoveList && event->type() == QEvent::KeyPress &&
      StepKey(static_cast<QKeyEvent*>(event)->key()))
    return true;
  return QWidget::eventFilter(watched, event);
}

void CGameView::OnContinueFromShown() {
  if (!m_shown) return;
  if (const std::optional<NewGameSettings> settings = AskNewGameSettings())
    ContinueFromShown(*settings);
}

bool CGameView::ContinueFromShown(const NewGameSettings& settings) {
  if (!m_shown) return false;
  // The peer's board would not hold the position: a network game starts only empty.
  if (settings.seat1.kind == SeatKind::Network || settings.seat2.kind == SeatKind::Network) {
    ShowMessage("Pokračovat odsud nelze ve hře po síti", "Chyba");
    return false;
  }
  // The game goes on under its own rule, whatever the dialog holds.
  NewGameSettings ruled = settings;
  ruled.rule = m_shown->record.rule;
  if (const char* refusal = SeatRuleRefusal(ruled)) {
    ShowMessage(refusal, "Chyba");
    return false;
  }
  // BeginGames forgets the game shown: the position is taken from a copy.
  const ShownGame shown = *m_shown;
  const int stones = m_nShownStep;
  m_bNetworkGame = false;
  // The seats are made as the New game command makes them, engines picked anywhere
  // included.
  ReplaceSeats(ruled);
  return BeginGames(ruled, &shown, stones);
}

// The chooser of one game among the games of a record file (a match's records): a list
// of each game's players, result and number of moves. Tests install a chooser of
// their own, so that no test waits on the modal dialog.
#pragma once

#include "records/GameRecord.h"

#include <QString>
#include <functional>
#include <vector>

class QWidget;

// The game's result in words ("vyhrál X", "remíza", "nedohráno"): the chooser's lines and
// the panel of a game shown.
QString RecordResultText(const GameRecord& record);

// The line that names game `index` (from 0) in the list.
QString GameChoiceLine(const GameRecord& record, int index);

// The index of the game chosen, or -1 when the chooser was cancelled.
int ChooseGame(QWidget* parent, const std::vector<GameRecord>& records);

using GameChooser = std::function<int(const std::vector<GameRecord>& records)>;
// Replaces the dialog (an empty function brings it back).
void SetGameChooser(GameChooser chooser);

// The chooser of a game of a record file (see GameChooser.h).
#include "game/GameChooser.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
GameChooser& Chooser() {
  static GameChooser chooser;
  return chooser;
}

QString Tr(const char* text) { return QCoreApplication::translate("GameChooser", text); }
}  // namespace

QString RecordResultText(const GameRecord& record) {
  switch (record.result) {
    case RecordResult::XWins: return Tr(QT_TRANSLATE_NOOP("GameChooser", "vyhrál X"));
    case RecordResult::OWins: return Tr(QT_TRANSLATE_NOOP("GameChooser", "vyhrál O"));
    case RecordResult::Draw: return Tr(QT_TRANSLATE_NOOP("GameChooser", "remíza"));
    case RecordResult::Unfinished: break;
  }
  return Tr(QT_TRANSLATE_NOOP("GameChooser", "nedohráno"));
}

QString GameChoiceLine(const GameRecord& record, int index) {
  return QCoreApplication::translate("GameChooser", "%1. %2 (X) - %3 (O), %4, tahů: %5")
      .arg(index + 1)
      .arg(QString::fromStdString(record.x.name), QString::fromStdString(record.o.name), RecordResultText(record))
      .arg(record.moves.size());
}

int ChooseGame(QWidget* parent, const std::vector<GameRecord>& records) {
  if (Chooser()) return Chooser()(records);
  QDialog dialog(parent);
  dialog.setWindowTitle(QCoreApplication::translate("GameChooser", "Vyberte partii"));
  auto* list = new QListWidget(&dialog);
  for (std::size_t i = 0; i < records.size(); ++i) list->addItem(GameChoiceLine(records[i], static_cast<int>(i)));
  list->setCurrentRow(0);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(list);
  layout->addWidget(buttons);
  dialog.resize(480, 320);
  return dialog.exec() == QDialog::Accepted ? list->currentRow() : -1;
}

void SetGameChooser(GameChooser chooser) { Chooser() = std::move(chooser); }

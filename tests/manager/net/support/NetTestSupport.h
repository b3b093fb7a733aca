// Helpers of the network tests: a free loopback port, message boxes answered and
// recorded, the connection dialogs confirmed as a person would, and the texts of list
// and label controls.
#pragma once

#include "common/TestEnvironment.h"

#include <QStringList>
#include <QObject>
#include <QTimer>
#include <string>
#include <vector>

class QWidget;

// A port nobody listens on right now, chosen by the system.
quint16 FreePort();

// While alive, clicks "Ok" of the innermost open connection dialog as soon as it is
// enabled, the way a user confirms once "Spojeni: Spojeno" shows.
class CDialogConfirmer : public QObject {
 public:
  CDialogConfirmer();

 private:
  QTimer m_timer;
};

// The lines of the list control with the id, a direct child of parent.
QStringList ListLines(const QWidget* parent, int id);
// The text of the label with the id.
QString LabelText(const QWidget* parent, int id);

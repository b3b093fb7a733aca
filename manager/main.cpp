// The tolvarine executable: the application object, the main frame, the message loop.
#include <QApplication>

#include "game/CMainFrame.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The settings key of the application framework: the New game and AI settings
  // dialogs and the move numbers' switch keep their values under it.
  QCoreApplication::setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));
  QCoreApplication::setApplicationName(QStringLiteral("tolvarine"));
  QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0.1"));

  CMainFrame frame;
  frame.show();
  return app.exec();
}

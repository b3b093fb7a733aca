// Test entry for the manager's tests: one QApplication on the offscreen platform
// for the whole run, settings kept in a temporary folder of the run's own (never the
// user's) and emptied before every test, then GoogleTest.
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/ChildProcess.h"

namespace {
// Every test starts with no values kept by an earlier one.
class FreshSettings : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { QSettings().clear(); }
};
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("tolvarine-tests"));
  QCoreApplication::setApplicationName(QStringLiteral("tolvarine"));
  QTemporaryDir settingsDir;
  for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, settingsDir.filePath(QStringLiteral("user")));
    QSettings::setPath(format, QSettings::SystemScope, settingsDir.filePath(QStringLiteral("system")));
  }
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings);
  const int status = RUN_ALL_TESTS();
  // As the manager does once its loop is over: what the last tests ended is reaped.
  FinishEndedPrograms();
  return status;
}

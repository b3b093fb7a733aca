// Test entry for the tests of the window-less library: one QCoreApplication (event
// loop, timers, processes) for the whole run, then GoogleTest.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "platform/ChildProcess.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  // As the programs do once their loop is over: what the last tests ended is reaped.
  FinishEndedPrograms();
  return status;
}

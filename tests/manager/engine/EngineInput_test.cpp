// An engine's standard input, the seat's own pipe (ChildProcess::UseOwnInput): what is
// written goes at once, what the pipe cannot take waits and follows in order, and a
// write to a program that has gone only fails.
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "platform/ChildProcess.h"

namespace {

TEST(EngineInput, MoreThanThePipeHoldsArrivesWholeAndInOrder) {
  // cat echoes its input: 1 MiB in three writes, sixteen times a pipe's room, comes back
  // byte for byte.
  OwnedChildProcess cat(new ChildProcess);
  cat->UseOwnInput();
  cat->UseOwnOutput();
  cat->Start(QFile::encodeName(QStandardPaths::findExecutable("cat")), {});
  ASSERT_TRUE(cat->Running());
  std::string sent;
  for (int i = 0; sent.size() < 1024 * 1024; ++i) sent += "line " + std::to_string(i) + '\n';
  const std::size_t third = sent.size() / 3;
  cat->WriteInput(sent.data(), third);
  cat->WriteInput(sent.data() + third, third);
  cat->WriteInput(sent.data() + 2 * third, sent.size() - 2 * third);
  std::string received;
  QObject::connect(cat.get(), &ChildProcess::OutputReady, [&] {
    char buffer[4096];
    for (std::size_t n; (n = cat->ReadOutput(buffer, sizeof buffer)) > 0;) received.append(buffer, n);
  });
  // Progress, not a deadline: the echo grows until it is whole; only 30 s without a
  // byte more is a failure.
  std::size_t before = 0;
  for (int idle = 0; received.size() < sent.size(); idle = received.size() == before ? idle + 1 : 0) {
    before = received.size();
    ASSERT_LT(idle, 300) << "the echo stopped at " << received.size();
    QTest::qWait(100);
  }
  EXPECT_EQ(received, sent);
}

TEST(EngineInput, AWriteToAProgramThatHasGoneOnlyFails) {
  OwnedChildProcess gone(new ChildProcess);
  gone->UseOwnInput();
  QSignalSpy finished(gone.get(), &ChildProcess::Finished);
  gone->Start(QFile::encodeName(QStandardPaths::findExecutable("true")), {});
  ASSERT_TRUE(finished.wait(10000));
  // Its end of the pipe is closed: SIGPIPE would end this test program; the write fails
  // quietly instead, and so does every later one.
  const std::string text = "START 20\n";
  gone->WriteInput(text.data(), text.size());
  gone->WriteInput(text.data(), text.size());
  SUCCEED();
}

}  // namespace

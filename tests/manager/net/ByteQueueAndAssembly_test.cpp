// The byte queue and record reassembly: order kept, records split across reads or packed
// into one read each handled once, and random streams that never make the queue grow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "net/CByteQueue.h"
#include "net/Cp1250.h"
#include "net/NetRecord.h"
#include "net/RecordAssembler.h"

namespace {

TEST(CByteQueue, KeepsOrderAcrossPushesAndPartialPops) {
  CByteQueue queue;
  std::vector<char> in(10000);
  std::iota(in.begin(), in.end(), 0);
  queue.Push(in.data(), 3);
  queue.Push(in.data() + 3, static_cast<int>(in.size()) - 3);
  EXPECT_EQ(queue.Size(), 10000);

  char peek[4];
  EXPECT_EQ(queue.Peek(peek, 4), 4);
  EXPECT_EQ(queue.Size(), 10000);

  std::vector<char> out;
  char buffer[256];
  for (int n; (n = queue.Pop(buffer, 256)) > 0;) out.insert(out.end(), buffer, buffer + n);
  EXPECT_EQ(out, in);
  EXPECT_EQ(queue.Size(), 0);
  EXPECT_EQ(queue.Pop(buffer, 256), 0);
}

TEST(CByteQueue, PopAndPeekNeverGiveMoreThanHeld) {
  CByteQueue queue;
  queue.Push("abc", 3);
  char buffer[8] = {};
  EXPECT_EQ(queue.Peek(buffer, 8), 3);
  EXPECT_EQ(queue.Pop(buffer, 0), 0);
  EXPECT_EQ(queue.Pop(buffer, 8), 3);
  EXPECT_EQ(std::string(buffer, 3), "abc");
  queue.Push("x", 1);
  queue.Clear();
  EXPECT_EQ(queue.Size(), 0);
}

std::string Stream(const std::vector<NetRecord>& records) {
  std::string bytes;
  for (const NetRecord& r : records) {
    const NetRecordBytes b = EncodeRecord(r);
    bytes.append(b.begin(), b.end());
  }
  return bytes;
}

class Assembly : public ::testing::Test {
 protected:
  int Feed(const std::string& bytes) {
    return AssembleRecords(queue, bytes.data(), static_cast<int>(bytes.size()),
                           [this](const NetRecord& r) { seen.push_back(r); });
  }
  CByteQueue queue;
  std::vector<NetRecord> seen;
};

TEST_F(Assembly, TwoRecordsInOneReadAreHandledOnceInOrder) {
  EXPECT_EQ(Feed(Stream({MakeMoveRecord("A", 1, 2), MakeChatRecord("A", "hi")})), 2);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].kind, NET_MOVE);
  EXPECT_EQ(seen[0].x, 1);
  EXPECT_EQ(seen[1].kind, NET_CHAT);
  EXPECT_EQ(seen[1].text, "hi");
  EXPECT_EQ(queue.Size(), 0);
}

TEST_F(Assembly, ARecordSplitAtAnyByteWaitsForItsRest) {
  const std::string bytes = Stream({MakeMoveRecord("A", 3, 4), MakeMoveRecord("A", 5, 6)});
  for (int cut = 1; cut < 2 * NET_RECORD_SIZE; ++cut) {
    seen.clear();
    const int first = Feed(bytes.substr(0, cut));
    EXPECT_EQ(first, cut / NET_RECORD_SIZE) << cut;
    EXPECT_EQ(queue.Size(), cut % NET_RECORD_SIZE);
    Feed(bytes.substr(cut));
    ASSERT_EQ(seen.size(), 2u) << cut;
    EXPECT_EQ(seen[0].x, 3);
    EXPECT_EQ(seen[1].x, 5);
    EXPECT_EQ(queue.Size(), 0);
  }
}

TEST_F(Assembly, HalfARecordFollowedBySilenceHandlesNothing) {
  EXPECT_EQ(Feed(Stream({MakeChatRecord("A", "x")}).substr(0, 100)), 0);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(queue.Size(), 100);
}

// Random bytes in random pieces, as a hostile or broken peer might send them: the queue
// never holds a whole record, every field stays within its size and no received text
// brings a control code to the screen. Most kinds are forced to the three real ones so
// the name, move and text paths all see random contents.
TEST_F(Assembly, RandomStreamsStayBounded) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> piece(0, 600);
  const std::int32_t kinds[] = {NET_HELLO, NET_MOVE, NET_CHAT};
  std::string stream(NET_RECORD_SIZE * 20000 + 77, '\0');
  for (char& c : stream) c = static_cast<char>(byte(random));
  for (std::size_t at = 24; at + 4 <= stream.size(); at += NET_RECORD_SIZE) {
    const int choice = byte(random) % 4;
    if (choice < 3) std::memcpy(&stream[at], &kinds[choice], 4);
  }
  long long handled = 0;
  for (std::size_t at = 0; at < stream.size();) {
    const std::size_t n = std::min<std::size_t>(piece(random), stream.size() - at);
    handled += Feed(stream.substr(at, n));
    at += n;
    ASSERT_LT(queue.Size(), NET_RECORD_SIZE);
    for (const NetRecord& r : seen) {
      ASSERT_LE(r.name.size(), static_cast<std::size_t>(NET_NAME_SIZE));
      ASSERT_LE(r.text.size(), static_cast<std::size_t>(NET_TEXT_SIZE));
      for (const std::string& shown : {Cp1250ToUtf8(r.name), Cp1250ToUtf8(r.text)})
        for (const char c : shown) ASSERT_FALSE(c >= 0 && c < 0x20);
    }
    seen.clear();
  }
  EXPECT_EQ(handled, static_cast<long long>(stream.size() / NET_RECORD_SIZE));
  EXPECT_EQ(queue.Size(), 77);
}

}  // namespace

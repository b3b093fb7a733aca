// The record format: the example move record byte for byte, the cut of names and texts,
// decoding that reads only the fields of the record's kind, and code page 1250 both ways.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "net/Cp1250.h"
#include "net/NetRecord.h"

namespace {

std::vector<int> Bytes(const NetRecordBytes& record, int from, int to) {
  return std::vector<int>(record.begin() + from, record.begin() + to);
}

TEST(NetRecord, MoveOfHrac2ToSevenNineIsTheDocumentedBytes) {
  const NetRecordBytes bytes = EncodeRecord(MakeMoveRecord("Hráč2", 7, 9));
  EXPECT_EQ(Bytes(bytes, 0, 8), (std::vector<int>{0x50, 0x50, 0x48, 0x72, 0xE1, 0xE8, 0x32, 0x00}));
  EXPECT_EQ(Bytes(bytes, 24, 36),
            (std::vector<int>{1, 0, 0, 0, 7, 0, 0, 0, 9, 0, 0, 0}));
  // Every byte the move does not use is zero.
  for (int i = 8; i < 24; ++i) EXPECT_EQ(bytes[i], 0) << i;
  for (int i = 36; i < NET_RECORD_SIZE; ++i) EXPECT_EQ(bytes[i], 0) << i;
}

TEST(NetRecord, KindsAndCoordinatesAreLittleEndian) {
  const NetRecordBytes hello = EncodeRecord(MakeHelloRecord("A"));
  EXPECT_EQ(Bytes(hello, 24, 28), (std::vector<int>{0, 0, 0, 0}));
  const NetRecordBytes chat = EncodeRecord(MakeChatRecord("A", "ahoj"));
  EXPECT_EQ(Bytes(chat, 24, 28), (std::vector<int>{3, 0, 0, 0}));
  EXPECT_EQ(Bytes(chat, 40, 45), (std::vector<int>{'a', 'h', 'o', 'j', 0}));
  const NetRecordBytes move = EncodeRecord(MakeMoveRecord("A", 0x01020304, -2));
  EXPECT_EQ(Bytes(move, 28, 36), (std::vector<int>{4, 3, 2, 1, 0xFE, 0xFF, 0xFF, 0xFF}));
}

struct CutCase {
  int length;    // bytes given
  int expected;  // bytes that go out
};

TEST(NetRecord, NamesAreCutAtTwentyOneBytesAndTextsAtNinetyOne) {
  for (const CutCase c : {CutCase{0, 0}, {20, 20}, {21, 21}, {22, 21}, {40, 21}}) {
    const std::string name(c.length, 'n');
    const NetRecordBytes bytes = EncodeRecord(MakeHelloRecord(name));
    EXPECT_EQ(DecodeRecord(bytes.data()).name, std::string(c.expected, 'n')) << c.length;
    EXPECT_EQ(bytes[2 + c.expected], 0) << "zero byte after the name, length " << c.length;
  }
  for (const CutCase c : {CutCase{0, 0}, {90, 90}, {91, 91}, {92, 91}, {300, 91}}) {
    const std::string text(c.length, 't');
    const NetRecordBytes bytes = EncodeRecord(MakeChatRecord("n", text));
    EXPECT_EQ(DecodeRecord(bytes.data()).text, std::string(c.expected, 't')) << c.length;
    EXPECT_EQ(bytes[40 + c.expected], 0) << "zero byte after the text, length " << c.length;
  }
  // The cut counts code page bytes, one per Czech letter, not UTF-8 bytes.
  const std::string czech = "ěščřžýáíéůúťďňóĚŠČŘŽÝ";  // 21 letters, 42 UTF-8 bytes
  const NetRecordBytes bytes = EncodeRecord(MakeHelloRecord(czech + "x"));
  EXPECT_EQ(Cp1250ToUtf8(DecodeRecord(bytes.data()).name), czech);
}

TEST(NetRecord, FieldsWithoutTheirZeroByteEndAtTheirFieldsEnd) {
  NetRecordBytes bytes;
  bytes.fill('z');
  std::memcpy(bytes.data() + 24, "\x03\0\0\0", 4);
  const NetRecord record = DecodeRecord(bytes.data());
  EXPECT_EQ(record.kind, NET_CHAT);
  EXPECT_EQ(record.name, std::string(22, 'z'));
  EXPECT_EQ(record.text, std::string(92, 'z'));  // ends with byte 131
}

TEST(NetRecord, DecodingReadsOnlyTheFieldsOfTheKind) {
  NetRecordBytes bytes;
  bytes.fill(0x41);
  bytes[2 + 5] = 0;
  for (const std::int32_t kind : {NET_HELLO, 2, 77, -1}) {
    std::memcpy(bytes.data() + 24, &kind, 4);  // the test host is little-endian
    const NetRecord record = DecodeRecord(bytes.data());
    EXPECT_EQ(record.kind, kind);
    EXPECT_EQ(record.name, "AAAAA");
    EXPECT_EQ(record.x, 0);
    EXPECT_EQ(record.y, 0);
    EXPECT_TRUE(record.text.empty());
  }
}

TEST(NetRecord, EveryKindSurvivesTheRoundTrip) {
  const NetRecord move = DecodeRecord(EncodeRecord(MakeMoveRecord("Pepa", 19, -5)).data());
  EXPECT_EQ(move.kind, NET_MOVE);
  EXPECT_EQ(move.x, 19);
  EXPECT_EQ(move.y, -5);
  const NetRecord chat = DecodeRecord(EncodeRecord(MakeChatRecord("Žofie", "Dobrý tah!")).data());
  EXPECT_EQ(chat.kind, NET_CHAT);
  EXPECT_EQ(Cp1250ToUtf8(chat.name), "Žofie");
  EXPECT_EQ(Cp1250ToUtf8(chat.text), "Dobrý tah!");
}

struct EncodeCase {
  const char* utf8;
  const char* cp1250;
};

TEST(Cp1250, EncodesCzechLettersAndReplacesWhatTheCodePageLacks) {
  const EncodeCase cases[] = {
      {"Hráč2", "Hr\xE1\xE8" "2"},
      {"ŘŠŽ ůú €", "\xD8\x8A\x8E \xF9\xFA \x80"},
      {"中", "?"},
      {"a😀b", "a?b"},
      {"\xC3", "?"},            // a sequence cut short
      {"\x80x", "?x"},          // a stray continuation byte
      {"\xFF\xFEz", "??z"},     // bytes that never start a sequence
  };
  for (const EncodeCase& c : cases) EXPECT_EQ(Utf8ToCp1250(c.utf8), c.cp1250) << c.utf8;
}

TEST(Cp1250, DecodesEveryDefinedByteBackToTheSameByte) {
  for (int b = 0x20; b < 0x100; ++b) {
    if (b == 0x7F || b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98) continue;
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(byte)), byte) << b;
  }
}

TEST(Cp1250, ShowsUndefinedAndControlBytesAsTheReplacementCharacter) {
  const std::string replacement = "\xEF\xBF\xBD";
  for (const char b : {'\x81', '\x83', '\x88', '\x90', '\x98', '\n', '\r', '\x01', '\x7F'})
    EXPECT_EQ(Cp1250ToUtf8(std::string("a") + b + "b"), "a" + replacement + "b") << int(b);
}

}  // namespace

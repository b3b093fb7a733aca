// What the dialogs read from their fields and folders: integer fields and the AI
// programs of an interface's folder.
#include <gtest/gtest.h>

#include <QFile>

#include "ai/ai_programs.h"
#include "dialogs/int_text.h"
#include "support/dialog_script.h"

namespace {
TEST(IntText, ReadsASignedDecimalIntegerBetweenBlanks) {
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {"20", 20},          {"  19\t", 19},       {"-5", -5},          {"+8", 8},
      {"0", 0},            {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
      {"", std::nullopt},  {"   ", std::nullopt},  {"abc", std::nullopt}, {"12a", std::nullopt},
      {"1 2", std::nullopt}, {"+-1", std::nullopt}, {"++1", std::nullopt}, {"0x10", std::nullopt},
      {"2147483648", std::nullopt}, {"1.0", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseIntText(c.text), c.value) << '"' << c.text << '"';
}

TEST(AIPrograms, FoldersAndBoardSizesOfTheTwoInterfaces) {
  EXPECT_STREQ(AIProgramFolder(0), "ai");
  EXPECT_STREQ(AIProgramFolder(1), "brains");
  EXPECT_EQ(AIBoardSize(0), 20);
  EXPECT_EQ(AIBoardSize(1), 19);
}

TEST(AIPrograms, ListsTheExecutableRegularFilesByName) {
  PlayFolder folder;
  folder.AddFile("ai", "zz top");        // blanks in a name are fine
  folder.AddFile("ai", "mirdo");
  folder.AddFile("ai", "readme.txt", false);
  QDir(folder.Path()).mkpath("ai/sub.exe");  // a folder, even with the search bit
  QFile::link(folder.Path() + "/ai/mirdo", folder.Path() + "/ai/link");
  EXPECT_EQ(ListAIPrograms("ai"), (std::vector<std::string>{"link", "mirdo", "zz top"}));
  EXPECT_TRUE(ListAIPrograms("brains").empty());
}
}  // namespace

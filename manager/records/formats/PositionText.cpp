// Position text (see PositionText.h).
#include "records/formats/PositionText.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kLetters = 26;
constexpr int kSizes[] = {15, 20, kLetters};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int LetterColumn(char c) {
  if (c >= 'a' && c <= 'z') return c - 'a';
  if (c >= 'A' && c <= 'Z') return c - 'A';
  return -1;
}

}  // namespace

bool ReadPositionText(std::string_view text, GameRecord* record, FormatError* error,
                      RecordPlaces* places) {
  *record = {};
  record->x = {"X", ""};
  record->o = {"O", ""};
  const auto fail = [&](std::size_t at, std::string why) {
    *error = {RecordFormat::PositionText, static_cast<long long>(at), std::move(why)};
    return false;
  };
  std::vector<long long> where;
  int largest = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsBlank(text[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    const int column = LetterColumn(text[i]);
    if (column < 0) return fail(i, "expected a column letter a to z");
    ++i;
    int row = 0;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i]) && digits < 3) {
      row = row * 10 + (text[i] - '0');
      ++i;
      ++digits;
    }
    if (digits == 0 || row < 1 || row > kLetters) return fail(digits == 0 ? i : start + 1, "expected a row number 1 to 26");
    RecordMove move(column, row - 1);
    for (const RecordMove& earlier : record->moves) {
      if (earlier.x == move.x && earlier.y == move.y) return fail(start, "a stone on a free square");
    }
    largest = std::max({largest, column + 1, row});
    record->moves.push_back(move);
    where.push_back(static_cast<long long>(start));
  }
  if (record->moves.empty()) return fail(0, "at least one stone, such as \"h8\"");
  const int size = *std::find_if(std::begin(kSizes), std::end(kSizes), [&](int s) { return s >= largest; });
  record->width = size;
  record->height = size;
  if (places != nullptr) *places = {where, static_cast<long long>(text.size()), {}};
  return true;
}

bool WritePositionText(const GameRecord& record, std::string* text, std::string* reason) {
  if (record.width > kLetters || record.height > kLetters) {
    *reason = "position text holds boards of up to 26 columns and rows";
    return false;
  }
  text->clear();
  for (const RecordMove& move : record.moves) {
    *text += static_cast<char>('a' + move.x);
    *text += std::to_string(move.y + 1);
  }
  return true;
}

bool LooksLikePositionText(std::string_view text) {
  GameRecord record;
  FormatError error;
  return ReadPositionText(text, &record, &error, nullptr);
}

std::string BoardPicture(const GameRecord& record) {
  std::vector<std::string> rows(static_cast<std::size_t>(record.height), std::string(static_cast<std::size_t>(record.width), '.'));
  for (std::size_t i = 0; i < record.moves.size(); ++i) {
    const RecordMove& move = record.moves[i];
    if (move.x < 0 || move.y < 0 || move.x >= record.width || move.y >= record.height) continue;
    rows[static_cast<std::size_t>(move.y)][static_cast<std::size_t>(move.x)] = (i % 2 == 0) == record.xFirst ? 'x' : 'o';
  }
  std::string picture;
  if (record.width <= kLetters) {
    picture = "    ";
    for (int x = 0; x < record.width; ++x) picture += std::string(1, static_cast<char>('a' + x)) + (x + 1 < record.width ? " " : "");
    picture += "\n";
  }
  for (int y = 0; y < record.height; ++y) {
    std::string number = std::to_string(y + 1);
    picture += std::string(3 - std::min<std::size_t>(3, number.size()), ' ') + number + " ";
    for (int x = 0; x < record.width; ++x) {
      picture += rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      if (x + 1 < record.width) picture += ' ';
    }
    picture += "\n";
  }
  return picture;
}

// Writes book files in the documented byte layout for the tests, independently of the
// loader, and builds stored records for absolute positions.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using Square = std::pair<int, int>;  // column, row

struct BookRecord {
  int width = 0, height = 0, stoneCount = 0;
  int moveX = 0, moveY = 0;
  std::uint32_t wins = 0, losses = 0;
  std::vector<Square> own, opp;  // relative to the frame, in the order written
};

// The whole file: the count (the number of records unless given) and the records.
std::string BookBytes(const std::vector<BookRecord>& records);
std::string BookBytes(std::int32_t count, const std::vector<BookRecord>& records);
std::string RecordBytes(const BookRecord& r);
void AppendInt32(std::string& out, std::int32_t v);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

// The record a well-formed book holds for stones on absolute board squares with an
// absolute answer square: frame = bounding box widened by 7 and cut at the board's
// edges, stones relative to it in descending column, then row order.
BookRecord RecordFor(const std::vector<Square>& own, const std::vector<Square>& opp, Square answer,
                     std::uint32_t wins = 0, std::uint32_t losses = 0);

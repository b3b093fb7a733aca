// Test helper: book files in the byte layout, written without the loader's code.
#include "book/support/book_writer.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

void AppendInt32(std::string& out, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xff));
}

std::string RecordBytes(const BookRecord& r) {
  std::string out;
  for (int b : {r.width, r.height, r.stoneCount, r.moveX, r.moveY}) out.push_back(static_cast<char>(b));
  AppendInt32(out, static_cast<std::int32_t>(r.wins));
  AppendInt32(out, static_cast<std::int32_t>(r.losses));
  for (const auto* side : {&r.own, &r.opp}) {
    AppendInt32(out, static_cast<std::int32_t>(side->size()));
    for (const Square& s : *side) {
      out.push_back(static_cast<char>(s.first));
      out.push_back(static_cast<char>(s.second));
    }
  }
  return out;
}

std::string BookBytes(std::int32_t count, const std::vector<BookRecord>& records) {
  std::string out;
  AppendInt32(out, count);
  for (const BookRecord& r : records) out += RecordBytes(r);
  return out;
}

std::string BookBytes(const std::vector<BookRecord>& records) {
  return BookBytes(static_cast<std::int32_t>(records.size()), records);
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!f) throw std::runtime_error("cannot write " + path.string());
}

BookRecord RecordFor(const std::vector<Square>& own, const std::vector<Square>& opp, Square answer,
                     std::uint32_t wins, std::uint32_t losses) {
  int minX = 19, minY = 19, maxX = 0, maxY = 0;
  for (const auto* side : {&own, &opp})
    for (const Square& s : *side) {
      minX = std::min(minX, s.first);
      maxX = std::max(maxX, s.first);
      minY = std::min(minY, s.second);
      maxY = std::max(maxY, s.second);
    }
  const int ox = std::max(minX - 7, 0), oy = std::max(minY - 7, 0);
  BookRecord r;
  r.width = std::min(maxX + 7, 19) - ox;
  r.height = std::min(maxY + 7, 19) - oy;
  r.stoneCount = static_cast<int>(own.size() + opp.size());
  r.moveX = answer.first - ox;
  r.moveY = answer.second - oy;
  r.wins = wins;
  r.losses = losses;
  auto relative = [&](const std::vector<Square>& side) {
    std::vector<Square> out;
    for (const Square& s : side) out.emplace_back(s.first - ox, s.second - oy);
    std::sort(out.begin(), out.end(), std::greater<>());
    return out;
  };
  r.own = relative(own);
  r.opp = relative(opp);
  return r;
}

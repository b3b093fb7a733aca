// Writes finished games' records to the --records file in schedule order, whatever
// order the workers finish them in: a record waits until the games before it are out.
#pragma once

#include <QFile>

#include <map>
#include <string>
#include <vector>

#include "records/GameRecord.h"

class RecordWriter {
 public:
  // order: the indices this run plays, in schedule order.
  explicit RecordWriter(std::vector<int> order) : m_order(std::move(order)) {}
  // Creates (or empties) the file; false with a reason.
  bool Open(const std::string& path, std::string* error);
  void Add(const GameRecord& record);
  // Writes what still waits (games left unplayed leave gaps), at the end of the run.
  void Flush();

 private:
  void Write(const std::string& text);

  QFile m_file;
  std::vector<int> m_order;
  std::size_t m_next = 0;
  std::map<int, std::string> m_waiting;
};

// Records in schedule order (see RecordWriter.h).
#include "match/RecordWriter.h"

bool RecordWriter::Open(const std::string& path, std::string* error) {
  m_file.setFileName(QString::fromStdString(path));
  if (m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return true;
  *error = "cannot write \"" + path + "\": " + m_file.errorString().toStdString();
  return false;
}

void RecordWriter::Add(const GameRecord& record) {
  if (!m_file.isOpen()) return;
  m_waiting[record.game] = WriteGameRecord(record);
  while (m_next < m_order.size()) {
    const auto it = m_waiting.find(m_order[m_next]);
    if (it == m_waiting.end()) break;
    Write(it->second);
    m_waiting.erase(it);
    ++m_next;
  }
}

void RecordWriter::Flush() {
  for (const auto& [index, text] : m_waiting) Write(text);
  m_waiting.clear();
  if (m_file.isOpen()) m_file.flush();
}

void RecordWriter::Write(const std::string& text) {
  m_file.write(text.data(), static_cast<qint64>(text.size()));
  m_file.write("\n", 1);
  m_file.flush();
}

// Program lists (see program_entries.h).
#include "dialogs/program_entries.h"

#include <QComboBox>
#include <algorithm>
#include <string>

#include "ai/ai_programs.h"
#include "seats/ShownBytes.h"

std::vector<ProgramEntry> ProgramEntries(const char* folder, const std::vector<QByteArray>& picked) {
  std::vector<ProgramEntry> entries;
  for (const std::string& name : ListAIPrograms(folder))
    entries.push_back({QString::fromStdString(ShownBytes(name)), QByteArray::fromStdString(name)});
  std::stable_sort(entries.begin(), entries.end(), [](const ProgramEntry& a, const ProgramEntry& b) {
    return a.shown.compare(b.shown, Qt::CaseInsensitive) < 0;
  });
  for (const QByteArray& path : picked) {
    const bool listed = std::any_of(entries.begin(), entries.end(),
                                    [&](const ProgramEntry& entry) { return entry.program == path; });
    if (listed || !path.contains('/') || !ProgramProblem(path.toStdString()).empty()) continue;
    entries.push_back({QString::fromStdString(ShownBytes(path.mid(path.lastIndexOf('/') + 1).toStdString())), path});
  }
  return entries;
}

void FillProgramList(QComboBox* list, const std::vector<ProgramEntry>& entries) {
  list->clear();
  for (const ProgramEntry& entry : entries) list->addItem(entry.shown, entry.program);
}

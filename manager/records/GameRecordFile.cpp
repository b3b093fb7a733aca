// Record files (see GameRecordFile.h).
#include "records/GameRecordFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "platform/FileAccess.h"

bool ReadRecordFile(const QString& path, std::string* text, std::string* error) {
  // A link in the file's place is refused; a fifo never waits.
  const int fd = OpenForReading(QFile::encodeName(path).constData());
  if (fd < 0) {
    *error = errno == EINVAL ? std::string("Soubor není obyčejný soubor")
                             : std::string("Soubor nelze otevřít: ") + std::strerror(errno);
    return false;
  }
  const int failure = ReadAll(fd, kRecordFileLimit, text);
  ::close(fd);
  if (failure == EFBIG)
    *error = "Soubor je příliš velký";
  else if (failure != 0)
    *error = std::string("Soubor nelze přečíst: ") + std::strerror(failure);
  return failure == 0;
}

bool WriteRecordFile(const QString& path, const std::string& text, std::string* error) {
  const int failure = ReplaceFile(QFile::encodeName(path).toStdString(), text);
  if (failure != 0) {
    *error = std::string("Partii nelze uložit: ") + std::strerror(failure);
    return false;
  }
  return true;
}

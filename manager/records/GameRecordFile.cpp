// Record files (see GameRecordFile.h).
#include "records/GameRecordFile.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool ReadRecordFile(const QString& path, std::string* text, std::string* error) {
  // O_NOFOLLOW: a link in the file's place is refused; O_NONBLOCK: a fifo never waits.
  const int fd = ::open(QFile::encodeName(path).constData(),
                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    *error = std::string("Soubor nelze otevřít: ") + std::strerror(errno);
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    *error = "Soubor není obyčejný soubor";
    return false;
  }
  if (info.st_size > kRecordFileLimit) {
    ::close(fd);
    *error = "Soubor je příliš velký";
    return false;
  }
  text->clear();
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      *error = std::string("Soubor nelze přečíst: ") + std::strerror(errno);
      ::close(fd);
      return false;
    }
    if (got == 0) break;
    // The file may grow while it is read: the bound holds whatever fstat said.
    if (static_cast<long long>(text->size()) + got > kRecordFileLimit) {
      *error = "Soubor je příliš velký";
      ::close(fd);
      return false;
    }
    text->append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return true;
}

bool WriteRecordFile(const QString& path, const std::string& text, std::string* error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
      !file.commit()) {
    *error = "Partii nelze uložit: " + file.errorString().toStdString();
    return false;
  }
  return true;
}

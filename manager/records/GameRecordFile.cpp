// Record files (see GameRecordFile.h).
#include "records/GameRecordFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileAccess.h"

namespace {
// The reasons are shown in the window's boxes, in its language; a system's reason
// (strerror) follows as the system words it.
std::string Tr(const char* text) { return QCoreApplication::translate("GameRecordFile", text).toStdString(); }
std::string Because(const char* text, int error) { return Tr(text) + std::strerror(error); }
}  // namespace

bool ReadRecordFile(const QString& path, std::string* text, std::string* error) {
  // A link in the file's place is refused; a fifo never waits.
  const int fd = OpenForReading(QFile::encodeName(path).constData());
  if (fd < 0) {
    *error = errno == EINVAL ? Tr(QT_TRANSLATE_NOOP("GameRecordFile", "Soubor není obyčejný soubor"))
                             : Because(QT_TRANSLATE_NOOP("GameRecordFile", "Soubor nelze otevřít: "), errno);
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    *error = Because(QT_TRANSLATE_NOOP("GameRecordFile", "Soubor nelze otevřít: "), errno);
    ::close(fd);
    return false;
  }
  if (info.st_size > kRecordFileLimit) {
    ::close(fd);
    *error = Tr(QT_TRANSLATE_NOOP("GameRecordFile", "Soubor je příliš velký"));
    return false;
  }
  text->clear();
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      *error = Because(QT_TRANSLATE_NOOP("GameRecordFile", "Soubor nelze přečíst: "), errno);
      ::close(fd);
      return false;
    }
    if (got == 0) break;
    // The file may grow while it is read: the bound holds whatever fstat said.
    if (static_cast<long long>(text->size()) + got > kRecordFileLimit) {
      *error = Tr(QT_TRANSLATE_NOOP("GameRecordFile", "Soubor je příliš velký"));
      ::close(fd);
      return false;
    }
    text->append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return true;
}

bool WriteRecordFile(const QString& path, const std::string& text, std::string* error) {
  const int failure = ReplaceFile(QFile::encodeName(path).toStdString(), text);
  if (failure != 0) {
    *error = Because(QT_TRANSLATE_NOOP("GameRecordFile", "Partii nelze uložit: "), failure);
    return false;
  }
  return true;
}

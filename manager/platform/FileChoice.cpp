// File choice through QFileDialog, or through the chooser a test installed.
#include "platform/FileChoice.h"

#include <QFileDialog>

namespace {
FileChooser& Chooser() {
  static FileChooser chooser;
  return chooser;
}
}  // namespace

QString ChooseFile(QWidget* parent, const FileChoiceRequest& request) {
  if (Chooser()) return Chooser()(request);
  if (request.mode == FileChoiceMode::Open)
    return QFileDialog::getOpenFileName(parent, request.caption, QString(), request.filter);
  return QFileDialog::getSaveFileName(parent, request.caption, QString(), request.filter);
}

void SetFileChooser(FileChooser chooser) { Chooser() = std::move(chooser); }

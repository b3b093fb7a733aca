// The one way the manager asks for a file name to open or to save to (the game
// records). Tests install a chooser so that no file dialog ever waits for a person.
#pragma once

#include <QString>
#include <functional>

class QWidget;

enum class FileChoiceMode { Open, Save };

struct FileChoiceRequest {
  FileChoiceMode mode;
  QString caption;
  QString filter;  // "Partie (*.txt)"
};

// The chosen file's path, or an empty string when the choice was cancelled.
QString ChooseFile(QWidget* parent, const FileChoiceRequest& request);

// Replaces the real dialogs by a function (tests); an empty function restores them.
using FileChooser = std::function<QString(const FileChoiceRequest&)>;
void SetFileChooser(FileChooser chooser);

// Test helpers that act like a person at a dialog: clicks where a person clicks, message
// boxes answered by script and recorded, and a play folder as the current directory.
#pragma once

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <functional>

#include "dialogs/control_id.h"
#include "shared/temp_folder.h"

// Clicks a button the way the mouse does: radio buttons and checkboxes on their
// indicator at the left, push buttons in their middle.
inline void Click(QAbstractButton* button) {
  ASSERT_NE(button, nullptr);
  const bool indicator = button->inherits("QRadioButton") || button->inherits("QCheckBox");
  const QPoint at = indicator ? QPoint(button->height() / 2, button->height() / 2) : button->rect().center();
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
}

// Types a text key by key, letters outside ASCII included.
inline void TypeText(QWidget* widget, const QString& text) {
  for (QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

inline void ClickId(const QWidget* dialog, int id) { Click(FindControl<QAbstractButton>(dialog, id)); }


// A temporary folder made the current directory for the life of the object, with
// helpers to put programs into its "ai" and "brains" folders.
class PlayFolder {
 public:
  PlayFolder() = default;
  PlayFolder(const PlayFolder&) = delete;
  PlayFolder& operator=(const PlayFolder&) = delete;

  // Creates `folder/name`, executable unless `executable` is false.
  void AddFile(const QString& folder, const QString& name, bool executable = true) {
    const QDir dir(Path());
    dir.mkpath(folder);
    QFile file(dir.filePath(folder + QLatin1Char('/') + name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    QFileDevice::Permissions rights = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable) rights |= QFileDevice::ExeOwner;
    file.setPermissions(rights);
  }
  QString Path() const { return QString::fromStdString(m_dir.path().string()); }

 private:
  // (Removed by its bytes: a test puts a program whose name is not UTF-8 there.)
  TempFolder m_dir;
  WorkingFolder m_working{m_dir.path()};
};

// Runs `drive` on the modal dialog of type T that `open` is about to start (found as a
// child of `owner`), from the event loop the modal dialog runs; if `drive` left it
// open, it is cancelled so the test never waits on it.
template <class T>
void DriveModal(QObject* owner, const std::function<void(T*)>& drive, const std::function<void()>& open) {
  bool driven = false;
  QObject guard;  // ends the timer with this call, should `open` never run an event loop
  QTimer::singleShot(0, &guard, [&] {
    T* dialog = owner->findChild<T*>();
    if (dialog == nullptr || !dialog->isVisible()) return;
    driven = true;
    drive(dialog);
    if (dialog->isVisible()) dialog->reject();
  });
  open();
  EXPECT_TRUE(driven) << "the dialog did not open";
}

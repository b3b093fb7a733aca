// Building dialog controls at their dialog-unit positions with their control ids, so
// each dialog's constructor reads like its resource script.
#pragma once

#include <QString>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// Gives a dialog the dialog font (DialogFont), which its dialog units are measured on.
void SetDialogFont(QWidget* dialog);

struct DialogPlace {
  int x, y, width, height;
};

QGroupBox* AddGroupBox(QWidget* dialog, const QString& text, DialogPlace place);
QLabel* AddLabel(QWidget* dialog, const QString& text, int x, int y);
QLineEdit* AddEdit(QWidget* dialog, int id, DialogPlace place);
QComboBox* AddDropList(QWidget* dialog, int id, DialogPlace place);
QPushButton* AddButton(QWidget* dialog, int id, const QString& text, DialogPlace place);
// A radio button joins `group` under the index `index` (its place in the group).
QRadioButton* AddRadio(QWidget* dialog, QButtonGroup* group, int index, int id,
                       const QString& text, DialogPlace place);
QAbstractButton* AddCheckBox(QWidget* dialog, int id, const QString& text, DialogPlace place);

// Dialog controls placed in dialog units and tagged with their ids.
#include "dialogs/dialog_controls.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/control_id.h"
#include "dialogs/dialog_units.h"

namespace {
// Creates controls as children of the dialog, which owns them through Qt's parent link, and turns
// their places from dialog units into widget geometry. Controls given an id carry it as their
// object name, so FindControl() can reach them; group boxes and labels get none here. The dialog
// font has to be set before controls are added, since labels and drop lists measure themselves on
// creation.
QRect Rect(DialogPlace place) { return DialogRect(place.x, place.y, place.width, place.height); }
}  // namespace

void SetDialogFont(QWidget* dialog) { dialog->setFont(DialogFont()); }

QGroupBox* AddGroupBox(QWidget* dialog, const QString& text, DialogPlace place) {
  auto* box = new QGroupBox(text, dialog);
  box->setGeometry(Rect(place));
  return box;
}

QLabel* AddLabel(QWidget* dialog, const QString& text, int x, int y) {
  auto* label = new QLabel(text, dialog);
  label->move(DialogUnitsX(x), DialogUnitsY(y));
  label->adjustSize();
  return label;
}

QLineEdit* AddEdit(QWidget* dialog, int id, DialogPlace place) {
  auto* edit = SetControlId(new QLineEdit(dialog), id);
  edit->setGeometry(Rect(place));
  return edit;
}

QComboBox* AddDropList(QWidget* dialog, int id, DialogPlace place) {
  auto* list = SetControlId(new QComboBox(dialog), id);
  // The height of a drop-down list's place is the height of its open list; closed, the
  // box takes its natural height.
  QRect rect = Rect(place);
  rect.setHeight(list->sizeHint().height());
  list->setGeometry(rect);
  // The open height is divided by the closed box's height to get the rows shown: 100 pixels over a
  // 24 pixel box gives 4. The lower bound of 1 covers a place shorter than the box.
  list->setMaxVisibleItems(std::max(1, DialogUnitsY(place.height) / rect.height()));
  return list;
}

QPushButton* AddButton(QWidget* dialog, int id, const QString& text, DialogPlace place) {
  auto* button = SetControlId(new QPushButton(text, dialog), id);
  button->setGeometry(Rect(place));
  return button;
}

QRadioButton* AddRadio(QWidget* dialog, QButtonGroup* group, int index, int id,
                       const QString& text, DialogPlace place) {
  auto* radio = SetControlId(new QRadioButton(text, dialog), id);
  radio->setGeometry(Rect(place));
  // The index becomes the button's id in the group, which RadioIndex() and SetRadioIndex() work
  // with. It must not be -1, for which QButtonGroup picks an id itself.
  group->addButton(radio, index);
  return radio;
}

QAbstractButton* AddCheckBox(QWidget* dialog, int id, const QString& text, DialogPlace place) {
  auto* box = SetControlId(new QCheckBox(text, dialog), id);
  box->setGeometry(Rect(place));
  return box;
}

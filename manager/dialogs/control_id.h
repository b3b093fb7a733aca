// Control ids of dialogs and windows: every control carries its numeric id, so code and
// tests can find it the way the dialog resources name it (1000, 1004, IDOK = 1, ...).
#pragma once

#include <QString>
#include <QWidget>

enum : int { IDOK = 1, IDCANCEL = 2 };

// Object name that marks a control with its id ("ctl1004").
QString ControlName(int id);

// Gives the control its id; returns the control for chaining.
template <class T>
T* SetControlId(T* control, int id) {
  control->setObjectName(ControlName(id));
  return control;
}

// The direct child of `parent` with the control id, or nullptr (ids are only unique
// among siblings, as in the dialog resources).
template <class T = QWidget>
T* FindControl(const QWidget* parent, int id) {
  return parent->findChild<T*>(ControlName(id), Qt::FindDirectChildrenOnly);
}

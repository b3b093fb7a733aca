// Member <-> control exchange of the manager's modal dialogs.
#include "dialogs/data_dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>

#include "dialogs/dialog_controls.h"
#include "dialogs/int_text.h"
#include "platform/MessageBox.h"

namespace {
// The framework's standard validation message of integer fields.
constexpr const char* kEnterInteger = "Please enter an integer.";
}  // namespace

// The font is set before a derived constructor adds its controls, so those that size themselves on
// creation measure the inherited dialog font.
CDataDialog::CDataDialog(QWidget* parent) : QDialog(parent) { SetDialogFont(this); }

void CDataDialog::setVisible(bool visible) {
  // Only a change from hidden to shown reloads the controls; showing an already visible dialog
  // keeps what the user typed. OnInitDialog() comes second so that it can adjust controls already
  // filled.
  if (visible && !isVisible()) {
    UpdateData(false);
    OnInitDialog();
  }
  QDialog::setVisible(visible);
}

void CDataDialog::accept() {
  // OkAllowed() judges members just read back, so the exchange must come first. When either
  // refuses, the dialog stays open, yet members exchanged before the refusal keep their new
  // values.
  if (!UpdateData(true) || !OkAllowed()) return;
  Remember();
  QDialog::accept();
}

void CDataDialog::ExchangeText(bool save, QLineEdit* edit, QString& value) {
  if (save)
    value = edit->text();
  else
    edit->setText(value);
}

bool CDataDialog::ExchangeInt(bool save, QLineEdit* edit, int& value, int minimum) {
  if (!save) {
    edit->setText(QString::number(value));
    return true;
  }
  std::optional<int> read = ParseIntText(edit->text().toStdString());
  // With minimum 0, "-1" is refused just like "abc", and value keeps its old number.
  if (!read || *read < minimum) {
    ShowMessage(kEnterInteger);
    edit->setFocus();
    edit->selectAll();
    return false;
  }
  value = *read;
  return true;
}

void CDataDialog::ExchangeRadio(bool save, QButtonGroup* group, int& index) {
  if (save)
    index = RadioIndex(group);
  else
    SetRadioIndex(group, index);
}

void CDataDialog::ExchangeCheck(bool save, QAbstractButton* box, bool& value) {
  if (save)
    value = box->isChecked();
  else
    box->setChecked(value);
}

void CDataDialog::SetRadioIndex(QButtonGroup* group, int index) {
  // An exclusive group cannot uncheck its last checked button; "none" needs the
  // exclusivity lifted for a moment.
  group->setExclusive(false);
  // Index 2 leaves only the button with id 2 checked. setChecked() does not emit idClicked, so
  // handlers connected to that signal do not run.
  for (QAbstractButton* button : group->buttons()) button->setChecked(group->id(button) == index);
  group->setExclusive(true);
}

// checkedId() is -1 when no button is checked, so "none" survives the round trip.
int CDataDialog::RadioIndex(const QButtonGroup* group) { return group->checkedId(); }

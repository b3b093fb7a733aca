// Base of the manager's modal dialogs: member values go into the controls each time the
// dialog is shown and come back on OK, with the standard validation of integer fields;
// a dialog that remembers its values keeps them on OK for the next time.
#pragma once

#include <QDialog>
#include <QString>

class QAbstractButton;
class QButtonGroup;
class QLineEdit;

class CDataDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CDataDialog(QWidget* parent = nullptr);

  // Closes with OK when the controls' values are valid and OkAllowed() agrees.
  void accept() override;
  void setVisible(bool visible) override;

 protected:
  // Moves every member into its control (save false) or back (save true). Returns false
  // when a field is invalid: the user has been told and the field has the focus.
  virtual bool DoDataExchange(bool save) = 0;
  // Runs when the dialog is about to be shown, after the members went into the controls.
  virtual void OnInitDialog() {}
  // Runs on OK after the members were read back; false keeps the dialog open.
  virtual bool OkAllowed() { return true; }
  // Runs once OK is accepted: the place to keep the values for the next run.
  virtual void Remember() {}

  bool UpdateData(bool save) { return DoDataExchange(save); }

  // Exchange helpers, one per kind of control.
  static void ExchangeText(bool save, QLineEdit* edit, QString& value);
  bool ExchangeInt(bool save, QLineEdit* edit, int& value, int minimum);
  static void ExchangeRadio(bool save, QButtonGroup* group, int& index);
  static void ExchangeCheck(bool save, QAbstractButton* box, bool& value);

  // Checks the button of `index` in the group (ids counted from the group's first button),
  // or no button at all for -1.
  static void SetRadioIndex(QButtonGroup* group, int index);
  static int RadioIndex(const QButtonGroup* group);
};

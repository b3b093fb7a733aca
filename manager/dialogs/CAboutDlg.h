// The About box: the application icon, "Tolvarine Version 0.3" and OK.
#pragma once

#include <QDialog>

class CAboutDlg : public QDialog {
  Q_OBJECT
 public:
  enum ControlId : int { IDC_ICON = 1100, IDC_VERSION = 1101 };
  explicit CAboutDlg(QWidget* parent = nullptr);
};

// The About box laid out in dialog units.
#include "dialogs/CAboutDlg.h"

#include <QLabel>
#include <QPushButton>

#include "dialogs/control_id.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/dialog_units.h"
#include "dialogs/shell_icons.h"

// Builds the whole box in the constructor and reads nothing back. The dialog font is set first
// because the label is sized to its text as it is added, using the font inherited from the dialog.
// OK, the default button, closes through accept().
CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  SetDialogFont(this);
  setWindowTitle(tr("About Tolvarine"));
  setFixedSize(DialogUnitsX(235), DialogUnitsY(55));

  auto* icon = SetControlId(new QLabel(this), IDC_ICON);
  icon->setPixmap(AppIconPixmap());
  icon->move(DialogUnitsX(11), DialogUnitsY(17));
  icon->adjustSize();
  SetControlId(AddLabel(this, QStringLiteral("Tolvarine Version 0.3"), 40, 10), IDC_VERSION);
  QPushButton* ok = AddButton(this, IDOK, QStringLiteral("OK"), {178, 7, 50, 14});
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

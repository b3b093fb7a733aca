// The "AI settings" dialog's controls and data exchange.
#include "dialogs/CAISettingsDlg.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <climits>

#include "dialogs/control_id.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/dialog_units.h"
#include "dialogs/remembered_value.h"
#include "game/NewGameSettings.h"

namespace {
const QString kInterfaceKey = QStringLiteral("AISettings/interface");
const QString kLimitKey = QStringLiteral("AISettings/limit");
const QString kSecondsKey = QStringLiteral("AISettings/seconds");
}  // namespace

CAISettingsDlg::CAISettingsDlg(QWidget* parent) : CDataDialog(parent) {
  setWindowTitle(QStringLiteral("AI settings"));
  setFixedSize(DialogUnitsX(143), DialogUnitsY(70));
  m_interface = new QButtonGroup(this);

  QPushButton* ok = AddButton(this, IDOK, QStringLiteral("OK"), {7, 46, 50, 14});
  QPushButton* cancel = AddButton(this, IDCANCEL, QStringLiteral("Cancel"), {69, 46, 50, 14});
  AddRadio(this, m_interface, 0, IDC_INTERFACE_CUP, QStringLiteral("Gomoku Cup AI"), {7, 4, 66, 10});
  AddRadio(this, m_interface, 1, IDC_INTERFACE_DRAVELIN, QStringLiteral("Dravelin"), {7, 16, 127, 10});
  m_limit = AddCheckBox(this, IDC_LIMIT, QStringLiteral("Časový limit:"), {7, 30, 55, 10});
  m_seconds = AddEdit(this, IDC_SECONDS, {62, 28, 15, 12});
  AddLabel(this, QStringLiteral("sekund"), 80, 30);

  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &CAISettingsDlg::accept);
  connect(cancel, &QPushButton::clicked, this, &CAISettingsDlg::reject);

  const Values remembered = Remembered();
  m_nInterface = remembered.aiInterface;
  m_bLimit = remembered.limit;
  m_nSeconds = remembered.seconds;
}

CAISettingsDlg::Values CAISettingsDlg::Remembered() {
  const NewGameSettings defaults;
  const QSettings settings;
  return {RememberedInt(settings, kInterfaceKey, defaults.aiInterface, 0, 1),
          RememberedBool(settings, kLimitKey, defaults.aiLimit),
          RememberedInt(settings, kSecondsKey, defaults.aiSeconds, 0, INT_MAX)};
}

void CAISettingsDlg::Remember() {
  QSettings settings;
  settings.setValue(kInterfaceKey, m_nInterface);
  settings.setValue(kLimitKey, m_bLimit);
  settings.setValue(kSecondsKey, m_nSeconds);
}

bool CAISettingsDlg::DoDataExchange(bool save) {
  ExchangeRadio(save, m_interface, m_nInterface);
  ExchangeCheck(save, m_limit, m_bLimit);
  // The wait for an AI program needs a limit of 0 or more, so a negative number is
  // refused like a field that holds no integer.
  return ExchangeInt(save, m_seconds, m_nSeconds, 0);
}

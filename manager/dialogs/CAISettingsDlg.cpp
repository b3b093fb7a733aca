// The "AI settings" dialog's controls and data exchange.
#include "dialogs/CAISettingsDlg.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <climits>

#include "ai/CAIPlayer.h"
#include "dialogs/control_id.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/dialog_units.h"
#include "dialogs/remembered_value.h"
#include "core/NewGameSettings.h"

namespace {
const QString kInterfaceKey = QStringLiteral("AISettings/interface");
const QString kLimitKey = QStringLiteral("AISettings/limit");
const QString kSecondsKey = QStringLiteral("AISettings/seconds");
const QString kGameSecondsKey = QStringLiteral("AISettings/gameSeconds");
const QString kEnginePathKey = QStringLiteral("AISettings/enginePath");
// A kept path longer than a path can be is not taken.
constexpr int kMaxKeptPath = 4096;
}  // namespace

CAISettingsDlg::CAISettingsDlg(QWidget* parent) : CDataDialog(parent) {
  setWindowTitle(QStringLiteral("AI settings"));
  setFixedSize(DialogUnitsX(160), DialogUnitsY(98));
  m_interface = new QButtonGroup(this);

  QPushButton* ok = AddButton(this, IDOK, QStringLiteral("OK"), {7, 76, 50, 14});
  QPushButton* cancel = AddButton(this, IDCANCEL, QStringLiteral("Cancel"), {69, 76, 50, 14});
  AddRadio(this, m_interface, AI_INTERFACE_GOMOKU_CUP, IDC_INTERFACE_CUP, QStringLiteral("Gomoku Cup AI"),
           {7, 4, 66, 10});
  AddRadio(this, m_interface, AI_INTERFACE_DRAVELIN, IDC_INTERFACE_DRAVELIN, QStringLiteral("Dravelin"),
           {7, 16, 127, 10});
  AddRadio(this, m_interface, AI_INTERFACE_ENGINE, IDC_INTERFACE_ENGINE,
           QStringLiteral("Engine (stdin/stdout)"), {7, 28, 90, 10});
  QPushButton* browse = AddButton(this, IDC_BROWSE, tr("Procházet…"), {100, 26, 53, 14});
  m_limit = AddCheckBox(this, IDC_LIMIT, tr("Časový limit:"), {7, 44, 55, 10});
  m_seconds = AddEdit(this, IDC_SECONDS, {62, 42, 15, 12});
  AddLabel(this, tr("sekund"), 80, 44);
  AddLabel(this, tr("Čas na partii:"), 7, 60);
  m_gameSeconds = AddEdit(this, IDC_GAME_SECONDS, {62, 58, 20, 12});
  AddLabel(this, tr("sekund (engine)"), 85, 60);

  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &CAISettingsDlg::accept);
  connect(cancel, &QPushButton::clicked, this, &CAISettingsDlg::reject);
  connect(browse, &QPushButton::clicked, this, &CAISettingsDlg::OnBrowse);
  connect(m_interface, &QButtonGroup::idClicked, this, &CAISettingsDlg::OnInterface);

  const Values remembered = Remembered();
  m_nInterface = remembered.aiInterface;
  m_bLimit = remembered.limit;
  m_nSeconds = remembered.seconds;
  m_nGameSeconds = remembered.gameSeconds;
  m_strEnginePath = remembered.enginePath;
}

// The engines get their own per-move limit when they are chosen; a file interface
// keeps what was set.
void CAISettingsDlg::OnInterface(int aiInterface) {
  if (aiInterface != AI_INTERFACE_ENGINE || m_nInterface == AI_INTERFACE_ENGINE) return;
  m_limit->setChecked(true);
  m_seconds->setText(QString::number(ENGINE_MOVE_SECONDS));
}

void CAISettingsDlg::OnBrowse() {
  const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Engine"), QString(), QString(), nullptr,
                                                    QFileDialog::DontUseNativeDialog);
  if (path.isEmpty()) return;
  m_strEnginePath = path;
  SetRadioIndex(m_interface, AI_INTERFACE_ENGINE);
  OnInterface(AI_INTERFACE_ENGINE);
}

CAISettingsDlg::Values CAISettingsDlg::Remembered() {
  const NewGameSettings defaults;
  const QSettings settings;
  return {RememberedInt(settings, kInterfaceKey, AI_INTERFACE_GOMOKU_CUP, AI_INTERFACE_GOMOKU_CUP,
                        AI_INTERFACE_ENGINE),
          RememberedBool(settings, kLimitKey, defaults.aiLimit),
          RememberedInt(settings, kSecondsKey, defaults.aiSeconds, 0, INT_MAX),
          RememberedInt(settings, kGameSecondsKey, defaults.gameSeconds, 0, INT_MAX),
          RememberedText(settings, kEnginePathKey, QString(), kMaxKeptPath)};
}

void CAISettingsDlg::Remember() {
  QSettings settings;
  settings.setValue(kInterfaceKey, m_nInterface);
  settings.setValue(kLimitKey, m_bLimit);
  settings.setValue(kSecondsKey, m_nSeconds);
  settings.setValue(kGameSecondsKey, m_nGameSeconds);
  settings.setValue(kEnginePathKey, m_strEnginePath);
}

bool CAISettingsDlg::DoDataExchange(bool save) {
  ExchangeRadio(save, m_interface, m_nInterface);
  ExchangeCheck(save, m_limit, m_bLimit);
  // The wait for an AI program needs a limit of 0 or more, so a negative number is
  // refused like a field that holds no integer.
  return ExchangeInt(save, m_seconds, m_nSeconds, 0) && ExchangeInt(save, m_gameSeconds, m_nGameSeconds, 0);
}

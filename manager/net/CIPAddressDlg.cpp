// Own-address dialog (see CIPAddressDlg.h). The addresses come from the machine's
// interfaces that are up, filtered by PeerReachableAddresses.
#include "net/CIPAddressDlg.h"

#include <QHostInfo>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPushButton>

#include "dialogs/control_id.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/dialog_units.h"
#include "net/OwnAddresses.h"
#include "platform/MessageBox.h"

namespace {

QLineEdit* AddressEdit(QWidget* parent, int id, int x, int y) {
  auto* edit = SetControlId(new QLineEdit(parent), id);
  edit->setGeometry(DialogRect(x, y, 66, 14));
  edit->setReadOnly(true);
  return edit;
}

std::vector<InterfaceAddress> MachineAddresses() {
  std::vector<InterfaceAddress> all;
  for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
    const bool up = iface.flags().testFlags(QNetworkInterface::IsUp |
                                            QNetworkInterface::IsRunning);
    for (const QNetworkAddressEntry& entry : iface.addressEntries())
      if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
        all.push_back({entry.ip().toIPv4Address(), up});
  }
  return all;
}

}  // namespace

CIPAddressDlg::CIPAddressDlg(QWidget* parent) : QDialog(parent) {
  SetDialogFont(this);
  setWindowTitle(tr("Tvoje IP adresa(y):"));
  setFixedSize(DialogUnitsX(151), DialogUnitsY(73));
  AddressEdit(this, IDC_ADDRESS1, 7, 7);
  AddressEdit(this, IDC_ADDRESS2, 7, 25);
  AddressEdit(this, IDC_ADDRESS3, 7, 44);
  AddressEdit(this, IDC_HOST_NAME, 78, 7);
  auto* ok = SetControlId(new QPushButton(QStringLiteral("OK"), this), IDOK);
  ok->setGeometry(DialogRect(82, 25, 50, 14));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CIPAddressDlg::setVisible(bool visible) {
  if (visible) {
    const std::pair<int, const QString*> fields[] = {{IDC_ADDRESS1, &m_strAddress1},
                                                     {IDC_ADDRESS2, &m_strAddress2},
                                                     {IDC_ADDRESS3, &m_strAddress3},
                                                     {IDC_HOST_NAME, &m_strHostName}};
    for (const auto& [id, value] : fields) {
      QLineEdit* edit = FindControl<QLineEdit>(this, id);
      edit->setText(*value);
      edit->setCursorPosition(0);
    }
  }
  QDialog::setVisible(visible);
}

void ShowOwnAddresses(QWidget* parent) {
  const QString hostName = QHostInfo::localHostName();
  if (hostName.isEmpty()) {
    ShowMessage(CIPAddressDlg::tr("Chyba pri ziskavani lokalniho jmena.").toStdString());
    return;
  }
  const std::vector<std::string> addresses = PeerReachableAddresses(MachineAddresses());
  if (addresses.empty()) {
    ShowMessage(CIPAddressDlg::tr("Chyba pri ziskavani lokalni adresy.").toStdString());
    return;
  }
  CIPAddressDlg dlg(parent);
  dlg.m_strHostName = hostName;
  QString* boxes[] = {&dlg.m_strAddress1, &dlg.m_strAddress2, &dlg.m_strAddress3};
  for (std::size_t i = 0; i < addresses.size(); ++i)
    *boxes[i] = QString::fromStdString(addresses[i]);
  dlg.exec();
}

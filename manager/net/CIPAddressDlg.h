// The own-address dialog of "Ukaz IP adresu": the host name and up to three IPv4
// addresses a peer can type into its client's address field.
#pragma once

#include <QDialog>
#include <QString>

class QWidget;

class CIPAddressDlg : public QDialog {
  Q_OBJECT
 public:
  static constexpr int IDC_ADDRESS1 = 1004;
  static constexpr int IDC_ADDRESS3 = 1005;
  static constexpr int IDC_ADDRESS2 = 1006;
  static constexpr int IDC_HOST_NAME = 1007;

  explicit CIPAddressDlg(QWidget* parent = nullptr);

  QString m_strAddress1;
  QString m_strHostName;
  QString m_strAddress3;
  QString m_strAddress2;

  void setVisible(bool visible) override;
};

// The handler of "Ukaz IP adresu": finds the host name and the addresses and shows them
// modally, or shows why it cannot.
void ShowOwnAddresses(QWidget* parent);

// The "AI settings" dialog: the interface through which AI programs are run (two
// exchange-file interfaces or the engines), the time one AI move may take, an engine's
// time for a game and an engine picked anywhere ("Procházet…"). It opens with the values
// of its last OK (kept between runs); the New game dialog presets and reads its members.
#pragma once

#include "dialogs/data_dialog.h"

class QButtonGroup;
class QAbstractButton;
class QLineEdit;

class CAISettingsDlg : public CDataDialog {
  Q_OBJECT
 public:
  enum ControlId : int {
    IDC_INTERFACE_CUP = 1000,
    IDC_INTERFACE_DRAVELIN = 1001,
    IDC_INTERFACE_ENGINE = 1002,
    IDC_GAME_SECONDS = 1005,
    IDC_BROWSE = 1006,
    IDC_SECONDS = 1004,
    IDC_LIMIT = 1023,
  };

  explicit CAISettingsDlg(QWidget* parent = nullptr);

  // AIInterface: 0 "Gomoku Cup AI", 1 "Dravelin", 2 "Engine (stdin/stdout)"; -1 none.
  int m_nInterface = -1;
  // The time-limit checkbox.
  bool m_bLimit = false;
  // Seconds one move may take; a negative number is refused like text.
  int m_nSeconds = 0;
  // An engine's seconds for a whole game, 0 for none; a negative number is refused.
  int m_nGameSeconds = 0;
  // The engine last picked with "Procházet…" (empty: none).
  QString m_strEnginePath;

  // The values of the last OK, or the New game defaults when there was none.
  struct Values {
    int aiInterface;
    bool limit;
    int seconds;
    int gameSeconds;
    QString enginePath;
  };
  static Values Remembered();

 protected:
  bool DoDataExchange(bool save) override;
  void Remember() override;

 private:
  QButtonGroup* m_interface;
  QAbstractButton* m_limit;
  QLineEdit* m_seconds;
  QLineEdit* m_gameSeconds;

  void OnInterface(int aiInterface);
  void OnBrowse();
};

// The "Nová hra" dialog: its controls, the handlers that keep seats, names, AI lists
// and the server address consistent, and the check of network seats on OK.
#include "dialogs/CNewGameDlg.h"

#include <algorithm>

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "dialogs/CAISettingsDlg.h"
#include "ai/ai_programs.h"
#include "dialogs/control_id.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/dialog_units.h"
#include "core/CPlayer.h"
#include "platform/MessageBox.h"

namespace {
// Indexes of the kind radio buttons are the PlayerKind values; Server/Client:
enum : int { kServer = 0, kClient = 1 };

const QString kName1 = QStringLiteral("Hráč1");
const QString kName2 = QStringLiteral("Hráč2");
const QString kComputerName = QStringLiteral("CPU");

constexpr const char* kOnlyPeopleOnline = "Pouze lide,nikoliv CPU ani AI mohou hrat po internetu";

// Both seats' kind groups share their texts and row offsets.
void AddKindRadios(QWidget* dialog, QButtonGroup* group, int firstId, int x) {
  const QString texts[] = {QStringLiteral("Člověk"), QStringLiteral("Počítač"),
                           QStringLiteral("AI"), QStringLiteral("Síťový hráč")};
  const int rows[] = {17, 30, 41, 54};
  for (int i = 0; i < 4; ++i) AddRadio(dialog, group, i, firstId + i, texts[i], {x, rows[i], 56, 10});
}

QLineEdit* AddSizeEdit(QWidget* dialog, int id, int x) {
  QLineEdit* edit = AddEdit(dialog, id, {x, 185, 17, 12});
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
  edit->setEnabled(false);
  return edit;
}

// The 20-character limit holds for typing. A name the dialog puts in itself stays whole:
// an AI seat's name is the file name of the program it runs, however long.
void SetName(QLineEdit* name, const QString& text) {
  name->setMaxLength(std::max<int>(CNewGameDlg::kMaxNameLength, text.size()));
  name->setText(text);
}

// The name of an AI seat is the program chosen in its list, when one is.
void NameFromList(QLineEdit* name, const QComboBox* list) {
  if (list->currentIndex() >= 0) SetName(name, list->currentText());
}
}  // namespace

CNewGameDlg::CNewGameDlg(QWidget* parent) : CDataDialog(parent) {
  setWindowTitle(QStringLiteral("Nová hra"));
  setFixedSize(DialogUnitsX(239), DialogUnitsY(212));
  m_kind1 = new QButtonGroup(this);
  m_kind2 = new QButtonGroup(this);
  m_serverClient = new QButtonGroup(this);
  m_startsRule = new QButtonGroup(this);

  // Controls in the order of the resource, which is also the tab order.
  AddGroupBox(this, QStringLiteral("Hráč 1"), {7, 7, 68, 65});
  AddKindRadios(this, m_kind1, IDC_KIND1_HUMAN, 15);
  AddLabel(this, QStringLiteral("Jméno:"), 7, 75);
  m_name1 = AddEdit(this, IDC_NAME1, {7, 84, 68, 12});
  AddLabel(this, QStringLiteral("AI:"), 7, 98);
  m_listAI1 = AddDropList(this, IDC_LIST_AI1, {7, 107, 68, 60});
  AddLabel(this, QStringLiteral("IP adresa serveru"), 7, 123);
  m_serverAddress = AddEdit(this, IDC_SERVER_ADDRESS, {7, 133, 68, 12});
  AddRadio(this, m_serverClient, kServer, IDC_SERVER, QStringLiteral("Server"), {7, 151, 60, 10});
  AddRadio(this, m_serverClient, kClient, IDC_CLIENT, QStringLiteral("Client"), {7, 161, 60, 10});
  AddGroupBox(this, QStringLiteral("Hráč 2"), {95, 7, 67, 65});
  AddKindRadios(this, m_kind2, IDC_KIND2_HUMAN, 103);
  AddLabel(this, QStringLiteral("Jméno:"), 94, 75);
  m_name2 = AddEdit(this, IDC_NAME2, {94, 84, 68, 12});
  AddLabel(this, QStringLiteral("AI:"), 94, 98);
  m_listAI2 = AddDropList(this, IDC_LIST_AI2, {94, 107, 68, 65});
  QPushButton* ok = AddButton(this, IDOK, QStringLiteral("OK"), {182, 7, 50, 14});
  QPushButton* cancel = AddButton(this, IDCANCEL, QStringLiteral("Zrušit"), {182, 26, 50, 14});
  QPushButton* settings = AddButton(this, IDC_SETTINGS, QStringLiteral("Nastaveni"), {173, 107, 50, 14});
  AddLabel(this, QStringLiteral("Velikost pole:"), 7, 175);
  m_width = AddSizeEdit(this, IDC_WIDTH, 7);
  AddLabel(this, QStringLiteral("x"), 28, 188);
  m_height = AddSizeEdit(this, IDC_HEIGHT, 37);
  AddLabel(this, QStringLiteral("polí"), 57, 187);
  const QString rules[] = {QStringLiteral("Začína první hráč"), QStringLiteral("Hráči se střídají"),
                           QStringLiteral("Začíná ten kdo prohrál"), QStringLiteral("Začíná nahodný hráč")};
  for (int i = 0; i < 4; ++i)
    AddRadio(this, m_startsRule, i, IDC_STARTS_FIRST + i, rules[i], {96, 153 + 11 * i, 110, 10});

  m_name1->setMaxLength(kMaxNameLength);
  m_name2->setMaxLength(kMaxNameLength);
  m_listAI1->setEnabled(false);
  m_listAI2->setEnabled(false);
  m_serverAddress->setEnabled(false);
  ok->setDefault(true);

  connect(m_kind1, &QButtonGroup::idClicked, this, &CNewGameDlg::OnKind1);
  connect(m_kind2, &QButtonGroup::idClicked, this, &CNewGameDlg::OnKind2);
  connect(m_serverClient, &QButtonGroup::idClicked, this,
          [this](int index) { index == kServer ? OnServer() : OnClient(); });
  connect(m_listAI1, &QComboBox::activated, this, [this] { NameFromList(m_name1, m_listAI1); });
  connect(m_listAI2, &QComboBox::activated, this, [this] { NameFromList(m_name2, m_listAI2); });
  connect(ok, &QPushButton::clicked, this, &CNewGameDlg::accept);
  connect(cancel, &QPushButton::clicked, this, &CNewGameDlg::reject);
  connect(settings, &QPushButton::clicked, this, &CNewGameDlg::OnSettings);
}

bool CNewGameDlg::DoDataExchange(bool save) {
  ExchangeRadio(save, m_kind1, m_nKind1);
  ExchangeRadio(save, m_kind2, m_nKind2);
  ExchangeRadio(save, m_serverClient, m_nServerClient);
  ExchangeText(save, m_name1, m_strName1);
  ExchangeText(save, m_name2, m_strName2);
  ExchangeRadio(save, m_startsRule, m_nStartsRule);
  if (!ExchangeInt(save, m_height, m_nHeight, INT_MIN) || !ExchangeInt(save, m_width, m_nWidth, INT_MIN))
    return false;
  ExchangeText(save, m_serverAddress, m_strServerAddress);
  return true;
}

void CNewGameDlg::OnInitDialog() {
  FillAILists(0);
  // Server and Client start unchecked: unless the user picks one, the index reads -1.
  SetRadioIndex(m_serverClient, -1);
  m_kind1->button(PLAYER_HUMAN)->setFocus();
}

bool CNewGameDlg::OkAllowed() {
  const bool firstOnline = m_nKind1 == PLAYER_NETWORK && m_nKind2 != PLAYER_HUMAN;
  const bool secondOnline = m_nKind2 == PLAYER_NETWORK && m_nKind1 != PLAYER_HUMAN;
  if (firstOnline || secondOnline) {
    ShowMessage(kOnlyPeopleOnline);
    return false;
  }
  return true;
}

void CNewGameDlg::OnKind1(int kind) {
  m_name1->setEnabled(kind == PLAYER_HUMAN);
  m_listAI1->setEnabled(kind == PLAYER_AI);
  m_serverAddress->setEnabled(false);
  if (kind == PLAYER_HUMAN) SetName(m_name1, kName1);
  if (kind == PLAYER_COMPUTER) SetName(m_name1, kComputerName);
  if (kind == PLAYER_AI) NameFromList(m_name1, m_listAI1);
  if (kind == PLAYER_NETWORK) SetRadioIndex(m_serverClient, kServer);
}

void CNewGameDlg::OnKind2(int kind) {
  m_name2->setEnabled(kind == PLAYER_HUMAN);
  m_listAI2->setEnabled(kind == PLAYER_AI);
  // The second seat online makes this manager the client, which needs the address.
  m_serverAddress->setEnabled(kind == PLAYER_NETWORK);
  if (kind == PLAYER_HUMAN) SetName(m_name2, kName2);
  if (kind == PLAYER_COMPUTER) SetName(m_name2, kComputerName);
  if (kind == PLAYER_AI) NameFromList(m_name2, m_listAI2);
  if (kind == PLAYER_NETWORK) SetRadioIndex(m_serverClient, kClient);
}

void CNewGameDlg::OnServer() {
  SetRadioIndex(m_kind1, PLAYER_NETWORK);
  SetRadioIndex(m_kind2, PLAYER_HUMAN);
  m_name2->setEnabled(true);
  SetName(m_name2, kName2);
  m_name1->setEnabled(false);
  m_listAI2->setEnabled(false);
}

void CNewGameDlg::OnClient() {
  SetRadioIndex(m_kind1, PLAYER_HUMAN);
  SetRadioIndex(m_kind2, PLAYER_NETWORK);
  m_serverAddress->setEnabled(true);
  m_name1->setEnabled(true);
  SetName(m_name1, kName1);
  m_name2->setEnabled(false);
  m_listAI1->setEnabled(false);
}

void CNewGameDlg::OnSettings() {
  CAISettingsDlg settings(this);
  settings.m_nInterface = m_nAIInterface;
  settings.m_bLimit = m_bAILimit;
  settings.m_nSeconds = m_nAISeconds;
  if (settings.exec() != QDialog::Accepted) return;

  const QString size = QString::number(AIBoardSize(settings.m_nInterface));
  m_width->setText(size);
  m_height->setText(size);
  FillAILists(settings.m_nInterface);
  if (m_kind1->checkedId() == PLAYER_AI) NameFromList(m_name1, m_listAI1);
  if (m_kind2->checkedId() == PLAYER_AI) NameFromList(m_name2, m_listAI2);
  m_nAISeconds = settings.m_nSeconds;
  m_nAIInterface = settings.m_nInterface;
  m_bAILimit = settings.m_bLimit;
}

void CNewGameDlg::FillAILists(int aiInterface) {
  QStringList names;
  for (const std::string& name : ListAIPrograms(AIProgramFolder(aiInterface)))
    names.append(QString::fromStdString(name));
  // The lists keep their entries sorted the way a sorted list box does: ignoring case.
  names.sort(Qt::CaseInsensitive);
  for (QComboBox* list : {m_listAI1, m_listAI2}) {
    list->clear();
    list->addItems(names);
    list->setCurrentIndex(names.isEmpty() ? -1 : 0);
  }
}

// The main frame: its menu, accelerator, toolbar and status bar, the command routing
// to the game window, and the minimum size.
#include "game/CMainFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>

#include "dialogs/CAboutDlg.h"
#include "dialogs/remembered_value.h"
#include "game/BoardGeometry.h"
#include "game/CGameView.h"
#include "game/StatusPanel.h"
#include "dialogs/shell_icons.h"
#include "platform/MessageBox.h"
#include "platform/WindowMessages.h"
#include "study/AnalysisDock.h"
#include "study/MoveHint.h"

namespace {
// The frame's title, and the text of the message pane when it has nothing to show.
const QString kFrameTitle = QStringLiteral("Tolvarine");
const QString kIdleText = QString::fromUtf8(APP_TITLE);
const QString kMoveNumbersKey = QStringLiteral("View/moveNumbers");
const QString kAnalysisKey = QStringLiteral("View/analysis");
}  // namespace

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(kFrameTitle);
  setWindowIcon(AppIcon());
  CreateMenu();
  CreateToolBar();
  CreateStatusBar();

  m_pView = new CGameView(this);
  setCentralWidget(m_pView);
  // The keyboard focus that reaches the frame goes on to the game window.
  setFocusProxy(m_pView);
  m_pAnalysis = new AnalysisDock(m_pView->BoardWnd(), *this);
  m_pHint = new MoveHint(m_pView->Flow(), *m_pAnalysis, this);
  connect(m_pHint, &MoveHint::Note, this, [this](const QString& text) { m_wndMessagePane->setText(text); });
  connect(m_pAnalysis, &AnalysisDock::Opened, this, [this](bool open) { ShowAnalysis(open); });
  connect(m_pView, &CGameView::CommandsChanged, this, &CMainFrame::UpdateGameCommands);
  UpdateGameCommands();
  ShowMoveNumbers(RememberedBool(QSettings(), kMoveNumbersKey, false));

  move(10, 10);
  FitMinimumSize();
  resize(minimumSize());
  ShowAnalysis(RememberedBool(QSettings(), kAnalysisKey, false));
}

QAction* CMainFrame::AddCommand(int id, const QString& text) {
  auto* action = new QAction(text, this);
  action->setData(id);
  return action;
}

QAction* CMainFrame::Action(int id) const {
  for (QAction* action : findChildren<QAction*>(Qt::FindDirectChildrenOnly))
    if (action->data().toInt() == id) return action;
  return nullptr;
}

QString CMainFrame::StatusText() const { return m_wndMessagePane->text(); }

void CMainFrame::CreateMenu() {
  QMenu* game = menuBar()->addMenu(QStringLiteral("&Hra"));
  QAction* newGame = AddCommand(ID_GAME_NEW, QStringLiteral("Nová hra"));
  newGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  game->addAction(newGame);
  connect(newGame, &QAction::triggered, this, [this] { m_pView->OnNewGame(); });

  QAction* stop = AddCommand(ID_GAME_STOP, QStringLiteral("Zastavit sérii"));
  stop->setShortcut(QKeySequence(Qt::Key_Escape));
  game->addAction(stop);
  connect(stop, &QAction::triggered, this, [this] { m_pView->OnStopSeries(); });

  QAction* takeBack = AddCommand(ID_GAME_TAKEBACK, QStringLiteral("Vrátit tah"));
  takeBack->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  game->addAction(takeBack);
  connect(takeBack, &QAction::triggered, this, [this] { m_pView->OnTakeBack(); });
  QAction* hint = AddCommand(ID_GAME_HINT, tr("Nápověda tahu"));
  hint->setShortcut(QKeySequence(Qt::Key_H));
  game->addAction(hint);
  connect(hint, &QAction::triggered, this, [this] { m_pHint->Ask(); });

  game->addSeparator();
  QAction* save = AddCommand(ID_GAME_SAVE, QStringLiteral("Uložit partii…"));
  save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  game->addAction(save);
  connect(save, &QAction::triggered, this, [this] { m_pView->OnSaveGame(); });
  QAction* open = AddCommand(ID_GAME_OPEN, QStringLiteral("Otevřít partii…"));
  open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  game->addAction(open);
  connect(open, &QAction::triggered, this, [this] { m_pView->OnOpenGame(); });
  QAction* resume = AddCommand(ID_GAME_CONTINUE, QStringLiteral("Pokračovat odsud"));
  game->addAction(resume);
  connect(resume, &QAction::triggered, this, [this] { m_pView->OnContinueFromShown(); });
  game->addSeparator();

  QAction* log = AddCommand(ID_GAME_LOG, QStringLiteral("Logovat"));
  log->setCheckable(true);
  game->addAction(log);
  connect(log, &QAction::triggered, this, [this, log] {
    m_pView->OnToggleLog();
    log->setChecked(m_pView->IsLogEnabled());
  });
  // The check mark follows the game window's toggle whenever the menu opens.
  connect(game, &QMenu::aboutToShow, this, [this, log] { log->setChecked(m_pView->IsLogEnabled()); });

  game->addSeparator();
  QAction* exit = AddCommand(ID_APP_EXIT, QStringLiteral("&Konec"));
  exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
  exit->setStatusTip(QStringLiteral("Quit the application; prompts to save documents"));
  game->addAction(exit);
  connect(exit, &QAction::triggered, this, &CMainFrame::close);

  QMenu* view = menuBar()->addMenu(QStringLiteral("Zobrazit"));
  QAction* chat = AddCommand(ID_VIEW_CHAT, QStringLiteral("Chat"));
  view->addAction(chat);
  connect(chat, &QAction::triggered, this, [this] { m_pView->OnChat(); });
  QAction* numbers = AddCommand(ID_VIEW_MOVE_NUMBERS, QStringLiteral("Čísla tahů"));
  numbers->setCheckable(true);
  view->addAction(numbers);
  connect(numbers, &QAction::triggered, this, &CMainFrame::ShowMoveNumbers);
  QAction* analysis = AddCommand(ID_VIEW_ANALYSIS, tr("Analýza"));
  analysis->setCheckable(true);
  analysis->setShortcut(QKeySequence(Qt::Key_F2));
  view->addAction(analysis);
  connect(analysis, &QAction::triggered, this, &CMainFrame::ShowAnalysis);

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Nápověda"));
  QAction* address = AddCommand(ID_SHOW_ADDRESS, QStringLiteral("Ukaz IP adresu"));
  help->addAction(address);
  connect(address, &QAction::triggered, this, [this] { m_pView->OnShowOwnAddress(); });
  help->addSeparator();
  QAction* about = AddCommand(ID_APP_ABOUT, QStringLiteral("&O programu."));
  about->setIcon(ToolbarIcon(ToolbarImage::About));
  about->setIconVisibleInMenu(false);
  about->setStatusTip(QStringLiteral("Display program information, version number and copyright"));
  about->setToolTip(QStringLiteral("About"));
  help->addAction(about);
  connect(about, &QAction::triggered, this, &CMainFrame::OnAppAbout);
}

void CMainFrame::CreateToolBar() {
  m_wndToolBar = addToolBar(QStringLiteral("Toolbar"));
  m_wndToolBar->setObjectName(QStringLiteral("toolbar128"));
  m_wndToolBar->setIconSize(QSize(16, 15));
  // Kept at the top: it can be moved along its gripper but docks nowhere else.
  m_wndToolBar->setAllowedAreas(Qt::TopToolBarArea);
  m_wndToolBar->setFloatable(false);
  m_wndToolBar->setMovable(true);

  // Cut, Copy, Paste and Print have no handler in this program: they stay disabled.
  const struct {
    int id;
    const char* name;
    ToolbarImage image;
  } unserved[] = {{ID_EDIT_CUT, "Cut", ToolbarImage::Cut},
                  {ID_EDIT_COPY, "Copy", ToolbarImage::Copy},
                  {ID_EDIT_PASTE, "Paste", ToolbarImage::Paste},
                  {ID_FILE_PRINT, "Print", ToolbarImage::Print}};
  for (const auto& button : unserved) {
    QAction* action = AddCommand(button.id, QString::fromLatin1(button.name));
    action->setIcon(ToolbarIcon(button.image));
    action->setEnabled(false);
    m_wndToolBar->addAction(action);
    if (button.id == ID_EDIT_PASTE || button.id == ID_FILE_PRINT) m_wndToolBar->addSeparator();
  }
  m_wndToolBar->addAction(Action(ID_APP_ABOUT));
}

void CMainFrame::CreateStatusBar() {
  m_wndMessagePane = new QLabel(kIdleText);
  m_wndMessagePane->setObjectName(QStringLiteral("pane0"));
  statusBar()->addWidget(m_wndMessagePane, 1);
  // The Caps Lock, Num Lock and Scroll Lock panes. Qt tells no lock key's state, so
  // they stay blank the way the indicators look with the locks off.
  for (const char* indicator : {"CAP", "NUM", "SCRL"}) {
    auto* pane = new QLabel;
    pane->setObjectName(QString::fromLatin1(indicator));
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QString::fromLatin1(indicator)) + 8);
    statusBar()->addPermanentWidget(pane);
  }
}

void CMainFrame::FitMinimumSize() {
  // The frame's parts take what the platform's style gives them; whatever that is,
  // the game window below them keeps room for the board and the status panel.
  const QRect view = panel::MOVE_LIST.united(QRect(0, 0, BOARD_WINDOW_PIXELS, BOARD_WINDOW_PIXELS));
  const int chrome = menuBar()->sizeHint().height() + m_wndToolBar->sizeHint().height() +
                     statusBar()->sizeHint().height();
  setMinimumSize(QSize(MIN_WIDTH, MIN_HEIGHT).expandedTo(QSize(view.right() + 1, view.bottom() + 1 + chrome)));
}

void CMainFrame::ShowMoveNumbers(bool shown) {
  m_pView->BoardWnd().SetMoveNumbersShown(shown);
  Action(ID_VIEW_MOVE_NUMBERS)->setChecked(shown);
  QSettings().setValue(kMoveNumbersKey, shown);
}

void CMainFrame::ShowAnalysis(bool shown) {
  m_pAnalysis->Open(shown);
  Action(ID_VIEW_ANALYSIS)->setChecked(shown);
  QSettings().setValue(kAnalysisKey, shown);
}

void CMainFrame::UpdateGameCommands() {
  Action(ID_GAME_TAKEBACK)->setEnabled(m_pView->CanTakeBack());
  Action(ID_GAME_HINT)->setEnabled(m_pView->Flow().PersonToMove());
  Action(ID_GAME_SAVE)->setEnabled(m_pView->CanSaveGame());
  Action(ID_GAME_CONTINUE)->setEnabled(m_pView->IsShowingRecord());
}

void CMainFrame::OnAppAbout() {
  CAboutDlg about(this);
  about.exec();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  m_pAnalysis->Shutdown();
  m_pView->Shutdown();
  QMainWindow::closeEvent(event);
  QCoreApplication::quit();
}

bool CMainFrame::event(QEvent* event) {
  if (event->type() == WM_SET_STATUS_TEXT) {
    if (auto* status = dynamic_cast<CTextEvent*>(event)) {
      m_wndMessagePane->setText(status->Text());
      return true;
    }
  }
  return QMainWindow::event(event);
}

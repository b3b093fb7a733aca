// "Nastaveni" in the New game dialog: the AI settings dialog driven by clicks, switching
// the board size and the AI lists between the two interfaces, and its seconds field.
#include <gtest/gtest.h>

#include "common/TestEnvironment.h"

#include <QComboBox>
#include <QLineEdit>

#include "dialogs/CAISettingsDlg.h"
#include "dialogs/CNewGameDlg.h"
#include "support/dialog_script.h"

namespace {
using D = CNewGameDlg;
using S = CAISettingsDlg;

class AISettings : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.AddFile("ai", "mirdo");
    folder.AddFile("brains", "pbrain");
    folder.AddFile("brains", "Zeta");
    dlg.m_strName1 = QStringLiteral("Hráč1");
    dlg.m_strName2 = QStringLiteral("Hráč2");
    dlg.m_nKind1 = dlg.m_nKind2 = 0;
    dlg.m_nServerClient = 0;
    dlg.m_nStartsRule = 1;
    dlg.m_nWidth = dlg.m_nHeight = 20;
    dlg.show();
  }
  // Clicks "Nastaveni" and lets `drive` work the settings dialog it opens.
  void Settings(const std::function<void(S*)>& drive) {
    DriveModal<S>(&dlg, drive, [this] { ClickId(&dlg, D::IDC_SETTINGS); });
  }
  static void SetSeconds(S* settings, const QString& text) {
    auto* seconds = FindControl<QLineEdit>(settings, S::IDC_SECONDS);
    seconds->selectAll();
    QTest::keyClick(seconds, Qt::Key_Delete);
    QTest::keyClicks(seconds, text);
  }
  QString Text(int id) { return FindControl<QLineEdit>(&dlg, id)->text(); }
  QStringList Entries(QComboBox* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
    return entries;
  }

  PlayFolder folder;
  ScriptedBoxes messages{AnswerOk};
  CNewGameDlg dlg;
};

TEST_F(AISettings, OpensWithTheNewGameDialogsValues) {
  Settings([](S* settings) {
    EXPECT_EQ(settings->windowTitle(), "AI settings");
    EXPECT_TRUE(FindControl<QAbstractButton>(settings, S::IDC_INTERFACE_CUP)->isChecked());
    EXPECT_FALSE(FindControl<QAbstractButton>(settings, S::IDC_INTERFACE_DRAVELIN)->isChecked());
    EXPECT_FALSE(FindControl<QAbstractButton>(settings, S::IDC_LIMIT)->isChecked());
    EXPECT_EQ(FindControl<QLineEdit>(settings, S::IDC_SECONDS)->text(), "20");
  });
}

TEST_F(AISettings, DravelinSwitchesTo19By19AndTheBrainsProgramsAndBack) {
  ClickId(&dlg, D::IDC_KIND1_AI);
  EXPECT_EQ(Text(D::IDC_NAME1), "mirdo");
  Settings([](S* settings) {
    ClickId(settings, S::IDC_INTERFACE_DRAVELIN);
    ClickId(settings, S::IDC_LIMIT);
    SetSeconds(settings, "5");
    ClickId(settings, IDOK);
  });
  EXPECT_EQ(Text(D::IDC_WIDTH), "19");
  EXPECT_EQ(Text(D::IDC_HEIGHT), "19");
  for (QComboBox* list : {dlg.m_listAI1, dlg.m_listAI2}) {
    EXPECT_EQ(Entries(list), QStringList({"pbrain", "Zeta"}));
    EXPECT_EQ(list->currentIndex(), 0);
  }
  EXPECT_EQ(Text(D::IDC_NAME1), "pbrain");         // the AI seat follows its list
  EXPECT_EQ(Text(D::IDC_NAME2), QStringLiteral("Hráč2"));  // the person keeps the name

  Settings([](S* settings) {
    // A second opening shows what the first one chose.
    EXPECT_TRUE(FindControl<QAbstractButton>(settings, S::IDC_INTERFACE_DRAVELIN)->isChecked());
    EXPECT_TRUE(FindControl<QAbstractButton>(settings, S::IDC_LIMIT)->isChecked());
    EXPECT_EQ(FindControl<QLineEdit>(settings, S::IDC_SECONDS)->text(), "5");
    ClickId(settings, IDOK);
  });
  ClickId(&dlg, IDOK);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.m_nWidth, 19);
  EXPECT_EQ(dlg.m_nHeight, 19);
  EXPECT_EQ(dlg.m_nAIInterface, 1);
  EXPECT_TRUE(dlg.m_bAILimit);
  EXPECT_EQ(dlg.m_nAISeconds, 5);
  EXPECT_EQ(dlg.m_strName1, "pbrain");

  dlg.show();
  Settings([](S* settings) {
    ClickId(settings, S::IDC_INTERFACE_CUP);
    ClickId(settings, IDOK);
  });
  EXPECT_EQ(Text(D::IDC_WIDTH), "20");
  EXPECT_EQ(Entries(dlg.m_listAI2), QStringList({"mirdo"}));
  EXPECT_EQ(dlg.m_nAIInterface, 0);
}

TEST_F(AISettings, CancelChangesNothing) {
  Settings([](S* settings) {
    ClickId(settings, S::IDC_INTERFACE_DRAVELIN);
    ClickId(settings, S::IDC_LIMIT);
    SetSeconds(settings, "3");
    ClickId(settings, IDCANCEL);
  });
  EXPECT_EQ(Text(D::IDC_WIDTH), "20");
  EXPECT_EQ(Entries(dlg.m_listAI1), QStringList({"mirdo"}));
  EXPECT_EQ(dlg.m_nAIInterface, 0);
  EXPECT_FALSE(dlg.m_bAILimit);
  EXPECT_EQ(dlg.m_nAISeconds, 20);
  EXPECT_TRUE(messages.asked.empty());
}

TEST_F(AISettings, SecondsMustBeAnIntegerOfZeroOrMore) {
  const struct {
    const char* text;
    bool accepted;
    int seconds;
  } cases[] = {
      {"abc", false, 0}, {"", false, 0},   {"-1", false, 0}, {"1.5", false, 0},
      {"0", true, 0},    {" 7 ", true, 7}, {"+12", true, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    messages.asked.clear();
    bool closedOnOk = false;
    Settings([&](S* settings) {
      SetSeconds(settings, c.text);
      ClickId(settings, IDOK);
      closedOnOk = !settings->isVisible();
      if (!closedOnOk) {
        // The field keeps the focus, and a valid number then closes the dialog.
        EXPECT_EQ(settings->focusWidget(), FindControl<QLineEdit>(settings, S::IDC_SECONDS));
        SetSeconds(settings, "9");
        ClickId(settings, IDOK);
        EXPECT_FALSE(settings->isVisible());
      }
    });
    EXPECT_EQ(closedOnOk, c.accepted);
    EXPECT_EQ(dlg.m_nAISeconds, c.accepted ? c.seconds : 9);
    if (c.accepted) {
      EXPECT_TRUE(messages.asked.empty());
    } else {
      ASSERT_EQ(messages.asked.size(), 1u);
      EXPECT_EQ(messages.asked[0].text, "Please enter an integer.");
      EXPECT_EQ(messages.asked[0].caption, "Tolvarine 0.3");
    }
  }
}
}  // namespace

// The window's language: Czech, the texts as the code writes them, or English, from
// the translation built into the program (translations/tolvarine_en.ts). In English,
// Qt's own dialogs and buttons take Qt's English catalogue; in Czech they stay as Qt
// writes them, as they always were. The choice is kept in the settings and applied at
// start and at once when changed.
#pragma once

#include <QString>

enum class Language { Czech, English };

// The language kept in the settings (Czech when none or an unknown one is kept).
Language RememberedLanguage();
// Installs the translators of `language` (the application's texts, and Qt's own for
// English) and
// keeps the choice; widgets receive QEvent::LanguageChange.
void ApplyLanguage(Language language);
// The language applied last.
Language CurrentLanguage();

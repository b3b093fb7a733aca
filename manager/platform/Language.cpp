// The window's language (see Language.h) through QTranslator.
#include "platform/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include <memory>

namespace {
const QString kLanguageKey = QStringLiteral("View/language");
Language g_current = Language::Czech;

// The installed translators: the application's texts and Qt's own.
std::unique_ptr<QTranslator>& Own() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}
std::unique_ptr<QTranslator>& Qts() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

void Replace(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> next) {
  if (slot) QCoreApplication::removeTranslator(slot.get());
  slot = std::move(next);
  if (slot) QCoreApplication::installTranslator(slot.get());
}

std::unique_ptr<QTranslator> Loaded(const QString& file, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file, folder)) return nullptr;
  return translator;
}
}  // namespace

Language RememberedLanguage() {
  return QSettings().value(kLanguageKey).toString() == QLatin1String("en") ? Language::English
                                                                           : Language::Czech;
}

void ApplyLanguage(Language language) {
  const bool english = language == Language::English;
  // Czech is the texts as written; English comes from the translation built in.
  Replace(Own(), english ? Loaded(QStringLiteral("tolvarine_en"), QStringLiteral(":/i18n")) : nullptr);
  // Qt's own texts (buttons, file dialogs) stay as Qt writes them in Czech mode, as
  // they always were there; English takes Qt's English catalogue.
  Replace(Qts(), english ? Loaded(QStringLiteral("qtbase_en"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                         : nullptr);
  g_current = language;
  QSettings().setValue(kLanguageKey, english ? QStringLiteral("en") : QStringLiteral("cs"));
}

Language CurrentLanguage() { return g_current; }

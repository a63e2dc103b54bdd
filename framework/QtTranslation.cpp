#include "framework/QtTranslation.h"

#include "resources/ResourceIds.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// Owned by the application object, so it goes with it.
QPointer<QTranslator> RussianTranslator;

} // namespace

void SetQtLanguage(int language)
{
    const bool russian = language == Language::Russian;
    if (russian == !RussianTranslator.isNull())
        return;
    if (!russian) {
        // Removing it tells every widget to take its texts again.
        delete RussianTranslator;
        return;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    RussianTranslator = translator;
}

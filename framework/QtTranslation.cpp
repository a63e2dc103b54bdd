// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/QtTranslation.h"

#include "resources/ResourceIds.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// Owned by the application object, so it goes with it.
QPointer<QTranslator> InstalledTranslator;

// Qt's catalogue of `language`; empty for Qt's own English.
QString Catalogue(int language)
{
    switch (language) {
    case Language::Russian: return QStringLiteral("qtbase_ru");
    case Language::German: return QStringLiteral("qtbase_de");
    default: return {};
    }
}

} // namespace

void SetQtLanguage(int language)
{
    const QString catalogue = Catalogue(language);
    if (InstalledTranslator ? InstalledTranslator->objectName() == catalogue : catalogue.isEmpty())
        return;
    // Removing one tells every widget to take its texts again.
    delete InstalledTranslator;
    if (catalogue.isEmpty() || !QCoreApplication::instance())
        return;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(catalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return;
    }
    translator->setObjectName(catalogue);
    QCoreApplication::installTranslator(translator);
    InstalledTranslator = translator;
}

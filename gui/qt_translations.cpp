/*
 * Hands Qt's installed Russian catalogue to a translator that lives as long as the application.
 */
#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace gui {

bool use_russian_qt_texts(QCoreApplication &app) {
    auto *translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ru"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Otherwise it would linger as the application's child.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace gui

#include "app_setup.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTranslator>

void setUpLookAndFeel(QGuiApplication &app)
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // Glyphs drawn by the platform's rasteriser: crisp at the small sizes of a desktop
    // window, and far cheaper to prepare than distance fields for thousands of CJK glyphs.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));
    // The design font is Windows' own; elsewhere the same CJK glyphs come from Noto.
    QFont::insertSubstitutions(QStringLiteral("Microsoft YaHei"),
                               {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans SC")});
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPointSizeF(QGuiApplication::font().pointSizeF());
    QGuiApplication::setFont(font);

    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    auto *translator = new QTranslator(&app);
    if (translator->load(chinese, QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QGuiApplication::installTranslator(translator);
}

void addModuleImportPath(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

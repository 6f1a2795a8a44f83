#include "app_setup.h"

#include "widgets/icon_font.h"

#include <QDebug>
#include <QEventLoop>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QOpenGLContext>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QResource>
#include <QTranslator>

void renderOnGuiThread()
{
    // One small window gains nothing from a render thread, which would open every font face
    // and glyph cache a second time for itself: the first frame comes sooner without it.
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
}

void setUpLookAndFeel(QGuiApplication &app)
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // Glyphs drawn by the platform's rasteriser: crisp at the small sizes of a desktop
    // window, and far cheaper to prepare than distance fields for thousands of CJK glyphs.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    // The icon font is stored uncompressed in the program, so the font database reads it
    // where it lies: only the pages of the glyphs drawn are ever loaded, and nothing is copied.
    const QResource iconFont(IconFont::fontResource());
    QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(reinterpret_cast<const char *>(iconFont.data()), iconFont.size()));
    // The design font is Windows' own; elsewhere the same CJK glyphs come from Noto.
    QFont::insertSubstitutions(QStringLiteral("Microsoft YaHei"),
        { QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans SC") });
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

std::unique_ptr<QQuickWindow> createMainWindow(QQmlEngine &engine)
{
    QQmlComponent component(&engine);
    component.loadUrl(
        QUrl(QStringLiteral("qrc:/qt/qml/Orvella/Main.qml")), QQmlComponent::Asynchronous);
    // The first Qt Quick window asks whether OpenGL may render on its own thread, which
    // loads and probes the driver; asked here, that happens while the pages compile.
    if (QQuickWindow::graphicsApi() == QSGRendererInterface::OpenGL)
        QOpenGLContext::supportsThreadedOpenGL();
    if (component.isLoading()) {
        QEventLoop loaded;
        QObject::connect(&component, &QQmlComponent::statusChanged, &loaded, &QEventLoop::quit);
        loaded.exec();
    }
    QObject *root = component.create();
    if (!root) {
        qWarning().noquote() << component.errorString();
        return {};
    }
    auto *window = qobject_cast<QQuickWindow *>(root);
    if (!window)
        delete root;
    return std::unique_ptr<QQuickWindow>(window);
}

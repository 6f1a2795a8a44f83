#pragma once

#include <memory>

class QGuiApplication;
class QQmlEngine;
class QQuickWindow;

// Qt Quick renders on the GUI thread unless QSG_RENDER_LOOP says otherwise. Call before the
// application object exists.
void renderOnGuiThread();
// The look every screen shares: Material style, the app font with its Chinese fallback,
// the bundled icon font, and the zh_CN locale with Qt's own texts translated.
void setUpLookAndFeel(QGuiApplication &app);
// Lets an engine find the app's QML module in the resources.
void addModuleImportPath(QQmlEngine &engine);
// Compiles the main window's QML on the engine's loader thread while this thread loads the
// graphics driver, then creates the window (not yet shown). Null, with the errors logged,
// when it cannot be created.
std::unique_ptr<QQuickWindow> createMainWindow(QQmlEngine &engine);

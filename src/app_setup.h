#pragma once

class QGuiApplication;
class QQmlEngine;

// The look every screen shares: Material style, the app font with its Chinese fallback,
// the bundled icon font, and the zh_CN locale with Qt's own texts translated.
void setUpLookAndFeel(QGuiApplication &app);
// Lets an engine find the app's QML module in the resources.
void addModuleImportPath(QQmlEngine &engine);

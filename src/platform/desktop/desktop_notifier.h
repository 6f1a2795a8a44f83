#pragma once

#include <memory>

class Notifier;
class TrayMessages;

// The platform's desktop notifications under the application name "Orvella": on Windows the
// messages of the program's tray icon, elsewhere the freedesktop service over D-Bus.
std::unique_ptr<Notifier> createDesktopNotifier(TrayMessages &tray);

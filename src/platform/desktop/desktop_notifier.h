#pragma once

#include <memory>

class Notifier;
class QObject;

// The platform's desktop notifications under the application name "Orvella".
std::unique_ptr<Notifier> createDesktopNotifier();

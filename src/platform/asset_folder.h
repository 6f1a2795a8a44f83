#pragma once

#include <QString>

// The program's own files (the window and tray icon) lie in "assets" beside the executable
// in a build folder and on Windows; an installed program on Linux finds them in the install
// tree's data folder instead (share/orvella/assets, reached from bin/).
//
// The path of the asset `name` for the executable in `executableDir`: the first of those
// places that holds it, else the one beside the executable, so a message about a missing
// file names where it was looked for.
[[nodiscard]] QString assetFilePath(const QString &executableDir, const QString &name);

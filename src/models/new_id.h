#pragma once

#include <QString>

// The 36-character text of a fresh random (version 4) UUID: the identity of a new to-do,
// board, column, task or label.
QString newId();

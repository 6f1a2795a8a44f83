#pragma once

class QJSEngine;
class QObject;
class TodoProvider;

// The to-do store that main (or a test) handed to this engine as the TodoProvider singleton.
// The home screen's C++ adapters reach it here rather than through a global, so every engine
// talks to the store it was given.
TodoProvider &todoStoreOf(QJSEngine &engine);
// The store of the engine that created `object`; the object must come from QML.
TodoProvider &todoStoreOf(const QObject &object);

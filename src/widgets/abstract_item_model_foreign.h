#pragma once

#include <QAbstractItemModel>
#include <QtQml/qqmlregistration.h>

// Qt 6.4's QML tooling does not know QAbstractItemModel, so it cannot resolve this module's
// list models (their base class is missing) and checks nothing that uses them. Declaring the
// class to the module lets qmllint and the QML compiler see the models whole.
struct AbstractItemModelForeign
{
    Q_GADGET
    QML_FOREIGN(QAbstractItemModel)
    QML_ANONYMOUS
};

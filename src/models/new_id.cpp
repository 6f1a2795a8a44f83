#include "new_id.h"

#include <QUuid>

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

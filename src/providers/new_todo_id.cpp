#include "new_todo_id.h"

#include <QUuid>

QString newTodoId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

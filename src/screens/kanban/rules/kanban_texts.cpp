#include "kanban_texts.h"

#include <QCoreApplication>

namespace kanban_texts {
namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Kanban", text);
}

} // namespace

QString deleteColumnQuestion(const QString &columnName, int removedTasks)
{
    if (removedTasks == 0)
        return tr("确定要删除\"%1\"分组吗？").arg(columnName);
    return tr("确定要删除\"%1\"分组吗？该分组下的 %2 个任务也将被删除。")
        .arg(columnName)
        .arg(removedTasks);
}

QString archivedMessage(const QString &title)
{
    return tr("已归档 \"%1\"").arg(title);
}

QString sliderText(color_chooser::Channel channel, double position)
{
    const int byte = kanban_colors::channelByte(position);
    switch (channel) {
    case color_chooser::Channel::red:
        return tr("红色: %1").arg(byte);
    case color_chooser::Channel::green:
        return tr("绿色: %1").arg(byte);
    case color_chooser::Channel::blue:
        return tr("蓝色: %1").arg(byte);
    }
    return {};
}

} // namespace kanban_texts

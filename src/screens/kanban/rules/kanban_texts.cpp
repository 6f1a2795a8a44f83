/*
 * Builds the board's user-facing sentences through QCoreApplication::translate in the "kanban"
 * context, so a loaded translation replaces the source texts. Names and titles pass through
 * shown_text::bounded before they are inserted. Counts, dates and slider bytes go in as they are.
 * No function keeps any state.
 */
#include "kanban_texts.h"

#include "models/shown_text.h"

#include <QCoreApplication>

namespace kanban_texts {

QString deleteColumnQuestion(const QString &columnName, int removedTasks)
{
    // With zero removed tasks the shorter question is used, so the count sentence never reads "0
    // 个任务".
    if (removedTasks == 0)
        return QCoreApplication::translate("kanban", "确定要删除\"%1\"分组吗？")
            .arg(shown_text::bounded(columnName));
    return QCoreApplication::translate(
        "kanban", "确定要删除\"%1\"分组吗？该分组下的 %2 个任务也将被删除。")
        .arg(shown_text::bounded(columnName), QString::number(removedTasks));
}

QString archivedMessage(const QString &title)
{
    return QCoreApplication::translate("kanban", "已归档 \"%1\"").arg(shown_text::bounded(title));
}

QString restoredMessage(const QString &title)
{
    return QCoreApplication::translate("kanban", "已恢复 \"%1\"").arg(shown_text::bounded(title));
}

QString deleteArchivedQuestion(const QString &title)
{
    return QCoreApplication::translate("kanban", "确定要永久删除 \"%1\" 吗？此操作无法撤销。")
        .arg(shown_text::bounded(title));
}

QString fromColumnText(const QString &columnName)
{
    return QCoreApplication::translate("kanban", "原分组: %1").arg(shown_text::bounded(columnName));
}

QString archivedAtText(const QString &date)
{
    // The date text goes in unbounded, unlike names and titles.
    return QCoreApplication::translate("kanban", "归档于: %1").arg(date);
}

QString deleteLabelQuestion(const QString &name)
{
    return QCoreApplication::translate(
        "kanban", "确定要删除\"%1\"标签吗？该标签将从所有任务中移除。")
        .arg(shown_text::bounded(name));
}

QString deletedTaskMessage(const QString &title)
{
    return QCoreApplication::translate("kanban", "已删除「%1」").arg(shown_text::bounded(title));
}

QString deletedColumnMessage(const QString &name)
{
    return QCoreApplication::translate("kanban", "已删除分组「%1」").arg(shown_text::bounded(name));
}

QString deletedLabelMessage(const QString &name)
{
    return QCoreApplication::translate("kanban", "已删除标签「%1」").arg(shown_text::bounded(name));
}

QString archiveClearedMessage()
{
    return QCoreApplication::translate("kanban", "已清空归档");
}

QString sliderText(color_chooser::Channel channel, double position)
{
    // The byte is rounded the way sliderColor rounds it, so the line matches the colour built;
    // position 0.5 shows 128.
    const int byte = kanban_colors::channelByte(position);
    switch (channel) {
    case color_chooser::Channel::red:
        return QCoreApplication::translate("kanban", "红色: %1").arg(byte);
    case color_chooser::Channel::green:
        return QCoreApplication::translate("kanban", "绿色: %1").arg(byte);
    case color_chooser::Channel::blue:
        return QCoreApplication::translate("kanban", "蓝色: %1").arg(byte);
    }
    // Reached only for a value outside the three channels, and returns an empty string.
    return {};
}

} // namespace kanban_texts

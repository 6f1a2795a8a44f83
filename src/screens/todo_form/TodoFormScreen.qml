pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// Creating a to-do (no todoId) or changing one. The page works on its own copy of the fields;
// the store sees nothing until the check mark saves, and the back arrow drops the copy.
Page {
    id: page

    property string todoId

    signal back
    // Asks the window to delete the edited to-do, so that the deletion can be undone.
    signal deleteRequested(string todoId)

    function save() {
        if (form.saveForm(titleField.text, notesField.text, focusMinutesField.text))
            page.back()
    }

    function showDeleteConfirmDialog() {
        const dialog = Qt.createComponent("../../widgets/ConfirmDialog.qml").createObject(page, {
            "objectName": "deleteConfirmDialog",
            "title": qsTr("确认删除"),
            "lines": [qsTr("确定要删除 \"%1\" 吗？").arg(form.initialTitle)],
            "cancelText": qsTr("取消"),
            "confirmText": qsTr("删除"),
            "confirmColor": Theme.deleteAction
        }) as ConfirmDialog
        dialog.closed.connect(dialog.destroy)
        dialog.confirmed.connect(() => {
            page.deleteRequested(page.todoId)
            page.back()
        })
        dialog.open()
    }

    function addTag(text) {
        if (form.addTag(text))
            tagInput.clear()
    }

    objectName: "todoFormScreen"
    Component.onCompleted: ReadingOrder.arrange(page)
    background: Rectangle { color: Theme.pageBackground }

    header: PageHeader {
        title: form.isEditing ? qsTr("修改待办") : qsTr("新增待办")
        onBack: page.back()

        IconButton {
            objectName: "deleteButton"
            anchors.right: saveButton.left
            anchors.verticalCenter: parent.verticalCenter
            visible: form.isEditing
            iconName: "delete-outline"
            iconColor: Theme.deleteAction
            tip: qsTr("删除")
            onClicked: page.showDeleteConfirmDialog()
        }

        IconButton {
            id: saveButton

            objectName: "saveButton"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            iconName: "check"
            iconColor: Theme.primary
            tip: qsTr("保存")
            onClicked: page.save()
        }
    }

    TodoForm {
        id: form

        store: TodoProvider
        todoId: page.todoId
    }

    Flickable {
        id: flickable

        objectName: "formFlickable"
        anchors.fill: parent
        contentHeight: content.implicitHeight + 2 * Theme.spacing
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content

            objectName: "formContent"
            x: Theme.spacing
            y: Theme.spacing
            width: flickable.width - 2 * Theme.spacing
            spacing: Theme.spacingSmall

            FormCaption {
                text: qsTr("标题")
            }

            LimitedTextField {
                id: titleField

                objectName: "titleField"
                text: form.initialTitle
                selectByMouse: true
                Accessible.name: qsTr("标题")
                Layout.fillWidth: true
            }

            CutNotice {
                field: titleField
                Layout.fillWidth: true
            }

            FieldError {
                objectName: "titleError"
                text: form.titleMissing ? qsTr("请输入标题") : ""
            }

            FormCaption {
                text: qsTr("备注")
            }

            ScrollView {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(notesField.implicitHeight,
                                                 notesField.topPadding + notesField.bottomPadding
                                                 + 3 * notesMetrics.lineSpacing)

                TextArea {
                    id: notesField

                    objectName: "notesField"
                    textFormat: TextEdit.PlainText
                    text: form.initialNotes
                    wrapMode: TextEdit.Wrap
                    selectByMouse: true
                    Accessible.name: qsTr("备注")
                }
            }

            FontMetrics {
                id: notesMetrics

                font: notesField.font
            }

            FormCaption {
                text: qsTr("标签")
            }

            Flow {
                spacing: Theme.spacingSmall
                Layout.fillWidth: true

                Repeater {
                    model: form.tags

                    TagChip {
                        required property string modelData

                        tag: modelData
                        onRemoveClicked: form.removeTag(modelData)
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true

                LimitedTextField {
                    id: tagInput

                    objectName: "tagInput"
                    placeholderText: qsTr("输入新标签")
                    selectByMouse: true
                    Accessible.name: placeholderText
                    Layout.fillWidth: true
                    onAccepted: page.addTag(text)
                }

                IconButton {
                    objectName: "addTagButton"
                    iconName: "plus-circle"
                    iconColor: Theme.formAccent
                    tip: qsTr("添加标签")
                    onClicked: page.addTag(tagInput.text)
                }
            }

            CutNotice {
                field: tagInput
                Layout.fillWidth: true
            }

            Label {
                objectName: "suggestedTagsCaption"
                textFormat: Text.PlainText
                text: qsTr("已有标签:")
                visible: form.suggestions.shown
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSizeSmall
            }

            Flow {
                visible: form.suggestions.shown
                spacing: Theme.spacingSmall
                Layout.fillWidth: true

                Repeater {
                    model: form.suggestions.tags

                    SelectableChip {
                        required property string modelData

                        objectName: "suggestedTag_" + modelData
                        text: modelData
                        onClicked: page.addTag(modelData)
                    }
                }
            }

            RowLayout {
                spacing: Theme.spacingSmall

                FormCaption {
                    text: qsTr("颜色")
                }

                Rectangle {
                    objectName: "currentColorDot"
                    width: 16
                    height: 16
                    radius: Theme.radiusSmall
                    color: form.color
                }
            }

            Flow {
                spacing: 10
                Layout.fillWidth: true

                Repeater {
                    model: form.presetColors

                    ColorCircle {
                        required property int index
                        required property color modelData

                        objectName: "presetColor_" + index
                        fill: modelData
                        marked: index === form.selectedPresetIndex
                        Accessible.name: qsTr("颜色 %1").arg(index + 1)
                        onClicked: form.setColor(modelData)
                    }
                }

                CustomColorButton {
                    objectName: "customColorButton"
                    Accessible.name: qsTr("自定义颜色")
                    onClicked: customColorDialog.openWith(form.color)
                }
            }

            FormPickerRow {
                objectName: "taskDateRow"
                caption: qsTr("任务所属日期")
                value: form.taskDate
                iconName: "calendar-blank"
                onClicked: taskDatePicker.openAt(form.taskDate)
            }

            FormCaption {
                text: qsTr("截止日期类型")
            }

            ComboBox {
                objectName: "deadlineTypeBox"
                // In the order of the deadline types.
                model: [qsTr("永久"), qsTr("指定日期")]
                currentIndex: form.deadlineType
                Accessible.name: qsTr("截止日期类型")
                Layout.fillWidth: true
                onActivated: index => form.setDeadlineType(index)
            }

            FormPickerRow {
                objectName: "deadlineDateRow"
                visible: form.showsDeadlineDate
                caption: qsTr("选择日期")
                value: form.deadlineDateText.length > 0 ? form.deadlineDateText : qsTr("未设置")
                iconName: "calendar"
                onClicked: deadlinePicker.openAt(form.deadlinePickerStart)
            }

            FormPickerRow {
                objectName: "reminderRow"
                caption: qsTr("提醒时间")
                value: form.reminderTimeText.length > 0 ? form.reminderTimeText : qsTr("未设置")
                iconName: "clock-outline"
                actionText: qsTr("设为当前")
                onClicked: {
                    reminderPicker.hour = form.reminderPickerHour
                    reminderPicker.minute = form.reminderPickerMinute
                    reminderPicker.open()
                }
                onActionClicked: form.setReminderToNow()
            }

            FormCaption {
                text: qsTr("重复规则")
            }

            ComboBox {
                objectName: "repeatRuleBox"
                // In the order of the repeat rules.
                model: [qsTr("不重复"), qsTr("每日"), qsTr("每周"), qsTr("每月"), qsTr("每年")]
                currentIndex: form.repeatRule
                Accessible.name: qsTr("重复规则")
                Layout.fillWidth: true
                onActivated: index => form.setRepeatRule(index)
            }

            Label {
                visible: form.showsWeekdays
                textFormat: Text.PlainText
                text: qsTr("选择星期")
                color: Theme.textSecondary
            }

            Flow {
                visible: form.showsWeekdays
                spacing: Theme.spacingSmall
                Layout.fillWidth: true

                Repeater {
                    // Weekdays 1 … 7, Monday first.
                    model: [qsTr("周一"), qsTr("周二"), qsTr("周三"), qsTr("周四"), qsTr("周五"),
                        qsTr("周六"), qsTr("周日")]

                    SelectableChip {
                        required property int index
                        required property string modelData

                        objectName: "weekday_" + (index + 1)
                        text: modelData
                        selected: form.weekdaySelection[index]
                        selectedColor: Theme.formChip
                        selectedTextColor: Theme.formAccent
                        onClicked: form.setWeekdaySelected(index + 1, !selected)
                    }
                }
            }

            ColumnLayout {
                visible: form.showsMonthDay
                Layout.fillWidth: true

                FormCaption {
                    text: qsTr("每月几号")
                }

                ComboBox {
                    objectName: "monthDayBox"
                    model: form.monthDayEntries
                    currentIndex: form.repeatMonthDay - 1
                    Accessible.name: qsTr("每月几号")
                    Layout.fillWidth: true
                    onActivated: index => form.setRepeatMonthDay(index + 1)
                }
            }

            RowLayout {
                visible: form.showsYearDay
                spacing: Theme.spacingMedium
                Layout.fillWidth: true

                ColumnLayout {
                    Layout.fillWidth: true

                    FormCaption {
                        text: qsTr("月份")
                    }

                    ComboBox {
                        objectName: "yearMonthBox"
                        model: form.yearMonthEntries
                        currentIndex: form.repeatYearMonth - 1
                        Accessible.name: qsTr("月份")
                        Layout.fillWidth: true
                        onActivated: index => form.setRepeatYearMonth(index + 1)
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true

                    FormCaption {
                        text: qsTr("日期")
                    }

                    ComboBox {
                        objectName: "yearDayBox"
                        model: form.yearDayEntries
                        currentIndex: form.repeatYearDay - 1
                        Accessible.name: qsTr("日期")
                        Layout.fillWidth: true
                        onActivated: index => form.setRepeatYearDay(index + 1)
                    }
                }
            }

            FormCaption {
                text: qsTr("专注时长 (分钟)")
            }

            TextField {
                id: focusMinutesField

                objectName: "focusMinutesField"
                text: form.initialFocusMinutes
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                selectByMouse: true
                Accessible.name: qsTr("专注时长 (分钟)")
                Layout.fillWidth: true
            }

            FieldError {
                objectName: "focusMinutesError"
                text: form.focusMinutesMissing ? qsTr("请输入专注时长")
                    : form.focusMinutesNotANumber ? qsTr("请输入有效的数字") : ""
            }
        }
    }

    DatePickerDialog {
        id: taskDatePicker

        objectName: "taskDatePicker"
        first: form.taskDateFirst
        last: form.taskDateLast
        onDatePicked: date => form.setTaskDate(date)
    }

    DatePickerDialog {
        id: deadlinePicker

        objectName: "deadlinePicker"
        first: form.deadlineDateFirst
        last: form.deadlineDateLast
        onDatePicked: date => form.setDeadlineDate(date)
    }

    TimeOfDayPickerDialog {
        id: reminderPicker

        onAccepted: form.setReminderTime(hour, minute)
    }

    CustomColorDialog {
        id: customColorDialog

        onColorChosen: chosen => form.setColor(chosen)
    }
}

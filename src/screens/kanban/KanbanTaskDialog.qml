import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// Creates, edits or copies a task: its title, description, priority, labels, due date and
// colour. Nothing changes before "保存" or "添加"; a blank title is refused with a message.
// In edit mode the bin deletes the task after a confirmation, closing this dialog too.
Dialog {
    id: dialog

    required property KanbanBoardUndo boardUndo

    signal blankTitle

    function openCreate(columnId) {
        editor.create(columnId)
        dialog.start()
    }

    function openEdit(columnId, taskId) {
        editor.edit(columnId, taskId)
        dialog.start()
    }

    function openCopy(columnId, taskId) {
        editor.copy(columnId, taskId)
        dialog.start()
    }

    function start() {
        titleField.text = editor.title
        descriptionField.text = editor.description
        scroller.contentY = 0
        dialog.open()
    }

    function save() {
        if (editor.save(titleField.text, descriptionField.text))
            dialog.close()
        else
            dialog.blankTitle()
    }

    function showDeleteConfirm() {
        const confirm = Qt.createComponent("../../widgets/ConfirmDialog.qml").createObject(
                          scroller, {
                              "objectName": "deleteTaskDialog",
                              "title": qsTr("删除任务"),
                              "lines": [qsTr("确定要删除这个任务吗？")],
                              "cancelText": qsTr("取消"),
                              "confirmText": qsTr("删除"),
                              "confirmColor": Theme.error
                          }) as ConfirmDialog
        confirm.closed.connect(confirm.destroy)
        confirm.confirmed.connect(() => {
            dialog.boardUndo.deleteTask(editor.taskId)
            dialog.close()
        })
        confirm.open()
    }

    function showDatePicker() {
        const picker = Qt.createComponent("../../widgets/DatePickerDialog.qml").createObject(
                         scroller, {
                             "first": editor.pickerFirst,
                             "last": editor.pickerLast
                         }) as DatePickerDialog
        picker.closed.connect(picker.destroy)
        picker.datePicked.connect((date) => editor.setDueDate(date))
        picker.openAt(editor.pickerDate)
    }

    objectName: "taskDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(500, parent.width - 32)
    height: Math.min(implicitHeight, parent.height - 32)
    modal: true
    padding: 20
    topPadding: 8
    Material.background: Theme.surface
    onOpened: {
        if (!editor.isEditing)
            titleField.forceActiveFocus()
    }

    KanbanTaskEditor {
        id: editor

        store: KanbanProvider
        surface: Theme.surface
    }

    header: RowLayout {
        spacing: 0

        Label {
            objectName: "taskDialogTitle"
            textFormat: Text.PlainText
            text: editor.isEditing ? qsTr("编辑任务") : qsTr("添加任务")
            color: Theme.textPrimary
            font.pixelSize: Theme.fontSizeHeading
            font.weight: Font.Medium
            Layout.leftMargin: 20
            Layout.topMargin: 16
            Layout.fillWidth: true
        }

        IconButton {
            objectName: "deleteTaskButton"
            visible: editor.isEditing
            iconName: "delete-outline"
            iconColor: Theme.error
            tip: qsTr("删除任务")
            Layout.topMargin: 8
            onClicked: dialog.showDeleteConfirm()
        }

        IconButton {
            objectName: "closeTaskDialogButton"
            iconName: "close"
            tip: qsTr("关闭")
            Layout.rightMargin: 8
            Layout.topMargin: 8
            onClicked: dialog.close()
        }
    }

    contentHeight: form.implicitHeight

    Flickable {
        id: scroller

        objectName: "taskDialogScroller"
        anchors.fill: parent
        contentHeight: form.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: form

            width: scroller.width
            spacing: Theme.spacingSmall

            Label {
                textFormat: Text.PlainText
                text: qsTr("标题")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSizeBody
            }

            LimitedTextField {
                id: titleField

                objectName: "taskTitleField"
                placeholderText: qsTr("输入任务标题")
                selectByMouse: true
                Accessible.name: qsTr("标题")
                Layout.fillWidth: true
            }

            CutNotice {
                objectName: "taskTitleCutNotice"
                field: titleField
                Layout.fillWidth: true
            }

            Label {
                textFormat: Text.PlainText
                text: qsTr("详细描述")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSizeBody
            }

            TextArea {
                id: descriptionField

                objectName: "taskDescriptionField"
                textFormat: TextEdit.PlainText
                placeholderText: qsTr("输入任务详细描述（可选）")
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                Accessible.name: qsTr("详细描述")
                // Tab moves on to the next control rather than typing a tab.
                Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(
                                           Qt.BacktabFocusReason)
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(implicitHeight,
                                                 3 * font.pixelSize * 1.5 + topPadding
                                                 + bottomPadding)
            }

            Label {
                textFormat: Text.PlainText
                text: qsTr("优先级")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSizeBody
                Layout.topMargin: 4
            }

            Flow {
                spacing: Theme.spacingSmall
                Layout.fillWidth: true

                KanbanPriorityChoice {
                    priority: 0
                    text: qsTr("低")
                    selected: editor.priority === priority
                    onClicked: editor.priority = priority
                }

                KanbanPriorityChoice {
                    priority: 1
                    text: qsTr("中")
                    selected: editor.priority === priority
                    onClicked: editor.priority = priority
                }

                KanbanPriorityChoice {
                    priority: 2
                    text: qsTr("高")
                    selected: editor.priority === priority
                    onClicked: editor.priority = priority
                }

                KanbanPriorityChoice {
                    priority: 3
                    text: qsTr("紧急")
                    selected: editor.priority === priority
                    onClicked: editor.priority = priority
                }
            }

            Label {
                textFormat: Text.PlainText
                text: qsTr("标签")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSizeBody
                Layout.topMargin: 4
            }

            KanbanLabelChoices {
                id: labelChoices

                objectName: "labelChoices"
                visible: labelChoices.chips.length > 0
                Layout.fillWidth: true
                onToggled: (labelId) => editor.toggleLabel(labelId)

                // The dialog stays made while it is closed; its chips follow the board's
                // labels only while it shows, so a change to the labels builds nothing then.
                Binding on chips {
                    when: dialog.visible
                    value: editor.labelChoices
                    restoreMode: Binding.RestoreNone
                }
            }

            Label {
                objectName: "noLabelsText"
                visible: labelChoices.chips.length === 0
                textFormat: Text.PlainText
                text: qsTr("暂无标签，请先在标签管理中添加")
                color: Theme.textHint
                font.pixelSize: Theme.fontSizeBody
            }

            Label {
                textFormat: Text.PlainText
                text: qsTr("截止时间")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSizeBody
                Layout.topMargin: 4
            }

            RowLayout {
                spacing: Theme.spacingTiny
                Layout.fillWidth: true

                AbstractButton {
                    id: dueDateBox

                    objectName: "dueDateBox"
                    implicitHeight: 44
                    Accessible.name: editor.hasDueDate ? editor.dueDateText : qsTr("无截止时间")
                    Layout.fillWidth: true
                    Keys.onReturnPressed: dialog.showDatePicker()
                    Keys.onEnterPressed: dialog.showDatePicker()
                    onClicked: dialog.showDatePicker()

                    background: Rectangle {
                        radius: Theme.radiusSmall
                        color: "transparent"
                        border.width: 1
                        border.color: Theme.border
                    }

                    contentItem: Item {
                        Row {
                            anchors.left: parent.left
                            anchors.leftMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: Theme.spacingSmall

                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "calendar"
                                size: 20
                                color: editor.hasDueDate ? Theme.primary : Theme.outline
                            }

                            Label {
                                objectName: "dueDateText"
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: editor.hasDueDate ? editor.dueDateText : qsTr("无截止时间")
                                color: editor.hasDueDate ? Theme.textOnSurface : Theme.outline
                            }
                        }
                    }

                    FocusRing {
                        shown: dueDateBox.visualFocus
                        radius: 11
                    }
                }

                IconButton {
                    objectName: "clearDueDateButton"
                    visible: editor.hasDueDate
                    iconName: "close"
                    iconColor: Theme.error
                    tip: qsTr("清除截止时间")
                    onClicked: editor.clearDueDate()
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 4

                Label {
                    textFormat: Text.PlainText
                    text: qsTr("背景颜色")
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontSizeBody
                    Layout.fillWidth: true
                }

                Button {
                    objectName: "taskColorModeButton"
                    flat: true
                    text: editor.chooser.customMode ? qsTr("预设") : qsTr("自定义")
                    Accessible.name: text
                    onClicked: editor.chooser.toggleMode()

                    contentItem: Row {
                        spacing: 6

                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: editor.chooser.customMode ? "palette" : "eyedropper"
                            size: 18
                            color: Theme.primary
                        }

                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: editor.chooser.customMode ? qsTr("预设") : qsTr("自定义")
                            color: Theme.primary
                        }
                    }
                }
            }

            ColorChooser {
                chooser: editor.chooser
                noColorFill: Theme.card
                Layout.fillWidth: true
            }

            Rectangle {
                objectName: "taskColorPreview"
                visible: editor.chooser.hasCurrentColor
                radius: Theme.radiusSmall
                color: editor.chooser.currentColor
                Layout.fillWidth: true
                Layout.preferredHeight: 44

                Label {
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: qsTr("预览效果")
                    color: editor.chooser.currentTakesDarkText ? Theme.nearBlack
                                                               : Theme.kanbanOnDark
                    font.weight: Font.Medium
                }
            }
        }
    }

    footer: DialogButtonBox {
        Material.background: "transparent"

        Button {
            objectName: "cancelTaskButton"
            text: qsTr("取消")
            flat: true
            Accessible.name: text
            onClicked: dialog.close()
        }

        Button {
            objectName: "saveTaskButton"
            text: editor.isEditing ? qsTr("保存") : qsTr("添加")
            flat: true
            Accessible.name: text
            onClicked: dialog.save()
        }
    }
}

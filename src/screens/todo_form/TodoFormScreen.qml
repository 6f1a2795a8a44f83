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

    function save() {
        if (form.saveForm(titleField.text, notesField.text, focusMinutesField.text))
            page.back()
    }

    function addTag(text) {
        if (form.addTag(text))
            tagInput.clear()
    }

    objectName: "todoFormScreen"
    background: Rectangle { color: Theme.pageBackground }

    header: PageHeader {
        title: form.pageTitle
        onBack: page.back()

        IconButton {
            objectName: "saveButton"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            iconName: "check"
            iconColor: Theme.primary
            tip: "保存"
            onClicked: page.save()
        }
    }

    TodoForm {
        id: form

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
            spacing: 8

            FormCaption {
                text: form.labels.title
            }

            TextField {
                id: titleField

                objectName: "titleField"
                text: form.initialTitle
                selectByMouse: true
                Accessible.name: form.labels.title
                Layout.fillWidth: true
            }

            FieldError {
                objectName: "titleError"
                text: form.titleError
            }

            FormCaption {
                text: form.labels.notes
            }

            ScrollView {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(notesField.implicitHeight,
                                                 notesField.topPadding + notesField.bottomPadding
                                                 + 3 * notesMetrics.lineSpacing)

                TextArea {
                    id: notesField

                    objectName: "notesField"
                    text: form.initialNotes
                    wrapMode: TextEdit.Wrap
                    selectByMouse: true
                    Accessible.name: form.labels.notes
                }
            }

            FontMetrics {
                id: notesMetrics

                font: notesField.font
            }

            FormCaption {
                text: form.labels.tags
            }

            Flow {
                spacing: 8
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

                TextField {
                    id: tagInput

                    objectName: "tagInput"
                    placeholderText: form.labels.tagInputHint
                    selectByMouse: true
                    Accessible.name: form.labels.tagInputHint
                    Layout.fillWidth: true
                    onAccepted: page.addTag(text)
                }

                IconButton {
                    objectName: "addTagButton"
                    iconName: "add_circle"
                    iconColor: "#2196F3"
                    tip: "添加标签"
                    onClicked: page.addTag(tagInput.text)
                }
            }

            Label {
                objectName: "suggestedTagsCaption"
                text: form.labels.suggestedTags
                visible: form.showsSuggestedTags
                color: Theme.textSecondary
                font.pixelSize: 12
            }

            Flow {
                visible: form.showsSuggestedTags
                spacing: 8
                Layout.fillWidth: true

                Repeater {
                    model: form.suggestedTags

                    SelectableChip {
                        required property string modelData

                        objectName: "suggestedTag_" + modelData
                        text: modelData
                        onClicked: page.addTag(modelData)
                    }
                }
            }

            RowLayout {
                spacing: 8

                FormCaption {
                    text: form.labels.color
                }

                Rectangle {
                    objectName: "currentColorDot"
                    width: 16
                    height: 16
                    radius: 8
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
                        Accessible.name: "颜色 " + (index + 1)
                        onClicked: form.setColor(modelData)
                    }
                }

                CustomColorButton {
                    objectName: "customColorButton"
                    Accessible.name: customColorDialog.title
                    onClicked: customColorDialog.openWith(form.color)
                }
            }

            FormPickerRow {
                objectName: "taskDateRow"
                caption: form.labels.taskDate
                value: form.taskDate
                iconName: "calendar_today"
                onClicked: taskDatePicker.openAt(form.taskDate)
            }

            FormCaption {
                text: form.labels.deadlineType
            }

            ComboBox {
                objectName: "deadlineTypeBox"
                model: form.deadlineTypeLabels
                currentIndex: form.deadlineType
                Accessible.name: form.labels.deadlineType
                Layout.fillWidth: true
                onActivated: index => form.setDeadlineType(index)
            }

            FormPickerRow {
                objectName: "deadlineDateRow"
                visible: form.showsDeadlineDate
                caption: form.labels.deadlineDate
                value: form.deadlineDateText
                iconName: "event"
                onClicked: deadlinePicker.openAt(form.deadlinePickerStart)
            }

            FormPickerRow {
                objectName: "reminderRow"
                caption: form.labels.reminderTime
                value: form.reminderTimeText
                iconName: "access_time"
                onClicked: {
                    reminderPicker.hour = form.reminderPickerHour
                    reminderPicker.minute = form.reminderPickerMinute
                    reminderPicker.open()
                }

                Button {
                    objectName: "setReminderToNowButton"
                    text: form.labels.setToNow
                    flat: true
                    Accessible.name: text
                    onClicked: form.setReminderToNow()
                }
            }

            FormCaption {
                text: form.labels.repeatRule
            }

            ComboBox {
                objectName: "repeatRuleBox"
                model: form.repeatRuleLabels
                currentIndex: form.repeatRule
                Accessible.name: form.labels.repeatRule
                Layout.fillWidth: true
                onActivated: index => form.setRepeatRule(index)
            }

            Label {
                visible: form.showsWeekdays
                text: form.labels.weekdays
                color: Theme.textSecondary
            }

            Flow {
                visible: form.showsWeekdays
                spacing: 8
                Layout.fillWidth: true

                Repeater {
                    model: form.weekdayChipTexts

                    SelectableChip {
                        required property int index
                        required property string modelData

                        objectName: "weekday_" + (index + 1)
                        text: modelData
                        selected: form.weekdaySelection[index]
                        selectedColor: "#E3F2FD"
                        selectedTextColor: "#2196F3"
                        onClicked: form.setWeekdaySelected(index + 1, !selected)
                    }
                }
            }

            ColumnLayout {
                visible: form.showsMonthDay
                Layout.fillWidth: true

                FormCaption {
                    text: form.labels.monthDay
                }

                ComboBox {
                    objectName: "monthDayBox"
                    model: form.monthDayEntries
                    currentIndex: form.repeatMonthDay - 1
                    Accessible.name: form.labels.monthDay
                    Layout.fillWidth: true
                    onActivated: index => form.setRepeatMonthDay(index + 1)
                }
            }

            RowLayout {
                visible: form.showsYearDay
                spacing: 12
                Layout.fillWidth: true

                ColumnLayout {
                    Layout.fillWidth: true

                    FormCaption {
                        text: form.labels.yearMonth
                    }

                    ComboBox {
                        objectName: "yearMonthBox"
                        model: form.yearMonthEntries
                        currentIndex: form.repeatYearMonth - 1
                        Accessible.name: form.labels.yearMonth
                        Layout.fillWidth: true
                        onActivated: index => form.setRepeatYearMonth(index + 1)
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true

                    FormCaption {
                        text: form.labels.yearDay
                    }

                    ComboBox {
                        objectName: "yearDayBox"
                        model: form.yearDayEntries
                        currentIndex: form.repeatYearDay - 1
                        Accessible.name: form.labels.yearDay
                        Layout.fillWidth: true
                        onActivated: index => form.setRepeatYearDay(index + 1)
                    }
                }
            }

            FormCaption {
                text: form.labels.focusMinutes
            }

            TextField {
                id: focusMinutesField

                objectName: "focusMinutesField"
                text: form.initialFocusMinutes
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                selectByMouse: true
                Accessible.name: form.labels.focusMinutes
                Layout.fillWidth: true
            }

            FieldError {
                objectName: "focusMinutesError"
                text: form.focusMinutesError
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

pragma Singleton

import QtQuick

// The app's palette, fonts and sizes, shared by every page.
QtObject {
    readonly property color primary: "#5B8DEF"
    readonly property color secondary: "#7C4DFF"
    readonly property color error: "#B00020"
    readonly property color textPrimary: "#1E293B"
    readonly property color textSecondary: "#64748B"
    readonly property color textBody: "#475569"
    readonly property color textHint: "#94A3B8"
    readonly property color border: "#E2E8F0"
    readonly property color pageBackground: "#F8FAFC"
    readonly property color inputBackground: "#F1F5F9"
    readonly property color surface: "#FFFFFF"
    readonly property color messageBackground: "#1E293B"
    readonly property color messageText: "#FFFFFF"
    readonly property color selectedChip: Qt.rgba(0x5B / 255, 0x8D / 255, 0xEF / 255, 0.2)

    // Calendar page: weekend labels, today's highlight, neighbouring months' days, and the text
    // on to-do chips, which is dimmed on a day the to-do is done.
    readonly property color calendarWeekend: "#F44336"
    readonly property color calendarToday: "#FF9800"
    readonly property color calendarOnToday: "#FFFFFF"
    readonly property color calendarTodayCell: Qt.rgba(1, 0x98 / 255, 0, 0.1)
    readonly property color calendarTodayColumn: Qt.rgba(1, 0x98 / 255, 0, 0.05)
    readonly property color calendarWeekdayName: "#757575"
    readonly property color calendarOtherMonthDay: "#BDBDBD"
    readonly property color calendarChipText: "#FFFFFF"
    readonly property color calendarReminderText: Qt.rgba(1, 1, 1, 0.8)
    readonly property color calendarDoneWeekTitle: "#757575"
    readonly property color calendarDoneText: "#9E9E9E"
    readonly property color calendarMoreText: "#757575"

    readonly property string fontFamily: "Microsoft YaHei"
    readonly property string iconFontFamily: "Material Icons"

    readonly property int titleBarHeight: 56
    readonly property int radius: 12
    readonly property int spacing: 16
}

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
    // The line inside the primary one of a focus ring, which shows it on coloured controls.
    readonly property color focusRingInner: "#FFFFFF"
    // The bar above every page that tells about the data files: a save failing, a file kept aside.
    readonly property color noticeBackground: "#FEF3C7"
    readonly property color noticeText: "#78350F"
    readonly property color noticeIcon: "#D97706"
    readonly property color selectedChip: Qt.rgba(0x5B / 255, 0x8D / 255, 0xEF / 255, 0.2)

    // States of the home page: the date strip, the to-do cards, their focus banner, deadline
    // countdown and reminder line.
    readonly property color dateCellPlain: "#F8FAFC"
    readonly property color weekendLabel: "#EF5350"
    readonly property color focusAccent: "#FF9800" // the focusing card, its button, a running banner
    readonly property color focusPaused: "#FFB74D"
    readonly property color reminderSet: "#10B981"
    readonly property color deleteAction: "#EF5350"
    readonly property color deadlineDue: "#F44336" // due today or overdue
    readonly property color deadlineTomorrow: "#FF9800"
    readonly property color deadlineLater: "#9E9E9E"
    readonly property color reminderNotDueToday: "#2196F3"
    readonly property color reminderImminent: "#F44336" // at most 5 minutes left
    readonly property color reminderSoon: "#FF9800" // 6 to 15 minutes left
    readonly property color reminderLater: "#4CAF50"
    readonly property color reminderPassed: "#9E9E9E"

    // The to-do form and the focus page.
    readonly property color fieldError: "#D32F2F"
    readonly property color formChip: "#E3F2FD" // the form's tags and its chosen weekdays
    readonly property color formAccent: "#2196F3" // the add-tag button, a chosen weekday
    readonly property color colorRing: "#E0E0E0" // around a colour that is not the chosen one
    readonly property color colorRingChosen: "#000000"
    readonly property color mixedColorRing: "#BDBDBD"
    readonly property color greyChip: "#EEEEEE" // the focused to-do's tags
    readonly property color ringTrack: "#EEEEEE"
    readonly property color focusIdle: "#4CAF50" // the focus button while it does not
    readonly property color danger: "#F44336" // ending a session early
    readonly property color celebration: "#FFB300" // a finished session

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
    // A to-do's chip is its own colour at these opacities, faint on a day it is done.
    readonly property real calendarMonthChipOpacity: 0.8
    readonly property real calendarWeekChipOpacity: 0.85
    readonly property real calendarDoneChipOpacity: 0.3

    // Statistics: the blue, green and orange of its figures, charts and badges, the grey of
    // what is not done or has no tag, the charts' grid, labels and tooltip, and the range
    // picker's band between the two ends and the day numbers on the ends.
    readonly property color statsBlue: "#2196F3"
    readonly property color statsGreen: "#4CAF50"
    readonly property color statsOrange: "#FF9800"
    readonly property color statsGrey: "#9E9E9E"
    readonly property color statsEntryBackground: "#F5F7FA"
    readonly property color statsProgressTrack: "#E8EDF3"
    readonly property color chartGrid: "#E2E8F0"
    readonly property color chartLabel: "#94A3B8"
    readonly property color chartTooltip: "#E6263238"
    readonly property color chartTooltipText: "#FFFFFF"
    readonly property color rangeBand: Qt.rgba(0x5B / 255, 0x8D / 255, 0xEF / 255, 0.15)
    readonly property color rangeEndText: "#FFFFFF"

    // Surface roles that the Kanban board's pieces are drawn with: card, text on a surface and
    // its variant, outline, the highest surface container and near-black text.
    readonly property color card: "#FFFFFF"
    readonly property color textOnSurface: "#1E293B"
    readonly property color textOnSurfaceVariant: "#64748B"
    readonly property color outline: "#94A3B8"
    readonly property color surfaceContainerHighest: "#E2E8F0"
    readonly property color nearBlack: Qt.rgba(0, 0, 0, 0.87)

    // Kanban board states.
    readonly property color kanbanOnDark: "#FFFFFF"
    readonly property color kanbanColumnFallback: Qt.alpha(surfaceContainerHighest, 0.7)
    readonly property color kanbanBadge: Qt.alpha(primary, 0.1)
    readonly property color kanbanColumnGapHovered: Qt.alpha(primary, 0.15)
    readonly property color kanbanTaskGapHovered: Qt.alpha(primary, 0.2)
    readonly property color kanbanSwatchBorder: Qt.alpha(outline, 0.3)
    readonly property color kanbanNoColorSwatch: Qt.alpha(surfaceContainerHighest, 0.3)
    readonly property color kanbanCardOutline: Qt.alpha(outline, 0.1)
    readonly property color kanbanDragShadow: Qt.rgba(0, 0, 0, 0.18)
    // A card the board's filter does not match.
    readonly property real kanbanDimmedCardOpacity: 0.3
    readonly property color kanbanHexDarkText: "#000000"
    // Priorities low, medium, high and urgent.
    readonly property var kanbanPriorities: ["#94A3B8", "#3B82F6", "#F59E0B", "#EF4444"]
    // Due dates: overdue, within two days, later (KanbanDueState order).
    readonly property var kanbanDueStates: ["#EF4444", "#F59E0B", "#10B981"]
    // The board's scroll bar, in the header text's colours: on-surface on a light board, white
    // on a dark one, so thumb and track stand out from any board colour.
    readonly property color kanbanScrollThumb: Qt.alpha(textOnSurface, 0.6)
    readonly property color kanbanScrollTrack: Qt.alpha(textOnSurface, 0.1)
    readonly property color kanbanScrollThumbOnDark: Qt.alpha(kanbanOnDark, 0.7)
    readonly property color kanbanScrollTrackOnDark: Qt.alpha(kanbanOnDark, 0.16)
    readonly property color kanbanSheetScrim: Qt.rgba(0, 0, 0, 0.32)
    readonly property color kanbanGrabBar: Qt.alpha(outline, 0.4)
    // Slider tints of the label editor (LabelForm.SliderTint order): red, green, blue, primary.
    readonly property var kanbanSliderTints: ["#EF4444", "#22C55E", "#3B82F6", primary]

    readonly property string fontFamily: "Microsoft YaHei"
    // Material Design Icons, bundled under a name of its own (src/CMakeLists.txt).
    readonly property string iconFontFamily: "Orvella Icons"

    // What is left of a control's colour while it is disabled.
    readonly property real disabledOpacity: 0.38

    readonly property int titleBarHeight: 56

    // Type sizes, smallest first: from the calendar's chip times and the captions of chips and
    // badges, through body text and titles, to the pickers' and the focus countdown's figures.
    readonly property int fontSizeMini: 9
    readonly property int fontSizeTiny: 10
    readonly property int fontSizeCaption: 11
    readonly property int fontSizeSmall: 12
    readonly property int fontSizeBody: 13
    readonly property int fontSizeMedium: 14
    readonly property int fontSizeLarge: 15
    readonly property int fontSizeTitle: 16
    readonly property int fontSizeTitleLarge: 17
    readonly property int fontSizeHeading: 18
    readonly property int fontSizeHeadline: 20
    readonly property int fontSizeDisplaySmall: 24
    readonly property int fontSizeDisplay: 28
    readonly property int fontSizeTimer: 48

    // Corner radii: cards and dialogs, then chips, tags and small marks.
    readonly property int radiusLarge: 16
    readonly property int radius: 12
    readonly property int radiusMedium: 10
    readonly property int radiusSmall: 8
    readonly property int radiusTiny: 6
    readonly property int radiusMini: 4
    readonly property int radiusHairline: 2

    // Gaps between laid-out items.
    readonly property int spacing: 16
    readonly property int spacingMedium: 12
    readonly property int spacingSmall: 8
    readonly property int spacingTiny: 4
}

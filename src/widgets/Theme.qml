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

    // Surface roles that the Kanban board's pieces are drawn with.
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
    readonly property color kanbanHexDarkText: "#000000"

    readonly property string fontFamily: "Microsoft YaHei"
    readonly property string iconFontFamily: "Material Icons"

    readonly property int titleBarHeight: 56
    readonly property int radius: 12
    readonly property int spacing: 16
}

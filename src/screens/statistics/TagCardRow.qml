pragma ComponentBehavior: Bound

import QtQuick
import Orvella

// A row of the tags tab: the head of a card or one to-do of an open card, drawn as its slice
// of the card; the last slice of a card leaves the gap to the next one.
Item {
    id: cardRow

    required property int index
    required property int kind
    required property string tag
    required property bool expanded
    required property bool lastInCard
    required property string summaryText
    required property real progress
    required property string progressText
    required property int totalTasks
    required property int completedTasks
    required property string durationText
    required property string todoId
    required property string title
    required property color todoColor
    required property bool done
    required property bool struck
    required property bool repeats
    required property string repeatCountText
    required property string focusText
    required property string completionText

    readonly property bool isHeader: kind !== TagCardModel.Entry

    signal toggled(int row)

    implicitHeight: slice.height + (lastInCard ? 12 : 0)

    CardSlice {
        id: slice

        x: Theme.spacing
        width: cardRow.width - 2 * Theme.spacing
        height: part.implicitHeight + (!cardRow.isHeader && cardRow.lastInCard ? 8 : 0)
        first: cardRow.isHeader
        last: cardRow.lastInCard

        // A row is a head or an entry for as long as it lives, and builds only that part.
        // Repeaters of at most one rather than Loaders: Qt 6.4's Loader refuses the bound
        // components of this file.
        Column {
            id: part

            width: parent.width

            Repeater {
                model: cardRow.isHeader ? 1 : 0

                delegate: TagCardHeader {
                    width: part.width
                    isTag: cardRow.kind === TagCardModel.TagHeader
                    tag: cardRow.tag
                    expanded: cardRow.expanded
                    summaryText: cardRow.summaryText
                    progress: cardRow.progress
                    progressText: cardRow.progressText
                    totalTasks: cardRow.totalTasks
                    completedTasks: cardRow.completedTasks
                    durationText: cardRow.durationText
                    onToggled: cardRow.toggled(cardRow.index)
                }
            }

            Repeater {
                model: cardRow.isHeader ? 0 : 1

                delegate: TagCardEntry {
                    width: part.width
                    todoId: cardRow.todoId
                    title: cardRow.title
                    todoColor: cardRow.todoColor
                    done: cardRow.done
                    struck: cardRow.struck
                    repeats: cardRow.repeats
                    repeatCountText: cardRow.repeatCountText
                    focusText: cardRow.focusText
                    completionText: cardRow.completionText
                }
            }
        }
    }
}

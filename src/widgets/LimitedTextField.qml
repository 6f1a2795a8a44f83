import QtQuick
import QtQuick.Controls.Material
import Orvella

// A one-line field for a title, a tag or a name. It takes at most TextBounds.maxTitleLength
// characters: a longer text, pasted or given, keeps its first part and `cut` says so (a
// CutNotice under the field shows it) until the text is shortened. One more character than
// allowed is let in, so that a cut shows, and the field itself never holds more: a megabyte
// in a one-line field would hold the interface for minutes.
TextField {
    id: field

    property bool cut: false

    maximumLength: TextBounds.maxTitleLength + 1
    onTextChanged: {
        if (text.length > TextBounds.maxTitleLength) {
            text = TextBounds.cutTitle(text)
            cut = true
        } else if (text.length < TextBounds.maxTitleLength) {
            cut = false
        }
    }
}

#pragma once

#include "file_identity.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// Replaces a file in one step that no reader sees half done: the bytes go to a hidden
// temporary file beside it, are flushed to disk, and the temporary file takes the file's
// place, only if the file there is still the version the caller expects.
namespace atomic_write {

// The start of the name of this program's temporary files of `fileName`, a hidden name with a
// marker that no one else uses: ".todos.json.orvella-tmp-". Six letters or digits follow it.
QString temporaryPrefix(const QString &fileName);

// The version a replacement expects to find in the file's place.
struct Expected
{
    // Not checked: whatever is there is replaced.
    bool checked = false;
    // When checked: the file that must be there, or nothing for no file at all.
    std::optional<FileIdentity> identity;
};

enum class Result {
    replaced,
    // Another version than the expected one is in the file's place; it was left there.
    outsideVersion,
};

// Writes `bytes` as the whole new content of `target`, a regular file or no file. On
// replaced, `written` holds the identity of the new file. Throws SaveError.
Result replace(
    const QString &target, QByteArrayView bytes, const Expected &expected, FileIdentity &written);

} // namespace atomic_write

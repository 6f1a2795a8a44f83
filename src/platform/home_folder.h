#pragma once

#include <QString>

#include <optional>

// The user's home folder, under which the platform finds the documents folder and the
// preferences. With HOME unset, Qt takes the root of the file system for it and would put
// "/Documents" and "/.config" there.
namespace home_folder {

// HOME when it names a folder other than the root; else the account's home from the password
// database, under the same condition. None when neither does.
[[nodiscard]] std::optional<QString> choose(
    const QString &homeVariable, const std::optional<QString> &accountHome);

// Makes HOME name the user's home folder for everything that asks the platform later; false
// when the user has none. Windows has no HOME and always answers true.
bool settle();

// What the program says when settle() found no home folder, before it ends.
[[nodiscard]] QString missingText();

} // namespace home_folder

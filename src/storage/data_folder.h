#pragma once

#include <QString>

#include <functional>

// The folder that holds the data files: the documents folder + "/Mivora". It is looked up,
// and created with its parents when missing, on every access, so a folder removed while
// the program runs comes back with the next save.
class DataFolder
{
public:
    // `documentsRoot` answers the documents folder; the default asks the platform.
    explicit DataFolder(std::function<QString()> documentsRoot = {});

    QString path() const;
    // The documents folder the data folder lies in, as it is now.
    QString documentsPath() const { return m_documentsRoot(); }
    QString filePath(const QString &fileName) const;
    // Where a file of the folder lies, without making the folder.
    QString locationOf(const QString &fileName) const;

private:
    std::function<QString()> m_documentsRoot;
};

#pragma once

#include <QString>

#include <stdexcept>

// Why a file could not be saved, as far as the user can do something about it.
enum class SaveFault {
    diskFull,
    readOnly,
    // Something that is not a folder stands where the data folder should be.
    folderIsFile,
    folderMissing,
    // The file is a symbolic link to nothing; writing through it would create a file elsewhere.
    danglingLink,
    other,
};

// The fault that an error number of the system (errno, or GetLastError on Windows) stands for.
SaveFault saveFaultOf(int systemError);

// A save that failed: the fault and the system's own words for it.
class SaveError : public std::runtime_error
{
public:
    SaveError(SaveFault fault, const QString &text)
        : std::runtime_error(text.toStdString())
        , m_fault(fault)
    {
    }
    SaveFault fault() const { return m_fault; }

private:
    SaveFault m_fault;
};

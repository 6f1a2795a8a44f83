#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Counts the moves of the pointer itself. A page that opens under a resting pointer puts a
// control there, and Qt Quick marks it hovered although the pointer never moved onto it; a
// control compares this count with the one it was made at to tell the two apart.
class PointerMoves : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit PointerMoves(QObject *parent = nullptr);

    int count() const { return m_count; }

Q_SIGNALS:
    void countChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_count = 0;
};

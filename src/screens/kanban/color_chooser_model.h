#pragma once

#include "rules/color_chooser.h"

#include <QAbstractListModel>
#include <QColor>
#include <QtQml/qqmlregistration.h>

// The colour chooser a Kanban dialog shows: its swatches as rows, and the sliders, the mode
// and the current colour as properties. The dialog that owns it starts it on a palette and a
// colour and reads the current colour when it saves.
class ColorChooserModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("started by the dialog that owns it")
    Q_PROPERTY(bool customMode READ customMode NOTIFY chooserChanged)
    Q_PROPERTY(double red READ red WRITE setRed NOTIFY chooserChanged)
    Q_PROPERTY(double green READ green WRITE setGreen NOTIFY chooserChanged)
    Q_PROPERTY(double blue READ blue WRITE setBlue NOTIFY chooserChanged)
    Q_PROPERTY(QString redText READ redText NOTIFY chooserChanged)
    Q_PROPERTY(QString greenText READ greenText NOTIFY chooserChanged)
    Q_PROPERTY(QString blueText READ blueText NOTIFY chooserChanged)
    // The bytes the sliders stand at, 0 … 255.
    Q_PROPERTY(int redByte READ redByte NOTIFY chooserChanged)
    Q_PROPERTY(int greenByte READ greenByte NOTIFY chooserChanged)
    Q_PROPERTY(int blueByte READ blueByte NOTIFY chooserChanged)
    Q_PROPERTY(bool hasCurrentColor READ hasCurrentColor NOTIFY chooserChanged)
    // "#AARRGGBB", transparent when there is no colour.
    Q_PROPERTY(QString currentColor READ currentColor NOTIFY chooserChanged)
    Q_PROPERTY(bool currentTakesDarkText READ currentTakesDarkText NOTIFY chooserChanged)
    Q_PROPERTY(QString hexText READ hexText NOTIFY chooserChanged)

public:
    enum Role {
        HasColorRole = Qt::UserRole + 1,
        SwatchColorRole,
        SwatchIsDarkRole,
        MarkedRole,
    };
    Q_ENUM(Role)

    explicit ColorChooserModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void start(const QList<kanban_colors::Swatch> &palette, kanban_colors::Swatch color);
    void start(const color_chooser::State &state);
    const color_chooser::State &state() const { return m_state; }

    Q_INVOKABLE void pick(int row);
    Q_INVOKABLE void toggleMode();

    bool customMode() const { return m_state.customMode; }
    double red() const { return m_state.red; }
    double green() const { return m_state.green; }
    double blue() const { return m_state.blue; }
    void setRed(double position);
    void setGreen(double position);
    void setBlue(double position);
    QString redText() const;
    QString greenText() const;
    QString blueText() const;
    int redByte() const { return kanban_colors::channelByte(m_state.red); }
    int greenByte() const { return kanban_colors::channelByte(m_state.green); }
    int blueByte() const { return kanban_colors::channelByte(m_state.blue); }
    bool hasCurrentColor() const;
    QString currentColor() const;
    bool currentTakesDarkText() const;
    QString hexText() const;

Q_SIGNALS:
    void chooserChanged();

private:
    void change(const color_chooser::State &next);

    color_chooser::State m_state;
};

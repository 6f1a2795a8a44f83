#include "widgets/keyed_rows.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// A row per letter; the same letter in upper case is the same row with new content.
struct LetterRow
{
    QString key;
    bool upper = false;
    friend bool operator==(const LetterRow &, const LetterRow &) = default;
};

QList<LetterRow> rowsOf(const QString &letters)
{
    QList<LetterRow> rows;
    for (const QChar letter : letters)
        rows.append({ letter.toLower(), letter.isUpper() });
    return rows;
}

class LetterModel : public QAbstractListModel
{
public:
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        const LetterRow &row = m_rows.at(index.row());
        return row.upper ? row.key.toUpper() : row.key;
    }

    void show(const QString &letters) { m_rows.sync(*this, rowsOf(letters)); }

    QString letters() const
    {
        QString text;
        for (int row = 0; row < rowCount(); ++row)
            text += data(index(row), Qt::DisplayRole).toString();
        return text;
    }

private:
    friend class KeyedRows<LetterRow>;

    KeyedRows<LetterRow> m_rows;
};

} // namespace

// The statistics lists change in place: a view keeps its scroll position and the delegates of
// rows that stayed, so the rows must change by exactly the inserts, removals and moves that
// turn the old list into the new one.
class KeyedRowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sync_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("inserts");
        QTest::addColumn<int>("removals");
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("resets");
        QTest::newRow("nothing changed") << "abcde"
                                         << "abcde" << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("one row's content") << "abcde"
                                           << "abCde" << 0 << 0 << 0 << 1 << 0;
        QTest::newRow("a row rises to the top") << "abcde"
                                                << "Dabce" << 0 << 0 << 1 << 1 << 0;
        QTest::newRow("a row sinks to the end") << "abcde"
                                                << "bcdea" << 0 << 0 << 1 << 0 << 0;
        QTest::newRow("new rows arrive as one run") << "abc"
                                                    << "axybc" << 1 << 0 << 0 << 0 << 0;
        QTest::newRow("rows leave as one run") << "abcde"
                                               << "ae" << 0 << 1 << 0 << 0 << 0;
        QTest::newRow("from nothing") << ""
                                      << "abc" << 1 << 0 << 0 << 0 << 0;
        QTest::newRow("to nothing") << "abc"
                                    << "" << 0 << 1 << 0 << 0 << 0;
        QTest::newRow("all at once") << "abcdef"
                                     << "xfBdy" << 2 << 3 << 1 << 1 << 0;
        QTest::newRow("reversed") << "abcd"
                                  << "dcba" << 0 << 0 << 3 << 0 << 0;
        QTest::newRow("a key given twice is shown whole") << "abc"
                                                          << "abb" << 0 << 0 << 0 << 0 << 1;
    }

    void sync()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, inserts);
        QFETCH(int, removals);
        QFETCH(int, moves);
        QFETCH(int, changes);
        QFETCH(int, resets);

        LetterModel model;
        QAbstractItemModelTester tester(&model);
        model.show(before);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        model.show(after);
        QCOMPARE(model.letters(), after);
        QCOMPARE(inserted.count(), inserts);
        QCOMPARE(removed.count(), removals);
        QCOMPARE(moved.count(), moves);
        QCOMPARE(changed.count(), changes);
        QCOMPARE(reset.count(), resets);
    }

    void duplicatesGoneMeansInPlaceAgain()
    {
        LetterModel model;
        QAbstractItemModelTester tester(&model);
        model.show(QStringLiteral("abb"));
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.show(QStringLiteral("ab"));
        QCOMPARE(reset.count(), 1);
        model.show(QStringLiteral("abc"));
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.letters(), QStringLiteral("abc"));
    }
};

QTEST_GUILESS_MAIN(KeyedRowsTest)
#include "tst_keyed_rows.moc"

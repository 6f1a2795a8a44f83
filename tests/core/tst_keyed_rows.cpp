#include "models/keyed_rows.h"

#include "model_spies.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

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

    // Shows `letters` with a change of case taken in but not announced.
    void showIgnoringCase(const QString &letters)
    {
        m_rows.sync(*this, rowsOf(letters),
            [](const LetterRow &shown, const LetterRow &next) { return shown.key == next.key; });
    }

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

// A model under the item model tester, with the signals it sent counted.
struct Watched
{
    explicit Watched(const QString &letters)
    {
        model.show(letters);
        for (int row = 0; row < model.rowCount(); ++row)
            persistent.append(model.index(row));
        before = letters.toLower();
        spies.clear();
    }

    // Every row that stayed still has its persistent index, at the row now holding its letter:
    // it was moved or left alone, never removed and inserted again.
    void verifyRowsThatStayedKeptTheirIndexes() const
    {
        const QString after = model.letters().toLower();
        for (qsizetype i = 0; i < persistent.size(); ++i) {
            const QPersistentModelIndex &index = persistent.at(i);
            const QChar letter = before.at(i);
            QCOMPARE(index.isValid(), after.contains(letter));
            if (index.isValid())
                QCOMPARE(after.at(index.row()), letter);
        }
    }

    LetterModel model;
    QAbstractItemModelTester tester { &model };
    QList<QPersistentModelIndex> persistent;
    QString before;
    ModelSpies spies { &model };
};

} // namespace

// Lists change in place: a view keeps its scroll position and the delegates of rows that
// stayed, so the rows must change by exactly the inserts, removals and moves that turn the old
// list into the new one.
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
        QTest::newRow("nothing changed") << "abcde"
                                         << "abcde" << 0 << 0 << 0 << 0;
        QTest::newRow("one row's content") << "abcde"
                                           << "abCde" << 0 << 0 << 0 << 1;
        QTest::newRow("a row rises to the top") << "abcde"
                                                << "Dabce" << 0 << 0 << 1 << 1;
        QTest::newRow("a row sinks to the end") << "abcde"
                                                << "bcdea" << 0 << 0 << 1 << 0;
        QTest::newRow("a row down two places") << "abcd"
                                               << "bcad" << 0 << 0 << 1 << 0;
        QTest::newRow("two rows swap") << "abcd"
                                       << "adcb" << 0 << 0 << 2 << 0;
        QTest::newRow("new rows arrive as one run") << "abc"
                                                    << "axybc" << 1 << 0 << 0 << 0;
        QTest::newRow("rows leave as one run") << "abcde"
                                               << "ae" << 0 << 1 << 0 << 0;
        QTest::newRow("one leaves, one arrives in its place") << "abc"
                                                              << "axc" << 1 << 1 << 0 << 0;
        QTest::newRow("from nothing") << ""
                                      << "abc" << 1 << 0 << 0 << 0;
        QTest::newRow("to nothing") << "abc"
                                    << "" << 0 << 1 << 0 << 0;
        QTest::newRow("all at once") << "abcdef"
                                     << "xfBdy" << 2 << 3 << 1 << 1;
        QTest::newRow("reversed") << "abcd"
                                  << "dcba" << 0 << 0 << 3 << 0;
    }

    void sync()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, inserts);
        QFETCH(int, removals);
        QFETCH(int, moves);
        QFETCH(int, changes);

        Watched watched(before);
        watched.model.show(after);
        QCOMPARE(watched.model.letters(), after);
        QCOMPARE(watched.spies.inserted.count(), inserts);
        QCOMPARE(watched.spies.removed.count(), removals);
        QCOMPARE(watched.spies.moved.count(), moves);
        QCOMPARE(watched.spies.changed.count(), changes);
        QCOMPARE(watched.spies.reset.count(), 0);
        watched.verifyRowsThatStayedKeptTheirIndexes();
    }

    // Any one row taken out and put in elsewhere is exactly one move.
    void everySingleMoveIsOneMove()
    {
        const QString letters = QStringLiteral("abcdefg");
        for (qsizetype from = 0; from < letters.size(); ++from) {
            for (qsizetype to = 0; to < letters.size(); ++to) {
                QString after = letters;
                after.remove(from, 1).insert(to, letters.at(from));
                Watched watched(letters);
                watched.model.show(after);
                QCOMPARE(watched.model.letters(), after);
                QCOMPARE(watched.spies.moved.count(), from == to ? 0 : 1);
                QCOMPARE(watched.spies.inserted.count() + watched.spies.removed.count(), 0);
                watched.verifyRowsThatStayedKeptTheirIndexes();
            }
        }
    }

    // Shuffles with rows leaving and arriving always end at the new list, and every row that
    // stayed moves at most once.
    void randomChangesReachTheNewList()
    {
        QRandomGenerator random(7);
        for (int round = 0; round < 300; ++round) {
            QString before;
            QString after;
            for (char letter = 'a'; letter <= 'l'; ++letter) {
                const quint32 fate = random.bounded(4);
                if (fate != 0)
                    before.append(QChar::fromLatin1(letter));
                if (fate != 1)
                    after.append(QChar::fromLatin1(letter));
            }
            std::shuffle(before.begin(), before.end(), random);
            std::shuffle(after.begin(), after.end(), random);
            Watched watched(before);
            watched.model.show(after);
            QCOMPARE(watched.model.letters(), after);
            QCOMPARE(watched.spies.reset.count(), 0);
            QVERIFY(watched.spies.moved.count() < qMax<qsizetype>(1, after.size()));
            watched.verifyRowsThatStayedKeptTheirIndexes();
        }
    }

    // A row whose change its owner does not show takes the new content without announcing it.
    void unshownChangesAreKeptQuietly()
    {
        Watched watched(QStringLiteral("abc"));
        watched.model.showIgnoringCase(QStringLiteral("aBc"));
        QCOMPARE(watched.spies.changed.count(), 0);
        QCOMPARE(watched.model.letters(), QStringLiteral("aBc"));
    }

    // Rows with the same key cannot be matched, so such a list replaces the rows whole, until
    // the keys are unique again.
    void aKeyGivenTwiceIsShownWhole()
    {
        Watched watched(QStringLiteral("abc"));
        watched.model.show(QStringLiteral("abb"));
        QCOMPARE(watched.spies.reset.count(), 1);
        QCOMPARE(watched.model.letters(), QStringLiteral("abb"));
        watched.model.show(QStringLiteral("ab"));
        QCOMPARE(watched.spies.reset.count(), 2);
        watched.model.show(QStringLiteral("abc"));
        QCOMPARE(watched.spies.reset.count(), 2);
        QCOMPARE(watched.model.letters(), QStringLiteral("abc"));
    }
};

QTEST_GUILESS_MAIN(KeyedRowsTest)
#include "tst_keyed_rows.moc"

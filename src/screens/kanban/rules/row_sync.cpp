#include "row_sync.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace row_sync {
namespace {

// The ids of `ids` that form a longest run already in target order; they stay where they are.
QSet<QString> idsThatStay(const QStringList &ids, const QHash<QString, qsizetype> &targetIndex)
{
    // Patience sorting over the target positions, remembering each id's predecessor.
    QList<qsizetype> tails; // index into ids of the smallest tail of each run length
    QList<qsizetype> previous(ids.size(), -1);
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const qsizetype position = targetIndex.value(ids.at(i));
        const auto slot = std::lower_bound(
            tails.begin(), tails.end(), position, [&](qsizetype tail, qsizetype value) {
                return targetIndex.value(ids.at(tail)) < value;
            });
        if (slot != tails.begin())
            previous[i] = *(slot - 1);
        if (slot == tails.end())
            tails.append(i);
        else
            *slot = i;
    }
    QSet<QString> stay;
    for (qsizetype i = tails.isEmpty() ? -1 : tails.last(); i >= 0; i = previous.at(i))
        stay.insert(ids.at(i));
    return stay;
}

} // namespace

QList<Step> steps(QStringList current, const QStringList &target)
{
    QList<Step> result;
    QHash<QString, qsizetype> targetIndex;
    for (qsizetype i = 0; i < target.size(); ++i)
        targetIndex.insert(target.at(i), i);

    for (qsizetype i = current.size() - 1; i >= 0; --i) {
        if (!targetIndex.contains(current.at(i))) {
            result.append({ Step::Kind::remove, i });
            current.removeAt(i);
        }
    }

    // Every other row goes, in target order, right after the row it follows there. The rows
    // before it in the target are then already in order, so each row moves at most once.
    const QSet<QString> known(current.cbegin(), current.cend());
    const QSet<QString> stay = idsThatStay(current, targetIndex);
    QString previous;
    for (const QString &id : target) {
        if (!known.contains(id))
            continue;
        if (!stay.contains(id)) {
            const qsizetype from = current.indexOf(id);
            const qsizetype after = previous.isEmpty() ? 0 : current.indexOf(previous) + 1;
            const qsizetype to = from < after ? after - 1 : after;
            if (to != from) {
                result.append({ Step::Kind::move, from, to });
                current.move(from, to);
            }
        }
        previous = id;
    }

    for (qsizetype i = 0; i < target.size(); ++i) {
        if (!known.contains(target.at(i)))
            result.append({ Step::Kind::insert, -1, i });
    }
    return result;
}

} // namespace row_sync

#include "keyed_rows.h"

#include <QHash>

#include <algorithm>

namespace keyed_rows {
namespace {

// Which of `values`, all different, form a longest rising run; those rows stay where they are.
QList<bool> longestRisingRun(const QList<qsizetype> &values)
{
    // Patience sorting, remembering each value's predecessor in its run.
    QList<qsizetype> tails; // the index of the smallest last value of a run of each length
    QList<qsizetype> previous(values.size(), -1);
    for (qsizetype i = 0; i < values.size(); ++i) {
        const auto slot = std::lower_bound(tails.begin(), tails.end(), values.at(i),
            [&values](qsizetype tail, qsizetype value) { return values.at(tail) < value; });
        if (slot != tails.begin())
            previous[i] = *(slot - 1);
        if (slot == tails.end())
            tails.append(i);
        else
            *slot = i;
    }
    QList<bool> inRun(values.size(), false);
    for (qsizetype i = tails.isEmpty() ? -1 : tails.last(); i >= 0; i = previous.at(i))
        inRun[i] = true;
    return inRun;
}

} // namespace

std::optional<QList<Step>> plan(const QStringList &current, const QStringList &target)
{
    QHash<QString, qsizetype> targetIndex;
    targetIndex.reserve(target.size());
    for (qsizetype i = 0; i < target.size(); ++i)
        targetIndex.insert(target.at(i), i);
    if (targetIndex.size() != target.size())
        return std::nullopt;

    QList<Step> steps;
    // The target places of the rows that stay, in their order from the bottom up.
    QList<qsizetype> places;
    places.reserve(current.size());
    QList<bool> kept(target.size(), false);
    for (qsizetype last = current.size() - 1; last >= 0; --last) {
        const qsizetype place = targetIndex.value(current.at(last), -1);
        if (place >= 0) {
            if (kept.at(place))
                return std::nullopt;
            kept[place] = true;
            places.append(place);
            continue;
        }
        qsizetype first = last;
        while (first > 0 && !targetIndex.contains(current.at(first - 1)))
            --first;
        steps.append({ Step::Kind::remove, first, last - first + 1 });
        last = first;
    }
    std::reverse(places.begin(), places.end());

    // Every other row goes, in target order, right after the row it follows there. The rows
    // before it in the target are then already in order, so each row moves at most once.
    const QList<bool> inRun = longestRisingRun(places);
    QList<bool> stays(target.size(), false);
    for (qsizetype i = 0; i < places.size(); ++i)
        stays[places.at(i)] = inRun.at(i);
    qsizetype previous = -1;
    for (qsizetype place = 0; place < target.size(); ++place) {
        if (!kept.at(place))
            continue;
        if (!stays.at(place)) {
            const qsizetype from = places.indexOf(place);
            const qsizetype after = previous < 0 ? 0 : places.indexOf(previous) + 1;
            const qsizetype to = from < after ? after - 1 : after;
            if (to != from) {
                steps.append({ Step::Kind::move, from, 1, to });
                places.move(from, to);
            }
        }
        previous = place;
    }

    for (qsizetype first = 0; first < target.size(); ++first) {
        if (kept.at(first))
            continue;
        qsizetype end = first + 1;
        while (end < target.size() && !kept.at(end))
            ++end;
        steps.append({ Step::Kind::insert, first, end - first });
        first = end;
    }
    return steps;
}

} // namespace keyed_rows

#pragma once

#include <QHash>
#include <QList>
#include <QSet>

#include <type_traits>
#include <utility>

// Merges the version of a list of records found on disk, written from outside ("theirs"),
// into the one in memory ("ours"), where both changed the version they came from ("base"),
// each record known by its id:
// - a record changed only outside takes the outside version, one changed only here keeps ours;
// - a record changed on both sides keeps ours, and the outside version must be kept elsewhere
//   (a conflict), unless both made it the same;
// - records added on either side are kept;
// - a record deleted outside and not changed here is deleted; one deleted on one side and
//   changed on the other is a conflict, and the change here (the deletion too) stands.
namespace three_way_merge {

// What became of one record on one side since the base.
enum class Side { unchanged, changed, deleted, added, absent };

enum class Take { ours, theirs, neither };

struct Decision
{
    Take take = Take::ours;
    bool conflict = false;

    friend bool operator==(const Decision &, const Decision &) = default;
};

// The rule for one record; `sameOnBothSides`: ours and theirs are equal where both exist.
Decision decide(Side here, Side outside, bool sameOnBothSides);

template <typename Record> struct Merged
{
    QList<Record> records;
    bool conflict = false;
};

namespace detail {

template <typename Record, typename Id, typename IdOf>
QHash<Id, const Record *> firstById(const QList<Record> &records, IdOf idOf)
{
    QHash<Id, const Record *> found;
    found.reserve(records.size());
    for (const Record &record : records) {
        const auto id = idOf(record);
        if (!found.contains(id))
            found.insert(id, &record);
    }
    return found;
}

template <typename Record> Side sideOf(const Record *was, const Record *now)
{
    if (!was)
        return now ? Side::added : Side::absent;
    if (!now)
        return Side::deleted;
    return *now == *was ? Side::unchanged : Side::changed;
}

} // namespace detail

// `idOf(record)` gives a record's id. Records that theirs holds come in theirs' order, the
// ones only ours keeps after them in ours' order. Of an id held twice, which only a file
// edited by hand has, the first record is merged and the others stay as they are.
template <typename Record, typename IdOf>
Merged<Record> merge(
    const QList<Record> &base, const QList<Record> &ours, const QList<Record> &theirs, IdOf idOf)
{
    // Nothing changed here: the outside version is the result as it stands.
    if (ours == base)
        return { theirs, false };
    using Id = std::decay_t<decltype(idOf(std::declval<const Record &>()))>;
    const QHash<Id, const Record *> inBase = detail::firstById<Record, Id>(base, idOf);
    const QHash<Id, const Record *> inOurs = detail::firstById<Record, Id>(ours, idOf);
    const QHash<Id, const Record *> inTheirs = detail::firstById<Record, Id>(theirs, idOf);
    Merged<Record> merged;
    merged.records.reserve(std::max(ours.size(), theirs.size()));
    QSet<Id> done;
    const auto settle = [&](const Id &id) {
        const Record *was = inBase.value(id);
        const Record *here = inOurs.value(id);
        const Record *outside = inTheirs.value(id);
        const Decision decision = decide(detail::sideOf(was, here), detail::sideOf(was, outside),
            here && outside && *here == *outside);
        merged.conflict = merged.conflict || decision.conflict;
        if (decision.take == Take::ours)
            merged.records.append(*here);
        else if (decision.take == Take::theirs)
            merged.records.append(*outside);
    };
    const auto take = [&](const Record &record) {
        const Id id = idOf(record);
        if (done.contains(id)) {
            merged.records.append(record);
            return;
        }
        done.insert(id);
        settle(id);
    };
    for (const Record &record : theirs)
        take(record);
    for (const Record &record : ours) {
        if (!inTheirs.contains(idOf(record)))
            take(record);
    }
    return merged;
}

} // namespace three_way_merge

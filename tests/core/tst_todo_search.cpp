/*
 * Tests the to-do search. The data-driven rows check that a query is found in a to-do's title, its
 * notes or any one tag, with case, full-width forms and the ideographic space folded away. They
 * also check that a blank query finds nothing. Each row runs twice, once through matches on the
 * folded search text and once through an Index of that single to-do, so both paths must agree. The
 * remaining tests fix the Chinese day heading, the day a hit opens on for each repeat rule with
 * today fixed, and the order of an Index's hits.
 */
#include "test_store.h"

#include "models/todo_search.h"

#include <QTest>

class TodoSearchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row holds a to-do's title, notes and tags, a raw query and whether it should be found.
    // The query is handed over unfolded, so the folding itself is under test.
    void matching_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("found");

        QTest::newRow("mixed case") << "Write Report"
                                    << "" << QStringList() << "rePORT" << true;
        // The full-width letters in the title must fold to the plain lowercase query "abc".
        QTest::newRow("full-width letters in the title") << "ＡＢＣ会议"
                                                         << "" << QStringList() << "abc" << true;
        QTest::newRow("full-width letters and digits in the query")
            << "Q3 计划"
            << "" << QStringList() << "ｑ３" << true;
        QTest::newRow("Chinese in the notes") << "买菜"
                                              << "牛奶、鸡蛋" << QStringList() << "鸡蛋" << true;
        QTest::newRow("a tag with a space") << "任务"
                                            << "" << QStringList { "深度 工作" } << "度 工" << true;
        // U+3000 in the query counts as an ordinary space, so it meets the ASCII space inside the
        // tag.
        QTest::newRow("the ideographic space as a space")
            << "任务"
            << "" << QStringList { "深度 工作" } << "深度\u3000工作" << true;
        // Both ASCII and ideographic blanks around the query are trimmed before matching.
        QTest::newRow("blanks around the query") << "写周报"
                                                 << "" << QStringList() << " \u3000周报 " << true;
        QTest::newRow("a later tag") << "任务"
                                     << "" << QStringList { "家", "Gym" } << "gym" << true;
        QTest::newRow("empty query") << "任务"
                                     << "" << QStringList() << "" << false;
        // The title ends in a space, yet a query of blanks alone must still find nothing, because
        // blanks trim to an empty query.
        QTest::newRow("only blanks") << "任务 "
                                     << "" << QStringList() << "  " << false;
        // Fields are searched apart: "bc" would only exist if "ab" and "cd" were joined, so it
        // must not match.
        QTest::newRow("not across title and notes") << "ab"
                                                    << "cd" << QStringList() << "bc" << false;
        QTest::newRow("not across two tags") << "任务"
                                             << "" << QStringList { "ab", "cd" } << "bc" << false;
        QTest::newRow("no such text") << "买菜"
                                      << "牛奶" << QStringList { "家" } << "洗衣" << false;
    }

    void matching()
    {
        QFETCH(QString, title);
        QFETCH(QString, notes);
        QFETCH(QStringList, tags);
        QFETCH(QString, query);
        QFETCH(bool, found);
        Todo todo = makeTodo(QStringLiteral("a"), title);
        todo.notes = notes;
        todo.tags = tags;
        QCOMPARE(
            todo_search::matches(todo_search::searchText(todo), todo_search::foldedQuery(query)),
            found);
        // The Index path must give one hit for a row that is found and none otherwise.
        QCOMPARE(todo_search::Index({ todo }).find(query).size(), found ? 1 : 0);
    }

    void dayHeading()
    {
        // 9 March 2025 is a Sunday, hence 周日, with the month and day not zero-padded.
        QCOMPARE(todo_search::dayHeading(QDate(2025, 3, 9)), QStringLiteral("2025年3月9日 周日"));
    }

    // Each row gives the to-do's own day, its repeat rule, one packed rule value and the day a hit
    // should open on.
    void dayToOpen_data()
    {
        QTest::addColumn<QDate>("taskDay");
        QTest::addColumn<RepeatRule>("rule");
        QTest::addColumn<int>("ruleValue");
        QTest::addColumn<QDate>("expected");

        // Today is Friday 2025-03-07.
        QTest::newRow("a one-off of the past keeps its day")
            << QDate(2024, 11, 2) << RepeatRule::none << 0 << QDate(2024, 11, 2);
        QTest::newRow("a one-off ahead keeps its day")
            << QDate(2025, 6, 1) << RepeatRule::none << 0 << QDate(2025, 6, 1);
        QTest::newRow("a daily repeat of months back opens today")
            << QDate(2024, 11, 2) << RepeatRule::daily << 0 << QDate(2025, 3, 7);
        QTest::newRow("a repeat that starts ahead opens on its first day")
            << QDate(2025, 4, 1) << RepeatRule::daily << 0 << QDate(2025, 4, 1);
        // 2025-03-07 is a Friday, so the next Monday is three days later, on 2025-03-10.
        QTest::newRow("weekly on Mondays: next Monday")
            << QDate(2025, 1, 6) << RepeatRule::weekly << 1 << QDate(2025, 3, 10);
        // Today counts as the next occurrence when its weekday matches.
        QTest::newRow("weekly on Fridays: today itself")
            << QDate(2025, 1, 3) << RepeatRule::weekly << 5 << QDate(2025, 3, 7);
        // March 31 still lies ahead of today, the 7th, so it is the answer.
        QTest::newRow("monthly on the 31st skips April")
            << QDate(2025, 1, 31) << RepeatRule::monthly << 31 << QDate(2025, 3, 31);
        // 229 splits into month 2 and day 29; 2025 to 2027 have no 29 February, so the first one
        // is in 2028.
        QTest::newRow("yearly on 29 February: the next leap year")
            << QDate(2024, 2, 29) << RepeatRule::yearly << 229 << QDate(2028, 2, 29);
        // 32 is no day of any month, so there is no occurrence and the hit falls back to the
        // to-do's own day.
        QTest::newRow("a repeat matching no day shows last on its task day")
            << QDate(2025, 1, 5) << RepeatRule::monthly << 32 << QDate(2025, 1, 5);
    }

    void dayToOpen()
    {
        QFETCH(QDate, taskDay);
        QFETCH(RepeatRule, rule);
        QFETCH(int, ruleValue);
        QFETCH(QDate, expected);
        Todo todo = makeTodo(QStringLiteral("a"), QStringLiteral("任务"), taskDay, rule);
        // Only a weekly rule gets a weekday list; the value 1 stands for Monday and 5 for Friday,
        // as the row names show.
        if (rule == RepeatRule::weekly)
            todo.repeatWeekdays = { ruleValue };
        // The packed value fills every repeat field at once, and only the field that the rule
        // reads matters: 229 gives month 2 and day 29 for a yearly rule.
        todo.repeatMonthDay = ruleValue;
        todo.repeatYearMonth = ruleValue / 100;
        todo.repeatYearDay = ruleValue % 100;
        QCOMPARE(todo_search::dayToOpen(todo, QDate(2025, 3, 7)), expected);
    }

    // Hits come grouped by the day they open on, newest first. "other" has no 报告 and is left out.
    void resultsByDayNewestFirst()
    {
        const QList<Todo> todos {
            makeTodo(QStringLiteral("old"), QStringLiteral("报告 一"), QDate(2025, 3, 1)),
            makeTodo(QStringLiteral("new"), QStringLiteral("报告 二"), QDate(2025, 3, 9)),
            makeTodo(QStringLiteral("other"), QStringLiteral("买菜"), QDate(2025, 3, 9)),
            makeTodo(QStringLiteral("daily"), QStringLiteral("每日报告"), QDate(2025, 3, 5),
                RepeatRule::daily),
            makeTodo(QStringLiteral("new too"), QStringLiteral("报告 三"), QDate(2025, 3, 9)),
        };
        QStringList found;
        for (const todo_search::Hit &hit : todo_search::Index(todos).find(u"报告"))
            found.append(todos.at(hit.index).id + QLatin1Char(' ') + hit.day.toString(Qt::ISODate));
        // The repeating to-do once, on its own day; list order within a day.
        QCOMPARE(found,
            (QStringList {
                "new 2025-03-09", "new too 2025-03-09", "daily 2025-03-05", "old 2025-03-01" }));
    }
};

QTEST_GUILESS_MAIN(TodoSearchTest)
#include "tst_todo_search.moc"

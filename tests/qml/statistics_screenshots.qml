import QtQuick
import QtTest
import Orvella
import OrvellaTest

// Pictures of the statistics page with a few weeks of to-dos, for people to look at: the week
// and the month, the tags tab with a card open, and the range picker. Run under a real X
// display by tests/e2e/test_statistics_screenshots.py.
Item {
    id: root

    width: 400
    height: 600

    Component {
        id: screenComponent

        StatisticsScreen {
            width: 400
            height: 600
        }
    }

    TestCase {
        name: "StatisticsScreenshots"
        when: windowShown

        function pad(n) {
            return (n < 10 ? "0" : "") + n
        }

        function moment(day, hour) {
            const d = new Date(2025, 2, 20 - day)
            return d.getFullYear() + "-" + pad(d.getMonth() + 1) + "-" + pad(d.getDate())
                    + "T" + pad(hour) + ":" + pad((day * 7) % 60) + ":00.000"
        }

        // Four weeks of to-dos: created, focused on and done on most days, with tags.
        function fewWeeks() {
            const titles = ["写周报", "背单词", "晨跑", "整理房间", "读书", "代码评审", "买菜"]
            const tags = [["工作"], ["学习"], ["运动"], ["生活"], ["学习"], ["工作", "重要"], []]
            const colours = [0xFF2196F3, 0xFF4CAF50, 0xFFFF9800, 0xFFE91E63, 0xFF9C27B0,
                             0xFF00BCD4, 0xFF795548]
            const todos = []
            for (let day = 0; day < 28; ++day) {
                for (let k = 0; k < 1 + day % 3; ++k) {
                    const kind = (day + k * 3) % 7
                    const done = (day + k) % 4 !== 0
                    const entry = {
                        id: "t" + day + "-" + k,
                        deadlineType: 0,
                        repeatRule: 0,
                        repeatWeekdays: [],
                        completedDates: [],
                        completedTimestamps: {},
                        title: titles[kind],
                        colorValue: colours[kind],
                        taskDate: moment(day, 0).slice(0, 10) + "T00:00:00.000",
                        createdAt: moment(day + 1, 20),
                        totalFocusedSeconds: ((day * 37 + k * 53) % 7) * 600,
                        tags: tags[kind],
                        isCompleted: done
                    }
                    if (done)
                        entry.completedAt = moment(day, 9 + (day + k) % 12)
                    todos.push(entry)
                }
            }
            const runs = []
            const stamps = {}
            for (let day = 27; day >= 0; day -= 2) {
                const key = moment(day, 0).slice(0, 10)
                runs.push(key)
                stamps[key] = moment(day, 7)
            }
            todos.push({ id: "daily-run", title: "晨跑打卡", colorValue: 0xFFFF9800,
                         taskDate: moment(27, 0).slice(0, 10) + "T00:00:00.000",
                         createdAt: moment(28, 21), deadlineType: 0, repeatRule: 1,
                         repeatWeekdays: [], tags: ["运动"],
                         totalFocusedSeconds: 8400, completedDates: runs,
                         completedTimestamps: stamps })
            return todos
        }

        function test_screenshots() {
            Harness.setNow("2025-03-20T21:00:00")
            Harness.clearTodos()
            Harness.addTodos(JSON.stringify(fewWeeks()))
            const screen = createTemporaryObject(screenComponent, root)
            waitForRendering(screen)
            const list = findChild(screen, "chartsList")

            // The list's header, which holds the charts, lies above its first row.
            list.contentY = list.originY + 225
            waitForRendering(screen)
            grabImage(root).save("statistics_week.png")

            list.contentY = list.originY + 150
            waitForRendering(screen)
            mouseClick(findChild(screen, "monthChip"))
            list.contentY = list.originY + 560
            waitForRendering(screen)
            grabImage(root).save("statistics_month.png")

            mouseClick(findChild(screen, "tagsTabButton"))
            waitForRendering(screen)
            mouseClick(findChild(screen, "tagCard_学习"))
            // The tab bar's line slides under its tab.
            wait(400)
            waitForRendering(screen)
            grabImage(root).save("statistics_tags.png")

            mouseClick(findChild(screen, "chartsTabButton"))
            list.contentY = list.originY + 200
            waitForRendering(screen)
            mouseClick(findChild(screen, "customChip"))
            const picker = findChild(screen, "dateRangePickerDialog")
            tryCompare(picker, "opened", true)
            mouseClick(findChild(picker.contentItem.parent, "day_2025-03-03"))
            mouseClick(findChild(picker.contentItem.parent, "day_2025-03-16"))
            wait(400)
            waitForRendering(screen)
            grabImage(root).save("statistics_range_picker.png")
        }
    }
}

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>AddColumnDialog</name>
    <message>
        <location filename="../src/screens/kanban/AddColumnDialog.qml" line="+28"/>
        <source>添加分组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+2"/>
        <source>分组名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>添加</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddTodoPopup</name>
    <message>
        <location filename="../src/screens/home/AddTodoPopup.qml" line="+82"/>
        <source>快速添加待办</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+119"/>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+11"/>
        <source>待办标题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-4"/>
        <source>输入待办事项</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+19"/>
        <source>备注（可选）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>输入备注信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>更多选项...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>添加</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArchivedTaskCard</name>
    <message>
        <location filename="../src/screens/kanban/ArchivedTaskCard.qml" line="+77"/>
        <source>恢复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>永久删除</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardColorDialog</name>
    <message>
        <location filename="../src/screens/kanban/BoardColorDialog.qml" line="+24"/>
        <source>设置背景颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarTopBar</name>
    <message>
        <location filename="../src/screens/calendar/CalendarTopBar.qml" line="+27"/>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>上一周</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>上一月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>下一周</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>下一月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>月视图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>周视图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>今天</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarWeekColumn</name>
    <message>
        <location filename="../src/screens/calendar/CalendarWeekColumn.qml" line="+15"/>
        <source>周一</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>周二</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>周三</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>周四</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>周五</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>周六</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>周日</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarWeekdayHeader</name>
    <message>
        <location filename="../src/screens/calendar/CalendarWeekdayHeader.qml" line="+23"/>
        <source>一</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>二</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>三</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>四</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>五</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>六</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>日</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartsHeader</name>
    <message>
        <location filename="../src/screens/statistics/ChartsHeader.qml" line="+35"/>
        <source>趋势分析</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>专注时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>完成任务数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>已完成任务详情</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartsTab</name>
    <message>
        <location filename="../src/screens/statistics/ChartsTab.qml" line="+15"/>
        <source>图表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>暂无已完成任务</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColumnEditDialog</name>
    <message>
        <location filename="../src/screens/kanban/ColumnEditDialog.qml" line="+48"/>
        <source>编辑分组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+11"/>
        <source>分组名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>输入分组名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>选择背景颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+20"/>
        <source>预设</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+20"/>
        <source>自定义</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>预览效果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompletedTodoEntry</name>
    <message>
        <location filename="../src/screens/statistics/CompletedTodoEntry.qml" line="+73"/>
        <source>ID: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>专注时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>完成时间</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomColorDialog</name>
    <message>
        <location filename="../src/screens/todo_form/CustomColorDialog.qml" line="+26"/>
        <source>自定义颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+60"/>
        <source>快速选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>快速选择 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CutNotice</name>
    <message>
        <location filename="../src/widgets/CutNotice.qml" line="+10"/>
        <source>内容过长，只保留了前 %1 个字符</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatePickerDialog</name>
    <message>
        <location filename="../src/widgets/DatePickerDialog.qml" line="+48"/>
        <source>上个月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>下个月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+71"/>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatePickerMonth</name>
    <message>
        <location filename="../src/widgets/date_picker_month.cpp" line="+76"/>
        <source>yyyy年M月d日 dddd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1年%2月</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateRangePickerDialog</name>
    <message>
        <location filename="../src/widgets/DateRangePickerDialog.qml" line="+55"/>
        <source>选择日期范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>上个月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>下个月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+89"/>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateRangeSelection</name>
    <message>
        <location filename="../src/widgets/date_range_selection.cpp" line="+14"/>
        <source>%1年%2月%3日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1月%2日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateSelector</name>
    <message>
        <location filename="../src/screens/home/DateSelector.qml" line="+87"/>
        <source>今天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>日期</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileNoticeBar</name>
    <message>
        <location filename="../src/widgets/FileNoticeBar.qml" line="+48"/>
        <source>知道了</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FocusBannerWidget</name>
    <message>
        <location filename="../src/screens/todo_list/FocusBannerWidget.qml" line="+13"/>
        <source>专注中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已暂停</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FocusScreen</name>
    <message>
        <location filename="../src/screens/focus/FocusScreen.qml" line="+27"/>
        <source>专注中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>专注模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+219"/>
        <source>暂停</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>继续</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>开始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>重置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+18"/>
        <location line="+81"/>
        <source>提前结束</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-64"/>
        <source>设置专注时长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+3"/>
        <location line="+7"/>
        <source>分钟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>确定要提前结束吗？此时间将被记录到累计专注时间中。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+82"/>
        <source>继续专注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-74"/>
        <source>结束并保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>恭喜!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>返回列表</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <location filename="../src/screens/home/HomeScreen.qml" line="+52"/>
        <source>回到今天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Orvella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>取消置顶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>窗口置顶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>统计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>看板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>日历视图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>添加新待办</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IcsTransfer</name>
    <message>
        <location filename="../src/screens/settings/ics_transfer.cpp" line="+51"/>
        <source>orvella-待办-%1.ics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KanbanAddColumnCard</name>
    <message>
        <location filename="../src/screens/kanban/KanbanAddColumnCard.qml" line="+10"/>
        <location line="+21"/>
        <source>添加分组</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KanbanArchivePanel</name>
    <message>
        <location filename="../src/screens/kanban/KanbanArchivePanel.qml" line="+23"/>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>永久删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>清空归档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>确定要永久删除所有已归档的任务吗？此操作无法撤销。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+72"/>
        <source>清空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-35"/>
        <source>已归档任务</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+62"/>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>暂无归档任务</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>归档的任务会显示在这里</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KanbanCardActions</name>
    <message>
        <location filename="../src/screens/kanban/KanbanCardActions.qml" line="+17"/>
        <source>拖拽移动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>归档</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KanbanColumnMenu</name>
    <message>
        <location filename="../src/screens/kanban/KanbanColumnMenu.qml" line="+17"/>
        <source>编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KanbanColumnWidget</name>
    <message>
        <location filename="../src/screens/kanban/KanbanColumnWidget.qml" line="+76"/>
        <source>拖拽移动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>添加任务</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>更多</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KanbanEmptyBoard</name>
    <message>
        <location filename="../src/screens/kanban/KanbanEmptyBoard.qml" line="+29"/>
        <source>暂无分组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>添加分组</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KanbanLabelManager</name>
    <message>
        <location filename="../src/screens/kanban/KanbanLabelManager.qml" line="+20"/>
        <source>请输入标签名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>删除标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>标签管理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>添加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+45"/>
        <source>暂无标签</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KanbanLabelTile</name>
    <message>
        <location filename="../src/screens/kanban/KanbanLabelTile.qml" line="+56"/>
        <source>编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KanbanPriorityChip</name>
    <message>
        <location filename="../src/screens/kanban/KanbanPriorityChip.qml" line="+13"/>
        <source>低</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>紧急</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KanbanScreen</name>
    <message>
        <location filename="../src/screens/kanban/KanbanScreen.qml" line="+51"/>
        <source>请输入分组名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>请输入任务标题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>删除分组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KanbanSheet</name>
    <message>
        <location filename="../src/screens/kanban/KanbanSheet.qml" line="+61"/>
        <source>拖动以调整面板高度</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KanbanSwatch</name>
    <message>
        <location filename="../src/screens/kanban/KanbanSwatch.qml" line="+32"/>
        <source>无颜色</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KanbanTaskDialog</name>
    <message>
        <location filename="../src/screens/kanban/KanbanTaskDialog.qml" line="+50"/>
        <location line="+66"/>
        <source>删除任务</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-65"/>
        <source>确定要删除这个任务吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+362"/>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-361"/>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>编辑任务</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>添加任务</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+11"/>
        <source>标题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>输入任务标题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+13"/>
        <source>详细描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>输入任务详细描述（可选）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>优先级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>低</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>紧急</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>暂无标签，请先在标签管理中添加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>截止时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+31"/>
        <source>无截止时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>清除截止时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>背景颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+17"/>
        <source>预设</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+17"/>
        <source>自定义</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>预览效果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>添加</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KanbanTaskGap</name>
    <message>
        <location filename="../src/screens/kanban/KanbanTaskGap.qml" line="+40"/>
        <source>拖拽任务到此处</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KanbanTopBar</name>
    <message>
        <location filename="../src/screens/kanban/KanbanTopBar.qml" line="+46"/>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+45"/>
        <location line="+3"/>
        <source>筛选任务</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-22"/>
        <source>看板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>关闭筛选</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>已归档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>背景颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>管理标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>添加分组</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelEditDialog</name>
    <message>
        <location filename="../src/screens/kanban/LabelEditDialog.qml" line="+34"/>
        <source>添加标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>编辑标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+11"/>
        <source>标签名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>输入标签名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>选择颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+17"/>
        <source>预设</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+17"/>
        <source>自定义</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>红色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>绿色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>蓝色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverviewCard</name>
    <message>
        <location filename="../src/screens/statistics/OverviewCard.qml" line="+11"/>
        <source>总览</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>总任务</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>已完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>总专注</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageHeader</name>
    <message>
        <location filename="../src/widgets/PageHeader.qml" line="+24"/>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangeChips</name>
    <message>
        <location filename="../src/screens/statistics/RangeChips.qml" line="+17"/>
        <source>近7天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>近30天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>近12月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>自定义</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderSheet</name>
    <message>
        <location filename="../src/screens/todo_list/ReminderSheet.qml" line="+48"/>
        <source>设置提醒时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>选择具体时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>5 分钟后</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>15 分钟后</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>30 分钟后</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 小时后</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>清除提醒</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchResultItem</name>
    <message>
        <location filename="../src/screens/search/SearchResultItem.qml" line="+21"/>
        <source>不重复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>每日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>每周</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>每月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>每年</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchScreen</name>
    <message>
        <location filename="../src/screens/search/SearchScreen.qml" line="+45"/>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+2"/>
        <source>搜索待办</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>搜索结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>没有找到相关待办</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>按标题、备注或标签搜索所有待办</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <location filename="../src/screens/settings/SettingsScreen.qml" line="+20"/>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>常规设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+9"/>
        <source>窗口置顶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-8"/>
        <source>保持应用窗口始终在其他窗口上方</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+9"/>
        <source>开机自动启动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-8"/>
        <source>在 Windows 启动时自动运行应用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>同步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>键盘快捷键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>快速添加待办</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>搜索待办，看板上筛选任务</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>撤销刚才的删除或导入</source>
        <translation>撤销刚才的删除或导入</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>数据</source>
        <translation>数据</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>导出为 iCalendar 文件…</source>
        <translation>导出为 iCalendar 文件…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>把所有待办写进一个 .ics 文件，其他日历和待办应用都能读</source>
        <translation>把所有待办写进一个 .ics 文件，其他日历和待办应用都能读</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>从 iCalendar 文件导入…</source>
        <translation>从 iCalendar 文件导入…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>加入 .ics 文件里的待办，已有的待办保持不变</source>
        <translation>加入 .ics 文件里的待办，已有的待办保持不变</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>导出为 iCalendar 文件</source>
        <translation>导出为 iCalendar 文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+11"/>
        <source>iCalendar 文件 (*.ics)</source>
        <translation>iCalendar 文件 (*.ics)</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>从 iCalendar 文件导入</source>
        <translation>从 iCalendar 文件导入</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>所有文件 (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <location line="-128"/>
        <source>首页前一天 / 后一天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>首页回到今天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关闭弹窗，或返回上一页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>在控件之间移动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>空格 / Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>按下当前控件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>关于</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>软件版本</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsScreen</name>
    <message>
        <location filename="../src/screens/statistics/StatisticsScreen.qml" line="+23"/>
        <source>统计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>图表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>标签</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SummaryCard</name>
    <message>
        <location filename="../src/screens/statistics/SummaryCard.qml" line="+12"/>
        <source>最近7天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>最近30天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>最近12个月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>新建任务</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>完成任务</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>专注时间</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncCard</name>
    <message>
        <location filename="../src/screens/settings/SyncCard.qml" line="+13"/>
        <location line="+9"/>
        <source>CalDAV 同步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-8"/>
        <source>与日历服务器双向同步待办；看板只留在本机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>服务器地址，例如 https://dav.example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>服务器地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>用户名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+3"/>
        <source>密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>选择列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>同步的列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>新建列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>同步的列表：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>立即同步</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagCardEntry</name>
    <message>
        <location filename="../src/screens/statistics/TagCardEntry.qml" line="+95"/>
        <source>ID: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagCardHeader</name>
    <message>
        <location filename="../src/screens/statistics/TagCardHeader.qml" line="+69"/>
        <source>未分类</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+45"/>
        <source>完成进度:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>任务</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>专注</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagChip</name>
    <message>
        <location filename="../src/widgets/TagChip.qml" line="+37"/>
        <source>删除标签 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagsTab</name>
    <message>
        <location filename="../src/screens/statistics/TagsTab.qml" line="+21"/>
        <source>标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>按标签分类</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>暂无任务数据</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeOfDayPickerDialog</name>
    <message>
        <location filename="../src/widgets/TimeOfDayPickerDialog.qml" line="+22"/>
        <source>选择时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>小时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>分钟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoCard</name>
    <message>
        <location filename="../src/screens/todo_list/TodoCard.qml" line="+64"/>
        <source>切换专注任务</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>切换任务将保存当前专注时间并开始新任务的专注。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+42"/>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-41"/>
        <source>切换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>确认删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>确定要删除 &quot;%1&quot; 吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1，已完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+142"/>
        <source>设置提醒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>返回专注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>专注模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>更多</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoCardMenu</name>
    <message>
        <location filename="../src/screens/todo_list/TodoCardMenu.qml" line="+22"/>
        <source>编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoDeletion</name>
    <message>
        <location filename="../src/screens/todo_list/todo_deletion.cpp" line="+28"/>
        <source>已删除「%1」</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoFormScreen</name>
    <message>
        <location filename="../src/screens/todo_form/TodoFormScreen.qml" line="+28"/>
        <source>确认删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>确定要删除 &quot;%1&quot; 吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+31"/>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-10"/>
        <source>修改待办</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新增待办</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+9"/>
        <source>标题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>请输入标题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+17"/>
        <source>备注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>输入新标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>添加标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>已有标签:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>颜色 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>自定义颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>任务所属日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>截止日期类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>永久</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>指定日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>选择日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>未设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1"/>
        <source>提醒时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>设为当前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+8"/>
        <source>重复规则</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>不重复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>每日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>每周</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>每月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>每年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>选择星期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>周一</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>周二</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>周三</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>周四</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>周五</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>周六</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>周日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+7"/>
        <source>每月几号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+7"/>
        <source>月份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+7"/>
        <source>日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+10"/>
        <source>专注时长 (分钟)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>请输入专注时长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请输入有效的数字</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoList</name>
    <message>
        <location filename="../src/screens/todo_list/TodoList.qml" line="+80"/>
        <source>今天没有待办事项</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>点击下方按钮添加新任务</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UndoMessage</name>
    <message>
        <location filename="../src/widgets/UndoMessage.qml" line="+17"/>
        <source>撤销</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>calendar</name>
    <message>
        <location filename="../src/screens/calendar/rules/calendar_texts.cpp" line="+25"/>
        <source>%1年%2月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1月%2日 - %3月%4日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>+%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <location filename="../src/command_line.cpp" line="+60"/>
        <source>无法读取 %1，什么也没有做</source>
        <translation>无法读取 %1，什么也没有做</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>正在运行的 Orvella 不认识这个命令，请先退出它再试</source>
        <translation>正在运行的 Orvella 不认识这个命令，请先退出它再试</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>另一个 Orvella 占着数据文件夹，却没有回应，什么也没有做</source>
        <translation>另一个 Orvella 占着数据文件夹，却没有回应，什么也没有做</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>每天的待办，带提醒、专注计时和看板。不带参数时打开窗口。</source>
        <translation>每天的待办，带提醒、专注计时和看板。不带参数时打开窗口。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>把所有待办导出为 iCalendar 文件 &lt;文件&gt;。</source>
        <translation>把所有待办导出为 iCalendar 文件 &lt;文件&gt;。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>文件</source>
        <translation>文件</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>从 iCalendar 文件 &lt;文件&gt; 导入待办。</source>
        <translation>从 iCalendar 文件 &lt;文件&gt; 导入待办。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>请只给出 --export-ics 或 --import-ics 中的一个。</source>
        <translation>请只给出 --export-ics 或 --import-ics 中的一个。</translation>
    </message>
</context>
<context>
    <name>deadline_countdown</name>
    <message>
        <location filename="../src/screens/todo_list/rules/deadline_countdown.cpp" line="+55"/>
        <source>今天截止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>明天截止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>已逾期 %1 天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>剩余 %1 天</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>file_notices</name>
    <message>
        <location filename="../src/providers/file_notice_text.cpp" line="+19"/>
        <source>待办</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>看板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>磁盘已满</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件夹只读</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>数据文件夹的位置被同名文件占用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>数据文件夹无法创建</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件是指向不存在位置的链接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>无法保存%1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1文件无法读取，文件保持原样</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1文件无法读取，已另存为 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1在别处也被修改，另一版本已另存为 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>上次退出时未能保存的%1已存放在 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>focus_banner</name>
    <message>
        <location filename="../src/screens/todo_list/rules/focus_banner.cpp" line="+19"/>
        <source>已专注 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>focus_button</name>
    <message>
        <location filename="../src/screens/todo_list/rules/focus_button.cpp" line="+32"/>
        <source>当前正在专注: &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已专注: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>focus_screen</name>
    <message>
        <location filename="../src/screens/focus/rules/focus_screen.cpp" line="+40"/>
        <source>%1 分钟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1分钟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>累计专注: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>已专注: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>本次已专注时间: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>已保存专注时间: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>你已经完成了对 &quot;%1&quot; 的一次专注。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>focus_time</name>
    <message>
        <location filename="../src/models/focus_time_texts.cpp" line="+24"/>
        <source>%1分钟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1小时%2分钟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 分 %2 秒</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ics_report</name>
    <message>
        <location filename="../src/sync/ics_report.cpp" line="+25"/>
        <source>已存在</source>
        <translation>已存在</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重复规则无法表示</source>
        <translation>重复规则无法表示</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>没有标题</source>
        <translation>没有标题</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>内容无法读取</source>
        <translation>内容无法读取</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>已导出 %1 个待办</source>
        <translation>已导出 %1 个待办</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>已导入 %1 个待办，跳过 %2 个</source>
        <translation>已导入 %1 个待办，跳过 %2 个</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1：%2 个</source>
        <translation>%1：%2 个</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>（%1）</source>
        <translation>（%1）</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>跳过 %1「%2」：%3</source>
        <translation>跳过 %1「%2」：%3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>无法读取文件（%1），未导入任何待办</source>
        <translation>无法读取文件（%1），未导入任何待办</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件是空的，未导入任何待办</source>
        <translation>文件是空的，未导入任何待办</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件大于 50 MB，未导入任何待办</source>
        <translation>文件大于 50 MB，未导入任何待办</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>这不是 iCalendar 文件或文件不完整，未导入任何待办</source>
        <translation>这不是 iCalendar 文件或文件不完整，未导入任何待办</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>导出失败：%1</source>
        <translation>导出失败：%1</translation>
    </message>
</context>
<context>
    <name>kanban</name>
    <message>
        <location filename="../src/screens/kanban/rules/kanban_texts.cpp" line="+12"/>
        <source>确定要删除&quot;%1&quot;分组吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>确定要删除&quot;%1&quot;分组吗？该分组下的 %2 个任务也将被删除。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>已归档 &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>已恢复 &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>确定要永久删除 &quot;%1&quot; 吗？此操作无法撤销。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>原分组: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>归档于: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>确定要删除&quot;%1&quot;标签吗？该标签将从所有任务中移除。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>已删除「%1」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>已删除分组「%1」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>已删除标签「%1」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>已清空归档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>红色: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>绿色: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>蓝色: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/kanban/rules/kanban_dates.cpp" line="+11"/>
        <source>今天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>明天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>昨天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1天后</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+28"/>
        <source>%1天前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-4"/>
        <source>今天 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>昨天 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/kanban/rules/label_form.cpp" line="+26"/>
        <source>红色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>绿色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>蓝色</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/platform/home_folder.cpp" line="+49"/>
        <source>找不到文档文件夹：环境变量 HOME 未设置，系统中也没有当前用户的主文件夹。Orvella 无法保存数据，已退出。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reminder_line</name>
    <message>
        <location filename="../src/screens/todo_list/rules/reminder_line.cpp" line="+29"/>
        <source>提醒倒计时: %1时%2分%3秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>提醒倒计时: %1分%2秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>提醒倒计时: %1秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>提醒: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>提醒时间已过</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>search</name>
    <message>
        <location filename="../src/screens/search/rules/todo_search.cpp" line="+60"/>
        <source>yyyy年M月d日 ddd</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>statistics</name>
    <message>
        <location filename="../src/screens/statistics/rules/chart_figures.cpp" line="+155"/>
        <source>%1分钟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1个任务</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/statistics/rules/statistics_texts.cpp" line="+36"/>
        <source>%1小时%2分钟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1分钟%2秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+6"/>
        <source>%1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 个</source>
        <translation type="unfinished">%1：%2 个 {1 ?}</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 个任务 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>#%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1/%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sync_status_text</name>
    <message>
        <location filename="../src/screens/settings/rules/sync_status_text.cpp" line="+62"/>
        <source>今天 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>昨天 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1月%2日 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1年%2月%3日 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>正在登录…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>正在同步…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>上次同步：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>上次同步：%1（%n 个待办无法在此显示，仍保留在服务器上）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>登录后选择一个列表，或新建列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>尚未同步</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>todo_form</name>
    <message>
        <location filename="../src/screens/todo_form/rules/todo_form_texts.cpp" line="+28"/>
        <source>%1 号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 日</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

# The home screen's buttons and the farm's panels, pressed where they are drawn: each panel
# opens from its button and its close button closes it, the task's start spends its stars once,
# and the speed-up panel opened from the started task closes on its own close button.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
# The hand-made archive names no task that raised the farmhouse: the game mends its level.
expect-log 根据任务同步建筑等级,buildKey=20001
set-archive _nextLevel = 5
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5}]
set-archive taskData = {"dynamicDataList":[{"_key":100101,"_isFinished":true,"_uiUnchainedDraw":true,"_uiFinishedDraw":true},{"_key":100102,"_uiUnchainedDraw":true}]}
set-archive buildingData = {"dynamicDataList":[{"_key":20001,"_level":1}]}
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 60
# The task panel: its close button.
press Lurix/home_panel_canvas/home_panel(Clone)/bottom_layout/menu
wait-panel Lurix.MTaskPanel opened
wait 30
press Lurix/task_panel_canvas/task_panel(Clone)/frame/close_button
wait-panel Lurix.MTaskPanel closed
wait-panel Lurix.MHomePanel opened
wait 10
# The settings: its close button.
press Lurix/home_panel_canvas/home_panel(Clone)/top_right_layout/setting
wait-panel Lurix.MSettingPanel opened
wait 30
press Lurix/setting_panel_canvas/setting_panel(Clone)/frame/close_button
wait-panel Lurix.MSettingPanel closed
wait 10
# The level entry: its close button.
press Lurix/home_panel_canvas/home_panel(Clone)/play
wait-panel Lurix.MGameEntryPanel opened
wait 30
press Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/close_button
wait-panel Lurix.MGameEntryPanel closed
wait 10
# A task started for two stars, spent once; then its speed-up panel and that panel's close.
press Lurix/home_panel_canvas/home_panel(Clone)/bottom_layout/menu
wait-panel Lurix.MTaskPanel opened
wait 30
press Lurix/task_panel_canvas/task_panel(Clone)/frame/content_rect/task_item_parent_rect/1001/bg_image/start_button
wait-panel Lurix.MTaskPanel closed
wait-panel Lurix.MHomePanel opened
wait 30
expect-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":3}]
press Lurix/home_panel_canvas/home_panel(Clone)/bottom_layout/menu
wait-panel Lurix.MTaskPanel opened
wait 30
press Lurix/task_panel_canvas/task_panel(Clone)/frame/content_rect/task_item_parent_rect/1001/bg_image/finish_button
wait-panel Lurix.MSpeedUpPanel opened
wait 20
press Lurix/speed_up_panel_canvas/speed_up_panel(Clone)/frame/close_button
wait-panel Lurix.MSpeedUpPanel closed
expect-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":3}]
